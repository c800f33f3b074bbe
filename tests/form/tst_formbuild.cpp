// The main window form as setupUi builds it on a bare window, against tables
// typed here from the form's description (not from the generator's tables):
// every object with its class and parent and no other; the children order of
// the pages and containers; every rectangle, rule or off-rule; the style
// sheets byte for byte; pictures, icons by mode and state, alignments; the
// initial states, pages and line-out items; the button groups; the menus;
// the frame's fixed sizes; and that building, showing and painting every
// page prints nothing but the one expected message.
#include "formharness.h"
#include "kxform.h"
#include "stripfixture.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QtTest>

namespace {

// Builds a resource path by putting the resource folder in front, so the tables below can hold
// short relative names such as "Rear.png".
QString res(const QString &path)
{
    return QStringLiteral(":/Resource/") + path;
}

// The pair designators of the ten strip stacks, left to right.
const char *const kPairs[] = {"1_2",   "3_4",     "5_6",     "7_8",     "9_10",
                              "SP1_2", "Adat1_2", "Adat3_4", "Adat5_6", "Adat7_8"};

// y of the arrow labels of line outputs 1..20 on the audio-interface and the
// digital-mixer routing pages.
const int kArrowY[20] = {147, 172, 197, 222, 246, 271, 296, 321, 347, 372,
                         397, 422, 446, 471, 496, 521, 548, 572, 597, 622};
// y of the same arrows on the digital-mixer routing page; each entry is exactly 23 more than the
// matching entry of kArrowY, e.g. 147 and 170 for output 1.
const int kArrowDmY[20] = {170, 195, 220, 245, 269, 294, 319, 344, 370, 395,
                           420, 445, 469, 494, 519, 544, 571, 595, 620, 645};
// Initial item of cB_LineOut<N>_DM; the route its arrow shows.
const int kPresetDm[20] = {0, 1, 2, 3, 4, 5, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 2, 3, 4, 5};
// Indexed by kPresetDm to build each digital-mixer arrow's picture name in expectedPictures;
// output 7 has preset 2, which picks "aux1".
const char *const kRouteDm[6] = {"mauster-L", "mauster-R", "aux1", "aux2", "aux3", "aux4"};

// Style sheets as the description quotes them.
const QString kTransparent = QStringLiteral("background-image: url(:/Resource/trans.png);");
// The knob displays' sheet: the transparent background plus colour and font lines, each ended by
// "\n" except the last.
const QString kKnobDisplay = QStringLiteral(
    "background-image: url(:/Resource/trans.png);\ncolor: rgb(255, 170, 0);\nfont: 9pt "
    "\"Arial\";\nfont-size:11px;");
// Sheet of every line-out combo box on both routing pages; only cB_LineOut5 adds a trailing
// newline to it.
const QString kRouting = QStringLiteral(
    "selection-background-color: rgb(0, 128, 255);\nbackground-color: rgb(76, 76, 76);\ncolor: "
    "rgb(255, 255, 255);\nbackground-image: url(:/Resource/trans.png);\nfont-size:9px;");
// Status captions and values differ from the setting captions in size and in the trailing "\n";
// styleSheets compares byte for byte, so that newline decides the result.
const QString kStatusCaption = QStringLiteral("color: rgb(170, 170, 255);\nfont-size: 20px\n");
const QString kStatusValue = QStringLiteral("color: rgb(170, 170, 255);\nfont-size: 17px\n");
const QString kSettingCaption = QStringLiteral("color: rgb(170, 170, 255);\nfont-size: 20px");
const QString kSettingRadio = QStringLiteral("color: rgb(170, 170, 255);\nfont-size: 15px\n");
// The three setting combo boxes share this sheet; cB_DigitalOutput's has one more "\n" appended in
// expectedStyles.
const QString kSettingCombo =
    QStringLiteral("background-color: rgb(255, 255, 255);\nselection-background-"
                   "color: rgb(0, 128, 255);\nfont-size: 15px");
const QString kCreditLine = QStringLiteral(
    "background-image: url(:/Resource/trans.png);\ncolor: rgb(170, 170, 255);\nfont-size: 12px;");
// The six page-switch buttons share this sheet: a fully transparent background colour plus the
// transparent picture.
const QString kPageButton = QStringLiteral(
    "background-color: rgba(255, 255, 255, 0);\nbackground-image: url(:/Resource/trans.png);");
// Left open after "font-size: " so expectedStyles can finish it with "16px;" for the equalizer and
// "15px;" for the compressor.
const QString kGraph =
    QStringLiteral("background-image: url(:/Resource/trans.png);\ncolor: "
                   "rgb(170, 170, 255);\nfont: 12pt \"Meiryo UI\";\nfont-size: ");
// Font family used in the input-mode group box's and radio buttons' sheets, and checked as that
// group box's own font family.
const QString kMeiryo = QStringLiteral("\u30E1\u30A4\u30EA\u30AA"); // メイリオ

// One row of the object table: the object's name, the class name its meta-object reports, and the
// object name of its direct parent.
struct Expected {
    QString name;
    QString cls;
    QString parent;
};

// The EQ and compressor knobs with their displays: knob, knob x, y, clock
// time of its first picture, display, display x, y, width.
struct EditorKnob {
    const char *knob;
    // x and y place the knob's 18 by 18 rectangle; clock picks its first picture, e.g. 1200 gives
    // "knob-s_1200.png" in expectedPictures.
    int x, y, clock;
    const char *display;
    // dx, dy and dw place the display; its height is 11 for every row in expectedRects.
    int dx, dy, dw;
};
// Each row feeds five tables (objects, rectangles, style sheets, pictures, alignments), so a knob
// added or moved here changes all five checks at once.
const EditorKnob kEditorKnobs[] = {
    {"label_HighGainKnob", 228, 51, 1200, "label_HighGainDisp", 253, 59, 29},
    {"label_HighMidGainKnob", 228, 77, 1200, "label_HighMidGainDisp", 253, 85, 29},
    {"label_LowMidGainKnob", 228, 103, 1200, "label_LowMidGainDisp", 254, 111, 29},
    {"label_LowGainKnob", 228, 129, 1200, "label_LowGainDisp", 253, 137, 29},
    {"label_HighFreqKnob", 308, 51, 1130, "label_HighFreqDisp", 333, 59, 30},
    {"label_HighMidFreqKnob", 308, 77, 1100, "label_HighMidFreqDisp", 333, 85, 30},
    {"label_LowMidFreqKnob", 308, 103, 900, "label_LowMidFreqDisp", 333, 111, 30},
    {"label_LowFreqKnob", 308, 129, 800, "label_LowFreqDisp", 333, 138, 30},
    {"label_HighMidQKnob", 388, 77, 1030, "label_HighMidQDisp", 413, 85, 30},
    {"label_LowMidQKnob", 388, 103, 1030, "label_LowMidQDisp", 413, 111, 30},
    {"label_ThresholdKnob", 607, 70, 1700, "label_ThresholdDisp", 638, 70, 30},
    {"label_RatioKnob", 689, 70, 700, "label_RatioDisp", 713, 70, 35},
    {"label_GainKnob", 769, 70, 700, "label_GainDisp", 799, 70, 30},
    {"label_AttackKnob", 607, 123, 700, "label_AttackDisp", 638, 123, 30},
    {"label_ReleaseKnob", 689, 123, 700, "label_ReleaseDisp", 715, 123, 30},
    {"label_PreDelayKnob", 870, 128, 700, "label_PreDelayDisp", 897, 136, 30},
    {"label_ReverbTimeKnob", 952, 128, 700, "label_ReverbTimeDisp", 979, 136, 30},
    {"label_ReverbDiffKnob", 1039, 128, 700, "label_ReverbDiffDisp", 1066, 136, 30},
};
// Suffixes of the reverb buttons in group order; the pB_Rev names, their 17-pixel y steps and
// buttonGroup_Reverb's member list all follow this order.
const char *const kReverbTypes[] = {"Hall", "Room", "Live", "Studio", "Plate"};
// Captions of the six status rows in grid row order: row r holds label_<caption> in column 0 and
// label_Int<caption> in column 1.
const char *const kStatusCaptions[] = {"DriverVersion", "FirmVersion", "Device",
                                       "ClockSource",   "SampleRate",  "DigitalInputStatus"};
// The mic-preamp stack's pages in index order, as initialPages expects them.
const char *const kPreAmpPages[] = {"PreAmp1xfs",         "PreAmp2xfs",
                                    "PreAmp4xFs",         "PreAmp1xfs_digital",
                                    "PreAmp2xfs_digital", "PreAmp4xfs_digital"};

// The table of named objects used by objectsWithClassAndParent, noOtherObjects, styleSheets and
// initialStates. The literal list holds 70 rows and the loops add 239 more: 30 strip stack rows,
// 36 knob rows, 5 reverb buttons, 12 status labels, 6 preamp pages, 100 line-out rows, 40 scene
// menus and actions and 10 other actions, 309 in all.
QList<Expected> expectedObjects()
{
    // The button groups and actions are expected directly under the window named MainWindow, not
    // under the page whose widgets they serve.
    QList<Expected> e = {
        {"centralWidget", "QWidget", "MainWindow"},
        {"verticalLayout", "QVBoxLayout", "centralWidget"},
        {"stackedWidget", "QStackedWidget", "centralWidget"},
        {"Mixer", "QWidget", "stackedWidget"},
        {"Interface", "QWidget", "stackedWidget"},
        {"Output", "QWidget", "stackedWidget"},
        {"pB_ToInterfaceFromMixer", "QPushButton", "Mixer"},
        {"pB_ToOutputFromMixer", "QPushButton", "Mixer"},
        {"pB_ToMixerFromInterface", "QPushButton", "Interface"},
        {"pB_ToOutputFromInterface", "QPushButton", "Interface"},
        {"pB_ToMixerFromOutput", "QPushButton", "Output"},
        {"pB_ToInterfaceFromOutput", "QPushButton", "Output"},
        {"label_MixerModeDisp", "QLabel", "Mixer"},
        {"label_InterfaceModeDisp", "QLabel", "Interface"},
        {"sW_master", "QStackedWidget", "Mixer"},
        {"master_dummy", "QWidget", "sW_master"},
        {"master_ch", "QWidget", "sW_master"},
        {"label_Equalizer", "DrawEq", "Mixer"},
        {"label_Compressor", "DrawCompressor", "Mixer"},
        {"pB_LowCutFilter", "QPushButton", "Mixer"},
        {"label_GRMeter", "QLabel", "Mixer"},
        {"label_RvbPicture", "QLabel", "Mixer"},
        {"label_Reverb", "DrawReverb", "Mixer"},
        {"label_EffectDisable", "QLabel", "Mixer"},
        {"buttonGroup_Reverb", "QButtonGroup", "MainWindow"},
        {"widget", "QWidget", "Interface"},
        {"hS_BufferSize", "QSlider", "widget"},
        {"layoutWidget1", "QWidget", "widget"},
        {"gridLayout", "QGridLayout", "layoutWidget1"},
        {"layoutWidget", "QWidget", "widget"},
        {"gridLayout_2", "QGridLayout", "layoutWidget"},
        {"label_SampleClockSource", "QLabel", "layoutWidget"},
        {"cB_SampleClockSource", "QComboBox", "layoutWidget"},
        {"label_InternalSampleRate", "QLabel", "layoutWidget"},
        {"cB_InternalSampleRate", "QComboBox", "layoutWidget"},
        {"label_DigitalOutput", "QLabel", "layoutWidget"},
        {"cB_DigitalOutput", "QComboBox", "layoutWidget"},
        {"layoutWidget2", "QWidget", "widget"},
        {"horizontalLayout", "QHBoxLayout", "layoutWidget2"},
        {"label_AudioPeformance", "QLabel", "layoutWidget2"},
        {"label_BufferSizeDisp", "QLabel", "layoutWidget2"},
        {"rB_Coaxial", "QRadioButton", "widget"},
        {"rB_Optical", "QRadioButton", "widget"},
        {"buttonGroup_DigitalInputFor4xFs", "QButtonGroup", "MainWindow"},
        {"label_DigitalInputFor4xFs", "QLabel", "widget"},
        {"rB_MixerTrueBypass_off", "QRadioButton", "widget"},
        {"label_MixerTrueBypass", "QLabel", "widget"},
        {"rB_MixerTrueBypass_on", "QRadioButton", "widget"},
        {"label_KxBackPicture", "QLabel", "Interface"},
        {"label_Interface_Asio", "QLabel", "Interface"},
        {"label_Interface_Holm", "QLabel", "Interface"},
        {"label_Interface_App", "QLabel", "Interface"},
        {"label_VarnelURL", "QLabel", "Interface"},
        {"stackedWidget_Output", "QStackedWidget", "Output"},
        {"AduioInterfaceMode", "QWidget", "stackedWidget_Output"},
        {"pB_ToStereoBus", "QPushButton", "AduioInterfaceMode"},
        {"cB_ToStereoBus", "QCheckBox", "AduioInterfaceMode"},
        {"DigitalMixerMode", "QWidget", "stackedWidget_Output"},
        {"MicPreAmpMode", "QWidget", "stackedWidget_Output"},
        {"pB_OutputSettings", "QPushButton", "MicPreAmpMode"},
        {"stackedWidget_PreAmp", "QStackedWidget", "MicPreAmpMode"},
        {"gB_InputsMode", "QGroupBox", "MicPreAmpMode"},
        {"rB_DigitalInputs", "QRadioButton", "gB_InputsMode"},
        {"rB_AnalogInputs", "QRadioButton", "gB_InputsMode"},
        {"menuBar", "QMenuBar", "MainWindow"},
        {"menuFile", "QMenu", "menuBar"},
        {"menuSceneMemory", "QMenu", "menuBar"},
        {"menuHelp", "QMenu", "menuBar"},
        {"menuAbout", "QMenu", "menuHelp"},
        {"menuVarnel_Website", "QMenu", "menuHelp"},
    };
    // Each pair stack sits on the Mixer page and holds a mono and a stereo page; "1_2" gives
    // sW_channel1_2 with pages mono1_2 and stereo1_2.
    for (const char *pair : kPairs) {
        const QString stack = QStringLiteral("sW_channel") + QLatin1String(pair);
        e.append({stack, "QStackedWidget", "Mixer"});
        e.append({QStringLiteral("mono") + QLatin1String(pair), "QWidget", stack});
        e.append({QStringLiteral("stereo") + QLatin1String(pair), "QWidget", stack});
    }
    // Every knob and its display are direct children of Mixer, matching the Mixer row of
    // childrenOrder.
    for (const EditorKnob &k : kEditorKnobs) {
        e.append({k.knob, "DialControl", "Mixer"});
        e.append({k.display, "QLabel", "Mixer"});
    }
    for (const char *type : kReverbTypes)
        e.append({QStringLiteral("pB_Rev") + QLatin1String(type), "QPushButton", "Mixer"});
    // Both labels of a status row live under layoutWidget1, the widget that carries gridLayout.
    for (const char *caption : kStatusCaptions) {
        e.append({QStringLiteral("label_") + QLatin1String(caption), "QLabel", "layoutWidget1"});
        e.append({QStringLiteral("label_Int") + QLatin1String(caption), "QLabel", "layoutWidget1"});
    }
    for (const char *page : kPreAmpPages)
        e.append({page, "QWidget", "stackedWidget_PreAmp"});
    // For each output n: a name field on Mixer and, on each routing page, a combo box and an arrow
    // label; the digital-mixer names carry the suffixes _DM and _2.
    for (int n = 1; n <= 20; ++n) {
        e.append({QStringLiteral("lineEdit_ch%1").arg(n), "QLineEdit", "Mixer"});
        e.append({QStringLiteral("cB_LineOut%1").arg(n), "QComboBox", "AduioInterfaceMode"});
        e.append({QStringLiteral("label_LineOut%1Arrow").arg(n), "QLabel", "AduioInterfaceMode"});
        e.append({QStringLiteral("cB_LineOut%1_DM").arg(n), "QComboBox", "DigitalMixerMode"});
        e.append({QStringLiteral("label_LineOut%1Arrow_2").arg(n), "QLabel", "DigitalMixerMode"});
    }
    // Each scene slot gets its own submenu under menuSceneMemory and three actions whose names put
    // the verb first, e.g. actionRename_10.
    for (int slot = 1; slot <= 10; ++slot) {
        e.append({QStringLiteral("menuSceneMemory%1").arg(slot), "QMenu", "menuSceneMemory"});
        for (const char *verb : {"Save", "Load", "Rename"})
            e.append({QStringLiteral("action%1_%2").arg(QLatin1String(verb)).arg(slot), "QAction",
                      "MainWindow"});
    }
    // Ten single actions; with the thirty scene actions they make the forty QAction rows.
    for (const char *action :
         {"actionSettings_Reset", "actionMinimize", "actionClose", "actionInitialize_Memory",
          "actionInitialize_Reverb", "actionSaveIntoTheUnit", "actionLicense", "actionUpdate",
          "actionProduct_Information", "actionFAQs"})
        e.append({action, "QAction", "MainWindow"});
    return e;
}

// Every rectangle the description gives, relative to the parent.
QList<QPair<QString, QRect>> expectedRects()
{
    // Rectangles as QWidget::geometry reports them, relative to the parent widget; rectangles
    // compares each one exactly.
    QList<QPair<QString, QRect>> r = {
        {"pB_ToInterfaceFromMixer", {180, 0, 130, 30}},
        {"pB_ToOutputFromMixer", {322, 0, 130, 30}},
        {"pB_ToMixerFromInterface", {33, 0, 130, 30}},
        {"pB_ToOutputFromInterface", {324, 0, 130, 30}},
        {"pB_ToMixerFromOutput", {32, 0, 130, 30}},
        {"pB_ToInterfaceFromOutput", {180, 0, 130, 30}},
        {"label_MixerModeDisp", {914, 9, 200, 18}},
        {"label_InterfaceModeDisp", {914, 9, 200, 18}},
        {"sW_master", {1177, 150, 81, 541}},
        {"label_Equalizer", {22, 67, 136, 77}},
        {"label_Compressor", {479, 69, 63, 69}},
        {"pB_LowCutFilter", {411, 135, 31, 14}},
        {"label_GRMeter", {574, 73, 5, 0}},
        {"label_RvbPicture", {1104, 62, 90, 81}},
        {"label_Reverb", {873, 63, 220, 49}},
        {"label_EffectDisable", {0, 41, 1260, 115}},
        {"lineEdit_ch14", {769, 676, 60, 16}},
        {"widget", {130, 100, 1071, 321}},
        {"hS_BufferSize", {420, 280, 581, 19}},
        {"layoutWidget1", {1, 11, 381, 231}},
        {"layoutWidget", {422, 8, 639, 121}},
        {"layoutWidget2", {420, 240, 241, 41}},
        {"rB_Coaxial", {720, 154, 92, 20}},
        {"rB_Optical", {830, 154, 121, 20}},
        {"label_DigitalInputFor4xFs", {422, 151, 281, 23}},
        {"rB_MixerTrueBypass_off", {830, 200, 121, 20}},
        {"label_MixerTrueBypass", {422, 197, 281, 23}},
        {"rB_MixerTrueBypass_on", {720, 200, 92, 20}},
        {"label_KxBackPicture", {40, 469, 1190, 161}},
        {"label_Interface_Asio", {909, 676, 341, 30}},
        {"label_Interface_Holm", {950, 669, 300, 16}},
        {"label_Interface_App", {949, 652, 300, 16}},
        {"label_VarnelURL", {1070, 30, 181, 41}},
        {"stackedWidget_Output", {0, 0, 1280, 720}},
        {"pB_ToStereoBus", {3, 644, 400, 56}},
        {"cB_ToStereoBus", {150, 600, 200, 16}},
        {"pB_OutputSettings", {940, 140, 181, 511}},
        {"stackedWidget_PreAmp", {0, 0, 1260, 700}},
        {"gB_InputsMode", {20, 50, 161, 91}},
        {"rB_DigitalInputs", {10, 60, 121, 16}},
        {"rB_AnalogInputs", {10, 35, 121, 16}},
        {"menuBar", {0, 0, 1260, 24}},
    };
    // The pair stacks step 118 to the right from x 5: i 9 gives x 1067, so the last stack's right
    // edge is 1067 + 116 - 1 = 1182, as the end of rectangles checks.
    for (int i = 0; i < 10; ++i)
        r.append({QStringLiteral("sW_channel") + QLatin1String(kPairs[i]),
                  {5 + 118 * i, 150, 116, 531}});
    // Every knob is 18 by 18 and every display 11 high; only positions and display widths vary by
    // row.
    for (const EditorKnob &k : kEditorKnobs) {
        r.append({k.knob, {k.x, k.y, 18, 18}});
        r.append({k.display, {k.dx, k.dy, k.dw, 11}});
    }
    // Reverb buttons lie 17 apart from y 63: pB_RevPlate, the fifth, sits at y 131.
    for (int i = 0; i < 5; ++i)
        r.append({QStringLiteral("pB_Rev") + QLatin1String(kReverbTypes[i]),
                  {1199, 63 + 17 * i, 50, 13}});
    for (int n = 1; n <= 20; ++n) {
        // Name field 14 is the one off the 59-pixel grid; the grid would put it at x 771, and its
        // row in the literal table gives x 769 and width 60.
        if (n != 14)
            r.append({QStringLiteral("lineEdit_ch%1").arg(n), {4 + 59 * (n - 1), 676, 58, 16}});
        // Audio-interface boxes step 25 down from y 148, so output 20's is at y 623; the
        // digital-mixer boxes start 24 lower, at 172.
        r.append({QStringLiteral("cB_LineOut%1").arg(n), {1017, 148 + 25 * (n - 1), 95, 15}});
        r.append({QStringLiteral("label_LineOut%1Arrow").arg(n), {352, kArrowY[n - 1], 590, 20}});
        r.append({QStringLiteral("cB_LineOut%1_DM").arg(n), {1019, 172 + 25 * (n - 1), 92, 15}});
        r.append(
            {QStringLiteral("label_LineOut%1Arrow_2").arg(n), {353, kArrowDmY[n - 1], 590, 20}});
    }
    return r;
}

// Every style sheet the description gives; widgets of the form absent from
// this table must have none.
QMap<QString, QString> expectedStyles()
{
    // An entry of "" demands an empty sheet, the same outcome as leaving that widget out of the
    // table.
    QMap<QString, QString> s = {
        {"centralWidget", ""},
        {"stackedWidget", "background-color: rgba(255, 255, 255, 0);\nfont-family: Arial;\n"},
        {"Mixer", "background-image: url(:/Resource/Tova_mixer_back.png);\n\n"},
        {"Interface", "background-image: url(:/Resource/Tova_back-interface.png);\n"},
        {"Output", "background-image: url(:/Resource/Tova_output_D-Mixer-1_20140606.png);\n"},
        {"sW_master", kTransparent},
        {"label_Equalizer", kGraph + QStringLiteral("16px;")},
        {"label_Compressor", kGraph + QStringLiteral("15px;")},
        {"label_RvbPicture", kTransparent},
        {"label_Reverb", kTransparent},
        {"label_EffectDisable", ""},
        {"widget", "background-image: url(:/Resource/trans.png);\n"},
        {"label_IntDigitalInputStatus", kStatusCaption},
        {"label_SampleClockSource", kSettingCaption},
        {"label_InternalSampleRate", kSettingCaption},
        {"label_DigitalOutput", kSettingCaption},
        {"label_MixerTrueBypass", kSettingCaption},
        {"label_DigitalInputFor4xFs", "color: rgb(170, 170, 255);\nfont-size: 18px"},
        {"cB_SampleClockSource", kSettingCombo},
        {"cB_InternalSampleRate", kSettingCombo},
        {"cB_DigitalOutput", kSettingCombo + QStringLiteral("\n")},
        {"label_AudioPeformance", kStatusCaption},
        {"label_BufferSizeDisp", kStatusValue},
        {"rB_Coaxial", kSettingRadio},
        {"rB_Optical", kSettingRadio},
        {"rB_MixerTrueBypass_off", kSettingRadio},
        {"rB_MixerTrueBypass_on", kSettingRadio},
        {"label_KxBackPicture", kTransparent},
        {"label_Interface_Asio", kCreditLine},
        {"label_Interface_Holm", kCreditLine},
        {"label_Interface_App", kCreditLine},
        {"label_VarnelURL", "background-image: url(:/Resource/trans.png);\n\n\n"},
        {"stackedWidget_Output", ""},
        {"AduioInterfaceMode", "background-image: url(:/Resource/Tova_output_A-IF.png);"},
        {"pB_ToStereoBus", kTransparent},
        {"cB_ToStereoBus",
         "background-image: url(:/Resource/trans.png);\ncolor: rgb(255, 255, 255);"},
        {"DigitalMixerMode", "background-image: url(:/Resource/Tova_output_D-Mixer.png);"},
        {"MicPreAmpMode", ""},
        {"pB_OutputSettings", kTransparent},
        {"PreAmp1xfs", "background-image: url(:/Resource/Tova_output_M-Pre.png);"},
        {"PreAmp2xfs", "background-image: url(:/Resource/Tova_output_M-Pre_2xfs.png);"},
        {"PreAmp4xFs", "background-image: url(:/Resource/Tova_output_M-Pre_4xfs.png);"},
        {"PreAmp1xfs_digital", "background-image: url(:/Resource/Tova_output_M-Pre_D.png);"},
        {"PreAmp2xfs_digital", "background-image: url(:/Resource/Tova_output_M-Pre_D_2xfs.png);"},
        {"PreAmp4xfs_digital", "background-image: url(:/Resource/Tova_output_M-Pre_D_4xfs.png);"},
        {"gB_InputsMode",
         QStringLiteral("background-image: url(:/Resource/trans.png);\ncolor: rgb(255, "
                        "255, 255);\nfont: 11pt \"%1\";\nfont-size:15px;")
             .arg(kMeiryo)},
        {"rB_DigitalInputs", QStringLiteral("font: 10pt \"%1\";\nfont-size: 13px;").arg(kMeiryo)},
        {"rB_AnalogInputs", QStringLiteral("font: 10pt \"%1\";\nfont-size: 13px;").arg(kMeiryo)},
    };
    // Builds the page buttons' names from every ordered pair of different pages, target before
    // source: page Mixer with target Interface gives pB_ToInterfaceFromMixer, six names in all.
    for (const char *page : {"Mixer", "Interface", "Output"})
        for (const char *to : {"Mixer", "Interface", "Output"})
            if (qstrcmp(page, to) != 0)
                s.insert(
                    QStringLiteral("pB_To%1From%2").arg(QLatin1String(to), QLatin1String(page)),
                    kPageButton);
    for (const char *pair : kPairs)
        s.insert(QStringLiteral("sW_channel") + QLatin1String(pair), kTransparent);
    for (const EditorKnob &k : kEditorKnobs) {
        s.insert(k.knob, kTransparent);
        s.insert(k.display, kKnobDisplay);
    }
    for (const char *type : kReverbTypes)
        s.insert(QStringLiteral("pB_Rev") + QLatin1String(type), kTransparent);
    // Every status caption gets the caption sheet; the value labels get kStatusValue unless the
    // literal table already set them.
    for (const char *caption : kStatusCaptions) {
        s.insert(QStringLiteral("label_") + QLatin1String(caption), kStatusCaption);
        // label_IntDigitalInputStatus already holds kStatusCaption from the literal table, so this
        // check keeps that entry instead of overwriting it with kStatusValue.
        if (!s.contains(QStringLiteral("label_Int") + QLatin1String(caption)))
            s.insert(QStringLiteral("label_Int") + QLatin1String(caption), kStatusValue);
    }
    const QString nameField =
        QStringLiteral("background-image: url(:/Resource/trans.png);\ncolor: rgb(255, 170, 0);");
    for (int n = 1; n <= 20; ++n) {
        // Name fields 1 and 2 carry one extra trailing newline; the other eighteen end without it.
        s.insert(QStringLiteral("lineEdit_ch%1").arg(n),
                 n <= 2 ? nameField + QLatin1Char('\n') : nameField);
        // Only audio-interface box 5 ends with an extra newline; the digital-mixer boxes all use
        // kRouting unchanged.
        s.insert(QStringLiteral("cB_LineOut%1").arg(n),
                 n == 5 ? kRouting + QLatin1Char('\n') : kRouting);
        s.insert(QStringLiteral("cB_LineOut%1_DM").arg(n), kRouting);
        s.insert(QStringLiteral("label_LineOut%1Arrow").arg(n), kTransparent);
        s.insert(QStringLiteral("label_LineOut%1Arrow_2").arg(n), kTransparent);
    }
    return s;
}

// Label pictures; labels absent from this table show none.
QMap<QString, QString> expectedPictures()
{
    // Paths are relative to the resource folder; labelPictures adds the prefix with res.
    QMap<QString, QString> p = {
        {"label_MixerModeDisp", "track/mode/mode_audio-interface.png"},
        {"label_InterfaceModeDisp", "track/mode/mode_audio-interface.png"},
        {"label_GRMeter", "track/GR_passive.png"},
        {"label_RvbPicture", "Reverb/Rvb_hall.png"},
        {"label_EffectDisable", "Tova_mixer_disable.png"},
        {"label_KxBackPicture", "Rear.png"},
    };
    // The knob picture is picked by the row's clock field: label_HighGainKnob, clock 1200, gives
    // "track/knob_s/knob-s_1200.png".
    for (const EditorKnob &k : kEditorKnobs)
        p.insert(k.knob, QStringLiteral("track/knob_s/knob-s_%1.png").arg(k.clock));
    for (int n = 1; n <= 20; ++n) {
        // Audio-interface arrows take their output number: output 3's picture name ends in
        // "_cp3.png".
        p.insert(QStringLiteral("label_LineOut%1Arrow").arg(n),
                 QStringLiteral("arrow_Tova_A-IF/arrow_Tova_A-IF_cp%1.png").arg(n));
        // Digital-mixer arrows take the route of their preset: output 7 has preset 2, kRouteDm[2]
        // is "aux1", so its picture name ends in "_aux1.png".
        p.insert(QStringLiteral("label_LineOut%1Arrow_2").arg(n),
                 QStringLiteral("arrow_Tova_D-Mixer/arrow_Tova_D-Mixer_%1.png")
                     .arg(QLatin1String(kRouteDm[kPresetDm[n - 1]])));
    }
    return p;
}

// Widgets on the pages of the strip stacks and of the master strip stack:
// the strip tests (tests/form_strips) pin those, both ways.
bool onStripPage(const QObject *o)
{
    // Walks up from the object's parent, checking each ancestor's parent: a widget on mono1_2
    // finds p = mono1_2, whose parent sW_channel1_2 matches. A page itself does not match, since
    // its first p is the stack, whose parent is Mixer, so pages stay in the object checks. The
    // walk ends at the first ancestor without a parent.
    for (const QObject *p = o->parent(); p && p->parent(); p = p->parent()) {
        const QString stack = p->parent()->objectName();
        if (stack.startsWith(QLatin1String("sW_channel")) || stack == QLatin1String("sW_master"))
            return true;
    }
    return false;
}

// Keeps only widgets, in children() order, so layouts, button groups and actions among the
// children stay out of the order comparisons.
QStringList names(const QObjectList &objects)
{
    QStringList out;
    for (const QObject *o : objects)
        if (o->isWidgetType())
            out << o->objectName();
    return out;
}

// The items of a menu bar or menu: object names, "-" for a separator.
QStringList menuItems(const QWidget *menu)
{
    QStringList out;
    // A submenu's entry is reported by the submenu's object name, so nesting shows as e.g.
    // "menuAbout" in the parent's list.
    for (const QAction *a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("-")
                : a->menu()      ? a->menu()->objectName()
                                 : a->objectName());
    return out;
}

// Each image comparison passes both sides through this, so QCOMPARE sees two images in the same
// format.
QImage argb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// initTestCase builds the form once on the member window; the later slots only read that window
// and its parts, while windowName builds a second form on a window of its own.
class TestFormBuild : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void objectsWithClassAndParent();
    void noOtherObjects();
    void childrenOrder_data();
    void childrenOrder();
    void rectangles();
    void styleSheets();
    void labelPictures();
    void alignments();
    void icons_data();
    void icons();
    void stereoBusButtonCheckedAndDisabledShowsNothing();
    void initialStates();
    void buttonGroups();
    void initialPages();
    void lineOutItemsAndPresets();
    void lineOutPresetsAreTheStoreDefaults();
    void interfaceBoxesAndLayouts();
    void nameFields();
    void menus();
    void frameSizes();
    void windowName();
    void onlyTheExpectedMessage();

private:
    // Finds a descendant of the window by name; null both when none exists and when more than one
    // shares the name.
    QObject *object(const QString &name) const;
    template <typename T>
    T *widget(const QString &name) const
    {
        // Null also when the object is not a T, so a wrong class fails the QVERIFY that follows
        // each lookup.
        return qobject_cast<T *>(object(name));
    }

