// The last strip loaders of the whole-view load: fader knobs and texts, pan
// knobs, the master strip's send masters, reverb return and reverb switch.
// Positions and texts are placed as the store reads them (held to what the
// knobs can show, however the file was edited); the channels' and the stereo
// bus's values are stored again and sent.
#include "mainwindow.h"

#include "datamanager.h"
#include "drawreverb.h"
#include "formpicture.h"
#include "ui_mainwindow.h"

#include <QPixmap>
#include <QPushButton>

namespace {

// Pan knob pictures: centred ("C") and any other text.
const QString kPanCentrePicture = QStringLiteral(":Resource/track/PAN.png");
const QString kPanOffCentrePicture = QStringLiteral(":Resource/track/PAN_c.png");
const QString kPanCentreText = QStringLiteral("C");

} // namespace

void MainWindow::initFader()
{
    // Places and labels the knob of channel-table row `row` with the stored
    // position and text, and with notify stores them again and sends the
    // level. The knob's x is trackParam's fader x of the row's strip kind.
    const auto load = [](int row, fader *knob, QLabel *display, bool notify) {
        const QString key = QLatin1String(kChannelTable[row].key);
        const uint16_t position = dm.getTrackFaderPosition(key);
        const QString text = dm.getTrackFaderValue(key);
        fader::setFaderPosition(knob, trackParam[kChannelTable[row].side].faderX, position);
        display->setText(text);
        if (notify)
            dm.notifyTrackFader(key, position, text);
    };
    // The 20 channels, then the 10 linked strips.
    for (int row = 0; row < kTrackKeyCount; ++row) {
        const PairStrip &strip = stripPairs.stripAt(row);
        load(row, strip.faderKnob, strip.faderDisplay, row < kChannelCount);
    }
    // A linked pair's level is stored under the pair key only, so the
    // channels' own levels sent above may be older ones: the pair's goes to
    // both channels, and the unit plays what the pair fader shows.
    for (int pair = 0; pair < kPairCount; ++pair) {
        const QString key = QLatin1String(kChannelTable[pairRow(pair)].key);
        if (dm.getTrackLink(key))
            dm.notifyTrackFader(key, dm.getTrackFaderPosition(key), dm.getTrackFaderValue(key));
    }
    // The stereo bus: both sides.
    load(kMasterRow, ui->label_masterFaderKnob, ui->label_masterFaderDisplay, true);
}

void MainWindow::initPan()
{
    const QPixmap centre = formPicture(kPanCentrePicture);
    const QPixmap offCentre = formPicture(kPanOffCentrePicture);
    // The 20 channels' own knobs, then the same 20 channels' knobs on the
    // linked pages (_L first channel, _R second); only the first are sent.
    for (const StripView view : {kMonoView, kLinkedView}) {
        for (int ch = 0; ch < kChannelCount; ++ch) {
            const PairChannel &pairChannel = stripPairs.channelAt(ch);
            PanControl *knob = pairChannel.panKnob[view];
            QLabel *display = pairChannel.panDisplay[view];
            const ChannelRow &channel = kChannelTable[channelRow(ch)];
            const QString key = QLatin1String(channel.key);
            const uint16_t position = dm.getTrackPanPosition(key, channel.side);
            const QString text = dm.getTrackPanValue(key);
            PanControl::setPanPosition(knob, position, PanControl::kTop);
            // The text decides, not the position.
            knob->setPixmap(text == kPanCentreText ? centre : offCentre);
            display->setText(text);
            // Shown only while its knob is held.
            display->hide();
            if (view == kMonoView)
                dm.notifyTrackPan(key, position, text);
        }
    }
}

void MainWindow::initMaster()
{
    const QString master = QLatin1String(kChannelTable[kMasterRow].key);
    for (const MasterSendRow &row : masterSendRows) {
        if (row.display)
            row.display->hide();
        dialControlSend.knobLabel = row.knob;
        dialControlSend.dispLabel = row.display;
        dialControlSend.loadSendKnob(master, QLatin1String(row.send));
    }
    dialControlSend.updateSendKnob(master, master);
    dm.notifySendLevel(master, QLatin1String(kSendReturn), dm.getReturnLevel(),
                       dm.getReturnValue());
    const bool on = dm.getReverbStatus();
    ui->pB_masterReverb->setChecked(on);
    dm.notifyReverbStatus(on);
    DrawReverb::cDrawColor = on;
    doReverbRepaint();
}
