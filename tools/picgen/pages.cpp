// Page-sized pictures: the three pages' backgrounds with their legends, the
// effect cover, the rear panel and the stereo-bus diagram. Every place below
// is where the main window form puts the widget the legend belongs to (page
// pixels, 1260 x 700).
#include "painters.h"

#include "paintkit.h"
#include "picturetable.h"

#include <QPainter>
#include <QPainterPath>

namespace kx {
namespace {

constexpr int kPageW = 1260;
constexpr int kPageH = 700;

// Page tabs along the top edge, under the transparent page buttons (130 x 30
// at y 0): Mixer x 32, Interface x 180, Output x 322.
struct Tab {
    int x;
    const char *name;
};
const Tab kTabs[] = {{32, "MIXER"}, {180, "INTERFACE"}, {322, "OUTPUT"}};

void frame(QPainter &p, int activeTab, bool modeField)
{
    p.fillRect(0, 0, kPageW, kPageH, kBack);
    grain(p, QRect(0, 0, kPageW, kPageH), 2, 1);
    p.fillRect(0, 0, kPageW, 32, QColor(0x12, 0x13, 0x16));
    p.fillRect(0, 32, kPageW, 1, QColor(0x3a, 0x3d, 0x44));
    for (int i = 0; i < 3; ++i) {
        const QRect r(kTabs[i].x, 2, 130, 28);
        const bool on = i == activeTab;
        panel(p, r, on ? QColor(0x3a, 0x40, 0x4a) : QColor(0x22, 0x24, 0x29), 4);
        if (on)
            p.fillRect(r.x() + 4, r.bottom() - 2, r.width() - 8, 2, rgb(0x29DFFF));
        text(p, r, QString::fromLatin1(kTabs[i].name), 14, on ? kLegend : kLegendDim);
    }
    text(p, QRectF(500, 2, 300, 28), QStringLiteral("Kx-Tova  SETTINGS PANEL"), 15, kLegendDim);
    if (modeField) {
        // Mode field around the 200 x 18 mode label at (914, 9).
        text(p, QRectF(850, 9, 58, 18), QStringLiteral("MODE"), 12, kLegendDim,
             Qt::AlignRight | Qt::AlignVCenter);
        well(p, QRect(911, 6, 206, 24), 3);
    }
}

void sectionTitle(QPainter &p, int x, int y, const QString &s, int px = 13)
{
    text(p, QRectF(x, y, 400, px + 4), s, px, kTitle, Qt::AlignLeft | Qt::AlignVCenter);
}

// ---------------------------------------------------------------- Mixer

// Effect knobs: 18 x 18 at these places, with their legends above or beside.
struct KnobLegend {
    int x, y;         // knob's top-left corner
    const char *text; // legend above the knob; empty for none
};
const KnobLegend kCompKnobs[] = {{607, 70, "THRESHOLD"},
                                 {689, 70, "RATIO"},
                                 {769, 70, "GAIN"},
                                 {607, 123, "ATTACK"},
                                 {689, 123, "RELEASE"}};
const KnobLegend kReverbKnobs[] = {
    {870, 128, "PRE DELAY"}, {952, 128, "TIME"}, {1039, 128, "DIFFUSION"}};
// Value displays (amber text on a transparent label): x, y, width; 11 high.
const int kDisplays[][3] = {{253, 59, 29},  {253, 85, 29},  {254, 111, 29}, {253, 137, 29},
                            {333, 59, 30},  {333, 85, 30},  {333, 111, 30}, {333, 138, 30},
                            {413, 85, 30},  {413, 111, 30}, {638, 70, 30},  {713, 70, 35},
                            {799, 70, 30},  {638, 123, 30}, {715, 123, 30}, {897, 136, 30},
                            {979, 136, 30}, {1066, 136, 30}};

void effectKnob(QPainter &p, int x, int y)
{
    knobSocket(p, QPointF(x + 9, y + 9), 9.5);
}

void eqEditor(QPainter &p)
{
    panel(p, QRect(6, 38, 448, 114), kPanel, 5);
    sectionTitle(p, 14, 40, QStringLiteral("EQUALIZER"));
    // Response graph (136 x 77 at 22, 67): 0 dB line at y 105, +-dB grid.
    well(p, QRect(21, 66, 138, 79), 2);
    p.setPen(QPen(QColor(0x2a, 0x2e, 0x34), 1));
    for (int dy : {-26, -13, 13, 26})
        p.drawLine(23, 105 + dy, 156, 105 + dy);
    for (int gx : {45, 68, 91, 114, 137})
        p.drawLine(gx, 68, gx, 142);
    p.setPen(QPen(QColor(0x44, 0x4a, 0x52), 1));
    p.drawLine(23, 105, 156, 105);
    // Columns: gain x 228, frequency 308, Q 388; rows y 51, 77, 103, 129.
    const int cols[] = {228, 308, 388};
    const char *heads[] = {"GAIN", "FREQ", "Q"};
    for (int c = 0; c < 3; ++c)
        text(p, QRectF(cols[c] - 16, 40, 50, 10), QString::fromLatin1(heads[c]), 9, kLegendDim);
    const char *rows[] = {"HIGH", "HI-MID", "LO-MID", "LOW"};
    for (int r = 0; r < 4; ++r) {
        const int y = 51 + 26 * r;
        text(p, QRectF(164, y, 60, 18), QString::fromLatin1(rows[r]), 10, kLegend,
             Qt::AlignRight | Qt::AlignVCenter);
        effectKnob(p, 228, y);
        effectKnob(p, 308, y);
        if (r == 1 || r == 2)
            effectKnob(p, 388, y);
    }
    // Low-cut button (31 x 14 at 411, 135).
    text(p, QRectF(404, 125, 45, 9), QStringLiteral("LOW CUT"), 7, kLegendDim);
}

void compEditor(QPainter &p)
{
    panel(p, QRect(460, 38, 386, 114), kPanel, 5);
    sectionTitle(p, 468, 40, QStringLiteral("COMPRESSOR"));
    // Transfer graph (63 x 69 at 479, 69): diagonal 1:1 guide.
    well(p, QRect(478, 68, 65, 71), 2);
    p.setPen(QPen(QColor(0x2a, 0x2e, 0x34), 1));
    p.drawLine(480, 137, 541, 70);
    // Gain-reduction bar: 5 wide at x 569, hanging from y 73, up to 63 long.
    text(p, QRectF(556, 60, 31, 10), QStringLiteral("GR"), 9, kLegendDim);
    well(p, QRect(567, 71, 9, 67), 1);
    for (const KnobLegend &k : kCompKnobs) {
        effectKnob(p, k.x, k.y);
        text(p, QRectF(k.x - 8, k.y - 13, 70, 10), QString::fromLatin1(k.text), 9,
             kLegend); // over knob and value
    }
}

void reverbEditor(QPainter &p)
{
    panel(p, QRect(852, 38, 402, 114), kPanel, 5);
    sectionTitle(p, 860, 40, QStringLiteral("REVERB"));
    well(p, QRect(872, 62, 222, 51), 2); // graph 220 x 49 at 873, 63
    well(p, QRect(1103, 61, 92, 83), 2); // illustration 90 x 81 at 1104, 62
    text(p, QRectF(1199, 40, 50, 14), QStringLiteral("TYPE"), 10, kLegendDim);
    const char *types[] = {"HALL", "ROOM", "LIVE", "STUDIO", "PLATE"};
    for (int i = 0; i < 5; ++i) // type buttons 50 x 13 at 1199, 63 + 17 i
        plate(p, QRect(1199, 63 + 17 * i, 50, 13), QString::fromLatin1(types[i]), BtnOff, kLegend);
    for (const KnobLegend &k : kReverbKnobs) {
        effectKnob(p, k.x, k.y);
        text(p, QRectF(k.x - 8, k.y - 13, 70, 10), QString::fromLatin1(k.text), 9,
             kLegend); // over knob and value
    }
}

void mixerPage(QPainter &p)
{
    frame(p, 0, true);
    eqEditor(p);
    compEditor(p);
    reverbEditor(p);
    for (const auto &d : kDisplays)
        well(p, QRect(d[0] - 1, d[1] - 1, d[2] + 2, 13), 2);
    // Input groups above the strip stacks (stack i at x 5 + 118 i, y 150).
    struct Group {
        int x0, x1;
        const char *name;
    };
    const Group groups[] = {{5, 591, "ANALOG INPUTS 1-10"},
                            {595, 711, "COAXIAL"},
                            {713, 1182, "OPTICAL (ADAT) 1-8"},
                            {1183, 1257, "MASTER"}};
    for (const Group &g : groups) {
        p.fillRect(g.x0 + 2, 159, g.x1 - g.x0 - 4, 1, QColor(0x3a, 0x3d, 0x44));
        const QString name = QString::fromLatin1(g.name);
        const QRectF r(g.x0, 153, g.x1 - g.x0, 11);
        p.fillRect(QRectF(r.center().x() - name.size() * 3.2 - 4, 153, name.size() * 6.4 + 8, 11),
                   kBack);
        text(p, r, name, 9, kLegendDim);
    }
    // Channel-name fields: x 4 + 59 (N - 1), y 676, 58 x 16 (field 14: 769, 60 wide).
    for (int n = 1; n <= 20; ++n) {
        const int x = n == 14 ? 769 : 4 + 59 * (n - 1);
        well(p, QRect(x, 676, n == 14 ? 60 : 58, 17), 2);
    }
}

// ---------------------------------------------------------------- Interface

void interfacePage(QPainter &p)
{
    frame(p, 1, true);
    // Status grid at (131, 111) 381 x 231; settings grid at (552, 108) 639 x 121
    // with the 176.4/192 kHz input and true-bypass rows below it.
    panel(p, QRect(118, 66, 408, 290), kPanel, 6);
    sectionTitle(p, 130, 72, QStringLiteral("STATUS"), 16);
    panel(p, QRect(540, 66, 674, 290), kPanel, 6);
    sectionTitle(p, 552, 72, QStringLiteral("SETTINGS"), 16);
    // Faint rules between the grid rows (rows share the grid height, 6 apart).
    const QColor rule(0x34, 0x37, 0x3e);
    for (int k = 1; k < 6; ++k)
        p.fillRect(131, 111 + (231 + 6) * k / 6 - 3, 381, 1, rule);
    for (int k = 1; k < 3; ++k)
        p.fillRect(552, 108 + (121 + 6) * k / 3 - 3, 639, 1, rule);
    p.fillRect(552, 240, 640, 1, QColor(0x3a, 0x3d, 0x44));
    // Rear panel picture: 1190 x 161 label at (40, 469).
    sectionTitle(p, 40, 446, QStringLiteral("REAR PANEL"), 16);
    well(p, QRect(37, 466, 1196, 167), 4);
}

// ---------------------------------------------------------------- Output

// Routing rows: audio-interface and mic-preamp pages put output N's combo box
// at y 148 + 25 (N - 1) (x 1017, 95 x 15); the digital-mixer page 24 lower
// (x 1019, 92 x 15).
int rowTop(bool digitalMixer, int n)
{
    return (digitalMixer ? 172 : 148) + 25 * (n - 1);
}

QString outputName(int n)
{
    if (n <= 10)
        return QStringLiteral("OUT %1  ANALOG").arg(n);
    if (n <= 12)
        return QStringLiteral("OUT %1  COAX %2").arg(n).arg(n - 10);
    return QStringLiteral("OUT %1  OPT %2").arg(n).arg(n - 12);
}

void outputLegends(QPainter &p, bool digitalMixer, int comboX, int comboW)
{
    const int top = rowTop(digitalMixer, 1);
    // How to read the diagram, in the free space left of the buses.
    const int helpY = digitalMixer ? 230 : 200;
    const char *help[] = {
        "Each line output takes the", "source chosen in its box.", "",
        "The arrow runs from the",    "source's bus (top) to the", "output it feeds."};
    for (int i = 0; i < 6; ++i)
        text(p, QRectF(24, helpY + 18 * i, 300, 16), QString::fromLatin1(help[i]), 13, kLegendDim,
             Qt::AlignLeft | Qt::AlignVCenter, false);
    text(p, QRectF(comboX, top - 19, comboW, 14), QStringLiteral("SOURCE"), 10, kLegendDim);
    text(p, QRectF(1120, top - 19, 130, 14), QStringLiteral("LINE OUTPUT"), 10, kLegendDim);
    for (int n = 1; n <= 20; ++n) {
        const int y = rowTop(digitalMixer, n);
        // Lead from the arrowheads (right end of the arrow labels) into the box.
        p.fillRect(kxRouteArrowEnd(digitalMixer) + 1, y + 7,
                   comboX - 3 - kxRouteArrowEnd(digitalMixer), 1, QColor(0x60, 0x64, 0x6c));
        well(p, QRect(comboX - 2, y - 2, comboW + 4, 19), 2);
        text(p, QRectF(1122, y - 1, 110, 17), outputName(n), 10, kLegend,
             Qt::AlignLeft | Qt::AlignVCenter);
        p.save();
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(QColor(0x60, 0x64, 0x6c), 1.5));
        p.setBrush(kWell);
        p.drawEllipse(QPointF(1242, y + 7.5), 6, 6);
        p.restore();
    }
}

void pageTitle(QPainter &p, int x, const QString &mode)
{
    sectionTitle(p, x, 40, QStringLiteral("LINE OUTPUT ROUTING"), 18);
    text(p, QRectF(x, 64, 330, 16), mode, 13, kLegend, Qt::AlignLeft | Qt::AlignVCenter);
}

void busLine(QPainter &p, int x, int y0, int y1, const QColor &c)
{
    p.fillRect(x + 2, y0, 2, y1 - y0, c.darker(230));
}

void outputInterfacePage(QPainter &p)
{
    frame(p, 2, false);
    pageTitle(p, 20, QStringLiteral("AUDIO INTERFACE MODE"));
    // Sources: master L/R, aux 1-4, computer playback 1-20; each arrow leaves
    // its bus at the take-off dot 3 pixels right of the bus x.
    struct Group {
        int first, last;
        const char *name;
        unsigned rgb;
    };
    const Group groups[] = {{0, 1, "MASTER", 0xE8EAEE},
                            {2, 5, "AUX", 0xFFAA00},
                            {6, 25, "COMPUTER (USB PLAYBACK)", 0x29DFFF}};
    const int bottom = rowTop(false, 20) + 17;
    for (const Group &g : groups) {
        const int x0 = kxRouteBusX(false, g.first), x1 = kxRouteBusX(false, g.last) + 7;
        p.fillRect(x0, 76, x1 - x0, 2, rgb(g.rgb).darker(150));
        text(p, QRectF(x0 - 20, 60, x1 - x0 + 40, 14), QString::fromLatin1(g.name), 10, rgb(g.rgb));
        for (int k = g.first; k <= g.last; ++k) {
            const int x = kxRouteBusX(false, k);
            busLine(p, x, 140, bottom, rgb(g.rgb));
            QString name;
            if (k < 2)
                name = k == 0 ? QStringLiteral("MASTER L") : QStringLiteral("MASTER R");
            else if (k < 6)
                name = QStringLiteral("AUX %1").arg(k - 1);
            else
                name = QStringLiteral("COMP %1").arg(k - 5);
            textUp(p, x + 7, 137, name, 9, kLegend);
        }
    }
    outputLegends(p, false, 1017, 95);
    // Check box "Computer Out to Stereo BUS" at (150, 600); its diagram below.
    paintStereoBus(p, QRect(3, 644, 400, 56), true);
}

void outputMixerPage(QPainter &p)
{
    frame(p, 2, false);
    pageTitle(p, 20, QStringLiteral("DIGITAL MIXER MODE"));
    const char *names[] = {"MASTER L", "MASTER R", "AUX 1",  "AUX 2",
                           "AUX 3",    "AUX 4",    "SOLO L", "SOLO R"};
    const unsigned colours[] = {0xE8EAEE, 0xE8EAEE, 0xFFAA00, 0xFFAA00,
                                0xFFAA00, 0xFFAA00, 0x46D26E, 0x46D26E};
    const int bottom = rowTop(true, 20) + 15;
    for (int k = 0; k < 8; ++k) {
        const int x = kxRouteBusX(true, k);
        busLine(p, x, 166, bottom, rgb(colours[k]));
        text(p, QRectF(x - 30, 148, 66, 14), QString::fromLatin1(names[k]), 10, rgb(colours[k]));
    }
    outputLegends(p, true, 1019, 92);
}

// Mic-preamp mode: fixed routing. Band 0/1/2 (44.1-48, 88.2-96, 176.4-192 kHz)
// limits the line outputs (20, 16, 14) and the digital inputs (10, 6, 4).
void outputMicPrePage(QPainter &p, int variant)
{
    const int band = variant % 3;
    const bool digital = variant >= 3;
    const char *rates[] = {"44.1 / 48 kHz", "88.2 / 96 kHz", "176.4 / 192 kHz"};
    const int outputs[] = {20, 16, 14};
    const int digitalInputs[] = {10, 6, 4};
    frame(p, 2, false);
    // The input-mode group box sits at (20, 50) 161 x 91: the title goes right of it.
    sectionTitle(p, 210, 40, QStringLiteral("LINE OUTPUT ROUTING"), 18);
    text(p, QRectF(210, 64, 600, 16),
         QStringLiteral("MIC PREAMP MODE  \u2022  %1 INPUTS  \u2022  %2  \u2022  FIXED")
             .arg(digital ? QStringLiteral("DIGITAL") : QStringLiteral("ANALOG"))
             .arg(QString::fromLatin1(rates[band])),
         13, kLegend, Qt::AlignLeft | Qt::AlignVCenter);
    text(p, QRectF(230, 128, 100, 14), QStringLiteral("INPUT"), 10, kLegendDim);
    text(p, QRectF(1017, 129, 95, 14), QStringLiteral("SOURCE"), 10, kLegendDim);
    text(p, QRectF(1120, 129, 130, 14), QStringLiteral("LINE OUTPUT"), 10, kLegendDim);
    for (int n = 1; n <= 20; ++n) {
        const int y = rowTop(false, n);
        QString source;
        if (n <= 10) {
            if (!digital)
                source = QStringLiteral("ANALOG %1").arg(n);
            else if (n <= digitalInputs[band])
                source =
                    n <= 2 ? QStringLiteral("COAX %1").arg(n) : QStringLiteral("OPT %1").arg(n - 2);
        } else if (n <= outputs[band]) {
            source = QStringLiteral("ANALOG %1").arg(n - 10);
        }
        const bool on = !source.isEmpty();
        text(p, QRectF(1122, y - 1, 110, 17), outputName(n), 10,
             on ? kLegend : QColor(0x50, 0x54, 0x5a), Qt::AlignLeft | Qt::AlignVCenter);
        if (!on) {
            plate(p, QRect(1017, y, 95, 15), QStringLiteral("\u2014"), BtnDisabled, kLegend);
            continue;
        }
        plate(p, QRect(230, y, 100, 15), source, BtnSelectOff, kLegend);
        plate(p, QRect(1017, y, 95, 15), source, BtnSelectOn, rgb(0x29DFFF));
        p.save();
        p.setRenderHint(QPainter::Antialiasing, true);
        const QColor c = rgb(0x29DFFF).darker(120);
        p.setPen(QPen(c, 2));
        p.drawLine(QPointF(332, y + 7.5), QPointF(1006, y + 7.5));
        QPainterPath head;
        head.moveTo(1014, y + 7.5);
        head.lineTo(1005, y + 2);
        head.lineTo(1005, y + 13);
        head.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPath(head);
        p.restore();
    }
}

} // namespace

