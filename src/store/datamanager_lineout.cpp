// Parameter store: line-out routing, one source per line output and
// operating mode.
#include "datamanager.h"

#include "datamanager_p.h"
#include "lineoutsources.h"

using namespace store;

namespace {

// Source of a combo index in one mode's table (lineoutsources.h); an index
// outside it is no source (type 0, number 0).
void sourceOf(bool digitalMixer, unsigned char index, kxmsg_data_ch_t &type, unsigned char &number)
{
    const LineOutSource *source = lineOutSource(digitalMixer, index);
    type = source ? source->type : KXMSG_CH_NONE;
    number = source ? source->number : 0;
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
    sourceOf(false, index, type, number);
}

void DataManager::exchangeOutputSignalForDM(unsigned char index, kxmsg_data_ch_t &type,
                                            unsigned char &number)
{
    sourceOf(true, index, type, number);
}
