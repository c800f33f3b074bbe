// What the ten channel-pair strip stacks must hold, typed from the form's
// description and expanded here by the tests' own naming rule, apart from the
// form generator's tables: the reference pair 3_4's two pages (names in
// creation order, classes, rectangles, the aux send block's rows), its two
// stacking orders, the ten pairs' designators, the 30 select buttons with
// their pictures and the 59 rectangles that lie off the reference pair's.
#pragma once

#include <QHash>
#include <QList>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace stripmodel {

// Designators of the ten pairs, left to right: odd channel, even channel, pair.
struct PairNames {
    // Replaces the designator "3" in a reference name: pairName picks it when the captured
    // designator is exactly "3".
    const char *odd;
    // Replaces the designator "4" in a reference name, so label_Peak4 becomes label_PeakSP2 for
    // the SP1_2 pair.
    const char *even;
    // Replaces "3_4" in a reference name, and stripObjects also appends it to "sW_channel", "mono"
    // and "stereo" to name the pair's stack and pages.
    const char *pair;
};
// The position here is the pair index used everywhere else. stripObjects places stack i at x 5 +
// 118 * i, kSelectButtons holds pair i's buttons at 3 * i to 3 * i + 2, and rectangles_data names
// its row i after the pair field.
inline const PairNames kPairs[10] = {
    {"1", "2", "1_2"},
    {"3", "4", "3_4"},
    {"5", "6", "5_6"},
    {"7", "8", "7_8"},
    {"9", "10", "9_10"},
    {"SP1", "SP2", "SP1_2"},
    {"Adat1", "Adat2", "Adat1_2"},
    {"Adat3", "Adat4", "Adat3_4"},
    {"Adat5", "Adat6", "Adat5_6"},
    {"Adat7", "Adat8", "Adat7_8"},
};
// Index of the 3_4 entry in kPairs. pairName reads that pair's select buttons at kSelectButtons
// entries 3 to 5 (pB_Analog3, pB_Analog4, pB_Analog3_4).
constexpr int kReferencePair = 1;

// The select buttons, three a pair (odd, even, linked), and the picture they
// show unselected (Normal/Off); selected (Normal/On) adds "_s" before ".png".
struct SelectButton {
    // Object name as the form builds it; pictureButtons looks the button up by this name.
    const char *name;
    // Path below the :/Resource/ root; pictureButtons derives the selected picture by replacing
    // ".png" with "_s.png".
    const char *picture;
};
// The names do not follow the designator rule (pB_SPDIF1 rather than pB_AnalogSP1), so pairName
// maps them by slot. Entry 3 * i + k is pair i's odd (k 0), even (k 1) or linked (k 2) button; for
// example pair 5 with k 2 is entry 17, pB_SPDIF1_2.
inline const SelectButton kSelectButtons[30] = {
    {"pB_Analog1", "track/select/M_INST1.png"},
    {"pB_Analog2", "track/select/M_INST2.png"},
    {"pB_Analog1_2", "track/select_LINK/M_INST1-2.png"},
    {"pB_Analog3", "track/select/M_LINE3.png"},
    {"pB_Analog4", "track/select/M_LINE4.png"},
    {"pB_Analog3_4", "track/select_LINK/M_LINE3-4.png"},
    {"pB_Analog5", "track/select/M_LINE5.png"},
    {"pB_Analog6", "track/select/M_LINE6.png"},
    {"pB_Analog5_6", "track/select_LINK/M_LINE5-6.png"},
    {"pB_Analog7", "track/select/M_LINE7.png"},
    {"pB_Analog8", "track/select/M_LINE8.png"},
    {"pB_Analog7_8", "track/select_LINK/M_LINE7-8.png"},
    {"pB_Analog9", "track/select/LINE9.png"},
    {"pB_Analog10", "track/select/LINE10.png"},
    {"pB_Analog9_10", "track/select_LINK/LINE9-10.png"},
    {"pB_SPDIF1", "track/select/COAX1.png"},
    {"pB_SPDIF2", "track/select/COAX2.png"},
    {"pB_SPDIF1_2", "track/select_LINK/COAX1-2.png"},
    {"pB_Adat1", "track/select/OPT1.png"},
    {"pB_Adat2", "track/select/OPT2.png"},
    {"pB_Adat1_2", "track/select_LINK/OPT1-2.png"},
    {"pB_Adat3", "track/select/OPT3.png"},
    {"pB_Adat4", "track/select/OPT4.png"},
    {"pB_Adat3_4", "track/select_LINK/OPT3-4.png"},
    {"pB_Adat5", "track/select/OPT5.png"},
    {"pB_Adat6", "track/select/OPT6.png"},
    {"pB_Adat5_6", "track/select_LINK/OPT5-6.png"},
    {"pB_Adat7", "track/select/OPT7.png"},
    {"pB_Adat8", "track/select/OPT8.png"},
    {"pB_Adat7_8", "track/select_LINK/OPT7-8.png"},
};