void paintPage(QPainter &p, int style)
{
    switch (style) {
    case PageMixer:
        mixerPage(p);
        break;
    case PageInterface:
        interfacePage(p);
        break;
    case PageOutputInterface:
        outputInterfacePage(p);
        break;
    case PageOutputMixer:
        outputMixerPage(p);
        break;
    default:
        outputMicPrePage(p, style - PageMicPre);
        break;
    }
}

void paintEffectCover(QPainter &p, const QString &notice)
{
    // The editors' band of the Mixer page (y 41..155) at half brightness.
    QImage page(kPageW, kPageH, QImage::Format_RGB32);
    {
        QPainter pp(&page);
        pp.setRenderHint(QPainter::TextAntialiasing, true);
        mixerPage(pp);
    }
    p.drawImage(0, 0, page, 0, 41, kPageW, 115);
    p.fillRect(0, 0, kPageW, 115, QColor(0, 0, 0, 128));
    const QRect box(380, 40, 500, 34);
    panel(p, box, QColor(0x22, 0x24, 0x28), 6);
    text(p, box, notice, 14, kLegend);
}

namespace {

// Connector groups of the rear panel, left to right: shape, count, first
// centre x, pitch, centre y, size (port w x h; jack radius h; combo shell
// radius w around a jack of radius h), numbering (first number, its offset
// below the centre and pixel size; 0 for none), group legend span and y.
struct RearGroup {
    enum Shape { Jack, Port, Combo } shape;
    int count, x, pitch, y, w, h;
    int firstNumber, numberDy, numberPx;
    const char *legend;
    int lx0, lx1, ly;
};
const RearGroup kRearGroups[] = {
    {RearGroup::Port, 1, 90, 0, 92, 18, 30, 0, 0, 0, "POWER", 70, 110, 124},
    {RearGroup::Jack, 1, 140, 0, 92, 0, 9, 0, 0, 0, "DC IN", 118, 162, 124},
    {RearGroup::Port, 1, 195, 0, 92, 18, 16, 0, 0, 0, "USB", 175, 215, 124},
    {RearGroup::Jack, 2, 248, 38, 92, 0, 10, 0, 0, 0, "WORD CLOCK", 232, 302, 124},
    {RearGroup::Port, 4, 336, 30, 92, 18, 14, 0, 0, 0, "OPTICAL (ADAT)", 320, 442, 124},
    {RearGroup::Jack, 2, 470, 30, 92, 0, 8, 0, 0, 0, "COAXIAL", 452, 518, 124},
    {RearGroup::Jack, 5, 550, 30, 66, 0, 9, 1, 10, 8, "", 0, 0, 0},
    {RearGroup::Jack, 5, 550, 30, 112, 0, 9, 6, 10, 8, "LINE OUTPUTS 1-10", 530, 700, 140},
    {RearGroup::Jack, 2, 724, 30, 92, 0, 9, 0, 0, 0, "LINE IN 9-10", 704, 774, 124},
    {RearGroup::Combo, 6, 830, 62, 92, 22, 8, 3, 26, 10, "MIC / LINE INPUTS 3-8", 800, 1190, 140},
};
// Small marks above the group legends: span and text.
struct RearMark {
    int x0, x1;
    const char *text;
};
const RearMark kRearMarks[] = {{232, 264, "IN"},       {270, 302, "OUT"}, {320, 382, "IN 1  2"},
                               {380, 442, "OUT 1  2"}, {452, 484, "IN"},  {486, 518, "OUT"}};

} // namespace

