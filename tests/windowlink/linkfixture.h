// Fixture of the link tests: a channel pair's names taken from the channel
// table, its widgets found in the real window by object name, a start state
// written into the widgets, the channel records and the store, and the
// device calls and settings a link or unlink should give, computed by the
// unit's conversion rules from the values put in.
#pragma once

#include "channelcontrol.h"
#include "channeltable.h"
#include "compparameter.h"
#include "datamanager.h"
#include "dialcontrol.h"
#include "eqparameter.h"
#include "fader.h"
#include "kxconstants.h"

#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace LinkFixture {

// --- Names of one pair, from its rows of the channel table -------------------------

struct PairNames {
    kLinkChParam link;
    QString odd, even, pair;           // track keys
    QString o, e, p;                   // widget tokens
    QString selectO, selectE, selectP; // select buttons
    int oddIndex;                      // channel index of the odd channel
    int oddTrack, evenTrack;           // device track numbers
};

inline PairNames pairNames(kLinkChParam link)
{
    const ChannelRow &odd = kChannelTable[channelRow(2 * int(link))];
    const ChannelRow &even = kChannelTable[channelRow(2 * int(link) + 1)];
    const ChannelRow &pair = kChannelTable[pairRow(int(link))];
    return {link,
            QLatin1String(odd.key),
            QLatin1String(even.key),
            QLatin1String(pair.key),
            QLatin1String(odd.token),
            QLatin1String(even.token),
            QLatin1String(pair.token),
            QLatin1String(odd.selectButton),
            QLatin1String(even.selectButton),
            QLatin1String(pair.selectButton),
            odd.channelIndex,
            odd.deviceTrack,
            even.deviceTrack};
}

// --- Widgets --------------------------------------------------------------------------

// A widget of the window by object name; fails the test when missing.
template <typename T>
T *widget(QWidget &window, const QString &name)
{
    T *w = window.findChild<T *>(name);
    if (!w)
        qFatal("no %s in the window", qPrintable(name));
    return w;
}

// --- The unit's conversions of a record (what set_eq and set_comp carry) -------------

inline int eqGainStep(int p)
{
    if (p == 255)
        return 255;
    if (p > 127)
        return 0;
    if (p < 6)
        return 0;
    if (p > 120)
        return 24;
    return (p - 1) / 5;
}

// The four set_eq calls of a record, bands 1..4, for device track number track.
inline QStringList eqLines(const EqParameter &eq, int track)
{
    const int on = eq.on & 1;
    const auto line = [&](int band, int gain, int freq, int q) {
        return QStringLiteral("set_eq 4 %1 %2 %3 %4 %5 %6")
            .arg(track)
            .arg(on)
            .arg(band)
            .arg(eqGainStep(gain))
            .arg(freq)
            .arg(q);
    };
    return {
        line(1, eq.lowGain, std::min(eq.lowFreq / 4, 31), 255),
        line(2, eq.lowMidGain, std::min(eq.lowMidFreq / 2, 63), std::min(eq.lowMidQ / 18, 6)),
        line(3, eq.highMidGain, std::min(eq.highMidFreq / 2, 63), std::min(eq.highMidQ / 18, 6)),
        line(4, eq.highGain, std::min(32 + eq.highFreq / 4, 63), 255)};
}

// Compressor threshold in dB for a position: four positions a dB, the
// three-position steps at 40, 47, 62 and 69, 0 dB from 124.
inline int thresholdDb(int p)
{
    static const int kFirstOfStep[] = {0,  4,  8,  12, 16,  20,  24,  28,  32,  36,  40,
                                       43, 47, 50, 54, 58,  62,  65,  69,  72,  76,  80,
                                       84, 88, 92, 96, 100, 104, 108, 112, 116, 120, 124};
    int step = 0;
    for (int i = 0; i < 33; ++i) {
        if (p >= kFirstOfStep[i])
            step = i;
    }
    return step - 32;
}

