// What the window tests expect to see on the Interface page and the mode
// displays: the style sheets that show availability, and the mode pictures.
// Written out as the widgets must carry them, byte for byte.
#pragma once

#include <QString>

// A combo box and its caption while available and while not.
const QString kAvailableCombo = QStringLiteral(
    "background-color: white;selection-background-color: rgb(0,128,255); font-size: 15px; "
    "font-family: Arial");
const QString kGreyCombo =
    QStringLiteral("background-color: gray; font-size: 15px; font-family: Arial");
const QString kBlueCaption =
    QStringLiteral("QLabel{color : #AAAAFF; font-size: 20px; font-family: Arial}");
const QString kGreyCaption =
    QStringLiteral("QLabel{color : gray; font-size: 20px; font-family: Arial}");
// The 176.4/192 kHz input radios, offered and greyed.
const QString kBlueRadio =
    QStringLiteral("QRadioButton{color : #AAAAFF; font-size: 14px; font-family: Arial}");
const QString kGreyRadio =
    QStringLiteral("QRadioButton{color : gray; font-size: 14px; font-family: Arial}");

// Pictures of the three layout classes on the Mixer and Interface pages.
const QString kAudioInterfacePicture =
    QStringLiteral(":/Resource/track/mode/mode_audio-interface.png");
const QString kDigitalMixerPicture = QStringLiteral(":/Resource/track/mode/mode_digital-mixer.png");
const QString kMicPreAmpPicture = QStringLiteral(":/Resource/track/mode/mode_mic-preamp.png");
