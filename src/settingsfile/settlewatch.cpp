/*
 * Tells whether a file another program changed may be read yet. SettleWatch measures how long one
 * stamp has held still, and waitUntilSettled polls the target's stamp on the writer thread until
 * it may be read, the job is called off or limitMs passes. A missing, known or self-written
 * version returns at once.
 */
#include "settlewatch.h"

#include "diskprogress.h"

#include <algorithm>
#include <ctime>

namespace SettingsDisk {

qint64 SettleWatch::msLeft(const FileStamp &stamp, const FileStamp &known)
{
    // A missing file, or one that is not the same file as the known version (a replacement by
    // rename), is whole now.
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
    // The longer of the two counts, so a future change time cannot hold it up. Example: changed
    // 1500 ms ago and watched for 300 ms gives held 1500 and 500 ms left.
    const qint64 held = std::max(changedAgo, m_since.elapsed());
    return std::max<qint64>(0, kSettleMs - held);
}

Settled waitUntilSettled(const QByteArray &target, const KnownVersions &known, int limitMs,
                         const WriterContext &context)
{
    // The version a rewrite in place is told from a replacement by.
    const FileStamp before = known.writer.exists ? known.writer : known.caller;
    SettleWatch watch;
    QElapsedTimer settling;
    settling.start();
    Settled settled;
    for (;;) {
        const FileStamp current = stampOf(target);
        const bool whole = !current.exists || current == known.writer ||
                           current == known.caller || context.wroteVersion(target, current);
        const qint64 left = whole ? 0 : watch.msLeft(current, before);
        if (left <= 0) {
            settled.stamp = current;
            return settled;
        }
        if (context.calledOff()) {
            settled.status = Settled::CalledOff;
            return settled;
        }
        if (settling.elapsed() >= limitMs) {
            settled.status = Settled::KeptChanging;
            return settled;
        }
        // Naps of at most 100 ms, so a call-off or the limit is noticed soon.
        sleepMs(std::min<qint64>(left, 100));
        noteStep();
    }
}

} // namespace SettingsDisk
