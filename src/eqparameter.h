// EQ record of one input channel, as the strip widgets keep it and the store
// converts and sends it. Passed by value; one byte per field.
#pragma once

#include <cstdint>

// EQ band of a record; the unit's band number is one more.
enum BandType : uint32_t {
    BAND_LOW_SHELF = 0,  // lowGain, lowFreq
    BAND_LOW_MID = 1,    // lowMidGain, lowMidFreq, lowMidQ
    BAND_HIGH_MID = 2,   // highMidGain, highMidFreq, highMidQ
    BAND_HIGH_SHELF = 3, // highGain, highFreq
};

struct EqParameter {
    bool on;         // EQ of the channel on (only bit 0 counts when sent)
    bool linked;     // the channel belongs to a linked pair
    bool lowCut;     // low-cut filter on
    uint8_t chNum;   // device track number 1..20
    uint8_t lowGain; // knob position 0..127; 255 while the low cut is applied
    uint8_t lowFreq; // knob positions 0..127 from here on
    uint8_t lowMidGain;
    uint8_t lowMidFreq;
    uint8_t lowMidQ;
    uint8_t highMidGain;
    uint8_t highMidFreq;
    uint8_t highMidQ;
    uint8_t highGain;
    uint8_t highFreq;
};
static_assert(sizeof(EqParameter) == 14, "one byte per field");
