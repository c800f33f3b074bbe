// ChannelControl: the per-channel EQ and compressor records, the EQ,
// compressor and low-cut switches that act on them, and the send operations.
//
// The unit takes an EQ band or a whole compressor in one message with its on
// flag, so each knob change updates a record and sends the whole band (or
// compressor) while that effect is on. A linked pair keeps its two records
// equal: a change to the first channel's row is repeated on the second.
#include "channelcontrol.h"

#include "compparameter.h"
#include "datamanager.h"
#include "eqcompknobs.h"
#include "eqparameter.h"
#include "meterrecords.h"

#include <algorithm>
#include <iterator>

namespace {

// Rows by channel index 0..19 (device track number - 1); zero until the main
// window's loaders fill them.
EqParameter sEqParam[kChannelCount];
CompParameter sCompParam[kChannelCount];
bool linkedCh[kPairCount];

constexpr uint8_t kLowCutGain = 255; // low-gain marker of an applied low cut

constexpr int kBandCount = 4;

// Row of a device track number, -1 outside 1..20.
int rowOfChannel(uint8_t ch)
{
    return (ch >= 1 && ch <= kChannelCount) ? ch - 1 : -1;
}

// The second channel's row when row is the first channel of a linked pair,
// else -1. Only a pair's first row repeats its changes: the row after a
// second channel belongs to the next pair.
int partnerRow(int row, bool linked)
{
    return (linked && row % 2 == 0 && row + 1 < kChannelCount) ? row + 1 : -1;
}

void sendAllBands(const EqParameter &eq)
{
    for (int band = 0; band < kBandCount; ++band)
        dm.sendEqParam(BandType(band), eq);
}

// Copies the knob values of one EQ band (all bands: band < 0), or of the
// compressor, from one record to another.
void copyEqKnobs(const EqParameter &from, EqParameter &to, int band)
{
    for (const EqCompKnobRow &knob : kEqCompKnobRows) {
        if (knob.eqField && (band < 0 || int(knob.band) == band))
            to.*knob.eqField = from.*knob.eqField;
    }
}
void copyCompKnobs(const CompParameter &from, CompParameter &to)
{
    for (const EqCompKnobRow &knob : kEqCompKnobRows) {
        if (knob.compField)
            to.*knob.compField = from.*knob.compField;
    }
}

// One EQ knob value of device track number ch.
void setEqValue(uint8_t ch, const EqCompKnobRow &knob, uint8_t pos)
{
    const int row = rowOfChannel(ch);
    if (row < 0)
        return;
    EqParameter &eq = sEqParam[row];
    eq.chNum = ch;
    eq.*knob.eqField = pos;
    if (eq.on)
        dm.sendEqParam(knob.band, eq);
    const int next = partnerRow(row, eq.linked);
    if (next < 0)
        return;
    EqParameter &second = sEqParam[next];
    second.chNum = uint8_t(eq.chNum + 1);
    copyEqKnobs(eq, second, knob.band);
    if (second.on)
        dm.sendEqParam(knob.band, second);
}

// One compressor knob value of device track number ch.
void setCompValue(uint8_t ch, uint8_t CompParameter::*field, uint8_t pos)
{
    const int row = rowOfChannel(ch);
    if (row < 0)
        return;
    CompParameter &cp = sCompParam[row];
    cp.chNum = ch;
    cp.*field = pos;
    if (cp.on)
        dm.sendCompParam(cp);
    const int next = partnerRow(row, cp.linked);
    if (next < 0)
        return;
    CompParameter &second = sCompParam[next];
    second.chNum = uint8_t(cp.chNum + 1);
    copyCompKnobs(cp, second);
    if (second.on)
        dm.sendCompParam(second);
}

// Record row of the switch's key: a pair key for a linked strip, a
// single-channel key otherwise; -1 when the key is not of that kind.
int switchRow(const QString &key, bool linkedStrip)
{
    const int i =
        linkedStrip ? findTrackKey(key, kChannelCount) : findTrackKey(key, 0, kChannelCount - 1);
    return i < 0 ? -1 : trackNum[i];
}

// Record row of the selected channel or pair, -1 while nothing is selected.
int selectedRow()
{
    const int i = findTrackKey(ChannelControl::selectedCh);
    return i < 0 ? -1 : trackNum[i];
}

} // namespace

// --- Records ------------------------------------------------------------------

