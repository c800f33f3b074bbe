#include "fader.h"

#include <QMouseEvent>

namespace {

// dB shown for the fader positions 352..451, ten positions a row; 452 and 453
// show "-infinity". The store reads the unit's level from the first three
// characters of the text, so the steps are those of the unit's fader law.
constexpr int kDbPositions = 100;
constexpr int8_t kFaderDb[kDbPositions] = {
    6,   6,   5,   5,   4,   4,   3,   3,   2,   2,   // 352..361
    1,   1,   1,   0,   0,   -1,  -1,  -2,  -2,  -3,  // 362..371
    -3,  -4,  -4,  -5,  -5,  -6,  -6,  -7,  -7,  -8,  // 372..381
    -8,  -9,  -9,  -10, -10, -11, -12, -12, -13, -14, // 382..391
    -14, -15, -16, -16, -17, -18, -18, -19, -20, -20, // 392..401
    -21, -22, -22, -23, -23, -24, -25, -25, -26, -27, // 402..411
    -27, -28, -28, -29, -30, -31, -32, -33, -34, -35, // 412..421
    -36, -37, -38, -39, -40, -41, -43, -44, -45, -46, // 422..431
    -48, -49, -50, -51, -53, -54, -55, -56, -58, -59, // 432..441
    -60, -64, -68, -72, -76, -80, -84, -88, -92, -96, // 442..451
};

} // namespace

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
    if (pos < kTop)
        pos = kTop;
    const int i = pos - kTop;
    if (i >= kDbPositions)
        return QStringLiteral("-infinity");
    return QString::asprintf("%3d dB", kFaderDb[i]);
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
