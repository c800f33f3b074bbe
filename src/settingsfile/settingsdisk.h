// The disk side of a settings file: writing it back as QSaveFile would,
// under the lock QSettings takes, and replacing or removing it as a whole.
// Plain functions with status results, run by the writer thread; the
// concerns they build on have file pairs of their own: the stamps that tell
// versions apart (filestamp.h) and when one has settled (settlewatch.h),
// reading (settingsread.h), the lock (settingslock.h), temporary files
// (settingstemporaries.h), replacing and syncing (settingsreplace.h), paths
// (settingspaths.h) and what the writer has done (diskprogress.h).
//
// A write-back:
//  1. follows a chain of symbolic links to the final target (a link stays a
//     link; the temporary file goes beside the target);
//  2. lets a file another program rewrote in place settle first (see
//     SettleWatch);
//  3. takes the QLockFile "<file>.lock" (the one QSettings takes, so other Qt
//     programs wait for us and we for them; see settingslock.h for which
//     locks of others are cleared);
//  4. refuses a file this user may not write, and anything that is not a
//     regular file;
//  5. reads the file again when it changed since this process last read or
//     wrote it, and refuses to write over one it cannot read completely;
//  6. lays this session's changes over it (a change that only stored back a
//     default fills a missing key and never replaces the file's value); a
//     missing file whose values the caller holds is written whole from
//     them, never with less;
//  7. writes it through a temporary file (settingsreplace.h). Any failure
//     leaves the target as it was.
// A whole-file replacement (a scene saved or loaded) takes the same lock and
// the same steps 4 and 7, with a source file read once it holds still.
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

struct WriteRequest {
    QByteArray path;         // the settings path (links not followed)
    Changes changes;
    bool knownValid = false; // known is a version the caller has read
    FileStamp known;
    int lockWaitMs = 0;      // how long a live lock holder is waited for
    int settleLimitMs = kSettleLimitMs; // how long a changing file is waited for
    // holdsFile: the caller holds a version of the file, so a missing file
    // is never written with less: with whole, base (every value it shows,
    // changes included) is written where the file is missing; without, a
    // missing file is Vanished and the caller asks again with whole.
    bool holdsFile = false;
    bool whole = false;
    IniFile::Entries base;
};

struct WriteOutcome {
    enum Status {
        Written,
        NotRead,   // an existing file (or a copy's source) could not be read completely
        Locked,    // another live process held the lock all the time
        Failed,    // the file could not be written; it is as it was
        Vanished,  // the file the caller holds is missing: ask again with whole
        CalledOff, // given up while it waited for a lock or a settling file: nothing written
    };
    Status status = Failed;
    QString reason;             // the system's reason when not Written
    FileStamp stamp;            // Written: the version written
    bool durable = true;        // Written: its folder synced, so the rename survives a power cut
    bool adopt = false;         // Written over a version the caller has not read:
    IniFile::Entries entries;   // what the file now holds (adopt only)
};

// The jobs below run on the writer thread with its context.
WriteOutcome writeBack(const WriteRequest &request, WriteCache &cache, WriterContext &context);

// Replaces the file at destination (links followed) by the whole of source,
// under destination's lock, after removing the temporary files dead panels
// left beside it. A source another program may be rewriting in place is
// read once it holds still (SettleWatch, within settleLimitMs), unless it
// is the version knownSource or one this process wrote. NotRead: source
// could not be read (missing included); Locked or Failed: destination could
// not be written and is as it was.
WriteOutcome replaceWhole(const QByteArray &source, const QByteArray &destination,
                          int lockWaitMs, WriterContext &context,
                          const FileStamp &knownSource = FileStamp(),
                          int settleLimitMs = kSettleLimitMs);

// Removes the file path's links lead to, under its lock; the links stay. A
// file that is not there counts as removed.
WriteOutcome removeWhole(const QByteArray &path, int lockWaitMs, WriterContext &context);

} // namespace SettingsDisk
