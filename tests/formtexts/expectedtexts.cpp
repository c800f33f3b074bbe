/*
 * Builds the full list of widget texts a settings form is expected to show, plus the object names
 * that carry no text, for tests to compare against. A local Table collects ExpectedTexts rows, and
 * helper functions each append one area of the form in a fixed order that becomes the row order.
 * expectedTexts() runs those helpers once and keeps the result in a static. expectedSources()
 * counts how often each expected string occurs across all rows. shown() renders a string with
 * hidden characters made visible for failure messages.
 */
#include "expectedtexts.h"

#include "kxaddresses.h"

namespace {

const QString kText = QStringLiteral("text");

// Byte strings here are decoded as UTF-8 because some literals hold non-ASCII characters, such as
// the full-width colon, which QLatin1String would turn into several wrong characters.
QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

// Accumulates expected rows; the helpers below only append and never remove or reorder.
class Table
{
public:
    // A label or button text; nullptr for an empty text.
    void text(const QString &name, const char *text)
    {
        // A nullptr text becomes a null QString, not an empty one; expectedSources() relies on
        // that difference to leave out texts the form shows as blank.
        add(name).props.insert(kText, text ? utf8(text) : QString());
    }
    // The returned reference points into m_rows and is valid only until the next append, which may
    // reallocate the vector, so callers must finish with one row before adding another.
    ExpectedTexts &add(const QString &name)
    {
        ExpectedTexts row;
        row.name = name;
        m_rows.append(row);
        return m_rows.last();
    }
    QVector<ExpectedTexts> rows() const { return m_rows; }

private:
    QVector<ExpectedTexts> m_rows;
};

// Window title, actions, menus, page buttons and mode pictures.
void addFrame(Table &t)
{
    t.add(QStringLiteral("MainWindow"))
        .props.insert(QStringLiteral("windowTitle"),
                      QStringLiteral("Varnel Quintal Kx-Tova Settings Panel"));
    // Ten memory slots with three actions each add 30 rows, for example actionSave_1 through
    // actionRename_10.
    for (int slot = 1; slot <= 10; ++slot) {
        t.text(QStringLiteral("actionSave_%1").arg(slot), "Save");
        t.text(QStringLiteral("actionLoad_%1").arg(slot), "Load");
        t.text(QStringLiteral("actionRename_%1").arg(slot), "Rename");
    }
    const char *const actions[][2] = {
        {"actionSettings_Reset", "Initialize"},
        {"actionInitialize_Reverb", "Initialize Reverb"},
        {"actionMinimize", "Minimize"},
        {"actionClose", "Close"},
        {"actionInitialize_Memory", "Initialize Memory"},
        {"actionSaveIntoTheUnit", "Save into the unit"},
        {"actionLicense", "License"},
        {"actionUpdate", "- Update"},
        {"actionProduct_Information", "Product Information"},
        {"actionFAQs", "FAQs"},
    };
    for (const auto &a : actions)
        t.text(QLatin1String(a[0]), a[1]);
    const char *const menus[][2] = {
        {"menuFile", "View"},         {"menuSceneMemory", "SceneMemory"},
        {"menuHelp", "Help"},         {"menuVarnel_Website", "- Varnel Website"},
        {"menuAbout", "- About ..."},
    };
    for (const auto &m : menus)
        t.add(QLatin1String(m[0])).props.insert(QStringLiteral("title"), QLatin1String(m[1]));
    // Slot menus pair their number with the same number in the title, so menuSceneMemory3 expects
    // "SceneMemory3".
    for (int slot = 1; slot <= 10; ++slot)
        t.add(QStringLiteral("menuSceneMemory%1").arg(slot))
            .props.insert(QStringLiteral("title"), QStringLiteral("SceneMemory%1").arg(slot));
    for (const char *b :
         {"pB_ToInterfaceFromMixer", "pB_ToOutputFromMixer", "pB_ToMixerFromInterface",
          "pB_ToOutputFromInterface", "pB_ToMixerFromOutput", "pB_ToInterfaceFromOutput"})
        t.text(QLatin1String(b), nullptr);
    t.text(QStringLiteral("label_MixerModeDisp"), nullptr);
    t.text(QStringLiteral("label_InterfaceModeDisp"), nullptr);
}

// The ten channel pairs: the channel parts of the odd and even channel, the
// pair part, and the select buttons of the two channels and of the pair.
struct Pair {
    const char *odd, *even, *pair;
    const char *oddSelect, *evenSelect, *pairSelect;
};
const Pair kPairs[] = {
    {"1", "2", "1_2", "pB_Analog1", "pB_Analog2", "pB_Analog1_2"},
    {"3", "4", "3_4", "pB_Analog3", "pB_Analog4", "pB_Analog3_4"},
    {"5", "6", "5_6", "pB_Analog5", "pB_Analog6", "pB_Analog5_6"},
    {"7", "8", "7_8", "pB_Analog7", "pB_Analog8", "pB_Analog7_8"},
    {"9", "10", "9_10", "pB_Analog9", "pB_Analog10", "pB_Analog9_10"},
    {"SP1", "SP2", "SP1_2", "pB_SPDIF1", "pB_SPDIF2", "pB_SPDIF1_2"},
    {"Adat1", "Adat2", "Adat1_2", "pB_Adat1", "pB_Adat2", "pB_Adat1_2"},
    {"Adat3", "Adat4", "Adat3_4", "pB_Adat3", "pB_Adat4", "pB_Adat3_4"},
    {"Adat5", "Adat6", "Adat5_6", "pB_Adat5", "pB_Adat6", "pB_Adat5_6"},
    {"Adat7", "Adat8", "Adat7_8", "pB_Adat7", "pB_Adat8", "pB_Adat7_8"},
};

// The four sends of one strip: knobs empty, displays "0", pre and post
// buttons empty (send number first in the buttons' names).
void addSends(Table &t, const QString &d)
{
    for (int s = 1; s <= 4; ++s) {
        t.text(QStringLiteral("label_Send%1Knob%2").arg(s).arg(d), nullptr);
        t.text(QStringLiteral("label_Send%1Display%2").arg(s).arg(d), "0");
        t.text(QStringLiteral("pB_Pre%1_%2").arg(s).arg(d), nullptr);
        t.text(QStringLiteral("pB_Post%1_%2").arg(s).arg(d), nullptr);
    }
}

// The strip text rule: 27 texts per channel on the mono page, the link
// button, 30 texts on the linked page.
void addStrips(Table &t)
{
    // Each pair adds 27 + 27 mono rows, 1 link button and 30 linked rows, which is 85 rows; ten
    // pairs give 850.
    for (const Pair &p : kPairs) {
        // The lambda captures t by reference, so both channel calls append to the same table as
        // the pair rows that follow.
        const auto channel = [&](const QString &d, const char *select) {
            t.text(QStringLiteral("mono") + d, nullptr);
            for (const char *button : {"pB_Phase", "pB_EQ", "pB_Comp", "pB_Solo", "pB_Mute"})
                t.text(QLatin1String(button) + d, nullptr);
            t.text(QLatin1String(select), nullptr);
            t.text(QStringLiteral("label_faderKnob") + d, nullptr);
            // The mono fader display differs from the linked one below only in its number of
            // blanks; shown() makes that difference visible in failure output.
            t.text(QStringLiteral("label_faderDisplay") + d, "0  dB"); // two blanks
            t.text(QStringLiteral("label_panKnob") + d, nullptr);
            t.text(QStringLiteral("label_panDisplay") + d, "C");
            addSends(t, d);
        };
        channel(QLatin1String(p.odd), p.oddSelect);
        channel(QLatin1String(p.even), p.evenSelect);
        const QString d = QLatin1String(p.pair);
        t.text(QStringLiteral("pB_LinkOn") + d, nullptr);

        for (const char *button : {"pB_LinkOff", "pB_EQ", "pB_Comp", "pB_Solo", "pB_Mute"})
            t.text(QLatin1String(button) + d, nullptr);
        t.text(QLatin1String(p.pairSelect), nullptr);
        t.text(QStringLiteral("label_faderKnob") + d, nullptr);
        t.text(QStringLiteral("label_faderDisplay") + d, "0 dB"); // one blank
        // On the linked page phase and pan exist once per side, so the suffix becomes, for
        // example, "1_2_L" and "1_2_R".
        for (const char *side : {"_L", "_R"}) {
            t.text(QStringLiteral("pB_Phase") + d + QLatin1String(side), nullptr);
            t.text(QStringLiteral("label_panKnob") + d + QLatin1String(side), nullptr);
            t.text(QStringLiteral("label_panDisplay") + d + QLatin1String(side), "C");
        }
        addSends(t, d);
    }
}

void addMaster(Table &t)
{
    t.text(QStringLiteral("label_masterFaderKnob"), nullptr);
    t.text(QStringLiteral("label_masterFaderDisplay"), "0  dB");
    t.text(QStringLiteral("pB_masterMute"), nullptr);
    // The master has send knobs and displays but no pre and post buttons, so it does not reuse
    // addSends().
    for (int s = 1; s <= 4; ++s) {
        t.text(QStringLiteral("label_Send%1KnobMaster").arg(s), nullptr);
        t.text(QStringLiteral("label_Send%1DisplayMaster").arg(s), "0");
    }
    for (const char *empty :
         {"disable_back", "enable_back", "pB_masterReverb", "label_SendKnobReturn"})
        t.text(QLatin1String(empty), nullptr);
    t.text(QStringLiteral("label_SendDisplayReturn"), "0");
}

// EQ, compressor and reverb editors, effect cover, channel-name fields.
void addEditors(Table &t)
{
    const char *const readings[][3] = {
        {"label_HighGainKnob", "label_HighGainDisp", "0"},
        {"label_HighMidGainKnob", "label_HighMidGainDisp", "0"},
        {"label_LowMidGainKnob", "label_LowMidGainDisp", "0"},
        {"label_LowGainKnob", "label_LowGainDisp", "0"},
        {"label_HighFreqKnob", "label_HighFreqDisp", "5.0k"},
        {"label_HighMidFreqKnob", "label_HighMidFreqDisp", "1.2k"},
        {"label_LowMidFreqKnob", "label_LowMidFreqDisp", "300"},
        {"label_LowFreqKnob", "label_LowFreqDisp", "80"},
        {"label_HighMidQKnob", "label_HighMidQDisp", "1.00"},
        {"label_LowMidQKnob", "label_LowMidQDisp", "1.00"},
        {"label_ThresholdKnob", "label_ThresholdDisp", "0"},
        {"label_RatioKnob", "label_RatioDisp",
         "1.0\uFF1A"
         "1"}, // full-width colon
        {"label_GainKnob", "label_GainDisp", "0"},
        {"label_AttackKnob", "label_AttackDisp", "2"},
        {"label_ReleaseKnob", "label_ReleaseDisp", "10"},
        {"label_PreDelayKnob", "label_PreDelayDisp", "0"},
        {"label_ReverbTimeKnob", "label_ReverbTimeDisp", "0.1"},
        {"label_ReverbDiffKnob", "label_ReverbDiffDisp", "0"},
    };
    // Each reading adds an empty knob row followed by its display row, for 36 rows in all.
    for (const auto &k : readings) {
        t.text(QLatin1String(k[0]), nullptr);
        t.text(QLatin1String(k[1]), k[2]);
    }
    for (const char *empty :
         {"label_Equalizer", "label_Compressor", "label_Reverb", "pB_LowCutFilter", "pB_RevHall",
          "pB_RevRoom", "pB_RevLive", "pB_RevStudio", "pB_RevPlate", "label_RvbPicture",
          "label_EffectDisable"})
        t.text(QLatin1String(empty), nullptr);

    const QString toolTip = QStringLiteral(
        "<html><head/><body><p><span style=\" font-weight:400; color:#ff8000;\">After editing, "
        "please press the </span><span style=\" font-size:10pt; color:#ff0000;\">Enter "
        "key</span><span style=\" font-weight:400;\">.</span></p></body></html>");
    // All twenty channel-name fields share one tool tip and expect a null text. Only the first
    // also expects a whatsThis value, so the check stays tied to that single field.
    for (int n = 1; n <= 20; ++n) {
        ExpectedTexts &field = t.add(QStringLiteral("lineEdit_ch%1").arg(n));
        field.props.insert(QStringLiteral("toolTip"), toolTip);
        field.props.insert(kText, QString());
        if (n == 1)
            field.props.insert(QStringLiteral("whatsThis"),
                               QStringLiteral("<html><head/><body><p><br/></p></body></html>"));
    }
}

void addInterfacePage(Table &t)
{
    // Each entry is a caption followed by its value row; the captions end in a full-width colon,
    // which is why they go through utf8() rather than QLatin1String.
    const char *const statusLines[][4] = {
        {"label_DriverVersion", "Software Version \uFF1A", "label_IntDriverVersion", "1.00 0001"},
        {"label_FirmVersion", "Firmware Version \uFF1A", "label_IntFirmVersion", "No Device"},
        {"label_Device", "Device \uFF1A", "label_IntDevice", "No Device"},
        {"label_ClockSource", "Clock Source \uFF1A", "label_IntClockSource", "Internal"},
        {"label_SampleRate", "Sample Rate \uFF1A", "label_IntSampleRate", "No Device"},
        {"label_DigitalInputStatus", "Digital Input Status \uFF1A", "label_IntDigitalInputStatus",
         "No Input"},
    };
    for (const auto &s : statusLines) {
        t.text(QLatin1String(s[0]), s[1]);
        t.text(QLatin1String(s[2]), s[3]);
    }
    t.text(QStringLiteral("label_SampleClockSource"), "Sample Clock Source");
    t.text(QStringLiteral("label_InternalSampleRate"),
           "               Internal Sample Rate"); // 15 blanks
    t.text(QStringLiteral("label_DigitalOutput"), "Coaxial Digital Output Format");
    // Boxes added here get items and index 0 but no currentText property, so only the item list
    // and the selected index are expected for them.
    const auto box = [&](const char *name, const QStringList &items) {
        ExpectedTexts &b = t.add(QLatin1String(name));
        b.items = items;
        b.currentIndex = 0; // no current text: the first item stays
    };
    box("cB_SampleClockSource",
        {"INTERNAL", "COAXIAL", "WORD", "OPTICAL ( Varnel Auto Mode )",
         "OPTICAL ( 44.1kHz / 48kHz / 88.2kHz / 96kHz )", "OPTICAL ( 176.4kHz / 192kHz )"});
    box("cB_InternalSampleRate", {"44.1kHz", "48kHz", "88.2kHz", "96kHz", "176.4kHz", "192kHz"});
    box("cB_DigitalOutput", {"S/PDIF", "AES/EBU"});

    t.text(QStringLiteral("label_AudioPeformance"), "Buffer Size \uFF1A");
    t.text(QStringLiteral("label_BufferSizeDisp"), "256 Samples");
    // A null whatsThis together with a set tool tip means the whatsThis property is expected but
    // is left out of expectedSources().
    ExpectedTexts &digitalInput = t.add(QStringLiteral("label_DigitalInputFor4xFs"));
    digitalInput.props.insert(kText, QStringLiteral("Digital Input ( 176.4k/192k Hz )"));
    digitalInput.props.insert(QStringLiteral("whatsThis"), QString());
    digitalInput.props.insert(
        QStringLiteral("toolTip"),
        QStringLiteral("<html><head/><body><p><span style=\" color:#ff5500;\">If Sample Rate is "
                       "176.4kHz / 192kHz, Digital Input can use only either.</span></p></body>"
                       "</html>"));
    t.text(QStringLiteral("rB_Coaxial"), "COAXIAL");
    t.text(QStringLiteral("rB_Optical"), "OPTICAL 1/2");
    ExpectedTexts &bypass = t.add(QStringLiteral("label_MixerTrueBypass"));
    bypass.props.insert(kText, QStringLiteral("Mixer True Bypass"));
    bypass.props.insert(QStringLiteral("whatsThis"), QString());
    bypass.props.insert(QStringLiteral("toolTip"),
                        QStringLiteral("<html><head/><body><p><br/></p></body></html>"));
    t.text(QStringLiteral("rB_MixerTrueBypass_on"), "ON");
    t.text(QStringLiteral("rB_MixerTrueBypass_off"), "OFF");

    t.text(QStringLiteral("label_KxBackPicture"), nullptr);
    // The two credit lines are the panel's own wording, one short line each.
    t.text(QStringLiteral("label_Interface_Asio"),
           "Audio driver technology names are trademarks of their owners.");
    t.text(QStringLiteral("label_Interface_Holm"),
           "Copyright \u00A9 2014 Varnel. All rights reserved.");
    t.text(QStringLiteral("label_Interface_App"), "Varnel Quintal Kx-Tova Settings Panel");
    // The link is HTML-escaped once and used twice through %1, as both the href and the visible
    // text, so the two always match.
    const QString address = QStringLiteral(KX_SITE_INTERFACE_LINK).toHtmlEscaped();
    t.add(QStringLiteral("label_VarnelURL"))
        .props.insert(kText, QStringLiteral("<html><head/><body><p><a href=\"%1\"><span style=\" "
                                            "font-size:16px; text-decoration: underline; "
                                            "color:#aaaaff;\">%1</span></a></p></body></html>")
                                 .arg(address));
}

void addOutputPage(Table &t)
{
    // The list holds 6 fixed entries plus COMPUTER 1 to 20, which is 26 items.
    QStringList audioInterface{"MASTER L", "MASTER R", "AUX 1", "AUX 2", "AUX 3", "AUX 4"};
    for (int k = 1; k <= 20; ++k)
        audioInterface << QStringLiteral("COMPUTER %1").arg(k);
    const QStringList digitalMixer{"MASTER L", "MASTER R", "AUX 1",  "AUX 2",
                                   "AUX 3",    "AUX 4",    "SOLO L", "SOLO R"};
    // In each half of the outputs: master L/R, aux 1-4, aux 1-4 again.
    const int digitalMixerPreset[10] = {0, 1, 2, 3, 4, 5, 2, 3, 4, 5};
    // Each of the 20 outputs gets an arrow row and a box for each of the two modes, so each loop
    // pass adds four rows.
    for (int n = 1; n <= 20; ++n) {
        t.text(QStringLiteral("label_LineOut%1Arrow").arg(n), nullptr);
        ExpectedTexts &box = t.add(QStringLiteral("cB_LineOut%1").arg(n));
        box.items = audioInterface;
        // Index n + 5 skips the six fixed entries: n = 1 gives index 6, "COMPUTER 1", and n = 20
        // gives index 25, "COMPUTER 20". That keeps the index in step with currentText.
        box.currentIndex = n + 5;
        box.props.insert(QStringLiteral("currentText"), QStringLiteral("COMPUTER %1").arg(n));

        t.text(QStringLiteral("label_LineOut%1Arrow_2").arg(n), nullptr);
        ExpectedTexts &dm = t.add(QStringLiteral("cB_LineOut%1_DM").arg(n));
        dm.items = digitalMixer;
        // Outputs 11 to 20 repeat the presets of 1 to 10: n = 7 and n = 17 both give index 2, "AUX
        // 1". currentText is read back from the list so it cannot drift from the index.
        dm.currentIndex = digitalMixerPreset[(n - 1) % 10];
        dm.props.insert(QStringLiteral("currentText"), digitalMixer.at(dm.currentIndex));
    }
    t.text(QStringLiteral("pB_ToStereoBus"), nullptr);
    t.text(QStringLiteral("cB_ToStereoBus"), "Computer Out to Stereo BUS");
    t.text(QStringLiteral("pB_OutputSettings"), nullptr);
    // The title is inserted from a plain literal and converted implicitly to QString.
    t.add(QStringLiteral("gB_InputsMode")).props.insert(QStringLiteral("title"), "Input Mode");
    t.text(QStringLiteral("rB_DigitalInputs"), "Digital Inputs");
    t.text(QStringLiteral("rB_AnalogInputs"), "Analog Inputs");
}

} // namespace

