// The whole-view load over the simulated unit: the empty store's defaults on
// the widgets, the records, the settings file and the unit; a seeded settings
// file loaded in the three operating modes; the order of what the loaders
// send; a second load sending everything again; a reset unit plugged back;
// and what a change of operating mode does with solo and mute.
#include "windowcase.h"
#include "windowharness.h"

#include "compparameter.h"
#include "drawreverb.h"
#include "eqparameter.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStackedWidget>
#include <QtTest>

namespace {

// Send knob picture of level 0 (pointer at 7:00).
const QString kSendKnobAtZero = QStringLiteral(":/Resource/track/knob_send/knob_L_700.png");

void writeSetting(const QString &key, const QVariant &value)
{
    DataManager::writeSettingsBack();
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, FILE_DIR, FILE_NAME);
    settings.setValue(key, value);
    settings.sync();
    DataManager::settingsFilesReplaced();
}

// Every set_ call collapsed into runs: "set_phase x20".
QStringList runs(const QStringList &lines)
{
    QStringList out;
    QString last;
    int count = 0;
    for (const QString &line : lines) {
        const QString name = line.section(QLatin1Char(' '), 0, 0);
        if (name == last) {
            ++count;
            continue;
        }
        if (count)
            out << QStringLiteral("%1 x%2").arg(last).arg(count);
        last = name;
        count = 1;
    }
    if (count)
        out << QStringLiteral("%1 x%2").arg(last).arg(count);
    return out;
}

QString key(int row)
{
    return QLatin1String(kChannelTable[row].key);
}
QString token(int row)
{
    return QLatin1String(kChannelTable[row].token);
}

// A settings file with linked and unlinked pairs of differing values, solos
// and mutes of both modes, send points and levels, a pan "C" at 25, reverb
// off and true bypass on.
const WindowCase::Settings &seed()
{
    static const WindowCase::Settings s = {
        // Pair 1_2 linked: its level differs from both channels' own.
        {"Track1_2/Link", true},
        {"Track1_2/Fader_pos", 400},
        {"Track1_2/Fader_value", "-10 dB"},
        {"Track1/Fader_pos", 365},
        {"Track1/Fader_value", "  0 dB"},
        {"Track2/Fader_pos", 380},
        {"Track2/Fader_value", " -4 dB"},
        {"Track1/EqHighGainPos", 70},
        {"Track2/EqHighGainPos", 50},
        // Pair Adat7_8 linked, EQ on under the pair key only.
        {"Adat7_8/Link", true},
        {"Adat7_8/Eq", true},
        {"Adat7_8/Comp", true},
        // Pair 3_4 unlinked: a "C" pan off its centre, an R pan, a low cut.
        {"Track3/Pan_pos", 25},
        {"Track3/Pan_value", "C"},
        {"Track4/Pan_pos", 90},
        {"Track4/Pan_value", "R11"},
        {"Track3/EqLowCutFilter", true},
        {"Track3/EqLowGainPos", 40},
        // Phase.
        {"Track2/Phase", true},
        {"Spdif1/Phase", true},
        // Solo and mute of both modes.
        {"Track5/Solo", true},
        {"Track6/PFL", true},
        {"Track7/Mute", true},
        {"Track8/Mute_DM", true},
        {"Track10/Mute", true},
        {"Master/Mute", true},
        // Sends: points and levels.
        {"Track1/Send1_Point", 2},
        {"Track1/Send1_Level", 127},
        {"Track1/Send1_Value", "  6dB"},
        {"Track2/Send1_Point", 3},
        {"Track2/Send1_Level", 102},
        {"Track2/Send1_Value", "  0dB"},
        {"Track3/Send2_Point", 3},
        {"Adat8/Send4_Point", 4},
        // A hand-edited level above the knob's range.
        {"Track5/Send3_Level", 300},
        {"Master/Send2_Level", 0},
        {"Master/Send2_Value", " inf "},
        {"Master/Return_Level", 102},
        {"Master/Return_Value", "  0dB"},
        // Reverb off, PLATE, true bypass on, names.
        {"Reverb/MasterReverb", false},
        {"Reverb/Mode", 5},
        {"Misc/MixerTrueBypass", true},
        {"Track1/Name", "Kick"},
        {"Adat8/Name", "Last"},
    };
    return s;
}

} // namespace

