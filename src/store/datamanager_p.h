// Inside of the parameter store: every group and key name of the settings
// file with its default, in one place, and the helpers the store's source
// files share. The names are the file format, letter for letter; where a
// stored name is misspelt the constant keeps the stored spelling and its own
// name says what it means.
#pragma once

#include "interfacechoices.h"
#include "kxconstants.h"
#include "kxitems.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace store {

// --- Groups (besides one group per track key and per line output) ----------
constexpr char kGroupPanel[] = "Panel";
constexpr char kGroupInterface[] = "Interface";
constexpr char kGroupMisc[] = "Misc";
constexpr char kGroupUpdate[] = "Update";
constexpr char kGroupReverb[] = "Reverb";
constexpr char kGroupSceneMemory[] = "SceneMemory";               // in the scene-name file
constexpr const char *kMasterKey = kChannelTable[kMasterRow].key; // "Master"

// Track keys, their device numbers and channel indices: kChannelTable
// (channeltable.h).

// --- "Panel" -----------------------------------------------------------------
constexpr char kKeyPanelIndex[] = "MainWindowPanel"; // int; no default: SETTING_UNSET

// --- "Interface" ---------------------------------------------------------------
constexpr char kKeyAudioPerformanceIndex[] = "AudioPeformanceIndex"; // int, stored misspelt
constexpr int kDefAudioPerformanceIndex = 0;
constexpr char kKeyDigitalOutputFormat[] = "DigitalOutputFormat";
// The three boxes' defaults are their first items: "S/PDIF", "INTERNAL", "44.1kHz".
constexpr const char *kDefDigitalOutputFormat = kOutputFormatChoices[0].text;
constexpr char kKeySampleClockSource[] = "SampleClockSource";
constexpr const char *kDefSampleClockSource = kClockSourceChoices[0].text;
constexpr char kKeyInternalSampleRate[] = "InternalSampleRate";
constexpr const char *kDefInternalSampleRate = kSampleRateChoices[0].text;
constexpr char kKeyDigitalInputFor4xFs[] = "DigitalInputFor4xFs";
constexpr char kDefDigitalInputFor4xFs[] = "COAXIAL";

// --- "Misc" --------------------------------------------------------------------
constexpr char kKeyInformationDialog[] = "Information_Dialog"; // bool, default false
constexpr char kKeyMixerTrueBypass[] = "MixerTrueBypass";      // bool, default false
constexpr char kKeyPreAmpMode[] = "PreAmpMode";                // text
constexpr char kPreAmpAnalog[] = "Analog";                     // also the default
constexpr char kPreAmpDigital[] = "Digital";
constexpr char kKeyComputerOutToStereoBus[] = "ComputerOutToStereoBus"; // bool, default true

// --- "Update" (texts, default "") -----------------------------------------------
constexpr char kKeySoftDialog[] = "SoftDialog";
constexpr char kKeyFirmDialog[] = "FirmDialog";
constexpr char kKeyInfoDialog[] = "InfoDialog";

// --- Track key groups: strip -------------------------------------------------------
// Flags, all default false.
constexpr char kKeySelect[] = "Select";
constexpr char kKeyPhase[] = "Phase";
constexpr char kKeyEq[] = "Eq";
constexpr char kKeyComp[] = "Comp";
constexpr char kKeySolo[] = "Solo";      // audio-interface mode
constexpr char kKeySoloDM[] = "PFL";     // digital-mixer mode
constexpr char kKeyMute[] = "Mute";      // audio-interface mode and master
constexpr char kKeyMuteDM[] = "Mute_DM"; // digital-mixer mode
constexpr char kKeyLink[] = "Link";      // pair keys
constexpr char kKeyFaderPos[] =
    "Fader_pos"; // int; default SETTING_UNSET (0 dB), master SETTING_UNSET_UPPER
