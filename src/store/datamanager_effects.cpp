// Parameter store: EQ and compressor knob settings, their conversion into the
// unit's values, and the reverb.
#include "datamanager.h"

#include "datamanager_p.h"
#include "knobtexts.h"

#include <algorithm>
#include <iterator>

using namespace store;

namespace {

// --- EQ and compressor knobs ------------------------------------------------------------

// --- Conversions for the unit -----------------------------------------------------------

// Threshold: the first position entry above the knob gives the signed dB at
// the same index (224 = -32 dB .. 255 = -1 dB); none above gives 0 dB.
constexpr uint8_t tThresold[32] = {4,  8,  12, 16,  20,  24,  28,  32,  36,  40, 43,
                                   47, 50, 54, 58,  62,  65,  69,  72,  76,  80, 84,
                                   88, 92, 96, 100, 104, 108, 112, 116, 120, 124};
// Signed dB bytes -32 .. -1, one apart.
constexpr uint8_t tThresVal[32] = {224, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234,
                                   235, 236, 237, 238, 239, 240, 241, 242, 243, 244, 245,
                                   246, 247, 248, 249, 250, 251, 252, 253, 254, 255};
// Returned by exchangeCompThreshold when no table entry is above the knob, which happens for
// positions 124 and up.
constexpr uint8_t kThresholdTop = 0; // 0 dB
// exchangeCompThreshold reads both tables with the same index, so their lengths must match.
static_assert(std::size(tThresold) == std::size(tThresVal), "one value per entry");
// Ratio steps 0..14, six knob positions a step (84..127 all give the last).
// Columns: the text the dial shows and the store keeps, the ratio x 10 the
// unit gets (255: infinite).
struct RatioStep {
    const char *text;
    uint8_t unitValue;
};
// Divides the knob position into a ratio step. For example, 84 / 6 = 14 is the last step, and 127
// / 6 = 21 is clamped back to 14 by compRatioStep.
constexpr int kRatioStepWidth = 6;
// Indexed by step, so the dial text and the unit value of one step always come from the same row.
constexpr RatioStep kRatioSteps[] = {
    {"1.0:1", 10}, {"1.1:1", 11}, {"1.3:1", 13}, {"1.5:1", 15},   {"1.7:1", 17},
    {"2.0:1", 20}, {"2.5:1", 25}, {"3.0:1", 30}, {"3.5:1", 35},   {"4.0:1", 40},
    {"5.0:1", 50}, {"6.0:1", 60}, {"8.0:1", 80}, {"16.0:1", 160}, {"inf:1", 255},
};
// The clamps in compRatioStep and compRatioText use DataManager::kCompRatioSteps as their bound,
// so this table must have exactly that many rows or the index could run past it.
static_assert(std::size(kRatioSteps) == DataManager::kCompRatioSteps, "one row per step");
// Make-up gain: the number of entries not above the knob (0..20).
constexpr uint8_t tCompGain[20] = {6,  12, 18, 24, 30, 36, 42,  48,  54,  60,
                                   66, 72, 78, 84, 90, 96, 102, 108, 114, 120};

// exchangeEqGain checks for this value before its range check, so 255 reaches the unit unchanged
// instead of becoming 0.
constexpr unsigned char kLowCutGain = 255; // low-band gain marker of the low cut
// sendEqParam sends this for any band whose q member is null.
constexpr unsigned char kShelfQ = 255;     // Q of the shelving bands

// The bands of an EQ record. Columns: gain, frequency and Q fields (no Q
// field for the shelves, which carry kShelfQ), frequency converter.
struct BandRow {
    uint8_t EqParameter::*gain;
    uint8_t EqParameter::*frequency;
    // Null for the low and high shelves, which have no Q knob.
    uint8_t EqParameter::*q;
    // Converts a knob position into the unit's frequency index for this band.
    unsigned char (*frequencyIndex)(unsigned char);
};
// Indexed directly by BandType in sendEqParam, which sends index + 1 as the unit's band number, so
// the row order low, low-mid, high-mid, high decides which band the unit changes.
constexpr BandRow kBands[] = {
    {&EqParameter::lowGain, &EqParameter::lowFreq, nullptr, &DataManager::exchangeEqLowFreq},
    {&EqParameter::lowMidGain, &EqParameter::lowMidFreq, &EqParameter::lowMidQ,
     &DataManager::exchangeEqMidFreq},
    {&EqParameter::highMidGain, &EqParameter::highMidFreq, &EqParameter::highMidQ,
     &DataManager::exchangeEqMidFreq},
    {&EqParameter::highGain, &EqParameter::highFreq, nullptr, &DataManager::exchangeEqHighFreq},
};

// Display texts of the sample rates. Columns: rate text in Hz, display text.
struct RateTextRow {
    const char *hz;
    const char *text;
};
// exchangeSampleRate matches the hz column as exact text.
constexpr RateTextRow kRateTexts[] = {
    {"44100", "44.1 kHz"}, {"48000", "48.0 kHz"},   {"88200", "88.2 kHz"},
    {"96000", "96.0 kHz"}, {"176400", "176.4 kHz"}, {"192000", "192.0 kHz"},
};

// --- Reverb -----------------------------------------------------------------------------

int reverbRow(const QString &name)
{
    // A name that is not found falls back to the plate row. A found row is turned into its index
    // by pointer difference.
    const ReverbRow *row = findRow(kReverbs, &ReverbRow::name, name);
    return row ? int(row - kReverbs) : kPlateRow;
}

// Each reverb type gets its own key per parameter, so switching types keeps each type's settings.
// row is used as an index without checks, so it must come from reverbRow or another valid source.
QString reverbKey(const char *prefix, int row)
{
    return QLatin1String(prefix) + QLatin1String(kReverbs[row].suffix);
}

// Reads the stored position with the range 0..max, and uses def when nothing suitable is stored.
uint16_t reverbPosition(const char *prefix, int row, int max, uint16_t def)
{
    return storedPosition(kGroupReverb, reverbKey(prefix, row), 0, max, def);
}

// The default comes from the type's row. Pre-delay has its own maximum, while time and diffusion
// share one.
uint16_t preDelayOf(int row)
{
    return reverbPosition(kRvbPreDelayPrefix, row, kMaxPreDelay, kReverbs[row].preDelay);
}
uint16_t timeOf(int row)
{
    return reverbPosition(kRvbTimePrefix, row, kMaxTimeOrDiffusion, kReverbs[row].time);
}
uint16_t diffusionOf(int row)
{
    return reverbPosition(kRvbDiffPrefix, row, kMaxTimeOrDiffusion, kReverbs[row].diffusion);
}

// The value is clamped in int before it is narrowed, so a negative position becomes 0 rather than
// wrapping. For example, -5 gives 0.
unsigned char clampPosition(int position, int max)
{
    return static_cast<unsigned char>(std::clamp(position, 0, max));
}

} // namespace

