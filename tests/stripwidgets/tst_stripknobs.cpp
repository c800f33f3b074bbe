// Fader and pan knobs: the drag arithmetic, the texts and pictures, and what
// the handlers store and send, driven by synthetic mouse events with
// fractional screen positions (whole pixels, halves rounded up).
#include "channelcontrol.h"
#include "fader.h"
#include "pancontrol.h"
#include "panelstate.h"
#include "stripfixture.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QSharedPointer>
#include <QSignalSpy>
#include <QtTest>

// The knobs' press and move signals carry the event; the spies read it back.
Q_DECLARE_METATYPE(QMouseEvent *)

namespace {

// The local position is fixed, so only the screen position moves the knobs. A release reports no
// held button, because the left button has just come up.
void sendMouse(QWidget *w, QEvent::Type type, QPointF screen)
{
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(3.5, 4.5), screen, Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// What the main window does for one fader: its three slots fill the working
// object's context and call the handlers.
struct FaderRig {
    // The page parents the knob and display, which are freed with it. Because page is declared
    // before cc, cc is destroyed first.
    QWidget page;
    fader *knob = new fader(&page);
    QLabel *display = new QLabel(&page);
    ChannelControl cc{nullptr};

    FaderRig(kTrackType type, const QString &key)
    {
        // A press records the type and key. ODD and EVEN strips fill trackKey, and every other
        // type fills stTrackKey. The knob and display are filled only by the move and double-click
        // slots, through fill.
        QObject::connect(knob, &fader::Faderknob_Pressed, knob, [this, type, key](QMouseEvent *e) {
            cc.trackType = type;
            (type == TRACK_TYPE_ODD || type == TRACK_TYPE_EVEN ? cc.trackKey : cc.stTrackKey) = key;
            cc.faderKnob_Pressed(e);
        });
        QObject::connect(knob, &fader::Faderknob_Moved, knob, [this, type](QMouseEvent *e) {
            fill(type);
            cc.faderKnob_Moved(e);
        });
        QObject::connect(knob, &fader::Faderknob_DoubleClicked, knob, [this, type] {
            fill(type);
            cc.faderKnob_DoubleClicked();
        });
    }
    void fill(kTrackType type)
    {
        cc.trackType = type;
        cc.faderKnobLabel = knob;
        cc.faderDisplayLabel = display;
    }
    // Only y drives the fader, so x stays fixed at 500.25.
    void press(qreal y) { sendMouse(knob, QEvent::MouseButtonPress, QPointF(500.25, y)); }
    void move(qreal y) { sendMouse(knob, QEvent::MouseMove, QPointF(500.25, y)); }
    void doubleClick() { sendMouse(knob, QEvent::MouseButtonDblClick, QPointF(500.25, 0)); }
};

// One channel's two pan knobs (single-channel page and stereo page) with their
// displays, wired as the main window wires them.
struct PanRig {
    QWidget page;
    PanControl *knob = new PanControl(&page);
    PanControl *knobSt = new PanControl(&page);
    QLabel *display = new QLabel(&page);
    QLabel *displaySt = new QLabel(&page);
    ChannelControl cc{nullptr};

    PanRig(kTrackType type, const QString &key)
    {
        // Both knobs share the same three handlers, so a drag on either one updates both knobs and
        // both displays.
        for (PanControl *k : {knob, knobSt}) {
            QObject::connect(k, &PanControl::panknob_Pressed, k, [this, type, key](QMouseEvent *e) {
                cc.trackType = type;
                cc.trackKey = key;
                cc.panKnob_Pressed(e);
            });
            QObject::connect(k, &PanControl::panknob_Moved, k, [this, type](QMouseEvent *e) {
                fill(type);
                cc.panKnob_Moved(e);
            });
            QObject::connect(k, &PanControl::panknob_DoubleClicked, k, [this, type] {
                fill(type);
                cc.panKnob_DoubleClicked();
            });
        }
    }
    void fill(kTrackType type)
    {
        cc.trackType = type;
        cc.panKnobLabel = knob;
        cc.panKnobLabelSt = knobSt;
        cc.panDisplayLabel = display;
        cc.panDisplayLabelSt = displaySt;
    }
    void press(qreal x, PanControl *on = nullptr)
    {
        // Only x drives the pan, so y stays fixed. on defaults to the single-channel knob.
        sendMouse(on ? on : knob, QEvent::MouseButtonPress, QPointF(x, 80.5));
    }
    void move(qreal x, PanControl *on = nullptr)
    {
        sendMouse(on ? on : knob, QEvent::MouseMove, QPointF(x, 80.5));
    }
    // The knob's x coordinate is the pan position itself, as panRanges checks with QRect(pos, 336,
    // 16, 12).
    int position() const { return knob->geometry().x(); }
};

// showsPicture checks these two pictures: the first at the centre of either range, the second
// everywhere else.
const QString kPan = QStringLiteral(":Resource/track/PAN.png");
const QString kPanOff = QStringLiteral(":Resource/track/PAN_c.png");

} // namespace

class TestStripKnobs : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void widgetSignals_data();
    void widgetSignals();
    void mouseEventsBecomeSignals_data();
    void mouseEventsBecomeSignals();

