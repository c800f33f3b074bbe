// Records shared by the main window and the level meter engine.
#pragma once

#include <cstdint>

class QLabel;

// One meter slot of the main window's 43 (meterParam): 42 level bars with their
// peak lamps, then the gain-reduction bar. The window owns the labels.
struct levelMeter {
    QLabel *meterBar = nullptr; // level bar, or the gain-reduction bar label_GRMeter
    QLabel *peakLamp = nullptr; // the bar's peak lamp; null for the gain-reduction record
    uint16_t level = 0;         // linear, 32768 = 0 dBFS; gain reduction: linear gain,
                                // 32767 = no reduction
    uint8_t peakHold = 0;       // 2 when the engine lights the lamp, counted down by the
                                // window once a second; the lamp hides at 0
};

// The sends of one input channel as the window's send loader reads them from
// the store. Index b-1 is aux send b.
struct SendParameter {
    uint8_t sendPoint[4] = {}; // 1 off, 2 pre-fader, 3 post-fader
    uint8_t sendLevel[4] = {}; // send knob position 0..127
};
