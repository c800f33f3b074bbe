// Curve and meter maths of the graphs: EQ response tables and heights, the
// compressor curve points, the level and gain-reduction lookups. No widgets.
#include "compcurve.h"
#include "eqcurves.h"
#include "metertables.h"

#include <QPolygon>
#include <QRect>
#include <QtTest>

#include <cmath>

namespace {

// Builds values with only the low band set; the other bands keep their defaults, which flatCurve
// shows to be flat, so any height comes from this band alone.
EqGraphValues onlyLow(int gain, int freqStep, bool lowCut)
{
    EqGraphValues v;
    v.lowGain = gain;
    v.lowFreq = freqStep;
    v.lowCut = lowCut;
    return v;
}

// Entry index of a curve at a column for a frequency entry.
int entryAt(int freqEntry, int column)
{
    // A band centred on column sFreqTable[freqEntry] reads its curve at entry kEqCurveCentre −
    // centre + column, so its own column reads the centre entry. From the test below, entryAt(0,
    // 1) is 194 with sFreqTable[0] = 9, which makes kEqCurveCentre 194 + 9 − 1 = 202.
    return kEqCurveCentre - sFreqTable[freqEntry] + column;
}

} // namespace

// Each slot pins a table or helper to exact values. The data-driven slots take their rows from the
// matching _data slot.
class TestCurves : public QObject
{
    Q_OBJECT

private slots:
    // EQ frequency axis and curves
    void freqAxisIsLogarithmic();
    void curveIndicesStayInside();
    void lowCutCurve();
    void lowShelfCurve();
    void highShelfCurve();
    void bellCurves_data();
    void bellCurves();
    void bellsNarrowWithQ();
    void narrowestBellPeak();

    // EQ heights
    void tenthsToPixels_data();
    void tenthsToPixels();
    void flatCurve();
    void lowShelfAtLowestFrequency();
    void lowShelfPlateauAtHighestFrequency();
    void lowCutPlateau();
    void lowCutAtLowestFrequency();
    void highShelfCentres_data();
    void highShelfCentres();
    void midBandsAddAndClamp_data();
    void midBandsAddAndClamp();
    void bandTermsTruncateEach();

    // Compressor curve
    void kneesFollowThreshold();
    void plainLineEntries();
    void endPointsClimbWithRatio();
    void endPointRows_data();
    void endPointRows();
    void curvePolygons_data();
    void curvePolygons();

    // Meter lookups
    void levelThresholds();
    void levelDots_data();
    void levelDots();
    void grDots_data();
    void grDots();
    void barGeometry();
    void fallSteps();
};

// Pins every entry of sFreqTable to its pixel column, then the labelled points, then strict
// increase, so no two frequency entries share a column.
void TestCurves::freqAxisIsLogarithmic()
{
    const int columns[kEqFreqColumns] = {
        9,   13,  17,  21,  24,  27,  29,  31,  35,  39,  42,  45,  47,  49,  52,  55,  58,
        60,  62,  66,  69,  72,  73,  74,  75,  76,  78,  80,  81,  83,  84,  85,  86,  87,
        89,  90,  91,  93,  95,  96,  98,  99,  100, 101, 102, 103, 105, 107, 109, 111, 113,
        114, 115, 117, 119, 121, 123, 125, 126, 128, 129, 130, 131, 133, 134, 135,
    };
    for (int i = 0; i < kEqFreqColumns; ++i)
        QVERIFY2(sFreqTable[i] == columns[i], qPrintable(QString::number(i)));
    // The quoted strings are the frequency labels those entries stand for; entries 64 and 65 carry
    // no label.
    QCOMPARE(sFreqTable[0], 9);    // "32"
    QCOMPARE(sFreqTable[7], 31);   // "100"
    QCOMPARE(sFreqTable[25], 76);  // "1.0k"
    QCOMPARE(sFreqTable[31], 85);  // "1.6k"
    QCOMPARE(sFreqTable[32], 86);  // "1.7k"
    QCOMPARE(sFreqTable[55], 121); // "10.0k"
    QCOMPARE(sFreqTable[63], 133); // "18.0k"
    QCOMPARE(sFreqTable[64], 134);
    QCOMPARE(sFreqTable[65], 135);
    for (int i = 1; i < kEqFreqColumns; ++i)
        QVERIFY2(sFreqTable[i] > sFreqTable[i - 1], qPrintable(QString::number(i)));
}

