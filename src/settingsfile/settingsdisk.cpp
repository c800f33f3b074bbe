#include "settingsdisk.h"

#include "settingslock.h"
#include "settingsreplace.h"

#include <QElapsedTimer>
#include <QLockFile>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SettingsDisk {

namespace {

// The outcome of a replacement that is in place.
WriteOutcome writtenOutcome(const Replaced &replaced)
{
    WriteOutcome outcome;
    outcome.status = WriteOutcome::Written;
    outcome.stamp = replaced.written;
    outcome.durable = replaced.durable;
    return outcome;
}

WriteOutcome refused(WriteOutcome::Status status, const QString &reason)
{
    WriteOutcome outcome;
    outcome.status = status;
    outcome.reason = reason;
    return outcome;
}

// Why the lock was not taken, as an outcome.
WriteOutcome lockRefused(const LockAttempt &lock)
{
    switch (lock.status) {
    case LockAttempt::Held:
        return refused(WriteOutcome::Locked, lock.reason);
    case LockAttempt::CalledOff:
        return refused(WriteOutcome::CalledOff, QString());
    case LockAttempt::Taken:
    case LockAttempt::Failed:
        break;
    }
    return refused(WriteOutcome::Failed, lock.reason);
}

// Takes the lock beside the settings path once the target holds still: a
// version this writer or its caller knows at once, another program's once
// it has settled (within the request's limit). Null with outcome set when
// it was not taken.
std::unique_ptr<QLockFile> lockSettled(const WriteRequest &request, const WriteCache &cache,
                                       const QByteArray &target, const WriterContext &context,
                                       WriteOutcome &outcome)
{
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
    for (int attempt = 0;; ++attempt) {
        const FileStamp current = stampOf(target);
        const qint64 left = isKnown(current) ? 0 : settle.msLeft(current, known);
        if (left > 0) {
            if (context.calledOff()) {
                outcome = refused(WriteOutcome::CalledOff, QString());
                return nullptr;
            }
            if (settling.elapsed() >= request.settleLimitMs) {
                outcome = refused(WriteOutcome::NotRead, keptChangingReason());
                return nullptr;
            }
            sleepMs(std::min<qint64>(left, 100));
            noteStep();
            continue;
        }
        LockAttempt lock = lockBeside(request.path, request.lockWaitMs, context);
        if (lock.status != LockAttempt::Taken) {
            outcome = lockRefused(lock);
            return nullptr;
        }
        // Held still while the lock was taken (or it keeps being replaced
        // whole, which a read under the lock copes with).
        if (stampOf(target) == current || attempt + 1 >= kReadAttempts)
            return std::move(lock.lock);
    }
}

// What the write lays its changes over, in cache: the file as the writer
// knows it, read again when somebody else changed it, or, when it is
// missing, what the caller holds of it. readStamp: the version read, when
// it was read now. False with outcome set when it cannot be read.
bool baseOfWrite(const WriteRequest &request, WriteCache &cache, const QByteArray &target,
                 bool exists, FileStamp *readStamp, WriteOutcome &outcome)
{
    if (exists && cache.valid && cache.stamp == stampOf(target))
        return true;
    ReadResult read;
    if (exists)
        read = readWhole(target);
    if (read.status == ReadResult::Unreadable) {
        outcome = refused(WriteOutcome::NotRead, read.reason);
        return false;
    }
    const bool missing = read.status == ReadResult::Missing;
    cache.entries = !missing       ? IniFile::parse(read.text)
                    : request.whole ? request.base
                                    : IniFile::Entries();
    cache.stamp = read.stamp;
    cache.valid = true;
    // What the caller holds needs no adopting.
    if (!missing)
        *readStamp = read.stamp;
    return true;
}

} // namespace

void Changes::layOver(IniFile::Entries &entries) const
{
    for (auto it = weak.cbegin(); it != weak.cend(); ++it) {
        if (!entries.contains(it.key()))
            entries.insert(it.key(), it.value());
    }
    for (auto it = strong.cbegin(); it != strong.cend(); ++it)
        entries.insert(it.key(), it.value());
}

