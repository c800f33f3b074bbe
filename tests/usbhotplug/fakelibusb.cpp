/*
 * Stands in for libusb behind the back end's function table: install() hands usbdevs a table of
 * these static functions, and each of them reaches the one FakeLibusb through instance(). The
 * singleton keeps a simulated bus of FakeDevice pointers, the registered hot-plug callback, a
 * clock and an optional transfer handler, mostly under one mutex. plug and unplug change the bus
 * and then call the callback outside the lock. handleEvents counts its entries and waits on a
 * condition variable that pump and hotplugDeregister use to wake it. Opaque libusb pointers are
 * FakeDevice addresses cast back and forth, so each FakeDevice must outlive any list, handle or
 * callback that names it.
 */
#include "fakelibusb.h"

#include <algorithm>

namespace {

// libusb's codes that the fake answers with.
constexpr int kSuccess = 0;
constexpr int kErrorAccess = -3;
constexpr int kErrorNoDevice = -4;
constexpr int kErrorNotSupported = -12;

// The fake's objects stand for libusb's opaque ones: a device is its
// FakeDevice, a handle the FakeDevice it opened, the context a dummy.
libusb_device *asLibusb(FakeDevice *device)
{
    // deviceOf and the casts in close and controlTransfer undo this cast.
    return reinterpret_cast<libusb_device *>(device);
}

// Only its address is used, as the context init hands out; the other functions ignore their
// context argument.
int gContext;

} // namespace

FakeLibusb &FakeLibusb::instance()
{
    // One fake per process, made on first use.
    static FakeLibusb fake;
    return fake;
}

void FakeLibusb::install()
{
    // Static so the table passed to usbdevs_libusb_set_api stays valid after install returns; the
    // initialisers are positional, so their order must match the members of usbdevs_libusb_api_t.
    static const usbdevs_libusb_api_t api = {
        init,
        hotplugRegister,
        hotplugDeregister,
        handleEvents,
        getDeviceList,
        freeDeviceList,
        getIds,
        getBusNumber,
        getDeviceAddress,
        getPortNumbers,
        refDevice,
        unrefDevice,
        open,
        close,
        controlTransfer,
        now,
    };
    usbdevs_libusb_set_api(&api);
}

FakeDevice &FakeLibusb::deviceOf(libusb_device *device)
{
    return *reinterpret_cast<FakeDevice *>(device);
}

void FakeLibusb::plug(FakeDevice &device)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Clearing gone lets open and controlTransfer accept the device again; the find check
        // keeps a replug from adding a second bus entry.
        device.gone = false;
        if (std::find(m_bus.begin(), m_bus.end(), &device) == m_bus.end())
            m_bus.push_back(&device);
    }
    report(device, true);
}

void FakeLibusb::unplug(FakeDevice &device)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // gone is set before the callback runs, so an open or transfer made during the removal
        // report gets kErrorNoDevice.
        device.gone = true;
        m_bus.erase(std::remove(m_bus.begin(), m_bus.end(), &device), m_bus.end());
    }
    report(device, false);
}

void FakeLibusb::report(FakeDevice &device, bool arrived)
{
    usbdevs_libusb_hotplug_t callback = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Copied under the lock; a deregister after the copy does not stop this one call.
        callback = m_callback;
    }
    // Outside the lock: the callback takes the back end's queue lock and
    // calls back into the fake.
    if (callback)
        callback(asLibusb(&device), arrived);
}

void FakeLibusb::setHotplug(bool supported)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_hotplugSupported = supported;
}

void FakeLibusb::reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Leaves the callback, the clock, the call counter and each device's counters as they are.
    m_bus.clear();
    m_transfer = nullptr;
    m_hotplugSupported = true;
}

bool FakeLibusb::eventThreadRunning() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // True while a hot-plug callback is registered, which is the only sign of the event thread the
    // fake has.
    return m_callback != nullptr;
}

bool FakeLibusb::pump()
{
    // The event thread counts a call when it enters handle_events. Two more
    // entries mean that a whole pass of applying events began after this call.
    std::unique_lock<std::mutex> lock(m_mutex);
    // Two entries, not one: the first may be a call that was already waiting when pump began. With
    // 5 calls counted, pump waits until the count reaches 7.
    const int target = m_handleEventsCalls + 2;
    // m_hurry stays set until the target is reached, so each handleEvents entered meanwhile
    // returns without waiting.
    m_hurry = true;
    m_changed.notify_all();
    // Gives up after ten seconds and returns false if the event thread never got there.
    const bool done = m_changed.wait_for(lock, std::chrono::seconds(10),
                                         [&] { return m_handleEventsCalls >= target; });
    m_hurry = false;
    return done;
}

void FakeLibusb::advance(std::chrono::milliseconds step)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The clock moves only here; now returns it as a time since steady_clock's epoch.
    m_clock += step;
}

void FakeLibusb::setTransfer(FakeTransfer transfer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_transfer = std::move(transfer);
}

void FakeLibusb::setOpenFailures(FakeDevice &device, int count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Each failing open uses one of these up; at 0 opens succeed.
    device.openFailures = count;
}

FakeDevice FakeLibusb::snapshot(const FakeDevice &device) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Copied under the lock so the counters are read together.
    return device;
}

// --- The api functions -------------------------------------------------------------

int FakeLibusb::init(libusb_context **context)
{
    *context = reinterpret_cast<libusb_context *>(&gContext);
    return kSuccess;
}

