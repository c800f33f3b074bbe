#include "settingsdisk.h"

#include <QFile>
#include <QLockFile>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SettingsDisk {

namespace {

std::function<void(int)> readPause;

std::atomic<unsigned long> syncsOnWriter{0};
std::atomic<unsigned long> syncsElsewhere{0};
thread_local bool isWriterThread = false;

// Symbolic links followed at most (the kernel's own limit).
constexpr int kMaxLinks = 40;

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

FileStamp stampOfStat(const struct stat &st)
{
    FileStamp stamp;
    stamp.exists = true;
    stamp.size = st.st_size;
    stamp.device = st.st_dev;
    stamp.inode = st.st_ino;
    stamp.seconds = st.st_mtim.tv_sec;
    stamp.nanoseconds = st.st_mtim.tv_nsec;
    return stamp;
}

QByteArray folderOf(const QByteArray &path)
{
    const int slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

QByteArray nameOf(const QByteArray &path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

// Creates the folders of path that are missing; 0 or the errno.
int makeFolders(const QByteArray &path)
{
    for (int slash = path.indexOf('/', 1); slash > 0; slash = path.indexOf('/', slash + 1)) {
        if (::mkdir(path.left(slash).constData(), 0777) != 0 && errno != EEXIST)
            return errno;
    }
    return 0;
}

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

int readAll(int fd, qint64 sizeHint, QByteArray &text)
{
    text.clear();
    text.reserve(int(qBound<qint64>(0, sizeHint + 1, INT_MAX / 2)));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0)
            return 0;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        text.append(buffer, int(n));
    }
}

void countSync()
{
    (isWriterThread ? syncsOnWriter : syncsElsewhere).fetch_add(1, std::memory_order_relaxed);
}

// Syncs a folder so that a rename in it survives a power cut. Filesystems
// that cannot sync a folder say EINVAL: nothing more can be done there.
int syncFolder(const QByteArray &folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    countSync();
    int error = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    ::close(fd);
    return error;
}

// Readers that cache a parsed file by size and millisecond time (QSettings
// does) would keep the old one: the new one gets a later time when both
// would match.
void differFromForMillisecondReaders(int fd, const FileStamp &old)
{
    struct stat written;
    if (::fstat(fd, &written) != 0 || written.st_size != old.size ||
        written.st_mtim.tv_sec != old.seconds ||
        written.st_mtim.tv_nsec / 1000000 != old.nanoseconds / 1000000)
        return;
    timespec times[2];
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = old.seconds;
    times[1].tv_nsec = (old.nanoseconds / 1000000 + 1) * 1000000;
    if (times[1].tv_nsec >= 1000000000) {
        times[1].tv_sec += 1;
        times[1].tv_nsec -= 1000000000;
    }
    ::futimens(fd, times);
}

// The old file's owner and mode on the new one; the owner always keeps
// reading and writing it, or every later start would find it unreadable.
void keepOwnerAndMode(int fd, const struct stat &old)
{
    struct stat mine;
    if (::fstat(fd, &mine) == 0 && (mine.st_uid != old.st_uid || mine.st_gid != old.st_gid)) {
        // Only root may give a file away; anyone may try their own groups.
        [[maybe_unused]] const int ignored = ::fchown(fd, old.st_uid, old.st_gid);
    }
    ::fchmod(fd, (old.st_mode & 07777) | S_IRUSR | S_IWUSR);
}

QString lockedReason(const QLockFile &lock)
{
    qint64 pid = 0;
    QString host;
    QString application;
    if (lock.getLockInfo(&pid, &host, &application))
        return QStringLiteral("locked by another program (process %1)").arg(pid);
    return QStringLiteral("locked by another program");
}

} // namespace

FileStamp stampOf(const QByteArray &path)
{
    struct stat st;
    if (::stat(path.constData(), &st) != 0)
        return FileStamp();
    return stampOfStat(st);
}

void setReadPause(std::function<void(int attempt)> pause)
{
    readPause = std::move(pause);
}

ReadResult readWhole(const QByteArray &path)
{
    ReadResult result;
    for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
        struct stat before;
        if (::stat(path.constData(), &before) != 0) {
            if (errno == ENOENT || errno == ENOTDIR) {
                result.status = ReadResult::Missing;
                result.stamp = FileStamp();
                return result;
            }
            result.status = ReadResult::Unreadable;
            result.reason = systemReason(errno);
            return result;
        }
        result.stamp = stampOfStat(before);
        if (S_ISDIR(before.st_mode)) {
            result.status = ReadResult::Unreadable;
            result.reason = systemReason(EISDIR);
            return result;
        }
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            if (errno == ENOENT)
                continue; // removed between the two looks: look again
            result.status = ReadResult::Unreadable;
            result.reason = systemReason(errno);
            return result;
        }
        if (readPause)
            readPause(attempt);
        QByteArray text;
        const int error = readAll(fd, before.st_size, text);
        struct stat opened;
        const bool sameOpened = ::fstat(fd, &opened) == 0 && stampOfStat(opened) == result.stamp;
        ::close(fd);
        if (error) {
            result.status = ReadResult::Unreadable;
            result.reason = systemReason(error);
            return result;
        }
        // Written to in place while read (a restore with cat, a sync tool), or
        // replaced: what was read may be a part of either version.
        if (!sameOpened || stampOf(path) != result.stamp || text.size() != before.st_size)
            continue;
        result.status = ReadResult::Read;
        result.text = std::move(text);
        return result;
    }
    result.status = ReadResult::Unreadable;
    result.reason = QStringLiteral("it kept changing while it was read");
    return result;
}

