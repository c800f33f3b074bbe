// ChannelControl: channel selection, the strip switches, the EQ and compressor
// records with what they send, and the track-key conversions.
#include "channelcontrol.h"
#include "compparameter.h"
#include "devicesimharness.h"
#include "eqparameter.h"
#include "meterrecords.h"
#include "panelstate.h"
#include "stripfixture.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest>

#include <cstddef>
#include <cstring>

namespace {

// Four pictures that showsPicture checks on a strip's background: the unselected and selected
// single strip, then the unselected and selected linked pair.
const QString kTrack = QStringLiteral(":Resource/track/Tova_track.png");
const QString kTrackSel = QStringLiteral(":Resource/track/Tova_track_s.png");
const QString kLink = QStringLiteral(":Resource/track/Tova_LINK.png");
const QString kLinkSel = QStringLiteral(":Resource/track/Tova_LINK_s.png");

// A record with distinct knob positions, so that copies and sends show which
// row they came from.
EqParameter eqRecord(uint8_t ch, uint8_t base, bool on = false)
{
    // Value-initialised, so every field not set below, such as linked and lowCut, starts at zero.
    EqParameter eq{};
    eq.on = on;
    eq.chNum = ch;
    // Treats lowGain as the first of ten consecutive knob bytes and fills them with base, base+6,
    // base+12 and so on. With base 30, lowGain is 30, the next byte (lowFreq) is 36 and the third
    // is 42. The low-cut and end-to-end tests expect exactly these values in their sends.
    uint8_t *knobs = &eq.lowGain;
    for (int i = 0; i < 10; ++i)
        knobs[i] = uint8_t(base + 6 * i);
    return eq;
}

CompParameter compRecord(uint8_t ch, uint8_t base, bool on = false)
{
    // The five settings step by 6 from base. With base 40, for example, ratio is 46, which the
    // end-to-end test expects after exchangeCompRatio.
    CompParameter cp{};
    cp.on = on;
    cp.chNum = ch;
    cp.threshold = base;
    cp.ratio = uint8_t(base + 6);
    cp.gain = uint8_t(base + 12);
    cp.attack = uint8_t(base + 18);
    cp.release = uint8_t(base + 24);
    return cp;
}

QByteArray bytes(const EqParameter &eq)
{
    // Copies the raw object bytes, so QCOMPARE can check whole records, or slices made with left
    // and mid, byte for byte.
    return QByteArray(reinterpret_cast<const char *>(&eq), sizeof eq);
}

QByteArray bytes(const CompParameter &cp)
{
    return QByteArray(reinterpret_cast<const char *>(&cp), sizeof cp);
}

// The four set_eq lines of a whole record as sendEqParam makes them.
QStringList eqSends(const EqParameter &eq)
{
    // The on flag goes out as 1 or 0 in the third field of each line. Bands 1 and 4 carry 255
    // where bands 2 and 3 carry their Q.
    const int on = eq.on ? 1 : 0;
    auto gain = [](uint8_t p) { return int(DataManager::exchangeEqGain(p)); };
    return {
        QStringLiteral("4 %1 %2 1 %3 %4 255")
            .arg(eq.chNum)
            .arg(on)
            .arg(gain(eq.lowGain))
            .arg(DataManager::exchangeEqLowFreq(eq.lowFreq)),
        QStringLiteral("4 %1 %2 2 %3 %4 %5")
            .arg(eq.chNum)
            .arg(on)
            .arg(gain(eq.lowMidGain))
            .arg(DataManager::exchangeEqMidFreq(eq.lowMidFreq))
            .arg(DataManager::exchangeEqMidq(eq.lowMidQ)),
        QStringLiteral("4 %1 %2 3 %3 %4 %5")
            .arg(eq.chNum)
            .arg(on)
            .arg(gain(eq.highMidGain))
            .arg(DataManager::exchangeEqMidFreq(eq.highMidFreq))
            .arg(DataManager::exchangeEqMidq(eq.highMidQ)),
        QStringLiteral("4 %1 %2 4 %3 %4 255")
            .arg(eq.chNum)
            .arg(on)
            .arg(gain(eq.highGain))
            .arg(DataManager::exchangeEqHighFreq(eq.highFreq)),
    };
}

// Band numbers (1..4) of set_eq lines, with the channel: "ch:band".
QStringList bandsOf(const QStringList &eqLines)
{
    // Field 1 of a set_eq line is the channel and field 3 is the band. For example, "4 5 1 2 …"
    // gives "5:2". Each line needs at least four space-separated fields.
    QStringList out;
    for (const QString &line : eqLines) {
        const QStringList f = line.split(QLatin1Char(' '));
        out << f.at(1) + QLatin1Char(':') + f.at(3);
    }
    return out;
}

// Two strips with their select buttons, filled into the working object as the
// main window does before a select call.
struct Strip {
    // Owned by the test, so the pointers that select() hands to the working object are valid only
    // while the Strip lives.
    QLabel background;
    QPushButton button;
    QString key;
    // Decides whether select() writes stTrackKey and calls clicked_channel_st, or writes trackKey
    // and calls clicked_channel.
    bool linked;
    // A button that is not checkable ignores setChecked. select() and the isChecked checks
    // therefore need this flag set.
    Strip(const QString &k, bool l) : key(k), linked(l) { button.setCheckable(true); }
};

} // namespace

// ChannelControl keeps its EQ, compressor and link tables and selectedCh in static storage. Every
// test therefore writes the rows it reads, and init() resets the shared state before each test.
class TestChannelControl : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before every test function. unselect also calls it between its two passes.
    void init();

    void signalsAndSlots();
    void keys_data();
    void keys();

    void selectReplacesSingle();
    void selectPairReplacesSingle();
    void selectFromNothing();
    void unselect();
    void selectSingleAfterPair();
    void initSelection();

    void eqSwitchSendsFourBands_data();
    void eqSwitchSendsFourBands();
    void eqSwitchLinkedWithLowCut();
    void eqSwitchSecondChannelStaysInItsPair();
    void eqSwitchRepaint_data();
    void eqSwitchRepaint();
    void compSwitch_data();
    void compSwitch();
    void switchesIgnoreUnknownKeys();

    void lowCutWhileEqOff();
    void lowCutOffWhileEqOffThenEqOn();
    void lowCutOffWhileEqOn();
    void lowCutLinkedPair();

    void eqSetters_data();
    void eqSetters();
    void compSetterLinkedCopiesAll();
    void compSettersSendOnlyWhileOn();
    void settersStayInsideTables();
    void recordsKeepFlagsAsZeroOrOne();
    void linking();
    void queries();

    void plainSwitches();
    void sendOperations();

    void switchesReachTheUnit();

private:
    // Plays the main window's part in a strip click: it fills in the key and the label and button
    // pointers, then calls the matching click handler.
    void select(ChannelControl &cc, Strip &strip, Strip *previous, bool checked = true);
    // Connections use this as context, so they end when either object is destroyed. Entries go to
    // emitted in the order the signals fire.
    QStringList signalOrder(ChannelControl &cc);

    // Recorded device calls. of(name) gives the argument text of each call with that name, in
    // order, and lines is empty when no call at all was made.
    DeviceCalls calls;
    // Signal names collected by the connections that signalOrder makes. init() empties it.
    QStringList emitted;
};

