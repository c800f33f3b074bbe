// The store's readers over hand-edited and damaged values: positions held to
// their knob's travel, level texts outside their knob's form and range and
// pan labels outside the 41 replaced by the text of the stored position, unknown send points read as off, scene titles
// without control or format characters or line and paragraph separators and
// no longer than the rename dialog takes;
// and what the store then sends (observed through QKxDevice::callLog). Every
// value a knob can store reads back unchanged.
//
// Values are written through the store's own primitive, as text the way a
// hand-edited file holds them, into a fresh folder per row.
#include "datamanager.h"
#include "knobtexts.h"
#include "kxconstants.h"

#include <QtTest>

#include <algorithm>
#include <functional>
#include <utility>

using Reader = std::function<QVariant()>;
using Op = std::function<void()>;
using Stored = QList<std::pair<QString, QString>>; // "Group/Key", text as in the file
// Lets QTest columns hold the reader lambdas, the operations and the stored pairs.
Q_DECLARE_METATYPE(Reader)
Q_DECLARE_METATYPE(Op)
Q_DECLARE_METATYPE(Stored)

class StoreRangesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void readers_data();
    void readers();
    void sends_data();
    void sends();
    void everyKnobValueReadsBack();
    void sceneTitles_data();
    void sceneTitles();

private:
    static void store(const Stored &values)
    {
        for (const auto &entry : values) {
            DataManager::saveSetting(entry.first.section(QLatin1Char('/'), 0, 0),
                                     entry.first.section(QLatin1Char('/'), 1), entry.second);
        }
    }

    // A fresh temporary folder per row. Resetting the pointer deletes the previous folder and its
    // files.
    QScopedPointer<QTemporaryDir> m_dir;
    // Every device call made since the last init, in order.
    QStringList m_calls;
};

void StoreRangesTest::initTestCase()
{
    // Every call the device makes is appended here as a string. The lambda captures this, so
    // cleanupTestCase clears the hook before the test object goes away.
    QKxDevice::callLog = [this](const std::string &call) {
        m_calls << QString::fromStdString(call);
    };
}

void StoreRangesTest::cleanupTestCase()
{
    QKxDevice::callLog = nullptr;
}

void StoreRangesTest::init()
{
    // QTest runs init before every data row, so each row starts with no settings file at all.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    // From here on, every IniFormat, UserScope QSettings resolves inside the new folder, including
    // the store's own.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir->path());
    DataManager::settingsFilesReplaced(); // the store follows the new folder
    dm.initializeParameterForKxDevice(); // the device sends again what it sent before
    // Cleared after the re-initialisation, so a row compares only the calls its own op makes.
    m_calls.clear();
}