inline int ratioByte(int p)
{
    static const int kRatio[] = {10, 11, 13, 15, 17, 20, 25, 30, 35, 40, 50, 60, 80, 160};
    return p >= 84 ? 255 : kRatio[p / 6];
}

// The set_comp call of a record: on, threshold (a signed byte), ratio, attack,
// release, make-up gain, link kind.
inline QString compLine(const CompParameter &cp, int track, int linkKind)
{
    return QStringLiteral("set_comp 4 %1 %2 %3 %4 %5 %6 %7 %8")
        .arg(track)
        .arg(cp.on & 1)
        .arg(int(uint8_t(int8_t(thresholdDb(cp.threshold)))))
        .arg(ratioByte(cp.ratio))
        .arg(std::min(2 * cp.attack + 2, 200))
        .arg(std::min(cp.release + 1, 100))
        .arg(std::min(cp.gain / 6, 20))
        .arg(linkKind);
}

// Fader level byte of a display text as the unit gets it: 0x81 for
// "-infinity", else the signed number of the first three characters.
inline int faderByte(const QString &text)
{
    if (text == QLatin1String("-infinity"))
        return 0x81;
    return uint8_t(int8_t(text.left(3).trimmed().toInt()));
}

// Send level as set_send_ch carries it (a signed byte): -127 for " inf ".
inline int sendLevel(const QString &text)
{
    if (text == QLatin1String(" inf "))
        return -127;
    return text.left(3).trimmed().toInt();
}

inline QString sendLine(int track, int send, int point, const QString &text)
{
    return QStringLiteral("set_send_ch 4 %1 5 %2 %3 %4")
        .arg(track)
        .arg(send)
        .arg(point)
        .arg(sendLevel(text));
}

inline QString faderLine(int track, const QString &text)
{
    return QStringLiteral("set_fader 4 %1 %2").arg(track).arg(faderByte(text));
}

// --- Settings -------------------------------------------------------------------------

// Every "Group/Key" of the live settings file with its value as text.
using Settings = QMap<QString, QString>;

inline Settings settingsNow()
{
    DataManager::writeSettingsBack();
    QSettings file(QSettings::IniFormat, QSettings::UserScope, FILE_DIR, FILE_NAME);
    Settings out;
    for (const QString &key : file.allKeys())
        out.insert(key, file.value(key).toString());
    return out;
}

// Keys whose value differs between before and after (added ones included).
inline QStringList changedKeys(const Settings &before, const Settings &after)
{
    QStringList out;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (!before.contains(it.key()) || before.value(it.key()) != it.value())
            out << it.key();
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key()))
            out << it.key();
    }
    out.sort();
    return out;
}

inline void removeGroup(const QString &group)
{
    DataManager::writeSettingsBack();
    QSettings file(QSettings::IniFormat, QSettings::UserScope, FILE_DIR, FILE_NAME);
    file.remove(group);
    file.sync();
    DataManager::settingsFilesReplaced();
}

// The fifteen editor values in copy order: position key and value key, a
// store of a bare position (no shown value) and the dial's copy.
struct EditorKey {
    const char *position;
    const char *value;
    void (*store)(const QString &key, int position);
    void (DialControl::*copy)(QString from, QString to);
};

template <auto Notify, typename Shown>
void storePosition(const QString &key, int position)
{
    (dm.*Notify)(key, position, Shown());
}

