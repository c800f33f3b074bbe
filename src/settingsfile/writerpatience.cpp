#include "writerpatience.h"

#include "settingsdisk.h"

#include <algorithm>

WriterPatience::WriterPatience(int silenceMs)
    : m_silenceMs(silenceMs), m_alive(SettingsDisk::stepClockMs())
{
}

qint64 WriterPatience::msLeft()
{
    if (m_out)
        return 0;
    m_alive = std::max(m_alive, SettingsDisk::lastStepAt());
    // Example: silenceMs 5000, last sign of life at 1000 and the clock at 4000 leaves 2000 ms.
    // Once out, m_out latches, and answered() no longer revives it.
    const qint64 left = m_silenceMs - (SettingsDisk::stepClockMs() - m_alive);
    if (left <= 0) {
        m_out = true;
        return 0;
    }
    return left;
}

bool WriterPatience::runOut()
{
    return msLeft() == 0;
}

void WriterPatience::answered()
{
    if (!m_out)
        m_alive = SettingsDisk::stepClockMs();
}
