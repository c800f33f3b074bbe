// The disk side of a settings file: writing it back as QSaveFile would,
// under the lock QSettings takes, and replacing or removing it as a whole.
// Plain functions with status results, run by the writer thread; the
// concerns they build on have file pairs of their own: the stamps that tell
// versions apart (filestamp.h) and the one wait for a file to hold still
// (settlewatch.h), safe opening and reading (settingsread.h), the lock
// (settingslock.h, lockfile.h), temporary files (settingstemporaries.h),
// the one check of a target, replacing and syncing (settingsreplace.h),
// paths (settingspaths.h) and the writer's step clock (diskprogress.h).
//
// A write-back:
//  1. follows a chain of symbolic links to the final target (a link stays a
//     link; the temporary file goes beside the target);
//  2. lets a file another program rewrote in place settle first;
//  3. takes the lock "<file>.lock" (the one QSettings takes, so other Qt
//     programs wait for us and we for them; see settingslock.h for which
//     locks of others are cleared);
//  4. refuses anything that is not a regular file (as unreadable) and a
//     file this user may not write (checkTarget);
//  5. reads the file again when it changed since this process last read or
//     wrote it, and refuses to write over one it cannot read completely;
//  6. lays this session's changes over it (a change that only stored back a
//     default fills a missing key and never replaces the file's value). A
//     file the caller holds that the read finds missing is never written
//     with less than the caller has: Vanished, unless the caller sent all
//     it holds (Holding::FileVanished);
//  7. writes it through a temporary file (settingsreplace.h). Any failure
//     leaves the target as it was.
// A whole-file replacement (a scene saved or loaded) takes the same lock and
// the same steps 4 and 7, with a source file read once it holds still; a
// removal the same lock and check.
#pragma once

#include "diskprogress.h"
#include "filestamp.h"
#include "inifile.h"
#include "settingspaths.h"
#include "settingsread.h"
#include "settingstemporaries.h"
#include "settlewatch.h"
#include "writercontext.h"

#include <QByteArray>
#include <QString>

namespace SettingsDisk {

// Values a write lays over the file: strong ones always, weak ones (a
// default stored back where the file had no value) only into missing keys.
struct Changes {
    IniFile::Entries strong;
    IniFile::Entries weak;
    void layOver(IniFile::Entries &entries) const;
    bool isEmpty() const { return strong.isEmpty() && weak.isEmpty(); }
};

// What the writer knows of one file between write-backs, so that it parses
// the file only when somebody else changed it. Touched by one thread at a time.
struct WriteCache {
    bool valid = false;
    FileStamp stamp;         // the version entries hold
    IniFile::Entries entries;
};

// What the caller (the file in memory) holds of the file.
enum class Holding {
    Nothing,         // no version of it: this session's values alone (none there, or not looked at yet)
    NothingReadable, // a file is there that was never read whole: this session's values
                     // alone, and nothing is written over it until it can be read
    File,            // the version known, read or written here, this session's changes on top
    FileUnreadable,  // a version read before; the file there now cannot be read and is
                     // not written over
    FileVanished,    // a version read before; the file is gone: all of it goes back
};
// Whether the caller holds values that came from the file.
inline bool holdsFile(Holding holding)
{
    return holding == Holding::File || holding == Holding::FileUnreadable ||
           holding == Holding::FileVanished;
}

struct WriteRequest {
    QByteArray path;         // the settings path (links not followed)
    Changes changes;
    Holding holding = Holding::Nothing;
    FileStamp known;         // Holding::File: the version the caller holds
    IniFile::Entries base;   // Holding::FileVanished: every value it holds, changes included
    int lockWaitMs = 0;      // how long a live lock holder is waited for
    int settleLimitMs = kSettleLimitMs; // how long a changing file is waited for
};

struct WriteOutcome {
    enum Status {
        Written,
        Removed,   // a removal: the file is gone (or was not there)
        NotRead,   // an existing file (or a copy's source) could not be read completely
        Locked,    // another live process held the lock all the time
        Failed,    // the file could not be written; it is as it was
        Vanished,  // the file the caller holds is missing: ask again with all it holds
        CalledOff, // given up while it waited for a lock or a settling file: nothing written
    };
    Status status = Failed;
    QString reason;             // the system's reason when not Written
    FileStamp stamp;            // Written: the version written
    bool durable = true;        // Written, Removed: its folder synced, so it survives a power cut
    bool adopt = false;         // Written over a version the caller has not read:
    IniFile::Entries entries;   // what the file now holds (adopt only)

    // Whether the step did what it was for (written, or removed).
    bool landed() const { return status == Written || status == Removed; }
};

// The jobs below run on the writer thread with its context.
WriteOutcome writeBack(const WriteRequest &request, WriteCache &cache, WriterContext &context);

// Replaces the file at destination (links followed) by the whole of source,
// under destination's lock, after removing the temporary files dead panels
// left beside it. A source another program may be rewriting in place is
// read once it holds still (within settleLimitMs), unless it is the version
// knownSource or one this process wrote. NotRead: source could not be read
// (missing included); Locked or Failed: destination could not be written
// and is as it was.
WriteOutcome replaceWhole(const QByteArray &source, const QByteArray &destination,
                          int lockWaitMs, WriterContext &context,
                          const FileStamp &knownSource = FileStamp(),
                          int settleLimitMs = kSettleLimitMs);

// Removes the file path's links lead to, under its lock; the links stay. A
// file that is not there counts as removed; anything but a regular file
// this user may write is refused and stays.
WriteOutcome removeWhole(const QByteArray &path, int lockWaitMs, WriterContext &context);

} // namespace SettingsDisk
