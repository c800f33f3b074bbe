// The channel strips of the ten pairs on the real window over the simulated
// unit: faders, pans and sends dragged with synthetic mouse events, the phase,
// solo, mute, select, EQ and COMP buttons clicked, and what the settings file,
// the device calls and the unit ended with.
#include "messagelog.h"
#include "stripwindowcase.h"
#include "windowharness.h"

#include "channelcontrol.h"
#include "compparameter.h"
#include "dialcontrolsend.h"
#include "draweq.h"
#include "eqparameter.h"
#include "fader.h"
#include "pancontrol.h"
#include "strippairtable.h"

#include "kxitems.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

Q_DECLARE_METATYPE(PairCase)

namespace {

const QString kSelectedStrip = QStringLiteral(":/Resource/track/Tova_track_s.png");
const QString kStrip = QStringLiteral(":/Resource/track/Tova_track.png");
const QString kSelectedLinked = QStringLiteral(":/Resource/track/Tova_LINK_s.png");
const QString kLinked = QStringLiteral(":/Resource/track/Tova_LINK.png");

// The unit's minus infinity as the device calls carry it (0x81).
constexpr int kMinusInfinity = 129;

} // namespace

class TestWindowStrips : public QObject
{
    Q_OBJECT

    std::unique_ptr<MessageLog> constructionLog;
    std::unique_ptr<WindowHarness> h;

    Ui_MainWindow &ui() { return h->ui(); }
    MainWindowProbe &probe() { return h->probe(); }
    QStringList sent(const char *call) { return h->calls().of(QLatin1String(call)); }

    template <typename T>
    T *object(const QString &name)
    {
        T *found = h->window().findChild<T *>(name);
        if (!found)
            qWarning("no object %s", qPrintable(name));
        return found;
    }
    QPushButton *button(const QString &name) { return object<QPushButton>(name); }

    // Whether the unit comes to hold condition. The meters keep the link
    // busy, so the device is never idle: wait for the state itself.
    bool unitHas(const std::function<bool(const SimUnitState &)> &condition)
    {
        return DeviceSimHarness::waitFor([&] { return condition(h->unit().state()); });
    }

    // The pair's stack on page 1 with its records marked linked, as the view
    // load leaves a linked pair; nothing stored or sent.
    void showLinked(int link, bool linked)
    {
        object<QStackedWidget>(QStringLiteral("sW_channel%1").arg(kPairCases[link].pairToken))
            ->setCurrentIndex(linked ? 1 : 0);
        ChannelControl::setLinkedCh(kLinkChParam(link), linked);
    }

    static void addPairRows()
    {
        QTest::addColumn<int>("link");
        for (int link = 0; link < 10; ++link)
            QTest::newRow(kPairCases[link].pair) << link;
    }

private slots:
    void initTestCase()
    {
        constructionLog = std::make_unique<MessageLog>();
        h = std::make_unique<WindowHarness>();
        QVERIFY(h->reachPresent());
        // The records carry their device track numbers, as the view load
        // leaves them.
        for (uint8_t row = 0; row < 20; ++row) {
            EqParameter eq = ChannelControl::eqParam(row);
            eq.chNum = uint8_t(row + 1);
            ChannelControl::setEqParam(row, eq);
            CompParameter comp = ChannelControl::compParam(row);
            comp.chNum = uint8_t(row + 1);
            ChannelControl::setCompParam(row, comp);
        }
    }
    void cleanupTestCase()
    {
        h.reset();
        constructionLog.reset();
    }
    // The unit plugged in and noticed, the view loaded from an empty store;
    // each row starts from an empty store and no calls.
    void init()
    {
        QVERIFY(h->startTestFunction());
        clearSettings();
        h->calls().clear();
    }

    // The form has every strip widget, every by-name slot finds its object,
    // and every knob slot is connected.
    void windowBuiltQuietly()
    {
        for (const QString &line : constructionLog->warnings())
            QVERIFY2(!line.contains(QLatin1String("connectSlotsByName")) &&
                         !line.contains(QLatin1String("No matching signal")) &&
                         !line.contains(QLatin1String("not in the form")),
                     qPrintable(line));
    }

    // The strip pair table: the real form resolves whole; a form missing an
    // object, or holding one of another class under the name, is reported by
    // name (start-up stops on it). Keys map to pair and side exactly.
    void stripPairTableResolves()
    {
        StripPairTable table;
        QVERIFY(table.resolve(h->window()).isEmpty());
        QCOMPARE(table[LINK_SPDIF1_2].strip[TRACK_TYPE_ODD].key, QStringLiteral("Spdif1"));
        QCOMPARE(table[LINK_SPDIF1_2].channel[TRACK_TYPE_EVEN].phaseKey,
                 QStringLiteral("Track11_SP2_R"));
        QCOMPARE(table[LINK_ADAT7_8].channel[TRACK_TYPE_EVEN].index, MUTE_ADAT8);
        QCOMPARE(table[LINK_TRACK9_10].strip[TRACK_TYPE_STEREO].select, button("pB_Analog9_10"));
        // By channel-table row and by channel index, as the view load walks it.
        QCOMPARE(table.stripAt(12).key, QStringLiteral("Adat1"));
        QCOMPARE(table.stripAt(25).eq, button("pB_EQSP1_2"));
        QCOMPARE(table.stripAt(29).mute, button("pB_MuteAdat7_8"));
        QCOMPARE(table.channelAt(11).phase[kLinkedView], button("pB_PhaseSP1_2_R"));
        QCOMPARE(table.channelAt(4).phase[kMonoView], button("pB_Phase5"));

        QWidget form;
        QLabel wrongClass(&form);
        wrongClass.setObjectName(QStringLiteral("pB_Analog1"));
        const QStringList missing = StripPairTable().resolve(form);
        QCOMPARE(missing.first(), QStringLiteral("pB_Analog1"));
        QVERIFY(missing.contains(QStringLiteral("label_panDisplayAdat7_8_R")));
        QVERIFY(missing.contains(QStringLiteral("pB_Post4_SP1_2")));

        const StripPairTable::Place adat = StripPairTable::find(QStringLiteral("Adat5_6"));
        QVERIFY(adat.found);
        QCOMPARE(adat.link, LINK_ADAT5_6);
        QCOMPARE(adat.side, TRACK_TYPE_STEREO);
        QCOMPARE(StripPairTable::find(QStringLiteral("Track10")).side, TRACK_TYPE_EVEN);
        for (const char *other : {"none", "track1", "Master", "Track1_2_L", ""})
            QVERIFY(!StripPairTable::find(QLatin1String(other)).found);
    }