void TestChannelControl::init()
{
    clearSettings();
    resetPanelState();
    calls.clear();
    emitted.clear();
}

// Records the working object's signals by name, in order, into emitted.
QStringList TestChannelControl::signalOrder(ChannelControl &cc)
{
    // Connected before any other slot a test adds, so these entries come before that slot's own
    // entries for the same signal.
    connect(&cc, &ChannelControl::signal_setLowCutFilterEnable, this,
            [this] { emitted << "enable"; });
    connect(&cc, &ChannelControl::signal_setLowCutFilterDisable, this,
            [this] { emitted << "disable"; });
    connect(&cc, &ChannelControl::signal_doCompressorRepaint, this, [this] { emitted << "comp"; });
    connect(&cc, &ChannelControl::signal_doEqualizerRepaint, this, [this] { emitted << "eq"; });
    return emitted;
}

void TestChannelControl::select(ChannelControl &cc, Strip &strip, Strip *previous, bool checked)
{
    (strip.linked ? cc.stTrackKey : cc.trackKey) = strip.key;
    cc.stripLabel = &strip.background;
    // A null previous means no strip was selected before. The handler then has no earlier label or
    // button to clear.
    cc.prevStripLabel = previous ? &previous->background : nullptr;
    cc.prevSelectButton = previous ? &previous->button : nullptr;
    // The button is checked before the handler runs, as after a real click. The handler can then
    // uncheck the previous button without touching this one.
    strip.button.setChecked(checked);
    if (strip.linked)
        cc.clicked_channel_st(checked);
    else
        cc.clicked_channel(checked);
}

// The main window connects these by name; their order is the declaration order.
void TestChannelControl::signalsAndSlots()
{
    // The checks use the class's static meta-object, so they need no instance.
    const QMetaObject &meta = ChannelControl::staticMetaObject;
    QCOMPARE(QString::fromLatin1(meta.superClass()->className()), QStringLiteral("QLabel"));
    // Only methods that ChannelControl declares itself are listed, in declaration order. The main
    // window connects to these four signals by name.
    QCOMPARE(ownMethods(meta, QMetaMethod::Signal),
             QStringList({"signal_setLowCutFilterEnable()", "signal_setLowCutFilterDisable()",
                          "signal_doCompressorRepaint()", "signal_doEqualizerRepaint()"}));
    // The click handlers are called as plain methods, so no own slot may appear.
    QVERIFY(ownMethods(meta, QMetaMethod::Slot).isEmpty());
    // A working object is one widget: it owns no hidden window of its own.
    const int windows = QApplication::topLevelWidgets().size();
    ChannelControl cc(nullptr);
    QCOMPARE(QApplication::topLevelWidgets().size(), windows + 1);
    QVERIFY(cc.children().isEmpty());
    // A fresh object has both keys empty and a single-channel selection kind.
    QVERIFY(cc.trackKey.isEmpty() && cc.stTrackKey.isEmpty());
    QVERIFY(!cc.selectionIsSt);
}

// --- Keys ---------------------------------------------------------------------

void TestChannelControl::keys_data()
{
    // index is the table row written by exchangeChannel, and chParam is the device channel number.
    // odd and even are the mono keys of a pair, or "NotStereo" for anything else.
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("chParam");
    QTest::addColumn<QString>("odd");
    QTest::addColumn<QString>("even");
    const QString no = QStringLiteral("NotStereo");
    // Rows run Track1..10 as 0..9, Spdif1..2 as 10..11 and Adat1..8 as 12..19. Channel numbers are
    // the row plus one, for example Adat8 gives row 19 and number 20.
    QTest::newRow("Track1") << "Track1" << 0 << 1 << no << no;
    QTest::newRow("Track10") << "Track10" << 9 << 10 << no << no;
    QTest::newRow("Spdif2") << "Spdif2" << 11 << 12 << no << no;
    QTest::newRow("Adat8") << "Adat8" << 19 << 20 << no << no;
    // A pair key maps to its first channel. Track9_10 gives row 8 and channel 9, and splits into
    // Track9 and Track10.
    QTest::newRow("Track1_2") << "Track1_2" << 0 << 1 << "Track1"
                              << "Track2";
    QTest::newRow("Track9_10") << "Track9_10" << 8 << 9 << "Track9"
                               << "Track10";
    QTest::newRow("Spdif1_2") << "Spdif1_2" << 10 << 11 << "Spdif1"
                              << "Spdif2";
    QTest::newRow("Adat7_8") << "Adat7_8" << 18 << 19 << "Adat7"
                             << "Adat8";
    // Master and Reverb have channel numbers (21 and 22) but no row, so exchangeChannel gives 255
    // for them.
    QTest::newRow("Master") << "Master" << 255 << 21 << no << no;
    QTest::newRow("Reverb") << "Reverb" << 255 << 22 << no << no;
    QTest::newRow("none") << "none" << 255 << 255 << no << no;
    // Keys match case-sensitively and exactly: "track1", a key with a phase suffix and the empty
    // key are all unknown and give 255 for both values.
    QTest::newRow("case") << "track1" << 255 << 255 << no << no;
    QTest::newRow("phase group") << "Track1_2_L" << 255 << 255 << no << no;
    QTest::newRow("empty") << "" << 255 << 255 << no << no;
}

void TestChannelControl::keys()
{
    QFETCH(QString, key);
    QFETCH(int, index);
    QFETCH(int, chParam);
    QFETCH(QString, odd);
    QFETCH(QString, even);
    // Starts at a value that no row in the data expects. This shows that exchangeChannel writes
    // the out-parameter for unknown keys too, instead of leaving it unchanged.
    uint8_t channel = 77;
    ChannelControl::exchangeChannel(key, channel);
    QCOMPARE(int(channel), index);
    QCOMPARE(int(ChannelControl::exChangeToChParam(key)), chParam);
    QCOMPARE(ChannelControl::exChangeToMonoOdd(key), odd);
    QCOMPARE(ChannelControl::exChangeToMonoEven(key), even);
}

// --- Selection --------------------------------------------------------------------

void TestChannelControl::selectReplacesSingle()
{
    ChannelControl cc(nullptr);
    Strip a(QStringLiteral("Track1"), false), b(QStringLiteral("Adat3"), false);
    select(cc, a, nullptr);
    // Connected only after the first selection, so emitted holds just the signals of the switch
    // from a to b.
    signalOrder(cc);
    // The store hears of the selection after the signals.
    connect(&cc, &ChannelControl::signal_doCompressorRepaint, this, [this] {
        emitted << (dm.getTrackSelect(QStringLiteral("Adat3")) ? "stored" : "not stored");
    });
    select(cc, b, &a);
    // Switching from one single channel to another clears the old selection, then enables the low
    // cut and repaints the compressor. The last entry shows the store is written only after these
    // signals.
    QCOMPARE(emitted, QStringList({"disable", "enable", "comp", "not stored"}));
    // selectedCh is static: it holds the key of the current selection for every working object.
    QCOMPARE(ChannelControl::selectedCh, QStringLiteral("Adat3"));
    QVERIFY(showsPicture(&a.background, kTrack));
    QVERIFY(!a.button.isChecked());
    QVERIFY(showsPicture(&b.background, kTrackSel));
    QVERIFY(b.button.isChecked());
    QVERIFY(!cc.selectionIsSt);
    QVERIFY(dm.getTrackSelect(QStringLiteral("Adat3")));
}