void ChannelControl::resetRecords()
{
    std::fill(std::begin(sEqParam), std::end(sEqParam), EqParameter{});
    std::fill(std::begin(sCompParam), std::end(sCompParam), CompParameter{});
    std::fill(std::begin(linkedCh), std::end(linkedCh), false);
}

void ChannelControl::setEqParam(uint8_t row, EqParameter eq)
{
    if (row >= kChannelCount)
        return;
    // The flags are bools, so they hold 0 or 1 already.
    sEqParam[row] = eq;
}

void ChannelControl::setCompParam(uint8_t row, CompParameter cp)
{
    if (row >= kChannelCount)
        return;
    sCompParam[row] = cp;
}

EqParameter ChannelControl::eqParam(uint8_t row)
{
    return row < kChannelCount ? sEqParam[row] : EqParameter{};
}

CompParameter ChannelControl::compParam(uint8_t row)
{
    return row < kChannelCount ? sCompParam[row] : CompParameter{};
}

void ChannelControl::setEqCompKnob(uint8_t ch, EqCompKnob knob, uint8_t pos)
{
    const EqCompKnobRow &value = eqCompKnobRow(knob);
    if (value.eqField)
        setEqValue(ch, value, pos);
    else
        setCompValue(ch, value.compField, pos);
}

void ChannelControl::setEqParamLowGain(uint8_t ch, uint8_t pos)
{
    setEqCompKnob(ch, EqCompKnob::LowGain, pos);
}
void ChannelControl::setEqParamLowFreq(uint8_t ch, uint8_t pos)
{
    setEqCompKnob(ch, EqCompKnob::LowFreq, pos);
}
void ChannelControl::setEqParamLowMidGain(uint8_t ch, uint8_t pos)
{
    setEqCompKnob(ch, EqCompKnob::LowMidGain, pos);
}
void ChannelControl::setEqParamLowMidFreq(uint8_t ch, uint8_t pos)
{
    setEqCompKnob(ch, EqCompKnob::LowMidFreq, pos);
}
void ChannelControl::setEqParamLowMidQ(uint8_t ch, uint8_t pos)
{
    setEqCompKnob(ch, EqCompKnob::LowMidQ, pos);
}
void ChannelControl::setEqParamHighMidGain(uint8_t ch, uint8_t pos)
{
    setEqCompKnob(ch, EqCompKnob::HighMidGain, pos);
}
void ChannelControl::setEqParamHighMidFreq(uint8_t ch, uint8_t pos)
{
    setEqCompKnob(ch, EqCompKnob::HighMidFreq, pos);
}
void ChannelControl::setEqParamHighMidQ(uint8_t ch, uint8_t pos)
{
    setEqCompKnob(ch, EqCompKnob::HighMidQ, pos);
}
void ChannelControl::setEqParamHighGain(uint8_t ch, uint8_t pos)
{
    setEqCompKnob(ch, EqCompKnob::HighGain, pos);
}
void ChannelControl::setEqParamHighFreq(uint8_t ch, uint8_t pos)
{
    setEqCompKnob(ch, EqCompKnob::HighFreq, pos);
}

void ChannelControl::setCompParamThreshold(uint8_t ch, uint8_t pos)
{
    setEqCompKnob(ch, EqCompKnob::Threshold, pos);
}
void ChannelControl::setCompParamRatio(uint8_t ch, uint8_t pos)
{
    setEqCompKnob(ch, EqCompKnob::Ratio, pos);
}
void ChannelControl::setCompParamGain(uint8_t ch, uint8_t pos)
{
    setEqCompKnob(ch, EqCompKnob::Gain, pos);
}
void ChannelControl::setCompParamAttack(uint8_t ch, uint8_t pos)
{
    setEqCompKnob(ch, EqCompKnob::Attack, pos);
}
void ChannelControl::setCompParamRelease(uint8_t ch, uint8_t pos)
{
    setEqCompKnob(ch, EqCompKnob::Release, pos);
}

