// Keeps the simulated unit's levels moving, for review tools and benchmarks
// that want the bars alive: every 50 ms each of the 22 meters (inputs 1..20,
// stereo bus left and right) follows its own slow wave, now and then touching
// full scale so that the peak lamps light.
#pragma once

#include "simunit.h"

#include <QElapsedTimer>
#include <QTimer>

#include <cmath>
#include <cstdint>

class MeterSweeper
{
public:
    static constexpr int kMeters = 22;
    static constexpr int kStepMs = 50;

    explicit MeterSweeper(SimUnit &unit) : m_unit(unit)
    {
        m_clock.start();
        QObject::connect(&m_timer, &QTimer::timeout, [this] { step(); });
        m_timer.start(kStepMs);
    }

    // Levels at time t (seconds), linear, 32768 = 0 dBFS.
    static void levelsAt(double t, uint16_t *levels)
    {
        constexpr double kFull = 32767.0;
        for (int i = 0; i < kMeters; ++i) {
            const double wave = 0.5 + 0.5 * std::sin(t * (0.7 + 0.13 * i) + i);
            levels[i] = uint16_t(std::lround(wave * wave * wave * kFull));
        }
    }

private:
    void step()
    {
        const double t = m_clock.elapsed() / 1000.0;
        m_unit.modify([t](SimUnitState &s) { levelsAt(t, s.meter); });
    }

    SimUnit &m_unit;
    QElapsedTimer m_clock;
    QTimer m_timer;
};