// Only entries 0..63 are swept, over columns 1..135. The extremes are entry 63 (column 133) at
// column 1, giving 202 − 133 + 1 = 70, and entry 0 (column 9) at column 135, giving 202 − 9 + 135
// = 328.
void TestCurves::curveIndicesStayInside()
{
    // Starting past both ends lets the first entry replace both bounds.
    int lowest = kEqCurveLength;
    int highest = -1;
    for (int entry = 0; entry < 64; ++entry) {
        lowest = qMin(lowest, entryAt(entry, 1));
        highest = qMax(highest, entryAt(entry, 135));
    }
    QCOMPARE(lowest, 70);
    QCOMPARE(highest, 328);
}

// Low-cut shape: a plateau of 150 through entry 185 that falls through 35 at the centre 202. It is
// zero from entry 220 on and never rises anywhere.
void TestCurves::lowCutCurve()
{
    const qint32 *c = aEqTableLo[0];
    for (int i = 0; i <= 185; ++i)
        QCOMPARE(c[i], 150);
    QCOMPARE(c[190], 105);
    QCOMPARE(c[194], 75);
    QCOMPARE(c[202], 35);
    QCOMPARE(c[214], 5);
    // Entries 215..219 are only required to be positive, not pinned.
    for (int i = 215; i < 220; ++i)
        QVERIFY(c[i] > 0);
    for (int i = 220; i < kEqCurveLength; ++i)
        QCOMPARE(c[i], 0);
    for (int i = 1; i < kEqCurveLength; ++i)
        QVERIFY2(c[i] <= c[i - 1], "the low cut never rises");
}

// Low-shelf shape: within one of 120 below entry 136, then a one-step bump to 121. It descends to
// zero at entry 270.
void TestCurves::lowShelfCurve()
{
    const qint32 *c = aEqTableLo[1];
    for (int i = 0; i < 136; ++i)
        QVERIFY(qAbs(c[i] - 120) <= 1);
    // The bump of 121 is entries 136..140 and nothing else.
    for (int i = 0; i < kEqCurveLength; ++i)
        QVERIFY2((c[i] == 121) == (i >= 136 && i <= 140), qPrintable(QString::number(i)));
    for (int i = 118; i <= 180; ++i)
        QVERIFY(c[i] >= 118 && c[i] <= 121);
    QCOMPARE(c[180], 118);
    QCOMPARE(c[194], 108);
    QCOMPARE(c[202], 96);
    QCOMPARE(c[216], 60);
    QCOMPARE(c[224], 38);
    QCOMPARE(c[250], 6);
    QVERIFY(c[269] > 0);
    for (int i = 270; i < kEqCurveLength; ++i)
        QCOMPARE(c[i], 0);
    // The descent check starts at 141 because entries 136..140 rise above the plateau before it.
    for (int i = 141; i < kEqCurveLength; ++i)
        QVERIFY(c[i] <= c[i - 1]);
}

// High-shelf shape: zero through entry 135, then a climb to a 123 peak held only at entries
// 262..266. It settles at 120 from 290 on.
void TestCurves::highShelfCurve()
{
    const qint32 *c = aEqTableHi;
    for (int i = 0; i <= 135; ++i)
        QCOMPARE(c[i], 0);
    QVERIFY(c[136] > 0);
    QCOMPARE(c[180], 35);
    QCOMPARE(c[190], 63);
    QCOMPARE(c[202], 92);
    QCOMPARE(c[214], 110);
    QCOMPARE(c[234], 120);
    // Up to 123 at entries 262..266 only.
    for (int i = 0; i < kEqCurveLength; ++i)
        QVERIFY2((c[i] == 123) == (i >= 262 && i <= 266), qPrintable(QString::number(i)));
    for (int i = 0; i < kEqCurveLength; ++i)
        QVERIFY(c[i] <= 123);
    for (int i = 290; i < kEqCurveLength; ++i)
        QCOMPARE(c[i], 120);
    // The rise is checked only up to the peak start at 262, since the curve drops back to 120
    // after the peak.
    for (int i = 1; i <= 262; ++i)
        QVERIFY(c[i] >= c[i - 1]);
}

