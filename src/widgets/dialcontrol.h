// Rotary dial of the effect editors: ten EQ dials (gain of the four bands,
// frequency of the four bands, Q of the two mid bands), five compressor dials
// (threshold, ratio, make-up gain, attack, release) and three reverb dials
// (pre-delay, time, diffusion).
//
// Two roles. The form's 18 x 18 knobs only turn their mouse events into the
// three signals. The main window's working objects (one for the EQ, one for the
// compressor, one for the reverb; built without a parent, never shown) run the
// handlers: the caller points knobLabel and dispLabel at the knob and its value
// display, then calls a press, rotate, double-click, update or load handler.
// The handlers keep the drag, pick the knob picture, show the value, write the
// value the graph draws, store the position through dm, copy it to both
// channels of a selected linked pair and update the channel's EQ or compressor
// record (which sends it to the unit while the effect is on). An update<Kind>
// copies one stored value between two track keys and only stores: no knob,
// display, graph value or record changes, and nothing is sent, since the
// graphs draw the selected strip and the copy may be for another.
//
// Positions run 0..127 (reverb pre-delay 0..250, time and diffusion 0..100).
// EQ and compressor dials act on ChannelControl::selectedCh; the caller calls
// them only while it names a channel or pair. Reverb dials act on the reverb
// type key ("HALL", "ROOM", "LIVE", "STUDIO", "PLATE") the caller passes.
// Only the four EQ gain dials react to a double-click: back to 0 dB.
//
// All handlers run through one table of dial families (dialcontrol.cpp); the
// EQ and compressor dials store and set their record field by their kind
// (EqCompKnob, eqcompknobs.h), and the named handlers of those 15 forward to
// the operations by kind.
#pragma once

#include "eqcompknobs.h"

#include <QLabel>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVector>

class QMouseEvent;

class DialControl : public QLabel
{
    Q_OBJECT

public:
    explicit DialControl(QWidget *parent = nullptr);
    ~DialControl() override;

    // Knob whose picture the next rotate, double-click or load sets, and the
    // value display beside it. Set by the caller; not owned.
    DialControl *knobLabel = nullptr;
    QLabel *dispLabel = nullptr;
    // The 21 knob pictures, pointer at 7:00 (0) .. 17:00 (20), loaded once for
    // the class and shared by every object; only a working object's list is used.
    QVector<QPixmap> knobImages;

    // EQ and compressor dials by kind: press and rotate act on
    // ChannelControl::selectedCh; a double-click resets only the four EQ
    // gains (resetsOnDoubleClick) and is ignored by the others.
    void pressKnob(EqCompKnob knob, QMouseEvent *e);
    void rotateKnob(EqCompKnob knob, QMouseEvent *e);
    void doubleClickKnob(EqCompKnob knob);
    void loadKnob(EqCompKnob knob, QString key);
    static void updateKnob(EqCompKnob knob, QString from, QString to);
    static bool resetsOnDoubleClick(EqCompKnob knob);

    // EQ gain dials.
    void pressHighGainKnob(QMouseEvent *e);
    void rotateHighGainKnob(QMouseEvent *e);
    void doubleClickHighGainKnob();
    void updateEqHighGain(QString from, QString to);
    void loadEqHighGain(QString key);
    void pressHighMidGainKnob(QMouseEvent *e);
    void rotateHighMidGainKnob(QMouseEvent *e);
    void doubleClickHighMidGainKnob();
    void updateEqHighMidGain(QString from, QString to);
    void loadEqHighMidGain(QString key);
    void pressLowMidGainKnob(QMouseEvent *e);
    void rotateLowMidGainKnob(QMouseEvent *e);
    void doubleClickLowMidGainKnob();
    void updateEqLowMidGain(QString from, QString to);
    void loadEqLowMidGain(QString key);
    void pressLowGainKnob(QMouseEvent *e);
    void rotateLowGainKnob(QMouseEvent *e);
    void doubleClickLowGainKnob();
    void updateEqLowGain(QString from, QString to);
    void loadEqLowGain(QString key);

    // EQ frequency and Q dials.
    void pressHighFreqKnob(QMouseEvent *e);
    void rotateHighFreqKnob(QMouseEvent *e);
    void updateEqHighFreq(QString from, QString to);
    void loadEqHighFreq(QString key);
    void pressHighMidFreqKnob(QMouseEvent *e);
    void rotateHighMidFreqKnob(QMouseEvent *e);
    void updateEqHighMidFreq(QString from, QString to);
    void loadEqHighMidFreq(QString key);
    void pressLowMidFreqKnob(QMouseEvent *e);
    void rotateLowMidFreqKnob(QMouseEvent *e);
    void updateEqLowMidFreq(QString from, QString to);
    void loadEqLowMidFreq(QString key);
    void pressLowFreqKnob(QMouseEvent *e);
    void rotateLowFreqKnob(QMouseEvent *e);
    void updateEqLowFreq(QString from, QString to);
    void loadEqLowFreq(QString key);
    void pressHighMidQKnob(QMouseEvent *e);
    void rotateHighMidQKnob(QMouseEvent *e);
    void updateEqHighMidQ(QString from, QString to);
    void loadEqHighMidQ(QString key);
    void pressLowMidQKnob(QMouseEvent *e);
    void rotateLowMidQKnob(QMouseEvent *e);
    void updateEqLowMidQ(QString from, QString to);
    void loadEqLowMidQ(QString key);