    void faderTextTable();
    void faderText_data();
    void faderText();
    void faderTextIsWellFormed();
    void faderArithmetic_data();
    void faderArithmetic();
    void faderDragRoundsAndStores();
    void faderDragClampsWithoutMemory();
    void faderFastDragUpStopsAtTop();
    void faderStartsFromStoredPosition_data();
    void faderStartsFromStoredPosition();
    void faderDoubleClick_data();
    void faderDoubleClick();
    void faderMoveAtEndStillStores();

    void panText_data();
    void panText();
    void panArithmetic_data();
    void panArithmetic();
    void panLargeLeftStepIgnored();
    void panRanges_data();
    void panRanges();
    void panCentrePicture_data();
    void panCentrePicture();
    void panStereoKnobMovesBoth();
    void panLeftScreenDrag();
    void panDoubleClick();
    void panPressReleaseStoresNothing();
    void missingKnobOrDisplayIsSkipped();

private:
    DeviceCalls calls;
};

void TestStripKnobs::init()
{
    // Runs before every test function, so values stored and sends recorded by one test cannot
    // change the next.
    clearSettings();
    resetPanelState();
    calls.clear();
}

// --- The widgets ------------------------------------------------------------------

void TestStripKnobs::widgetSignals_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QStringList>("signalList");
    QTest::newRow("fader") << "fader"
                           << QStringList({"Faderknob_Pressed(QMouseEvent*)",
                                           "Faderknob_Moved(QMouseEvent*)",
                                           "Faderknob_DoubleClicked()"});
    QTest::newRow("pan") << "PanControl"
                         << QStringList({"panknob_Pressed(QMouseEvent*)",
                                         "panknob_Moved(QMouseEvent*)", "panknob_Released()",
                                         "panknob_DoubleClicked()"});
}

// The main window connects to these by name and argument type; their order is
// the declaration order.
void TestStripKnobs::widgetSignals()
{
    QFETCH(QString, widget);
    QFETCH(QStringList, signalList);
    const QMetaObject &meta =
        widget == QLatin1String("fader") ? fader::staticMetaObject : PanControl::staticMetaObject;
    QCOMPARE(QString::fromLatin1(meta.className()), widget);
    QCOMPARE(QString::fromLatin1(meta.superClass()->className()), QStringLiteral("QLabel"));
    QCOMPARE(ownMethods(meta, QMetaMethod::Signal), signalList);
    QVERIFY(ownMethods(meta, QMetaMethod::Slot).isEmpty());
}

void TestStripKnobs::mouseEventsBecomeSignals_data()
{
    QTest::addColumn<bool>("isFader");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("signalName"); // empty: no signal
    QTest::addColumn<bool>("carriesEvent");
    QTest::newRow("fader press") << true << int(QEvent::MouseButtonPress) << "Faderknob_Pressed"
                                 << true;
    QTest::newRow("fader move") << true << int(QEvent::MouseMove) << "Faderknob_Moved" << true;
    QTest::newRow("fader double click")
        << true << int(QEvent::MouseButtonDblClick) << "Faderknob_DoubleClicked" << false;
    QTest::newRow("fader release") << true << int(QEvent::MouseButtonRelease) << "" << false;
    QTest::newRow("pan press") << false << int(QEvent::MouseButtonPress) << "panknob_Pressed"
                               << true;
    QTest::newRow("pan move") << false << int(QEvent::MouseMove) << "panknob_Moved" << true;
    QTest::newRow("pan release") << false << int(QEvent::MouseButtonRelease) << "panknob_Released"
                                 << false;
    QTest::newRow("pan double click")
        << false << int(QEvent::MouseButtonDblClick) << "panknob_DoubleClicked" << false;
}

