// Sample-rate layouts: one table over mode x band x stored 176.4/192 kHz
// input x true bypass for the strips, line outputs on both Output pages,
// effect editors, select and strip buttons, true-bypass controls, the
// mic-preamp picture and the band warning; then the rate cases around it.
#include "windowharness.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QSettings>
#include <QtTest>

namespace {

const QString kWarn16 =
    QStringLiteral("The sample Clock has been changed.<br>Valid Computer output channels : 1-16.");
const QString kWarn12 =
    QStringLiteral("The sample Clock has been changed.<br>Valid Computer output channels : 1-12.");

uint32_t rateOf(int band)
{
    return band == 4 ? 192000 : band == 2 ? 96000 : 48000;
}

// Whether line output n shows on both pages (all four widgets agree).
bool lineOutShown(MainWindow &w, int n)
{
    const bool shown = !w.findChild<QWidget *>(QStringLiteral("cB_LineOut%1").arg(n))->isHidden();
    for (const QString &name :
         {QStringLiteral("label_LineOut%1Arrow"), QStringLiteral("label_LineOut%1Arrow_2"),
          QStringLiteral("cB_LineOut%1_DM")}) {
        if (w.findChild<QWidget *>(name.arg(n))->isHidden() == shown)
            return !shown; // disagreement shows as the opposite of cB_LineOut<n>
    }
    return shown;
}

bool shown(MainWindow &w, const char *name)
{
    return !w.findChild<QWidget *>(QLatin1String(name))->isHidden();
}

} // namespace

class TestMainWindowRateLayout : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowHarness> h;

    MainWindow &window() { return h->window(); }
    Ui_MainWindow &ui() { return h->ui(); }

    // Lays out band 1 in audio-interface mode without bypass, from "No Device".
    void reset()
    {
        window().slt_RecvOperatingMode(KXMSG_DSPMODE_AUDIO_INTERFACE);
        ui().rB_MixerTrueBypass_off->click();
        ui().label_IntSampleRate->setText(QStringLiteral("No Device"));
        window().slt_RecvSampleRate(44100);
        QCoreApplication::processEvents();
        h->modals().take();
        h->probe().stopTimers();
    }

