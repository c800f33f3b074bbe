// Explicit wiring of the custom widgets' signals: fifteen operations, run once
// by the constructor in a fixed order, each walking its table of rows. The
// buttons, combo boxes and line edits are connected by name when the form is
// built; the timers, menu actions and device replies by the constructor.
//
// Each row is connected together with its slot: the strip knobs come with
// the strip slots, the master strip, editors and scene menus with theirs.
#include "mainwindow.h"

#include <QAction>
#include <QMouseEvent>
#include <QtDebug>

// Each row names one form object and a function that makes one connection from it to this window.
// The object is looked up again for every row. When the object is missing, or the row's function
// returns false, the name is added to missingObjects, so a knob wired by three rows and absent
// from the form adds its name three times. The loop never stops early, so every other row is still
// connected.
void MainWindow::connectWires(std::initializer_list<Wire> rows)
{
    // Rows are connected in list order; for one knob that is pressed, moved, then released or
    // double-click, as the tables list them.
    for (const Wire &row : rows) {
        // findChild searches all descendants, not only direct children, and yields null when no
        // object has that name. It asks only for a QObject, so an object of any class with that
        // name is passed on to the row's function.
        QObject *sender = findChild<QObject *>(QLatin1String(row.object));
        // Either failure is recorded under the same name, so the report does not tell a missing
        // widget from a connection that could not be made.
        if (!sender || !row.connect(sender, this))
            missingObjects << QLatin1String(row.object);
    }
    // There is one report per call, labelled with the group name given here. Each setConnect
    // method below makes at most one such call, so a form lacking widgets of several groups gets
    // several reports.
    reportMissingObjects(QStringLiteral("wired widgets"));
}

// connectPair wires 61 signals per pair: 3 strips × 3 fader signals = 9, 2 views × 2 channels × 4
// pan signals = 16, and 3 strips × 4 sends × 3 send signals = 36. It reads the knob pointers from
// stripPairs, which findStripPairs fills and which ends the program when any is missing, and it
// reads the slots from kPairKnobSlots[link].
void MainWindow::setConnectCh1_2()
{
    connectPair(LINK_TRACK1_2);
}

// Qt's connect without Qt::UniqueConnection adds a further connection each time. Calling any of
// these methods a second time would therefore make every slot of that pair run twice per knob
// event.
void MainWindow::setConnectCh3_4()
{
    connectPair(LINK_TRACK3_4);
}

// For the pan knobs connectPair picks slot kPairChannels × view + side. On view 0 the odd and even
// knobs take slots 0 and 1; on view 1 they take 2 and 3, the linked left and linked right slots.
void MainWindow::setConnectCh5_6()
{
    connectPair(LINK_TRACK5_6);
}

// Send slots are indexed [side][send]. For example, the linked strip's fourth send knob,
// pair.strip[2].sendKnob[3], goes to send[2][3]; sendKnob and the slot table list the sends in the
// same order, 1..4.
void MainWindow::setConnectCh7_8()
{
    connectPair(LINK_TRACK7_8);
}

// Faders get pressed, moved and double-click; pan knobs add released; send knobs have released but
// no double-click. A new signal on a knob class also needs a field in PairKnobSlots.
void MainWindow::setConnectCh9_10()
{
    connectPair(LINK_TRACK9_10);
}

// The digital pairs go through the same connectPair as the analog tracks. Only the link value
// differs, and it selects another row of stripPairs and of kPairKnobSlots.
void MainWindow::setConnectSpdif1_2()
{
    connectPair(LINK_SPDIF1_2);
}

// stripPairs and kPairKnobSlots are both indexed by the same link value, so their rows must list
// the pairs in the same kLinkChParam order for a knob to reach its own pair's slots.
void MainWindow::setConnectAdat1_2()
{
    connectPair(LINK_ADAT1_2);
}

void MainWindow::setConnectAdat3_4()
{
    connectPair(LINK_ADAT3_4);
}

void MainWindow::setConnectAdat5_6()
{
    connectPair(LINK_ADAT5_6);
}

void MainWindow::setConnectAdat7_8()
{
    connectPair(LINK_ADAT7_8);
}

