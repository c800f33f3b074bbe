/*
 * Shared painting helpers for the picture tool: a fixed dark palette, a legend font, text, panel
 * and well drawing, state-coloured button plates, rotary knobs with sockets, and a repeatable
 * grain texture. Every helper saves the painter's state on entry and restores it on exit, so a
 * caller's pen, brush, font and transform are unchanged afterwards. Knob angles come from
 * kxClockAngle, which measures clock times clockwise from 12:00, and clockPoint turns those angles
 * into pixel positions.
 */
#include "paintkit.h"

#include "picturetable.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace kx {

const QColor kBack(0x1b, 0x1d, 0x21);
const QColor kPanel(0x2a, 0x2d, 0x33);
const QColor kPanelLit(0x33, 0x3b, 0x45);
const QColor kWell(0x0e, 0x0f, 0x12);
const QColor kLegend(0xd4, 0xd8, 0xde);
const QColor kLegendDim(0x7c, 0x82, 0x8c);
const QColor kTitle(0xaa, 0xaa, 0xff);

// Splits 0xRRGGBB into its channels and ignores any bits above 24, so 0x29DFFF gives (0x29, 0xDF,
// 0xFF).
QColor rgb(unsigned v)
{
    return QColor((v >> 16) & 0xff, (v >> 8) & 0xff, v & 0xff);
}

QFont legendFont(int px, bool bold)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(px);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

void text(QPainter &p, const QRectF &r, const QString &s, int px, const QColor &c,
          Qt::Alignment align, bool bold)
{
    p.save();
    p.setFont(legendFont(px, bold));
    p.setPen(c);
    p.drawText(r, static_cast<int>(align), s);
    p.restore();
}

void textUp(QPainter &p, double x, double bottomY, const QString &s, int px, const QColor &c)
{
    p.save();
    // Translating before rotating puts the rotation pivot at the baseline end, so the string runs
    // upward from (x, bottomY).
    p.translate(x, bottomY);
    p.rotate(-90);
    p.setFont(legendFont(px, true));
    p.setPen(c);
    p.drawText(QPointF(0, 0), s);
    p.restore();
}

void panel(QPainter &p, const QRect &r, const QColor &base, int radius)
{
    p.save();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, base.lighter(112));
    g.setColorAt(1, base.darker(108));
    p.setPen(QPen(base.lighter(135), 1));
    p.setBrush(g);
    // The half-pixel inset centres the one-pixel pen on pixels inside r, so the outline stays
    // within the rectangle and is not blurred.
    p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.restore();
}

void well(QPainter &p, const QRect &r, int radius)
{
    p.save();
    p.setPen(QPen(QColor(0x45, 0x49, 0x50), 1));
    p.setBrush(kWell);
    p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.restore();
}

void plate(QPainter &p, const QRect &r, const QString &caption, int state, const QColor &accent)
{
    p.save();
    // Caption size by plate height, shrunk until the caption fits its width.
    int px = r.height() >= 17 ? 12 : (r.height() >= 15 ? 10 : 9);
    // The loop stops at 6 px even if the caption is still too wide. Narrow plates keep a 3 px
    // margin and others 8 px, so a 25-wide PRE plate leaves 22 px for its 9 px caption.
    while (px > 6 && QFontMetrics(legendFont(px)).horizontalAdvance(caption) >
                         r.width() - (r.width() < 40 ? 3 : 8))
        --px;
    const QRectF box = QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5);
    // Per state: border, fill (a gradient of it when lit) and caption colours.
    QColor border(0x4a, 0x4e, 0x56), fill(0x1e, 0x20, 0x24), ink = kLegendDim;
    switch (state) {
    case BtnOn:
        border = accent.lighter(140);
        fill = accent;
        ink = QColor(0x10, 0x12, 0x14);
        break;
    case BtnSelectOn:
        border = accent;
        fill = accent.darker(160);
        ink = QColor(0xff, 0xff, 0xff);
        break;
    case BtnDisabled:
        border = QColor(0x3a, 0x3d, 0x42);
        fill = QColor(0x22, 0x24, 0x28);
        ink = QColor(0x55, 0x59, 0x60);
        break;
    case BtnSelectOff:
        fill = QColor(0x16, 0x18, 0x1b);
        ink = kLegend;
        break;
    default:
        break; // BtnOff: unlit caption
    }
    p.setPen(QPen(border, 1));
    // Only the lit state gets a gradient; every other state is drawn flat.
    if (state == BtnOn) {
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, fill.lighter(115));
        g.setColorAt(1, fill.darker(115));
        p.setBrush(g);
    } else {
        p.setBrush(fill);
    }
    p.drawRoundedRect(box, 2, 2);
    text(p, r, caption, px, ink);
    p.restore();
}

