// The shared EQ and compressor editor of the selected channel or pair: the
// knob slots run from one table of the 15 knobs, the low-cut button, the
// working channel object's low-cut and repaint signals and the colour of the
// gain-reduction bar.
#include "mainwindow.h"

#include "channeltable.h"
#include "ui_mainwindow.h"

#include <QPixmap>

namespace {

// Which working object turns a knob.
enum class EditorUnit { Eq, Comp };
// Which graph a move or double-click repaints at once.
enum class EditorGraph { Equalizer, Compressor, None };

// One row per knob, in the order of MainWindow::EditorKnob. Columns: the
// form's knob and its value display; the working object; the press, rotate
// and double-click operations of that object (no double-click: null); the
// graph that shows the value; whether the knob is held while the low-cut
// filter is on (the low band's gain, which the filter replaces).
struct EditorKnobRow {
    DialControl *Ui_MainWindow::*knob;
    QLabel *Ui_MainWindow::*display;
    EditorUnit unit;
    void (DialControl::*press)(QMouseEvent *);
    void (DialControl::*rotate)(QMouseEvent *);
    void (DialControl::*doubleClick)();
    EditorGraph graph;
    bool heldByLowCut;
};

using E = EditorUnit;
using G = EditorGraph;
using DC = DialControl;
using UI = Ui_MainWindow;

// clang-format off
const EditorKnobRow kEditorKnobs[] = {
    {&UI::label_HighGainKnob,    &UI::label_HighGainDisp,    E::Eq,   &DC::pressHighGainKnob,      &DC::rotateHighGainKnob,      &DC::doubleClickHighGainKnob,    G::Equalizer,  false},
    {&UI::label_HighMidGainKnob, &UI::label_HighMidGainDisp, E::Eq,   &DC::pressHighMidGainKnob,   &DC::rotateHighMidGainKnob,   &DC::doubleClickHighMidGainKnob, G::Equalizer,  false},
    {&UI::label_LowMidGainKnob,  &UI::label_LowMidGainDisp,  E::Eq,   &DC::pressLowMidGainKnob,    &DC::rotateLowMidGainKnob,    &DC::doubleClickLowMidGainKnob,  G::Equalizer,  false},
    {&UI::label_LowGainKnob,     &UI::label_LowGainDisp,     E::Eq,   &DC::pressLowGainKnob,       &DC::rotateLowGainKnob,       &DC::doubleClickLowGainKnob,     G::Equalizer,  true},
    {&UI::label_HighFreqKnob,    &UI::label_HighFreqDisp,    E::Eq,   &DC::pressHighFreqKnob,      &DC::rotateHighFreqKnob,      nullptr,                         G::Equalizer,  false},
    {&UI::label_HighMidFreqKnob, &UI::label_HighMidFreqDisp, E::Eq,   &DC::pressHighMidFreqKnob,   &DC::rotateHighMidFreqKnob,   nullptr,                         G::Equalizer,  false},
    {&UI::label_LowMidFreqKnob,  &UI::label_LowMidFreqDisp,  E::Eq,   &DC::pressLowMidFreqKnob,    &DC::rotateLowMidFreqKnob,    nullptr,                         G::Equalizer,  false},
    {&UI::label_LowFreqKnob,     &UI::label_LowFreqDisp,     E::Eq,   &DC::pressLowFreqKnob,       &DC::rotateLowFreqKnob,       nullptr,                         G::Equalizer,  false},
    {&UI::label_HighMidQKnob,    &UI::label_HighMidQDisp,    E::Eq,   &DC::pressHighMidQKnob,      &DC::rotateHighMidQKnob,      nullptr,                         G::Equalizer,  false},
    {&UI::label_LowMidQKnob,     &UI::label_LowMidQDisp,     E::Eq,   &DC::pressLowMidQKnob,       &DC::rotateLowMidQKnob,       nullptr,                         G::Equalizer,  false},
    {&UI::label_ThresholdKnob,   &UI::label_ThresholdDisp,   E::Comp, &DC::pressCompThresholdKnob, &DC::rotateCompThresholdKnob, nullptr,                         G::Compressor, false},
    {&UI::label_RatioKnob,       &UI::label_RatioDisp,       E::Comp, &DC::pressCompRatioKnob,     &DC::rotateCompRatioKnob,     nullptr,                         G::Compressor, false},
    // The compressor graph draws threshold and ratio only.
    {&UI::label_AttackKnob,      &UI::label_AttackDisp,      E::Comp, &DC::pressCompAttackKnob,    &DC::rotateCompAttackKnob,    nullptr,                         G::None,       false},
    {&UI::label_ReleaseKnob,     &UI::label_ReleaseDisp,     E::Comp, &DC::pressCompReleaseKnob,   &DC::rotateCompReleaseKnob,   nullptr,                         G::None,       false},
    {&UI::label_GainKnob,        &UI::label_GainDisp,        E::Comp, &DC::pressCompGainKnob,      &DC::rotateCompGainKnob,      nullptr,                         G::None,       false},
};
// clang-format on
static_assert(sizeof(kEditorKnobs) / sizeof(kEditorKnobs[0]) == 15, "one row per editor knob");

const EditorKnobRow &rowOf(int knob)
{
    return kEditorKnobs[knob];
}

// The selection while nothing is selected.
const QString kNoSelection = QStringLiteral("none");

// Gain-reduction bar pictures by the compressor graph's state text.
const QString kGrActive = QStringLiteral(":Resource/track/GR_active.png");
const QString kGrAvailable = QStringLiteral(":Resource/track/GR_available.png");
const QString kGrPassive = QStringLiteral(":Resource/track/GR_passive.png");

} // namespace

