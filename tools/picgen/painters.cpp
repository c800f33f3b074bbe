#include "painters.h"

#include "paintkit.h"
#include "picturetable.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace kx {
namespace {

// ---------------------------------------------------------------- strips
//
// Channel strip pictures (58 x 511 single, 117 x 511 linked) sit in a 531-high
// label at page y 5, centred vertically: picture row = strip-page y - 15,
// picture column = strip-page x + 2. The rows below are the widgets' places
// in picture coordinates; the buttons' lit pictures cover the unlit captions
// printed here.
constexpr int kRowSelect = 7; // select label, 15 high
constexpr int kRowPhase = 26; // phase button, 13 high
constexpr int kRowEq = 44;
constexpr int kRowComp = 59;
constexpr int kRowPrePost = 92;   // send 1 pre/post; rows repeat every 47
constexpr int kRowSendKnob = 107; // send 1 knob, 26 x 26
constexpr int kSendPitch = 47;
constexpr int kRowSolo = 279;
constexpr int kRowMute = 295;
constexpr int kRowPan = 321;      // pan knob, 12 high
constexpr int kRowPeak = 341;     // peak lamp, 5 high
constexpr int kRowMeterTop = 347; // level bar at full scale (0 dBFS)
constexpr int kRowMeterBottom = 453;
constexpr int kRowDisplay = 470; // fader value window

// Fader knob positions 352..453 (top edge, page pixels; 365 = 0 dB) and the
// dB legend printed beside each mark. For channel strips the knob's centre
// row in the picture equals the position.
struct FaderMark {
    int pos;
    const char *legend;
};
const FaderMark kFaderMarks[] = {{352, "+6"}, {365, "0"},  {385, "10"}, {400, "20"},
                                 {416, "30"}, {426, "40"}, {442, "60"}, {452, "\u221e"}};

// Level bar: 2 pixels per dB below the 0 dBFS top row.
const int kMeterMarks[] = {0, 6, 12, 24, 48};

struct StripLayout {
    int phaseX[2];    // phase buttons (50 wide); second = right channel on a linked strip
    int buttonX;      // EQ, COMP, SOLO, MUTE (50 wide)
    int preX;         // pre button (25 wide), post follows at +25
    int knobX;        // send knob (26 wide)
    QRect auxLabel;   // "AUX n" legend, relative to the send knob's row
    int panCentre[2]; // pan travel centre column; travel is +-20
    int faderX;       // fader knob centre column
    int meterX[2];    // level bars (6 wide)
    int displayX;     // fader value window (50 wide)
};
const StripLayout kMono = {{4, -1}, 4, 4, 16, QRect(42, -1, 16, 20), {30, -1}, 24, {39, -1}, 2};
const StripLayout kLinked = {{4, 63}, 34, 34, 46, QRect(18, 3, 27, 20), {30, 89}, 47, {65, 76}, 32};

void faderScale(QPainter &p, int trackX, int capHalf, int rowOffset)
{
    const int right = trackX - capHalf - 2;
    for (const FaderMark &m : kFaderMarks) {
        const int y = m.pos + rowOffset;
        p.setPen(QPen(kLegendDim, 1));
        p.drawLine(right + 1, y, right + 3, y);
        text(p, QRectF(right - 16, y - 5, 16, 10), QString::fromUtf8(m.legend), 8,
             m.pos == 365 ? kLegend : kLegendDim, Qt::AlignRight | Qt::AlignVCenter);
    }
}

void meterScale(QPainter &p, int x, int topRow)
{
    for (int db : kMeterMarks) {
        const int y = topRow + 2 * db;
        p.setPen(QPen(kLegendDim, 1));
        p.drawLine(x, y, x + 1, y);
        text(p, QRectF(x + 2, y - 4, 12, 8), QString::number(db), 7,
             db == 0 ? rgb(0xFF3B30) : kLegendDim, Qt::AlignLeft | Qt::AlignVCenter, false);
    }
}

void faderTrack(QPainter &p, int x, int top, int bottom)
{
    well(p, QRect(x - 2, top - 2, 5, bottom - top + 5), 2);
}

void paintChannelStrip(QPainter &p, int w, int h, bool linked, bool selected)
{
    const StripLayout &L = linked ? kLinked : kMono;
    panel(p, QRect(0, 0, w, h), selected ? kPanelLit : kPanel, 4);
    if (selected) {
        p.setPen(QPen(rgb(0x29DFFF), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), 4, 4);
    }
    grain(p, QRect(2, 2, w - 4, h - 4), 2, linked ? 7 : 3);

    // 1. Select label window.
    well(p, QRect(linked ? 15 : 3, kRowSelect - 1, linked ? 86 : 52, 17));
    // 2. Unlit captions under the picture buttons.
    for (int x : L.phaseX)
        if (x >= 0)
            plate(p, QRect(x, kRowPhase, 50, 13), QStringLiteral("PHASE"), BtnOff, kLegend);
    plate(p, QRect(L.buttonX, kRowEq, 50, 13), QStringLiteral("EQ"), BtnOff, kLegend);
    plate(p, QRect(L.buttonX, kRowComp, 50, 13), QStringLiteral("COMP"), BtnOff, kLegend);
    // 3. Aux send block: pre/post captions, knob socket, send number.
    for (int s = 0; s < 4; ++s) {
        const int d = kSendPitch * s;
        plate(p, QRect(L.preX, kRowPrePost + d, 25, 13), QStringLiteral("PRE"), BtnOff, kLegend);
        plate(p, QRect(L.preX + 25, kRowPrePost + d, 25, 13), QStringLiteral("POST"), BtnOff,
              kLegend);
        knobSocket(p, QPointF(L.knobX + 13, kRowSendKnob + d + 13), 11.5);
        const QRect a = L.auxLabel.translated(0, kRowSendKnob + d);
        text(p, QRectF(a.x(), a.y(), a.width(), 9), QStringLiteral("AUX"), 7, kLegendDim);
        text(p, QRectF(a.x(), a.y() + 8, a.width(), 11), QString::number(s + 1), 10, kLegend);
    }
    plate(p, QRect(L.buttonX, kRowSolo, 50, 13), QStringLiteral("SOLO"), BtnOff, kLegend);
    plate(p, QRect(L.buttonX, kRowMute, 50, 13), QStringLiteral("MUTE"), BtnOff, kLegend);
    // 4. Pan travel: L .. centre notch .. R.
    for (int c : L.panCentre) {
        if (c < 0)
            continue;
        const int y = kRowPan + 6;
        p.setPen(QPen(kWell, 3));
        p.drawLine(c - 20, y, c + 20, y);
        p.setPen(QPen(kLegendDim, 1));
        p.drawLine(c, y - 6, c, y - 4);
        if (linked)
            continue; // two travels side by side leave no room for the letters
        text(p, QRectF(c - 29, y - 5, 7, 10), QStringLiteral("L"), 7, kLegendDim);
        text(p, QRectF(c + 22, y - 5, 7, 10), QStringLiteral("R"), 7, kLegendDim);
    }
    // 5. Fader track with its dB scale; level bar slots with their scale.
    faderTrack(p, L.faderX, 352, 453);
    faderScale(p, L.faderX, 11, 0);
    text(p, QRectF(L.faderX - 27, 338, 16, 10), QStringLiteral("dB"), 7, kLegendDim,
         Qt::AlignRight | Qt::AlignVCenter);
    for (int x : L.meterX) {
        if (x < 0)
            continue;
        well(p, QRect(x - 1, kRowPeak - 1, 8, 7), 1);
        well(p, QRect(x - 1, kRowMeterTop - 1, 8, kRowMeterBottom - kRowMeterTop + 3), 1);
    }
    meterScale(p, (linked ? L.meterX[1] : L.meterX[0]) + 8, kRowMeterTop);
    if (linked) {
        text(p, QRectF(L.meterX[0], kRowPeak - 11, 6, 9), QStringLiteral("L"), 7, kLegendDim);
        text(p, QRectF(L.meterX[1], kRowPeak - 11, 6, 9), QStringLiteral("R"), 7, kLegendDim);
    }
    // 6. Fader value window.
    well(p, QRect(L.displayX, kRowDisplay, 50, 14));
}

// Master strip (74 x 435) at master-page (6, 108): picture = page - (6, 108).
void paintMasterStrip(QPainter &p, int w, int h)
{
    panel(p, QRect(0, 0, w, h), kPanel, 4);
    grain(p, QRect(2, 2, w - 4, h - 4), 2, 11);
    text(p, QRectF(0, 3, w, 10), QStringLiteral("AUX MASTER"), 8, kTitle);
    for (int s = 0; s < 4; ++s) {
        const int top = 35 + 46 * s; // send knobs 26 x 26 at x 24
        knobSocket(p, QPointF(37, top + 13), 11.5);
        text(p, QRectF(1, top + 1, 20, 9), QStringLiteral("AUX"), 7, kLegendDim);
        text(p, QRectF(1, top + 9, 20, 12), QString::number(s + 1), 10, kLegend);
    }
    plate(p, QRect(12, 225, 50, 13), QStringLiteral("MUTE"), BtnOff, kLegend);
    // Fader: knob centre column 30, rows 259..360 (position - 93).
    faderTrack(p, 30, 259, 360);
    faderScale(p, 30, 11, -93);
    text(p, QRectF(1, 245, 16, 10), QStringLiteral("dB"), 7, kLegendDim,
         Qt::AlignRight | Qt::AlignVCenter);
    for (int x : {45, 53}) {
        well(p, QRect(x - 1, 247, 8, 7), 1);
        well(p, QRect(x - 1, 253, 8, 109), 1);
    }
    text(p, QRectF(45, 237, 6, 9), QStringLiteral("L"), 7, kLegendDim);
    text(p, QRectF(53, 237, 6, 9), QStringLiteral("R"), 7, kLegendDim);
    meterScale(p, 60, 254);
    well(p, QRect(7, 377, 50, 14));
    text(p, QRectF(0, 398, w, 18), QStringLiteral("MASTER"), 13, kLegend);
    text(p, QRectF(0, 415, w, 12), QStringLiteral("STEREO BUS"), 8, kLegendDim);
}

// ---------------------------------------------------------------- small kinds

void paintMeterBar(QPainter &p, int w, int h, int style, const QColor &accent)
{
    if (style == BarPeak) {
        p.fillRect(0, 0, w, h, rgb(0xFF3B30));
        p.fillRect(1, 1, w - 2, 1, rgb(0xFFB0A8));
        return;
    }
    if (style == BarSolid) {
        p.fillRect(0, 0, w, h, accent.darker(150));
        for (int y = 0; y < h; y += 3)
            p.fillRect(0, y, w, 2, accent);
        return;
    }
    // Level bar: row 0 is 0 dBFS, 2 rows per dB; red above -3, yellow above -12.
    p.fillRect(0, 0, w, h, kWell);
    for (int y = 0; y < h; y += 2) {
        const QColor c = y < 6 ? rgb(0xFF3B30) : (y < 24 ? rgb(0xFFD21E) : rgb(0x46D26E));
        p.fillRect(0, y, w, 1, c);
    }
}

void paintFaderCap(QPainter &p, int w, int h, const QColor &line)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(0x8a, 0x8f, 0x98));
    g.setColorAt(0.5, QColor(0x4a, 0x4e, 0x55));
    g.setColorAt(1, QColor(0x26, 0x28, 0x2c));
    p.setPen(QPen(QColor(0x0a, 0x0a, 0x0c), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1.5, 0.5, w - 3, h - 1), 3, 3);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int y : {6, 9, 21, 24}) {
        p.setPen(QColor(0x1a, 0x1b, 0x1e));
        p.drawLine(4, y, w - 5, y);
    }
    // Index line at the knob's centre row: the fader's position.
    p.fillRect(2, h / 2 - 1, w - 4, 2, line);
}

