#include "drawreverb.h"

#include "graphcolours.h"

#include <QPainter>
#include <QPolygon>

namespace {
constexpr int kTopY = 1;
constexpr int kBottomY = 49;
constexpr int kFullDecay = 200; // longest decay, pixels

// One shape with a painter of its own: antialiased, pen and fill in one colour.
void fillShape(QWidget *widget, const QPolygon &shape, const QColor &colour)
{
    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(colour, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    painter.setBrush(QBrush(colour, Qt::SolidPattern));
    painter.drawPolygon(shape, Qt::OddEvenFill);
}
} // namespace

quint8 DrawReverb::cPreDelay = 0;
quint8 DrawReverb::cReverbTime = 0;
bool DrawReverb::cDrawColor = false;

void DrawReverb::resetGraphValues()
{
    cPreDelay = 0;
    cReverbTime = 0;
    cDrawColor = false;
}

DrawReverb::DrawReverb(QWidget *parent) : QLabel(parent) {}

QPolygon DrawReverb::preDelayBlock(int preDelay)
{
    QPolygon block;
    block << QPoint(0, kTopY) << QPoint(0, kBottomY) << QPoint(preDelay, kBottomY)
          << QPoint(preDelay, kTopY);
    return block;
}

QPolygon DrawReverb::decayTriangle(int preDelay, int length)
{
    QPolygon triangle;
    triangle << QPoint(preDelay, kTopY) << QPoint(preDelay, kBottomY)
             << QPoint(preDelay + length, kBottomY);
    return triangle;
}

void DrawReverb::drawReverbGraph()
{
    const int preDelay = cPreDelay;
    const int length = cReverbTime;
    // 1. pre-delay block, 2. the dark full-length decay under 3. the current
    // decay, which covers it exactly at the longest time.
    if (preDelay != 0)
        fillShape(this, preDelayBlock(preDelay), GraphColours::passive());
    if (length != kFullDecay)
        fillShape(this, decayTriangle(preDelay, kFullDecay), GraphColours::passive());
    fillShape(this, decayTriangle(preDelay, length),
              cDrawColor ? GraphColours::active() : GraphColours::inactive());
}

void DrawReverb::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    drawReverbGraph();
}