// The lambda runs only on the first call, and C++ makes that static initialisation thread-safe.
// Every later call returns a reference to the same vector, which stays valid for the rest of the
// program.
const QVector<ExpectedTexts> &expectedTexts()
{
    static const QVector<ExpectedTexts> rows = [] {
        Table t;
        addFrame(t);
        addStrips(t);
        addMaster(t);
        addEditors(t);
        addInterfacePage(t);
        addOutputPage(t);
        return t.rows();
    }();
    return rows;
}

// Lists object names that must exist but have no text to check. Each pair adds 4 container names
// and a meter and peak name for 4 bars, 12 names in all, so ten pairs give 120. The fixed tail
// adds 17 more.
QStringList expectedWithoutTexts()
{
    QStringList out;
    for (const Pair &p : kPairs) {
        const QString d = QLatin1String(p.pair);
        out << QStringLiteral("sW_channel") + d << QStringLiteral("mono") + d
            << QStringLiteral("stereo") + d << QStringLiteral("st") + d;
        // Bars are kept for both mono channels and for the two sides of the linked strip, for
        // example "1", "2", "1_2_L" and "1_2_R".
        const QStringList bars{QLatin1String(p.odd), QLatin1String(p.even),
                               d + QStringLiteral("_L"), d + QStringLiteral("_R")};
        for (const QString &bar : bars)
            out << QStringLiteral("label_LevelMeter") + bar << QStringLiteral("label_Peak") + bar;
    }
    out << QStringLiteral("master") << QStringLiteral("label_LevelMeterMasterL")
        << QStringLiteral("label_LevelMeterMasterR") << QStringLiteral("label_PeakMasterL")
        << QStringLiteral("label_PeakMasterR") << QStringLiteral("sW_master")
        << QStringLiteral("master_ch") << QStringLiteral("sW_return")
        << QStringLiteral("returnDisable") << QStringLiteral("returnEnable");
    out << QStringLiteral("label_GRMeter") << QStringLiteral("stackedWidget_PreAmp")
        << QStringLiteral("AduioInterfaceMode") << QStringLiteral("DigitalMixerMode")
        << QStringLiteral("MicPreAmpMode") << QStringLiteral("hS_BufferSize")
        << QStringLiteral("widget");
    return out;
}

