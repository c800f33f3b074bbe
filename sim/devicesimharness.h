// Runs a device front end (QKxDevice, with its real worker thread) against the
// simulated unit: one SimUnit on the simulated bus, every transport and worker
// pause replaced by a recorder (no real sleeping), and the protocol layer's
// error lines captured instead of printed.
//
// Works with any QKxDevice: one built by the test, or the global store's.
// Build the harness before the device when the unit is to be present from the
// start (the device then selects it at once); otherwise plug it later, and the
// device notices it at its next presence check or transfer.
//
// Waiting spins the test's event loop (queued results of the worker arrive
// there) until a condition holds, with a time-out; it never sleeps.
#pragma once

#include "linecapture.h"
#include "qkxdevice.h"
#include "simunit.h"
#include "sleeprecorder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <functional>

class DeviceSimHarness
{
public:
    explicit DeviceSimHarness(bool plugged = true, const SimUnitState &start = SimUnitState())
        : m_unit(start)
    {
        if (plugged)
            m_unit.plug();
    }
    DeviceSimHarness(const DeviceSimHarness &) = delete;
    DeviceSimHarness &operator=(const DeviceSimHarness &) = delete;

    SimUnit &unit() { return m_unit; }
    SleepRecorder &sleeps() { return m_sleeps; }
    LineCapture &errorLines() { return m_lines; }

    // Processes events until condition() holds; false when it still does not
    // after timeoutMs. The condition is checked after every event and at
    // least every millisecond.
    static bool waitFor(const std::function<bool()> &condition, int timeoutMs = 5000)
    {
        QTimer tick;
        tick.start(1);
        QElapsedTimer clock;
        clock.start();
        while (!condition()) {
            if (clock.hasExpired(timeoutMs))
                return condition();
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        }
        return true;
    }

    // Processes events for about the given time, whatever happens.
    static void spin(int milliseconds)
    {
        waitFor([] { return false; }, milliseconds);
    }

    // Until the device has sent everything pending and nothing is in flight.
    // Like the window's timers, it asks again while the unit is busy or a
    // transfer failed (a pending change waits for the next request).
    static bool settle(QKxDevice &device, int timeoutMs = 5000)
    {
        return sendUntil(device, &QKxDevice::idle, timeoutMs);
    }

    // Until every setting made so far has reached the unit, asking again in
    // the same way; questions may still be under way (a window reading the
    // meters is never idle: each meter answer asks for the next).
    static bool settleSettings(QKxDevice &device, int timeoutMs = 5000)
    {
        return sendUntil(device, &QKxDevice::settingsDelivered, timeoutMs);
    }

    // Until the device's presence answer is `present` (it answers one call
    // late, so this keeps asking).
    static bool waitPresence(QKxDevice &device, bool present, int timeoutMs = 5000)
    {
        return waitFor([&device, present] { return device.is_selected() == present; }, timeoutMs);
    }

private:
    static bool sendUntil(QKxDevice &device, bool (QKxDevice::*done)(), int timeoutMs)
    {
        return waitFor(
            [&device, done] {
                if ((device.*done)())
                    return true;
                device.kx_send();
                return false;
            },
            timeoutMs);
    }

    LineCapture m_lines;
    SleepRecorder m_sleeps;
    SimUnit m_unit;
};
