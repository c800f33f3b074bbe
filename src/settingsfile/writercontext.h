// What the settings writer's jobs share: made before the writer thread starts
// and kept with it for as long as it runs, so that nothing a job uses is a
// static that the end of the process could destroy under it. Touched by the
// writer thread only, except the call-off mark (SettingsWriter::callOff).
#pragma once

#include "filestamp.h"

#include <QByteArray>
#include <QHash>

#include <atomic>

namespace SettingsDisk {

struct WriterContext {
    // This boot of this host and this pid namespace, as temporary file names
    // carry it (placeOfThisProcess()).
    QByteArray place;
    // The number of the last temporary file made.
    unsigned lastSerial = 0;
    // The versions this process wrote, by final target: whole by making (a
    // rename), so a copy of one needs no time to settle.
    QHash<QByteArray, FileStamp> written;
    // The job running now was called off (its changes were given up): its
    // waits for a lock or a settling file end at their next pass.
    std::atomic<bool> callOff{false};

    bool calledOff() const { return callOff.load(std::memory_order_relaxed); }
    void rememberWritten(const QByteArray &target, const FileStamp &stamp)
    {
        if (stamp.exists)
            written.insert(target, stamp);
        else
            written.remove(target);
    }
    bool wroteVersion(const QByteArray &target, const FileStamp &stamp) const
    {
        const auto found = written.constFind(target);
        return found != written.cend() && *found == stamp;
    }
};

} // namespace SettingsDisk
