// The mixer's one table of strips: the 20 input channels, the ten linkable
// pairs and the stereo bus, with every name and number that other tables of
// the panel derive from it (the store's track keys, the widgets' track table,
// the device handle's channel keys, the form generator's object names).
//
// Plain C++ with no Qt, so that build-time tools can read the same rows.
#pragma once

#include <cstdint>

// Strip kind of a channel call; also the side column of the table below.
enum kTrackType : uint32_t {
    TRACK_TYPE_ODD = 0,    // first channel of a pair (pan centre 20)
    TRACK_TYPE_EVEN = 1,   // second channel of a pair (pan centre 79)
    TRACK_TYPE_STEREO = 2, // linked pair
    TRACK_TYPE_MASTER = 3, // stereo bus
};

// Input family of a strip: which connector its channels come from.
enum class StripFamily : uint8_t {
    Analog, // analog inputs 1..10
    Spdif,  // coaxial digital input, channels 1 and 2
    Adat,   // optical digital input, channels 1..8
    Master, // the stereo bus
};

constexpr int kChannelCount = 20;  // single input channels
constexpr int kPairCount = 10;     // linkable pairs
constexpr int kTrackKeyCount = 30; // channel keys, then pair keys
constexpr int kStripCount = 31;    // channel keys, pair keys, the stereo bus
constexpr int kMasterRow = 30;     // row of the stereo bus
constexpr uint8_t kNoIndex = 255;  // index column of a row that has none

// One row per strip. Rows 0..19 are the single channels in channel-index
// order, rows 20..29 the pairs in link-index order, row 30 the stereo bus:
// a channel's row is its channel index, a pair's row is 20 + its pair index.
//
// Columns:
// - key: track key, the settings group of the strip and the first argument of
//   the store's channel calls; compared exactly, case-sensitive.
// - deviceTrack: number the unit addresses the strip by: the input channel
//   1..20 (channel index + 1); for a pair its odd channel's (the even one is
//   deviceTrack + 1); for the stereo bus 1 (left; 2 is right).
// - channelIndex: row 0..19 of the channel's EQ and compressor records
//   (kMuteTrack); for a pair its odd channel's; kNoIndex for the stereo bus.
// - pairIndex: link index 0..9 (kLinkChParam) of the pair the channel belongs
//   to or that the pair row is; kNoIndex for the stereo bus.
// - side: odd channel, even channel, linked pair or stereo bus (kTrackType).
// - family: analog, S/PDIF, ADAT or the stereo bus.
// - token: designator in the object names of the strip's widgets
//   ("label_faderKnob<token>", "pB_Mute<token>"; the patterns are in
//   stripwidgetnames.h). "" for the stereo bus, whose widgets are named one
//   by one.
// - selectButton: object name of the strip's select button. It follows the
//   token except for the analog strips ("pB_Analog1") and S/PDIF
//   ("pB_SPDIF1", where every other S/PDIF widget says "SP1"). "" for the
//   stereo bus, which has none.
// - selectPicture: file stem of the select button's pictures: a channel's are
//   ":/Resource/track/select/<stem>.png" and "<stem>_s.png" (selected), a
//   pair's ":/Resource/track/select_LINK/<stem>.png" and "<stem>_s.png". The
//   stem names the input: M_INST (mic/instrument inputs 1-2), M_LINE (mic/line
//   inputs 3-8), LINE (line inputs 9-10), COAX (S/PDIF), OPT (ADAT), then the
//   channel number within the family ("OPT3") or the pair's ("OPT3-4").
//   "" for the stereo bus.
// - phaseKey: settings group under which a channel's phase is stored a
//   second time for the linked page's left (odd) or right (even) phase
//   button; written only, never read back or sent. The pair key with "_L" or
//   "_R", except S/PDIF ("Track11_SP2_L"). "" for pairs and the stereo bus.
struct ChannelRow {
    const char *key;
    uint8_t deviceTrack;
    uint8_t channelIndex;
    uint8_t pairIndex;
    kTrackType side;
    StripFamily family;
    const char *token;
    const char *selectButton;
    const char *selectPicture;
    const char *phaseKey;
};