// step indexes the Q settings, 0..6. The three columns are the bell's value 12 entries below the
// centre, at the centre 202, and 12 entries above it.
void TestCurves::bellCurves_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("at190");
    QTest::addColumn<int>("at202");
    QTest::addColumn<int>("at214");
    QTest::newRow("Q 0.25") << 0 << 85 << 122 << 84;
    QTest::newRow("Q 0.50") << 1 << 50 << 121 << 47;
    QTest::newRow("Q 1.00") << 2 << 21 << 120 << 20;
    QTest::newRow("Q 2.00") << 3 << 8 << 120 << 7;
    QTest::newRow("Q 4.00") << 4 << 3 << 120 << 3;
    QTest::newRow("Q 8.00") << 5 << 2 << 117 << 2;
    QTest::newRow("Q 16.00") << 6 << 2 << 120 << 2;
}

void TestCurves::bellCurves()
{
    QFETCH(int, step);
    QFETCH(int, at190);
    QFETCH(int, at202);
    QFETCH(int, at214);
    const qint32 *c = aEqTableMid[step];
    QCOMPARE(c[190], at190);
    QCOMPARE(c[202], at202);
    QCOMPARE(c[214], at214);
    // Every Q's bell is nonzero exactly on 202 ± 67 and zero elsewhere.
    for (int i = 0; i < kEqCurveLength; ++i) {
        if (i >= 135 && i <= 269)
            QVERIFY2(c[i] > 0, qPrintable(QString::number(i)));
        else
            QVERIFY2(c[i] == 0, qPrintable(QString::number(i)));
    }
    // The strict > keeps the first maximum. The peak must lie within one entry of 202 and within 3
    // of 120, since Q 8.00 reaches only 117 at the centre.
    int peak = 0;
    for (int i = 1; i < kEqCurveLength; ++i) {
        if (c[i] > c[peak])
            peak = i;
    }
    QVERIFY(peak >= 201 && peak <= 203);
    QVERIFY(qAbs(c[peak] - 120) <= 3);
    // Falls away from the peak on both sides.
    for (int i = 135; i < peak; ++i)
        QVERIFY(c[i] <= c[i + 1]);
    for (int i = peak + 1; i <= 269; ++i)
        QVERIFY(c[i] <= c[i - 1]);
}

// The area is the sum of all entries. It must shrink strictly with each Q step.
void TestCurves::bellsNarrowWithQ()
{
    auto area = [](int step) {
        qint64 sum = 0;
        for (int i = 0; i < kEqCurveLength; ++i)
            sum += aEqTableMid[step][i];
        return sum;
    };
    for (int step = 1; step < kEqQSteps; ++step)
        QVERIFY2(area(step) < area(step - 1), qPrintable(QString::number(step)));
}

// At Q 16.00 the peak is a two-entry plateau of 120 at entries 201 and 202, with tails of 2.
void TestCurves::narrowestBellPeak()
{
    const int expected[] = {2, 2, 2, 3, 7, 30, 120, 120, 30, 7, 3, 2, 2, 2, 2};
    for (int i = 0; i < 15; ++i)
        QCOMPARE(aEqTableMid[6][195 + i], expected[i]);
}

// Positive tenths round half up and negative tenths truncate toward zero; both are clamped to ±39
// pixels. So +5 gives 1 but −5 gives 0, and −400 truncates to −40 before clamping to −39.
void TestCurves::tenthsToPixels_data()
{
    QTest::addColumn<int>("tenths");
    QTest::addColumn<int>("pixels");
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("+0.4") << 4 << 0;
    QTest::newRow("+0.5 rounds up") << 5 << 1;
    QTest::newRow("-0.5 truncates") << -5 << 0;
    QTest::newRow("-0.9 truncates") << -9 << 0;
    QTest::newRow("-1.0") << -10 << -1;
    QTest::newRow("+31.4") << 314 << 31;
    QTest::newRow("+31.5 rounds up") << 315 << 32;
    QTest::newRow("-31.9 truncates") << -319 << -31;
    QTest::newRow("+38.4") << 384 << 38;
    QTest::newRow("+38.5 gives the top") << 385 << 39;
    QTest::newRow("+39.4") << 394 << 39;
    QTest::newRow("+39.5 clamps") << 395 << 39;
    QTest::newRow("+62.4 clamps") << 624 << 39;
    QTest::newRow("-38.9") << -389 << -38;
    QTest::newRow("-39.0") << -390 << -39;
    QTest::newRow("-39.9") << -399 << -39;
    QTest::newRow("-40.0 clamps") << -400 << -39;
    QTest::newRow("-62.4 clamps") << -624 << -39;
}

