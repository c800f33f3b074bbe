// Operating modes and page navigation over the simulated unit: the mode's
// pictures, Output page and routing; the mic-preamp page and refusals; the
// internal rate's availability; the page buttons; the same mode again; and
// the reconnect in digital-mixer mode that must keep the stored internal rate.
#include "windowexpectations.h"
#include "windowharness.h"

#include "kxitems.h"
#include "kxmsg.h"

#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QSettings>
#include <QtTest>

#include <vector>

namespace {

void writeSetting(const QString &key, const QVariant &value)
{
    DataManager::writeSettingsBack();
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, FILE_DIR, FILE_NAME);
    settings.setValue(key, value);
    settings.sync();
    DataManager::settingsFilesReplaced();
}

// The unit's rate and mode answers, rate first, as one run of items.
std::vector<uint8_t> rateAndMode(uint32_t hz, uint8_t mode)
{
    uint8_t data[KXMSG_MAX_LENGTH] = {};
    kxmsg_t msg;
    kxmsg_init(&msg, data, sizeof data);
    kxmsg_put(&msg, ITEM_GET_HZ, KXMSG_TYPE_U32, hz, 0);
    kxmsg_put(&msg, ITEM_GET_DSPMODE, KXMSG_TYPE_U8, mode, 0);
    return std::vector<uint8_t>(data, data + msg.position);
}

// The unit's routes as (type, number) per line output, as text.
QStringList unitRoutes(SimUnit &unit)
{
    const SimUnitState state = unit.state();
    QStringList out;
    for (const SimLineOut &line : state.lineOut)
        out << QStringLiteral("%1 %2").arg(line.sourceType).arg(line.sourceNumber);
    return out;
}

} // namespace