void paintPanKnob(QPainter &p, int w, int h, const QColor &accent)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(0x0a, 0x0a, 0x0c), 1));
    p.setBrush(QColor(0x4a, 0x4e, 0x55));
    p.drawEllipse(QRectF(0.5, 0.5, w - 1, h - 1));
    p.setPen(QPen(accent, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(w / 2.0, 2), QPointF(w / 2.0, h / 2.0 + 1));
}

void paintArrow(QPainter &p, int w, int h, const QColor &c)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    const double y = h / 2.0;
    // Take-off dot on the source bus, then the line to the output's arrowhead.
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(3.5, y), 3.2, 3.2);
    p.setPen(QPen(c, 2.4));
    p.drawLine(QPointF(4, y), QPointF(w - 8, y));
    QPainterPath head;
    head.moveTo(w - 0.5, y);
    head.lineTo(w - 10, y - 6);
    head.lineTo(w - 10, y + 6);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.drawPath(head);
}

void paintReverbArt(QPainter &p, int w, int h, int type, const QString &name, const QColor &accent)
{
    p.fillRect(0, 0, w, h, kWell);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(accent, 1.4));
    p.setBrush(Qt::NoBrush);
    const QRectF art(8, 6, w - 16, h - 26);
    switch (type) {
    case 0: // hall: nave with arches
        for (int i = 0; i < 3; ++i) {
            const double x = art.left() + i * art.width() / 3;
            QPainterPath a;
            a.moveTo(x, art.bottom());
            a.lineTo(x, art.top() + 18);
            a.arcTo(QRectF(x, art.top() + 6, art.width() / 3, 24), 180, -180);
            a.lineTo(x + art.width() / 3, art.bottom());
            p.drawPath(a);
        }
        break;
    case 1: // room: box in perspective
        p.drawRect(art.adjusted(18, 12, -18, -10));
        p.drawLine(art.topLeft(), art.topLeft() + QPointF(18, 12));
        p.drawLine(art.topRight(), art.topRight() + QPointF(-18, 12));
        p.drawLine(art.bottomLeft(), art.bottomLeft() + QPointF(18, -10));
        p.drawLine(art.bottomRight(), art.bottomRight() + QPointF(-18, -10));
        break;
    case 2: // live: stage under two spotlights
        p.drawLine(QPointF(art.left(), art.bottom() - 8), QPointF(art.right(), art.bottom() - 8));
        for (double x : {art.left() + 14, art.right() - 14}) {
            QPainterPath beam;
            beam.moveTo(x, art.top());
            beam.lineTo(art.center().x() - 12, art.bottom() - 8);
            beam.lineTo(art.center().x() + 12, art.bottom() - 8);
            beam.closeSubpath();
            p.drawPath(beam);
        }
        break;
    case 3: // studio: microphone on a stand
        p.drawRoundedRect(QRectF(art.center().x() - 7, art.top() + 2, 14, 24), 7, 7);
        p.drawArc(QRectF(art.center().x() - 11, art.top() + 10, 22, 22), 180 * 16, 180 * 16);
        p.drawLine(QPointF(art.center().x(), art.top() + 32),
                   QPointF(art.center().x(), art.bottom() - 2));
        p.drawLine(QPointF(art.center().x() - 14, art.bottom() - 2),
                   QPointF(art.center().x() + 14, art.bottom() - 2));
        break;
    default: // plate: suspended metal plate with springs
        p.drawRect(art.adjusted(10, 12, -10, -6));
        for (double x : {art.left() + 10, art.right() - 10}) {
            QPainterPath spring;
            spring.moveTo(x, art.top());
            for (int i = 1; i <= 6; ++i)
                spring.lineTo(x + (i % 2 ? 3 : -3), art.top() + i * 2);
            p.drawPath(spring);
        }
        break;
    }
    text(p, QRectF(0, h - 18, w, 16), name, 11, kLegend);
}