// --- EQ and compressor knob settings --------------------------------------------------------

void DataManager::notifyCompThreshold(QString key, int position, QString text)
{
    // Each notify wrapper only picks the EqCompKnob. The second value, text or number, is passed
    // as a QVariant and stored as the shown value beside the position.
    notifyEqCompKnob(key, EqCompKnob::Threshold, position, text);
}
void DataManager::notifyCompRatio(QString key, int position, QString text)
{
    notifyEqCompKnob(key, EqCompKnob::Ratio, position, text);
}
void DataManager::notifyCompGain(QString key, int position, int value)
{
    notifyEqCompKnob(key, EqCompKnob::Gain, position, value);
}
void DataManager::notifyCompAttack(QString key, int position, int value)
{
    notifyEqCompKnob(key, EqCompKnob::Attack, position, value);
}
void DataManager::notifyCompRelease(QString key, int position, int value)
{
    notifyEqCompKnob(key, EqCompKnob::Release, position, value);
}
void DataManager::notifyEqHighGain(QString key, int position, int dB)
{
    notifyEqCompKnob(key, EqCompKnob::HighGain, position, dB);
}
void DataManager::notifyEqHighMidGain(QString key, int position, int dB)
{
    notifyEqCompKnob(key, EqCompKnob::HighMidGain, position, dB);
}
void DataManager::notifyEqLowMidGain(QString key, int position, int dB)
{
    notifyEqCompKnob(key, EqCompKnob::LowMidGain, position, dB);
}
void DataManager::notifyEqLowGain(QString key, int position, int dB)
{
    notifyEqCompKnob(key, EqCompKnob::LowGain, position, dB);
}
void DataManager::notifyEqHighFreq(QString key, int position, QString text)
{
    notifyEqCompKnob(key, EqCompKnob::HighFreq, position, text);
}
void DataManager::notifyEqHighMidFreq(QString key, int position, QString text)
{
    notifyEqCompKnob(key, EqCompKnob::HighMidFreq, position, text);
}
void DataManager::notifyEqLowMidFreq(QString key, int position, QString text)
{
    notifyEqCompKnob(key, EqCompKnob::LowMidFreq, position, text);
}
void DataManager::notifyEqLowFreq(QString key, int position, QString text)
{
    notifyEqCompKnob(key, EqCompKnob::LowFreq, position, text);
}
void DataManager::notifyEqHighMidQPosition(QString key, int position, QString text)
{
    notifyEqCompKnob(key, EqCompKnob::HighMidQ, position, text);
}
void DataManager::notifyEqLowMidQPosition(QString key, int position, QString text)
{
    notifyEqCompKnob(key, EqCompKnob::LowMidQ, position, text);
}
void DataManager::notifyEqLowCutFilter(QString key, bool on)
{
    // The low cut is a single stored bool. It has no knob row and no shown value.
    saveSetting(key, kKeyEqLowCutFilter, on);
}