void TestChannelControl::selectPairReplacesSingle()
{
    ChannelControl cc(nullptr);
    Strip a(QStringLiteral("Track4"), false), pair(QStringLiteral("Spdif1_2"), true);
    select(cc, a, nullptr);
    signalOrder(cc);
    select(cc, pair, &a);
    // Selecting a pair emits no compressor repaint, unlike a single selection.
    QCOMPARE(emitted, QStringList({"disable", "enable"}));
    QCOMPARE(ChannelControl::selectedCh, QStringLiteral("Spdif1_2"));
    QVERIFY(showsPicture(&a.background, kTrack));
    QVERIFY(!a.button.isChecked());
    QVERIFY(showsPicture(&pair.background, kLinkSel));
    QVERIFY(cc.selectionIsSt);
    QVERIFY(dm.getTrackSelect(QStringLiteral("Spdif1_2")));
}

void TestChannelControl::selectFromNothing()
{
    ChannelControl cc(nullptr);
    // Connected before the only selection, since here there is no earlier click to leave out.
    signalOrder(cc);
    Strip a(QStringLiteral("Track2"), false);
    select(cc, a, nullptr);
    QCOMPARE(emitted, QStringList({"disable", "enable", "comp"}));
    QCOMPARE(ChannelControl::selectedCh, QStringLiteral("Track2"));
    QVERIFY(showsPicture(&a.background, kTrackSel));
}

void TestChannelControl::unselect()
{
    for (bool linked : {false, true}) {
        // Both strip kinds run in one test function, so shared state must be reset by hand between
        // passes.
        init();
        ChannelControl cc(nullptr);
        Strip s(linked ? QStringLiteral("Adat5_6") : QStringLiteral("Adat5"), linked);
        select(cc, s, nullptr);
        signalOrder(cc);
        emitted.clear();
        // Passing the strip as its own previous strip with checked false plays a second click on
        // the selected strip.
        select(cc, s, &s, false);
        // Unselecting only disables the low cut and repaints nothing.
        QCOMPARE(emitted, QStringList{"disable"});
        QCOMPARE(ChannelControl::selectedCh, QStringLiteral("none"));
        QVERIFY(showsPicture(&s.background, linked ? kLink : kTrack));
        QVERIFY(!s.button.isChecked());
        // The store holds false for the key but has a written Select entry, not a missing one.
        QVERIFY(!dm.getTrackSelect(s.key));
        QVERIFY(isStored(s.key, QStringLiteral("Select")));
    }
}

// The clear that a new selection runs first follows the kind of the current
// selection: after a pair, the pair's strip gets the unselected link picture.
void TestChannelControl::selectSingleAfterPair()
{
    ChannelControl cc(nullptr);
    Strip pair(QStringLiteral("Track7_8"), true), a(QStringLiteral("Track9"), false);
    select(cc, pair, nullptr);
    select(cc, a, &pair);
    QVERIFY(showsPicture(&pair.background, kLink));
    QVERIFY(!pair.button.isChecked());
    QVERIFY(showsPicture(&a.background, kTrackSel));
    QVERIFY(!cc.selectionIsSt);
}

void TestChannelControl::initSelection()
{
    ChannelControl cc(nullptr);
    Strip pair(QStringLiteral("Adat1_2"), true);
    select(cc, pair, nullptr);
    signalOrder(cc);
    // The earlier select() had no previous strip, so the pointers that initSelectedChannel clears
    // through are set here by hand.
    cc.prevStripLabel = &pair.background;
    cc.prevSelectButton = &pair.button;
    cc.initSelectedChannel();
    QCOMPARE(ChannelControl::selectedCh, QStringLiteral("none"));
    QCOMPARE(emitted, QStringList{"disable"});
    QVERIFY(showsPicture(&pair.background, kLink));
    QVERIFY(!pair.button.isChecked());
    // The kind stays until a single channel is selected.
    QVERIFY(cc.selectionIsSt);
}

// --- EQ and compressor switches ------------------------------------------------------

void TestChannelControl::eqSwitchSendsFourBands_data()
{
    // type is cast to kTrackType. As the row names say, 0 is a first channel, 1 a second channel
    // and 2 a pair. row is the table row of the key, and of the first channel for a pair: Track3
    // is 2, Spdif2 is 11 and Adat3_4 is 14.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("row");
    QTest::newRow("first channel") << 0 << "Track3" << 2;
    QTest::newRow("second channel") << 1 << "Spdif2" << 11;
    QTest::newRow("unlinked pair key") << 2 << "Adat3_4" << 14;
}

void TestChannelControl::eqSwitchSendsFourBands()
{
    QFETCH(int, type);
    QFETCH(QString, key);
    QFETCH(int, row);
    // The record's channel number is row plus one, so the expected lines built by eqSends carry
    // the device channel number.
    ChannelControl::setEqParam(uint8_t(row), eqRecord(uint8_t(row + 1), 10));
    ChannelControl cc(nullptr);
    cc.trackType = kTrackType(type);
    (type == 2 ? cc.stTrackKey : cc.trackKey) = key;
    // Both directions run on the same record, and the calls are cleared each time so that only
    // that switch's four lines are compared.
    for (bool on : {true, false}) {
        calls.clear();
        cc.clicked_eq(on);
        const EqParameter eq = ChannelControl::eqParam(uint8_t(row));
        QCOMPARE(eq.on, on);
        // The pair is not linked here, so only the first channel's four bands go out, built from
        // the record after the switch.
        QCOMPARE(calls.of(QStringLiteral("set_eq")), eqSends(eq));
        QCOMPARE(dm.getTrackEq(key), on);
    }
}

// EQ on for a linked pair whose first channel has the low cut on: both rows
// get the low-cut marker, eight bands go out, four per channel.
void TestChannelControl::eqSwitchLinkedWithLowCut()
{
    EqParameter first = eqRecord(1, 10);
    first.lowCut = true;
    ChannelControl::setEqParam(0, first);
    ChannelControl::setEqParam(1, eqRecord(2, 40));
    // Linking copies row 0's values into row 1, which is why both rows share the low-cut state
    // below.
    ChannelControl::setLinkedCh(LINK_TRACK1_2, true);
    ChannelControl cc(nullptr);
    cc.trackType = TRACK_TYPE_STEREO;
    cc.stTrackKey = QStringLiteral("Track1_2");
    cc.clicked_eq(true);
    const EqParameter a = ChannelControl::eqParam(0), b = ChannelControl::eqParam(1);
    // Row 1 had no low cut of its own, yet its low gain also becomes 255 once the linked EQ turns
    // on.
    QCOMPARE(int(a.lowGain), 255);
    QCOMPARE(int(b.lowGain), 255);
    QVERIFY(a.on && b.on);
    QCOMPARE(calls.of(QStringLiteral("set_eq")), eqSends(a) + eqSends(b));
    // Worked through: the first record has base 10, so its lowFreq byte is 16. Channel 1, on 1,
    // band 1 goes out with the 255 marker in the gain field.
    QCOMPARE(calls.of(QStringLiteral("set_eq")).first(),
             QStringLiteral("4 1 1 1 255 %1 255").arg(DataManager::exchangeEqLowFreq(16)));
    QVERIFY(dm.getTrackEq(QStringLiteral("Track1_2")));

    calls.clear();
    cc.clicked_eq(false);
    // Switching the EQ off still sends all eight bands, channel 1 first, each band in order.
    QCOMPARE(bandsOf(calls.of(QStringLiteral("set_eq"))),
             QStringList({"1:1", "1:2", "1:3", "1:4", "2:1", "2:2", "2:3", "2:4"}));
    QVERIFY(!ChannelControl::eqParam(0).on && !ChannelControl::eqParam(1).on);
}

