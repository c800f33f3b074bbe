#include "settingsreplace.h"

#include "diskprogress.h"
#include "settingspaths.h"
#include "settingsread.h"
#include "settingstemporaries.h"
#include "synccounts.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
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
        noteStep();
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

// Readers that cache a parsed file by size and millisecond time (QSettings
// does) would keep the old one: the new one gets a later time when both
// would match.
void differFromForMillisecondReaders(int fd, const struct stat &old)
{
    struct stat written;
    if (::fstat(fd, &written) != 0 || written.st_size != old.st_size ||
        written.st_mtim.tv_sec != old.st_mtim.tv_sec ||
        written.st_mtim.tv_nsec / 1000000 != old.st_mtim.tv_nsec / 1000000)
        return;
    timespec times[2];
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = old.st_mtim.tv_sec;
    times[1].tv_nsec = (old.st_mtim.tv_nsec / 1000000 + 1) * 1000000;
    if (times[1].tv_nsec >= 1000000000) {
        times[1].tv_sec += 1;
        times[1].tv_nsec -= 1000000000;
    }
    ::futimens(fd, times);
}

// The process's file creation mask, read without changing it (umask() would
// change it for every thread for a moment).
mode_t creationMask()
{
    mode_t mask = 022;
    if (FILE *status = std::fopen("/proc/self/status", "re")) {
        char line[256];
        while (std::fgets(line, sizeof line, status)) {
            unsigned value = 0;
            if (std::sscanf(line, "Umask: %o", &value) == 1) {
                mask = mode_t(value);
                break;
            }
        }
        std::fclose(status);
    }
    return mask;
}

// The new file's owner and mode, set before any text is in it: the old
// file's (the owner always keeps reading and writing it, or every later start
// would find it unreadable), or a new file's usual mode. Only root may give a
// file away; anyone may give it one of their own groups, so where the owner
// cannot be kept, the group still is.
void giveOwnerAndMode(int fd, const struct stat *old)
{
    if (!old) {
        ::fchmod(fd, 0666 & ~creationMask());
        return;
    }
    struct stat mine;
    if (::fstat(fd, &mine) == 0 && (mine.st_uid != old->st_uid || mine.st_gid != old->st_gid)) {
        if (::fchown(fd, old->st_uid, old->st_gid) != 0 && mine.st_gid != old->st_gid) {
            [[maybe_unused]] const int ignored = ::fchown(fd, uid_t(-1), old->st_gid);
        }
    }
    ::fchmod(fd, (old->st_mode & 07777) | S_IRUSR | S_IWUSR);
}

// A new temporary file beside target, open for writing; -1 with the errno.
int createTemporary(const QByteArray &target, QByteArray &name, WriterContext &context)
{
    for (int attempt = 0;; ++attempt) {
        name = temporaryNameOf(target, context.place, qint64(::getpid()), ++context.lastSerial);
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        noteStep();
        if (fd >= 0 || errno != EEXIST || attempt > 100)
            return fd;
    }
}

// Its text written, checked and synced; 0 or the errno.
int fillTemporary(int fd, const QByteArray &bytes, const struct stat *old)
{
    giveOwnerAndMode(fd, old);
    int error = writeAll(fd, bytes);
    if (!error && old)
        differFromForMillisecondReaders(fd, *old);
    if (!error) {
        countSync();
        if (::fdatasync(fd) != 0)
            error = errno;
        noteStep();
    }
    return error;
}

} // namespace

Replaced replaceWith(const QByteArray &target, const QByteArray &bytes, const struct stat *old,
                     WriterContext &context)
{
    Replaced result;
    QByteArray temporary;
    const int fd = createTemporary(target, temporary, context);
    if (fd < 0) {
        result.error = errno;
        return result;
    }
    int error = fillTemporary(fd, bytes, old);
    const FileStamp before = error ? FileStamp() : stampOfOpen(fd);
    if (!error && !before.exists)
        error = EIO;
    if (!error && ::rename(temporary.constData(), target.constData()) != 0)
        error = errno;
    noteStep();
    if (error) {
        ::close(fd);
        ::unlink(temporary.constData());
        result.error = error;
        return result;
    }
    // The rename may set the change time: the version is the renamed file's,
    // unless another program wrote into it in between, which must not pass
    // for ours.
    const FileStamp after = stampOfOpen(fd);
    const bool same = after.exists && after.size == before.size &&
                      after.seconds == before.seconds && after.nanoseconds == before.nanoseconds;
    result.written = same ? after : before;
    context.rememberWritten(target, result.written);
    // The values are in the file now. A folder that cannot be synced (one
    // that may be written but not listed, or a file system that refuses)
    // leaves the whole file system's sync, which takes the rename with it.
    if (syncFolder(folderOf(target)) != 0) {
        countSync();
        result.durable = ::syncfs(fd) == 0;
        noteStep();
    }
    ::close(fd);
    return result;
}

TargetCheck checkTarget(const QByteArray &target, const struct stat &st)
{
    TargetCheck check;
    if (S_ISDIR(st.st_mode)) {
        check.verdict = TargetCheck::NotRegular;
        check.reason = systemReason(EISDIR);
    } else if (!S_ISREG(st.st_mode)) {
        check.verdict = TargetCheck::NotRegular;
        check.reason = notRegularReason();
    } else if (::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0) {
        check.verdict = TargetCheck::Unwritable;
        check.reason = systemReason(errno);
    }
    return check;
}

int syncFolder(const QByteArray &folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    countSync();
    // File systems that cannot sync a folder say EINVAL: nothing more can be done there.
    const int error = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    noteStep();
    ::close(fd);
    return error;
}

} // namespace SettingsDisk
