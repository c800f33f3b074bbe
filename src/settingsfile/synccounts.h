// How many data and folder syncs the settings files have made, by the thread
// that made them: for the tests and benchmarks that check that the GUI thread
// makes none. Thread-safe; plain data only.
#pragma once

namespace SettingsDisk {

// Counts one data or folder sync of the calling thread.
void countSync();

struct SyncCounts {
    unsigned long onWriterThread = 0;
    unsigned long onOtherThreads = 0;
};
// The syncs made so far.
SyncCounts syncCounts();

} // namespace SettingsDisk