// A linked flag on a pair's second channel never reaches the next pair's row.
void TestChannelControl::eqSwitchSecondChannelStaysInItsPair()
{
    // Row 1 is Track2, the second channel of the linked pair Track1_2. Row 2 is Track3, the first
    // channel of the next pair.
    ChannelControl::setEqParam(1, eqRecord(2, 10));
    ChannelControl::setCompParam(1, compRecord(2, 10));
    ChannelControl::setLinkedCh(LINK_TRACK1_2, true);
    const EqParameter next = eqRecord(3, 20);
    ChannelControl::setEqParam(2, next);
    ChannelControl cc(nullptr);
    cc.trackType = TRACK_TYPE_EVEN;
    cc.trackKey = QStringLiteral("Track2");
    cc.clicked_eq(true);
    cc.clicked_comp(true);
    // Byte-equal to the record written before: neither handler spilled into the next pair's row.
    QCOMPARE(bytes(ChannelControl::eqParam(2)), bytes(next));
    QCOMPARE(bandsOf(calls.of(QStringLiteral("set_eq"))),
             QStringList({"2:1", "2:2", "2:3", "2:4"}));
    // Only channel 2's own compressor goes out, once.
    QCOMPARE(calls.of(QStringLiteral("set_comp")).size(), 1);
}

void TestChannelControl::eqSwitchRepaint_data()
{
    // An empty selection skips the select() call in the test body, so nothing is selected.
    QTest::addColumn<QString>("selected"); // "" for nothing
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("trackKey");
    QTest::addColumn<QString>("stTrackKey");
    QTest::addColumn<bool>("repaint");
    QTest::newRow("selected channel") << "Track5" << 0 << "Track5"
                                      << "" << true;
    QTest::newRow("other channel") << "Track6" << 0 << "Track5"
                                   << "" << false;
    QTest::newRow("selected pair") << "Track5_6" << 2 << ""
                                   << "Track5_6" << true;
    // The call is a pair call whose stTrackKey is not selected, but its trackKey matches the
    // selection, and that is enough for a repaint.
    QTest::newRow("pair call, trackKey selected") << "Track5" << 2 << "Track5"
                                                  << "Track5_6" << true;
    QTest::newRow("nothing selected") << "" << 0 << "Track5"
                                      << "" << false;
}

void TestChannelControl::eqSwitchRepaint()
{
    QFETCH(QString, selected);
    QFETCH(int, type);
    QFETCH(QString, trackKey);
    QFETCH(QString, stTrackKey);
    QFETCH(bool, repaint);
    ChannelControl cc(nullptr);
    if (!selected.isEmpty()) {
        // A key with an underscore is treated as a pair strip.
        Strip s(selected, selected.contains(QLatin1Char('_')));
        select(cc, s, nullptr);
    }
    signalOrder(cc);
    cc.trackType = kTrackType(type);
    cc.trackKey = trackKey;
    cc.stTrackKey = stTrackKey;
    cc.clicked_eq(true);
    cc.clicked_comp(true);
    // A repaint, when it happens, comes once from each handler in call order: EQ, then compressor.
    QCOMPARE(emitted, repaint ? QStringList({"eq", "comp"}) : QStringList());
}

void TestChannelControl::compSwitch_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("linked");
    // Each entry joins field 1 (the channel number) and field 8 (the link kind) of one set_comp
    // line. A single channel gives kind 1, and a linked pair gives kind 2 for its first channel
    // and 3 for its second.
    QTest::addColumn<QStringList>("channels"); // "number:link kind" of each send
    QTest::newRow("single") << 0 << "Track7" << false << QStringList{"7:1"};
    QTest::newRow("linked pair") << 2 << "Track7_8" << true << QStringList({"7:2", "8:3"});
    QTest::newRow("unlinked pair key") << 2 << "Track7_8" << false << QStringList{"7:1"};
}

void TestChannelControl::compSwitch()
{
    QFETCH(int, type);
    QFETCH(QString, key);
    QFETCH(bool, linked);
    QFETCH(QStringList, channels);
    // Rows 6 and 7 are Track7 and Track8. The different bases tell the two records apart.
    ChannelControl::setCompParam(6, compRecord(7, 30));
    ChannelControl::setCompParam(7, compRecord(8, 60));
    ChannelControl::setLinkedCh(LINK_TRACK7_8, linked);
    ChannelControl cc(nullptr);
    cc.trackType = kTrackType(type);
    (type == 2 ? cc.stTrackKey : cc.trackKey) = key;
    for (bool on : {true, false}) {
        calls.clear();
        cc.clicked_comp(on);
        QStringList got;
        for (const QString &line : calls.of(QStringLiteral("set_comp"))) {
            const QStringList f = line.split(QLatin1Char(' '));
            // Field 2 of every compressor line is the on flag, which must match the switch.
            QCOMPARE(f.at(2), QString::number(on ? 1 : 0));
            got << f.at(1) + QLatin1Char(':') + f.at(8);
        }
        QCOMPARE(got, channels);
        QCOMPARE(ChannelControl::compParam(6).on, on);
        // The second row's on flag follows the switch only when the pair is linked.
        QCOMPARE(ChannelControl::compParam(7).on, linked && on);
        QCOMPARE(dm.getTrackComp(key), on);
    }
}

void TestChannelControl::switchesIgnoreUnknownKeys()
{
    // Every row gets a distinct record, so a write to any row would change the bytes compared
    // below.
    for (uint8_t row = 0; row < kChannelCount; ++row)
        ChannelControl::setEqParam(row, eqRecord(uint8_t(row + 1), row));
    QByteArray before;
    for (uint8_t row = 0; row < kChannelCount; ++row)
        before += bytes(ChannelControl::eqParam(row)) + bytes(ChannelControl::compParam(row));
    ChannelControl cc(nullptr);
    // Unknown or mismatched key and type combinations: an unknown track, a pair key with a single
    // type, a single key with the pair type, Master as a pair, and an empty key.
    const QList<QPair<int, QString>> cases = {
        {0, "Track99"}, {0, "Track1_2"}, {2, "Track1"}, {2, "Master"}, {1, ""},
    };
    for (const auto &c : cases) {
        cc.trackType = kTrackType(c.first);
        cc.trackKey = cc.stTrackKey = c.second;
        cc.clicked_eq(true);
        cc.clicked_comp(true);
        if (c.second != QLatin1String("Track1") && c.second != QLatin1String("Track1_2"))
            cc.clicked_lcf(true);
    }
    QByteArray after;
    for (uint8_t row = 0; row < kChannelCount; ++row)
        after += bytes(ChannelControl::eqParam(row)) + bytes(ChannelControl::compParam(row));
    // The tables must be byte-identical and no EQ or compressor line sent for any of these calls.
    QCOMPARE(after, before);
    QVERIFY(calls.of(QStringLiteral("set_eq")).isEmpty());
    QVERIFY(calls.of(QStringLiteral("set_comp")).isEmpty());
}

