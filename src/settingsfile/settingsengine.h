// The settings file engine's one life: it runs until the store's end, then
// has ended for good. From then on no writer thread is made or runs, and
// nothing reads, writes or looks at a settings file: a value set changes
// memory only. Every path of the engine asks ended() before it touches the
// writer or the disk, whether or not a writer was ever made, and the writer
// itself refuses to start a thread once it is set. Plain data: it holds for
// whatever runs after the end, static destructors included. GUI thread only.
#pragma once

#include <sysexits.h>

class WriterPatience;

class SettingsEngine
{
public:
    SettingsEngine() = delete;

    // The status a program leaves with when its writer is stuck at the end
    // and nothing better is known (an input/output error, EX_IOERR).
    static constexpr int kWriterStuckStatus = EX_IOERR;

    static bool ended();
    // Ends the engine (once; later calls return true at once). The writer,
    // when it was made, finishes the jobs it holds while patience lasts and
    // its thread is joined: true. False when the system keeps a job stuck
    // past patience: the thread still runs, and the process must leave
    // through _exit without running the static destructors under it.
    static bool end(WriterPatience &patience);

    // Leaves the process at once through _exit with status (never 0: the
    // caller's own status is unknown or was not a success), after saying on
    // standard error that the settings writer could not be ended and
    // flushing what stdio holds. For a writer stuck past the patience.
    [[noreturn]] static void leaveWithWriterStuck(int status);
};
