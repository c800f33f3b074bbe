#include "settlewatch.h"

#include <algorithm>
#include <ctime>

namespace SettingsDisk {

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

} // namespace SettingsDisk
