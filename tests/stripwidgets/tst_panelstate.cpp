// The panel's class-wide state: a window's worth of strips (the 30 strips of
// the mixer page and the master strip, with the effect editors' dials and the
// window's working objects), wired from the channel table as the main window
// wires them, is built, played with and torn down twice in one process. After
// resetPanelState() the second window behaves exactly as the first; without
// it, the first one's selection, drag and graph state leak into the second.
#include "channelcontrol.h"
#include "channeltable.h"
#include "compparameter.h"
#include "dialcontrol.h"
#include "dialcontrolsend.h"
#include "drawcompressor.h"
#include "draweq.h"
#include "drawreverb.h"
#include "eqparameter.h"
#include "panelstate.h"
#include "stripfixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include <memory>

namespace {

// The knobs read the screen position (fader, pan) or the position in the
// knob (dials); both are given the same here.
void sendMouse(QWidget *w, QEvent::Type type, QPointF at)
{
    // The same point is given as both the local and the screen position, so either kind of knob
    // sees the intended movement.
    QMouseEvent e(type, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers synchronously, so the handler's effects are visible as soon as this
    // returns.
    QCoreApplication::sendEvent(w, &e);
}

// The widgets of one strip, named as the form names them.
struct Strip {
    const ChannelRow *row = nullptr;
    ChannelControl *background = nullptr;
    QPushButton *select = nullptr;
    fader *faderKnob = nullptr;
    QLabel *faderDisplay = nullptr;
    PanControl *pan[2] = {}; // a channel's own knob; a pair's left and right knobs
    QLabel *panDisplay[2] = {};
    DialControlSend *send[5] = {}; // sends 1..4; the master's reverb return fifth
    QLabel *sendDisplay[5] = {};
};

// The mixer page's strips and editor dials with the window's working
// objects, wired by the rows of the channel table.
class StripWindow
{
public:
    // Parent of every strip widget and editor dial, so destroying the window destroys them; the
    // five working objects below have no parent and are top-level widgets of their own.
    QWidget page;
    // Indexed by channel-table row, the same order that channelRow and pairRow return.
    Strip strips[kStripCount];
    ChannelControl channelControl{nullptr};
    DialControl dialControlEq{nullptr};
    DialControl dialControlComp{nullptr};
    DialControl dialControlRvb{nullptr};
    DialControlSend dialControlSend{nullptr};
    DialControl eqHighGain{&page}, eqLowMidGain{&page}, eqLowMidQ{&page}, compRatio{&page},
        rvbPreDelay{&page};
    QLabel eqDisplay{&page}, compDisplay{&page}, rvbDisplay{&page};

    // All strips are built before any is wired, because wiring one strip looks up other strips'
    // widgets through panChannel, pairOf and channelRow.
    StripWindow()
    {
        for (int r = 0; r < kStripCount; ++r)
            build(strips[r], kChannelTable[r]);
        for (const Strip &s : strips)
            wire(s);
    }

    // Linear search by the row's key; an unknown key ends the whole test process through qFatal
    // rather than returning a null strip.
    Strip &strip(const char *key)
    {
        for (Strip &s : strips) {
            if (qstrcmp(s.row->key, key) == 0)
                return s;
        }
        qFatal("no strip %s", key);
    }

private:
    // Every widget is a child of the page and carries the object name the form gives it, so
    // findChild can look it up by that name.
    template <typename W>
    W *make(const QString &name)
    {
        auto *w = new W(&page);
        w->setObjectName(name);
        return w;
    }

    void build(Strip &s, const ChannelRow &row)
    {
        s.row = &row;
        const bool master = row.side == TRACK_TYPE_MASTER;
        // The name suffix is "Master" for the master strip and the row's token otherwise; the
        // background gets "st" for a stereo pair and "mono" for everything else, the master
        // included.
        const QString t = master ? QStringLiteral("Master") : QString::fromLatin1(row.token);
        s.background = make<ChannelControl>((row.side == TRACK_TYPE_STEREO ? "st" : "mono") + t);
        if (!master)
            s.select = make<QPushButton>(QString::fromLatin1(row.selectButton));
        s.faderKnob = make<fader>("label_faderKnob" + t);
        s.faderDisplay = make<QLabel>("label_faderDisplay" + t);
        // A pair has left and right knobs with "_R" and "_L" suffixes (for example
        // "label_panKnobAdat7_8_R"), a single channel one knob without a suffix, and the master
        // none.
        const int pans = row.side == TRACK_TYPE_STEREO ? 2 : master ? 0 : 1;
        for (int i = 0; i < pans; ++i) {
            const QString side = pans == 2 ? QString(i ? "_R" : "_L") : QString();
            s.pan[i] = make<PanControl>("label_panKnob" + t + side);
            s.panDisplay[i] = make<QLabel>("label_panDisplay" + t + side);
        }
        for (int k = 0; k < (master ? 5 : 4); ++k) {
            // Sends 1 to 4 are named by number; the master's fifth is "Return", as in
            // "label_SendReturnKnobMaster".
            const QString send = k < 4 ? QString::number(k + 1) : QStringLiteral("Return");
            s.send[k] = make<DialControlSend>("label_Send" + send + "Knob" + t);
            s.sendDisplay[k] = make<QLabel>("label_Send" + send + "Display" + t);
        }
    }

    // The single channel a pan knob of the strip belongs to.
    const Strip &panChannel(const Strip &s, int i) const
    {
        // For a pair, knob 0 belongs to the row at channelIndex and knob 1 to the next one; any
        // other strip's knob belongs to that strip.
        return s.row->side == TRACK_TYPE_STEREO ? strips[channelRow(s.row->channelIndex + i)] : s;
    }
    // The channel's knob on the linked page (the pair's left or right knob).
    const Strip &pairOf(const Strip &s) const { return strips[pairRow(s.row->pairIndex)]; }

    void wire(const Strip &s)
    {
        // One ChannelControl serves every strip, so each handler first points its fields at this
        // strip; the lambdas hold references into this window, which must outlive the connections.
        ChannelControl &cc = channelControl;
        const ChannelRow &row = *s.row;
        const QString key = QString::fromLatin1(row.key);
        QObject::connect(s.faderKnob, &fader::Faderknob_Pressed, &page,
                         [&cc, &row, key](QMouseEvent *e) {
                             cc.trackType = row.side;
                             (row.side <= TRACK_TYPE_EVEN ? cc.trackKey : cc.stTrackKey) = key;
                             cc.faderKnob_Pressed(e);
                         });
        // The press handler only gets the key, while moves and double-clicks also need this
        // strip's fader and display labels, set here just before each call.
        auto faderContext = [&cc, &s] {
            cc.trackType = s.row->side;
            cc.faderKnobLabel = s.faderKnob;
            cc.faderDisplayLabel = s.faderDisplay;
        };
        QObject::connect(s.faderKnob, &fader::Faderknob_Moved, &page,
                         [&cc, faderContext](QMouseEvent *e) {
                             faderContext();
                             cc.faderKnob_Moved(e);
                         });
        QObject::connect(s.faderKnob, &fader::Faderknob_DoubleClicked, &page, [&cc, faderContext] {
            faderContext();
            cc.faderKnob_DoubleClicked();
        });

        // The loop stops at the first null knob, so the master wires none and a single channel
        // wires one.
        for (int i = 0; i < 2 && s.pan[i]; ++i) {
            const Strip &channel = panChannel(s, i);
            const Strip &pair = pairOf(channel);
            // The channel's side selects which of the pair's two knobs mirrors this channel.
            const int side = channel.row->side; // 0 left, 1 right
            const QString channelKey = QString::fromLatin1(channel.row->key);
            QObject::connect(s.pan[i], &PanControl::panknob_Pressed, &page,
                             [&cc, &channel, channelKey](QMouseEvent *e) {
                                 cc.trackType = channel.row->side;
                                 cc.trackKey = channelKey;
                                 cc.panKnob_Pressed(e);
                             });
            // Sets both the channel's own knob and its mirror on the pair strip, so one drag
            // updates both places whichever of them was dragged.
            auto panContext = [&cc, &channel, &pair, side] {
                cc.trackType = channel.row->side;
                cc.panKnobLabel = channel.pan[0];
                cc.panKnobLabelSt = pair.pan[side];
                cc.panDisplayLabel = channel.panDisplay[0];
                cc.panDisplayLabelSt = pair.panDisplay[side];
            };
            QObject::connect(s.pan[i], &PanControl::panknob_Moved, &page,
                             [&cc, panContext](QMouseEvent *e) {
                                 panContext();
                                 cc.panKnob_Moved(e);
                             });
            QObject::connect(s.pan[i], &PanControl::panknob_DoubleClicked, &page,
                             [&cc, panContext] {
                                 panContext();
                                 cc.panKnob_DoubleClicked();
                             });
        }

        for (int k = 0; k < 5 && s.send[k]; ++k) {
            const QString send =
                k < 4 ? QString::fromLatin1(kSends[k].send) : QString::fromLatin1(kSendReturn);
            const bool pair = row.side == TRACK_TYPE_STEREO;
            const QString pressKey =
                pair ? QString::fromLatin1(strips[channelRow(row.channelIndex)].row->key) : key;
            DialControlSend &work = dialControlSend;
            QObject::connect(
                s.send[k], &DialControlSend::sendDialKnob_Pressed, &page,
                [&work, pressKey, send](QMouseEvent *e) { work.pressSendKnob(e, pressKey, send); });
            // A pair's knob turns itself, then both channels' knobs.
            QVector<const Strip *> turned = {&s};
            if (pair)
                turned << &strips[channelRow(row.channelIndex)]
                       << &strips[channelRow(row.channelIndex + 1)];
            QObject::connect(s.send[k], &DialControlSend::sendDialKnob_Moved, &page,
                             [&work, turned, k, send](QMouseEvent *e) {
                                 for (const Strip *t : turned) {
                                     work.knobLabel = t->send[k];
                                     work.dispLabel = t->sendDisplay[k];
                                     work.rotateSendKnob(e, QString::fromLatin1(t->row->key), send);
                                 }
                             });
        }
    }
};

// Everything a step left behind that a user or the unit could see.
QStringList snapshot(const StripWindow &w, DeviceCalls &calls)
{
    // The device calls are taken and then cleared, so each step lists only the calls it made
    // itself.
    QStringList out = calls.lines;
    calls.clear();
    out << "selected " + ChannelControl::selectedCh;
    for (const Strip &s : w.strips) {
        QStringList texts;
        // Display texts together with knob positions: the fader's y, each pan's x, and for each
        // send whether it holds a picture (a null pixmap's cache key is 0).
        texts << s.faderDisplay->text() << QString::number(s.faderKnob->geometry().y());
        for (int i = 0; i < 2; ++i) {
            if (s.pan[i])
                texts << s.panDisplay[i]->text() << QString::number(s.pan[i]->geometry().x());
        }
        for (int k = 0; k < 5; ++k) {
            if (s.send[k])
                texts << s.sendDisplay[k]->text()
                      << QString::number(s.send[k]->pixmap(Qt::ReturnByValue).cacheKey() != 0);
        }
        out << QString::fromLatin1(s.row->key) + ": " + texts.join(QLatin1Char('|'));
    }
    for (const QLabel *d : {&w.eqDisplay, &w.compDisplay, &w.rvbDisplay})
        out << "editor " + d->text();
    out << QStringLiteral("graphs %1 %2 %3 %4 %5 %6 %7")
               .arg(qint8(DrawEq::cHighGain))
               .arg(qint8(DrawEq::cLowMidGain))
               .arg(DrawEq::cLowMidQ)
               .arg(DrawCompressor::cRatio)
               .arg(DrawReverb::cPreDelay)
               .arg(DrawEq::bLowCutFilter)
               .arg(DrawReverb::cDrawColor);
    // Raw bytes of every channel's EQ and compressor records, hex-encoded, so a change in any
    // field appears in the log.
    QByteArray records;
    for (uint8_t row = 0; row < kChannelCount; ++row) {
        const EqParameter e = ChannelControl::eqParam(row);
        const CompParameter c = ChannelControl::compParam(row);
        records.append(reinterpret_cast<const char *>(&e), sizeof e);
        records.append(reinterpret_cast<const char *>(&c), sizeof c);
    }
    out << "records " + records.toHex();
    // Settings are written out first and the file is read back, so every stored key and value
    // becomes part of the snapshot.
    DataManager::writeSettingsBack();
    QSettings file(QSettings::IniFormat, QSettings::UserScope, FILE_DIR, FILE_NAME);
    for (const QString &key : file.allKeys())
        out << key + "=" + file.value(key).toString();
    return out;
}

// One session on a fresh window: what a user does in the first minute.
QStringList play()
{
    // The window and the call recorder are new in each session, so any difference between two
    // sessions can only come from class-wide state.
    StripWindow w;
    DeviceCalls calls;
    QStringList log;
    // Each step adds a header line followed by everything the step left behind.
    auto step = [&](const char *name) { log << QString("--- %1").arg(name) << snapshot(w, calls); };

    // A send knob moved with no press of its own (the press went elsewhere).
    sendMouse(w.strip("Track1").send[0], QEvent::MouseMove, QPointF(50, 40));
    step("send move without a press");

    // Select channel 3, drag its fader, double-click the S/PDIF pair's.
    ChannelControl &cc = w.channelControl;
    // clicked_channel reads trackKey and stripLabel, so both are set before the click.
    cc.trackKey = "Track3";
    cc.stripLabel = w.strip("Track3").background;
    cc.clicked_channel(true);
    step("select Track3");
    sendMouse(w.strip("Track3").faderKnob, QEvent::MouseButtonPress, QPointF(500, 100));
    // A press at y 100 and a move 9.4 pixels down; the test expects this to store
    // Track3/Fader_pos=374.
    sendMouse(w.strip("Track3").faderKnob, QEvent::MouseMove, QPointF(500, 109.4));
    sendMouse(w.strip("Spdif1_2").faderKnob, QEvent::MouseButtonPress, QPointF(500, 0));
    sendMouse(w.strip("Spdif1_2").faderKnob, QEvent::MouseButtonDblClick, QPointF(500, 0));
    step("faders");

    // Channel 4's pan, dragged on the linked page's right knob.
    sendMouse(w.strip("Track3_4").pan[1], QEvent::MouseButtonPress, QPointF(10, 80));
    sendMouse(w.strip("Track3_4").pan[1], QEvent::MouseMove, QPointF(4, 80));
    step("pan");

    // A send of a single channel, of a linked pair and the master's return.
    ChannelControl::setLinkedCh(LINK_ADAT1_2, true);
    for (const char *key : {"Adat5", "Adat1_2", "Master"}) {
        // qstrcmp is nonzero for the channel strips, which use Send2 (index 1); the master uses
        // its return dial (index 4).
        DialControlSend *knob = w.strip(key).send[qstrcmp(key, "Master") ? 1 : 4];
        sendMouse(knob, QEvent::MouseButtonPress, QPointF(0, 200));
        // Each dial is pressed at y 200 and then moved 30 pixels up.
        sendMouse(knob, QEvent::MouseMove, QPointF(0, 170));
    }
    step("sends");

    // The editors on a selected pair: gain drag, double-click, a move after
    // it, Q, ratio and a reverb dial.
    cc.stTrackKey = "Track1_2";
    // Track3, selected earlier, is given as the previous strip so that selecting the pair moves
    // the selection off it; the test then expects "selected Track1_2".
    cc.prevStripLabel = w.strip("Track3").background;
    cc.prevSelectButton = w.strip("Track3").select;
    cc.stripLabel = w.strip("Track1_2").background;
    cc.clicked_channel_st(true);
    // The moves below go 5 and 9 pixels up from this press, in both local and screen coordinates.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(9, 0), QPointF(400, 300), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent up5(QEvent::MouseMove, QPointF(9, -5), QPointF(400, 295), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QMouseEvent up9(QEvent::MouseMove, QPointF(9, -9), QPointF(400, 291), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    // One DialControl is pointed at each editor knob in turn through knobLabel, while all of them
    // share a single display label.
    DialControl &eq = w.dialControlEq;
    eq.knobLabel = &w.eqHighGain;
    eq.dispLabel = &w.eqDisplay;
    eq.pressHighGainKnob(&press);
    eq.rotateHighGainKnob(&up5);
    eq.knobLabel = &w.eqLowMidGain;
    eq.doubleClickLowMidGainKnob();
    // This rotation follows a double-click with no new press, so it depends on the drag state the
    // double-click left behind.
    eq.rotateLowMidGainKnob(&up9);
    eq.knobLabel = &w.eqLowMidQ;
    eq.pressLowMidQKnob(&press);
    eq.rotateLowMidQKnob(&up9);
    w.dialControlComp.knobLabel = &w.compRatio;
    w.dialControlComp.dispLabel = &w.compDisplay;
    w.dialControlComp.pressCompRatioKnob(&press);
    w.dialControlComp.rotateCompRatioKnob(&up5);
    w.dialControlRvb.knobLabel = &w.rvbPreDelay;
    w.dialControlRvb.dispLabel = &w.rvbDisplay;
    // Both reverb calls take the reverb type as an argument.
    w.dialControlRvb.pressRvbPreDelayKnob(&press, "HALL");
    w.dialControlRvb.rotateRvbPreDelayKnob(&up9, "HALL");
    step("editors");

    // The master fader, its double-click.
    sendMouse(w.strip("Master").faderKnob, QEvent::MouseButtonPress, QPointF(500, 300));
    sendMouse(w.strip("Master").faderKnob, QEvent::MouseMove, QPointF(500, 250));
    // The master fader is pressed at y 300, dragged 50 pixels up, then double-clicked.
    sendMouse(w.strip("Master").faderKnob, QEvent::MouseButtonDblClick, QPointF(500, 250));
    step("master");
    return log;
}

// The line of the first difference, for a readable failure.
QString firstDifference(const QStringList &a, const QStringList &b)
{
    // Compares lines up to the shorter log's length and reports the first index that differs, with
    // both lines.
    for (int i = 0; i < qMin(a.size(), b.size()); ++i) {
        if (a[i] != b[i])
            return QStringLiteral("line %1:\n  %2\n  %3").arg(i).arg(a[i], b[i]);
    }
    // When every shared line matches, only the lengths can differ; equal logs give an empty
    // string.
    return a.size() == b.size() ? QString()
                                : QStringLiteral("lengths %1, %2").arg(a.size()).arg(b.size());
}

} // namespace

class TestPanelState : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void windowBuildsNoHiddenWindows();
    void secondWindowAfterResetBehavesAsTheFirst();
    void withoutResetTheFirstWindowLeaksIntoTheSecond();
    void resetReturnsEveryPieceToItsStart();
};