    // Built bare with the test object and filled by kxSetupMainWindowForm in initTestCase.
    QMainWindow m_window;
    Ui_MainWindow m_ui;
    // Warnings and critical messages other than the expected one, captured while initTestCase
    // builds, shows and paints.
    QStringList m_messages;
    // How often the expected missing-picture message appeared; onlyTheExpectedMessage requires at
    // least one.
    int m_missingPictureMessages = 0;
};

// findChildren searches the whole tree, so a name must be unique across all pages, not just within
// one; a duplicate yields null, which every caller treats as a failure.
QObject *TestFormBuild::object(const QString &name) const
{
    const QList<QObject *> found = m_window.findChildren<QObject *>(name);
    return found.size() == 1 ? found.front() : nullptr;
}

void TestFormBuild::initTestCase()
{
    // The same call lineOutPresetsAreTheStoreDefaults makes before reading the store, made here
    // before the form is built.
    clearSettings();
    // The log lives until this slot returns, so it holds only the messages of building, showing
    // and painting; its destructor reinstalls the previous handler.
    MessageLog log;
    kxSetupMainWindowForm(m_ui, &m_window);
    m_window.show();
    // Fails the whole case if the window is never exposed; the grabs below then render a shown
    // window.
    QVERIFY(QTest::qWaitForWindowExposed(&m_window));
    // Paint every page, routing page and mic-preamp page once.
    for (int page = 0; page < 3; ++page) {
        // Each pass shows one page of the outer stack; the inner loops then choose routing and
        // preamp pages.
        m_ui.stackedWidget->setCurrentIndex(page);
        // Only Output, index 2, has routing pages to visit, so Mixer and Interface are grabbed
        // once each.
        for (int routing = 0; routing < (page == 2 ? 3 : 1); ++routing) {
            m_ui.stackedWidget_Output->setCurrentIndex(routing);
            // Only the third routing page, MicPreAmpMode, holds the six preamp pages; in all, 1 +
            // 1 + 1 + 1 + 6 = 10 grabs.
            for (int pre = 0; pre < (routing == 2 ? 6 : 1); ++pre) {
                m_ui.stackedWidget_PreAmp->setCurrentIndex(pre);
                // grab renders the window with its current pages, which is when style sheets are
                // applied and the missing Output picture is reported.
                QVERIFY(!m_window.grab().isNull());
            }
        }
    }
    // Puts all three stacks back on their first page, which initialPages expects; otherwise
    // stackedWidget would stay at 2, stackedWidget_Output at 2 and stackedWidget_PreAmp at 5.
    m_ui.stackedWidget_PreAmp->setCurrentIndex(0);
    m_ui.stackedWidget_Output->setCurrentIndex(0);
    m_ui.stackedWidget->setCurrentIndex(0);
    // The results are copied out here because the log is destroyed when the slot returns.
    m_messages = log.unexpected();
    m_missingPictureMessages = log.count(kMissingOutputPicture);
}

