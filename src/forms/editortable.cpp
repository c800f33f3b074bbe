// The Mixer page's shared editors: EQ and compressor knobs with their value
// displays and graphs, the low-cut button and gain-reduction bar, the reverb
// editor, the effect cover over their band, and the twenty channel-name
// fields under the strips. Page pixels.
#include "formstyles.h"
#include "formtables.h"
#include "formtexts.h"
#include "stripwidgetnames.h"

namespace kxform {

namespace {

const QString kMixer = QStringLiteral("Mixer");
const QString kLabel = QStringLiteral("QLabel");
const QString kButton = QStringLiteral("QPushButton");
const char kCentred[] = "Qt::AlignCenter";
const char kTopLeft[] = "Qt::AlignLeft|Qt::AlignTop";

// Effect knob picture at clock time hhmm: 700 turned fully down, 1200 the
// middle, 1700 fully up.
QString effectKnobPicture(int clock)
{
    return resource(QStringLiteral("track/knob_s/knob-s_%1.png").arg(clock));
}

Row effectKnob(const char *name, int x, int y, int clock)
{
    return object(QStringLiteral("DialControl"), QLatin1String(name), kMixer, QRect(x, y, 18, 18),
                  {styleSheet(kTransparent), pixmap(effectKnobPicture(clock)), alignment(kCentred)},
                  emptyText());
}

// A knob's value display with its first reading, a placeholder until the
// window loads the knob.
Row knobDisplay(const char *name, const QRect &rect, const char *reading)
{
    return object(kLabel, QLatin1String(name), kMixer, rect,
                  {styleSheet(kKnobDisplay), alignment(kCentred)}, textOf(reading));
}

// EQ and compressor knobs with their value displays, in creation order.
// Columns: knob, its x and y (18 x 18), the clock time of its first picture,
// display, its x, y and width (11 high), whether the display is created
// before its knob, the display's first reading. EQ knobs stand in a gain, a
// frequency and a Q column. The readings are what the displays show at the
// store's defaults, but for the ratio's full-width colon (U+FF1A), which the
// ratio table's own texts ("1.0:1") do not have.
struct KnobWithDisplay {
    const char *knob;
    int x, y;
    int clock;
    const char *display;
    int dx, dy, dw;
    bool displayFirst;
    const char *reading;
};
const KnobWithDisplay kEditorKnobs[] = {
    {"label_HighGainKnob", 228, 51, 1200, "label_HighGainDisp", 253, 59, 29, false, "0"},
    {"label_HighMidGainKnob", 228, 77, 1200, "label_HighMidGainDisp", 253, 85, 29, false, "0"},
    {"label_LowMidGainKnob", 228, 103, 1200, "label_LowMidGainDisp", 254, 111, 29, false, "0"},
    {"label_LowGainKnob", 228, 129, 1200, "label_LowGainDisp", 253, 137, 29, false, "0"},
    {"label_HighFreqKnob", 308, 51, 1130, "label_HighFreqDisp", 333, 59, 30, false, "5.0k"},
    {"label_HighMidFreqKnob", 308, 77, 1100, "label_HighMidFreqDisp", 333, 85, 30, true, "1.2k"},
    {"label_LowMidFreqKnob", 308, 103, 900, "label_LowMidFreqDisp", 333, 111, 30, true, "300"},
    {"label_LowFreqKnob", 308, 129, 800, "label_LowFreqDisp", 333, 138, 30, true, "80"},
    {"label_HighMidQKnob", 388, 77, 1030, "label_HighMidQDisp", 413, 85, 30, true, "1.00"},
    {"label_LowMidQKnob", 388, 103, 1030, "label_LowMidQDisp", 413, 111, 30, true, "1.00"},
    // Compressor: displays level with their knobs' top edges.
    {"label_ThresholdKnob", 607, 70, 1700, "label_ThresholdDisp", 638, 70, 30, true, "0"},
    {"label_RatioKnob", 689, 70, 700, "label_RatioDisp", 713, 70, 35, true, "1.0\uFF1A1"},
    {"label_GainKnob", 769, 70, 700, "label_GainDisp", 799, 70, 30, true, "0"},
    {"label_AttackKnob", 607, 123, 700, "label_AttackDisp", 638, 123, 30, true, "2"},
    {"label_ReleaseKnob", 689, 123, 700, "label_ReleaseDisp", 715, 123, 30, true, "10"},
};

// Reverb type buttons, one column at x 1199, 50 x 13, in one exclusive
// group; unchecked they let the background's caption show through.
// Columns: name, y, lit caption picture, checked.
struct ReverbType {
    const char *name;
    int y;
    const char *picture;
    bool checked;
};
const ReverbType kReverbTypes[] = {
    {"pB_RevHall", 63, "track/reverb_Hall_1.png", true},
    {"pB_RevRoom", 80, "track/reverb_Rooml_1.png", false},
    {"pB_RevLive", 97, "track/reverb_Live_1.png", false},
    {"pB_RevStudio", 114, "track/reverb_Studio_1.png", false},
    {"pB_RevPlate", 131, "track/reverb_Plate_1.png", false},
};

// Channel-name fields: field N sits under its channel's strip at
// x 4 + 59 (N - 1), y 676, 58 x 16, style F2; the exceptions follow the rule.
// Created in this order: fields 1 to 16 in one run, 17 to 20 in another.
const std::vector<int> kNameFieldOrder = {1,  2,  4,  3,  6, 7,  5,  8,  15, 16,
                                          14, 10, 11, 13, 9, 12, 18, 17, 20, 19};
constexpr int kNameFieldX0 = 4;
constexpr int kNameFieldPitch = 59;
constexpr int kNameFieldY = 676;
constexpr int kNameFieldWidth = 58;
constexpr int kNameFieldHeight = 16;
constexpr int kNameLength = 6; // characters

QString nameField(int n)
{
    return QString::fromStdString(stripWidgetName(StripWidget::NameField, channelRow(n - 1)));
}

// The same tool tip on every field, asking for the Enter key after an edit;
// What's This help on the first field alone; no name until the window loads
// the stored ones.
Texts nameFieldTexts(int n)
{
    Texts t{{translatable("toolTip", kNameFieldToolTip)}};
    if (n == 1)
        t.props.push_back(translatable("whatsThis", kEmptyRichText));
    t.props.push_back(empty("text"));
    return t;
}

void addNameFields(FormDescription &form)
{
    requirePermutation(form, kNameFieldOrder, 20, "channel-name field order");
    for (int n : kNameFieldOrder)
        form.add(object(QStringLiteral("QLineEdit"), nameField(n), kMixer,
                        QRect(kNameFieldX0 + kNameFieldPitch * (n - 1), kNameFieldY,
                              kNameFieldWidth, kNameFieldHeight),
                        {font(kArialOnly), enumProp("focusPolicy", "Qt::ClickFocus"),
                         styleSheet(kNameFieldF2), numberProp("maxLength", kNameLength),
                         boolProp("frame", false), alignment(kCentred)},
                        nameFieldTexts(n)));
    // Field 14 starts one column left, under the last column of field 13, and
    // keeps its right edge at 828.
    form.rectExceptions.push_back({nameField(14), QRect(769, kNameFieldY, 60, kNameFieldHeight)});
    for (int n : {1, 2})
        form.styleExceptions.push_back({nameField(n), QString::fromUtf8(kNameFieldF1)});
}

} // namespace

void addEditors(FormDescription &form)
{
    for (const KnobWithDisplay &k : kEditorKnobs) {
        const Row knob = effectKnob(k.knob, k.x, k.y, k.clock);
        const Row display = knobDisplay(k.display, QRect(k.dx, k.dy, k.dw, 11), k.reading);
        form.add(k.displayFirst ? display : knob);
        form.add(k.displayFirst ? knob : display);
    }

    form.add(object(QStringLiteral("DrawCompressor"), QStringLiteral("label_Compressor"), kMixer,
                    QRect(479, 69, 63, 69), {styleSheet(kCompGraph), alignment(kTopLeft)},
                    emptyText()));
    form.add(object(QStringLiteral("DrawEq"), QStringLiteral("label_Equalizer"), kMixer,
                    QRect(22, 67, 136, 77), {styleSheet(kEqGraph), alignment(kTopLeft)},
                    emptyText()));
    // Built like a picture button but left not checkable: the unchecking has no
    // effect and a click does not toggle it.
    form.add(object(kButton, QStringLiteral("pB_LowCutFilter"), kMixer, QRect(411, 135, 31, 14),
                    {icon({resource(QStringLiteral("track/LCF_off.png")),
                           resource(QStringLiteral("track/LCF_on.png"))}),
                     iconSize(31, 14), boolProp("checked", false)},
                    emptyText()));
    // Zero rows high until the window's gain-reduction meter gives it a height.
    form.add(object(kLabel, QStringLiteral("label_GRMeter"), kMixer, QRect(574, 73, 5, 0),
                    {boolProp("enabled", true), geometryHere(),
                     pixmap(resource(QStringLiteral("track/GR_passive.png"))),
                     alignment("Qt::AlignLeft|Qt::AlignBottom")}));

    addNameFields(form);

    for (const ReverbType &t : kReverbTypes)
        form.add(object(
            kButton, QLatin1String(t.name), kMixer, QRect(1199, t.y, 50, 13),
            {buttonGroup("buttonGroup_Reverb"), styleSheet(kTransparent),
             icon({resource(QStringLiteral("trans.png")), resource(QLatin1String(t.picture))}),
             iconSize(50, 13), boolProp("checkable", true), boolProp("checked", t.checked)},
            emptyText()));
    form.add(effectKnob("label_PreDelayKnob", 870, 128, 700));
    form.add(effectKnob("label_ReverbTimeKnob", 952, 128, 700));
    // The reverb readings are what the knobs read at their lowest positions.
    form.add(knobDisplay("label_PreDelayDisp", QRect(897, 136, 30, 11), "0"));
    form.add(knobDisplay("label_ReverbTimeDisp", QRect(979, 136, 30, 11), "0.1"));
    // The chosen type's illustration, stretched to the label.
    form.add(
        object(kLabel, QStringLiteral("label_RvbPicture"), kMixer, QRect(1104, 62, 90, 81),
               {styleSheet(kTransparent), pixmap(resource(QStringLiteral("Reverb/Rvb_hall.png"))),
                boolProp("scaledContents", true)},
               emptyText()));
    form.add(object(QStringLiteral("DrawReverb"), QStringLiteral("label_Reverb"), kMixer,
                    QRect(873, 63, 220, 49), {styleSheet(kTransparent)}, emptyText()));
    form.add(effectKnob("label_ReverbDiffKnob", 1039, 128, 700));
    form.add(knobDisplay("label_ReverbDiffDisp", QRect(1066, 136, 30, 11), "0"));

    // The editors' band dimmed, shown while effects are unavailable (176.4 and
    // 192 kHz); an opaque picture of exactly its size.
    form.add(
        object(kLabel, QStringLiteral("label_EffectDisable"), kMixer, QRect(0, 41, 1260, 115),
               {styleSheet(QString()), pixmap(resource(QStringLiteral("Tova_mixer_disable.png")))},
               emptyText()));
}

} // namespace kxform