QPointF clockPoint(const QPointF &c, double r, int hhmm)
{
    const double a = kxClockAngle(hhmm) * M_PI / 180.0;
    // Clock angles run clockwise from 12:00 with y pointing down, hence sin for x and minus cos
    // for y. For hhmm 300 the angle is 90° and the point is (c.x + r, c.y).
    return QPointF(c.x() + r * std::sin(a), c.y() - r * std::cos(a));
}

void knob(QPainter &p, const QPointF &c, double r, int hhmm, const QColor &accent, bool withArc)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    double body = r;
    if (withArc) {
        // Travel ring: dark track 7:00..17:00, lit up to the pointer.
        const double ringR = r - 1.5;
        QRectF ring(c.x() - ringR, c.y() - ringR, 2 * ringR, 2 * ringR);
        // Qt angles: degrees counter-clockwise from 3:00, in 1/16.
        auto qtAngle = [](double clockDeg) { return 90.0 - clockDeg; };
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0x3a, 0x3d, 0x44), 2.2, Qt::SolidLine, Qt::FlatCap));
        // Clock 210° is 7:00, and Qt takes negative spans as clockwise, so -300° ends at 17:00
        // (150°).
        p.drawArc(ring, int(qtAngle(210) * 16), int(-300 * 16));
        // Gives the clockwise distance from 7:00. For example 700 gives 0, so no lit arc is drawn;
        // 1200 gives 150; 1700 gives 300.
        const double span =
            kxClockAngle(hhmm) >= 210 ? kxClockAngle(hhmm) - 210 : kxClockAngle(hhmm) + 150;
        if (span > 0) {
            p.setPen(QPen(accent, 2.2, Qt::SolidLine, Qt::FlatCap));
            p.drawArc(ring, int(qtAngle(210) * 16), int(-span * 16));
        }
        // Shrinks the cap so the ring stays visible around it.
        body = r - 4;
    }
    // The gradient centre is offset up and left, giving the cap a highlight there.
    QRadialGradient g(c.x() - body * 0.35, c.y() - body * 0.45, body * 1.6);
    g.setColorAt(0, QColor(0x6a, 0x6f, 0x78));
    g.setColorAt(0.55, QColor(0x3a, 0x3e, 0x45));
    g.setColorAt(1, QColor(0x1c, 0x1e, 0x22));
    p.setPen(QPen(QColor(0x0a, 0x0a, 0x0c), 1));
    p.setBrush(g);
    p.drawEllipse(c, body - 0.5, body - 0.5);
    // Pointer: from near the centre to the rim, light on the dark cap.
    p.setPen(QPen(QColor(0xff, 0xff, 0xff), body >= 8 ? 2.2 : 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(clockPoint(c, body * 0.18, hhmm), clockPoint(c, body - 1.2, hhmm));
    p.restore();
}

void knobSocket(QPainter &p, const QPointF &c, double r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(0x45, 0x49, 0x50), 1));
    p.setBrush(kWell);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(kLegendDim, 1));
    for (int t : {700, 1200, 1700})
        p.drawLine(clockPoint(c, r + 1, t), clockPoint(c, r + 3, t));
    p.restore();
}

void grain(QPainter &p, const QRect &r, int strength, unsigned seed)
{
    p.save();
    // A linear congruential sequence from the seed makes the same seed give the same grain every
    // time.
    unsigned s = seed * 2654435761u + 1;
    for (int y = r.top(); y <= r.bottom(); y += 2) {
        for (int x = r.left(); x <= r.right(); x += 3) {
            s = s * 1664525u + 1013904223u;
            // Maps the top byte into -strength..strength. A strength of 0 always gives 0, so
            // nothing is drawn.
            const int v = int((s >> 24) % (2 * strength + 1)) - strength;
            if (v == 0)
                continue;
            // Positive values lighten with white at alpha 3v, negative ones darken with black at
            // alpha 4|v|. With strength 2 the alphas are at most 6 and 8.
            p.setPen(v > 0 ? QColor(255, 255, 255, v * 3) : QColor(0, 0, 0, -v * 4));
            p.drawPoint(x, y);
        }
    }
    p.restore();
}

} // namespace kx
