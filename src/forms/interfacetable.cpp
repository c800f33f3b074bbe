// The Interface page: status lines and settings boxes in the container
// `widget`, the rear-panel picture, the credit lines and the web link. The
// page raises nothing: each container stacks its children as created.
#include "formstyles.h"
#include "formtables.h"
#include "formtexts.h"
#include "interfacechoices.h"
#include "kxaddresses.h"

namespace kxform {

namespace {

const QString kLabel = QStringLiteral("QLabel");
const QString kRadio = QStringLiteral("QRadioButton");
const QString kBox = QStringLiteral("widget");
const char kRightCentred[] = "Qt::AlignRight|Qt::AlignVCenter";
const FontSpec kArial9{QStringLiteral("Arial"), 9};

// Status lines of gridLayout, top to bottom: caption in column 0
// (kStatusCaption), value in column 1 with its style, the caption's text, the
// value's placeholder until the window shows what the unit reports. A caption
// is its words, a blank and the full-width colon U+FF1A.
struct StatusLine {
    const char *caption;
    const char *value;
    const char *valueStyle;
    const char *captionText;
    const char *placeholder;
};
const StatusLine kStatusLines[] = {
    {"label_DriverVersion", "label_IntDriverVersion", kStatusValue, "Software Version \uFF1A",
     "1.00 0001"},
    {"label_FirmVersion", "label_IntFirmVersion", kStatusValue, "Firmware Version \uFF1A",
     "No Device"},
    {"label_Device", "label_IntDevice", kStatusValue, "Device \uFF1A", "No Device"},
    {"label_ClockSource", "label_IntClockSource", kStatusValue, "Clock Source \uFF1A", "Internal"},
    {"label_SampleRate", "label_IntSampleRate", kStatusValue, "Sample Rate \uFF1A", "No Device"},
    {"label_DigitalInputStatus", "label_IntDigitalInputStatus", kStatusCaption,
     "Digital Input Status \uFF1A", "No Input"},
};

template <typename Choice, size_t N>
QStringList choiceTexts(const Choice (&choices)[N])
{
    QStringList items;
    for (const Choice &c : choices)
        items << QLatin1String(c.text);
    return items;
}

// Settings boxes of gridLayout_2, top to bottom: caption in column 0
// (kSettingCaption), combo box in column 2 with its style; column 1 holds the
// spacer. Columns: caption, box, style, the caption's text, the box's items.
// The items are the values the store converts; the boxes get no current text
// and show their first item. The second caption's 15 leading blanks belong to it.
struct SettingBox {
    const char *caption;
    const char *combo;
    const char *comboStyle;
    const char *captionText;
    QStringList items;
};
const SettingBox kSettingBoxes[] = {
    {"label_SampleClockSource", "cB_SampleClockSource", kSettingCombo, "Sample Clock Source",
     choiceTexts(kClockSourceChoices)},
    {"label_InternalSampleRate", "cB_InternalSampleRate", kSettingCombo,
     "               Internal Sample Rate", choiceTexts(kSampleRateChoices)},
    {"label_DigitalOutput", "cB_DigitalOutput", kOutputFormatCombo, "Coaxial Digital Output Format",
     choiceTexts(kOutputFormatChoices)},
};

// The maker's web address in the Interface page's link frame: the address is
// both the link's target and its visible text, 16 pixels, underlined, in
// light blue. Escaped, so that no character of the setting can end the
// attribute or start markup.
QByteArray webLinkText()
{
    const QString address = QStringLiteral(KX_SITE_INTERFACE_LINK).toHtmlEscaped();
    return QStringLiteral(
               "<html><head/><body><p><a href=\"%1\"><span style=\" font-size:16px; "
               "text-decoration: underline; color:#aaaaff;\">%1</span></a></p></body></html>")
        .arg(address)
        .toUtf8();
}

Row labelIn(const char *name, const QString &parent, Props props, Texts texts)
{
    return object(kLabel, QLatin1String(name), parent, std::nullopt, std::move(props),
                  std::move(texts));
}

// Credit lines at the page's foot: the audio driver technology's (which the
// window hides) and the maker's copyright.
constexpr char kDriverCredit[] = "Audio driver technology names are trademarks of their owners.";
constexpr char kCopyright[] = "Copyright \u00A9 2014 Varnel. All rights reserved.";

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
        form.add(labelIn(s.caption, grid,
                         {font(kArialOnly), styleSheet(kStatusCaption), cell(row, 0)},
                         textOf(s.captionText)));
        form.add(labelIn(s.value, grid, {font(kArialOnly), styleSheet(s.valueStyle), cell(row, 1)},
                         textOf(s.placeholder)));
        ++row;
    }

