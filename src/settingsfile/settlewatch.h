// Whether a file another program changed may be read yet: one rewritten in
// place may be half written (a restore piped from a slow source pauses
// mid-file), so it is read only once it has held still.
#pragma once

#include "filestamp.h"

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

} // namespace SettingsDisk