void TestFormBuild::objectsWithClassAndParent()
{
    const QList<Expected> expected = expectedObjects();
    // 70 literal rows plus 239 from the loops; a changed table shows here before any per-object
    // check.
    QCOMPARE(expected.size(), 309); // and the spacer item, which is no object
    for (const Expected &e : expected) {
        // object gives null for a duplicate as well, so this also proves each name is unique in
        // the window.
        const QObject *o = object(e.name);
        QVERIFY2(o, qPrintable(e.name + QStringLiteral(": missing or not unique")));
        QCOMPARE(QString::fromLatin1(o->metaObject()->className()), e.cls);
        QVERIFY2(o->parent(), qPrintable(e.name));
        // The parent is compared by name, which is why the window's own name, MainWindow, appears
        // as a parent in the table.
        QCOMPARE(o->parent()->objectName(), e.parent);
    }
    QCOMPARE(m_ui.centralWidget->objectName(), QStringLiteral("centralWidget"));
    // The spacer is a layout item, not a QObject, so it is reached through m_ui rather than by
    // name.
    QCOMPARE(m_ui.horizontalSpacer->sizeHint(), QSize(40, 20));
    QCOMPARE(m_ui.horizontalSpacer->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(m_ui.horizontalSpacer->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
}

// Both ways: the window holds no named object the description does not give
// (Qt's own helpers are named "qt_..." or "_..."; the strip pages' widgets
// are the strip tests' to pin).
void TestFormBuild::noOtherObjects()
{
    // Names only; class and parent are objectsWithClassAndParent's checks.
    QSet<QString> expected;
    for (const Expected &e : expectedObjects())
        expected.insert(e.name);
    // Visits every descendant at any depth; unnamed objects, Qt's own and strip-page widgets are
    // skipped below.
    for (const QObject *o : m_window.findChildren<QObject *>()) {
        const QString name = o->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) ||
            name.startsWith(QLatin1Char('_')) || onStripPage(o))
            continue;
        QVERIFY2(expected.contains(name), qPrintable(QStringLiteral("unexpected object ") + name));
    }
}

