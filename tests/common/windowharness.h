// The real main window over the simulated unit, for window tests: the unit
// (plugged or not, in a given start state) on the global store's device, a
// modal responder, the device calls recorded from before construction, and
// the window built, shown and with its timers stopped, so that the test steps
// them through the probe.
//
// One window per test process: the store and the widgets keep class-wide
// state. The settings file is the test's own (XDG_CONFIG_HOME of the test);
// pass clearStore to start from an empty one.
#pragma once

#include "datamanager.h"
#include "desktopstyle.h"
#include "devicesimharness.h"
#include "mainwindow.h"
#include "mainwindowprobe.h"
#include "modalresponder.h"
#include "stripfixture.h"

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
    DeviceCalls m_calls;
    DeviceSimHarness m_device;
    ModalResponder m_modals;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<MainWindowProbe> m_probe;
};