class TestMainWindowModes : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowHarness> h;

    MainWindow &window() { return h->window(); }
    Ui_MainWindow &ui() { return h->ui(); }

    // The unit switches mode; the window follows on the next second. The
    // ticks keep the device reading, as the running timers do. What the
    // window sends on the change (the mode's routing; in digital-mixer mode
    // with the internal clock the rate the unit reported, echoed by the rate
    // box) has reached the unit on return, so that a rate the test gives
    // the unit next is not overwritten by that echo.
    bool unitMode(uint8_t mode)
    {
        h->unit().modify([mode](SimUnitState &s) { s.dspMode = mode; });
        h->probe().second();
        return h->probe().tickUntil([this, mode] {
            return h->probe().settingsPanelMode() == mode;
        }) && h->settleSends();
    }

    // Drags channel 3's fader by dy screen pixels (negative: up) with the
    // mouse events the window system delivers; returns the text the fader
    // display then shows.
    QString dragFader3(int dy)
    {
        auto *knob = window().findChild<fader *>(QStringLiteral("label_faderKnob3"));
        auto *display = window().findChild<QLabel *>(QStringLiteral("label_faderDisplay3"));
        if (!knob || !display)
            return QString();
        const QPointF local(10, 10);
        const QPointF global(300, 400);
        const QPointF moved(0, dy);
        QMouseEvent press(QEvent::MouseButtonPress, local, local, global, Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(knob, &press);
        QMouseEvent move(QEvent::MouseMove, local + moved, local + moved, global + moved,
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(knob, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, local + moved, local + moved,
                            global + moved, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(knob, &release);
        return display->text();
    }

private slots:
    void initTestCase()
    {
        h = std::make_unique<WindowHarness>();
        QVERIFY(h->reachPresent());
    }
    // The unit plugged in and noticed, the view loaded from an empty store.
    void init() { QVERIFY(h->startTestFunction()); }

    // Built in audio-interface mode.
    void startsInAudioInterfaceMode()
    {
        QCOMPARE(h->probe().settingsPanelMode(), uint8_t(1));
        QVERIFY(showsPicture(ui().label_MixerModeDisp, kAudioInterfacePicture));
        QVERIFY(showsPicture(ui().label_InterfaceModeDisp, kAudioInterfacePicture));
        QCOMPARE(ui().stackedWidget_Output->currentIndex(), 0);
        QVERIFY(ui().label_BufferSizeDisp->isHidden());
        QVERIFY(ui().hS_BufferSize->isHidden());
    }

    void layoutByMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("outputPage");
        QTest::newRow("digital mixer") << 3 << kDigitalMixerPicture << 1;
        QTest::newRow("audio interface") << 1 << kAudioInterfacePicture << 0;
        QTest::newRow("0") << 0 << kAudioInterfacePicture << 0;
        QTest::newRow("4") << 4 << kAudioInterfacePicture << 0;
        QTest::newRow("mic preamp") << 2 << kMicPreAmpPicture << 2;
    }
    // Pictures and Output page by layout class; the same mode again sends
    // and changes nothing.
    void layoutByMode()
    {
        QFETCH(int, mode);
        QFETCH(QString, picture);
        QFETCH(int, outputPage);
        ui().stackedWidget->setCurrentIndex(PANEL_MIXER);
        window().slt_RecvOperatingMode(uint8_t(mode));
        QVERIFY(showsPicture(ui().label_InterfaceModeDisp, picture));
        QVERIFY(showsPicture(ui().label_MixerModeDisp, picture));
        QCOMPARE(ui().stackedWidget_Output->currentIndex(), outputPage);
        QVERIFY(ui().stackedWidget_Output->isEnabled());
        QCOMPARE(ui().stackedWidget->currentIndex(),
                 mode == 2 ? int(PANEL_OUTPUT) : int(PANEL_MIXER));
        h->calls().clear();
        window().slt_RecvOperatingMode(uint8_t(mode));
        QVERIFY(h->calls().lines.isEmpty());
        window().slt_RecvOperatingMode(1);
    }

    void preAmpPicture_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<bool>("digital");
        QTest::addColumn<int>("page");
        QTest::newRow("no band, analog") << 0 << false << 0;
        QTest::newRow("band 1, analog") << 1 << false << 0;
        QTest::newRow("band 2, analog") << 2 << false << 1;
        QTest::newRow("band 4, analog") << 4 << false << 2;
        QTest::newRow("no band, digital") << 0 << true << 3;
        QTest::newRow("band 2, digital") << 2 << true << 4;
        QTest::newRow("band 4, digital") << 4 << true << 5;
    }
    void preAmpPicture()
    {
        QFETCH(int, band);
        QFETCH(bool, digital);
        QFETCH(int, page);
        h->probe().settingsPanelFs() = uint8_t(band);
        (digital ? ui().rB_DigitalInputs : ui().rB_AnalogInputs)->setChecked(true);
        window().slt_RecvOperatingMode(KXMSG_DSPMODE_MIC_PREAMP);
        QCOMPARE(ui().stackedWidget_PreAmp->currentIndex(), page);
        window().slt_RecvOperatingMode(KXMSG_DSPMODE_AUDIO_INTERFACE);
        h->probe().settingsPanelFs() = 0;
    }

    void pageButtons_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("to Interface") << 1 << "pB_ToInterfaceFromMixer" << 1 << "";
        QTest::newRow("to Output") << 1 << "pB_ToOutputFromMixer" << 2 << "";
        QTest::newRow("to Mixer from Interface") << 1 << "pB_ToMixerFromInterface" << 0 << "";
        QTest::newRow("to Output from Interface") << 1 << "pB_ToOutputFromInterface" << 2 << "";
        QTest::newRow("to Interface from Output") << 1 << "pB_ToInterfaceFromOutput" << 1 << "";
        QTest::newRow("to Mixer from Output") << 3 << "pB_ToMixerFromOutput" << 0 << "";
        QTest::newRow("preamp, to Interface") << 2 << "pB_ToInterfaceFromOutput" << 1 << "";
        QTest::newRow("preamp, Mixer from Interface")
            << 2 << "pB_ToMixerFromInterface" << -1
            << "You cannot change the MIXER tab in MIC PREAMP mode.";
        QTest::newRow("preamp, Mixer from Output")
            << 2 << "pB_ToMixerFromOutput" << -1 << "MIXER is not available in MIC PREAMP mode.";
    }
    // Each button shows and stores its page; in mic-preamp mode the Mixer
    // buttons refuse with their text and store nothing.
    void pageButtons()
    {
        QFETCH(int, mode);
        QFETCH(QString, button);
        QFETCH(int, page);
        QFETCH(QString, refusal);
        window().slt_RecvOperatingMode(uint8_t(mode));
        ui().stackedWidget->setCurrentIndex(PANEL_OUTPUT);
        dm.notifyPanelIndex(PANEL_OUTPUT);
        h->modals().take();
        QAbstractButton *pressed = window().findChild<QAbstractButton *>(button);
        QVERIFY(pressed);
        emit pressed->released();
        if (refusal.isEmpty()) {
            QCOMPARE(h->modals().count(), 0);
            QCOMPARE(ui().stackedWidget->currentIndex(), page);
            QCOMPARE(int(dm.getPanelIndex()), page);
        } else {
            QCOMPARE(h->modals().count(), 1);
            QCOMPARE(h->modals().records().at(0).text, refusal);
            QCOMPARE(h->modals().records().at(0).title, QString());
            QCOMPARE(h->modals().records().at(0).buttons, QStringList{"OK"});
            QCOMPARE(ui().stackedWidget->currentIndex(), int(PANEL_OUTPUT));
            QCOMPARE(int(dm.getPanelIndex()), int(PANEL_OUTPUT));
        }
        window().slt_RecvOperatingMode(KXMSG_DSPMODE_AUDIO_INTERFACE);
    }

    void micPreampRoutingIsFixed()
    {
        h->modals().take();
        ui().pB_OutputSettings->click();
        QCOMPARE(h->modals().count(), 1);
        QCOMPARE(h->modals().records().at(0).text,
                 QStringLiteral("This patching is fixed in MIC PREAMP mode."));
    }

    // Mode 3 with the internal clock offers the rate the unit last reported;
    // mode 1 greys it whatever the clock source.
    void internalRateByMode()
    {
        ui().cB_SampleClockSource->setCurrentText(QStringLiteral("INTERNAL"));
        const QString shownRate = ui().label_IntSampleRate->text();
        ui().label_IntSampleRate->setText(QStringLiteral("96kHz"));
        window().slt_RecvOperatingMode(KXMSG_DSPMODE_DIGITAL_MIXER);
        QCOMPARE(ui().cB_InternalSampleRate->currentText(), QStringLiteral("96kHz"));
        QVERIFY(!h->probe().bSampleRateLittleTime() || !ui().cB_InternalSampleRate->isEnabled());
        window().slt_RecvOperatingMode(KXMSG_DSPMODE_AUDIO_INTERFACE);
        QVERIFY(!ui().cB_InternalSampleRate->isEnabled());
        QVERIFY(!h->probe().bSampleRateLittleTime());
        ui().label_IntSampleRate->setText(shownRate);
    }

    // The unit in modes 1, 3, 1 ends each time with that page's routing.
    void unitGetsEachPagesRouting()
    {
        QStringList computer;
        for (int n = 1; n <= 20; ++n)
            computer << QStringLiteral("3 %1").arg(n);
        const QStringList mixer{"2 1", "2 2", "5 1", "5 2", "5 3", "5 4", "5 1",
                                "5 2", "5 3", "5 4", "2 1", "2 2", "5 1", "5 2",
                                "5 3", "5 4", "5 1", "5 2", "5 3", "5 4"};
        QVERIFY(DeviceSimHarness::waitFor(
            [this, &computer] { return unitRoutes(h->unit()) == computer; }));
        QVERIFY(unitMode(KXMSG_DSPMODE_DIGITAL_MIXER));
        QVERIFY(
            DeviceSimHarness::waitFor([this, &mixer] { return unitRoutes(h->unit()) == mixer; }));
        QVERIFY(unitMode(KXMSG_DSPMODE_AUDIO_INTERFACE));
        QVERIFY(DeviceSimHarness::waitFor(
            [this, &computer] { return unitRoutes(h->unit()) == computer; }));
    }

    // A band change reported in audio-interface mode: the warning opens
    // after the reply handling; while it is held open the one-second poll is
    // stopped, the 100 ms tick still reaches the unit and a fader dragged
    // meanwhile reaches it too; once it closes the poll runs again every
    // second.
    void bandWarningHeldOpen()
    {
        QVERIFY(unitMode(KXMSG_DSPMODE_AUDIO_INTERFACE));
        // An earlier case sent the unit to 96 kHz: back to band 1 first.
        h->unit().modify([](SimUnitState &s) { s.hz = 48000; });
        h->probe().second();
        DeviceSimHarness::waitFor(
            [this] { return ui().label_IntSampleRate->text() == QLatin1String("48kHz"); });
        QCOMPARE(ui().label_IntSampleRate->text(), QStringLiteral("48kHz"));
        bool pollStopped = false;
        bool tickAnswered = false;
        h->modals().take();
        QString faderText;
        h->modals().answerWith([&](QWidget *) {
            pollStopped = !h->probe().timer1000ms().isActive();
            tickAnswered = h->probe().tick();
            faderText = dragFader3(20);
            h->probe().tick();
        });
        h->unit().modify([](SimUnitState &s) { s.hz = 96000; });
        h->probe().second();
        QVERIFY(DeviceSimHarness::waitFor(
            [this] { return h->modals().count() == 1 && h->modals().open() == 0; }));
        QCOMPARE(
            h->modals().records().at(0).text,
            QStringLiteral(
                "The sample Clock has been changed.<br>Valid Computer output channels : 1-16."));
        QCOMPARE(h->modals().records().at(0).buttons, QStringList{"OK"});
        QVERIFY(pollStopped);
        QVERIFY(tickAnswered);
        QVERIFY(h->probe().timer1000ms().isActive());
        QCOMPARE(h->probe().timer1000ms().interval(), 1000);
        QVERIFY(ui().sW_channelAdat5_6->isHidden());
        // The drag moved the knob down from 0 dB: the unit ends with the
        // level the display shows, the file with that text.
        QVERIFY2(faderText.endsWith(QLatin1String(" dB")), qPrintable(faderText));
        const int faderDb = faderText.chopped(3).trimmed().toInt();
        QVERIFY(faderDb < 0);
        QCOMPARE(dm.getTrackFaderValue(QStringLiteral("Track3")), faderText);
        QVERIFY(DeviceSimHarness::waitFor(
            [this, faderDb] { return h->unit().state().input[2].fader == faderDb; }));
        // The poll runs on its own again: its next tick asks the unit.
        h->calls().clear();
        QSignalSpy polled(&h->probe().timer1000ms(), &QTimer::timeout);
        QVERIFY(polled.wait(5000));
        QVERIFY(h->calls().lines.contains(QStringLiteral("request_hz")));
        h->probe().stopTimers();
        h->unit().modify([](SimUnitState &s) { s.hz = 48000; });
        h->probe().second();
        QVERIFY(h->probe().tickUntil([this] { return h->probe().settingsPanelFs() == 1; }));
    }

    // The unit reports another mode and another band in one answer, the
    // rate before the mode (as at start-up with a unit in digital-mixer mode
    // at 96 kHz): the warning is for audio-interface mode only, so no box
    // opens, and the one-second poll keeps running. The unit answers a poll
    // in the order asked, and the device asks for the meters between the
    // rate and the mode: whether both land in one reply depends on the meter
    // answers queued, so the two go to the unit's queue as one run.
    void bandAndModeInOneAnswer()
    {
        QVERIFY(unitMode(KXMSG_DSPMODE_AUDIO_INTERFACE));
        h->unit().modify([](SimUnitState &s) { s.hz = 48000; });
        h->probe().second();
        QVERIFY(h->probe().tickUntil([this] { return h->probe().settingsPanelFs() == 1; }));
        h->probe().stopTimers();
        h->modals().take();
        // Answers already queued report the old mode and rate; later polls
        // the new ones.
        h->unit().modify([](SimUnitState &s) {
            s.dspMode = KXMSG_DSPMODE_DIGITAL_MIXER;
            s.hz = 96000;
        });
        QVERIFY(h->unit().queueAnswer(rateAndMode(96000, KXMSG_DSPMODE_DIGITAL_MIXER)));
        QVERIFY(DeviceSimHarness::waitFor([this] {
            return h->probe().settingsPanelMode() == KXMSG_DSPMODE_DIGITAL_MIXER &&
                   h->probe().settingsPanelFs() == 2;
        }));
        QCoreApplication::processEvents();
        QCOMPARE(h->modals().count(), 0);
        QVERIFY(ui().sW_channelAdat5_6->isHidden());
        QVERIFY(h->probe().timer1000ms().isActive());
        QCOMPARE(h->probe().timer1000ms().interval(), 1000);
        h->probe().stopTimers();
    }

    // A reconnect at 192 kHz reloads the whole view but not the band layout
    // (the rate shown has not changed): with true bypass off, the effect
    // editors stay hidden and the strips' phase, EQ and compressor buttons
    // disabled, as band 4 has no effects; back at 48 kHz they return.
    void reconnectInBand4KeepsEffectsOff()
    {
        QVERIFY(unitMode(KXMSG_DSPMODE_DIGITAL_MIXER));
        QVERIFY(!dm.getMixerTrueBypass());
        h->unit().modify([](SimUnitState &s) { s.hz = 192000; });
        h->probe().second();
        QVERIFY(h->probe().tickUntil([this] { return h->probe().settingsPanelFs() == 4; }));
        // Whether the effect editors and strip buttons are all off (band 4)
        // or all on (the return reading stays hidden in every band); the
        // select buttons stay enabled either way. Names the first that is not.
        const auto effectsOff = [&](bool off) -> QString {
            for (const QString &name : effectWidgets()) {
                const bool hidden = window().findChild<QWidget *>(name)->isHidden();
                if (hidden != (off || name == QLatin1String("label_SendDisplayReturn")))
                    return name;
            }
            for (const QString &name : stripButtons()) {
                if (window().findChild<QWidget *>(name)->isEnabled() == off)
                    return name;
            }
            for (const QString &name : selectButtons()) {
                if (!window().findChild<QWidget *>(name)->isEnabled())
                    return name;
            }
            if (ui().label_EffectDisable->isHidden() == off)
                return QStringLiteral("label_EffectDisable");
            if (ui().sW_return->currentIndex() != (off ? 0 : 1))
                return QStringLiteral("sW_return");
            return QString();
        };
        QCOMPARE(effectsOff(true), QString());
        QVERIFY(h->reachAbsent());
        h->unit().plug();
        QVERIFY(h->reachPresent());
        QCOMPARE(ui().label_IntSampleRate->text(), QStringLiteral("192kHz"));
        QCOMPARE(effectsOff(true), QString());
        h->unit().modify([](SimUnitState &s) { s.hz = 48000; });
        h->probe().second();
        QVERIFY(h->probe().tickUntil([this] { return h->probe().settingsPanelFs() == 1; }));
        QCOMPARE(effectsOff(false), QString());
    }

    // Reconnect in digital-mixer mode after the stored clock source became
    // "INTERNAL" while the box showed another: selecting it must not store the
    // box's stale rate over the stored one; file and unit end with the stored.
    void reconnectKeepsStoredInternalRate()
    {
        QVERIFY(unitMode(KXMSG_DSPMODE_DIGITAL_MIXER));
        ui().cB_SampleClockSource->setCurrentText(QStringLiteral("WORD"));
        ui().cB_InternalSampleRate->setCurrentText(QStringLiteral("48kHz"));
        QVERIFY(h->reachAbsent());
        writeSetting(QStringLiteral("Interface/SampleClockSource"), QStringLiteral("INTERNAL"));
        writeSetting(QStringLiteral("Interface/InternalSampleRate"), QStringLiteral("192kHz"));
        h->calls().clear();
        h->unit().plug();
        QVERIFY(h->reachPresent());
        QCOMPARE(dm.getInternalSampleRate(), QStringLiteral("192kHz"));
        QCOMPARE(ui().cB_InternalSampleRate->currentText(), QStringLiteral("192kHz"));
        QCOMPARE(h->calls().of(QStringLiteral("set_hz")).last(), QStringLiteral("192000"));
        QVERIFY(DeviceSimHarness::waitFor([this] { return h->unit().state().hz == 192000; }));
    }
};

QTEST_MAIN(TestMainWindowModes)
#include "tst_mainwindow_modes.moc"