// --- Low cut ----------------------------------------------------------------------

void TestChannelControl::lowCutWhileEqOff()
{
    // Row 4 is Track5. Its EQ is off, since eqRecord defaults on to false.
    ChannelControl::setEqParam(4, eqRecord(5, 30));
    ChannelControl cc(nullptr);
    cc.trackType = TRACK_TYPE_ODD;
    cc.trackKey = QStringLiteral("Track5");
    cc.clicked_lcf(true);
    // With the EQ off, the low cut changes the record and the store but sends nothing.
    QVERIFY(calls.lines.isEmpty());
    QVERIFY(ChannelControl::eqParam(4).lowCut);
    QVERIFY(dm.getEqLowCutFilter(QStringLiteral("Track5")));
    cc.clicked_eq(true);
    // Field 4 of the first line is band 1's gain. Once the EQ turns on it carries the 255 marker
    // set while the EQ was off.
    QCOMPARE(calls.of(QStringLiteral("set_eq")).first().section(QLatin1Char(' '), 4, 4),
             QStringLiteral("255"));
}

// The fault this guards against: low cut on with the EQ on, EQ off, low cut
// off, EQ on again must not send the low-cut marker the button no longer shows.
void TestChannelControl::lowCutOffWhileEqOffThenEqOn()
{
    // Base 30 gives lowGain 30 and lowFreq 36, both used in the expected line below.
    ChannelControl::setEqParam(4, eqRecord(5, 30, true));
    ChannelControl cc(nullptr);
    cc.trackType = TRACK_TYPE_ODD;
    cc.trackKey = QStringLiteral("Track5");
    cc.clicked_lcf(true);
    cc.clicked_eq(false);
    cc.clicked_lcf(false);
    // Turning the low cut off sets the low gain to 0, not back to its earlier value of 30.
    QCOMPARE(int(ChannelControl::eqParam(4).lowGain), 0);
    calls.clear();
    cc.clicked_eq(true);
    // The first line after the EQ comes back on is band 1 with gain 0.
    QCOMPARE(calls.of(QStringLiteral("set_eq")).first(),
             QStringLiteral("4 5 1 1 0 %1 255").arg(DataManager::exchangeEqLowFreq(36)));
}

void TestChannelControl::lowCutOffWhileEqOn()
{
    // The EQ is on and the low cut already set, with the 255 marker in the low gain.
    EqParameter eq = eqRecord(9, 30, true);
    eq.lowCut = true;
    eq.lowGain = 255;
    ChannelControl::setEqParam(8, eq);
    ChannelControl cc(nullptr);
    cc.trackType = TRACK_TYPE_ODD;
    cc.trackKey = QStringLiteral("Track9");
    cc.clicked_lcf(false);
    QCOMPARE(int(ChannelControl::eqParam(8).lowGain), 0);
    QVERIFY(!ChannelControl::eqParam(8).lowCut);
    // Exactly one line goes out, band 1 of channel 9, with gain 0 and base 30's low frequency byte
    // 36.
    QCOMPARE(
        calls.of(QStringLiteral("set_eq")),
        QStringList{QStringLiteral("4 9 1 1 0 %1 255").arg(DataManager::exchangeEqLowFreq(36))});
    QVERIFY(!dm.getEqLowCutFilter(QStringLiteral("Track9")));
    // The store holds false but the entry is written, not missing.
    QVERIFY(isStored(QStringLiteral("Track9"), QStringLiteral("EqLowCutFilter")));
}

// The pair's second row takes the marker, not the flag; band 0 goes out for
// both channels only while the EQ is on.
void TestChannelControl::lowCutLinkedPair()
{
    // Rows 12 and 13 are Adat1 and Adat2, channels 13 and 14, both with the EQ on.
    ChannelControl::setEqParam(12, eqRecord(13, 30, true));
    ChannelControl::setEqParam(13, eqRecord(14, 50, true));
    ChannelControl::setLinkedCh(LINK_ADAT1_2, true);
    ChannelControl cc(nullptr);
    cc.trackType = TRACK_TYPE_STEREO;
    cc.stTrackKey = QStringLiteral("Adat1_2");
    cc.clicked_lcf(true);
    // Only band 1 goes out, once per channel, first channel first.
    QCOMPARE(bandsOf(calls.of(QStringLiteral("set_eq"))), QStringList({"13:1", "14:1"}));
    QCOMPARE(int(ChannelControl::eqParam(12).lowGain), 255);
    QCOMPARE(int(ChannelControl::eqParam(13).lowGain), 255);
    QVERIFY(ChannelControl::eqParam(12).lowCut);
    QVERIFY(!ChannelControl::eqParam(13).lowCut);
    QVERIFY(dm.getEqLowCutFilter(QStringLiteral("Adat1_2")));

    // With the EQ off, clearing the low cut below sends nothing but still zeroes both low gains.
    cc.clicked_eq(false);
    calls.clear();
    cc.clicked_lcf(false);
    QVERIFY(calls.lines.isEmpty());
    QCOMPARE(int(ChannelControl::eqParam(12).lowGain), 0);
    QCOMPARE(int(ChannelControl::eqParam(13).lowGain), 0);
}

// --- Record setters -------------------------------------------------------------

using EqSetter = void (*)(uint8_t, uint8_t);

// The ten EQ setters: field written, unit band, fields of that band.
struct EqSetterRow {
    const char *name;
    EqSetter set;
    // Byte offset of the field inside EqParameter, read with byteAt in the test.
    size_t field;
    // The band number that the setter's send carries in field 3 of its set_eq line.
    int band;
};
const EqSetterRow kEqSetters[] = {
    {"low gain", &ChannelControl::setEqParamLowGain, offsetof(EqParameter, lowGain), 1},
    {"low freq", &ChannelControl::setEqParamLowFreq, offsetof(EqParameter, lowFreq), 1},
    {"low-mid gain", &ChannelControl::setEqParamLowMidGain, offsetof(EqParameter, lowMidGain), 2},
    {"low-mid freq", &ChannelControl::setEqParamLowMidFreq, offsetof(EqParameter, lowMidFreq), 2},
    {"low-mid Q", &ChannelControl::setEqParamLowMidQ, offsetof(EqParameter, lowMidQ), 2},
    {"high-mid gain", &ChannelControl::setEqParamHighMidGain, offsetof(EqParameter, highMidGain),
     3},
    {"high-mid freq", &ChannelControl::setEqParamHighMidFreq, offsetof(EqParameter, highMidFreq),
     3},
    {"high-mid Q", &ChannelControl::setEqParamHighMidQ, offsetof(EqParameter, highMidQ), 3},
    {"high gain", &ChannelControl::setEqParamHighGain, offsetof(EqParameter, highGain), 4},
    {"high freq", &ChannelControl::setEqParamHighFreq, offsetof(EqParameter, highFreq), 4},
};