// A child of the reference pair's page: name, class and, outside the aux
// send block, rectangle (the block's come from its position tables).
struct RefChild {
    // Name in the reference pair; pairName turns it into each pair's own name, and the tests match
    // kinds and stacking ranks against it.
    const char *name;
    // Class name as metaObject()->className() reports it; the tests compare it exactly.
    const char *cls;
    // Relative to the page. The empty braces of the send block children leave a null QRect, and
    // stripObjects takes that as the cue to ask sendBlockRect.
    QRect rect;
};

// The mono page mono3_4, in creation order.
inline const RefChild kMonoChildren[59] = {
    {"mono3", "ChannelControl", {-2, 5, 58, 531}},
    {"mono4", "ChannelControl", {57, 5, 58, 531}},
    {"pB_LinkOn3_4", "QPushButton", {28, 508, 58, 13}},
    {"pB_Phase3", "QPushButton", {-2, 41, 58, 13}},
    {"pB_Phase4", "QPushButton", {57, 41, 58, 13}},
    {"pB_EQ3", "QPushButton", {-2, 59, 58, 13}},
    {"pB_EQ4", "QPushButton", {57, 59, 58, 13}},
    {"pB_Comp3", "QPushButton", {-2, 74, 58, 13}},
    {"pB_Comp4", "QPushButton", {57, 74, 58, 13}},
    {"pB_Solo3", "QPushButton", {-2, 294, 58, 13}},
    {"pB_Solo4", "QPushButton", {57, 294, 58, 13}},
    {"pB_Mute3", "QPushButton", {-2, 310, 58, 13}},
    {"pB_Mute4", "QPushButton", {57, 310, 58, 13}},
    {"label_faderKnob3", "fader", {12, 365, 20, 30}},
    {"label_faderKnob4", "fader", {71, 365, 20, 30}},
    {"label_faderDisplay3", "QLabel", {0, 486, 50, 12}},
    {"label_faderDisplay4", "QLabel", {59, 486, 50, 12}},
    {"label_panKnob3", "PanControl", {20, 336, 16, 12}},
    {"label_panDisplay3", "QLabel", {20, 348, 30, 20}},
    {"label_panDisplay4", "QLabel", {80, 348, 30, 20}},
    {"label_panKnob4", "PanControl", {79, 336, 16, 12}},
    {"pB_Analog3", "QPushButton", {-2, 23, 58, 13}},
    {"pB_Analog4", "QPushButton", {57, 23, 58, 13}},
    {"label_LevelMeter3", "QLabel", {37, 468, 6, 1}},
    {"label_LevelMeter4", "QLabel", {96, 468, 6, 1}},
    {"label_Peak4", "QLabel", {96, 356, 6, 5}},
    {"label_Peak3", "QLabel", {37, 356, 6, 5}},
    {"pB_Pre3_3", "QPushButton", {}},
    {"pB_Post1_3", "QPushButton", {}},
    {"pB_Post3_3", "QPushButton", {}},
    {"pB_Pre4_3", "QPushButton", {}},
    {"pB_Post4_3", "QPushButton", {}},
    {"pB_Pre2_3", "QPushButton", {}},
    {"pB_Post2_3", "QPushButton", {}},
    {"pB_Pre1_3", "QPushButton", {}},
    {"pB_Post3_4", "QPushButton", {}},
    {"pB_Post4_4", "QPushButton", {}},
    {"pB_Pre1_4", "QPushButton", {}},
    {"pB_Pre2_4", "QPushButton", {}},
    {"pB_Pre4_4", "QPushButton", {}},
    {"pB_Post1_4", "QPushButton", {}},
    {"pB_Post2_4", "QPushButton", {}},
    {"pB_Pre3_4", "QPushButton", {}},
    {"label_Send2Knob4", "DialControlSend", {}},
    {"label_Send4Knob4", "DialControlSend", {}},
    {"label_Send1Knob3", "DialControlSend", {}},
    {"label_Send1Display3", "QLabel", {}},
    {"label_Send2Knob3", "DialControlSend", {}},
    {"label_Send4Display3", "QLabel", {}},
    {"label_Send1Knob4", "DialControlSend", {}},
    {"label_Send2Display4", "QLabel", {}},
    {"label_Send3Display3", "QLabel", {}},
    {"label_Send4Knob3", "DialControlSend", {}},
    {"label_Send3Display4", "QLabel", {}},
    {"label_Send3Knob4", "DialControlSend", {}},
    {"label_Send4Display4", "QLabel", {}},
    {"label_Send3Knob3", "DialControlSend", {}},
    {"label_Send1Display4", "QLabel", {}},
    {"label_Send2Display3", "QLabel", {}},
};

