// Linking a channel pair into one stereo strip and splitting it again.
//
// The odd channel wins a link: the linked strip (the pair key's settings
// group and the linked page) takes its EQ and compressor states and values,
// its low cut and its fader, and the even channel its solo, mute, send levels
// and send points. An unlink gives both channels the linked strip's states,
// fader and values. Each step ends before the next; where a step needs
// another control to act, it sets that button and calls its slot as a click
// would, and a button that is only shown is set and nothing more.
#include "mainwindow.h"

#include "datamanager.h"
#include "eqparameter.h"
#include "fader.h"
#include "kxitems.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

namespace {

// Fader knobs are 20 x 30 pixels at the x of their strip kind; their y is
// the fader position 352..453.
constexpr int kFaderKnobWidth = 20;
constexpr int kFaderKnobHeight = 30;
constexpr uint8_t kLowCutGain = 255; // low-gain byte of an applied low cut

constexpr kTrackType kChannels[] = {TRACK_TYPE_ODD, TRACK_TYPE_EVEN};

} // namespace

// The fifteen EQ and compressor values that a link copies from the odd
// channel to the pair key and an unlink from the pair key to each channel,
// in the order of their table, each with the value its dial shows beside the
// position. Settings only: no knob, graph or unit changes.
void MainWindow::copyEditorValues(const QString &from, const QString &to)
{
    for (const EqCompKnobRow &value : kEqCompKnobRows)
        DialControl::updateKnob(value.knob, from, to);
}

void MainWindow::linkPair(const StripPair &pair)
{
    const PairStrip &odd = pair.strip[TRACK_TYPE_ODD];
    const PairStrip &even = pair.strip[TRACK_TYPE_EVEN];
    const PairStrip &linked = pair.strip[TRACK_TYPE_STEREO];

    // The link in the settings file and in the records; the even
    // channel's record takes the odd one's EQ and compressor values.
    dm.notifyTrackLink(linked.key, true);
    ChannelControl::setLinkedCh(pair.link, true);

    // The odd channel's EQ and compressor states on the linked strip,
    // whose slots send both channels' records, odd first.
    const bool eqOn = odd.eq->isChecked();
    linked.eq->setChecked(eqOn);
    dm.notifyTrackEq(linked.key, eqOn);
    stripEqClicked(pair.link, TRACK_TYPE_STEREO);
    const bool compOn = odd.comp->isChecked();
    linked.comp->setChecked(compOn);
    dm.notifyTrackComp(linked.key, compOn);
    stripCompClicked(pair.link, TRACK_TYPE_STEREO);

    // The even channel follows the odd one's solo and mute. All four
    // states are read first: the even channel's solo may mute or unmute
    // channels, and the mute copy takes the states as they were shown.
    const bool soloOdd = odd.solo->isChecked();
    const bool soloEven = even.solo->isChecked();
    const bool muteOdd = odd.mute->isChecked();
    const bool muteEven = even.mute->isChecked();
    if (soloOdd != soloEven) {
        // The odd channel counts as muted before the solo, so that the end
        // of the software solo leaves it muted.
        muteStatus[pair.channel[TRACK_TYPE_ODD].index] = 1;
        even.solo->setChecked(soloOdd);
        stripSoloClicked(pair.link, TRACK_TYPE_EVEN);
        linked.solo->setChecked(soloOdd);
    } else if (soloOdd && settingsPanelMode == KXMSG_DSPMODE_AUDIO_INTERFACE) {
        linked.mute->setChecked(false);
    }
    if (muteOdd != muteEven) {
        even.mute->setChecked(muteOdd);
        stripMuteClicked(pair.link, TRACK_TYPE_EVEN);
        linked.mute->setChecked(muteOdd);
    }

    // The linked fader at the odd knob's position with its text, sent to
    // both channels.
    placeFader(linked, TRACK_TYPE_STEREO, odd);

    // Editor values and low cut under the pair key, settings only.
    copyEditorValues(odd.key, linked.key);
    dm.notifyEqLowCutFilter(linked.key, dm.getEqLowCutFilter(odd.key));

    // A selection of either channel moves to the linked strip.
    if (odd.select->isChecked() || even.select->isChecked()) {
        linked.select->setChecked(true);
        stripSelectClicked(pair.link, TRACK_TYPE_STEREO);
    }

    // The odd channel's send levels for the even channel, sent with
    // its points as they are, and its knobs drawn from the odd key.
    dialControlSend.updateSendKnob(odd.key, even.key);
    for (int s = 0; s < kSendCount; ++s) {
        dialControlSend.knobLabel = even.sendKnob[size_t(s)];
        dialControlSend.dispLabel = even.sendDisplay[size_t(s)];
        dialControlSend.loadSendKnob(odd.key, QLatin1String(kSends[s].send));
    }

    // The odd channel's stored send points (a missing one as off) on the
    // even channel's buttons, stored and sent also where they already agree.
    for (int s = 0; s < kSendCount; ++s) {
        const QString send = QLatin1String(kSends[s].send);
        QPushButton *pre = even.pre[size_t(s)];
        QPushButton *post = even.post[size_t(s)];
        switch (dm.getSendPoint(odd.key, send)) {
        case KXMSG_SEND_POS_PRE:
            pre->setChecked(true);
            dm.notifySendPoint(even.key, send, char(KXMSG_SEND_POS_PRE));
            post->setChecked(false);
            break;
        case KXMSG_SEND_POS_POST:
            post->setChecked(true);
            dm.notifySendPoint(even.key, send, char(KXMSG_SEND_POS_POST));
            pre->setChecked(false);
            break;
        default:
            pre->setChecked(false);
            post->setChecked(false);
            dm.notifySendPoint(even.key, send, char(KXMSG_SEND_POS_OFF));
            break;
        }
    }

    // Last, the linked page.
    pair.stack->setCurrentIndex(kLinkedView);
}