void TestCurves::tenthsToPixels()
{
    QFETCH(int, tenths);
    QFETCH(int, pixels);
    QCOMPARE(eqTenthsToPixels(tenths), pixels);
}

// All gains are left at zero, so any frequency, Q or low-cut setting must give height 0 at every
// column.
void TestCurves::flatCurve()
{
    EqGraphValues flat;
    flat.lowFreq = 12;
    flat.lowMidFreq = 40;
    flat.lowMidQ = 6;
    flat.highMidFreq = 3;
    flat.highFreq = 31;
    for (bool lowCut : {false, true}) {
        flat.lowCut = lowCut;
        for (int x = 1; x <= 135; ++x)
            QCOMPARE(eqGraphHeight(flat, x), qint16(0));
    }
}

void TestCurves::lowShelfAtLowestFrequency()
{
    // "32" sits on column 9: column 1 reads shelf entry 194 (108): 280 tenths.
    QCOMPARE(entryAt(0, 1), 194);
    // 12 × 108 × 39 / 180 = 280.8, kept as 280 tenths, which gives 28 pixels.
    QCOMPARE(eqBandTenths(12, aEqTableLo[1][194]), 280);
    QCOMPARE(eqGraphHeight(onlyLow(12, 0, false), 1), qint16(28));
}

void TestCurves::lowShelfPlateauAtHighestFrequency()
{
    // Column x reads entry 117 + x, so columns 1..63 read entries 118..180 (118..121). Those give
    // 306..314 tenths, all 31 pixels; 314 stays below the 31.5 that would round up.
    const EqGraphValues v = onlyLow(12, 31, false); // "1.6k", column 85
    for (int x = 1; x <= 63; ++x)
        QCOMPARE(eqGraphHeight(v, x), qint16(31));
    QVERIFY(eqGraphHeight(v, 135) < 31);
}

void TestCurves::lowCutPlateau()
{
    // Column x reads entry 144 + x. Columns 1..41 read 145..185, all 150: −12 × 150 × 39 / 180 =
    // −390 tenths, −39 pixels. Column 42 reads the first entry below the plateau.
    const EqGraphValues v = onlyLow(-12, 16, true); // "400", column 58
    for (int x = 1; x <= 41; ++x)
        QCOMPARE(eqGraphHeight(v, x), qint16(-39));
    QVERIFY(eqGraphHeight(v, 42) > -39);
    for (int x = 42; x <= 72; ++x)
        QVERIFY(eqGraphHeight(v, x) >= eqGraphHeight(v, x - 1));
    // Column 71 reads entry 215, still negative, while the tail read from column 72 on truncates
    // to 0.
    QVERIFY(eqGraphHeight(v, 71) < 0);
    for (int x = 72; x <= 135; ++x)
        QCOMPARE(eqGraphHeight(v, x), qint16(0));
}

void TestCurves::lowCutAtLowestFrequency()
{
    // Column 1 reads low-cut entry 194 (75): -195 tenths, truncated toward
    // zero to -19 pixels.
    QCOMPARE(eqBandTenths(-12, aEqTableLo[0][194]), -195);
    // Column 1 reads entry 202 − 9 + 1 = 194, as in lowShelfAtLowestFrequency.
    QCOMPARE(eqGraphHeight(onlyLow(-12, 0, true), 1), qint16(-19));
}

// The high band indexes sFreqTable from entry 32, so step 0 centres on column 86 ("1.7k") and step
// 31 on column 133 ("18.0k").
void TestCurves::highShelfCentres_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("column");
    QTest::newRow("1.7k") << 0 << 86;
    QTest::newRow("18.0k") << 31 << 133;
}

void TestCurves::highShelfCentres()
{
    QFETCH(int, step);
    QFETCH(int, column);
    EqGraphValues v;
    v.highGain = 12;
    v.highFreq = step;
    QCOMPARE(entryAt(32 + step, column), kEqCurveCentre);
    // 12 × 92 × 39 / 180 = 239.2, kept as 239 tenths. That rounds up to 24 pixels, while −239
    // truncates to −23.
    QCOMPARE(eqGraphHeight(v, column), qint16(eqTenthsToPixels(eqBandTenths(12, aEqTableHi[202]))));
    QCOMPARE(eqGraphHeight(v, column), qint16(24));     // 239 tenths
    // 12 × 35 × 39 / 180 = 91 tenths, which gives 9 pixels.
    QCOMPARE(eqGraphHeight(v, column - 22), qint16(9)); // entry 180 (35): 91 tenths
    v.highGain = -12;
    QCOMPARE(eqGraphHeight(v, column), qint16(-23)); // -239 tenths
}

