// The shared EQ and compressor editor over the simulated unit: every knob and
// the low-cut button ignored with nothing selected, the knobs' stored
// positions and repainted graphs for a selection, the gain double-click, the
// low-band gain held while the low cut is on, the low cut for a channel and
// for a pair, and the gain-reduction bar's colour texts.
//
// Mouse events go to the form's knobs, whose signals reach the window's
// slots through the explicit wiring. A selection is made through the
// window's ChannelControl as a select slot would make it.
#include "eqparameter.h"
#include "knobmouse.h"
#include "paintcounter.h"
#include "screengrab.h"
#include "settingsfile.h"
#include "windowharness.h"

#include <QPushButton>
#include <QtTest>

using KnobMouse::doubleClick;
using KnobMouse::drag;
using KnobMouse::send;
using ScreenGrab::staleAreas;
using namespace SettingsFile;

namespace {

// One editor knob: object stem ("HighGain": label_HighGainKnob,
// label_HighGainDisp), stored key, position when nothing is stored, and the
// graph its moves repaint.
enum class Graph { Eq, Comp, None };
struct Knob {
    const char *stem;
    const char *key;
    int start;
    Graph graph;
    bool doubleClicks;
};
const Knob kKnobs[] = {
    {"HighGain", "EqHighGainPos", 61, Graph::Eq, true},
    {"HighMidGain", "EqHighMidGainPos", 61, Graph::Eq, true},
    {"LowMidGain", "EqLowMidGainPos", 61, Graph::Eq, true},
    {"LowGain", "EqLowGainPos", 61, Graph::Eq, true},
    {"HighFreq", "EqHighFreqPos", 60, Graph::Eq, false},
    {"HighMidFreq", "EqHighMidFreqPos", 54, Graph::Eq, false},
    {"LowMidFreq", "EqLowMidFreqPos", 28, Graph::Eq, false},
    {"LowFreq", "EqLowFreqPos", 20, Graph::Eq, false},
    {"HighMidQ", "EqHighMidQFreqPos", 36, Graph::Eq, false},
    {"LowMidQ", "EqLowMidQFreqPos", 36, Graph::Eq, false},
    {"Threshold", "CompThresholdPos", 127, Graph::Comp, false},
    {"Ratio", "CompRatioPos", 0, Graph::Comp, false},
    {"Attack", "CompAttackPos", 0, Graph::None, false},
    {"Release", "CompReleasePos", 0, Graph::None, false},
    {"Gain", "CompGainPos", 0, Graph::None, false},
};

const QString kNone = QStringLiteral("none");

// What the editor shows: every knob's picture and every display's text, and
// the low-cut button.
QStringList editorLooks(MainWindow &window)
{
    QStringList out;
    for (const Knob &k : kKnobs) {
        auto *knob = window.findChild<QLabel *>(QStringLiteral("label_%1Knob").arg(k.stem));
        auto *display = window.findChild<QLabel *>(QStringLiteral("label_%1Disp").arg(k.stem));
        out << QString::number(knob->pixmap(Qt::ReturnByValue).cacheKey()) << display->text();
    }
    auto *lowCut = window.findChild<QPushButton *>(QStringLiteral("pB_LowCutFilter"));
    out << QString::number(lowCut->isChecked()) << QString::number(lowCut->isCheckable());
    return out;
}

} // namespace

