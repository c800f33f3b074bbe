// The 100 ms tick over the simulated unit: presence states, the reconnect
// reload with the interface settings sent again, the "USB Disconnected"
// warning (once per removal, audio-interface mode only), the meter feed and
// its reply slots, the gain-reduction request, the peak-hold countdown and
// the low-cut display.
//
// One window for all functions; each starts on an empty store, with the unit
// plugged in and noticed, or (for the few about arriving) away.
#include "windowharness.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

namespace {

const QString kDisconnectedTitle = QStringLiteral("USB Disconnected");
const QString kDisconnectedText = QStringLiteral("- Kx-Tova -\n Please insert USB cable");

WindowHarness::Options absentUnit()
{
    WindowHarness::Options options;
    options.plugged = false;
    for (int i = 0; i < 22; ++i)
        options.unit.meter[i] = uint16_t(1000 + 100 * i);
    return options;
}

// Paint events of the watched widgets.
struct PaintCount : QObject {
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

class TestMainWindowPresence : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowHarness> h;

    MainWindowProbe &probe() { return h->probe(); }
    // Calls named name, with or without arguments.
    int calls(const QString &name) const
    {
        return h->calls().of(name).size() + h->calls().lines.count(name);
    }

    // Sets the mode as the unit reports it: the next status answer carries it.
    // The unit answers only when read, so the ticks keep the link busy as
    // the running timers would.
    bool reportMode(uint8_t mode)
    {
        h->unit().modify([mode](SimUnitState &s) { s.dspMode = mode; });
        probe().second();
        return probe().tickUntil([&] { return probe().settingsPanelMode() == mode; });
    }
    bool unitHas(const std::function<bool(const SimUnitState &)> &condition)
    {
        return DeviceSimHarness::waitFor([&] { return condition(h->unit().state()); });
    }

private slots:
    void initTestCase()
    {
        h = std::make_unique<WindowHarness>(absentUnit());
        ChannelControl::selectedCh = QStringLiteral("none");
    }
    void init()
    {
        static const QByteArrayList startAway = {"startsQuietlyWithoutTheUnit",
                                                 "pluggingInReloadsOnce",
                                                 "resetUnitPluggedBackGetsItsSettingsAgain"};
        WindowHarness::Options options = absentUnit();
        options.plugged = !startAway.contains(QTest::currentTestFunction());
        QVERIFY(h->startTestFunction(options));
    }

    // Absent at start: the ticks do nothing, no box, nothing is asked.
    void startsQuietlyWithoutTheUnit()
    {
        h->calls().clear();
        for (int i = 0; i < 5; ++i)
            QVERIFY(probe().tick());
        probe().second();
        QVERIFY(probe().tick());
        QVERIFY(!probe().settingReload());
        QCOMPARE(h->modals().count(), 0);
        QCOMPARE(calls(QStringLiteral("request_meter")), 0);
        QCOMPARE(calls(QStringLiteral("request_grmeter")), 0);
        QCOMPARE(h->calls().of(QStringLiteral("set_clocksource")).size(), 0);
        // The slot table is filled on the first tick, present or not.
        QVERIFY(probe().meterParamFilled());
        QCOMPARE(h->device().errorLines().count(), size_t(0));
    }