class TestMainWindowViewLoad : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowHarness> h;
    Ui_MainWindow &ui() { return h->ui(); }
    template <typename T = QPushButton>
    T *w(const QString &name)
    {
        T *widget = h->window().findChild<T *>(name);
        if (!widget)
            qWarning("no %s", qPrintable(name));
        return widget;
    }

    // The unit in the window's mode; the settings file as given; one load.
    void loadIn(uint8_t mode, const WindowCase::Settings &settings)
    {
        clearSettings();
        for (const auto &entry : settings)
            writeSetting(entry.first, entry.second);
        unitReports(mode);
        h->calls().clear();
        h->probe().initWindowView();
    }

    // Names of the checked buttons among the strips' phase, EQ, compressor,
    // solo and mute buttons (channels, then linked strips) and the master mute.
    QStringList checkedStripButtons()
    {
        QStringList out;
        for (const char *kind : {"Phase", "EQ", "Comp", "Solo", "Mute"}) {
            for (int row = 0; row < kTrackKeyCount; ++row) {
                QStringList names;
                if (row >= kChannelCount && QLatin1String(kind) == QLatin1String("Phase"))
                    names << QStringLiteral("pB_Phase%1_L").arg(token(row))
                          << QStringLiteral("pB_Phase%1_R").arg(token(row));
                else
                    names << QStringLiteral("pB_%1%2").arg(QLatin1String(kind), token(row));
                for (const QString &name : names) {
                    if (w(name)->isChecked())
                        out << name;
                }
            }
        }
        if (ui().pB_masterMute->isChecked())
            out << QStringLiteral("pB_masterMute");
        return out;
    }

    // Checked PRE and POST buttons of the 30 send rows.
    QStringList checkedSendPoints()
    {
        QStringList out;
        for (int row = 0; row < kTrackKeyCount; ++row) {
            for (int s = 1; s <= 4; ++s) {
                for (const char *point : {"Pre", "Post"}) {
                    const QString name = QStringLiteral("pB_%1%2_%3")
                                             .arg(QLatin1String(point))
                                             .arg(s)
                                             .arg(token(row));
                    if (w(name)->isChecked())
                        out << name;
                }
            }
        }
        return out;
    }

    // The unit switches to mode and the window hears it. The unit first: a
    // status answer still on its way then reports the same mode.
    void unitReports(uint8_t mode)
    {
        h->unit().modify([mode](SimUnitState &s) { s.dspMode = mode; });
        h->probe().window().slt_RecvOperatingMode(mode);
    }

    // Unit channels (1..20) whose field is non-zero, "n=value".
    template <typename Field>
    QStringList unitChannels(Field field)
    {
        const SimUnitState state = h->unit().state();
        QStringList out;
        for (int i = 0; i < kChannelCount; ++i) {
            const int value = field(state.input[i]);
            if (value)
                out << QStringLiteral("%1=%2").arg(i + 1).arg(value);
        }
        return out;
    }

    // The seeded file's fader levels (the linked pair's on both channels),
    // pans, phases and the given mutes at the unit.
    void expectSeededStrips(const QStringList &mutes)
    {
        QTRY_COMPARE(unitChannels([](const SimChannel &c) { return c.fader; }),
                     (QStringList{"1=-10", "2=-10"}));
        QTRY_COMPARE(unitChannels([](const SimChannel &c) { return c.pan; }),
                     (QStringList{"4=70"}));
        QTRY_COMPARE(unitChannels([](const SimChannel &c) { return c.phase; }),
                     (QStringList{"2=1", "11=1"}));
        QTRY_COMPARE(unitChannels([](const SimChannel &c) { return c.mute; }), mutes);
    }

