// The panel's main window, shown, over a simulated unit that answers at the
// real unit's pace (no sleep recorder: each transfer keeps its pauses), with
// the unit's levels moving on request. For review tools and benchmarks; tests
// use WindowHarness, which steps the timers instead.
#pragma once

#include "mainwindow.h"
#include "mainwindowprobe.h"
#include "metersweeper.h"
#include "simunit.h"

#include <memory>

class SimPanel
{
public:
    explicit SimPanel(const SimUnitState &start = SimUnitState(), bool plugged = true,
                      bool sweepMeters = false)
        : unit(start)
    {
        if (plugged)
            unit.plug();
        window = std::make_unique<MainWindow>();
        probe = std::make_unique<MainWindowProbe>(*window);
        if (sweepMeters)
            sweeper = std::make_unique<MeterSweeper>(unit);
        window->show();
    }

    SimUnit unit;
    std::unique_ptr<MainWindow> window; // built after the unit, gone before it
    std::unique_ptr<MainWindowProbe> probe;
    std::unique_ptr<MeterSweeper> sweeper;
};