    // The first present tick reloads and re-sends the interface settings, and
    // the meters start on that same tick; later present ticks only feed.
    void pluggingInReloadsOnce()
    {
        h->calls().clear();
        h->unit().plug();
        QVERIFY(h->reachPresent());
        // The tick that finds the unit asks for its name, firmware and state
        // itself (no one-second tick has run here), ahead of the reload's
        // settings; the name is shown as soon as the answer is in.
        QVERIFY(calls(QStringLiteral("request_version")) >= 1);
        QVERIFY(calls(QStringLiteral("request_dspmode")) >= 1);
        const QString name = QString::fromStdString(h->unit().state().productName);
        QVERIFY(DeviceSimHarness::waitFor([&] { return h->ui().label_IntDevice->text() == name; }));
        QCOMPARE(h->calls().of(QStringLiteral("set_clocksource")), QStringList{"1"});
        QCOMPARE(h->calls().of(QStringLiteral("set_aescbit")), QStringList{"1"});
        QCOMPARE(h->calls().of(QStringLiteral("set_hz")), QStringList());
        QVERIFY(calls(QStringLiteral("request_meter")) >= 1);
        QCOMPARE(h->modals().count(), 0);

        h->calls().clear();
        for (int i = 0; i < 3; ++i)
            QVERIFY(probe().tick());
        QVERIFY(probe().settingReload());
        QCOMPARE(h->calls().of(QStringLiteral("set_clocksource")), QStringList());
        QCOMPARE(h->calls().of(QStringLiteral("set_aescbit")), QStringList());
        QVERIFY(calls(QStringLiteral("request_meter")) >= 3);
        // The unit's readings arrive as fast as it answers.
        QVERIFY(probe().tickUntil([this] {
            return probe().fromKxMeter()[0] == 1000 && probe().fromKxMeter()[21] == 3100;
        }));
    }

    // Step 5: pair p's four slots take channels 2p and 2p + 1 (the linked
    // page's bars show the same values), then the stereo bus; low 16 bits.
    void presentTickFeedsTheSlots()
    {
        uint32_t *values = probe().fromKxMeter();
        for (int i = 0; i < 22; ++i)
            values[i] = 0x10000u * uint32_t(i) + uint32_t(10 * i + 1);
        QVERIFY(probe().tick()); // copies synchronously, before any reply is handled
        const levelMeter *meters = probe().meterParam();
        for (int p = 0; p < 10; ++p) {
            QCOMPARE(meters[4 * p].level, uint16_t(10 * (2 * p) + 1));
            QCOMPARE(meters[4 * p + 1].level, uint16_t(10 * (2 * p + 1) + 1));
            QCOMPARE(meters[4 * p + 2].level, uint16_t(10 * (2 * p) + 1));
            QCOMPARE(meters[4 * p + 3].level, uint16_t(10 * (2 * p + 1) + 1));
        }
        QCOMPARE(meters[40].level, uint16_t(201));
        QCOMPARE(meters[41].level, uint16_t(211));
    }

    // Bars rising, falling and held at the top, a channel selected midway
    // (its strip takes another picture and its gain-reduction bar moves):
    // where the bars are, the screen shows what a repaint of the whole
    // window draws, and the level bars repaint no page behind the strips.
    void movingMetersLeaveTheScreenAsAFullRepaint()
    {
        MainWindow &window = h->window();
        auto *mixer = window.findChild<QWidget *>(QStringLiteral("Mixer"));
        QVERIFY(mixer);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto settle = [] {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        };
        settle();
        // The strip stacks holding the level bars, and the gain-reduction
        // bar's longest reach.
        QVector<QRect> meterAreas;
        for (int slot = 0; slot <= MainWindow::kGrSlot; ++slot) {
            QLabel *bar = probe().meterParam()[slot].meterBar;
            QVERIFY(bar);
            QWidget *area = bar->parentWidget();
            while (area->parentWidget() != mixer && area->parentWidget() != &window)
                area = area->parentWidget();
            const QRect reach = slot == MainWindow::kGrSlot
                                    ? QRect(bar->mapTo(&window, QPoint()), QSize(bar->width(), 63))
                                    : QRect(area->mapTo(&window, QPoint()), area->size());
            if (!meterAreas.contains(reach))
                meterAreas.append(reach);
        }
        PaintCount behind;
        ChannelControl &cc = probe().channelControl();
        for (int step = 0; step < 24; ++step) {
            if (step == 12) {
                cc.trackType = TRACK_TYPE_ODD;
                cc.trackKey = QStringLiteral("Track1");
                cc.clicked_channel(true);
                QCOMPARE(ChannelControl::selectedCh, QStringLiteral("Track1"));
                settle();
            }
            uint32_t *values = probe().fromKxMeter();
            for (int i = 0; i < 22; ++i)
                values[i] = (step + 3 * i) % 7 < 2 ? 32767u : uint32_t((step % 3) * 900 + 40 * i);
            values[22] = uint32_t(3000 * (step % 5) + 500);
            // Counted up to the grabs, which paint everything, and while no
            // channel is selected: the gain-reduction bar lies on the
            // Mixer page itself.
            if (step < 12) {
                mixer->installEventFilter(&behind);
                window.installEventFilter(&behind);
            }
            QVERIFY(probe().tick());
            settle();
            mixer->removeEventFilter(&behind);
            window.removeEventFilter(&behind);
            const QImage screen = QGuiApplication::primaryScreen()
                                      ->grabWindow(window.winId())
                                      .toImage()
                                      .convertToFormat(QImage::Format_RGB32);
            const QImage full = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
            for (const QRect &area : meterAreas) {
                QVERIFY2(screen.copy(area) == full.copy(area),
                         qPrintable(QStringLiteral("step %1, area %2,%3")
                                        .arg(step)
                                        .arg(area.x())
                                        .arg(area.y())));
            }
        }
        cc.initSelectedChannel();
        QCOMPARE(behind.paints, 0);
    }