// Each mouse event gives exactly its one signal, with the event itself where
// the signal carries one, and is not passed on to QLabel (which would ignore
// it and let it reach the strip behind the knob).
void TestStripKnobs::mouseEventsBecomeSignals()
{
    QFETCH(bool, isFader);
    QFETCH(int, type);
    QFETCH(QString, signalName);
    QFETCH(bool, carriesEvent);
    // Registering the type lets QSignalSpy keep the QMouseEvent pointer arguments.
    qRegisterMetaType<QMouseEvent *>();
    QWidget page;
    QLabel *knob = isFader ? static_cast<QLabel *>(new fader(&page)) : new PanControl(&page);
    // Without mouse tracking, a knob gets move events only while a button is held.
    QVERIFY(!knob->hasMouseTracking());
    const QMetaObject *meta = knob->metaObject();
    QList<QSharedPointer<QSignalSpy>> spies;
    QStringList names;
    // Starting at methodOffset takes only the knob class's own signals, not QLabel's. spies and
    // names stay parallel lists.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod m = meta->method(i);
        if (m.methodType() != QMetaMethod::Signal)
            continue;
        spies << QSharedPointer<QSignalSpy>::create(knob, m);
        names << QString::fromLatin1(m.name());
    }
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(QEvent::Type(type), QPointF(2, 2), QPointF(40, 50), Qt::LeftButton, held,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(knob, &e);
    // The fader leaves its release to QLabel.
    QCOMPARE(e.isAccepted(), !signalName.isEmpty());
    for (int i = 0; i < spies.size(); ++i) {
        // The matching signal fires exactly once and every other own signal does not fire. With an
        // empty signalName, none fire.
        QCOMPARE(spies[i]->count(), names[i] == signalName ? 1 : 0);
        if (names[i] == signalName && carriesEvent)
            QCOMPARE(spies[i]->at(0).at(0).value<QMouseEvent *>(), &e);
    }
}

// --- Fader --------------------------------------------------------------------

// Every position of the travel against the dB runs of the fader law: (dB,
// positions) pairs from the top, 999 for "-infinity".
void TestStripKnobs::faderTextTable()
{
    // There are 102 positions from 352 to 453. The runs must add up to that, which is checked
    // below.
    QList<QPair<int, int>> runs = {{6, 2}, {5, 2}, {4, 2}, {3, 2}, {2, 2}, {1, 3}, {0, 2}};
    for (int db = -1; db >= -10; --db)
        runs.append({db, 2});
    // -11 .. -20 alternate one and two positions, starting with one.
    for (int db = -11; db >= -20; --db)
        runs.append({db, (db % 2) ? 1 : 2});
    runs +=
        {{-21, 1}, {-22, 2}, {-23, 2}, {-24, 1}, {-25, 2}, {-26, 1}, {-27, 2}, {-28, 2}, {-29, 1}};
    for (int db = -30; db >= -41; --db)
        runs.append({db, 1});
    // This list skips -42, -47, -52 and -57, and the loop below starts at -64. Those levels never
    // appear as text.
    for (int db : {-43, -44, -45, -46, -48, -49, -50, -51, -53, -54, -55, -56, -58, -59, -60})
        runs.append({db, 1});
    // These are nine levels: -64, -68, and so on down to -96, one position each.
    for (int db = -64; db >= -96; db -= 4)
        runs.append({db, 1});
    runs.append({999, 2});

    QStringList expected;
    for (const auto &run : runs) {
        // The number is right-aligned in three characters, so 6 becomes "  6 dB" and -4 becomes "
        // -4 dB".
        const QString text = run.first == 999
                                 ? QStringLiteral("-infinity")
                                 : QStringLiteral("%1 dB").arg(run.first, 3, 10, QLatin1Char(' '));
        for (int i = 0; i < run.second; ++i)
            expected << text;
    }
    QCOMPARE(expected.size(), 102);
    fader f(nullptr);
    QLabel display;
    // Every position is checked in order. Index 0 of expected is position 352.
    for (int pos = 352; pos <= 453; ++pos)
        QCOMPARE(f.setFaderValue(&display, pos), expected.at(pos - 352));
}

void TestStripKnobs::faderText_data()
{
    QTest::addColumn<int>("pos");
    QTest::addColumn<QString>("text");
    const QList<QPair<int, const char *>> rows = {
        {352, "  6 dB"},
        {353, "  6 dB"},
        {354, "  5 dB"},
        {361, "  2 dB"},
        {362, "  1 dB"},
        {363, "  1 dB"},
        {364, "  1 dB"},
        {365, "  0 dB"},
        {366, "  0 dB"},
        {367, " -1 dB"},
        {386, "-10 dB"},
        {387, "-11 dB"},
        {388, "-12 dB"},
        {389, "-12 dB"},
        {401, "-20 dB"},
        {402, "-21 dB"},
        {415, "-29 dB"},
        {416, "-30 dB"},
        {427, "-41 dB"},
        {428, "-43 dB"},
        {431, "-46 dB"},
        {432, "-48 dB"},
        {439, "-56 dB"},
        {440, "-58 dB"},
        {442, "-60 dB"},
        {443, "-64 dB"},
        {444, "-68 dB"},
        {451, "-96 dB"},
        {452, "-infinity"},
        {453, "-infinity"},
        // Outside the travel (no caller does it): the nearest end's text.
        {351, "  6 dB"},
        {-1, "  6 dB"},
        {454, "-infinity"},
        {70000, "-infinity"},
    };
    // Each row is named after its position, so a failure shows which position failed.
    for (const auto &r : rows)
        QTest::addRow("%d", r.first) << r.first << QString::fromLatin1(r.second);
}

