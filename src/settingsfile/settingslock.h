// The lock beside a settings file: the lock file "<file>.lock" that
// QSettings takes too (QLockFile), so other Qt programs wait for the panel
// and it for them. The panel makes it as QLockFile does (lockfile.h) and
// clears a lock file only as QLockFile would clear one, and only when its
// holder has clearly ended:
//  - a lock file someone holds natively (the flock and fcntl locks that a
//    QLockFile holder keeps for as long as it holds the lock) is live,
//    whatever its text says: a holder in another pid namespace or on
//    another host sharing the folder is never taken from;
//  - one nobody holds is dead when its text names a process of this host
//    that has ended, or whose process id now runs another program
//    (compared as QLockFile compares them), or that ran before this host's
//    last boot; or, naming no process (a holder killed before it wrote its
//    text), when it is older than kUnnamedLockStaleMs. "This host" is
//    judged as QLockFile judges it: by the machine id where the text names
//    one and ours is known (a host renamed since the lock was made is this
//    host, one of our name on another machine is not), by the host name
//    otherwise. A host name, machine id or boot id alone never makes it
//    dead: a lock of another host is left to its host;
//  - it is removed only while this process holds its native locks and the
//    ".rmlock" beside it that serialises removals as QLockFile does, and
//    only when the path still names the file that was looked at; another
//    user's where the folder allows it. A dead ".rmlock" is cleared the
//    same way.
// Nothing at either path is opened unless it is a regular file, and no
// link there is followed: a FIFO, a device or a link there makes the lock
// unusable ("not a regular file") until it is gone.
#pragma once

#include "lockfile.h"
#include "writercontext.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace SettingsDisk {

// How old (ms) a lock file that names no process must be, with nobody
// holding it natively, before it is cleared: its holder had time enough
// to write its text.
constexpr qint64 kUnnamedLockStaleMs = 3000;

struct LockAttempt {
    enum Status {
        Taken,
        Held,      // another live process holds it, or its file cannot be used
        Failed,    // it cannot be made here
        CalledOff, // the job was called off while it waited
    };
    Status status = Failed;
    QString reason;                 // Held, Failed: the holder, or why not
    std::unique_ptr<LockFile> lock; // Taken: held until it goes
};
// Takes the lock beside path (the settings path, links not followed) within
// waitMs; each pass of its loop checks the deadline and whether context's
// job was called off. Taking it, or clearing a dead holder's, is a step of
// the disk's; finding it held is not: the disk has not answered anything.
LockAttempt lockBeside(const QByteArray &path, int waitMs, const WriterContext &context);

} // namespace SettingsDisk
