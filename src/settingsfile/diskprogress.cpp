/*
 * Tracks when the settings writer last made progress, as a steady-clock millisecond stamp shared
 * across threads. The writer thread marks itself, notes steps unless a StepsUnnoted is alive on
 * it, and reports when it goes idle.
 */
#include "diskprogress.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace SettingsDisk {

namespace {

std::atomic<qint64> lastStep{0};
std::atomic<bool> writerIdle{false}; // set by the writer only while it waits for work
thread_local bool isWriterThread = false;
thread_local int unnoted = 0; // StepsUnnoted alive on this thread

} // namespace

void markWriterThread()
{
    isWriterThread = true;
}

bool onWriterThread()
{
    return isWriterThread;
}

qint64 stepClockMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

StepsUnnoted::StepsUnnoted()
{
    ++unnoted;
}

StepsUnnoted::~StepsUnnoted()
{
    --unnoted;
}

void noteStep()
{
    // Calls from any other thread, or made while a StepsUnnoted is alive on the writer thread,
    // leave the stamp alone.
    if (isWriterThread && unnoted == 0)
        lastStep.store(stepClockMs(), std::memory_order_relaxed);
}

void noteWriterIdle(bool idle)
{
    // Leaving idle restamps first, so the idle spell is not read as a stall. The release store
    // orders the stamp before the flag.
    if (!idle)
        lastStep.store(stepClockMs(), std::memory_order_relaxed);
    writerIdle.store(idle, std::memory_order_release);
}

qint64 lastStepAt()
{
    // An idle writer reads as having just stepped.
    if (writerIdle.load(std::memory_order_acquire))
        return stepClockMs();
    return lastStep.load(std::memory_order_relaxed);
}

void sleepMs(qint64 ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

} // namespace SettingsDisk
