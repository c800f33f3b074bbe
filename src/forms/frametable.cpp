// The frame of the main window form: the window, the page stack with the
// Mixer, Interface and Output pages, the page buttons and the mode displays;
// the order in which the pages create and raise their children.
#include "formstyles.h"
#include "formtables.h"

#include <algorithm>

namespace kxform {

const FontSpec kArialOnly{QStringLiteral("Arial")};

QString resource(const QString &path)
{
    return QStringLiteral(":/Resource/") + path;
}

void requirePermutation(FormDescription &form, const std::vector<int> &order, int count,
                        const char *what)
{
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    bool each = int(sorted.size()) == count;
    for (int i = 0; each && i < count; ++i)
        each = sorted[i] == i + 1;
    if (!each)
        form.errors
            << QStringLiteral("%1: not each of 1..%2 once").arg(QLatin1String(what)).arg(count);
}

namespace {

constexpr int kWindowWidth = 1260;
constexpr int kWindowHeight = 724;
constexpr int kPageHeight = 700; // the window less the 24-pixel menu bar

// The panel's own widget classes: each takes only its parent and is placed
// and dressed like a label.
const char *const kCustomWidgets[][2] = {
    {"fader", "fader.h"},
    {"ChannelControl", "channelcontrol.h"},
    {"PanControl", "pancontrol.h"},
    {"DialControl", "dialcontrol.h"},
    {"DialControlSend", "dialcontrolsend.h"},
    {"DrawEq", "draweq.h"},
    {"DrawCompressor", "drawcompressor.h"},
    {"DrawReverb", "drawreverb.h"},
};

// Page buttons: transparent 130 x 30 click areas at y 0 over the page tabs
// that the background picture beneath draws. Columns: name, page, x.
struct PageButton {
    const char *name;
    const char *page;
    int x;
};
const PageButton kPageButtons[] = {
    {"pB_ToInterfaceFromMixer", "Mixer", 180},    {"pB_ToOutputFromMixer", "Mixer", 322},
    {"pB_ToMixerFromInterface", "Interface", 33}, {"pB_ToOutputFromInterface", "Interface", 324},
    {"pB_ToMixerFromOutput", "Output", 32},       {"pB_ToInterfaceFromOutput", "Output", 180},
};

} // namespace

void addFrame(FormDescription &form)
{
    for (const auto &w : kCustomWidgets)
        form.customWidgets.push_back(
            {QLatin1String(w[0]), QLatin1String(w[1]), QStringLiteral("QLabel")});

    // Both with the window as parent; uic creates each with its first button.
    form.buttonGroups << QStringLiteral("buttonGroup_DigitalInputFor4xFs")
                      << QStringLiteral("buttonGroup_Reverb");

    const QString window = QStringLiteral("MainWindow");
    form.add(object(QStringLiteral("QMainWindow"), window, QString(),
                    QRect(0, 0, kWindowWidth, kWindowHeight),
                    {boolProp("enabled", true), geometryHere(),
                     sizeProp("minimumSize", kWindowWidth, kWindowHeight),
                     sizeProp("maximumSize", kWindowWidth, kWindowHeight),
                     icon({resource(QStringLiteral("icon/icon_32x32.png"))}, "windowIcon"),
                     styleSheet(QString())}));
    form.add(object(QStringLiteral("QWidget"), QStringLiteral("centralWidget"), window,
                    std::nullopt, {styleSheet(QString())}));
    form.add(object(QStringLiteral("QVBoxLayout"), QStringLiteral("verticalLayout"),
                    QStringLiteral("centralWidget"), std::nullopt, layoutSpacing(0)));
    const Prop pageMin = sizeProp("minimumSize", kWindowWidth, kPageHeight);
    const Prop pageMax = sizeProp("maximumSize", kWindowWidth, kPageHeight);
    const FontSpec arial20{QStringLiteral("Arial"), 20};
    form.add(object(QStringLiteral("QStackedWidget"), QStringLiteral("stackedWidget"),
                    QStringLiteral("verticalLayout"), std::nullopt,
                    {pageMin, pageMax, font(arial20), styleSheet(kPageStack), currentIndex(0)}));
    form.add(object(QStringLiteral("QWidget"), QStringLiteral("Mixer"),
                    QStringLiteral("stackedWidget"), std::nullopt,
                    {pageMin, pageMax, styleSheet(kMixerPage)}));
    form.add(object(QStringLiteral("QWidget"), QStringLiteral("Interface"),
                    QStringLiteral("stackedWidget"), std::nullopt,
                    {pageMin, pageMax, font(arial20), styleSheet(kInterfacePage)}));
    form.add(object(QStringLiteral("QWidget"), QStringLiteral("Output"),
                    QStringLiteral("stackedWidget"), std::nullopt,
                    {pageMin, pageMax, styleSheet(kOutputPage)}));

    for (const PageButton &b : kPageButtons)
        form.add(object(QStringLiteral("QPushButton"), QLatin1String(b.name), QLatin1String(b.page),
                        QRect(b.x, 0, 130, 30), {styleSheet(kPageButton)}));
    // Operating mode field of the Mixer and Interface pages; the window swaps the picture.
    for (const char *page : {"Mixer", "Interface"})
        form.add(object(QStringLiteral("QLabel"),
                        QStringLiteral("label_%1ModeDisp").arg(QLatin1String(page)),
                        QLatin1String(page), QRect(914, 9, 200, 18),
                        {pixmap(resource(QStringLiteral("track/mode/mode_audio-interface.png")))}));

    addChannelStrips(form);
    addMasterStrip(form);

    // The Mixer page's 82 children, in creation order.
    form.creationOrders.push_back(
        {QStringLiteral("Mixer"),
         {{QStringLiteral("pB_ToInterfaceFromMixer")},
          {QStringLiteral("sW_channel1_2")},
          {QStringLiteral("pB_ToOutputFromMixer")},
          {QStringLiteral("sW_channel3_4")},
          {QStringLiteral("sW_channel5_6")},
          {QStringLiteral("sW_channel7_8")},
          {QStringLiteral("sW_channel9_10")},
          {QStringLiteral("sW_master")},
          {QStringLiteral("label_HighGainKnob"), QStringLiteral("label_ReleaseKnob")},
          {QStringLiteral("lineEdit_ch1"), QStringLiteral("lineEdit_ch12")},
          {QStringLiteral("label_Compressor")},
          {QStringLiteral("sW_channelSP1_2")},
          {QStringLiteral("sW_channelAdat1_2")},
          {QStringLiteral("sW_channelAdat3_4")},
          {QStringLiteral("label_MixerModeDisp")},
          {QStringLiteral("label_Equalizer"), QStringLiteral("label_GRMeter")},
          {QStringLiteral("sW_channelAdat5_6")},
          {QStringLiteral("sW_channelAdat7_8")},
          {QStringLiteral("lineEdit_ch18"), QStringLiteral("lineEdit_ch19")},
          {QStringLiteral("pB_RevHall"), QStringLiteral("label_ReverbDiffDisp")},
          {QStringLiteral("label_EffectDisable")}}});
    // The effect cover, created last, lies below everything else of the page.
    form.raiseOrders.push_back(
        {QStringLiteral("Mixer"), {{QStringLiteral("label_EffectDisable")}}, true});

    form.creationOrders.push_back(
        {QStringLiteral("Interface"),
         {{QStringLiteral("widget")},
          {QStringLiteral("pB_ToMixerFromInterface")},
          {QStringLiteral("pB_ToOutputFromInterface")},
          {QStringLiteral("label_InterfaceModeDisp")},
          {QStringLiteral("label_KxBackPicture"), QStringLiteral("label_VarnelURL")}}});

    form.creationOrders.push_back({QStringLiteral("Output"),
                                   {{QStringLiteral("pB_ToMixerFromOutput")},
                                    {QStringLiteral("pB_ToInterfaceFromOutput")},
                                    {QStringLiteral("stackedWidget_Output")}}});
    // Both page buttons above the routing stack, which covers the whole page.
    form.raiseOrders.push_back({QStringLiteral("Output"),
                                {{QStringLiteral("stackedWidget_Output")},
                                 {QStringLiteral("pB_ToInterfaceFromOutput")},
                                 {QStringLiteral("pB_ToMixerFromOutput")}}});
}

FormDescription mainWindowForm()
{
    FormDescription form;
    addFrame(form);
    addEditors(form);
    addInterfacePage(form);
    addOutputPage(form);
    addMenus(form);
    return form;
}

} // namespace kxform