void StoreRangesTest::readers_data()
{
    QTest::addColumn<Stored>("stored");
    QTest::addColumn<Reader>("read");
    QTest::addColumn<QVariant>("expected");
    // Each row gives the texts to store, a reader run after the store, and the QVariant the reader
    // must return.
    auto row = [](const char *name, const Stored &stored, Reader r, QVariant v) {
        QTest::newRow(name) << stored << r << v;
    };
    // The factories capture string literals, which live for the whole program, and return lambdas
    // that read dm only when called. Every read therefore happens after the row's store, not while
    // the data table is built. The int casts make the result compare equal to the int
    // expectations.
    const auto faderPos = [](const char *key) {
        return [key] { return QVariant(int(dm.getTrackFaderPosition(key))); };
    };
    const auto faderText = [](const char *key) {
        return [key] { return QVariant(dm.getTrackFaderValue(key)); };
    };
    const auto panPos = [](const char *key, kTrackType type) {
        return [key, type] { return QVariant(int(dm.getTrackPanPosition(key, type))); };
    };
    const auto panText = [](const char *key) {
        return [key] { return QVariant(dm.getTrackPanValue(key)); };
    };
    const auto sendLevel = [](const char *key, const char *send) {
        return [key, send] { return QVariant(int(dm.getSendLevel(key, send))); };
    };
    const auto sendText = [](const char *key, const char *send) {
        return [key, send] { return QVariant(dm.getSendValue(key, send)); };
    };
    const auto sendPoint = [](const char *key, const char *send) {
        return [key, send] { return QVariant(int(dm.getSendPoint(key, send))); };
    };

    // Fader position: held to 352..453; no number gives the default.
    row("fader position huge", {{"Track1/Fader_pos", "99999999999"}}, faderPos("Track1"), 453);
    row("fader position beyond 64 bits", {{"Track1/Fader_pos", "99999999999999999999"}},
        faderPos("Track1"), 453);
    // 65888 minus 65536 is 352, the top. A value cut to 16 bits would wrongly read as the top, but
    // the whole number is past the bottom and so reads 453.
    row("fader position 16-bit wrap is no top", {{"Track1/Fader_pos", "65888"}},
        faderPos("Track1"), 453);
    row("fader position negative", {{"Track1/Fader_pos", "-1"}}, faderPos("Track1"), 352);
    // Positions grow downward: 100 lies above the top of the travel, so it is held to 352.
    row("fader position above the top", {{"Track1/Fader_pos", "100"}}, faderPos("Track1"), 352);
    // Anything that is not a whole number (letters, a fraction, empty) gives a track's default of
    // 365. The master's default is 453 instead.
    row("fader position letters", {{"Track1/Fader_pos", "abc"}}, faderPos("Track1"), 365);
    row("fader position fraction", {{"Track1/Fader_pos", "400.5"}}, faderPos("Track1"), 365);
    row("fader position empty", {{"Track1/Fader_pos", ""}}, faderPos("Track1"), 365);
    row("master position letters", {{"Master/Fader_pos", "abc"}}, faderPos("Master"), 453);
    row("master position huge", {{"Master/Fader_pos", "99999999999"}}, faderPos("Master"), 453);
    row("master position 365 is 0 dB", {{"Master/Fader_pos", "365"}}, faderPos("Master"), 365);
    row("fader position valid", {{"Adat3_4/Fader_pos", "400"}}, faderPos("Adat3_4"), 400);
    // Fader text: kept when the fader shows it, else the text of the position.
    row("fader +120 dB", {{"Track2/Fader_pos", "400"}, {"Track2/Fader_value", "120 dB"}},
        faderText("Track2"), "-20 dB");
    row("fader 999 dB, no position", {{"Track2/Fader_value", "999 dB"}}, faderText("Track2"),
        "  0 dB");
    row("fader +7 dB", {{"Track2/Fader_pos", "380"}, {"Track2/Fader_value", "  7 dB"}},
        faderText("Track2"), " -7 dB");
    // A text in the fader's form and range is kept even when it is not the text of the stored
    // position. That is why "-42 dB" survives at 380 while "-97 dB" does not.
    row("fader -42 dB, a step between the fader's own",
        {{"Track2/Fader_pos", "380"}, {"Track2/Fader_value", "-42 dB"}}, faderText("Track2"),
        "-42 dB");
    row("fader -97 dB", {{"Track2/Fader_pos", "380"}, {"Track2/Fader_value", "-97 dB"}},
        faderText("Track2"), " -7 dB");
    row("fader letters", {{"Track2/Fader_pos", "380"}, {"Track2/Fader_value", "loud"}},
        faderText("Track2"), " -7 dB");
    // The form is checked as well as the number: a missing unit, or the send style with no space
    // before "dB", is rejected like letters.
    row("fader number without unit",
        {{"Track2/Fader_pos", "380"}, {"Track2/Fader_value", "-20"}}, faderText("Track2"),
        " -7 dB");
    row("fader send-style text", {{"Track2/Fader_pos", "380"}, {"Track2/Fader_value", " -7dB"}},
        faderText("Track2"), " -7 dB");
    row("fader text of a huge position",
        {{"Track2/Fader_pos", "99999999999"}, {"Track2/Fader_value", "abc"}}, faderText("Track2"),
        "-infinity");
    // An empty text reads as the default "  0 dB" even with position 380, unlike the rejected
    // texts above, which take " -7 dB".
    row("fader empty text", {{"Track2/Fader_pos", "380"}, {"Track2/Fader_value", ""}},
        faderText("Track2"), "  0 dB");
    row("master 100 dB", {{"Master/Fader_value", "100 dB"}}, faderText("Master"), "-infinity");
    row("fader valid text kept", {{"Track2/Fader_pos", "380"}, {"Track2/Fader_value", "-96 dB"}},
        faderText("Track2"), "-96 dB");
    row("fader -infinity kept", {{"Track2/Fader_value", "-infinity"}}, faderText("Track2"),
        "-infinity");

    // Pan position: the strip kind's travel; no number gives the centre.
    row("pan first negative", {{"Track1/Pan_pos", "-3"}}, panPos("Track1", TRACK_TYPE_ODD), 0);
    row("pan first beyond", {{"Track1/Pan_pos", "50"}}, panPos("Track1", TRACK_TYPE_ODD), 40);
    row("pan second below", {{"Track2/Pan_pos", "20"}}, panPos("Track2", TRACK_TYPE_EVEN), 59);
    row("pan second huge", {{"Track2/Pan_pos", "99999999999"}}, panPos("Track2", TRACK_TYPE_EVEN),
        99);
    row("pan letters", {{"Track2/Pan_pos", "x"}}, panPos("Track2", TRACK_TYPE_EVEN), 79);
    row("pan valid", {{"Track2/Pan_pos", "60"}}, panPos("Track2", TRACK_TYPE_EVEN), 60);
    // Pan label: one of the 41, else the label of the position.
    row("pan R99", {{"Track1/Pan_pos", "30"}, {"Track1/Pan_value", "R99"}}, panText("Track1"),
        "R10");
    row("pan R99, second channel", {{"Track2/Pan_pos", "90"}, {"Track2/Pan_value", "R99"}},
        panText("Track2"), "R11");
    row("pan Error", {{"Track1/Pan_pos", "5"}, {"Track1/Pan_value", "Error"}}, panText("Track1"),
        "L15");
    // The lower-case centre is read as "C", so label matching ignores case.
    row("pan lower-case centre", {{"Track1/Pan_value", "c"}}, panText("Track1"), "C");
    // "L0" is not a label. Position -7 on the second channel is held to 59, whose label is L20.
    row("pan label of a clamped position",
        {{"Track2/Pan_pos", "-7"}, {"Track2/Pan_value", "L0"}}, panText("Track2"), "L20");
    // An empty label reads as "C" even though position 30 would give R10.
    row("pan empty", {{"Track1/Pan_pos", "30"}, {"Track1/Pan_value", ""}}, panText("Track1"), "C");
    row("pan valid label kept", {{"Track1/Pan_pos", "30"}, {"Track1/Pan_value", "L7"}},
        panText("Track1"), "L7");

    // Send and return levels: 0..127.
    row("send level 300", {{"Track1/Send1_Level", "300"}}, sendLevel("Track1", "Send1"), 127);
    row("send level negative", {{"Track1/Send2_Level", "-4"}}, sendLevel("Track1", "Send2"), 0);
    row("send level letters", {{"Track1/Send3_Level", "abc"}}, sendLevel("Track1", "Send3"), 0);
    row("master send level letters", {{"Master/Send3_Level", "abc"}},
        sendLevel("Master", "Send3"), 102);
    row("return level 500", {{"Master/Return_Level", "500"}},
        [] { return int(dm.getReturnLevel()); }, 127);
    row("return level negative", {{"Master/Return_Level", "-1"}},
        [] { return int(dm.getReturnLevel()); }, 0);
    // Send texts: one of the dial's 128, else the text of the level.
    row("send 127dB", {{"Track1/Send1_Level", "64"}, {"Track1/Send1_Value", "127dB"}},
        sendText("Track1", "Send1"), "-18dB");
    // With no level stored, a rejected text takes the default level's text: " inf " for a track
    // send at 0, and "  0dB" for the master send at 102.
    row("send 127dB, no level", {{"Track1/Send1_Value", "127dB"}}, sendText("Track1", "Send1"),
        " inf ");
    row("master send 127dB, no level", {{"Master/Send1_Value", "127dB"}},
        sendText("Master", "Send1"), "  0dB");
    // As with the fader, a text in the dial's form and range is kept, like "-97dB". "-99dB" and "
    // 7dB" are out of range and are replaced by level 64's "-18dB".
    row("send -97dB, a step between the dial's own",
        {{"Track1/Send1_Level", "64"}, {"Track1/Send1_Value", "-97dB"}},
        sendText("Track1", "Send1"), "-97dB");
    row("send -99dB", {{"Track1/Send1_Level", "64"}, {"Track1/Send1_Value", "-99dB"}},
        sendText("Track1", "Send1"), "-18dB");
    row("send +7dB", {{"Track1/Send1_Level", "64"}, {"Track1/Send1_Value", "  7dB"}},
        sendText("Track1", "Send1"), "-18dB");
    // The fader style, with a space before "dB", is rejected even though the number matches the
    // level's own text.
    row("send fader-style text", {{"Track1/Send1_Level", "64"}, {"Track1/Send1_Value", "-18 dB"}},
        sendText("Track1", "Send1"), "-18dB");
    row("send text of a huge level",
        {{"Track1/Send4_Level", "99999"}, {"Track1/Send4_Value", "x"}},
        sendText("Track1", "Send4"), "  6dB");
    row("send empty text", {{"Track1/Send1_Level", "64"}, {"Track1/Send1_Value", ""}},
        sendText("Track1", "Send1"), " inf ");
    row("send valid text kept", {{"Track1/Send1_Level", "64"}, {"Track1/Send1_Value", "  6dB"}},
        sendText("Track1", "Send1"), "  6dB");
    row("return -99dB", {{"Master/Return_Level", "90"}, {"Master/Return_Value", "-99dB"}},
        [] { return dm.getReturnValue(); }, " -4dB");
    // A pan label as a return text is rejected. With no level the return reads 0, so the text is "
    // inf ".
    row("return R99", {{"Master/Return_Value", "R99"}}, [] { return dm.getReturnValue(); },
        " inf ");
    // Send points: 1, 2, 3; anything else off.
    row("send point 77", {{"Track1/Send1_Point", "77"}}, sendPoint("Track1", "Send1"), 1);
    row("send point 0", {{"Track1/Send1_Point", "0"}}, sendPoint("Track1", "Send1"), 1);
    row("send point -1", {{"Track1/Send1_Point", "-1"}}, sendPoint("Track1", "Send1"), 1);
    row("send point 259 (low byte 3)", {{"Track1/Send1_Point", "259"}},
        sendPoint("Track1", "Send1"), 1);
    row("send point letters", {{"Track1/Send1_Point", "post"}}, sendPoint("Track1", "Send1"), 1);
    row("send point 3 kept", {{"Track1/Send1_Point", "3"}}, sendPoint("Track1", "Send1"), 3);
    row("send point 2 kept", {{"Track1/Send1_Point", "2"}}, sendPoint("Track1", "Send1"), 2);

    // EQ, compressor and reverb knobs.
    row("threshold 200", {{"Track1/CompThresholdPos", "200"}},
        [] { return int(dm.getCompThresholdPosition("Track1")); }, 127);
    row("low frequency -1", {{"Track1/EqLowFreqPos", "-1"}},
        [] { return int(dm.getEqLowFreqPosition("Track1")); }, 0);
    row("high gain letters", {{"Track1/EqHighGainPos", "abc"}},
        [] { return int(dm.getEqHighGainPosition("Track1")); }, 61);
    row("release 70000", {{"Track1/CompReleasePos", "70000"}},
        [] { return int(dm.getCompReleasePosition("Track1")); }, 127);
    row("pre-delay 300", {{"Reverb/RvbPreDelayPos_Hall", "300"}},
        [] { return int(dm.getRvbPreDelayPosition("HALL")); }, 250);
    row("reverb time -2", {{"Reverb/RvbTimePos_Hall", "-2"}},
        [] { return int(dm.getRvbTimePosition("HALL")); }, 0);
    row("diffusion 1000", {{"Reverb/RvbDiffPos_Room", "1000"}},
        [] { return int(dm.getRvbDiffPosition("ROOM")); }, 100);
    row("diffusion letters", {{"Reverb/RvbDiffPos_Room", "wide"}},
        [] { return int(dm.getRvbDiffPosition("ROOM")); }, 60);
    row("pre-delay 250 kept", {{"Reverb/RvbPreDelayPos_Plate", "250"}},
        [] { return int(dm.getRvbPreDelayPosition("PLATE")); }, 250);
}