    const QString grid2 = QStringLiteral("gridLayout_2");
    form.add(object(QStringLiteral("QWidget"), QStringLiteral("layoutWidget"), kBox,
                    QRect(422, 8, 639, 121)));
    form.add(object(QStringLiteral("QGridLayout"), grid2, QStringLiteral("layoutWidget"),
                    std::nullopt, layoutSpacing(6)));
    row = 0;
    for (const SettingBox &b : kSettingBoxes) {
        Props caption{font(kArialOnly), styleSheet(kSettingCaption), boolProp("enabled", true)};
        if (row == 1)
            caption.push_back(alignment("Qt::AlignLeft|Qt::AlignVCenter"));
        caption.push_back(cell(row, 0));
        form.add(labelIn(b.caption, grid2, caption, textOf(b.captionText)));
        // No current index: the texts fill them and leave the first item current.
        form.add(object(QStringLiteral("QComboBox"), QLatin1String(b.combo), grid2, std::nullopt,
                        {font(kArialOnly), styleSheet(b.comboStyle), cell(row, 2)}, {{}, b.items}));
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
                     {font(kArialOnly), styleSheet(kStatusCaption), boolProp("enabled", true)},
                     textOf("Buffer Size \uFF1A")));
    form.add(labelIn("label_BufferSizeDisp", hbox,
                     {font(kArialOnly), styleSheet(kStatusValue), alignment(kRightCentred)},
                     textOf("256 Samples")));

    // Digital input used at 176.4/192 kHz: one exclusive group.
    const char group[] = "buttonGroup_DigitalInputFor4xFs";
    form.add(object(kRadio, QStringLiteral("rB_Coaxial"), kBox, QRect(720, 154, 92, 20),
                    {buttonGroup(group), font(kArialOnly), styleSheet(kSettingRadio),
                     boolProp("checked", true)},
                    textOf("COAXIAL")));
    form.add(object(kRadio, QStringLiteral("rB_Optical"), kBox, QRect(830, 154, 121, 20),
                    {buttonGroup(group), font(kArialOnly), styleSheet(kSettingRadio)},
                    textOf("OPTICAL 1/2")));
    form.add(object(kLabel, QStringLiteral("label_DigitalInputFor4xFs"), kBox,
                    QRect(422, 151, 281, 23),
                    {font(kArialOnly), styleSheet(kDigitalInputCaption), boolProp("enabled", true)},
                    {{translatable("toolTip", kDigitalInputFor4xFsToolTip), empty("whatsThis"),
                      translatable("text", "Digital Input ( 176.4k/192k Hz )")}}));
    // Mixer true bypass: two radio buttons of one parent, in no group.
    form.add(object(
        kRadio, QStringLiteral("rB_MixerTrueBypass_off"), kBox, QRect(830, 200, 121, 20),
        {font(kArialOnly), styleSheet(kSettingRadio), boolProp("checked", true)}, textOf("OFF")));
    form.add(object(kLabel, QStringLiteral("label_MixerTrueBypass"), kBox, QRect(422, 197, 281, 23),
                    {font(kArialOnly), styleSheet(kSettingCaption), boolProp("enabled", true)},
                    {{translatable("toolTip", kEmptyRichText), empty("whatsThis"),
                      translatable("text", "Mixer True Bypass")}}));
    form.add(object(kRadio, QStringLiteral("rB_MixerTrueBypass_on"), kBox, QRect(720, 200, 92, 20),
                    {font(kArialOnly), styleSheet(kSettingRadio), boolProp("checked", false)},
                    textOf("ON")));

    // The unit's rear panel, 1260 x 206: the label shows its middle unscaled.
    form.add(object(kLabel, QStringLiteral("label_KxBackPicture"), page, QRect(40, 469, 1190, 161),
                    {styleSheet(kTransparent), pixmap(resource(QStringLiteral("Rear.png"))),
                     alignment("Qt::AlignCenter")},
                    emptyText()));
    // Credit lines, one short line each; the window hides the driver credit.
    form.add(object(kLabel, QStringLiteral("label_Interface_Asio"), page, QRect(909, 676, 341, 30),
                    {styleSheet(kCreditLine), alignment(kRightCentred)}, textOf(kDriverCredit)));
    form.add(object(kLabel, QStringLiteral("label_Interface_Holm"), page, QRect(950, 669, 300, 16),
                    {styleSheet(kCreditLine), alignment(kRightCentred)}, textOf(kCopyright)));
    form.add(object(kLabel, QStringLiteral("label_Interface_App"), page, QRect(949, 652, 300, 16),
                    {styleSheet(kCreditLine), alignment(kRightCentred)}, textOf(kWindowTitle)));
    form.add(object(kLabel, QStringLiteral("label_VarnelURL"), page, QRect(1070, 30, 181, 41),
                    {font(kArial9), styleSheet(kWebLink), alignment(kRightCentred),
                     boolProp("openExternalLinks", true)},
                    textOf(webLinkText().constData())));
}

} // namespace kxform