void TestChannelControl::eqSetters_data()
{
    QTest::addColumn<int>("setter");
    // One data row per table entry, named after it. The row index selects the setter.
    for (size_t i = 0; i < sizeof kEqSetters / sizeof kEqSetters[0]; ++i)
        QTest::newRow(kEqSetters[i].name) << int(i);
}

// Each setter: off and unlinked it only updates the record; on it sends its
// band once; on a linked pair the second row takes the whole band (and nothing
// else) and is sent only when its own EQ is on.
void TestChannelControl::eqSetters()
{
    QFETCH(int, setter);
    const EqSetterRow &row = kEqSetters[setter];
    const EqSetter set = row.set;
    const int field = int(row.field);
    const int band = row.band;
    // For example, band 2 collects the offsets of lowMidGain, lowMidFreq and lowMidQ, the bytes a
    // linked copy of that band must carry.
    QList<int> bandFields; // offsets of the fields of the setter's band
    for (const EqSetterRow &other : kEqSetters) {
        if (other.band == band)
            bandFields << int(other.field);
    }
    auto byteAt = [](const EqParameter &eq, int offset) {
        return int(reinterpret_cast<const uint8_t *>(&eq)[offset]);
    };

    // Unlinked, EQ off: the value and the channel number, nothing sent.
    EqParameter blank = eqRecord(0, 1);
    ChannelControl::setEqParam(4, blank);
    set(5, 99);
    EqParameter got = ChannelControl::eqParam(4);
    QCOMPARE(byteAt(got, field), 99);
    QCOMPARE(int(got.chNum), 5);
    QVERIFY(calls.lines.isEmpty());

    // EQ on: exactly one send, of the setter's band.
    ChannelControl::setEqParam(4, eqRecord(5, 1, true));
    set(5, 98);
    QCOMPARE(bandsOf(calls.of(QStringLiteral("set_eq"))),
             QStringList{QStringLiteral("5:%1").arg(band)});
    calls.clear();

    // Linked pair 5/6, first row off, second on: only the second is sent, and
    // it takes the band's values from the first.
    ChannelControl::setEqParam(4, eqRecord(5, 2, false));
    const EqParameter secondBefore = eqRecord(6, 50, true);
    ChannelControl::setEqParam(5, secondBefore);
    // The link copies row 4 into row 5, so row 5 is rewritten right after with its own distinct
    // values and the linked flag. Only then can the copied band be told apart from the rest.
    ChannelControl::setLinkedCh(LINK_TRACK5_6, true); // copies row 4 into row 5
    ChannelControl::setEqParam(5, [&] {
        EqParameter e = secondBefore;
        e.linked = true;
        return e;
    }());
    set(5, 97);
    const EqParameter first = ChannelControl::eqParam(4), second = ChannelControl::eqParam(5);
    QCOMPARE(bandsOf(calls.of(QStringLiteral("set_eq"))),
             QStringList{QStringLiteral("6:%1").arg(band)});
    QCOMPARE(int(second.chNum), 6);
    // Every byte from lowGain to the end must equal the first row's byte inside the setter's band
    // and the second row's earlier byte outside it.
    for (int offset = int(offsetof(EqParameter, lowGain)); offset < int(sizeof(EqParameter));
         ++offset) {
        const int expected =
            bandFields.contains(offset) ? byteAt(first, offset) : byteAt(secondBefore, offset);
        QCOMPARE(byteAt(second, offset), expected);
    }
    // The copied band includes the new value, so the second row holds 97 in the set field.
    QCOMPARE(byteAt(second, field), 97);
}

void TestChannelControl::compSetterLinkedCopiesAll()
{
    // Rows 16 and 17 are Adat5 and Adat6, both with the compressor on.
    ChannelControl::setCompParam(16, compRecord(17, 10, true));
    ChannelControl::setCompParam(17, compRecord(18, 70, true));
    ChannelControl::setLinkedCh(LINK_ADAT5_6, true);
    // Row 16 gets new values after linking, with the linked flag kept, so the copy below can only
    // come from the setter.
    ChannelControl::setCompParam(16, [] {
        CompParameter c = compRecord(17, 20, true);
        c.linked = true;
        return c;
    }());
    // Channel 17 is row 16, the pair's first channel.
    ChannelControl::setCompParamRatio(17, 90);
    const CompParameter a = ChannelControl::compParam(16), b = ChannelControl::compParam(17);
    QCOMPARE(int(a.ratio), 90);
    // The first three bytes are skipped because the two rows' channel numbers (17 and 18) differ
    // there. Everything after them is copied whole, not just the ratio.
    QCOMPARE(bytes(b).mid(3), bytes(a).mid(3));
    QCOMPARE(int(b.chNum), 18);
    // Both rows are on, so each channel is sent once.
    QCOMPARE(calls.of(QStringLiteral("set_comp")).size(), 2);
}

void TestChannelControl::compSettersSendOnlyWhileOn()
{
    using CompSetter = void (*)(uint8_t, uint8_t);
    const QList<QPair<CompSetter, size_t>> setters = {
        {&ChannelControl::setCompParamThreshold, offsetof(CompParameter, threshold)},
        {&ChannelControl::setCompParamRatio, offsetof(CompParameter, ratio)},
        {&ChannelControl::setCompParamGain, offsetof(CompParameter, gain)},
        {&ChannelControl::setCompParamAttack, offsetof(CompParameter, attack)},
        {&ChannelControl::setCompParamRelease, offsetof(CompParameter, release)},
    };
    for (const auto &s : setters) {
        for (bool on : {false, true}) {
            // Channel number 0 in the record shows that the setter writes chNum 20 itself. Row 19
            // is channel 20.
            ChannelControl::setCompParam(19, compRecord(0, 3, on));
            calls.clear();
            s.first(20, 77);
            const CompParameter cp = ChannelControl::compParam(19);
            QCOMPARE(int(reinterpret_cast<const uint8_t *>(&cp)[s.second]), 77);
            QCOMPARE(int(cp.chNum), 20);
            // A send happens only while the record's compressor is on.
            QCOMPARE(calls.of(QStringLiteral("set_comp")).size(), on ? 1 : 0);
        }
    }
}