void paintUpdateSurface(QPainter &p, int w, int h, bool withIcon)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(0x30, 0x33, 0x3a));
    g.setColorAt(1, QColor(0x16, 0x17, 0x1a));
    p.setPen(
        QPen(withIcon ? QColor(0x4a, 0x4e, 0x56) : QColor(0xb0, 0xb4, 0xbc), withIcon ? 1 : 2));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), withIcon ? 8 : 4, withIcon ? 8 : 4);
    p.setRenderHint(QPainter::Antialiasing, false);
    grain(p, QRect(4, 4, w - 8, h - 8), 3, 19);
    if (withIcon)
        paintIcon(p, QRect(12, 10, 32, 32));
}

} // namespace

void paintIcon(QPainter &p, const QRect &r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF b = QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient g(b.topLeft(), b.bottomLeft());
    g.setColorAt(0, QColor(0x3a, 0x3e, 0x46));
    g.setColorAt(1, QColor(0x12, 0x13, 0x16));
    // The frame keeps its weight at the desktop icon sizes (up to 256 pixels).
    p.setPen(QPen(rgb(0x29DFFF), qMax(1.2, r.width() / 40.0)));
    p.setBrush(g);
    p.drawRoundedRect(b, r.width() / 6.0, r.width() / 6.0);
    // Three level bars and the name: a mixer at a glance.
    const double bw = r.width() / 11.0;
    const double base = r.top() + r.height() * 0.86;
    const double hs[] = {0.30, 0.52, 0.40};
    for (int i = 0; i < 3; ++i) {
        const double x = r.left() + r.width() * 0.64 + i * bw * 1.2;
        p.fillRect(QRectF(x, base - r.height() * hs[i], bw, r.height() * hs[i]),
                   i == 1 ? rgb(0xFFAA00) : rgb(0x46D26E));
    }
    p.restore();
    text(p, QRectF(r.left() + r.width() / 16.0, r.top(), r.width() * 0.6, r.height() * 0.8),
         QStringLiteral("Kx"), qMax(8, r.height() * 11 / 24), rgb(0x29DFFF),
         Qt::AlignLeft | Qt::AlignVCenter);
}

