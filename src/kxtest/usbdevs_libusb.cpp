// libusb-1.0 back end of the device table.
//
// Arrivals and removals of the unit (matched by vendor and product identifier)
// come from libusb's hot-plug callback, which only queues them: libusb may
// call it from inside another thread's transfer or event handling, where
// opening a device or taking the table lock does not belong.
// An event thread runs libusb's event handling and applies the queue to the
// attached groups under the table lock. A unit that has just arrived is often
// not accessible yet (udev applies the access rule a moment later), so its open
// is retried for a while before the table is told. Without hot-plug support
// (no udev), every search compares the bus with the table instead.
//
// Vendor requests go through libusb_control_transfer on the default pipe: no
// interface is claimed and no kernel driver detached. They run without the
// table lock (usbdevs.h), so the event thread applies arrivals and removals
// while a transfer to a stuck unit waits for its time-out.
//
// Every libusb call goes through the replaceable table of usbdevs_libusb.h.
#include "usbdevs.h"
#include "usbdevs_backend.h"
#include "usbdevs_libusb.h"

#include "kxerror.h"
#include "threadsignals.h"

#include <libusb.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#ifndef KX_USB_VENDOR_ID
#define KX_USB_VENDOR_ID 0xFFFF
#endif
#ifndef KX_USB_PRODUCT_ID
#define KX_USB_PRODUCT_ID 0xFFFF
#endif

// The back end's open device.
struct usbdevs_device_t {
    libusb_device_handle *handle;
};

