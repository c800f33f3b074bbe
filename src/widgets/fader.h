// Fader knob of a channel, linked or master strip.
//
// The widget only turns its mouse events into signals; the drag logic runs in
// ChannelControl. The three operations below are the arithmetic and placement
// the fader handlers use; they belong to the class, so no fader object is
// needed to call them. A null knob or display is skipped. Positions are the
// knob's top edge in strip pixels: 352 (+6 dB) to 453 (minus infinity),
// 365 = 0 dB.
#pragma once

#include "knobtexts.h"

#include <QLabel>
#include <QString>
#include <cstdint>

class QMouseEvent;

class fader : public QLabel
{
    Q_OBJECT

public:
    explicit fader(QWidget *parent);

    // Travel of the knob's top edge, in strip pixels.
    static constexpr int kTop = KnobTexts::kFaderTop;       // 352, +6 dB
    static constexpr int kZeroDb = KnobTexts::kFaderZeroDb; // 365, 0 dB
    static constexpr int kBottom = KnobTexts::kFaderBottom; // 453, minus infinity
    static constexpr int kWidth = 20;
    static constexpr int kHeight = 30;

    // *pos += (y - pressY), the difference read as a signed 16-bit step (screen
    // coordinates may be negative), then held to kTop..kBottom.
    static void calFaderPosition(uint16_t *pos, uint16_t pressY, uint16_t y);
    // Places knob at (x, y), kWidth x kHeight.
    static void setFaderPosition(fader *knob, int x, int y);
    // Shows the dB text of pos on display and returns it; a position outside
    // the travel shows the text of the nearest end.
    static QString setFaderValue(QLabel *display, int pos);

    // The six-character dB text of a position ("  6 dB" .. "-96 dB", "-infinity").
    static QString dbText(int pos);

signals:
    void Faderknob_Pressed(QMouseEvent *event);
    void Faderknob_Moved(QMouseEvent *event);
    void Faderknob_DoubleClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
};
