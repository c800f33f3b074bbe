// State colours of the effect graphs and the gain-reduction bar, opaque.
#pragma once

#include <QColor>

namespace GraphColours {
inline QColor active()
{
    return QColor(41, 223, 255);
} // effect of the selected channel on
inline QColor inactive()
{
    return QColor(160, 160, 160);
} // effect off
inline QColor passive()
{
    return QColor(80, 80, 80);
} // no channel selected; graph background
} // namespace GraphColours
