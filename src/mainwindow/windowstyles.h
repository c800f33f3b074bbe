// Style sheets the window sets at run time, shared by its source files.
// Texts exactly as the widgets must carry them.
#pragma once

#include <QString>

// Interface page: a combo box and its caption while available and while not.
const QString kComboAvailableStyle =
    QStringLiteral("background-color: white;selection-background-color: rgb(0,128,255); "
                   "font-size: 15px; font-family: Arial");
const QString kComboUnavailableStyle =
    QStringLiteral("background-color: gray; font-size: 15px; font-family: Arial");
const QString kCaptionAvailableStyle =
    QStringLiteral("QLabel{color : #AAAAFF; font-size: 20px; font-family: Arial}");
const QString kCaptionUnavailableStyle =
    QStringLiteral("QLabel{color : gray; font-size: 20px; font-family: Arial}");
// The clock-lock value: "Locked" in the caption colour, "Unlocked" in red.
const QString kLockedStyle = kCaptionAvailableStyle;
const QString kUnlockedStyle =
    QStringLiteral("QLabel{color : red; font-size: 20px; font-family: Arial}");

// Mixer page: the strips' value displays in pixel sizes, amber.
const QString kValueDisplayStyle =
    QStringLiteral("QLabel{color: rgb(255, 170, 0); font-size:11px}");
// The channel name fields (15-pixel Arial, tool tips on a transparent
// background).
const QString kNameFieldStyle =
    QStringLiteral("QLineEdit{background-image:url(:/Resource/trans.png); color:rgb(255,170,0); "
                   "font-size:15px; font-family:Arial;}QToolTip{background-image:url(:/Resource/"
                   "trans.png)}");