WriteOutcome writeBack(const WriteRequest &request, WriteCache &cache, WriterContext &context)
{
    WriteOutcome outcome;
    auto fail = [&](const WriteOutcome &why) {
        cache.valid = false;
        return why;
    };
    const QByteArray target = finalTarget(request.path);
    if (const int error = makeFolders(target))
        return fail(refused(WriteOutcome::Failed, systemReason(error)));
    const std::unique_ptr<QLockFile> lock = lockSettled(request, cache, target, context, outcome);
    if (!lock)
        return fail(outcome);

    struct stat old;
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (exists && ::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0)
        return fail(refused(WriteOutcome::Failed, systemReason(errno)));
    // Gone under a caller that holds it: only the caller has all it had.
    if (!exists && request.holdsFile && !request.whole)
        return fail(refused(WriteOutcome::Vanished, QString()));
    FileStamp readStamp;
    if (!baseOfWrite(request, cache, target, exists, &readStamp, outcome))
        return fail(outcome);
    request.changes.layOver(cache.entries);

    const Replaced replaced =
        replaceWith(target, IniFile::serialize(cache.entries), exists ? &old : nullptr, context);
    if (replaced.error)
        return fail(refused(WriteOutcome::Failed, systemReason(replaced.error)));
    outcome = writtenOutcome(replaced);
    cache.stamp = replaced.written;
    outcome.adopt = readStamp.exists && (!request.knownValid || readStamp != request.known);
    if (outcome.adopt)
        outcome.entries = cache.entries;
    return outcome;
}

WriteOutcome replaceWhole(const QByteArray &source, const QByteArray &destination, int lockWaitMs,
                          WriterContext &context, const FileStamp &knownSource, int settleLimitMs)
{
    if (!waitUntilSettled(source, knownSource, settleLimitMs, context))
        return context.calledOff() ? refused(WriteOutcome::CalledOff, QString())
                                   : refused(WriteOutcome::NotRead, keptChangingReason());
    const ReadResult read = readWhole(source);
    if (read.status != ReadResult::Read)
        return refused(WriteOutcome::NotRead,
                       read.status == ReadResult::Missing ? systemReason(ENOENT) : read.reason);
    // Temporary files of panels that died copying over this destination.
    removeStaleTemporaries(destination, context.place);
    const QByteArray target = finalTarget(destination);
    if (const int error = makeFolders(target))
        return refused(WriteOutcome::Failed, systemReason(error));
    const LockAttempt lock = lockBeside(destination, lockWaitMs, context);
    if (lock.status != LockAttempt::Taken)
        return lockRefused(lock);
    struct stat old;
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (exists) {
        const QString unwritable = unwritableReason(target, old);
        if (!unwritable.isEmpty())
            return refused(WriteOutcome::Failed, unwritable);
    }
    const Replaced replaced = replaceWith(target, read.text, exists ? &old : nullptr, context);
    if (replaced.error)
        return refused(WriteOutcome::Failed, systemReason(replaced.error));
    return writtenOutcome(replaced);
}

WriteOutcome removeWhole(const QByteArray &path, int lockWaitMs, WriterContext &context)
{
    const QByteArray target = finalTarget(path);
    struct stat st;
    if (::stat(target.constData(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return writtenOutcome(Replaced());
        return refused(WriteOutcome::Failed, systemReason(errno));
    }
    if (S_ISDIR(st.st_mode))
        return refused(WriteOutcome::Failed, systemReason(EISDIR));
    const LockAttempt lock = lockBeside(path, lockWaitMs, context);
    if (lock.status != LockAttempt::Taken)
        return lockRefused(lock);
    const bool unlinked = ::unlink(target.constData()) == 0 || errno == ENOENT;
    const int unlinkErrno = errno;
    noteStep();
    if (!unlinked)
        return refused(WriteOutcome::Failed, systemReason(unlinkErrno));
    context.rememberWritten(target, FileStamp());
    Replaced removed;
    removed.durable = syncFolder(folderOf(target)) == 0;
    return writtenOutcome(removed);
}

} // namespace SettingsDisk