// Device track numbers outside 1..20, a linked pair's second channel and rows
// or pairs outside the tables touch nothing.
void TestChannelControl::settersStayInsideTables()
{
    // Every row is on and distinct, so any write or send that got through would show.
    for (uint8_t row = 0; row < kChannelCount; ++row) {
        ChannelControl::setEqParam(row, eqRecord(uint8_t(row + 1), row, true));
        ChannelControl::setCompParam(row, compRecord(uint8_t(row + 1), row, true));
    }
    ChannelControl::setLinkedCh(LINK_TRACK1_2, true);
    ChannelControl::setLinkedCh(LINK_ADAT7_8, true);
    QByteArray before;
    for (uint8_t row = 0; row < kChannelCount; ++row)
        before += bytes(ChannelControl::eqParam(row)) + bytes(ChannelControl::compParam(row));
    calls.clear();

    // 0, 21 and 255 are outside the device channel numbers 1..20 that the setters accept.
    for (uint8_t ch : {0, 21, 255}) {
        ChannelControl::setEqParamLowGain(ch, 1);
        ChannelControl::setCompParamRelease(ch, 1);
    }
    // Row 20 and row 255 lie past the last row. The test expects both writes to be ignored.
    ChannelControl::setEqParam(20, EqParameter{});
    ChannelControl::setCompParam(255, CompParameter{});
    // kLinkChParam(10) is not one of the named pairs, so linking it must change nothing and
    // checkLinkedCh must report it unlinked.
    ChannelControl::setLinkedCh(kLinkChParam(10), true);
    QVERIFY(!ChannelControl::checkLinkedCh(kLinkChParam(10)));
    QVERIFY(calls.lines.isEmpty());
    QByteArray after;
    for (uint8_t row = 0; row < kChannelCount; ++row)
        after += bytes(ChannelControl::eqParam(row)) + bytes(ChannelControl::compParam(row));
    QCOMPARE(after, before);
    // Reading a row past the table gives an all-zero record.
    QCOMPARE(bytes(ChannelControl::eqParam(20)), bytes(EqParameter{}));

    // Second channels of linked pairs: their own row only, never the next pair's.
    ChannelControl::setEqParamHighGain(2, 5);
    ChannelControl::setCompParamGain(2, 5);
    ChannelControl::setEqParamHighGain(20, 5);
    ChannelControl::setCompParamGain(20, 5);
    // Each row adds a 14-byte EQ record and an 8-byte compressor record to before, 22 bytes in
    // all. Row 2's EQ record therefore starts at 44, and it must be unchanged after writing
    // channel 2.
    QCOMPARE(bytes(ChannelControl::eqParam(2)), before.mid(2 * 22, 14));
    // Channels 2 and 20, the second channels of Track1_2 and Adat7_8, each send their own band 4
    // once.
    QCOMPARE(bandsOf(calls.of(QStringLiteral("set_eq"))), QStringList({"2:4", "20:4"}));
    QCOMPARE(calls.of(QStringLiteral("set_comp")).size(), 2);
}

// Flags that a loader takes from numbers other than 0 and 1 (a stored
// setting read as an int) are kept as 0 or 1, each field on its own, and the
// unit gets on = 1.
void TestChannelControl::recordsKeepFlagsAsZeroOrOne()
{
    // Values other than 0 and 1 are stored into each flag through a plain int assignment.
    const int stored[] = {2, 4, 255};
    EqParameter eq = eqRecord(3, 1);
    eq.on = stored[0];
    eq.linked = stored[1];
    eq.lowCut = stored[2];
    CompParameter cp = compRecord(3, 1);
    cp.on = stored[2];
    cp.linked = stored[0];
    ChannelControl::setEqParam(2, eq);
    ChannelControl::setCompParam(2, cp);
    // The three leading flag bytes of the EQ record, and the two of the compressor record, each
    // read back as exactly 1.
    QCOMPARE(bytes(ChannelControl::eqParam(2)).left(3), QByteArray("\x01\x01\x01", 3));
    QCOMPARE(bytes(ChannelControl::compParam(2)).left(2), QByteArray("\x01\x01", 2));

    // Channel 3 is row 2. Its EQ counts as on, so the setter sends, and the on field in the line
    // is 1.
    ChannelControl::setEqParamHighGain(3, 60);
    const QStringList sent = calls.of(QStringLiteral("set_eq"));
    QVERIFY(!sent.isEmpty());
    QVERIFY2(sent[0].startsWith(QStringLiteral("4 3 1 4 ")), qPrintable(sent[0]));
}

void TestChannelControl::linking()
{
    // The two rows differ in on, in lowCut and in every knob, so the copy made by linking can be
    // traced field by field.
    EqParameter a = eqRecord(15, 10, true);
    a.lowCut = false;
    EqParameter b = eqRecord(16, 60, false);
    b.lowCut = true;
    ChannelControl::setEqParam(14, a);
    ChannelControl::setEqParam(15, b);
    ChannelControl::setCompParam(14, compRecord(15, 5, true));
    ChannelControl::setCompParam(15, compRecord(16, 50, false));
    ChannelControl::setLinkedCh(LINK_ADAT3_4, true);
    // Linking only changes the tables and sends nothing to the device.
    QVERIFY(calls.lines.isEmpty());
    QVERIFY(ChannelControl::checkLinkedCh(LINK_ADAT3_4));
    const EqParameter la = ChannelControl::eqParam(14), lb = ChannelControl::eqParam(15);
    QVERIFY(la.linked && lb.linked);
    // Row 15 takes row 14's on flag but keeps its own lowCut and channel number.
    QVERIFY(lb.on);
    QVERIFY(lb.lowCut);          // kept
    QCOMPARE(int(lb.chNum), 16); // kept
    // Everything past the first four bytes, which hold the flags and the channel number, is copied
    // from the first row.
    QCOMPARE(bytes(lb).mid(4), bytes(la).mid(4));
    const CompParameter ca = ChannelControl::compParam(14), cb = ChannelControl::compParam(15);
    QVERIFY(ca.linked && cb.linked && cb.on);
    QCOMPARE(int(cb.chNum), 16);
    QCOMPARE(bytes(cb).mid(3), bytes(ca).mid(3));

    // Unlinking clears both linked flags but keeps the copied values. With the flags set back,
    // each row equals its linked state byte for byte.
    ChannelControl::setLinkedCh(LINK_ADAT3_4, false);
    QVERIFY(!ChannelControl::checkLinkedCh(LINK_ADAT3_4));
    EqParameter ua = ChannelControl::eqParam(14), ub = ChannelControl::eqParam(15);
    QVERIFY(!ua.linked && !ub.linked);
    ua.linked = ub.linked = true;
    QCOMPARE(bytes(ua), bytes(la));
    QCOMPARE(bytes(ub), bytes(lb));
    QVERIFY(!ChannelControl::compParam(14).linked && !ChannelControl::compParam(15).linked);
    QVERIFY(calls.lines.isEmpty());
}

void TestChannelControl::queries()
{
    ChannelControl cc(nullptr);
    // With nothing selected, both queries report off.
    QVERIFY(!ChannelControl::queryIsSelectedChEqOn());
    QVERIFY(!ChannelControl::queryIsSelectedChCompOn());
    // Row 18 (Adat7) has the EQ on and row 19 (Adat8) the compressor on. A query can only be true
    // when it reads that row.
    ChannelControl::setEqParam(18, eqRecord(19, 0, true));
    ChannelControl::setCompParam(19, compRecord(20, 0, true));
    Strip pair(QStringLiteral("Adat7_8"), true);
    select(cc, pair, nullptr);
    QVERIFY(ChannelControl::queryIsSelectedChEqOn());
    QVERIFY(!ChannelControl::queryIsSelectedChCompOn()); // the first channel's record
    Strip ch(QStringLiteral("Adat8"), false);
    // Selecting Adat8 alone makes both queries read row 19 instead.
    select(cc, ch, &pair);
    QVERIFY(!ChannelControl::queryIsSelectedChEqOn());
    QVERIFY(ChannelControl::queryIsSelectedChCompOn());
}