void TestStripKnobs::faderText()
{
    QFETCH(int, pos);
    QFETCH(QString, text);
    fader f(nullptr);
    QLabel display;
    QCOMPARE(f.setFaderValue(&display, pos), text);
    QCOMPARE(display.text(), text);
}

// Every text is what the store parses: six characters, a number right-aligned
// in three, " dB"; the level never rises as the knob goes down.
void TestStripKnobs::faderTextIsWellFormed()
{
    // previous starts at 7, above the top's 6, so the first step passes. The loop stops before
    // 452, because the two "-infinity" positions carry no number to parse.
    int previous = 7;
    for (int pos = fader::kTop; pos < 452; ++pos) {
        const QString text = fader::dbText(pos);
        QCOMPARE(text.size(), 6);
        QVERIFY2(text.endsWith(QLatin1String(" dB")), qPrintable(text));
        bool ok = false;
        // The first three characters hold the right-aligned number, for example " -4" parses to
        // -4.
        const int db = text.left(3).trimmed().toInt(&ok);
        QVERIFY2(ok, qPrintable(text));
        QVERIFY2(db <= previous, qPrintable(QStringLiteral("%1 at %2").arg(text).arg(pos)));
        previous = db;
    }
}

void TestStripKnobs::faderArithmetic_data()
{
    QTest::addColumn<int>("pos");
    QTest::addColumn<int>("pressY");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("result");
    // The result is the position plus the screen step: 365 + (110 − 100) = 375. An upward step of
    // 5 gives 360. Results clamp to the range 352 to 453.
    QTest::newRow("down") << 365 << 100 << 110 << 375;
    QTest::newRow("up") << 365 << 100 << 95 << 360;
    QTest::newRow("above top") << 360 << 100 << 80 << 352;
    QTest::newRow("below bottom") << 450 << 100 << 120 << 453;
    // As uint16, -5 and -3 become 65531 and 65533. Their difference is still 2 down, giving 367. A
    // press at 3 with a move to -4 gives 7 up, giving 358.
    QTest::newRow("negative screen y, down") << 365 << -5 << -3 << 367;
    QTest::newRow("negative screen y, up") << 365 << 3 << -4 << 358;
    QTest::newRow("400 up in one step") << 365 << 900 << 500 << 352;
    // A y of 40000 is more than 32767 below the press. The expected result is the top, 352, as for
    // an upward step, not the bottom.
    QTest::newRow("upward past the 16-bit range") << 453 << 0 << 40000 << 352;
}

void TestStripKnobs::faderArithmetic()
{
    QFETCH(int, pos);
    QFETCH(int, pressY);
    QFETCH(int, y);
    QFETCH(int, result);
    fader f(nullptr);
    uint16_t p = uint16_t(pos);
    // calFaderPosition updates p in place from the previous and the new screen y.
    f.calFaderPosition(&p, uint16_t(pressY), uint16_t(y));
    QCOMPARE(int(p), result);
}

void TestStripKnobs::faderDragRoundsAndStores()
{
    FaderRig rig(TRACK_TYPE_ODD, QStringLiteral("Track3"));
    rig.press(100.5); // 101
    rig.move(110.4);  // 110: nine down
    QCOMPARE(rig.knob->geometry(), QRect(12, 374, 20, 30));
    QCOMPARE(rig.display->text(), QStringLiteral(" -4 dB"));
    // Each move stores the position and the text under the track key and sends one set_fader call.
    QCOMPARE(dm.getTrackFaderPosition(QStringLiteral("Track3")), uint16_t(374));
    QCOMPARE(dm.getTrackFaderValue(QStringLiteral("Track3")), QStringLiteral(" -4 dB"));
    QCOMPARE(calls.of(QStringLiteral("set_fader")), QStringList{QStringLiteral("4 3 252")});

    // Halves round up also left of and above the primary screen: -0.5 is 0,
    // -2.5 is -2, so this is two up, not three.
    rig.press(-0.5);
    // The second press resumes from the stored 374, not from 365.
    rig.move(-2.5);
    QCOMPARE(rig.knob->geometry().y(), 372);
    rig.move(-3.5); // -3: one more up
    QCOMPARE(rig.knob->geometry().y(), 371);
    QCOMPARE(rig.display->text(), QStringLiteral(" -3 dB"));
}

