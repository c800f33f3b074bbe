#include "settingsdisk.h"

#include "owncopy.h"
#include "settingslock.h"
#include "settingsreplace.h"

#include <algorithm>
#include <cerrno>
#include <optional>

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
std::unique_ptr<LockFile> lockSettled(const WriteRequest &request, const WriteCache &cache,
                                      const QByteArray &target, const WriterContext &context,
                                      WriteOutcome &outcome)
{
    KnownVersions known;
    if (cache.valid)
        known.writer = cache.stamp;
    if (request.holding == Holding::File)
        known.caller = request.known;
    for (int attempt = 0;; ++attempt) {
        const Settled settled =
            waitUntilSettled(target, known, request.settleLimitMs, context);
        if (settled.status != Settled::Yes) {
            outcome = settled.status == Settled::CalledOff
                          ? refused(WriteOutcome::CalledOff, QString())
                          : refused(WriteOutcome::NotRead, keptChangingReason());
            return nullptr;
        }
        LockAttempt lock = lockBeside(request.path, request.lockWaitMs, context);
        if (lock.status != LockAttempt::Taken) {
            outcome = lockRefused(lock);
            return nullptr;
        }
        // Held still while the lock was taken (or it keeps being replaced
        // whole, which a read under the lock copes with).
        if (stampOf(target) == settled.stamp || attempt + 1 >= kReadAttempts)
            return std::move(lock.lock);
    }
}

// The one check of an existing target, as the refusal it makes; none when
// it may be replaced or removed. asRead: what is not a regular file counts
// as unreadable (a write-back reads it first).
std::optional<WriteOutcome> refusalOf(const QByteArray &target, const struct stat &st, bool asRead)
{
    const TargetCheck check = checkTarget(target, st);
    switch (check.verdict) {
    case TargetCheck::Fine:
        break;
    case TargetCheck::NotRegular:
        return refused(asRead ? WriteOutcome::NotRead : WriteOutcome::Failed, check.reason);
    case TargetCheck::Unwritable:
        return refused(WriteOutcome::Failed, check.reason);
    }
    return std::nullopt;
}

// What the write lays its changes over, in cache: the file as the writer
// knows it, read again when somebody else changed it, or, when the read
// finds it missing, what the caller holds of it: all of it, or nothing when
// it holds none. readStamp: the version read, when it was read now. False
// with outcome set when it cannot be read, or when it is gone under a
// caller that holds it and did not send all it has (Vanished). exists: the
// file was there at the last look; false afterwards when the read found it
// gone.
bool baseOfWrite(const WriteRequest &request, WriteCache &cache, const QByteArray &target,
                 bool &exists, FileStamp *readStamp, WriteOutcome &outcome)
{
    if (exists && cache.valid && cache.stamp == stampOf(target))
        return true;
    const ReadResult read = exists ? readWhole(target) : ReadResult();
    if (read.status == ReadResult::Unreadable) {
        outcome = refused(WriteOutcome::NotRead, read.reason);
        return false;
    }
    if (read.status == ReadResult::Missing) {
        // Decided from the read itself: a file gone between any look and it
        // is gone. Only the caller has all it held.
        exists = false;
        if (holdsFile(request.holding) && request.holding != Holding::FileVanished) {
            outcome = refused(WriteOutcome::Vanished, QString());
            return false;
        }
        cache.entries =
            request.holding == Holding::FileVanished ? request.base : IniFile::Entries();
    } else {
        cache.entries = IniFile::parse(read.text);
        // What the caller holds needs no adopting.
        *readStamp = read.stamp;
    }
    cache.stamp = read.stamp;
    cache.valid = true;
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
    const std::unique_ptr<LockFile> lock = lockSettled(request, cache, target, context, outcome);
    if (!lock)
        return fail(outcome);

    struct stat old;
    bool exists = ::stat(target.constData(), &old) == 0;
    if (exists) {
        if (const std::optional<WriteOutcome> refusal = refusalOf(target, old, true))
            return fail(*refusal);
    }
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
    outcome.adopt = readStamp.exists &&
                    !(request.holding == Holding::File && readStamp == request.known);
    if (outcome.adopt)
        outcome.entries = ownCopy(cache.entries);
    return outcome;
}

WriteOutcome replaceWhole(const QByteArray &source, const QByteArray &destination, int lockWaitMs,
                          WriterContext &context, const FileStamp &knownSource, int settleLimitMs)
{
    KnownVersions known;
    known.caller = knownSource;
    const Settled settled = waitUntilSettled(finalTarget(source), known, settleLimitMs, context);
    if (settled.status == Settled::CalledOff)
        return refused(WriteOutcome::CalledOff, QString());
    if (settled.status == Settled::KeptChanging)
        return refused(WriteOutcome::NotRead, keptChangingReason());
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
        if (const std::optional<WriteOutcome> refusal = refusalOf(target, old, false))
            return *refusal;
    }
    const Replaced replaced = replaceWith(target, read.text, exists ? &old : nullptr, context);
    if (replaced.error)
        return refused(WriteOutcome::Failed, systemReason(replaced.error));
    return writtenOutcome(replaced);
}

WriteOutcome removeWhole(const QByteArray &path, int lockWaitMs, WriterContext &context)
{
    WriteOutcome removed;
    removed.status = WriteOutcome::Removed;
    const QByteArray target = finalTarget(path);
    struct stat st;
    if (::stat(target.constData(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return removed;
        return refused(WriteOutcome::Failed, systemReason(errno));
    }
    if (const std::optional<WriteOutcome> refusal = refusalOf(target, st, false))
        return *refusal;
    const LockAttempt lock = lockBeside(path, lockWaitMs, context);
    if (lock.status != LockAttempt::Taken)
        return lockRefused(lock);
    // Under the lock, what stands there now is what goes: checked again.
    if (::stat(target.constData(), &st) != 0)
        return removed;
    if (const std::optional<WriteOutcome> refusal = refusalOf(target, st, false))
        return *refusal;
    const bool unlinked = ::unlink(target.constData()) == 0 || errno == ENOENT;
    const int unlinkErrno = errno;
    noteStep();
    if (!unlinked)
        return refused(WriteOutcome::Failed, systemReason(unlinkErrno));
    context.rememberWritten(target, FileStamp());
    removed.durable = syncFolder(folderOf(target)) == 0;
    return removed;
}

} // namespace SettingsDisk
