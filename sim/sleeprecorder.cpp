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

std::vector<uint32_t> &recorded()
{
    static std::vector<uint32_t> sleeps;
    return sleeps;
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
