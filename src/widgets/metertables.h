// Level and gain-reduction meter maths, free of any widget.
//
// Levels are linear, 32768 = 0 dBFS. A level bar's dot is its top offset in
// pixels: 0 is a full bar (107 pixels, top at y 362), 106 a 1-pixel stub at
// y 468. The gain-reduction bar hangs from y 73 and is 1..63 pixels long.
#pragma once

#include <QtGlobal>

class QRect;

constexpr int kLevelSteps = 61; // -60 .. 0 dBFS, 1 dB apart
constexpr int kGrSteps = 25;    // -24 .. 0 dB, 1 dB apart

// Threshold i: floor(32768 x 10^((i - 60) / 20)).
extern const quint16 lvlMtrConverter[kLevelSteps];
// Dot of index i: 106 below -52 dBFS, then 2 pixels a dB up to 0.
extern const quint8 lvlMtrDot[kLevelSteps];
// The top 25 level thresholds (-24 .. 0 dB) ...
extern const quint16 grMtrConverter[kGrSteps];
// ... and the gain-reduction dot of each: the bar is 63 minus it long.
extern const quint8 grMtrDot[kGrSteps];

// Dot of a level: the dot at the first threshold greater than the level; 0
// (full bar) when none is (32768 and above).
quint8 levelDot(quint16 level);
// Gain-reduction dot of a level by the same lookup; 62 when no threshold is
// greater.
quint8 grDot(quint16 level);

constexpr int kMeterBarTop = 362;    // top of a full level bar
constexpr int kMeterBarBottom = 468; // bottom row of every level bar
constexpr int kMeterBarWidth = 6;
constexpr int kGrBarLeft = 569;
constexpr int kGrBarTop = 73;
constexpr int kGrBarWidth = 5;
constexpr int kGrBarFull = 63; // longest gain-reduction bar

// Geometry of a level bar with its left x and dot (0..106).
QRect levelBarRect(int left, int dot);
// Geometry of the gain-reduction bar of a length (0..63).
QRect grBarRect(int length);

// One falling step of a level bar of this height: 8 pixels, 2 below 8, 1 at
// 1, 0 for an empty bar.
int levelFallStep(int height);
// One falling step of the gain-reduction bar at its stored length (2..63):
// 8 from 9 up, 4 at 5..8, 2 at 3..4, 1 at 2.
int grFallStep(int length);
