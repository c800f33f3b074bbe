#include "settingslock.h"

#include "diskprogress.h"
#include "settingspaths.h"
#include "settingsread.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QList>
#include <QLockFile>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SettingsDisk {

// A link-time seam: a test that defines it runs it when a lock file was found
// dead and is about to be removed, so that two panels clear one at once. The
// panel does not.
void lockClearPauseSeam() __attribute__((weak));

namespace {

// The lock file's text as QLockFile writes it: process id, program,
// host name, then (Qt 5.10 on) machine id and boot id, a line each.
struct LockText {
    qint64 pid = 0; // 0: it names no process
    QByteArray program;
    QByteArray host;
    QByteArray machine;
    QByteArray boot;
};

LockText parsed(const QByteArray &text)
{
    const QList<QByteArray> lines = text.split('\n');
    LockText lock;
    bool isNumber = false;
    lock.pid = std::max<qint64>(0, lines.value(0).toLongLong(&isNumber));
    if (!isNumber)
        lock.pid = 0;
    lock.program = lines.value(1);
    lock.host = lines.value(2);
    lock.machine = lines.value(3);
    lock.boot = lines.value(4);
    return lock;
}

// Whether the text speaks of this host: its host name and its machine id,
// each where it is known on both sides.
bool ofThisHost(const LockText &lock)
{
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    const QByteArray machine = QSysInfo::machineUniqueId();
    return (lock.host.isEmpty() || lock.host == host) &&
           (lock.machine.isEmpty() || machine.isEmpty() || lock.machine == machine);
}

// The file name of the program process pid runs; empty when it cannot be told.
QByteArray programOf(qint64 pid)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/%lld/exe", static_cast<long long>(pid));
    char target[PATH_MAX];
    const ssize_t n = ::readlink(link, target, sizeof target);
    if (n <= 0 || n >= ssize_t(sizeof target))
        return QByteArray();
    return nameOf(QByteArray(target, int(n)));
}

// Whether a lock file nobody holds natively, with this text and age (ms),
// was left by a holder that has ended.
bool holderEnded(const LockText &lock, qint64 ageMs)
{
    if (lock.pid == 0)
        return std::abs(ageMs) > kUnnamedLockStaleMs;
    if (!ofThisHost(lock))
        return false;
    if (!lock.boot.isEmpty() && lock.boot != QSysInfo::bootUniqueId())
        return true; // it ran before this host's last boot
    if (::kill(pid_t(lock.pid), 0) != 0 && errno == ESRCH)
        return true;
    // The process id now names another program (QLockFile's own test).
    const QByteArray program = programOf(lock.pid);
    return !program.isEmpty() && !lock.program.isEmpty() && program != nameOf(lock.program);
}

// Takes the native locks a QLockFile holder keeps (flock, then a lock of the
// whole file by fcntl, a read lock where the file is open for reading only);
// 0, EWOULDBLOCK when somebody holds them, or why they cannot be taken.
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

// What a look at a lock file found.
struct LockLook {
    enum Kind {
        Gone,     // no lock file (any more), or another took its place: try again
        Cleared,  // its holder had ended: removed
        Live,     // a live holder (pid, and host when another's)
        Unusable, // not a lock file anybody can take: reason says why
    };
    Kind kind = Gone;
    LockText holder;
    QString reason;
};

// Removes the lock file open as fd (its native locks held here) when the path
// still names it, while no other process removes it; Cleared, Gone, or
// Unusable with why.
LockLook removeDead(const QByteArray &lockPath, int fd)
{
    LockLook look;
    // Removals one at a time, as QLockFile serialises them.
    QLockFile removing(QFile::decodeName(lockPath + ".rmlock"));
    if (!removing.tryLock(0))
        return look; // another process is removing it: look again
    struct stat named;
    struct stat opened;
    if (::lstat(lockPath.constData(), &named) != 0 || ::fstat(fd, &opened) != 0 ||
        named.st_dev != opened.st_dev || named.st_ino != opened.st_ino)
        return look;
    if (lockClearPauseSeam)
        lockClearPauseSeam();
    const bool removed = ::unlink(lockPath.constData()) == 0 || errno == ENOENT;
    const int error = errno;
    noteStep();
    if (removed) {
        look.kind = LockLook::Cleared;
        return look;
    }
    look.kind = LockLook::Unusable;
    look.reason = QStringLiteral("its holder has ended, and it cannot be removed: %1")
                      .arg(systemReason(error));
    return look;
}