class TestMainWindowEditor : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowHarness> h;
    std::unique_ptr<PaintCounter> eqPaints;
    std::unique_ptr<PaintCounter> compPaints;

    MainWindow &window() { return h->window(); }
    QLabel *knob(const QString &stem)
    {
        return window().findChild<QLabel *>(QStringLiteral("label_%1Knob").arg(stem));
    }
    QLabel *display(const QString &stem)
    {
        return window().findChild<QLabel *>(QStringLiteral("label_%1Disp").arg(stem));
    }
    QPushButton *lowCut() { return h->ui().pB_LowCutFilter; }

    // The select slots' way: the key and strip type into the working object,
    // then the selection operation.
    void select(const QString &key)
    {
        ChannelControl &cc = h->probe().channelControl();
        const ChannelRow *row = nullptr;
        for (const ChannelRow &r : kChannelTable)
            row = key == QLatin1String(r.key) ? &r : row;
        QVERIFY(row);
        cc.trackType = row->side;
        if (row->side == TRACK_TYPE_STEREO) {
            cc.stTrackKey = key;
            cc.clicked_channel_st(true);
        } else {
            cc.trackKey = key;
            cc.clicked_channel(true);
        }
        QCOMPARE(ChannelControl::selectedCh, key);
    }
    void unselect()
    {
        h->probe().channelControl().initSelectedChannel();
        QCOMPARE(ChannelControl::selectedCh, kNone);
    }
    // The strip's EQ switch on, as its button would do.
    void eqOn(const QString &key, kTrackType type)
    {
        ChannelControl &cc = h->probe().channelControl();
        cc.trackType = type;
        (type == TRACK_TYPE_STEREO ? cc.stTrackKey : cc.trackKey) = key;
        cc.clicked_eq(true);
    }
    // Settles pending paints, then counts from zero.
    void startCounting()
    {
        QCoreApplication::processEvents();
        eqPaints->count = 0;
        compPaints->count = 0;
    }
    // Waits until the simulated unit's low band of input (1..20) has gain.
    bool unitLowBand(int input, uint8_t gain)
    {
        return DeviceSimHarness::waitFor(
            [&] { return h->unit().state().input[input - 1].eq[0].gain == gain; });
    }

