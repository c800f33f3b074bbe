// The disk side of a settings file: reading it whole and only when it held
// still, and writing it back as QSaveFile would, under the lock QSettings
// takes. Plain functions with status results; the writer thread runs
// writeBack(), replaceWhole() and removeWhole(), the GUI thread only stamps
// and reads.
//
// A write-back:
//  1. follows a chain of symbolic links to the final target (a link stays a
//     link; the temporary file goes beside the target);
//  2. lets a file another program rewrote in place settle first (see
//     SettleWatch);
//  3. takes the QLockFile "<file>.lock" (the one QSettings takes, so other Qt
//     programs wait for us and we for them; a lock of a dead process is taken
//     over);
//  4. refuses a file this user may not write, and anything that is not a
//     regular file;
//  5. reads the file again when it changed since this process last read or
//     wrote it, and refuses to write over one it cannot read completely;
//  6. lays this session's changes over it (a change that only stored back a
//     default fills a missing key and never replaces the file's value); a
//     missing file whose values the caller holds is written whole from
//     them, never with less;
//  7. writes a temporary file, created 0600 and given the old file's owner
//     (or at least its group) and mode before any text, checks every write,
//     syncs its data, renames it over the target and syncs the folder. Any
//     failure removes the temporary file and leaves the target as it was.
// A whole-file replacement (a scene saved or loaded) takes the same lock and
// the same steps 4 and 7, with a source file read as in step 5.
#pragma once

#include "inifile.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>

#include <functional>

namespace SettingsDisk {

// What identifies one version of a file: a rename or an in-place rewrite
// changes at least one of these (the change time also catches a rewrite that
// keeps size and modification time, as "cp -p" and "touch -r" do). Two
// stamps of a missing file are equal.
struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 seconds = 0;          // modification time
    qint64 nanoseconds = 0;
    qint64 changeSeconds = 0;    // status change time
    qint64 changeNanoseconds = 0;
    qint64 birthSeconds = 0;     // creation time; 0 where the file system keeps none
    qint64 birthNanoseconds = 0;
    // The same file, rewritten or not: inode numbers are reused at once by a
    // file created after a rename, so the birth time tells them apart.
    bool sameFile(const FileStamp &o) const
    {
        return exists && o.exists && device == o.device && inode == o.inode &&
               birthSeconds == o.birthSeconds && birthNanoseconds == o.birthNanoseconds;
    }
    bool operator==(const FileStamp &o) const
    {
        if (!exists || !o.exists)
            return exists == o.exists;
        return sameFile(o) && size == o.size && seconds == o.seconds &&
               nanoseconds == o.nanoseconds && changeSeconds == o.changeSeconds &&
               changeNanoseconds == o.changeNanoseconds;
    }
    bool operator!=(const FileStamp &o) const { return !(*this == o); }
};

// The stamp of path, following links; exists is false when it cannot be stat'ed.
FileStamp stampOf(const QByteArray &path);

// How often a read is tried before a file that keeps changing counts as unreadable.
constexpr int kReadAttempts = 4;

// How long, in ms, a file another program rewrote in place must hold still
// before it is read: a restore piped from a slow source pauses mid-file.
constexpr int kSettleMs = 2000;
// How long a writer waits at most for a file that never holds still (a
// request may ask for less).
constexpr int kSettleLimitMs = 10000;

// Tells how long a changed file has yet to hold still. A file replaced by a
// rename is whole the moment it appears and needs no wait; one rewritten in
// place (the inode of the version known before, or a file that appeared
// where none was known) has held still once its change time lies kSettleMs
// in the past or this watch has seen the same stamp for kSettleMs (a change
// time in the future cannot hold it up longer).
class SettleWatch
{
public:
    // ms left before stamp may be read; 0 when it may be read now. known: the
    // version read or written before (exists false when none).
    qint64 msLeft(const FileStamp &stamp, const FileStamp &known);

private:
    FileStamp m_seen;
    QElapsedTimer m_since;
};

struct ReadResult {
    enum Status { Read, Missing, Unreadable };
    Status status = Missing;
    QByteArray text;   // Read: the whole file
    FileStamp stamp;   // the version read (Read), or as found
    QString reason;    // Unreadable: the system's reason
};
// The whole file, counted as read only when size, inode and times were the
// same before and after the read. Only a regular file is read (after
// following links): a FIFO, a device or a socket is unreadable ("not a
// regular file"), checked again on the descriptor, which is opened without
// blocking; a read takes at most the size found plus one byte.
ReadResult readWhole(const QByteArray &path);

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
    };
    Status status = Failed;
    QString reason;             // the system's reason when not Written
    FileStamp stamp;            // Written: the version written
    bool durable = true;        // Written: its folder synced, so the rename survives a power cut
    bool adopt = false;         // Written over a version the caller has not read:
    IniFile::Entries entries;   // what the file now holds (adopt only)
};

WriteOutcome writeBack(const WriteRequest &request, WriteCache &cache);

// Replaces the file at destination (links followed) by the whole of source,
// under destination's lock, after removing the temporary files dead panels
// left beside it. A source another program may be rewriting in place is
// read once it holds still (SettleWatch, within settleLimitMs), unless it
// is the version knownSource or one this process wrote. NotRead: source
// could not be read (missing included); Locked or Failed: destination could
// not be written and is as it was.
WriteOutcome replaceWhole(const QByteArray &source, const QByteArray &destination,
                          int lockWaitMs, const FileStamp &knownSource = FileStamp(),
                          int settleLimitMs = kSettleLimitMs);

// Removes the file path's links lead to, under its lock; the links stay. A
// file that is not there counts as removed.
WriteOutcome removeWhole(const QByteArray &path, int lockWaitMs);

// The disk's answers to the writer. Every step the writer thread finishes
// (a read, a write, a sync, a rename, a removal, a lock attempt, a look at a
// file that is settling) is noted, so that a wait for the writer tells a
// slow disk from one that does not answer (WriterPatience). Steps on other
// threads are not noted.
void noteStep();
// When the writer thread last finished a step, in ms of stepClockMs(); 0
// before its first.
qint64 lastStepAt();
// A steady clock in ms.
qint64 stepClockMs();

// Data and folder syncs made so far, by the thread that made them.
struct SyncCounts {
    unsigned long onWriterThread = 0;
    unsigned long onOtherThreads = 0;
};
SyncCounts syncCounts();
// Marks the calling thread as the writer thread (once, by the writer).
void markWriterThread();

// Removes the temporary files that writeBack() or replaceWhole() left beside
// path's target in processes that no longer run.
void removeStaleTemporaries(const QByteArray &path);

// The name of a temporary file of this process beside target.
QByteArray temporaryName(const QByteArray &target, unsigned serial);

} // namespace SettingsDisk