void TestFormBuild::childrenOrder_data()
{
    // children() lists widgets bottom first, since raising a widget moves it to the end of the
    // list and lowering moves it to the front.
    QTest::addColumn<QString>("container");
    QTest::addColumn<QStringList>("order"); // stacking order, bottom first
    QStringList mixer{"label_EffectDisable",
                      "pB_ToInterfaceFromMixer",
                      "sW_channel1_2",
                      "pB_ToOutputFromMixer",
                      "sW_channel3_4",
                      "sW_channel5_6",
                      "sW_channel7_8",
                      "sW_channel9_10",
                      "sW_master",
                      "label_HighGainKnob",
                      "label_HighGainDisp",
                      "label_HighMidGainKnob",
                      "label_HighMidGainDisp",
                      "label_LowMidGainKnob",
                      "label_LowMidGainDisp",
                      "label_LowGainKnob",
                      "label_LowGainDisp",
                      "label_HighFreqKnob",
                      "label_HighFreqDisp",
                      "label_HighMidFreqDisp",
                      "label_HighMidFreqKnob",
                      "label_LowMidFreqDisp",
                      "label_LowMidFreqKnob",
                      "label_LowFreqDisp",
                      "label_LowFreqKnob",
                      "label_HighMidQDisp",
                      "label_HighMidQKnob",
                      "label_LowMidQDisp",
                      "label_LowMidQKnob",
                      "label_ThresholdDisp",
                      "label_ThresholdKnob",
                      "label_RatioDisp",
                      "label_RatioKnob",
                      "label_GainDisp",
                      "label_GainKnob",
                      "label_AttackDisp",
                      "label_AttackKnob",
                      "label_ReleaseDisp",
                      "label_ReleaseKnob",
                      "lineEdit_ch1",
                      "lineEdit_ch2",
                      "lineEdit_ch4",
                      "lineEdit_ch3",
                      "lineEdit_ch6",
                      "lineEdit_ch7",
                      "lineEdit_ch5",
                      "lineEdit_ch8",
                      "lineEdit_ch15",
                      "lineEdit_ch16",
                      "lineEdit_ch14",
                      "lineEdit_ch10",
                      "lineEdit_ch11",
                      "lineEdit_ch13",
                      "lineEdit_ch9",
                      "lineEdit_ch12",
                      "label_Compressor",
                      "sW_channelSP1_2",
                      "sW_channelAdat1_2",
                      "sW_channelAdat3_4",
                      "label_MixerModeDisp",
                      "label_Equalizer",
                      "pB_LowCutFilter",
                      "label_GRMeter",
                      "sW_channelAdat5_6",
                      "sW_channelAdat7_8",
                      "lineEdit_ch18",
                      "lineEdit_ch17",
                      "lineEdit_ch20",
                      "lineEdit_ch19",
                      "pB_RevHall",
                      "pB_RevRoom",
                      "pB_RevLive",
                      "pB_RevStudio",
                      "pB_RevPlate",
                      "label_PreDelayKnob",
                      "label_ReverbTimeKnob",
                      "label_PreDelayDisp",
                      "label_ReverbTimeDisp",
                      "label_RvbPicture",
                      "label_Reverb",
                      "label_ReverbDiffKnob",
                      "label_ReverbDiffDisp"};
    // Guards the hand-written list: 10 pair stacks, sW_master, 36 knob rows, 20 name fields, 5
    // reverb buttons, 2 page buttons and 8 other labels and buttons make 82, every widget the
    // object table puts on Mixer.
    QCOMPARE(mixer.size(), 82);
    QTest::newRow("Mixer") << "Mixer" << mixer;
    QTest::newRow("Interface") << "Interface"
                               << QStringList{"widget",
                                              "pB_ToMixerFromInterface",
                                              "pB_ToOutputFromInterface",
                                              "label_InterfaceModeDisp",
                                              "label_KxBackPicture",
                                              "label_Interface_Asio",
                                              "label_Interface_Holm",
                                              "label_Interface_App",
                                              "label_VarnelURL"};
    QTest::newRow("widget") << "widget"
                            << QStringList{"hS_BufferSize",
                                           "layoutWidget1",
                                           "layoutWidget",
                                           "layoutWidget2",
                                           "rB_Coaxial",
                                           "rB_Optical",
                                           "label_DigitalInputFor4xFs",
                                           "rB_MixerTrueBypass_off",
                                           "label_MixerTrueBypass",
                                           "rB_MixerTrueBypass_on"};
    QTest::newRow("Output") << "Output"
                            << QStringList{"stackedWidget_Output", "pB_ToInterfaceFromOutput",
                                           "pB_ToMixerFromOutput"};
    // The button lies above the picture stack, so a click in its area reaches it.
    QTest::newRow("MicPreAmpMode")
        << "MicPreAmpMode"
        << QStringList{"stackedWidget_PreAmp", "pB_OutputSettings", "gB_InputsMode"};
    // Box 1 comes before all twenty arrows and so lies beneath them; the other nineteen boxes
    // follow the arrows and lie above them.
    QStringList audioInterface{"cB_LineOut1"};
    for (int n : {1, 2, 4, 3, 6, 5, 7, 8, 10, 16, 13, 15, 9, 11, 12, 14, 18, 20, 17, 19})
        audioInterface << QStringLiteral("label_LineOut%1Arrow").arg(n);
    for (int n : {2, 4, 3, 6, 5, 8, 10, 12, 11, 7, 9, 14, 16, 18, 17, 13, 15, 19, 20})
        audioInterface << QStringLiteral("cB_LineOut%1").arg(n);
    audioInterface << QStringLiteral("pB_ToStereoBus") << QStringLiteral("cB_ToStereoBus");
    QTest::newRow("AduioInterfaceMode") << "AduioInterfaceMode" << audioInterface;
    QStringList digitalMixer;
    // Here all twenty arrows come first, so every digital-mixer box lies above every arrow.
    for (int n : {15, 8, 2, 13, 12, 10, 20, 5, 17, 16, 6, 11, 4, 1, 19, 7, 9, 3, 18, 14})
        digitalMixer << QStringLiteral("label_LineOut%1Arrow_2").arg(n);
    for (int n : {1, 2, 3, 4, 7, 8, 5, 6, 11, 12, 13, 14, 16, 9, 10, 15, 19, 20, 17, 18})
        digitalMixer << QStringLiteral("cB_LineOut%1_DM").arg(n);
    QTest::newRow("DigitalMixerMode") << "DigitalMixerMode" << digitalMixer;
}

