/*
 * Implements the simulated bus and the back-end functions the device table calls. Plugging a unit
 * puts it in the bus list and, with hot-plug on, announces it to every attached group as a service
 * whose backend pointer is the unit. An announcement whose result is nonzero is kept as a retry
 * and announced again on that group's next poll. With hot-plug off, a poll hands the group the
 * whole present list to compare instead. Open devices hold the unit's shared gate, and each bus
 * change runs under m_delivery, so groups receive events one at a time and in order.
 */
#include "simbus.h"

#include "simunit.h"
#include "usbdevs.h"
#include "usbdevs_backend.h"

#include <algorithm>
#include <cstdio>
#include <memory>

// The simulated back end's open device: the unit it reaches, while the unit
// exists.
struct usbdevs_device_t {
    // Shared ownership keeps the gate alive after its unit is destroyed; a transfer through a shut
    // gate then returns no-device without touching the unit.
    std::shared_ptr<SimUnitGate> gate;
};

namespace {

// The unit as the table sees it: its id doubles as the location, and the backend pointer is how
// open finds the unit again.
usbdevs_service_t serviceOf(SimUnit *unit)
{
    usbdevs_service_t service{};
    service.id = unit->id();
    // snprintf cuts a long product name to the field and still terminates it.
    std::snprintf(service.name, sizeof service.name, "%s", unit->name().c_str());
    service.location = uint32_t(service.id);
    service.backend = unit;
    return service;
}

} // namespace

SimBus &SimBus::instance()
{
    static SimBus *bus = new SimBus; // never destroyed: units may outlive static teardown
    return *bus;
}

void SimBus::setHotplug(bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_hotplug = on;
}

bool SimBus::hotplug() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_hotplug;
}

std::vector<SimUnit *> SimBus::units() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_units;
}

int SimBus::attachedGroups() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_groups.size());
}

// m_retries is touched here without m_mutex; every path that reads or changes it holds m_delivery,
// which is what guards it. The result of each service is read after usbdevs_added returns.
void SimBus::deliverArrival(usbdevs_group_t *group, const std::vector<SimUnit *> &units)
{
    std::vector<usbdevs_service_t> services;
    for (SimUnit *unit : units)
        services.push_back(serviceOf(unit));
    // Nothing to announce, for example a poll with no retries: usbdevs_added is not called at all.
    if (services.empty())
        return;
    usbdevs_added(group, services.data(), int(services.size()));
    for (const usbdevs_service_t &service : services)
        if (service.result != 0)
            m_retries.push_back({group, static_cast<SimUnit *>(service.backend)});
}

// The unit's pending retries are dropped before the removal, so a later poll cannot announce a
// unit that has gone.
void SimBus::deliverRemoval(SimUnit *unit, uintptr_t id)
{
    std::vector<usbdevs_group_t *> groups;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        groups = m_groups;
    }
    m_retries.erase(std::remove_if(m_retries.begin(), m_retries.end(),
                                   [unit](const Retry &retry) { return retry.unit == unit; }),
                    m_retries.end());
    for (usbdevs_group_t *group : groups)
        usbdevs_removed(group, id);
}

// A second plug of the same unit keeps one list entry but, with hot-plug on, announces it again.
void SimBus::plug(SimUnit *unit)
{
    std::lock_guard<std::mutex> delivery(m_delivery);
    std::vector<usbdevs_group_t *> groups;
    bool hotplug = true;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (std::find(m_units.begin(), m_units.end(), unit) == m_units.end())
            m_units.push_back(unit);
        groups = m_groups;
        hotplug = m_hotplug;
    }
    if (!hotplug)
        return; // seen by the next search
    for (usbdevs_group_t *group : groups)
        deliverArrival(group, {unit});
}

// With hot-plug off, the unit only leaves the list; the next poll's usbdevs_sync sees it missing.
void SimBus::unplug(SimUnit *unit)
{
    std::lock_guard<std::mutex> delivery(m_delivery);
    bool hotplug = true;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_units.erase(std::remove(m_units.begin(), m_units.end(), unit), m_units.end());
        hotplug = m_hotplug;
    }
    if (hotplug)
        deliverRemoval(unit, unit->id());
}

