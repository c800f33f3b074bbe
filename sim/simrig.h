// One simulated unit, plugged into a device table, with a handle on its slot
// and msleep recorded instead of slept: the usual setting of a protocol test.
#pragma once

#include "kxctl.h"
#include "simtable.h"
#include "simunit.h"
#include "sleeprecorder.h"

struct SimRig {
    SimRig()
    {
        unit.plug();
        kxctl_init(&handle, &table.group.table[0]);
    }

    SleepRecorder sleeps;
    SimUnit unit;
    SimTable table; // after the unit: set up with it present, torn down first
    kxctl_t handle{nullptr};
};
