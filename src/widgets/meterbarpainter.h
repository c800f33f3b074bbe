// Paints an opaque meter bar (a form label showing an opaque picture that
// fills it at every height) straight from its picture: the label's own paint
// goes through the style (frame, palette, picture placement) ten times a
// second per moving bar for pixels the picture covers anyway. It watches the
// bar's paint events and is owned by the bar. While the bar is disabled, or
// its picture no longer covers it, the label paints as usual.
#pragma once

#include <QObject>

class QLabel;

class MeterBarPainter : public QObject
{
    Q_OBJECT

public:
    // tallest: the tallest the bar is ever made (pixels).
    MeterBarPainter(QLabel *bar, int tallest);

    // Whether the bar's picture, placed as the label places it, covers the
    // whole bar at every height up to tallest with opaque pixels.
    static bool covers(const QLabel *bar, int tallest);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_bar;
    int m_tallest;
};