    // Faders: a channel's under its own key at its own input; the linked
    // fader under the pair key only, at both inputs, the odd one first.
    void fadersReachTheirInputs_data() { addPairRows(); }
    void fadersReachTheirInputs()
    {
        QFETCH(int, link);
        const PairCase &c = kPairCases[link];
        const QString odd = QLatin1String(c.oddToken);
        const QString even = QLatin1String(c.evenToken);
        const QString pair = QLatin1String(c.pairToken);
        showLinked(link, false);

        // 13 pixels up from 0 dB (global 200.5 rounds to 201): the top, "  6 dB".
        fader *oddKnob = object<fader>(QStringLiteral("label_faderKnob") + odd);
        dragGlobal(oddKnob, {40.25, 200.5}, {{40.25, 188.2}});
        QCOMPARE(oddKnob->geometry(), QRect(12, 352, 20, 30));
        QCOMPARE(object<QLabel>(QStringLiteral("label_faderDisplay") + odd)->text(),
                 QStringLiteral("  6 dB"));
        QCOMPARE(storedValue(c.odd, "Fader_pos").toInt(), 352);
        QCOMPARE(storedValue(c.odd, "Fader_value").toString(), QStringLiteral("  6 dB"));
        QCOMPARE(sent("set_fader"), QStringList{QStringLiteral("4 %1 6").arg(c.oddInput)});

        // Far past the bottom in one move: held at 453, "-infinity".
        h->calls().clear();
        fader *evenKnob = object<fader>(QStringLiteral("label_faderKnob") + even);
        dragGlobal(evenKnob, {99.7, 300.4}, {{99.7, 1300.6}});
        QCOMPARE(evenKnob->geometry(), QRect(71, 453, 20, 30));
        QCOMPARE(storedValue(c.even, "Fader_value").toString(), QStringLiteral("-infinity"));
        QCOMPARE(sent("set_fader"),
                 QStringList{QStringLiteral("4 %1 %2").arg(c.oddInput + 1).arg(kMinusInfinity)});

        // The linked fader: one step down from 0 dB, then a double-click.
        showLinked(link, true);
        h->calls().clear();
        fader *pairKnob = object<fader>(QStringLiteral("label_faderKnob") + pair);
        dragGlobal(pairKnob, {60.0, 400.0}, {{60.0, 401.49}});
        QCOMPARE(pairKnob->geometry(), QRect(35, 366, 20, 30));
        QCOMPARE(storedValue(c.pair, "Fader_pos").toInt(), 366);
        const QStringList linkedCalls = sent("set_fader");
        QCOMPARE(linkedCalls.size(), 2);
        QVERIFY(linkedCalls[0].startsWith(QStringLiteral("4 %1 ").arg(c.oddInput)));
        QVERIFY(linkedCalls[1].startsWith(QStringLiteral("4 %1 ").arg(c.oddInput + 1)));
        QCOMPARE(linkedCalls[0].section(' ', 2), linkedCalls[1].section(' ', 2));

        h->calls().clear();
        sendMouse(pairKnob, QEvent::MouseButtonPress, {5, 5}, {60, 400});
        sendMouse(pairKnob, QEvent::MouseButtonRelease, {5, 5}, {60, 400}, Qt::NoButton);
        sendMouse(pairKnob, QEvent::MouseButtonDblClick, {5, 5}, {60, 400});
        QCOMPARE(pairKnob->geometry(), QRect(35, 365, 20, 30));
        QCOMPARE(storedValue(c.pair, "Fader_value").toString(), QStringLiteral("  0 dB"));
        QCOMPARE(sent("set_fader"), (QStringList{QStringLiteral("4 %1 0").arg(c.oddInput),
                                                 QStringLiteral("4 %1 0").arg(c.oddInput + 1)}));
        // The channels' own faders stay as they were.
        QCOMPARE(storedValue(c.odd, "Fader_pos").toInt(), 352);
        QCOMPARE(storedValue(c.even, "Fader_pos").toInt(), 453);

        QVERIFY(unitHas([&c](const SimUnitState &unit) {
            return unit.input[c.oddInput - 1].fader == 0 && unit.input[c.oddInput].fader == 0;
        }));
        showLinked(link, false);
    }