// The linked page stereo3_4, in creation order.
inline const RefChild kLinkedChildren[35] = {
    {"pB_LinkOff3_4", "QPushButton", {28, 508, 58, 13}},
    {"st3_4", "ChannelControl", {-2, 5, 117, 531}},
    {"pB_EQ3_4", "QPushButton", {28, 59, 58, 13}},
    {"pB_Comp3_4", "QPushButton", {28, 74, 58, 13}},
    {"pB_Solo3_4", "QPushButton", {28, 294, 58, 13}},
    {"pB_Mute3_4", "QPushButton", {28, 310, 58, 13}},
    {"pB_Phase3_4_L", "QPushButton", {-2, 41, 58, 13}},
    {"pB_Phase3_4_R", "QPushButton", {57, 41, 58, 13}},
    {"pB_Analog3_4", "QPushButton", {14, 22, 84, 15}},
    {"label_faderKnob3_4", "fader", {35, 365, 20, 30}},
    {"label_faderDisplay3_4", "QLabel", {30, 485, 50, 12}},
    {"label_panKnob3_4_L", "PanControl", {20, 336, 16, 12}},
    {"label_panKnob3_4_R", "PanControl", {79, 336, 16, 12}},
    {"label_panDisplay3_4_L", "QLabel", {20, 348, 30, 20}},
    {"label_panDisplay3_4_R", "QLabel", {80, 348, 30, 20}},
    {"label_LevelMeter3_4_R", "QLabel", {74, 468, 6, 1}},
    {"label_LevelMeter3_4_L", "QLabel", {63, 468, 6, 1}},
    {"label_Peak3_4_R", "QLabel", {74, 356, 6, 5}},
    {"label_Peak3_4_L", "QLabel", {63, 356, 6, 5}},
    {"pB_Post4_3_4", "QPushButton", {}},
    {"label_Send1Knob3_4", "DialControlSend", {}},
    {"label_Send2Display3_4", "QLabel", {}},
    {"pB_Post2_3_4", "QPushButton", {}},
    {"label_Send3Knob3_4", "DialControlSend", {}},
    {"label_Send3Display3_4", "QLabel", {}},
    {"label_Send4Display3_4", "QLabel", {}},
    {"pB_Post1_3_4", "QPushButton", {}},
    {"pB_Pre3_3_4", "QPushButton", {}},
    {"label_Send1Display3_4", "QLabel", {}},
    {"pB_Pre1_3_4", "QPushButton", {}},
    {"pB_Pre4_3_4", "QPushButton", {}},
    {"label_Send2Knob3_4", "DialControlSend", {}},
    {"label_Send4Knob3_4", "DialControlSend", {}},
    {"pB_Pre2_3_4", "QPushButton", {}},
    {"pB_Post3_3_4", "QPushButton", {}},
};

