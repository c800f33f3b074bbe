/*
 * Counts syncs in two relaxed atomics, picked by whether the caller runs on the writer thread;
 * syncCounts reads both without ordering between them.
 */
#include "synccounts.h"

#include "diskprogress.h"

#include <atomic>

namespace SettingsDisk {

namespace {

std::atomic<unsigned long> syncsOnWriter{0};
std::atomic<unsigned long> syncsElsewhere{0};

} // namespace

void countSync()
{
    (onWriterThread() ? syncsOnWriter : syncsElsewhere).fetch_add(1, std::memory_order_relaxed);
}

SyncCounts syncCounts()
{
    SyncCounts counts;
    counts.onWriterThread = syncsOnWriter.load(std::memory_order_relaxed);
    counts.onOtherThreads = syncsElsewhere.load(std::memory_order_relaxed);
    return counts;
}

} // namespace SettingsDisk