using DM = DataManager;
const EditorKey kEditorKeys[15] = {
    {"CompThresholdPos", "CompThresholdText", storePosition<&DM::notifyCompThreshold, QString>,
     &DialControl::updateCompThreshold},
    {"CompRatioPos", "CompRatioText", storePosition<&DM::notifyCompRatio, QString>,
     &DialControl::updateCompRatio},
    {"CompGainPos", "CompGainText", storePosition<&DM::notifyCompGain, int>,
     &DialControl::updateCompGain},
    {"CompAttackPos", "CompAttackText", storePosition<&DM::notifyCompAttack, int>,
     &DialControl::updateCompAttack},
    {"CompReleasePos", "CompReleaseText", storePosition<&DM::notifyCompRelease, int>,
     &DialControl::updateCompRelease},
    {"EqHighGainPos", "EqHighGainValue", storePosition<&DM::notifyEqHighGain, int>,
     &DialControl::updateEqHighGain},
    {"EqHighMidGainPos", "EqHighMidGainValue", storePosition<&DM::notifyEqHighMidGain, int>,
     &DialControl::updateEqHighMidGain},
    {"EqLowMidGainPos", "EqLowMidGainValue", storePosition<&DM::notifyEqLowMidGain, int>,
     &DialControl::updateEqLowMidGain},
    {"EqLowGainPos", "EqLowGainValue", storePosition<&DM::notifyEqLowGain, int>,
     &DialControl::updateEqLowGain},
    {"EqHighFreqPos", "EqHighFreqText", storePosition<&DM::notifyEqHighFreq, QString>,
     &DialControl::updateEqHighFreq},
    {"EqHighMidFreqPos", "EqHighMidFreqText", storePosition<&DM::notifyEqHighMidFreq, QString>,
     &DialControl::updateEqHighMidFreq},
    {"EqLowMidFreqPos", "EqLowMidFreqText", storePosition<&DM::notifyEqLowMidFreq, QString>,
     &DialControl::updateEqLowMidFreq},
    {"EqLowFreqPos", "EqLowFreqText", storePosition<&DM::notifyEqLowFreq, QString>,
     &DialControl::updateEqLowFreq},
    {"EqHighMidQFreqPos", "EqHighMidQFreqText",
     storePosition<&DM::notifyEqHighMidQPosition, QString>, &DialControl::updateEqHighMidQ},
    {"EqLowMidQFreqPos", "EqLowMidQFreqText", storePosition<&DM::notifyEqLowMidQPosition, QString>,
     &DialControl::updateEqLowMidQ},
};

// The thirty editor keys of group as stored, "Key" to value.
inline QMap<QString, QString> editorValues(const Settings &s, const QString &group)
{
    QMap<QString, QString> out;
    for (const EditorKey &k : kEditorKeys) {
        for (const char *name : {k.position, k.value})
            out.insert(QLatin1String(name),
                       s.value(group + QLatin1Char('/') + QLatin1String(name)));
    }
    return out;
}

// Stores fifteen positions under key with the texts the dials show for them:
// the positions go under a scratch group first and are copied from there.
inline void storeEditorPositions(const QString &key, const int (&positions)[15])
{
    const QString scratch = QStringLiteral("LinkFixtureScratch");
    DialControl dial(nullptr);
    for (int i = 0; i < 15; ++i) {
        kEditorKeys[i].store(scratch, positions[i]);
        (dial.*kEditorKeys[i].copy)(scratch, key);
    }
    removeGroup(scratch);
}

// An EQ record with the given on flag whose band values follow the fifteen
// positions (entries 5..14).
inline EqParameter eqRecord(bool on, int track, const int (&p)[15])
{
    EqParameter eq{};
    eq.on = on;
    eq.chNum = uint8_t(track);
    eq.highGain = uint8_t(p[5]);
    eq.highMidGain = uint8_t(p[6]);
    eq.lowMidGain = uint8_t(p[7]);
    eq.lowGain = uint8_t(p[8]);
    eq.highFreq = uint8_t(p[9]);
    eq.highMidFreq = uint8_t(p[10]);
    eq.lowMidFreq = uint8_t(p[11]);
    eq.lowFreq = uint8_t(p[12]);
    eq.highMidQ = uint8_t(p[13]);
    eq.lowMidQ = uint8_t(p[14]);
    return eq;
}

inline CompParameter compRecord(bool on, int track, const int (&p)[15])
{
    CompParameter cp{};
    cp.on = on;
    cp.chNum = uint8_t(track);
    cp.threshold = uint8_t(p[0]);
    cp.ratio = uint8_t(p[1]);
    cp.gain = uint8_t(p[2]);
    cp.attack = uint8_t(p[3]);
    cp.release = uint8_t(p[4]);
    return cp;
}

} // namespace LinkFixture
