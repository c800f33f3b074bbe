/*
 * Keeps the engine's end as one process-wide flag, ends the writer at most once, and leaves
 * through _exit with a message when the writer is stuck.
 */
#include "settingsengine.h"

#include "settingswriter.h"

#include <cerrno>
#include <cstdio>

#include <unistd.h>

namespace {

bool engineEnded = false; // plain data: read by whatever runs after the end

} // namespace

bool SettingsEngine::ended()
{
    return engineEnded;
}

bool SettingsEngine::end(WriterPatience &patience)
{
    if (engineEnded)
        return true;
    engineEnded = true;
    // True at once when no writer was ever made; otherwise the writer's own end decides.
    return !SettingsWriter::made() || SettingsWriter::instance().end(patience);
}

void SettingsEngine::leaveWithWriterStuck(int status)
{
    std::fprintf(stderr,
                 "%s: the disk did not answer the settings writer at the end; "
                 "leaving with status %d\n",
                 program_invocation_short_name, status);
    std::fflush(nullptr);
    ::_exit(status);
}