constexpr char kKeyFaderValue[] = "Fader_value";
constexpr char kDefFaderValue[] = "  0 dB";
constexpr char kDefMasterFaderValue[] = "-infinity"; // also the minus-infinity text
constexpr char kKeyPanPos[] = "Pan_pos";
constexpr int kDefPanPosOdd = 20;  // first channel of a pair page
constexpr int kDefPanPosEven = 79; // any other strip kind
constexpr char kKeyPanValue[] = "Pan_value";
constexpr char kDefPanValue[] = "C";
constexpr char kKeyName[] = "Name"; // text, default ""

// --- Track key groups: sends and return -----------------------------------------------
// The four aux sends: kSends (kxconstants.h).
constexpr int kSend4Row = 3;
// A send's keys are its text followed by one of these.
constexpr char kSendLevelSuffix[] = "_Level";
constexpr char kSendValueSuffix[] = "_Value";
constexpr char kSendPointSuffix[] = "_Point";
constexpr int kDefSendLevel = 0;
constexpr int kDefMasterSendLevel = 102;
constexpr char kDefSendValue[] = " inf "; // also the minus-infinity text of sends
constexpr char kDefMasterSendValue[] = "  0dB";
constexpr int kDefSendPoint = KXMSG_SEND_POS_OFF;
constexpr char kKeyReturnLevel[] = "Return_Level"; // under "Master"
constexpr char kKeyReturnValue[] = "Return_Value";
constexpr int kDefReturnLevel = 0;
constexpr char kDefReturnValue[] = " inf ";

// --- Track key groups: EQ and compressor knobs ---------------------------------------------
// The 15 knobs' keys and defaults: kEqCompKnobRows (eqcompknobs.h).
constexpr char kKeyEqLowCutFilter[] = "EqLowCutFilter"; // bool, default false

// --- "Reverb" ------------------------------------------------------------------------
constexpr char kKeyReverbMode[] = "Mode"; // int 1..5, default 1 (HALL)
constexpr int kDefReverbMode = 1;
constexpr char kKeyMasterReverb[] = "MasterReverb";         // bool, default true
constexpr char kKeyMasterReverbMute[] = "MasterReverbMute"; // bool, default false
// Per-type keys: "RvbPreDelayPos_<T>", "RvbTimePos_<T>", "RvbTimeValue_<T>",
// "RvbDiffPos_<T>", <T> the type's suffix in the reverb table.
constexpr char kRvbPreDelayPrefix[] = "RvbPreDelayPos_";
constexpr char kRvbTimePrefix[] = "RvbTimePos_";
constexpr char kRvbTimeTextPrefix[] = "RvbTimeValue_";
constexpr char kRvbDiffPrefix[] = "RvbDiffPos_";
// The five reverb types. Columns: type name (as the type buttons say it), key
// suffix <T>, unit type, default pre-delay (0..250), time (0..100, tenths of a
// second) and diffusion (0..100). The stored "Mode" is the row + 1.
struct ReverbRow {
    const char *name;
    const char *suffix;
    kxmsg_data_reverb_type_t type;
    uint16_t preDelay;
    uint16_t time;
    uint16_t diffusion;
};
constexpr ReverbRow kReverbs[] = {
    {"HALL", "Hall", KXMSG_REVERB_HALL, 90, 27, 20},
    {"ROOM", "Room", KXMSG_REVERB_ROOM, 25, 14, 60},
    {"LIVE", "Live", KXMSG_REVERB_LIVE, 6, 26, 50},
    {"STUDIO", "Studio", KXMSG_REVERB_STUDIO, 60, 4, 70},
    {"PLATE", "Plate", KXMSG_REVERB_PLATE, 42, 27, 50},
};
constexpr int kPlateRow = 4; // also for every name that is none of the five
constexpr int kMaxPreDelay = 250;
constexpr int kMaxTimeOrDiffusion = 100;