    void levelReply_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("index"); // fromKxMeter entry, -1 none
        QTest::newRow("input 1") << 4 << 1 << 0;
        QTest::newRow("input 12") << 4 << 12 << 11;
        QTest::newRow("input 20") << 4 << 20 << 19;
        QTest::newRow("input 0") << 4 << 0 << -1;
        QTest::newRow("input 21") << 4 << 21 << -1;
        QTest::newRow("stereo bus 1") << 2 << 1 << 20;
        QTest::newRow("stereo bus 2") << 2 << 2 << 21;
        QTest::newRow("stereo bus 3") << 2 << 3 << -1;
        QTest::newRow("line output 1") << 1 << 1 << -1;
        QTest::newRow("playback 1") << 3 << 1 << -1;
    }
    // Each value is stored where it belongs (or nowhere) and asks for the next
    // reading, whatever it stored.
    void levelReply()
    {
        QFETCH(int, type);
        QFETCH(int, number);
        QFETCH(int, index);
        uint32_t *values = probe().fromKxMeter();
        uint32_t before[23];
        std::copy(values, values + 23, before);
        h->calls().clear();
        h->window().slt_RecvLevelMeter(kxmsg_data_ch_t(type), uint8_t(number), 0xABCDE);
        for (int i = 0; i < 23; ++i)
            QCOMPARE(values[i], i == index ? 0xABCDEu : before[i]);
        QCOMPARE(h->calls().lines, QStringList{"request_meter"});
    }