    // Pans: both views of a channel move together; the odd side stops at 40
    // on the right, a leftward step larger than the position is dropped; the
    // even side stays within 59..99. Nothing under the pair key.
    void pansClampAndDropLeftSteps_data() { addPairRows(); }
    void pansClampAndDropLeftSteps()
    {
        QFETCH(int, link);
        const PairCase &c = kPairCases[link];
        const QString pair = QLatin1String(c.pairToken);
        PanControl *oddMono = object<PanControl>(QStringLiteral("label_panKnob") + c.oddToken);
        PanControl *oddLinked = object<PanControl>(QStringLiteral("label_panKnob%1_L").arg(pair));
        QLabel *oddMonoDisplay = object<QLabel>(QStringLiteral("label_panDisplay") + c.oddToken);
        QLabel *oddLinkedDisplay = object<QLabel>(QStringLiteral("label_panDisplay%1_L").arg(pair));
        showLinked(link, true);

        // From the centre: +11 (100.4 -> 100, 110.6 -> 111), +89 (held at
        // 40), -50 (more than 40: dropped), -10.
        sendMouse(oddLinked, QEvent::MouseButtonPress, {3.4, 2.5}, {100.4, 50.5});
        QVERIFY(oddLinkedDisplay->isVisible());
        sendMouse(oddLinked, QEvent::MouseMove, {14.6, 2.5}, {110.6, 50.5});
        QCOMPARE(oddLinked->x(), 31);
        QCOMPARE(oddLinkedDisplay->text(), QStringLiteral("R11"));
        sendMouse(oddLinked, QEvent::MouseMove, {104, 2.5}, {200.0, 50.5});
        QCOMPARE(oddLinked->x(), 40);
        sendMouse(oddLinked, QEvent::MouseMove, {54, 2.5}, {150.0, 50.5});
        QCOMPARE(oddLinked->x(), 40);
        sendMouse(oddLinked, QEvent::MouseMove, {44, 2.5}, {140.0, 50.5});
        sendMouse(oddLinked, QEvent::MouseButtonRelease, {44, 2.5}, {140.0, 50.5}, Qt::NoButton);
        QVERIFY(!oddLinkedDisplay->isVisible());
        QCOMPARE(oddLinked->geometry(), QRect(30, 336, 16, 12));
        QCOMPARE(oddMono->geometry(), QRect(30, 336, 16, 12));
        QCOMPARE(oddLinkedDisplay->text(), QStringLiteral("R10"));
        QCOMPARE(oddMonoDisplay->text(), QStringLiteral("R10"));
        QCOMPARE(storedValue(c.odd, "Pan_pos").toInt(), 30);
        QCOMPARE(storedValue(c.odd, "Pan_value").toString(), QStringLiteral("R10"));
        QVERIFY(!storedValue(c.pair, "Pan_pos").isValid());
        for (const QString &call : sent("set_pan"))
            QVERIFY2(call.startsWith(QStringLiteral("4 %1 ").arg(c.oddInput)), qPrintable(call));
        QCOMPARE(sent("set_pan").size(), 4); // one per move, the dropped step included

        // Even side on its own page: 30 left of the centre is held at 59.
        showLinked(link, false);
        h->calls().clear();
        PanControl *evenMono = object<PanControl>(QStringLiteral("label_panKnob") + c.evenToken);
        PanControl *evenLinked = object<PanControl>(QStringLiteral("label_panKnob%1_R").arg(pair));
        dragGlobal(evenMono, {300.0, 50.0}, {{270.0, 50.0}});
        QCOMPARE(evenMono->x(), 59);
        QCOMPARE(evenLinked->x(), 59);
        QCOMPARE(storedValue(c.even, "Pan_value").toString(), QStringLiteral("L20"));
        // A double-click returns both views to the centre.
        sendMouse(evenMono, QEvent::MouseButtonDblClick, {5, 5}, {270, 50});
        QCOMPARE(evenMono->x(), 79);
        QCOMPARE(evenLinked->x(), 79);
        QCOMPARE(storedValue(c.even, "Pan_pos").toInt(), 79);
        QCOMPARE(storedValue(c.even, "Pan_value").toString(), QStringLiteral("C"));
        QCOMPARE(sent("set_pan").last(), QStringLiteral("4 %1 0").arg(c.oddInput + 1));
        QVERIFY(!groupWritten(c.pair));
        QVERIFY(unitHas([&c](const SimUnitState &unit) {
            return unit.input[c.oddInput - 1].pan > 0 && unit.input[c.oddInput].pan == 0;
        }));
    }

