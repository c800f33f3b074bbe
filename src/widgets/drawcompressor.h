// Compressor curve display: the selected channel's transfer curve (output over
// input level) as a filled polygon on the compressor editor's 63 x 69 graph
// label. Every paint also announces the compressor's state, which colours the
// gain-reduction bar to match. No state of its own. GUI thread only.
#pragma once

#include <QLabel>
#include <QString>

class QColor;
class QPaintEvent;

class DrawCompressor : public QLabel
{
    Q_OBJECT

public:
    explicit DrawCompressor(QWidget *parent = nullptr);

    // Graph values, zero at start, written by the compressor dials' converters.
    static quint8 cThreshold; // step 0..32: threshold step - 32 dB
    static quint8 cRatio;     // step 0..14: "1.0:1" .. "inf:1"
    // Both graph values back to their start, zero.
    static void resetGraphValues();

    // State of the selected channel's compressor: "GR_Passive" while nothing
    // is selected, "GR_Available" while it is on, "GR_Active" while it is off;
    // and the graph colour of that state.
    static QString compState();
    static QColor stateColour(const QString &state);

    // Picks the colour, emits the state, then paints; only from a paint event.
    void drawCompGraph();

signals:
    void sig_changeColorComp(QString state);

protected:
    void paintEvent(QPaintEvent *event) override;
};
