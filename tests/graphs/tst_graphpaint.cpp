// EQ, compressor and reverb graphs as painted: state colours, filled areas,
// hard edges of the EQ curve, and the compressor's state signal, which goes
// out before the curve is painted.
#include "channelcontrol.h"
#include "compparameter.h"
#include "drawcompressor.h"
#include "draweq.h"
#include "drawreverb.h"
#include "eqparameter.h"
#include "panelstate.h"

#include <QImage>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Colours the graphs paint. kActive and kInactive follow the selected channel's switch, and
// kPassive appears when nothing is selected and for the reverb's pre-delay block and dark decay.
const QRgb kBackground = qRgb(0, 0, 0);
const QRgb kActive = qRgb(41, 223, 255);
const QRgb kInactive = qRgb(160, 160, 160);
const QRgb kPassive = qRgb(80, 80, 80);

template <typename Graph>
void setUpGraph(Graph &graph, int width, int height)
{
    // The black style sheet makes every unpainted pixel equal kBackground.
    graph.setStyleSheet(QStringLiteral("background-color: rgb(0, 0, 0);"));
    graph.resize(width, height);
}

QImage paintOf(QWidget &graph)
{
    // grab() paints the widget, which runs its paint code; RGB32 lets pixels compare as plain
    // colours.
    return graph.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRgb at(const QImage &image, int x, int y)
{
    // Forcing the alpha byte to 0xff makes pixels compare equal to the opaque qRgb constants.
    return image.pixel(x, y) | 0xff000000u;
}

QString rgb(QRgb c)
{
    // Comparing text renderings makes a failure print both colours' channels.
    return QStringLiteral("(%1, %2, %3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

#define COMPARE_RGB(actual, expected) QCOMPARE(rgb(actual), rgb(expected))

// EQ and compressor switches of the channel in row 0 ("Track1", also the
// first channel of "Track1_2").
void setTrack1(bool eqOn, bool compOn)
{
    EqParameter eq{};
    eq.on = eqOn;
    eq.chNum = 1;
    // Both parameter sets go into row 0 with chNum 1, so "Track1" and "Track1_2" both read these
    // switches.
    ChannelControl::setEqParam(0, eq);
    CompParameter comp{};
    comp.on = compOn;
    comp.chNum = 1;
    ChannelControl::setCompParam(0, comp);
}

// A graph of its form size on a black background, painted.
template <typename Graph>
QImage paintGraph(int width, int height)
{
    // A new widget per call; what it paints comes only from the static graph values set
    // beforehand.
    Graph graph;
    setUpGraph(graph, width, height);
    return paintOf(graph);
}

QImage paintEq()
{
    return paintGraph<DrawEq>(136, 77);
}

QImage paintReverb()
{
    return paintGraph<DrawReverb>(220, 49);
}

void selectTrack1(bool eqOn, bool compOn)
{
    ChannelControl::selectedCh = QStringLiteral("Track1");
    setTrack1(eqOn, compOn);
}

} // namespace

class TestGraphPaint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void eqFlatIsABaselineLine();
    void eqStateColour_data();
    void eqStateColour();
    void eqBoostFillsAboveBaseline();
    void eqCutFillsBelowBaseline();
    void eqHasHardEdges();
    void eqHeightsFollowStatics();

    void compStateAndColour_data();
    void compStateAndColour();
    void compSignalBeforePainting();
    void compSignalOnEveryPaint();
    void compPlainLineTriangle();

    void reverbDefaults();
    void reverbLongestTimeCoversDarkDecay();
    void reverbColourFollowsSwitch();
    void reverbZeroTimeIsALine();
    void slopedEdgesAreSmoothed_data();
    void slopedEdgesAreSmoothed();
};

void TestGraphPaint::initTestCase()
{
    // Before any dial has written them, the graph values are zero: a flat EQ
    // curve, the compressor's 1:1 line, no pre-delay and no decay.
    for (quint16 x = 1; x <= 135; ++x)
        QCOMPARE(DrawEq::calcEqGraph(x), qint16(0));
    QVERIFY(!DrawEq::bLowCutFilter);
    QCOMPARE(int(DrawCompressor::cThreshold), 0);
    QCOMPARE(int(DrawCompressor::cRatio), 0);
    QCOMPARE(int(DrawReverb::cPreDelay), 0);
    QCOMPARE(int(DrawReverb::cReverbTime), 0);
    QVERIFY(!DrawReverb::cDrawColor);
}

void TestGraphPaint::init()
{
    // Runs before each test and each data row, so static values written by one test do not reach
    // the next. The tests assume resetPanelState restores the zero values initTestCase checks.
    resetPanelState();
    setTrack1(false, false);
}

void TestGraphPaint::eqFlatIsABaselineLine()
{
    // With all gains zero only the baseline row y 38 is painted, one pixel thick.
    const QImage image = paintEq();
    for (int x = 1; x <= 135; ++x) {
        COMPARE_RGB(at(image, x, 38), kPassive);
        COMPARE_RGB(at(image, x, 37), kBackground);
        COMPARE_RGB(at(image, x, 39), kBackground);
    }
}

void TestGraphPaint::eqStateColour_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<bool>("eqOn");
    QTest::addColumn<uint>("colour");
    QTest::newRow("nothing selected") << QStringLiteral("none") << true << uint(kPassive);
    QTest::newRow("EQ on") << QStringLiteral("Track1") << true << uint(kActive);
    QTest::newRow("EQ off") << QStringLiteral("Track1") << false << uint(kInactive);
    QTest::newRow("pair reports its first channel")
        << QStringLiteral("Track1_2") << true << uint(kActive);
    QTest::newRow("other channel's switch") << QStringLiteral("Track2") << true << uint(kInactive);
}