    // Sends: the knob lists of a move; levels only under channel keys, the
    // odd channel's before the even's.
    void sendListsByKnob_data() { addPairRows(); }
    void sendListsByKnob()
    {
        QFETCH(int, link);
        const PairCase &c = kPairCases[link];
        const QString pair = QLatin1String(c.pairToken);
        auto knob = [this](int send, const QString &token) {
            return object<DialControlSend>(
                QStringLiteral("label_Send%1Knob%2").arg(send).arg(token));
        };
        auto display = [this](int send, const QString &token) {
            return object<QLabel>(QStringLiteral("label_Send%1Display%2").arg(send).arg(token));
        };
        showLinked(link, false);

        // Odd channel, send 1: 10 pixels up from level 0 (local 10.5 rounds
        // to 11): "-78dB" on the odd knob and on the linked strip's.
        DialControlSend *oddKnob = knob(1, QLatin1String(c.oddToken));
        sendMouse(oddKnob, QEvent::MouseButtonPress, {13.2, 10.5}, {913.2, 410.5});
        QVERIFY(display(1, QLatin1String(c.oddToken))->isVisible());
        sendMouse(oddKnob, QEvent::MouseMove, {13.2, 1.0}, {913.2, 401.0});
        sendMouse(oddKnob, QEvent::MouseButtonRelease, {13.2, 1.0}, {913.2, 401.0}, Qt::NoButton);
        QVERIFY(!display(1, QLatin1String(c.oddToken))->isVisible());
        QCOMPARE(display(1, QLatin1String(c.oddToken))->text(), QStringLiteral("-78dB"));
        QCOMPARE(display(1, pair)->text(), QStringLiteral("-78dB"));
        QCOMPARE(storedValue(c.odd, "Send1_Level").toInt(), 10);
        QCOMPARE(storedValue(c.odd, "Send1_Value").toString(), QStringLiteral("-78dB"));
        QCOMPARE(sent("set_send_ch"),
                 QStringList{QStringLiteral("4 %1 5 1 1 %2").arg(c.oddInput).arg(-78)});

        // Even channel, send 2: the linked strip's knob is left alone.
        h->calls().clear();
        const QString linkedBefore = display(2, pair)->text();
        dragGlobal(knob(2, QLatin1String(c.evenToken)), {900.0, 400.0}, {{900.0, 380.0}});
        QCOMPARE(storedValue(c.even, "Send2_Level").toInt(), 20);
        QCOMPARE(display(2, pair)->text(), linkedBefore);
        QCOMPARE(sent("set_send_ch").size(), 1);
        QVERIFY(sent("set_send_ch")[0].startsWith(QStringLiteral("4 %1 5 2 ").arg(c.oddInput + 1)));

        // Linked strip, send 1: starts from the odd channel's 10, gives both
        // channels 15, odd first; nothing under the pair key.
        showLinked(link, true);
        h->calls().clear();
        dragGlobal(knob(1, pair), {900.0, 400.0}, {{900.0, 395.0}});
        QCOMPARE(storedValue(c.odd, "Send1_Level").toInt(), 15);
        QCOMPARE(storedValue(c.even, "Send1_Level").toInt(), 15);
        QCOMPARE(display(1, QLatin1String(c.evenToken))->text(), display(1, pair)->text());
        const QStringList calls = sent("set_send_ch");
        QCOMPARE(calls.size(), 2);
        QVERIFY(calls[0].startsWith(QStringLiteral("4 %1 5 1 ").arg(c.oddInput)));
        QVERIFY(calls[1].startsWith(QStringLiteral("4 %1 5 1 ").arg(c.oddInput + 1)));
        QVERIFY(!groupWritten(c.pair));
        QVERIFY(unitHas([&c](const SimUnitState &unit) {
            return unit.input[c.oddInput - 1].send[0].level > -78 &&
                   unit.input[c.oddInput].send[0].level == unit.input[c.oddInput - 1].send[0].level;
        }));
        showLinked(link, false);
    }

    // Phase: stored under the channel and its phase-only group, sent for the
    // channel only, mirrored onto the other page's button.
    void phaseMirrorsAndPhaseOnlyGroups_data() { addPairRows(); }
    void phaseMirrorsAndPhaseOnlyGroups()
    {
        QFETCH(int, link);
        const PairCase &c = kPairCases[link];
        const QString pair = QLatin1String(c.pairToken);
        QPushButton *oddMono = button(QStringLiteral("pB_Phase") + c.oddToken);
        QPushButton *oddLinked = button(QStringLiteral("pB_Phase%1_L").arg(pair));
        QPushButton *evenMono = button(QStringLiteral("pB_Phase") + c.evenToken);
        QPushButton *evenLinked = button(QStringLiteral("pB_Phase%1_R").arg(pair));

        oddMono->click();
        QVERIFY(oddLinked->isChecked());
        QCOMPARE(storedValue(c.odd, "Phase").toBool(), true);
        QCOMPARE(storedValue(c.leftPhase, "Phase").toBool(), true);
        evenLinked->click();
        QVERIFY(evenMono->isChecked());
        QCOMPARE(storedValue(c.even, "Phase").toBool(), true);
        QCOMPARE(storedValue(c.rightPhase, "Phase").toBool(), true);
        QCOMPARE(sent("set_phase"), (QStringList{QStringLiteral("4 %1 1").arg(c.oddInput),
                                                 QStringLiteral("4 %1 1").arg(c.oddInput + 1)}));
        QVERIFY(unitHas([&c](const SimUnitState &unit) {
            return unit.input[c.oddInput - 1].phase == 1 && unit.input[c.oddInput].phase == 1;
        }));

        oddLinked->click();
        evenMono->click();
        QVERIFY(!oddMono->isChecked());
        QVERIFY(!evenLinked->isChecked());
        QCOMPARE(storedValue(c.leftPhase, "Phase").toBool(), false);
        QCOMPARE(sent("set_phase").mid(2),
                 (QStringList{QStringLiteral("4 %1 0").arg(c.oddInput),
                              QStringLiteral("4 %1 0").arg(c.oddInput + 1)}));
    }

