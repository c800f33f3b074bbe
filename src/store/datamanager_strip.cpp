// Parameter store: channel strip parameters, aux sends and the reverb return.
#include "datamanager.h"

#include "datamanager_p.h"
#include "knobtexts.h"

#include <iterator>

using namespace store;

namespace {

// Calls send(number) for the input channels of a track key: the first number
// always (the setter refuses NO_TRACK_NUM), the second unless it is
// NO_TRACK_NUM, so a pair key reaches both of its channels.
template <typename Send>
void forEachInputChannel(const QString &key, Send send)
{
    unsigned char numbers[2];
    DataManager::exchangeTrackNum(key, numbers);
    send(numbers[0]);
    if (numbers[1] != NO_TRACK_NUM)
        send(numbers[1]);
}

bool isMaster(const QString &key)
{
    return key == QLatin1String(kMasterKey);
}

// Pan values of the labels "L1".."L20" and "R1".."R20": round(127 * n / 20),
// halves away from zero; entry n - 1 for n steps from the centre, negative to
// the left.
constexpr signed char kPanSteps[20] = {6,  13, 19, 25, 32, 38,  44,  51,  57,  64,
                                       70, 76, 83, 89, 95, 102, 108, 114, 121, 127};
constexpr signed char kPanUnknown = -1;

// One of the 41 labels the pan knob shows.
bool isPanLabel(const QString &label)
{
    return label == QLatin1String(kDefPanValue) ||
           DataManager::exchangePanLabelToNum(label) != kPanUnknown;
}

// Row of "Send1".."Send4", -1 for any other text.
int sendRow(const QString &send)
{
    const SendRow *row = findRow(kSends, &SendRow::send, send);
    return row ? int(row - kSends) : -1;
}

// Row whose keys the reads and the point store use: any other text than
// "Send1".."Send3" means Send4.
int sendRowOrSend4(const QString &send)
{
    const int row = sendRow(send);
    return row < 0 ? kSend4Row : row;
}

QString sendKey(int row, const char *suffix)
{
    return QLatin1String(kSends[row].send) + QLatin1String(suffix);
}

// Stored send point (1 off, 2 pre-fader, 3 post-fader) to the unit's value;
// any other number goes as 0.
kxmsg_data_send_pos_t sendPointValue(unsigned char point)
{
    switch (point) {
    case KXMSG_SEND_POS_OFF:
    case KXMSG_SEND_POS_PRE:
    case KXMSG_SEND_POS_POST:
        return static_cast<kxmsg_data_send_pos_t>(point);
    default:
        return static_cast<kxmsg_data_send_pos_t>(0);
    }
}

} // namespace

// --- Switches ------------------------------------------------------------------------

void DataManager::notifyTrackSelect(QString key, bool selected)
{
    saveSetting(key, kKeySelect, selected);
}

bool DataManager::getTrackSelect(QString key)
{
    return loadSettingBool(key, kKeySelect);
}

void DataManager::notifyTrackPhase(QString key, bool inverted)
{
    saveSetting(key, kKeyPhase, inverted);
    unsigned char number;
    exchangeTrackNumForSeparate(key, &number);
    if (number != NO_TRACK_NUM)
        kxDevice.set_phase(KXMSG_CH_INPUT, number, inverted);
}

bool DataManager::getTrackPhase(QString key)
{
    return loadSettingBool(key, kKeyPhase);
}

void DataManager::notifyTrackEq(QString key, bool on)
{
    saveSetting(key, kKeyEq, on);
}

bool DataManager::getTrackEq(QString key)
{
    return loadSettingBool(key, kKeyEq);
}

void DataManager::notifyTrackComp(QString key, bool on)
{
    saveSetting(key, kKeyComp, on);
}

bool DataManager::getTrackComp(QString key)
{
    return loadSettingBool(key, kKeyComp);
}

void DataManager::notifyTrackSolo(QString key, bool on)
{
    // Audio-interface mode: the panel's software solo, made with the mutes.
    saveSetting(key, kKeySolo, on);
}

bool DataManager::getTrackSolo(QString key)
{
    return loadSettingBool(key, kKeySolo);
}

void DataManager::notifyTrackSolo_DM(QString key, bool on)
{
    saveSetting(key, kKeySoloDM, on);
    forEachInputChannel(key, [&](unsigned char n) { kxDevice.set_solo(KXMSG_CH_INPUT, n, on); });
}

