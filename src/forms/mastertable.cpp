// The master strip stack at the right end of the Mixer page: the stereo
// bus's fader, mute button, level bars and peak lamps, the master levels of
// the four aux sends, and the reverb return block, a stack of its own whose
// page 1 carries the return knob and on/off button and whose page 0 only the
// picture of the disabled return (shown while effects are unavailable, at
// 176.4 and 192 kHz). Page 0 of the master stack stays empty. Page pixels.
#include "formstyles.h"
#include "formtables.h"
#include "stripdressing.h"

namespace kxform {

namespace {

// The master fader's value text: the Value display colour and font over the
// transparent picture, in one three-line sheet of its own.
constexpr char kMasterFaderDisplay[] = "color: rgb(255, 170, 0);\nbackground-image: "
                                       "url(:/Resource/trans.png);\nfont: 9pt \"MS UI Gothic\";";

// The one send display with a font of its own besides its style sheet.
const FontSpec kSend1DisplayFont{QStringLiteral("MS UI Gothic"), 9, 50, -1, 0};

constexpr auto kLabel = PictureKind::Label;
// clang-format off
constexpr Dressing kBackground  {nullptr,       kLabel, "track/Tova_master.png",           nullptr, {}, false, false, kCentred};
constexpr Dressing kFaderKnob   {nullptr,       kLabel, "track/Feder_master.png",          nullptr, {}, false, false, kCentred};
constexpr Dressing kFaderDisplay{kMasterFaderDisplay, PictureKind::None, nullptr,          nullptr, {}, false, false, kRightCentred};
constexpr Dressing kMute        {kTransparent,  PictureKind::Toggle, "track/MUTE.png",     nullptr, {50, 13}, false, false, nullptr};
constexpr Dressing kReverb      {kTransparent,  PictureKind::Toggle, "track/REVERB_1.png", nullptr, {50, 15}, false, false, nullptr};
constexpr Dressing kLevelBar    {nullptr,       kLabel, "track/Meter.png",                 nullptr, {}, false, false, kLeftBottom};
constexpr Dressing kPeakLamp    {nullptr,       kLabel, "track/Peak.png",                  nullptr, {}, false, false, kLeftBottom};
constexpr Dressing kSendKnob    {kTransparent,  kLabel, "track/knob_send/knob_L_700.png",  nullptr, {}, false, false, kCentred};
constexpr Dressing kSendDisplay {kValueDisplay, PictureKind::None, nullptr,                nullptr, {}, false, false, kRightCentred};
constexpr Dressing kReturnPanel {nullptr,       kLabel, "track/return.png",                nullptr, {}, false, false, kLeftCentred};
constexpr Dressing kReturnOff   {nullptr,       kLabel, "track/return_disable.png",        nullptr, {}, false, false, kLeftCentred};

// The strip page master_ch, in creation order. Send s's knob stands at
// y 143 + 46 (s - 1), its display over the knob's lower right.
struct MasterChild {
    const char *cls;
    const char *name;
    QRect rect;
    const Dressing *dressing;
    const FontSpec *font = nullptr; // a font of its own
};
const MasterChild kMasterStrip[] = {
    {"ChannelControl",  "master",                   {6, 108, 74, 435}, &kBackground},   // ends 2 rows below the page
    {"QLabel",          "label_masterFaderDisplay", {13, 486, 50, 12}, &kFaderDisplay},
    {"QPushButton",     "pB_masterMute",            {18, 333, 50, 13}, &kMute},
    {"QLabel",          "label_LevelMeterMasterL",  {51, 468, 6, 1},   &kLevelBar},
    {"QLabel",          "label_LevelMeterMasterR",  {59, 468, 6, 1},   &kLevelBar},
    {"QLabel",          "label_PeakMasterL",        {51, 356, 6, 5},   &kPeakLamp},
    {"QLabel",          "label_PeakMasterR",        {59, 356, 6, 5},   &kPeakLamp},
    {"DialControlSend", "label_Send3KnobMaster",    {30, 235, 26, 26}, &kSendKnob},
    {"DialControlSend", "label_Send1KnobMaster",    {30, 143, 26, 26}, &kSendKnob},
    {"QLabel",          "label_Send2DisplayMaster", {45, 198, 30, 20}, &kSendDisplay},
    {"DialControlSend", "label_Send4KnobMaster",    {30, 281, 26, 26}, &kSendKnob},
    {"DialControlSend", "label_Send2KnobMaster",    {30, 189, 26, 26}, &kSendKnob},
    {"QLabel",          "label_Send4DisplayMaster", {45, 290, 30, 20}, &kSendDisplay},
    {"QLabel",          "label_Send1DisplayMaster", {45, 152, 30, 20}, &kSendDisplay, &kSend1DisplayFont},
    {"QLabel",          "label_Send3DisplayMaster", {45, 244, 30, 20}, &kSendDisplay},
    {"fader",           "label_masterFaderKnob",    {26, 365, 20, 30}, &kFaderKnob},    // at 0 dB
};
// The enabled return page, in creation order: the knob with its display and
// the on/off button over the return panel's picture.
const MasterChild kReturnEnabled[] = {
    {"DialControlSend", "label_SendKnobReturn",     {24, 36, 26, 26},  &kSendKnob},
    {"QLabel",          "label_SendDisplayReturn",  {38, 51, 30, 20},  &kSendDisplay},
    {"QPushButton",     "pB_masterReverb",          {12, 7, 50, 15},   &kReverb},
    {"QLabel",          "enable_back",              {0, 0, 74, 91},    &kReturnPanel},
};
// clang-format on

// Raise orders, bottom first: the strip background and the return panel
// lowest, each display above the knob it overlaps, the return block on top.
const char *const kMasterStripRaise[] = {
    "master",
    "label_masterFaderDisplay",
    "pB_masterMute",
    "label_LevelMeterMasterL",
    "label_LevelMeterMasterR",
    "label_PeakMasterL",
    "label_PeakMasterR",
    "label_Send3KnobMaster",
    "label_Send1KnobMaster",
    "label_Send4KnobMaster",
    "label_Send2KnobMaster",
    "label_masterFaderKnob",
    "label_Send3DisplayMaster",
    "label_Send1DisplayMaster",
    "label_Send2DisplayMaster",
    "label_Send4DisplayMaster",
    "sW_return",
};
const char *const kReturnEnabledRaise[] = {"enable_back", "pB_masterReverb", "label_SendKnobReturn",
                                           "label_SendDisplayReturn"};

template <size_t N>
void addChildren(FormDescription &form, const QString &parent, const MasterChild (&children)[N])
{
    for (const MasterChild &c : children) {
        Props props = dressingProps(*c.dressing);
        if (c.font)
            props.push_back(font(*c.font));
        form.add(object(QLatin1String(c.cls), QLatin1String(c.name), parent, c.rect, props));
    }
}

template <size_t N>
void addRaiseOrder(FormDescription &form, const QString &container, const char *const (&names)[N])
{
    RaiseOrder order{container, {}};
    for (const char *name : names)
        order.runs.push_back({QLatin1String(name)});
    form.raiseOrders.push_back(std::move(order));
}

} // namespace

void addMasterStrip(FormDescription &form)
{
    const QString strip = QStringLiteral("master_ch");
    form.add(object(QStringLiteral("QStackedWidget"), QStringLiteral("sW_master"),
                    QStringLiteral("Mixer"), QRect(1177, 150, 81, 541),
                    {styleSheet(kTransparent), currentIndex(1)}));
    form.add(object(QStringLiteral("QWidget"), QStringLiteral("master_dummy"),
                    QStringLiteral("sW_master")));
    form.add(object(QStringLiteral("QWidget"), strip, QStringLiteral("sW_master")));
    addChildren(form, strip, kMasterStrip);
    addRaiseOrder(form, strip, kMasterStripRaise);

    // The return stack, the strip's last child, sets no style sheet; its
    // enabled page an empty one.
    const QString returnStack = QStringLiteral("sW_return");
    form.add(object(QStringLiteral("QStackedWidget"), returnStack, strip, QRect(6, 15, 74, 91),
                    {currentIndex(1)}));
    form.add(object(QStringLiteral("QWidget"), QStringLiteral("returnDisable"), returnStack));
    form.add(object(QStringLiteral("QLabel"), QStringLiteral("disable_back"),
                    QStringLiteral("returnDisable"), QRect(0, 0, 74, 91),
                    dressingProps(kReturnOff)));
    form.add(object(QStringLiteral("QWidget"), QStringLiteral("returnEnable"), returnStack,
                    std::nullopt, {styleSheet(QString())}));
    addChildren(form, QStringLiteral("returnEnable"), kReturnEnabled);
    addRaiseOrder(form, QStringLiteral("returnEnable"), kReturnEnabledRaise);
}

} // namespace kxform