void TestFormBuild::childrenOrder()
{
    QFETCH(QString, container);
    QFETCH(QStringList, order);
    const QObject *c = object(container);
    QVERIFY(c);
    // Compares whole lists, so a widget missing, extra or moved fails the row.
    QCOMPARE(names(c->children()), order);
}

void TestFormBuild::rectangles()
{
    // Collects every misplaced widget before failing, so one run reports all of them with their
    // actual rectangles.
    QStringList misplaced;
    for (const auto &[name, rect] : expectedRects()) {
        const QWidget *w = widget<QWidget>(name);
        QVERIFY2(w, qPrintable(name));
        // QRect equality compares position and size together; any one of the four values differing
        // counts as misplaced.
        if (w->geometry() != rect)
            misplaced << QStringLiteral("%1 at %2,%3 %4x%5")
                             .arg(name)
                             .arg(w->x())
                             .arg(w->y())
                             .arg(w->width())
                             .arg(w->height());
    }
    QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join(QStringLiteral("; "))));
    // The master stack's leftmost six columns lie under the last pair stack.
    QCOMPARE(m_ui.sW_channelAdat7_8->geometry().right(), 1182);
}

void TestFormBuild::styleSheets()
{
    // First direction: each listed widget holds exactly the listed sheet.
    const QMap<QString, QString> expected = expectedStyles();
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QWidget *w = widget<QWidget>(it.key());
        QVERIFY2(w, qPrintable(it.key()));
        QCOMPARE(w->styleSheet(), it.value());
    }
    // Second direction: every other widget of the object table holds none; objects that are not
    // widgets come back null from widget and are skipped.
    for (const Expected &e : expectedObjects()) {
        const QWidget *w = widget<QWidget>(e.name);
        if (w && !expected.contains(e.name))
            QVERIFY2(w->styleSheet().isEmpty(),
                     qPrintable(e.name + QStringLiteral(" has a style")));
    }
    // A sheet on the window itself would reach every page, so it must be empty too.
    QVERIFY(m_window.styleSheet().isEmpty());
}