bool DataManager::getTrackSolo_DM(QString key)
{
    return loadSettingBool(key, kKeySoloDM);
}

void DataManager::notifyTrackMute(QString key, bool on)
{
    saveSetting(key, kKeyMute, on);
    if (isMaster(key)) {
        kxDevice.set_mute(KXMSG_CH_STEREOBUS, 1, on);
        kxDevice.set_mute(KXMSG_CH_STEREOBUS, 2, on);
        return;
    }
    forEachInputChannel(key, [&](unsigned char n) { kxDevice.set_mute(KXMSG_CH_INPUT, n, on); });
}

bool DataManager::getTrackMute(QString key)
{
    return loadSettingBool(key, kKeyMute);
}

void DataManager::notifyTrackMute_DM(QString key, bool on)
{
    // No stereo-bus case: the master's mute is the same in both modes.
    saveSetting(key, kKeyMuteDM, on);
    forEachInputChannel(key, [&](unsigned char n) { kxDevice.set_mute(KXMSG_CH_INPUT, n, on); });
}

bool DataManager::getTrackMute_DM(QString key)
{
    return loadSettingBool(key, kKeyMuteDM);
}

void DataManager::notifyTrackLink(QString key, bool linked)
{
    saveSetting(key, kKeyLink, linked);
}

bool DataManager::getTrackLink(QString key)
{
    return loadSettingBool(key, kKeyLink);
}

// --- Fader and pan -------------------------------------------------------------------------

void DataManager::notifyTrackFader(QString key, int position, QString text)
{
    saveSetting(key, kKeyFaderPos, position);
    if (text != QLatin1String(kDefMasterFaderValue) && !text.endsWith(QLatin1String("dB")))
        text += QLatin1String(" dB");
    saveSetting(key, kKeyFaderValue, text);

    const uint8_t level = KnobTexts::faderLevelByte(text);
    if (isMaster(key)) {
        kxDevice.set_fader(KXMSG_CH_STEREOBUS, 1, level);
        kxDevice.set_fader(KXMSG_CH_STEREOBUS, 2, level);
        return;
    }
    forEachInputChannel(key,
                        [&](unsigned char n) { kxDevice.set_fader(KXMSG_CH_INPUT, n, level); });
}

uint16_t DataManager::getTrackFaderPosition(QString key)
{
    // The unset values are the defaults: 0 dB, and minus infinity for the master.
    const uint16_t unset = isMaster(key) ? SETTING_UNSET_UPPER : SETTING_UNSET;
    return storedPosition(key, kKeyFaderPos, KnobTexts::kFaderTop, KnobTexts::kFaderBottom, unset,
                          unset);
}

QString DataManager::getTrackFaderValue(QString key)
{
    const QString text = orDefault(loadSettingString(key, kKeyFaderValue),
                                   isMaster(key) ? kDefMasterFaderValue : kDefFaderValue);
    return KnobTexts::isFaderText(text) ? text : KnobTexts::faderText(getTrackFaderPosition(key));
}

void DataManager::notifyTrackPan(QString key, int position, QString label)
{
    saveSetting(key, kKeyPanPos, position);
    saveSetting(key, kKeyPanValue, label);
    unsigned char number;
    exchangeTrackNumForSeparate(key, &number);
    // Not tested here: the setter refuses NO_TRACK_NUM.
    kxDevice.set_pan(KXMSG_CH_INPUT, number,
                     static_cast<unsigned char>(exchangePanLabelToNum(label)));
}

uint16_t DataManager::getTrackPanPosition(QString key, kTrackType type)
{
    const PanTravel travel = panTravel(type);
    return storedPosition(key, kKeyPanPos, travel.first, travel.last, travel.centre);
}

QString DataManager::getTrackPanValue(QString key)
{
    const QString label = orDefault(loadSettingString(key, kKeyPanValue), kDefPanValue);
    if (isPanLabel(label))
        return label;
    return KnobTexts::panLabel(getTrackPanPosition(key, channelSide(key)));
}

signed char DataManager::exchangePanLabelToNum(const QString &label)
{
    if (label == QLatin1String(kDefPanValue))
        return 0;
    for (int n = 1; n <= int(std::size(kPanSteps)); ++n) {
        const QString steps = QString::number(n);
        if (label == QLatin1Char('L') + steps)
            return static_cast<signed char>(-kPanSteps[n - 1]);
        if (label == QLatin1Char('R') + steps)
            return kPanSteps[n - 1];
    }
    return kPanUnknown;
}

