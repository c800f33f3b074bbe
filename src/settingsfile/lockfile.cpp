#include "lockfile.h"

#include "settingspaths.h"

#include <QSysInfo>

#include <cerrno>
#include <climits>
#include <cstdio>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SettingsDisk {

namespace {

int writeAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += n;
        left -= n;
    }
    return 0;
}

} // namespace

QByteArray programOf(qint64 pid)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/%lld/exe", static_cast<long long>(pid));
    char target[PATH_MAX];
    const ssize_t n = ::readlink(link, target, sizeof target);
    if (n <= 0 || n >= ssize_t(sizeof target))
        return QByteArray();
    QByteArray program(target, int(n));
    const QByteArray deleted(" (deleted)");
    if (program.endsWith(deleted))
        program.chop(deleted.size());
    return nameOf(program);
}

int takeNativeLocks(int fd, bool writable)
{
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return errno == EWOULDBLOCK ? EWOULDBLOCK : errno;
    struct flock whole {};
    whole.l_type = writable ? F_WRLCK : F_RDLCK;
    whole.l_whence = SEEK_SET;
    if (::fcntl(fd, F_SETLK, &whole) != 0)
        return errno == EACCES || errno == EAGAIN ? EWOULDBLOCK : errno;
    return 0;
}

QByteArray LockFile::textOfThisProcess()
{
    const qint64 pid = ::getpid();
    return QByteArray::number(pid) + '\n' + programOf(pid) + '\n' +
           QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() +
           '\n' + QSysInfo::bootUniqueId() + '\n';
}

std::unique_ptr<LockFile> LockFile::make(const QByteArray &path, int *error)
{
    // O_EXCL with O_CREAT opens nothing that stands there, a link included.
    const int fd =
        ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        *error = errno;
        return nullptr;
    }
    std::unique_ptr<LockFile> lock(new LockFile(path, fd));
    // As QLockFile: the native locks keep anybody from taking it for dead,
    // and a lock file that cannot be written whole is no lock.
    takeNativeLocks(fd, true);
    if (const int failed = writeAll(fd, textOfThisProcess())) {
        *error = failed;
        return nullptr;
    }
    // QLockFile syncs its lock file too (not one of the settings files' syncs).
    ::fdatasync(fd);
    *error = 0;
    return lock;
}

LockFile::~LockFile()
{
    // Only our own file goes: one that took its place stays.
    struct stat named;
    struct stat mine;
    if (::lstat(m_path.constData(), &named) == 0 && ::fstat(m_fd, &mine) == 0 &&
        named.st_dev == mine.st_dev && named.st_ino == mine.st_ino)
        ::unlink(m_path.constData());
    ::close(m_fd);
}

} // namespace SettingsDisk
