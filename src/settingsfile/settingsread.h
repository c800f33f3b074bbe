// Opening and reading a settings file safely: whole, only a regular file,
// only when it held still while it was read, and never by opening what is
// not a regular file (a FIFO would hang the read, a device would see an
// open: a serial port toggles its lines, a tape rewinds). The lock files are
// looked at the same way.
#pragma once

#include "filestamp.h"

#include <QByteArray>
#include <QString>

namespace SettingsDisk {

// How often a read is tried before a file that keeps changing counts as unreadable.
constexpr int kReadAttempts = 4;

// A descriptor opened only after it was seen to be a regular file: the path
// is opened with O_PATH, which opens nothing, looked at, and then reopened
// through /proc/self/fd, so whatever is swapped in between is never opened.
struct Opened {
    int fd = -1;             // open as asked (the caller closes it); -1 when not
    int error = 0;           // why not: an errno (ENOENT, ENOTDIR: nothing there)
    bool notRegular = false; // why not: neither a regular file nor a directory stands there
    FileStamp stamp;         // what stands at the path, when anything does
};
// Opens path with flags (O_RDONLY or O_RDWR; links followed unless
// followLinks is false, when a link counts as not regular).
Opened openRegular(const QByteArray &path, int flags, bool followLinks = true);
// The words for why openRegular() did not open a file.
QString reasonNotOpened(const Opened &opened);

// Reads up to limit bytes, or to the end of the file when that comes first;
// 0 or the errno. Each read is a step of the disk's.
int readUpTo(int fd, qint64 limit, QByteArray &text);

struct ReadResult {
    enum Status { Read, Missing, Unreadable };
    Status status = Missing;
    QByteArray text;   // Read: the whole file
    FileStamp stamp;   // the version read (Read), or as found
    QString reason;    // Unreadable: the system's reason
};
// The whole file, counted as read only when size, inode and times were the
// same before and after the read. Only a regular file is read (after
// following links): anything else is unreadable ("not a regular file"); a
// read takes at most the size found plus one byte.
ReadResult readWhole(const QByteArray &path);

// The words for a file that is not a regular one, and one that never held still.
QString notRegularReason();
QString keptChangingReason();

} // namespace SettingsDisk
