// The Interface page: status lines and settings boxes in the container
// `widget`, the rear-panel picture, the credit lines and the web link. The
// page raises nothing: each container stacks its children as created.
#include "formstyles.h"
#include "formtables.h"

namespace kxform {

namespace {

const QString kLabel = QStringLiteral("QLabel");
const QString kRadio = QStringLiteral("QRadioButton");
const QString kBox = QStringLiteral("widget");
const char kRightCentred[] = "Qt::AlignRight|Qt::AlignVCenter";
const FontSpec kArial9{QStringLiteral("Arial"), 9};

// Status lines of gridLayout, top to bottom: caption in column 0 (S1), value
// in column 1 with its style.
struct StatusLine {
    const char *caption;
    const char *value;
    const char *valueStyle;
};
const StatusLine kStatusLines[] = {
    {"label_DriverVersion", "label_IntDriverVersion", kS2},
    {"label_FirmVersion", "label_IntFirmVersion", kS2},
    {"label_Device", "label_IntDevice", kS2},
    {"label_ClockSource", "label_IntClockSource", kS2},
    {"label_SampleRate", "label_IntSampleRate", kS2},
    {"label_DigitalInputStatus", "label_IntDigitalInputStatus", kS1},
};

// Settings boxes of gridLayout_2, top to bottom: caption in column 0 (S3),
// combo box in column 2 with its style; column 1 holds the spacer.
struct SettingBox {
    const char *caption;
    const char *combo;
    const char *comboStyle;
};
const SettingBox kSettingBoxes[] = {
    {"label_SampleClockSource", "cB_SampleClockSource", kS6},
    {"label_InternalSampleRate", "cB_InternalSampleRate", kS6},
    {"label_DigitalOutput", "cB_DigitalOutput", kS7},
};

Row labelIn(const char *name, const QString &parent, Props props)
{
    return object(kLabel, QLatin1String(name), parent, std::nullopt, std::move(props));
}

} // namespace

void addInterfacePage(FormDescription &form)
{
    const QString page = QStringLiteral("Interface");
    form.add(object(QStringLiteral("QWidget"), kBox, page, QRect(130, 100, 1071, 321),
                    {font(kArial9), styleSheet(kInterfaceBox)}));
    // Buffer size: the window keeps this row hidden.
    form.add(object(
        QStringLiteral("QSlider"), QStringLiteral("hS_BufferSize"), kBox, QRect(420, 280, 581, 19),
        {font(kArialOnly), enumProp("orientation", "Qt::Horizontal"), numberProp("maximum", 5),
         numberProp("singleStep", 1), numberProp("value", 2), numberProp("sliderPosition", 2)}));

    const QString grid = QStringLiteral("gridLayout");
    form.add(object(QStringLiteral("QWidget"), QStringLiteral("layoutWidget1"), kBox,
                    QRect(1, 11, 381, 231)));
    form.add(object(QStringLiteral("QGridLayout"), grid, QStringLiteral("layoutWidget1"),
                    std::nullopt, layoutSpacing(6)));
    int row = 0;
    for (const StatusLine &s : kStatusLines) {
        form.add(labelIn(s.caption, grid, {font(kArialOnly), styleSheet(kS1), cell(row, 0)}));
        form.add(
            labelIn(s.value, grid, {font(kArialOnly), styleSheet(s.valueStyle), cell(row, 1)}));
        ++row;
    }

    const QString grid2 = QStringLiteral("gridLayout_2");
    form.add(object(QStringLiteral("QWidget"), QStringLiteral("layoutWidget"), kBox,
                    QRect(422, 8, 639, 121)));
    form.add(object(QStringLiteral("QGridLayout"), grid2, QStringLiteral("layoutWidget"),
                    std::nullopt, layoutSpacing(6)));
    row = 0;
    for (const SettingBox &b : kSettingBoxes) {
        Props caption{font(kArialOnly), styleSheet(kS3), boolProp("enabled", true)};
        if (row == 1)
            caption.push_back(alignment("Qt::AlignLeft|Qt::AlignVCenter"));
        caption.push_back(cell(row, 0));
        form.add(labelIn(b.caption, grid2, caption));
        // No items and no current index of their own: the texts fill them.
        form.add(object(QStringLiteral("QComboBox"), QLatin1String(b.combo), grid2, std::nullopt,
                        {font(kArialOnly), styleSheet(b.comboStyle), cell(row, 2)}));
        ++row;
    }
    // Takes the free width between the captions and the boxes.
    form.add(object(QStringLiteral("spacer"), QStringLiteral("horizontalSpacer"), grid2,
                    std::nullopt,
                    {enumProp("orientation", "Qt::Horizontal"), spacerHint(40, 20), cell(0, 1)}));

    const QString hbox = QStringLiteral("horizontalLayout");
    form.add(object(QStringLiteral("QWidget"), QStringLiteral("layoutWidget2"), kBox,
                    QRect(420, 240, 241, 41)));
    form.add(object(QStringLiteral("QHBoxLayout"), hbox, QStringLiteral("layoutWidget2"),
                    std::nullopt, layoutSpacing(6)));
    form.add(labelIn("label_AudioPeformance", hbox,
                     {font(kArialOnly), styleSheet(kS1), boolProp("enabled", true)}));
    form.add(labelIn("label_BufferSizeDisp", hbox,
                     {font(kArialOnly), styleSheet(kS2), alignment(kRightCentred)}));

    // Digital input used at 176.4/192 kHz: one exclusive group.
    const char group[] = "buttonGroup_DigitalInputFor4xFs";
    form.add(
        object(kRadio, QStringLiteral("rB_Coaxial"), kBox, QRect(720, 154, 92, 20),
               {buttonGroup(group), font(kArialOnly), styleSheet(kS5), boolProp("checked", true)}));
    form.add(object(kRadio, QStringLiteral("rB_Optical"), kBox, QRect(830, 154, 121, 20),
                    {buttonGroup(group), font(kArialOnly), styleSheet(kS5)}));
    form.add(object(kLabel, QStringLiteral("label_DigitalInputFor4xFs"), kBox,
                    QRect(422, 151, 281, 23),
                    {font(kArialOnly), styleSheet(kS4), boolProp("enabled", true)}));
    // Mixer true bypass: two radio buttons of one parent, in no group.
    form.add(object(kRadio, QStringLiteral("rB_MixerTrueBypass_off"), kBox,
                    QRect(830, 200, 121, 20),
                    {font(kArialOnly), styleSheet(kS5), boolProp("checked", true)}));
    form.add(object(kLabel, QStringLiteral("label_MixerTrueBypass"), kBox, QRect(422, 197, 281, 23),
                    {font(kArialOnly), styleSheet(kS3), boolProp("enabled", true)}));
    form.add(object(kRadio, QStringLiteral("rB_MixerTrueBypass_on"), kBox, QRect(720, 200, 92, 20),
                    {font(kArialOnly), styleSheet(kS5), boolProp("checked", false)}));

    // The unit's rear panel, 1260 x 206: the label shows its middle unscaled.
    form.add(object(kLabel, QStringLiteral("label_KxBackPicture"), page, QRect(40, 469, 1190, 161),
                    {styleSheet(kTransparent), pixmap(resource(QStringLiteral("Rear.png"))),
                     alignment("Qt::AlignCenter")}));
    form.add(object(kLabel, QStringLiteral("label_Interface_Asio"), page, QRect(909, 676, 341, 30),
                    {styleSheet(kS8), alignment(kRightCentred)}));
    form.add(object(kLabel, QStringLiteral("label_Interface_Holm"), page, QRect(950, 669, 300, 16),
                    {styleSheet(kS8), alignment(kRightCentred)}));
    form.add(object(kLabel, QStringLiteral("label_Interface_App"), page, QRect(949, 652, 300, 16),
                    {styleSheet(kS8), alignment(kRightCentred)}));
    form.add(object(kLabel, QStringLiteral("label_VarnelURL"), page, QRect(1070, 30, 181, 41),
                    {font(kArial9), styleSheet(kWebLink), alignment(kRightCentred),
                     boolProp("openExternalLinks", true)}));
}

} // namespace kxform