void TestGraphPaint::eqStateColour()
{
    QFETCH(QString, selected);
    QFETCH(bool, eqOn);
    QFETCH(uint, colour);
    ChannelControl::selectedCh = selected;
    // The compressor switch is set opposite to the EQ, so the colour can only come from the EQ
    // switch.
    setTrack1(eqOn, !eqOn);
    DrawEq::cLowGain = 12;
    // Height 31 over columns 1..63 puts (30, 20) inside the fill and (30, 38) on its baseline row.
    DrawEq::cLowFreq = 31;
    const QImage image = paintEq();
    COMPARE_RGB(at(image, 30, 20), QRgb(colour));
    COMPARE_RGB(at(image, 30, 38), QRgb(colour));
}

void TestGraphPaint::eqBoostFillsAboveBaseline()
{
    selectTrack1(true, false);
    DrawEq::cLowGain = 12;
    DrawEq::cLowFreq = 31; // h = 31 from column 1 to 63: top at y 7
    const QImage image = paintEq();
    // The fill spans y 7 down to the baseline 38 inclusive; rows 6 and 39 stay background.
    for (int x = 1; x <= 62; ++x) {
        COMPARE_RGB(at(image, x, 7), kActive);
        COMPARE_RGB(at(image, x, 22), kActive);
        COMPARE_RGB(at(image, x, 38), kActive);
        COMPARE_RGB(at(image, x, 6), kBackground);
        COMPARE_RGB(at(image, x, 39), kBackground);
    }
}

void TestGraphPaint::eqCutFillsBelowBaseline()
{
    selectTrack1(true, false);
    DrawEq::bLowCutFilter = true;
    DrawEq::cLowGain = quint8(-12);
    DrawEq::cLowFreq = 16; // -39 over columns 1..41 (y 77, below the label)
    const QImage image = paintEq();
    for (int x = 2; x <= 40; ++x) {
        COMPARE_RGB(at(image, x, 40), kActive);
        COMPARE_RGB(at(image, x, 76), kActive);
        COMPARE_RGB(at(image, x, 36), kBackground);
    }
    // Heights are 0 from column 72 on, so only the baseline row is coloured there.
    for (int x = 80; x <= 130; ++x) {
        COMPARE_RGB(at(image, x, 38), kActive);
        COMPARE_RGB(at(image, x, 41), kBackground);
    }
}

// Every pixel is either background or kActive, with no blended edge pixels. More than 500 active
// pixels ensures the curve was painted at all.
void TestGraphPaint::eqHasHardEdges()
{
    selectTrack1(true, false);
    DrawEq::cLowMidGain = 9;
    DrawEq::cLowMidFreq = 20;
    DrawEq::cLowMidQ = 2;
    DrawEq::cHighGain = quint8(-7);
    DrawEq::cHighFreq = 10;
    const QImage image = paintEq();
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = at(image, x, y);
            QVERIFY2(c == kBackground || c == kActive, qPrintable(rgb(c)));
            coloured += c == kActive;
        }
    }
    QVERIFY(coloured > 500);
}