void TestCurves::midBandsAddAndClamp_data()
{
    QTest::addColumn<int>("gain");
    QTest::addColumn<int>("q");
    QTest::addColumn<int>("alone");
    QTest::addColumn<int>("together");
    // Bell entry 120 at +12 dB is 312 tenths (31 pixels); both bands 624.
    QTest::newRow("+12 dB, Q 1.00") << 12 << 2 << 31 << 39;
    QTest::newRow("-12 dB, Q 1.00") << -12 << 2 << -31 << -39;
    // 6 × 120 × 39 / 180 = 156 tenths, which rounds to 16 pixels but truncates to −15 when
    // negative. Two bands give 312 tenths, 31 pixels.
    QTest::newRow("+6 dB, Q 2.00") << 6 << 3 << 16 << 31; // 156 tenths each
    QTest::newRow("-6 dB, Q 2.00") << -6 << 3 << -15 << -31;
}

void TestCurves::midBandsAddAndClamp()
{
    QFETCH(int, gain);
    QFETCH(int, q);
    QFETCH(int, alone);
    QFETCH(int, together);
    EqGraphValues v;
    // Both mid bands centre on column 76, so column 76 reads the bell's centre entry 202 in each.
    v.lowMidFreq = 25; // "1.0k", column 76
    v.highMidFreq = 25;
    v.lowMidQ = q;
    v.highMidQ = q;
    v.lowMidGain = gain;
    QCOMPARE(int(eqGraphHeight(v, 76)), alone);
    v.lowMidGain = 0;
    v.highMidGain = gain;
    QCOMPARE(int(eqGraphHeight(v, 76)), alone);
    v.lowMidGain = gain;
    QCOMPARE(int(eqGraphHeight(v, 76)), together);
}

void TestCurves::bandTermsTruncateEach()
{
    // Each band's term is truncated before the sum: 12 x 1 x 39 / 180 is 2.6,
    // kept as 2 tenths; four such terms add to 8, not 10.
    QCOMPARE(eqBandTenths(12, 1), 2);
    QCOMPARE(eqBandTenths(-12, 1), -2);
    QCOMPARE(eqBandTenths(12, 120), 312);
    // This is the low-cut plateau, 150, at −12 dB: −390 tenths, the −39-pixel floor.
    QCOMPARE(eqBandTenths(-12, 150), -390);
}

// For every threshold and every ratio above 1.0:1, e[0] is the end point's x, fixed at 65, and
// (e[2], e[3]) is the knee. The knee moves with the threshold only, whatever the ratio.
void TestCurves::kneesFollowThreshold()
{
    const int knees[kCompThresholdSteps][2] = {
        {20, 46}, {21, 45}, {21, 44}, {23, 43}, {24, 42}, {25, 40}, {26, 39}, {28, 37}, {28, 36},
        {30, 35}, {31, 33}, {32, 32}, {34, 31}, {35, 29}, {36, 28}, {38, 27}, {39, 25}, {40, 24},
        {42, 23}, {43, 21}, {44, 20}, {46, 19}, {47, 17}, {48, 16}, {50, 15}, {51, 13}, {52, 12},
        {54, 10}, {55, 9},  {59, 7},  {60, 5},  {62, 3},  {65, 2},
    };
    for (int t = 0; t < kCompThresholdSteps; ++t) {
        // The knee's x + y stays within 64..67, so every knee lies on or just inside the 1:1 line
        // x + y = 67.
        QVERIFY(knees[t][0] + knees[t][1] >= 64 && knees[t][0] + knees[t][1] <= 67);
        for (int r = 1; r < kCompRatioSteps; ++r) {
            const quint8 *e = compXYpoints[t][r];
            QCOMPARE(int(e[0]), 65);
            QCOMPARE(int(e[2]), knees[t][0]);
            QCOMPARE(int(e[3]), knees[t][1]);
        }
    }
}

