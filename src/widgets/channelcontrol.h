// Channel strip background and the working object behind every strip control.
//
// As a form widget it only shows the strip picture it is given. As the main
// window's working object (built without a parent, never shown) it runs the
// strip handlers: the caller writes the context members, then calls one
// operation. The selection, the track tables and the per-channel EQ and
// compressor records are class-wide: other working objects reach them through
// a temporary ChannelControl, or the static members directly. GUI thread only.
#pragma once

#include "fader.h"
#include "kxconstants.h"
#include "pancontrol.h"
#include "tracktable.h"

#include <QLabel>
#include <QString>

#include <cstdint>

class QMouseEvent;
class QPushButton;
struct CompParameter;
struct EqParameter;
enum class EqCompKnob : uint8_t;
struct SendParameter;

class ChannelControl : public QLabel
{
    Q_OBJECT

public:
    explicit ChannelControl(QWidget *parent);
    ~ChannelControl() override;

    // --- Context, written by the caller before each operation ----------------
    QString trackKey;   // single channel the call is about ("Track1" .. "Adat8")
    QString stTrackKey; // pair key, "Master", or a phase group key before clicked_phase
    fader *faderKnobLabel = nullptr;
    PanControl *panKnobLabel = nullptr;   // the channel's knob on its single-channel page
    PanControl *panKnobLabelSt = nullptr; // the same channel's knob on the stereo page
    QLabel *faderDisplayLabel = nullptr;
    QLabel *panDisplayLabel = nullptr;
    QLabel *panDisplayLabelSt = nullptr;
    kTrackType trackType = TRACK_TYPE_ODD;
    QLabel *stripLabel = nullptr;            // strip background a selection marks
    QLabel *prevStripLabel = nullptr;        // background of the selection being replaced, or null
    QPushButton *prevSelectButton = nullptr; // its select button, or null
    bool selectionIsSt = false;              // the current selection is a linked strip

    // Track key of the channel or linked pair in the EQ and compressor
    // editors; "none" when nothing is selected. Written only by the selection
    // operations below.
    static QString selectedCh;

    // The class-wide state back to its start: no selection, all records and
    // link flags zero, no fader or pan drag.
    static void resetClassState();

    // --- Selection -----------------------------------------------------------
    void clicked_channel(bool selected);    // trackKey
    void clicked_channel_st(bool selected); // stTrackKey
    void setSelectedChannel();
    void setSelectedChannel_st();
    void clearSelectedChannel();
    void clearSelectedChannel_st();
    void initSelectedChannel();

    // --- Strip switches --------------------------------------------------------
    void clicked_phase(bool on);
    void clicked_eq(bool on);   // key: stTrackKey for trackType 2, else trackKey
    void clicked_comp(bool on); // key as clicked_eq
    void clicked_lcf(bool on);  // key as clicked_eq
    void clicked_solo(bool on);
    void clicked_solo_DM(bool on);
    void clicked_mute(bool on); // key: stTrackKey for trackType 3, else trackKey
    void clicked_mute_DM(bool on);

    // --- Fader and pan knobs ---------------------------------------------------
    void faderKnob_Pressed(QMouseEvent *e);
    void faderKnob_Moved(QMouseEvent *e);
    void faderKnob_DoubleClicked();
    void panKnob_Pressed(QMouseEvent *e);
    void panKnob_Moved(QMouseEvent *e);
    void panKnob_DoubleClicked();
    // "L20" .. "L1", "C", "R1" .. "R20" for 0..40 and 59..99; "Error" otherwise.
    static QString calPanExchangeValue(short pos);

    // --- Track keys ------------------------------------------------------------
    // Channel index 0..19 (a pair: its first channel's), 255 for other texts.
    static void exchangeChannel(const QString &key, uint8_t &channel);
    // Device track number 1..20 (a pair: its first channel's), 21 "Master",
    // 22 "Reverb", 255 for other texts.
    static uint8_t exChangeToChParam(const QString &key);
    // First / second channel key of a pair key; "NotStereo" for other texts.
    static QString exChangeToMonoOdd(const QString &key);
    static QString exChangeToMonoEven(const QString &key);
    // On flag of the selected channel's record (a pair: its first channel's);
    // false while nothing is selected.
    static bool queryIsSelectedChEqOn();
    static bool queryIsSelectedChCompOn();

    // --- EQ and compressor records (row = channel index 0..19) -----------------
    // Replace a record, flags as 0 or 1; nothing is sent.
    static void setEqParam(uint8_t row, EqParameter eq);
    static void setCompParam(uint8_t row, CompParameter cp);
    // Copies of a record (all zero for a row outside 0..19).
    static EqParameter eqParam(uint8_t row);
    static CompParameter compParam(uint8_t row);
    // One value of device track number ch (1..20), knob position pos, in the
    // record field of the knob's kind (eqcompknobs.h); the band (or
    // compressor) is sent while the channel's EQ (compressor) is on, and
    // repeated on the second channel of a linked pair. The named setters
    // forward to setEqCompKnob.
    static void setEqCompKnob(uint8_t ch, EqCompKnob knob, uint8_t pos);
    static void setEqParamLowGain(uint8_t ch, uint8_t pos);
    static void setEqParamLowFreq(uint8_t ch, uint8_t pos);
    static void setEqParamLowMidGain(uint8_t ch, uint8_t pos);
    static void setEqParamLowMidFreq(uint8_t ch, uint8_t pos);
    static void setEqParamLowMidQ(uint8_t ch, uint8_t pos);
    static void setEqParamHighMidGain(uint8_t ch, uint8_t pos);
    static void setEqParamHighMidFreq(uint8_t ch, uint8_t pos);
    static void setEqParamHighMidQ(uint8_t ch, uint8_t pos);
    static void setEqParamHighGain(uint8_t ch, uint8_t pos);
    static void setEqParamHighFreq(uint8_t ch, uint8_t pos);
    static void setCompParamThreshold(uint8_t ch, uint8_t pos);
    static void setCompParamRatio(uint8_t ch, uint8_t pos);
    static void setCompParamGain(uint8_t ch, uint8_t pos);
    static void setCompParamAttack(uint8_t ch, uint8_t pos);
    static void setCompParamRelease(uint8_t ch, uint8_t pos);
    // Marks a pair's two records linked (copying the first channel's values
    // into the second) or unlinked; nothing is stored or sent.
    static void setLinkedCh(kLinkChParam pair, bool linked);
    static bool checkLinkedCh(kLinkChParam pair);

    // --- Aux sends ---------------------------------------------------------------
    // Kept for the main window's send loader; store nothing, send nothing.
    static void setSendParam(uint8_t row, SendParameter sp);
    static void setSendLevel(uint8_t ch, const QString &send, uint8_t level);
    // Send point of one channel's send ("Send1".."Send4"): off, pre, post fader.
    static void setSendPositionOff(const QString &track, const QString &send);
    static void setSendPositionPre(const QString &track, const QString &send);
    static void setSendPositionPost(const QString &track, const QString &send);

signals:
    void signal_setLowCutFilterEnable();
    void signal_setLowCutFilterDisable();
    void signal_doCompressorRepaint();
    void signal_doEqualizerRepaint();

private:
    static void resetRecords();  // channelcontrol_records.cpp
    static void resetKnobDrag(); // channelcontrol_knobs.cpp
    // Selection of a single channel's strip (linked false) or a pair's.
    void select(const QString &key, bool linked);
    void clear(bool linked);
    QString switchKey() const; // stTrackKey for a linked strip, else trackKey
    QString faderKey() const;  // stTrackKey for a linked or master strip, else trackKey
    void applyFader();
    void applyPan();
};
