// Constants shared by the whole panel: file names, the software version, the
// read sentinels of the settings file and the small enumerations that the
// store's callers pass in. The strip kind (kTrackType) and every channel
// key live in channeltable.h.
//
// The text constants have internal linkage: every source file builds its own
// copy before anything else of that file, so no static initialiser can see
// one of them unbuilt.
#pragma once

#include "channeltable.h"

#include <QString>

#include <cstdint>

// The panel's version: one digit, ".", two digits, a blank, a four-digit build.
const QString SOFTWARE_VERSION = QStringLiteral("2.10 0039");
// Organisation of every settings file (and of the native window geometry).
const QString FILE_DIR = QStringLiteral("Varnel");
// Application name of the live settings file.
const QString FILE_NAME = QStringLiteral("Kx-Tova_Setting");
// Application name of the scene-name file.
const QString SCENE_FILE_NAME = QStringLiteral("Kx-Tova_SceneMemory");
// Application name of the native window-geometry record.
const QString REG_NAME = QStringLiteral("Kx-Tova");

// Application names of the settings file ([0], the same file as FILE_NAME)
// and of the ten scene slot files ([1]..[10]), organisation FILE_DIR. Defined
// beside dm, right after it.
extern const QString settingFile[11];

// What a read of a missing number gives; also the channel fader's 0 dB
// position, so the fader and the page index use it unchanged.
constexpr uint16_t SETTING_UNSET = 365;
// What the master fader's read gives for a missing number: its bottom
// position, minus infinity.
constexpr uint16_t SETTING_UNSET_UPPER = 453;
// Channel number of a text that names no channel.
constexpr uint8_t NO_TRACK_NUM = 255;

// The four aux sends of every channel, pair and the stereo bus, in bus order.
// Columns: send key ("Send1".."Send4": the argument of the send calls and the
// prefix of the send's stored keys), aux bus number 1..4 at the unit.
struct SendRow {
    const char *send;
    uint8_t bus;
};
constexpr int kSendCount = 4;
constexpr SendRow kSends[kSendCount] = {{"Send1", 1}, {"Send2", 2}, {"Send3", 3}, {"Send4", 4}};
// Send key of the reverb return, which the stereo bus ("Master") carries.
constexpr char kSendReturn[] = "Return";

// Page of the main window's page stack.
enum kPanelIndex : uint32_t {
    PANEL_MIXER = 0,
    PANEL_INTERFACE = 1,
    PANEL_OUTPUT = 2,
};
