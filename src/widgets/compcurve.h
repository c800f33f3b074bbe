// Compressor transfer curve of the compressor graph, free of any widget.
//
// Graph pixels of the 63 x 69 graph, y downwards: the 1:1 line runs from
// (0, 67) to (65, 2); the curve leaves it at the knee and meets the right
// edge (x 65) at the end point.
#pragma once

#include <QtGlobal>

class QPolygon;

constexpr int kCompThresholdSteps = 33; // step s is a threshold of s - 32 dB
constexpr int kCompRatioSteps = 15;     // "1.0:1" .. "inf:1"
constexpr int kCompCurveEndX = 65;      // right edge of the curve
constexpr int kCompCurveBaseY = 67;     // bottom of the filled area

// [threshold step][ratio step] = {end x (always 65, not read), end y, knee x,
// knee y}. Ratio step 0 and threshold step 32 are the plain 1:1 line.
extern const quint8 compXYpoints[kCompThresholdSteps][kCompRatioSteps][4];

// The filled curve: (0, 67), (65, 67), (65, end y), (knee x, knee y); the
// closing edge back to (0, 67) is the 1:1 part. Steps outside their tables are
// taken as the nearest end.
QPolygon compCurvePolygon(int thresholdStep, int ratioStep);