void TestFormBuild::labelPictures()
{
    const QMap<QString, QString> expected = expectedPictures();
    for (const QLabel *label : m_window.findChildren<QLabel *>()) {
        const QString name = label->objectName();
        // Strip-page labels are left to the strip tests, which check them both ways.
        if (onStripPage(label))
            continue;
        // A listed label must show its picture and an unlisted named label must show none; unnamed
        // labels are not checked.
        if (expected.contains(name))
            QVERIFY2(showsPicture(label, res(expected.value(name))), qPrintable(name));
        else if (!name.isEmpty())
            QVERIFY2(label->pixmap(Qt::ReturnByValue).isNull(),
                     qPrintable(name + QStringLiteral(" shows a picture")));
    }
    // label_RvbPicture scales its picture to the label's size; the rear-panel picture does not.
    QVERIFY(m_ui.label_RvbPicture->hasScaledContents());
    QVERIFY(!m_ui.label_KxBackPicture->hasScaledContents());
    // The arrow pictures sit at the right end of their labels, by the combo boxes.
    QCOMPARE(m_ui.label_LineOut3Arrow->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(m_ui.label_LineOut20Arrow_2->layoutDirection(), Qt::RightToLeft);
}

void TestFormBuild::alignments()
{
    // AlignCenter covers both horizontal and vertical centring.
    const Qt::Alignment centre = Qt::AlignCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    QList<QPair<QString, Qt::Alignment>> rows = {
        {"label_Equalizer", Qt::AlignLeft | Qt::AlignTop},
        {"label_Compressor", Qt::AlignLeft | Qt::AlignTop},
        {"label_GRMeter", Qt::AlignLeft | Qt::AlignBottom},
        {"label_InternalSampleRate", Qt::AlignLeft | Qt::AlignVCenter},
        {"label_BufferSizeDisp", right},
        {"label_KxBackPicture", centre},
        {"label_Interface_Asio", right},
        {"label_Interface_Holm", right},
        {"label_Interface_App", right},
        {"label_VarnelURL", right},
    };
    for (const EditorKnob &k : kEditorKnobs) {
        rows.append({k.knob, centre});
        rows.append({k.display, centre});
    }
    for (const auto &[name, alignment] : rows) {
        const QLabel *label = widget<QLabel>(name);
        QVERIFY2(label, qPrintable(name));
        QCOMPARE(label->alignment(), alignment);
    }
    // Alignment left at the label's default.
    const Qt::Alignment plain = QLabel().alignment();
    // These labels keep whatever alignment a fresh QLabel has, read at run time instead of being
    // written out.
    for (const char *name : {"label_MixerModeDisp", "label_RvbPicture", "label_EffectDisable",
                             "label_SampleClockSource", "label_IntDevice", "label_LineOut7Arrow"})
        QCOMPARE(widget<QLabel>(QLatin1String(name))->alignment(), plain);
}

void TestFormBuild::icons_data()
{
    // One row per picture button: its name, a picture per slot and the icon size it must report.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("pictures"); // Normal/Off, Normal/On, Disabled/Off, Disabled/On
    QTest::addColumn<QSize>("iconSize");
    // The low-cut button has no disabled pictures; its two normal pictures differ by checked
    // state.
    QTest::newRow("pB_LowCutFilter")
        << "pB_LowCutFilter" << QStringList{"track/LCF_off.png", "track/LCF_on.png", "", ""}
        << QSize(31, 14);
    // The "on" picture stem of each reverb type, in kReverbTypes order; it is used as written
    // here, not rebuilt from the type name.
    const char *const lit[] = {"Hall", "Rooml", "Live", "Studio", "Plate"};
    for (int i = 0; i < 5; ++i) {
        const QString name = QStringLiteral("pB_Rev") + QLatin1String(kReverbTypes[i]);
        QTest::newRow(qPrintable(name))
            << name
            << QStringList{"trans.png",
                           QStringLiteral("track/reverb_%1_1.png").arg(QLatin1String(lit[i])), "",
                           ""}
            << QSize(50, 13);
    }
    // Checked and enabled the stereo-bus button shows trans.png; unchecked it shows the "off"
    // picture whether enabled or not; checked and disabled it holds nothing of its own.
    QTest::newRow("pB_ToStereoBus")
        << "pB_ToStereoBus"
        << QStringList{"ComputerOut_OFF.png", "trans.png", "ComputerOut_OFF.png", ""}
        << QSize(400, 56);
}

// Each mode and state holds exactly the picture the description gives, or none.
void TestFormBuild::icons()
{
    QFETCH(QString, button);
    QFETCH(QStringList, pictures);
    QFETCH(QSize, iconSize);
    const QPushButton *b = widget<QPushButton>(button);
    QVERIFY(b);
    // The icon size is checked apart from the pictures, since it is the size the button draws its
    // icon at.
    QCOMPARE(b->iconSize(), iconSize);
    const QIcon icon = b->icon();
    const QPair<QIcon::Mode, QIcon::State> modes[] = {{QIcon::Normal, QIcon::Off},
                                                      {QIcon::Normal, QIcon::On},
                                                      {QIcon::Disabled, QIcon::Off},
                                                      {QIcon::Disabled, QIcon::On}};
    // The four slots follow the pictures column: Normal/Off, Normal/On, Disabled/Off, Disabled/On.
    for (int i = 0; i < 4; ++i) {
        const auto [mode, state] = modes[i];
        // availableSizes lists only pictures given for this exact mode and state, so an empty slot
        // reports no sizes even where a fallback would be painted.
        const QList<QSize> sizes = icon.availableSizes(mode, state);
        if (pictures.at(i).isEmpty()) {
            QVERIFY2(sizes.isEmpty(), qPrintable(QStringLiteral("picture in slot %1").arg(i)));
            continue;
        }
        const QImage expected(res(pictures.at(i)));
        QVERIFY(!expected.isNull());
        // Exactly one size, the picture's own; a second picture in the same slot would add
        // another.
        QCOMPARE(sizes, QList<QSize>{expected.size()});
        // Renders the slot at the picture's size and compares it pixel for pixel with the resource
        // file.
        QCOMPARE(argb(icon.pixmap(expected.size(), mode, state).toImage()), argb(expected));
    }
    // No button here is given pictures for the Active or Selected modes.
    for (const QIcon::Mode mode : {QIcon::Active, QIcon::Selected})
        for (const QIcon::State state : {QIcon::Off, QIcon::On})
            QVERIFY(icon.availableSizes(mode, state).isEmpty());
}

// Checked and disabled, the button has no picture of its own and falls back
// to the transparent sheet: nothing shows.
void TestFormBuild::stereoBusButtonCheckedAndDisabledShowsNothing()
{
    // The state initialStates also checks: checked and disabled.
    QVERIFY(m_ui.pB_ToStereoBus->isChecked());
    QVERIFY(!m_ui.pB_ToStereoBus->isEnabled());
    // Asks for the one slot the button has no picture for, so the image comes from the icon's
    // fallback for Disabled/On.
    const QImage shown = argb(
        m_ui.pB_ToStereoBus->icon().pixmap(QSize(400, 56), QIcon::Disabled, QIcon::On).toImage());
    // A null image would pass the pixel loop with nothing to scan, so it is ruled out first.
    QVERIFY(!shown.isNull());
    // Fails at the first pixel with any opacity and reports where it lies.
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (qAlpha(shown.pixel(x, y)) != 0)
                QFAIL(qPrintable(QStringLiteral("visible pixel at %1,%2").arg(x).arg(y)));
    // Unchecked and disabled it shows the "off" diagram.
    QCOMPARE(argb(m_ui.pB_ToStereoBus->icon()
                      .pixmap(QSize(400, 56), QIcon::Disabled, QIcon::Off)
                      .toImage()),
             argb(QImage(res(QStringLiteral("ComputerOut_OFF.png")))));
    // The window icon must offer a 32 by 32 picture in the normal mode.
    QVERIFY(
        m_window.windowIcon().availableSizes(QIcon::Normal, QIcon::Off).contains(QSize(32, 32)));
}

void TestFormBuild::initialStates()
{
    // Picture buttons: checkable and checked as built.
    const QList<std::tuple<QString, bool, bool, bool>> buttons = {
        {"pB_RevHall", true, true, true},
        {"pB_RevRoom", true, false, true},
        {"pB_RevLive", true, false, true},
        {"pB_RevStudio", true, false, true},
        {"pB_RevPlate", true, false, true},
        {"pB_LowCutFilter", false, false, true},
        {"pB_ToStereoBus", true, true, false},
        {"pB_OutputSettings", false, false, true},
        {"cB_ToStereoBus", true, true, true},
        {"rB_Coaxial", true, true, true},
        {"rB_Optical", true, false, true},
        {"rB_MixerTrueBypass_off", true, true, true},
        {"rB_MixerTrueBypass_on", true, false, true},
        {"rB_AnalogInputs", true, true, true},
        {"rB_DigitalInputs", true, false, true},
    };
    // Each row gives name, checkable, checked and enabled; the radio buttons and the stereo-bus
    // check box are reached through QAbstractButton.
    for (const auto &[name, checkable, checked, enabled] : buttons) {
        const QAbstractButton *b = widget<QAbstractButton>(name);
        QVERIFY2(b, qPrintable(name));
        QCOMPARE(b->isCheckable(), checkable);
        QCOMPARE(b->isChecked(), checked);
        QCOMPARE(b->isEnabled(), enabled);
    }
    // The page buttons are plain push buttons without an icon; their look comes from kPageButton
    // alone.
    for (const char *page : {"pB_ToInterfaceFromMixer", "pB_ToMixerFromOutput"}) {
        const QPushButton *b = widget<QPushButton>(QLatin1String(page));
        QVERIFY(!b->isCheckable());
        QVERIFY(b->icon().isNull());
    }
    // The low-cut button is not checkable, yet keeps the raised look.
    QVERIFY(!m_ui.pB_LowCutFilter->isFlat());
    // Nothing hidden or disabled but the stereo-bus picture button; the
    // gain-reduction bar is shown at zero height.
    for (const Expected &e : expectedObjects()) {
        // widget gives null for layouts, button groups and actions, which are therefore skipped.
        const QWidget *w = widget<QWidget>(e.name);
        // QMenu objects count as windows and stay hidden until popped up, so windows are left out;
        // the stereo-bus button is the one disabled widget.
        if (!w || w->isWindow() || w == m_ui.pB_ToStereoBus)
            continue;
        QVERIFY2(w->isEnabled(), qPrintable(e.name));
        // The stacks hide the pages they do not show; nothing else is hidden.
        if (!qobject_cast<const QStackedWidget *>(w->parentWidget()))
            QVERIFY2(!w->isHidden(), qPrintable(e.name));
    }
    // isVisible holds only because initTestCase showed the window; a label of zero height still
    // counts as visible.
    QVERIFY(m_ui.label_GRMeter->isVisible());
    QCOMPARE(m_ui.label_GRMeter->height(), 0);
    QVERIFY(m_ui.label_EffectDisable->isVisible());
    // Only actions parented directly to the window are checked; none may be disabled, checkable,
    // given an icon or bound to a shortcut.
    for (QAction *a : m_window.findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly))
        QVERIFY(a->isEnabled() && !a->isCheckable() && a->icon().isNull() &&
                a->shortcut().isEmpty());
    // The buffer-size slider: 0 to 5, at 2.
    QCOMPARE(m_ui.hS_BufferSize->orientation(), Qt::Horizontal);
    // Six positions, 0 to 5, moved one at a time and starting at 2.
    QCOMPARE(m_ui.hS_BufferSize->minimum(), 0);
    QCOMPARE(m_ui.hS_BufferSize->maximum(), 5);
    QCOMPARE(m_ui.hS_BufferSize->singleStep(), 1);
    QCOMPARE(m_ui.hS_BufferSize->value(), 2);
    // The link label opens links itself instead of only emitting linkActivated.
    QVERIFY(m_ui.label_VarnelURL->openExternalLinks());
}

