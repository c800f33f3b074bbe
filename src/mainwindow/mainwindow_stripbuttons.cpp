// Phase, solo and mute of the channel strips. A channel's phase shows on its
// own button and on its side of the linked page; the linked strip's solo and
// mute follow the odd channel and drive both channels through their slots.
#include "mainwindow.h"

#include "kxitems.h"

#include <QPushButton>

namespace {

// Solo or mute of one channel: its button on a strip and the store operation
// of audio-interface mode and of digital-mixer mode. In mic-preamp mode (and
// before the unit has reported a mode) a click only toggles the buttons.
struct ModeSwitch {
    QPushButton *PairStrip::*button;
    void (ChannelControl::*audioInterface)(bool);
    void (ChannelControl::*digitalMixer)(bool);
};
constexpr ModeSwitch kSolo{&PairStrip::solo, &ChannelControl::clicked_solo,
                           &ChannelControl::clicked_solo_DM};
constexpr ModeSwitch kMute{&PairStrip::mute, &ChannelControl::clicked_mute,
                           &ChannelControl::clicked_mute_DM};

// Steps 1..3 of a channel's solo or mute slot; the button's new state.
bool switchChannel(ChannelControl &control, uint8_t mode, const StripPair &pair, kTrackType side,
                   const ModeSwitch &kind)
{
    const PairStrip &strip = pair.strip[side];
    const bool on = (strip.*kind.button)->isChecked();
    // doSolo mutes and unmutes the channel through this same context.
    control.trackType = side;
    control.trackKey = strip.key;
    if (mode == KXMSG_DSPMODE_DIGITAL_MIXER)
        (control.*kind.digitalMixer)(on);
    else if (mode == KXMSG_DSPMODE_AUDIO_INTERFACE)
        (control.*kind.audioInterface)(on);
    return on;
}

// The linked strip's button copied to both channels' buttons, each followed
// by the channel's own slot, odd first.
template <typename Slot>
void driveChannels(const StripPair &pair, const ModeSwitch &kind, Slot channelSlot)
{
    for (kTrackType side : {TRACK_TYPE_ODD, TRACK_TYPE_EVEN}) {
        // Read again for each: the odd channel's slot may have changed it.
        (pair.strip[side].*kind.button)
            ->setChecked((pair.strip[TRACK_TYPE_STEREO].*kind.button)->isChecked());
        channelSlot(side);
    }
}

} // namespace

void MainWindow::stripPhaseClicked(kLinkChParam link, kTrackType side, StripView view)
{
    const StripPair &pair = stripPairs[link];
    const PairChannel &channel = pair.channel[side];
    channelControl.trackKey = pair.strip[side].key;
    // Stored a second time under the phase-only group, which the store cannot
    // address at the unit.
    channelControl.stTrackKey = channel.phaseKey;
    const bool on = channel.phase[view]->isChecked();
    channelControl.clicked_phase(on);
    channel.phase[view == kMonoView ? kLinkedView : kMonoView]->setChecked(on);
}

void MainWindow::stripSoloClicked(kLinkChParam link, kTrackType side)
{
    const StripPair &pair = stripPairs[link];
    if (side == TRACK_TYPE_STEREO) {
        driveChannels(pair, kSolo,
                      [this, link](kTrackType channel) { stripSoloClicked(link, channel); });
        return;
    }
    const bool on = switchChannel(channelControl, settingsPanelMode, pair, side, kSolo);
    // The linked strip's solo shows the odd channel's.
    if (side == TRACK_TYPE_ODD)
        pair.strip[TRACK_TYPE_STEREO].solo->setChecked(on);
}

void MainWindow::stripMuteClicked(kLinkChParam link, kTrackType side)
{
    const StripPair &pair = stripPairs[link];
    if (side == TRACK_TYPE_STEREO) {
        driveChannels(pair, kMute,
                      [this, link](kTrackType channel) { stripMuteClicked(link, channel); });
        return;
    }
    const bool on = switchChannel(channelControl, settingsPanelMode, pair, side, kMute);
    if (side == TRACK_TYPE_ODD)
        pair.strip[TRACK_TYPE_STEREO].mute->setChecked(on);
}
