#include "diskprogress.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace SettingsDisk {

namespace {

std::atomic<qint64> lastStep{0};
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
    if (isWriterThread && unnoted == 0)
        lastStep.store(stepClockMs(), std::memory_order_relaxed);
}

qint64 lastStepAt()
{
    return lastStep.load(std::memory_order_relaxed);
}

void sleepMs(qint64 ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

} // namespace SettingsDisk