void TestFormBuild::buttonGroups()
{
    // A group and the names of its members in the order they joined.
    struct Group {
        QButtonGroup *group;
        QStringList buttons;
    };
    const Group groups[] = {
        {m_ui.buttonGroup_Reverb,
         {"pB_RevHall", "pB_RevRoom", "pB_RevLive", "pB_RevStudio", "pB_RevPlate"}},
        {m_ui.buttonGroup_DigitalInputFor4xFs, {"rB_Coaxial", "rB_Optical"}},
    };
    for (const Group &g : groups) {
        // Both groups belong to the window, not to the page of their buttons.
        QCOMPARE(g.group->parent(), &m_window);
        QVERIFY(g.group->exclusive());
        QStringList members;
        // buttons() returns members in the order they were added, the order g.buttons gives.
        for (const QAbstractButton *b : g.group->buttons())
            members << b->objectName();
        QCOMPARE(members, g.buttons);
        // Joined without ids of their own: numbered -2, -3, ... as they joined.
        for (int i = 0; i < g.buttons.size(); ++i)
            QCOMPARE(g.group->id(widget<QAbstractButton>(g.buttons.at(i))), -2 - i);
    }
    // These four radio buttons belong to no QButtonGroup.
    for (const char *loose :
         {"rB_MixerTrueBypass_on", "rB_MixerTrueBypass_off", "rB_AnalogInputs", "rB_DigitalInputs"})
        QVERIFY(!widget<QAbstractButton>(QLatin1String(loose))->group());
}

void TestFormBuild::initialPages()
{
    // Builds the table once: stack name, its pages in index order and the index shown after
    // initTestCase's reset.
    const QList<std::tuple<QString, QStringList, int>> stacks = [] {
        QList<std::tuple<QString, QStringList, int>> s = {
            {"stackedWidget", {"Mixer", "Interface", "Output"}, 0},
            {"sW_master", {"master_dummy", "master_ch"}, 1},
            {"stackedWidget_Output",
             {"AduioInterfaceMode", "DigitalMixerMode", "MicPreAmpMode"},
             0},
            {"stackedWidget_PreAmp",
             {"PreAmp1xfs", "PreAmp2xfs", "PreAmp4xFs", "PreAmp1xfs_digital", "PreAmp2xfs_digital",
              "PreAmp4xfs_digital"},
             0},
        };
        // The ten pair stacks all start on their mono page.
        for (const char *pair : kPairs)
            s.append({QStringLiteral("sW_channel") + QLatin1String(pair),
                      {QStringLiteral("mono") + QLatin1String(pair),
                       QStringLiteral("stereo") + QLatin1String(pair)},
                      0});
        return s;
    }();
    for (const auto &[name, pages, current] : stacks) {
        const QStackedWidget *s = widget<QStackedWidget>(name);
        QVERIFY2(s, qPrintable(name));
        QStringList held;
        // Pages are read by index through widget(i), the order the stack switches by.
        for (int i = 0; i < s->count(); ++i)
            held << s->widget(i)->objectName();
        QCOMPARE(held, pages);
        // sW_master alone starts on its second page, master_ch.
        QCOMPARE(s->currentIndex(), current);
    }
}

void TestFormBuild::lineOutItemsAndPresets()
{
    // Six bus items, then twenty computer channels: 26 items per audio-interface box.
    QStringList audioInterface{"MASTER L", "MASTER R", "AUX 1", "AUX 2", "AUX 3", "AUX 4"};
    for (int k = 1; k <= 20; ++k)
        audioInterface << QStringLiteral("COMPUTER %1").arg(k);
    const QStringList digitalMixer{"MASTER L", "MASTER R", "AUX 1",  "AUX 2",
                                   "AUX 3",    "AUX 4",    "SOLO L", "SOLO R"};
    // Item texts in index order.
    const auto items = [](const QComboBox *box) {
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    };
    for (int n = 1; n <= 20; ++n) {
        const QComboBox *aif = widget<QComboBox>(QStringLiteral("cB_LineOut%1").arg(n));
        QCOMPARE(items(aif), audioInterface);
        // Each box starts on its own computer channel after the six bus items: output 1 shows
        // index 6, "COMPUTER 1", and output 20 shows index 25.
        QCOMPARE(aif->currentIndex(), n + 5);
        QCOMPARE(aif->currentText(), QStringLiteral("COMPUTER %1").arg(n));
        QVERIFY(!aif->isEditable());
        const QComboBox *dm = widget<QComboBox>(QStringLiteral("cB_LineOut%1_DM").arg(n));
        QCOMPARE(items(dm), digitalMixer);
        // The digital-mixer presets come from kPresetDm, the same table that names the arrow
        // pictures, so each arrow agrees with its box.
        QCOMPARE(dm->currentIndex(), kPresetDm[n - 1]);
        QVERIFY(aif->font().family() == QLatin1String("Arial") &&
                dm->font().family() == QLatin1String("Arial"));
    }
    // Output 7's preset 2 is the third item, "AUX 1", matching its aux1 arrow picture.
    QCOMPARE(m_ui.cB_LineOut7_DM->currentText(), QStringLiteral("AUX 1"));
    // The Interface page's boxes get their items with the interface texts
    // (the texts test reads them) and show the first.
    for (const auto &[box, count] : {std::pair{m_ui.cB_SampleClockSource, 6},
                                     {m_ui.cB_InternalSampleRate, 6},
                                     {m_ui.cB_DigitalOutput, 2}}) {
        // Only counts and the first index are checked here; the item texts are the texts test's.
        QCOMPARE(box->count(), count);
        QCOMPARE(box->currentIndex(), 0);
    }
}

// With nothing stored, the store's default for each output is the form's
// preset: loading a fresh file changes no box.
void TestFormBuild::lineOutPresetsAreTheStoreDefaults()
{
    // Called again after the build, so the store is read in the empty state the comment above
    // speaks of.
    clearSettings();
    for (int n = 1; n <= 20; ++n) {
        // Output 1's audio-interface box shows index 6, so the store's default for "LineOut1" must
        // come back as 6; each "_DM" key pairs with the digital-mixer box of the same number.
        QCOMPARE(int(dm.getLineOutSetting(QStringLiteral("LineOut%1").arg(n))),
                 widget<QComboBox>(QStringLiteral("cB_LineOut%1").arg(n))->currentIndex());
        QCOMPARE(int(dm.getLineOutSetting(QStringLiteral("LineOut%1_DM").arg(n))),
                 widget<QComboBox>(QStringLiteral("cB_LineOut%1_DM").arg(n))->currentIndex());
    }
}

