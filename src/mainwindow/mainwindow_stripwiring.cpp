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

// clang-format off
const MainWindow::PairKnobSlots MainWindow::kPairKnobSlots[kPairCount] = {
    // Analog 1-2
    {{
         {&MainWindow::faderKnob1_Pressed, &MainWindow::faderKnob1_Moved,
          &MainWindow::faderKnob1_DoubleClicked},
         {&MainWindow::faderKnob2_Pressed, &MainWindow::faderKnob2_Moved,
          &MainWindow::faderKnob2_DoubleClicked},
         {&MainWindow::faderKnob1_2_Pressed, &MainWindow::faderKnob1_2_Moved,
          &MainWindow::faderKnob1_2_DoubleClicked},
     },
     {
         {&MainWindow::panKnob1_Pressed, &MainWindow::panKnob1_Moved,
          &MainWindow::panKnob1_Released, &MainWindow::panKnob1_DoubleClicked},
         {&MainWindow::panKnob2_Pressed, &MainWindow::panKnob2_Moved,
          &MainWindow::panKnob2_Released, &MainWindow::panKnob2_DoubleClicked},
         {&MainWindow::panKnob1_2_L_Pressed, &MainWindow::panKnob1_2_L_Moved,
          &MainWindow::panKnob1_2_L_Released, &MainWindow::panKnob1_2_L_DoubleClicked},
         {&MainWindow::panKnob1_2_R_Pressed, &MainWindow::panKnob1_2_R_Moved,
          &MainWindow::panKnob1_2_R_Released, &MainWindow::panKnob1_2_R_DoubleClicked},
     },
     {
         {
             {&MainWindow::send1Knob1_Pressed, &MainWindow::send1Knob1_Moved,
              &MainWindow::send1Knob1_Released},
             {&MainWindow::send2Knob1_Pressed, &MainWindow::send2Knob1_Moved,
              &MainWindow::send2Knob1_Released},
             {&MainWindow::send3Knob1_Pressed, &MainWindow::send3Knob1_Moved,
              &MainWindow::send3Knob1_Released},
             {&MainWindow::send4Knob1_Pressed, &MainWindow::send4Knob1_Moved,
              &MainWindow::send4Knob1_Released},
         },
         {
             {&MainWindow::send1Knob2_Pressed, &MainWindow::send1Knob2_Moved,
              &MainWindow::send1Knob2_Released},
             {&MainWindow::send2Knob2_Pressed, &MainWindow::send2Knob2_Moved,
              &MainWindow::send2Knob2_Released},
             {&MainWindow::send3Knob2_Pressed, &MainWindow::send3Knob2_Moved,
              &MainWindow::send3Knob2_Released},
             {&MainWindow::send4Knob2_Pressed, &MainWindow::send4Knob2_Moved,
              &MainWindow::send4Knob2_Released},
         },
         {
             {&MainWindow::send1Knob1_2_Pressed, &MainWindow::send1Knob1_2_Moved,
              &MainWindow::send1Knob1_2_Released},
             {&MainWindow::send2Knob1_2_Pressed, &MainWindow::send2Knob1_2_Moved,
              &MainWindow::send2Knob1_2_Released},
             {&MainWindow::send3Knob1_2_Pressed, &MainWindow::send3Knob1_2_Moved,
              &MainWindow::send3Knob1_2_Released},
             {&MainWindow::send4Knob1_2_Pressed, &MainWindow::send4Knob1_2_Moved,
              &MainWindow::send4Knob1_2_Released},
         },
     }},
    // Analog 3-4
    {{
         {&MainWindow::faderKnob3_Pressed, &MainWindow::faderKnob3_Moved,
          &MainWindow::faderKnob3_DoubleClicked},
         {&MainWindow::faderKnob4_Pressed, &MainWindow::faderKnob4_Moved,
          &MainWindow::faderKnob4_DoubleClicked},
         {&MainWindow::faderKnob3_4_Pressed, &MainWindow::faderKnob3_4_Moved,
          &MainWindow::faderKnob3_4_DoubleClicked},
     },
     {
         {&MainWindow::panKnob3_Pressed, &MainWindow::panKnob3_Moved,
          &MainWindow::panKnob3_Released, &MainWindow::panKnob3_DoubleClicked},
         {&MainWindow::panKnob4_Pressed, &MainWindow::panKnob4_Moved,
          &MainWindow::panKnob4_Released, &MainWindow::panKnob4_DoubleClicked},
         {&MainWindow::panKnob3_4_L_Pressed, &MainWindow::panKnob3_4_L_Moved,
          &MainWindow::panKnob3_4_L_Released, &MainWindow::panKnob3_4_L_DoubleClicked},
         {&MainWindow::panKnob3_4_R_Pressed, &MainWindow::panKnob3_4_R_Moved,
          &MainWindow::panKnob3_4_R_Released, &MainWindow::panKnob3_4_R_DoubleClicked},
     },
     {
         {
             {&MainWindow::send1Knob3_Pressed, &MainWindow::send1Knob3_Moved,
              &MainWindow::send1Knob3_Released},
             {&MainWindow::send2Knob3_Pressed, &MainWindow::send2Knob3_Moved,
              &MainWindow::send2Knob3_Released},
             {&MainWindow::send3Knob3_Pressed, &MainWindow::send3Knob3_Moved,
              &MainWindow::send3Knob3_Released},
             {&MainWindow::send4Knob3_Pressed, &MainWindow::send4Knob3_Moved,
              &MainWindow::send4Knob3_Released},
         },
         {
             {&MainWindow::send1Knob4_Pressed, &MainWindow::send1Knob4_Moved,
              &MainWindow::send1Knob4_Released},
             {&MainWindow::send2Knob4_Pressed, &MainWindow::send2Knob4_Moved,
              &MainWindow::send2Knob4_Released},
             {&MainWindow::send3Knob4_Pressed, &MainWindow::send3Knob4_Moved,
              &MainWindow::send3Knob4_Released},
             {&MainWindow::send4Knob4_Pressed, &MainWindow::send4Knob4_Moved,
              &MainWindow::send4Knob4_Released},
         },
         {
             {&MainWindow::send1Knob3_4_Pressed, &MainWindow::send1Knob3_4_Moved,
              &MainWindow::send1Knob3_4_Released},
             {&MainWindow::send2Knob3_4_Pressed, &MainWindow::send2Knob3_4_Moved,
              &MainWindow::send2Knob3_4_Released},
             {&MainWindow::send3Knob3_4_Pressed, &MainWindow::send3Knob3_4_Moved,
              &MainWindow::send3Knob3_4_Released},
             {&MainWindow::send4Knob3_4_Pressed, &MainWindow::send4Knob3_4_Moved,
              &MainWindow::send4Knob3_4_Released},
         },
     }},
    // Analog 5-6
    {{
         {&MainWindow::faderKnob5_Pressed, &MainWindow::faderKnob5_Moved,
          &MainWindow::faderKnob5_DoubleClicked},
         {&MainWindow::faderKnob6_Pressed, &MainWindow::faderKnob6_Moved,
          &MainWindow::faderKnob6_DoubleClicked},
         {&MainWindow::faderKnob5_6_Pressed, &MainWindow::faderKnob5_6_Moved,
          &MainWindow::faderKnob5_6_DoubleClicked},
     },
     {
         {&MainWindow::panKnob5_Pressed, &MainWindow::panKnob5_Moved,
          &MainWindow::panKnob5_Released, &MainWindow::panKnob5_DoubleClicked},
         {&MainWindow::panKnob6_Pressed, &MainWindow::panKnob6_Moved,
          &MainWindow::panKnob6_Released, &MainWindow::panKnob6_DoubleClicked},
         {&MainWindow::panKnob5_6_L_Pressed, &MainWindow::panKnob5_6_L_Moved,
          &MainWindow::panKnob5_6_L_Released, &MainWindow::panKnob5_6_L_DoubleClicked},
         {&MainWindow::panKnob5_6_R_Pressed, &MainWindow::panKnob5_6_R_Moved,
          &MainWindow::panKnob5_6_R_Released, &MainWindow::panKnob5_6_R_DoubleClicked},
     },
     {
         {
             {&MainWindow::send1Knob5_Pressed, &MainWindow::send1Knob5_Moved,
              &MainWindow::send1Knob5_Released},
             {&MainWindow::send2Knob5_Pressed, &MainWindow::send2Knob5_Moved,
              &MainWindow::send2Knob5_Released},
             {&MainWindow::send3Knob5_Pressed, &MainWindow::send3Knob5_Moved,
              &MainWindow::send3Knob5_Released},
             {&MainWindow::send4Knob5_Pressed, &MainWindow::send4Knob5_Moved,
              &MainWindow::send4Knob5_Released},
         },
         {
             {&MainWindow::send1Knob6_Pressed, &MainWindow::send1Knob6_Moved,
              &MainWindow::send1Knob6_Released},
             {&MainWindow::send2Knob6_Pressed, &MainWindow::send2Knob6_Moved,
              &MainWindow::send2Knob6_Released},
             {&MainWindow::send3Knob6_Pressed, &MainWindow::send3Knob6_Moved,
              &MainWindow::send3Knob6_Released},
             {&MainWindow::send4Knob6_Pressed, &MainWindow::send4Knob6_Moved,
              &MainWindow::send4Knob6_Released},
         },
         {
             {&MainWindow::send1Knob5_6_Pressed, &MainWindow::send1Knob5_6_Moved,
              &MainWindow::send1Knob5_6_Released},
             {&MainWindow::send2Knob5_6_Pressed, &MainWindow::send2Knob5_6_Moved,
              &MainWindow::send2Knob5_6_Released},
             {&MainWindow::send3Knob5_6_Pressed, &MainWindow::send3Knob5_6_Moved,
              &MainWindow::send3Knob5_6_Released},
             {&MainWindow::send4Knob5_6_Pressed, &MainWindow::send4Knob5_6_Moved,
              &MainWindow::send4Knob5_6_Released},
         },
     }},
    // Analog 7-8
    {{
         {&MainWindow::faderKnob7_Pressed, &MainWindow::faderKnob7_Moved,
          &MainWindow::faderKnob7_DoubleClicked},
         {&MainWindow::faderKnob8_Pressed, &MainWindow::faderKnob8_Moved,
          &MainWindow::faderKnob8_DoubleClicked},
         {&MainWindow::faderKnob7_8_Pressed, &MainWindow::faderKnob7_8_Moved,
          &MainWindow::faderKnob7_8_DoubleClicked},
     },
     {
         {&MainWindow::panKnob7_Pressed, &MainWindow::panKnob7_Moved,
          &MainWindow::panKnob7_Released, &MainWindow::panKnob7_DoubleClicked},
         {&MainWindow::panKnob8_Pressed, &MainWindow::panKnob8_Moved,
          &MainWindow::panKnob8_Released, &MainWindow::panKnob8_DoubleClicked},
         {&MainWindow::panKnob7_8_L_Pressed, &MainWindow::panKnob7_8_L_Moved,
          &MainWindow::panKnob7_8_L_Released, &MainWindow::panKnob7_8_L_DoubleClicked},
         {&MainWindow::panKnob7_8_R_Pressed, &MainWindow::panKnob7_8_R_Moved,
          &MainWindow::panKnob7_8_R_Released, &MainWindow::panKnob7_8_R_DoubleClicked},
     },
     {
         {
             {&MainWindow::send1Knob7_Pressed, &MainWindow::send1Knob7_Moved,
              &MainWindow::send1Knob7_Released},
             {&MainWindow::send2Knob7_Pressed, &MainWindow::send2Knob7_Moved,
              &MainWindow::send2Knob7_Released},
             {&MainWindow::send3Knob7_Pressed, &MainWindow::send3Knob7_Moved,
              &MainWindow::send3Knob7_Released},
             {&MainWindow::send4Knob7_Pressed, &MainWindow::send4Knob7_Moved,
              &MainWindow::send4Knob7_Released},
         },
         {
             {&MainWindow::send1Knob8_Pressed, &MainWindow::send1Knob8_Moved,
              &MainWindow::send1Knob8_Released},
             {&MainWindow::send2Knob8_Pressed, &MainWindow::send2Knob8_Moved,
              &MainWindow::send2Knob8_Released},
             {&MainWindow::send3Knob8_Pressed, &MainWindow::send3Knob8_Moved,
              &MainWindow::send3Knob8_Released},
             {&MainWindow::send4Knob8_Pressed, &MainWindow::send4Knob8_Moved,
              &MainWindow::send4Knob8_Released},
         },
         {
             {&MainWindow::send1Knob7_8_Pressed, &MainWindow::send1Knob7_8_Moved,
              &MainWindow::send1Knob7_8_Released},
             {&MainWindow::send2Knob7_8_Pressed, &MainWindow::send2Knob7_8_Moved,
              &MainWindow::send2Knob7_8_Released},
             {&MainWindow::send3Knob7_8_Pressed, &MainWindow::send3Knob7_8_Moved,
              &MainWindow::send3Knob7_8_Released},
             {&MainWindow::send4Knob7_8_Pressed, &MainWindow::send4Knob7_8_Moved,
              &MainWindow::send4Knob7_8_Released},
         },
     }},
    // Analog 9-10
    {{
         {&MainWindow::faderKnob9_Pressed, &MainWindow::faderKnob9_Moved,
          &MainWindow::faderKnob9_DoubleClicked},
         {&MainWindow::faderKnob10_Pressed, &MainWindow::faderKnob10_Moved,
          &MainWindow::faderKnob10_DoubleClicked},
         {&MainWindow::faderKnob9_10_Pressed, &MainWindow::faderKnob9_10_Moved,
          &MainWindow::faderKnob9_10_DoubleClicked},
     },
     {
         {&MainWindow::panKnob9_Pressed, &MainWindow::panKnob9_Moved,
          &MainWindow::panKnob9_Released, &MainWindow::panKnob9_DoubleClicked},
         {&MainWindow::panKnob10_Pressed, &MainWindow::panKnob10_Moved,
          &MainWindow::panKnob10_Released, &MainWindow::panKnob10_DoubleClicked},
         {&MainWindow::panKnob9_10_L_Pressed, &MainWindow::panKnob9_10_L_Moved,
          &MainWindow::panKnob9_10_L_Released, &MainWindow::panKnob9_10_L_DoubleClicked},
         {&MainWindow::panKnob9_10_R_Pressed, &MainWindow::panKnob9_10_R_Moved,
          &MainWindow::panKnob9_10_R_Released, &MainWindow::panKnob9_10_R_DoubleClicked},
     },
     {
         {
             {&MainWindow::send1Knob9_Pressed, &MainWindow::send1Knob9_Moved,
              &MainWindow::send1Knob9_Released},
             {&MainWindow::send2Knob9_Pressed, &MainWindow::send2Knob9_Moved,
              &MainWindow::send2Knob9_Released},
             {&MainWindow::send3Knob9_Pressed, &MainWindow::send3Knob9_Moved,
              &MainWindow::send3Knob9_Released},
             {&MainWindow::send4Knob9_Pressed, &MainWindow::send4Knob9_Moved,
              &MainWindow::send4Knob9_Released},
         },
         {
             {&MainWindow::send1Knob10_Pressed, &MainWindow::send1Knob10_Moved,
              &MainWindow::send1Knob10_Released},
             {&MainWindow::send2Knob10_Pressed, &MainWindow::send2Knob10_Moved,
              &MainWindow::send2Knob10_Released},
             {&MainWindow::send3Knob10_Pressed, &MainWindow::send3Knob10_Moved,
              &MainWindow::send3Knob10_Released},
             {&MainWindow::send4Knob10_Pressed, &MainWindow::send4Knob10_Moved,
              &MainWindow::send4Knob10_Released},
         },
         {
             {&MainWindow::send1Knob9_10_Pressed, &MainWindow::send1Knob9_10_Moved,
              &MainWindow::send1Knob9_10_Released},
             {&MainWindow::send2Knob9_10_Pressed, &MainWindow::send2Knob9_10_Moved,
              &MainWindow::send2Knob9_10_Released},
             {&MainWindow::send3Knob9_10_Pressed, &MainWindow::send3Knob9_10_Moved,
              &MainWindow::send3Knob9_10_Released},
             {&MainWindow::send4Knob9_10_Pressed, &MainWindow::send4Knob9_10_Moved,
              &MainWindow::send4Knob9_10_Released},
         },
     }},
    // S/PDIF 1-2
    {{
         {&MainWindow::faderKnobSP1_Pressed, &MainWindow::faderKnobSP1_Moved,
          &MainWindow::faderKnobSP1_DoubleClicked},
         {&MainWindow::faderKnobSP2_Pressed, &MainWindow::faderKnobSP2_Moved,
          &MainWindow::faderKnobSP2_DoubleClicked},
         {&MainWindow::faderKnobSP1_2_Pressed, &MainWindow::faderKnobSP1_2_Moved,
          &MainWindow::faderKnobSP1_2_DoubleClicked},
     },
     {
         {&MainWindow::panKnobSP1_Pressed, &MainWindow::panKnobSP1_Moved,
          &MainWindow::panKnobSP1_Released, &MainWindow::panKnobSP1_DoubleClicked},
         {&MainWindow::panKnobSP2_Pressed, &MainWindow::panKnobSP2_Moved,
          &MainWindow::panKnobSP2_Released, &MainWindow::panKnobSP2_DoubleClicked},
         {&MainWindow::panKnobSP1_2_L_Pressed, &MainWindow::panKnobSP1_2_L_Moved,
          &MainWindow::panKnobSP1_2_L_Released, &MainWindow::panKnobSP1_2_L_DoubleClicked},
         {&MainWindow::panKnobSP1_2_R_Pressed, &MainWindow::panKnobSP1_2_R_Moved,
          &MainWindow::panKnobSP1_2_R_Released, &MainWindow::panKnobSP1_2_R_DoubleClicked},
     },
     {
         {
             {&MainWindow::send1KnobSP1_Pressed, &MainWindow::send1KnobSP1_Moved,
              &MainWindow::send1KnobSP1_Released},
             {&MainWindow::send2KnobSP1_Pressed, &MainWindow::send2KnobSP1_Moved,
              &MainWindow::send2KnobSP1_Released},
             {&MainWindow::send3KnobSP1_Pressed, &MainWindow::send3KnobSP1_Moved,
              &MainWindow::send3KnobSP1_Released},
             {&MainWindow::send4KnobSP1_Pressed, &MainWindow::send4KnobSP1_Moved,
              &MainWindow::send4KnobSP1_Released},
         },
         {
             {&MainWindow::send1KnobSP2_Pressed, &MainWindow::send1KnobSP2_Moved,
              &MainWindow::send1KnobSP2_Released},
             {&MainWindow::send2KnobSP2_Pressed, &MainWindow::send2KnobSP2_Moved,
              &MainWindow::send2KnobSP2_Released},
             {&MainWindow::send3KnobSP2_Pressed, &MainWindow::send3KnobSP2_Moved,
              &MainWindow::send3KnobSP2_Released},
             {&MainWindow::send4KnobSP2_Pressed, &MainWindow::send4KnobSP2_Moved,
              &MainWindow::send4KnobSP2_Released},
         },
         {
             {&MainWindow::send1KnobSP1_2_Pressed, &MainWindow::send1KnobSP1_2_Moved,
              &MainWindow::send1KnobSP1_2_Released},
             {&MainWindow::send2KnobSP1_2_Pressed, &MainWindow::send2KnobSP1_2_Moved,
              &MainWindow::send2KnobSP1_2_Released},
             {&MainWindow::send3KnobSP1_2_Pressed, &MainWindow::send3KnobSP1_2_Moved,
              &MainWindow::send3KnobSP1_2_Released},
             {&MainWindow::send4KnobSP1_2_Pressed, &MainWindow::send4KnobSP1_2_Moved,
              &MainWindow::send4KnobSP1_2_Released},
         },
     }},
    // ADAT 1-2
    {{
         {&MainWindow::faderKnobAdat1_Pressed, &MainWindow::faderKnobAdat1_Moved,
          &MainWindow::faderKnobAdat1_DoubleClicked},
         {&MainWindow::faderKnobAdat2_Pressed, &MainWindow::faderKnobAdat2_Moved,
          &MainWindow::faderKnobAdat2_DoubleClicked},
         {&MainWindow::faderKnobAdat1_2_Pressed, &MainWindow::faderKnobAdat1_2_Moved,
          &MainWindow::faderKnobAdat1_2_DoubleClicked},
     },
     {
         {&MainWindow::panKnobAdat1_Pressed, &MainWindow::panKnobAdat1_Moved,
          &MainWindow::panKnobAdat1_Released, &MainWindow::panKnobAdat1_DoubleClicked},
         {&MainWindow::panKnobAdat2_Pressed, &MainWindow::panKnobAdat2_Moved,
          &MainWindow::panKnobAdat2_Released, &MainWindow::panKnobAdat2_DoubleClicked},
         {&MainWindow::panKnobAdat1_2_L_Pressed, &MainWindow::panKnobAdat1_2_L_Moved,
          &MainWindow::panKnobAdat1_2_L_Released, &MainWindow::panKnobAdat1_2_L_DoubleClicked},
         {&MainWindow::panKnobAdat1_2_R_Pressed, &MainWindow::panKnobAdat1_2_R_Moved,
          &MainWindow::panKnobAdat1_2_R_Released, &MainWindow::panKnobAdat1_2_R_DoubleClicked},
     },
     {
         {
             {&MainWindow::send1KnobAdat1_Pressed, &MainWindow::send1KnobAdat1_Moved,
              &MainWindow::send1KnobAdat1_Released},
             {&MainWindow::send2KnobAdat1_Pressed, &MainWindow::send2KnobAdat1_Moved,
              &MainWindow::send2KnobAdat1_Released},
             {&MainWindow::send3KnobAdat1_Pressed, &MainWindow::send3KnobAdat1_Moved,
              &MainWindow::send3KnobAdat1_Released},
             {&MainWindow::send4KnobAdat1_Pressed, &MainWindow::send4KnobAdat1_Moved,
              &MainWindow::send4KnobAdat1_Released},
         },
         {
             {&MainWindow::send1KnobAdat2_Pressed, &MainWindow::send1KnobAdat2_Moved,
              &MainWindow::send1KnobAdat2_Released},
             {&MainWindow::send2KnobAdat2_Pressed, &MainWindow::send2KnobAdat2_Moved,
              &MainWindow::send2KnobAdat2_Released},
             {&MainWindow::send3KnobAdat2_Pressed, &MainWindow::send3KnobAdat2_Moved,
              &MainWindow::send3KnobAdat2_Released},
             {&MainWindow::send4KnobAdat2_Pressed, &MainWindow::send4KnobAdat2_Moved,
              &MainWindow::send4KnobAdat2_Released},
         },
         {
             {&MainWindow::send1KnobAdat1_2_Pressed, &MainWindow::send1KnobAdat1_2_Moved,
              &MainWindow::send1KnobAdat1_2_Released},
             {&MainWindow::send2KnobAdat1_2_Pressed, &MainWindow::send2KnobAdat1_2_Moved,
              &MainWindow::send2KnobAdat1_2_Released},
             {&MainWindow::send3KnobAdat1_2_Pressed, &MainWindow::send3KnobAdat1_2_Moved,
              &MainWindow::send3KnobAdat1_2_Released},
             {&MainWindow::send4KnobAdat1_2_Pressed, &MainWindow::send4KnobAdat1_2_Moved,
              &MainWindow::send4KnobAdat1_2_Released},
         },
     }},
    // ADAT 3-4
    {{
         {&MainWindow::faderKnobAdat3_Pressed, &MainWindow::faderKnobAdat3_Moved,
          &MainWindow::faderKnobAdat3_DoubleClicked},
         {&MainWindow::faderKnobAdat4_Pressed, &MainWindow::faderKnobAdat4_Moved,
          &MainWindow::faderKnobAdat4_DoubleClicked},
         {&MainWindow::faderKnobAdat3_4_Pressed, &MainWindow::faderKnobAdat3_4_Moved,
          &MainWindow::faderKnobAdat3_4_DoubleClicked},
     },
     {
         {&MainWindow::panKnobAdat3_Pressed, &MainWindow::panKnobAdat3_Moved,
          &MainWindow::panKnobAdat3_Released, &MainWindow::panKnobAdat3_DoubleClicked},
         {&MainWindow::panKnobAdat4_Pressed, &MainWindow::panKnobAdat4_Moved,
          &MainWindow::panKnobAdat4_Released, &MainWindow::panKnobAdat4_DoubleClicked},
         {&MainWindow::panKnobAdat3_4_L_Pressed, &MainWindow::panKnobAdat3_4_L_Moved,
          &MainWindow::panKnobAdat3_4_L_Released, &MainWindow::panKnobAdat3_4_L_DoubleClicked},
         {&MainWindow::panKnobAdat3_4_R_Pressed, &MainWindow::panKnobAdat3_4_R_Moved,
          &MainWindow::panKnobAdat3_4_R_Released, &MainWindow::panKnobAdat3_4_R_DoubleClicked},
     },
     {
         {
             {&MainWindow::send1KnobAdat3_Pressed, &MainWindow::send1KnobAdat3_Moved,
              &MainWindow::send1KnobAdat3_Released},
             {&MainWindow::send2KnobAdat3_Pressed, &MainWindow::send2KnobAdat3_Moved,
              &MainWindow::send2KnobAdat3_Released},
             {&MainWindow::send3KnobAdat3_Pressed, &MainWindow::send3KnobAdat3_Moved,
              &MainWindow::send3KnobAdat3_Released},
             {&MainWindow::send4KnobAdat3_Pressed, &MainWindow::send4KnobAdat3_Moved,
              &MainWindow::send4KnobAdat3_Released},
         },
         {
             {&MainWindow::send1KnobAdat4_Pressed, &MainWindow::send1KnobAdat4_Moved,
              &MainWindow::send1KnobAdat4_Released},
             {&MainWindow::send2KnobAdat4_Pressed, &MainWindow::send2KnobAdat4_Moved,
              &MainWindow::send2KnobAdat4_Released},
             {&MainWindow::send3KnobAdat4_Pressed, &MainWindow::send3KnobAdat4_Moved,
              &MainWindow::send3KnobAdat4_Released},
             {&MainWindow::send4KnobAdat4_Pressed, &MainWindow::send4KnobAdat4_Moved,
              &MainWindow::send4KnobAdat4_Released},
         },
         {
             {&MainWindow::send1KnobAdat3_4_Pressed, &MainWindow::send1KnobAdat3_4_Moved,
              &MainWindow::send1KnobAdat3_4_Released},
             {&MainWindow::send2KnobAdat3_4_Pressed, &MainWindow::send2KnobAdat3_4_Moved,
              &MainWindow::send2KnobAdat3_4_Released},
             {&MainWindow::send3KnobAdat3_4_Pressed, &MainWindow::send3KnobAdat3_4_Moved,
              &MainWindow::send3KnobAdat3_4_Released},
             {&MainWindow::send4KnobAdat3_4_Pressed, &MainWindow::send4KnobAdat3_4_Moved,
              &MainWindow::send4KnobAdat3_4_Released},
         },
     }},
    // ADAT 5-6
    {{
         {&MainWindow::faderKnobAdat5_Pressed, &MainWindow::faderKnobAdat5_Moved,
          &MainWindow::faderKnobAdat5_DoubleClicked},
         {&MainWindow::faderKnobAdat6_Pressed, &MainWindow::faderKnobAdat6_Moved,
          &MainWindow::faderKnobAdat6_DoubleClicked},
         {&MainWindow::faderKnobAdat5_6_Pressed, &MainWindow::faderKnobAdat5_6_Moved,
          &MainWindow::faderKnobAdat5_6_DoubleClicked},
     },
     {
         {&MainWindow::panKnobAdat5_Pressed, &MainWindow::panKnobAdat5_Moved,
          &MainWindow::panKnobAdat5_Released, &MainWindow::panKnobAdat5_DoubleClicked},
         {&MainWindow::panKnobAdat6_Pressed, &MainWindow::panKnobAdat6_Moved,
          &MainWindow::panKnobAdat6_Released, &MainWindow::panKnobAdat6_DoubleClicked},
         {&MainWindow::panKnobAdat5_6_L_Pressed, &MainWindow::panKnobAdat5_6_L_Moved,
          &MainWindow::panKnobAdat5_6_L_Released, &MainWindow::panKnobAdat5_6_L_DoubleClicked},
         {&MainWindow::panKnobAdat5_6_R_Pressed, &MainWindow::panKnobAdat5_6_R_Moved,
          &MainWindow::panKnobAdat5_6_R_Released, &MainWindow::panKnobAdat5_6_R_DoubleClicked},
     },
     {
         {
             {&MainWindow::send1KnobAdat5_Pressed, &MainWindow::send1KnobAdat5_Moved,
              &MainWindow::send1KnobAdat5_Released},
             {&MainWindow::send2KnobAdat5_Pressed, &MainWindow::send2KnobAdat5_Moved,
              &MainWindow::send2KnobAdat5_Released},
             {&MainWindow::send3KnobAdat5_Pressed, &MainWindow::send3KnobAdat5_Moved,
              &MainWindow::send3KnobAdat5_Released},
             {&MainWindow::send4KnobAdat5_Pressed, &MainWindow::send4KnobAdat5_Moved,
              &MainWindow::send4KnobAdat5_Released},
         },
         {
             {&MainWindow::send1KnobAdat6_Pressed, &MainWindow::send1KnobAdat6_Moved,
              &MainWindow::send1KnobAdat6_Released},
             {&MainWindow::send2KnobAdat6_Pressed, &MainWindow::send2KnobAdat6_Moved,
              &MainWindow::send2KnobAdat6_Released},
             {&MainWindow::send3KnobAdat6_Pressed, &MainWindow::send3KnobAdat6_Moved,
              &MainWindow::send3KnobAdat6_Released},
             {&MainWindow::send4KnobAdat6_Pressed, &MainWindow::send4KnobAdat6_Moved,
              &MainWindow::send4KnobAdat6_Released},
         },
         {
             {&MainWindow::send1KnobAdat5_6_Pressed, &MainWindow::send1KnobAdat5_6_Moved,
              &MainWindow::send1KnobAdat5_6_Released},
             {&MainWindow::send2KnobAdat5_6_Pressed, &MainWindow::send2KnobAdat5_6_Moved,
              &MainWindow::send2KnobAdat5_6_Released},
             {&MainWindow::send3KnobAdat5_6_Pressed, &MainWindow::send3KnobAdat5_6_Moved,
              &MainWindow::send3KnobAdat5_6_Released},
             {&MainWindow::send4KnobAdat5_6_Pressed, &MainWindow::send4KnobAdat5_6_Moved,
              &MainWindow::send4KnobAdat5_6_Released},
         },
     }},
    // ADAT 7-8
    {{
         {&MainWindow::faderKnobAdat7_Pressed, &MainWindow::faderKnobAdat7_Moved,
          &MainWindow::faderKnobAdat7_DoubleClicked},
         {&MainWindow::faderKnobAdat8_Pressed, &MainWindow::faderKnobAdat8_Moved,
          &MainWindow::faderKnobAdat8_DoubleClicked},
         {&MainWindow::faderKnobAdat7_8_Pressed, &MainWindow::faderKnobAdat7_8_Moved,
          &MainWindow::faderKnobAdat7_8_DoubleClicked},
     },
     {
         {&MainWindow::panKnobAdat7_Pressed, &MainWindow::panKnobAdat7_Moved,
          &MainWindow::panKnobAdat7_Released, &MainWindow::panKnobAdat7_DoubleClicked},
         {&MainWindow::panKnobAdat8_Pressed, &MainWindow::panKnobAdat8_Moved,
          &MainWindow::panKnobAdat8_Released, &MainWindow::panKnobAdat8_DoubleClicked},
         {&MainWindow::panKnobAdat7_8_L_Pressed, &MainWindow::panKnobAdat7_8_L_Moved,
          &MainWindow::panKnobAdat7_8_L_Released, &MainWindow::panKnobAdat7_8_L_DoubleClicked},
         {&MainWindow::panKnobAdat7_8_R_Pressed, &MainWindow::panKnobAdat7_8_R_Moved,
          &MainWindow::panKnobAdat7_8_R_Released, &MainWindow::panKnobAdat7_8_R_DoubleClicked},
     },
     {
         {
             {&MainWindow::send1KnobAdat7_Pressed, &MainWindow::send1KnobAdat7_Moved,
              &MainWindow::send1KnobAdat7_Released},
             {&MainWindow::send2KnobAdat7_Pressed, &MainWindow::send2KnobAdat7_Moved,
              &MainWindow::send2KnobAdat7_Released},
             {&MainWindow::send3KnobAdat7_Pressed, &MainWindow::send3KnobAdat7_Moved,
              &MainWindow::send3KnobAdat7_Released},
             {&MainWindow::send4KnobAdat7_Pressed, &MainWindow::send4KnobAdat7_Moved,
              &MainWindow::send4KnobAdat7_Released},
         },
         {
             {&MainWindow::send1KnobAdat8_Pressed, &MainWindow::send1KnobAdat8_Moved,
              &MainWindow::send1KnobAdat8_Released},
             {&MainWindow::send2KnobAdat8_Pressed, &MainWindow::send2KnobAdat8_Moved,
              &MainWindow::send2KnobAdat8_Released},
             {&MainWindow::send3KnobAdat8_Pressed, &MainWindow::send3KnobAdat8_Moved,
              &MainWindow::send3KnobAdat8_Released},
             {&MainWindow::send4KnobAdat8_Pressed, &MainWindow::send4KnobAdat8_Moved,
              &MainWindow::send4KnobAdat8_Released},
         },
         {
             {&MainWindow::send1KnobAdat7_8_Pressed, &MainWindow::send1KnobAdat7_8_Moved,
              &MainWindow::send1KnobAdat7_8_Released},
             {&MainWindow::send2KnobAdat7_8_Pressed, &MainWindow::send2KnobAdat7_8_Moved,
              &MainWindow::send2KnobAdat7_8_Released},
             {&MainWindow::send3KnobAdat7_8_Pressed, &MainWindow::send3KnobAdat7_8_Moved,
              &MainWindow::send3KnobAdat7_8_Released},
             {&MainWindow::send4KnobAdat7_8_Pressed, &MainWindow::send4KnobAdat7_8_Moved,
              &MainWindow::send4KnobAdat7_8_Released},
         },
     }},
};
// clang-format on