void TestPanelState::init()
{
    // Runs before every test function, so each starts from empty settings and reset state whatever
    // order the tests run in.
    clearSettings();
    resetPanelState();
}

// Only the page and the five working objects are top-level widgets: the
// strips' widgets own no hidden windows.
void TestPanelState::windowBuildsNoHiddenWindows()
{
    const int before = QApplication::topLevelWidgets().size();
    auto w = std::make_unique<StripWindow>();
    // The six new top-level widgets are the page and the five parentless working objects.
    QCOMPARE(QApplication::topLevelWidgets().size(), before + 6);
    // The working ChannelControl has no parent, so only the strips' backgrounds are counted.
    QCOMPARE(w->page.findChildren<ChannelControl *>().size(), kStripCount);
    QCOMPARE(w->page.findChildren<fader *>().size(), kStripCount);
    // One knob per channel plus two per pair strip, none on the master.
    QCOMPARE(w->page.findChildren<PanControl *>().size(), kChannelCount + 2 * kPairCount);
    // Four sends per strip, plus the master's return.
    QCOMPARE(w->page.findChildren<DialControlSend *>().size(), 4 * kStripCount + 1);
    // Spot checks that the built names follow the form's naming for a select button, a pair's
    // right pan and a send.
    QVERIFY(w->page.findChild<QPushButton *>("pB_SPDIF1_2"));
    QVERIFY(w->page.findChild<PanControl *>("label_panKnobAdat7_8_R"));
    QVERIFY(w->page.findChild<DialControlSend *>("label_Send3KnobSP2"));
    w.reset();
    // Destroying the window leaves no top-level widget behind.
    QCOMPARE(QApplication::topLevelWidgets().size(), before);
}

