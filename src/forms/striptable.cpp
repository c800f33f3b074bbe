// The ten channel-pair strip stacks of the Mixer page. Every stack is built
// to one model, the stack of pair 3_4 (the reference pair): page 0, the mono
// page, holds the pair's two single-channel strips, page 1, the linked page,
// its linked strip. The tables below give the reference pair's children in
// creation order (kind of widget, strip, send number, rectangle), its two
// raise orders, the kinds' classes and dressings, and the rectangles of the
// other pairs that lie off the reference pair's. Names follow from the
// widget's kind and strip by the strip widget names (stripwidgetnames.h).
// Page pixels; a page is 116 x 531.
#include "channeltable.h"
#include "formstyles.h"
#include "formtables.h"
#include "stripdressing.h"
#include "stripwidgetnames.h"

#include <QHash>

#include <algorithm>

namespace kxform {

namespace {

// Kinds of strip widget (stripwidgetnames.h), named unqualified in the
// tables below.
using namespace StripWidget;
using Role = StripWidget::Kind;

// The strip a widget belongs to, which gives the designator its name ends
// in: the odd or even channel's on the mono page, the pair's on the linked
// page; Left and Right are the linked page's copies of one channel's
// controls (phase, pan, level bar, peak lamp), named <pair>_L and <pair>_R.
enum Strip { Odd, Even, Pair, Left, Right };

// Class and dressing of each kind the stacks hold.
struct RoleRow {
    Role role;
    const char *cls;
    Dressing dressing;
};
constexpr auto kNoPicture = PictureKind::None;
constexpr auto kLabel = PictureKind::Label;
constexpr auto kToggle = PictureKind::Toggle;
constexpr auto kOnOnly = PictureKind::OnOnly;
constexpr auto kSelect = PictureKind::Select;
// clang-format off
const RoleRow kRoles[] = {
    // role            class              style          picture   path                                 disabled picture            icon      checked not flat alignment
    {MonoBackground,   "ChannelControl",  {nullptr,       kLabel,   "track/Tova_track.png",              nullptr,                    {},       false, false, nullptr}},
    {LinkedBackground, "ChannelControl",  {nullptr,       kLabel,   "track/Tova_LINK.png",               nullptr,                    {},       false, false, kCentred}},
    {LinkOn,           "QPushButton",     {nullptr,       kOnOnly,  "track/LINK_0.png",                  nullptr,                    {60, 20}, true,  false, nullptr}},
    {LinkOff,          "QPushButton",     {kTransparent,  kOnOnly,  "track/LINK_1.png",                  nullptr,                    {60, 20}, true,  true,  nullptr}},
    {Select,           "QPushButton",     {nullptr,       kSelect,  "track/select",                      nullptr,                    {50, 15}, false, false, nullptr}},
    {LinkedSelect,     "QPushButton",     {nullptr,       kSelect,  "track/select_LINK",                 nullptr,                    {84, 15}, false, false, nullptr}},
    {Phase,            "QPushButton",     {nullptr,       kToggle,  "track/PHASE.png",                   "track/PHASE_disable.png",  {50, 13}, false, false, nullptr}},
    {Eq,               "QPushButton",     {nullptr,       kToggle,  "track/EQ.png",                      "track/EQ_disable.png",     {50, 13}, false, false, nullptr}},
    {Comp,             "QPushButton",     {nullptr,       kToggle,  "track/COMP.png",                    "track/COMP_disable.png",   {50, 13}, false, false, nullptr}},
    {Solo,             "QPushButton",     {nullptr,       kToggle,  "track/SOLO.png",                    nullptr,                    {50, 13}, false, false, nullptr}},
    {Mute,             "QPushButton",     {nullptr,       kToggle,  "track/MUTE.png",                    nullptr,                    {50, 13}, false, false, nullptr}},
    {FaderKnob,        "fader",           {nullptr,       kLabel,   "track/Feder.png",                   nullptr,                    {},       false, false, kCentred}},
    {FaderDisplay,     "QLabel",          {kValueDisplay, kNoPicture, nullptr,                           nullptr,                    {},       false, false, kRightCentred}},
    {PanKnob,          "PanControl",      {nullptr,       kLabel,   "track/PAN.png",                     nullptr,                    {},       false, false, kCentred}},
    {PanDisplay,       "QLabel",          {kValueDisplay, kNoPicture, nullptr,                           nullptr,                    {},       false, false, kCentred}},
    {LevelBar,         "QLabel",          {nullptr,       kLabel,   "track/Meter.png",                   nullptr,                    {},       false, false, kLeftBottom}},
    {PeakLamp,         "QLabel",          {nullptr,       kLabel,   "track/Peak.png",                    nullptr,                    {},       false, false, kLeftBottom}},
    {Pre,              "QPushButton",     {nullptr,       kToggle,  "track/PRE_1.png",                   nullptr,                    {25, 13}, false, false, nullptr}},
    {Post,             "QPushButton",     {nullptr,       kToggle,  "track/POST_1.png",                  nullptr,                    {25, 13}, false, false, nullptr}},
    {SendKnob,         "DialControlSend", {kTransparent,  kLabel,   "track/knob_send/knob_L_700.png",    nullptr,                    {},       false, false, kCentred}},
    {SendDisplay,      "QLabel",          {kValueDisplay, kNoPicture, nullptr,                           nullptr,                    {},       false, false, kRightCentred}},
};
// clang-format on

// One widget of a pair's stack: its kind, strip and send number (0 outside
// the aux send block).
struct Place {
    Role role;
    Strip strip;
    int send = 0;
};
// A child of the reference pair's page: its place and rectangle. The aux
// send block's widgets have none here: the send rule below places them.
struct Child {
    Place place;
    QRect rect = {};
};

// The mono page of pair 3_4, in creation order: channel 3 is the odd strip
// (x -2 to 55), channel 4 the even strip (x 57 to 114). The strip
// backgrounds, 531 high from y 5, reach 5 rows past the page's bottom; the
// odd strip's x -2 loses two columns to the page's left edge.
// clang-format off
const Child kMonoPage[] = {
    {{MonoBackground, Odd},  {-2, 5, 58, 531}},
    {{MonoBackground, Even}, {57, 5, 58, 531}},
    {{LinkOn, Pair},         {28, 508, 58, 13}},
    {{Phase, Odd},           {-2, 41, 58, 13}},
    {{Phase, Even},          {57, 41, 58, 13}},
    {{Eq, Odd},              {-2, 59, 58, 13}},
    {{Eq, Even},             {57, 59, 58, 13}},
    {{Comp, Odd},            {-2, 74, 58, 13}},
    {{Comp, Even},           {57, 74, 58, 13}},
    {{Solo, Odd},            {-2, 294, 58, 13}},
    {{Solo, Even},           {57, 294, 58, 13}},
    {{Mute, Odd},            {-2, 310, 58, 13}},
    {{Mute, Even},           {57, 310, 58, 13}},
    {{FaderKnob, Odd},       {12, 365, 20, 30}},   // at 0 dB; travel y 352..453
    {{FaderKnob, Even},      {71, 365, 20, 30}},
    {{FaderDisplay, Odd},    {0, 486, 50, 12}},
    {{FaderDisplay, Even},   {59, 486, 50, 12}},
    {{PanKnob, Odd},         {20, 336, 16, 12}},   // at the centre; travel x 0..40
    {{PanDisplay, Odd},      {20, 348, 30, 20}},
    {{PanDisplay, Even},     {80, 348, 30, 20}},   // one column right of its knob
    {{PanKnob, Even},        {79, 336, 16, 12}},   // travel x 59..99
    {{Select, Odd},          {-2, 23, 58, 13}},
    {{Select, Even},         {57, 23, 58, 13}},
    {{LevelBar, Odd},        {37, 468, 6, 1}},     // 1 row high; top up to y 362 at full scale
    {{LevelBar, Even},       {96, 468, 6, 1}},
    {{PeakLamp, Even},       {96, 356, 6, 5}},
    {{PeakLamp, Odd},        {37, 356, 6, 5}},
    {{Pre, Odd, 3}},  {{Post, Odd, 1}},  {{Post, Odd, 3}},  {{Pre, Odd, 4}},
    {{Post, Odd, 4}}, {{Pre, Odd, 2}},   {{Post, Odd, 2}},  {{Pre, Odd, 1}},
    {{Post, Even, 3}}, {{Post, Even, 4}}, {{Pre, Even, 1}}, {{Pre, Even, 2}},
    {{Pre, Even, 4}}, {{Post, Even, 1}}, {{Post, Even, 2}}, {{Pre, Even, 3}},
    {{SendKnob, Even, 2}},    {{SendKnob, Even, 4}},    {{SendKnob, Odd, 1}},
    {{SendDisplay, Odd, 1}},  {{SendKnob, Odd, 2}},     {{SendDisplay, Odd, 4}},
    {{SendKnob, Even, 1}},    {{SendDisplay, Even, 2}}, {{SendDisplay, Odd, 3}},
    {{SendKnob, Odd, 4}},     {{SendDisplay, Even, 3}}, {{SendKnob, Even, 3}},
    {{SendDisplay, Even, 4}}, {{SendKnob, Odd, 3}},     {{SendDisplay, Even, 1}},
    {{SendDisplay, Odd, 2}},
};

// The linked page of pair 3_4, in creation order.
const Child kLinkedPage[] = {
    {{LinkOff, Pair},          {28, 508, 58, 13}},
    {{LinkedBackground, Pair}, {-2, 5, 117, 531}},
    {{Eq, Pair},               {28, 59, 58, 13}},
    {{Comp, Pair},             {28, 74, 58, 13}},
    {{Solo, Pair},             {28, 294, 58, 13}},
    {{Mute, Pair},             {28, 310, 58, 13}},
    {{Phase, Left},            {-2, 41, 58, 13}},
    {{Phase, Right},           {57, 41, 58, 13}},
    {{LinkedSelect, Pair},     {14, 22, 84, 15}},
    {{FaderKnob, Pair},        {35, 365, 20, 30}},
    {{FaderDisplay, Pair},     {30, 485, 50, 12}},   // one row above the mono page's
    {{PanKnob, Left},          {20, 336, 16, 12}},
    {{PanKnob, Right},         {79, 336, 16, 12}},
    {{PanDisplay, Left},       {20, 348, 30, 20}},
    {{PanDisplay, Right},      {80, 348, 30, 20}},
    {{LevelBar, Right},        {74, 468, 6, 1}},
    {{LevelBar, Left},         {63, 468, 6, 1}},
    {{PeakLamp, Right},        {74, 356, 6, 5}},
    {{PeakLamp, Left},         {63, 356, 6, 5}},
    {{Post, Pair, 4}},        {{SendKnob, Pair, 1}},    {{SendDisplay, Pair, 2}},
    {{Post, Pair, 2}},        {{SendKnob, Pair, 3}},    {{SendDisplay, Pair, 3}},
    {{SendDisplay, Pair, 4}}, {{Post, Pair, 1}},        {{Pre, Pair, 3}},
    {{SendDisplay, Pair, 1}}, {{Pre, Pair, 1}},         {{Pre, Pair, 4}},
    {{SendKnob, Pair, 2}},    {{SendKnob, Pair, 4}},    {{Pre, Pair, 2}},
    {{Post, Pair, 3}},
};

// Raise orders of the reference pair's pages, bottom first. Where widgets
// overlap: every widget lies over its strip background; on the mono page the
// level bar and peak lamp over the pan display beside them, the pan display
// over its channel's fader knob near the top of its travel; the send
// displays, raised last, over their knobs and over the top rows of the post
// button below them (Send 4: of the solo button).
const Place kMonoRaise[] = {
    {MonoBackground, Odd}, {MonoBackground, Even}, {LinkOn, Pair},
    {Phase, Odd}, {Phase, Even}, {Eq, Odd}, {Eq, Even}, {Comp, Odd}, {Comp, Even},
    {Solo, Odd}, {Solo, Even}, {Mute, Odd}, {Mute, Even},
    {FaderKnob, Odd}, {FaderKnob, Even}, {FaderDisplay, Odd}, {FaderDisplay, Even},
    {PanKnob, Odd}, {PanDisplay, Odd}, {PanDisplay, Even}, {PanKnob, Even},
    {Select, Odd}, {Select, Even}, {LevelBar, Odd}, {LevelBar, Even},
    {PeakLamp, Even}, {PeakLamp, Odd},
    {Pre, Odd, 3}, {Post, Odd, 1}, {Post, Odd, 3}, {Pre, Odd, 4},
    {Post, Odd, 4}, {Pre, Odd, 2}, {Post, Odd, 2}, {Pre, Odd, 1},
    {Post, Even, 3}, {Post, Even, 4}, {Pre, Even, 1}, {Pre, Even, 2},
    {Pre, Even, 4}, {Post, Even, 1}, {Post, Even, 2}, {Pre, Even, 3},
    {SendKnob, Even, 2}, {SendKnob, Even, 4}, {SendKnob, Odd, 1}, {SendKnob, Odd, 2},
    {SendKnob, Even, 1}, {SendKnob, Odd, 4}, {SendKnob, Even, 3}, {SendKnob, Odd, 3},
    {SendDisplay, Odd, 3}, {SendDisplay, Even, 2}, {SendDisplay, Even, 1}, {SendDisplay, Odd, 2},
    {SendDisplay, Odd, 4}, {SendDisplay, Even, 4}, {SendDisplay, Odd, 1}, {SendDisplay, Even, 3},
};
// The strip background, created second, lies under the link-off button
// created before it; the fader knob lies over the left pan display.
const Place kLinkedRaise[] = {
    {LinkedBackground, Pair}, {LinkOff, Pair}, {Eq, Pair}, {Comp, Pair}, {Solo, Pair}, {Mute, Pair},
    {Phase, Left}, {Phase, Right}, {FaderDisplay, Pair},
    {PanKnob, Left}, {PanKnob, Right}, {PanDisplay, Left}, {PanDisplay, Right},
    {LinkedSelect, Pair}, {FaderKnob, Pair},
    {LevelBar, Right}, {LevelBar, Left}, {PeakLamp, Right}, {PeakLamp, Left},
    {Post, Pair, 4}, {SendKnob, Pair, 1}, {Post, Pair, 2}, {SendKnob, Pair, 3},
    {Post, Pair, 1}, {Pre, Pair, 3}, {Pre, Pair, 1}, {Pre, Pair, 4},
    {SendKnob, Pair, 2}, {SendKnob, Pair, 4}, {Pre, Pair, 2}, {Post, Pair, 3},
    {SendDisplay, Pair, 2}, {SendDisplay, Pair, 1}, {SendDisplay, Pair, 4}, {SendDisplay, Pair, 3},
};
// clang-format on

// The aux send block: one row per send, 47 pixels apart, Send 1 at the top;
// in each row the pre and post buttons touch, the knob sits below them and
// the display over the knob's lower right. Columns: kind, x on the odd strip
// and on the linked strip, y of Send 1, size. The even strip's widgets stand
// one strip pitch right of the odd strip's.
struct SendColumn {
    Role role;
    int xOdd;
    int xLinked;
    int ySend1;
    QSize size;
};
const SendColumn kSendColumns[] = {
    {Pre, 2, 32, 107, {25, 13}},
    {Post, 27, 57, 107, {25, 13}},
    {SendKnob, 14, 44, 122, {26, 26}},
    {SendDisplay, 28, 62, 135, {30, 20}},
};
constexpr int kSendPitch = 47;
constexpr int kStripPitch = 59; // even strip right of the odd strip, mono page
// The mono page's Send 1 displays stand one row lower than the rule, at y 136.
constexpr int kMonoSend1DisplayDrop = 1;

// Off-rule rectangles: the other pairs' children that do not stand where the
// reference pair's child of their kind stands (in the reference pair's rule
// above). Each one- or two-pixel offset is deliberate: the background
// pictures are drawn to them.
struct OffRule {
    const char *name;
    QRect rect;
};
// clang-format off
const OffRule kOffRule[] = {
    {"pB_Analog1", {-3, 23, 58, 13}},          {"pB_Analog2", {56, 23, 58, 13}},
    {"label_faderDisplay1", {-1, 485, 50, 12}}, {"label_faderDisplay2", {58, 485, 50, 12}},
    {"label_Send1Display1", {27, 136, 30, 20}}, {"label_Send2Display1", {27, 182, 30, 20}},
    {"label_Send3Display1", {27, 229, 30, 20}}, {"label_Send4Display1", {27, 276, 30, 20}},
    {"label_Send1Display2", {86, 136, 30, 20}}, {"label_Send2Display2", {86, 182, 30, 20}},
    {"label_Send3Display2", {86, 229, 30, 20}}, {"label_Send4Display2", {86, 276, 30, 20}},
    {"label_faderDisplay1_2", {31, 485, 50, 12}},
    // 5_6: mono5 reaches under the first column of mono6, which lies above it.
    {"mono5", {-2, 5, 60, 531}},
    {"pB_Analog5", {-1, 23, 58, 13}},          {"pB_Analog6", {58, 23, 58, 13}},
    {"label_Send1Display6", {87, 137, 30, 20}},
    {"label_LevelMeter7", {37, 478, 6, 1}},    {"label_LevelMeter8", {96, 478, 6, 1}},
    {"label_LevelMeter9", {37, 478, 6, 1}},    {"label_LevelMeter10", {96, 478, 6, 1}},
    {"pB_LinkOnSP1_2", {27, 508, 58, 13}},
    {"pB_SPDIF1", {-1, 23, 58, 13}},           {"pB_SPDIF2", {58, 23, 58, 13}},
    {"label_LevelMeterSP1", {38, 478, 6, 1}},  {"label_LevelMeterSP2", {97, 478, 6, 1}},
    {"label_Send1DisplaySP1", {28, 135, 30, 20}}, {"label_Send1DisplaySP2", {87, 135, 30, 20}},
    {"pB_LinkOnAdat1_2", {27, 508, 58, 13}},
    {"label_Send1DisplayAdat1", {28, 135, 30, 20}}, {"label_Send1DisplayAdat2", {87, 135, 30, 20}},
    {"pB_LinkOnAdat3_4", {27, 508, 58, 13}},   {"pB_LinkOffAdat3_4", {27, 508, 58, 13}},
    {"pB_Adat3", {-1, 23, 58, 13}},            {"pB_Adat4", {58, 23, 58, 13}},
    {"label_LevelMeterAdat3", {39, 478, 6, 1}}, {"label_LevelMeterAdat4", {98, 478, 6, 1}},
    {"label_Send1DisplayAdat3", {27, 135, 30, 20}}, {"label_Send2DisplayAdat3", {27, 182, 30, 20}},
    {"label_Send3DisplayAdat3", {27, 229, 30, 20}}, {"label_Send4DisplayAdat3", {27, 276, 30, 20}},
    {"label_Send1DisplayAdat4", {86, 135, 30, 20}}, {"label_Send2DisplayAdat4", {86, 182, 30, 20}},
    {"label_Send3DisplayAdat4", {86, 229, 30, 20}}, {"label_Send4DisplayAdat4", {86, 276, 30, 20}},
    {"pB_LinkOnAdat5_6", {27, 508, 58, 13}},
    {"label_faderDisplayAdat5", {1, 486, 50, 12}},
    {"label_Send1DisplayAdat5", {28, 135, 30, 20}}, {"label_Send1DisplayAdat6", {87, 135, 30, 20}},
    {"pB_LinkOnAdat7_8", {27, 508, 58, 13}},   {"pB_LinkOffAdat7_8", {27, 508, 58, 13}},
    {"label_faderDisplayAdat7", {1, 486, 50, 12}},
    {"pB_Adat7", {-1, 23, 58, 13}},            {"pB_Adat8", {58, 23, 58, 13}},
    {"label_Send1DisplayAdat7", {29, 135, 30, 20}}, {"label_Send2DisplayAdat7", {29, 182, 30, 20}},
    {"label_Send3DisplayAdat7", {29, 229, 30, 20}}, {"label_Send4DisplayAdat7", {29, 276, 30, 20}},
    {"label_Send1DisplayAdat8", {87, 135, 30, 20}},
};
// clang-format on

// The stacks: position i (0..9, left to right) holds the channel table's
// pair i with its two channels, at x 5 + 118 i, y 150, 116 x 531, so
// neighbours leave a 2-pixel gap.
constexpr int kReferencePair = 1; // 3_4
constexpr int kStackX0 = 5;
constexpr int kStackPitch = 118;
constexpr int kStackY = 150;
constexpr int kStackWidth = 116;
constexpr int kStackHeight = 531;

struct PairStrips {
    int position; // link index 0..9
    const ChannelRow &odd;
    const ChannelRow &even;
    const ChannelRow &pair;
};

PairStrips pairStrips(int position)
{
    return {position, kChannelTable[channelRow(2 * position)],
            kChannelTable[channelRow(2 * position + 1)], kChannelTable[pairRow(position)]};
}

const ChannelRow &stripRow(Strip strip, const PairStrips &p)
{
    return strip == Odd ? p.odd : strip == Even ? p.even : p.pair;
}

QString childName(const Place &place, const PairStrips &p)
{
    const Role widget = place.role;
    const int position = p.position;
    switch (place.strip) {
    case Odd:
        return QString::fromStdString(
            stripWidgetName(widget, channelRow(2 * position), place.send));
    case Even:
        return QString::fromStdString(
            stripWidgetName(widget, channelRow(2 * position + 1), place.send));
    case Pair:
        return QString::fromStdString(stripWidgetName(widget, pairRow(position), place.send));
    case Left:
        return QString::fromStdString(linkedCopyName(widget, channelRow(2 * position)));
    case Right:
        return QString::fromStdString(linkedCopyName(widget, channelRow(2 * position + 1)));
    }
    return QString();
}

// The class and dressing of a kind; null for a kind the table lacks.
const RoleRow *roleRow(Role role)
{
    for (const RoleRow &r : kRoles)
        if (r.role == role)
            return &r;
    return nullptr;
}

const SendColumn *sendColumn(Role role)
{
    for (const SendColumn &c : kSendColumns)
        if (c.role == role)
            return &c;
    return nullptr;
}

// A child's rectangle by the reference pair's rule: its own, or in the aux
// send block the send rule's.
QRect ruleRect(const Child &child, bool monoPage)
{
    const SendColumn *c = sendColumn(child.place.role);
    if (!c)
        return child.rect;
    const int s = child.place.send;
    const int x = child.place.strip == Odd    ? c->xOdd
                  : child.place.strip == Even ? c->xOdd + kStripPitch
                                              : c->xLinked;
    int y = c->ySend1 + kSendPitch * (s - 1);
    if (monoPage && s == 1 && child.place.role == SendDisplay)
        y += kMonoSend1DisplayDrop;
    return QRect(QPoint(x, y), c->size);
}

// The strip text rule: what retranslateUi gives each kind of strip widget,
// the same on all ten pairs. The displays get their first readings,
// placeholders until the window loads the strip: the mono page's fader
// display "0  dB" (two blanks), the linked page's "0 dB" (one), every pan
// display "C", every send display "0". Buttons, knobs and the mono strip
// backgrounds get an empty text, which leaves their pictures in place; the
// linked strip's background, the level bars and the peak lamps get no text.
Texts stripTexts(const Place &place, bool monoPage)
{
    switch (place.role) {
    case LinkedBackground:
    case LevelBar:
    case PeakLamp:
        return {};
    case FaderDisplay:
        return textOf(monoPage ? "0  dB" : "0 dB");
    case PanDisplay:
        return textOf("C");
    case SendDisplay:
        return textOf("0");
    default:
        return emptyText();
    }
}

bool samePlace(const Place &a, const Place &b)
{
    return a.role == b.role && a.strip == b.strip && a.send == b.send;
}

// On the linked page of every pair but the reference pair, the left pan
// display lies above the fader knob where the knob meets it near the top of
// its travel: the knob is raised just below the display.
std::vector<Place> linkedRaise(bool referencePair)
{
    std::vector<Place> order(std::begin(kLinkedRaise), std::end(kLinkedRaise));
    if (referencePair)
        return order;
    const Place knob{FaderKnob, Pair};
    order.erase(std::remove_if(order.begin(), order.end(),
                               [&](const Place &p) { return samePlace(p, knob); }),
                order.end());
    const auto display = std::find_if(order.begin(), order.end(), [](const Place &p) {
        return samePlace(p, {PanDisplay, Left});
    });
    order.insert(display, knob);
    return order;
}

// Names and rule rectangles of the strip widgets built so far, for the check
// of the off-rule list.
using RuleRects = QHash<QString, QRect>;

template <size_t N>
void addPage(FormDescription &form, RuleRects &ruleRects, const QString &stack, const QString &page,
             const PairStrips &p, const Child (&children)[N], const std::vector<Place> &raise,
             bool monoPage)
{
    form.add(object(QStringLiteral("QWidget"), page, stack));
    for (const Child &child : children) {
        const QString name = childName(child.place, p);
        const RoleRow *role = roleRow(child.place.role);
        if (!role) {
            form.errors << QStringLiteral("%1: no class for its kind").arg(name);
            continue;
        }
        if (child.rect.isNull() == !sendColumn(child.place.role))
            form.errors << QStringLiteral(
                               "%1: a rectangle is needed exactly outside the send block")
                               .arg(name);
        const QRect rect = ruleRect(child, monoPage);
        const QString selectStem = QLatin1String(stripRow(child.place.strip, p).selectPicture);
        Row row = object(QLatin1String(role->cls), name, page, rect,
                         dressingProps(role->dressing, selectStem));
        row.texts = stripTexts(child.place, monoPage);
        form.add(std::move(row));
        ruleRects.insert(name, rect);
    }
    RaiseOrder order{page, {}};
    for (const Place &place : raise)
        order.runs.push_back({childName(place, p)});
    form.raiseOrders.push_back(std::move(order));
}

void addStack(FormDescription &form, RuleRects &ruleRects, int position)
{
    const PairStrips p = pairStrips(position);
    const auto pairName = [position](StripWidget::Kind widget) {
        return QString::fromStdString(stripWidgetName(widget, pairRow(position)));
    };
    const QString stack = pairName(StripWidget::Stack);
    form.add(object(QStringLiteral("QStackedWidget"), stack, QStringLiteral("Mixer"),
                    QRect(kStackX0 + kStackPitch * position, kStackY, kStackWidth, kStackHeight),
                    {styleSheet(kTransparent), currentIndex(0)}));
    addPage(form, ruleRects, stack, pairName(StripWidget::MonoPage), p, kMonoPage,
            std::vector<Place>(std::begin(kMonoRaise), std::end(kMonoRaise)), true);
    addPage(form, ruleRects, stack, pairName(StripWidget::LinkedPage), p, kLinkedPage,
            linkedRaise(position == kReferencePair), false);
}

} // namespace

void addChannelStrips(FormDescription &form)
{
    RuleRects ruleRects;
    for (int position = 0; position < kPairCount; ++position)
        addStack(form, ruleRects, position);
    for (const OffRule &r : kOffRule) {
        const QString name = QLatin1String(r.name);
        if (!ruleRects.contains(name))
            form.errors
                << QStringLiteral("off-rule rectangle of %1, which is no strip widget").arg(name);
        else if (ruleRects.value(name) == r.rect)
            form.errors << QStringLiteral("off-rule rectangle of %1 is its rule's").arg(name);
        form.rectExceptions.push_back({name, r.rect});
    }
}

} // namespace kxform