void TestStripKnobs::faderDragClampsWithoutMemory()
{
    FaderRig rig(TRACK_TYPE_EVEN, QStringLiteral("Adat2"));
    rig.press(200);
    rig.move(170); // 30 up from 365: stops at the top
    QCOMPARE(rig.knob->geometry(), QRect(71, 352, 20, 30));
    QCOMPARE(rig.display->text(), QStringLiteral("  6 dB"));
    // The overshoot past the top is not remembered. The step is measured from the last event's y,
    // 170, so 171 is one below 352. If the step were measured from the press at 200, the knob
    // would stay at the top.
    rig.move(171); // one back down moves at once
    QCOMPARE(rig.knob->geometry().y(), 353);
    rig.move(400); // far down: minus infinity
    QCOMPARE(rig.knob->geometry().y(), 453);
    QCOMPARE(rig.display->text(), QStringLiteral("-infinity"));
    rig.move(399);
    QCOMPARE(rig.knob->geometry().y(), 452);
    QCOMPARE(rig.display->text(), QStringLiteral("-infinity"));
    QCOMPARE(calls.of(QStringLiteral("set_fader")).last(), QStringLiteral("4 14 129"));
}

void TestStripKnobs::faderFastDragUpStopsAtTop()
{
    FaderRig rig(TRACK_TYPE_ODD, QStringLiteral("Track1"));
    rig.press(1000);
    // A 400-pixel step in one event still clamps at the top. It does not wrap to the bottom.
    rig.move(600); // 400 up in one event
    QCOMPARE(rig.knob->geometry().y(), 352);
    QCOMPARE(rig.display->text(), QStringLiteral("  6 dB"));
    QCOMPARE(dm.getTrackFaderPosition(QStringLiteral("Track1")), uint16_t(352));
}

void TestStripKnobs::faderStartsFromStoredPosition_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("stored"); // 0: nothing stored
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("text");
    // With nothing stored, a channel starts at 365 (0 dB) and the master at 453 (-infinity).
    QTest::newRow("channel, nothing stored") << 0 << "Track5" << 0 << 12 << 365 << "  0 dB";
    QTest::newRow("master, nothing stored") << 3 << "Master" << 0 << 26 << 453 << "-infinity";
    QTest::newRow("pair, stored") << 2 << "Track1_2" << 400 << 35 << 400 << "-20 dB";
    QTest::newRow("channel, stored") << 1 << "Spdif2" << 352 << 71 << 352 << "  6 dB";
}

// A zero move after the press shows where the drag starts; a linked strip and
// the master store under their own keys.
void TestStripKnobs::faderStartsFromStoredPosition()
{
    QFETCH(int, type);
    QFETCH(QString, key);
    QFETCH(int, stored);
    QFETCH(int, x);
    QFETCH(int, start);
    QFETCH(QString, text);
    if (stored)
        dm.notifyTrackFader(key, stored, fader::dbText(stored));
    FaderRig rig(kTrackType(type), key);
    // x is set by hand, so the expected rectangle shows the handler keeps x and changes only y.
    rig.knob->setGeometry(x, 365, 20, 30);
    rig.press(50.5);
    // 50.5 rounds to 51 and 50.7 also rounds to 51. That zero step shows, and stores, the starting
    // position.
    rig.move(50.7);
    QCOMPARE(rig.knob->geometry(), QRect(x, start, 20, 30));
    QCOMPARE(rig.display->text(), text);
    QCOMPARE(int(dm.getTrackFaderPosition(key)), start);
    QCOMPARE(dm.getTrackFaderValue(key), text);
}

void TestStripKnobs::faderDoubleClick_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("x");
    QTest::addColumn<QStringList>("sends");
    // The master and a pair send twice, a single channel once.
    QTest::newRow("master") << 3 << "Master" << 26 << QStringList{"2 1 0", "2 2 0"};
    QTest::newRow("pair") << 2 << "Adat7_8" << 35 << QStringList{"4 19 0", "4 20 0"};
    QTest::newRow("channel") << 0 << "Track9" << 12 << QStringList{"4 9 0"};
}

void TestStripKnobs::faderDoubleClick()
{
    QFETCH(int, type);
    QFETCH(QString, key);
    QFETCH(int, x);
    QFETCH(QStringList, sends);
    // A stored 420 proves the double-click resets the knob. Clearing the calls leaves only the
    // double-click's sends to compare.
    dm.notifyTrackFader(key, 420, QStringLiteral("-34 dB"));
    calls.clear();
    FaderRig rig(kTrackType(type), key);
    // The press is needed because only the press slot sets the key that the double-click handler
    // then uses.
    rig.press(10);
    rig.doubleClick();
    QCOMPARE(rig.knob->geometry(), QRect(x, 365, 20, 30));
    QCOMPARE(rig.display->text(), QStringLiteral("  0 dB"));
    QCOMPARE(int(dm.getTrackFaderPosition(key)), 365);
    QCOMPARE(dm.getTrackFaderValue(key), QStringLiteral("  0 dB"));
    QCOMPARE(calls.of(QStringLiteral("set_fader")), sends);
}