    void gainReductionReply_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("stored");
        QTest::newRow("input 1") << 4 << 1 << true;
        QTest::newRow("input 20") << 4 << 20 << true;
        QTest::newRow("input 0") << 4 << 0 << false;
        QTest::newRow("input 21") << 4 << 21 << false;
        QTest::newRow("stereo bus 1") << 2 << 1 << false;
    }
    // Only an input channel's reduction is kept; nothing is asked (the tick asks).
    void gainReductionReply()
    {
        QFETCH(int, type);
        QFETCH(int, number);
        QFETCH(bool, stored);
        uint32_t *values = probe().fromKxMeter();
        values[22] = 111;
        h->calls().clear();
        h->window().slt_RecvGRMeter(kxmsg_data_ch_t(type), uint8_t(number), 222);
        QCOMPARE(values[22], stored ? 222u : 111u);
        QCOMPARE(h->calls().lines, QStringList());
    }

    void gainReductionTick_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("band");
        QTest::addColumn<QString>("request"); // "" none
        QTest::addColumn<int>("level");       // slot 42 after the tick, -1 untouched
        QTest::newRow("nothing selected") << "none" << 1 << "" << -1;
        QTest::newRow("Track3") << "Track3" << 1 << "4 3" << 777;
        QTest::newRow("linked pair: its odd channel") << "Track3_4" << 1 << "4 3" << 777;
        QTest::newRow("Spdif1_2") << "Spdif1_2" << 2 << "4 11" << 777;
        QTest::newRow("Adat8") << "Adat8" << 1 << "4 20" << 777;
        QTest::newRow("no channel number") << "Bogus" << 1 << "" << -1;
        QTest::newRow("176.4/192 kHz: no reduction shown, still asked")
            << "Adat1" << 4 << "4 13" << 32767;
    }
    void gainReductionTick()
    {
        QFETCH(QString, selected);
        QFETCH(int, band);
        QFETCH(QString, request);
        QFETCH(int, level);
        ChannelControl::selectedCh = selected;
        probe().settingsPanelFs() = uint8_t(band);
        probe().meterParam()[42].level = 5;
        probe().fromKxMeter()[22] = 777;
        h->calls().clear();
        QVERIFY(probe().tick()); // copies before any reply is handled
        QCOMPARE(probe().meterParam()[42].level, uint16_t(level < 0 ? 5 : level));
        QCOMPARE(h->calls().of(QStringLiteral("request_grmeter")),
                 request.isEmpty() ? QStringList() : QStringList{request});
        ChannelControl::selectedCh = QStringLiteral("none");
        probe().settingsPanelFs() = 0;
    }

    // A lamp lit on a countdown tick goes out 10 present ticks later; one lit
    // on the tick right after a countdown, 19 present ticks later.
    void peakLampsGoOut_data()
    {
        QTest::addColumn<int>("litAfterCountdown"); // ticks since the last countdown
        QTest::addColumn<int>("ticksLater");        // present ticks until it goes out
        QTest::newRow("lit on a countdown tick") << 9 << 10;
        QTest::newRow("lit right after a countdown") << 0 << 19;
    }
    void peakLampsGoOut()
    {
        QFETCH(int, litAfterCountdown);
        QFETCH(int, ticksLater);
        levelMeter &slot = probe().meterParam()[0];
        // Out of any hold an earlier reading started (the unit's own are low).
        QVERIFY(probe().tickUntil([&] { return slot.peakHold == 0; }, 30));
        slot.peakLamp->hide();
        // Align the counter: the lighting tick is tick number litAfterCountdown + 1.
        QVERIFY(
            probe().tickUntil([&] { return probe().interruptCounter() == litAfterCountdown; }, 20));
        probe().fromKxMeter()[0] = 32767; // at the top: the engine lights the lamp
        QVERIFY(probe().tick());
        QVERIFY(!slot.peakLamp->isHidden());
        probe().fromKxMeter()[0] = 0; // the unit's own readings are low
        int later = 0;
        while (!slot.peakLamp->isHidden() && later < 40) {
            QVERIFY(probe().tick());
            ++later;
        }
        QCOMPARE(later, ticksLater);
    }

    // A gain written by anything while the low cut is on is never drawn:
    // the reading shows the dashes by the time it is painted.
    void lowCutShowsDashes()
    {
        auto &ui = h->ui();
        QVERIFY(ui.label_LowGainDisp->isVisible());
        ui.pB_LowCutFilter->setCheckable(true);
        ui.pB_LowCutFilter->setChecked(false);
        ui.label_LowGainDisp->setText(QStringLiteral("-6"));
        ui.label_LowGainDisp->repaint();
        QCOMPARE(ui.label_LowGainDisp->text(), QStringLiteral("-6"));
        ui.pB_LowCutFilter->setChecked(true);
        ui.label_LowGainDisp->setText(QStringLiteral("-6"));
        ui.label_LowGainDisp->repaint();
        QCOMPARE(ui.label_LowGainDisp->text(), QStringLiteral("---"));
        ui.pB_LowCutFilter->setChecked(false);
    }

    // Pulled in audio-interface mode: one warning, the values zeroed, and
    // nothing asked or moved while the unit stays away.
    void pulledInModeOneWarnsOnce()
    {
        QVERIFY(probe().settingReload());
        QCOMPARE(probe().settingsPanelMode(), uint8_t(1));
        ChannelControl::selectedCh = QStringLiteral("Track5");
        h->modals().take();
        QVERIFY(h->reachAbsent());
        // The box opens after the tick has returned.
        QVERIFY(DeviceSimHarness::waitFor([this] { return h->modals().count() == 1; }));
        const ModalRecord box = h->modals().records().first();
        QCOMPARE(box.className, QStringLiteral("QMessageBox"));
        QCOMPARE(box.title, kDisconnectedTitle);
        QCOMPARE(box.text, kDisconnectedText);
        QCOMPARE(box.buttons, QStringList{"OK"});
        QCOMPARE(box.icon, QMessageBox::Warning);
        QVERIFY(box.parent == &h->window());
        const uint32_t *values = probe().fromKxMeter();
        for (int i = 0; i < 22; ++i)
            QCOMPARE(values[i], 0u);
        QCOMPARE(values[22], 0x7fffu);

        uint16_t levels[43];
        for (int i = 0; i < 43; ++i)
            levels[i] = probe().meterParam()[i].level;
        const uint8_t counter = probe().interruptCounter();
        h->calls().clear();
        for (int i = 0; i < 12; ++i)
            QVERIFY(probe().tick());
        probe().second();
        QVERIFY(probe().tick());
        QCOMPARE(h->modals().count(), 1);
        QCOMPARE(calls(QStringLiteral("request_meter")), 0);
        QCOMPARE(calls(QStringLiteral("request_grmeter")), 0);
        for (int i = 0; i < 43; ++i)
            QCOMPARE(probe().meterParam()[i].level, levels[i]);
        QCOMPARE(probe().interruptCounter(), counter);
        ChannelControl::selectedCh = QStringLiteral("none");
    }

    // A unit reset while away gets the stored clock source and format again.
    void resetUnitPluggedBackGetsItsSettingsAgain()
    {
        QVERIFY(!probe().settingReload());
        dm.notifySampleClockSource(QStringLiteral("WORD"));
        dm.notifyDigitalOutputFormat(QStringLiteral("AES/EBU"));
        h->unit().modify([](SimUnitState &s) {
            const SimUnitState fresh;
            s.clockSource = fresh.clockSource;
            s.aesCbit = fresh.aesCbit;
        });
        QLabel *lamp = probe().meterParam()[41].peakLamp;
        if (lamp)
            lamp->show();
        h->unit().plug();
        QVERIFY(h->reachPresent());
        // The reload puts every peak lamp out.
        if (lamp)
            QVERIFY(lamp->isHidden());
        QVERIFY(unitHas([](const SimUnitState &s) {
            return s.clockSource == KXMSG_CLOCKSOURCE_WORDCLOCK &&
                   s.aesCbit == KXMSG_AESCBIT_AESEBU;
        }));
        QCOMPARE(h->ui().cB_SampleClockSource->currentText(), QStringLiteral("WORD"));
        QCOMPARE(h->ui().cB_DigitalOutput->currentText(), QStringLiteral("AES/EBU"));
    }

    // The warning opens after the tick that noticed the removal has returned,
    // so the 100 ms timer keeps running while it is open: a unit plugged back
    // meanwhile is reloaded before the box is answered.
    void ticksRunWhileTheWarningIsOpen()
    {
        QVERIFY(probe().settingReload());
        QCOMPARE(probe().settingsPanelMode(), uint8_t(1));
        h->modals().take();
        bool reloadedWhileOpen = false;
        h->modals().answerWith([&](QWidget *) {
            h->unit().plug();
            probe().timer100ms().start(100);
            reloadedWhileOpen =
                DeviceSimHarness::waitFor([&] { return probe().settingReload(); }, 5000);
            probe().timer100ms().stop();
        });
        h->unit().unplug();
        probe().second();
        QVERIFY(probe().tickUntil([&] { return h->modals().count() == 1; }));
        QVERIFY(reloadedWhileOpen);
        QCOMPARE(h->modals().records().first().title, kDisconnectedTitle);
        QVERIFY(probe().settingReload());
    }

    // The reconnect reload sends the stored internal rate only in
    // digital-mixer mode with the internal clock; no box outside mode 1.
    void reconnectInMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("clockSource");
        // The rates sent after the unit returns, in order. In digital-mixer
        // mode the clock-source handler first sends the box's shown rate; the
        // stored one, read before, follows and is what the unit ends with.
        QTest::addColumn<QStringList>("rateCalls");
        QTest::addColumn<int>("boxes");
        QTest::newRow("digital mixer, internal")
            << 3 << "INTERNAL" << QStringList{"44100", "96000", "96000"} << 0;
        QTest::newRow("digital mixer, word") << 3 << "WORD" << QStringList{} << 0;
        QTest::newRow("mic preamp, internal") << 2 << "INTERNAL" << QStringList{"96000"} << 0;
        QTest::newRow("audio interface, internal") << 1 << "INTERNAL" << QStringList{} << 1;
    }
    void reconnectInMode()
    {
        QFETCH(int, mode);
        QFETCH(QString, clockSource);
        QFETCH(QStringList, rateCalls);
        QFETCH(int, boxes);
        QVERIFY(probe().settingReload());
        QVERIFY(reportMode(uint8_t(mode)));
        // The box shows another source than the one stored (as the unit's
        // last use left it), so that the reload selects the stored one.
        h->ui().cB_SampleClockSource->setCurrentText(QStringLiteral("WORD"));
        if (QTest::currentDataTag() == QByteArray("digital mixer, internal")) {
            // The first row starts with the rate box at its lowest rate.
            const QSignalBlocker quiet(h->ui().cB_InternalSampleRate);
            h->ui().cB_InternalSampleRate->setCurrentIndex(0);
        }
        dm.notifySampleClockSource(clockSource);
        dm.notifyInternalSampleRate(QStringLiteral("96kHz"));
        h->modals().take();
        QVERIFY(h->reachAbsent());
        DeviceSimHarness::spin(50); // a box, if any, opens after the tick
        // Only the removal's boxes: the rate set above may reach the unit and
        // come back as a band change with its own warning in mode 1.
        int removalBoxes = 0;
        for (const ModalRecord &record : h->modals().records())
            removalBoxes += record.title == QLatin1String("USB Disconnected") ? 1 : 0;
        QCOMPARE(removalBoxes, boxes);
        QCOMPARE(probe().settingsPanelMode(), uint8_t(mode)); // kept while away

        h->unit().modify([](SimUnitState &s) { s.hz = 48000; });
        h->calls().clear();
        h->unit().plug();
        QVERIFY(h->reachPresent());
        QCOMPARE(h->calls().of(QStringLiteral("set_hz")), rateCalls);
        if (rateCalls.isEmpty())
            return;
        QVERIFY(unitHas([](const SimUnitState &s) { return s.hz == 96000; }));
        QCOMPARE(dm.getInternalSampleRate(), QStringLiteral("96kHz"));
        if (mode == 3)
            QCOMPARE(h->ui().cB_InternalSampleRate->currentText(), QStringLiteral("96kHz"));
    }

    void cleanupTestCase()
    {
        // Leave the unit reporting audio-interface mode, and the store empty.
        h->unit().modify([](SimUnitState &s) { s.dspMode = 1; });
        clearSettings();
    }
};

QTEST_MAIN(TestMainWindowPresence)
#include "tst_mainwindow_presence.moc"
