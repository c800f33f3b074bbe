#include "dialcontrol_values.h"

#include "datamanager.h"
#include "knobtexts.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace DialValues {

namespace {

// Index of the first range whose last position is at or above the position:
// the picture (or step) of a table of range ends; kNoPicture past the last.
template <size_t N>
int rangeIndex(const int (&lastOfRange)[N], int position)
{
    const int *hit = std::lower_bound(std::begin(lastOfRange), std::end(lastOfRange), position);
    return hit == std::end(lastOfRange) ? kNoPicture : int(hit - std::begin(lastOfRange));
}

// The EQ gain, frequency and Q steps and the compressor's values are what the
// store sends the unit for the same position, so they come from its
// conversions; positions beyond a byte are kept at its ends first.
unsigned char positionByte(int position)
{
    return static_cast<unsigned char>(std::clamp(position, 0, 255));
}

// Step of a dial whose steps are width positions wide, 0..count - 1.
int evenStep(int position, int width, int count)
{
    return std::clamp(position / width, 0, count - 1);
}

// Entry step of a table of texts, the nearest end outside it.
template <size_t N>
QString textAt(const char *const (&texts)[N], int step)
{
    return QString::fromLatin1(texts[std::clamp(step, 0, int(N) - 1)]);
}

// Last position of each generic picture 0..20. The ranges are uneven: 0..10,
// 41..50, 81..90 and 116..127 are wider than the others' five positions.
const int kGenericPictureLast[kPictureCount] = {
    10, 15, 20, 25, 30, 35, 40, 50, 55, 60, 65, 70, 75, 80, 90, 95, 100, 105, 110, 115, 127,
};

const char *const kEqFrequencyTexts[kEqFrequencyCount] = {
    "32",    "40",    "50",    "60",    "70",    "80",    "90",    "100",   "125",   "150",  "175",
    "200",   "225",   "250",   "300",   "350",   "400",   "450",   "500",   "600",   "700",  "800",
    "850",   "900",   "950",   "1.0k",  "1.1k",  "1.2k",  "1.3k",  "1.4k",  "1.5k",  "1.6k", "1.7k",
    "1.8k",  "1.9k",  "2.0k",  "2.2k",  "2.4k",  "2.6k",  "2.8k",  "3.0k",  "3.2k",  "3.4k", "3.6k",
    "3.8k",  "4.0k",  "4.5k",  "5.0k",  "5.5k",  "6.0k",  "6.5k",  "7.0k",  "7.5k",  "8.0k", "9.0k",
    "10.0k", "11.0k", "12.0k", "13.0k", "14.0k", "15.0k", "16.0k", "17.0k", "18.0k",
};

// Q step 0..6: text and knob picture.
constexpr int kQStepCount = 7;
const char *const kQTexts[kQStepCount] = {"0.25", "0.50", "1.00", "2.00", "4.00", "8.00", "16.00"};
const int kQPictures[kQStepCount] = {0, 3, 7, 10, 14, 17, 20};

// Threshold step 0..32 is the dB value the unit gets plus 32 (-32 dB .. 0 dB).
constexpr int kThresholdTopStep = 32;

// Knob picture of each ratio step 0..14 (pictures 3, 6, 10, 13, 17 and 20 unused).
const int kRatioPictures[DataManager::kCompRatioSteps] = {0,  1,  2,  4,  5,  7,  8, 9,
                                                          11, 12, 14, 15, 16, 18, 19};

constexpr int kPreDelayMax = 250;
constexpr int kReverbTimeMax = 100;

// Last level of each send picture 0..20. Levels 49 and 50 fall between the
// ranges 42..48 and 51..55 of the unit's picture steps; they take their
// neighbour's picture (49 that of 48, 50 that of 51) instead of leaving
// whatever the knob showed before.
const int kSendPictureLast[kPictureCount] = {
    4, 10, 16, 22, 27, 34, 41, 49, 55, 61, 66, 73, 80, 87, 93, 99, 104, 110, 116, 122, 127,
};

} // namespace

int wholePixel(double y)
{
    // Held as a 16-bit number, like every knob's drag reference.
    return int(std::clamp(std::floor(y + 0.5), -32768.0, 32767.0));
}

int dragStep(int position, int pressY, int y, int maximum)
{
    return std::clamp(position + (pressY - y), 0, maximum);
}

int genericPicture(int position)
{
    return rangeIndex(kGenericPictureLast, position);
}

int eqGainDb(int position)
{
    // Byte 255 is the store's low-cut marker, not a position: kept below it.
    const auto byte = static_cast<unsigned char>(std::clamp(position, 0, 254));
    return DataManager::exchangeEqGain(byte) - kEqGainZeroStep;
}

QString eqFrequencyText(int entry)
{
    return textAt(kEqFrequencyTexts, entry);
}

int shelfFrequencyStep(int position)
{
    return DataManager::exchangeEqLowFreq(positionByte(position));
}

int midFrequencyStep(int position)
{
    return DataManager::exchangeEqMidFreq(positionByte(position));
}

int eqQStep(int position)
{
    return DataManager::exchangeEqMidq(positionByte(position));
}

QString eqQText(int step)
{
    return textAt(kQTexts, step);
}

int eqQPicture(int position)
{
    return kQPictures[eqQStep(position)];
}

int compThresholdStep(int position)
{
    return int8_t(DataManager::exchangeCompThreshold(positionByte(position))) + kThresholdTopStep;
}

QString compThresholdText(int step)
{
    return QString::number(std::clamp(step, 0, kThresholdTopStep) - kThresholdTopStep);
}

int compRatioStep(int position)
{
    return DataManager::compRatioStep(position);
}

QString compRatioText(int step)
{
    return DataManager::compRatioText(step);
}

int compRatioPicture(int position)
{
    return kRatioPictures[compRatioStep(position)];
}

int compGainDb(int position)
{
    return DataManager::exchangeCompGain(positionByte(position));
}

int compAttackMs(int position)
{
    return DataManager::exchangeCompAttack(positionByte(position));
}

int compReleaseMs(int position)
{
    return 10 * DataManager::exchangeCompRelease(positionByte(position)); // unit steps of 10 ms
}

int reverbPreDelayGraph(int position)
{
    return position / 10;
}

int reverbPreDelayPicture(int position)
{
    if (position < 0)
        return 0;
    return position <= kPreDelayMax ? (position + 11) / 13 : kNoPicture;
}

QString reverbTimeText(int position)
{
    const int tenths = position <= 0 ? 1 : std::min(position, kReverbTimeMax);
    return QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
}

int reverbTimeGraph(int position)
{
    return 2 * position;
}

int reverbTimePicture(int position)
{
    if (position < 0)
        return 0;
    return position <= 127 ? std::min((position + 2) / 6, kPictureCount - 1) : kNoPicture;
}

int reverbDiffPicture(int position)
{
    return evenStep(position, 5, kPictureCount);
}

int sendLevelDb(int level)
{
    return int8_t(KnobTexts::sendLevelByte(sendLevelText(level)));
}

QString sendLevelText(int level)
{
    return KnobTexts::sendLevelText(level);
}

int sendPicture(int level)
{
    return level < 0 ? 0 : rangeIndex(kSendPictureLast, level);
}

} // namespace DialValues