private slots:
    void initTestCase()
    {
        h = std::make_unique<WindowHarness>();
        QVERIFY(h->reachPresent());
    }
    // The unit plugged in and noticed, the view loaded from an empty store.
    void init() { QVERIFY(h->startTestFunction()); }

    // An empty store in audio-interface mode: every widget at its default,
    // the records at theirs, the unit sent every value.
    void emptyStore()
    {
        // Start from widgets showing something else.
        for (QPushButton *b : {ui().pB_masterMute, ui().pB_Pre1_1, ui().pB_Solo3})
            b->setChecked(true);
        ui().label_Send1Display1->show();
        loadIn(KXMSG_DSPMODE_AUDIO_INTERFACE, {});

        for (int row = 0; row < kChannelCount; ++row) {
            const EqParameter eq = ChannelControl::eqParam(uint8_t(row));
            const QList<int> eqBytes{eq.on,       eq.linked,      eq.lowCut,      eq.chNum,
                                     eq.lowGain,  eq.lowFreq,     eq.lowMidGain,  eq.lowMidFreq,
                                     eq.lowMidQ,  eq.highMidGain, eq.highMidFreq, eq.highMidQ,
                                     eq.highGain, eq.highFreq};
            QCOMPARE(eqBytes,
                     (QList<int>{0, 0, 0, row + 1, 61, 20, 61, 28, 36, 61, 54, 36, 61, 60}));
            const CompParameter cp = ChannelControl::compParam(uint8_t(row));
            const QList<int> cpBytes{cp.on,    cp.linked, cp.chNum,  cp.threshold,
                                     cp.ratio, cp.gain,   cp.attack, cp.release};
            QCOMPARE(cpBytes, (QList<int>{0, 0, row + 1, 127, 0, 0, 0, 0}));
        }
        for (int pair = 0; pair < kPairCount; ++pair) {
            QCOMPARE(w<QStackedWidget>(QStringLiteral("sW_channel") + token(pairRow(pair)))
                         ->currentIndex(),
                     0);
            QVERIFY(!ChannelControl::checkLinkedCh(kLinkChParam(pair)));
        }
        QCOMPARE(checkedStripButtons(), QStringList());
        QCOMPARE(checkedSendPoints(), QStringList());

        // Faders: 0 dB at 365, the master at minus infinity.
        for (int row = 0; row < kStripCount; ++row) {
            const bool master = row == kMasterRow;
            const QString t = master ? QStringLiteral("master") : token(row);
            fader *knob = w<fader>(master ? QStringLiteral("label_masterFaderKnob")
                                          : QStringLiteral("label_faderKnob") + t);
            QLabel *display = w<QLabel>(master ? QStringLiteral("label_masterFaderDisplay")
                                               : QStringLiteral("label_faderDisplay") + t);
            const int x = master ? 26 : row >= kChannelCount ? 35 : row % 2 ? 71 : 12;
            QCOMPARE(knob->geometry(), QRect(x, master ? 453 : 365, 20, 30));
            QCOMPARE(display->text(),
                     master ? QStringLiteral("-infinity") : QStringLiteral("  0 dB"));
        }
        // Pans: centred, pictures of the centre, displays hidden.
        const QPixmap centre(QStringLiteral(":Resource/track/PAN.png"));
        for (int ch = 0; ch < kChannelCount; ++ch) {
            const QString pairToken = token(pairRow(ch / 2));
            const QString side = ch % 2 ? QStringLiteral("_R") : QStringLiteral("_L");
            for (const QString &t : {token(ch), pairToken + side}) {
                auto *knob = w<QLabel>(QStringLiteral("label_panKnob") + t);
                QCOMPARE(knob->geometry(), QRect(ch % 2 ? 79 : 20, 336, 16, 12));
                QCOMPARE(knob->pixmap(Qt::ReturnByValue).toImage(), centre.toImage());
                QVERIFY(w<QLabel>(QStringLiteral("label_panDisplay") + t)->isHidden());
            }
        }
        // Sends: level 0, displays hidden; master sends at 0 dB, return off level.
        for (int row = 0; row < kTrackKeyCount; ++row) {
            for (int s = 1; s <= 4; ++s) {
                QLabel *display =
                    w<QLabel>(QStringLiteral("label_Send%1Display%2").arg(s).arg(token(row)));
                QVERIFY(display->isHidden());
                QCOMPARE(display->text(), QStringLiteral(" inf "));
                QVERIFY(showsPicture(
                    w<QLabel>(QStringLiteral("label_Send%1Knob%2").arg(s).arg(token(row))),
                    kSendKnobAtZero));
            }
        }
        for (int s = 1; s <= 4; ++s) {
            QLabel *display = w<QLabel>(QStringLiteral("label_Send%1DisplayMaster").arg(s));
            QVERIFY(display->isHidden());
            QCOMPARE(display->text(), QStringLiteral("  0dB"));
        }
        QVERIFY(showsPicture(ui().label_SendKnobReturn, kSendKnobAtZero));
        QVERIFY(ui().label_SendDisplayReturn->isHidden());
        QCOMPARE(ui().label_SendDisplayReturn->text(), QStringLiteral(" inf "));
        QVERIFY(ui().pB_masterReverb->isChecked());
        QVERIFY(DrawReverb::cDrawColor);
        QVERIFY(ui().pB_RevHall->isChecked());
        for (int n = 1; n <= 20; ++n)
            QCOMPARE(w<QLineEdit>(QStringLiteral("lineEdit_ch%1").arg(n))->text(), QString());
        QVERIFY(ui().rB_AnalogInputs->isChecked());
        QVERIFY(ui().cB_ToStereoBus->isChecked());
        QVERIFY(ui().pB_ToStereoBus->isChecked());
        QVERIFY(!ui().pB_ToStereoBus->isEnabled());
        QVERIFY(ui().rB_MixerTrueBypass_off->isChecked());
        QVERIFY(ui().pB_Phase1->isEnabled());

        // Keys the load wrote, and those it did not.
        for (int ch = 0; ch < kChannelCount; ++ch) {
            for (int s = 1; s <= 4; ++s) {
                QCOMPARE(dm.getSendLevel(key(ch), QStringLiteral("Send%1").arg(s)), uint16_t(0));
                QVERIFY(isStored(key(ch), QStringLiteral("Send%1_Level").arg(s)));
                QCOMPARE(dm.getSendValue(key(ch), QStringLiteral("Send%1").arg(s)),
                         QStringLiteral(" inf "));
                QVERIFY(!isStored(key(ch), QStringLiteral("Send%1_Point").arg(s)));
            }
            for (const char *k :
                 {"Phase", "Mute", "Fader_pos", "Fader_value", "Pan_pos", "Pan_value"})
                QVERIFY2(isStored(key(ch), QLatin1String(k)), k);
            for (const char *k : {"Solo", "PFL", "Mute_DM", "Name"})
                QVERIFY2(!isStored(key(ch), QLatin1String(k)), k);
        }
        for (int pair = 0; pair < kPairCount; ++pair) {
            const QString k = key(pairRow(pair));
            for (const char *stored : {"Send1_Level", "Fader_pos", "Link", "Eq", "Mute"})
                QVERIFY2(!isStored(k, QLatin1String(stored)), stored);
        }

        // The unit: 0 dB and centred inputs, nothing muted, phase and sends
        // off; the stereo bus at minus infinity with 0 dB send masters; the
        // return at minus infinity, on; HALL with its defaults; no solo.
        for (int i = 0; i < kChannelCount; ++i) {
            QTRY_COMPARE(int(h->unit().state().input[i].fader), 0);
            QTRY_COMPARE(int(h->unit().state().input[i].pan), 0);
            for (int s = 0; s < 4; ++s) {
                QTRY_COMPARE(int(h->unit().state().input[i].send[s].point), 1);
                QTRY_COMPARE(int(h->unit().state().input[i].send[s].level), -127);
            }
        }
        QTRY_COMPARE(unitChannels([](const SimChannel &c) { return c.mute; }), QStringList());
        QTRY_COMPARE(unitChannels([](const SimChannel &c) { return c.phase; }), QStringList());
        for (int side = 0; side < 2; ++side) {
            QTRY_COMPARE(int(h->unit().state().stereoBus[side].fader), -127);
            QTRY_COMPARE(int(h->unit().state().stereoBus[side].mute), 0);
        }
        for (int s = 0; s < 4; ++s)
            QTRY_COMPARE(int(h->unit().state().stereoBus[0].send[s].level), 0);
        QTRY_COMPARE(int(h->unit().state().returnLevel), -127);
        QTRY_COMPARE(int(h->unit().state().returnOn), 1);
        QTRY_COMPARE(int(h->unit().state().reverb.type), 1);
        QTRY_COMPARE(int(h->unit().state().reverb.preDelay), 90);
        QTRY_COMPARE(int(h->unit().state().reverb.time), 27);
        QTRY_COMPARE(int(h->unit().state().reverb.diffusion), 20);
        QTRY_COMPARE(int(h->unit().state().sendStereoBus), 1);
        QTRY_COMPARE(int(h->unit().state().trueBypass), 0);
        QVERIFY(h->calls().of(QStringLiteral("set_solo")).isEmpty());
    }

    // What the loaders send, in the order of their steps; the reverb type
    // restore sends no reverb switch (it all comes with the master strip).
    void sendOrder()
    {
        loadIn(KXMSG_DSPMODE_AUDIO_INTERFACE, {});
        const QStringList all = runs(h->calls().lines);
        const QStringList strips{"initializeParameter x1", "set_phase x20", "set_send_ch x80",
                                 "set_mute x22",           "set_fader x22", "set_pan x20",
                                 "set_send_ch x4",         "set_return x1", "set_reverb x1",
                                 "set_return x1"};
        QVERIFY2(all.mid(0, strips.size()) == strips, qPrintable(all.join(QLatin1String(", "))));
        // Within each kind: channel order, then the stereo bus; sends 1..4
        // within a channel.
        QStringList expectedSends, expectedFaders;
        for (int n = 1; n <= 20; ++n) {
            for (int s = 1; s <= 4; ++s)
                expectedSends << QStringLiteral("4 %1 5 %2 1 -127").arg(n).arg(s);
            expectedFaders << QStringLiteral("4 %1 0").arg(n);
        }
        for (int s = 1; s <= 4; ++s)
            expectedSends << QStringLiteral("2 1 5 %1 1 0").arg(s);
        expectedFaders << QStringLiteral("2 1 129") << QStringLiteral("2 2 129");
        QCOMPARE(h->calls().of(QStringLiteral("set_send_ch")), expectedSends);
        QCOMPARE(h->calls().of(QStringLiteral("set_fader")), expectedFaders);
    }

    void seededFile_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("soloMute");  // checked solo and mute buttons
        QTest::addColumn<QStringList>("unitMutes"); // input channels muted
        QTest::addColumn<QStringList>("unitSolos"); // input channels soloed
        QTest::addColumn<bool>("stereoBusMuted");
        QTest::newRow("audio interface")
            << 1 << QStringList{"pB_Solo5",  "pB_Solo5_6", "pB_Mute7",
                                "pB_Mute10", "pB_Mute7_8", "pB_masterMute"}
            << QStringList{"7=1", "10=1"} << QStringList() << true;
        QTest::newRow("digital mixer") << 3 << QStringList{"pB_Solo6", "pB_Mute8", "pB_masterMute"}
                                       << QStringList{"8=1"} << QStringList{"6=1"} << true;
        // Mic preamp: every solo and mute button keeps what it showed (all
        // checked before the load here); nothing about them is sent.
        QTest::newRow("mic preamp")
            << 2 << QStringList{"all"} << QStringList() << QStringList() << false;
    }
    // The seeded file in each mode: the widgets and the unit against the
    // tables above and below.
    void seededFile()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, soloMute);
        QFETCH(QStringList, unitMutes);
        QFETCH(QStringList, unitSolos);
        QFETCH(bool, stereoBusMuted);
        // A unit that holds nothing of the stored state.
        h->unit().modify([](SimUnitState &s) {
            for (SimChannel &c : s.input) {
                c = SimChannel();
                c.fader = 55;
            }
            s.stereoBus[0] = s.stereoBus[1] = SimChannel();
        });
        QStringList allSoloMute;
        for (int row = 0; row < kTrackKeyCount; ++row) {
            for (const char *kind : {"pB_Solo", "pB_Mute"}) {
                w(QLatin1String(kind) + token(row))->setChecked(mode == 2);
                allSoloMute << QLatin1String(kind) + token(row);
            }
        }
        ui().pB_masterMute->setChecked(mode == 2);
        loadIn(uint8_t(mode), seed());

        QStringList expectedButtons{"pB_Phase2",       "pB_PhaseSP1",  "pB_Phase1_2_R",
                                    "pB_PhaseSP1_2_L", "pB_EQAdat7_8", "pB_CompAdat7_8"};
        if (soloMute == QStringList{"all"}) {
            for (const char *kind : {"pB_Solo", "pB_Mute"}) {
                for (int row = 0; row < kTrackKeyCount; ++row)
                    expectedButtons << QLatin1String(kind) + token(row);
            }
            expectedButtons << QStringLiteral("pB_masterMute");
        } else {
            expectedButtons << soloMute;
        }
        QStringList checked = checkedStripButtons();
        checked.sort();
        expectedButtons.sort();
        QCOMPARE(checked, expectedButtons);
        QCOMPARE(checkedSendPoints(), (QStringList{"pB_Pre1_1", "pB_Post1_2", "pB_Post2_3",
                                                   "pB_Pre1_1_2", "pB_Post2_3_4"}));

        // Stacks and records.
        for (int pair = 0; pair < kPairCount; ++pair) {
            const bool linked = pair == LINK_TRACK1_2 || pair == LINK_ADAT7_8;
            QCOMPARE(w<QStackedWidget>(QStringLiteral("sW_channel") + token(pairRow(pair)))
                         ->currentIndex(),
                     linked ? 1 : 0);
            QCOMPARE(ChannelControl::checkLinkedCh(kLinkChParam(pair)), linked);
        }
        QCOMPARE(int(ChannelControl::eqParam(0).highGain), 70);
        QCOMPARE(int(ChannelControl::eqParam(1).highGain), 70); // the first channel's, copied
        QCOMPARE(dm.getEqHighGainPosition(QStringLiteral("Track2")), uint16_t(50));
        QCOMPARE(int(ChannelControl::eqParam(1).linked), 1);
        QCOMPARE(int(ChannelControl::eqParam(2).lowCut), 1);
        // The stored low band stays; the record carries the low-cut marker
        // that the EQ switch (step 18) puts in while the low cut is on.
        QCOMPARE(dm.getEqLowGainPosition(QStringLiteral("Track3")), uint16_t(40));
        QCOMPARE(int(ChannelControl::eqParam(2).lowGain), 255);

        // Faders as stored; the linked pair's knob on its own value.
        QCOMPARE(ui().label_faderKnob2->geometry(), QRect(71, 380, 20, 30));
        QCOMPARE(ui().label_faderDisplay2->text(), QStringLiteral(" -4 dB"));
        QCOMPARE(ui().label_faderKnob1_2->geometry(), QRect(35, 400, 20, 30));
        QCOMPARE(ui().label_faderDisplay1_2->text(), QStringLiteral("-10 dB"));
        // Pans: "C" at 25 is centred by its text; R11 off centre; the linked
        // page shows the channels' own.
        const QPixmap centre(QStringLiteral(":Resource/track/PAN.png"));
        const QPixmap offCentre(QStringLiteral(":Resource/track/PAN_c.png"));
        for (const char *name : {"label_panKnob3", "label_panKnob3_4_L"}) {
            QCOMPARE(w<QLabel>(QLatin1String(name))->geometry(), QRect(25, 336, 16, 12));
            QCOMPARE(w<QLabel>(QLatin1String(name))->pixmap(Qt::ReturnByValue).toImage(),
                     centre.toImage());
        }
        for (const char *name : {"label_panKnob4", "label_panKnob3_4_R"}) {
            QCOMPARE(w<QLabel>(QLatin1String(name))->geometry(), QRect(90, 336, 16, 12));
            QCOMPARE(w<QLabel>(QLatin1String(name))->pixmap(Qt::ReturnByValue).toImage(),
                     offCentre.toImage());
        }
        QCOMPARE(ui().label_panDisplay4->text(), QStringLiteral("R11"));
        // Sends and master strip.
        QCOMPARE(ui().label_Send1Display1->text(), QStringLiteral("  6dB"));
        QVERIFY(showsPicture(ui().label_Send1Knob1,
                             QStringLiteral(":/Resource/track/knob_send/knob_L_1700.png")));
        QCOMPARE(ui().label_Send1Display1_2->text(), QStringLiteral("  6dB"));
        QCOMPARE(ui().label_Send1Display2->text(), QStringLiteral("  0dB"));
        // Above 0..127: shown as the top of the range.
        QCOMPARE(ui().label_Send3Display5->text(), QStringLiteral("  6dB"));
        QVERIFY(showsPicture(ui().label_Send3Knob5,
                             QStringLiteral(":/Resource/track/knob_send/knob_L_1700.png")));
        QCOMPARE(ui().label_Send2DisplayMaster->text(), QStringLiteral(" inf "));
        QCOMPARE(ui().label_SendDisplayReturn->text(), QStringLiteral("  0dB"));
        QVERIFY(!ui().pB_masterReverb->isChecked());
        QVERIFY(!DrawReverb::cDrawColor);
        QVERIFY(ui().pB_RevPlate->isChecked());
        // True bypass: strip and select buttons disabled.
        QVERIFY(ui().rB_MixerTrueBypass_on->isChecked());
        QVERIFY(!ui().pB_Phase1->isEnabled());
        QVERIFY(!ui().pB_EQ1_2->isEnabled());
        QVERIFY(!ui().pB_Analog1->isEnabled());
        QCOMPARE(ui().lineEdit_ch1->text(), QStringLiteral("Kick"));
        QCOMPARE(ui().lineEdit_ch20->text(), QStringLiteral("Last"));

        // The unit.
        expectSeededStrips(unitMutes);
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE(unitChannels([](const SimChannel &c) { return c.solo; }), unitSolos);
        // Send 1 as point x 1000 + level, where it is not off at minus infinity.
        QTRY_COMPARE(unitChannels([](const SimChannel &c) {
                         const SimSend &send = c.send[0];
                         return send.point == 1 && send.level == -127
                                    ? 0
                                    : send.point * 1000 + send.level;
                     }),
                     (QStringList{"1=2006", "2=3000"}));
        QTRY_COMPARE(unitChannels([](const SimChannel &c) { return c.send[1].point == 3; }),
                     (QStringList{"3=1"}));
        QTRY_COMPARE(int(h->unit().state().stereoBus[0].mute), int(stereoBusMuted));
        QTRY_COMPARE(int(h->unit().state().stereoBus[0].send[1].level), -127);
        QTRY_COMPARE(int(h->unit().state().returnLevel), 0);
        QTRY_COMPARE(int(h->unit().state().returnOn), 0);
        QTRY_COMPARE(int(h->unit().state().trueBypass), 1);
        QVERIFY(h->calls().of(QStringLiteral("set_reverb")).isEmpty());
        QCOMPARE(h->calls().of(QStringLiteral("set_return")), (QStringList{"0 0", "0 0"}));
        if (mode == 2) {
            QVERIFY(h->calls().of(QStringLiteral("set_mute")).isEmpty());
            QVERIFY(h->calls().of(QStringLiteral("set_solo")).isEmpty());
        }
    }

    // A second load right after the first sends every value again.
    void secondLoadSendsAgain()
    {
        loadIn(KXMSG_DSPMODE_AUDIO_INTERFACE, seed());
        const QStringList first = h->calls().lines;
        expectSeededStrips({"7=1", "10=1"});
        if (QTest::currentTestFailed())
            return;
        const SimUnitState loaded = h->unit().state();
        h->unit().modify([](SimUnitState &s) {
            for (SimChannel &c : s.input)
                c = SimChannel();
        });
        h->calls().clear();
        h->probe().initWindowView();
        QCOMPARE(h->calls().lines, first);
        for (int i = 0; i < kChannelCount; ++i) {
            QTRY_COMPARE(h->unit().state().input[i].fader, loaded.input[i].fader);
            QTRY_COMPARE(h->unit().state().input[i].mute, loaded.input[i].mute);
            QTRY_COMPARE(h->unit().state().input[i].pan, loaded.input[i].pan);
            QTRY_COMPARE(h->unit().state().input[i].send[0].point, loaded.input[i].send[0].point);
            QTRY_COMPARE(h->unit().state().input[i].phase, loaded.input[i].phase);
        }
    }

    // A unit reset while unplugged ends, once plugged back, with the stored
    // state, and the linked pair's level on both of its channels.
    void resetUnitPluggedBack()
    {
        loadIn(KXMSG_DSPMODE_AUDIO_INTERFACE, seed());
        QVERIFY(h->reachAbsent());
        h->unit().modify([](SimUnitState &s) {
            const SimUnitState fresh;
            for (int i = 0; i < kChannelCount; ++i)
                s.input[i] = fresh.input[i];
            s.stereoBus[0] = fresh.stereoBus[0];
            s.stereoBus[1] = fresh.stereoBus[1];
            s.returnOn = 1;
            s.trueBypass = 0;
        });
        h->unit().plug();
        QVERIFY(h->reachPresent());
        QVERIFY(
            DeviceSimHarness::waitFor([this] { return h->unit().state().input[0].fader == -10; }));
        expectSeededStrips({"7=1", "10=1"});
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE(int(h->unit().state().stereoBus[0].mute), 1);
        QTRY_COMPARE(int(h->unit().state().returnOn), 0);
        QTRY_COMPARE(int(h->unit().state().trueBypass), 1);
    }

    // A mode change loads and sends the new mode's solos and mutes; back
    // again, the old mode's.
    void modeChangeLoadsSoloAndMute()
    {
        loadIn(KXMSG_DSPMODE_AUDIO_INTERFACE, seed());
        h->calls().clear();
        unitReports(KXMSG_DSPMODE_DIGITAL_MIXER);
        QVERIFY(ui().pB_Solo6->isChecked());
        QVERIFY(!ui().pB_Solo5->isChecked());
        QVERIFY(ui().pB_Mute8->isChecked());
        QVERIFY(!ui().pB_Mute7->isChecked());
        QVERIFY(ui().pB_masterMute->isChecked());
        QTRY_COMPARE(unitChannels([](const SimChannel &c) { return c.mute; }),
                     (QStringList{"8=1"}));
        QTRY_COMPARE(unitChannels([](const SimChannel &c) { return c.solo; }),
                     (QStringList{"6=1"}));
        QCOMPARE(h->calls().of(QStringLiteral("set_solo")).size(), 20);

        unitReports(KXMSG_DSPMODE_MIC_PREAMP);
        QVERIFY(ui().pB_Solo6->isChecked());
        QVERIFY(ui().pB_Mute8->isChecked());

        h->calls().clear();
        unitReports(KXMSG_DSPMODE_AUDIO_INTERFACE);
        QVERIFY(ui().pB_Solo5->isChecked());
        QVERIFY(!ui().pB_Solo6->isChecked());
        QVERIFY(ui().pB_Mute7->isChecked());
        QTRY_COMPARE(unitChannels([](const SimChannel &c) { return c.mute; }),
                     (QStringList{"7=1", "10=1"}));
        QVERIFY(h->calls().of(QStringLiteral("set_solo")).isEmpty());
        // The other mode's stored states stay as they were.
        QVERIFY(dm.getTrackSolo_DM(QStringLiteral("Track6")));
        QVERIFY(dm.getTrackMute_DM(QStringLiteral("Track8")));
    }
};

QTEST_MAIN(TestMainWindowViewLoad)
#include "tst_mainwindow_viewload.moc"
