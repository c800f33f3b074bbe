// The reverb editor: five exclusive type buttons, the type's picture, the
// reverb graph and three knobs (pre-delay, time, diffusion) that always show
// and edit the values of the checked type; and View > Initialize Reverb. The
// knob mechanics belong to the working object dialControlRvb.
#include "mainwindow.h"

#include "datamanager.h"
#include "formpicture.h"
#include "ui_mainwindow.h"

#include <QPixmap>

#include <iterator>

namespace {

// The reverb types by number - 1: the name is the store's key of the type's
// values, the button its type button, the picture what label_RvbPicture shows.
struct ReverbType {
    uint8_t number;
    const char *name;
    QPushButton *Ui_MainWindow::*button;
    const char *picture;
};
const ReverbType kReverbTypes[] = {
    {1, "HALL", &Ui_MainWindow::pB_RevHall, ":Resource/Reverb/Rvb_hall.png"},
    {2, "ROOM", &Ui_MainWindow::pB_RevRoom, ":Resource/Reverb/Rvb_room.png"},
    {3, "LIVE", &Ui_MainWindow::pB_RevLive, ":Resource/Reverb/Rvb_live.png"},
    {4, "STUDIO", &Ui_MainWindow::pB_RevStudio, ":Resource/Reverb/Rvb_studio.png"},
    {5, "PLATE", &Ui_MainWindow::pB_RevPlate, ":Resource/Reverb/Rvb_plate.png"},
};
constexpr int kReverbTypeCount = int(std::size(kReverbTypes));

// The three knobs: knob widget and value label, the working object's press,
// rotate and load operations, and whether a move changes the graph (the
// graph shows pre-delay and time only).
struct ReverbKnob {
    DialControl *Ui_MainWindow::*knob;
    QLabel *Ui_MainWindow::*display;
    void (DialControl::*press)(QMouseEvent *, QString);
    void (DialControl::*rotate)(QMouseEvent *, QString);
    void (DialControl::*load)(QString);
    bool repaintsGraph;
};
const ReverbKnob kReverbKnobs[] = {
    {&Ui_MainWindow::label_PreDelayKnob, &Ui_MainWindow::label_PreDelayDisp,
     &DialControl::pressRvbPreDelayKnob, &DialControl::rotateRvbPreDelayKnob,
     &DialControl::loadRvbPreDelay, true},
    {&Ui_MainWindow::label_ReverbTimeKnob, &Ui_MainWindow::label_ReverbTimeDisp,
     &DialControl::pressRvbTimeKnob, &DialControl::rotateRvbTimeKnob, &DialControl::loadRvbTime,
     true},
    {&Ui_MainWindow::label_ReverbDiffKnob, &Ui_MainWindow::label_ReverbDiffDisp,
     &DialControl::pressRvbDiffKnob, &DialControl::rotateRvbDiffKnob, &DialControl::loadRvbDiff,
     false},
};

// What Initialize Reverb restores, per type: pre-delay position (0..250),
// time position (0..100) with its text, diffusion position (0..100).
struct ReverbDefaults {
    const char *name;
    uint8_t preDelay;
    uint8_t time;
    const char *timeText;
    uint8_t diffusion;
};
const ReverbDefaults *rvb()
{
    static const ReverbDefaults table[] = {
        {"HALL", 90, 27, "2.7", 20},  {"ROOM", 25, 14, "1.4", 60},  {"LIVE", 6, 26, "2.6", 50},
        {"STUDIO", 60, 4, "0.4", 70}, {"PLATE", 42, 27, "2.7", 50},
    };
    static_assert(std::size(table) == kReverbTypeCount, "one row per reverb type");
    return table;
}

} // namespace

void MainWindow::chooseReverbType(int type)
{
    const ReverbType &t = kReverbTypes[type];
    ui->label_RvbPicture->setPixmap(formPicture(QLatin1String(t.picture)));
    dm.notifyReverbMode(t.number);
    loadReverbParameter(QLatin1String(t.name));
    doReverbRepaint();
    // While the reverb is off nothing is sent.
    if (ui->pB_masterReverb->isChecked())
        dm.notifyReverbStatus(true);
}

void MainWindow::loadReverbMode()
{
    // Numbers 1..4 name their types; anything else is PLATE.
    const unsigned char mode = dm.getReverbMode();
    const int type = (mode >= 1 && mode < kReverbTypeCount) ? mode - 1 : kReverbPlate;
    (ui->*kReverbTypes[type].button)->setChecked(true);
    chooseReverbType(type);
}

void MainWindow::loadReverbParameter(QString type)
{
    for (const ReverbKnob &k : kReverbKnobs) {
        dialControlRvb.knobLabel = ui->*k.knob;
        dialControlRvb.dispLabel = ui->*k.display;
        (dialControlRvb.*k.load)(type);
    }
}

QString MainWindow::checkReverbMode()
{
    for (int type = 0; type < kReverbPlate; ++type) {
        if ((ui->*kReverbTypes[type].button)->isChecked())
            return QLatin1String(kReverbTypes[type].name);
    }
    return QLatin1String(kReverbTypes[kReverbPlate].name);
}

void MainWindow::pressReverbKnob(int knob, QMouseEvent *e)
{
    // The press remembers the pointer and the type's stored value; the knob
    // context is set by the moves.
    const ReverbKnob &k = kReverbKnobs[knob];
    (dialControlRvb.*k.press)(e, checkReverbMode());
}

void MainWindow::moveReverbKnob(int knob, QMouseEvent *e)
{
    const ReverbKnob &k = kReverbKnobs[knob];
    dialControlRvb.knobLabel = ui->*k.knob;
    dialControlRvb.dispLabel = ui->*k.display;
    (dialControlRvb.*k.rotate)(e, checkReverbMode());
    if (k.repaintsGraph)
        doReverbRepaint();
}

void MainWindow::doReverbRepaint()
{
    ui->label_Reverb->repaint();
}

void MainWindow::on_actionInitialize_Reverb_triggered()
{
    if (!confirmInitialize(tr("This operation initializes Reverb Parameters.")))
        return;
    const ReverbDefaults *rows = rvb();
    for (int type = 0; type < kReverbTypeCount; ++type) {
        const ReverbDefaults &row = rows[type];
        const QString name = QLatin1String(row.name);
        dm.notifyRvbPreDelayPosition(row.preDelay, name);
        dm.notifyRvbTimePosition(row.time, QLatin1String(row.timeText), name);
        dm.notifyRvbDiffPosition(row.diffusion, name);
    }
    ui->pB_RevHall->setChecked(true);
    on_pB_RevHall_clicked();
}
