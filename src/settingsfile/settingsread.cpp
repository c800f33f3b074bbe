#include "settingsread.h"

#include "diskprogress.h"
#include "settingspaths.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SettingsDisk {

// A link-time seam: a test that defines it runs it between the first look at
// a file and reading it (attempt 0, 1, ...), on the reading thread, so that
// another process's write can be placed inside a read. The panel does not.
void readPauseSeam(int attempt) __attribute__((weak));

namespace {

// The largest file read: what one byte array holds.
constexpr qint64 kMaxReadBytes = INT_MAX - 1;

// Reopens what the O_PATH descriptor pathFd stands for. Without /proc the
// path is opened again, without blocking, and must be the same file.
int reopen(int pathFd, const QByteArray &path, int flags, bool followLinks)
{
    char proc[64];
    std::snprintf(proc, sizeof proc, "/proc/self/fd/%d", pathFd);
    const int fd = ::open(proc, flags | O_CLOEXEC | O_NOCTTY);
    if (fd >= 0 || errno != ENOENT || ::access("/proc/self/fd", F_OK) == 0)
        return fd;
    const int direct = ::open(path.constData(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK |
                                                    (followLinks ? 0 : O_NOFOLLOW));
    if (direct >= 0 && !stampOfOpen(direct).sameFile(stampOfOpen(pathFd))) {
        ::close(direct);
        errno = EAGAIN;
        return -1;
    }
    return direct;
}

} // namespace

Opened openRegular(const QByteArray &path, int flags, bool followLinks)
{
    Opened opened;
    const int pathFd =
        ::open(path.constData(), O_PATH | O_CLOEXEC | (followLinks ? 0 : O_NOFOLLOW));
    if (pathFd < 0) {
        opened.error = errno;
        return opened;
    }
    opened.stamp = stampOfOpen(pathFd);
    struct stat st;
    if (::fstat(pathFd, &st) != 0) {
        opened.error = errno;
    } else if (S_ISDIR(st.st_mode)) {
        opened.error = EISDIR;
    } else if (!S_ISREG(st.st_mode)) {
        opened.notRegular = true;
    } else {
        opened.fd = reopen(pathFd, path, flags, followLinks);
        if (opened.fd < 0)
            opened.error = errno;
    }
    ::close(pathFd);
    noteStep();
    return opened;
}

QString reasonNotOpened(const Opened &opened)
{
    return opened.notRegular ? notRegularReason() : systemReason(opened.error);
}

int readUpTo(int fd, qint64 limit, QByteArray &text)
{
    text.clear();
    text.reserve(int(std::min<qint64>(limit, kMaxReadBytes)));
    char buffer[65536];
    while (text.size() < limit) {
        const size_t want = size_t(std::min<qint64>(qint64(sizeof buffer), limit - text.size()));
        const ssize_t n = ::read(fd, buffer, want);
        noteStep();
        if (n == 0)
            return 0;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        text.append(buffer, int(n));
    }
    return 0;
}

ReadResult readWhole(const QByteArray &path)
{
    ReadResult result;
    auto unreadable = [&](const QString &reason) {
        result.status = ReadResult::Unreadable;
        result.reason = reason;
        return result;
    };
    for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
        const Opened opened = openRegular(path, O_RDONLY);
        result.stamp = opened.stamp;
        if (opened.fd < 0) {
            if (opened.error == ENOENT || opened.error == ENOTDIR) {
                result.status = ReadResult::Missing;
                result.stamp = FileStamp();
                return result;
            }
            if (opened.error == EAGAIN)
                continue; // replaced between the two looks: look again
            return unreadable(reasonNotOpened(opened));
        }
        result.stamp = stampOfOpen(opened.fd);
        if (result.stamp.size > kMaxReadBytes) {
            ::close(opened.fd);
            return unreadable(systemReason(EFBIG));
        }
        if (readPauseSeam)
            readPauseSeam(attempt);
        // One byte more than the size found tells a file that grew meanwhile.
        QByteArray text;
        const int error = readUpTo(opened.fd, result.stamp.size + 1, text);
        const bool sameOpened = stampOfOpen(opened.fd) == result.stamp;
        ::close(opened.fd);
        if (error)
            return unreadable(systemReason(error));
        // Written to in place while read (a restore with cat, a sync tool), or
        // replaced: what was read may be a part of either version.
        if (!sameOpened || stampOf(path) != result.stamp || text.size() != result.stamp.size)
            continue;
        result.status = ReadResult::Read;
        result.text = std::move(text);
        return result;
    }
    return unreadable(keptChangingReason());
}

QString notRegularReason()
{
    return QStringLiteral("not a regular file");
}

QString keptChangingReason()
{
    return QStringLiteral("it kept changing while it was read");
}

} // namespace SettingsDisk