LockLook lookAt(const QByteArray &lockPath)
{
    LockLook look;
    bool writable = true;
    Opened opened = openRegular(lockPath, O_RDWR, false);
    if (opened.fd < 0 && opened.error == EACCES) {
        writable = false;
        opened = openRegular(lockPath, O_RDONLY, false);
    }
    if (opened.fd < 0) {
        if (opened.error != ENOENT) {
            look.kind = LockLook::Unusable;
            look.reason = reasonNotOpened(opened);
        }
        return look;
    }
    QByteArray text;
    readUpTo(opened.fd, 4096, text);
    look.holder = parsed(text);
    const int native = takeNativeLocks(opened.fd, writable);
    if (native == EWOULDBLOCK) {
        look.kind = LockLook::Live;
    } else if (native != 0) {
        look.kind = LockLook::Unusable;
        look.reason = QStringLiteral("it cannot be locked: %1").arg(systemReason(native));
    } else {
        const qint64 ageMs = QDateTime::fromMSecsSinceEpoch(opened.stamp.seconds * 1000 +
                                                            opened.stamp.nanoseconds / 1000000)
                                 .msecsTo(QDateTime::currentDateTimeUtc());
        if (holderEnded(look.holder, ageMs)) {
            look = removeDead(lockPath, opened.fd);
        } else if (look.holder.pid == 0) {
            look.kind = LockLook::Unusable;
            look.reason = QStringLiteral("it names no process");
        } else {
            look.kind = LockLook::Live;
        }
    }
    // Closing lets go of the native locks taken here.
    ::close(opened.fd);
    return look;
}

QString heldReason(const QByteArray &lockPath, const LockLook &look)
{
    if (look.kind == LockLook::Unusable)
        return QStringLiteral("its lock file %1 cannot be used: %2")
            .arg(QFile::decodeName(lockPath), look.reason);
    if (look.holder.pid == 0)
        return QStringLiteral("locked by another program");
    if (!ofThisHost(look.holder))
        return QStringLiteral("locked by another program (process %1 on %2)")
            .arg(look.holder.pid)
            .arg(QString::fromUtf8(look.holder.host));
    return QStringLiteral("locked by another program (process %1)").arg(look.holder.pid);
}

// Why the lock file cannot be made: QLockFile keeps no errno, so the folder
// tells first, then the errno its failed call left.
QString unmakeableReason(const QByteArray &lockPath, int lockErrno)
{
    const QByteArray folder = folderOf(lockPath);
    const int why = ::access(folder.constData(), W_OK) != 0 ? errno : lockErrno ? lockErrno : EIO;
    return QStringLiteral("its lock file cannot be made: %1").arg(systemReason(why));
}

} // namespace

LockAttempt lockBeside(const QByteArray &path, int waitMs, const WriterContext &context)
{
    const QByteArray lockPath = path + ".lock";
    LockAttempt attempt;
    attempt.lock = std::make_unique<QLockFile>(QFile::decodeName(lockPath));
    // Never stale by age alone: a live holder may keep it for long.
    attempt.lock->setStaleLockTime(0);
    QDeadlineTimer deadline(std::max(waitMs, 0));
    LockLook look;
    for (;;) {
        if (context.calledOff()) {
            attempt.status = LockAttempt::CalledOff;
            attempt.lock.reset();
            return attempt;
        }
        // Past the deadline, one last try.
        const bool last = deadline.hasExpired();
        bool taken = false;
        int lockErrno = 0;
        {
            const StepsUnnoted held;
            errno = 0;
            taken = attempt.lock->tryLock(0);
            lockErrno = errno;
        }
        if (taken) {
            noteStep();
            attempt.status = LockAttempt::Taken;
            return attempt;
        }
        if (attempt.lock->error() != QLockFile::LockFailedError) {
            noteStep();
            attempt.reason = unmakeableReason(lockPath, lockErrno);
            attempt.lock.reset();
            return attempt;
        }
        {
            const StepsUnnoted held;
            look = lookAt(lockPath);
        }
        if (look.kind == LockLook::Cleared)
            noteStep();
        if (last)
            break;
        if (look.kind != LockLook::Gone && look.kind != LockLook::Cleared)
            sleepMs(std::min<qint64>(50, std::max<qint64>(deadline.remainingTime(), 1)));
    }
    attempt.status = LockAttempt::Held;
    attempt.reason = look.kind == LockLook::Gone || look.kind == LockLook::Cleared
                         ? QStringLiteral("locked by another program")
                         : heldReason(lockPath, look);
    attempt.lock.reset();
    return attempt;
}

} // namespace SettingsDisk