    // EQ and COMP: a channel sends its four bands (also when switching off)
    // and its compressor with link kind 1; a linked strip stores under the
    // pair key and sends the odd channel's bands, then the even's, with link
    // kinds 2 and 3.
    void eqCompSwitchesSend_data() { addPairRows(); }
    void eqCompSwitchesSend()
    {
        QFETCH(int, link);
        const PairCase &c = kPairCases[link];
        const int odd = c.oddInput;
        showLinked(link, false);

        button(QStringLiteral("pB_EQ") + c.evenToken)->click();
        QStringList eq = sent("set_eq");
        QCOMPARE(eq.size(), 4);
        for (int band = 0; band < 4; ++band)
            QVERIFY2(eq[band].startsWith(QStringLiteral("4 %1 1 %2 ").arg(odd + 1).arg(band + 1)),
                     qPrintable(eq[band]));
        QCOMPARE(storedValue(c.even, "Eq").toBool(), true);
        h->calls().clear();
        button(QStringLiteral("pB_EQ") + c.evenToken)->click();
        eq = sent("set_eq");
        QCOMPARE(eq.size(), 4);
        for (int band = 0; band < 4; ++band)
            QVERIFY(eq[band].startsWith(QStringLiteral("4 %1 0 %2 ").arg(odd + 1).arg(band + 1)));

        h->calls().clear();
        button(QStringLiteral("pB_Comp") + c.oddToken)->click();
        QCOMPARE(sent("set_comp").size(), 1);
        QVERIFY(sent("set_comp")[0].startsWith(QStringLiteral("4 %1 1 ").arg(odd)));
        QVERIFY(sent("set_comp")[0].endsWith(QLatin1String(" 1")));
        QCOMPARE(storedValue(c.odd, "Comp").toBool(), true);
        button(QStringLiteral("pB_Comp") + c.oddToken)->click();

        // Linked, with the odd channel's low cut on: the low band of both
        // channels carries the 255 marker.
        showLinked(link, true);
        EqParameter record = ChannelControl::eqParam(uint8_t(odd - 1));
        record.lowCut = 1;
        ChannelControl::setEqParam(uint8_t(odd - 1), record);
        h->calls().clear();
        button(QStringLiteral("pB_EQ") + c.pairToken)->click();
        eq = sent("set_eq");
        QCOMPARE(eq.size(), 8);
        for (int i = 0; i < 8; ++i) {
            const int channel = i < 4 ? odd : odd + 1;
            QVERIFY2(eq[i].startsWith(QStringLiteral("4 %1 1 %2 ").arg(channel).arg(i % 4 + 1)),
                     qPrintable(eq[i]));
        }
        QCOMPARE(eq[0].section(' ', 4, 4), QStringLiteral("255"));
        QCOMPARE(eq[4].section(' ', 4, 4), QStringLiteral("255"));
        QCOMPARE(storedValue(c.pair, "Eq").toBool(), true);
        QVERIFY(!storedValue(c.odd, "Eq").isValid());

        h->calls().clear();
        button(QStringLiteral("pB_Comp") + c.pairToken)->click();
        const QStringList comp = sent("set_comp");
        QCOMPARE(comp.size(), 2);
        QVERIFY(comp[0].startsWith(QStringLiteral("4 %1 1 ").arg(odd)));
        QVERIFY(comp[0].endsWith(QLatin1String(" 2")));
        QVERIFY(comp[1].startsWith(QStringLiteral("4 %1 1 ").arg(odd + 1)));
        QVERIFY(comp[1].endsWith(QLatin1String(" 3")));
        QVERIFY(unitHas([odd](const SimUnitState &unit) {
            return unit.input[odd - 1].comp.linkKind == 2 && unit.input[odd].comp.linkKind == 3 &&
                   unit.input[odd].eq[0].gain == 255;
        }));

        // Back to the start for the later cases.
        button(QStringLiteral("pB_EQ") + c.pairToken)->click();
        button(QStringLiteral("pB_Comp") + c.pairToken)->click();
        record.lowCut = 0;
        ChannelControl::setEqParam(uint8_t(odd - 1), record);
        showLinked(link, false);
    }

    // Selection: odd, then even, then the linked strip, then none; each step
    // unmarks the previous strip and unchecks its button, stores "Select"
    // under its own key only, and loads the strip's values into the editors.
    void selectionsMovePicturesAndSelect_data() { addPairRows(); }
    void selectionsMovePicturesAndSelect()
    {
        QFETCH(int, link);
        const PairCase &c = kPairCases[link];
        QPushButton *oddSelect = button(QLatin1String(c.oddSelect));
        QPushButton *evenSelect = button(QLatin1String(c.evenSelect));
        QPushButton *pairSelect = button(QLatin1String(c.pairSelect));
        auto *oddStrip = object<QLabel>(QStringLiteral("mono") + c.oddToken);
        auto *evenStrip = object<QLabel>(QStringLiteral("mono") + c.evenToken);
        auto *pairStrip = object<QLabel>(QStringLiteral("st") + c.pairToken);
        // Different stored thresholds tell the loads apart.
        DataManager::writeSettingsBack();
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, FILE_DIR, FILE_NAME);
        settings.setValue(QStringLiteral("%1/CompThresholdPos").arg(c.even), 10);
        settings.setValue(QStringLiteral("%1/CompThresholdPos").arg(c.pair), 100);
        settings.sync();
        DataManager::settingsFilesReplaced();
        showLinked(link, false);

