// Level meter engine: moves the mixer page's 42 level bars with their peak
// lamps and the gain-reduction bar of the selected channel's compressor. The
// bars are form labels showing a fixed picture anchored at the bottom; the
// engine only changes their geometry, so that more or less of it shows. The
// main window owns one, built without a parent and never shown, and feeds it
// from its 100 ms tick; it also counts the peak-hold values down and hides
// the lamps. GUI thread only.
#pragma once

#include "meterrecords.h"

#include <QLabel>

class DrawLevelMeter : public QLabel
{
    Q_OBJECT

public:
    static constexpr int kSlots = 42; // ten pairs of four, then the stereo bus left and right

    explicit DrawLevelMeter(QWidget *parent = nullptr);

    // Dot (top offset, 0 full .. 106 empty) of a level, 32768 = 0 dBFS.
    quint8 convertToDot(quint16 level);
    // Gain-reduction dot of a level: the bar is 63 minus it long.
    quint8 convertToDotForGRMeter(quint16 level);

    // One tick of the 42 level bars from meters[0..41]: a rising bar jumps to
    // its level, a falling one drops a step, a bar at the top lights its lamp
    // and sets peakHold to 2. A missing bar or lamp label is skipped.
    void notifyLevelMeterValue(levelMeter *meters);
    // One falling step of a slot's bar (and its stereo-page twin).
    void notifyLevelMeterDecayTime(quint8 slot);
    // Keeps meters[0..41] for the next tick's falling steps.
    void copyLevelMeter(levelMeter *meters);
    // One tick of the gain-reduction bar (peakLamp unused); nothing without
    // its bar label.
    void notifyGRMeterValue(levelMeter grMeter);

    // A bar label whose picture is opaque and fills it at every height up to
    // tallest (pixels) is marked as painting all of itself: a moving bar
    // then repaints only itself and the strip it uncovers, not the
    // backgrounds under it, and paints straight from its picture
    // (MeterBarPainter). A label that does not qualify is left as it is.
    static void markOpaqueBar(QLabel *bar, int tallest);
    // The picture label right under a bar (its strip's background: the
    // topmost sibling below it that holds the bar's tallest column) is
    // masked to the part its picture covers and marked as painting all of
    // that, when that part holds the column: a falling bar then uncovers
    // that label alone, not the pages and the window behind it. Anything
    // else under the bar is left as it is. hanging: the bar grows down from
    // its top edge (the gain-reduction bar), not up from its bottom.
    static void markOpaqueBackdrop(QLabel *bar, int tallest, bool hanging = false);
    // The tallest level bar and gain-reduction bar the engine draws.
    static int tallestLevelBar();
    static int tallestGrBar();

    // Dot last drawn per slot; runs ahead of the drawn bar while it falls (up
    // to 113; a stereo-page twin's entry is not read).
    quint8 barDot[kSlots];
    // Length in pixels of the gain-reduction bar, 0..63.
    quint8 grLength = 0;
    // The meters of the previous tick.
    levelMeter lastMeter[kSlots];
};
