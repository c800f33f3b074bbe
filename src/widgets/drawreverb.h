// Reverb display: a dark block as wide as the pre-delay, then a falling
// triangle as long as the reverb time, in colour while the reverb is on and
// grey while it is off, on the reverb section's 220 x 49 graph label. No
// state of its own. GUI thread only.
#pragma once

#include <QLabel>

class QPaintEvent;
class QPolygon;

class DrawReverb : public QLabel
{
    Q_OBJECT

public:
    explicit DrawReverb(QWidget *parent = nullptr);

    // Graph values, zero at start.
    static quint8 cPreDelay;   // block width in pixels, 0..25 (pre-delay position / 10)
    static quint8 cReverbTime; // decay length in pixels, 0..200 (2 x time position)
    static bool cDrawColor;    // the reverb is switched on
    // All three back to their start: zero, reverb off.
    static void resetGraphValues();

    // Shapes in widget pixels for a pre-delay P and a decay length T.
    static QPolygon preDelayBlock(int preDelay);             // drawn while P > 0
    static QPolygon decayTriangle(int preDelay, int length); // full length 200, then T

    // Paints the three shapes; only from a paint event.
    void drawReverbGraph();

protected:
    void paintEvent(QPaintEvent *event) override;
};