// Ratio 0 (1.0:1) and the last threshold ("0 dB") store the plain line: the knee collapses onto
// the end point (65, 2).
void TestCurves::plainLineEntries()
{
    for (int t = 0; t < kCompThresholdSteps; ++t) {
        for (int r = 0; r < kCompRatioSteps; ++r) {
            if (r != 0 && t != kCompThresholdSteps - 1)
                continue;
            const quint8 *e = compXYpoints[t][r];
            QCOMPARE(QVector<int>({e[0], e[1], e[2], e[3]}), QVector<int>({65, 2, 65, 2}));
        }
    }
}

// The end point's y runs about linearly from 2 to the knee's y over the 14 ratio steps. For
// example, threshold 0 has knee y 46, so ratio 1 gives 2 + 44 / 14 = 5.14, about 5. The last
// threshold is left out because its entries are the plain line.
void TestCurves::endPointsClimbWithRatio()
{
    for (int t = 0; t < kCompThresholdSteps - 1; ++t) {
        const int kneeY = compXYpoints[t][1][3];
        for (int r = 1; r < kCompRatioSteps; ++r) {
            const int endY = compXYpoints[t][r][1];
            const int nearest = int(std::floor(2 + (kneeY - 2) * r / 14.0 + 0.5));
            QVERIFY2(qAbs(endY - nearest) <= 1, qPrintable(QStringLiteral("%1 %2").arg(t).arg(r)));
            // At r = 1 this compares with the ratio-0 entry, whose y is 2.
            QVERIFY(endY >= compXYpoints[t][r - 1][1]);
        }
        QCOMPARE(int(compXYpoints[t][14][1]), kneeY); // "inf:1": flat from the knee
    }
}

// Each row lists the end point's y for ratios 1..14 at one threshold.
void TestCurves::endPointRows_data()
{
    QTest::addColumn<int>("threshold");
    QTest::addColumn<QVector<int>>("endY");
    QTest::newRow("-32 dB") << 0
                            << QVector<int>{5, 8, 11, 15, 18, 21, 24, 27, 30, 33, 37, 40, 43, 46};
    QTest::newRow("-16 dB") << 16
                            << QVector<int>{4, 5, 7, 8, 10, 12, 13, 15, 17, 19, 20, 22, 23, 25};
    QTest::newRow("-1 dB") << 31 << QVector<int>{2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3};
}

void TestCurves::endPointRows()
{
    QFETCH(int, threshold);
    QFETCH(QVector<int>, endY);
    QVector<int> actual;
    for (int r = 1; r < kCompRatioSteps; ++r)
        actual << compXYpoints[threshold][r][1];
    QCOMPARE(actual, endY);
}

// compCurvePolygon returns bottom-left (0, 67), bottom-right (65, 67), the end point (65, e[1])
// and the knee (e[2], e[3]), in that order.
void TestCurves::curvePolygons_data()
{
    QTest::addColumn<int>("threshold");
    QTest::addColumn<int>("ratio");
    QTest::addColumn<QPolygon>("polygon");
    QTest::newRow("1.0:1") << 10 << 0 << QPolygon({{0, 67}, {65, 67}, {65, 2}, {65, 2}});
    QTest::newRow("0 dB") << 32 << 9 << QPolygon({{0, 67}, {65, 67}, {65, 2}, {65, 2}});
    QTest::newRow("-32 dB inf:1") << 0 << 14 << QPolygon({{0, 67}, {65, 67}, {65, 46}, {20, 46}});
    QTest::newRow("-16 dB 2.0:1") << 16 << 5 << QPolygon({{0, 67}, {65, 67}, {65, 10}, {39, 25}});
}

void TestCurves::curvePolygons()
{
    QFETCH(int, threshold);
    QFETCH(int, ratio);
    QFETCH(QPolygon, polygon);
    QCOMPARE(compCurvePolygon(threshold, ratio), polygon);
}