void TestStripKnobs::faderMoveAtEndStillStores()
{
    FaderRig rig(TRACK_TYPE_STEREO, QStringLiteral("Track5_6"));
    // The pair starts at 365. A move to -50 is 50 up, clamped to 352. The move to -60 is 10 more
    // up and the knob stays put. The last move is a zero step.
    rig.press(0);
    rig.move(-50);
    rig.move(-60);
    rig.move(-60);
    // Three moves, three stores, each sent to both channels of the pair.
    QCOMPARE(calls.of(QStringLiteral("set_fader")).size(), 6);
    QCOMPARE(int(dm.getTrackFaderPosition(QStringLiteral("Track5_6"))), 352);
}

// --- Pan ------------------------------------------------------------------------

void TestStripKnobs::panText_data()
{
    QTest::addColumn<int>("pos");
    QTest::addColumn<QString>("text");
    // There are two ranges: 0 to 40 for the first, centred on 20, and 59 to 99 for the second,
    // centred on 79. Positions between and beyond them read "Error".
    const QList<QPair<int, const char *>> rows = {
        {0, "L20"},  {1, "L19"},    {19, "L1"},    {20, "C"},      {21, "R1"},
        {40, "R20"}, {41, "Error"}, {58, "Error"}, {59, "L20"},    {78, "L1"},
        {79, "C"},   {80, "R1"},    {99, "R20"},   {100, "Error"}, {-1, "Error"},
    };
    for (const auto &r : rows)
        QTest::addRow("%d", r.first) << r.first << QString::fromLatin1(r.second);
}

void TestStripKnobs::panText()
{
    QFETCH(int, pos);
    QFETCH(QString, text);
    QCOMPARE(ChannelControl::calPanExchangeValue(short(pos)), text);
}

void TestStripKnobs::panArithmetic_data()
{
    QTest::addColumn<int>("pos");
    QTest::addColumn<int>("pressX");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("result");
    QTest::newRow("right") << 20 << 100 << 107 << 27;
    QTest::newRow("left") << 20 << 100 << 93 << 13;
    QTest::newRow("left to zero") << 5 << 100 << 95 << 0;
    // A left step larger than the position is dropped whole. It is not clamped to 0.
    QTest::newRow("left beyond zero ignored") << 5 << 100 << 90 << 5;
    // The arithmetic alone sets no right-hand limit (99 + 50 = 149). The handlers clamp, as
    // panRanges shows.
    QTest::newRow("no upper limit") << 99 << 0 << 50 << 149;
    // As uint16, 5 and -10 give a step of -15, so 30 becomes 15.
    QTest::newRow("left across screen x 0") << 30 << 5 << -10 << 15;
    QTest::newRow("left on a left screen") << 30 << -10 << -20 << 20;
    QTest::newRow("right on a left screen") << 30 << -20 << -10 << 40;
}

void TestStripKnobs::panArithmetic()
{
    QFETCH(int, pos);
    QFETCH(int, pressX);
    QFETCH(int, x);
    QFETCH(int, result);
    PanControl p(nullptr);
    uint16_t v = uint16_t(pos);
    p.calPanPosition(&v, uint16_t(pressX), uint16_t(x));
    QCOMPARE(int(v), result);
}

void TestStripKnobs::panLargeLeftStepIgnored()
{
    dm.notifyTrackPan(QStringLiteral("Track1"), 5, QStringLiteral("L15"));
    PanRig rig(TRACK_TYPE_ODD, QStringLiteral("Track1"));
    // The stored 5 is where this drag starts.
    rig.press(200.5); // 201
    rig.move(191.4);  // 191: ten left, more than the position
    QCOMPARE(rig.position(), 5);
    QCOMPARE(rig.display->text(), QStringLiteral("L15"));
    // The ignored event still becomes the reference, so 190 is one left of 191. Five one-pixel
    // steps take the knob from 5 to 0.
    for (int x = 190; x >= 186; --x)
        rig.move(x);
    QCOMPARE(rig.position(), 0);
    QCOMPARE(rig.display->text(), QStringLiteral("L20"));
    // At 0, even a one-pixel left step is larger than the position, so it is ignored.
    rig.move(185);
    QCOMPARE(rig.position(), 0);
    QCOMPARE(dm.getTrackPanValue(QStringLiteral("Track1")), QStringLiteral("L20"));
    QCOMPARE(calls.of(QStringLiteral("set_pan")).last(), QStringLiteral("4 1 129"));
}

