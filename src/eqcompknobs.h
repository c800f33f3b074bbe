// The 15 dials of the EQ and compressor editors, in one table: the keys the
// store keeps each under, its default, and the field of the channel's EQ or
// compressor record it sets (which decides what the unit gets). The dials,
// the channel records, the store and the window's loaders and link copies all
// go through this table by the dial's kind.
#pragma once

#include "compparameter.h"
#include "eqparameter.h"

#include <cstddef>
#include <cstdint>

// A dial's kind, named after its knob in the form (label_<Kind>Knob), in the
// order the editors load them and a link copies them: the compressor's five
// (Gain is its make-up gain), then the EQ's gains, frequencies and Qs.
enum class EqCompKnob : uint8_t {
    Threshold,
    Ratio,
    Gain,
    Attack,
    Release,
    HighGain,
    HighMidGain,
    LowMidGain,
    LowGain,
    HighFreq,
    HighMidFreq,
    LowMidFreq,
    LowFreq,
    HighMidQ,
    LowMidQ,
};
constexpr int kEqCompKnobCount = 15;
constexpr int kEqCompKnobMaxPosition = 127; // every one of them: positions 0..127

// One row per kind, at the kind's index. Columns: kind; stored position key
// (int, the only one read back); shown-value key (what the dial shows, for the
// file's reader only: the gains' names end in "Value", and the compressor
// gain, attack and release hold ints although their names end in "Text");
// default position; the EQ record field and its band, or the compressor
// record field (the other one null).
struct EqCompKnobRow {
    EqCompKnob knob;
    const char *positionKey;
    const char *shownKey;
    uint16_t defaultPosition;
    uint8_t EqParameter::*eqField;
    BandType band;
    uint8_t CompParameter::*compField;
};

// clang-format off
constexpr EqCompKnobRow kEqCompKnobRows[kEqCompKnobCount] = {
    {EqCompKnob::Threshold,   "CompThresholdPos",  "CompThresholdText",  127, nullptr, BAND_LOW_SHELF, &CompParameter::threshold}, // 0 dB: none
    {EqCompKnob::Ratio,       "CompRatioPos",      "CompRatioText",      0,   nullptr, BAND_LOW_SHELF, &CompParameter::ratio},     // 1.0:1
    {EqCompKnob::Gain,        "CompGainPos",       "CompGainText",       0,   nullptr, BAND_LOW_SHELF, &CompParameter::gain},      // 0 dB
    {EqCompKnob::Attack,      "CompAttackPos",     "CompAttackText",     0,   nullptr, BAND_LOW_SHELF, &CompParameter::attack},    // shortest
    {EqCompKnob::Release,     "CompReleasePos",    "CompReleaseText",    0,   nullptr, BAND_LOW_SHELF, &CompParameter::release},   // shortest
    {EqCompKnob::HighGain,    "EqHighGainPos",     "EqHighGainValue",    61,  &EqParameter::highGain,    BAND_HIGH_SHELF, nullptr}, // 0 dB
    {EqCompKnob::HighMidGain, "EqHighMidGainPos",  "EqHighMidGainValue", 61,  &EqParameter::highMidGain, BAND_HIGH_MID,   nullptr},
    {EqCompKnob::LowMidGain,  "EqLowMidGainPos",   "EqLowMidGainValue",  61,  &EqParameter::lowMidGain,  BAND_LOW_MID,    nullptr},
    {EqCompKnob::LowGain,     "EqLowGainPos",      "EqLowGainValue",     61,  &EqParameter::lowGain,     BAND_LOW_SHELF,  nullptr},
    {EqCompKnob::HighFreq,    "EqHighFreqPos",     "EqHighFreqText",     60,  &EqParameter::highFreq,    BAND_HIGH_SHELF, nullptr}, // high-shelf index 47
    {EqCompKnob::HighMidFreq, "EqHighMidFreqPos",  "EqHighMidFreqText",  54,  &EqParameter::highMidFreq, BAND_HIGH_MID,   nullptr}, // mid index 27
    {EqCompKnob::LowMidFreq,  "EqLowMidFreqPos",   "EqLowMidFreqText",   28,  &EqParameter::lowMidFreq,  BAND_LOW_MID,    nullptr}, // mid index 14
    {EqCompKnob::LowFreq,     "EqLowFreqPos",      "EqLowFreqText",      20,  &EqParameter::lowFreq,     BAND_LOW_SHELF,  nullptr}, // low-shelf index 5
    {EqCompKnob::HighMidQ,    "EqHighMidQFreqPos", "EqHighMidQFreqText", 36,  &EqParameter::highMidQ,    BAND_HIGH_MID,   nullptr}, // Q step 2
    {EqCompKnob::LowMidQ,     "EqLowMidQFreqPos",  "EqLowMidQFreqText",  36,  &EqParameter::lowMidQ,     BAND_LOW_MID,    nullptr},
};
// clang-format on

constexpr bool eqCompKnobRowsInKindOrder()
{
    for (size_t i = 0; i < size_t(kEqCompKnobCount); ++i) {
        const EqCompKnobRow &row = kEqCompKnobRows[i];
        if (size_t(row.knob) != i || (row.eqField == nullptr) == (row.compField == nullptr))
            return false;
    }
    return true;
}
static_assert(eqCompKnobRowsInKindOrder(), "row i is kind i, with one record field");

constexpr const EqCompKnobRow &eqCompKnobRow(EqCompKnob knob)
{
    return kEqCompKnobRows[size_t(knob)];
}