uint16_t DataManager::getCompThresholdPosition(QString key)
{
    // Each getter reads the position of its knob with the shared maximum and that knob's default.
    return getEqCompKnobPosition(key, EqCompKnob::Threshold);
}
uint16_t DataManager::getCompRatioPosition(QString key)
{
    return getEqCompKnobPosition(key, EqCompKnob::Ratio);
}
uint16_t DataManager::getCompGainPosition(QString key)
{
    return getEqCompKnobPosition(key, EqCompKnob::Gain);
}
uint16_t DataManager::getCompAttackPosition(QString key)
{
    return getEqCompKnobPosition(key, EqCompKnob::Attack);
}
uint16_t DataManager::getCompReleasePosition(QString key)
{
    return getEqCompKnobPosition(key, EqCompKnob::Release);
}
uint16_t DataManager::getEqHighGainPosition(QString key)
{
    return getEqCompKnobPosition(key, EqCompKnob::HighGain);
}
uint16_t DataManager::getEqHighMidGainPosition(QString key)
{
    return getEqCompKnobPosition(key, EqCompKnob::HighMidGain);
}
uint16_t DataManager::getEqLowMidGainPosition(QString key)
{
    return getEqCompKnobPosition(key, EqCompKnob::LowMidGain);
}
uint16_t DataManager::getEqLowGainPosition(QString key)
{
    return getEqCompKnobPosition(key, EqCompKnob::LowGain);
}
uint16_t DataManager::getEqHighFreqPosition(QString key)
{
    return getEqCompKnobPosition(key, EqCompKnob::HighFreq);
}
uint16_t DataManager::getEqHighMidFreqPosition(QString key)
{
    return getEqCompKnobPosition(key, EqCompKnob::HighMidFreq);
}
uint16_t DataManager::getEqLowMidFreqPosition(QString key)
{
    return getEqCompKnobPosition(key, EqCompKnob::LowMidFreq);
}
uint16_t DataManager::getEqLowFreqPosition(QString key)
{
    return getEqCompKnobPosition(key, EqCompKnob::LowFreq);
}
uint16_t DataManager::getEqHighMidQPosition(QString key)
{
    return getEqCompKnobPosition(key, EqCompKnob::HighMidQ);
}
uint16_t DataManager::getEqLowMidQPosition(QString key)
{
    return getEqCompKnobPosition(key, EqCompKnob::LowMidQ);
}
bool DataManager::getEqLowCutFilter(QString key)
{
    return loadSettingBool(key, kKeyEqLowCutFilter);
}

