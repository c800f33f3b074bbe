// EQ curve display: the frequency response of the selected channel's four-band
// EQ, filled between the curve and the baseline, on the EQ editor's 136 x 77
// graph label. No state of its own: every paint draws the class-wide graph
// values as the EQ dials last cached them. GUI thread only.
#pragma once

#include <QLabel>

class QColor;
class QPainterPath;
class QPaintEvent;
struct EqGraphValues;

class DrawEq : public QLabel
{
    Q_OBJECT

public:
    explicit DrawEq(QWidget *parent = nullptr);

    // Graph values, zero at start (a flat curve), written by the EQ dials'
    // converters. Gains are signed dB (-12..+12) kept in a byte.
    static quint8 cLowGain;
    static quint8 cLowFreq; // low band step 0..31 (frequency entries 0..31)
    static quint8 cHighGain;
    static quint8 cHighFreq; // high band step 0..31 (frequency entries 32..63)
    static quint8 cLowMidGain;
    static quint8 cLowMidFreq; // step 0..63
    static quint8 cLowMidQ;    // Q step 0..6
    static quint8 cHighMidGain;
    static quint8 cHighMidFreq; // step 0..63
    static quint8 cHighMidQ;    // Q step 0..6
    static bool bLowCutFilter;  // the low band is a low cut, not a shelf
    // All graph values back to their start (zero, no low cut).
    static void resetGraphValues();

    // The graph values as the curve maths takes them.
    static EqGraphValues graphValues();
    // Height of the curve at a column (1..135) in pixels above the baseline,
    // -39..+39.
    static qint16 calcEqGraph(quint16 column);
    // Outline of the filled curve in widget pixels (baseline y 38).
    static QPainterPath curvePath();
    // Passive while nothing is selected, else active or inactive by the
    // selected channel's EQ switch.
    static QColor stateColour();

    // Paints the curve; only from a paint event.
    void drawEqGraph();

protected:
    void paintEvent(QPaintEvent *event) override;
};