void StoreRangesTest::readers()
{
    QFETCH(Stored, stored);
    QFETCH(Reader, read);
    QFETCH(QVariant, expected);
    // The row's store, then the read under test.
    store(stored);
    QCOMPARE(read(), expected);
    // Reading changes nothing in the file: a hand-edited value stays as written.
    for (const auto &entry : stored) {
        // Repair happens on read only: every stored text must load back exactly as written, so the
        // hand-edited file is never rewritten by reading.
        QCOMPARE(DataManager::loadSettingString(entry.first.section(QLatin1Char('/'), 0, 0),
                                                entry.first.section(QLatin1Char('/'), 1)),
                 entry.second);
    }
}

void StoreRangesTest::sends_data()
{
    QTest::addColumn<Stored>("stored");
    QTest::addColumn<Op>("op");
    QTest::addColumn<QStringList>("calls");
    // Each row gives the texts to store, the operation under test, and the exact device call
    // strings it must produce, in order.
    auto row = [](const char *name, const Stored &stored, Op op, const QStringList &calls) {
        QTest::newRow(name) << stored << op << calls;
    };

    // The restore's own road: a stored text read and sent again.
    row("fader +120 dB restored", {{"Track3/Fader_pos", "400"}, {"Track3/Fader_value", "120 dB"}},
        [] {
            dm.notifyTrackFader("Track3", dm.getTrackFaderPosition("Track3"),
                                dm.getTrackFaderValue("Track3"));
        },
        {"set_fader 4 3 236"});
    row("fader 999 dB restored", {{"Track3/Fader_value", "999 dB"}},
        [] {
            dm.notifyTrackFader("Track3", dm.getTrackFaderPosition("Track3"),
                                dm.getTrackFaderValue("Track3"));
        },
        {"set_fader 4 3 0"});
    // The master fader produces two calls, one for each stereo-bus half, both from the repaired
    // "-infinity".
    row("master 100 dB restored", {{"Master/Fader_value", "100 dB"}},
        [] {
            dm.notifyTrackFader("Master", dm.getTrackFaderPosition("Master"),
                                dm.getTrackFaderValue("Master"));
        },
        {"set_fader 2 1 129", "set_fader 2 2 129"});
    // Only the point is stored. Setting a level sends the repaired point 1 along with it.
    row("send point 77 with a level", {{"Track4/Send1_Point", "77"}},
        [] { dm.notifySendLevel("Track4", "Send1", 64, "-18dB"); },
        {"set_send_ch 4 4 5 1 1 -18"});
    // Changing the point re-sends the stored level with its text repaired: "127dB" at level 102
    // goes out as 0.
    row("send point re-sends a repaired text",
        {{"Track3/Send2_Level", "102"}, {"Track3/Send2_Value", "127dB"}},
        [] { dm.notifySendPoint("Track3", "Send2", 2); }, {"set_send_ch 4 3 5 2 2 0"});
    // Switching reverb sends the return from the store, with "-99dB" at level 90 repaired to -4.
    row("reverb switch sends a repaired return",
        {{"Master/Return_Level", "90"}, {"Master/Return_Value", "-99dB"}},
        [] { dm.notifyReverbStatus(false); }, {"set_return 0 -4"});
    // With no stored level the return reads 0, so "-99dB" is replaced by " inf " and sent as -127.
    row("return -99dB, no level",
        {{"Master/Return_Value", "-99dB"}},
        [] { dm.notifySendLevel("Master", "Return", dm.getReturnLevel(), dm.getReturnValue()); },
        {"set_return 1 -127"});
    // Texts a knob shows go as they always did.
    row("fader -10 dB", {}, [] { dm.notifyTrackFader("Track3", 385, "-10 dB"); },
        {"set_fader 4 3 246"});
    row("send -98dB", {}, [] { dm.notifySendLevel("Track1", "Send1", 1, "-98dB"); },
        {"set_send_ch 4 1 5 1 1 -98"});
}

