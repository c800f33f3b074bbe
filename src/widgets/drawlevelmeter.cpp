#include "drawlevelmeter.h"

#include "meterbarpainter.h"
#include "metertables.h"

#include <QtGlobal>

namespace {

// Bar columns (left x; each bar is 6 pixels wide) of one pair's four meters:
// odd and even channel on the mono page, left and right on the stereo page.
constexpr int kMonoOddX = 37;
constexpr int kMonoEvenX = 96;
constexpr int kStereoLeftX = 63;
constexpr int kStereoRightX = 74;
constexpr int kPairs = 10;
constexpr int kBusLeftSlot = 40;
constexpr int kBusX[2] = {51, 59}; // stereo bus left and right
constexpr int kFallDots = 8;       // a falling bar's dot runs ahead by this each tick
constexpr int kPeakDot = 1;        // dots 0..1: level 29204 and above lights the lamp
constexpr quint8 kPeakHoldTicks = 2;

// A slot without its lamp or bar label still keeps its level and peak hold;
// only the missing label's part is skipped.
void lightLamp(levelMeter &slot)
{
    // A bar held at the top lights its lamp tick after tick: one already
    // shown is left alone.
    if (slot.peakLamp && slot.peakLamp->isHidden())
        slot.peakLamp->show();
    slot.peakHold = kPeakHoldTicks;
}

// A bar whose geometry is set, even to the one it has, makes Qt work out
// again which parts of the window its ancestors cover: a bar that stays is
// left alone.
void placeBar(QLabel *bar, const QRect &rect)
{
    if (bar && bar->geometry() != rect)
        bar->setGeometry(rect);
}

} // namespace

DrawLevelMeter::DrawLevelMeter(QWidget *parent) : QLabel(parent)
{
    for (quint8 &dot : barDot)
        dot = lvlMtrDot[0];
}

quint8 DrawLevelMeter::convertToDot(quint16 level)
{
    return levelDot(level);
}

quint8 DrawLevelMeter::convertToDotForGRMeter(quint16 level)
{
    return grDot(level);
}

void DrawLevelMeter::notifyLevelMeterValue(levelMeter *meters)
{
    // One mono slot with its stereo-page twin (slot + 2), which always takes
    // the mono slot's height; only the mono slot's dot decides rise or fall.
    auto tickPair = [&](int slot, int monoX, int stereoX) {
        const quint8 dot = convertToDot(meters[slot].level);
        const int twin = slot + 2;
        if (barDot[slot] < dot) {
            notifyLevelMeterDecayTime(static_cast<quint8>(slot));
            barDot[slot] += kFallDots;
            barDot[twin] += kFallDots;
            return;
        }
        placeBar(meters[slot].meterBar, levelBarRect(monoX, dot));
        placeBar(meters[twin].meterBar, levelBarRect(stereoX, dot));
        barDot[slot] = dot;
        barDot[twin] = convertToDot(meters[twin].level);
        if (dot <= kPeakDot) {
            lightLamp(meters[slot]);
            lightLamp(meters[twin]);
        }
    };

    for (int p = 0; p < kPairs; ++p) {
        const int k = 4 * p;
        tickPair(k, kMonoOddX, kStereoLeftX);
        tickPair(k + 1, kMonoEvenX, kStereoRightX);
    }

    for (int side = 0; side < 2; ++side) {
        const int slot = kBusLeftSlot + side;
        const quint8 dot = convertToDot(meters[slot].level);
        if (barDot[slot] < dot) {
            notifyLevelMeterDecayTime(static_cast<quint8>(slot));
            barDot[slot] += kFallDots;
            continue;
        }
        placeBar(meters[slot].meterBar, levelBarRect(kBusX[side], dot));
        barDot[slot] = dot;
        if (dot <= kPeakDot)
            lightLamp(meters[slot]);
    }

    copyLevelMeter(meters);
}

void DrawLevelMeter::notifyLevelMeterDecayTime(quint8 slot)
{
    if (slot >= kSlots)
        return;
    QLabel *bar = lastMeter[slot].meterBar;
    if (!bar)
        return;
    QRect rect = bar->geometry();
    const int step = levelFallStep(rect.height());
    if (step == 0)
        return;
    rect.setTop(rect.top() + step);
    placeBar(bar, rect);

    if (slot >= kBusLeftSlot)
        return;
    QLabel *twin = lastMeter[slot + 2].meterBar;
    if (!twin)
        return;
    QRect twinRect = twin->geometry();
    // Never past the twin's own bottom.
    twinRect.setTop(twinRect.top() + qMin(step, twinRect.height()));
    placeBar(twin, twinRect);
}

void DrawLevelMeter::copyLevelMeter(levelMeter *meters)
{
    for (int i = 0; i < kSlots; ++i)
        lastMeter[i] = meters[i];
}

void DrawLevelMeter::markOpaqueBar(QLabel *bar, int tallest)
{
    if (!bar)
        return;
    // Its contents rectangle comes from its style sheet: known once polished,
    // and the window may not be shown yet.
    bar->ensurePolished();
    if (!MeterBarPainter::covers(bar, tallest) ||
        bar->findChild<MeterBarPainter *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    bar->setAttribute(Qt::WA_OpaquePaintEvent);
    new MeterBarPainter(bar, tallest);
}

void DrawLevelMeter::markOpaqueBackdrop(QLabel *bar, int tallest, bool hanging)
{
    QWidget *parent = bar ? bar->parentWidget() : nullptr;
    if (!parent)
        return;
    const int top = hanging ? bar->y() : bar->geometry().bottom() - tallest + 1;
    const QRect column(bar->x(), top, bar->width(), tallest);
    // Stacking order: a sibling listed earlier lies under the bar.
    const QObjectList &siblings = parent->children();
    for (int i = siblings.indexOf(bar) - 1; i >= 0; --i) {
        auto *widget = qobject_cast<QWidget *>(siblings.at(i));
        if (!widget || widget->isWindow() || widget->isHidden() ||
            !widget->geometry().contains(column))
            continue;
        auto *label = qobject_cast<QLabel *>(widget);
        if (!label || label->findChild<MeterBarPainter *>(QString(), Qt::FindDirectChildrenOnly))
            return;
        label->ensurePolished(); // as the bar above
        const QRect area = MeterBarPainter::opaqueArea(label);
        if (!area.contains(column.translated(-label->pos())))
            return;
        label->setMask(area);
        label->setAttribute(Qt::WA_OpaquePaintEvent);
        new MeterBarPainter(label, label->height());
        return;
    }
}

int DrawLevelMeter::tallestLevelBar()
{
    return levelBarRect(0, 0).height();
}

int DrawLevelMeter::tallestGrBar()
{
    return kGrBarFull;
}

void DrawLevelMeter::notifyGRMeterValue(levelMeter grMeter)
{
    QLabel *bar = grMeter.meterBar;
    if (!bar)
        return;
    const int length = kGrBarFull - convertToDotForGRMeter(grMeter.level);
    if (grLength <= length) {
        bar->show();
        grLength = static_cast<quint8>(length);
        placeBar(bar, grBarRect(length));
        if (grLength <= 1)
            bar->hide();
        return;
    }
    // Falling: shrink from the bottom, the top-left corner stays.
    const QSize size = bar->size();
    const int shorter = qMax(0, size.height() - grFallStep(grLength));
    if (shorter != size.height())
        bar->resize(size.width(), shorter);
    grLength = static_cast<quint8>(shorter);
}
