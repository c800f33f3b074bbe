/*
 * Builds the compressor graph's filled transfer-curve polygon from the knee and end points stored
 * for one threshold and ratio step.
 */
#include "compcurve.h"

#include <QPolygon>

QPolygon compCurvePolygon(int thresholdStep, int ratioStep)
{
    // Clamping means a threshold step of 40 reads row 32, and a ratio step of -3 reads column 0.
    const quint8 *e = compXYpoints[qBound(0, thresholdStep, kCompThresholdSteps - 1)]
                                  [qBound(0, ratioStep, kCompRatioSteps - 1)];
    QPolygon polygon;
    polygon << QPoint(0, kCompCurveBaseY) << QPoint(kCompCurveEndX, kCompCurveBaseY)
            << QPoint(kCompCurveEndX, e[1]) << QPoint(e[2], e[3]);
    return polygon;
}