private slots:
    void initTestCase()
    {
        h = std::make_unique<WindowHarness>();
        QVERIFY(h->reachPresent());
        QVERIFY(h->ui().label_Equalizer->isVisible());
        QVERIFY(h->ui().label_Compressor->isVisible());
        eqPaints = std::make_unique<PaintCounter>(h->ui().label_Equalizer);
        compPaints = std::make_unique<PaintCounter>(h->ui().label_Compressor);
    }

    // The unit plugged in and noticed, the view loaded from an empty store,
    // no strip selected.
    void init()
    {
        QVERIFY(h->startTestFunction());
        unselect();
    }

    void nothingSelected_data()
    {
        QTest::addColumn<QString>("stem");
        QTest::addColumn<bool>("doubleClicks");
        for (const Knob &k : kKnobs)
            QTest::newRow(k.stem) << QString::fromLatin1(k.stem) << k.doubleClicks;
        QTest::newRow("low-cut button") << QString() << false;
    }
    // Nothing selected: no widget, stored value or device call changes.
    void nothingSelected()
    {
        QFETCH(QString, stem);
        QFETCH(bool, doubleClicks);
        QVERIFY(!lowCut()->isCheckable());
        const QStringList looks = editorLooks(window());
        const QByteArray file = bytesOf(livePath());
        h->calls().clear();
        if (stem.isEmpty()) {
            QTest::mouseClick(lowCut(), Qt::LeftButton);
        } else {
            drag(knob(stem), -30);
            if (doubleClicks)
                doubleClick(knob(stem));
        }
        QCOMPARE(editorLooks(window()), looks);
        QCOMPARE(bytesOf(livePath()), file);
        QCOMPARE(h->calls().lines, QStringList());
        QVERIFY(!lowCut()->isChecked());
    }

    void knobMoves_data()
    {
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("dy");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("graph");
        for (const Knob &k : kKnobs) {
            // Up by 30 pixels, or down from the top for the threshold.
            const int dy = k.start > 100 ? 30 : -30;
            QTest::newRow(k.stem) << QString::fromLatin1(k.stem) << QString::fromLatin1(k.key) << dy
                                  << k.start - dy << int(k.graph);
        }
    }
    // A selected channel: the drag moves the stored position by the pointer's
    // travel, for a pair under both channel keys too, and repaints the
    // knob's graph at once and no other.
    void knobMoves()
    {
        QFETCH(QString, stem);
        QFETCH(QString, key);
        QFETCH(int, dy);
        QFETCH(int, position);
        QFETCH(int, graph);
        clearSettings();
        select(QStringLiteral("Track5_6"));
        const QString before = display(stem)->text();
        startCounting();
        drag(knob(stem), dy);
        QCOMPARE(eqPaints->count, graph == int(Graph::Eq) ? 1 : 0);
        QCOMPARE(compPaints->count, graph == int(Graph::Comp) ? 1 : 0);
        for (const char *group : {"Track5_6", "Track5", "Track6"})
            QCOMPARE(stored(QLatin1String(group), key), QVariant(position));
        QVERIFY(display(stem)->text() != before);
    }

    void gainDoubleClick_data()
    {
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("key");
        for (const Knob &k : kKnobs) {
            if (k.doubleClicks)
                QTest::newRow(k.stem) << QString::fromLatin1(k.stem) << QString::fromLatin1(k.key);
        }
    }
    // Back to 0 dB (position 63), the EQ graph repainted; moving on with the
    // button still held changes nothing until the next press.
    void gainDoubleClick()
    {
        QFETCH(QString, stem);
        QFETCH(QString, key);
        select(QStringLiteral("Track2"));
        drag(knob(stem), -40);
        startCounting();
        doubleClick(knob(stem));
        QCOMPARE(eqPaints->count, 1);
        QCOMPARE(compPaints->count, 0);
        QCOMPARE(stored(QStringLiteral("Track2"), key), QVariant(63));
        QCOMPARE(display(stem)->text(), QStringLiteral("0"));
        send(knob(stem), QEvent::MouseMove, 10);
        QCOMPARE(stored(QStringLiteral("Track2"), key), QVariant(63));
    }

    // While the low cut is on the low-band gain knob does nothing; the other
    // gain knobs still turn.
    void lowGainHeldByLowCut()
    {
        clearSettings();
        select(QStringLiteral("Track3"));
        eqOn(QStringLiteral("Track3"), TRACK_TYPE_ODD);
        QVERIFY(lowCut()->isCheckable());
        QTest::mouseClick(lowCut(), Qt::LeftButton);
        QVERIFY(lowCut()->isChecked());
        const QByteArray file = bytesOf(livePath());
        const QString shown = display(QStringLiteral("LowGain"))->text();
        h->calls().clear();
        drag(knob(QStringLiteral("LowGain")), -30);
        doubleClick(knob(QStringLiteral("LowGain")));
        QCOMPARE(bytesOf(livePath()), file);
        QCOMPARE(h->calls().lines, QStringList());
        QCOMPARE(display(QStringLiteral("LowGain"))->text(), shown);

        drag(knob(QStringLiteral("HighMidGain")), -30);
        QCOMPARE(stored(QStringLiteral("Track3"), QStringLiteral("EqHighMidGainPos")),
                 QVariant(91));
        QCOMPARE(h->calls().of(QStringLiteral("set_eq")).size(), 1);
        QTest::mouseClick(lowCut(), Qt::LeftButton);
    }

    // On, then off: the low-band gain ends at position 0 (-12 dB), not where
    // it was; the unit gets the low band with the low-cut marker, then with
    // the lowest gain.
    void lowCutOnThenOff()
    {
        clearSettings();
        select(QStringLiteral("Track9"));
        eqOn(QStringLiteral("Track9"), TRACK_TYPE_ODD);
        drag(knob(QStringLiteral("LowGain")), -40);
        QCOMPARE(stored(QStringLiteral("Track9"), QStringLiteral("EqLowGainPos")), QVariant(101));
        startCounting();
        QTest::mouseClick(lowCut(), Qt::LeftButton);
        QVERIFY(eqPaints->count >= 1);
        QCOMPARE(stored(QStringLiteral("Track9"), QStringLiteral("EqLowCutFilter")),
                 QVariant(true));
        QCOMPARE(stored(QStringLiteral("Track9"), QStringLiteral("EqLowGainPos")), QVariant(0));
        QVERIFY(unitLowBand(9, 255));
        QCOMPARE(display(QStringLiteral("LowGain"))->text(), QStringLiteral("---"));

        QTest::mouseClick(lowCut(), Qt::LeftButton);
        QVERIFY(!lowCut()->isChecked());
        QCOMPARE(stored(QStringLiteral("Track9"), QStringLiteral("EqLowCutFilter")),
                 QVariant(false));
        QCOMPARE(stored(QStringLiteral("Track9"), QStringLiteral("EqLowGainPos")), QVariant(0));
        QCOMPARE(display(QStringLiteral("LowGain"))->text(), QStringLiteral("-12"));
        QVERIFY(unitLowBand(9, 0));
    }

    void lowCutForSelection_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<int>>("inputs"); // device track numbers
        QTest::newRow("Adat7") << QStringLiteral("Adat7") << int(TRACK_TYPE_ODD) << QList<int>{19};
        QTest::newRow("Spdif2") << QStringLiteral("Spdif2") << int(TRACK_TYPE_EVEN)
                                << QList<int>{12};
        QTest::newRow("Adat5_6") << QStringLiteral("Adat5_6") << int(TRACK_TYPE_STEREO)
                                 << QList<int>{17, 18};
    }
    // The flag is stored under the selected key; the working object gets the
    // key and strip type; the channel's (or both channels') low band reaches
    // the unit with the marker.
    void lowCutForSelection()
    {
        QFETCH(QString, key);
        QFETCH(int, type);
        QFETCH(QList<int>, inputs);
        clearSettings();
        // The records carry their channel numbers, as the view load leaves them.
        for (int input : inputs) {
            EqParameter eq = ChannelControl::eqParam(uint8_t(input - 1));
            eq.chNum = uint8_t(input);
            ChannelControl::setEqParam(uint8_t(input - 1), eq);
        }
        const bool pair = type == TRACK_TYPE_STEREO;
        if (pair)
            ChannelControl::setLinkedCh(LINK_ADAT5_6, true);
        select(key);
        eqOn(key, kTrackType(type));
        ChannelControl &cc = h->probe().channelControl();
        cc.trackKey = QStringLiteral("Track1");
        cc.stTrackKey = QStringLiteral("Track1_2");
        cc.trackType = TRACK_TYPE_MASTER;
        QTest::mouseClick(lowCut(), Qt::LeftButton);
        QCOMPARE(int(cc.trackType), type);
        QCOMPARE(pair ? cc.stTrackKey : cc.trackKey, key);
        QCOMPARE(pair ? cc.trackKey : cc.stTrackKey,
                 pair ? QStringLiteral("Track1") : QStringLiteral("Track1_2"));
        QCOMPARE(stored(key, QStringLiteral("EqLowCutFilter")), QVariant(true));
        QVERIFY(ChannelControl::eqParam(uint8_t(inputs.first() - 1)).lowCut);
        for (int input : inputs)
            QVERIFY(unitLowBand(input, 255));
        QTest::mouseClick(lowCut(), Qt::LeftButton);
        if (pair)
            ChannelControl::setLinkedCh(LINK_ADAT5_6, false);
    }

    // The low band's reading shows "---" at once whenever the low cut is on:
    // switched on, a channel selected whose stored low cut is on (its gain
    // is loaded first), and after the held gain knob and the other knobs
    // are turned; no timer has to run.
    void lowGainReadingHeldByLowCut()
    {
        clearSettings();
        const QString shownGain = QStringLiteral("-12");
        select(QStringLiteral("Track5"));
        eqOn(QStringLiteral("Track5"), TRACK_TYPE_ODD);
        QTest::mouseClick(lowCut(), Qt::LeftButton);
        QVERIFY(lowCut()->isChecked());
        QCOMPARE(display(QStringLiteral("LowGain"))->text(), QStringLiteral("---"));
        drag(knob(QStringLiteral("LowGain")), -30);
        doubleClick(knob(QStringLiteral("LowGain")));
        drag(knob(QStringLiteral("LowFreq")), -20);
        drag(knob(QStringLiteral("HighGain")), -20);
        QCOMPARE(display(QStringLiteral("LowGain"))->text(), QStringLiteral("---"));
        QTest::mouseClick(lowCut(), Qt::LeftButton);
        QCOMPARE(display(QStringLiteral("LowGain"))->text(), shownGain);

        // Channel 7 keeps its low cut on; selecting it by its button loads
        // its editors, gain reading included, then applies the low cut.
        dm.notifyEqLowCutFilter(QStringLiteral("Track7"), true);
        QPushButton *select7 = h->ui().pB_Analog7;
        QTest::mouseClick(select7, Qt::LeftButton);
        QCOMPARE(ChannelControl::selectedCh, QStringLiteral("Track7"));
        QVERIFY(lowCut()->isChecked());
        QCOMPARE(display(QStringLiteral("LowGain"))->text(), QStringLiteral("---"));
        QTest::mouseClick(select7, Qt::LeftButton);
    }

    // Clearing the selection unchecks the low-cut button and makes it not
    // checkable.
    void clearingTheSelectionDisablesLowCut()
    {
        select(QStringLiteral("Adat1"));
        QTest::mouseClick(lowCut(), Qt::LeftButton);
        QVERIFY(lowCut()->isChecked());
        unselect();
        QVERIFY(!lowCut()->isChecked());
        QVERIFY(!lowCut()->isCheckable());
    }

    // Each step a user takes on the editor repaints what it changes and no
    // less: afterwards the screen, as the partial repaints left it, shows
    // what a repaint of the whole window draws. Selections go through the
    // strips' select buttons, whose slot repaints both graphs after the
    // selection operation (that alone repaints no EQ graph).
    void screenMatchesAFullRepaint()
    {
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
        // The steps start from a screen that is up to date: the set-up
        // clears the selection through the operation alone.
        window().repaint();
        QCOMPARE(staleAreas(window()), QStringList());
        auto click = [this](const char *name) {
            return [this, name] {
                auto *button = window().findChild<QPushButton *>(QLatin1String(name));
                QVERIFY2(button && button->isVisible(), name);
                QTest::mouseClick(button, Qt::LeftButton);
            };
        };
        auto turn = [this](const char *stem, int dy) {
            return [this, stem, dy] { drag(knob(QLatin1String(stem)), dy); };
        };
        const QList<std::pair<const char *, std::function<void()>>> steps = {
            {"select a channel", click("pB_Analog1")},
            {"select another channel", click("pB_Analog3")},
            {"EQ on", click("pB_EQ3")},
            {"EQ gain up", turn("LowMidGain", -40)},
            {"EQ gain down", turn("HighGain", 50)},
            {"EQ frequency", turn("LowMidFreq", -20)},
            {"EQ Q", turn("HighMidQ", 20)},
            {"EQ gain to 0 dB", [this] { doubleClick(knob(QStringLiteral("LowMidGain"))); }},
            {"low cut on", click("pB_LowCutFilter")},
            {"low cut off", click("pB_LowCutFilter")},
            {"compressor on", click("pB_Comp3")},
            {"threshold", turn("Threshold", 30)},
            {"ratio", turn("Ratio", -30)},
            {"EQ off", click("pB_EQ3")},
            {"select a channel with its EQ off", click("pB_Analog8")},
            {"link a pair", click("pB_LinkOn5_6")},
            {"select the pair", click("pB_Analog5_6")},
            {"pair EQ on", click("pB_EQ5_6")},
            {"pair EQ gain", turn("LowGain", -30)},
            {"deselect the pair", click("pB_Analog5_6")},
            {"unlink", click("pB_LinkOff5_6")},
            {"select a channel again", click("pB_Analog3")},
            {"deselect", click("pB_Analog3")},
            {"reverb on", click("pB_masterReverb")},
            {"pre-delay", turn("PreDelay", -30)},
            {"reverb time", turn("ReverbTime", -40)},
            {"reverb type", click("pB_RevPlate")},
            {"reverb off", click("pB_masterReverb")},
        };
        QStringList stale;
        for (const auto &step : steps) {
            step.second();
            const QStringList areas = staleAreas(window());
            if (!areas.isEmpty())
                stale << QStringLiteral("%1: %2").arg(QLatin1String(step.first), areas.join(", "));
        }
        QVERIFY2(stale.isEmpty(), qPrintable(stale.join(QStringLiteral("; "))));
        QCOMPARE(ChannelControl::selectedCh, kNone);
    }

    void colourTexts_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("picture");
        QTest::newRow("active") << "GR_Active"
                                << ":Resource/track/GR_active.png";
        QTest::newRow("available") << "GR_Available"
                                   << ":Resource/track/GR_available.png";
        QTest::newRow("passive") << "GR_Passive"
                                 << ":Resource/track/GR_passive.png";
        QTest::newRow("case differs") << "GR_active"
                                      << ":Resource/track/GR_passive.png";
        QTest::newRow("empty") << ""
                               << ":Resource/track/GR_passive.png";
    }
    void colourTexts()
    {
        QFETCH(QString, state);
        QFETCH(QString, picture);
        window().slt_changeColorComp(QStringLiteral("GR_Available"));
        window().slt_changeColorComp(state);
        QVERIFY(showsPicture(h->ui().label_GRMeter, picture));
    }
};

QTEST_MAIN(TestMainWindowEditor)
#include "tst_mainwindow_editor.moc"
