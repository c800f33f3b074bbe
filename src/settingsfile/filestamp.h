// What identifies one version of a file, so that the store notices another
// program's change with a stat instead of a read.
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace SettingsDisk {

// A rename or an in-place rewrite changes at least one of these (the change
// time also catches a rewrite that keeps size and modification time, as "cp
// -p" and "touch -r" do). Two stamps of a missing file are equal.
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
// The stamp of an open descriptor (an O_PATH one too); exists false on failure.
FileStamp stampOfOpen(int fd);

} // namespace SettingsDisk