void TestFormBuild::interfaceBoxesAndLayouts()
{
    // The central widget's layout leaves no gap or margin around the page stack, its only item.
    QCOMPARE(m_ui.verticalLayout->spacing(), 0);
    QCOMPARE(m_ui.verticalLayout->contentsMargins(), QMargins());
    QCOMPARE(m_ui.verticalLayout->count(), 1);
    QCOMPARE(m_ui.verticalLayout->itemAt(0)->widget(), m_ui.stackedWidget);
    // The Interface page's two grids and its row layout all use spacing 6 and no margins.
    for (QLayout *layout :
         {static_cast<QLayout *>(m_ui.gridLayout), static_cast<QLayout *>(m_ui.gridLayout_2),
          static_cast<QLayout *>(m_ui.horizontalLayout)}) {
        QCOMPARE(layout->spacing(), 6);
        QCOMPARE(layout->contentsMargins(), QMargins());
    }
    // Gives row, column, row span and column span of w in grid.
    const auto cellOf = [](QGridLayout *grid, QWidget *w) {
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(grid->indexOf(w), &row, &column, &rowSpan, &columnSpan);
        return QList<int>{row, column, rowSpan, columnSpan};
    };
    // Row r of the status grid pairs label_<caption> in column 0 with label_Int<caption> in column
    // 1, taking the captions in kStatusCaptions order.
    for (int row = 0; row < 6; ++row) {
        const QString caption = QLatin1String(kStatusCaptions[row]);
        QCOMPARE(cellOf(m_ui.gridLayout, widget<QWidget>(QStringLiteral("label_") + caption)),
                 (QList<int>{row, 0, 1, 1}));
        QCOMPARE(cellOf(m_ui.gridLayout, widget<QWidget>(QStringLiteral("label_Int") + caption)),
                 (QList<int>{row, 1, 1, 1}));
    }
    // In the settings grid the captions sit in column 0 and the boxes in column 2; column 1 holds
    // the spacer checked below.
    const char *const settings[] = {"SampleClockSource", "InternalSampleRate", "DigitalOutput"};
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(cellOf(m_ui.gridLayout_2,
                        widget<QWidget>(QStringLiteral("label_") + QLatin1String(settings[row]))),
                 (QList<int>{row, 0, 1, 1}));
        QCOMPARE(cellOf(m_ui.gridLayout_2,
                        widget<QWidget>(QStringLiteral("cB_") + QLatin1String(settings[row]))),
                 (QList<int>{row, 2, 1, 1}));
    }
    int row, column, rowSpan, columnSpan;
    m_ui.gridLayout_2->getItemPosition(m_ui.gridLayout_2->indexOf(m_ui.horizontalSpacer), &row,
                                       &column, &rowSpan, &columnSpan);
    // Only the spacer's row and column are compared, not its spans.
    QCOMPARE(QList<int>({row, column}), QList<int>({0, 1}));
    QCOMPARE(m_ui.horizontalLayout->indexOf(m_ui.label_AudioPeformance), 0);
    QCOMPARE(m_ui.horizontalLayout->indexOf(m_ui.label_BufferSizeDisp), 1);
    // The group box's own font: its family, weight and slant, besides what its sheet names.
    QCOMPARE(m_ui.gB_InputsMode->font().family(), kMeiryo);
    QCOMPARE(m_ui.gB_InputsMode->font().weight(), 50);
    QVERIFY(!m_ui.gB_InputsMode->font().italic());
    // Point sizes differ by level: Interface and stackedWidget report 20, while widget and
    // label_VarnelURL report 9.
    QCOMPARE(m_ui.label_VarnelURL->font().pointSize(), 9);
    QCOMPARE(m_ui.widget->font().pointSize(), 9);
    QCOMPARE(m_ui.Interface->font().pointSize(), 20);
}

void TestFormBuild::nameFields()
{
    for (int n = 1; n <= 20; ++n) {
        const QLineEdit *field = widget<QLineEdit>(QStringLiteral("lineEdit_ch%1").arg(n));
        QCOMPARE(field->maxLength(), 6);
        QCOMPARE(field->focusPolicy(), Qt::ClickFocus);
        QVERIFY(!field->hasFrame());
        QCOMPARE(field->alignment(), Qt::Alignment(Qt::AlignCenter));
        QCOMPARE(field->font().family(), QStringLiteral("Arial"));
        QVERIFY(field->text().isEmpty());
    }
}

void TestFormBuild::menus()
{
    // Items of each menu by object name, "-" for a separator, in display order.
    QMap<QString, QStringList> expected = {
        {"menuBar", {"menuFile", "menuSceneMemory", "menuHelp"}},
        {"menuFile",
         {"actionSettings_Reset", "actionInitialize_Reverb", "-", "actionMinimize", "actionClose"}},
        {"menuHelp", {"menuVarnel_Website", "actionUpdate", "menuAbout"}},
        {"menuAbout", {"actionLicense"}},
        {"menuVarnel_Website", {"actionProduct_Information", "actionFAQs"}},
    };
    // The ten scene submenus, in slot order, open menuSceneMemory's list.
    QStringList scenes;
    for (int slot = 1; slot <= 10; ++slot) {
        scenes << QStringLiteral("menuSceneMemory%1").arg(slot);
        // Each scene submenu holds save and load, a separator, then rename.
        expected.insert(QStringLiteral("menuSceneMemory%1").arg(slot),
                        {QStringLiteral("actionSave_%1").arg(slot),
                         QStringLiteral("actionLoad_%1").arg(slot), "-",
                         QStringLiteral("actionRename_%1").arg(slot)});
    }
    // After the ten submenus: a separator, the memory-initializing action, another separator and
    // the action that saves into the unit.
    expected.insert("menuSceneMemory", scenes + QStringList{"-", "actionInitialize_Memory", "-",
                                                            "actionSaveIntoTheUnit"});
    // The form's bar must be the bar installed on the window, not a loose child.
    QCOMPARE(m_window.menuBar(), m_ui.menuBar);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QWidget *menu = widget<QWidget>(it.key());
        QVERIFY2(menu, qPrintable(it.key()));
        QCOMPARE(menuItems(menu), it.value());
    }
    // The actions, in creation order.
    QStringList actions;
    for (int slot = 1; slot <= 10; ++slot)
        actions << QStringLiteral("actionSave_%1").arg(slot)
                << QStringLiteral("actionLoad_%1").arg(slot)
                << QStringLiteral("actionRename_%1").arg(slot);
    actions << "actionSettings_Reset"
            << "actionMinimize"
            << "actionClose"
            << "actionInitialize_Memory"
            << "actionInitialize_Reverb"
            << "actionSaveIntoTheUnit"
            << "actionLicense"
            << "actionUpdate"
            << "actionProduct_Information"
            << "actionFAQs";
    // children() keeps creation order, so held must list the thirty scene actions slot by slot,
    // then the ten others.
    QStringList held;
    for (const QObject *o : m_window.children())
        if (qobject_cast<const QAction *>(o))
            held << o->objectName();
    QCOMPARE(held, actions);
}

void TestFormBuild::frameSizes()
{
    // Minimum and maximum equal the size, fixing the window at 1260 by 724: 24 rows of menu bar
    // plus 700 of pages.
    QCOMPARE(m_window.size(), QSize(1260, 724));
    QCOMPARE(m_window.minimumSize(), QSize(1260, 724));
    QCOMPARE(m_window.maximumSize(), QSize(1260, 724));
    // The menu bar lies inside the window and keeps 24 rows: the pages get 700.
    QCOMPARE(m_ui.menuBar->geometry(), QRect(0, 0, 1260, 24));
    // The central widget starts below the 24-row menu bar.
    QCOMPARE(m_ui.centralWidget->geometry(), QRect(0, 24, 1260, 700));
    QCOMPARE(m_ui.stackedWidget->geometry(), QRect(0, 0, 1260, 700));
    // Each page is pinned to 1260 by 700 and fills the stack exactly.
    for (QWidget *page : {m_ui.Mixer, m_ui.Interface, m_ui.Output}) {
        QCOMPARE(page->minimumSize(), QSize(1260, 700));
        QCOMPARE(page->maximumSize(), QSize(1260, 700));
        QCOMPARE(page->size(), QSize(1260, 700));
    }
    // Arial at 20 points, the same point size Interface reports in interfaceBoxesAndLayouts.
    QCOMPARE(m_ui.stackedWidget->font().family(), QStringLiteral("Arial"));
    QCOMPARE(m_ui.stackedWidget->font().pointSize(), 20);
}

// setupUi names an unnamed window "MainWindow" and leaves a named one alone.
void TestFormBuild::windowName()
{
    // The member window was built with no name, yet holds this one after initTestCase.
    QCOMPARE(m_window.objectName(), QStringLiteral("MainWindow"));
    // A log of its own, so messages of this second build are checked here and kept out of
    // m_messages.
    MessageLog log;
    QMainWindow named;
    named.setObjectName(QStringLiteral("Panel"));
    Ui_MainWindow ui;
    // Builds a second whole form, this time on a window that already has a name.
    kxSetupMainWindowForm(ui, &named);
    QCOMPARE(named.objectName(), QStringLiteral("Panel"));
    // unexpected() already drops the missing-picture message, so only other messages fail here.
    QVERIFY2(log.unexpected().isEmpty(), qPrintable(log.unexpected().join(QLatin1Char('\n'))));
    // stackedWidget's parent is centralWidget, whose parent must be the new window: the form went
    // onto named, not onto m_window.
    QCOMPARE(ui.stackedWidget->parentWidget()->parentWidget(), &named);
}

void TestFormBuild::onlyTheExpectedMessage()
{
    // m_messages was filled in initTestCase, so a failure lists what building, showing or painting
    // the main form printed.
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(QLatin1Char('\n'))));
    // The Output page's missing picture is reported while painting that page.
    QVERIFY(m_missingPictureMessages > 0);
}

// Creates the application object the widgets need and runs initTestCase, then the other private
// slots in declaration order.
QTEST_MAIN(TestFormBuild)
#include "tst_formbuild.moc"
