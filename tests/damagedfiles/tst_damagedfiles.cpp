// The real window over the simulated unit loading hand-edited and damaged
// settings: at start (a file written before anything reads it), on a whole
// reload, after a reconnect and from a scene slot. The unit receives only
// values a knob could send, the displays show only texts a knob shows, the
// knobs stand on their travel, and a damaged scene-name file gives readable
// menu titles.
//
// After the start, damaged values are written through the store's own
// primitive, as text the way a hand-edited file holds them; every row writes
// every key its facts depend on, on strips of its own.
#include "knobmouse.h"
#include "windowharness.h"

#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include <functional>
#include <utility>

// Declared ahead so that Facts can take the test object by reference before the class itself is
// defined.
class DamagedFilesTest;
using Stored = QList<std::pair<QString, QString>>; // "Group/Key", text as in the file
using Facts = std::function<QStringList(DamagedFilesTest &)>;
// Registers both aliases with the meta-type system, which QTest needs before they can be used as
// data columns and read back with QFETCH.
Q_DECLARE_METATYPE(Stored)
Q_DECLARE_METATYPE(Facts)

namespace {

// Builds a QSettings only to ask it for the INI path that this application name maps to under
// FILE_DIR in user scope, so the file can be removed before any store opens it.
QString settingsPath(const QString &application)
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, FILE_DIR, application).fileName();
}

// Writes values into a file that no store has read: the start file or a scene slot.
void writeFileDirectly(const QString &application, const Stored &values)
{
    QSettings file(QSettings::IniFormat, QSettings::UserScope, FILE_DIR, application);
    // The codec is set so that non-ASCII text is written as UTF-8 rather than escaped; clear()
    // drops every key left by an earlier run, so the file ends up holding exactly the given
    // values.
    file.setIniCodec("UTF-8");
    file.clear();
    for (const auto &entry : values)
        file.setValue(entry.first, entry.second);
    // Flushes to disk now, so the file is complete before the harness or a scene load reads it.
    file.sync();
}

// Splits each "Group/Key" at its first slash: section 0 is the group and section 1 onward is the
// key. For example, "Track9_10/Fader_pos" gives group Track9_10 and key Fader_pos. Each text goes
// through DataManager::saveSetting, the store's own write.
void store(const Stored &values)
{
    for (const auto &entry : values) {
        DataManager::saveSetting(entry.first.section(QLatin1Char('/'), 0, 0),
                                 entry.first.section(QLatin1Char('/'), 1), entry.second);
    }
}

QString number(int value)
{
    return QString::number(value);
}

// The unit's view of a send: "point level".
QString send(const SimSend &s)
{
    // For example, a send with point 1 and level 6 gives "1 6", the form the unit checks in its
    // QTRY_COMPARE lines.
    return QStringLiteral("%1 %2").arg(s.point).arg(s.level);
}

// Damaged values of the start file, on strips no other test looks at.
const Stored &startFile()
{
    // Static, so the returned reference stays valid. initTestCase checks exactly these strips
    // (Adat5 to Adat7 and the master return), so the reload rows leave them alone.
    static const Stored s = {
        {"Adat5/Fader_pos", "99999999999"}, {"Adat5/Fader_value", "999 dB"},
        {"Adat6/Send1_Point", "77"},        {"Adat6/Send1_Level", "300"},
        {"Adat6/Send1_Value", "127dB"},     {"Adat7/Pan_pos", "-40"},
        {"Adat7/Pan_value", "R99"},         {"Master/Return_Level", "abc"},
        {"Master/Return_Value", "-99dB"},
    };
    return s;
}

} // namespace

class DamagedFilesTest : public QObject
{
    Q_OBJECT

public:
    // Created in initTestCase and kept for every test function. All the helpers below dereference
    // it, so they work only after the start has run.
    std::unique_ptr<WindowHarness> h;

