// The Output page's routing stack: page 0 routes the twenty line outputs in
// audio-interface mode, page 1 in digital-mixer mode, page 2 is the fixed
// routing of mic-preamp mode with its six background pictures and the input
// choice. Page pixels.
#include "formstyles.h"
#include "formtables.h"

namespace kxform {

namespace {

constexpr int kLineOuts = 20;

// One routing page. Line output N has a source combo box
// cB_LineOut<N><comboSuffix> at comboRow1 moved down 25 (N - 1), and an arrow
// label label_LineOut<N>Arrow<arrowSuffix> of 590 x 20 at arrowRow1 moved
// down as much; the arrow picture, drawn from the chosen source to the combo
// box, sits at the label's right end. The source items are the same for every
// output of the page; an item's index is what the store keeps and converts.
struct RoutingPage {
    const char *page;
    const char *background;
    const char *comboSuffix;
    const char *arrowSuffix;
    QRect comboRow1;             // output 1's combo box
    QPoint arrowRow1;            // output 1's arrow label
    std::vector<int> arrowOrder; // creation order of the arrow labels, by output
    std::vector<int> comboOrder; // then of the combo boxes
};
constexpr int kRowPitch = 25;

// Outputs whose arrow labels lie off the row rule, on both pages, and by how
// many pixels (negative: higher).
const std::pair<int, int> kArrowShifts[] = {{5, -1},  {6, -1},  {7, -1},  {8, -1}, {13, -1},
                                            {14, -1}, {15, -1}, {16, -1}, {17, +1}};

QString combo(const RoutingPage &p, int n)
{
    return QStringLiteral("cB_LineOut%1").arg(n) + QLatin1String(p.comboSuffix);
}
QString arrow(const RoutingPage &p, int n)
{
    return QStringLiteral("label_LineOut%1Arrow").arg(n) + QLatin1String(p.arrowSuffix);
}

// Audio-interface sources: master L/R, aux 1-4, computer playback 1-20 (index k + 5).
QStringList audioInterfaceSources()
{
    QStringList items{QStringLiteral("MASTER L"), QStringLiteral("MASTER R")};
    for (int aux = 1; aux <= 4; ++aux)
        items << QStringLiteral("AUX %1").arg(aux);
    for (int k = 1; k <= kLineOuts; ++k)
        items << QStringLiteral("COMPUTER %1").arg(k);
    return items;
}

// Digital-mixer sources: master L/R, aux 1-4, solo L/R; the arrow picture of
// each by index.
const char *const kDigitalMixerSources[][2] = {
    {"MASTER L", "mauster-L"}, {"MASTER R", "mauster-R"}, {"AUX 1", "aux1"},
    {"AUX 2", "aux2"},         {"AUX 3", "aux3"},         {"AUX 4", "aux4"},
    {"SOLO L", "solo-L"},      {"SOLO R", "solo-R"},
};
// Preset source index of each output in digital-mixer mode: in each half
// master L/R, aux 1-4, aux 1-4 again.
const int kDigitalMixerPresets[kLineOuts] = {0, 1, 2, 3, 4, 5, 2, 3, 4, 5,
                                             0, 1, 2, 3, 4, 5, 2, 3, 4, 5};

QRect arrowRect(const RoutingPage &p, int n, int shift)
{
    return QRect(p.arrowRow1 + QPoint(0, kRowPitch * (n - 1) + shift), QSize(590, 20));
}

Row routingCombo(const RoutingPage &p, int n, const QStringList &items, int preset)
{
    Row r = object(QStringLiteral("QComboBox"), combo(p, n), QLatin1String(p.page),
                   p.comboRow1.translated(0, kRowPitch * (n - 1)),
                   {font(kArialOnly), styleSheet(kRoutingCombo), currentIndex(preset)});
    r.texts.items = items;
    r.texts.props.push_back({QStringLiteral("currentText"), items.at(preset)});
    return r;
}

Row routingArrow(const RoutingPage &p, int n, const QString &picture)
{
    return object(QStringLiteral("QLabel"), arrow(p, n), QLatin1String(p.page), arrowRect(p, n, 0),
                  {styleSheet(kTransparent), enumProp("layoutDirection", "Qt::RightToLeft"),
                   pixmap(picture)});
}

void addShiftedArrows(FormDescription &form, const RoutingPage &p)
{
    for (const auto &[n, dy] : kArrowShifts)
        form.rectExceptions.push_back({arrow(p, n), arrowRect(p, n, dy)});
}

void addPage(FormDescription &form, const RoutingPage &p)
{
    form.add(object(QStringLiteral("QWidget"), QLatin1String(p.page),
                    QStringLiteral("stackedWidget_Output"), std::nullopt,
                    {styleSheet(QString::fromUtf8(p.background))}));
}

// Page 0: each output preset to its own computer playback channel.
// cB_LineOut1 comes before the arrows, the other nineteen boxes after them.
const RoutingPage kAudioInterface{
    "AduioInterfaceMode",
    kAudioInterfacePage,
    "",
    "",
    QRect(1017, 148, 95, 15),
    QPoint(352, 147),
    {1, 2, 4, 3, 6, 5, 7, 8, 10, 16, 13, 15, 9, 11, 12, 14, 18, 20, 17, 19},
    {1, 2, 4, 3, 6, 5, 8, 10, 12, 11, 7, 9, 14, 16, 18, 17, 13, 15, 19, 20}};
// Page 1: laid out like page 0, a little lower; the arrows first.
const RoutingPage kDigitalMixer{
    "DigitalMixerMode",
    kDigitalMixerPage,
    "_DM",
    "_2",
    QRect(1019, 172, 92, 15),
    QPoint(353, 170),
    {15, 8, 2, 13, 12, 10, 20, 5, 17, 16, 6, 11, 4, 1, 19, 7, 9, 3, 18, 14},
    {1, 2, 3, 4, 7, 8, 5, 6, 11, 12, 13, 14, 16, 9, 10, 15, 19, 20, 17, 18}};

void addAudioInterfacePage(FormDescription &form)
{
    const RoutingPage &p = kAudioInterface;
    requirePermutation(form, p.arrowOrder, kLineOuts, "audio-interface arrow order");
    requirePermutation(form, p.comboOrder, kLineOuts, "audio-interface combo order");
    addPage(form, p);
    const QStringList items = audioInterfaceSources();
    const auto addCombo = [&](int n) { form.add(routingCombo(p, n, items, n + 5)); };
    addCombo(p.comboOrder.front());
    for (int n : p.arrowOrder)
        form.add(routingArrow(
            p, n, resource(QStringLiteral("arrow_Tova_A-IF/arrow_Tova_A-IF_cp%1.png").arg(n))));
    for (size_t i = 1; i < p.comboOrder.size(); ++i)
        addCombo(p.comboOrder[i]);
    addShiftedArrows(form, p);
    form.styleExceptions.push_back(
        {combo(p, 5), QString::fromUtf8(kRoutingCombo) + QLatin1Char('\n')});

    // Shows the stereo-bus switch only: disabled, so the user cannot press it.
    form.add(object(QStringLiteral("QPushButton"), QStringLiteral("pB_ToStereoBus"),
                    QLatin1String(p.page), QRect(3, 644, 400, 56),
                    {styleSheet(kTransparent), boolProp("enabled", false),
                     icon({resource(QStringLiteral("ComputerOut_OFF.png")),
                           resource(QStringLiteral("trans.png")),
                           resource(QStringLiteral("ComputerOut_OFF.png"))}),
                     iconSize(400, 56), boolProp("checkable", true), boolProp("checked", true)}));
    form.add(object(QStringLiteral("QCheckBox"), QStringLiteral("cB_ToStereoBus"),
                    QLatin1String(p.page), QRect(150, 600, 200, 16),
                    {styleSheet(kCheckBox), boolProp("checked", true)}));
}

void addDigitalMixerPage(FormDescription &form)
{
    const RoutingPage &p = kDigitalMixer;
    requirePermutation(form, p.arrowOrder, kLineOuts, "digital-mixer arrow order");
    requirePermutation(form, p.comboOrder, kLineOuts, "digital-mixer combo order");
    addPage(form, p);
    QStringList items;
    for (const auto &source : kDigitalMixerSources)
        items << QLatin1String(source[0]);
    // Each arrow shows the route of its output's preset.
    for (int n : p.arrowOrder)
        form.add(routingArrow(
            p, n,
            resource(
                QStringLiteral("arrow_Tova_D-Mixer/arrow_Tova_D-Mixer_%1.png")
                    .arg(QLatin1String(kDigitalMixerSources[kDigitalMixerPresets[n - 1]][1])))));
    for (int n : p.comboOrder)
        form.add(routingCombo(p, n, items, kDigitalMixerPresets[n - 1]));
    addShiftedArrows(form, p);
}

// Mic-preamp background pictures: analog inputs at sample-rate bands 1, 2, 4,
// then digital inputs at the same bands.
const char *const kPreAmpPages[][2] = {
    {"PreAmp1xfs", "Tova_output_M-Pre.png"},
    {"PreAmp2xfs", "Tova_output_M-Pre_2xfs.png"},
    {"PreAmp4xFs", "Tova_output_M-Pre_4xfs.png"},
    {"PreAmp1xfs_digital", "Tova_output_M-Pre_D.png"},
    {"PreAmp2xfs_digital", "Tova_output_M-Pre_D_2xfs.png"},
    {"PreAmp4xfs_digital", "Tova_output_M-Pre_D_4xfs.png"},
};

void addMicPreAmpPage(FormDescription &form)
{
    const QString page = QStringLiteral("MicPreAmpMode");
    form.add(object(QStringLiteral("QWidget"), page, QStringLiteral("stackedWidget_Output"),
                    std::nullopt, {styleSheet(QString())}));
    // Over the area where the other pages have their combo boxes; a click
    // gets the warning that this routing is fixed.
    form.add(object(QStringLiteral("QPushButton"), QStringLiteral("pB_OutputSettings"), page,
                    QRect(940, 140, 181, 511), {styleSheet(kTransparent)}));
    // No current index: the first page added stays current.
    form.add(object(QStringLiteral("QStackedWidget"), QStringLiteral("stackedWidget_PreAmp"), page,
                    QRect(0, 0, 1260, 700)));
    for (const auto &pre : kPreAmpPages)
        form.add(object(QStringLiteral("QWidget"), QLatin1String(pre[0]),
                        QStringLiteral("stackedWidget_PreAmp"), std::nullopt,
                        {styleSheet(QStringLiteral("background-image: url(%1);")
                                        .arg(resource(QLatin1String(pre[1]))))}));
    form.add(object(
        QStringLiteral("QGroupBox"), QStringLiteral("gB_InputsMode"), page, QRect(20, 50, 161, 91),
        {font({QStringLiteral("メイリオ"), -1, 50, 0, 0}), styleSheet(kInputsModeBox)}));
    form.add(object(QStringLiteral("QRadioButton"), QStringLiteral("rB_DigitalInputs"),
                    QStringLiteral("gB_InputsMode"), QRect(10, 60, 121, 16),
                    {styleSheet(kInputsModeRadio)}));
    form.add(object(QStringLiteral("QRadioButton"), QStringLiteral("rB_AnalogInputs"),
                    QStringLiteral("gB_InputsMode"), QRect(10, 35, 121, 16),
                    {styleSheet(kInputsModeRadio), boolProp("checked", true)}));
    // The button above the picture stack, which fills the page and would
    // otherwise take every click in the button's area; the group box on top.
    form.raiseOrders.push_back({page,
                                {{QStringLiteral("stackedWidget_PreAmp")},
                                 {QStringLiteral("pB_OutputSettings")},
                                 {QStringLiteral("gB_InputsMode")}}});
}

} // namespace

void addOutputPage(FormDescription &form)
{
    // 1280 x 720 on the 1260 x 700 page: its right and bottom 20 pixels are clipped.
    form.add(object(QStringLiteral("QStackedWidget"), QStringLiteral("stackedWidget_Output"),
                    QStringLiteral("Output"), QRect(0, 0, 1280, 720),
                    {styleSheet(QString()), currentIndex(0)}));
    addAudioInterfacePage(form);
    addDigitalMixerPage(form);
    addMicPreAmpPage(form);
}

} // namespace kxform
