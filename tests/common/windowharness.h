// The real main window over the simulated unit, for window tests: the unit
// (plugged or not, in a given start state) on the global store's device, a
// modal responder, the device calls recorded from before construction, and
// the window built, shown and with its timers stopped, so that the test steps
// them through the probe.
//
// One window per test process: the store and the widgets keep class-wide
// state. The settings file is the test's own (XDG_CONFIG_HOME of the test);
// pass clearStore to start from an empty one. A test's init() calls
// startTestFunction() to bring the one window back to a known state, so that
// each test function stands alone whatever ran before it.
#pragma once

#include "channelcontrol.h"
#include "channeltable.h"
#include "datamanager.h"
#include "desktopstyle.h"
#include "kxitems.h"
#include "devicesimharness.h"
#include "mainwindow.h"
#include "mainwindowprobe.h"
#include "modalresponder.h"
#include "panelstate.h"
#include "settingsfile.h"
#include "stripfixture.h"
#include "tracktable.h"

#include <QAbstractButton>
#include <QSignalBlocker>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

class WindowHarness
{
public:
    struct Options {
        bool plugged = true;
        bool clearStore = true;
        bool show = true;
        SimUnitState unit;
    };

    WindowHarness() : WindowHarness(Options()) {}
    explicit WindowHarness(const Options &options) : m_device(options.plugged, options.unit)
    {
        if (options.clearStore)
            clearSettings();
        DesktopStyle::install(); // as the panel's main does
        m_window = std::make_unique<MainWindow>();
        m_probe = std::make_unique<MainWindowProbe>(*m_window);
        m_probe->stopTimers();
        m_startRateIndex = ui().cB_InternalSampleRate->currentIndex();
        if (options.show)
            m_window->show();
    }
    ~WindowHarness() { destroyWindow(); }
    WindowHarness(const WindowHarness &) = delete;
    WindowHarness &operator=(const WindowHarness &) = delete;

    MainWindow &window() { return *m_window; }
    MainWindowProbe &probe() { return *m_probe; }
    Ui_MainWindow &ui() { return m_probe->ui(); }
    SimUnit &unit() { return m_device.unit(); }
    DeviceSimHarness &device() { return m_device; }
    ModalResponder &modals() { return m_modals; }
    // set_ and request_ calls since the harness was built (construction included).
    DeviceCalls &calls() { return m_calls; }

    // Ticks until the window has noticed the unit and reloaded for it.
    bool reachPresent(int maxTicks = 50)
    {
        return m_probe->tickUntil([this] { return m_probe->settingReload(); }, maxTicks);
    }
    // Unplugs the unit and steps until the window has noticed: the next
    // transfer fails, the empty name drops the selection, and a later tick
    // reads the unit as absent.
    bool reachAbsent(int maxTicks = 50)
    {
        unit().unplug();
        m_probe->second(); // a transfer that fails even when nothing else is asked
        return m_probe->tickUntil([this] { return !m_probe->settingReload(); }, maxTicks);
    }

    // Brings the window, the unit and the files back to where a harness built
    // with `options` starts: the settings and scene-memory files gone, the
    // unit in its start state and plugged or not, the window having noticed
    // it and following its operating mode and rate (audio-interface mode
    // while it is away), the whole view loaded again from the empty store
    // (and sent to the unit), the interface combos showing the stored clock
    // source and output format and the internal rate box its start rate, the
    // Mixer page shown, no strip selected and every strip button unchecked
    // before the load (which leaves some of them as they were),
    // the widgets' class-wide state as in a fresh process (nothing selected,
    // no drag, the dials disarmed), the software solo's saved mutes cleared,
    // the timers stopped, every setting sent so far in the unit (when
    // plugged), and the calls, modal records and protocol error lines empty.
    // False when the window did not get there.
    bool reset() { return reset(Options()); }
    bool reset(const Options &options)
    {
        m_probe->stopTimers();
        clearSelection();
        uncheckStripButtons();
        resetPanelState(); // the view load below derives it again
        clearSettings();
        SettingsFile::removeSceneFiles();
        unit().modify([&options](SimUnitState &s) { s = options.unit; });
        bool ok = true;
        bool reloaded = false;
        if (options.plugged) {
            unit().plug();
            if (!m_probe->settingReload()) {
                ok = reachPresent();
                reloaded = true;
            }
            // The status answers carry the unit's mode and rate.
            ok = ok && settleStatus();
            const uint8_t band = rateBand(options.unit.hz);
            ok = ok && m_probe->tickUntil([this, &options, band] {
                return m_probe->settingsPanelMode() == options.unit.dspMode &&
                       m_probe->settingsPanelFs() == band;
            });
        } else {
            if (m_probe->settingReload())
                ok = reachAbsent();
            // The removal's warning, if any, opens once the tick has returned.
            QCoreApplication::processEvents();
            if (m_probe->settingsPanelMode() != KXMSG_DSPMODE_AUDIO_INTERFACE)
                m_window->slt_RecvOperatingMode(KXMSG_DSPMODE_AUDIO_INTERFACE);
        }
        if (!reloaded)
            m_probe->initWindowView();
        // The interface combos show the stored clock source and format, as
        // after construction (the whole-view load leaves them alone).
        ui().cB_SampleClockSource->setCurrentText(dm.getSampleClockSource());
        ui().cB_DigitalOutput->setCurrentText(dm.getDigitalOutputFormat());
        // The internal rate box shows what it showed after construction,
        // without its handler (which would store that rate).
        {
            const QSignalBlocker quiet(ui().cB_InternalSampleRate);
            ui().cB_InternalSampleRate->setCurrentIndex(m_startRateIndex);
        }
        m_probe->bSampleRateLittleTime() = false;
        std::fill_n(m_probe->muteStatus(), kChannelCount, uint8_t(0));
        ui().stackedWidget->setCurrentIndex(PANEL_MIXER);
        // What the loads and the combos sent (the construction's push of
        // every setting included) reaches the unit now, not while the test
        // changes the unit's state.
        if (options.plugged)
            ok = settleSends() && ok;
        m_calls.clear();
        m_modals.take();
        m_device.errorLines().clear();
        return ok;
    }