void StoreRangesTest::sends()
{
    QFETCH(Stored, stored);
    QFETCH(Op, op);
    QFETCH(QStringList, calls);
    store(stored);
    op();
    // The comparison also requires that the store's writes send nothing to the device.
    QCOMPARE(m_calls, calls);
}

// Every position and text the knobs store reads back as it was stored (the
// master and the return, read by the same rules, at their ends and defaults).
void StoreRangesTest::everyKnobValueReadsBack()
{
    // Every fader position, stored with its own text, must read back unchanged, so the repair
    // rules never touch a value a knob can produce.
    for (int p = KnobTexts::kFaderTop; p <= KnobTexts::kFaderBottom; ++p) {
        dm.notifyTrackFader("Track1", p, KnobTexts::faderText(p));
        QCOMPARE(int(dm.getTrackFaderPosition("Track1")), p);
        QCOMPARE(dm.getTrackFaderValue("Track1"), KnobTexts::faderText(p));
    }
    // The master is checked at both ends, at 365 and at 452 next to its default.
    for (int p : {352, 365, 452, 453}) {
        dm.notifyTrackFader("Master", p, KnobTexts::faderText(p));
        QCOMPARE(int(dm.getTrackFaderPosition("Master")), p);
        QCOMPARE(dm.getTrackFaderValue("Master"), KnobTexts::faderText(p));
    }
    const struct {
        const char *key;
        kTrackType type;
        int first;
        int last;
    } pans[] = {{"Track1", TRACK_TYPE_ODD, 0, 40}, {"Track2", TRACK_TYPE_EVEN, 59, 99}};
    for (const auto &pan : pans) {
        for (int p = pan.first; p <= pan.last; ++p) {
            dm.notifyTrackPan(pan.key, p, KnobTexts::panLabel(p));
            QCOMPARE(int(dm.getTrackPanPosition(pan.key, pan.type)), p);
            QCOMPARE(dm.getTrackPanValue(pan.key), KnobTexts::panLabel(p));
        }
    }
    for (int level = 0; level <= KnobTexts::kSendLevelMax; ++level) {
        const QString text = KnobTexts::sendLevelText(level);
        dm.notifySendLevel("Track5", "Send3", level, text);
        QCOMPARE(int(dm.getSendLevel("Track5", "Send3")), level);
        QCOMPARE(dm.getSendValue("Track5", "Send3"), text);
    }
    // The master send and the return, read by the same level rules, are checked at both ends and
    // at the master send's default of 102.
    for (int level : {0, 1, 102, 127}) {
        const QString text = KnobTexts::sendLevelText(level);
        dm.notifySendLevel("Master", "Send3", level, text);
        dm.notifySendLevel("Master", "Return", level, text);
        QCOMPARE(int(dm.getSendLevel("Master", "Send3")), level);
        QCOMPARE(dm.getSendValue("Master", "Send3"), text);
        QCOMPARE(int(dm.getReturnLevel()), level);
        QCOMPARE(dm.getReturnValue(), text);
    }
    // Only the three valid points are written; each must read back as itself rather than as the
    // off value.
    for (char point : {1, 2, 3}) {
        dm.notifySendPoint("Track6", "Send2", point);
        QCOMPARE(int(dm.getSendPoint("Track6", "Send2")), int(point));
    }
    for (int p : {0, 1, 64, 126, 127}) {
        // An empty text is passed because only the position is read back here.
        dm.notifyEqLowMidFreq("Track7", p, QString());
        QCOMPARE(int(dm.getEqLowMidFreqPosition("Track7")), p);
    }
    // Pre-delay is checked up to its top of 250. Diffusion is capped with std::min because its
    // travel ends at 100.
    for (int p : {0, 1, 100, 101, 249, 250}) {
        dm.notifyRvbPreDelayPosition(p, "LIVE");
        QCOMPARE(int(dm.getRvbPreDelayPosition("LIVE")), p);
        dm.notifyRvbDiffPosition(std::min(p, 100), "LIVE");
        QCOMPARE(int(dm.getRvbDiffPosition("LIVE")), std::min(p, 100));
    }
}

