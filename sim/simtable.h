// A device table set up for the lifetime of the object on the back end the
// test links (the simulated bus in most tests), so that a failing test never
// leaves a dangling group attached to it.
#pragma once

#include "usbdevs.h"

class SimTable
{
public:
    SimTable() { usbdevs_init(&group); }
    ~SimTable() { usbdevs_exit(&group); }
    SimTable(const SimTable &) = delete;
    SimTable &operator=(const SimTable &) = delete;

    // Occupied slots, counted in slot order.
    int occupied()
    {
        int n = 0;
        usbdevs_slot_t *slot = nullptr;
        while (usbdevs_get_dev(&group, &slot, n) == 0)
            ++n;
        return n;
    }

    usbdevs_group_t group;
};