// Two separate accesses, position first.
void DataManager::notifyEqCompKnob(QString key, EqCompKnob knob, int position,
                                   const QVariant &shown)
{
    // The knob's row supplies the two setting keys and the default position.
    const EqCompKnobRow &row = eqCompKnobRow(knob);
    saveSetting(key, row.positionKey, position);
    saveSetting(key, row.shownKey, shown);
}

uint16_t DataManager::getEqCompKnobPosition(QString key, EqCompKnob knob)
{
    const EqCompKnobRow &row = eqCompKnobRow(knob);
    // All EQ and compressor knobs share the range 0..kEqCompKnobMaxPosition.
    return storedPosition(key, row.positionKey, 0, kEqCompKnobMaxPosition, row.defaultPosition);
}

EqParameter DataManager::getEqRecord(QString key)
{
    // Value-initialised, so any field that no knob row fills stays zero.
    EqParameter eq{};
    eq.on = getTrackEq(key);
    eq.linked = getTrackLink(key);
    eq.lowCut = getEqLowCutFilter(key);
    // Fills chNum from the track key.
    exchangeTrackNumForSeparate(key, &eq.chNum);
    // Rows without an EQ field are skipped. Positions are narrowed to uint8_t.
    for (const EqCompKnobRow &row : kEqCompKnobRows) {
        if (row.eqField)
            eq.*row.eqField = uint8_t(getEqCompKnobPosition(key, row.knob));
    }
    return eq;
}

CompParameter DataManager::getCompRecord(QString key)
{
    CompParameter cp{};
    cp.on = getTrackComp(key);
    cp.linked = getTrackLink(key);
    exchangeTrackNumForSeparate(key, &cp.chNum);
    // Same loop as getEqRecord, but it fills only rows that have a compressor field.
    for (const EqCompKnobRow &row : kEqCompKnobRows) {
        if (row.compField)
            cp.*row.compField = uint8_t(getEqCompKnobPosition(key, row.knob));
    }
    return cp;
}

// --- EQ and compressor values for the unit ----------------------------------------------------

bool DataManager::sendEqParam(BandType band, EqParameter eq)
{
    // A band outside kBands returns false without contacting the unit.
    if (band >= std::size(kBands))
        return false;
    const BandRow &row = kBands[band];
    // Shelf bands send kShelfQ, and mid bands convert their Q knob.
    const unsigned char q = row.q ? exchangeEqMidq(eq.*row.q) : kShelfQ;
    // The gain, frequency and Q are each converted from knob position to unit value before
    // sending.
    return kxDevice.set_eq(KXMSG_CH_INPUT, eq.chNum, eq.on ? 1 : 0,
                           static_cast<kxmsg_data_eq_band_t>(band + 1),
                           exchangeEqGain(eq.*row.gain), row.frequencyIndex(eq.*row.frequency), q);
}

bool DataManager::sendCompParam(CompParameter cp)
{
    // Mono unless linked. A linked channel is marked as the odd or even side of its pair by chNum
    // parity; for example, channel 3 gives STEREO_ODD and channel 4 gives STEREO_EVEN.
    kxmsg_data_ch_type_t linkKind = KXMSG_CH_TYPE_MONO;
    if (cp.linked)
        linkKind = (cp.chNum % 2) ? KXMSG_CH_TYPE_STEREO_ODD : KXMSG_CH_TYPE_STEREO_EVEN;
    // The unit takes attack and release before the gain.
    return kxDevice.set_comp(KXMSG_CH_INPUT, cp.chNum, cp.on ? 1 : 0,
                             exchangeCompThreshold(cp.threshold), exchangeCompRatio(cp.ratio),
                             exchangeCompAttack(cp.attack), exchangeCompRelease(cp.release),
                             exchangeCompGain(cp.gain), linkKind);
}