// Stacking orders of the reference pair's pages, bottom first.
inline const QStringList kMonoStacking = {"mono3",
                                          "mono4",
                                          "pB_LinkOn3_4",
                                          "pB_Phase3",
                                          "pB_Phase4",
                                          "pB_EQ3",
                                          "pB_EQ4",
                                          "pB_Comp3",
                                          "pB_Comp4",
                                          "pB_Solo3",
                                          "pB_Solo4",
                                          "pB_Mute3",
                                          "pB_Mute4",
                                          "label_faderKnob3",
                                          "label_faderKnob4",
                                          "label_faderDisplay3",
                                          "label_faderDisplay4",
                                          "label_panKnob3",
                                          "label_panDisplay3",
                                          "label_panDisplay4",
                                          "label_panKnob4",
                                          "pB_Analog3",
                                          "pB_Analog4",
                                          "label_LevelMeter3",
                                          "label_LevelMeter4",
                                          "label_Peak4",
                                          "label_Peak3",
                                          "pB_Pre3_3",
                                          "pB_Post1_3",
                                          "pB_Post3_3",
                                          "pB_Pre4_3",
                                          "pB_Post4_3",
                                          "pB_Pre2_3",
                                          "pB_Post2_3",
                                          "pB_Pre1_3",
                                          "pB_Post3_4",
                                          "pB_Post4_4",
                                          "pB_Pre1_4",
                                          "pB_Pre2_4",
                                          "pB_Pre4_4",
                                          "pB_Post1_4",
                                          "pB_Post2_4",
                                          "pB_Pre3_4",
                                          "label_Send2Knob4",
                                          "label_Send4Knob4",
                                          "label_Send1Knob3",
                                          "label_Send2Knob3",
                                          "label_Send1Knob4",
                                          "label_Send4Knob3",
                                          "label_Send3Knob4",
                                          "label_Send3Knob3",
                                          "label_Send3Display3",
                                          "label_Send2Display4",
                                          "label_Send1Display4",
                                          "label_Send2Display3",
                                          "label_Send4Display3",
                                          "label_Send4Display4",
                                          "label_Send1Display3",
                                          "label_Send3Display4"};
// Its order differs from kLinkedChildren's creation order: st3_4 lies at the bottom and
// pB_LinkOff3_4 above it. overlapsStackAsInTheReference ranks names from both lists in one hash,
// so no name appears in both.
inline const QStringList kLinkedStacking = {"st3_4",
                                            "pB_LinkOff3_4",
                                            "pB_EQ3_4",
                                            "pB_Comp3_4",
                                            "pB_Solo3_4",
                                            "pB_Mute3_4",
                                            "pB_Phase3_4_L",
                                            "pB_Phase3_4_R",
                                            "label_faderDisplay3_4",
                                            "label_panKnob3_4_L",
                                            "label_panKnob3_4_R",
                                            "label_panDisplay3_4_L",
                                            "label_panDisplay3_4_R",
                                            "pB_Analog3_4",
                                            "label_faderKnob3_4",
                                            "label_LevelMeter3_4_R",
                                            "label_LevelMeter3_4_L",
                                            "label_Peak3_4_R",
                                            "label_Peak3_4_L",
                                            "pB_Post4_3_4",
                                            "label_Send1Knob3_4",
                                            "pB_Post2_3_4",
                                            "label_Send3Knob3_4",
                                            "pB_Post1_3_4",
                                            "pB_Pre3_3_4",
                                            "pB_Pre1_3_4",
                                            "pB_Pre4_3_4",
                                            "label_Send2Knob3_4",
                                            "label_Send4Knob3_4",
                                            "pB_Pre2_3_4",
                                            "pB_Post3_3_4",
                                            "label_Send2Display3_4",
                                            "label_Send1Display3_4",
                                            "label_Send4Display3_4",
                                            "label_Send3Display3_4"};

