// Style sheets of the main window form, each once. They are the form's own
// texts, byte for byte: "\n" is a line break that belongs to the sheet, also
// at the end. A sheet without a selector also applies to every widget inside
// that sets none of its own; the many Transparent ones keep a page's or
// stack's background picture from being drawn again inside their widgets.
#pragma once

namespace kxform {

constexpr char kTransparent[] = "background-image: url(:/Resource/trans.png);";

// Strip and master value texts (fader, pan and send displays).
constexpr char kValueDisplay[] = "color: rgb(255, 170, 0);\nfont: 9pt \"MS UI Gothic\";";
// Effect editor value texts beside their knobs.
constexpr char kKnobDisplay[] = "background-image: url(:/Resource/trans.png);\n"
                                "color: rgb(255, 170, 0);\nfont: 9pt \"Arial\";\nfont-size:11px;";

// Frame: the page stack, the page backgrounds and the page buttons.
constexpr char kPageStack[] = "background-color: rgba(255, 255, 255, 0);\nfont-family: Arial;\n";
constexpr char kMixerPage[] = "background-image: url(:/Resource/Tova_mixer_back.png);\n\n";
constexpr char kInterfacePage[] = "background-image: url(:/Resource/Tova_back-interface.png);\n";
// The resources hold no picture of this name: the routing pages cover the page.
constexpr char kOutputPage[] =
    "background-image: url(:/Resource/Tova_output_D-Mixer-1_20140606.png);\n";
constexpr char kPageButton[] =
    "background-color: rgba(255, 255, 255, 0);\nbackground-image: url(:/Resource/trans.png);";

// EQ and compressor graphs: the colour and font of their status text.
constexpr char kEqGraph[] = "background-image: url(:/Resource/trans.png);\ncolor: rgb(170, 170, "
                            "255);\nfont: 12pt \"Meiryo UI\";\nfont-size: 16px;";
constexpr char kCompGraph[] = "background-image: url(:/Resource/trans.png);\ncolor: rgb(170, 170, "
                              "255);\nfont: 12pt \"Meiryo UI\";\nfont-size: 15px;";

// Channel-name fields: F1 on fields 1 and 2, F2 on the others.
constexpr char kNameFieldF1[] = "background-image: url(:/Resource/trans.png);\ncolor: rgb(255, "
                                "170, 0);\n";
constexpr char kNameFieldF2[] = "background-image: url(:/Resource/trans.png);\ncolor: rgb(255, "
                                "170, 0);";

// Interface page.
constexpr char kInterfaceBox[] = "background-image: url(:/Resource/trans.png);\n";
// Light blue texts: the status captions (and the digital input status and
// buffer size captions that share their look), the status values, the
// settings captions, the 176.4/192 kHz input caption and the radio buttons.
constexpr char kStatusCaption[] = "color: rgb(170, 170, 255);\nfont-size: 20px\n";
constexpr char kStatusValue[] = "color: rgb(170, 170, 255);\nfont-size: 17px\n";
constexpr char kSettingCaption[] = "color: rgb(170, 170, 255);\nfont-size: 20px";
constexpr char kDigitalInputCaption[] = "color: rgb(170, 170, 255);\nfont-size: 18px";
constexpr char kSettingRadio[] = "color: rgb(170, 170, 255);\nfont-size: 15px\n";
// The settings combo boxes, white; the output format's sheet ends in a line break.
constexpr char kSettingCombo[] =
    "background-color: rgb(255, 255, 255);\nselection-background-color: "
    "rgb(0, 128, 255);\nfont-size: 15px";
constexpr char kOutputFormatCombo[] = "background-color: rgb(255, 255, 255);\nselection-background-"
                                      "color: rgb(0, 128, 255);\nfont-size: 15px\n";
// The credit lines at the page's foot.
constexpr char kCreditLine[] = "background-image: url(:/Resource/trans.png);\ncolor: rgb(170, 170, "
                               "255);\nfont-size: 12px;";
constexpr char kWebLink[] = "background-image: url(:/Resource/trans.png);\n\n\n";

// Output page: the routing combo boxes (white 9-pixel text on dark grey;
// cB_LineOut5 has one more line break at the end) and the stereo-bus check box.
constexpr char kRoutingCombo[] =
    "selection-background-color: rgb(0, 128, 255);\nbackground-color: rgb(76, 76, "
    "76);\ncolor: rgb(255, 255, 255);\nbackground-image: "
    "url(:/Resource/trans.png);\nfont-size:9px;";
constexpr char kCheckBox[] = "background-image: url(:/Resource/trans.png);\ncolor: rgb(255, 255, "
                             "255);";
constexpr char kAudioInterfacePage[] = "background-image: url(:/Resource/Tova_output_A-IF.png);";
constexpr char kDigitalMixerPage[] = "background-image: url(:/Resource/Tova_output_D-Mixer.png);";
// Mic-preamp group box ("メイリオ" is Meiryo written in Japanese) and its radio buttons.
constexpr char kInputsModeBox[] = "background-image: url(:/Resource/trans.png);\ncolor: rgb(255, "
                                  "255, 255);\nfont: 11pt \"メイリオ\";\nfont-size:15px;";
constexpr char kInputsModeRadio[] = "font: 10pt \"メイリオ\";\nfont-size: 13px;";

} // namespace kxform
