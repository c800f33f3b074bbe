// Aux send and reverb return dial of the mixer page.
//
// Two roles. The form's 125 knobs (26 x 26: four sends per channel strip, per
// linked pair strip and on the master strip, and the master's reverb return)
// only turn their mouse events into the three signals. The main window's one
// working object (built without a parent, never shown) runs the drag: before
// each call the caller points knobLabel and dispLabel at the knob to turn and
// its value display.
//
// A level is a knob position 0..127; its text (" inf ", "-98dB" .. "  6dB") is
// shown, stored beside it, and its dB number is what the unit receives. Send
// keys are "Send1".."Send4", and "Return" (with "Master") for the reverb return.
// A level reaches the store and the unit only under a single-channel key or
// "Master": a pair's send travels through its two channel keys.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QString>
#include <QVector>

class QMouseEvent;

class DialControlSend : public QLabel
{
    Q_OBJECT

public:
    explicit DialControlSend(QWidget *parent = nullptr);
    ~DialControlSend() override;

    // Knob whose picture the next rotate or load sets and the value display
    // beside it. Set by the caller; not owned.
    DialControlSend *knobLabel = nullptr;
    QLabel *dispLabel = nullptr;
    // The 21 knob pictures, pointer at 7:00 (0) .. 17:00 (20), loaded once for
    // the class and shared by every object; only the working object's list is used.
    QVector<QPixmap> knobImages;

    // Starts a drag from the stored level of track/send; shows and stores nothing.
    void pressSendKnob(QMouseEvent *e, QString track, QString send);
    // Applies the movement since the last event of the drag to knobLabel and
    // dispLabel and stores and sends the level under a single-channel key or
    // "Master". A second call with the same event adds no movement: it copies
    // the level to whatever knob, display and key the caller set in between.
    void rotateSendKnob(QMouseEvent *e, QString track, QString send);
    // Shows the stored level of track/send; stores and sends nothing.
    void loadSendKnob(QString track, QString send);
    // Stores and sends the four send levels and texts of from under to (the
    // same key twice re-sends them); the return is not copied.
    void updateSendKnob(QString from, QString to);

    // knob shows the picture of level and is fixed at 26 x 26; a level above
    // 127 leaves its picture as it is.
    void setSendDialEncImage(DialControlSend *knob, short level);
    // display shows the text of level; the text is returned.
    QString setSendEncValue(QLabel *display, short level);
    // Drag step: *level += pressY - y, kept within 0..127.
    void calSendEncValue(short *level, short pressY, short y);

    // The drag state shared by every send dial back to its start: no drag, a
    // move turns nothing until the next press.
    static void resetDragState();

signals:
    void sendDialKnob_Pressed(QMouseEvent *e);
    void sendDialKnob_Moved(QMouseEvent *e);
    void sendDialKnob_Released(QMouseEvent *e);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
};
