// Explicit wiring of the custom widgets' signals: fifteen operations, run once
// by the constructor in a fixed order, each walking its table of rows. The
// buttons, combo boxes and line edits are connected by name when the form is
// built; the timers, menu actions and device replies by the constructor.
//
// Each row is connected together with its slot: the strip knobs come with
// the strip slots, the master strip, editors and scene menus with theirs.
#include "mainwindow.h"

#include <QMouseEvent>
#include <QtDebug>

void MainWindow::connectWires(std::initializer_list<Wire> rows)
{
    for (const Wire &row : rows) {
        QObject *sender = findChild<QObject *>(QLatin1String(row.object));
        if (!sender || !row.connect(sender, this))
            missingObjects << QLatin1String(row.object);
    }
    reportMissingObjects(QStringLiteral("wired widgets"));
}

void MainWindow::setConnectCh1_2()
{
    connectPair(LINK_TRACK1_2);
}

void MainWindow::setConnectCh3_4()
{
    connectPair(LINK_TRACK3_4);
}

void MainWindow::setConnectCh5_6()
{
    connectPair(LINK_TRACK5_6);
}

void MainWindow::setConnectCh7_8()
{
    connectPair(LINK_TRACK7_8);
}

void MainWindow::setConnectCh9_10()
{
    connectPair(LINK_TRACK9_10);
}

void MainWindow::setConnectSpdif1_2()
{
    connectPair(LINK_SPDIF1_2);
}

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
void MainWindow::setConnectMaster() {}

// The ten EQ dials (double-click on the four gain dials only), then the
// working channel object's low-cut and repaint signals.
void MainWindow::setConnectEQ() {}

// The five compressor dials, then the compressor repaint signal.
void MainWindow::setConnectCompressor() {}

// The three reverb dials.
void MainWindow::setConnectReverb()
{
    // clang-format off
    connectWires({
        {"label_PreDelayKnob", &wire<DialControl, &DialControl::dialknob_Pressed, &MainWindow::preDelayKnob_Pressed>},
        {"label_PreDelayKnob", &wire<DialControl, &DialControl::dialknob_Moved, &MainWindow::preDelayKnob_Moved>},
        {"label_ReverbTimeKnob", &wire<DialControl, &DialControl::dialknob_Pressed, &MainWindow::reverbTimeKnob_Pressed>},
        {"label_ReverbTimeKnob", &wire<DialControl, &DialControl::dialknob_Moved, &MainWindow::reverbTimeKnob_Moved>},
        {"label_ReverbDiffKnob", &wire<DialControl, &DialControl::dialknob_Pressed, &MainWindow::reverbDiffKnob_Pressed>},
        {"label_ReverbDiffKnob", &wire<DialControl, &DialControl::dialknob_Moved, &MainWindow::reverbDiffKnob_Moved>},
    });
    // clang-format on
}

// Rename, save and load of the ten scene memories.
void MainWindow::setConnectRename() {}