    // Runs the one-second status poll once and waits until the unit has
    // sent its answers and the window has taken them in: no status answer is
    // then on its way to undo what a test sets up next. Whether that
    // happened within the wait.
    bool settleStatus()
    {
        const int before = unit().answersQueued(ITEM_GET_DSPMODE);
        m_probe->second();
        // The mode answer comes last of those the window follows. The unit
        // answers only when read, and the device reads on its own only after
        // a send: while the meters are not read (no tick since a failed
        // transfer ended their round) nothing else would fetch the rest.
        QKxDevice &device = dm.device();
        const bool sent = DeviceSimHarness::waitFor([this, before, &device] {
            if (unit().answersQueued(ITEM_GET_DSPMODE) > before &&
                unit().answersWaiting(ITEM_GET_DSPMODE) == 0)
                return true;
            device.kx_recv();
            return false;
        });
        // The reply that carried it may still be on its way from the worker
        // thread: a presence question asked now comes back after it.
        const uint32_t presence = device.presenceAnswers();
        device.is_selected();
        return DeviceSimHarness::waitFor(
                   [&device, presence] { return device.presenceAnswers() != presence; }) &&
               sent;
    }

    // Waits until every setting the window has made has reached the unit
    // (the meter questions it keeps asking left aside): a change the test
    // then makes to the unit's state is not overwritten by one still on its
    // way. Whether that happened within the wait.
    bool settleSends() { return DeviceSimHarness::settleSettings(dm.device()); }

    // For a test's init(): reset(options), then prepare (the test's own
    // start state), at the first row of each test function (every call of a
    // function without data); its later rows go on from where the row
    // before left off. False when the reset or prepare failed.
    bool startTestFunction() { return startTestFunction(Options()); }
    bool startTestFunction(const Options &options, const std::function<bool()> &prepare = {})
    {
        const QByteArray function = QTest::currentTestFunction();
        const QByteArray row = QTest::currentDataTag();
        if (function == m_lastFunction && row != m_firstRow)
            return true;
        m_lastFunction = function;
        m_firstRow = row;
        return reset(options) && (!prepare || prepare());
    }

    // Waits (spinning the event loop) until the simulated unit's state
    // satisfies condition; whether it did within the time-out.
    bool unitHas(const std::function<bool(const SimUnitState &)> &condition)
    {
        return DeviceSimHarness::waitFor([&] { return condition(unit().state()); });
    }

    // Destroys the window now (its destructor writes the geometry record).
    void destroyWindow()
    {
        m_probe.reset();
        m_window.reset();
    }

private:
    QAbstractButton *button(const char *name)
    {
        return m_window->findChild<QAbstractButton *>(QLatin1String(name));
    }

    // No strip selected, as in a fresh window: the selected strip's button
    // clicked off (its strip picture goes back), any other one unchecked.
    void clearSelection()
    {
        const int selected = findTrackKey(ChannelControl::selectedCh);
        if (selected >= 0) {
            QAbstractButton *b = button(kChannelTable[selected].selectButton);
            if (b && b->isChecked())
                b->click();
        }
        for (int row = 0; row < kTrackKeyCount; ++row) {
            if (QAbstractButton *b = button(kChannelTable[row].selectButton)) {
                const QSignalBlocker quiet(b);
                b->setChecked(false);
            }
        }
    }

    // Every strip's phase, EQ, compressor, solo and mute button and the
    // master mute unchecked, as in a fresh window: the view load shows the
    // stored ones again, but leaves a linked strip's buttons while the pair is
    // unlinked, and the solo and mute buttons in mic-preamp mode.
    void uncheckStripButtons()
    {
        QStringList names{QStringLiteral("pB_masterMute")};
        for (int row = 0; row < kTrackKeyCount; ++row) {
            const QString token = QLatin1String(kChannelTable[row].token);
            for (const char *kind : {"pB_EQ", "pB_Comp", "pB_Solo", "pB_Mute"})
                names << QLatin1String(kind) + token;
            if (row < kChannelCount)
                names << QStringLiteral("pB_Phase") + token;
            else
                names << QStringLiteral("pB_Phase%1_L").arg(token)
                      << QStringLiteral("pB_Phase%1_R").arg(token);
        }
        for (const QString &name : qAsConst(names)) {
            if (auto *b = m_window->findChild<QAbstractButton *>(name)) {
                const QSignalBlocker quiet(b);
                b->setChecked(false);
            }
        }
    }

    // The sample-rate band the window keeps for a rate (1, 2 or 4).
    static uint8_t rateBand(uint32_t hz) { return hz > 96000 ? 4 : hz > 48000 ? 2 : 1; }

    int m_startRateIndex = 0;
    QByteArray m_lastFunction; // of the last startTestFunction that reset
    QByteArray m_firstRow;     // and the data row it reset at
    DeviceCalls m_calls;
    DeviceSimHarness m_device;
    ModalResponder m_modals;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<MainWindowProbe> m_probe;
};