void paintRearPanel(QPainter &p, int w, int h)
{
    // The label shows the middle 1190 x 161 (x 35..1224, y 22..182).
    p.fillRect(0, 0, w, h, kBack);
    const QRect chassis(30, 18, w - 60, h - 36);
    panel(p, chassis, QColor(0x26, 0x28, 0x2d), 8);
    grain(p, chassis.adjusted(4, 4, -4, -4), 3, 23);
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int x : {46, w - 46})
        for (int y : {34, h - 34}) {
            p.setPen(QPen(QColor(0x10, 0x10, 0x12), 1));
            p.setBrush(QColor(0x55, 0x59, 0x60));
            p.drawEllipse(QPointF(x, y), 4, 4);
        }
    for (const RearGroup &g : kRearGroups) {
        for (int i = 0; i < g.count; ++i) {
            const double x = g.x + g.pitch * i;
            p.setPen(QPen(QColor(0x8a, 0x8f, 0x98), 2));
            p.setBrush(QColor(0x0c, 0x0c, 0x0e));
            if (g.shape == RearGroup::Port) {
                p.drawRoundedRect(QRectF(x - g.w / 2.0, g.y - g.h / 2.0, g.w, g.h), 2, 2);
            } else {
                if (g.shape == RearGroup::Combo) { // XLR shell around the jack
                    p.setBrush(QColor(0x1a, 0x1b, 0x1e));
                    p.drawEllipse(QPointF(x, g.y), g.w, g.w);
                    p.setBrush(QColor(0x0c, 0x0c, 0x0e));
                }
                p.drawEllipse(QPointF(x, g.y), g.h, g.h);
            }
            if (g.firstNumber > 0)
                text(p, QRectF(x - 15, g.y + g.numberDy, 30, g.numberPx + 4),
                     QString::number(g.firstNumber + i), g.numberPx, kLegend);
        }
        if (g.legend[0] != 0)
            text(p, QRectF(g.lx0, g.ly, g.lx1 - g.lx0, 13), QString::fromLatin1(g.legend), 9,
                 kLegend);
    }
    for (const RearMark &m : kRearMarks)
        text(p, QRectF(m.x0, 108, m.x1 - m.x0, 12), QString::fromLatin1(m.text), 8, kLegend);
    text(p, QRectF(60, 150, 300, 16), QStringLiteral("Kx-Tova  USB AUDIO INTERFACE"), 11,
         kLegendDim, Qt::AlignLeft | Qt::AlignVCenter);
}