        oddSelect->click();
        QCOMPARE(ChannelControl::selectedCh, QLatin1String(c.odd));
        QVERIFY(showsPicture(oddStrip, kSelectedStrip));
        QCOMPARE(storedValue(c.odd, "Select").toBool(), true);
        QVERIFY(ui().pB_LowCutFilter->isCheckable());
        const QString oddThreshold = ui().label_ThresholdDisp->text();

        evenSelect->click();
        QCOMPARE(ChannelControl::selectedCh, QLatin1String(c.even));
        QVERIFY(!oddSelect->isChecked());
        QVERIFY(showsPicture(oddStrip, kStrip));
        QVERIFY(showsPicture(evenStrip, kSelectedStrip));
        QCOMPARE(storedValue(c.odd, "Select").toBool(), true); // not written again
        const QString evenThreshold = ui().label_ThresholdDisp->text();
        QVERIFY(evenThreshold != oddThreshold);

        showLinked(link, true);
        pairSelect->click();
        QCOMPARE(ChannelControl::selectedCh, QLatin1String(c.pair));
        QVERIFY(!evenSelect->isChecked());
        QVERIFY(showsPicture(evenStrip, kStrip));
        QVERIFY(showsPicture(pairStrip, kSelectedLinked));
        QCOMPARE(storedValue(c.pair, "Select").toBool(), true);
        QVERIFY(ui().label_ThresholdDisp->text() != evenThreshold);

