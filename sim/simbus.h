// The simulated USB bus: the device-table back end linked into test
// executables in place of libusb. Units plugged here are reported to every
// attached device group; with hot-plug on (the default) arrivals and removals
// are delivered at once on the plugging thread, with it off only the next
// search sees them (the bus comparison of a system without hot-plug events).
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

class SimUnit;
struct usbdevs_group_t;

class SimBus
{
public:
    // The one bus, built on first use (also during static initialisation).
    static SimBus &instance();

    void setHotplug(bool on);
    bool hotplug() const;
    // Units plugged now, in plugging order.
    std::vector<SimUnit *> units() const;
    // Device groups attached now.
    int attachedGroups() const;

    // Used by SimUnit. forget delivers the removal whatever the hot-plug
    // setting: a destroyed unit must leave no slot behind.
    void plug(SimUnit *unit);
    void unplug(SimUnit *unit);
    void forget(SimUnit *unit);

    // Used by the back-end functions.
    int32_t attach(usbdevs_group_t *group);
    void detach(usbdevs_group_t *group);
    void poll(usbdevs_group_t *group);

private:
    struct Retry { // an arrival whose open failed
        usbdevs_group_t *group;
        SimUnit *unit;
    };

    SimBus() = default;
    void deliverArrival(usbdevs_group_t *group, const std::vector<SimUnit *> &units);
    void deliverRemoval(SimUnit *unit, uintptr_t id);

    // Lock order: m_delivery, then the table lock, then a unit's lock. m_mutex
    // is taken alone.
    mutable std::mutex m_mutex; // guards the lists below
    std::mutex m_delivery;      // held while events reach the groups
    std::vector<SimUnit *> m_units;
    std::vector<usbdevs_group_t *> m_groups;
    std::vector<Retry> m_retries;
    bool m_hotplug = true;
};