void paintStereoBus(QPainter &p, const QRect &r, bool on)
{
    p.save();
    p.fillRect(r, kBack);
    panel(p, r.adjusted(2, 2, -2, -2), QColor(0x22, 0x24, 0x29), 5);
    const QColor lit = on ? rgb(0x29DFFF) : QColor(0x50, 0x54, 0x5a);
    const QRect src(r.x() + 12, r.y() + 16, 108, 24);
    const QRect dst(r.right() - 140, r.y() + 16, 108, 24);
    plate(p, src, QStringLiteral("COMPUTER OUT"), on ? BtnSelectOn : BtnOff, lit);
    plate(p, dst, QStringLiteral("STEREO BUS"), on ? BtnSelectOn : BtnOff, lit);
    p.setRenderHint(QPainter::Antialiasing, true);
    const double y = src.center().y() + 0.5;
    p.setPen(QPen(lit, 2.5, on ? Qt::SolidLine : Qt::DashLine));
    p.drawLine(QPointF(src.right() + 6, y), QPointF(dst.left() - 12, y));
    if (on) {
        QPainterPath head;
        head.moveTo(dst.left() - 3, y);
        head.lineTo(dst.left() - 12, y - 5);
        head.lineTo(dst.left() - 12, y + 5);
        head.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(lit);
        p.drawPath(head);
    }
    text(p, QRectF(src.right() + 10, r.y() + 4, dst.left() - src.right() - 24, 12),
         on ? QStringLiteral("ON") : QStringLiteral("OFF"), 10,
         on ? lit : QColor(0x90, 0x94, 0x9c));
    text(p, QRectF(r.right() - 28, r.y() + 16, 24, 24),
         on ? QStringLiteral("\u25cf") : QStringLiteral("\u25cb"), 12, lit);
    p.restore();
}

} // namespace kx
