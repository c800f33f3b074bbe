// Paints an opaque meter bar (a form label showing an opaque picture that
// fills it at every height) straight from its picture: the label's own paint
// goes through the style (frame, palette, picture placement) ten times a
// second per moving bar for pixels the picture covers anyway. It watches the
// bar's paint events and is owned by the bar. While the bar is disabled the
// label paints as usual. The same goes for the picture label under a bar
// (its strip's background), masked to the part its picture covers.
//
// A label whose picture no longer covers it (or its mask) is handed back to
// its own paint and its parent repaints it.
#pragma once

#include <QObject>
#include <QRect>

class QLabel;

class MeterBarPainter : public QObject
{
    Q_OBJECT

public:
    // tallest: the tallest the bar is ever made (pixels).
    MeterBarPainter(QLabel *bar, int tallest);

    // Whether the bar's picture, placed as the label places it, covers the
    // whole bar (a masked label: its mask) at every height up to tallest
    // with opaque pixels.
    static bool covers(const QLabel *bar, int tallest);
    // The part of the label that its picture, placed as the label places
    // it, covers with opaque pixels; empty when the picture is translucent,
    // scaled or missing.
    static QRect opaqueArea(const QLabel *label);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void release();

    QLabel *m_bar;
    int m_tallest;
    bool m_releasing = false;
};
