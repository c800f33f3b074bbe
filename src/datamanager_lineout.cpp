// Parameter store: line-out routing, one source per line output and
// operating mode.
#include "datamanager.h"

#include "datamanager_p.h"

using namespace store;

namespace {

// Source ranges of a source combo. Columns: first and last combo index,
// channel type, channel number of the first index (one more per index).
// An index in no range is no source (type 0, number 0).
struct SourceRange {
    uint8_t first;
    uint8_t last;
    kxmsg_data_ch_t type;
    uint8_t number;
};
// Audio-interface mode, cB_LineOut<N>: 26 items.
constexpr SourceRange kSourcesAudioInterface[] = {
    {0, 1, KXMSG_CH_STEREOBUS, 1}, // MASTER L, R
    {2, 5, KXMSG_CH_AUX, 1},       // AUX 1..4
    {6, 25, KXMSG_CH_PLAYBACK, 1}, // COMPUTER 1..20
};
// Digital-mixer mode, cB_LineOut<N>_DM: 8 items.
constexpr SourceRange kSourcesDigitalMixer[] = {
    {0, 1, KXMSG_CH_STEREOBUS, 1}, // MASTER L, R
    {2, 5, KXMSG_CH_AUX, 1},       // AUX 1..4
    {6, 7, KXMSG_CH_SOLO, 1},      // SOLO L, R
};

template <size_t N>
void sourceOf(const SourceRange (&ranges)[N], unsigned char index, kxmsg_data_ch_t &type,
              unsigned char &number)
{
    for (const SourceRange &range : ranges) {
        if (index >= range.first && index <= range.last) {
            type = range.type;
            number = static_cast<unsigned char>(range.number + (index - range.first));
            return;
        }
    }
    type = KXMSG_CH_NONE;
    number = 0;
}

QString lineOutGroup(int output, bool digitalMixer)
{
    QString group = QLatin1String(kLineOutGroupPrefix) + QString::number(output);
    if (digitalMixer)
        group += QLatin1String(kLineOutDMSuffix);
    return group;
}

// Line output 1..20 that group names (exact, case-sensitive), 0 for none;
// digitalMixer tells which of the two groups of that output it is.
int lineOutOfGroup(const QString &group, bool &digitalMixer)
{
    for (int output = 1; output <= kLineOutCount; ++output) {
        for (bool dm : {false, true}) {
            if (group == lineOutGroup(output, dm)) {
                digitalMixer = dm;
                return output;
            }
        }
    }
    digitalMixer = false;
    return 0;
}

} // namespace

void DataManager::notifyLineOutSetting(QString group, unsigned char index)
{
    // Stored first, so the choice survives an absent or refusing unit.
    saveSetting(group, kKeyLineOutSettings, int(index));
    kxmsg_data_ch_t destinationType;
    unsigned char destinationNumber;
    exchangeLineOutNum(group, destinationType, destinationNumber);
    kxmsg_data_ch_t sourceType;
    unsigned char sourceNumber;
    // The group's name, not the unit's mode, decides which source table applies.
    if (group.endsWith(QLatin1String(kLineOutDMSuffix)))
        exchangeOutputSignalForDM(index, sourceType, sourceNumber);
    else
        exchangeOutputSignal(index, sourceType, sourceNumber);
    kxDevice.set_assign_ch(sourceType, sourceNumber, destinationType, destinationNumber);
}

uint16_t DataManager::getLineOutSetting(QString group)
{
    // A stored index is returned as it is, also one that no combo item has.
    const uint16_t stored = loadSetting(group, kKeyLineOutSettings);
    if (stored != SETTING_UNSET)
        return stored;
    bool digitalMixer;
    const int output = lineOutOfGroup(group, digitalMixer);
    if (output == 0)
        return 0;
    return digitalMixer ? kDefaultsDigitalMixer[output - 1]
                        : uint16_t(output + kDefaultAudioInterfaceOffset);
}

void DataManager::exchangeLineOutNum(const QString &group, kxmsg_data_ch_t &type,
                                     unsigned char &number)
{
    bool digitalMixer;
    const int output = lineOutOfGroup(group, digitalMixer);
    type = KXMSG_CH_LINEOUT;
    number = output == 0 ? NO_TRACK_NUM : static_cast<unsigned char>(output);
}

void DataManager::exchangeOutputSignal(unsigned char index, kxmsg_data_ch_t &type,
                                       unsigned char &number)
{
    sourceOf(kSourcesAudioInterface, index, type, number);
}

void DataManager::exchangeOutputSignalForDM(unsigned char index, kxmsg_data_ch_t &type,
                                            unsigned char &number)
{
    sourceOf(kSourcesDigitalMixer, index, type, number);
}
