/*
 * Draws the selected channel's EQ response as a filled shape from the class-wide graph values.
 * graphValues packs the byte fields into an EqGraphValues, curvePath samples eqGraphHeight across
 * the columns and closes the outline at the baseline, and stateColour picks the fill from the
 * selection and the EQ switch. Each paint draws the label first, then the curve over it.
 */
#include "draweq.h"

#include "channelcontrol.h"
#include "eqcurves.h"
#include "graphcolours.h"

#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kBaselineY = 38;   // y of 0 dB
constexpr int kLastColumn = 135; // columns 1..135 carry the curve
} // namespace

quint8 DrawEq::cLowGain = 0;
quint8 DrawEq::cLowFreq = 0;
quint8 DrawEq::cHighGain = 0;
quint8 DrawEq::cHighFreq = 0;
quint8 DrawEq::cLowMidGain = 0;
quint8 DrawEq::cLowMidFreq = 0;
quint8 DrawEq::cLowMidQ = 0;
quint8 DrawEq::cHighMidGain = 0;
quint8 DrawEq::cHighMidFreq = 0;
quint8 DrawEq::cHighMidQ = 0;
bool DrawEq::bLowCutFilter = false;

void DrawEq::resetGraphValues()
{
    for (quint8 *value : {&cLowGain, &cLowFreq, &cHighGain, &cHighFreq, &cLowMidGain, &cLowMidFreq,
                          &cLowMidQ, &cHighMidGain, &cHighMidFreq, &cHighMidQ})
        *value = 0;
    bLowCutFilter = false;
}

DrawEq::DrawEq(QWidget *parent) : QLabel(parent) {}

EqGraphValues DrawEq::graphValues()
{
    EqGraphValues v;
    // Gain bytes hold signed dB, so casting back restores the sign: a stored 244 reads as -12.
    v.lowGain = static_cast<qint8>(cLowGain);
    v.lowFreq = cLowFreq;
    v.lowMidGain = static_cast<qint8>(cLowMidGain);
    v.lowMidFreq = cLowMidFreq;
    v.lowMidQ = cLowMidQ;
    v.highMidGain = static_cast<qint8>(cHighMidGain);
    v.highMidFreq = cHighMidFreq;
    v.highMidQ = cHighMidQ;
    v.highGain = static_cast<qint8>(cHighGain);
    v.highFreq = cHighFreq;
    v.lowCut = bLowCutFilter;
    return v;
}

qint16 DrawEq::calcEqGraph(quint16 column)
{
    // Builds the value set again on each call; curvePath builds it once for the whole path.
    return eqGraphHeight(graphValues(), column);
}

QPainterPath DrawEq::curvePath()
{
    const EqGraphValues values = graphValues();
    // Heights are subtracted because screen y grows downward: a height of +10 pixels puts the
    // point at y 28.
    const int firstY = kBaselineY - eqGraphHeight(values, 1);
    QPainterPath path;
    // Column 0 takes column 1's height, so the outline starts at the widget's left edge.
    path.moveTo(0, firstY);
    for (int x = 1; x <= kLastColumn; ++x)
        path.lineTo(x, kBaselineY - eqGraphHeight(values, x));
    // Closing down to the baseline and back fills the area between the curve and the baseline, so
    // a cut below 0 dB is filled beneath it.
    path.lineTo(kLastColumn, kBaselineY);
    path.lineTo(0, kBaselineY);
    path.lineTo(0, firstY);
    return path;
}

QColor DrawEq::stateColour()
{
    if (ChannelControl::selectedCh == QLatin1String("none"))
        return GraphColours::passive();
    return ChannelControl::queryIsSelectedChEqOn() ? GraphColours::active()
                                                   : GraphColours::inactive();
}

void DrawEq::drawEqGraph()
{
    const QColor colour = stateColour();
    QPainter painter(this);
    // Hard pixel edges: no antialiasing or other render hints.
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                               QPainter::SmoothPixmapTransform,
                           false);
    painter.setPen(QPen(colour, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(QBrush(colour, Qt::SolidPattern));
    painter.drawPath(curvePath());
}

void DrawEq::paintEvent(QPaintEvent *event)
{
    // 1. the label's own background and text, 2. the curve over it.
    QLabel::paintEvent(event);
    drawEqGraph();
}