void TestStripKnobs::panRanges_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("pos");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("send");
    // The rows show that an ODD strip uses the first range and an EVEN strip the second. Both
    // start at their centre.
    QTest::newRow("second, far left") << 1 << "Adat2" << -300 << 59 << "L20"
                                      << "4 14 129";
    QTest::newRow("second, far right") << 1 << "Adat2" << 300 << 99 << "R20"
                                       << "4 14 127";
    QTest::newRow("first, far right") << 0 << "Track7" << 300 << 40 << "R20"
                                      << "4 7 127";
    QTest::newRow("first, far left") << 0 << "Track7" << -15 << 5 << "L15"
                                     << "4 7 161";
    QTest::newRow("second, half right") << 1 << "Spdif2" << 10 << 89 << "R10"
                                        << "4 12 64";
}

// A drag from the centre; travel beyond an end is lost, the knob stays there.
void TestStripKnobs::panRanges()
{
    QFETCH(int, type);
    QFETCH(QString, key);
    QFETCH(int, dx);
    QFETCH(int, pos);
    QFETCH(QString, text);
    QFETCH(QString, send);
    PanRig rig(kTrackType(type), key);
    // Steps of at most seven pixels: a single large leftward step is ignored.
    rig.press(1000.5);
    // Each step is at most 7 pixels toward dx, so no single left step can exceed the position
    // until the left end is reached.
    for (int done = 0; done != dx;) {
        done += qBound(-7, dx - done, 7);
        // 1000.5 + done rounds to 1001 + done, which keeps each move in line with the press at
        // 1001.
        rig.move(1000.5 + done);
    }
    QCOMPARE(rig.position(), pos);
    // Only x moves. The knob's y and size stay at 336 and 16 by 12.
    QCOMPARE(rig.knob->geometry(), QRect(pos, 336, 16, 12));
    QCOMPARE(rig.display->text(), text);
    QCOMPARE(int(dm.getTrackPanPosition(key, kTrackType(type))), pos);
    QCOMPARE(dm.getTrackPanValue(key), text);
    QCOMPARE(calls.of(QStringLiteral("set_pan")).last(), send);
}

void TestStripKnobs::panCentrePicture_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("dx");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("picture");
    // A zero move still redraws the display and the picture from the start position.
    QTest::newRow("first at 20") << 0 << 0 << "C" << kPan;
    QTest::newRow("first at 21") << 0 << 1 << "R1" << kPanOff;
    QTest::newRow("first at 19") << 0 << -1 << "L1" << kPanOff;
    QTest::newRow("second at 79") << 1 << 0 << "C" << kPan;
    QTest::newRow("second at 80") << 1 << 1 << "R1" << kPanOff;
}

void TestStripKnobs::panCentrePicture()
{
    QFETCH(int, type);
    QFETCH(int, dx);
    QFETCH(QString, text);
    QFETCH(QString, picture);
    PanRig rig(kTrackType(type), QStringLiteral("Track4"));
    rig.press(10);
    rig.move(10 + dx);
    QCOMPARE(rig.display->text(), text);
    // Both knobs switch pictures together, even though only the single-channel knob was dragged.
    QVERIFY(showsPicture(rig.knob, picture));
    QVERIFY(showsPicture(rig.knobSt, picture));
}

void TestStripKnobs::panStereoKnobMovesBoth()
{
    PanRig rig(TRACK_TYPE_EVEN, QStringLiteral("Track2"));
    // The drag is on the stereo knob. EVEN starts at 79, and 5 left gives 74 on both knobs.
    rig.press(40, rig.knobSt);
    rig.move(35, rig.knobSt);
    QCOMPARE(rig.knob->geometry(), QRect(74, 336, 16, 12));
    QCOMPARE(rig.knobSt->geometry(), QRect(74, 336, 16, 12));
    QCOMPARE(rig.display->text(), QStringLiteral("L5"));
    QCOMPARE(rig.displaySt->text(), QStringLiteral("L5"));
}

// A drag on a screen left of the primary one (negative x) moves by the real
// step; unsigned comparison would throw the knob to the right end.
void TestStripKnobs::panLeftScreenDrag()
{
    PanRig rig(TRACK_TYPE_ODD, QStringLiteral("Track9"));
    // -100.5 rounds up to -100, and -103.2 rounds to -103.
    rig.press(-100.5); // -100
    rig.move(-103.2);  // -103: three left
    QCOMPARE(rig.position(), 17);
    QCOMPARE(rig.display->text(), QStringLiteral("L3"));
    rig.move(-101.5); // -101: two right
    QCOMPARE(rig.position(), 19);
    // The new press resumes from the stored 19.
    rig.press(2);
    rig.move(-1); // across x 0, three left
    QCOMPARE(rig.position(), 16);
}