// Unlike unplug, the removal goes out even if hot-plug is off or the unit was already unplugged.
void SimBus::forget(SimUnit *unit)
{
    std::lock_guard<std::mutex> delivery(m_delivery);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_units.erase(std::remove(m_units.begin(), m_units.end(), unit), m_units.end());
    }
    deliverRemoval(unit, unit->id());
}

// Attaching a group that is already attached keeps one entry but announces every present unit to
// it again. Always returns 0.
int32_t SimBus::attach(usbdevs_group_t *group)
{
    std::lock_guard<std::mutex> delivery(m_delivery);
    std::vector<SimUnit *> units;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (std::find(m_groups.begin(), m_groups.end(), group) == m_groups.end())
            m_groups.push_back(group);
        units = m_units;
    }
    deliverArrival(group, units);
    return 0;
}

void SimBus::detach(usbdevs_group_t *group)
{
    std::lock_guard<std::mutex> delivery(m_delivery);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_groups.erase(std::remove(m_groups.begin(), m_groups.end(), group), m_groups.end());
    }
    m_retries.erase(std::remove_if(m_retries.begin(), m_retries.end(),
                                   [group](const Retry &retry) { return retry.group == group; }),
                    m_retries.end());
}

// A group that is not attached gets nothing. A retry is taken out of the list before it is
// delivered again, and deliverArrival puts it back if it fails again. A unit that keeps failing is
// therefore retried once per poll: with two open failures set, the first announcement fails, poll
// 1 fails, and poll 2 succeeds.
void SimBus::poll(usbdevs_group_t *group)
{
    std::lock_guard<std::mutex> delivery(m_delivery);
    std::vector<SimUnit *> units;
    bool attached = false;
    bool hotplug = true;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        attached = std::find(m_groups.begin(), m_groups.end(), group) != m_groups.end();
        units = m_units;
        hotplug = m_hotplug;
    }
    if (!attached)
        return;
    if (!hotplug) { // compare the bus with the table
        std::vector<usbdevs_service_t> present;
        for (SimUnit *unit : units)
            present.push_back(serviceOf(unit));
        // With no units present the count is 0, and the data pointer of the empty vector may be
        // null.
        usbdevs_sync(group, present.data(), int(present.size()));
        return;
    }
    // Retry the arrivals whose open failed.
    std::vector<SimUnit *> again;
    for (auto it = m_retries.begin(); it != m_retries.end();) {
        if (it->group == group) {
            again.push_back(it->unit);
            it = m_retries.erase(it);
        } else {
            ++it;
        }
    }
    deliverArrival(group, again);
}

// ---------------------------------------------------------------------------
// The back-end functions of the device table.

int32_t usbdevs_backend_attach(usbdevs_group_t *group)
{
    return SimBus::instance().attach(group);
}

void usbdevs_backend_detach(usbdevs_group_t *group)
{
    SimBus::instance().detach(group);
}

void usbdevs_backend_poll(usbdevs_group_t *group)
{
    SimBus::instance().poll(group);
}

// Every attempt counts in the unit's open count. A failure code from the unit, no-device or
// access-denied, goes back unchanged; success gives a device that holds a reference to the gate.
int32_t usbdevs_backend_open(usbdevs_service_t *service, usbdevs_device_t **deviceOut)
{
    SimUnit *unit = static_cast<SimUnit *>(service->backend);
    const int32_t result = unit->open();
    if (result != 0)
        return result;
    *deviceOut = new usbdevs_device_t{unit->gate()};
    return 0;
}

// The gate reaches the unit only while the unit still exists; the device is freed in either case.
void usbdevs_backend_close(usbdevs_device_t *device)
{
    device->gate->deviceClosed();
    delete device;
}

// wValue and wIndex are ignored. The gate forwards the transfer to the unit, or answers no-device
// once it is shut.
int32_t usbdevs_backend_control(usbdevs_device_t *device, uint8_t requestType, uint8_t bRequest,
                                uint16_t, uint16_t, uint8_t *data, uint16_t wLength)
{
    return device->gate->control(requestType, bRequest, data, wLength);
}