void paintStrip(QPainter &p, int w, int h, int style)
{
    const int kind = style & ~StripSelected;
    if (kind == StripMaster)
        paintMasterStrip(p, w, h);
    else
        paintChannelStrip(p, w, h, kind == StripLinked, (style & StripSelected) != 0);
}

void paintReturnPanel(QPainter &p, bool disabled)
{
    // 74 x 91 return page: reverb button 50 x 15 at (12, 7), return knob 26 x 26
    // at (24, 36), its value window at (38, 51).
    panel(p, QRect(0, 0, 74, 91), disabled ? QColor(0x22, 0x24, 0x28) : kPanel, 4);
    if (disabled) {
        text(p, QRectF(0, 8, 74, 14), QStringLiteral("REVERB"), 10, QColor(0x55, 0x59, 0x60));
        text(p, QRectF(0, 34, 74, 12), QStringLiteral("NOT"), 9, QColor(0x55, 0x59, 0x60));
        text(p, QRectF(0, 46, 74, 12), QStringLiteral("AVAILABLE"), 9, QColor(0x55, 0x59, 0x60));
        text(p, QRectF(0, 72, 74, 12), QStringLiteral("RETURN"), 8, QColor(0x45, 0x49, 0x50));
        return;
    }
    plate(p, QRect(12, 7, 50, 15), QStringLiteral("REVERB"), BtnOff, kLegend);
    knobSocket(p, QPointF(37, 49), 11.5);
    text(p, QRectF(0, 72, 74, 12), QStringLiteral("RETURN"), 8, kTitle);
}

