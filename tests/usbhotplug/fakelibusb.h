// A stand-in for libusb under the device table's libusb back end: a bus of
// fake devices that the test plugs and unplugs through the back end's
// hot-plug callback, opens that fail on demand, transfers the test answers
// (or holds), a clock the test moves, and counts of the references and
// handles the back end holds. Installed for the whole test process.
#pragma once

#include "usbdevs_libusb.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

// One device on the fake bus. The test owns it; it must outlive the table.
struct FakeDevice {
    uint16_t vendor = 0;
    uint16_t product = 0;
    uint8_t bus = 1;
    uint8_t address = 0;
    // Set by FakeLibusb (under its lock).
    bool gone = false;    // unplugged: opens and transfers fail with NO_DEVICE
    int openFailures = 0; // the next opens fail with ACCESS (not accessible yet)
    int opens = 0;        // open attempts
    int refs = 0;         // references the back end holds
    int handles = 0;      // handles open
};

// Answers one control transfer in the test's place: the bytes transferred or
// a LIBUSB_ERROR_ code.
using FakeTransfer =
    std::function<int(FakeDevice &device, uint8_t requestType, uint8_t *data, uint16_t length)>;

class FakeLibusb
{
public:
    static FakeLibusb &instance();
    // Installs the fake as the back end's libusb.
    void install();

    // The bus. plug and unplug change what a bus enumeration sees and, with
    // hot-plug, report the change through the back end's callback on the
    // calling thread (as libusb may, from any thread); the back end applies
    // it on its event thread, which pump() waits for.
    void plug(FakeDevice &device);
    void unplug(FakeDevice &device);
    // Reports an arrival or departure without changing the bus (a repeated
    // or stray event).
    void report(FakeDevice &device, bool arrived);
    void setHotplug(bool supported); // for the next start of the back end
    // Forgets the bus and the transfer answer, and supports hot-plug again
    // (between tests, with no table set up).
    void reset();
    bool eventThreadRunning() const;
    // Returns once the event thread has applied everything reported before the
    // call (and the open retries due by the clock). False after 10 s.
    bool pump();
    // Moves the back end's clock.
    void advance(std::chrono::milliseconds step);

    void setTransfer(FakeTransfer transfer);
    void setOpenFailures(FakeDevice &device, int count);
    // A copy of the device's counts, read under the lock.
    FakeDevice snapshot(const FakeDevice &device) const;

    // The api functions (static: they go into a table of plain pointers).
    static int init(libusb_context **context);
    static int hotplugRegister(libusb_context *, uint16_t vendor, uint16_t product,
                               usbdevs_libusb_hotplug_t callback, int *handle);
    static void hotplugDeregister(libusb_context *, int handle);
    static int handleEvents(libusb_context *, int timeoutMs);
    static ssize_t getDeviceList(libusb_context *, libusb_device ***list);
    static void freeDeviceList(libusb_device **list, int unref);
    static int getIds(libusb_device *device, uint16_t *vendor, uint16_t *product);
    static uint8_t getBusNumber(libusb_device *device);
    static uint8_t getDeviceAddress(libusb_device *device);
    static int getPortNumbers(libusb_device *device, uint8_t *ports, int length);
    static libusb_device *refDevice(libusb_device *device);
    static void unrefDevice(libusb_device *device);
    static int open(libusb_device *device, libusb_device_handle **handle);
    static void close(libusb_device_handle *handle);
    static int controlTransfer(libusb_device_handle *handle, uint8_t requestType, uint8_t bRequest,
                               uint16_t wValue, uint16_t wIndex, uint8_t *data, uint16_t wLength,
                               unsigned int timeoutMs);
    static std::chrono::steady_clock::time_point now();

private:
    FakeLibusb() = default;
    static FakeDevice &deviceOf(libusb_device *device);

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<FakeDevice *> m_bus;
    bool m_hotplugSupported = true;
    usbdevs_libusb_hotplug_t m_callback = nullptr; // while registered
    int m_handleEventsCalls = 0;
    bool m_hurry = false;     // handle_events returns at once (pump)
    bool m_interrupt = false; // the wait under way ends (deregistration)
    std::chrono::milliseconds m_clock{0};
    FakeTransfer m_transfer;
};
