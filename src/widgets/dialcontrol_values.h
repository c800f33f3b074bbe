// Value and picture rules of the rotary dials: knob position to the value a
// dial shows, to the step its graph draws and to one of its 21 knob pictures.
//
// Pure functions of a position, shared by DialControl (effect dials) and
// DialControlSend (send and return dials). Positions are whole knob steps; a
// drag keeps them within 0..maximum (127, reverb pre-delay 250, reverb time and
// diffusion 100), but every function here also takes any other int and answers
// with its end value, so none of them indexes past a table.
//
// Picture index: 0 (pointer at 7:00, lowest) .. 20 (17:00, highest), 15 degrees
// a step; kNoPicture leaves the knob's picture as it is.
#pragma once

#include "knobtexts.h"

class QString;

namespace DialValues {

// Mouse y in whole pixels, halves rounded upwards (2.5 gives 3, -2.5 gives -2).
int wholePixel(double y);

// One drag step: the position moves by pressY - y (one step per pixel, up
// raises it) and stays within 0..maximum, so travel beyond an end is lost.
int dragStep(int position, int pressY, int y, int maximum);

constexpr int kNoPicture = -1;
constexpr int kPictureCount = 21;

// Generic knob pictures (EQ gain and frequency, threshold, make-up gain,
// attack, release): five positions a picture, except 0..10, 41..50, 81..90 and
// 116..127; kNoPicture from 128 up.
int genericPicture(int position);

// EQ gain in whole dB, -12..+12: the store's gain step for the position (what
// the unit gets) minus kEqGainZeroStep. Five positions a dB, 0..5 give -12
// and 121..127 give +12; a position outside 0..127 (a damaged settings file)
// gives -12, as the unit gets step 0 for it.
constexpr int kEqGainZeroStep = 12;
int eqGainDb(int position);

// EQ frequency. The 64 frequency texts "32" .. "18.0k" (Hz, "k" for kHz): the
// low band shows entries 0..31, the high band 32..63, the mid bands all 64.
constexpr int kEqFrequencyCount = 64;
QString eqFrequencyText(int entry);
int shelfFrequencyStep(int position); // low and high band: position / 4, 0..31
int midFrequencyStep(int position);   // mid bands: position / 2, 0..63
constexpr int kHighShelfFirstEntry = 32;

// EQ mid-band Q: step position / 18, 0..6 ("0.25" .. "16.00").
int eqQStep(int position);
QString eqQText(int step);
int eqQPicture(int position);

// Compressor threshold: step 0..32 stands for step - 32 dB; four positions a
// dB except the three-position steps at 40, 47, 62 and 69.
int compThresholdStep(int position);
QString compThresholdText(int step);

// Compressor ratio: the store's steps, position / 6, 0..14 ("1.0:1" ..
// "inf:1"); the knob shows 15 of the 21 pictures, ending at picture 19.
int compRatioStep(int position);
QString compRatioText(int step);
int compRatioPicture(int position);

int compGainDb(int position);    // make-up gain 0..20 dB, six positions a dB
int compAttackMs(int position);  // 2 x position + 2, 2..200 ms
int compReleaseMs(int position); // 10 x position + 10, 10..1000 ms

// Reverb. Pre-delay shows its position (ms, 0..250) and draws position / 10
// pixels; time shows tenths of a second ("0.1" .. "10.0") and draws
// 2 x position pixels; diffusion shows its position (0..100).
int reverbPreDelayGraph(int position);
int reverbPreDelayPicture(int position);
QString reverbTimeText(int position);
int reverbTimeGraph(int position);
int reverbTimePicture(int position);
int reverbDiffPicture(int position);

// Aux send and reverb return level 0..127: its text (" inf " at 0, else the dB
// number right-aligned in three characters and "dB"), the signed level the
// unit gets for that text (the dB number; -127, minus infinity, at 0) and its
// knob picture.
constexpr int kSendLevelMax = KnobTexts::kSendLevelMax; // 127
int sendLevelDb(int level);
QString sendLevelText(int level);
int sendPicture(int level);

} // namespace DialValues
