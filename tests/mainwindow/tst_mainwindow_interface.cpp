// The Interface page's handlers: clock source, internal rate and output
// format (each on currentIndexChanged(QString)), the mic preamp's input mode,
// computer out to the stereo bus, and true bypass with the Mixer page's
// buttons, readings and graph texts it switches.
#include "windowexpectations.h"
#include "windowharness.h"

#include <QComboBox>
#include <QLabel>
#include <QtTest>

class TestMainWindowInterface : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowHarness> h;

    MainWindow &window() { return h->window(); }
    Ui_MainWindow &ui() { return h->ui(); }
    QStringList sent(const char *call) { return h->calls().of(QLatin1String(call)); }

private slots:
    void initTestCase()
    {
        WindowHarness::Options options;
        options.plugged = false; // no reply changes mode or rate under the test
        h = std::make_unique<WindowHarness>(options);
    }
    void init()
    {
        WindowHarness::Options options;
        options.plugged = false;
        QVERIFY(h->startTestFunction(options));
        ui().cB_SampleClockSource->setEnabled(true);
        ui().cB_InternalSampleRate->setEnabled(true);
        h->calls().clear();
    }

    // Each box's slot runs for a change by program; a text no item carries
    // changes nothing, so the slot does not run.
    void comboSlotsOnProgramChange_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("value");
        QTest::newRow("clock source") << "cB_SampleClockSource"
                                      << "COAXIAL"
                                      << "set_clocksource"
                                      << "3";
        QTest::newRow("internal rate") << "cB_InternalSampleRate"
                                       << "96kHz"
                                       << "set_hz"
                                       << "96000";
        QTest::newRow("output format") << "cB_DigitalOutput"
                                       << "AES/EBU"
                                       << "set_aescbit"
                                       << "";
    }
    void comboSlotsOnProgramChange()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, call);
        QFETCH(QString, value);
        QComboBox *combo = window().findChild<QComboBox *>(box);
        QVERIFY(combo);
        combo->setCurrentText(text);
        QCOMPARE(combo->currentText(), text);
        const QStringList calls = h->calls().of(call);
        QCOMPARE(calls.size(), 1);
        if (!value.isEmpty())
            QCOMPARE(calls.first(), value);
        h->calls().clear();
        combo->setCurrentText(QStringLiteral("No Device"));
        QCOMPARE(combo->currentText(), text);
        QVERIFY(h->calls().lines.isEmpty());
    }

    void clockSource_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("rateAvailable");
        QTest::addColumn<bool>("rateSent");
        QTest::addColumn<QString>("lockCaption");
        QTest::newRow("DM word to internal") << 3 << "WORD"
                                             << "INTERNAL" << true << true << kGreyCaption;
        QTest::newRow("DM internal to word") << 3 << "INTERNAL"
                                             << "WORD" << false << false << kBlueCaption;
        QTest::newRow("DM optical 4x")
            << 3 << "INTERNAL"
            << "OPTICAL ( 176.4kHz / 192kHz )" << false << false << kBlueCaption;
        QTest::newRow("A-IF word to internal") << 1 << "WORD"
                                               << "INTERNAL" << false << false << kGreyCaption;
        QTest::newRow("preamp word to internal") << 2 << "WORD"
                                                 << "INTERNAL" << true << true << kGreyCaption;
    }
    // The rate combo is offered only with the internal clock outside
    // audio-interface mode, and then its rate is sent; the lock line is
    // greyed and emptied with the internal clock; the source combo waits for
    // the next second.
    void clockSource()
    {
        QFETCH(int, mode);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, rateAvailable);
        QFETCH(bool, rateSent);
        QFETCH(QString, lockCaption);
        window().slt_RecvOperatingMode(uint8_t(mode));
        ui().cB_SampleClockSource->setCurrentText(from);
        ui().cB_InternalSampleRate->setCurrentText(QStringLiteral("48kHz"));
        ui().label_IntDigitalInputStatus->setText(QStringLiteral("Locked"));
        h->calls().clear();
        ui().cB_SampleClockSource->setCurrentText(to);
        QVERIFY(!ui().cB_SampleClockSource->isEnabled());
        QCOMPARE(ui().cB_InternalSampleRate->isEnabled(), rateAvailable);
        QCOMPARE(ui().cB_InternalSampleRate->styleSheet(),
                 rateAvailable ? kAvailableCombo : kGreyCombo);
        QCOMPARE(ui().label_InternalSampleRate->styleSheet(),
                 rateAvailable ? kBlueCaption : kGreyCaption);
        QCOMPARE(sent("set_hz"), rateSent ? QStringList{"48000"} : QStringList());
        QCOMPARE(ui().label_DigitalInputStatus->styleSheet(), lockCaption);
        QCOMPARE(ui().label_IntDigitalInputStatus->text().isEmpty(), to == "INTERNAL");
        QCOMPARE(dm.getSampleClockSource(), to);
        h->probe().second();
        QVERIFY(ui().cB_SampleClockSource->isEnabled());
    }

    void internalRateByMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("clock");
        QTest::addColumn<bool>("available");
        for (const int mode : {1, 2, 3, 4, 0}) {
            QTest::addRow("mode %d internal", mode) << mode << "INTERNAL" << (mode != 1);
            QTest::addRow("mode %d word", mode) << mode << "WORD" << false;
        }
    }
    // A mode change offers the internal rate only with the internal clock and
    // outside mode 1 (mode 4 and 0 as digital mixer); an offered combo takes
    // the rate the unit last reported, sends it and waits for the next
    // second; a greyed one stays disabled over the tick.
    void internalRateByMode()
    {
        QFETCH(int, mode);
        QFETCH(QString, clock);
        QFETCH(bool, available);
        window().slt_RecvOperatingMode(mode == 1 ? 3 : 1);
        ui().cB_SampleClockSource->setCurrentText(clock);
        ui().cB_InternalSampleRate->setCurrentText(QStringLiteral("48kHz"));
        const QString shownRate = ui().label_IntSampleRate->text();
        ui().label_IntSampleRate->setText(QStringLiteral("88.2kHz"));
        h->probe().second();
        h->calls().clear();
        window().slt_RecvOperatingMode(uint8_t(mode));
        ui().label_IntSampleRate->setText(shownRate);
        QCOMPARE(ui().cB_InternalSampleRate->styleSheet(),
                 available ? kAvailableCombo : kGreyCombo);
        QCOMPARE(ui().label_InternalSampleRate->styleSheet(),
                 available ? kBlueCaption : kGreyCaption);
        QCOMPARE(ui().cB_InternalSampleRate->currentText(),
                 available ? QStringLiteral("88.2kHz") : QStringLiteral("48kHz"));
        QCOMPARE(sent("set_hz"), available ? QStringList{"88200"} : QStringList());
        QVERIFY(!ui().cB_InternalSampleRate->isEnabled());
        QCOMPARE(h->probe().bSampleRateLittleTime(), available);
        h->probe().second();
        QCOMPARE(ui().cB_InternalSampleRate->isEnabled(), available);
        QCOMPARE(sent("set_hz"), available ? QStringList{"88200"} : QStringList());
    }

    // A new internal rate is sent once and the combo waits for the next second.
    void internalRateWaitsForTheTick()
    {
        window().slt_RecvOperatingMode(KXMSG_DSPMODE_DIGITAL_MIXER);
        ui().cB_SampleClockSource->setCurrentText(QStringLiteral("INTERNAL"));
        h->calls().clear();
        ui().cB_InternalSampleRate->setCurrentText(QStringLiteral("88.2kHz"));
        QCOMPARE(sent("set_hz"), QStringList{"88200"});
        QVERIFY(!ui().cB_InternalSampleRate->isEnabled());
        QVERIFY(h->probe().bSampleRateLittleTime());
        QCOMPARE(dm.getInternalSampleRate(), QStringLiteral("88.2kHz"));
        h->probe().second();
        QVERIFY(ui().cB_InternalSampleRate->isEnabled());
        QVERIFY(!h->probe().bSampleRateLittleTime());
        QCOMPARE(sent("set_hz"), QStringList{"88200"});
    }

    void preAmpInputs_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("digital");
        QTest::addColumn<int>("shown");
        QTest::newRow("band 2 analog to digital") << 1 << true << 4;
        QTest::newRow("band 1 analog to digital") << 0 << true << 3;
        QTest::newRow("band 4 digital to analog") << 5 << false << 2;
        QTest::newRow("digital again") << 4 << true << 4;
        QTest::newRow("analog again") << 2 << false << 2;
    }
    // The picture of the same band for the input mode; the mode stored and
    // sent every time, also when it was already chosen.
    void preAmpInputs()
    {
        QFETCH(int, page);
        QFETCH(bool, digital);
        QFETCH(int, shown);
        ui().stackedWidget_PreAmp->setCurrentIndex(page);
        (digital ? ui().rB_DigitalInputs : ui().rB_AnalogInputs)->click();
        QCOMPARE(ui().stackedWidget_PreAmp->currentIndex(), shown);
        QCOMPARE(sent("set_micpre_mode"), QStringList{digital ? "2" : "1"});
        QCOMPARE(dm.getPreAmpMode(), ushort(digital ? 1 : 0));
    }

    // Unchecked: the picture button shows computer out off and stays inert,
    // the unit stops the computer feed to the stereo bus, stored as off.
    void computerOut()
    {
        ui().stackedWidget->setCurrentIndex(PANEL_OUTPUT);
        window().slt_RecvOperatingMode(KXMSG_DSPMODE_AUDIO_INTERFACE);
        QVERIFY(ui().cB_ToStereoBus->isChecked());
        ui().cB_ToStereoBus->click();
        QVERIFY(!ui().pB_ToStereoBus->isChecked());
        QVERIFY(!ui().pB_ToStereoBus->isEnabled());
        QCOMPARE(sent("set_send_stereobus"), QStringList{"0"});
        QVERIFY(!dm.getComputerOutToStereoBus());
        ui().cB_ToStereoBus->click();
        QVERIFY(ui().pB_ToStereoBus->isChecked());
        QVERIFY(dm.getComputerOutToStereoBus());
    }

    // On while Adat7 is selected: its button unchecked, the select, phase, EQ
    // and compressor buttons disabled, the readings hidden, "Bypass" on both
    // graphs. Off: all back, the graph texts empty.
    void trueBypass()
    {
        const QStringList selects{"pB_Analog1",    "pB_Analog10", "pB_SPDIF2", "pB_Adat7",
                                  "pB_Analog9_10", "pB_SPDIF1_2", "pB_Adat7_8"};
        const QStringList strips{"pB_Phase1", "pB_PhaseSP2", "pB_Phase1_2_L", "pB_PhaseAdat7_8_R",
                                 "pB_EQ10",   "pB_EQSP1_2",  "pB_Comp5",      "pB_CompAdat1_2"};
        const QStringList readings{"label_HighGainDisp", "label_LowMidQDisp", "label_AttackDisp",
                                   "label_ThresholdDisp"};
        QAbstractButton *adat7 = window().findChild<QAbstractButton *>("pB_Adat7");
        QVERIFY(adat7);
        adat7->setCheckable(true);
        adat7->setChecked(true);
        ChannelControl::selectedCh = QStringLiteral("Adat7");
        for (const bool on : {true, false}) {
            (on ? ui().rB_MixerTrueBypass_on : ui().rB_MixerTrueBypass_off)->click();
            for (const QString &name : selects + strips)
                QCOMPARE(window().findChild<QWidget *>(name)->isEnabled(), !on);
            for (const QString &name : readings)
                QCOMPARE(window().findChild<QWidget *>(name)->isHidden(), on);
            QCOMPARE(ui().label_Equalizer->text(), on ? QStringLiteral("Bypass") : QString());
            QCOMPARE(ui().label_Compressor->text(), on ? QStringLiteral("Bypass") : QString());
            QVERIFY(!adat7->isChecked());
            QCOMPARE(sent("set_truebypass").last(), on ? QStringLiteral("1") : QStringLiteral("0"));
            QCOMPARE(dm.getMixerTrueBypass(), on);
        }
        ChannelControl::selectedCh = QStringLiteral("none");
    }
};

QTEST_MAIN(TestMainWindowInterface)
#include "tst_mainwindow_interface.moc"