void StoreRangesTest::sceneTitles_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");

    // Exactly the rename dialog's limit, built from a repeated letter.
    const QString longest(DataManager::kSceneNameMaxLength, QLatin1Char('x'));
    QTest::newRow("plain") << "Verse" << "Verse";
    QTest::newRow("non-Latin") << QString::fromUtf8("歌 Ström") << QString::fromUtf8("歌 Ström");
    QTest::newRow("empty stays empty") << "" << "";
    QTest::newRow("control characters dropped")
        << QString::fromLatin1("Ve\x01rse\n\tTwo\x7f") << "VerseTwo";
    // When nothing printable is left, the key's own name is shown, here "SceneMemory4".
    QTest::newRow("nothing but control characters") << QString::fromLatin1("\x01\x02\r\n")
                                                    << "SceneMemory4";
    QTest::newRow("at the dialog's limit") << longest << longest;
    QTest::newRow("beyond the dialog's limit") << longest + "yz" << longest;
    // A cut must not leave the first half of a character outside the BMP.
    QTest::newRow("cut before a split character")
        << longest.left(DataManager::kSceneNameMaxLength - 1) + QString::fromUtf8("😀")
        << longest.left(DataManager::kSceneNameMaxLength - 1);
    // Invisible characters: format characters (a direction override, a
    // zero-width space, a byte order mark) and the line and paragraph
    // separators.
    QTest::newRow("format characters dropped")
        << QString::fromUtf8("\u202Eesrev\u200BVerse\uFEFF") << "esrevVerse";
    QTest::newRow("line and paragraph separators dropped")
        << QString::fromUtf8("Verse\u2028Two\u2029") << "VerseTwo";
    QTest::newRow("nothing but format characters")
        << QString::fromUtf8("\u200B\u2066\uFEFF") << "SceneMemory4";
    // Beyond the BMP: a format character (the language tag and a tag
    // letter) goes whole, an emoji stays whole.
    QTest::newRow("tags beyond the BMP dropped whole")
        << QString::fromUtf8("Verse\U000E0001\U000E0041!") << "Verse!";
    QTest::newRow("emoji kept") << QString::fromUtf8("🥁 Drums 😀") << QString::fromUtf8("🥁 Drums 😀");
    // Dropped before the cut: what is left fits.
    QTest::newRow("dropped before the cut") << QString::fromUtf8("\u200B") + longest << longest;
}

