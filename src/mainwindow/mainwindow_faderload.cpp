// The last strip loaders of the whole-view load: fader knobs and texts, pan
// knobs, the master strip's send masters, reverb return and reverb switch.
// Positions and texts are placed as stored; the channels' and the stereo
// bus's values are stored again and sent.
#include "mainwindow.h"

#include "datamanager.h"
#include "drawreverb.h"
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
    // Places and labels a row's knob with the stored position and text, and
    // with notify stores them again and sends the level.
    const auto load = [](const FaderRow &row, bool notify) {
        const QString key = QLatin1String(kChannelTable[row.strip].key);
        const uint16_t position = dm.getTrackFaderPosition(key);
        const QString text = dm.getTrackFaderValue(key);
        if (row.knob)
            fader::setFaderPosition(row.knob, trackParam[kChannelTable[row.strip].side].faderX,
                                    position);
        if (row.display)
            row.display->setText(text);
        if (notify)
            dm.notifyTrackFader(key, position, text);
    };
    for (int r = 0; r < kTrackKeyCount; ++r)
        load(faderRows[r], r < kChannelCount);
    // A linked pair's level is stored under the pair key only, so the
    // channels' own levels sent above may be older ones: the pair's goes to
    // both channels, and the unit plays what the pair fader shows.
    for (int pair = 0; pair < kPairCount; ++pair) {
        const QString key = QLatin1String(kChannelTable[pairRow(pair)].key);
        if (dm.getTrackLink(key))
            dm.notifyTrackFader(key, dm.getTrackFaderPosition(key), dm.getTrackFaderValue(key));
    }
    // The stereo bus: both sides.
    load(faderRows[kMasterRow], true);
}

void MainWindow::initPan()
{
    const QPixmap centre(kPanCentrePicture);
    const QPixmap offCentre(kPanOffCentrePicture);
    for (int r = 0; r < kPanRows; ++r) {
        const PanRow &row = panRows[r];
        const ChannelRow &channel = kChannelTable[channelRow(row.channel)];
        const QString key = QLatin1String(channel.key);
        const uint16_t position = dm.getTrackPanPosition(key, channel.side);
        const QString text = dm.getTrackPanValue(key);
        if (row.knob) {
            PanControl::setPanPosition(row.knob, position, PanControl::kTop);
            // The text decides, not the position.
            row.knob->setPixmap(text == kPanCentreText ? centre : offCentre);
        }
        if (row.display) {
            row.display->setText(text);
            // Shown only while its knob is held.
            row.display->hide();
        }
        if (r < kChannelCount)
            dm.notifyTrackPan(key, position, text);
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