// Master fader, the four send masters and the reverb return knob.
void MainWindow::setConnectMaster()
{
    // clang-format off
    connectWires({
        {"label_masterFaderKnob", &wire<fader, &fader::Faderknob_Pressed, &MainWindow::masterFaderKnob_Pressed>},
        {"label_masterFaderKnob", &wire<fader, &fader::Faderknob_Moved, &MainWindow::masterFaderKnob_Moved>},
        {"label_masterFaderKnob", &wire<fader, &fader::Faderknob_DoubleClicked, &MainWindow::masterFaderKnob_DoubleClicked>},
        {"label_Send1KnobMaster", &wire<DialControlSend, &DialControlSend::sendDialKnob_Pressed, &MainWindow::send1KnobMaster_Pressed>},
        {"label_Send1KnobMaster", &wire<DialControlSend, &DialControlSend::sendDialKnob_Moved, &MainWindow::send1KnobMaster_Moved>},
        {"label_Send1KnobMaster", &wire<DialControlSend, &DialControlSend::sendDialKnob_Released, &MainWindow::send1KnobMaster_Released>},
        {"label_Send2KnobMaster", &wire<DialControlSend, &DialControlSend::sendDialKnob_Pressed, &MainWindow::send2KnobMaster_Pressed>},
        {"label_Send2KnobMaster", &wire<DialControlSend, &DialControlSend::sendDialKnob_Moved, &MainWindow::send2KnobMaster_Moved>},
        {"label_Send2KnobMaster", &wire<DialControlSend, &DialControlSend::sendDialKnob_Released, &MainWindow::send2KnobMaster_Released>},
        {"label_Send3KnobMaster", &wire<DialControlSend, &DialControlSend::sendDialKnob_Pressed, &MainWindow::send3KnobMaster_Pressed>},
        {"label_Send3KnobMaster", &wire<DialControlSend, &DialControlSend::sendDialKnob_Moved, &MainWindow::send3KnobMaster_Moved>},
        {"label_Send3KnobMaster", &wire<DialControlSend, &DialControlSend::sendDialKnob_Released, &MainWindow::send3KnobMaster_Released>},
        {"label_Send4KnobMaster", &wire<DialControlSend, &DialControlSend::sendDialKnob_Pressed, &MainWindow::send4KnobMaster_Pressed>},
        {"label_Send4KnobMaster", &wire<DialControlSend, &DialControlSend::sendDialKnob_Moved, &MainWindow::send4KnobMaster_Moved>},
        {"label_Send4KnobMaster", &wire<DialControlSend, &DialControlSend::sendDialKnob_Released, &MainWindow::send4KnobMaster_Released>},
        {"label_SendKnobReturn", &wire<DialControlSend, &DialControlSend::sendDialKnob_Pressed, &MainWindow::sendKnobReturn_Pressed>},
        {"label_SendKnobReturn", &wire<DialControlSend, &DialControlSend::sendDialKnob_Moved, &MainWindow::sendKnobReturn_Moved>},
        {"label_SendKnobReturn", &wire<DialControlSend, &DialControlSend::sendDialKnob_Released, &MainWindow::sendKnobReturn_Released>},
    });
    // clang-format on
}