        // The selected strip's button again: none, nothing loaded.
        const QString pairThreshold = ui().label_ThresholdDisp->text();
        pairSelect->click();
        QCOMPARE(ChannelControl::selectedCh, QStringLiteral("none"));
        QVERIFY(!pairSelect->isChecked());
        QVERIFY(showsPicture(pairStrip, kLinked));
        QCOMPARE(storedValue(c.pair, "Select").toBool(), false);
        QVERIFY(!ui().pB_LowCutFilter->isChecked());
        QVERIFY(!ui().pB_LowCutFilter->isCheckable());
        QCOMPARE(ui().label_ThresholdDisp->text(), pairThreshold);
        QVERIFY(h->calls().lines.isEmpty()); // selecting sends nothing
        showLinked(link, false);
    }

    // A strip whose low cut is stored on: the button checked and applied (the
    // low band at its lowest position, stored). One whose low cut is off: the
    // button unchecked and the graph back on the low shelf, so it does not
    // keep the previous strip's low cut.
    void lowCutFollowsTheLoadedStrip()
    {
        DataManager::writeSettingsBack();
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, FILE_DIR, FILE_NAME);
        settings.setValue(QStringLiteral("Track5/EqLowCutFilter"), true);
        settings.setValue(QStringLiteral("Track5/EqLowGainPos"), 90);
        settings.sync();
        DataManager::settingsFilesReplaced();
        button(QStringLiteral("pB_Analog5"))->click();
        QVERIFY(ui().pB_LowCutFilter->isChecked());
        QVERIFY(DrawEq::bLowCutFilter);
        QCOMPARE(storedValue("Track5", "EqLowGainPos").toInt(), 0);

        button(QStringLiteral("pB_Analog6"))->click();
        QCOMPARE(ChannelControl::selectedCh, QStringLiteral("Track6"));
        QVERIFY(!ui().pB_LowCutFilter->isChecked());
        QVERIFY(!DrawEq::bLowCutFilter);
        QVERIFY(!storedValue("Track6", "EqLowCutFilter").isValid());
        button(QStringLiteral("pB_Analog6"))->click();
    }

    // True bypass drops the selection through the strip's select slot.
    void bypassDropsTheSelection()
    {
        button(QStringLiteral("pB_Adat5_6"))->click(); // hidden page: the slot runs all the same
        QCOMPARE(ChannelControl::selectedCh, QStringLiteral("Adat5_6"));
        ui().rB_MixerTrueBypass_on->click();
        QCOMPARE(ChannelControl::selectedCh, QStringLiteral("none"));
        QVERIFY(!button(QStringLiteral("pB_Adat5_6"))->isChecked());
        QVERIFY(showsPicture(object<QLabel>(QStringLiteral("stAdat5_6")), kLinked));
        QCOMPARE(storedValue("Adat5_6", "Select").toBool(), false);
        ui().rB_MixerTrueBypass_off->click();
    }

    // Solo and mute by operating mode: digital mixer stores "PFL" and
    // "Mute_DM" and sends both; audio interface stores "Solo" (sending no
    // solo: the other channels are muted) and "Mute"; mic preamp only
    // toggles the buttons. Only the odd channel's button is mirrored onto
    // the linked strip.
    void soloAndMuteByMode_data()
    {
        QTest::addColumn<int>("link");
        QTest::addColumn<int>("mode");
        for (int mode : {KXMSG_DSPMODE_AUDIO_INTERFACE, KXMSG_DSPMODE_MIC_PREAMP,
                         KXMSG_DSPMODE_DIGITAL_MIXER}) {
            for (int link = 0; link < 10; ++link)
                QTest::addRow("mode %d %s", mode, kPairCases[link].pair) << link << mode;
        }
    }
    void soloAndMuteByMode()
    {
        QFETCH(int, link);
        QFETCH(int, mode);
        const PairCase &c = kPairCases[link];
        const int even = c.oddInput + 1;
        probe().settingsPanelMode() = uint8_t(mode);
        QPushButton *evenSolo = button(QStringLiteral("pB_Solo") + c.evenToken);
        QPushButton *oddSolo = button(QStringLiteral("pB_Solo") + c.oddToken);
        QPushButton *oddMute = button(QStringLiteral("pB_Mute") + c.oddToken);
        QPushButton *pairSolo = button(QStringLiteral("pB_Solo") + c.pairToken);
        QPushButton *pairMute = button(QStringLiteral("pB_Mute") + c.pairToken);

        evenSolo->click();
        QVERIFY(!pairSolo->isChecked());
        switch (mode) {
        case KXMSG_DSPMODE_DIGITAL_MIXER:
            QCOMPARE(storedValue(c.even, "PFL").toBool(), true);
            QCOMPARE(sent("set_solo"), QStringList{QStringLiteral("4 %1 1").arg(even)});
            QVERIFY(sent("set_mute").isEmpty());
            break;
        case KXMSG_DSPMODE_AUDIO_INTERFACE:
            QCOMPARE(storedValue(c.even, "Solo").toBool(), true);
            QVERIFY(sent("set_solo").isEmpty());
            QCOMPARE(sent("set_mute").size(), 20); // 19 muted, then the soloed one unmuted
            QCOMPARE(sent("set_mute").last(), QStringLiteral("4 %1 0").arg(even));
            QVERIFY(oddMute->isChecked());
            break;
        default:
            QVERIFY(h->calls().lines.isEmpty());
            QVERIFY(!groupWritten(c.even));
        }
        evenSolo->click();
        QVERIFY(!oddMute->isChecked());
        QVERIFY(!storedValue(c.odd, "Mute").toBool());

        h->calls().clear();
        oddSolo->click();
        QVERIFY(pairSolo->isChecked());
        oddSolo->click();
        QVERIFY(!pairSolo->isChecked());

        h->calls().clear();
        oddMute->click();
        QVERIFY(pairMute->isChecked());
        switch (mode) {
        case KXMSG_DSPMODE_DIGITAL_MIXER:
            QCOMPARE(storedValue(c.odd, "Mute_DM").toBool(), true);
            QVERIFY(!storedValue(c.odd, "Mute").isValid() || !storedValue(c.odd, "Mute").toBool());
            QCOMPARE(sent("set_mute"), QStringList{QStringLiteral("4 %1 1").arg(c.oddInput)});
            break;
        case KXMSG_DSPMODE_AUDIO_INTERFACE:
            QCOMPARE(storedValue(c.odd, "Mute").toBool(), true);
            QCOMPARE(sent("set_mute"), QStringList{QStringLiteral("4 %1 1").arg(c.oddInput)});
            break;
        default:
            QVERIFY(h->calls().lines.isEmpty());
            QVERIFY(!storedValue(c.odd, "Mute").isValid());
        }
        oddMute->click();
        QVERIFY(!pairMute->isChecked());
        probe().settingsPanelMode() = KXMSG_DSPMODE_AUDIO_INTERFACE;
    }

    // The linked strip's solo in audio-interface mode: both channels stay
    // unmuted, the other 18 are muted; the even channel is muted by the odd
    // channel's solo and unmuted by its own, in that order at the unit.
    void linkedSoloInAudioInterfaceMode_data() { addPairRows(); }
    void linkedSoloInAudioInterfaceMode()
    {
        QFETCH(int, link);
        const PairCase &c = kPairCases[link];
        const int even = c.oddInput + 1;
        probe().settingsPanelMode() = KXMSG_DSPMODE_AUDIO_INTERFACE;
        showLinked(link, true);
        QPushButton *pairSolo = button(QStringLiteral("pB_Solo") + c.pairToken);
        QPushButton *pairMute = button(QStringLiteral("pB_Mute") + c.pairToken);

        pairSolo->click();
        QVERIFY(button(QStringLiteral("pB_Solo") + c.oddToken)->isChecked());
        QVERIFY(button(QStringLiteral("pB_Solo") + c.evenToken)->isChecked());
        QVERIFY(!button(QStringLiteral("pB_Mute") + c.oddToken)->isChecked());
        QVERIFY(!button(QStringLiteral("pB_Mute") + c.evenToken)->isChecked());
        QVERIFY(!pairMute->isChecked());
        QCOMPARE(probe().linkMuteButton(), nullptr);
        const QStringList mutes = sent("set_mute");
        const int evenMuted = mutes.indexOf(QStringLiteral("4 %1 1").arg(even));
        const int evenUnmuted = mutes.lastIndexOf(QStringLiteral("4 %1 0").arg(even));
        QVERIFY(evenMuted >= 0);
        QVERIFY(evenUnmuted > evenMuted);
        for (int other = 0; other < 10; ++other) {
            if (other == link)
                continue;
            const PairCase &o = kPairCases[other];
            QCOMPARE(storedValue(o.odd, "Mute").toBool(), true);
            QCOMPARE(storedValue(o.even, "Mute").toBool(), true);
            QVERIFY(button(QStringLiteral("pB_Mute") + o.pairToken)->isChecked());
        }
        QVERIFY(unitHas([&c, link](const SimUnitState &unit) {
            for (int i = 0; i < 20; ++i) {
                const bool own = i == c.oddInput - 1 || i == c.oddInput;
                if (unit.input[i].mute != (own ? 0 : 1))
                    return false;
            }
            return link >= 0;
        }));

        // Released: every channel back unmuted, the button null again.
        pairSolo->click();
        QCOMPARE(probe().linkMuteButton(), nullptr);
        for (const PairCase &o : kPairCases)
            QVERIFY(!button(QStringLiteral("pB_Mute") + o.pairToken)->isChecked());
        QVERIFY(unitHas([](const SimUnitState &unit) {
            for (const SimChannel &input : unit.input) {
                if (input.mute)
                    return false;
            }
            return true;
        }));

        // The linked mute: stored and sent for both channels, odd first.
        h->calls().clear();
        pairMute->click();
        QVERIFY(button(QStringLiteral("pB_Mute") + c.oddToken)->isChecked());
        QVERIFY(button(QStringLiteral("pB_Mute") + c.evenToken)->isChecked());
        QVERIFY(pairMute->isChecked());
        QCOMPARE(sent("set_mute"), (QStringList{QStringLiteral("4 %1 1").arg(c.oddInput),
                                                QStringLiteral("4 %1 1").arg(even)}));
        QCOMPARE(storedValue(c.even, "Mute").toBool(), true);
        QVERIFY(!storedValue(c.pair, "Mute").isValid());
        pairMute->click();
        showLinked(link, false);
    }

    // Each strip button runs its slot once per click (one mute sent).
    void oneSlotRunPerClick()
    {
        probe().settingsPanelMode() = KXMSG_DSPMODE_DIGITAL_MIXER;
        for (const PairCase &c : kPairCases) {
            h->calls().clear();
            QPushButton *mute = button(QStringLiteral("pB_Mute") + c.evenToken);
            QTest::mouseClick(mute, Qt::LeftButton);
            QVERIFY(mute->isChecked());
            QCOMPARE(sent("set_mute"), QStringList{QStringLiteral("4 %1 1").arg(c.oddInput + 1)});
            QTest::mouseClick(mute, Qt::LeftButton);
        }
        probe().settingsPanelMode() = KXMSG_DSPMODE_AUDIO_INTERFACE;
    }

    // The ADAT 1-2 stack hidden at 176.4/192 kHz (coaxial input stored) and
    // shown again at 48 kHz keeps its page, buttons and knobs.
    void hiddenDigitalStackKeepsItsState()
    {
        showLinked(6, true);
        button(QStringLiteral("pB_PhaseAdat1_2_L"))->click();
        button(QStringLiteral("pB_MuteAdat1_2"))->click();
        fader *knob = object<fader>(QStringLiteral("label_faderKnobAdat1_2"));
        dragGlobal(knob, {0, 100}, {{0, 120}});
        const QRect faderAt = knob->geometry();
        auto *stack = object<QStackedWidget>(QStringLiteral("sW_channelAdat1_2"));

        for (uint32_t hz : {192000u, 48000u}) {
            h->unit().modify([hz](SimUnitState &state) { state.hz = hz; });
            probe().second();
            const uint8_t band = hz == 48000u ? 1 : 4;
            QVERIFY(DeviceSimHarness::waitFor(
                [&] { return probe().settingsPanelFs() == band && h->modals().open() == 0; }));
            probe().stopTimers();
            QCOMPARE(stack->isHidden(), band == 4);
        }
        QCOMPARE(stack->currentIndex(), 1);
        QVERIFY(button(QStringLiteral("pB_PhaseAdat1_2_L"))->isChecked());
        QVERIFY(button(QStringLiteral("pB_PhaseAdat1"))->isChecked());
        QVERIFY(button(QStringLiteral("pB_MuteAdat1_2"))->isChecked());
        QCOMPARE(knob->geometry(), faderAt);
        button(QStringLiteral("pB_PhaseAdat1_2_L"))->click();
        button(QStringLiteral("pB_MuteAdat1_2"))->click();
        showLinked(6, false);
    }

    // A button set from code runs no slot: nothing stored, nothing sent.
    void buttonSetFromCodeChangesNothing()
    {
        for (const PairCase &c : kPairCases) {
            for (const char *role : {"pB_Phase", "pB_EQ", "pB_Comp", "pB_Solo", "pB_Mute"}) {
                button(QLatin1String(role) + c.oddToken)->setChecked(true);
                if (QLatin1String(role) != QLatin1String("pB_Phase"))
                    button(QLatin1String(role) + c.pairToken)->setChecked(true);
            }
            button(QStringLiteral("pB_Phase%1_R").arg(c.pairToken))->setChecked(true);
            button(QLatin1String(c.evenSelect))->setChecked(true);
        }
        QVERIFY(h->calls().lines.isEmpty());
        for (const PairCase &c : kPairCases) {
            QVERIFY(!groupWritten(c.odd));
            QVERIFY(!groupWritten(c.pair));
            QVERIFY(!groupWritten(c.even));
            for (const char *role : {"pB_Phase", "pB_EQ", "pB_Comp", "pB_Solo", "pB_Mute"}) {
                button(QLatin1String(role) + c.oddToken)->setChecked(false);
                if (QLatin1String(role) != QLatin1String("pB_Phase"))
                    button(QLatin1String(role) + c.pairToken)->setChecked(false);
            }
            button(QStringLiteral("pB_Phase%1_R").arg(c.pairToken))->setChecked(false);
            button(QLatin1String(c.evenSelect))->setChecked(false);
        }
    }
};

QTEST_MAIN(TestWindowStrips)
#include "tst_windowstrips.moc"
