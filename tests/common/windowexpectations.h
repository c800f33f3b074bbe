// What the window tests expect to see: the Interface page's style sheets that
// show availability, the mode pictures (texts as the widgets must carry them,
// byte for byte), and the widget groups that the sample-rate band and true
// bypass switch, by object name.
#pragma once

#include <QString>
#include <QStringList>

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

// The EQ (22), compressor (12) and reverb (16) widgets that band 4 hides.
inline QStringList effectWidgets()
{
    return {"label_HighGainKnob",
            "label_HighGainDisp",
            "label_HighFreqKnob",
            "label_HighFreqDisp",
            "label_HighMidGainKnob",
            "label_HighMidGainDisp",
            "label_HighMidFreqKnob",
            "label_HighMidFreqDisp",
            "label_LowMidGainKnob",
            "label_LowMidGainDisp",
            "label_LowMidFreqKnob",
            "label_LowMidFreqDisp",
            "label_LowGainKnob",
            "label_LowGainDisp",
            "label_LowFreqKnob",
            "label_LowFreqDisp",
            "label_HighMidQKnob",
            "label_HighMidQDisp",
            "label_LowMidQKnob",
            "label_LowMidQDisp",
            "label_Equalizer",
            "pB_LowCutFilter",
            "label_ThresholdKnob",
            "label_ThresholdDisp",
            "label_RatioKnob",
            "label_RatioDisp",
            "label_GainKnob",
            "label_GainDisp",
            "label_AttackKnob",
            "label_AttackDisp",
            "label_ReleaseKnob",
            "label_ReleaseDisp",
            "label_GRMeter",
            "label_Compressor",
            "label_PreDelayKnob",
            "label_PreDelayDisp",
            "label_ReverbTimeKnob",
            "label_ReverbTimeDisp",
            "label_ReverbDiffKnob",
            "label_ReverbDiffDisp",
            "label_SendKnobReturn",
            "label_SendDisplayReturn",
            "pB_masterReverb",
            "label_RvbPicture",
            "pB_RevHall",
            "pB_RevRoom",
            "pB_RevLive",
            "pB_RevStudio",
            "pB_RevPlate",
            "label_Reverb"};
}

// The editors' readings that true bypass hides.
inline QStringList valueDisplays()
{
    return {"label_HighGainDisp",   "label_HighFreqDisp",    "label_LowGainDisp",
            "label_LowFreqDisp",    "label_HighMidGainDisp", "label_HighMidFreqDisp",
            "label_LowMidGainDisp", "label_LowMidFreqDisp",  "label_HighMidQDisp",
            "label_LowMidQDisp",    "label_ReleaseDisp",     "label_RatioDisp",
            "label_ThresholdDisp",  "label_GainDisp",        "label_AttackDisp"};
}

// The 30 channel and pair select buttons.
inline QStringList selectButtons()
{
    QStringList names;
    for (int n = 1; n <= 10; ++n)
        names << QStringLiteral("pB_Analog%1").arg(n);
    names << "pB_SPDIF1"
          << "pB_SPDIF2";
    for (int n = 1; n <= 8; ++n)
        names << QStringLiteral("pB_Adat%1").arg(n);
    for (int n = 1; n <= 9; n += 2)
        names << QStringLiteral("pB_Analog%1_%2").arg(n).arg(n + 1);
    names << "pB_SPDIF1_2";
    for (int n = 1; n <= 7; n += 2)
        names << QStringLiteral("pB_Adat%1_%2").arg(n).arg(n + 1);
    return names;
}

// The 100 phase, EQ and compressor buttons of the strips.
inline QStringList stripButtons()
{
    QStringList channels;
    for (int n = 1; n <= 10; ++n)
        channels << QString::number(n);
    channels << "SP1"
             << "SP2";
    for (int n = 1; n <= 8; ++n)
        channels << QStringLiteral("Adat%1").arg(n);
    const QStringList pairs{"1_2",   "3_4",     "5_6",     "7_8",     "9_10",
                            "SP1_2", "Adat1_2", "Adat3_4", "Adat5_6", "Adat7_8"};
    QStringList names;
    for (const QString &ch : channels)
        names << "pB_Phase" + ch << "pB_EQ" + ch << "pB_Comp" + ch;
    for (const QString &pair : pairs)
        names << "pB_Phase" + pair + "_L"
              << "pB_Phase" + pair + "_R"
              << "pB_EQ" + pair << "pB_Comp" + pair;
    return names;
}