void MainWindow::unlinkPair(const StripPair &pair)
{
    const PairStrip &linked = pair.strip[TRACK_TYPE_STEREO];

    // The records unlinked first, so that each channel's EQ and
    // compressor slot below sends that channel alone, with link kind 1.
    dm.notifyTrackLink(linked.key, false);
    ChannelControl::setLinkedCh(pair.link, false);
    takePairLowCut(pair);

    // The linked strip's EQ, then compressor state, odd channel first.
    for (kTrackType side : kChannels) {
        const bool on = linked.eq->isChecked();
        pair.strip[side].eq->setChecked(on);
        dm.notifyTrackEq(pair.strip[side].key, on);
        stripEqClicked(pair.link, side);
    }
    for (kTrackType side : kChannels) {
        const bool on = linked.comp->isChecked();
        pair.strip[side].comp->setChecked(on);
        dm.notifyTrackComp(pair.strip[side].key, on);
        stripCompClicked(pair.link, side);
    }

    // Both channels' faders at the linked knob's position with its text.
    for (kTrackType side : kChannels)
        placeFader(pair.strip[side], side, linked);

    // Editor values and low cut for each channel, settings only.
    for (kTrackType side : kChannels) {
        const QString &key = pair.strip[side].key;
        copyEditorValues(linked.key, key);
        dm.notifyEqLowCutFilter(key, dm.getEqLowCutFilter(linked.key));
    }

    // A selection of the linked strip moves to the odd channel, whose
    // editors load the values just copied.
    if (linked.select->isChecked()) {
        pair.strip[TRACK_TYPE_ODD].select->setChecked(true);
        stripSelectClicked(pair.link, TRACK_TYPE_ODD);
    }

    // Last, the single-channel page.
    pair.stack->setCurrentIndex(kMonoView);
}

// Places strip's fader knob (of kind side) at the source strip's knob y and
// gives its display the source's text, then stores and sends what the knob
// and display show.
void MainWindow::placeFader(const PairStrip &strip, kTrackType side, const PairStrip &source)
{
    strip.faderKnob->setGeometry(trackParam[side].faderX, source.faderKnob->y(), kFaderKnobWidth,
                                 kFaderKnobHeight);
    strip.faderDisplay->setText(source.faderDisplay->text());
    dm.notifyTrackFader(strip.key, strip.faderKnob->y(), strip.faderDisplay->text());
}

// Both channels' EQ records take the low cut stored under the pair key before
// their EQ slots send them. While linked only the odd record followed the
// pair's low cut; the even one kept the flag it had before the link, and its
// EQ slot would otherwise send the low-cut marker for a channel whose stored
// low cut is off (or leave out one that is on). A record that holds the
// marker while the pair's low cut is off takes the pair's stored low gain.
void MainWindow::takePairLowCut(const StripPair &pair)
{
    const QString &pairKey = pair.strip[TRACK_TYPE_STEREO].key;
    const bool lowCut = dm.getEqLowCutFilter(pairKey);
    for (kTrackType side : kChannels) {
        const uint8_t row = uint8_t(pair.channel[side].index);
        EqParameter eq = ChannelControl::eqParam(row);
        eq.lowCut = lowCut;
        if (!lowCut && eq.lowGain == kLowCutGain) {
            // A stored position beyond the dial (only a damaged settings
            // file holds one) counts as the lowest gain, as the dial takes it.
            const int stored = dm.getEqLowGainPosition(pairKey);
            eq.lowGain = uint8_t(stored <= kEqCompKnobMaxPosition ? stored : 0);
        }
        ChannelControl::setEqParam(row, eq);
    }
}