void TestStripKnobs::panDoubleClick()
{
    dm.notifyTrackPan(QStringLiteral("Adat8"), 90, QStringLiteral("R11"));
    PanRig rig(TRACK_TYPE_EVEN, QStringLiteral("Adat8"));
    rig.press(10);
    // This drag moves the stored 90 to 92. The double-click must still return the knob to 79.
    rig.move(12);
    calls.clear();
    // A double-click on the stereo knob centres both knobs and sends once.
    sendMouse(rig.knobSt, QEvent::MouseButtonDblClick, QPointF(12, 0));
    QCOMPARE(rig.knob->geometry(), QRect(79, 336, 16, 12));
    QCOMPARE(rig.knobSt->geometry(), QRect(79, 336, 16, 12));
    QCOMPARE(rig.display->text(), QStringLiteral("C"));
    QCOMPARE(rig.displaySt->text(), QStringLiteral("C"));
    QVERIFY(showsPicture(rig.knob, kPan));
    QVERIFY(showsPicture(rig.knobSt, kPan));
    QCOMPARE(int(dm.getTrackPanPosition(QStringLiteral("Adat8"), TRACK_TYPE_EVEN)), 79);
    QCOMPARE(dm.getTrackPanValue(QStringLiteral("Adat8")), QStringLiteral("C"));
    QCOMPARE(calls.of(QStringLiteral("set_pan")), QStringList{QStringLiteral("4 20 0")});
}

void TestStripKnobs::panPressReleaseStoresNothing()
{
    PanRig rig(TRACK_TYPE_ODD, QStringLiteral("Track3"));
    QSignalSpy released(rig.knob, &PanControl::panknob_Released);
    rig.press(10.5);
    // A press followed by a release without a move emits panknob_Released, but stores and sends
    // nothing.
    sendMouse(rig.knob, QEvent::MouseButtonRelease, QPointF(10.5, 80.5));
    QCOMPARE(released.count(), 1);
    QVERIFY(!isStored(QStringLiteral("Track3"), QStringLiteral("Pan_pos")));
    QVERIFY(!isStored(QStringLiteral("Track3"), QStringLiteral("Pan_value")));
    QVERIFY(calls.of(QStringLiteral("set_pan")).isEmpty());
}

// A call whose knob or display the caller left null moves and shows only what
// is there, and still stores and sends the value.
void TestStripKnobs::missingKnobOrDisplayIsSkipped()
{
    // The static helpers accept a null knob or display. setFaderValue still returns the text.
    fader::setFaderPosition(nullptr, 12, 400);
    QCOMPARE(fader::setFaderValue(nullptr, 365), QStringLiteral("  0 dB"));
    PanControl::setPanPosition(nullptr, 20, PanControl::kTop);
    PanControl::setPanValue(nullptr, QStringLiteral("C"));

    FaderRig faderRig(TRACK_TYPE_ODD, QStringLiteral("Track3"));
    faderRig.press(100);
    // The knob and display are nulled after the press, so the move handler runs with only the
    // context the press set.
    faderRig.cc.trackType = TRACK_TYPE_ODD;
    faderRig.cc.faderKnobLabel = nullptr;
    faderRig.cc.faderDisplayLabel = nullptr;
    QMouseEvent down(QEvent::MouseMove, QPointF(3, 4), QPointF(500, 110), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    // The handler is called directly. The press was at 100 and this event's screen y is 110, so
    // the step is 10 down from 365, giving 375.
    faderRig.cc.faderKnob_Moved(&down);
    QCOMPARE(int(dm.getTrackFaderPosition(QStringLiteral("Track3"))), 375);
    QCOMPARE(calls.of(QStringLiteral("set_fader")).size(), 1);

    PanRig panRig(TRACK_TYPE_EVEN, QStringLiteral("Track4"));
    // After fill, only the single-channel knob is left. The double-click centres that knob and
    // stores "C".
    panRig.fill(TRACK_TYPE_EVEN);
    panRig.cc.panKnobLabelSt = nullptr;
    panRig.cc.panDisplayLabel = nullptr;
    panRig.cc.panDisplayLabelSt = nullptr;
    panRig.cc.panKnob_DoubleClicked();
    QCOMPARE(panRig.knob->geometry(), QRect(79, 336, 16, 12));
    QVERIFY(showsPicture(panRig.knob, kPan));
    QCOMPARE(dm.getTrackPanValue(QStringLiteral("Track4")), QStringLiteral("C"));
    panRig.cc.panKnobLabel = nullptr;
    // With the last knob also null, the double-click still sends: this is the second set_pan call.
    panRig.cc.panKnob_DoubleClicked();
    QCOMPARE(calls.of(QStringLiteral("set_pan")).size(), 2);
}

QTEST_MAIN(TestStripKnobs)
#include "tst_stripknobs.moc"