    template <typename T = QLabel>
    T *w(const QString &name)
    {
        // Looks up the widget by object name anywhere under the window. A missing name is logged
        // and gives null, which the helpers turn into "?", so the comparison fails rather than
        // crashing.
        T *widget = h->window().findChild<T *>(name);
        if (!widget)
            qWarning("no %s", qPrintable(name));
        return widget;
    }
    // A missing label reads as "?", which no expected text equals.
    QString text(const QString &name) { return w(name) ? w(name)->text() : QStringLiteral("?"); }
    // "x,y" of a knob's top left corner.
    QString at(const QString &name)
    {
        const QWidget *knob = w<QWidget>(name);
        // Gives the knob's position relative to its parent, such as "12,453". The reload rows
        // compare this against each strip's travel.
        return knob ? QStringLiteral("%1,%2").arg(knob->x()).arg(knob->y()) : QStringLiteral("?");
    }
    QString checked(const QString &name)
    {
        const QPushButton *b = w<QPushButton>(name);
        // Gives "on" or "off" for a point button, so one QStringList can hold button states next
        // to texts.
        return b ? QString::fromLatin1(b->isChecked() ? "on" : "off") : QStringLiteral("?");
    }
    // Returns the simulated unit's state as a fresh copy on each call, so QTRY_COMPARE re-reads
    // the unit on every retry instead of checking one stale snapshot.
    SimUnitState unit() { return h->unit().state(); }

    // The whole-view load every road runs (start, reconnect, scene, reset).
    void reload() { h->probe().initWindowView(); }

private slots:
    void initTestCase();
    void reloadRepairs_data();
    void reloadRepairs();
    void reconnectRepairs();
    void sceneLoadRepairs();
    void firstDragStartsOnTheStrip();
    void sceneTitles();
};

// The start: the file is damaged before the window (and the store) first read it.
void DamagedFilesTest::initTestCase()
{
    // Removes the scene-name file and the settingFile[3] slot. Leftovers from an earlier run then
    // cannot decide what sceneTitles and sceneLoadRepairs see.
    QFile::remove(settingsPath(SCENE_FILE_NAME));
    QFile::remove(settingsPath(settingFile[3]));
    // The damaged start file must exist before the harness is built, because the window's
    // constructor performs the first load.
    writeFileDirectly(FILE_NAME, startFile());
    WindowHarness::Options options;
    // With clearStore off, the harness keeps the file just written instead of starting from an
    // empty store.
    options.clearStore = false;
    h = std::make_unique<WindowHarness>(options);

    // What the constructor's load shows.
    QCOMPARE(at("label_faderKnobAdat5"), QStringLiteral("12,453"));
    QCOMPARE(text("label_faderDisplayAdat5"), QStringLiteral("-infinity"));
    QCOMPARE(text("label_Send1DisplayAdat6"), QStringLiteral("  6dB"));
    QCOMPARE(checked("pB_Pre1_Adat6") + checked("pB_Post1_Adat6"), QStringLiteral("offoff"));
    QCOMPARE(at("label_panKnobAdat7"), QStringLiteral("0,336"));
    QCOMPARE(text("label_panDisplayAdat7"), QStringLiteral("L20"));
    QCOMPARE(at("label_panKnobAdat7_8_L"), QStringLiteral("0,336"));
    QCOMPARE(text("label_SendDisplayReturn"), QStringLiteral(" inf "));

    // What the unit has once the window found it (it loads again then).
    QVERIFY(h->reachPresent());
    // Once the window finds the unit and loads again, the unit holds the same repairs: -127 for
    // the bottom fader, pan and return, and point 1 with level 6 for the send. A zero ignoredItems
    // means the unit rejected none of the values sent to it.
    QTRY_COMPARE(int(unit().input[16].fader), -127);
    QTRY_COMPARE(send(unit().input[17].send[0]), QStringLiteral("1 6"));
    QTRY_COMPARE(int(unit().input[18].pan), -127);
    QTRY_COMPARE(int(unit().returnLevel), -127);
    QCOMPARE(unit().ignoredItems, 0);
}

