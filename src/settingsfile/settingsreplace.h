// Replacing a settings file as QSaveFile would, and surer: a temporary file
// beside the target, private until it has the old file's owner (or at least
// its group) and mode, every write checked, its data synced, renamed over
// the target, the folder synced. A failure leaves nothing of it behind and
// the target as it was.
#pragma once

#include "filestamp.h"
#include "writercontext.h"

#include <QByteArray>
#include <QString>

struct stat;

namespace SettingsDisk {

struct Replaced {
    int error = 0;        // the errno when the file could not be written
    bool durable = true;  // false: written, but the rename may not survive a power cut
    FileStamp written;    // the version written
};
// Writes bytes as the new version of target (old: target's status, null
// when there is none). The version written is remembered in context as this
// process's (a copy of it needs no time to settle).
Replaced replaceWith(const QByteArray &target, const QByteArray &bytes, const struct stat *old,
                     WriterContext &context);

// The one check of whether an existing target (st: its status, links
// followed) may be replaced or removed, which write-backs, copies and
// removals all make: not a directory or anything but a regular file, and
// not a file this user may not write.
struct TargetCheck {
    enum Verdict {
        Fine,
        NotRegular, // a directory, a FIFO, a socket, a device: never opened, never replaced
        Unwritable, // a regular file this user may not write
    };
    Verdict verdict = Fine;
    QString reason; // the system's words, when not Fine
};
TargetCheck checkTarget(const QByteArray &target, const struct stat &st);

// Syncs a folder so that a rename or removal in it survives a power cut; 0
// or the errno (a file system that cannot sync a folder counts as done).
int syncFolder(const QByteArray &folder);

} // namespace SettingsDisk