// One dB per index, with index 60 at 32768: index 0 is floor(32768 × 10^(−60/20)) = 32. Dots are
// 106 below index 8 and 120 − 2i from there, so index 60 reaches 0.
void TestCurves::levelThresholds()
{
    for (int i = 0; i < kLevelSteps; ++i)
        QCOMPARE(int(lvlMtrConverter[i]),
                 int(std::floor(32768.0 * std::pow(10.0, (i - 60) / 20.0))));
    QCOMPARE(int(lvlMtrConverter[0]), 32);
    QCOMPARE(int(lvlMtrConverter[58]), 26028);
    QCOMPARE(int(lvlMtrConverter[59]), 29204);
    QCOMPARE(int(lvlMtrConverter[60]), 32768);
    for (int i = 0; i < kLevelSteps; ++i)
        QCOMPARE(int(lvlMtrDot[i]), i < 8 ? 106 : 120 - 2 * i);
    for (int i = 0; i < kGrSteps; ++i)
        QCOMPARE(grMtrConverter[i], lvlMtrConverter[kLevelSteps - kGrSteps + i]);
    // 2067 is floor(32768 × 10^(−24/20)), 24 dB below index 60.
    QCOMPARE(int(grMtrConverter[0]), 2067);
    const int grDots[kGrSteps] = {0,  3,  6,  8,  11, 14, 16, 19, 22, 24, 27, 30, 32,
                                  35, 38, 40, 43, 46, 48, 51, 54, 56, 59, 61, 62};
    for (int i = 0; i < kGrSteps; ++i)
        QCOMPARE(int(grMtrDot[i]), grDots[i]);
}

// A level at or above threshold i draws the dot of index i + 1. 73 reaches threshold 7 (73) and
// gives dot 104 at index 8; 82 reaches threshold 8 and gives 102. From 29204 (threshold 59) up,
// the dot stays 0.
void TestCurves::levelDots_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("dot");
    QTest::newRow("silence") << 0 << 106;
    QTest::newRow("31") << 31 << 106;
    QTest::newRow("72") << 72 << 106;
    QTest::newRow("73") << 73 << 104;
    QTest::newRow("81") << 81 << 104;
    QTest::newRow("82 belongs to the upper index") << 82 << 102;
    QTest::newRow("91") << 91 << 102;
    QTest::newRow("26028") << 26028 << 2;
    QTest::newRow("29203") << 29203 << 2;
    QTest::newRow("29204") << 29204 << 0;
    QTest::newRow("32767") << 32767 << 0;
    QTest::newRow("32768") << 32768 << 0;
    QTest::newRow("65535") << 65535 << 0;
}

void TestCurves::levelDots()
{
    QFETCH(int, level);
    QFETCH(int, dot);
    QCOMPARE(int(levelDot(quint16(level))), dot);
}

// Length is the full bar minus grDot. It stays full below grMtrConverter[0] (2067) and shrinks to
// 1 once the level reaches 29204.
void TestCurves::grDots_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("length");
    QTest::newRow("silence: full") << 0 << 63;
    QTest::newRow("2066: full") << 2066 << 63;
    QTest::newRow("2067") << 2067 << 60;
    QTest::newRow("12000") << 12000 << 20;
    QTest::newRow("29203") << 29203 << 2;
    QTest::newRow("29204") << 29204 << 1;
    QTest::newRow("no reduction") << 32767 << 1;
    QTest::newRow("32768") << 32768 << 1;
    QTest::newRow("65535") << 65535 << 1;
}

void TestCurves::grDots()
{
    QFETCH(int, level);
    QFETCH(int, length);
    QCOMPARE(kGrBarFull - int(grDot(quint16(level))), length);
}

// Level bars keep their bottom at y 468: the dot moves the top to 362 + dot and trims the height
// to 107 − dot. The gain-reduction bar starts at y 73, so a length of 20 ends at 73 + 20 − 1 = 92.
void TestCurves::barGeometry()
{
    QCOMPARE(levelBarRect(37, 0), QRect(37, 362, 6, 107));
    QCOMPARE(levelBarRect(96, 106), QRect(96, 468, 6, 1));
    QCOMPARE(levelBarRect(59, 40).bottom(), 468);
    QCOMPARE(grBarRect(63), QRect(569, 73, 5, 63));
    QCOMPARE(grBarRect(20).bottom(), 92);
}

// Spot checks of the fall step sizes. The level step is 2 through height 7 and 8 from 8 on; the
// gain-reduction step doubles from 1 to 8 across heights 2..9.
void TestCurves::fallSteps()
{
    const int level[] = {0, 1, 2, 7, 8, 107};
    const int levelStep[] = {0, 1, 2, 2, 8, 8};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(levelFallStep(level[i]), levelStep[i]);
    const int gr[] = {2, 3, 4, 5, 8, 9, 63};
    const int grStep[] = {1, 2, 2, 4, 4, 8, 8};
    for (int i = 0; i < 7; ++i)
        QCOMPARE(grFallStep(gr[i]), grStep[i]);
}

QTEST_MAIN(TestCurves)
#include "tst_curves.moc"