// Each row gives the texts to store, a Facts lambda that gathers the displayed and unit values
// after the reload, and the list those values must equal.
void DamagedFilesTest::reloadRepairs_data()
{
    QTest::addColumn<Stored>("stored");
    QTest::addColumn<Facts>("facts");
    QTest::addColumn<QStringList>("expected");
    auto row = [](const char *name, const Stored &stored, Facts facts, const QStringList &expected) {
        QTest::newRow(name) << stored << facts << expected;
    };

    // Faders: knob y on 352..453, text from the fader's own table.
    row("fader +120 dB", {{"Track3/Fader_pos", "400"}, {"Track3/Fader_value", "120 dB"}},
        [](DamagedFilesTest &t) {
            return QStringList{t.at("label_faderKnob3"), t.text("label_faderDisplay3"),
                               number(t.unit().input[2].fader)};
        },
        {"12,400", "-20 dB", "-20"});
    // An empty position falls back to the default 365 and "  0 dB". The knob sits at x 71,
    // Track4's column.
    row("fader 999 dB", {{"Track4/Fader_pos", ""}, {"Track4/Fader_value", "999 dB"}},
        [](DamagedFilesTest &t) {
            return QStringList{t.at("label_faderKnob4"), t.text("label_faderDisplay4"),
                               number(t.unit().input[3].fader)};
        },
        {"71,365", "  0 dB", "0"});
    // The master's default differs from a track's: with no position it sits at the bottom (453)
    // showing "-infinity", and both stereo-bus halves get -127.
    row("master 100 dB", {{"Master/Fader_pos", ""}, {"Master/Fader_value", "100 dB"}},
        [](DamagedFilesTest &t) {
            const SimUnitState s = t.unit();
            return QStringList{t.at("label_masterFaderKnob"), t.text("label_masterFaderDisplay"),
                               number(s.stereoBus[0].fader), number(s.stereoBus[1].fader)};
        },
        {"26,453", "-infinity", "-127", "-127"});
    // The huge position is held at the bottom, while the readable "-10 dB" text is kept and sent.
    // Position and text are repaired separately.
    row("fader huge position, valid text",
        {{"Track5/Fader_pos", "99999999999"}, {"Track5/Fader_value", "-10 dB"}},
        [](DamagedFilesTest &t) {
            return QStringList{t.at("label_faderKnob5"), t.text("label_faderDisplay5"),
                               number(t.unit().input[4].fader)};
        },
        {"12,453", "-10 dB", "-10"});
    row("fader non-numbers", {{"Track6/Fader_pos", "abc"}, {"Track6/Fader_value", "xyz"}},
        [](DamagedFilesTest &t) {
            return QStringList{t.at("label_faderKnob6"), t.text("label_faderDisplay6"),
                               number(t.unit().input[5].fader)};
        },
        {"71,365", "  0 dB", "0"});
    // A negative position is held to the top (352), and "loud" is replaced by the top's text, "  6
    // dB", so the unit gets 6.
    row("fader negative position", {{"Track7/Fader_pos", "-5"}, {"Track7/Fader_value", "loud"}},
        [](DamagedFilesTest &t) {
            return QStringList{t.at("label_faderKnob7"), t.text("label_faderDisplay7"),
                               number(t.unit().input[6].fader)};
        },
        {"12,352", "  6 dB", "6"});
    // With Link true, the pair reads one fader. Position 70000 clamps to the bottom and both
    // inputs 8 and 9 get -127.
    row("linked pair fader",
        {{"Track9_10/Link", "true"},
         {"Track9_10/Fader_pos", "70000"},
         {"Track9_10/Fader_value", "-200 dB"}},
        [](DamagedFilesTest &t) {
            const SimUnitState s = t.unit();
            return QStringList{t.at("label_faderKnob9_10"), t.text("label_faderDisplay9_10"),
                               number(s.input[8].fader), number(s.input[9].fader)};
        },
        {"35,453", "-infinity", "-127", "-127"});

    // Sends and return: levels 0..127, the dial's texts, points 1..3.
    row("send 127dB", {{"Track8/Send1_Point", "2"},
                       {"Track8/Send1_Level", "64"},
                       {"Track8/Send1_Value", "127dB"}},
        [](DamagedFilesTest &t) {
            return QStringList{t.text("label_Send1Display8"), send(t.unit().input[7].send[0])};
        },
        {"-18dB", "2 -18"});
    row("send point 77", {{"Spdif1/Send2_Point", "77"},
                          {"Spdif1/Send2_Level", "102"},
                          {"Spdif1/Send2_Value", "  0dB"}},
        [](DamagedFilesTest &t) {
            return QStringList{t.checked("pB_Pre2_SP1"), t.checked("pB_Post2_SP1"),
                               t.checked("pB_Pre2_SP1_2"), send(t.unit().input[10].send[1])};
        },
        {"off", "off", "off", "1 0"});
    row("send huge level, letters", {{"Spdif2/Send3_Point", "3"},
                                     {"Spdif2/Send3_Level", "99999"},
                                     {"Spdif2/Send3_Value", "x"}},
        [](DamagedFilesTest &t) {
            return QStringList{
                t.text("label_Send3DisplaySP2"),
                QString::number(showsPicture(t.w("label_Send3KnobSP2"),
                                             ":/Resource/track/knob_send/knob_L_1700.png")),
                send(t.unit().input[11].send[2])};
        },
        {"  6dB", "1", "3 6"});
    row("send negative level, empty text", {{"Adat1/Send4_Point", "3"},
                                            {"Adat1/Send4_Level", "-3"},
                                            {"Adat1/Send4_Value", ""}},
        [](DamagedFilesTest &t) {
            return QStringList{t.text("label_Send4DisplayAdat1"),
                               t.text("label_Send4DisplayAdat1_2"),
                               send(t.unit().input[12].send[3])};
        },
        {" inf ", " inf ", "3 -127"});
    row("return -99dB", {{"Master/Return_Level", ""}, {"Master/Return_Value", "-99dB"}},
        [](DamagedFilesTest &t) {
            return QStringList{t.text("label_SendDisplayReturn"), number(t.unit().returnLevel)};
        },
        {" inf ", "-127"});
    row("return 127dB at a huge level",
        {{"Master/Return_Level", "500"}, {"Master/Return_Value", "127dB"}},
        [](DamagedFilesTest &t) {
            return QStringList{t.text("label_SendDisplayReturn"), number(t.unit().returnLevel)};
        },
        {"  6dB", "6"});
    row("master send 127dB", {{"Master/Send2_Level", "90"}, {"Master/Send2_Value", "127dB"}},
        [](DamagedFilesTest &t) {
            return QStringList{t.text("label_Send2DisplayMaster"),
                               number(t.unit().stereoBus[0].send[1].level)};
        },
        {" -4dB", "-4"});

    // Pans: knob x on the channel's travel, one of the 41 labels.
    row("pan R99", {{"Adat2/Pan_pos", "90"}, {"Adat2/Pan_value", "R99"}},
        [](DamagedFilesTest &t) {
            return QStringList{t.at("label_panKnobAdat2"), t.text("label_panDisplayAdat2"),
                               t.at("label_panKnobAdat1_2_R"),
                               t.text("label_panDisplayAdat1_2_R"),
                               number(t.unit().input[13].pan)};
        },
        {"90,336", "R11", "90,336", "R11", "70"});
    row("pan off the strip, letters", {{"Adat3/Pan_pos", "-40"}, {"Adat3/Pan_value", "junk"}},
        [](DamagedFilesTest &t) {
            return QStringList{t.at("label_panKnobAdat3"), t.text("label_panDisplayAdat3"),
                               number(t.unit().input[14].pan)};
        },
        {"0,336", "L20", "-127"});
    row("pan exponent position, empty label", {{"Adat4/Pan_pos", "1e9"}, {"Adat4/Pan_value", ""}},
        [](DamagedFilesTest &t) {
            return QStringList{t.at("label_panKnobAdat4"), t.text("label_panDisplayAdat4"),
                               number(t.unit().input[15].pan)};
        },
        {"79,336", "C", "0"});

    // Effects: positions on their dials' travel.
    row("reverb positions", {{"Reverb/Mode", "1"},
                             {"Reverb/MasterReverb", "true"},
                             {"Reverb/RvbPreDelayPos_Hall", "999"},
                             {"Reverb/RvbTimePos_Hall", "-5"},
                             {"Reverb/RvbDiffPos_Hall", "abc"}},
        [](DamagedFilesTest &t) {
            const SimReverb r = t.unit().reverb;
            return QStringList{t.text("label_PreDelayDisp"), t.text("label_ReverbDiffDisp"),
                               QStringLiteral("%1 %2 %3 %4")
                                   .arg(r.type)
                                   .arg(r.preDelay)
                                   .arg(r.time)
                                   .arg(r.diffusion)};
        },
        {"250", "20", "1 250 0 20"});
    row("EQ gain huge", {{"Track1/Eq", "true"}, {"Track1/EqHighGainPos", "9999"}},
        [](DamagedFilesTest &t) {
            const SimChannel c = t.unit().input[0];
            return QStringList{number(c.eqOn), number(c.eq[3].gain)};
        },
        {"1", "24"});
}

