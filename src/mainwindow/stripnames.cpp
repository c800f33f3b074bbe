/*
 * Ten channel pairs' name tokens in pair order: the pair's token, then its first and second
 * channel's.
 */
#include "stripnames.h"

const StripPairNames kStripPairNames[kPairCount] = {
    {"1_2", "1", "2"},
    {"3_4", "3", "4"},
    {"5_6", "5", "6"},
    {"7_8", "7", "8"},
    {"9_10", "9", "10"},
    {"SP1_2", "SP1", "SP2"},
    {"Adat1_2", "Adat1", "Adat2"},
    {"Adat3_4", "Adat3", "Adat4"},
    {"Adat5_6", "Adat5", "Adat6"},
    {"Adat7_8", "Adat7", "Adat8"},
};