// Maps each expected string to how many rows carry it. Shared values add up, so the channel-name
// tool tip counts 20 and "C" counts 40, four per pair across ten pairs.
QHash<QString, int> expectedSources()
{
    QHash<QString, int> sources;
    for (const ExpectedTexts &e : expectedTexts()) {
        // Only property values are counted, not property names. Null values from nullptr texts are
        // skipped, but an empty non-null string would still be counted.
        for (const QString &text : e.props)
            if (!text.isNull())
                ++sources[text];
        // Combo items are counted even when they are not selected, so "MASTER L" counts once per
        // box whose list contains it.
        for (const QString &item : e.items)
            ++sources[item];
    }
    return sources;
}

QString shown(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool blankRun =
            c == QLatin1Char(' ') &&
            ((i > 0 && text.at(i - 1) == c) || (i + 1 < text.size() && text.at(i + 1) == c) ||
             i == 0 || i + 1 == text.size());
        // Escaping works per code unit, so a character outside the basic plane would show as two
        // escapes.
        if (c.unicode() < 0x20 || c.unicode() > 0x7e || blankRun)
            out += QStringLiteral("\\u") +
                   QString::number(c.unicode(), 16).rightJustified(4, QLatin1Char('0')).toUpper();
        else
            out += c;
    }
    return out + QStringLiteral("\" (%1)").arg(text.size());
}