    // Compressor dials.
    void pressCompThresholdKnob(QMouseEvent *e);
    void rotateCompThresholdKnob(QMouseEvent *e);
    void updateCompThreshold(QString from, QString to);
    void loadCompThreshold(QString key);
    void pressCompRatioKnob(QMouseEvent *e);
    void rotateCompRatioKnob(QMouseEvent *e);
    void updateCompRatio(QString from, QString to);
    void loadCompRatio(QString key);
    void pressCompGainKnob(QMouseEvent *e);
    void rotateCompGainKnob(QMouseEvent *e);
    void updateCompGain(QString from, QString to);
    void loadCompGain(QString key);
    void pressCompAttackKnob(QMouseEvent *e);
    void rotateCompAttackKnob(QMouseEvent *e);
    void updateCompAttack(QString from, QString to);
    void loadCompAttack(QString key);
    void pressCompReleaseKnob(QMouseEvent *e);
    void rotateCompReleaseKnob(QMouseEvent *e);
    void updateCompRelease(QString from, QString to);
    void loadCompRelease(QString key);

    // Reverb dials, per reverb type key.
    void pressRvbPreDelayKnob(QMouseEvent *e, QString type);
    void rotateRvbPreDelayKnob(QMouseEvent *e, QString type);
    void loadRvbPreDelay(QString type);
    void pressRvbTimeKnob(QMouseEvent *e, QString type);
    void rotateRvbTimeKnob(QMouseEvent *e, QString type);
    void loadRvbTime(QString type);
    void pressRvbDiffKnob(QMouseEvent *e, QString type);
    void rotateRvbDiffKnob(QMouseEvent *e, QString type);
    void loadRvbDiff(QString type);

    // Low-cut switch of the EQ editor (selected channel): the graph draws the
    // low-cut curve; the low shelf goes to position 0 (-12 dB) and is shown
    // again; the low frequency dial is shown again from the store.
    void setLowCutFilterStatus(bool on);
    void setLowCutFilterGain();
    void setLowCutFilterFreq();

    // Drag steps: *position += pressY - y, kept within 0..127 (pre-delay 0..250).
    void calGainEncValue(short *position, short pressY, short y);
    void calRvbPreDelayEncValue(short *position, short pressY, short y);

    // Converters. A cache selector names the graph value also written: EQ gain
    // 0 low, 1 high, 2 low-mid, 3 high-mid; mid frequency and Q 2 low-mid,
    // 3 high-mid; any other selector writes nothing. The low and high
    // frequency, threshold and ratio converters always write theirs.
    short calGainExchangeValue(short position, unsigned char cache);
    QString calLowFreqExchangeValue(short position);
    QString calHighFreqExchangeValue(short position);
    QString calMidFreqExchangeValue(short position, unsigned char cache);
    QString calQExchangeValue(short position, unsigned char cache);
    QString calCompThresholdExchangeValue(short position);
    QString calCompRatioExchangeValue(short position);
    short calCompGainExchangeValue(short position);
    short calCompAttackExchangeValue(short position);
    short calCompReleaseExchangeValue(short position);
    QString calRvbTimeExchangeValue(short position);

    // Value displays: show the converted value on display (caching as above;
    // the gain display caches nothing, pre-delay and time write their graph value).
    void setGainEncValue(QLabel *display, short position);
    void setLowFreqEncValue(QLabel *display, short position);
    void setHighFreqEncValue(QLabel *display, short position);
    void setMidFreqEncValue(QLabel *display, short position, unsigned char cache);
    void setQEncValue(QLabel *display, short position, unsigned char cache);
    void setCompThresholdEncValue(QLabel *display, short position);
    void setCompRatioEncValue(QLabel *display, short position);
    void setCompGainEncValue(QLabel *display, short position);
    void setCompAttackEncValue(QLabel *display, short position);
    void setCompReleaseEncValue(QLabel *display, short position);
    void setRvbPreDelayEncValue(QLabel *display, short position);
    void setRvbTimeEncValue(QLabel *display, short position);
    void setRvbDiffEncValue(QLabel *display, short position);

    // Picture selectors: knob shows one of this object's knobImages (or keeps
    // its picture where the rule has none) and is fixed at 18 x 18.
    void setDialEncImage(DialControl *knob, short position);
    void setDialEncImage_Q(DialControl *knob, short position);
    void setDialEncImage_Ratio(DialControl *knob, short position);
    void setDialEncImage_RvbPreDelay(DialControl *knob, short position);
    void setDialEncImage_RvbTime(DialControl *knob, short position);
    void setDialEncImage_RvbDiff(DialControl *knob, short position);

    // Keys a change under a linked pair key is copied to, in order (first,
    // then second channel); empty for any other key.
    static QStringList fanOutKeys(const QString &key);

    // Shared with DialControlSend: the pictures of a table of kPictureCount
    // resource paths, loaded once per table and shared by every caller; a
    // knob's picture (none: kept as it is) and fixed size in pixels; an
    // event's y in whole pixels, relative to the knob pressed.
    static QVector<QPixmap> loadKnobPictures(const char *const *paths);
    static void showKnobPicture(QLabel *knob, const QVector<QPixmap> &pictures, int picture,
                                int size);
    static short eventY(const QMouseEvent *e);

    // The drag state shared by every dial back to its start: no drag, the
    // gain dials disarmed until their next press.
    static void resetDragState();

signals:
    void dialknob_Pressed(QMouseEvent *e);
    void dialknob_Moved(QMouseEvent *e);
    void dialknob_DoubleClicked();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;

private:
    // family: a row of the dial family table (dialcontrol.cpp), the 15 EQ and
    // compressor dials at their kind's index, then the three reverb dials.
    void pressFamily(int family, QMouseEvent *e, const QString &key);
    void rotateFamily(int family, QMouseEvent *e, const QString &key);
    void doubleClickFamily(int family);
    void loadFamily(int family, const QString &key);
    static void updateFamily(int family, const QString &from, const QString &to);
    void showFamily(int family, short position);
    void storeFamily(int family, const QString &key, short position);
    void setPicture(DialControl *knob, int picture);
};
