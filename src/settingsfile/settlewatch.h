// Whether a file another program changed may be read yet: one rewritten in
// place may be half written (a restore piped from a slow source pauses
// mid-file), so it is read only once it has held still. One wait serves
// every step that reads such a file: a write-back before it merges, a copy
// before it reads its source.
#pragma once

#include "filestamp.h"
#include "writercontext.h"

#include <QByteArray>
#include <QElapsedTimer>

namespace SettingsDisk {

// How long, in ms, a file another program rewrote in place must hold still
// before it is read.
constexpr int kSettleMs = 2000;
// How long a writer waits at most for a file that never holds still (a
// request may ask for less).
constexpr int kSettleLimitMs = 10000;

// Tells how long a changed file has yet to hold still. A file replaced by a
// rename is whole the moment it appears and needs no wait; one rewritten in
// place (the inode of the version known before, or a file that appeared
// where none was known) has held still once its change time lies kSettleMs
// in the past or this watch has seen the same stamp for kSettleMs (a change
// time in the future cannot hold it up longer).
class SettleWatch
{
public:
    // ms left before stamp may be read; 0 when it may be read now. known: the
    // version read or written before (exists false when none).
    qint64 msLeft(const FileStamp &stamp, const FileStamp &known);

private:
    FileStamp m_seen;
    QElapsedTimer m_since;
};

// The versions of a file a step knows whole: what the writer holds of it,
// what its caller read or wrote (exists false where there is none).
struct KnownVersions {
    FileStamp writer;
    FileStamp caller;
};

struct Settled {
    enum Status {
        Yes,          // it may be read now (or it is missing)
        KeptChanging, // it did not hold still within the limit
        CalledOff,    // the job was called off while it waited
    };
    Status status = Yes;
    FileStamp stamp; // Yes: the version found
};

// Waits on the writer thread until the file at target (no link) may be read
// whole: at once when it is missing, is a version known, or is one this
// process wrote (context); otherwise once it has held still (SettleWatch,
// measured against the version known), within limitMs. Each look is a step.
Settled waitUntilSettled(const QByteArray &target, const KnownVersions &known, int limitMs,
                         const WriterContext &context);

} // namespace SettingsDisk