// --- Line outputs ------------------------------------------------------------------------
// Groups "LineOut<N>" (audio interface) and "LineOut<N>_DM" (digital mixer).
constexpr char kLineOutGroupPrefix[] = "LineOut";
constexpr char kLineOutDMSuffix[] = "_DM";
constexpr char kKeyLineOutSettings[] = "LineOutSettings";
constexpr int kLineOutCount = 20;
// Digital-mixer default source index of line outputs 1..20: master on 1, 2
// and 11, 12, the aux buses on the others.
constexpr uint8_t kDefaultsDigitalMixer[kLineOutCount] = {0, 1, 2, 3, 4, 5, 2, 3, 4, 5,
                                                          0, 1, 2, 3, 4, 5, 2, 3, 4, 5};
// Audio-interface default: the computer playback of the output's own number.
constexpr int kDefaultAudioInterfaceOffset = 5;

// --- Shared helpers ---------------------------------------------------------------------------

// First row of a constant table whose text column equals text exactly
// (case-sensitive); nullptr when none does.
template <typename Row, size_t N>
const Row *findRow(const Row (&table)[N], const char *const Row::*column, const QString &text)
{
    for (const Row &row : table) {
        if (text == QLatin1String(row.*column))
            return &row;
    }
    return nullptr;
}

// --- Stored values brought into the range of the panel's own controls --------------------
//
// A settings file edited by hand (or damaged) may hold any text under any
// key. What the panel shows and sends is what its own knobs can produce, so
// the readers of the knob positions and texts take a stored value as it is
// only when a knob could have stored it:
// - a position (whole number) is held to its knob's travel; missing, empty,
//   the read sentinel or no whole number gives the knob's default;
// - a level text is kept when it has its knob's form and its dB lies within
//   the knob's range, a pan label when it is one of the 41 (KnobTexts); any
//   other text gives the text of the stored position (itself held to the
//   travel, or the default), so knob and text agree;
// - a send point other than 1 (off), 2 (pre) or 3 (post) reads as off.
// Every value a knob can store reads back unchanged. Whatever a stored text
// sends goes through these readers (the view load, a send point re-sending its
// level, the reverb switch re-sending the return), so the level conversions
// (KnobTexts::faderLevelByte, sendLevelByte) only ever see texts the knobs show; the notify
// operations store and send the texts their callers (the knobs) give.

// The stored whole number of group/key, with a sign or none; digits beyond
// 64 bits saturate. Nothing for a missing key, an empty text or any other text.
std::optional<qint64> storedInteger(const QString &group, const QString &key);
// Position of a knob with the travel first..last: the stored whole number
// held to the travel; def when there is none or it equals unset.
uint16_t storedPosition(const QString &group, const QString &key, int first, int last,
                        uint16_t def, uint16_t unset = SETTING_UNSET);
// Pan travel of a strip kind: 0..40 for the first channel of a pair, 59..99
// for any other kind (whose default centre is 79).
struct PanTravel {
    int first;
    int last;
    uint16_t centre;
};
PanTravel panTravel(kTrackType type);
// Strip kind of a single-channel key; TRACK_TYPE_EVEN for any other key.
kTrackType channelSide(const QString &key);
// A scene title as the menu shows it: control characters, format characters
// (category Cf, e.g. U+202E, U+200B, U+FEFF, U+E0001; a pair of surrogates
// counts as its one character) and the separators U+2028 and U+2029
// dropped, cut to what the rename dialog takes
// (DataManager::kSceneNameMaxLength); a stored title of nothing but those
// gives the key, as a missing one.
QString shownSceneTitle(const QString &stored, const QString &key);

// Number read by a primitive, with the stored sentinel replaced by def.
inline uint16_t orDefault(uint16_t stored, uint16_t sentinel, uint16_t def)
{
    return stored == sentinel ? def : stored;
}
// Text read by a primitive; empty (missing) replaced by def.
inline QString orDefault(const QString &stored, const char *def)
{
    return stored.isEmpty() ? QString::fromLatin1(def) : stored;
}

} // namespace store