// --- Phase, solo, mute, sends --------------------------------------------------

void TestChannelControl::plainSwitches()
{
    ChannelControl cc(nullptr);
    cc.trackKey = QStringLiteral("Track3");
    cc.stTrackKey = QStringLiteral("Track3_4_L");
    // Phase is stored under both keys but sent once, for channel 3.
    cc.clicked_phase(true);
    QVERIFY(dm.getTrackPhase(QStringLiteral("Track3")));
    QVERIFY(dm.getTrackPhase(QStringLiteral("Track3_4_L")));
    QCOMPARE(calls.of(QStringLiteral("set_phase")), QStringList{"4 3 1"});

    calls.clear();
    cc.trackType = TRACK_TYPE_ODD;
    cc.stTrackKey = QStringLiteral("Master");
    // The master branch depends on trackType alone, so a Master stTrackKey with a single-channel
    // type still mutes channel 3.
    cc.clicked_mute(true); // not the master: trackType is not 3
    QCOMPARE(calls.of(QStringLiteral("set_mute")), QStringList{"4 3 1"});
    calls.clear();
    cc.trackType = TRACK_TYPE_MASTER;
    cc.clicked_mute(true);
    // The master mute sends two lines, one for each of its two channels.
    QCOMPARE(calls.of(QStringLiteral("set_mute")), QStringList({"2 1 1", "2 2 1"}));
    QVERIFY(dm.getTrackMute(QStringLiteral("Master")));

    calls.clear();
    cc.trackKey = QStringLiteral("Adat4");
    // The plain solo only updates the store. The _DM solo and mute send lines for channel 16.
    cc.clicked_solo(true);
    QVERIFY(dm.getTrackSolo(QStringLiteral("Adat4")));
    QVERIFY(calls.lines.isEmpty());
    cc.clicked_solo_DM(true);
    QVERIFY(dm.getTrackSolo_DM(QStringLiteral("Adat4")));
    // Adat4 is row 15, so its device channel number is 16.
    QCOMPARE(calls.of(QStringLiteral("set_solo")), QStringList{"4 16 1"});
    cc.clicked_mute_DM(true);
    QVERIFY(dm.getTrackMute_DM(QStringLiteral("Adat4")));
    QCOMPARE(calls.of(QStringLiteral("set_mute")), QStringList{"4 16 1"});
}

void TestChannelControl::sendOperations()
{
    // With a blank send record, setting a send level neither sends nor stores anything.
    ChannelControl::setSendParam(3, SendParameter{});
    ChannelControl::setSendLevel(4, QStringLiteral("Send1"), 90);
    QVERIFY(calls.lines.isEmpty());
    QVERIFY(!isStored(QStringLiteral("Track4"), QStringLiteral("Send1_Level")));

    // Pre, Post and Off store points 2, 3 and 1. Each line carries channel 1 in field 1, the send
    // number in field 3 and the point in field 4.
    ChannelControl::setSendPositionPre(QStringLiteral("Track1"), QStringLiteral("Send2"));
    QCOMPARE(int(dm.getSendPoint(QStringLiteral("Track1"), QStringLiteral("Send2"))), 2);
    ChannelControl::setSendPositionPost(QStringLiteral("Track1"), QStringLiteral("Send3"));
    QCOMPARE(int(dm.getSendPoint(QStringLiteral("Track1"), QStringLiteral("Send3"))), 3);
    ChannelControl::setSendPositionOff(QStringLiteral("Track1"), QStringLiteral("Send2"));
    QCOMPARE(int(dm.getSendPoint(QStringLiteral("Track1"), QStringLiteral("Send2"))), 1);
    QCOMPARE(calls.of(QStringLiteral("set_send_ch")),
             QStringList({"4 1 5 2 2 -127", "4 1 5 3 3 -127", "4 1 5 2 1 -127"}));
}

// --- End to end ----------------------------------------------------------------------

// Through the store and the device's worker to the simulated unit: a linked
// pair's EQ with the low cut on, its compressor, then the low cut off.
void TestChannelControl::switchesReachTheUnit()
{
    // The harness runs a simulated unit behind the store's device. The test waits until the device
    // reports it present before sending anything.
    DeviceSimHarness h;
    QVERIFY(h.waitPresence(dm.device(), true));
    dm.initializeParameterForKxDevice(); // the unit is new: forget what earlier tests sent

    // Base 30 gives the first record lowFreq 36 and a third knob byte of 42, both expected on both
    // channels below.
    EqParameter first = eqRecord(1, 30);
    first.lowCut = true;
    ChannelControl::setEqParam(0, first);
    ChannelControl::setEqParam(1, eqRecord(2, 50));
    // Base 40 gives ratio 46, expected after exchangeCompRatio.
    ChannelControl::setCompParam(0, compRecord(1, 40));
    ChannelControl::setCompParam(1, compRecord(2, 80));
    ChannelControl::setLinkedCh(LINK_TRACK1_2, true);
    ChannelControl cc(nullptr);
    cc.trackType = TRACK_TYPE_STEREO;
    cc.stTrackKey = QStringLiteral("Track1_2");
    cc.clicked_eq(true);
    cc.clicked_comp(true);
    // Waits until the worker has delivered every queued item to the unit, so the state read next
    // reflects all the sends.
    QVERIFY(h.settle(dm.device()));

    SimUnitState s = h.unit().state();
    for (int ch : {0, 1}) {
        QCOMPARE(int(s.input[ch].eqOn), 1);
        // Both channels show the first record's values: the 255 low-cut marker, its low frequency
        // and its third knob byte. Linking copied them into the second row.
        QCOMPARE(int(s.input[ch].eq[0].gain), 255);
        QCOMPARE(int(s.input[ch].eq[0].frequency), int(DataManager::exchangeEqLowFreq(36)));
        QCOMPARE(int(s.input[ch].eq[1].gain), int(DataManager::exchangeEqGain(42)));
        QCOMPARE(int(s.input[ch].comp.on), 1);
        QCOMPARE(int(s.input[ch].comp.ratio), int(DataManager::exchangeCompRatio(46)));
    }
    // Link kinds 2 and 3 for the pair's first and second channel, as in compSwitch.
    QCOMPARE(int(s.input[0].comp.linkKind), 2);
    QCOMPARE(int(s.input[1].comp.linkKind), 3);

    // With the EQ on, clearing the low cut sends gain 0 to band 1 of both channels.
    cc.clicked_lcf(false);
    QVERIFY(h.settle(dm.device()));
    s = h.unit().state();
    QCOMPARE(int(s.input[0].eq[0].gain), 0);
    QCOMPARE(int(s.input[1].eq[0].gain), 0);
    // The unit rejected none of the items it received.
    QCOMPARE(s.ignoredItems, 0);
}

// Supplies main, which creates the application object the widgets need and runs each private slot
// as a test.
QTEST_MAIN(TestChannelControl)
#include "tst_channelcontrol.moc"