// clang-format off
constexpr ChannelRow kChannelTable[kStripCount] = {
    // key        dev ch  pair side               family               token      select button    picture      phase key
    {"Track1",     1,  0, 0, TRACK_TYPE_ODD,    StripFamily::Analog, "1",       "pB_Analog1",    "M_INST1",   "Track1_2_L"},
    {"Track2",     2,  1, 0, TRACK_TYPE_EVEN,   StripFamily::Analog, "2",       "pB_Analog2",    "M_INST2",   "Track1_2_R"},
    {"Track3",     3,  2, 1, TRACK_TYPE_ODD,    StripFamily::Analog, "3",       "pB_Analog3",    "M_LINE3",   "Track3_4_L"},
    {"Track4",     4,  3, 1, TRACK_TYPE_EVEN,   StripFamily::Analog, "4",       "pB_Analog4",    "M_LINE4",   "Track3_4_R"},
    {"Track5",     5,  4, 2, TRACK_TYPE_ODD,    StripFamily::Analog, "5",       "pB_Analog5",    "M_LINE5",   "Track5_6_L"},
    {"Track6",     6,  5, 2, TRACK_TYPE_EVEN,   StripFamily::Analog, "6",       "pB_Analog6",    "M_LINE6",   "Track5_6_R"},
    {"Track7",     7,  6, 3, TRACK_TYPE_ODD,    StripFamily::Analog, "7",       "pB_Analog7",    "M_LINE7",   "Track7_8_L"},
    {"Track8",     8,  7, 3, TRACK_TYPE_EVEN,   StripFamily::Analog, "8",       "pB_Analog8",    "M_LINE8",   "Track7_8_R"},
    {"Track9",     9,  8, 4, TRACK_TYPE_ODD,    StripFamily::Analog, "9",       "pB_Analog9",    "LINE9",     "Track9_10_L"},
    {"Track10",   10,  9, 4, TRACK_TYPE_EVEN,   StripFamily::Analog, "10",      "pB_Analog10",   "LINE10",    "Track9_10_R"},
    {"Spdif1",    11, 10, 5, TRACK_TYPE_ODD,    StripFamily::Spdif,  "SP1",     "pB_SPDIF1",     "COAX1",     "Track11_SP2_L"},
    {"Spdif2",    12, 11, 5, TRACK_TYPE_EVEN,   StripFamily::Spdif,  "SP2",     "pB_SPDIF2",     "COAX2",     "Track11_SP2_R"},
    {"Adat1",     13, 12, 6, TRACK_TYPE_ODD,    StripFamily::Adat,   "Adat1",   "pB_Adat1",      "OPT1",      "Adat1_2_L"},
    {"Adat2",     14, 13, 6, TRACK_TYPE_EVEN,   StripFamily::Adat,   "Adat2",   "pB_Adat2",      "OPT2",      "Adat1_2_R"},
    {"Adat3",     15, 14, 7, TRACK_TYPE_ODD,    StripFamily::Adat,   "Adat3",   "pB_Adat3",      "OPT3",      "Adat3_4_L"},
    {"Adat4",     16, 15, 7, TRACK_TYPE_EVEN,   StripFamily::Adat,   "Adat4",   "pB_Adat4",      "OPT4",      "Adat3_4_R"},
    {"Adat5",     17, 16, 8, TRACK_TYPE_ODD,    StripFamily::Adat,   "Adat5",   "pB_Adat5",      "OPT5",      "Adat5_6_L"},
    {"Adat6",     18, 17, 8, TRACK_TYPE_EVEN,   StripFamily::Adat,   "Adat6",   "pB_Adat6",      "OPT6",      "Adat5_6_R"},
    {"Adat7",     19, 18, 9, TRACK_TYPE_ODD,    StripFamily::Adat,   "Adat7",   "pB_Adat7",      "OPT7",      "Adat7_8_L"},
    {"Adat8",     20, 19, 9, TRACK_TYPE_EVEN,   StripFamily::Adat,   "Adat8",   "pB_Adat8",      "OPT8",      "Adat7_8_R"},
    {"Track1_2",   1,  0, 0, TRACK_TYPE_STEREO, StripFamily::Analog, "1_2",     "pB_Analog1_2",  "M_INST1-2", ""},
    {"Track3_4",   3,  2, 1, TRACK_TYPE_STEREO, StripFamily::Analog, "3_4",     "pB_Analog3_4",  "M_LINE3-4", ""},
    {"Track5_6",   5,  4, 2, TRACK_TYPE_STEREO, StripFamily::Analog, "5_6",     "pB_Analog5_6",  "M_LINE5-6", ""},
    {"Track7_8",   7,  6, 3, TRACK_TYPE_STEREO, StripFamily::Analog, "7_8",     "pB_Analog7_8",  "M_LINE7-8", ""},
    {"Track9_10",  9,  8, 4, TRACK_TYPE_STEREO, StripFamily::Analog, "9_10",    "pB_Analog9_10", "LINE9-10",  ""},
    {"Spdif1_2",  11, 10, 5, TRACK_TYPE_STEREO, StripFamily::Spdif,  "SP1_2",   "pB_SPDIF1_2",   "COAX1-2",   ""},
    {"Adat1_2",   13, 12, 6, TRACK_TYPE_STEREO, StripFamily::Adat,   "Adat1_2", "pB_Adat1_2",    "OPT1-2",    ""},
    {"Adat3_4",   15, 14, 7, TRACK_TYPE_STEREO, StripFamily::Adat,   "Adat3_4", "pB_Adat3_4",    "OPT3-4",    ""},
    {"Adat5_6",   17, 16, 8, TRACK_TYPE_STEREO, StripFamily::Adat,   "Adat5_6", "pB_Adat5_6",    "OPT5-6",    ""},
    {"Adat7_8",   19, 18, 9, TRACK_TYPE_STEREO, StripFamily::Adat,   "Adat7_8", "pB_Adat7_8",    "OPT7-8",    ""},
    {"Master",     1, kNoIndex, kNoIndex, TRACK_TYPE_MASTER, StripFamily::Master, "", "", "", ""},
};
// clang-format on