void DataManager::notifyChannelName(QString key, QString name)
{
    saveSetting(key, kKeyName, name);
}

QString DataManager::getChannelName(QString key)
{
    return loadSettingString(key, kKeyName);
}

// --- Aux sends and reverb return ----------------------------------------------------------

void DataManager::notifySendLevel(QString key, QString send, int level, QString text)
{
    const int row = sendRow(send);
    const QString levelKey =
        row < 0 ? QString::fromLatin1(kKeyReturnLevel) : sendKey(row, kSendLevelSuffix);
    const QString valueKey =
        row < 0 ? QString::fromLatin1(kKeyReturnValue) : sendKey(row, kSendValueSuffix);
    const uint8_t bus = row < 0 ? 0 : kSends[row].bus; // 0: the setter refuses it
    saveSetting(key, levelKey, level);
    saveSetting(key, valueKey, text);

    const auto value = static_cast<signed char>(KnobTexts::sendLevelByte(text));
    if (send == QLatin1String(kSendReturn)) {
        kxDevice.set_return(getReverbStatus(), value);
        return;
    }
    if (isMaster(key)) {
        // The stereo bus has no send point of its own: always point 1.
        kxDevice.set_send_ch(KXMSG_CH_STEREOBUS, 1, KXMSG_CH_AUX, bus, KXMSG_SEND_POS_OFF, value);
        return;
    }
    const kxmsg_data_send_pos_t point = sendPointValue(getSendPoint(key, send));
    forEachInputChannel(key, [&](unsigned char n) {
        kxDevice.set_send_ch(KXMSG_CH_INPUT, n, KXMSG_CH_AUX, bus, point, value);
    });
}

void DataManager::notifySendPoint(QString key, QString send, char point)
{
    // A point and its level always travel together: re-send the stored level.
    const int row = sendRowOrSend4(send);
    saveSetting(key, sendKey(row, kSendPointSuffix), int(point));
    const auto value = static_cast<signed char>(KnobTexts::sendLevelByte(getSendValue(key, send)));
    const kxmsg_data_send_pos_t stored = sendPointValue(getSendPoint(key, send));
    forEachInputChannel(key, [&](unsigned char n) {
        kxDevice.set_send_ch(KXMSG_CH_INPUT, n, KXMSG_CH_AUX, kSends[row].bus, stored, value);
    });
}

unsigned char DataManager::getSendPoint(QString key, QString send)
{
    // Only the three points the buttons store; anything else is off.
    const std::optional<qint64> point =
        storedInteger(key, sendKey(sendRowOrSend4(send), kSendPointSuffix));
    if (point && *point >= KXMSG_SEND_POS_OFF && *point <= KXMSG_SEND_POS_POST)
        return static_cast<unsigned char>(*point);
    return kDefSendPoint;
}

uint16_t DataManager::getSendLevel(QString key, QString send)
{
    return storedPosition(key, sendKey(sendRowOrSend4(send), kSendLevelSuffix), 0,
                          KnobTexts::kSendLevelMax,
                          isMaster(key) ? kDefMasterSendLevel : kDefSendLevel);
}

QString DataManager::getSendValue(QString key, QString send)
{
    const QString text =
        orDefault(loadSettingString(key, sendKey(sendRowOrSend4(send), kSendValueSuffix)),
                  isMaster(key) ? kDefMasterSendValue : kDefSendValue);
    return KnobTexts::isSendLevelText(text) ? text
                                            : KnobTexts::sendLevelText(getSendLevel(key, send));
}

uint16_t DataManager::getReturnLevel()
{
    return storedPosition(kMasterKey, kKeyReturnLevel, 0, KnobTexts::kSendLevelMax,
                          kDefReturnLevel);
}

QString DataManager::getReturnValue()
{
    const QString text = orDefault(loadSettingString(kMasterKey, kKeyReturnValue), kDefReturnValue);
    return KnobTexts::isSendLevelText(text) ? text : KnobTexts::sendLevelText(getReturnLevel());
}

bool DataManager::getReverbStatus()
{
    return loadSettingBool_True(kGroupReverb, kKeyMasterReverb);
}
