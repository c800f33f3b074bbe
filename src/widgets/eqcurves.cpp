/*
 * Computes EQ graph heights. Each band's response curve is shifted so that its nominal-frequency
 * entry lands on the band's column, then read at the requested column and scaled by the band gain
 * into tenths of a pixel. The four band terms are summed, rounded and limited to a pixel height.
 * Lookups outside any table take its nearest end.
 */
#include "eqcurves.h"

#include <QtGlobal>

const qint32 sFreqTable[kEqFreqColumns] = {
    9,   13,  17,  21,  24,  27,  29,  31,  35,  39,  42,  45,  47,  49,  52,  55,  58,
    60,  62,  66,  69,  72,  73,  74,  75,  76,  78,  80,  81,  83,  84,  85,  86,  87,
    89,  90,  91,  93,  95,  96,  98,  99,  100, 101, 102, 103, 105, 107, 109, 111, 113,
    114, 115, 117, 119, 121, 123, 125, 126, 128, 129, 130, 131, 133, 134, 135,
};

namespace {

// Offset that puts curve entry 202 on a frequency entry's column.
int curveOffset(int freqEntry)
{
    // An entry on column 76 gives an offset of 126, so column 76 reads curve entry 202.
    return kEqCurveCentre - sFreqTable[qBound(0, freqEntry, kEqFreqColumns - 1)];
}

qint32 curveAt(const qint32 *curve, int index)
{
    return curve[qBound(0, index, kEqCurveLength - 1)];
}

} // namespace

int eqBandTenths(int gainDb, int curveEntry)
{
    // A full 12 dB gain at entry 120 gives 12 x 120 x 39 / 180 = 312 tenths, about 31 pixels.
    return gainDb * curveEntry * 39 / 180;
}

int eqTenthsToPixels(int tenths)
{
    int aGain = tenths / 10;
    if (tenths - 10 * aGain >= 5)
        ++aGain;
    // The limit applies after rounding: 395 tenths rounds to 40 and is held at 39.
    if (aGain >= kEqHeightLimit + 1)
        return kEqHeightLimit;
    if (aGain <= -(kEqHeightLimit + 1))
        return -kEqHeightLimit;
    return aGain;
}

qint16 eqGraphHeight(const EqGraphValues &v, int column)
{
    // Curve offsets of the low, high, high-mid and low-mid band.
    const int aFreqPos[4] = {
        curveOffset(qBound(0, v.lowFreq, kEqShelfSteps - 1)),
        curveOffset(kEqShelfSteps + qBound(0, v.highFreq, kEqShelfSteps - 1)),
        curveOffset(qBound(0, v.highMidFreq, kEqMidSteps - 1)),
        curveOffset(qBound(0, v.lowMidFreq, kEqMidSteps - 1)),
    };
    const qint32 *lowCurve = aEqTableLo[v.lowCut ? 0 : 1];
    const qint32 *highMidCurve = aEqTableMid[qBound(0, v.highMidQ, kEqQSteps - 1)];
    const qint32 *lowMidCurve = aEqTableMid[qBound(0, v.lowMidQ, kEqQSteps - 1)];

    // A column far from a band's frequency falls outside its curve and reads the end entry.
    const int aLo = eqBandTenths(v.lowGain, curveAt(lowCurve, aFreqPos[0] + column));
    const int aHi = eqBandTenths(v.highGain, curveAt(aEqTableHi, aFreqPos[1] + column));
    const int aHiMid = eqBandTenths(v.highMidGain, curveAt(highMidCurve, aFreqPos[2] + column));
    const int aLoMid = eqBandTenths(v.lowMidGain, curveAt(lowMidCurve, aFreqPos[3] + column));
    return static_cast<qint16>(eqTenthsToPixels(aLo + aHi + aHiMid + aLoMid));
}
