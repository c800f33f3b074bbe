/*
 * Pan knob widget that forwards press, move, release and double-click as signals. Its static
 * helpers handle the drag step, the knob's placement and the text display.
 */
#include "pancontrol.h"

#include <QMouseEvent>

PanControl::PanControl(QWidget *parent) : QLabel(parent) {}

void PanControl::calPanPosition(uint16_t *pos, uint16_t pressX, uint16_t x)
{
    // Example: pressX 2 and x 65535 wrap to a step of -3 rather than +65533.
    const int step = static_cast<int16_t>(static_cast<uint16_t>(x - pressX));
    const int next = int(*pos) + step;
    // A negative result is dropped rather than clamped to 0.
    if (next >= 0)
        *pos = static_cast<uint16_t>(next);
}

void PanControl::setPanPosition(PanControl *knob, int x, int y)
{
    if (knob)
        knob->setGeometry(x, y, kWidth, kHeight);
}

void PanControl::setPanValue(QLabel *display, const QString &text)
{
    if (display)
        display->setText(text);
}

void PanControl::mousePressEvent(QMouseEvent *event)
{
    emit panknob_Pressed(event);
}

void PanControl::mouseReleaseEvent(QMouseEvent *)
{
    emit panknob_Released();
}

void PanControl::mouseDoubleClickEvent(QMouseEvent *)
{
    emit panknob_DoubleClicked();
}

void PanControl::mouseMoveEvent(QMouseEvent *event)
{
    emit panknob_Moved(event);
}
