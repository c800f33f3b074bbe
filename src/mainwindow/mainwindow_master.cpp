// The master strip (the stereo bus, track key "Master"): mute, fader, the four
// send masters, the reverb return level and the reverb switch. Each handler
// fills a working object's context and calls it; the working object moves the
// widget, shows the value and hands it to the store, which sends it.
#include "mainwindow.h"

#include "datamanager.h"
#include "drawreverb.h"
#include "ui_mainwindow.h"

namespace {

const QString kMaster = QStringLiteral("Master");

// The master strip's send dials, one row per send slot family (row 0..3
// "Send1".."Send4", row 4 the reverb return). Columns: the form's knob, its
// value display (shown only while the knob is held), the send key.
struct MasterSendRow {
    DialControlSend *Ui_MainWindow::*knob;
    QLabel *Ui_MainWindow::*display;
    const char *send;
};

// clang-format off
const MasterSendRow kMasterSends[] = {
    {&Ui_MainWindow::label_Send1KnobMaster, &Ui_MainWindow::label_Send1DisplayMaster, kSends[0].send},
    {&Ui_MainWindow::label_Send2KnobMaster, &Ui_MainWindow::label_Send2DisplayMaster, kSends[1].send},
    {&Ui_MainWindow::label_Send3KnobMaster, &Ui_MainWindow::label_Send3DisplayMaster, kSends[2].send},
    {&Ui_MainWindow::label_Send4KnobMaster, &Ui_MainWindow::label_Send4DisplayMaster, kSends[3].send},
    {&Ui_MainWindow::label_SendKnobReturn,  &Ui_MainWindow::label_SendDisplayReturn,  kSendReturn},
};
// clang-format on

} // namespace

// The same in every operating mode: both sides of the stereo bus.
void MainWindow::on_pB_masterMute_clicked()
{
    channelControl.trackType = TRACK_TYPE_MASTER;
    channelControl.stTrackKey = kMaster;
    channelControl.clicked_mute(ui->pB_masterMute->isChecked());
}

// The drag starts from the stored position (453, minus infinity, when none).
void MainWindow::masterFaderKnob_Pressed(QMouseEvent *e)
{
    channelControl.trackType = TRACK_TYPE_MASTER;
    channelControl.stTrackKey = kMaster;
    channelControl.faderKnob_Pressed(e);
}

// The key stays from the press.
void MainWindow::masterFaderKnob_Moved(QMouseEvent *e)
{
    pointAtMasterFader();
    channelControl.faderKnob_Moved(e);
}

void MainWindow::masterFaderKnob_DoubleClicked()
{
    pointAtMasterFader();
    channelControl.faderKnob_DoubleClicked();
}

void MainWindow::pointAtMasterFader()
{
    channelControl.trackType = TRACK_TYPE_MASTER;
    channelControl.faderKnobLabel = ui->label_masterFaderKnob;
    channelControl.faderDisplayLabel = ui->label_masterFaderDisplay;
}

void MainWindow::masterSendPressed(int row, QMouseEvent *e)
{
    const MasterSendRow &send = kMasterSends[row];
    (ui->*send.display)->show();
    dialControlSend.pressSendKnob(e, kMaster, QLatin1String(send.send));
}

void MainWindow::masterSendMoved(int row, QMouseEvent *e)
{
    const MasterSendRow &send = kMasterSends[row];
    dialControlSend.knobLabel = ui->*send.knob;
    dialControlSend.dispLabel = ui->*send.display;
    dialControlSend.rotateSendKnob(e, kMaster, QLatin1String(send.send));
}

void MainWindow::masterSendReleased(int row)
{
    (ui->*kMasterSends[row].display)->hide();
}

// The graph turns grey or coloured at once, then the switch is stored and
// the return (and, when on, the reverb of the stored type) sent.
void MainWindow::on_pB_masterReverb_clicked()
{
    DrawReverb::cDrawColor = ui->pB_masterReverb->isChecked();
    ui->label_Reverb->repaint();
    dm.notifyReverbStatus(ui->pB_masterReverb->isChecked());
}
