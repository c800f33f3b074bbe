// Object-name stems of the mixer page's ten channel pairs, in link-index order
// (kLinkChParam). Form objects of a channel end in its channel stem
// (label_LevelMeterSP1), those of a linked strip in its pair stem
// (label_LevelMeterSP1_2_L).
#pragma once

#include "tracktable.h"

struct StripPairNames {
    const char *pair; // "1_2" .. "9_10", "SP1_2", "Adat1_2" .. "Adat7_8"
    const char *odd;  // first channel: "1", "3", .., "SP1", "Adat1", ..
    const char *even; // second channel: "2", "4", .., "SP2", "Adat2", ..
};

extern const StripPairNames kStripPairNames[kPairCount];