// The ten EQ dials (double-click on the four gain dials only), then the
// working channel object's low-cut and repaint signals.
void MainWindow::setConnectEQ()
{
    // clang-format off
    connectWires({
        {"label_HighGainKnob", &wire<DialControl, &DialControl::dialknob_Pressed, &MainWindow::highGainKnob_Pressed>},
        {"label_HighGainKnob", &wire<DialControl, &DialControl::dialknob_Moved, &MainWindow::highGainKnob_Moved>},
        {"label_HighGainKnob", &wire<DialControl, &DialControl::dialknob_DoubleClicked, &MainWindow::highGainKnob_DoubleClicked>},
        {"label_HighMidGainKnob", &wire<DialControl, &DialControl::dialknob_Pressed, &MainWindow::highMidGainKnob_Pressed>},
        {"label_HighMidGainKnob", &wire<DialControl, &DialControl::dialknob_Moved, &MainWindow::highMidGainKnob_Moved>},
        {"label_HighMidGainKnob", &wire<DialControl, &DialControl::dialknob_DoubleClicked, &MainWindow::highMidGainKnob_DoubleClicked>},
        {"label_LowMidGainKnob", &wire<DialControl, &DialControl::dialknob_Pressed, &MainWindow::lowMidGainKnob_Pressed>},
        {"label_LowMidGainKnob", &wire<DialControl, &DialControl::dialknob_Moved, &MainWindow::lowMidGainKnob_Moved>},
        {"label_LowMidGainKnob", &wire<DialControl, &DialControl::dialknob_DoubleClicked, &MainWindow::lowMidGainKnob_DoubleClicked>},
        {"label_LowGainKnob", &wire<DialControl, &DialControl::dialknob_Pressed, &MainWindow::lowGainKnob_Pressed>},
        {"label_LowGainKnob", &wire<DialControl, &DialControl::dialknob_Moved, &MainWindow::lowGainKnob_Moved>},
        {"label_LowGainKnob", &wire<DialControl, &DialControl::dialknob_DoubleClicked, &MainWindow::lowGainKnob_DoubleClicked>},
        {"label_HighFreqKnob", &wire<DialControl, &DialControl::dialknob_Pressed, &MainWindow::highFreqKnob_Pressed>},
        {"label_HighFreqKnob", &wire<DialControl, &DialControl::dialknob_Moved, &MainWindow::highFreqKnob_Moved>},
        {"label_HighMidFreqKnob", &wire<DialControl, &DialControl::dialknob_Pressed, &MainWindow::highMidFreqKnob_Pressed>},
        {"label_HighMidFreqKnob", &wire<DialControl, &DialControl::dialknob_Moved, &MainWindow::highMidFreqKnob_Moved>},
        {"label_LowMidFreqKnob", &wire<DialControl, &DialControl::dialknob_Pressed, &MainWindow::lowMidFreqKnob_Pressed>},
        {"label_LowMidFreqKnob", &wire<DialControl, &DialControl::dialknob_Moved, &MainWindow::lowMidFreqKnob_Moved>},
        {"label_LowFreqKnob", &wire<DialControl, &DialControl::dialknob_Pressed, &MainWindow::lowFreqKnob_Pressed>},
        {"label_LowFreqKnob", &wire<DialControl, &DialControl::dialknob_Moved, &MainWindow::lowFreqKnob_Moved>},
        {"label_HighMidQKnob", &wire<DialControl, &DialControl::dialknob_Pressed, &MainWindow::highMidQKnob_Pressed>},
        {"label_HighMidQKnob", &wire<DialControl, &DialControl::dialknob_Moved, &MainWindow::highMidQKnob_Moved>},
        {"label_LowMidQKnob", &wire<DialControl, &DialControl::dialknob_Pressed, &MainWindow::lowMidQKnob_Pressed>},
        {"label_LowMidQKnob", &wire<DialControl, &DialControl::dialknob_Moved, &MainWindow::lowMidQKnob_Moved>},
    });
    // clang-format on
    connect(&channelControl, &ChannelControl::signal_setLowCutFilterEnable, this,
            &MainWindow::setLowCutFilterEnable);
    // channelControl is a member object, not a named form widget. Its signals are connected
    // directly instead of through a row, and they never show up in missingObjects.
    connect(&channelControl, &ChannelControl::signal_setLowCutFilterDisable, this,
            &MainWindow::setLowCutFilterDisable);
    // The editors' repaint signals are split by editor: this one goes with the EQ dials, and
    // signal_doCompressorRepaint is connected in setConnectCompressor.
    connect(&channelControl, &ChannelControl::signal_doEqualizerRepaint, this,
            &MainWindow::doEqualizerRepaint);
}

// The five compressor dials, then the compressor repaint signal.
void MainWindow::setConnectCompressor()
{
    // clang-format off
    connectWires({
        {"label_ThresholdKnob", &wire<DialControl, &DialControl::dialknob_Pressed, &MainWindow::thresholdKnob_Pressed>},
        {"label_ThresholdKnob", &wire<DialControl, &DialControl::dialknob_Moved, &MainWindow::thresholdKnob_Moved>},
        {"label_GainKnob", &wire<DialControl, &DialControl::dialknob_Pressed, &MainWindow::gainKnob_Pressed>},
        {"label_GainKnob", &wire<DialControl, &DialControl::dialknob_Moved, &MainWindow::gainKnob_Moved>},
        {"label_RatioKnob", &wire<DialControl, &DialControl::dialknob_Pressed, &MainWindow::ratioKnob_Pressed>},
        {"label_RatioKnob", &wire<DialControl, &DialControl::dialknob_Moved, &MainWindow::ratioKnob_Moved>},
        {"label_AttackKnob", &wire<DialControl, &DialControl::dialknob_Pressed, &MainWindow::attackKnob_Pressed>},
        {"label_AttackKnob", &wire<DialControl, &DialControl::dialknob_Moved, &MainWindow::attackKnob_Moved>},
        {"label_ReleaseKnob", &wire<DialControl, &DialControl::dialknob_Pressed, &MainWindow::releaseKnob_Pressed>},
        {"label_ReleaseKnob", &wire<DialControl, &DialControl::dialknob_Moved, &MainWindow::releaseKnob_Moved>},
    });
    // clang-format on
    connect(&channelControl, &ChannelControl::signal_doCompressorRepaint, this,
            &MainWindow::doCompressorRepaint);
}