// The aux send block's places. x by widget and strip (channel 3, channel 4,
// linked strip); y by widget and send, the displays by page.
inline QRect sendBlockRect(const QString &referenceName)
{
    // Captures Pre or Post, the send number and the designator. With ^ and $ anchoring,
    // "pB_Pre1_3_4" can only take "3_4" as its designator. Only reference names match, because
    // only they carry 3, 4 or 3_4.
    static const QRegularExpression button(QStringLiteral("^pB_(Pre|Post)([1-4])_(3_4|3|4)$"));
    // Captures the send number, Knob or Display, and the designator, in that order.
    static const QRegularExpression label(
        QStringLiteral("^label_Send([1-4])(Knob|Display)(3_4|3|4)$"));
    // Indexed by send number minus one; one row of y values serves all three strips.
    const int buttonY[4] = {107, 154, 201, 248};
    const int knobY[4] = {122, 169, 216, 263};
    // The mono and linked display rows differ only for send 1 (136 against 135).
    const int monoDisplayY[4] = {136, 182, 229, 276};
    const int linkedDisplayY[4] = {135, 182, 229, 276};
    // Maps the designator to the x column: "3" to 0, "4" to 1 and any other string, which here is
    // only "3_4", to 2.
    const auto strip = [](const QString &designator) {
        return designator == QLatin1String("3") ? 0 : designator == QLatin1String("4") ? 1 : 2;
    };
    // Buttons are tried first; no name can match both patterns, since one starts "pB_" and the
    // other "label_".
    QRegularExpressionMatch m = button.match(referenceName);
    if (m.hasMatch()) {
        // Send index 0..3, which picks the row in buttonY.
        const int s = m.captured(2).toInt() - 1;
        // Each strip's Post x is its Pre x plus 25, the button width (2 and 27, 61 and 86, 32 and
        // 57), so the pair sits side by side.
        const int pre[3] = {2, 61, 32};
        const int post[3] = {27, 86, 57};
        const int *x = m.captured(1) == QLatin1String("Pre") ? pre : post;
        // For example "pB_Post2_3_4": Post, send 2 gives s 1, strip 2 gives x 57, so the result is
        // (57, 154, 25, 13).
        return {x[strip(m.captured(3))], buttonY[s], 25, 13};
    }
    m = label.match(referenceName);
    // A name matching neither pattern gets a null QRect. stripObjects then keeps it null unless
    // offRuleRects has the pair's name, and rectangles() skips null rectangles.
    if (!m.hasMatch())
        return {};
    const int s = m.captured(1).toInt() - 1;
    const int k = strip(m.captured(3));
    // Knobs are 26 by 26 and share their x column across all four sends.
    if (m.captured(2) == QLatin1String("Knob")) {
        const int x[3] = {14, 73, 44};
        // For example label_Send3Knob4: s 2, strip 1, giving (73, 216, 26, 26).
        return {x[k], knobY[s], 26, 26};
    }
    const int x[3] = {28, 87, 62};
    // Only displays look at the page: strip 2 is the linked page. label_Send1Display3_4 gives (62,
    // 135, 30, 20), while label_Send1Display3 gives (28, 136, 30, 20).
    return {x[k], k == 2 ? linkedDisplayY[s] : monoDisplayY[s], 30, 20};
}