void DamagedFilesTest::reloadRepairs()
{
    QFETCH(Stored, stored);
    QFETCH(Facts, facts);
    QFETCH(QStringList, expected);
    // The damage is written through the store, then the whole view is reloaded. QTRY_COMPARE polls
    // because the unit receives its values asynchronously.
    store(stored);
    reload();
    QTRY_COMPARE(facts(*this), expected);
    QCOMPARE(unit().ignoredItems, 0);
}

// The unit plugged back: the reload on the first present tick repairs too.
void DamagedFilesTest::reconnectRepairs()
{
    // Written while the unit is present. The repairs are seen only through the reload that the
    // unplug, plug and present cycle triggers.
    store({{"Track2/Fader_pos", "-99999"},
           {"Track2/Fader_value", "120 dB"},
           {"Track2/Send4_Point", "9"},
           {"Track2/Send4_Level", "64"},
           {"Track2/Send4_Value", "127dB"}});
    QVERIFY(h->reachAbsent());
    h->unit().plug();
    QVERIFY(h->reachPresent());
    // Right after reachPresent returns, the display already shows the reload. -99999 is held to
    // the top (352, "  6 dB"), point 9 reads as 1, and "127dB" becomes level 64's "-18".
    QCOMPARE(at("label_faderKnob2"), QStringLiteral("71,352"));
    QCOMPARE(text("label_faderDisplay2"), QStringLiteral("  6 dB"));
    QTRY_COMPARE(int(unit().input[1].fader), 6);
    QTRY_COMPARE(send(unit().input[1].send[3]), QStringLiteral("1 -18"));
    QCOMPARE(unit().ignoredItems, 0);
}

