// What the strip tests share: the ten pairs as the panel's users know them
// (keys, object-name tokens, the unit's input numbers), synthetic mouse
// gestures on the knobs, and reads of the live settings file.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QSettings>
#include <QString>
#include <QVariant>
#include <QWidget>

#include "datamanager.h"
#include "kxconstants.h"

// One channel pair of the mixer page.
struct PairCase {
    const char *odd; // track keys
    const char *even;
    const char *pair;
    const char *oddToken; // object-name tokens
    const char *evenToken;
    const char *pairToken;
    const char *oddSelect; // select buttons
    const char *evenSelect;
    const char *pairSelect;
    int oddInput;          // the unit's input channel of the odd channel; the even one is next
    const char *leftPhase; // groups that keep the phase a second time
    const char *rightPhase;
};

// clang-format off
const PairCase kPairCases[10] = {
    {"Track1", "Track2", "Track1_2", "1", "2", "1_2", "pB_Analog1", "pB_Analog2", "pB_Analog1_2", 1, "Track1_2_L", "Track1_2_R"},
    {"Track3", "Track4", "Track3_4", "3", "4", "3_4", "pB_Analog3", "pB_Analog4", "pB_Analog3_4", 3, "Track3_4_L", "Track3_4_R"},
    {"Track5", "Track6", "Track5_6", "5", "6", "5_6", "pB_Analog5", "pB_Analog6", "pB_Analog5_6", 5, "Track5_6_L", "Track5_6_R"},
    {"Track7", "Track8", "Track7_8", "7", "8", "7_8", "pB_Analog7", "pB_Analog8", "pB_Analog7_8", 7, "Track7_8_L", "Track7_8_R"},
    {"Track9", "Track10", "Track9_10", "9", "10", "9_10", "pB_Analog9", "pB_Analog10", "pB_Analog9_10", 9, "Track9_10_L", "Track9_10_R"},
    {"Spdif1", "Spdif2", "Spdif1_2", "SP1", "SP2", "SP1_2", "pB_SPDIF1", "pB_SPDIF2", "pB_SPDIF1_2", 11, "Track11_SP2_L", "Track11_SP2_R"},
    {"Adat1", "Adat2", "Adat1_2", "Adat1", "Adat2", "Adat1_2", "pB_Adat1", "pB_Adat2", "pB_Adat1_2", 13, "Adat1_2_L", "Adat1_2_R"},
    {"Adat3", "Adat4", "Adat3_4", "Adat3", "Adat4", "Adat3_4", "pB_Adat3", "pB_Adat4", "pB_Adat3_4", 15, "Adat3_4_L", "Adat3_4_R"},
    {"Adat5", "Adat6", "Adat5_6", "Adat5", "Adat6", "Adat5_6", "pB_Adat5", "pB_Adat6", "pB_Adat5_6", 17, "Adat5_6_L", "Adat5_6_R"},
    {"Adat7", "Adat8", "Adat7_8", "Adat7", "Adat8", "Adat7_8", "pB_Adat7", "pB_Adat8", "pB_Adat7_8", 19, "Adat7_8_L", "Adat7_8_R"},
};
// clang-format on

// A value of the live settings file; invalid when missing.
inline QVariant storedValue(const QString &group, const QString &key)
{
    DataManager::writeSettingsBack();
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, FILE_DIR, FILE_NAME);
    return settings.value(group + QLatin1Char('/') + key);
}

// Whether the live settings file has any key in group.
inline bool groupWritten(const QString &group)
{
    DataManager::writeSettingsBack();
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, FILE_DIR, FILE_NAME);
    settings.beginGroup(group);
    return !settings.childKeys().isEmpty();
}

// A mouse event as the window system delivers it: a local and a global
// position, both fractional where a pointer device gives fractions.
inline void sendMouse(QWidget *target, QEvent::Type type, const QPointF &local,
                      const QPointF &global, Qt::MouseButtons buttons = Qt::LeftButton)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, local, global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Press at global (x, y), move to each of the further points, release at the
// last one. Local positions follow the global ones from a fixed origin.
inline void dragGlobal(QWidget *knob, const QPointF &start, std::initializer_list<QPointF> to)
{
    const QPointF origin(500.0, 300.0); // where the knob's top left would be on the screen
    sendMouse(knob, QEvent::MouseButtonPress, start - origin, start);
    QPointF last = start;
    for (const QPointF &point : to) {
        sendMouse(knob, QEvent::MouseMove, point - origin, point);
        last = point;
    }
    sendMouse(knob, QEvent::MouseButtonRelease, last - origin, last, Qt::NoButton);
}