bool MainWindow::editorIgnores(EditorKnob knob) const
{
    if (rowOf(int(knob)).heldByLowCut && ui->pB_LowCutFilter->isChecked())
        return true;
    return ChannelControl::selectedCh == kNoSelection;
}

DialControl &MainWindow::editorContext(EditorKnob knob)
{
    const EditorKnobRow &row = rowOf(int(knob));
    DialControl &worker = row.unit == EditorUnit::Eq ? dialControlEq : dialControlComp;
    worker.knobLabel = ui->*row.knob;
    worker.dispLabel = ui->*row.display;
    return worker;
}

void MainWindow::editorKnobPressed(EditorKnob knob, QMouseEvent *e)
{
    if (editorIgnores(knob))
        return;
    // A press reads the stored position; it needs no knob context.
    const EditorKnobRow &row = rowOf(int(knob));
    DialControl &worker = row.unit == EditorUnit::Eq ? dialControlEq : dialControlComp;
    (worker.*row.press)(e);
}

void MainWindow::editorKnobMoved(EditorKnob knob, QMouseEvent *e)
{
    if (editorIgnores(knob))
        return;
    const EditorKnobRow &row = rowOf(int(knob));
    (editorContext(knob).*row.rotate)(e);
    holdLowGainForLowCut();
    if (row.graph == EditorGraph::Equalizer)
        doEqualizerRepaint();
    else if (row.graph == EditorGraph::Compressor)
        doCompressorRepaint();
}

void MainWindow::editorKnobDoubleClicked(EditorKnob knob)
{
    const EditorKnobRow &row = rowOf(int(knob));
    if (!row.doubleClick || editorIgnores(knob))
        return;
    (editorContext(knob).*row.doubleClick)();
    holdLowGainForLowCut();
    doEqualizerRepaint();
}

// Switched for the selected key; also called by the editor load for a key
// whose stored low-cut flag is on, after it checked the button. The low-band
// gain goes to position 0 (-12 dB) both ways.
void MainWindow::on_pB_LowCutFilter_clicked()
{
    if (ChannelControl::selectedCh == kNoSelection)
        return;
    const bool on = ui->pB_LowCutFilter->isChecked();
    dialControlEq.setLowCutFilterStatus(on);
    setTypeAndChannel();
    channelControl.clicked_lcf(on);
    editorContext(EditorKnob::LowGain).setLowCutFilterGain();
    editorContext(EditorKnob::LowFreq).setLowCutFilterFreq();
    holdLowGainForLowCut();
    doEqualizerRepaint();
}

// The 20 channel keys (type 0 or 1 by their place in the pair), then the 10
// pair keys (type 2); any other text changes nothing.
void MainWindow::setTypeAndChannel()
{
    const QString &key = ChannelControl::selectedCh;
    for (int row = 0; row < kTrackKeyCount; ++row) {
        const ChannelRow &strip = kChannelTable[row];
        if (key != QLatin1String(strip.key))
            continue;
        channelControl.trackType = strip.side;
        if (strip.side == TRACK_TYPE_STEREO)
            channelControl.stTrackKey = key;
        else
            channelControl.trackKey = key;
        return;
    }
}

void MainWindow::setLowCutFilterEnable()
{
    ui->pB_LowCutFilter->setCheckable(true);
}

// Nothing selected: the button shows off and cannot be switched.
void MainWindow::setLowCutFilterDisable()
{
    ui->pB_LowCutFilter->setChecked(false);
    ui->pB_LowCutFilter->setCheckable(false);
}

void MainWindow::doEqualizerRepaint()
{
    ui->label_Equalizer->repaint();
}

void MainWindow::doCompressorRepaint()
{
    ui->label_Compressor->repaint();
}

// The gain-reduction bar's colour, as the compressor graph reports it while
// it paints: "GR_Available" (the selected channel's compressor on),
// "GR_Active" (off), anything else (nothing selected) passive. Exact,
// case-sensitive texts.
void MainWindow::slt_changeColorComp(QString state)
{
    const QString *picture = &kGrPassive;
    if (state == QLatin1String("GR_Active"))
        picture = &kGrActive;
    else if (state == QLatin1String("GR_Available"))
        picture = &kGrAvailable;
    ui->label_GRMeter->setPixmap(QPixmap(*picture));
}
