// The knob wiring of the ten channel pairs: each pair's 61 fader, pan and send
// knob signals, each to the one slot named after the same knob and event.
#include "mainwindow.h"

#include "dialcontrolsend.h"
#include "fader.h"
#include "pancontrol.h"

#include <QMouseEvent>

// A pair's knob slots by strip: faders by kTrackType (odd, even, linked);
// pans odd, even, linked left, linked right; sends by kTrackType, then send
// 1..4.
struct MainWindow::PairKnobSlots {
    struct Fader {
        MouseSlot pressed;
        MouseSlot moved;
        PlainSlot doubleClicked;
    } fader[kPairStrips];
    struct Pan {
        MouseSlot pressed;
        MouseSlot moved;
        PlainSlot released;
        PlainSlot doubleClicked;
    } pan[2 * kPairChannels];
    struct Send {
        MouseSlot pressed;
        MouseSlot moved;
        PlainSlot released;
    } send[kPairStrips][kSendCount];
};

// Fader, pan and send knobs of the pair's two channels and its linked strip,
// in the order fader (odd, even, pair), pan (odd, even, pair left, pair
// right), sends 1..4 (odd, then even, then pair).
void MainWindow::connectPair(kLinkChParam link)
{
    const StripPair &pair = stripPairs[link];
    const PairKnobSlots &knobSlots = kPairKnobSlots[link];
    for (int side = 0; side < kPairStrips; ++side) {
        fader *knob = pair.strip[size_t(side)].faderKnob;
        const PairKnobSlots::Fader &to = knobSlots.fader[side];
        connect(knob, &fader::Faderknob_Pressed, this, to.pressed);
        connect(knob, &fader::Faderknob_Moved, this, to.moved);
        connect(knob, &fader::Faderknob_DoubleClicked, this, to.doubleClicked);
    }
    for (int view = 0; view < 2; ++view) {
        for (int side = 0; side < kPairChannels; ++side) {
            PanControl *knob = pair.channel[size_t(side)].panKnob[size_t(view)];
            const PairKnobSlots::Pan &to = knobSlots.pan[kPairChannels * view + side];
            connect(knob, &PanControl::panknob_Pressed, this, to.pressed);
            connect(knob, &PanControl::panknob_Moved, this, to.moved);
            connect(knob, &PanControl::panknob_Released, this, to.released);
            connect(knob, &PanControl::panknob_DoubleClicked, this, to.doubleClicked);
        }
    }
    for (int side = 0; side < kPairStrips; ++side) {
        for (int s = 0; s < kSendCount; ++s) {
            DialControlSend *knob = pair.strip[size_t(side)].sendKnob[size_t(s)];
            const PairKnobSlots::Send &to = knobSlots.send[side][s];
            connect(knob, &DialControlSend::sendDialKnob_Pressed, this, to.pressed);
            connect(knob, &DialControlSend::sendDialKnob_Moved, this, to.moved);
            connect(knob, &DialControlSend::sendDialKnob_Released, this, to.released);
        }
    }
}

// The table itself, kPairKnobSlots, is written at build time from the
// channel table and the strip widget names (tools/stripslots), beside the
// check that the header's slots are the ones it names.
#include "mainwindow_pairknobslots.inc"
