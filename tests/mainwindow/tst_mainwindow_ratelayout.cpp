// Sample-rate layouts: one table over mode x band x stored 176.4/192 kHz
// input x true bypass for the strips, line outputs on both Output pages,
// effect editors, select and strip buttons, true-bypass controls, the
// mic-preamp picture and the band warning; then the rate cases around it.
#include "windowexpectations.h"
#include "windowharness.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QMessageBox>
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
        ui().stackedWidget->setCurrentIndex(PANEL_MIXER);
        ui().rB_MixerTrueBypass_off->click();
        ui().label_IntSampleRate->setText(QStringLiteral("No Device"));
        window().slt_RecvSampleRate(44100);
        QCoreApplication::processEvents();
        h->modals().take();
        h->probe().stopTimers();
    }

    // The window's layout for the current layout_ row: every strip stack and
    // line output on both Output pages, the effect editors, select and strip
    // buttons, readings and graph texts, the true-bypass controls, the
    // 176.4/192 kHz choice, the mode pictures and the three stacks' pages
    // (mainPage: the main stack's, which mic preamp forces to Output and
    // nothing moves back).
    void checkLayout(int mainPage)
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

        const char *const digitalStrips[] = {"sW_channelSP1_2", "sW_channelAdat1_2",
                                             "sW_channelAdat3_4", "sW_channelAdat5_6",
                                             "sW_channelAdat7_8"};
        QString strip;
        for (const char *name : digitalStrips)
            strip += shown(window(), name) ? QLatin1Char('1') : QLatin1Char('0');
        QCOMPARE(strip, strips);
        for (const char *name :
             {"sW_channel1_2", "sW_channel3_4", "sW_channel5_6", "sW_channel7_8", "sW_channel9_10"})
            QVERIFY2(shown(window(), name), name);
        for (int n = 1; n <= 10; ++n)
            QVERIFY(lineOutShown(window(), n));
        QCOMPARE(lineOutShown(window(), 11), out11);
        QCOMPARE(lineOutShown(window(), 12), out11);
        QCOMPARE(lineOutShown(window(), 13), out13);
        QCOMPARE(lineOutShown(window(), 14), out13);
        for (int n = 15; n <= 20; ++n)
            QCOMPARE(lineOutShown(window(), n), n < firstHidden);

        // Effects: the 15 readings also go with true bypass; the return
        // reading stays hidden in every band.
        for (const QString &name : effectWidgets()) {
            bool expected = effects;
            if (valueDisplays().contains(name))
                expected = effects && !bypass;
            if (name == QLatin1String("label_SendDisplayReturn"))
                expected = false;
            QVERIFY2(shown(window(), qPrintable(name)) == expected, qPrintable(name));
        }
        QCOMPARE(shown(window(), "label_EffectDisable"), !effects);
        QCOMPARE(ui().sW_return->currentIndex(), effects ? 1 : 0);
        const QString graphText = bypass ? QStringLiteral("Bypass") : QString();
        QCOMPARE(ui().label_Equalizer->text(), graphText);
        QCOMPARE(ui().label_Compressor->text(), graphText);
        for (const QString &name : selectButtons()) {
            auto *button = window().findChild<QAbstractButton *>(name);
            QVERIFY2(button, qPrintable(name));
            QVERIFY2(button->isCheckable() == effects, qPrintable(name));
            QVERIFY2(button->isEnabled() == !bypass, qPrintable(name));
        }
        for (const QString &name : stripButtons()) {
            auto *button = window().findChild<QWidget *>(name);
            QVERIFY2(button, qPrintable(name));
            QVERIFY2(button->isEnabled() == (effects && !bypass), qPrintable(name));
        }

        QCOMPARE(shown(window(), "label_MixerTrueBypass"), effects);
        QCOMPARE(shown(window(), "rB_MixerTrueBypass_on"), effects);
        QCOMPARE(shown(window(), "rB_MixerTrueBypass_off"), effects);
        QCOMPARE(ui().label_MixerTrueBypass->styleSheet(), effects ? kBlueCaption : kGreyCaption);

        // The 176.4/192 kHz choice: offered, with the stored choice checked
        // and sent, in band 4 outside mic preamp; greyed and not sent else.
        const bool offered = band == 4 && mode != 2;
        QCOMPARE(ui().rB_Coaxial->isEnabled(), offered);
        QCOMPARE(ui().rB_Optical->isEnabled(), offered);
        QCOMPARE(ui().label_DigitalInputFor4xFs->isEnabled(), offered);
        QCOMPARE(ui().rB_Optical->styleSheet(), offered ? kBlueRadio : kGreyRadio);
        QCOMPARE(ui().rB_Coaxial->styleSheet(), offered ? kBlueRadio : kGreyRadio);
        QCOMPARE(ui().label_DigitalInputFor4xFs->styleSheet(),
                 offered ? kBlueCaption : kGreyCaption);
        const QString inputType = input == QLatin1String("COAXIAL") ? "1" : "2";
        QCOMPARE(h->calls().of(QStringLiteral("set_digital_in_type")),
                 offered ? QStringList{inputType} : QStringList());
        if (offered)
            QCOMPARE(ui().rB_Optical->isChecked(), input == QLatin1String("OPTICAL"));

        // Pictures and pages by layout class (4 as the audio interface).
        const QString picture = mode == 2   ? kMicPreAmpPicture
                                : mode == 3 ? kDigitalMixerPicture
                                            : kAudioInterfacePicture;
        QVERIFY(showsPicture(ui().label_MixerModeDisp, picture));
        QVERIFY(showsPicture(ui().label_InterfaceModeDisp, picture));
        QCOMPARE(ui().stackedWidget_Output->currentIndex(), mode == 2 ? 2 : mode == 3 ? 1 : 0);
        QCOMPARE(ui().stackedWidget->currentIndex(), mainPage);
        // The preamp's digital pictures are taken in the bypass rows.
        const int bandPicture = band == 4 ? 2 : band == 2 ? 1 : 0;
        QCOMPARE(ui().stackedWidget_PreAmp->currentIndex(), (bypass ? 3 : 0) + bandPicture);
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
        // Every mode (4 gets the audio-interface layout, but no warning) in
        // every band with either stored choice: the choice counts only in
        // band 4 outside mic preamp; mic preamp shows both digital strips.
        struct Row {
            const char *name;
            int mode, band;
            const char *input;
            const char *strips;
            int firstHidden;
            bool out11, out13, effects;
            QString box;
        };
        const Row rows[] = {
            {"A-IF band 1", 1, 1, "COAXIAL", "11111", 21, true, true, true, QString()},
            {"A-IF band 1 optical", 1, 1, "OPTICAL", "11111", 21, true, true, true, QString()},
            {"A-IF band 2", 1, 2, "COAXIAL", "11100", 17, true, true, true, kWarn16},
            {"A-IF band 2 optical", 1, 2, "OPTICAL", "11100", 17, true, true, true, kWarn16},
            {"A-IF band 4 coaxial", 1, 4, "COAXIAL", "10000", 15, true, false, false, kWarn12},
            {"A-IF band 4 optical", 1, 4, "OPTICAL", "01000", 15, false, true, false, kWarn12},
            {"preamp band 1 coaxial", 2, 1, "COAXIAL", "11111", 21, true, true, true, QString()},
            {"preamp band 1 optical", 2, 1, "OPTICAL", "11111", 21, true, true, true, QString()},
            {"preamp band 2 coaxial", 2, 2, "COAXIAL", "11100", 17, true, true, true, QString()},
            {"preamp band 2", 2, 2, "OPTICAL", "11100", 17, true, true, true, QString()},
            {"preamp band 4 coaxial", 2, 4, "COAXIAL", "11000", 15, true, true, false, QString()},
            {"preamp band 4", 2, 4, "OPTICAL", "11000", 15, true, true, false, QString()},
            {"DM band 1 coaxial", 3, 1, "COAXIAL", "11111", 21, true, true, true, QString()},
            {"DM band 1 optical", 3, 1, "OPTICAL", "11111", 21, true, true, true, QString()},
            {"DM band 2 coaxial", 3, 2, "COAXIAL", "11100", 17, true, true, true, QString()},
            {"DM band 2", 3, 2, "OPTICAL", "11100", 17, true, true, true, QString()},
            {"DM band 4 coaxial", 3, 4, "COAXIAL", "10000", 15, true, false, false, QString()},
            {"DM band 4 optical", 3, 4, "OPTICAL", "01000", 15, false, true, false, QString()},
            {"mode 4 band 1 coaxial", 4, 1, "COAXIAL", "11111", 21, true, true, true, QString()},
            {"mode 4 band 1 optical", 4, 1, "OPTICAL", "11111", 21, true, true, true, QString()},
            {"mode 4 band 2 coaxial", 4, 2, "COAXIAL", "11100", 17, true, true, true, QString()},
            {"mode 4 band 2 optical", 4, 2, "OPTICAL", "11100", 17, true, true, true, QString()},
            {"mode 4 band 4 coaxial", 4, 4, "COAXIAL", "10000", 15, true, false, false, QString()},
            {"mode 4 band 4 optical", 4, 4, "OPTICAL", "01000", 15, false, true, false, QString()},
        };
        for (const bool bypass : {false, true}) {
            for (const Row &row : rows) {
                QTest::addRow("%s%s", row.name, bypass ? " bypass" : "")
                    << row.mode << row.band << QString::fromLatin1(row.input) << bypass
                    << QString::fromLatin1(row.strips) << row.firstHidden << row.out11 << row.out13
                    << row.effects << row.box;
            }
        }
    }
    void layout()
    {
        QFETCH(int, mode);
        QFETCH(int, band);
        QFETCH(QString, input);
        QFETCH(bool, bypass);
        QFETCH(QString, box);
        reset();
        {
            DataManager::writeSettingsBack();
            QSettings settings(QSettings::IniFormat, QSettings::UserScope, FILE_DIR, FILE_NAME);
            settings.setValue(QStringLiteral("Interface/DigitalInputFor4xFs"), input);
        }
        DataManager::settingsFilesReplaced();
        if (bypass)
            ui().rB_MixerTrueBypass_on->click();
        (bypass ? ui().rB_DigitalInputs : ui().rB_AnalogInputs)->setChecked(true);
        window().slt_RecvOperatingMode(uint8_t(mode));
        h->calls().clear();
        window().slt_RecvSampleRate(rateOf(band));
        QCOMPARE(h->probe().settingsPanelFs(), uint8_t(band));

        // The box opens only after the reply handling: none yet, poll stopped.
        QCOMPARE(h->modals().count(), 0);
        if (!box.isEmpty())
            QVERIFY(!h->probe().timer1000ms().isActive());
        checkLayout(mode == 2 ? PANEL_OUTPUT : PANEL_MIXER);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(h->calls().of(QStringLiteral("set_truebypass")),
                 bypass ? QStringList{"1"} : QStringList());

        QCoreApplication::processEvents();
        if (box.isEmpty()) {
            QCOMPARE(h->modals().count(), 0);
        } else {
            QCOMPARE(h->modals().count(), 1);
            const ModalRecord &record = h->modals().records().at(0);
            QCOMPARE(record.text, box);
            QCOMPARE(record.title, QString());
            QCOMPARE(record.buttons, QStringList{"OK"});
            QCOMPARE(record.icon, QMessageBox::Warning);
            QVERIFY(record.parent == &window());
            QVERIFY(h->probe().timer1000ms().isActive());
            QCOMPARE(h->probe().timer1000ms().interval(), 1000);
        }

        // The same band reached the other way round: the rate first, then
        // the mode reported after another one (mic preamp on the way, or
        // coming from it). The layout ends the same, the choice is sent
        // again where it is offered, and no box opens.
        h->probe().stopTimers();
        h->modals().take();
        window().slt_RecvOperatingMode(uint8_t(mode == 2 ? 1 : 2));
        h->calls().clear();
        window().slt_RecvOperatingMode(uint8_t(mode));
        checkLayout(PANEL_OUTPUT);
        if (QTest::currentTestFailed())
            return;
        QCoreApplication::processEvents();
        QCOMPARE(h->modals().count(), 0);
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
