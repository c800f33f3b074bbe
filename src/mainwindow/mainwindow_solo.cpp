// Software solo: in audio-interface mode the unit has no solo of its own, so
// the panel makes one out of mutes. The first solo of a solo period saves
// the 20 channels' mutes and mutes every other channel; further solos unmute
// their channels; releasing one while others remain mutes it again (and
// forgets its saved state); releasing the last one brings the saved mutes
// back. Solo states themselves are stored by the caller and never sent.
#include "mainwindow.h"

#include <QPushButton>

namespace {

void setButton(QPushButton *button, bool checked)
{
    if (button)
        button->setChecked(checked);
}

// Channel ch's (0..19) mute button and its pair's linked-strip mute button.
void setMuteButtons(const StripPairTable &pairs, int ch, bool checked)
{
    pairs.stripAt(channelRow(ch)).mute->setChecked(checked);
    pairs.stripAt(pairRow(kChannelTable[ch].pairIndex)).mute->setChecked(checked);
}

// The three context fields a solo step borrows from channelControl and
// gives back when it ends.
class ContextKeeper
{
public:
    explicit ContextKeeper(ChannelControl &context)
        : m_context(context), m_type(context.trackType), m_key(context.trackKey),
          m_stKey(context.stTrackKey)
    {}
    ~ContextKeeper()
    {
        m_context.trackType = m_type;
        m_context.trackKey = m_key;
        m_context.stTrackKey = m_stKey;
    }
    ContextKeeper(const ContextKeeper &) = delete;
    ContextKeeper &operator=(const ContextKeeper &) = delete;

private:
    ChannelControl &m_context;
    kTrackType m_type;
    QString m_key;
    QString m_stKey;
};

} // namespace

void MainWindow::doSolo(bool on, kMuteTrack ch, QPushButton *muteButton)
{
    const bool others = checkSoloStatus(ch);
    if (on) {
        if (!others) {
            setMuteStatus();
            setMuteButton(ch);
        }
        muteSoloChannel(false, muteButton);
        return;
    }
    if (others) {
        // Released while others still solo: it ends the period unmuted.
        muteStatus[ch] = 0;
        muteSoloChannel(true, muteButton);
        return;
    }
    for (uint8_t i = 0; i < kChannelCount; ++i) {
        if (muteStatus[i] == 0)
            clearMuteButton(i);
    }
    if (muteStatus[ch] != 0)
        muteSoloChannel(true, muteButton);
}

bool MainWindow::checkSoloStatus(kMuteTrack ch)
{
    for (int i = 0; i < kChannelCount; ++i) {
        if (i != int(ch) && stripPairs.stripAt(channelRow(i)).solo->isChecked())
            return true;
    }
    return false;
}

void MainWindow::setMuteStatus()
{
    for (int i = 0; i < kChannelCount; ++i) {
        muteStatus[i] = stripPairs.stripAt(channelRow(i)).mute->isChecked() ? 1 : 0;
    }
}

void MainWindow::setMuteButton(kMuteTrack ch)
{
    ContextKeeper keep(channelControl);
    for (int i = 0; i < kChannelCount; ++i) {
        if (i == int(ch))
            continue;
        // Channels already muted are muted again: the device layer sends
        // only what changed.
        channelControl.trackKey = QLatin1String(kChannelTable[i].key);
        channelControl.trackType = kChannelTable[i].side;
        channelControl.clicked_mute(true);
        setMuteButtons(stripPairs, i, true);
    }
}

void MainWindow::clearMuteButton(uint8_t ch)
{
    if (ch >= kChannelCount)
        return;
    ContextKeeper keep(channelControl);
    channelControl.trackKey = QLatin1String(kChannelTable[ch].key);
    channelControl.trackType = kChannelTable[ch].side;
    setMuteButtons(stripPairs, ch, false);
    channelControl.clicked_mute(false);
}

void MainWindow::muteSoloChannel(bool on, QPushButton *muteButton)
{
    channelControl.clicked_mute(on);
    setButton(muteButton, on);
    setButton(linkMuteButton, on);
}