// Row of a channel index 0..19 and of a pair index 0..9.
constexpr int channelRow(int channelIndex)
{
    return channelIndex;
}
constexpr int pairRow(int pairIndex)
{
    return kChannelCount + pairIndex;
}

// The rows' numbers follow from their place in the table; checked here so
// that an edit of one cell cannot go unnoticed.
constexpr bool channelTableIsConsistent()
{
    for (int i = 0; i < kChannelCount; ++i) {
        const ChannelRow &r = kChannelTable[i];
        if (r.channelIndex != i || r.deviceTrack != i + 1 || r.pairIndex != i / 2 ||
            r.side != (i % 2 ? TRACK_TYPE_EVEN : TRACK_TYPE_ODD))
            return false;
    }
    for (int k = 0; k < kPairCount; ++k) {
        const ChannelRow &r = kChannelTable[pairRow(k)];
        const ChannelRow &odd = kChannelTable[channelRow(2 * k)];
        if (r.pairIndex != k || r.channelIndex != 2 * k || r.deviceTrack != 2 * k + 1 ||
            r.side != TRACK_TYPE_STEREO || r.family != odd.family)
            return false;
    }
    return kChannelTable[kMasterRow].side == TRACK_TYPE_MASTER;
}
static_assert(channelTableIsConsistent(), "channel table rows out of place");
