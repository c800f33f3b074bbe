// The positions and texts of the mixer page's level knobs: the fader, the
// pan knob and the send and return dials. The widgets show these texts, the
// store keeps them beside the positions and reads the unit's values from
// them, and checks a text read back from the settings file against them: a
// text outside a knob's format and range never reaches the unit.
//
// Plain functions of a position or a text; any int is taken, a position
// outside a knob's travel answers with the text of its nearest end.
//
// Each knob's converters come in a pair: position to the text shown, and text
// to the level byte the unit gets. The store sends what the text says, so a
// dial and the store can never disagree on the unit's value of a position.
#pragma once

#include <QString>

#include <cstdint>

namespace KnobTexts {

// --- Fader -----------------------------------------------------------------------
// Knob top edge in strip pixels: 352 (+6 dB) .. 453 (minus infinity).
constexpr int kFaderTop = 352;
constexpr int kFaderZeroDb = 365;
constexpr int kFaderBottom = 453;
// "  6 dB" .. "-96 dB" (the dB number right-aligned in three characters, a
// blank, "dB"), "-infinity" at 452 and 453.
QString faderText(int position);
// A text of that form whose dB lies within the fader's range (-96 .. 6), or
// "-infinity": the texts above and the dB steps between them.
bool isFaderText(const QString &text);
// The unit's level byte of a fader text: LEVEL_MINUS_INFINITY (0x81) for
// "-infinity", else the dB number of the first three characters (blanks
// around it allowed, no number reads 0) as a signed byte.
uint8_t faderLevelByte(const QString &text);

// --- Pan -------------------------------------------------------------------------
// Knob left edge in strip pixels: 0..40 for the first channel of a pair
// (centre 20), 59..99 for the second (centre 79); one pixel a pan step.
constexpr int kPanSteps = 20; // steps from an end to the centre
constexpr int kPanFirstLeft = 0;
constexpr int kPanFirstRight = 40;
constexpr int kPanSecondLeft = 59;
constexpr int kPanSecondRight = 99;
// "L20" .. "L1", "C", "R1" .. "R20"; "Error" for a position on neither travel.
QString panLabel(int position);

// --- Send and return dials ----------------------------------------------------------
// Level 0..127: " inf " at 0, else the dB number right-aligned in three
// characters and "dB" ("-98dB" .. "  6dB").
constexpr int kSendLevelMax = 127;
QString sendLevelText(int level);
// A text of that form whose dB lies within the dial's range (-98 .. 6), or
// " inf ": the texts above and the dB steps between them.
bool isSendLevelText(const QString &text);
// The unit's level byte of a send or return text: LEVEL_MINUS_INFINITY (0x81,
// -127 as a signed byte) for " inf ", else as faderLevelByte.
uint8_t sendLevelByte(const QString &text);

} // namespace KnobTexts
