// The channel strips of the ten pairs: the strip pair table's widgets, the
// selection of a strip into the shared EQ and compressor editors, and the EQ
// and compressor switches of all 30 strips. Phase, solo and mute are in
// mainwindow_stripbuttons.cpp, the knobs in mainwindow_stripknobs.cpp.
#include "mainwindow.h"

#include "datamanager.h"
#include "stripcontext.h"
#include "ui_mainwindow.h"

#include <QPushButton>
#include <QtGlobal>

void MainWindow::findStripPairs()
{
    const QStringList missing = stripPairs.resolve(*this);
    // Every strip routine relies on its widgets: without them there is no
    // panel to run.
    if (!missing.isEmpty())
        qFatal("MainWindow: the form lacks %d strip widget(s): %s", int(missing.size()),
               qPrintable(missing.join(QLatin1String(", "))));
}

// --- Selection ----------------------------------------------------------------------------

void MainWindow::stripSelectClicked(kLinkChParam link, kTrackType side)
{
    const PairStrip &strip = stripPairs[link].strip[side];
    const bool linked = side == TRACK_TYPE_STEREO;
    (linked ? channelControl.stTrackKey : channelControl.trackKey) = strip.key;
    channelControl.stripLabel = strip.background;
    getSelectedCh();
    if (linked)
        channelControl.clicked_channel_st(strip.select->isChecked());
    else
        channelControl.clicked_channel(strip.select->isChecked());
    // Read again: the selection undone above may have been this strip's.
    if (strip.select->isChecked())
        loadEqCompParam(strip.key);
    ui->label_Compressor->repaint();
    ui->label_Equalizer->repaint();
}

void MainWindow::getSelectedCh()
{
    if (ChannelControl::selectedCh == QLatin1String("none")) {
        channelControl.prevSelectButton = nullptr;
        channelControl.prevStripLabel = nullptr;
        return;
    }
    const StripPairTable::Place place = StripPairTable::find(ChannelControl::selectedCh);
    if (!place.found)
        return;
    const PairStrip &strip = stripPairs[place.link].strip[place.side];
    channelControl.prevStripLabel = strip.background;
    channelControl.prevSelectButton = strip.select;
}

void MainWindow::loadEqCompParam(const QString &key)
{
    // The editors' knobs in loading order: the compressor's five, then the
    // EQ's ten. Each loader reads key's stored position (its default when
    // none is stored, also for "none"), draws the knob and reading and keeps
    // the value for its graph; nothing is stored or sent.
    struct EditorKnob {
        DialControl MainWindow::*editor;
        DialControl *Ui_MainWindow::*knob;
        QLabel *Ui_MainWindow::*display;
        void (DialControl::*load)(QString);
    };
    static const EditorKnob kEditorKnobs[] = {
        {&MainWindow::dialControlComp, &Ui_MainWindow::label_ThresholdKnob,
         &Ui_MainWindow::label_ThresholdDisp, &DialControl::loadCompThreshold},
        {&MainWindow::dialControlComp, &Ui_MainWindow::label_RatioKnob,
         &Ui_MainWindow::label_RatioDisp, &DialControl::loadCompRatio},
        {&MainWindow::dialControlComp, &Ui_MainWindow::label_GainKnob,
         &Ui_MainWindow::label_GainDisp, &DialControl::loadCompGain},
        {&MainWindow::dialControlComp, &Ui_MainWindow::label_AttackKnob,
         &Ui_MainWindow::label_AttackDisp, &DialControl::loadCompAttack},
        {&MainWindow::dialControlComp, &Ui_MainWindow::label_ReleaseKnob,
         &Ui_MainWindow::label_ReleaseDisp, &DialControl::loadCompRelease},
        {&MainWindow::dialControlEq, &Ui_MainWindow::label_HighGainKnob,
         &Ui_MainWindow::label_HighGainDisp, &DialControl::loadEqHighGain},
        {&MainWindow::dialControlEq, &Ui_MainWindow::label_HighMidGainKnob,
         &Ui_MainWindow::label_HighMidGainDisp, &DialControl::loadEqHighMidGain},
        {&MainWindow::dialControlEq, &Ui_MainWindow::label_LowMidGainKnob,
         &Ui_MainWindow::label_LowMidGainDisp, &DialControl::loadEqLowMidGain},
        {&MainWindow::dialControlEq, &Ui_MainWindow::label_LowGainKnob,
         &Ui_MainWindow::label_LowGainDisp, &DialControl::loadEqLowGain},
        {&MainWindow::dialControlEq, &Ui_MainWindow::label_HighFreqKnob,
         &Ui_MainWindow::label_HighFreqDisp, &DialControl::loadEqHighFreq},
        {&MainWindow::dialControlEq, &Ui_MainWindow::label_HighMidFreqKnob,
         &Ui_MainWindow::label_HighMidFreqDisp, &DialControl::loadEqHighMidFreq},
        {&MainWindow::dialControlEq, &Ui_MainWindow::label_LowMidFreqKnob,
         &Ui_MainWindow::label_LowMidFreqDisp, &DialControl::loadEqLowMidFreq},
        {&MainWindow::dialControlEq, &Ui_MainWindow::label_LowFreqKnob,
         &Ui_MainWindow::label_LowFreqDisp, &DialControl::loadEqLowFreq},
        {&MainWindow::dialControlEq, &Ui_MainWindow::label_HighMidQKnob,
         &Ui_MainWindow::label_HighMidQDisp, &DialControl::loadEqHighMidQ},
        {&MainWindow::dialControlEq, &Ui_MainWindow::label_LowMidQKnob,
         &Ui_MainWindow::label_LowMidQDisp, &DialControl::loadEqLowMidQ},
    };
    for (const EditorKnob &step : kEditorKnobs) {
        DialControl &editor = this->*step.editor;
        editor.knobLabel = ui->*step.knob;
        editor.dispLabel = ui->*step.display;
        (editor.*step.load)(key);
    }

    if (dm.getEqLowCutFilter(key)) {
        // Applied to the selection as a click would: stored, sent while the
        // EQ is on, the low band at its lowest, the graph on the low-cut curve.
        ui->pB_LowCutFilter->setChecked(true);
        // LOWCUT-SLOT: the editor's low-cut slot runs here once it exists.
    } else {
        ui->pB_LowCutFilter->setChecked(false);
        // Else the graph would keep the low cut of whatever strip had it last.
        dialControlEq.setLowCutFilterStatus(false);
    }
}

// --- EQ and compressor switches -------------------------------------------------------------

void MainWindow::stripEqClicked(kLinkChParam link, kTrackType side)
{
    channelControl.clicked_eq(pointStripAt(channelControl, stripPairs[link], side).eq->isChecked());
}

void MainWindow::stripCompClicked(kLinkChParam link, kTrackType side)
{
    channelControl.clicked_comp(
        pointStripAt(channelControl, stripPairs[link], side).comp->isChecked());
}
