// The shared EQ and compressor editor of the selected channel or pair: the
// knob slots run from one table of the 15 knobs, the low-cut button, the
// working channel object's low-cut and repaint signals and the colour of the
// gain-reduction bar.
#include "mainwindow.h"

#include "channeltable.h"
#include "formpicture.h"
#include "ui_mainwindow.h"

#include <QPixmap>

namespace {

// Which working object turns a knob.
enum class EditorUnit { Eq, Comp };
// Which graph a move or double-click repaints at once.
enum class EditorGraph { Equalizer, Compressor, None };

// One row per knob, at its kind's index (EqCompKnob, eqcompknobs.h). Columns:
// the kind; the form's knob and its value display; the working object; the
// graph that shows the value; whether the knob is held while the low-cut
// filter is on (the low band's gain, which the filter replaces).
struct EditorKnobRow {
    EqCompKnob kind;
    DialControl *Ui_MainWindow::*knob;
    QLabel *Ui_MainWindow::*display;
    EditorUnit unit;
    EditorGraph graph;
    bool heldByLowCut;
};

using K = EqCompKnob;
using E = EditorUnit;
using G = EditorGraph;
using UI = Ui_MainWindow;

// clang-format off
constexpr EditorKnobRow kEditorKnobs[] = {
    {K::Threshold,   &UI::label_ThresholdKnob,   &UI::label_ThresholdDisp,   E::Comp, G::Compressor, false},
    {K::Ratio,       &UI::label_RatioKnob,       &UI::label_RatioDisp,       E::Comp, G::Compressor, false},
    // The compressor graph draws threshold and ratio only.
    {K::Gain,        &UI::label_GainKnob,        &UI::label_GainDisp,        E::Comp, G::None,       false},
    {K::Attack,      &UI::label_AttackKnob,      &UI::label_AttackDisp,      E::Comp, G::None,       false},
    {K::Release,     &UI::label_ReleaseKnob,     &UI::label_ReleaseDisp,     E::Comp, G::None,       false},
    {K::HighGain,    &UI::label_HighGainKnob,    &UI::label_HighGainDisp,    E::Eq,   G::Equalizer,  false},
    {K::HighMidGain, &UI::label_HighMidGainKnob, &UI::label_HighMidGainDisp, E::Eq,   G::Equalizer,  false},
    {K::LowMidGain,  &UI::label_LowMidGainKnob,  &UI::label_LowMidGainDisp,  E::Eq,   G::Equalizer,  false},
    {K::LowGain,     &UI::label_LowGainKnob,     &UI::label_LowGainDisp,     E::Eq,   G::Equalizer,  true},
    {K::HighFreq,    &UI::label_HighFreqKnob,    &UI::label_HighFreqDisp,    E::Eq,   G::Equalizer,  false},
    {K::HighMidFreq, &UI::label_HighMidFreqKnob, &UI::label_HighMidFreqDisp, E::Eq,   G::Equalizer,  false},
    {K::LowMidFreq,  &UI::label_LowMidFreqKnob,  &UI::label_LowMidFreqDisp,  E::Eq,   G::Equalizer,  false},
    {K::LowFreq,     &UI::label_LowFreqKnob,     &UI::label_LowFreqDisp,     E::Eq,   G::Equalizer,  false},
    {K::HighMidQ,    &UI::label_HighMidQKnob,    &UI::label_HighMidQDisp,    E::Eq,   G::Equalizer,  false},
    {K::LowMidQ,     &UI::label_LowMidQKnob,     &UI::label_LowMidQDisp,     E::Eq,   G::Equalizer,  false},
};
// clang-format on

constexpr bool editorRowsInKindOrder()
{
    int i = 0;
    for (const EditorKnobRow &row : kEditorKnobs) {
        if (int(row.kind) != i++)
            return false;
    }
    return i == kEqCompKnobCount;
}
static_assert(editorRowsInKindOrder(), "one row per editor knob, at its kind's index");

const EditorKnobRow &rowOf(EqCompKnob knob)
{
    return kEditorKnobs[int(knob)];
}

// The selection while nothing is selected.
const QString kNoSelection = QStringLiteral("none");

// Gain-reduction bar pictures by the compressor graph's state text.
const QString kGrActive = QStringLiteral(":Resource/track/GR_active.png");
const QString kGrAvailable = QStringLiteral(":Resource/track/GR_available.png");
const QString kGrPassive = QStringLiteral(":Resource/track/GR_passive.png");

} // namespace

bool MainWindow::editorIgnores(EqCompKnob knob) const
{
    if (rowOf(knob).heldByLowCut && ui->pB_LowCutFilter->isChecked())
        return true;
    return ChannelControl::selectedCh == kNoSelection;
}

DialControl &MainWindow::editorContext(EqCompKnob knob)
{
    const EditorKnobRow &row = rowOf(knob);
    DialControl &worker = row.unit == EditorUnit::Eq ? dialControlEq : dialControlComp;
    worker.knobLabel = ui->*row.knob;
    worker.dispLabel = ui->*row.display;
    return worker;
}

void MainWindow::editorKnobPressed(EqCompKnob knob, QMouseEvent *e)
{
    if (editorIgnores(knob))
        return;
    // A press reads the stored position; it needs no knob context.
    DialControl &worker = rowOf(knob).unit == EditorUnit::Eq ? dialControlEq : dialControlComp;
    worker.pressKnob(knob, e);
}

void MainWindow::editorKnobMoved(EqCompKnob knob, QMouseEvent *e)
{
    if (editorIgnores(knob))
        return;
    const EditorKnobRow &row = rowOf(knob);
    editorContext(knob).rotateKnob(knob, e);
    holdLowGainForLowCut();
    if (row.graph == EditorGraph::Equalizer)
        doEqualizerRepaint();
    else if (row.graph == EditorGraph::Compressor)
        doCompressorRepaint();
}

void MainWindow::editorKnobDoubleClicked(EqCompKnob knob)
{
    if (!DialControl::resetsOnDoubleClick(knob) || editorIgnores(knob))
        return;
    editorContext(knob).doubleClickKnob(knob);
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
    editorContext(EqCompKnob::LowGain).setLowCutFilterGain();
    editorContext(EqCompKnob::LowFreq).setLowCutFilterFreq();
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
    ui->label_GRMeter->setPixmap(formPicture(*picture));
}