QImage drawPicture(const PictureSpec &s)
{
    QImage img(s.width, s.height,
               s.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    img.fill(s.opaque ? kBack : QColor(Qt::transparent));
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const QColor accent = rgb(s.rgb);
    const QString text = QString::fromStdString(s.text);
    switch (s.kind) {
    case PicKind::Transparent:
        break;
    case PicKind::Knob:
        if (s.width <= 12)
            paintPanKnob(p, s.width, s.height, accent);
        else
            knob(p, QPointF(s.width / 2.0, s.height / 2.0), s.width / 2.0, s.param, accent,
                 s.width >= 24);
        break;
    case PicKind::FaderCap:
        paintFaderCap(p, s.width, s.height, accent);
        break;
    case PicKind::MeterBar:
        paintMeterBar(p, s.width, s.height, s.param, accent);
        break;
    case PicKind::Button:
        plate(p, QRect(0, 0, s.width, s.height), text, s.param, accent);
        break;
    case PicKind::Arrow:
        paintArrow(p, s.width, s.height, accent);
        break;
    case PicKind::Strip:
        paintStrip(p, s.width, s.height, s.param);
        break;
    case PicKind::ReturnPanel:
        paintReturnPanel(p, s.param != 0);
        break;
    case PicKind::Page:
        paintPage(p, s.param);
        break;
    case PicKind::EffectCover:
        paintEffectCover(p, text);
        break;
    case PicKind::RearPanel:
        paintRearPanel(p, s.width, s.height);
        break;
    case PicKind::StereoBusOff:
        paintStereoBus(p, QRect(0, 0, s.width, s.height), false);
        break;
    case PicKind::Icon:
        paintIcon(p, QRect(0, 0, s.width, s.height));
        break;
    case PicKind::ReverbArt:
        paintReverbArt(p, s.width, s.height, s.param, text, accent);
        break;
    case PicKind::UpdateSurface:
        paintUpdateSurface(p, s.width, s.height, s.param != 0);
        break;
    }
    p.end();
    return img;
}

} // namespace kx