// A damaged scene slot takes the same road as a damaged live file.
void DamagedFilesTest::sceneLoadRepairs()
{
    // Written straight into the slot file, as a file no store has read. Triggering actionLoad_3
    // then loads it the way a scene recall does.
    writeFileDirectly(settingFile[3], {{"Track10/Fader_pos", "1000"},
                                       {"Track10/Fader_value", "999 dB"},
                                       {"Track10/Pan_pos", "300"},
                                       {"Track10/Pan_value", "R99"},
                                       {"Track10/Send1_Point", "77"},
                                       {"Track10/Send1_Level", "300"},
                                       {"Track10/Send1_Value", "127dB"},
                                       {"Master/Fader_value", "100 dB"},
                                       {"Master/Return_Level", "-1"},
                                       {"Master/Return_Value", "-99dB"}});
    // Actions are QObject children of the window, so findChild finds them by name like widgets.
    QAction *load = w<QAction>(QStringLiteral("actionLoad_3"));
    QVERIFY(load);
    load->trigger();
    // 1000 is held to the bottom (453), and pan 300 to the far right (x 99, label R20, unit 127).
    // Send level 300 shows "  6dB". The master text, with no master position in the slot, reads as
    // the master default "-infinity", and return level -1 reads as 0.
    QCOMPARE(at("label_faderKnob10"), QStringLiteral("71,453"));
    QCOMPARE(text("label_faderDisplay10"), QStringLiteral("-infinity"));
    QCOMPARE(at("label_panKnob10"), QStringLiteral("99,336"));
    QCOMPARE(text("label_panDisplay10"), QStringLiteral("R20"));
    QCOMPARE(text("label_Send1Display10"), QStringLiteral("  6dB"));
    QCOMPARE(text("label_masterFaderDisplay"), QStringLiteral("-infinity"));
    QCOMPARE(text("label_SendDisplayReturn"), QStringLiteral(" inf "));
    QTRY_COMPARE(int(unit().input[9].fader), -127);
    QTRY_COMPARE(int(unit().input[9].pan), 127);
    QTRY_COMPARE(send(unit().input[9].send[0]), QStringLiteral("1 6"));
    QTRY_COMPARE(int(unit().stereoBus[0].fader), -127);
    QTRY_COMPARE(int(unit().stereoBus[1].fader), -127);
    QTRY_COMPARE(int(unit().returnLevel), -127);
    QCOMPARE(unit().ignoredItems, 0);
}