void TestPanelState::secondWindowAfterResetBehavesAsTheFirst()
{
    const QStringList first = play();
    // Both settings and class-wide state are cleared between the sessions.
    clearSettings();
    resetPanelState();
    const QStringList second = play();
    QVERIFY2(second == first, qPrintable(firstDifference(first, second)));
    // The session did something in every step.
    QVERIFY(first.contains("selected Track1_2"));
    QVERIFY(first.contains("Track3/Fader_pos=374"));
}

void TestPanelState::withoutResetTheFirstWindowLeaksIntoTheSecond()
{
    const QStringList first = play();
    clearSettings();
    const QStringList second = play();
    // Shows that the state resetPanelState clears really matters, so the equal logs in the test
    // above mean something.
    QVERIFY(second != first);
}

void TestPanelState::resetReturnsEveryPieceToItsStart()
{
    play();
    resetPanelState();
    clearSettings();
    // Both the selection made during play and the pair link set during play must be undone.
    QCOMPARE(ChannelControl::selectedCh, QStringLiteral("none"));
    for (uint8_t row = 0; row < kChannelCount; ++row) {
        const EqParameter e = ChannelControl::eqParam(row);
        const CompParameter c = ChannelControl::compParam(row);
        // Every channel's EQ and compressor record must be back to zero bytes.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&e), sizeof e),
                 QByteArray(sizeof e, '\0'));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&c), sizeof c),
                 QByteArray(sizeof c, '\0'));
    }
    for (int k = 0; k < kPairCount; ++k)
        QVERIFY(!ChannelControl::checkLinkedCh(kLinkChParam(k)));
    for (quint8 v :
         {DrawEq::cLowGain, DrawEq::cLowFreq, DrawEq::cHighGain, DrawEq::cHighFreq,
          DrawEq::cLowMidGain, DrawEq::cLowMidFreq, DrawEq::cLowMidQ, DrawEq::cHighMidGain,
          DrawEq::cHighMidFreq, DrawEq::cHighMidQ, DrawCompressor::cThreshold,
          DrawCompressor::cRatio, DrawReverb::cPreDelay, DrawReverb::cReverbTime})
        QCOMPARE(int(v), 0);
    // The low-cut flag and the reverb draw color are cleared along with the numeric graph values.
    QVERIFY(!DrawEq::bLowCutFilter && !DrawReverb::cDrawColor);

    // The drags: a move without a press turns no send or gain dial.
    StripWindow w;
    DeviceCalls calls;
    QMouseEvent move(QEvent::MouseMove, QPointF(9, -20), QPointF(400, 280), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    w.dialControlSend.knobLabel = w.strip("Track2").send[0];
    w.dialControlSend.dispLabel = w.strip("Track2").sendDisplay[0];
    w.dialControlSend.rotateSendKnob(&move, "Track2", "Send1");
    // A channel is selected, so it is only the missing press that may stop the EQ rotation.
    ChannelControl::selectedCh = "Track2";
    w.dialControlEq.rotateHighGainKnob(&move);
    // The moves reached neither the unit nor the settings, so no drag state outlived the reset.
    QVERIFY(calls.lines.isEmpty());
    QVERIFY(!isStored("Track2", "Send1_Level"));
    QVERIFY(!isStored("Track2", "EqHighGainPos"));
}

QTEST_MAIN(TestPanelState)
#include "tst_panelstate.moc"
