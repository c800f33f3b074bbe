// Pan knob of an input channel.
//
// The widget only turns its mouse events into signals; the drag logic runs in
// ChannelControl. Positions are the knob's left edge in strip pixels: 0..40
// for the first channel of a pair (centre 20), 59..99 for the second (centre
// 79); the top edge is always kTop. The operations belong to the class, so
// no pan object is needed to call them; a null knob or display is skipped.
#pragma once

#include <QLabel>
#include <QString>
#include <cstdint>

class QMouseEvent;

class PanControl : public QLabel
{
    Q_OBJECT

public:
    explicit PanControl(QWidget *parent);

    static constexpr int kTop = 336;
    static constexpr int kWidth = 16;
    static constexpr int kHeight = 12;

    // Moves *pos by x - pressX, the difference read as a signed 16-bit step
    // (screens left of the primary one have negative x). A leftward step
    // larger than *pos leaves *pos as it is; there is no upper limit here.
    static void calPanPosition(uint16_t *pos, uint16_t pressX, uint16_t x);
    // Places knob at (x, y), kWidth x kHeight.
    static void setPanPosition(PanControl *knob, int x, int y);
    static void setPanValue(QLabel *display, const QString &text);

signals:
    void panknob_Pressed(QMouseEvent *event);
    void panknob_Moved(QMouseEvent *event);
    void panknob_Released();
    void panknob_DoubleClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
};