unsigned char DataManager::exchangeEqGain(unsigned char position)
{
    // Step = shown dB + 12: 0 below position 6, five positions a step up to
    // 120, 24 for 121..127.
    if (position == kLowCutGain)
        return kLowCutGain;
    // Positions 128..254 are out of range and give 0, like the bottom of the knob.
    if (position < 6 || position > 127)
        return 0;
    if (position > 120)
        return 24;
    // For example, positions 6..10 give 1, 11 gives 2, and 120 gives 119 / 5 = 23.
    return static_cast<unsigned char>((position - 1) / 5);
}

unsigned char DataManager::exchangeEqLowFreq(unsigned char position)
{
    // Four positions per index, capped at 31. For example, 127 / 4 = 31.
    return static_cast<unsigned char>(std::min(position / 4, 31));
}

unsigned char DataManager::exchangeEqMidFreq(unsigned char position)
{
    // Two positions per index, capped at 63. For example, 127 / 2 = 63.
    return static_cast<unsigned char>(std::min(position / 2, 63));
}

unsigned char DataManager::exchangeEqHighFreq(unsigned char position)
{
    // The high band starts at index 32. Position 0 gives 32, and 127 gives 32 + 31 = 63, which is
    // also the cap.
    return static_cast<unsigned char>(std::min(32 + position / 4, 63));
}

unsigned char DataManager::exchangeEqMidq(unsigned char position)
{
    // 18 positions per Q step, capped at 6. For example, 127 / 18 = 7 becomes 6, and 108 gives 6
    // exactly.
    return static_cast<unsigned char>(std::min(position / 18, 6));
}

unsigned char DataManager::exchangeCompThreshold(unsigned char position)
{
    // Linear scan for the first entry strictly above the position. For example, position 40 skips
    // entry 40 and stops at 43, index 10, which gives 234 (-22 dB). Position 3 gives 224 (-32 dB).
    for (int i = 0; i < int(std::size(tThresold)); ++i) {
        if (tThresold[i] > position)
            return tThresVal[i];
    }
    return kThresholdTop;
}

unsigned char DataManager::exchangeCompRatio(unsigned char position)
{
    // For example, position 30 gives step 5, so the unit gets 20 (2.0:1).
    return kRatioSteps[compRatioStep(position)].unitValue;
}

int DataManager::compRatioStep(int position)
{
    // The clamp also catches negative input: -7 / 6 = -1 becomes step 0.
    return std::clamp(position / kRatioStepWidth, 0, kCompRatioSteps - 1);
}

QString DataManager::compRatioText(int step)
{
    // An out-of-range step is clamped to the nearest end, so the text never reads outside the
    // table.
    return QString::fromLatin1(kRatioSteps[std::clamp(step, 0, kCompRatioSteps - 1)].text);
}

unsigned char DataManager::exchangeCompAttack(unsigned char position)
{
    // Computed in int and capped, so no position overflows the byte. Position 0 gives 2, and 99 or
    // more gives 200.
    return static_cast<unsigned char>(std::min(2 * position + 2, 200));
}

unsigned char DataManager::exchangeCompRelease(unsigned char position)
{
    // Summed in int: position 255 (from a damaged file) gives 100, not 0.
    return static_cast<unsigned char>(std::min(position + 1, 100));
}

unsigned char DataManager::exchangeCompGain(unsigned char position)
{
    // Counts the entries at or below the position, so order does not matter. For example, 5 gives
    // 0, 6 gives 1, 65 gives 10, and 120 or more gives 20.
    return static_cast<unsigned char>(
        std::count_if(std::begin(tCompGain), std::end(tCompGain),
                      [position](uint8_t entry) { return entry <= position; }));
}

QString DataManager::exchangeSampleRate(QString hz)
{
    // A rate with no row, for example "32000", is returned unchanged.
    const RateTextRow *row = findRow(kRateTexts, &RateTextRow::hz, hz);
    return row ? QString::fromLatin1(row->text) : hz;
}

// --- Reverb ------------------------------------------------------------------------------------

