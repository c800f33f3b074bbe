// A lock file as QLockFile makes one, so that Qt programs (QSettings) and the
// panel exclude each other through the same file: made exclusively, holding
// the native locks a QLockFile holder keeps for as long as it holds the lock
// (flock, then an fcntl lock of the whole file), with QLockFile's text
// (process id, program, host name, machine id, boot id, a line each), its
// data synced. It is only ever created, never opened: whatever already
// stands at the path (a lock file, a FIFO, a device, a link to anything) is
// left alone, and nothing follows a link there. The lock goes (its file
// removed while the path still names it, then closed) when the object does.
#pragma once

#include <QByteArray>

#include <memory>

namespace SettingsDisk {

class LockFile
{
public:
    // Makes the lock file at path; null with *error set when it was not made
    // (EEXIST: something stands there already).
    static std::unique_ptr<LockFile> make(const QByteArray &path, int *error);
    ~LockFile();
    LockFile(const LockFile &) = delete;
    LockFile &operator=(const LockFile &) = delete;

    // Its text as QLockFile writes it for the calling process.
    static QByteArray textOfThisProcess();

private:
    LockFile(const QByteArray &path, int fd) : m_path(path), m_fd(fd) {}

    QByteArray m_path;
    int m_fd;
};

// The file name of the program process pid runs, as QLockFile tells it: a
// program file replaced while it runs (a package upgrade) still names it,
// without the " (deleted)" the system adds. Empty when it cannot be told.
QByteArray programOf(qint64 pid);

// The native locks a QLockFile holder keeps, taken on the open file fd (a
// read lock where it is open for reading only): 0, EWOULDBLOCK when somebody
// holds them, or the errno why they cannot be taken.
int takeNativeLocks(int fd, bool writable);

} // namespace SettingsDisk
