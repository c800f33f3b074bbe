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
    // The editors' knobs in their table's order: the compressor's five, then
    // the EQ's ten. Each loader reads key's stored position (its default when
    // none is stored, also for "none"), draws the knob and reading and keeps
    // the value for its graph; nothing is stored or sent.
    for (const EqCompKnobRow &value : kEqCompKnobRows)
        editorContext(value.knob).loadKnob(value.knob, key);

    if (dm.getEqLowCutFilter(key)) {
        // Applied to the selection as a click would: stored, sent while the
        // EQ is on, the low band at its lowest, the graph on the low-cut curve.
        ui->pB_LowCutFilter->setChecked(true);
        on_pB_LowCutFilter_clicked();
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

// Step 18 of the whole-view load, after the buttons were set from the store:
// every strip's switches run as clicks, so each channel's four EQ bands and
// its compressor reach the unit; a linked pair's from its linked strip, which
// also gives both channels' records the pair's on-states.
void MainWindow::sendEqCompSwitches()
{
    for (const StripPair &pair : stripPairs) {
        if (dm.getTrackLink(pair.strip[TRACK_TYPE_STEREO].key)) {
            stripEqClicked(pair.link, TRACK_TYPE_STEREO);
            stripCompClicked(pair.link, TRACK_TYPE_STEREO);
        } else {
            stripEqClicked(pair.link, TRACK_TYPE_ODD);
            stripEqClicked(pair.link, TRACK_TYPE_EVEN);
            stripCompClicked(pair.link, TRACK_TYPE_ODD);
            stripCompClicked(pair.link, TRACK_TYPE_EVEN);
        }
    }
}