void DataManager::sendReverb(int typeRow, int preDelay, int time, int diffusion)
{
    // typeRow indexes kReverbs without checks. Each value is clamped into the unit's range before
    // it is sent.
    kxDevice.set_reverb(kReverbs[typeRow].type, clampPosition(preDelay, kMaxPreDelay),
                        clampPosition(time, kMaxTimeOrDiffusion),
                        clampPosition(diffusion, kMaxTimeOrDiffusion));
}

void DataManager::notifyRvbPreDelayPosition(int position, QString typeName)
{
    // The position is stored even when reverb is off. It is sent only while reverb is on, together
    // with the other two parameters of the same type read back from the store.
    const int row = reverbRow(typeName);
    saveSetting(kGroupReverb, reverbKey(kRvbPreDelayPrefix, row), position);
    if (getReverbStatus())
        sendReverb(row, position, timeOf(row), diffusionOf(row));
}

void DataManager::notifyRvbTimePosition(int position, QString timeText, QString typeName)
{
    const int row = reverbRow(typeName);
    saveSetting(kGroupReverb, reverbKey(kRvbTimePrefix, row), position);
    // The time also keeps its dial text under a separate per-type key.
    saveSetting(kGroupReverb, reverbKey(kRvbTimeTextPrefix, row), timeText);
    if (getReverbStatus())
        sendReverb(row, preDelayOf(row), position, diffusionOf(row));
}

void DataManager::notifyRvbDiffPosition(int position, QString typeName)
{
    const int row = reverbRow(typeName);
    saveSetting(kGroupReverb, reverbKey(kRvbDiffPrefix, row), position);
    if (getReverbStatus())
        sendReverb(row, preDelayOf(row), timeOf(row), position);
}

uint16_t DataManager::getRvbPreDelayPosition(QString typeName)
{
    return preDelayOf(reverbRow(typeName));
}
uint16_t DataManager::getRvbTimePosition(QString typeName)
{
    return timeOf(reverbRow(typeName));
}
uint16_t DataManager::getRvbDiffPosition(QString typeName)
{
    return diffusionOf(reverbRow(typeName));
}

kxmsg_data_reverb_type_t DataManager::getRvbType(const QString &typeName)
{
    // Unlike reverbRow, an unknown name does not fall back to plate. It gives type value 0.
    const ReverbRow *row = findRow(kReverbs, &ReverbRow::name, typeName);
    return row ? row->type : static_cast<kxmsg_data_reverb_type_t>(0);
}

void DataManager::notifyReverbMode(unsigned char mode)
{
    saveSetting(kGroupReverb, kKeyReverbMode, int(mode));
}

unsigned char DataManager::getReverbMode()
{
    // Falls back to kDefReverbMode when nothing is stored.
    return static_cast<unsigned char>(
        orDefault(loadSetting(kGroupReverb, kKeyReverbMode), SETTING_UNSET, kDefReverbMode));
}

void DataManager::notifyReverbStatus(bool on)
{
    // Stored before anything is sent.
    saveSetting(kGroupReverb, kKeyMasterReverb, on);
    if (on) {
        // Mode 1..4 names HALL..STUDIO; anything else PLATE.
        const unsigned char mode = getReverbMode();
        // For example, mode 2 gives row 1, and modes 0 or 5 give kPlateRow.
        const int row = (mode >= 1 && mode <= kPlateRow) ? mode - 1 : kPlateRow;
        sendReverb(row, preDelayOf(row), timeOf(row), diffusionOf(row));
    }
    // The return is sent whether reverb is turned on or off. The type parameters are sent only
    // when it is turned on.
    kxDevice.set_return(on, static_cast<signed char>(KnobTexts::sendLevelByte(getReturnValue())));
}

void DataManager::notifyReverbMuteStatus(bool on)
{
    // Only stored here; nothing is sent to the unit.
    saveSetting(kGroupReverb, kKeyMasterReverbMute, on);
}

bool DataManager::getReverbMuteStatus()
{
    return loadSettingBool(kGroupReverb, kKeyMasterReverbMute);
}