private slots:
    void initTestCase()
    {
        WindowHarness::Options options;
        options.plugged = false; // no reply changes mode or rate under the test
        h = std::make_unique<WindowHarness>(options);
    }

    void layout_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("band");
        QTest::addColumn<QString>("input"); // stored 176.4/192 kHz input
        QTest::addColumn<bool>("bypass");
        // Expected: S/PDIF, ADAT 1_2, 3_4, 5_6 and 7_8 strips; the first
        // hidden line output on 13..20 (21: none); line outs 11-12, 13-14;
        // effects; box text.
        QTest::addColumn<QString>("strips");
        QTest::addColumn<int>("firstHidden");
        QTest::addColumn<bool>("out11");
        QTest::addColumn<bool>("out13");
        QTest::addColumn<bool>("effects");
        QTest::addColumn<QString>("box");
        for (const bool bypass : {false, true}) {
            const QString b = bypass ? QStringLiteral(" bypass") : QString();
            QTest::addRow("A-IF band 1%s", qPrintable(b))
                << 1 << 1 << "COAXIAL" << bypass << "11111" << 21 << true << true << true << "";
            QTest::addRow("A-IF band 2%s", qPrintable(b))
                << 1 << 2 << "COAXIAL" << bypass << "11100" << 17 << true << true << true
                << kWarn16;
            QTest::addRow("A-IF band 4 coaxial%s", qPrintable(b))
                << 1 << 4 << "COAXIAL" << bypass << "10000" << 15 << true << false << false
                << kWarn12;
            QTest::addRow("A-IF band 4 optical%s", qPrintable(b))
                << 1 << 4 << "OPTICAL" << bypass << "01000" << 15 << false << true << false
                << kWarn12;
            QTest::addRow("DM band 2%s", qPrintable(b))
                << 3 << 2 << "OPTICAL" << bypass << "11100" << 17 << true << true << true << "";
            QTest::addRow("DM band 4 optical%s", qPrintable(b))
                << 3 << 4 << "OPTICAL" << bypass << "01000" << 15 << false << true << false << "";
            QTest::addRow("DM band 4 coaxial%s", qPrintable(b))
                << 3 << 4 << "COAXIAL" << bypass << "10000" << 15 << true << false << false << "";
            QTest::addRow("preamp band 2%s", qPrintable(b))
                << 2 << 2 << "OPTICAL" << bypass << "11100" << 17 << true << true << true << "";
            QTest::addRow("preamp band 4%s", qPrintable(b))
                << 2 << 4 << "OPTICAL" << bypass << "11000" << 15 << true << true << false << "";
        }
    }
    void layout()
    {
        QFETCH(int, mode);
        QFETCH(int, band);
        QFETCH(QString, input);
        QFETCH(bool, bypass);
        QFETCH(QString, strips);
        QFETCH(int, firstHidden);
        QFETCH(bool, out11);
        QFETCH(bool, out13);
        QFETCH(bool, effects);
        QFETCH(QString, box);
        reset();
        {
            QSettings settings(QSettings::IniFormat, QSettings::UserScope, FILE_DIR, FILE_NAME);
            settings.setValue(QStringLiteral("Interface/DigitalInputFor4xFs"), input);
        }
        if (bypass)
            ui().rB_MixerTrueBypass_on->click();
        window().slt_RecvOperatingMode(uint8_t(mode));
        h->calls().clear();
        window().slt_RecvSampleRate(rateOf(band));
        QCOMPARE(h->probe().settingsPanelFs(), uint8_t(band));

        // The box opens only after the reply handling: none yet, poll stopped.
        QCOMPARE(h->modals().count(), 0);
        if (!box.isEmpty())
            QVERIFY(!h->probe().timer1000ms().isActive());

        const char *const stripNames[] = {"sW_channelSP1_2", "sW_channelAdat1_2",
                                          "sW_channelAdat3_4", "sW_channelAdat5_6",
                                          "sW_channelAdat7_8"};
        QString strip;
        for (const char *name : stripNames)
            strip += shown(window(), name) ? QLatin1Char('1') : QLatin1Char('0');
        QCOMPARE(strip, strips);
        for (int n = 1; n <= 10; ++n)
            QVERIFY(lineOutShown(window(), n));
        QCOMPARE(lineOutShown(window(), 11), out11);
        QCOMPARE(lineOutShown(window(), 12), out11);
        QCOMPARE(lineOutShown(window(), 13), out13);
        QCOMPARE(lineOutShown(window(), 14), out13);
        for (int n = 15; n <= 20; ++n)
            QCOMPARE(lineOutShown(window(), n), n < firstHidden);

        QCOMPARE(shown(window(), "label_HighGainKnob"), effects);
        QCOMPARE(shown(window(), "label_AttackKnob"), effects);
        QCOMPARE(shown(window(), "label_PreDelayKnob"), effects);
        QCOMPARE(shown(window(), "pB_RevPlate"), effects);
        QCOMPARE(shown(window(), "label_EffectDisable"), !effects);
        QCOMPARE(ui().sW_return->currentIndex(), effects ? 1 : 0);
        QCOMPARE(shown(window(), "label_MixerTrueBypass"), effects);
        QCOMPARE(shown(window(), "rB_MixerTrueBypass_on"), effects);
        QCOMPARE(window().findChild<QAbstractButton *>("pB_Adat7")->isCheckable(), effects);
        QCOMPARE(window().findChild<QAbstractButton *>("pB_SPDIF1_2")->isCheckable(), effects);
        for (const char *name : {"pB_Phase1", "pB_EQSP1_2", "pB_CompAdat7_8", "pB_PhaseAdat1_2_L"})
            QCOMPARE(window().findChild<QWidget *>(QLatin1String(name))->isEnabled(),
                     effects && !bypass);
        QCOMPARE(window().findChild<QWidget *>("pB_Analog3")->isEnabled(), !bypass);
        QCOMPARE(h->calls().of(QStringLiteral("set_truebypass")),
                 bypass ? QStringList{"1"} : QStringList());
        // The 176.4/192 kHz choice: offered and sent in band 4 outside mic preamp.
        const bool offered = band == 4 && mode != 2;
        QCOMPARE(ui().rB_Optical->isEnabled(), offered);
        QCOMPARE(h->calls().of(QStringLiteral("set_digital_in_type")).size(), offered ? 1 : 0);
        QCOMPARE(ui().stackedWidget_PreAmp->currentIndex(),
                 (ui().rB_AnalogInputs->isChecked() ? 0 : 3) + (band == 4   ? 2
                                                                : band == 2 ? 1
                                                                            : 0));

        QCoreApplication::processEvents();
        if (box.isEmpty()) {
            QCOMPARE(h->modals().count(), 0);
        } else {
            QCOMPARE(h->modals().count(), 1);
            QCOMPARE(h->modals().records().at(0).text, box);
            QCOMPARE(h->modals().records().at(0).title, QString());
            QVERIFY(h->probe().timer1000ms().isActive());
            QCOMPARE(h->probe().timer1000ms().interval(), 1000);
        }
        ui().rB_MixerTrueBypass_off->click();
    }

    // Two rates of band 1: laid out again, no box; a rate outside the table
    // changes nothing.
    void sameBandAndUnknownRate()
    {
        reset();
        ui().sW_channelAdat7_8->hide();
        window().slt_RecvSampleRate(48000);
        QCoreApplication::processEvents();
        QVERIFY(!ui().sW_channelAdat7_8->isHidden());
        QCOMPARE(h->modals().count(), 0);
        QCOMPARE(ui().label_IntSampleRate->text(), QStringLiteral("48kHz"));
        ui().sW_channelAdat7_8->hide();
        window().slt_RecvSampleRate(48000);
        QVERIFY(ui().sW_channelAdat7_8->isHidden());
        ui().sW_channelAdat7_8->show();
        h->calls().clear();
        window().slt_RecvSampleRate(32000);
        QCOMPARE(ui().label_IntSampleRate->text(), QStringLiteral("48kHz"));
        QCOMPARE(h->probe().settingsPanelFs(), uint8_t(1));
        QVERIFY(h->calls().lines.isEmpty());
    }
};

QTEST_MAIN(TestMainWindowRateLayout)
#include "tst_mainwindow_ratelayout.moc"