// A huge stored position puts the knob at the bottom; the first drag moves
// it from there, not from wherever the number pointed.
void DamagedFilesTest::firstDragStartsOnTheStrip()
{
    store({{"Track1/Fader_pos", "99999999999"}, {"Track1/Fader_value", "-infinity"}});
    // The bottom position is stored with its matching text, so only the position is damaged.
    reload();
    QWidget *knob = w<QWidget>(QStringLiteral("label_faderKnob1"));
    QVERIFY(knob);
    // The drag moves the knob by a pixel offset, starting from where it stands. From the clamped
    // 453, moving 10 up gives 443, which shows and sends -64.
    KnobMouse::drag(knob, -10);
    KnobMouse::release(knob);
    QCOMPARE(at("label_faderKnob1"), QStringLiteral("12,443"));
    QCOMPARE(text("label_faderDisplay1"), QStringLiteral("-64 dB"));
    QTRY_COMPARE(int(unit().input[0].fader), -64);
}

// Menu titles from a damaged scene-name file: no control characters, no
// longer than the rename dialog takes.
void DamagedFilesTest::sceneTitles()
{
    // Exactly the longest name the rename dialog accepts, built from a repeated letter.
    const QString longest(DataManager::kSceneNameMaxLength, QLatin1Char('w'));
    // The names go in through the store before the reload. The raw bytes include a
    // start-of-heading byte, CR, LF and an escape.
    dm.notifySceneMemoryName("SceneMemory2", QString::fromLatin1("Ve\x01rse\r\n\x1b[2J"));
    dm.notifySceneMemoryName("SceneMemory6", longest + QStringLiteral("-and-more"));
    dm.notifySceneMemoryName("SceneMemory7", QString::fromLatin1("\x07\x08"));
    reload();
    const auto title = [this](int scene) {
        QMenu *menu = w<QMenu>(QStringLiteral("menuSceneMemory%1").arg(scene));
        return menu ? menu->title() : QStringLiteral("?");
    };
    // Only the control characters are dropped, so the printable "[2J" after the escape stays. The
    // name over the limit is cut to longest. A name made of nothing but control characters falls
    // back to the key's own name, as does the untouched SceneMemory8.
    QCOMPARE(title(2), QStringLiteral("Verse[2J"));
    QCOMPARE(title(6), longest);
    QCOMPARE(title(7), QStringLiteral("SceneMemory7"));
    QCOMPARE(title(8), QStringLiteral("SceneMemory8"));
}

QTEST_MAIN(DamagedFilesTest)
#include "tst_damagedfiles.moc"