// Rectangles of the other pairs that differ from their reference child's.
inline const QHash<QString, QRect> &offRuleRects()
{
    // Keyed by the pair's own name, as pairName produces it, not by the reference name. A hit
    // replaces the whole rule rectangle. No key belongs to pair 3_4, and the per-pair counts (13
    // for 1_2, 14 for Adat3_4 and so on) must match expectedOffRule in rectangles(). The local
    // static is built once, on the first call, so the calls stripObjects makes for every child do
    // not rebuild it.
    static const QHash<QString, QRect> rects = {
        {"pB_Analog1", {-3, 23, 58, 13}},
        {"pB_Analog2", {56, 23, 58, 13}},
        {"label_faderDisplay1", {-1, 485, 50, 12}},
        {"label_faderDisplay2", {58, 485, 50, 12}},
        {"label_Send1Display1", {27, 136, 30, 20}},
        {"label_Send2Display1", {27, 182, 30, 20}},
        {"label_Send3Display1", {27, 229, 30, 20}},
        {"label_Send4Display1", {27, 276, 30, 20}},
        {"label_Send1Display2", {86, 136, 30, 20}},
        {"label_Send2Display2", {86, 182, 30, 20}},
        {"label_Send3Display2", {86, 229, 30, 20}},
        {"label_Send4Display2", {86, 276, 30, 20}},
        {"label_faderDisplay1_2", {31, 485, 50, 12}},
        {"mono5", {-2, 5, 60, 531}},
        {"pB_Analog5", {-1, 23, 58, 13}},
        {"pB_Analog6", {58, 23, 58, 13}},
        {"label_Send1Display6", {87, 137, 30, 20}},
        {"label_LevelMeter7", {37, 478, 6, 1}},
        {"label_LevelMeter8", {96, 478, 6, 1}},
        {"label_LevelMeter9", {37, 478, 6, 1}},
        {"label_LevelMeter10", {96, 478, 6, 1}},
        {"pB_LinkOnSP1_2", {27, 508, 58, 13}},
        {"pB_SPDIF1", {-1, 23, 58, 13}},
        {"pB_SPDIF2", {58, 23, 58, 13}},
        {"label_LevelMeterSP1", {38, 478, 6, 1}},
        {"label_LevelMeterSP2", {97, 478, 6, 1}},
        {"label_Send1DisplaySP1", {28, 135, 30, 20}},
        {"label_Send1DisplaySP2", {87, 135, 30, 20}},
        {"pB_LinkOnAdat1_2", {27, 508, 58, 13}},
        {"label_Send1DisplayAdat1", {28, 135, 30, 20}},
        {"label_Send1DisplayAdat2", {87, 135, 30, 20}},
        {"pB_LinkOnAdat3_4", {27, 508, 58, 13}},
        {"pB_LinkOffAdat3_4", {27, 508, 58, 13}},
        {"pB_Adat3", {-1, 23, 58, 13}},
        {"pB_Adat4", {58, 23, 58, 13}},
        {"label_LevelMeterAdat3", {39, 478, 6, 1}},
        {"label_LevelMeterAdat4", {98, 478, 6, 1}},
        {"label_Send1DisplayAdat3", {27, 135, 30, 20}},
        {"label_Send2DisplayAdat3", {27, 182, 30, 20}},
        {"label_Send3DisplayAdat3", {27, 229, 30, 20}},
        {"label_Send4DisplayAdat3", {27, 276, 30, 20}},
        {"label_Send1DisplayAdat4", {86, 135, 30, 20}},
        {"label_Send2DisplayAdat4", {86, 182, 30, 20}},
        {"label_Send3DisplayAdat4", {86, 229, 30, 20}},
        {"label_Send4DisplayAdat4", {86, 276, 30, 20}},
        {"pB_LinkOnAdat5_6", {27, 508, 58, 13}},
        {"label_faderDisplayAdat5", {1, 486, 50, 12}},
        {"label_Send1DisplayAdat5", {28, 135, 30, 20}},
        {"label_Send1DisplayAdat6", {87, 135, 30, 20}},
        {"pB_LinkOnAdat7_8", {27, 508, 58, 13}},
        {"pB_LinkOffAdat7_8", {27, 508, 58, 13}},
        {"label_faderDisplayAdat7", {1, 486, 50, 12}},
        {"pB_Adat7", {-1, 23, 58, 13}},
        {"pB_Adat8", {58, 23, 58, 13}},
        {"label_Send1DisplayAdat7", {29, 135, 30, 20}},
        {"label_Send2DisplayAdat7", {29, 182, 30, 20}},
        {"label_Send3DisplayAdat7", {29, 229, 30, 20}},
        {"label_Send4DisplayAdat7", {29, 276, 30, 20}},
        {"label_Send1DisplayAdat8", {87, 135, 30, 20}},
    };
    // The reference stays valid for the rest of the program, because the hash is a function-local
    // static.
    return rects;
}