QByteArray finalTarget(const QByteArray &path)
{
    QByteArray current = path;
    for (int link = 0; link < kMaxLinks; ++link) {
        char buffer[PATH_MAX];
        const ssize_t n = ::readlink(current.constData(), buffer, sizeof buffer);
        if (n < 0 || n >= ssize_t(sizeof buffer))
            return current;
        QByteArray target(buffer, int(n));
        if (!target.startsWith('/'))
            target = folderOf(current) + '/' + target;
        current = target;
    }
    // A loop: writing goes to the path, whose stat fails with ELOOP first.
    return path;
}

void Changes::layOver(IniFile::Entries &entries) const
{
    for (auto it = weak.cbegin(); it != weak.cend(); ++it) {
        if (!entries.contains(it.key()))
            entries.insert(it.key(), it.value());
    }
    for (auto it = strong.cbegin(); it != strong.cend(); ++it)
        entries.insert(it.key(), it.value());
}

QByteArray temporaryName(const QByteArray &target, unsigned serial)
{
    return target + '.' + QByteArray::number(qint64(::getpid())) + '.' +
           QByteArray::number(serial) + ".tmp";
}

WriteOutcome writeBack(const WriteRequest &request, WriteCache &cache)
{
    WriteOutcome outcome;
    auto fail = [&](WriteOutcome::Status status, const QString &reason) {
        cache.valid = false;
        outcome.status = status;
        outcome.reason = reason;
        return outcome;
    };

    const QByteArray target = finalTarget(request.path);
    if (const int error = makeFolders(target))
        return fail(WriteOutcome::Failed, systemReason(error));

    QLockFile lock(QFile::decodeName(request.path) + QStringLiteral(".lock"));
    errno = 0;
    if (!lock.tryLock(request.lockWaitMs)) {
        // QLockFile keeps no errno; the one its failed call left is the best reason.
        const int lockErrno = errno;
        if (lock.error() == QLockFile::LockFailedError)
            return fail(WriteOutcome::Locked, lockedReason(lock));
        const int why = lock.error() == QLockFile::PermissionError ? EACCES
                        : lockErrno                                 ? lockErrno
                                                                    : EIO;
        return fail(WriteOutcome::Failed,
                    QStringLiteral("its lock file cannot be made: %1").arg(systemReason(why)));
    }

    struct stat old;
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (exists && ::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0)
        return fail(WriteOutcome::Failed, systemReason(errno));

    // Somebody else's version, or none read yet: read it whole first.
    bool reread = false;
    FileStamp readStamp;
    if (!cache.valid || cache.stamp != stampOf(target)) {
        ReadResult read = readWhole(target);
        if (read.status == ReadResult::Unreadable)
            return fail(WriteOutcome::NotRead, read.reason);
        cache.entries = IniFile::parse(read.text);
        cache.stamp = read.stamp;
        cache.valid = true;
        reread = true;
        readStamp = read.stamp;
    }
    request.changes.layOver(cache.entries);
    const QByteArray bytes = IniFile::serialize(cache.entries);

    static std::atomic<unsigned> serial{0};
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        temporary = temporaryName(target, ++serial);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || attempt > 100))
            return fail(WriteOutcome::Failed, systemReason(errno));
    }
    int error = writeAll(fd, bytes);
    if (!error && exists) {
        keepOwnerAndMode(fd, old);
        differFromForMillisecondReaders(fd, cache.stamp);
    }
    if (!error) {
        countSync();
        if (::fdatasync(fd) != 0)
            error = errno;
    }
    struct stat written;
    if (!error && ::fstat(fd, &written) != 0)
        error = errno;
    if (::close(fd) != 0 && !error)
        error = errno;
    if (!error && ::rename(temporary.constData(), target.constData()) != 0)
        error = errno;
    if (error) {
        ::unlink(temporary.constData());
        return fail(WriteOutcome::Failed, systemReason(error));
    }
    // The rename is in place; a failed folder sync only means it may not
    // survive a power cut, so the changes are written again.
    error = syncFolder(folderOf(target));

    cache.stamp = stampOfStat(written);
    outcome.stamp = cache.stamp;
    outcome.adopt = reread && (!request.knownValid || readStamp != request.known);
    if (outcome.adopt)
        outcome.entries = cache.entries;
    if (error) {
        cache.valid = false;
        outcome.status = WriteOutcome::Failed;
        outcome.reason = systemReason(error);
        return outcome;
    }
    outcome.status = WriteOutcome::Written;
    return outcome;
}

void removeStaleTemporaries(const QByteArray &path)
{
    const QByteArray target = finalTarget(path);
    const QByteArray prefix = nameOf(target) + '.';
    DIR *folder = ::opendir(folderOf(target).constData());
    if (!folder)
        return;
    while (const dirent *entry = ::readdir(folder)) {
        const QByteArray name(entry->d_name);
        if (!name.startsWith(prefix) || !name.endsWith(".tmp"))
            continue;
        // "<target>.<pid>.<serial>.tmp"
        const QList<QByteArray> parts =
            name.mid(prefix.size(), name.size() - prefix.size() - 4).split('.');
        bool pidOk = false;
        bool serialOk = false;
        const qint64 pid = parts.value(0).toLongLong(&pidOk);
        parts.value(1).toULongLong(&serialOk);
        if (parts.size() != 2 || !pidOk || !serialOk || pid <= 0 || pid == ::getpid())
            continue;
        if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
            ::unlinkat(::dirfd(folder), entry->d_name, 0);
    }
    ::closedir(folder);
}

SyncCounts syncCounts()
{
    SyncCounts counts;
    counts.onWriterThread = syncsOnWriter.load(std::memory_order_relaxed);
    counts.onOtherThreads = syncsElsewhere.load(std::memory_order_relaxed);
    return counts;
}

void markWriterThread()
{
    isWriterThread = true;
}

} // namespace SettingsDisk
