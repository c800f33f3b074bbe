// Route arrows of the Output page's line outputs (590 x 20 pictures).
//
// A stateless helper, built without a parent for one call: it shows on an
// arrow label the picture of a source index, the same combo index that the
// line-out routing stores and sends.
#pragma once

#include <QWidget>

class QLabel;

class LineOut : public QWidget
{
    Q_OBJECT

public:
    explicit LineOut(QWidget *parent);

    // source 0..25 (master L/R, aux 1-4, computer 1-20); any other index
    // leaves the arrow's picture as it is.
    void setLineOutAudioInterfaceMode(QLabel *arrow, int source);
    // source 0..7 (master L/R, aux 1-4, solo L/R); any other index leaves the
    // arrow's picture as it is.
    void setLineOutDigitalMixerMode(QLabel *arrow, int source);

    // Resource path of a source's picture, empty for an index outside the table.
    static QString audioInterfacePicture(int source);
    static QString digitalMixerPicture(int source);
};
