/*
 * Searches the kept palettes by equality and, while under the limit, keeps a copy of a new one.
 */
#include "sharedpalettes.h"

const QPalette &SharedPalettes::shared(const QPalette &palette)
{
    for (const QPalette &kept : m_palettes) {
        if (kept == palette)
            return kept;
    }
    if (size() >= kMaxPalettes)
        return palette;
    m_palettes.push_back(palette);
    return m_palettes.back();
}
