#include "sleeprecorder.h"

#include "kxctl.h"

#include <mutex>
#include <numeric>

namespace {

std::mutex &recordLock()
{
    static std::mutex lock;
    return lock;
}

// Never destroyed: a device worker that outlives the test (one built during
// static initialisation joins its thread after the statics made later are
// gone) may still record a sleep at process exit.
std::vector<uint32_t> &recorded()
{
    static auto *sleeps = new std::vector<uint32_t>;
    return *sleeps;
}

void record(uint32_t milliseconds)
{
    std::lock_guard<std::mutex> lock(recordLock());
    recorded().push_back(milliseconds);
}

} // namespace

SleepRecorder::SleepRecorder()
{
    clear();
    kxctl_set_sleep_hook(record);
}

SleepRecorder::~SleepRecorder()
{
    kxctl_set_sleep_hook(nullptr);
    // A sleep being recorded on a worker ends before this returns.
    std::lock_guard<std::mutex> lock(recordLock());
}

std::vector<uint32_t> SleepRecorder::sleeps() const
{
    std::lock_guard<std::mutex> lock(recordLock());
    return recorded();
}

uint64_t SleepRecorder::total() const
{
    const std::vector<uint32_t> all = sleeps();
    return std::accumulate(all.begin(), all.end(), uint64_t(0));
}

size_t SleepRecorder::count() const
{
    return sleeps().size();
}

void SleepRecorder::clear()
{
    std::lock_guard<std::mutex> lock(recordLock());
    recorded().clear();
}
