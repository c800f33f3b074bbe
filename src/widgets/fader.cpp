#include "fader.h"

#include "knobtexts.h"

#include <QMouseEvent>

fader::fader(QWidget *parent) : QLabel(parent) {}

void fader::calFaderPosition(uint16_t *pos, uint16_t pressY, uint16_t y)
{
    // Signed step, summed in int: a fast drag up past the top must clamp to the
    // top, never wrap round to the bottom.
    const int step = static_cast<int16_t>(static_cast<uint16_t>(y - pressY));
    int next = int(*pos) + step;
    if (next < kTop)
        next = kTop;
    else if (next > kBottom)
        next = kBottom;
    *pos = static_cast<uint16_t>(next);
}

void fader::setFaderPosition(fader *knob, int x, int y)
{
    if (knob)
        knob->setGeometry(x, y, kWidth, kHeight);
}

QString fader::setFaderValue(QLabel *display, int pos)
{
    const QString text = dbText(pos);
    if (display)
        display->setText(text);
    return text;
}

QString fader::dbText(int pos)
{
    return KnobTexts::faderText(pos);
}

void fader::mousePressEvent(QMouseEvent *event)
{
    emit Faderknob_Pressed(event);
}

void fader::mouseDoubleClickEvent(QMouseEvent *)
{
    emit Faderknob_DoubleClicked();
}

void fader::mouseMoveEvent(QMouseEvent *event)
{
    emit Faderknob_Moved(event);
}
