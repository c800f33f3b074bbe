// The master strip over the simulated unit: mute in both mixer modes, the
// fader's limits, double-click and first drag, the send masters and the
// reverb return, the reverb switch, and a send knob pressed and released
// without moving. What the unit ends up with is read from the simulated unit.
#include "drawreverb.h"
#include "knobmouse.h"
#include "paintcounter.h"
#include "settingsfile.h"
#include "windowharness.h"

#include <QPushButton>
#include <QtTest>

using KnobMouse::drag;
using KnobMouse::send;
using namespace SettingsFile;

namespace {

const QString kMaster = QStringLiteral("Master");

} // namespace

class TestMainWindowMaster : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowHarness> h;

    Ui_MainWindow &ui() { return h->ui(); }

private slots:
    void initTestCase()
    {
        h = std::make_unique<WindowHarness>();
        QVERIFY(h->reachPresent());
    }
    // The unit plugged in and noticed, the view loaded from an empty store.
    void init() { QVERIFY(h->startTestFunction()); }

    void mute_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("audio interface") << int(KXMSG_DSPMODE_AUDIO_INTERFACE);
        QTest::newRow("digital mixer") << int(KXMSG_DSPMODE_DIGITAL_MIXER);
    }
    // On, then off: stored under "Master" and sent to both sides of the
    // stereo bus, whatever the mode.
    void mute()
    {
        QFETCH(int, mode);
        h->probe().settingsPanelMode() = uint8_t(mode);
        QTest::mouseClick(ui().pB_masterMute, Qt::LeftButton);
        QCOMPARE(stored(kMaster, QStringLiteral("Mute")), QVariant(true));
        QVERIFY(h->unitHas([](const SimUnitState &s) {
            return s.stereoBus[0].mute == 1 && s.stereoBus[1].mute == 1;
        }));
        QTest::mouseClick(ui().pB_masterMute, Qt::LeftButton);
        QCOMPARE(stored(kMaster, QStringLiteral("Mute")), QVariant(false));
        QVERIFY(h->unitHas([](const SimUnitState &s) {
            return s.stereoBus[0].mute == 0 && s.stereoBus[1].mute == 0;
        }));
        h->probe().settingsPanelMode() = KXMSG_DSPMODE_AUDIO_INTERFACE;
    }

    // Nothing stored: the first drag starts at the bottom (453).
    void firstFaderDragStartsAtTheBottom()
    {
        clearSettings();
        drag(ui().label_masterFaderKnob, -10);
        QCOMPARE(stored(kMaster, QStringLiteral("Fader_pos")), QVariant(443));
        QCOMPARE(ui().label_masterFaderKnob->pos(), QPoint(26, 443));
    }

    void faderLimits_data()
    {
        QTest::addColumn<int>("dy");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("level"); // dB at the unit, -127 minus infinity
        QTest::newRow("above the top") << -300 << 352 << "  6 dB" << 6;
        QTest::newRow("below the bottom") << 300 << 453 << "-infinity" << -127;
    }
    void faderLimits()
    {
        QFETCH(int, dy);
        QFETCH(int, position);
        QFETCH(QString, text);
        QFETCH(int, level);
        store(kMaster, QStringLiteral("Fader_pos"), 400);
        drag(ui().label_masterFaderKnob, dy);
        QCOMPARE(ui().label_masterFaderKnob->pos(), QPoint(26, position));
        QCOMPARE(ui().label_masterFaderDisplay->text(), text);
        QCOMPARE(stored(kMaster, QStringLiteral("Fader_pos")), QVariant(position));
        QVERIFY(h->unitHas([level](const SimUnitState &s) {
            return s.stereoBus[0].fader == level && s.stereoBus[1].fader == level;
        }));
    }

    // A double-click puts the fader at 0 dB (365), shown, stored and sent.
    void faderDoubleClick()
    {
        drag(ui().label_masterFaderKnob, 40);
        KnobMouse::doubleClick(ui().label_masterFaderKnob);
        QCOMPARE(ui().label_masterFaderKnob->pos(), QPoint(26, 365));
        QCOMPARE(ui().label_masterFaderDisplay->text(), QStringLiteral("  0 dB"));
        QCOMPARE(stored(kMaster, QStringLiteral("Fader_pos")), QVariant(365));
        QCOMPARE(stored(kMaster, QStringLiteral("Fader_value")),
                 QVariant(QStringLiteral("  0 dB")));
        QVERIFY(h->unitHas([](const SimUnitState &s) {
            return s.stereoBus[0].fader == 0 && s.stereoBus[1].fader == 0;
        }));
    }

    void sendMasters_data()
    {
        QTest::addColumn<int>("send"); // 1..4
        QTest::addColumn<int>("dy");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("db");
        QTest::newRow("send 3 up to the limit") << 3 << -30 << 127 << "  6dB" << 6;
        QTest::newRow("send 1 down to 0 dB") << 1 << 1 << 101 << "  0dB" << 0;
        QTest::newRow("send 4 to the bottom") << 4 << 200 << 0 << " inf " << -127;
        QTest::newRow("send 2 unmoved") << 2 << 0 << 102 << "  0dB" << 0;
    }
    // From the stored level 102 (nothing stored): the level follows the
    // pointer within 0..127, is shown while held, stored under "Master" and
    // sent as the stereo bus's send to its aux bus.
    void sendMasters()
    {
        QFETCH(int, send);
        QFETCH(int, dy);
        QFETCH(int, level);
        QFETCH(QString, text);
        QFETCH(int, db);
        clearSettings();
        auto *knob =
            h->window().findChild<QWidget *>(QStringLiteral("label_Send%1KnobMaster").arg(send));
        auto *display =
            h->window().findChild<QLabel *>(QStringLiteral("label_Send%1DisplayMaster").arg(send));
        display->hide();
        h->calls().clear();
        if (dy == 0) {
            // Pressed and released without movement: shown, hidden again,
            // nothing stored or sent.
            KnobMouse::send(knob, QEvent::MouseButtonPress, 50);
            QVERIFY(display->isVisible());
            KnobMouse::release(knob);
            QVERIFY(!display->isVisible());
            QVERIFY(!stored(kMaster, QStringLiteral("Send%1_Level").arg(send)).isValid());
            QCOMPARE(h->calls().of(QStringLiteral("set_send_ch")), QStringList());
            return;
        }
        drag(knob, dy);
        QVERIFY(display->isVisible());
        KnobMouse::release(knob);
        QVERIFY(!display->isVisible());
        QCOMPARE(display->text(), text);
        QCOMPARE(stored(kMaster, QStringLiteral("Send%1_Level").arg(send)), QVariant(level));
        QCOMPARE(stored(kMaster, QStringLiteral("Send%1_Value").arg(send)), QVariant(text));
        QVERIFY(h->unitHas([send, db](const SimUnitState &s) {
            return s.stereoBus[0].send[send - 1].level == db;
        }));
    }

    // The return while the reverb is off: stored, and the unit gets the new
    // level with the return still off.
    void returnWhileReverbOff()
    {
        clearSettings();
        store(QStringLiteral("Reverb"), QStringLiteral("MasterReverb"), false);
        drag(ui().label_SendKnobReturn, -102);
        KnobMouse::release(ui().label_SendKnobReturn);
        QCOMPARE(ui().label_SendDisplayReturn->text(), QStringLiteral("  0dB"));
        QCOMPARE(stored(kMaster, QStringLiteral("Return_Level")), QVariant(102));
        QCOMPARE(stored(kMaster, QStringLiteral("Return_Value")),
                 QVariant(QStringLiteral("  0dB")));
        QVERIFY(h->unitHas(
            [](const SimUnitState &s) { return s.returnLevel == 0 && s.returnOn == 0; }));
    }

    // Off: the graph turns grey at once and the unit gets the return off with
    // the stored level, no reverb. On: the reverb of the stored type, then the
    // return on.
    void reverbSwitch()
    {
        store(kMaster, QStringLiteral("Return_Level"), 102); // 0 dB
        store(kMaster, QStringLiteral("Return_Value"), QStringLiteral("  0dB"));
        PaintCounter paints(ui().label_Reverb);
        ui().pB_masterReverb->setChecked(true);
        DrawReverb::cDrawColor = true;
        QCoreApplication::processEvents();
        h->calls().clear();
        paints.count = 0;
        QTest::mouseClick(ui().pB_masterReverb, Qt::LeftButton);
        QVERIFY(!DrawReverb::cDrawColor);
        QVERIFY(paints.count >= 1);
        QCOMPARE(stored(QStringLiteral("Reverb"), QStringLiteral("MasterReverb")), QVariant(false));
        QCOMPARE(h->calls().of(QStringLiteral("set_reverb")), QStringList());
        QCOMPARE(h->calls().of(QStringLiteral("set_return")), QStringList{QStringLiteral("0 0")});
        QVERIFY(h->unitHas([](const SimUnitState &s) { return s.returnOn == 0; }));

        paints.count = 0;
        const int commits = h->unit().state().reverbCommits;
        h->calls().clear();
        QTest::mouseClick(ui().pB_masterReverb, Qt::LeftButton);
        QVERIFY(DrawReverb::cDrawColor);
        QVERIFY(paints.count >= 1);
        QCOMPARE(stored(QStringLiteral("Reverb"), QStringLiteral("MasterReverb")), QVariant(true));
        QStringList order;
        for (const QString &line : qAsConst(h->calls().lines)) {
            if (line.startsWith(QLatin1String("set_reverb")) ||
                line.startsWith(QLatin1String("set_return")))
                order << line.section(QLatin1Char(' '), 0, 0);
        }
        QCOMPARE(order, (QStringList{QStringLiteral("set_reverb"), QStringLiteral("set_return")}));
        QVERIFY(h->unitHas([commits](const SimUnitState &s) {
            return s.returnOn == 1 && s.returnLevel == 0 && s.reverbCommits > commits;
        }));
    }
};

QTEST_MAIN(TestMainWindowMaster)
#include "tst_mainwindow_master.moc"