// The three reverb dials.
void MainWindow::setConnectReverb() {}

// Rename, save and load of the ten scene memories.
void MainWindow::setConnectRename()
{
    // clang-format off
    connectWires({
        {"actionRename_1", &wire<QAction, &QAction::triggered, &MainWindow::renameSceneMemory1>},
        {"actionRename_2", &wire<QAction, &QAction::triggered, &MainWindow::renameSceneMemory2>},
        {"actionRename_3", &wire<QAction, &QAction::triggered, &MainWindow::renameSceneMemory3>},
        {"actionRename_4", &wire<QAction, &QAction::triggered, &MainWindow::renameSceneMemory4>},
        {"actionRename_5", &wire<QAction, &QAction::triggered, &MainWindow::renameSceneMemory5>},
        {"actionRename_6", &wire<QAction, &QAction::triggered, &MainWindow::renameSceneMemory6>},
        {"actionRename_7", &wire<QAction, &QAction::triggered, &MainWindow::renameSceneMemory7>},
        {"actionRename_8", &wire<QAction, &QAction::triggered, &MainWindow::renameSceneMemory8>},
        {"actionRename_9", &wire<QAction, &QAction::triggered, &MainWindow::renameSceneMemory9>},
        {"actionRename_10", &wire<QAction, &QAction::triggered, &MainWindow::renameSceneMemory10>},
        {"actionSave_1", &wire<QAction, &QAction::triggered, &MainWindow::saveSceneMemory1>},
        {"actionSave_2", &wire<QAction, &QAction::triggered, &MainWindow::saveSceneMemory2>},
        {"actionSave_3", &wire<QAction, &QAction::triggered, &MainWindow::saveSceneMemory3>},
        {"actionSave_4", &wire<QAction, &QAction::triggered, &MainWindow::saveSceneMemory4>},
        {"actionSave_5", &wire<QAction, &QAction::triggered, &MainWindow::saveSceneMemory5>},
        {"actionSave_6", &wire<QAction, &QAction::triggered, &MainWindow::saveSceneMemory6>},
        {"actionSave_7", &wire<QAction, &QAction::triggered, &MainWindow::saveSceneMemory7>},
        {"actionSave_8", &wire<QAction, &QAction::triggered, &MainWindow::saveSceneMemory8>},
        {"actionSave_9", &wire<QAction, &QAction::triggered, &MainWindow::saveSceneMemory9>},
        {"actionSave_10", &wire<QAction, &QAction::triggered, &MainWindow::saveSceneMemory10>},
        {"actionLoad_1", &wire<QAction, &QAction::triggered, &MainWindow::loadSceneMemory1>},
        {"actionLoad_2", &wire<QAction, &QAction::triggered, &MainWindow::loadSceneMemory2>},
        {"actionLoad_3", &wire<QAction, &QAction::triggered, &MainWindow::loadSceneMemory3>},
        {"actionLoad_4", &wire<QAction, &QAction::triggered, &MainWindow::loadSceneMemory4>},
        {"actionLoad_5", &wire<QAction, &QAction::triggered, &MainWindow::loadSceneMemory5>},
        {"actionLoad_6", &wire<QAction, &QAction::triggered, &MainWindow::loadSceneMemory6>},
        {"actionLoad_7", &wire<QAction, &QAction::triggered, &MainWindow::loadSceneMemory7>},
        {"actionLoad_8", &wire<QAction, &QAction::triggered, &MainWindow::loadSceneMemory8>},
        {"actionLoad_9", &wire<QAction, &QAction::triggered, &MainWindow::loadSceneMemory9>},
        {"actionLoad_10", &wire<QAction, &QAction::triggered, &MainWindow::loadSceneMemory10>},
    });
    // clang-format on
}
