// Rotary dials over the store: per family the texts and pictures a stored
// position shows, the drag (incremental, clamped, overshoot lost), the graph
// values and which handlers write them, the pair fan-out, the gain dials'
// double-click; the send and return dials' drag, copy and load.
#include "channelcontrol.h"
#include "datamanager.h"
#include "dialcontrol.h"
#include "dialcontrol_values.h"
#include "dialcontrolsend.h"
#include "drawcompressor.h"
#include "eqcompknobs.h"
#include "knobtexts.h"
#include "draweq.h"
#include "drawreverb.h"
#include "panelstate.h"
#include "stripfixture.h"

#include <QMouseEvent>
#include <QtTest>

#include <functional>

namespace {

using DialValues::kPictureCount;

// Every event the tests send is a left-button event with the left button also held, at local x 9
// and the given local y. The global point is the local one shifted by (400, 300).
// formKnobsOnlyEmitSignals reads the local y back from the forwarded event, so that y is what
// identifies each event there.
QMouseEvent mouse(QEvent::Type type, double y)
{
    return QMouseEvent(type, QPointF(9, y), QPointF(400, 300 + y), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
}

// Pictures told apart by their cache keys, in place of the embedded ones.
QVector<QPixmap> distinctPictures(int size)
{
    // Builds kPictureCount stand-alone pixmaps of the given side. Each has its own cache key,
    // which is what pictureIndex matches on. Each is also filled with its own colour, so
    // neighbouring indices differ as images too.
    QVector<QPixmap> pictures;
    for (int i = 0; i < kPictureCount; ++i) {
        QPixmap p(size, size);
        p.fill(QColor(10 * i, 255 - 10 * i, 7 * i));
        pictures << p;
    }
    return pictures;
}

// Index of the picture label shows among pictures; -1 for none.
int pictureIndex(const QLabel &label, const QVector<QPixmap> &pictures)
{
    // QLabel::pixmap with Qt::ReturnByValue gives a copy of the label's pixmap. A copy of a
    // QPixmap shares the original's cacheKey, so a knob that shows one of the rig's pictures
    // matches that picture's index exactly.
    const QPixmap shown = label.pixmap(Qt::ReturnByValue);
    if (shown.isNull())
        return -1;
    // The search is linear over the pictures the rig installed, and the first equal key wins.
    for (int i = 0; i < pictures.size(); ++i) {
        if (pictures[i].cacheKey() == shown.cacheKey())
            return i;
    }
    // -2 means the label shows a pixmap that is not one of these pictures. -1 means it shows none.
    // Tests compare against both values to tell "drew something foreign" from "drew nothing".
    return -2;
}

// Reads the shown-value strings such as "EqHighGainValue" or "CompThresholdText" straight from the
// settings, bypassing the position getters.
QString storedText(const QString &group, const QString &key)
{
    return DataManager::loadSettingString(group, key);
}

// The reverb families press, rotate and store under this type only. Tests that use isReverb to
// choose a key therefore always look at the ROOM positions.
const QString kReverbType = QStringLiteral("ROOM");

// One dial family as the main window drives it. Channel families act on
// ChannelControl::selectedCh, reverb families on kReverbType.
struct Family {
    // The label family() looks rows up by; data rows and failure messages use the same text.
    const char *name;
    int maximum;
    // Arms a drag: the family's press handler gets the press event and, for reverb, kReverbType.
    std::function<void(DialControl &, QMouseEvent *)> press;
    // Turns the dial by the move event. The handler reads the selected channel or kReverbType
    // itself.
    std::function<void(DialControl &, QMouseEvent *)> rotate;
    // Shows the position stored under the given key on the rig's knob and display.
    std::function<void(DialControl &, const QString &)> load;
    // isReverb treats an empty update as the mark of a reverb family, so every channel family must
    // fill this in.
    std::function<void(DialControl &, const QString &, const QString &)> update; // empty for reverb
    // Reads the stored position under a key, widened to int so it compares directly with the data
    // columns.
    std::function<int(const QString &)> read;
    // The test-side way to put a position in the store without going through a dial handler.
    std::function<void(const QString &, int)> store; // a position, shown value left empty
    // Tests that dereference it (graphValueFollowsShownPosition, gainDoubleClickOnAPairFansOut,
    // damagedGainShowsWhatTheUnitGets) only use families whose row gives a graph static.
    quint8 *graph;                                   // graph static, or null
};

// Token pasting builds the member names. For "high gain", KNOB HighGain gives pressHighGainKnob
// and rotateHighGainKnob, and EQNAME EqHighGain gives loadEqHighGain and updateEqHighGain. READ
// and STORE name dm's getter and notifier, and BLANK is the shown-value argument of that notifier:
// 0 for the numeric ones, QString() for the text ones. The lambdas capture nothing and reach the
// global dm.
#define CHANNEL_FAMILY(NAME, KNOB, EQNAME, READ, STORE, BLANK, GRAPH)                              \
    Family                                                                                         \
    {                                                                                              \
        NAME, 127, [](DialControl &d, QMouseEvent *e) { d.press##KNOB##Knob(e); },                 \
            [](DialControl &d, QMouseEvent *e) { d.rotate##KNOB##Knob(e); },                       \
            [](DialControl &d, const QString &k) { d.load##EQNAME(k); },                           \
            [](DialControl &d, const QString &f, const QString &t) { d.update##EQNAME(f, t); },    \
            [](const QString &k) { return int(dm.READ(k)); },                                      \
            [](const QString &k, int p) { dm.STORE(k, p, BLANK); }, GRAPH                          \
    }

// The reverb handlers take the type as an extra argument, so press and rotate pass kReverbType.
// Load is named by KNOB alone (loadRvbPreDelay), and update is nullptr. STORE_CALL is a whole
// expression because the reverb notifiers take the position first and the key last; time also
// takes a shown value in between. Pre-delay, for example, stores with
// dm.notifyRvbPreDelayPosition(p, k).
#define REVERB_FAMILY(NAME, MAX, KNOB, READ, STORE_CALL, GRAPH)                                    \
    Family                                                                                         \
    {                                                                                              \
        NAME, MAX, [](DialControl &d, QMouseEvent *e) { d.press##KNOB##Knob(e, kReverbType); },    \
            [](DialControl &d, QMouseEvent *e) { d.rotate##KNOB##Knob(e, kReverbType); },          \
            [](DialControl &d, const QString &k) { d.load##KNOB(k); }, nullptr,                    \
            [](const QString &k) { return int(dm.READ(k)); },                                      \
            [](const QString &k, int p) { STORE_CALL; }, GRAPH                                     \
    }

// A function-local static, built on first use and kept for the run, so the references family()
// hands out never dangle.
const QVector<Family> &families()
{
    // Fifteen channel families followed by three reverb ones. storeBuildsTheRecordsOfAKey assigns
    // positions 10, 11, ... in this order and checks them in the same order, so reordering rows is
    // harmless. Make-up gain, attack, release and diffusion have no graph static.
    static const QVector<Family> table = {
        CHANNEL_FAMILY("high gain", HighGain, EqHighGain, getEqHighGainPosition, notifyEqHighGain,
                       0, &DrawEq::cHighGain),
        CHANNEL_FAMILY("high-mid gain", HighMidGain, EqHighMidGain, getEqHighMidGainPosition,
                       notifyEqHighMidGain, 0, &DrawEq::cHighMidGain),
        CHANNEL_FAMILY("low-mid gain", LowMidGain, EqLowMidGain, getEqLowMidGainPosition,
                       notifyEqLowMidGain, 0, &DrawEq::cLowMidGain),
        CHANNEL_FAMILY("low gain", LowGain, EqLowGain, getEqLowGainPosition, notifyEqLowGain, 0,
                       &DrawEq::cLowGain),
        CHANNEL_FAMILY("high freq", HighFreq, EqHighFreq, getEqHighFreqPosition, notifyEqHighFreq,
                       QString(), &DrawEq::cHighFreq),
        CHANNEL_FAMILY("high-mid freq", HighMidFreq, EqHighMidFreq, getEqHighMidFreqPosition,
                       notifyEqHighMidFreq, QString(), &DrawEq::cHighMidFreq),
        CHANNEL_FAMILY("low-mid freq", LowMidFreq, EqLowMidFreq, getEqLowMidFreqPosition,
                       notifyEqLowMidFreq, QString(), &DrawEq::cLowMidFreq),
        CHANNEL_FAMILY("low freq", LowFreq, EqLowFreq, getEqLowFreqPosition, notifyEqLowFreq,
                       QString(), &DrawEq::cLowFreq),
        CHANNEL_FAMILY("high-mid Q", HighMidQ, EqHighMidQ, getEqHighMidQPosition,
                       notifyEqHighMidQPosition, QString(), &DrawEq::cHighMidQ),
        CHANNEL_FAMILY("low-mid Q", LowMidQ, EqLowMidQ, getEqLowMidQPosition,
                       notifyEqLowMidQPosition, QString(), &DrawEq::cLowMidQ),
        CHANNEL_FAMILY("threshold", CompThreshold, CompThreshold, getCompThresholdPosition,
                       notifyCompThreshold, QString(), &DrawCompressor::cThreshold),
        CHANNEL_FAMILY("ratio", CompRatio, CompRatio, getCompRatioPosition, notifyCompRatio,
                       QString(), &DrawCompressor::cRatio),
        CHANNEL_FAMILY("make-up gain", CompGain, CompGain, getCompGainPosition, notifyCompGain, 0,
                       nullptr),
        CHANNEL_FAMILY("attack", CompAttack, CompAttack, getCompAttackPosition, notifyCompAttack, 0,
                       nullptr),
        CHANNEL_FAMILY("release", CompRelease, CompRelease, getCompReleasePosition,
                       notifyCompRelease, 0, nullptr),
        REVERB_FAMILY("pre-delay", 250, RvbPreDelay, getRvbPreDelayPosition,
                      dm.notifyRvbPreDelayPosition(p, k), &DrawReverb::cPreDelay),
        REVERB_FAMILY("time", 100, RvbTime, getRvbTimePosition,
                      dm.notifyRvbTimePosition(p, QString(), k), &DrawReverb::cReverbTime),
        REVERB_FAMILY("diffusion", 100, RvbDiff, getRvbDiffPosition, dm.notifyRvbDiffPosition(p, k),
                      nullptr),
    };
    return table;
}

// Looks a family up by its label. An unknown label ends the whole run through qFatal rather than
// failing one row, so a misspelt data row cannot pass silently.
const Family &family(const QString &name)
{
    for (const Family &f : families()) {
        if (name == QLatin1String(f.name))
            return f;
    }
    // qFatal does not return, which is why no value follows it.
    qFatal("no dial family %s", qPrintable(name));
}

bool isReverb(const Family &f)
{
    // The test-wide rule for telling reverb from channel families; it decides whether a test keys
    // by kReverbType or by a track name.
    return !f.update;
}

// The working object with one form knob and its display, as the main window
// sets them up before a call.
struct DialRig {
    // The object whose handlers are called; it draws into the two labels below through its
    // knobLabel and dispLabel pointers.
    DialControl work{nullptr};
    // A second DialControl used only as the label the pictures land on, standing in for the form's
    // knob.
    DialControl knob{nullptr};
    // Receives the text the handlers show.
    QLabel display;

    // Swaps work's own pictures for distinguishable 18-pixel ones and points its labels at this
    // rig. That lets picture() name the index that was drawn, and keeps the handlers from touching
    // any other widget.
    DialRig()
    {
        work.knobImages = distinctPictures(18);
        work.knobLabel = &knob;
        work.dispLabel = &display;
    }
    // -1 when nothing has been drawn on the knob yet, -2 when something not from work's picture
    // set was drawn.
    int picture() const { return pictureIndex(knob, work.knobImages); }
    // A press at the given local y, routed through the family's press handler as the main window
    // does.
    void press(const Family &f, double y)
    {
        QMouseEvent e = mouse(QEvent::MouseButtonPress, y);
        f.press(work, &e);
    }
    // A move whose y is absolute. The dial turns by the difference from the previous press or
    // move, one position per pixel in the tests' rows.
    void move(const Family &f, double y)
    {
        QMouseEvent e = mouse(QEvent::MouseMove, y);
        f.rotate(work, &e);
    }
};

// The send-dial counterpart of DialRig, with 26-pixel pictures to match the send knob's size.
struct SendRig {
    DialControlSend work{nullptr};
    DialControlSend knob{nullptr};
    QLabel display;

    SendRig()
    {
        work.knobImages = distinctPictures(26);
        // Starts with the rig's own knob and display as targets.
        point(knob, display);
    }
    // Retargets the knob and display the work object draws on.
    // repeatedSendCallsForOneEventAddNoMovement uses this to play the main window's pair-knob move
    // across three knobs with one object.
    void point(DialControlSend &k, QLabel &d)
    {
        work.knobLabel = &k;
        work.dispLabel = &d;
    }
    // Index of the picture k shows among the work object's pictures; any DialControlSend can be
    // checked against the one set.
    int picture(const DialControlSend &k) const { return pictureIndex(k, work.knobImages); }
    int picture() const { return picture(knob); }
};

// Gives each of the 20 rows a zeroed EQ and compressor record whose chNum is the row plus one. Row
// 14 therefore carries device track 15, which the tests read back after Adat3 moves.
void resetRecords()
{
    for (uint8_t row = 0; row < 20; ++row) {
        EqParameter eq{};
        eq.chNum = uint8_t(row + 1);
        ChannelControl::setEqParam(row, eq);
        CompParameter cp{};
        cp.chNum = uint8_t(row + 1);
        ChannelControl::setCompParam(row, cp);
    }
}

// The record field each channel family's record setter writes.
int recordField(const QString &name, uint8_t row)
{
    // Copies of the row's two records; the hash below is built from their current field values.
    const EqParameter e = ChannelControl::eqParam(row);
    const CompParameter c = ChannelControl::compParam(row);
    // Maps each channel family's label to the record field its setter writes. A drag that writes
    // the wrong field then shows up as the wrong value under the right name.
    const QHash<QString, int> fields = {
        {"high gain", e.highGain},      {"high-mid gain", e.highMidGain},
        {"low-mid gain", e.lowMidGain}, {"low gain", e.lowGain},
        {"high freq", e.highFreq},      {"high-mid freq", e.highMidFreq},
        {"low-mid freq", e.lowMidFreq}, {"low freq", e.lowFreq},
        {"high-mid Q", e.highMidQ},     {"low-mid Q", e.lowMidQ},
        {"threshold", c.threshold},     {"ratio", c.ratio},
        {"make-up gain", c.gain},       {"attack", c.attack},
        {"release", c.release},
    };
    // Reverb labels and unknown names give -1, a value no tested field holds.
    return fields.value(name, -1);
}

// All 20 EQ and compressor records, byte by byte.
QByteArray allRecords()
{
    // Concatenates the raw bytes of all 40 records in row order. A before/after pair can then show
    // that exactly one byte anywhere changed, which catches writes to the wrong row as well as the
    // wrong field.
    QByteArray bytes;
    for (uint8_t row = 0; row < 20; ++row) {
        const EqParameter e = ChannelControl::eqParam(row);
        const CompParameter c = ChannelControl::compParam(row);
        bytes.append(reinterpret_cast<const char *>(&e), sizeof e);
        bytes.append(reinterpret_cast<const char *>(&c), sizeof c);
    }
    return bytes;
}

// Compares byte by byte up to a's length. Both arguments come from allRecords, so the lengths
// match.
int differingBytes(const QByteArray &a, const QByteArray &b)
{
    int count = 0;
    for (int i = 0; i < a.size(); ++i)
        count += a[i] != b[i];
    return count;
}

// Read-modify-write of one row: EQ on and the given link flag, every other field as it was. Tests
// that expect a set_eq message switch the row on first.
void switchEqOn(uint8_t row, bool linked)
{
    EqParameter eq = ChannelControl::eqParam(row);
    eq.on = true;
    eq.linked = linked;
    ChannelControl::setEqParam(row, eq);
}

} // namespace

class TestDials : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void knobsLoadTheirPictures();
    void formKnobsOnlyEmitSignals();
    void familyShowsStoredPosition_data();
    void familyShowsStoredPosition();
    void dragIsIncrementalAndClamped_data();
    void dragIsIncrementalAndClamped();
    void graphValueFollowsShownPosition_data();
    void graphValueFollowsShownPosition();
    void updateCopiesAndLeavesGraphAlone_data();
    void updateCopiesAndLeavesGraphAlone();
    void convertersCacheOnlyForTheirSelectors();
    void pairFanOutStoresPairThenFirstThenSecond();
    void singleChannelHasNoFanOut();
    void gainDoubleClickResetsAndDisarmsUntilNextPress();
    void gainDoubleClickOnAPairFansOut();
    void otherDialsTurnAfterAGainDoubleClick();
    void loadStoresAndSendsNothingAndKeepsTheDrag();
    void reverbDialsKeepEachTypesPositions();
    void lowCutResetsLowShelfAndReloadsFrequency();
    void dialTextsAgreeWithWhatTheUnitGets();
    void damagedGainShowsWhatTheUnitGets();

    void everyChannelFamilyFansOutAndSetsItsOwnRecord_data();
    void everyChannelFamilyFansOutAndSetsItsOwnRecord();
    void namedStepsSelectorsAndConverters();
    void displaysWriteOnlyTheirOwnGraphValue();
    void reverbDragLeavesOtherTypesAlone();
    void lowCutStoresOnlyUnderTheSelectedKey();

    void sendDragShowsStoresAndSends();
    void sendOvershootIsLost();
    void repeatedSendCallsForOneEventAddNoMovement();
    void sendPressAloneDoesNothingVisible();
    void returnDialUsesTheReturnLevel();
    void sendUpdateCopiesTheFourSends();
    void sendLoadShowsStoredLevel_data();
    void sendLoadShowsStoredLevel();
    void sendTextsAreWhatTheUnitGets();
    void sendDialAndStoreSendTheSameLevel();
    void everyKindReachesItsOwnUnitValue_data();
    void everyKindReachesItsOwnUnitValue();
    void storeBuildsTheRecordsOfAKey();
    void sendMoveBeforeAnyPressChangesNothing();
};

// Runs before every test function, so each starts from empty settings, the panel state's reset and
// the zeroed records. sendMoveBeforeAnyPressChangesNothing depends on the panel reset disarming
// the send drag.
void TestDials::init()
{
    clearSettings();
    resetPanelState();
    resetRecords();
}

// Both classes load their 21 pictures from the resources, one pointer
// position each, at the form knob's size.
void TestDials::knobsLoadTheirPictures()
{
    // Built only to read the pictures each constructor loads; neither object is shown.
    const DialControl dial(nullptr);
    const DialControlSend send(nullptr);
    // References into the two objects' picture vectors, paired with the size each class's knob is
    // drawn at.
    const struct {
        const QVector<QPixmap> &pictures;
        QSize size;
    } sets[] = {{dial.knobImages, QSize(18, 18)}, {send.knobImages, QSize(26, 26)}};
    // Loaded once for each class: every object holds the same pictures.
    const DialControl otherDial(nullptr);
    // A second object of each class whose pictures must be the very same pixmaps, not fresh loads.
    const DialControlSend otherSend(nullptr);
    // Equal cache keys mean shared pixmap data, so the pictures are loaded once per class and
    // shared by every object.
    for (int i = 0; i < kPictureCount; ++i) {
        QCOMPARE(otherDial.knobImages[i].cacheKey(), dial.knobImages[i].cacheKey());
        QCOMPARE(otherSend.knobImages[i].cacheKey(), send.knobImages[i].cacheKey());
    }
    for (const auto &set : sets) {
        QCOMPARE(set.pictures.size(), kPictureCount);
        for (int i = 0; i < kPictureCount; ++i) {
            // The index goes into the failure message, so a missing resource names its position.
            QVERIFY2(!set.pictures[i].isNull(), qPrintable(QString::number(i)));
            QCOMPARE(set.pictures[i].size(), set.size);
            // Neighbouring pictures must differ as images, so every step of the 21 positions is
            // visible on the knob.
            if (i > 0)
                QVERIFY(set.pictures[i].toImage() != set.pictures[i - 1].toImage());
        }
    }
}

// Sends raw events to each form widget and records only which signals fire. Each entry is the
// signal and the local y of the event it carried, which shows the event itself is forwarded.
void TestDials::formKnobsOnlyEmitSignals()
{
    QMouseEvent press = mouse(QEvent::MouseButtonPress, 4);
    QMouseEvent move = mouse(QEvent::MouseMove, 2);
    QMouseEvent twice = mouse(QEvent::MouseButtonDblClick, 4);
    QMouseEvent release = mouse(QEvent::MouseButtonRelease, 2);
    QStringList seen;
    // Turns an emitted event into e.g. "press4": signal name plus the event's local y.
    auto note = [&seen](const char *what, QMouseEvent *e) {
        seen << QString::fromLatin1(what) + QString::number(int(e->localPos().y()));
    };

    DialControl dial(nullptr);
    connect(&dial, &DialControl::dialknob_Pressed, this, [&](QMouseEvent *e) { note("press", e); });
    connect(&dial, &DialControl::dialknob_Moved, this, [&](QMouseEvent *e) { note("move", e); });
    connect(&dial, &DialControl::dialknob_DoubleClicked, this, [&] { seen << "double"; });
    // sendEvent delivers synchronously, so seen is complete right after the loop. The release sent
    // to the EQ dial leaves no entry.
    for (QMouseEvent *e : {&press, &move, &twice, &release})
        QCoreApplication::sendEvent(&dial, e);
    // Press, move and double-click only, in that order; the EQ dial signals nothing on release.
    QCOMPARE(seen, QStringList({"press4", "move2", "double"}));

    seen.clear();
    DialControlSend send(nullptr);
    connect(&send, &DialControlSend::sendDialKnob_Pressed, this,
            [&](QMouseEvent *e) { note("press", e); });
    connect(&send, &DialControlSend::sendDialKnob_Moved, this,
            [&](QMouseEvent *e) { note("move", e); });
    connect(&send, &DialControlSend::sendDialKnob_Released, this,
            [&](QMouseEvent *e) { note("release", e); });
    // The send dial gets no double-click here, and its release is forwarded with y 2.
    for (QMouseEvent *e : {&press, &move, &release})
        QCoreApplication::sendEvent(&send, e);
    QCOMPARE(seen, QStringList({"press4", "move2", "release2"}));
}

// The send drag is armed by the first press after start (or after the panel
// state's reset, which every test's init makes) and never disarmed.
void TestDials::sendMoveBeforeAnyPressChangesNothing()
{
    // The rig's display is given a marker text so any write shows, and calls is made before the
    // move so it would catch any message the move sent.
    SendRig rig;
    rig.display.setText("untouched");
    DeviceCalls calls;
    QMouseEvent e = mouse(QEvent::MouseMove, -30);
    // A move with no press before it in this test. Because init reset the panel state, the send
    // drag is unarmed and this call must be a no-op.
    rig.work.rotateSendKnob(&e, "Track1", "Send1");
    QCOMPARE(rig.display.text(), QString("untouched"));
    QCOMPARE(rig.picture(), -1);
    QVERIFY(calls.lines.isEmpty());
    QVERIFY(!isStored("Track1", "Send1_Level"));
}

void TestDials::familyShowsStoredPosition_data()
{
    // Columns: the family label, the position placed in the store, and the text and picture index
    // a load must show for it.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("picture");
    const struct {
        const char *name;
        int stored;
        const char *text;
        int picture;
    } rows[] = {
        {"high gain", 0, "-12", 0},
        {"high gain", 127, "12", 20},
        {"high-mid gain", 46, "-3", 7},
        {"low-mid gain", 86, "5", 14},
        {"low gain", 6, "-11", 0},
        {"low gain", 121, "12", 20},
        {"high freq", 0, "1.7k", 0},
        {"high freq", 127, "18.0k", 20},
        {"high-mid freq", 63, "1.6k", 10},
        {"low-mid freq", 64, "1.7k", 10},
        {"low freq", 3, "32", 0},
        {"low freq", 124, "1.6k", 20},
        {"high-mid Q", 17, "0.25", 0},
        {"high-mid Q", 18, "0.50", 3},
        {"low-mid Q", 107, "8.00", 17},
        {"low-mid Q", 108, "16.00", 20},
        {"threshold", 3, "-32", 0},
        {"threshold", 43, "-21", 7},
        {"threshold", 127, "0", 20},
        {"ratio", 18, "1.5:1", 4},
        {"ratio", 83, "16.0:1", 18},
        {"ratio", 127, "inf:1", 19},
        {"make-up gain", 0, "0", 0},
        {"make-up gain", 119, "19", 20},
        {"attack", 98, "198", 16},
        {"attack", 127, "200", 20},
        {"release", 0, "10", 0},
        {"release", 99, "1000", 16},
        {"pre-delay", 0, "0", 0},
        {"pre-delay", 249, "249", 20},
        {"pre-delay", 250, "250", 20},
        {"time", 0, "0.1", 0},
        {"time", 100, "10.0", 17},
        {"diffusion", 99, "99", 19},
        {"diffusion", 100, "100", 20},
        // Hand-edited files: the store holds a position to its dial's travel,
        // so the dial shows the top, which the unit gets.
        {"high gain", 128, "12", 20},
        {"low gain", 300, "12", 20},
        {"ratio", 500, "inf:1", 19},
        {"release", 128, "1000", 20},
        {"pre-delay", 400, "250", 20},
        {"time", 150, "10.0", 17},
        {"diffusion", 101, "100", 20},
    };
    // Row names join label and stored position, e.g. "ratio 127", so duplicate labels still give
    // unique rows.
    for (const auto &r : rows)
        QTest::addRow("%s %d", r.name, r.stored)
            << QString::fromLatin1(r.name) << r.stored << QString::fromLatin1(r.text) << r.picture;
}

void TestDials::familyShowsStoredPosition()
{
    QFETCH(QString, name);
    QFETCH(int, stored);
    QFETCH(QString, text);
    QFETCH(int, picture);
    // The family's load takes the key directly, so no selected channel is needed here.
    const Family &f = family(name);
    // Reverb families are stored and loaded under kReverbType, channel families under Track6.
    const QString key = isReverb(f) ? kReverbType : QStringLiteral("Track6");
    f.store(key, stored);

    DialRig rig;
    // A fresh rig, so the text and picture come from this load alone.
    f.load(rig.work, key);
    QCOMPARE(rig.display.text(), text);
    QCOMPARE(rig.picture(), picture);
    // Loading also fixes the knob at 18 by 18, whatever size the label had.
    QCOMPARE(rig.knob.size(), QSize(18, 18));
}

void TestDials::dragIsIncrementalAndClamped_data()
{
    // Each move's y is absolute from the press at pressY; the dial turns by the change since the
    // previous event. In "top overshoot lost", low-mid Q at 100 goes up 200 and stops at 127, then
    // the move back to -197 is 3 down, giving 124: the clamped excess is not remembered.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("stored");
    QTest::addColumn<double>("pressY");
    QTest::addColumn<QList<double>>("moves");
    QTest::addColumn<int>("result");
    QTest::newRow("up 10 in one") << "high gain" << 60 << 0.0 << QList<double>{-10} << 70;
    QTest::newRow("up 10 in ten") << "high-mid freq" << 60 << 0.0
                                  << QList<double>{-1, -2, -3, -4, -5, -6, -7, -8, -9, -10} << 70;
    QTest::newRow("down 10") << "threshold" << 60 << 0.0 << QList<double>{10} << 50;
    QTest::newRow("down 10 in ten")
        << "low gain" << 60 << 0.0 << QList<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << 50;
    QTest::newRow("threshold stays at the top")
        << "threshold" << 127 << 0.0 << QList<double>{-5, -9} << 127;
    QTest::newRow("top overshoot lost")
        << "low-mid Q" << 100 << 0.0 << QList<double>{-200, -197} << 124;
    // Release at 5 goes down 50 and stops at 0, and the move back to 49 is one up, so 1.
    QTest::newRow("bottom overshoot lost") << "release" << 5 << 0.0 << QList<double>{50, 49} << 1;
    // From a press at 0.5 the move to -2.5 is 3 up, taking make-up gain from 60 to 63.
    QTest::newRow("halves round up") << "make-up gain" << 60 << 0.5 << QList<double>{-2.5} << 63;
    // Pre-delay at 240 goes 20 up, stopping at its top of 250, then one back down to 249.
    QTest::newRow("pre-delay top") << "pre-delay" << 240 << 0.0 << QList<double>{-20, -19} << 249;
    QTest::newRow("time top") << "time" << 90 << 0.0 << QList<double>{-50} << 100;
    QTest::newRow("diffusion bottom") << "diffusion" << 3 << 0.0 << QList<double>{30, 29} << 1;
    // Attack stored at 300 is read as 127, so one down gives 126.
    QTest::newRow("stored above range") << "attack" << 300 << 0.0 << QList<double>{1} << 126;
}

void TestDials::dragIsIncrementalAndClamped()
{
    QFETCH(QString, name);
    QFETCH(int, stored);
    QFETCH(double, pressY);
    QFETCH(QList<double>, moves);
    QFETCH(int, result);
    const Family &f = family(name);
    const QString key = isReverb(f) ? kReverbType : QStringLiteral("Track8");
    // Channel drags act on ChannelControl::selectedCh, so it must name the key the position was
    // stored under.
    ChannelControl::selectedCh = QStringLiteral("Track8");
    f.store(key, stored);

    DialRig rig;
    rig.press(f, pressY);
    for (double y : moves)
        rig.move(f, y);
    // The drag's end position is read back from the store, so this checks the handler stored it.
    QCOMPARE(f.read(key), result);

    // What is shown is what a load of the stored position shows.
    DialRig loaded;
    // A separate rig that only loads, to compare against what the drag left shown.
    f.load(loaded.work, key);
    // Drag and load must agree on both text and picture for the same stored position.
    QCOMPARE(rig.display.text(), loaded.display.text());
    QCOMPARE(rig.picture(), loaded.picture());
}

void TestDials::graphValueFollowsShownPosition_data()
{
    // graph is the byte the family's graph static must hold. Negative gains are their
    // two's-complement byte: -12 dB is quint8(-12), 244.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("graph");
    QTest::newRow("high gain +1") << "high gain" << 66 << 1;
    QTest::newRow("low gain -12") << "low gain" << 0 << int(quint8(-12));
    QTest::newRow("high-mid gain") << "high-mid gain" << 127 << 12;
    QTest::newRow("low-mid gain") << "low-mid gain" << 55 << int(quint8(-2));
    QTest::newRow("low freq top") << "low freq" << 127 << 31;
    QTest::newRow("high freq step") << "high freq" << 127 << 31;
    QTest::newRow("low-mid freq") << "low-mid freq" << 64 << 32;
    QTest::newRow("high-mid freq") << "high-mid freq" << 127 << 63;
    QTest::newRow("low-mid Q") << "low-mid Q" << 108 << 6;
    QTest::newRow("high-mid Q") << "high-mid Q" << 18 << 1;
    QTest::newRow("threshold") << "threshold" << 124 << 32;
    QTest::newRow("ratio") << "ratio" << 84 << 14;
    QTest::newRow("pre-delay 9") << "pre-delay" << 9 << 0;
    QTest::newRow("pre-delay 250") << "pre-delay" << 250 << 25;
    QTest::newRow("time 100") << "time" << 100 << 200;
}

// Load and drag both leave the graph at the shown position.
void TestDials::graphValueFollowsShownPosition()
{
    // Only families with a graph static appear in the data rows, since f.graph is dereferenced
    // below.
    QFETCH(QString, name);
    QFETCH(int, position);
    QFETCH(int, graph);
    const Family &f = family(name);
    const QString key = isReverb(f) ? kReverbType : QStringLiteral("Adat2");
    ChannelControl::selectedCh = QStringLiteral("Adat2");
    f.store(key, position);

    DialRig rig;
    *f.graph = 99;
    // The 99 written just above is a value no row expects, so a load that skips the graph static
    // fails here.
    f.load(rig.work, key);
    QCOMPARE(int(*f.graph), graph);

    // A drag that ends on the same position: up one, back down one.
    f.store(key, position > 0 ? position - 1 : position + 1);
    *f.graph = 99;
    // The store was set one step off and the move goes one step back. For "low gain -12" the store
    // holds 1 and a move of +1 brings it down to 0, so the drag ends on the row's position.
    rig.press(f, 0);
    rig.move(f, position > 0 ? -1 : 1);
    // Confirms the drag landed on the row's position before the graph value is judged.
    QCOMPARE(f.read(key), position);
    QCOMPARE(int(*f.graph), graph);
}

void TestDials::updateCopiesAndLeavesGraphAlone_data()
{
    // valueKey is the settings key of the shown value, which the copy must write under the target
    // key.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("valueKey");
    QTest::addColumn<QString>("shown"); // what the dial shows for the position
    QTest::newRow("high gain") << "high gain" << 100 << "EqHighGainValue"
                               << "7";
    QTest::newRow("low gain") << "low gain" << 66 << "EqLowGainValue"
                              << "1";
    QTest::newRow("low freq") << "low freq" << 40 << "EqLowFreqText"
                              << "175";
    QTest::newRow("high freq") << "high freq" << 8 << "EqHighFreqText"
                               << "1.9k";
    QTest::newRow("low-mid freq") << "low-mid freq" << 40 << "EqLowMidFreqText"
                                  << "700";
    QTest::newRow("high-mid freq") << "high-mid freq" << 40 << "EqHighMidFreqText"
                                   << "700";
    QTest::newRow("low-mid Q") << "low-mid Q" << 90 << "EqLowMidQFreqText"
                               << "8.00";
    QTest::newRow("high-mid Q") << "high-mid Q" << 90 << "EqHighMidQFreqText"
                                << "8.00";
    QTest::newRow("threshold") << "threshold" << 72 << "CompThresholdText"
                               << "-13";
    QTest::newRow("ratio") << "ratio" << 60 << "CompRatioText"
                           << "5.0:1";
    QTest::newRow("make-up gain") << "make-up gain" << 60 << "CompGainText"
                                  << "10";
    QTest::newRow("attack") << "attack" << 60 << "CompAttackText"
                            << "122";
    QTest::newRow("release") << "release" << 60 << "CompReleaseText"
                             << "610";
}

// A copy between keys stores position and shown value under the target and
// touches nothing else: not the knob, not the display, not the graph value
// (the graphs draw the selected strip; a link or unlink of another pair must
// not move them), not the unit.
void TestDials::updateCopiesAndLeavesGraphAlone()
{
    // Only channel families appear here; reverb families have no update.
    QFETCH(QString, name);
    QFETCH(int, position);
    QFETCH(QString, valueKey);
    QFETCH(QString, shown);
    const Family &f = family(name);
    // The store helper leaves the shown value empty (0 or a blank string). The text checked under
    // Track1_2 at the end therefore has to be worked out from the position by the copy, not
    // carried over.
    f.store("Track1", position);
    if (f.graph)
        *f.graph = 99;

    // The rig's display is given a marker text below so any write to it shows.
    DialRig rig;
    rig.display.setText("untouched");
    DeviceCalls calls;
    // Copies Track1's values to the pair key Track1_2, as a link does.
    f.update(rig.work, "Track1", "Track1_2");
    QCOMPARE(f.read("Track1_2"), position);
    if (f.graph)
        QCOMPARE(int(*f.graph), 99);
    QCOMPARE(rig.display.text(), QString("untouched"));
    // -1: the knob was never drawn on.
    QCOMPARE(rig.picture(), -1);
    // The copy sends nothing to the unit.
    QVERIFY(calls.lines.isEmpty());
    QCOMPARE(storedText("Track1_2", valueKey), shown);
}

// The cache selector names the graph value a converter writes: gains 0 low,
// 1 high, 2 low-mid, 3 high-mid; mid frequency and Q 2 low-mid, 3 high-mid.
void TestDials::convertersCacheOnlyForTheirSelectors()
{
    // A bare dial with its own pictures and no labels; only converters and one display are called.
    DialControl d(nullptr);
    // Ordered so the array index equals the cache selector that names the band: 0 low, 1 high, 2
    // low-mid, 3 high-mid.
    quint8 *gains[] = {&DrawEq::cLowGain, &DrawEq::cHighGain, &DrawEq::cLowMidGain,
                       &DrawEq::cHighMidGain};
    // 4 and 255 are selectors that name no band; with them no gain static is written.
    for (unsigned char cache : {0, 1, 2, 3, 4, 255}) {
        for (quint8 *g : gains)
            *g = 99;
        // Position 66 is +1 dB whatever the selector; only the static for that selector changes.
        QCOMPARE(d.calGainExchangeValue(66, cache), short(1));
        for (int band = 0; band < 4; ++band)
            QCOMPARE(int(*gains[band]), band == cache ? 1 : 99);
    }

    QLabel display;
    DrawEq::cLowMidGain = 99;
    // The gain display writes its text but no graph static, so cLowMidGain keeps 99.
    d.setGainEncValue(&display, 0);
    QCOMPARE(display.text(), QString("-12"));
    QCOMPARE(int(DrawEq::cLowMidGain), 99);

    // Position 64 gives "1.7k" and mid-frequency graph 32, and position 36 gives Q "1.00" and Q
    // graph 2. Only selectors 2 and 3 store them, and each only its own band.
    for (unsigned char cache : {0, 1, 2, 3, 255}) {
        DrawEq::cLowMidFreq = DrawEq::cHighMidFreq = DrawEq::cLowMidQ = DrawEq::cHighMidQ = 99;
        QCOMPARE(d.calMidFreqExchangeValue(64, cache), QString("1.7k"));
        QCOMPARE(d.calQExchangeValue(36, cache), QString("1.00"));
        QCOMPARE(int(DrawEq::cLowMidFreq), cache == 2 ? 32 : 99);
        QCOMPARE(int(DrawEq::cHighMidFreq), cache == 3 ? 32 : 99);
        QCOMPARE(int(DrawEq::cLowMidQ), cache == 2 ? 2 : 99);
        QCOMPARE(int(DrawEq::cHighMidQ), cache == 3 ? 2 : 99);
    }

    // The shelf frequency, threshold and ratio converters always write theirs.
    DrawEq::cLowFreq = DrawEq::cHighFreq = DrawCompressor::cThreshold = DrawCompressor::cRatio = 99;
    // These four converters take no selector and always write their static: low shelf 63 gives 15,
    // high shelf 127 gives 31, threshold 40 gives 10, ratio 83 gives 13.
    QCOMPARE(d.calLowFreqExchangeValue(63), QString("350"));
    QCOMPARE(d.calHighFreqExchangeValue(127), QString("18.0k"));
    QCOMPARE(d.calCompThresholdExchangeValue(40), QString("-22"));
    QCOMPARE(d.calCompRatioExchangeValue(83), QString("16.0:1"));
    QCOMPARE(int(DrawEq::cLowFreq), 15);
    QCOMPARE(int(DrawEq::cHighFreq), 31);
    QCOMPARE(int(DrawCompressor::cThreshold), 10);
    QCOMPARE(int(DrawCompressor::cRatio), 13);

    // The reverb time text alone caches nothing; its display does.
    DrawReverb::cReverbTime = 99;
    // The time converter returns the text only; cReverbTime keeps its 99.
    QCOMPARE(d.calRvbTimeExchangeValue(27), QString("2.7"));
    QCOMPARE(int(DrawReverb::cReverbTime), 99);
    // The time display writes the graph. Position 27 gives 54, as 15 gives 30 and 100 gives 200 in
    // the other tests.
    d.setRvbTimeEncValue(&display, 27);
    QCOMPARE(display.text(), QString("2.7"));
    QCOMPARE(int(DrawReverb::cReverbTime), 54);
}

void TestDials::pairFanOutStoresPairThenFirstThenSecond()
{
    // fanOutKeys splits a pair key into its two channel keys; a single channel or Master gives an
    // empty list.
    QCOMPARE(DialControl::fanOutKeys("Track1_2"), QStringList({"Track1", "Track2"}));
    QCOMPARE(DialControl::fanOutKeys("Adat7_8"), QStringList({"Adat7", "Adat8"}));
    QCOMPARE(DialControl::fanOutKeys("Adat3"), QStringList());
    QCOMPARE(DialControl::fanOutKeys("Master"), QStringList());

    // The pair key is the selection, and both channels' rows are switched on and linked.
    ChannelControl::selectedCh = QStringLiteral("Track1_2");
    switchEqOn(0, true);
    switchEqOn(1, true);
    // The channels start at different positions (20 and 30). Both ending at 66 shows the pair
    // key's position was written to each, not each channel turned by 5.
    dm.notifyEqHighGain("Track1", 20, -9);
    dm.notifyEqHighGain("Track2", 30, -7);
    const Family &f = family("high gain");

    DialRig rig;
    // calls is created after the press, so only the move's messages are counted.
    rig.press(f, 0);
    DeviceCalls calls;
    rig.move(f, -5); // 61 (never stored) -> 66
    // The pair key first, then each channel, all with the same position and shown text.
    for (const char *key : {"Track1_2", "Track1", "Track2"}) {
        QCOMPARE(dm.getEqHighGainPosition(key), uint16_t(66));
        QCOMPARE(storedText(key, "EqHighGainValue"), QString("1"));
    }
    // One record setter call, with the pair's first channel: its record and,
    // linked, the second channel's go to the unit once each (gain step 13).
    QCOMPARE(int(ChannelControl::eqParam(0).highGain), 66);
    // The record set is row 0, the pair's first channel, with chNum 1.
    QCOMPARE(int(ChannelControl::eqParam(0).chNum), 1);
    // Row 0 is linked, so one record setter call sends both channels' EQ.
    const QStringList eq = calls.of("set_eq");
    QCOMPARE(eq.size(), 2);
    // By the set_eq layout "type channel on band gain frequency q": channel 1, on 1, band 4
    // (high), gain 13. The 13 is what position 66 gives the unit: +1 dB plus 12.
    QVERIFY2(eq[0].startsWith("4 1 1 4 13 "), qPrintable(eq[0]));
    QVERIFY2(eq[1].startsWith("4 2 1 4 13 "), qPrintable(eq[1]));

    // The compressor the same way, with a pair of ADAT channels.
    ChannelControl::selectedCh = QStringLiteral("Adat3_4");
    // Nothing is stored under Adat3_4, so its threshold starts at 127, the default
    // storeBuildsTheRecordsOfAKey reads.
    const Family &t = family("threshold");
    // Press at 10 and move to 20 turns 10 down, 127 to 117.
    rig.press(t, 10);
    rig.move(t, 20); // 127 -> 117
    for (const char *key : {"Adat3_4", "Adat3", "Adat4"}) {
        QCOMPARE(dm.getCompThresholdPosition(key), uint16_t(117));
        QCOMPARE(storedText(key, "CompThresholdText"), QString("-2"));
    }
    // Row 14 is Adat3, the pair's first channel (device track 15).
    QCOMPARE(int(ChannelControl::compParam(14).threshold), 117);
    QCOMPARE(int(ChannelControl::compParam(14).chNum), 15);
}

void TestDials::singleChannelHasNoFanOut()
{
    // A single channel key: fanOutKeys gives nothing, so only Adat3 is written.
    ChannelControl::selectedCh = QStringLiteral("Adat3");
    const Family &f = family("low-mid Q");
    DialRig rig;
    rig.press(f, 0);
    rig.move(f, -4); // 36 -> 40
    QCOMPARE(dm.getEqLowMidQPosition("Adat3"), uint16_t(40));
    // Neither the pair key nor the neighbour channel gets a stored position.
    QVERIFY(!isStored("Adat3_4", "EqLowMidQFreqPos"));
    QVERIFY(!isStored("Adat4", "EqLowMidQFreqPos"));
    // The record of Adat3's own row is set.
    QCOMPARE(int(ChannelControl::eqParam(14).lowMidQ), 40);
    QCOMPARE(int(ChannelControl::eqParam(14).chNum), 15);
}

void TestDials::gainDoubleClickResetsAndDisarmsUntilNextPress()
{
    // Track5 is row 4; EQ on, unlinked, so one set_eq is expected.
    ChannelControl::selectedCh = QStringLiteral("Track5");
    switchEqOn(4, false);
    const Family &f = family("high-mid gain");
    DialRig rig;
    rig.press(f, 0);
    // 61 is the high-mid gain position read when nothing is stored.
    rig.move(f, -20); // 61 -> 81
    QCOMPARE(dm.getEqHighMidGainPosition("Track5"), uint16_t(81));

    DeviceCalls calls;
    // Sentinel, so the reset's write to the graph static shows.
    DrawEq::cHighMidGain = 99;
    // The double-click puts the band at 63, 0 dB. It updates text, picture 10, store, shown value,
    // graph 0 and record, and sends one message.
    rig.work.doubleClickHighMidGainKnob();
    QCOMPARE(rig.display.text(), QString("0"));
    QCOMPARE(rig.picture(), 10);
    QCOMPARE(dm.getEqHighMidGainPosition("Track5"), uint16_t(63));
    QCOMPARE(storedText("Track5", "EqHighMidGainValue"), QString("0"));
    QCOMPARE(int(DrawEq::cHighMidGain), 0);
    QCOMPARE(int(ChannelControl::eqParam(4).highMidGain), 63);
    QCOMPARE(calls.of("set_eq").size(), 1);
    // Channel 5, on 1, band 3 (high-mid), gain 12: 0 dB plus 12.
    QVERIFY(calls.of("set_eq")[0].startsWith("4 5 1 3 12 "));

    // The button is still held after the second click: no move turns it.
    calls.clear();
    // The double-click disarms the drag until the next press, so neither move turns the dial or
    // sends anything.
    rig.move(f, -30);
    rig.move(f, 40);
    QCOMPARE(rig.display.text(), QString("0"));
    QCOMPARE(dm.getEqHighMidGainPosition("Track5"), uint16_t(63));
    QVERIFY(calls.lines.isEmpty());

    // The next press starts a normal drag from 63.
    rig.press(f, 40);
    // Press at 40 and move to 39 is one up, so the new drag starts from 63 and gives 64.
    rig.move(f, 39);
    QCOMPARE(dm.getEqHighMidGainPosition("Track5"), uint16_t(64));
}

// Each gain dial's double-click resets its own band, under the pair key and
// then both channels, and sets the pair's first channel's record.
void TestDials::gainDoubleClickOnAPairFansOut()
{
    // Pairs each gain family with its double-click handler, called through a member pointer.
    const struct {
        const char *name;
        void (DialControl::*doubleClick)();
    } gains[] = {
        {"high gain", &DialControl::doubleClickHighGainKnob},
        {"high-mid gain", &DialControl::doubleClickHighMidGainKnob},
        {"low-mid gain", &DialControl::doubleClickLowMidGainKnob},
        {"low gain", &DialControl::doubleClickLowGainKnob},
    };
    // A pair selection, with every key of the pair stored at 100 so the reset is visible on each.
    ChannelControl::selectedCh = QStringLiteral("Adat7_8");
    for (const auto &g : gains) {
        const Family &f = family(g.name);
        for (const char *key : {"Adat7_8", "Adat7", "Adat8"})
            f.store(key, 100);
        DialRig rig;
        // Snapshot taken right before the double-click, so the comparison counts only its record
        // writes.
        const QByteArray records = allRecords();
        (rig.work.*g.doubleClick)();
        // Pair key and both channels all read 63 afterwards.
        for (const char *key : {"Adat7_8", "Adat7", "Adat8"})
            QVERIFY2(f.read(key) == 63, g.name);
        QCOMPARE(rig.display.text(), QString("0"));
        QCOMPARE(int(*f.graph), 0);
        // Row 18 is Adat7, the pair's first channel; its field for this band holds 63.
        QVERIFY2(recordField(g.name, 18) == 63, g.name);
        // Exactly one byte over all 40 records differs: the one gain field, nothing in Adat8's row
        // or elsewhere.
        QCOMPARE(differingBytes(records, allRecords()), 1);
    }
}

void TestDials::otherDialsTurnAfterAGainDoubleClick()
{
    ChannelControl::selectedCh = QStringLiteral("Track5");
    DialRig rig;
    // A low gain press followed by its double-click leaves that drag disarmed.
    rig.press(family("low gain"), 0);
    rig.work.doubleClickLowGainKnob();
    // Each other family, after its own press, must still turn. A move to -2 from a press at 0 adds
    // 2 to whatever it held.
    for (const char *name : {"low freq", "high-mid Q", "ratio", "time"}) {
        const Family &f = family(name);
        // Time lives under kReverbType, the channel families under Track5.
        const QString key = isReverb(f) ? kReverbType : QStringLiteral("Track5");
        const int before = f.read(key);
        rig.press(f, 0);
        rig.move(f, -2);
        QVERIFY2(f.read(key) == before + 2, name);
    }
}

void TestDials::loadStoresAndSendsNothingAndKeepsTheDrag()
{
    // Track9 is row 8, switched on; high freq stored at 50 with a throwaway text.
    ChannelControl::selectedCh = QStringLiteral("Track9");
    switchEqOn(8, false);
    dm.notifyEqHighFreq("Track9", 50, "x");
    const Family &f = family("high freq");
    DialRig rig;
    // Arms the high freq drag before the loads.
    rig.press(f, 0);

    DeviceCalls calls;
    // Loads every family, reverb under ROOM and the rest under Spdif2, through the armed rig's
    // work object.
    for (const Family &other : families())
        other.load(rig.work, isReverb(other) ? kReverbType : QStringLiteral("Spdif2"));
    QVERIFY(calls.lines.isEmpty());
    // Loading an unstored key does not write the shown default back. The reverb positions live
    // under group "Reverb" with a per-type key such as RvbPreDelayPos_Room.
    QVERIFY(!isStored("Spdif2", "EqHighFreqPos"));
    QVERIFY(!isStored("Reverb", "RvbPreDelayPos_Room"));

    // Points the knob label back at the rig's knob before continuing the drag.
    rig.work.knobLabel = &rig.knob;
    // The drag armed before the loads still runs from 50: one up gives 51.
    rig.move(f, -1);
    QCOMPARE(dm.getEqHighFreqPosition("Track9"), uint16_t(51));
}

void TestDials::reverbDialsKeepEachTypesPositions()
{
    DeviceCalls calls;
    DialRig rig;
    const Family &pre = family("pre-delay");
    rig.press(pre, 0);
    // Pre-delay for ROOM starts at 25 when nothing is stored, HALL at 90.
    rig.move(pre, -75); // ROOM 25 -> 100
    QCOMPARE(dm.getRvbPreDelayPosition("ROOM"), uint16_t(100));
    QCOMPARE(dm.getRvbPreDelayPosition("HALL"), uint16_t(90));
    // The pre-delay graph value is the position divided by ten in every tested case: 100 gives 10,
    // 90 gives 9, 250 gives 25, 9 gives 0.
    QCOMPARE(int(DrawReverb::cPreDelay), 10);
    // Master reverb on (nothing stored): ROOM goes out with its own time and diffusion.
    QCOMPARE(calls.of("set_reverb").value(0), QString("2 100 14 60"));

    // ROOM's time starts at 14 with nothing stored, so one up is 15, shown "1.5" and graphed as
    // 30.
    const Family &time = family("time");
    rig.press(time, 0);
    rig.move(time, -1); // ROOM 14 -> 15
    QCOMPARE(storedText("Reverb", "RvbTimeValue_Room"), QString("1.5"));
    QCOMPARE(int(DrawReverb::cReverbTime), 30);

    // Loading another type shows that type's positions and also writes its graph values.
    rig.work.loadRvbPreDelay("HALL");
    QCOMPARE(rig.display.text(), QString("90"));
    QCOMPARE(int(DrawReverb::cPreDelay), 9);
    rig.work.loadRvbTime("HALL");
    QCOMPARE(rig.display.text(), QString("2.7"));
    QCOMPARE(int(DrawReverb::cReverbTime), 54);
}

void TestDials::lowCutResetsLowShelfAndReloadsFrequency()
{
    // Track2 starts with low gain 80 and low freq 40, so both resets show.
    ChannelControl::selectedCh = QStringLiteral("Track2");
    dm.notifyEqLowGain("Track2", 80, 3);
    dm.notifyEqLowFreq("Track2", 40, "175");
    DialRig rig;
    DialControl freqKnob(nullptr);
    QLabel freqDisplay;

    // The gain reset and the frequency reload must behave the same whether the low cut is switched
    // on or off.
    for (bool on : {true, false}) {
        // The switch state goes to DrawEq::bLowCutFilter for the graph.
        rig.work.setLowCutFilterStatus(on);
        QCOMPARE(DrawEq::bLowCutFilter, on);
        DrawEq::cLowGain = 99;
        // Re-aimed each round because the frequency step below points work at the second knob and
        // display.
        rig.work.knobLabel = &rig.knob;
        rig.work.dispLabel = &rig.display;
        // The low shelf goes to 0, shown as -12 with picture 0 and graph byte quint8(-12), and the
        // store holds position 0.
        rig.work.setLowCutFilterGain();
        QCOMPARE(dm.getEqLowGainPosition("Track2"), uint16_t(0));
        QCOMPARE(storedText("Track2", "EqLowGainValue"), QString("-12"));
        QCOMPARE(rig.display.text(), QString("-12"));
        QCOMPARE(rig.picture(), 0);
        QCOMPARE(int(DrawEq::cLowGain), int(quint8(-12)));

        DrawEq::cLowFreq = 99;
        rig.work.knobLabel = &freqKnob;
        rig.work.dispLabel = &freqDisplay;
        // The stored frequency is reloaded and shown ("175", graph 10) while its position stays
        // 40.
        rig.work.setLowCutFilterFreq();
        QCOMPARE(freqDisplay.text(), QString("175"));
        QCOMPARE(int(DrawEq::cLowFreq), 10);
        QCOMPARE(dm.getEqLowFreqPosition("Track2"), uint16_t(40));
    }
}

// What a dial shows is what the unit receives for the same position.
void TestDials::dialTextsAgreeWithWhatTheUnitGets()
{
    using namespace DialValues;
    // Every position 0 to 127 is checked against the DataManager converters the unit messages use.
    // Gain goes out offset by 12, so position 0's -12 dB is sent as 0. The high shelf is offset by
    // kHighShelfFirstEntry, and the threshold is sent as a signed byte 32 below its step. The
    // ratio text goes out in tenths, "1.5:1" as 15, with "inf:1" as 255.
    for (int p = 0; p <= 127; ++p) {
        const auto u = uint8_t(p);
        QCOMPARE(eqGainDb(p) + 12, int(DataManager::exchangeEqGain(u)));
        QCOMPARE(shelfFrequencyStep(p), int(DataManager::exchangeEqLowFreq(u)));
        QCOMPARE(kHighShelfFirstEntry + shelfFrequencyStep(p),
                 int(DataManager::exchangeEqHighFreq(u)));
        QCOMPARE(midFrequencyStep(p), int(DataManager::exchangeEqMidFreq(u)));
        QCOMPARE(eqQStep(p), int(DataManager::exchangeEqMidq(u)));
        QCOMPARE(compThresholdStep(p) - 32, int(int8_t(DataManager::exchangeCompThreshold(u))));
        const QString ratio = compRatioText(compRatioStep(p));
        const int tenths =
            ratio == "inf:1" ? 255 : qRound(ratio.section(':', 0, 0).toDouble() * 10);
        QCOMPARE(tenths, int(DataManager::exchangeCompRatio(u)));
        QCOMPARE(compGainDb(p), int(DataManager::exchangeCompGain(u)));
        QCOMPARE(compAttackMs(p), int(DataManager::exchangeCompAttack(u)));
    }
}

// A stored EQ gain beyond the dial (a damaged file) is read as the dial's top,
// +12 dB: the dial shows "12" with its picture and graph value, the record
// (what the unit gets) holds the same position, and a drag starts from there.
void TestDials::damagedGainShowsWhatTheUnitGets()
{
    // Track3 is row 2, whose record the drag below must set.
    ChannelControl::selectedCh = QStringLiteral("Track3");
    for (const char *name : {"high gain", "high-mid gain", "low-mid gain", "low gain"}) {
        const Family &f = family(name);
        // Each stored value is above 127, the gain dials' top; the store reads every one as 127.
        for (int stored : {128, 200, 254, 70000}) {
            const QString at = QStringLiteral("%1 %2").arg(name).arg(stored);
            f.store("Track3", stored);
            QVERIFY2(f.read("Track3") == 127, qPrintable(at));
            DialRig rig;
            f.load(rig.work, "Track3");
            QVERIFY2(rig.display.text() == "12", qPrintable(at));
            QVERIFY2(rig.picture() == 20, qPrintable(at));
            // The graph byte, read as signed, is +12.
            QVERIFY2(qint8(*f.graph) == 12, qPrintable(at));

            rig.press(f, 0);
            rig.move(f, 1);
            // One down from the clamped top gives 126, both in the store and in the record.
            QVERIFY2(f.read("Track3") == 126, qPrintable(at));
            QVERIFY2(recordField(name, 2) == 126, qPrintable(at));
        }
    }
}

void TestDials::everyChannelFamilyFansOutAndSetsItsOwnRecord_data()
{
    // channels are the keys the move must also write; untouched are neighbours that must keep
    // their positions.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QStringList>("channels"); // fan-out keys
    QTest::addColumn<QStringList>("untouched");
    QTest::addColumn<int>("row"); // record row: device track number - 1
    for (const Family &f : families()) {
        if (isReverb(f))
            continue;
        // Spdif1_2 is a pair: both channels are written, Adat1 is not, and row 10 is Spdif1's
        // record.
        QTest::addRow("%s Spdif1_2", f.name)
            << QString::fromLatin1(f.name) << "Spdif1_2" << QStringList{"Spdif1", "Spdif2"}
            << QStringList{"Adat1"} << 10;
        // Adat3 alone: the pair key and Adat4 keep what they held, and row 14 is Adat3's record.
        QTest::addRow("%s Adat3", f.name) << QString::fromLatin1(f.name) << "Adat3" << QStringList()
                                          << QStringList{"Adat3_4", "Adat4"} << 14;
    }
}

// One move stores under the selection and, for a pair, both channels, and
// changes exactly the family's own field of one record.
void TestDials::everyChannelFamilyFansOutAndSetsItsOwnRecord()
{
    QFETCH(QString, name);
    QFETCH(QString, selected);
    QFETCH(QStringList, channels);
    QFETCH(QStringList, untouched);
    QFETCH(int, row);
    const Family &f = family(name);
    ChannelControl::selectedCh = selected;
    // Only the selection is stored at 40; the pair's channels are not, so their 43 afterwards
    // comes from the fan-out.
    f.store(selected, 40);
    QMap<QString, int> before;
    for (const QString &key : untouched)
        before[key] = f.read(key);

    DialRig rig;
    rig.press(f, 0);
    // Snapshot after the press, so any record writes of the press itself are excluded.
    const QByteArray records = allRecords();
    // Three up from the press at 0, 40 to 43.
    rig.move(f, -3);
    QCOMPARE(f.read(selected), 43);
    for (const QString &key : channels)
        QCOMPARE(f.read(key), 43);
    for (const QString &key : untouched)
        QCOMPARE(f.read(key), before[key]);
    QCOMPARE(recordField(name, uint8_t(row)), 43);
    // One byte differs across all records: the family's own field in the one row.
    QCOMPARE(differingBytes(records, allRecords()), 1);
}

// The public drag steps, selectors and converters that the main window may
// call alone behave as the dial families use them.
void TestDials::namedStepsSelectorsAndConverters()
{
    // Calls the public helpers one by one on a dial with distinguishable pictures.
    DialControl d(nullptr);
    d.knobImages = distinctPictures(18);
    const struct {
        // Each step takes the position by pointer and the press and current y, and updates the
        // position in place.
        void (DialControl::*step)(short *, short, short);
        short from, pressY, y, result;
    } steps[] = {
        {&DialControl::calGainEncValue, 100, 0, -200, 127},
        {&DialControl::calGainEncValue, 3, 0, 5, 0},
        {&DialControl::calGainEncValue, 60, 5, -5, 70},
        {&DialControl::calRvbPreDelayEncValue, 240, 0, -20, 250},
        {&DialControl::calRvbPreDelayEncValue, 130, 0, -5, 135},
        {&DialControl::calRvbPreDelayEncValue, 4, 0, 9, 0},
    };
    for (const auto &s : steps) {
        short position = s.from;
        (d.*s.step)(&position, s.pressY, s.y);
        QCOMPARE(position, s.result);
    }
    DialControlSend send(nullptr);
    short level = 120;
    // The send step clamps at 127 going up and at 0 going down.
    send.calSendEncValue(&level, 0, -30);
    QCOMPARE(level, short(127));
    send.calSendEncValue(&level, 0, 200);
    QCOMPARE(level, short(0));

    // A position past the generic table keeps the picture; the size is still set.
    DialControl knob(nullptr);
    // The generic picture selector gives picture 7 for position 50.
    d.setDialEncImage(&knob, 50);
    QCOMPARE(pictureIndex(knob, d.knobImages), 7);
    knob.setFixedSize(30, 30);
    // 128 is past the selector's table: the picture set at 50 stays, but the knob is still fixed
    // back to 18 by 18.
    d.setDialEncImage(&knob, 128);
    QCOMPARE(pictureIndex(knob, d.knobImages), 7);
    QCOMPARE(knob.size(), QSize(18, 18));
    const struct {
        void (DialControl::*select)(DialControl *, short);
        short position;
        int picture;
    } selectors[] = {
        {&DialControl::setDialEncImage_Q, 18, 3},
        {&DialControl::setDialEncImage_Ratio, 18, 4},
        {&DialControl::setDialEncImage_RvbPreDelay, 249, 20},
        {&DialControl::setDialEncImage_RvbTime, 100, 17},
        {&DialControl::setDialEncImage_RvbDiff, 99, 19},
    };
    // Each selector is tried on a fresh knob, so the picture seen comes from that call alone.
    for (const auto &s : selectors) {
        DialControl k(nullptr);
        (d.*s.select)(&k, s.position);
        QCOMPARE(pictureIndex(k, d.knobImages), s.picture);
        QCOMPARE(k.size(), QSize(18, 18));
    }

    // Make-up gain 120 gives 20 and attack 99 gives 200, as the load rows show; release 98 gives
    // 990.
    QCOMPARE(d.calCompGainExchangeValue(120), short(20));
    QCOMPARE(d.calCompAttackExchangeValue(99), short(200));
    QCOMPARE(d.calCompReleaseExchangeValue(98), short(990));

    // A missing display is skipped; the graph values are written all the same.
    d.setGainEncValue(nullptr, 5);
    // Null displays: each call must skip the text and still write its graph static, e.g. low freq
    // 40 still gives 10.
    d.setLowFreqEncValue(nullptr, 40);
    QCOMPARE(int(DrawEq::cLowFreq), 10);
    d.setHighFreqEncValue(nullptr, 5);
    d.setMidFreqEncValue(nullptr, 5, 2);
    d.setQEncValue(nullptr, 5, 3);
    d.setCompThresholdEncValue(nullptr, 5);
    d.setCompRatioEncValue(nullptr, 18);
    // Ratio position 18 writes graph value 3 with no display.
    QCOMPARE(int(DrawCompressor::cRatio), 3);
    d.setCompGainEncValue(nullptr, 5);
    d.setCompAttackEncValue(nullptr, 5);
    d.setCompReleaseEncValue(nullptr, 5);
    d.setRvbPreDelayEncValue(nullptr, 120);
    // Pre-delay 120 writes 12, the position over ten.
    QCOMPARE(int(DrawReverb::cPreDelay), 12);
    d.setRvbTimeEncValue(nullptr, 5);
    d.setRvbDiffEncValue(nullptr, 5);
    // The picture setters take a null knob as well.
    d.setDialEncImage(nullptr, 5);
    send.setSendEncValue(nullptr, 5);
    send.setSendDialEncImage(nullptr, 5);
}

// Each value display shows its text and writes the one graph value it names
// (the mid frequency and Q ones by their cache selector), no other.
void TestDials::displaysWriteOnlyTheirOwnGraphValue()
{
    using Show = std::function<void(DialControl &, QLabel *)>;
    // Every graph static. Each case resets all of them to 99, so any write besides the named one
    // shows.
    const QVector<quint8 *> graphs = {
        &DrawEq::cLowGain,      &DrawEq::cLowFreq,           &DrawEq::cHighGain,
        &DrawEq::cHighFreq,     &DrawEq::cLowMidGain,        &DrawEq::cLowMidFreq,
        &DrawEq::cLowMidQ,      &DrawEq::cHighMidGain,       &DrawEq::cHighMidFreq,
        &DrawEq::cHighMidQ,     &DrawCompressor::cThreshold, &DrawCompressor::cRatio,
        &DrawReverb::cPreDelay, &DrawReverb::cReverbTime,
    };
    const struct {
        const char *what;
        Show show;
        const char *text;
        quint8 *graph; // null: writes none
        int value;
    } cases[] = {
        {"gain", [](DialControl &d, QLabel *l) { d.setGainEncValue(l, 0); }, "-12", nullptr, 0},
        {"low freq", [](DialControl &d, QLabel *l) { d.setLowFreqEncValue(l, 8); }, "50",
         &DrawEq::cLowFreq, 2},
        {"high freq", [](DialControl &d, QLabel *l) { d.setHighFreqEncValue(l, 8); }, "1.9k",
         &DrawEq::cHighFreq, 2},
        {"mid freq 2", [](DialControl &d, QLabel *l) { d.setMidFreqEncValue(l, 127, 2); }, "18.0k",
         &DrawEq::cLowMidFreq, 63},
        {"mid freq 3", [](DialControl &d, QLabel *l) { d.setMidFreqEncValue(l, 127, 3); }, "18.0k",
         &DrawEq::cHighMidFreq, 63},
        {"mid freq 0", [](DialControl &d, QLabel *l) { d.setMidFreqEncValue(l, 0, 0); }, "32",
         nullptr, 0},
        {"mid freq 1", [](DialControl &d, QLabel *l) { d.setMidFreqEncValue(l, 0, 1); }, "32",
         nullptr, 0},
        {"Q 2", [](DialControl &d, QLabel *l) { d.setQEncValue(l, 90, 2); }, "8.00",
         &DrawEq::cLowMidQ, 5},
        {"Q 3", [](DialControl &d, QLabel *l) { d.setQEncValue(l, 90, 3); }, "8.00",
         &DrawEq::cHighMidQ, 5},
        {"Q 0", [](DialControl &d, QLabel *l) { d.setQEncValue(l, 90, 0); }, "8.00", nullptr, 0},
        {"Q 255", [](DialControl &d, QLabel *l) { d.setQEncValue(l, 90, 255); }, "8.00", nullptr,
         0},
        {"threshold", [](DialControl &d, QLabel *l) { d.setCompThresholdEncValue(l, 47); }, "-20",
         &DrawCompressor::cThreshold, 12},
        {"ratio", [](DialControl &d, QLabel *l) { d.setCompRatioEncValue(l, 84); }, "inf:1",
         &DrawCompressor::cRatio, 14},
        {"make-up gain", [](DialControl &d, QLabel *l) { d.setCompGainEncValue(l, 119); }, "19",
         nullptr, 0},
        {"attack", [](DialControl &d, QLabel *l) { d.setCompAttackEncValue(l, 98); }, "198",
         nullptr, 0},
        {"release", [](DialControl &d, QLabel *l) { d.setCompReleaseEncValue(l, 99); }, "1000",
         nullptr, 0},
        {"pre-delay", [](DialControl &d, QLabel *l) { d.setRvbPreDelayEncValue(l, 250); }, "250",
         &DrawReverb::cPreDelay, 25},
        {"time", [](DialControl &d, QLabel *l) { d.setRvbTimeEncValue(l, 27); }, "2.7",
         &DrawReverb::cReverbTime, 54},
        {"diffusion", [](DialControl &d, QLabel *l) { d.setRvbDiffEncValue(l, 100); }, "100",
         nullptr, 0},
    };
    DialControl d(nullptr);
    QLabel display;
    // One dial and one display are reused, with the statics reset before each case.
    for (const auto &c : cases) {
        for (quint8 *g : graphs)
            *g = 99;
        // The mid frequency and Q cases write only for selectors 2 and 3; selectors 0, 1 and 255
        // write no static.
        c.show(d, &display);
        // Text first; the failure message names the case.
        QVERIFY2(display.text() == QLatin1String(c.text), c.what);
        for (quint8 *g : graphs)
            QVERIFY2(int(*g) == (g == c.graph ? c.value : 99), c.what);
    }
}

// Each reverb type keeps its own three positions: a drag under one type
// leaves the other four as they were, and a load shows the type asked for.
void TestDials::reverbDragLeavesOtherTypesAlone()
{
    // The five reverb types, each with its own three positions.
    const QStringList types = {"HALL", "ROOM", "LIVE", "STUDIO", "PLATE"};
    const QStringList dials = {"pre-delay", "time", "diffusion"};
    // Settings are cleared per dragged type, so each round starts from the defaults.
    for (const QString &dragged : types) {
        clearSettings();
        QMap<QString, int> before;
        // Snapshot of all fifteen positions, keyed by type and dial label.
        for (const QString &type : types) {
            for (const QString &dial : dials)
                before[type + dial] = family(dial).read(type);
        }
        DialRig rig;
        for (const QString &dial : dials) {
            const Family &f = family(dial);
            // Press at 0 and move to 4 turn each dial 4 down, which assumes every default is at
            // least 4.
            QMouseEvent press = mouse(QEvent::MouseButtonPress, 0);
            QMouseEvent move = mouse(QEvent::MouseMove, 4);
            // The handlers are called directly with the dragged type, since the Family lambdas
            // always pass kReverbType.
            dial == "pre-delay" ? rig.work.pressRvbPreDelayKnob(&press, dragged)
            : dial == "time"    ? rig.work.pressRvbTimeKnob(&press, dragged)
                                : rig.work.pressRvbDiffKnob(&press, dragged);
            dial == "pre-delay" ? rig.work.rotateRvbPreDelayKnob(&move, dragged)
            : dial == "time"    ? rig.work.rotateRvbTimeKnob(&move, dragged)
                                : rig.work.rotateRvbDiffKnob(&move, dragged);
            // Only the dragged type's position moves, by exactly 4.
            QCOMPARE(f.read(dragged), before[dragged + dial] - 4);
        }
        for (const QString &type : types) {
            if (type == dragged)
                continue;
            for (const QString &dial : dials)
                QVERIFY2(family(dial).read(type) == before[type + dial],
                         qPrintable(type + " " + dial));
        }
    }
    // After the loop the store still holds the last round's drag. Each load shows whatever the
    // asked type reads, not the last dragged one.
    DialRig rig;
    rig.work.loadRvbDiff("HALL");
    QCOMPARE(rig.display.text(), QString::number(family("diffusion").read("HALL")));
    rig.work.loadRvbDiff("PLATE");
    QCOMPARE(rig.display.text(), QString::number(family("diffusion").read("PLATE")));
}

// The low-cut switch resets the low shelf of the selected key alone: a
// linked pair's channels keep theirs (they follow the pair key on unlinking).
void TestDials::lowCutStoresOnlyUnderTheSelectedKey()
{
    // A pair selection, with only Track9 stored (90), so both channels' outcome is visible.
    ChannelControl::selectedCh = QStringLiteral("Track9_10");
    dm.notifyEqLowGain("Track9", 90, 5);
    DialRig rig;
    // Records and message collection start here, so the reset's own effects are what is judged.
    const QByteArray records = allRecords();
    DeviceCalls calls;
    rig.work.setLowCutFilterGain();
    // Only the pair key is reset to 0; Track9 keeps 90 and nothing is stored for Track10.
    QCOMPARE(dm.getEqLowGainPosition("Track9_10"), uint16_t(0));
    QCOMPARE(dm.getEqLowGainPosition("Track9"), uint16_t(90));
    QVERIFY(!isStored("Track10", "EqLowGainPos"));
    // The record is the main window's ChannelControl::clicked_lcf's business.
    QVERIFY(calls.lines.isEmpty());
    // The records are byte for byte as before.
    QCOMPARE(allRecords(), records);
}

void TestDials::sendDragShowsStoresAndSends()
{
    // calls collects the messages the drag sends.
    SendRig rig;
    DeviceCalls calls;
    QMouseEvent press = mouse(QEvent::MouseButtonPress, 0);
    rig.work.pressSendKnob(&press, "Track1", "Send1");
    QMouseEvent up = mouse(QEvent::MouseMove, -10);
    // Ten up from a press at 0 gives level 10, shown as "-78dB" on picture 1.
    rig.work.rotateSendKnob(&up, "Track1", "Send1");
    QCOMPARE(rig.display.text(), QString("-78dB"));
    QCOMPARE(rig.picture(), 1);
    // Drawing fixes the send knob at 26 by 26.
    QCOMPARE(rig.knob.size(), QSize(26, 26));
    QCOMPARE(dm.getSendLevel("Track1", "Send1"), uint16_t(10));
    QCOMPARE(dm.getSendValue("Track1", "Send1"), QString("-78dB"));
    // The channel field is the track number and the fourth the send number, as the other
    // set_send_ch rows show. The last field is the dB.
    QCOMPARE(calls.of("set_send_ch"), QStringList({"4 1 5 1 1 -78"}));
}

void TestDials::sendOvershootIsLost()
{
    SendRig rig;
    QMouseEvent press = mouse(QEvent::MouseButtonPress, 0);
    rig.work.pressSendKnob(&press, "Spdif1", "Send3");
    QMouseEvent far = mouse(QEvent::MouseMove, -200);
    // 200 up from level 0 stops at the top, "  6dB" on picture 20.
    rig.work.rotateSendKnob(&far, "Spdif1", "Send3");
    QCOMPARE(rig.display.text(), QString("  6dB"));
    QCOMPARE(rig.picture(), 20);
    QMouseEvent back = mouse(QEvent::MouseMove, -195);
    // The move back to -195 is 5 down from the top, 122, so the overshoot was not kept.
    rig.work.rotateSendKnob(&back, "Spdif1", "Send3");
    QCOMPARE(rig.display.text(), QString("  5dB"));
    QCOMPARE(rig.picture(), 19);
    QCOMPARE(dm.getSendLevel("Spdif1", "Send3"), uint16_t(122));

    QMouseEvent below = mouse(QEvent::MouseMove, 100);
    // 295 down stops at 0, shown as " inf " on picture 0.
    rig.work.rotateSendKnob(&below, "Spdif1", "Send3");
    QCOMPARE(rig.display.text(), QString(" inf "));
    QCOMPARE(rig.picture(), 0);
    QMouseEvent up = mouse(QEvent::MouseMove, 99);
    // One up from the clamped bottom gives 1.
    rig.work.rotateSendKnob(&up, "Spdif1", "Send3");
    QCOMPARE(dm.getSendLevel("Spdif1", "Send3"), uint16_t(1));
}

// The main window's pair-knob move: the pair knob, then the first and the
// second channel's knob, all with the one event.
void TestDials::repeatedSendCallsForOneEventAddNoMovement()
{
    // Track3 Send2 starts at 40.
    SendRig rig;
    DialControlSend first(nullptr), second(nullptr);
    QLabel firstDisplay, secondDisplay;
    dm.notifySendLevel("Track3", "Send2", 40, "-31dB");

    QMouseEvent press = mouse(QEvent::MouseButtonPress, 5);
    rig.work.pressSendKnob(&press, "Track3", "Send2");
    DeviceCalls calls;
    // 20 up from the press at 5, so 60.
    QMouseEvent move = mouse(QEvent::MouseMove, -15);
    rig.point(rig.knob, rig.display);
    // The pair-key call draws the pair's knob and display but stores nothing under Track3_4 and
    // sends nothing.
    rig.work.rotateSendKnob(&move, "Track3_4", "Send2");
    rig.point(first, firstDisplay);
    // Same event again: the drag adds no further movement, so Track3 gets 60, not 80.
    rig.work.rotateSendKnob(&move, "Track3", "Send2");
    rig.point(second, secondDisplay);
    // And Track4 gets the same 60 with its text, and one message.
    rig.work.rotateSendKnob(&move, "Track4", "Send2");

    for (const QLabel *display : {&rig.display, &firstDisplay, &secondDisplay})
        QCOMPARE(display->text(), QString("-20dB")); // level 60
    for (const DialControlSend *knob : {&rig.knob, &first, &second})
        QCOMPARE(rig.picture(*knob), 9);
    QCOMPARE(dm.getSendLevel("Track3", "Send2"), uint16_t(60));
    QCOMPARE(dm.getSendLevel("Track4", "Send2"), uint16_t(60));
    QCOMPARE(dm.getSendValue("Track4", "Send2"), QString("-20dB"));
    QVERIFY(!isStored("Track3_4", "Send2_Level"));
    QCOMPARE(calls.of("set_send_ch"), QStringList({"4 3 5 2 1 -20", "4 4 5 2 1 -20"}));

    // A fourth call with the same event still adds nothing.
    rig.point(rig.knob, rig.display);
    // Even a fourth call with the event already used adds nothing.
    rig.work.rotateSendKnob(&move, "Track3", "Send2");
    QCOMPARE(dm.getSendLevel("Track3", "Send2"), uint16_t(60));
}

void TestDials::sendPressAloneDoesNothingVisible()
{
    SendRig rig;
    // The display gets a marker text so any write shows.
    rig.display.setText("untouched");
    DeviceCalls calls;
    QMouseEvent press = mouse(QEvent::MouseButtonPress, 3);
    // A press only arms the drag: no text, no picture, no store, no message.
    rig.work.pressSendKnob(&press, "Adat5", "Send4");
    QCOMPARE(rig.display.text(), QString("untouched"));
    QCOMPARE(rig.picture(), -1);
    QVERIFY(calls.lines.isEmpty());
    QVERIFY(!isStored("Adat5", "Send4_Level"));
}

void TestDials::returnDialUsesTheReturnLevel()
{
    // The return level starts at 64, "-18dB".
    dm.notifySendLevel("Master", "Return", 64, "-18dB");
    SendRig rig;
    QMouseEvent press = mouse(QEvent::MouseButtonPress, 0);
    rig.work.pressSendKnob(&press, "Master", "Return");
    DeviceCalls calls;
    QMouseEvent up = mouse(QEvent::MouseMove, -1);
    // The return dial uses "Master"/"Return": one up gives 65, shown as "-17dB".
    rig.work.rotateSendKnob(&up, "Master", "Return");
    QCOMPARE(dm.getReturnLevel(), uint16_t(65));
    QCOMPARE(dm.getReturnValue(), QString("-17dB"));
    // Master's Send4 reads 102 afterwards, not 65, so the return drag did not write it.
    QCOMPARE(dm.getSendLevel("Master", "Send4"), uint16_t(102));
    // The return goes out as set_return with -17 dB last.
    QCOMPARE(calls.of("set_return"), QStringList({"1 -17"}));
}

void TestDials::sendUpdateCopiesTheFourSends()
{
    const char *sends[] = {"Send1", "Send2", "Send3", "Send4"};
    // Track7's four sends at levels 20 to 23 with their texts, and the return at 90.
    for (int i = 0; i < 4; ++i)
        dm.notifySendLevel("Track7", sends[i], 20 + i, DialValues::sendLevelText(20 + i));
    dm.notifySendLevel("Master", "Return", 90, DialValues::sendLevelText(90));

    SendRig rig;
    rig.display.setText("untouched");
    DeviceCalls calls;
    // Copying to another track writes all four levels and texts and sends four set_send_ch. The
    // return level and message and the display are left as they were.
    rig.work.updateSendKnob("Track7", "Track8");
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(dm.getSendLevel("Track8", sends[i]), uint16_t(20 + i));
        QCOMPARE(dm.getSendValue("Track8", sends[i]), DialValues::sendLevelText(20 + i));
    }
    QCOMPARE(calls.of("set_send_ch").size(), 4);
    QVERIFY(calls.of("set_return").isEmpty());
    QCOMPARE(dm.getReturnLevel(), uint16_t(90));
    QCOMPARE(rig.display.text(), QString("untouched"));

    calls.clear();
    // A copy onto the same key still sends all four sends, giving dB -56, -54, -52 and -49 for
    // levels 20 to 23.
    rig.work.updateSendKnob("Track7", "Track7");
    QCOMPARE(calls.of("set_send_ch"),
             QStringList({"4 7 5 1 1 -56", "4 7 5 2 1 -54", "4 7 5 3 1 -52", "4 7 5 4 1 -49"}));
    QCOMPARE(dm.getSendLevel("Track7", "Send3"), uint16_t(22));
}

void TestDials::sendLoadShowsStoredLevel_data()
{
    QTest::addColumn<QString>("track");
    QTest::addColumn<QString>("send");
    // -1 stores nothing, so the defaults show: " inf " for a channel or the return, "  0dB" for
    // Master's sends.
    QTest::addColumn<int>("stored"); // -1: nothing stored
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("picture");
    QTest::newRow("channel default") << "Adat1"
                                     << "Send1" << -1 << " inf " << 0;
    QTest::newRow("master default") << "Master"
                                    << "Send2" << -1 << "  0dB" << 16;
    QTest::newRow("return default") << "Master"
                                    << "Return" << -1 << " inf " << 0;
    QTest::newRow("48") << "Track1"
                        << "Send1" << 48 << "-26dB" << 7;
    // Levels 49 and 50 fall between pictures; they take the pictures of 48 and 51.
    QTest::newRow("49 takes 48's picture") << "Track1"
                                           << "Send1" << 49 << "-26dB" << 7;
    QTest::newRow("50 takes 51's picture") << "Track1"
                                           << "Send1" << 50 << "-25dB" << 8;
    QTest::newRow("104") << "Track1"
                         << "Send1" << 104 << "  0dB" << 16;
    // Levels above the table show the top: "  6dB" on picture 20.
    QTest::newRow("above the table") << "Track1"
                                     << "Send2" << 300 << "  6dB" << 20;
    QTest::newRow("return above") << "Master"
                                  << "Return" << 1000 << "  6dB" << 20;
}

void TestDials::sendLoadShowsStoredLevel()
{
    QFETCH(QString, track);
    QFETCH(QString, send);
    QFETCH(int, stored);
    QFETCH(QString, text);
    QFETCH(int, picture);
    // Stored with the text "x", so what is shown must come from the level, not from the stored
    // text.
    if (stored >= 0)
        dm.notifySendLevel(track, send, stored, "x");

    SendRig rig;
    DeviceCalls calls;
    // A load draws but sends nothing.
    rig.work.loadSendKnob(track, send);
    QCOMPARE(rig.display.text(), text);
    QCOMPARE(rig.picture(), picture);
    QCOMPARE(rig.knob.size(), QSize(26, 26));
    QVERIFY(calls.lines.isEmpty());
}

// Every level's text reaches the unit as the dB number it shows.
void TestDials::sendTextsAreWhatTheUnitGets()
{
    DeviceCalls calls;
    // Each level is stored with its own text. The dB at the end of the message must be
    // sendLevelDb, with level 0 as -127.
    for (int level = 0; level <= DialValues::kSendLevelMax; ++level) {
        calls.clear();
        dm.notifySendLevel("Track10", "Send1", level, DialValues::sendLevelText(level));
        const int sent = calls.of("set_send_ch").value(0).section(' ', -1).toInt();
        QCOMPARE(sent, level == 0 ? -127 : DialValues::sendLevelDb(level));
    }
}

// The send dial and the store give the unit one level for every position:
// the level byte of the text the dial shows, minus infinity (-127) for " inf ".
void TestDials::sendDialAndStoreSendTheSameLevel()
{
    DeviceCalls calls;
    // 1000 is a sentinel no dB level takes, so "nothing sent" fails the comparison.
    auto lastLevel = [&calls] {
        const QStringList sent = calls.of("set_send_ch");
        return sent.isEmpty() ? 1000 : sent.last().section(' ', -1).toInt(); // 1000: none sent
    };
    SendRig rig;
    QMouseEvent press = mouse(QEvent::MouseButtonPress, 0);
    // Press at 0: a move to -level puts the dial on that level, one step from the previous one.
    rig.work.pressSendKnob(&press, "Track4", "Send2");
    // Up one level a pixel to the top, then down to 0 again: both ends and
    // every level between reach the unit from the dial.
    QVector<int> path;
    // Up through every level from 1 to the top, then down to 0, so both ends and every level
    // between are sent from the dial.
    for (int level = 1; level <= DialValues::kSendLevelMax; ++level)
        path << level;
    for (int level = DialValues::kSendLevelMax - 1; level >= 0; --level)
        path << level;
    for (int level : path) {
        calls.clear();
        QMouseEvent move = mouse(QEvent::MouseMove, -level);
        rig.work.rotateSendKnob(&move, "Track4", "Send2");
        const QString text = DialValues::sendLevelText(level);
        // The level byte of the dial's text, read signed, must match both the dial's message and
        // sendLevelDb.
        const int expected = int8_t(KnobTexts::sendLevelByte(text));
        QVERIFY2(lastLevel() == expected, qPrintable(QString::number(level)));
        QCOMPARE(DialValues::sendLevelDb(level), expected);

        calls.clear();
        // The store path for another track sends the same byte for the same level and text.
        dm.notifySendLevel("Track5", "Send2", level, text);
        QVERIFY2(lastLevel() == expected, qPrintable(QString::number(level)));
    }
    QCOMPARE(int8_t(KnobTexts::sendLevelByte(" inf ")), int8_t(-127));
    QCOMPARE(DialValues::sendLevelDb(0), -127);
}

// Which value of which message each dial kind sets, written from the unit's
// messages: set_eq "type channel on band gain frequency q", set_comp "type
// channel on threshold ratio attack release gain link".
void TestDials::everyKindReachesItsOwnUnitValue_data()
{
    // field indexes the space-split message: set_eq 0 type, 3 band, 4 gain, 5 frequency, 6 q;
    // set_comp 3 threshold to 7 gain.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name"); // the tests' dial family
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("band"); // 1..4; 0 for the compressor
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("unitValue"); // what position 100 gives
    using K = EqCompKnob;
    using DM = DataManager;
    const struct {
        K kind;
        const char *name;
        const char *message;
        int band;
        int field;
        int unitValue;
    } rows[] = {
        {K::Threshold, "threshold", "set_comp", 0, 3, DM::exchangeCompThreshold(100)},
        {K::Ratio, "ratio", "set_comp", 0, 4, DM::exchangeCompRatio(100)},
        {K::Attack, "attack", "set_comp", 0, 5, DM::exchangeCompAttack(100)},
        {K::Release, "release", "set_comp", 0, 6, DM::exchangeCompRelease(100)},
        {K::Gain, "make-up gain", "set_comp", 0, 7, DM::exchangeCompGain(100)},
        {K::LowGain, "low gain", "set_eq", 1, 4, DM::exchangeEqGain(100)},
        {K::LowFreq, "low freq", "set_eq", 1, 5, DM::exchangeEqLowFreq(100)},
        {K::LowMidGain, "low-mid gain", "set_eq", 2, 4, DM::exchangeEqGain(100)},
        {K::LowMidFreq, "low-mid freq", "set_eq", 2, 5, DM::exchangeEqMidFreq(100)},
        {K::LowMidQ, "low-mid Q", "set_eq", 2, 6, DM::exchangeEqMidq(100)},
        {K::HighMidGain, "high-mid gain", "set_eq", 3, 4, DM::exchangeEqGain(100)},
        {K::HighMidFreq, "high-mid freq", "set_eq", 3, 5, DM::exchangeEqMidFreq(100)},
        {K::HighMidQ, "high-mid Q", "set_eq", 3, 6, DM::exchangeEqMidq(100)},
        {K::HighGain, "high gain", "set_eq", 4, 4, DM::exchangeEqGain(100)},
        {K::HighFreq, "high freq", "set_eq", 4, 5, DM::exchangeEqHighFreq(100)},
    };
    // One row per knob kind, so a kind added to EqCompKnob without a row fails here.
    QCOMPARE(int(std::size(rows)), kEqCompKnobCount);
    for (const auto &r : rows) {
        QTest::newRow(r.name) << int(r.kind) << r.name << r.message << r.band << r.field
                              << r.unitValue;
    }
}

// A drag by kind stores under the kind's own keys (the named store reader
// sees it), sets the kind's own record field and sends the unit exactly that
// value of the band or compressor, the rest of the message unchanged.
void TestDials::everyKindReachesItsOwnUnitValue()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(QString, message);
    QFETCH(int, band);
    QFETCH(int, field);
    QFETCH(int, unitValue);
    const auto knob = EqCompKnob(kind);
    const Family &f = family(name);
    // Row 6 is Track7, with EQ on and unlinked and the compressor switched on, so messages go out.
    const uint8_t row = 6; // Track7
    switchEqOn(row, false);
    CompParameter cp = ChannelControl::compParam(row);
    cp.on = true;
    ChannelControl::setCompParam(row, cp);
    ChannelControl::selectedCh = "Track7";
    // Position 0 under Track7 gives the baseline message below.
    f.store("Track7", 0);

    // The message as position 0 gives it.
    DeviceCalls calls;
    // The setter takes the device track number, 7, not the row. It sends the one baseline message
    // of the kind's type.
    ChannelControl::setEqCompKnob(7, knob, 0);
    const QStringList before = calls.of(message);
    QCOMPARE(before.size(), 1);

    calls.clear();
    DialRig rig;
    QMouseEvent press = mouse(QEvent::MouseButtonPress, 0);
    // Press and move are dispatched by kind, not by a named handler; 100 up from 0.
    rig.work.pressKnob(knob, &press);
    QMouseEvent move = mouse(QEvent::MouseMove, -100);
    rig.work.rotateKnob(knob, &move);

    QCOMPARE(f.read("Track7"), 100);
    // The kind-based store reader sees the same position as the family's named one.
    QCOMPARE(int(dm.getEqCompKnobPosition("Track7", knob)), 100);
    QCOMPARE(recordField(name, row), 100);
    const QStringList sent = calls.of(message);
    QCOMPARE(sent.size(), 1);
    QStringList expected = before.first().split(' ');
    if (band)
        QCOMPARE(expected.at(3).toInt(), band);
    // Only the kind's own field is replaced; the rest of the message must match the baseline.
    expected[field] = QString::number(unitValue);
    QCOMPARE(sent.first(), expected.join(' '));
}

// The store's records of a key: its switches, its device track number and
// the 15 positions, each in its own field.
void TestDials::storeBuildsTheRecordsOfAKey()
{
    // Distinct positions 10 to 24, in table order, so a field mix-up between families shows.
    int position = 10;
    for (const Family &f : families()) {
        if (!isReverb(f))
            f.store("Adat3", position++);
    }
    // The EQ on, compressor on and low-cut switches are stored for Adat3.
    dm.notifyTrackEq("Adat3", true);
    dm.notifyTrackComp("Adat3", true);
    dm.notifyEqLowCutFilter("Adat3", true);
    const EqParameter eq = dm.getEqRecord("Adat3");
    const CompParameter cp = dm.getCompRecord("Adat3");
    QVERIFY(eq.on && !eq.linked && eq.lowCut);
    QVERIFY(cp.on && !cp.linked);
    // Both records carry Adat3's device track number, 15.
    QCOMPARE(int(eq.chNum), 15);
    QCOMPARE(int(cp.chNum), 15);
    // Placed in row 14 so recordField can read every position back.
    ChannelControl::setEqParam(14, eq);
    ChannelControl::setCompParam(14, cp);
    position = 10;
    for (const Family &f : families()) {
        if (!isReverb(f))
            QVERIFY2(recordField(f.name, 14) == position++, f.name);
    }

    // Nothing stored: the defaults; a pair key has no device track number.
    const EqParameter fresh = dm.getEqRecord("Adat5_6");
    // A pair key carries NO_TRACK_NUM and, with nothing stored, defaults: EQ off, no low cut, high
    // gain 61, low freq 20, threshold 127.
    QCOMPARE(int(fresh.chNum), int(NO_TRACK_NUM));
    QVERIFY(!fresh.on && !fresh.lowCut);
    QCOMPARE(int(fresh.highGain), 61);
    QCOMPARE(int(fresh.lowFreq), 20);
    QCOMPARE(int(dm.getCompRecord("Adat5_6").threshold), 127);
}

// QTEST_MAIN builds the application and runs TestDials's slots. The moc include is needed because
// the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestDials)
#include "tst_dials.moc"
