// Inside of the parameter store: every group and key name of the settings
// file with its default, in one place, and the helpers the store's source
// files share. The names are the file format, letter for letter; where a
// stored name is misspelt the constant keeps the stored spelling and its own
// name says what it means.
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

namespace store {

// --- Groups (besides one group per track key and per line output) ----------
constexpr char kGroupPanel[] = "Panel";
constexpr char kGroupInterface[] = "Interface";
constexpr char kGroupMisc[] = "Misc";
constexpr char kGroupUpdate[] = "Update";
constexpr char kGroupReverb[] = "Reverb";
constexpr char kGroupSceneMemory[] = "SceneMemory"; // in the scene-name file
constexpr char kMasterKey[] = "Master";             // track key of the stereo bus

// --- "Panel" -----------------------------------------------------------------
constexpr char kKeyPanelIndex[] = "MainWindowPanel"; // int; no default: SETTING_UNSET

// --- "Interface" ---------------------------------------------------------------
constexpr char kKeyAudioPerformanceIndex[] = "AudioPeformanceIndex"; // int, stored misspelt
constexpr int kDefAudioPerformanceIndex = 0;
constexpr char kKeyDigitalOutputFormat[] = "DigitalOutputFormat";
constexpr char kDefDigitalOutputFormat[] = "S/PDIF";
constexpr char kKeySampleClockSource[] = "SampleClockSource";
constexpr char kDefSampleClockSource[] = "INTERNAL";
constexpr char kKeyInternalSampleRate[] = "InternalSampleRate";
constexpr char kDefInternalSampleRate[] = "44.1kHz";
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
constexpr char kKeyFaderPos[] = "Fader_pos"; // int; default SETTING_UNSET (0 dB), master SETTING_UNSET_UPPER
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
// Send keys are "Send<N>_Level", "Send<N>_Value", "Send<N>_Point" (N = 1..4).
constexpr char kSendLevelSuffix[] = "_Level";
constexpr char kSendValueSuffix[] = "_Value";
constexpr char kSendPointSuffix[] = "_Point";
constexpr char kSendReturn[] = "Return"; // send text of the reverb return
constexpr int kDefSendLevel = 0;
constexpr int kDefMasterSendLevel = 102;
constexpr char kDefSendValue[] = " inf "; // also the minus-infinity text of sends
constexpr char kDefMasterSendValue[] = "  0dB";
constexpr int kDefSendPoint = 1; // off
constexpr char kKeyReturnLevel[] = "Return_Level"; // under "Master"
constexpr char kKeyReturnValue[] = "Return_Value";
constexpr int kDefReturnLevel = 0;
constexpr char kDefReturnValue[] = " inf ";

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

// --- Line outputs ------------------------------------------------------------------------
// Groups "LineOut<N>" (audio interface) and "LineOut<N>_DM" (digital mixer).
constexpr char kLineOutGroupPrefix[] = "LineOut";
constexpr char kLineOutDMSuffix[] = "_DM";
constexpr char kKeyLineOutSettings[] = "LineOutSettings";

// --- Shared helpers ---------------------------------------------------------------------------

// Level byte of a shown level text: minusInfinityText gives LEVEL_MINUS_INFINITY;
// any other text its first three characters read as a decimal number (blanks
// around it allowed, no number reads 0), taken modulo 256 as a signed byte.
uint8_t levelByteOfText(const QString &text, const char *minusInfinityText);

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