// calcEqGraph reads the static values directly, with no widget, and gives the same 28 and −19 as
// the table helpers for these settings. quint8(−12) is stored as 244, so the −19 shows the gain is
// read back as signed.
void TestGraphPaint::eqHeightsFollowStatics()
{
    DrawEq::cLowGain = 12; // shelf entry 108 at column 1 for "32"
    QCOMPARE(DrawEq::calcEqGraph(1), qint16(28));
    DrawEq::bLowCutFilter = true;
    DrawEq::cLowGain = quint8(-12);
    QCOMPARE(DrawEq::calcEqGraph(1), qint16(-19));
    DrawEq::cHighMidGain = 12;
    DrawEq::cHighMidFreq = 0; // bell centred on column 9, Q 0.25
    QVERIFY(DrawEq::calcEqGraph(9) > 0);
}

// Each row pairs the signal's argument with the fill colour expected for that selection and
// switch.
void TestGraphPaint::compStateAndColour_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<bool>("compOn");
    QTest::addColumn<QString>("state");
    QTest::addColumn<uint>("colour");
    QTest::newRow("nothing selected")
        << QStringLiteral("none") << true << QStringLiteral("GR_Passive") << uint(kPassive);
    QTest::newRow("compressor on")
        << QStringLiteral("Track1") << true << QStringLiteral("GR_Available") << uint(kActive);
    QTest::newRow("compressor off")
        << QStringLiteral("Track1") << false << QStringLiteral("GR_Active") << uint(kInactive);
    QTest::newRow("pair") << QStringLiteral("Track1_2") << true << QStringLiteral("GR_Available")
                          << uint(kActive);
}

void TestGraphPaint::compStateAndColour()
{
    QFETCH(QString, selected);
    QFETCH(bool, compOn);
    QFETCH(QString, state);
    QFETCH(uint, colour);
    ChannelControl::selectedCh = selected;
    // The EQ switch is set opposite, so the result depends only on the compressor switch.
    setTrack1(!compOn, compOn);
    DrawCompressor::cThreshold = 16;
    DrawCompressor::cRatio = 5; // (0, 67), (65, 67), (65, 10), (39, 25)
    DrawCompressor graph;
    setUpGraph(graph, 63, 69);
    // The spy exists before the grab, so it counts the single emission made during that paint.
    QSignalSpy spy(&graph, &DrawCompressor::sig_changeColorComp);
    const QImage image = paintOf(graph);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), state);
    // Three points inside the polygon (0, 67), (65, 67), (65, 10), (39, 25) and two outside it.
    COMPARE_RGB(at(image, 55, 40), QRgb(colour));
    COMPARE_RGB(at(image, 60, 20), QRgb(colour));
    COMPARE_RGB(at(image, 20, 60), QRgb(colour));
    COMPARE_RGB(at(image, 20, 30), kBackground);
    COMPARE_RGB(at(image, 60, 5), kBackground);
}

// The target starts white, and the slot samples it when the signal fires. Seeing black there shows
// the background was already painted but the curve not yet, because render() runs the paint and
// the directly connected slot in this call.
void TestGraphPaint::compSignalBeforePainting()
{
    selectTrack1(false, true);
    DrawCompressor graph;
    setUpGraph(graph, 63, 69);
    QImage target(63, 69, QImage::Format_RGB32);
    target.fill(Qt::white);
    QVector<QRgb> seen;
    connect(&graph, &DrawCompressor::sig_changeColorComp, this,
            [&](const QString &) { seen << at(target, 40, 50); });
    graph.render(&target);
    QCOMPARE(seen.size(), 1);
    COMPARE_RGB(seen.at(0), kBackground); // the label's background, no curve yet
    COMPARE_RGB(at(target, 40, 50), kActive);
}

// Three grabs give three emissions; no paint skips the signal.
void TestGraphPaint::compSignalOnEveryPaint()
{
    DrawCompressor graph;
    setUpGraph(graph, 63, 69);
    QSignalSpy spy(&graph, &DrawCompressor::sig_changeColorComp);
    paintOf(graph);
    paintOf(graph);
    paintOf(graph);
    QCOMPARE(spy.count(), 3);
}

void TestGraphPaint::compPlainLineTriangle()
{
    selectTrack1(false, true);
    // Threshold 32 stores the plain line for every ratio, so the fill is the triangle under the
    // diagonal from (0, 67) to (65, 2).
    DrawCompressor::cThreshold = 32; // "0": the 1:1 line whatever the ratio
    DrawCompressor::cRatio = 14;
    const QImage image = paintGraph<DrawCompressor>(63, 69);
    COMPARE_RGB(at(image, 40, 40), kActive); // under the line x + y = 67
    COMPARE_RGB(at(image, 10, 62), kActive);
    COMPARE_RGB(at(image, 30, 30), kBackground);
    COMPARE_RGB(at(image, 55, 5), kBackground);
}

