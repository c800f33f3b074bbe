// EQ response maths of the EQ graph, free of any widget.
//
// Graph columns are pixels from the graph's left edge (1..135 drawn), on a
// logarithmic frequency axis of 45 pixels per decade (100 Hz at column 31,
// 1.0 kHz at 76, 10.0 kHz at 121). Heights are whole pixels above the
// baseline, -39..+39 (2.6 pixels per dB at full band gain).
#pragma once

#include <QtGlobal>

constexpr int kEqFreqColumns = 66;  // 64 frequency entries and two unused
constexpr int kEqCurveLength = 405; // response curve entries, one per pixel
constexpr int kEqCurveCentre = 202; // entry of a band's nominal frequency
constexpr int kEqQSteps = 7;        // mid-band Q steps 0..6 (Q 0.25 .. 16)
constexpr int kEqShelfSteps = 32;   // low and high band frequency steps
constexpr int kEqMidSteps = 64;     // mid band frequency steps
constexpr int kEqHeightLimit = 39;  // largest height either way, pixels
constexpr int kEqFullGain = 120;    // curve entry standing for the band's whole gain

// Graph column of each frequency entry ("32" Hz .. "18.0k"); the high band's
// step s is entry 32 + s.
extern const qint32 sFreqTable[kEqFreqColumns];

// Relative response of a band, indexed by pixel with the band's nominal
// frequency at entry 202: kEqFullGain stands for the band's full gain.
extern const qint32 aEqTableLo[2][kEqCurveLength];          // [0] low cut, [1] low shelf
extern const qint32 aEqTableHi[kEqCurveLength];             // high shelf
extern const qint32 aEqTableMid[kEqQSteps][kEqCurveLength]; // bell per Q step

// What the EQ graph draws: the band gains in signed dB (-12..+12), frequency
// steps (shelves 0..31, mid bands 0..63), mid Q steps (0..6) and whether the
// low band is a low cut instead of a shelf.
struct EqGraphValues {
    int lowGain = 0;
    int lowFreq = 0;
    int lowMidGain = 0;
    int lowMidFreq = 0;
    int lowMidQ = 0;
    int highMidGain = 0;
    int highMidFreq = 0;
    int highMidQ = 0;
    int highGain = 0;
    int highFreq = 0;
    bool lowCut = false;
};

// One band's share of a column in tenths of a pixel: gain x entry x 39 / 180,
// truncated toward zero.
int eqBandTenths(int gainDb, int curveEntry);

// Pixels of a sum of band terms (tenths): truncated toward zero, plus one when
// the remainder is 5 or more, so positive sums round half up and negative sums
// are truncated (-319 gives -31, +315 gives +32); then limited to -39..+39
// (anything of 40 or more either way).
int eqTenthsToPixels(int tenths);

// Height of the curve at a column (1..135) for the given values. Steps
// outside their tables are taken as the nearest end.
qint16 eqGraphHeight(const EqGraphValues &values, int column);