int FakeLibusb::hotplugRegister(libusb_context *, uint16_t, uint16_t,
                                usbdevs_libusb_hotplug_t callback, int *handle)
{
    FakeLibusb &f = instance();
    std::lock_guard<std::mutex> lock(f.m_mutex);
    if (!f.m_hotplugSupported)
        return kErrorNotSupported;
    // One callback at a time: a second registration replaces the first, and the handle is always
    // 1.
    f.m_callback = callback;
    *handle = 1;
    return kSuccess;
}

void FakeLibusb::hotplugDeregister(libusb_context *, int)
{
    FakeLibusb &f = instance();
    std::lock_guard<std::mutex> lock(f.m_mutex);
    f.m_callback = nullptr;
    // Wakes a waiting handleEvents; the flag is cleared when that call returns, so it wakes only
    // one pass.
    f.m_interrupt = true;
    f.m_changed.notify_all();
}

int FakeLibusb::handleEvents(libusb_context *, int timeoutMs)
{
    FakeLibusb &f = instance();
    std::unique_lock<std::mutex> lock(f.m_mutex);
    // Counted on entry, before any wait, which is what pump's target relies on.
    ++f.m_handleEventsCalls;
    f.m_changed.notify_all();
    // Waits up to timeoutMs unless hurried or interrupted, and reports success either way.
    f.m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                         [&f] { return f.m_hurry || f.m_interrupt; });
    f.m_interrupt = false;
    return kSuccess;
}

ssize_t FakeLibusb::getDeviceList(libusb_context *, libusb_device ***list)
{
    FakeLibusb &f = instance();
    std::lock_guard<std::mutex> lock(f.m_mutex);
    // One extra slot holds the null that ends the list; each listed device gets a reference that
    // freeDeviceList with unref set drops again.
    auto *devices = new libusb_device *[f.m_bus.size() + 1];
    for (size_t i = 0; i < f.m_bus.size(); ++i) {
        ++f.m_bus[i]->refs;
        devices[i] = asLibusb(f.m_bus[i]);
    }
    devices[f.m_bus.size()] = nullptr;
    *list = devices;
    return ssize_t(f.m_bus.size());
}

void FakeLibusb::freeDeviceList(libusb_device **list, int unref)
{
    // Unrefs only when asked, stopping at the null that ends the list.
    for (libusb_device **device = list; unref && *device; ++device)
        unrefDevice(*device);
    delete[] list;
}

int FakeLibusb::getIds(libusb_device *device, uint16_t *vendor, uint16_t *product)
{
    *vendor = deviceOf(device).vendor; // fixed while plugged: no lock needed
    *product = deviceOf(device).product;
    return kSuccess;
}

uint8_t FakeLibusb::getBusNumber(libusb_device *device)
{
    return deviceOf(device).bus;
}

uint8_t FakeLibusb::getDeviceAddress(libusb_device *device)
{
    return deviceOf(device).address;
}

int FakeLibusb::getPortNumbers(libusb_device *device, uint8_t *ports, int length)
{
    // Reports a single port, or none when the caller gave no room.
    if (length < 1)
        return 0;
    ports[0] = deviceOf(device).address; // one hub port, numbered like the address
    return 1;
}

libusb_device *FakeLibusb::refDevice(libusb_device *device)
{
    std::lock_guard<std::mutex> lock(instance().m_mutex);
    ++deviceOf(device).refs;
    return device;
}

void FakeLibusb::unrefDevice(libusb_device *device)
{
    std::lock_guard<std::mutex> lock(instance().m_mutex);
    --deviceOf(device).refs;
}

int FakeLibusb::open(libusb_device *device, libusb_device_handle **handle)
{
    std::lock_guard<std::mutex> lock(instance().m_mutex);
    FakeDevice &d = deviceOf(device);
    // opens counts every attempt, failed ones too; a device that has gone fails before any of its
    // failure budget is used.
    ++d.opens;
    if (d.gone)
        return kErrorNoDevice;
    if (d.openFailures > 0) {
        --d.openFailures;
        return kErrorAccess;
    }
    // handles counts open handles; close takes it back down.
    ++d.handles;
    *handle = reinterpret_cast<libusb_device_handle *>(&d);
    return kSuccess;
}

void FakeLibusb::close(libusb_device_handle *handle)
{
    std::lock_guard<std::mutex> lock(instance().m_mutex);
    --reinterpret_cast<FakeDevice *>(handle)->handles;
}

int FakeLibusb::controlTransfer(libusb_device_handle *handle, uint8_t requestType, uint8_t,
                                uint16_t, uint16_t, uint8_t *data, uint16_t wLength, unsigned int)
{
    FakeLibusb &f = instance();
    FakeDevice &device = *reinterpret_cast<FakeDevice *>(handle);
    FakeTransfer transfer;
    {
        std::lock_guard<std::mutex> lock(f.m_mutex);
        // gone is checked and the handler copied under the lock, so the handler runs without it.
        if (device.gone)
            return kErrorNoDevice;
        transfer = f.m_transfer;
    }
    // Outside the lock: a transfer may be held while the bus changes.
    return transfer ? transfer(device, requestType, data, wLength) : int(wLength);
}

std::chrono::steady_clock::time_point FakeLibusb::now()
{
    FakeLibusb &f = instance();
    std::lock_guard<std::mutex> lock(f.m_mutex);
    return std::chrono::steady_clock::time_point(f.m_clock);
}