namespace {

constexpr uint16_t kVendorId = KX_USB_VENDOR_ID;
constexpr uint16_t kProductId = KX_USB_PRODUCT_ID;

// Time-out of one vendor request. The unit answers within milliseconds; a
// second means it is gone or stuck.
constexpr unsigned int kTransferTimeoutMs = 1000;
// How long the event thread waits in libusb before looking at its queue.
constexpr int kEventWaitMs = 100;
// Opening a just-arrived unit: attempts and their spacing (2 s in all).
constexpr int kOpenAttempts = 20;
constexpr std::chrono::milliseconds kOpenRetrySpacing{100};

using Clock = std::chrono::steady_clock;

// --- libusb's own calls ----------------------------------------------------------

std::atomic<usbdevs_libusb_hotplug_t> hotplugTarget{nullptr};

int LIBUSB_CALL hotplugTrampoline(libusb_context *, libusb_device *device,
                                  libusb_hotplug_event event, void *)
{
    if (usbdevs_libusb_hotplug_t target = hotplugTarget.load())
        target(device, event == LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED);
    return 0;
}

int hotplugRegister(libusb_context *context, uint16_t vendor, uint16_t product,
                    usbdevs_libusb_hotplug_t callback, int *handle)
{
    if (!libusb_has_capability(LIBUSB_CAP_HAS_HOTPLUG))
        return LIBUSB_ERROR_NOT_SUPPORTED;
    hotplugTarget.store(callback);
    libusb_hotplug_callback_handle registration = 0;
    const int result = libusb_hotplug_register_callback(
        context,
        libusb_hotplug_event(LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED |
                             LIBUSB_HOTPLUG_EVENT_DEVICE_LEFT),
        libusb_hotplug_flag(0), vendor, product, LIBUSB_HOTPLUG_MATCH_ANY, hotplugTrampoline,
        nullptr, &registration);
    *handle = registration;
    return result;
}

void hotplugDeregister(libusb_context *context, int handle)
{
    libusb_hotplug_deregister_callback(context, handle);
}

int handleEvents(libusb_context *context, int timeoutMs)
{
    timeval wait{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    return libusb_handle_events_timeout_completed(context, &wait, nullptr);
}

int getIds(libusb_device *device, uint16_t *vendor, uint16_t *product)
{
    libusb_device_descriptor descriptor;
    const int result = libusb_get_device_descriptor(device, &descriptor);
    if (result == 0) {
        *vendor = descriptor.idVendor;
        *product = descriptor.idProduct;
    }
    return result;
}

int controlTransfer(libusb_device_handle *handle, uint8_t requestType, uint8_t bRequest,
                    uint16_t wValue, uint16_t wIndex, uint8_t *data, uint16_t wLength,
                    unsigned int timeoutMs)
{
    return libusb_control_transfer(handle, requestType, bRequest, wValue, wIndex, data, wLength,
                                   timeoutMs);
}

Clock::time_point steadyNow()
{
    return Clock::now();
}

constexpr usbdevs_libusb_api_t kLibusb = {
    libusb_init,
    hotplugRegister,
    hotplugDeregister,
    handleEvents,
    libusb_get_device_list,
    libusb_free_device_list,
    getIds,
    libusb_get_bus_number,
    libusb_get_device_address,
    libusb_get_port_numbers,
    libusb_ref_device,
    libusb_unref_device,
    libusb_open,
    libusb_close,
    controlTransfer,
    steadyNow,
};

// Constant-initialised, so usable during static initialisation.
std::atomic<const usbdevs_libusb_api_t *> calls{&kLibusb};

const usbdevs_libusb_api_t &api()
{
    return *calls.load();
}

// --- The back end -------------------------------------------------------------------

// What the back end hands the table with an arrival.
struct Arrival {
    libusb_device *device;        // referenced
    libusb_device_handle *handle; // opened in advance, or null
    bool handed;                  // the handle went to a slot
};

// A queued hot-plug event, or an arrival waiting for its next open attempt.
struct Event {
    bool arrived;
    libusb_device *device; // referenced
    int attempts;
    Clock::time_point due;
};

// The back end's state: one libusb context for the process.
struct Backend {
    std::mutex startLock; // guards starting and stopping; taken before the others
    libusb_context *context = nullptr;
    std::atomic<bool> hotplug{false}; // read by searches on other threads
    int callback = 0;
    std::thread thread;
    std::atomic<bool> stopping{false};

    std::mutex queueLock; // guards queue (taken in the callback)
    std::vector<Event> queue;

    // Lock order: deliveryLock, then a table lock or queueLock. groupsLock is
    // taken alone.
    std::mutex deliveryLock; // held while events reach the groups
    std::mutex groupsLock;   // guards groups
    std::vector<usbdevs_group_t *> groups;
    std::vector<Event> retries; // guarded by deliveryLock

    ~Backend();
};

Backend &backend()
{
    static Backend state; // built on first use, also during static initialisation
    return state;
}

bool isUnit(libusb_device *device)
{
    uint16_t vendor = 0, product = 0;
    return api().get_ids(device, &vendor, &product) == 0 && vendor == kVendorId &&
           product == kProductId;
}

// Identity on the bus while plugged: bus number and device address.
uintptr_t idOf(libusb_device *device)
{
    return (uintptr_t(api().get_bus_number(device)) << 8) | api().get_device_address(device);
}

usbdevs_service_t serviceOf(Arrival *arrival)
{
    usbdevs_service_t service{};
    libusb_device *device = arrival->device;
    service.id = idOf(device);
    uint8_t ports[7];
    const int depth = api().get_port_numbers(device, ports, sizeof ports);
    const uint8_t bus = api().get_bus_number(device);
    uint32_t location = uint32_t(bus) << 24;
    int length = std::snprintf(service.name, sizeof service.name, "Kx-Tova usb %u", unsigned(bus));
    for (int i = 0; i < depth; ++i) {
        if (i < 6)
            location |= uint32_t(ports[i] & 0x0f) << (20 - 4 * i);
        if (length > 0 && length < int(sizeof service.name))
            length += std::snprintf(service.name + length, sizeof service.name - size_t(length),
                                    i == 0 ? "-%u" : ".%u", unsigned(ports[i]));
    }
    service.location = location;
    service.backend = arrival;
    return service;
}

std::vector<usbdevs_group_t *> attachedGroups(Backend &b)
{
    std::lock_guard<std::mutex> lock(b.groupsLock);
    return b.groups;
}

// Hands arrivals to one group; the caller holds deliveryLock. A handle opened
// in advance goes to the first slot that takes the unit; releaseArrivals
// closes it when none did.
void deliver(usbdevs_group_t *group, std::vector<Arrival> &arrivals)
{
    std::vector<usbdevs_service_t> services;
    for (Arrival &arrival : arrivals)
        services.push_back(serviceOf(&arrival));
    if (!services.empty())
        usbdevs_added(group, services.data(), int(services.size()));
}

void releaseArrivals(std::vector<Arrival> &arrivals)
{
    for (Arrival &arrival : arrivals) {
        if (arrival.handle && !arrival.handed)
            api().close(arrival.handle);
        api().unref_device(arrival.device);
    }
    arrivals.clear();
}

// The units on the bus now, referenced.
std::vector<libusb_device *> unitsOnBus(Backend &b)
{
    std::vector<libusb_device *> units;
    libusb_device **list = nullptr;
    const ssize_t count = api().get_device_list(b.context, &list);
    for (ssize_t i = 0; i < count; ++i)
        if (isUnit(list[i]))
            units.push_back(api().ref_device(list[i]));
    if (list)
        api().free_device_list(list, 1);
    return units;
}

void hotplugCallback(libusb_device *device, bool arrived)
{
    // Only queue: this may run inside a transfer of another thread.
    Backend &b = backend();
    std::lock_guard<std::mutex> lock(b.queueLock);
    b.queue.push_back({arrived, api().ref_device(device), 0, api().now()});
}

// Applies queued events and due open retries; event thread only.
void applyEvents(Backend &b)
{
    std::lock_guard<std::mutex> delivery(b.deliveryLock);
    // Due retries first: those units arrived before anything queued now, so
    // that a removal queued meanwhile also ends a retry that is due.
    std::vector<Event> events;
    const Clock::time_point now = api().now();
    for (auto it = b.retries.begin(); it != b.retries.end();) {
        if (it->due <= now) {
            events.push_back(*it);
            it = b.retries.erase(it);
        } else {
            ++it;
        }
    }
    {
        std::lock_guard<std::mutex> lock(b.queueLock);
        events.insert(events.end(), b.queue.begin(), b.queue.end());
        b.queue.clear();
    }
    for (Event &event : events) {
        if (!event.arrived) {
            const uintptr_t id = idOf(event.device);
            for (auto it = b.retries.begin(); it != b.retries.end();) {
                if (idOf(it->device) == id) {
                    api().unref_device(it->device);
                    it = b.retries.erase(it);
                } else {
                    ++it;
                }
            }
            for (usbdevs_group_t *group : attachedGroups(b))
                usbdevs_removed(group, id);
            api().unref_device(event.device);
            continue;
        }
        // A just-arrived unit: open it here, quietly, and try again later while
        // it refuses; after the last attempt the table reports the failure.
        libusb_device_handle *handle = nullptr;
        if (api().open(event.device, &handle) != 0 && event.attempts + 1 < kOpenAttempts) {
            b.retries.push_back({true, event.device, event.attempts + 1, now + kOpenRetrySpacing});
            continue;
        }
        std::vector<Arrival> arrivals{{event.device, handle, false}};
        for (usbdevs_group_t *group : attachedGroups(b))
            deliver(group, arrivals);
        releaseArrivals(arrivals);
    }
}

void eventLoop(Backend *b)
{
    while (!b->stopping.load()) {
        api().handle_events(b->context, kEventWaitMs);
        applyEvents(*b);
    }
}

// Starts libusb (and with hot-plug the callback and the event thread) once.
bool start(Backend &b)
{
    std::lock_guard<std::mutex> lock(b.startLock);
    if (!b.context && api().init(&b.context) != 0) {
        b.context = nullptr;
        return false;
    }
    if (!b.thread.joinable()) {
        // Without hot-plug events, each search compares the bus with the table.
        b.hotplug = api().hotplug_register(b.context, kVendorId, kProductId, hotplugCallback,
                                           &b.callback) == LIBUSB_SUCCESS;
        if (b.hotplug) {
            b.stopping.store(false);
            const TerminationSignalsBlocked blocked;
            b.thread = std::thread(eventLoop, &b);
        }
    }
    return true;
}

// Stops and joins the event thread; queued events are dropped.
void stopEvents(Backend &b)
{
    std::lock_guard<std::mutex> lock(b.startLock);
    if (!b.thread.joinable())
        return;
    b.stopping.store(true);
    api().hotplug_deregister(b.context, b.callback); // also wakes the event wait
    b.thread.join();
    std::lock_guard<std::mutex> delivery(b.deliveryLock);
    std::lock_guard<std::mutex> queue(b.queueLock);
    for (Event &event : b.queue)
        api().unref_device(event.device);
    b.queue.clear();
    for (Event &event : b.retries)
        api().unref_device(event.device);
    b.retries.clear();
}

Backend::~Backend()
{
    stopEvents(*this);
    // The context stays: a device a slot still holds at exit would otherwise
    // outlive it. The process ends here anyway.
}

} // namespace

int32_t usbdevs_backend_attach(usbdevs_group_t *group)
{
    Backend &b = backend();
    if (!start(b))
        return 1;
    std::lock_guard<std::mutex> delivery(b.deliveryLock);
    {
        std::lock_guard<std::mutex> lock(b.groupsLock);
        if (std::find(b.groups.begin(), b.groups.end(), group) == b.groups.end())
            b.groups.push_back(group);
    }
    // The units already present. Registered first, so a unit arriving now is
    // reported twice at worst, and the table drops the repeat.
    std::vector<Arrival> arrivals;
    for (libusb_device *device : unitsOnBus(b))
        arrivals.push_back({device, nullptr, false});
    deliver(group, arrivals);
    releaseArrivals(arrivals);
    return 0;
}

void usbdevs_backend_detach(usbdevs_group_t *group)
{
    Backend &b = backend();
    bool last = false;
    {
        std::lock_guard<std::mutex> delivery(b.deliveryLock);
        std::lock_guard<std::mutex> lock(b.groupsLock);
        b.groups.erase(std::remove(b.groups.begin(), b.groups.end(), group), b.groups.end());
        last = b.groups.empty();
    }
    if (last)
        stopEvents(b);
}

void usbdevs_backend_poll(usbdevs_group_t *group)
{
    Backend &b = backend();
    if (!b.context || b.hotplug)
        return; // hot-plug events keep the table up to date
    std::lock_guard<std::mutex> delivery(b.deliveryLock);
    std::vector<Arrival> arrivals;
    for (libusb_device *device : unitsOnBus(b))
        arrivals.push_back({device, nullptr, false});
    std::vector<usbdevs_service_t> services;
    for (Arrival &arrival : arrivals)
        services.push_back(serviceOf(&arrival));
    usbdevs_sync(group, services.data(), int(services.size()));
    releaseArrivals(arrivals);
}

int32_t usbdevs_backend_open(usbdevs_service_t *service, usbdevs_device_t **deviceOut)
{
    Arrival *arrival = static_cast<Arrival *>(service->backend);
    libusb_device_handle *handle = nullptr;
    if (arrival->handle && !arrival->handed) {
        handle = arrival->handle;
        arrival->handed = true;
    } else {
        const int result = api().open(arrival->device, &handle);
        if (result != 0)
            return result;
    }
    *deviceOut = new usbdevs_device_t{handle};
    return 0;
}

void usbdevs_backend_close(usbdevs_device_t *device)
{
    api().close(device->handle);
    delete device;
}

int32_t usbdevs_backend_control(usbdevs_device_t *device, uint8_t requestType, uint8_t bRequest,
                                uint16_t wValue, uint16_t wIndex, uint8_t *data, uint16_t wLength)
{
    const int result = api().control_transfer(device->handle, requestType, bRequest, wValue, wIndex,
                                              data, wLength, kTransferTimeoutMs);
    if (result == LIBUSB_ERROR_TIMEOUT)
        return USBDEVS_BACKEND_TIMEOUT;
    if (result == LIBUSB_ERROR_NO_DEVICE)
        return USBDEVS_BACKEND_NO_DEVICE;
    return result; // bytes transferred, or another libusb error (all negative)
}

void usbdevs_libusb_set_api(const usbdevs_libusb_api_t *replacement)
{
    calls.store(replacement ? replacement : &kLibusb);
}
