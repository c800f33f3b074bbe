// Captures the protocol layer's "<file>:<line>:ERROR" lines for the lifetime of
// the object, so that tests can count and match them.
#pragma once

#include "kxerror.h"

#include <mutex>
#include <string>
#include <vector>

class LineCapture
{
public:
    LineCapture()
    {
        clear();
        kx_set_line_sink(&LineCapture::store);
    }
    ~LineCapture() { kx_set_line_sink(nullptr); }
    LineCapture(const LineCapture &) = delete;
    LineCapture &operator=(const LineCapture &) = delete;

    std::vector<std::string> lines() const
    {
        std::lock_guard<std::mutex> lock(mutex());
        return storage();
    }
    size_t count() const { return lines().size(); }
    void clear()
    {
        std::lock_guard<std::mutex> lock(mutex());
        storage().clear();
    }

private:
    static void store(const std::string &line)
    {
        std::lock_guard<std::mutex> lock(mutex());
        storage().push_back(line);
    }
    // Never destroyed: a worker thread of a static object may still print
    // while the static destructors run.
    static std::vector<std::string> &storage()
    {
        static auto *lines = new std::vector<std::string>;
        return *lines;
    }
    static std::mutex &mutex()
    {
        static auto *m = new std::mutex;
        return *m;
    }
};