// After the reset the pre-delay and time are 0 and the switch is off, yet the dark full-length
// decay is still drawn.
void TestGraphPaint::reverbDefaults()
{
    const QImage image = paintReverb();
    // Dark full-length decay from x 0 to 200, nothing beyond.
    COMPARE_RGB(at(image, 20, 45), kPassive);
    COMPARE_RGB(at(image, 150, 46), kPassive);
    COMPARE_RGB(at(image, 150, 20), kBackground);
    COMPARE_RGB(at(image, 210, 48), kBackground);
}

// The longest time runs the bright decay past the 220-pixel width over the dark decay. Row 48 is
// active from x 27 to the right edge.
void TestGraphPaint::reverbLongestTimeCoversDarkDecay()
{
    DrawReverb::cPreDelay = 25;
    DrawReverb::cReverbTime = 200;
    DrawReverb::cDrawColor = true;
    const QImage image = paintReverb();
    COMPARE_RGB(at(image, 10, 25), kPassive); // pre-delay block
    COMPARE_RGB(at(image, 10, 47), kPassive);
    COMPARE_RGB(at(image, 100, 45), kActive);
    COMPARE_RGB(at(image, 215, 48), kActive); // runs on to x 225, clipped
    COMPARE_RGB(at(image, 100, 10), kBackground);
    for (int x = 27; x < 220; ++x)
        QVERIFY2(at(image, x, 48) == kActive, qPrintable(QString::number(x)));
}

// The same widget is repainted after each flip of cDrawColor, so the colour is read at paint time.
// The dark decay at x 150 stays kPassive throughout.
void TestGraphPaint::reverbColourFollowsSwitch()
{
    DrawReverb::cReverbTime = 100;
    DrawReverb graph;
    setUpGraph(graph, 220, 49);
    DrawReverb::cDrawColor = true;
    QImage image = paintOf(graph);
    COMPARE_RGB(at(image, 20, 45), kActive);
    COMPARE_RGB(at(image, 150, 46), kPassive);
    DrawReverb::cDrawColor = false;
    image = paintOf(graph);
    COMPARE_RGB(at(image, 20, 45), kInactive);
    COMPARE_RGB(at(image, 150, 46), kPassive);
    DrawReverb::cDrawColor = true;
    COMPARE_RGB(at(paintOf(graph), 20, 45), kActive);
}

// With time 0 the decay collapses to a line at the pre-delay, x 9..11. Green above 100 picks out
// the active and inactive colours, not kPassive or the background.
void TestGraphPaint::reverbZeroTimeIsALine()
{
    DrawReverb::cPreDelay = 10;
    DrawReverb::cDrawColor = true;
    const QImage image = paintReverb();
    COMPARE_RGB(at(image, 5, 25), kPassive);
    COMPARE_RGB(at(image, 100, 45), kPassive);
    bool lineSeen = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = at(image, x, y);
            const bool decayColour = qGreen(c) > 100;
            if (decayColour) {
                QVERIFY2(x >= 9 && x <= 11, qPrintable(QString::number(x)));
                lineSeen = true;
            }
        }
    }
    QVERIFY(lineSeen);
}

void TestGraphPaint::slopedEdgesAreSmoothed_data()
{
    QTest::addColumn<bool>("compressor");
    QTest::newRow("compressor") << true;
    QTest::newRow("reverb") << false;
}

void TestGraphPaint::slopedEdgesAreSmoothed()
{
    // The compressor and reverb graphs paint antialiased (unlike the EQ
    // curve): their sloped edges blend into the background.
    QFETCH(bool, compressor);
    selectTrack1(false, true);
    DrawCompressor::cThreshold = 16;
    DrawCompressor::cRatio = 5;
    DrawReverb::cPreDelay = 10;
    DrawReverb::cReverbTime = 150;
    DrawReverb::cDrawColor = true;
    const QImage image = compressor ? paintGraph<DrawCompressor>(63, 69) : paintReverb();
    // A pixel in none of the three flat colours is taken as a blended edge pixel; more than 20
    // must appear.
    int blended = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = at(image, x, y);
            blended += c != kBackground && c != kActive && c != kPassive;
        }
    }
    QVERIFY2(blended > 20, qPrintable(QString::number(blended)));
}

QTEST_MAIN(TestGraphPaint)
#include "tst_graphpaint.moc"