void ChannelControl::setLinkedCh(kLinkChParam pair, bool linked)
{
    if (uint32_t(pair) >= uint32_t(kPairCount))
        return;
    linkedCh[pair] = linked;
    EqParameter &eqA = sEqParam[2 * pair];
    EqParameter &eqB = sEqParam[2 * pair + 1];
    CompParameter &cpA = sCompParam[2 * pair];
    CompParameter &cpB = sCompParam[2 * pair + 1];
    eqA.linked = eqB.linked = cpA.linked = cpB.linked = linked;
    if (!linked)
        return;
    // The second channel takes the first's settings; it keeps its own channel
    // number and low-cut flag.
    eqB.on = eqA.on;
    copyEqKnobs(eqA, eqB, -1);
    cpB.on = cpA.on;
    copyCompKnobs(cpA, cpB);
}

bool ChannelControl::checkLinkedCh(kLinkChParam pair)
{
    return uint32_t(pair) < uint32_t(kPairCount) && linkedCh[pair];
}

bool ChannelControl::queryIsSelectedChEqOn()
{
    const int row = selectedRow();
    return row >= 0 && sEqParam[row].on;
}

bool ChannelControl::queryIsSelectedChCompOn()
{
    const int row = selectedRow();
    return row >= 0 && sCompParam[row].on;
}

// --- Switches -------------------------------------------------------------------

void ChannelControl::clicked_eq(bool on)
{
    const bool linkedStrip = trackType == TRACK_TYPE_STEREO;
    const QString key = switchKey();
    dm.notifyTrackEq(key, on);
    const int row = switchRow(key, linkedStrip);
    if (row >= 0) {
        EqParameter &eq = sEqParam[row];
        eq.on = on;
        if (eq.lowCut)
            eq.lowGain = kLowCutGain;
        sendAllBands(eq); // also when switching off: the unit takes the flag with the band
        const int next = partnerRow(row, eq.linked);
        if (next >= 0) {
            EqParameter &second = sEqParam[next];
            if (eq.lowCut)
                second.lowGain = kLowCutGain;
            second.on = on;
            sendAllBands(second);
        }
    }
    if (selectedCh == trackKey || selectedCh == stTrackKey)
        emit signal_doEqualizerRepaint();
}

void ChannelControl::clicked_comp(bool on)
{
    const bool linkedStrip = trackType == TRACK_TYPE_STEREO;
    const QString key = switchKey();
    dm.notifyTrackComp(key, on);
    const int row = switchRow(key, linkedStrip);
    if (row >= 0) {
        CompParameter &cp = sCompParam[row];
        cp.on = on;
        dm.sendCompParam(cp);
        const int next = partnerRow(row, cp.linked);
        if (next >= 0) {
            sCompParam[next].on = on;
            dm.sendCompParam(sCompParam[next]);
        }
    }
    if (selectedCh == trackKey || selectedCh == stTrackKey)
        emit signal_doCompressorRepaint();
}

void ChannelControl::clicked_lcf(bool on)
{
    const bool linkedStrip = trackType == TRACK_TYPE_STEREO;
    const QString key = switchKey();
    uint8_t channel;
    exchangeChannel(key, channel);
    dm.notifyEqLowCutFilter(key, on);
    if (channel >= kChannelCount)
        return;
    const int row = channel;
    EqParameter &eq = sEqParam[row];
    eq.lowCut = on;
    // The low-gain marker follows the switch also while the EQ is off, so that
    // switching the EQ on later sends what the low-cut button shows.
    const uint8_t lowGain = on ? kLowCutGain : 0;
    eq.lowGain = lowGain;
    const int next = linkedStrip ? partnerRow(row, true) : -1;
    if (next >= 0)
        sEqParam[next].lowGain = lowGain;
    if (!eq.on)
        return;
    dm.sendEqParam(BAND_LOW_SHELF, eq);
    if (next >= 0)
        dm.sendEqParam(BAND_LOW_SHELF, sEqParam[next]);
}

// --- Aux sends -------------------------------------------------------------------

void ChannelControl::setSendParam(uint8_t, SendParameter) {}

void ChannelControl::setSendLevel(uint8_t, const QString &, uint8_t) {}

void ChannelControl::setSendPositionOff(const QString &track, const QString &send)
{
    dm.notifySendPoint(track, send, char(KXMSG_SEND_POS_OFF));
}

void ChannelControl::setSendPositionPre(const QString &track, const QString &send)
{
    dm.notifySendPoint(track, send, char(KXMSG_SEND_POS_PRE));
}

void ChannelControl::setSendPositionPost(const QString &track, const QString &send)
{
    dm.notifySendPoint(track, send, char(KXMSG_SEND_POS_POST));
}
