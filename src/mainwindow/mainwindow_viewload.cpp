// Loading the whole view from the store, which also pushes every stored value
// the unit knows to it: at the end of construction, on the first present tick
// after start or an absence, after a scene load and after a settings reset.
//
// The loaders of the strips walk row tables built here once from the channel
// table: channel rows, pair rows, fader rows, pan rows, send rows and the
// master strip's send rows, each holding the widgets it sets.
#include "mainwindow.h"

#include "datamanager.h"
#include "stripnames.h"
#include "ui_mainwindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

void MainWindow::initWindowView()
{
    if (!viewRowsFound)
        findViewRows();
    // 1. The device layer forgets what it sent, so every value below reaches
    // the unit again, also when unchanged.
    dm.initializeParameterForKxDevice();
    // 2. Peak lamps hidden.
    initLevelMeter();
    // 3-5. The channels' EQ, compressor and send records.
    loadEqParameter();
    loadCompParameter();
    loadSendParameter();
    // 6. Reverb switch off for now, so that restoring the type (7) does not
    // send it; the master strip load (17) sets it from the store and sends it.
    ui->pB_masterReverb->setChecked(false);
    // 7. The stored reverb type, its picture and its three values.
    loadReverbMode();
    // 8-14. Strip states; the sends between the switches and solo.
    initTrackLink();
    initTrackPhase();
    initTrackEq();
    initTrackComp();
    initSend();
    initTrackSolo();
    initTrackMute();
    // 15-17. Faders, pans, the master strip.
    initFader();
    initPan();
    initMaster();
    // 18. Every strip's EQ and compressor switch: how the records reach the unit.
    sendEqCompSwitches();
    // 19. Channel names (nothing goes to the unit).
    loadChannelNames();
    // 20. The line outputs of the current mode.
    initLineOutSettings();
    // 21. Mic-preamp inputs. Checking a radio button by program runs no
    // click slot: each is called.
    if (dm.getPreAmpMode() != 0) {
        ui->rB_DigitalInputs->setChecked(true);
        on_rB_DigitalInputs_clicked();
    } else {
        ui->rB_AnalogInputs->setChecked(true);
        on_rB_AnalogInputs_clicked();
    }
    // 22. Computer out to the stereo bus.
    const bool computerOut = dm.getComputerOutToStereoBus();
    ui->cB_ToStereoBus->setChecked(computerOut);
    on_cB_ToStereoBus_clicked(computerOut);
    // 23. Mixer true bypass.
    const bool trueBypass = dm.getMixerTrueBypass();
    (trueBypass ? ui->rB_MixerTrueBypass_on : ui->rB_MixerTrueBypass_off)->setChecked(true);
    setTrueBypass(trueBypass);
    // 24. The scene-memory menus' titles.
    loadSceneMenuTitles();
}

void MainWindow::loadSceneMenuTitles() {}

void MainWindow::loadChannelNames()
{
    for (int i = 0; i < kChannelCount; ++i) {
        if (QLineEdit *field = channelWidgets[i].name)
            field->setText(dm.getChannelName(QLatin1String(kChannelTable[i].key)));
    }
}

void MainWindow::findViewRows()
{
    viewRowsFound = true;
    const auto button = [this](const QString &name) { return formObject<QPushButton>(name); };
    const auto label = [this](const QString &name) { return formObject<QLabel>(name); };
    // The four sends of the strip whose object names end in token.
    const auto findSends = [&](SendStripRow &row, const QString &token) {
        for (int s = 0; s < kSendCount; ++s) {
            const int bus = kSends[s].bus;
            SendWidgets &w = row.sends[s];
            w.pre = button(QStringLiteral("pB_Pre%1_%2").arg(bus).arg(token));
            w.post = button(QStringLiteral("pB_Post%1_%2").arg(bus).arg(token));
            w.knob = formObject<DialControlSend>(
                QStringLiteral("label_Send%1Knob%2").arg(bus).arg(token));
            w.display = label(QStringLiteral("label_Send%1Display%2").arg(bus).arg(token));
        }
    };

    for (int pair = 0; pair < kPairCount; ++pair) {
        const PairTokens tokens = pairTokens(pair);
        PairWidgets &p = pairWidgets[pair];
        p.stack = formObject<QStackedWidget>(QStringLiteral("sW_channel") + tokens.pair);
        p.eq = button(QStringLiteral("pB_EQ") + tokens.pair);
        p.comp = button(QStringLiteral("pB_Comp") + tokens.pair);
        p.solo = button(QStringLiteral("pB_Solo") + tokens.pair);
        p.mute = button(QStringLiteral("pB_Mute") + tokens.pair);

        const QString sides[2] = {QStringLiteral("_L"), QStringLiteral("_R")};
        for (int side = 0; side < 2; ++side) {
            const int ch = 2 * pair + side;
            const QString token = side ? tokens.even : tokens.odd;
            ChannelWidgets &c = channelWidgets[ch];
            c.phase = button(QStringLiteral("pB_Phase") + token);
            c.eq = button(QStringLiteral("pB_EQ") + token);
            c.comp = button(QStringLiteral("pB_Comp") + token);
            c.solo = button(QStringLiteral("pB_Solo") + token);
            c.mute = button(QStringLiteral("pB_Mute") + token);
            c.linkedPhase = button(QStringLiteral("pB_Phase") + tokens.pair + sides[side]);
            c.linkedMute = p.mute;
            c.name = formObject<QLineEdit>(QStringLiteral("lineEdit_ch%1").arg(ch + 1));

            panRows[ch] = {ch, formObject<PanControl>(QStringLiteral("label_panKnob") + token),
                           label(QStringLiteral("label_panDisplay") + token)};
            panRows[kChannelCount + ch] = {
                ch,
                formObject<PanControl>(QStringLiteral("label_panKnob") + tokens.pair + sides[side]),
                label(QStringLiteral("label_panDisplay") + tokens.pair + sides[side])};
        }
    }

    for (int row = 0; row < kStripCount; ++row) {
        const QString token = QLatin1String(kChannelTable[row].token);
        FaderRow &f = faderRows[row];
        f.strip = row;
        if (row == kMasterRow) {
            f.knob = formObject<fader>(QStringLiteral("label_masterFaderKnob"));
            f.display = label(QStringLiteral("label_masterFaderDisplay"));
            continue;
        }
        f.knob = formObject<fader>(QStringLiteral("label_faderKnob") + token);
        f.display = label(QStringLiteral("label_faderDisplay") + token);
        // A linked page reads its pair's first channel.
        SendStripRow &s = sendStripRows[row];
        s.channel = kChannelTable[row].channelIndex;
        findSends(s, token);
    }

    for (int s = 0; s < kSendCount; ++s) {
        const int bus = kSends[s].bus;
        masterSendRows[s] = {
            kSends[s].send,
            formObject<DialControlSend>(QStringLiteral("label_Send%1KnobMaster").arg(bus)),
            label(QStringLiteral("label_Send%1DisplayMaster").arg(bus))};
    }
    masterSendRows[kSendCount] = {
        kSendReturn, formObject<DialControlSend>(QStringLiteral("label_SendKnobReturn")),
        label(QStringLiteral("label_SendDisplayReturn"))};
    reportMissingObjects(QStringLiteral("strip widgets of the view load"));
}
