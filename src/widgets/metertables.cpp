/*
 * Tables and lookups that turn a linear level into a bar top offset (dot), plus the pixel geometry
 * and fall steps of the level and gain-reduction bars. The converter tables hold ascending
 * thresholds and are searched linearly.
 */
#include "metertables.h"

#include <QRect>

const quint16 lvlMtrConverter[kLevelSteps] = {
    32,    36,    41,    46,    51,    58,    65,    73,    82,    92,   103,  116,   130,
    146,   164,   184,   206,   231,   260,   292,   327,   367,   412,  462,  519,   582,
    653,   733,   823,   923,   1036,  1162,  1304,  1463,  1642,  1842, 2067, 2319,  2602,
    2920,  3276,  3676,  4125,  4628,  5193,  5827,  6538,  7335,  8230, 9235, 10362, 11626,
    13045, 14636, 16422, 18426, 20675, 23197, 26028, 29204, 32768,
};

const quint8 lvlMtrDot[kLevelSteps] = {
    106, 106, 106, 106, 106, 106, 106, 106, 104, 102, 100, 98, 96, 94, 92, 90, 88, 86, 84, 82, 80,
    78,  76,  74,  72,  70,  68,  66,  64,  62,  60,  58,  56, 54, 52, 50, 48, 46, 44, 42, 40, 38,
    36,  34,  32,  30,  28,  26,  24,  22,  20,  18,  16,  14, 12, 10, 8,  6,  4,  2,  0,
};

const quint16 grMtrConverter[kGrSteps] = {
    2067, 2319,  2602,  2920,  3276,  3676,  4125,  4628,  5193,  5827,  6538,  7335,  8230,
    9235, 10362, 11626, 13045, 14636, 16422, 18426, 20675, 23197, 26028, 29204, 32768,
};

const quint8 grMtrDot[kGrSteps] = {
    0, 3, 6, 8, 11, 14, 16, 19, 22, 24, 27, 30, 32, 35, 38, 40, 43, 46, 48, 51, 54, 56, 59, 61, 62,
};

namespace {

// First index whose threshold is greater than the level; count when none is.
int firstAbove(const quint16 *thresholds, int count, quint16 level)
{
    for (int i = 0; i < count; ++i) {
        if (thresholds[i] > level)
            return i;
    }
    return count;
}

} // namespace

quint8 levelDot(quint16 level)
{
    const int i = firstAbove(lvlMtrConverter, kLevelSteps, level);
    // Example: level 100 first falls under threshold 103 at index 10, so its dot is 100. A level
    // of 32768 or above passes every threshold and gets dot 0.
    return i < kLevelSteps ? lvlMtrDot[i] : 0;
}

quint8 grDot(quint16 level)
{
    const int i = firstAbove(grMtrConverter, kGrSteps, level);
    // Past the last threshold the index is held to the table's end, giving dot 62. A level under
    // 2067 gives dot 0.
    return grMtrDot[i < kGrSteps ? i : kGrSteps - 1];
}

QRect levelBarRect(int left, int dot)
{
    // Both corners are inclusive points, so dot 0 spans 107 rows, from 362 to 468.
    return QRect(QPoint(left, kMeterBarTop + dot),
                 QPoint(left + kMeterBarWidth - 1, kMeterBarBottom));
}

QRect grBarRect(int length)
{
    return QRect(kGrBarLeft, kGrBarTop, kGrBarWidth, length);
}

int levelFallStep(int height)
{
    if (height >= 8)
        return 8;
    if (height >= 2)
        return 2;
    // A 1-pixel bar falls by its last pixel, and an empty bar stays as it is.
    return height == 1 ? 1 : 0;
}

int grFallStep(int length)
{
    if (length >= 9)
        return 8;
    if (length >= 5)
        return 4;
    // Lengths 0 and 1 also fall by 1.
    return length >= 3 ? 2 : 1;
}
