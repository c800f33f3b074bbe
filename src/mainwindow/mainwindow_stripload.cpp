// The strip loaders of the whole-view load: the channels' EQ, compressor and
// send records, the strips' link, phase, EQ, compressor, solo and mute
// buttons, and the send points and knobs. Each walks the strip pair table in
// channel-index order, then link-index order.
#include "mainwindow.h"

#include "compparameter.h"
#include "datamanager.h"
#include "eqparameter.h"
#include "meterrecords.h"
#include "ui_mainwindow.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

namespace {

QString channelKey(int channel)
{
    return QLatin1String(kChannelTable[channelRow(channel)].key);
}
QString pairKey(int pair)
{
    return QLatin1String(kChannelTable[pairRow(pair)].key);
}

// The store hands 16-bit numbers; a record byte keeps the low eight bits.
uint8_t low8(uint16_t value)
{
    return uint8_t(value & 0xff);
}

} // namespace

void MainWindow::loadEqParameter()
{
    for (int row = 0; row < kChannelCount; ++row)
        ChannelControl::setEqParam(uint8_t(row), dm.getEqRecord(channelKey(row)));
}

void MainWindow::loadCompParameter()
{
    for (int row = 0; row < kChannelCount; ++row)
        ChannelControl::setCompParam(uint8_t(row), dm.getCompRecord(channelKey(row)));
}

void MainWindow::loadSendParameter()
{
    for (int row = 0; row < kChannelCount; ++row) {
        const QString key = channelKey(row);
        SendParameter sp;
        for (int s = 0; s < kSendCount; ++s) {
            const QString send = QLatin1String(kSends[s].send);
            sp.sendPoint[s] = dm.getSendPoint(key, send);
            sp.sendLevel[s] = low8(dm.getSendLevel(key, send));
        }
        ChannelControl::setSendParam(uint8_t(row), sp);
    }
}

void MainWindow::initTrackLink()
{
    for (int pair = 0; pair < kPairCount; ++pair) {
        const bool linked = dm.getTrackLink(pairKey(pair));
        stripPairs[pair].stack->setCurrentIndex(linked ? kLinkedView : kMonoView);
        ChannelControl::setLinkedCh(kLinkChParam(pair), linked);
    }
}

void MainWindow::initTrackPhase()
{
    for (int ch = 0; ch < kChannelCount; ++ch) {
        const QString key = channelKey(ch);
        stripPairs.channelAt(ch).phase[kMonoView]->setChecked(dm.getTrackPhase(key));
        dm.notifyTrackPhase(key, dm.getTrackPhase(key));
    }
    // The linked page's L and R buttons show the channels' own phases,
    // linked or not; nothing is sent for them.
    for (int ch = 0; ch < kChannelCount; ++ch)
        stripPairs.channelAt(ch).phase[kLinkedView]->setChecked(dm.getTrackPhase(channelKey(ch)));
}

void MainWindow::initTrackEq()
{
    initTrackSwitch([](const QString &key) { return dm.getTrackEq(key); }, &PairStrip::eq);
}

void MainWindow::initTrackComp()
{
    initTrackSwitch([](const QString &key) { return dm.getTrackComp(key); }, &PairStrip::comp);
}

void MainWindow::initTrackSwitch(StoredFlag get, QPushButton *PairStrip::*button)
{
    for (int ch = 0; ch < kChannelCount; ++ch)
        (stripPairs.stripAt(channelRow(ch)).*button)->setChecked(get(channelKey(ch)));
    // An unlinked pair's button keeps what it showed.
    for (int p = 0; p < kPairCount; ++p) {
        if (dm.getTrackLink(pairKey(p)))
            (stripPairs.stripAt(pairRow(p)).*button)->setChecked(get(pairKey(p)));
    }
}

