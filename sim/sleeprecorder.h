// Replaces msleep while alive: no sleep happens, every requested duration is
// recorded (from any thread). One recorder at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class SleepRecorder
{
public:
    SleepRecorder();
    ~SleepRecorder();
    SleepRecorder(const SleepRecorder &) = delete;
    SleepRecorder &operator=(const SleepRecorder &) = delete;

    std::vector<uint32_t> sleeps() const; // milliseconds, in order
    uint64_t total() const;               // milliseconds
    size_t count() const;
    void clear();
};
