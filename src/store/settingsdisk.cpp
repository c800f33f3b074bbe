#include "settingsdisk.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QHash>
#include <QLockFile>
#include <QSysInfo>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <mutex>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SettingsDisk {

// A link-time seam: a test that defines it runs it between the first look at
// a file and reading it (attempt 0, 1, ...), on the reading thread, so that
// another process's write can be placed inside a read. The panel does not.
void readPauseSeam(int attempt) __attribute__((weak));

namespace {

std::atomic<unsigned long> syncsOnWriter{0};
std::atomic<qint64> lastStep{0};
std::atomic<unsigned long> syncsElsewhere{0};
thread_local bool isWriterThread = false;

// Symbolic links followed at most (the kernel's own limit).
constexpr int kMaxLinks = 40;
// The largest file read: what one byte array holds.
constexpr qint64 kMaxReadBytes = INT_MAX - 1;

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString notRegularReason()
{
    return QStringLiteral("not a regular file");
}

QString keptChangingReason()
{
    return QStringLiteral("it kept changing while it was read");
}

// Versions this process wrote, by final target: whole by making (a rename),
// so a copy of one needs no time to settle.
std::mutex writtenLock;
QHash<QByteArray, FileStamp> writtenVersions;

void rememberWritten(const QByteArray &target, const FileStamp &stamp)
{
    const std::lock_guard<std::mutex> hold(writtenLock);
    if (stamp.exists)
        writtenVersions.insert(target, stamp);
    else
        writtenVersions.remove(target);
}

bool wroteVersion(const QByteArray &target, const FileStamp &stamp)
{
    const std::lock_guard<std::mutex> hold(writtenLock);
    const auto found = writtenVersions.constFind(target);
    return found != writtenVersions.cend() && *found == stamp;
}

// The status of path (dirfd and flags as statx takes them), with the birth
// time where the file system keeps one; 0 or the errno.
int statusOf(int dirfd, const char *path, int flags, struct statx &status)
{
    return ::statx(dirfd, path, flags, STATX_BASIC_STATS | STATX_BTIME, &status) == 0 ? 0 : errno;
}

int statusOfOpen(int fd, struct statx &status)
{
    return statusOf(fd, "", AT_EMPTY_PATH, status);
}

FileStamp stampOfStatus(const struct statx &st)
{
    FileStamp stamp;
    stamp.exists = true;
    stamp.size = qint64(st.stx_size);
    stamp.device = (quint64(st.stx_dev_major) << 32) | st.stx_dev_minor;
    stamp.inode = st.stx_ino;
    stamp.seconds = st.stx_mtime.tv_sec;
    stamp.nanoseconds = st.stx_mtime.tv_nsec;
    stamp.changeSeconds = st.stx_ctime.tv_sec;
    stamp.changeNanoseconds = st.stx_ctime.tv_nsec;
    if (st.stx_mask & STATX_BTIME) {
        stamp.birthSeconds = st.stx_btime.tv_sec;
        stamp.birthNanoseconds = st.stx_btime.tv_nsec;
    }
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

// Reads up to limit bytes, or to the end of the file when that comes first.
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
    noteStep();
    ::close(fd);
    return error;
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

// Writes bytes as the new version of target (old: target's status, null
// when there is none): a temporary file beside it, private until it has its
// final owner and mode, every write checked, its data synced, renamed over
// target, the folder synced. On failure (the errno) nothing of it is left
// and target is as it was; on success written is the new version.
struct Replaced {
    int error = 0;        // the file could not be written
    bool durable = true;  // false: written, but the rename may not survive a power cut
    FileStamp written;
};
Replaced replaceWith(const QByteArray &target, const QByteArray &bytes, const struct stat *old)
{
    Replaced result;
    static std::atomic<unsigned> serial{0};
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        temporary = temporaryName(target, ++serial);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        noteStep();
        if (fd < 0 && (errno != EEXIST || attempt > 100)) {
            result.error = errno;
            return result;
        }
    }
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
    struct statx before;
    if (!error)
        error = statusOfOpen(fd, before);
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
    struct statx after;
    const bool same = statusOfOpen(fd, after) == 0 && after.stx_size == before.stx_size &&
                      after.stx_mtime.tv_sec == before.stx_mtime.tv_sec &&
                      after.stx_mtime.tv_nsec == before.stx_mtime.tv_nsec;
    result.written = stampOfStatus(same ? after : before);
    rememberWritten(target, result.written);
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

void sleepMs(qint64 ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Who holds a lock file, as far as its text and the system tell.
struct LockHolder {
    enum Kind {
        Gone,     // no lock file (any more)
        Live,     // a process that runs, or one on another host
        Ended,    // a process of this host that no longer runs
        Unusable, // no lock file QLockFile can read: reason says why
    };
    Kind kind = Gone;
    qint64 pid = 0;
    QString reason;
};

// The lock file's text as QLockFile writes it: process id, application,
// host name, then (Qt 5.10 on) machine id and boot id, a line each.
LockHolder holderOf(const QByteArray &lockPath)
{
    LockHolder holder;
    struct stat st;
    if (::lstat(lockPath.constData(), &st) != 0) {
        if (errno != ENOENT) {
            holder.kind = LockHolder::Unusable;
            holder.reason = systemReason(errno);
        }
        return holder;
    }
    holder.kind = LockHolder::Unusable;
    if (S_ISDIR(st.st_mode)) {
        holder.reason = systemReason(EISDIR);
        return holder;
    }
    if (!S_ISREG(st.st_mode)) {
        holder.reason = notRegularReason();
        return holder;
    }
    const int fd = ::open(lockPath.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        holder.kind = errno == ENOENT ? LockHolder::Gone : LockHolder::Unusable;
        holder.reason = systemReason(errno);
        return holder;
    }
    QByteArray text;
    readUpTo(fd, 4096, text);
    ::close(fd);
    const QList<QByteArray> lines = text.split('\n');
    bool isNumber = false;
    holder.pid = lines.value(0).toLongLong(&isNumber);
    if (!isNumber || holder.pid <= 0) {
        holder.reason = QStringLiteral("it names no process");
        return holder;
    }
    const QByteArray host = lines.value(2);
    const QByteArray machine = lines.value(3);
    const QByteArray boot = lines.value(4);
    bool sameHost = host.isEmpty() || host == QSysInfo::machineHostName().toUtf8();
    if (!machine.isEmpty() && !QSysInfo::machineUniqueId().isEmpty())
        sameHost = machine == QSysInfo::machineUniqueId();
    if (!sameHost) {
        holder.kind = LockHolder::Live;
        return holder;
    }
    const bool rebooted = !boot.isEmpty() && boot != QSysInfo::bootUniqueId();
    const bool ended = rebooted || (::kill(pid_t(holder.pid), 0) != 0 && errno == ESRCH);
    holder.kind = ended ? LockHolder::Ended : LockHolder::Live;
    return holder;
}

// Takes lock (the lock file beside path) within waitMs; false with
// outcome's status and reason set when another process holds it or it
// cannot be used (Locked), or it cannot be made (Failed). A lock file that
// names a process of this host that has ended is removed, also another
// user's where the folder allows it; a live holder's lock is never taken.
bool takeLock(QLockFile &lock, const QByteArray &lockPath, int waitMs, WriteOutcome &outcome)
{
    // Never stale by age alone: a live holder may keep it for long.
    lock.setStaleLockTime(0);
    QDeadlineTimer deadline(std::max(waitMs, 0));
    LockHolder holder;
    for (;;) {
        errno = 0;
        const bool taken = lock.tryLock(0);
        const int lockErrno = errno;
        noteStep();
        if (taken)
            return true;
        if (lock.error() != QLockFile::LockFailedError) {
            // QLockFile keeps no errno: the folder tells why, then the errno
            // its failed call left.
            const QByteArray folder = folderOf(lockPath);
            const int why = ::access(folder.constData(), W_OK) != 0 ? errno
                            : lockErrno                             ? lockErrno
                                                                    : EIO;
            outcome.status = WriteOutcome::Failed;
            outcome.reason =
                QStringLiteral("its lock file cannot be made: %1").arg(systemReason(why));
            return false;
        }
        holder = holderOf(lockPath);
        if (holder.kind == LockHolder::Ended) {
            if (::unlink(lockPath.constData()) == 0 || errno == ENOENT)
                continue;
            holder.kind = LockHolder::Unusable;
            holder.reason = QStringLiteral("it names process %1, which has ended, and cannot be "
                                           "removed: %2")
                                .arg(holder.pid)
                                .arg(systemReason(errno));
        }
        if (holder.kind == LockHolder::Gone)
            continue;
        if (deadline.hasExpired())
            break;
        sleepMs(std::min<qint64>(50, std::max<qint64>(deadline.remainingTime(), 1)));
    }
    outcome.status = WriteOutcome::Locked;
    outcome.reason = holder.kind == LockHolder::Live
                         ? QStringLiteral("locked by another program (process %1)").arg(holder.pid)
                         : QStringLiteral("its lock file %1 cannot be used: %2")
                               .arg(QFile::decodeName(lockPath), holder.reason);
    return false;
}

QByteArray lockPathOf(const QByteArray &path)
{
    return path + ".lock";
}

// The lock beside path (the settings path, links not followed), taken within
// waitMs; null, with outcome's status and reason set, when it was not.
std::unique_ptr<QLockFile> lockOf(const QByteArray &path, int waitMs, WriteOutcome &outcome)
{
    const QByteArray lockPath = lockPathOf(path);
    auto lock = std::make_unique<QLockFile>(QFile::decodeName(lockPath));
    if (!takeLock(*lock, lockPath, waitMs, outcome))
        return nullptr;
    return lock;
}

// Why an existing target cannot be written over; empty when it can.
QString unwritableReason(const QByteArray &target, const struct stat &st)
{
    if (S_ISDIR(st.st_mode))
        return systemReason(EISDIR);
    if (!S_ISREG(st.st_mode))
        return notRegularReason();
    if (::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0)
        return systemReason(errno);
    return QString();
}

// Waits until the file at path (links followed) may be read whole: at once
// when it is missing, is the version known or one this process wrote;
// otherwise once it has held still (SettleWatch). False when it kept
// changing for limitMs.
bool waitUntilSettled(const QByteArray &path, const FileStamp &known, int limitMs)
{
    const QByteArray target = finalTarget(path);
    SettleWatch settle;
    QElapsedTimer settling;
    settling.start();
    for (;;) {
        const FileStamp current = stampOf(target);
        if (!current.exists || current == known || wroteVersion(target, current))
            return true;
        const qint64 left = settle.msLeft(current, FileStamp());
        if (left <= 0)
            return true;
        if (settling.elapsed() >= limitMs)
            return false;
        sleepMs(std::min<qint64>(left, 100));
        noteStep();
    }
}

// The outcome of a replacement that is in place.
WriteOutcome writtenOutcome(const Replaced &replaced)
{
    WriteOutcome outcome;
    outcome.status = WriteOutcome::Written;
    outcome.stamp = replaced.written;
    outcome.durable = replaced.durable;
    return outcome;
}

} // namespace

FileStamp stampOf(const QByteArray &path)
{
    struct statx status;
    if (statusOf(AT_FDCWD, path.constData(), 0, status) != 0)
        return FileStamp();
    return stampOfStatus(status);
}

qint64 SettleWatch::msLeft(const FileStamp &stamp, const FileStamp &known)
{
    if (!stamp.exists || (known.exists && !stamp.sameFile(known)))
        return 0;
    if (stamp != m_seen || !m_since.isValid()) {
        m_seen = stamp;
        m_since.start();
    }
    timespec now;
    ::clock_gettime(CLOCK_REALTIME, &now);
    const qint64 changedAgo = (qint64(now.tv_sec) - stamp.changeSeconds) * 1000 +
                              (qint64(now.tv_nsec) - stamp.changeNanoseconds) / 1000000;
    const qint64 held = std::max(changedAgo, m_since.elapsed());
    return std::max<qint64>(0, kSettleMs - held);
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
        struct statx before;
        if (const int error = statusOf(AT_FDCWD, path.constData(), 0, before)) {
            if (error == ENOENT || error == ENOTDIR) {
                result.status = ReadResult::Missing;
                result.stamp = FileStamp();
                return result;
            }
            return unreadable(systemReason(error));
        }
        result.stamp = stampOfStatus(before);
        if (S_ISDIR(before.stx_mode))
            return unreadable(systemReason(EISDIR));
        if (!S_ISREG(before.stx_mode))
            return unreadable(notRegularReason());
        if (qint64(before.stx_size) > kMaxReadBytes)
            return unreadable(systemReason(EFBIG));
        // Without blocking: a FIFO swapped in after the look above must not
        // hang the read.
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (fd < 0) {
            if (errno == ENOENT)
                continue; // removed between the two looks: look again
            return unreadable(systemReason(errno));
        }
        struct statx opened;
        if (statusOfOpen(fd, opened) != 0 || !S_ISREG(opened.stx_mode)) {
            ::close(fd);
            return unreadable(notRegularReason());
        }
        if (readPauseSeam)
            readPauseSeam(attempt);
        // One byte more than the size found tells a file that grew meanwhile.
        QByteArray text;
        const int error = readUpTo(fd, qint64(before.stx_size) + 1, text);
        const bool sameOpened =
            statusOfOpen(fd, opened) == 0 && stampOfStatus(opened) == result.stamp;
        ::close(fd);
        if (error)
            return unreadable(systemReason(error));
        // Written to in place while read (a restore with cat, a sync tool), or
        // replaced: what was read may be a part of either version.
        if (!sameOpened || stampOf(path) != result.stamp || text.size() != qint64(before.stx_size))
            continue;
        result.status = ReadResult::Read;
        result.text = std::move(text);
        return result;
    }
    return unreadable(keptChangingReason());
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

    // The versions this writer and its caller know; any other is another
    // program's, which may still be writing it in place.
    const FileStamp known = cache.valid         ? cache.stamp
                            : request.knownValid ? request.known
                                                 : FileStamp();
    auto isKnown = [&](const FileStamp &stamp) {
        return (cache.valid && cache.stamp == stamp) ||
               (request.knownValid && request.known == stamp);
    };
    SettleWatch settle;
    QElapsedTimer settling;
    settling.start();
    std::unique_ptr<QLockFile> lock;
    for (int attempt = 0;; ++attempt) {
        const FileStamp current = stampOf(target);
        const qint64 left = isKnown(current) ? 0 : settle.msLeft(current, known);
        if (left > 0) {
            if (settling.elapsed() >= request.settleLimitMs)
                return fail(WriteOutcome::NotRead, keptChangingReason());
            sleepMs(std::min<qint64>(left, 100));
            noteStep();
            continue;
        }
        lock = lockOf(request.path, request.lockWaitMs, outcome);
        if (!lock)
            return fail(outcome.status, outcome.reason);
        // Held still while the lock was taken (or it keeps being replaced
        // whole, which a read under the lock copes with).
        if (stampOf(target) == current || attempt + 1 >= kReadAttempts)
            break;
        lock.reset();
    }

    struct stat old;
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (exists && ::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0)
        return fail(WriteOutcome::Failed, systemReason(errno));

    // Gone under a caller that holds it: only the caller has all it had.
    if (!exists && request.holdsFile && !request.whole)
        return fail(WriteOutcome::Vanished, QString());

    // Somebody else's version, or none read yet: read it whole first. A
    // missing file takes what the caller holds of it, never less.
    bool reread = false;
    FileStamp readStamp;
    if (!exists || !cache.valid || cache.stamp != stampOf(target)) {
        ReadResult read;
        if (exists)
            read = readWhole(target);
        if (read.status == ReadResult::Unreadable)
            return fail(WriteOutcome::NotRead, read.reason);
        const bool missing = read.status == ReadResult::Missing;
        cache.entries = !missing            ? IniFile::parse(read.text)
                        : request.whole ? request.base
                                            : IniFile::Entries();
        cache.stamp = read.stamp;
        cache.valid = true;
        // What the caller holds needs no adopting.
        reread = !missing;
        readStamp = read.stamp;
    }
    request.changes.layOver(cache.entries);

    const Replaced replaced =
        replaceWith(target, IniFile::serialize(cache.entries), exists ? &old : nullptr);
    if (replaced.error)
        return fail(WriteOutcome::Failed, systemReason(replaced.error));
    outcome = writtenOutcome(replaced);
    cache.stamp = replaced.written;
    outcome.adopt = reread && (!request.knownValid || readStamp != request.known);
    if (outcome.adopt)
        outcome.entries = cache.entries;
    return outcome;
}

WriteOutcome replaceWhole(const QByteArray &source, const QByteArray &destination, int lockWaitMs,
                          const FileStamp &knownSource, int settleLimitMs)
{
    WriteOutcome outcome;
    if (!waitUntilSettled(source, knownSource, settleLimitMs)) {
        outcome.status = WriteOutcome::NotRead;
        outcome.reason = keptChangingReason();
        return outcome;
    }
    const ReadResult read = readWhole(source);
    if (read.status != ReadResult::Read) {
        outcome.status = WriteOutcome::NotRead;
        outcome.reason = read.status == ReadResult::Missing ? systemReason(ENOENT) : read.reason;
        return outcome;
    }
    // Temporary files of panels that died copying over this destination.
    removeStaleTemporaries(destination);
    const QByteArray target = finalTarget(destination);
    if (const int error = makeFolders(target)) {
        outcome.reason = systemReason(error);
        return outcome;
    }
    const std::unique_ptr<QLockFile> lock = lockOf(destination, lockWaitMs, outcome);
    if (!lock)
        return outcome;
    struct stat old;
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (exists) {
        outcome.reason = unwritableReason(target, old);
        if (!outcome.reason.isEmpty())
            return outcome;
    }
    const Replaced replaced = replaceWith(target, read.text, exists ? &old : nullptr);
    if (replaced.error) {
        outcome.reason = systemReason(replaced.error);
        return outcome;
    }
    return writtenOutcome(replaced);
}

WriteOutcome removeWhole(const QByteArray &path, int lockWaitMs)
{
    WriteOutcome outcome;
    const QByteArray target = finalTarget(path);
    struct stat st;
    if (::stat(target.constData(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            outcome.status = WriteOutcome::Written;
            return outcome;
        }
        outcome.reason = systemReason(errno);
        return outcome;
    }
    if (S_ISDIR(st.st_mode)) {
        outcome.reason = systemReason(EISDIR);
        return outcome;
    }
    const std::unique_ptr<QLockFile> lock = lockOf(path, lockWaitMs, outcome);
    if (!lock)
        return outcome;
    const bool unlinked = ::unlink(target.constData()) == 0 || errno == ENOENT;
    const int unlinkErrno = errno;
    noteStep();
    if (!unlinked) {
        outcome.reason = systemReason(unlinkErrno);
        return outcome;
    }
    rememberWritten(target, FileStamp());
    Replaced removed;
    removed.durable = syncFolder(folderOf(target)) == 0;
    return writtenOutcome(removed);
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

qint64 stepClockMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void noteStep()
{
    if (isWriterThread)
        lastStep.store(stepClockMs(), std::memory_order_relaxed);
}

qint64 lastStepAt()
{
    return lastStep.load(std::memory_order_relaxed);
}

} // namespace SettingsDisk
