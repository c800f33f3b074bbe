// Compressor record of one input channel, as the strip widgets keep it and the
// store converts and sends it. Passed by value; one byte per field.
#pragma once

#include <cstdint>

struct CompParameter {
    bool on;           // compressor on (only bit 0 counts when sent)
    bool linked;       // the channel belongs to a linked pair
    uint8_t chNum;     // device track number 1..20
    uint8_t threshold; // knob positions 0..127
    uint8_t ratio;
    uint8_t gain;
    uint8_t attack;
    uint8_t release;
};
static_assert(sizeof(CompParameter) == 8, "one byte per field");
