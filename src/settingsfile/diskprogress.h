// The settings writer's step clock: when the writer thread last finished a
// disk step, so that a wait tells a slow disk from one that does not answer
// (WriterPatience); time the writer spends waiting for work is no silence of
// the disk's. Every step the writer finishes (a read, a write, a sync,
// a rename, a removal, a lock taken or cleared, a look at a file that is
// settling) is noted. Thread-safe; plain data only, so that it outlives
// every thread that uses it.
#pragma once

#include <QtGlobal>

namespace SettingsDisk {

// Marks the calling thread as the writer thread (once, by the writer).
void markWriterThread();
// Whether the calling thread is the writer thread.
bool onWriterThread();

// Notes that the calling thread finished a disk step; only the writer
// thread's count.
void noteStep();
// While one lives, the calling thread's steps are not noted: what it does
// then tells nothing of the disk (a look at a lock that another program holds).
class StepsUnnoted
{
public:
    StepsUnnoted();
    ~StepsUnnoted();
    StepsUnnoted(const StepsUnnoted &) = delete;
    StepsUnnoted &operator=(const StepsUnnoted &) = delete;
};
// The writer thread waits for work (idle) or has taken a job up: the disk's
// silence counts from then. Writer thread only.
void noteWriterIdle(bool idle);
// When the writer thread last finished a step (or took a job up after
// waiting for work), in ms of stepClockMs(); 0 before its first; now while
// it waits for work: a writer with nothing to do keeps no patience waiting,
// however long it has had nothing to do.
qint64 lastStepAt();
// A steady clock in ms.
qint64 stepClockMs();
// Sleeps for ms (the loops that wait for a file or a lock).
void sleepMs(qint64 ms);

} // namespace SettingsDisk