// Set through the store, and written into the file by hand (read alone).
void StoreRangesTest::sceneTitles()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    // First through the store's setter. The neighbouring SceneMemory5 has never been set and must
    // still show its own name.
    dm.notifySceneMemoryName("SceneMemory4", stored);
    QCOMPARE(dm.getSceneMemoryName("SceneMemory4"), shown);
    QCOMPARE(dm.getSceneMemoryName("SceneMemory5"), QStringLiteral("SceneMemory5"));

    // The store's pending writes reach the file before it is written by hand from outside the
    // store.
    QVERIFY(DataManager::writeSettingsBack());
    {
        // Without a codec every character beyond ASCII is written as an
        // escape, surrogate pairs as their two halves.
        QSettings names(QSettings::IniFormat, QSettings::UserScope, FILE_DIR, SCENE_FILE_NAME);
        // The scoped block closes the QSettings, writing the file before the store is told to
        // re-read it.
        names.setValue(QStringLiteral("SceneMemory/SceneMemory4"), stored);
    }
    // The store drops what it holds and reads the hand-written file, which must give the same
    // shown title as the setter did.
    DataManager::settingsFilesReplaced();
    QCOMPARE(dm.getSceneMemoryName("SceneMemory4"), shown);
}

QTEST_GUILESS_MAIN(StoreRangesTest)
#include "tst_storeranges.moc"
