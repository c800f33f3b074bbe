// The disk side of a settings file: reading it whole and only when it held
// still, and writing it back as QSaveFile would, under the lock QSettings
// takes. Plain functions with status results; the writer thread runs
// writeBack(), the GUI thread only stamps and reads.
//
// A write-back:
//  1. follows a chain of symbolic links to the final target (a link stays a
//     link; the temporary file goes beside the target);
//  2. takes the QLockFile "<file>.lock" (the one QSettings takes, so other Qt
//     programs wait for us and we for them; a lock of a dead process is taken
//     over);
//  3. refuses a file this user may not write;
//  4. reads the file again when it changed since this process last read or
//     wrote it, and refuses to write over one it cannot read completely;
//  5. lays this session's changes over it (a change that only stored back a
//     default fills a missing key and never replaces the file's value);
//  6. writes a temporary file with the old file's owner and mode (the owner
//     keeps read and write), syncs its data, renames it over the target and
//     syncs the folder. Any failure removes the temporary file.
#pragma once

#include "inifile.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace SettingsDisk {

// What identifies one version of a file: a rename or an in-place rewrite
// changes at least one of these.
struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 seconds = 0;
    qint64 nanoseconds = 0;
    bool operator==(const FileStamp &o) const
    {
        return exists == o.exists && size == o.size && device == o.device && inode == o.inode &&
               seconds == o.seconds && nanoseconds == o.nanoseconds;
    }
    bool operator!=(const FileStamp &o) const { return !(*this == o); }
};

// The stamp of path, following links; exists is false when it cannot be stat'ed.
FileStamp stampOf(const QByteArray &path);

// How often a read is tried before a file that keeps changing counts as unreadable.
constexpr int kReadAttempts = 4;

struct ReadResult {
    enum Status { Read, Missing, Unreadable };
    Status status = Missing;
    QByteArray text;   // Read: the whole file
    FileStamp stamp;   // the version read (Read), or as found
    QString reason;    // Unreadable: the system's reason
};
// The whole file, counted as read only when size, inode and modification
// time were the same before and after the read.
ReadResult readWhole(const QByteArray &path);

// Tests only: runs between the first look at the file and reading it, on the
// reading thread (attempt 0, 1, ...), so that another process's write can be
// placed inside a read.
void setReadPause(std::function<void(int attempt)> pause);

// The file a write through path lands in: the end of its chain of symbolic
// links (relative links resolved against their own folder); path itself when
// it is no link.
QByteArray finalTarget(const QByteArray &path);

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
};

struct WriteOutcome {
    enum Status {
        Written,
        NotRead,   // an existing file could not be read completely: nothing written
        Locked,    // another live process held the lock all the time
        Failed,    // the file could not be written; it is as it was
    };
    Status status = Failed;
    QString reason;             // the system's reason when not Written
    FileStamp stamp;            // Written: the version written
    bool adopt = false;         // Written over a version the caller has not read:
    IniFile::Entries entries;   // what the file now holds (adopt only)
};

WriteOutcome writeBack(const WriteRequest &request, WriteCache &cache);

// Data and folder syncs made so far, by the thread that made them.
struct SyncCounts {
    unsigned long onWriterThread = 0;
    unsigned long onOtherThreads = 0;
};
SyncCounts syncCounts();
// Marks the calling thread as the writer thread (once, by the writer).
void markWriterThread();

// Removes the temporary files that writeBack() left beside path's target in
// processes that no longer run.
void removeStaleTemporaries(const QByteArray &path);

// The name of a temporary file of this process beside target.
QByteArray temporaryName(const QByteArray &target, unsigned serial);

} // namespace SettingsDisk
