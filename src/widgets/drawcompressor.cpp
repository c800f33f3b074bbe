/*
 * Paints the selected channel's compressor curve from the class-wide threshold and ratio steps,
 * which every instance shares and resetGraphValues zeroes together. Each paint draws the label
 * first, then works out the compressor state, picks its colour, emits the state and fills the
 * polygon that compCurvePolygon builds.
 */
#include "drawcompressor.h"

#include "channelcontrol.h"
#include "compcurve.h"
#include "graphcolours.h"

#include <QPainter>
#include <QPolygon>

quint8 DrawCompressor::cThreshold = 0;
quint8 DrawCompressor::cRatio = 0;

void DrawCompressor::resetGraphValues()
{
    cThreshold = 0;
    cRatio = 0;
}

DrawCompressor::DrawCompressor(QWidget *parent) : QLabel(parent) {}

QString DrawCompressor::compState()
{
    // A channel counts as selected unless selectedCh is "none"; a compressor that is on yields
    // "GR_Available", one that is off "GR_Active".
    if (ChannelControl::selectedCh == QLatin1String("none"))
        return QStringLiteral("GR_Passive");
    return ChannelControl::queryIsSelectedChCompOn() ? QStringLiteral("GR_Available")
                                                     : QStringLiteral("GR_Active");
}

QColor DrawCompressor::stateColour(const QString &state)
{
    // Any other string, "GR_Passive" included, gets the passive colour.
    if (state == QLatin1String("GR_Available"))
        return GraphColours::active();
    if (state == QLatin1String("GR_Active"))
        return GraphColours::inactive();
    return GraphColours::passive();
}

void DrawCompressor::drawCompGraph()
{
    // 1. painter, 2. state and colour, announced before anything is painted,
    // 3. the curve of the cached threshold and ratio.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QString state = compState();
    const QColor colour = stateColour(state);
    painter.setPen(QPen(colour, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    painter.setBrush(QBrush(colour, Qt::SolidPattern));
    // Emitted on every paint, so receivers hear the state again even when it has not changed.
    emit sig_changeColorComp(state);
    painter.drawPolygon(compCurvePolygon(cThreshold, cRatio), Qt::OddEvenFill);
}

void DrawCompressor::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    drawCompGraph();
}