void MainWindow::initTrackSolo()
{
    // Read once: the mode handler calls this right after storing the mode.
    const uint8_t mode = settingsPanelMode;
    if (mode == KXMSG_DSPMODE_DIGITAL_MIXER) {
        initTrackSoloMute([](const QString &key) { return dm.getTrackSolo_DM(key); },
                          [](const QString &key, bool on) { dm.notifyTrackSolo_DM(key, on); },
                          &PairStrip::solo);
    } else if (mode == KXMSG_DSPMODE_AUDIO_INTERFACE) {
        // Solo is made of mutes here: the mute load sends what the unit needs.
        initTrackSoloMute([](const QString &key) { return dm.getTrackSolo(key); }, nullptr,
                          &PairStrip::solo);
    }
}

void MainWindow::initTrackMute()
{
    const uint8_t mode = settingsPanelMode;
    if (mode == KXMSG_DSPMODE_DIGITAL_MIXER) {
        initTrackSoloMute([](const QString &key) { return dm.getTrackMute_DM(key); },
                          [](const QString &key, bool on) { dm.notifyTrackMute_DM(key, on); },
                          &PairStrip::mute);
    } else if (mode == KXMSG_DSPMODE_AUDIO_INTERFACE) {
        initTrackSoloMute([](const QString &key) { return dm.getTrackMute(key); },
                          [](const QString &key, bool on) { dm.notifyTrackMute(key, on); },
                          &PairStrip::mute);
    } else {
        return; // mic preamp: the master mute is left alone too
    }
    // The stereo bus has one mute for both modes.
    const QString master = QLatin1String(kChannelTable[kMasterRow].key);
    const bool masterMute = dm.getTrackMute(master);
    ui->pB_masterMute->setChecked(masterMute);
    dm.notifyTrackMute(master, masterMute);
}

void MainWindow::initTrackSoloMute(StoredFlag get, FlagNotifier notify,
                                   QPushButton *PairStrip::*button)
{
    for (int ch = 0; ch < kChannelCount; ++ch) {
        const QString key = channelKey(ch);
        const bool on = get(key);
        (stripPairs.stripAt(channelRow(ch)).*button)->setChecked(on);
        if (notify)
            notify(key, on);
    }
    // A linked strip shows its first channel's state.
    for (int p = 0; p < kPairCount; ++p)
        (stripPairs.stripAt(pairRow(p)).*button)->setChecked(get(channelKey(2 * p)));
}

void MainWindow::initSend()
{
    // Rows of the channel table: the 20 channels, then the 10 linked pages,
    // which show (and read) their pair's first channel.
    for (int row = 0; row < kTrackKeyCount; ++row) {
        for (QLabel *display : stripPairs.stripAt(row).sendDisplay)
            display->hide();
    }
    for (int row = 0; row < kTrackKeyCount; ++row) {
        const PairStrip &strip = stripPairs.stripAt(row);
        const QString key = channelKey(kChannelTable[row].channelIndex);
        for (size_t s = 0; s < kSendCount; ++s) {
            const unsigned char point = dm.getSendPoint(key, QLatin1String(kSends[s].send));
            // The lit button first, then the other one.
            if (point == KXMSG_SEND_POS_POST) {
                strip.post[s]->setChecked(true);
                strip.pre[s]->setChecked(false);
            } else if (point == KXMSG_SEND_POS_PRE) {
                strip.pre[s]->setChecked(true);
                strip.post[s]->setChecked(false);
            } else {
                strip.pre[s]->setChecked(false);
                strip.post[s]->setChecked(false);
            }
        }
    }
    for (int row = 0; row < kTrackKeyCount; ++row) {
        const PairStrip &strip = stripPairs.stripAt(row);
        const QString key = channelKey(kChannelTable[row].channelIndex);
        for (size_t s = 0; s < kSendCount; ++s) {
            dialControlSend.knobLabel = strip.sendKnob[s];
            dialControlSend.dispLabel = strip.sendDisplay[s];
            dialControlSend.loadSendKnob(key, QLatin1String(kSends[s].send));
        }
        // A channel's four sends go to the unit again; a linked page's row
        // only shows its first channel's.
        if (row < kChannelCount)
            dialControlSend.updateSendKnob(key, key);
    }
}