// The naming rule: a reference child's name with its designator (3, 4 or
// 3_4, before any _L or _R) replaced by pair position i's; select buttons
// from their own list.
inline QString pairName(const QString &referenceName, int i)
{
    // Group 1 is the role prefix, group 2 the designator (3_4 tried before 3), and group 3 an
    // optional _L or _R. Aux send prefixes keep their send number inside group 1, so "pB_Pre1_3_4"
    // splits into "pB_Pre1_", "3_4" and nothing, and "label_Send2Knob4" into "label_Send2Knob" and
    // "4".
    static const QRegularExpression designated(QStringLiteral(
        "^(mono|st|pB_LinkOn|pB_LinkOff|pB_Phase|pB_EQ|pB_Comp|pB_Solo|pB_Mute|label_faderKnob|"
        "label_faderDisplay|label_panKnob|label_panDisplay|label_LevelMeter|label_Peak|"
        "pB_Pre[1-4]_|pB_Post[1-4]_|label_Send[1-4]Knob|label_Send[1-4]Display)(3_4|3|4)(_L|_R)?"
        "$"));
    // Select buttons are handled before the pattern, which does not cover them: the reference slot
    // k gives pair i's entry 3 * i + k. pB_Analog4 for pair 7 (Adat3_4) is entry 22, pB_Adat4.
    for (int k = 0; k < 3; ++k)
        if (referenceName == QLatin1String(kSelectButtons[3 * kReferencePair + k].name))
            return QLatin1String(kSelectButtons[3 * i + k].name);
    const QRegularExpressionMatch m = designated.match(referenceName);
    // A name that is neither a select button nor covered by the pattern yields an empty QString.
    if (!m.hasMatch())
        return QString();
    const QString d = m.captured(2);
    const PairNames &p = kPairs[i];
    // Group 3 is empty when there is no side suffix. label_panDisplay3_4_L for pair 6 gives
    // "label_panDisplay" + "Adat1_2" + "_L"; for i equal to kReferencePair the name comes back
    // unchanged.
    return m.captured(1) +
           QLatin1String(d == QLatin1String("3")   ? p.odd
                         : d == QLatin1String("4") ? p.even
                                                   : p.pair) +
           m.captured(3);
}

// One object of the strip stacks.
struct StripObject {
    // Built by the stack and page naming or by pairName; the tests expect these names to be unique
    // across the whole window.
    QString name;
    // Compared exactly with the built object's metaObject()->className().
    QString cls;
    // Object name of the parent: "Mixer" for a stack, the stack for a page, the page for a child.
    QString parent;
    int page;          // index of its page in the stack; -1 for a stack or page
    // A null rectangle is what makes rectangles() skip an object.
    QRect rect;        // relative to the parent; a page's is none
    // ButtonKind and LabelKind patterns are matched against this, and the stacking test ranks by
    // it.
    QString reference; // the reference pair's object of the same role
    int pair;          // position 0..9
};

// All 970 objects: per pair the stack, its two pages and their 94 children.
inline QList<StripObject> stripObjects()
{
    // Filled pair by pair: the stack, then its mono page and children, then its linked page and
    // children.
    QList<StripObject> out;
    for (int i = 0; i < 10; ++i) {
        const QString pair = QLatin1String(kPairs[i].pair);
        const QString stack = QStringLiteral("sW_channel") + pair;
        // Stacks are 116 wide at a 118 pitch, so pair 0 sits at x 5 and pair 9 at x 1067, with
        // 2-pixel gaps. Every stack's reference is sW_channel3_4.
        out.append({stack, QStringLiteral("QStackedWidget"), QStringLiteral("Mixer"), -1,
                    QRect(5 + 118 * i, 150, 116, 531), QStringLiteral("sW_channel3_4"), i});
        // Index 0 is the mono page and 1 the linked page, which objectsByNameClassParentPage
        // checks against QStackedWidget::indexOf.
        const QString pages[2] = {QStringLiteral("mono") + pair, QStringLiteral("stereo") + pair};
        for (int page = 0; page < 2; ++page) {
            // Pages get page -1 and a null rectangle, so rectangles() skips them and
            // labelsPicturesStylesAlignments treats them with the stacks.
            out.append({pages[page], QStringLiteral("QWidget"), stack, -1, QRect(),
                        page == 0 ? QStringLiteral("mono3_4") : QStringLiteral("stereo3_4"), i});
            const RefChild *children = page == 0 ? kMonoChildren : kLinkedChildren;
            // These counts must equal the array lengths; 1 stack + 2 pages + 59 + 35 children give
            // 97 objects a pair, or 970 in all.
            const int count = page == 0 ? 59 : 35;
            for (int c = 0; c < count; ++c) {
                const QString ref = QLatin1String(children[c].name);
                const QString name = pairName(ref, i);
                // A table rectangle wins unless it is null, in which case the send block position
                // is computed from the reference name.
                QRect rect = children[c].rect.isNull() ? sendBlockRect(ref) : children[c].rect;
                // value() returns the rule rectangle when the pair's name is not in the off-rule
                // list.
                rect = offRuleRects().value(name, rect);
                // Children are parented to their page and carry its index.
                out.append({name, QLatin1String(children[c].cls), pages[page], page, rect, ref, i});
            }
        }
    }
    return out;
}

} // namespace stripmodel
