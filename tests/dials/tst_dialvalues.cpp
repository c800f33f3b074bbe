// Dial value rules: texts, graph steps and pictures at the ends and at the
// uneven points of every table, and what positions outside a range give.
#include "dialcontrol_values.h"

#include <QtTest>

using namespace DialValues;

class TestDialValues : public QObject
{
    Q_OBJECT

private slots:
    void wholePixelRoundsHalvesUp_data();
    void wholePixelRoundsHalvesUp();
    void dragStepClampsAndLosesOvershoot_data();
    void dragStepClampsAndLosesOvershoot();
    void genericPicture_data();
    void genericPicture();
    void eqGain_data();
    void eqGain();
    void eqFrequency_data();
    void eqFrequency();
    void eqQ_data();
    void eqQ();
    void compThreshold_data();
    void compThreshold();
    void compRatio_data();
    void compRatio();
    void compNumbers_data();
    void compNumbers();
    void reverbTime_data();
    void reverbTime();
    void reverbPictures_data();
    void reverbPictures();
    void sendText_data();
    void sendText();
    void sendTextShape();
    void sendPicture_data();
    void sendPicture();
    void everySendLevelHasAPicture();
};

void TestDialValues::wholePixelRoundsHalvesUp_data()
{
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("pixel");
    QTest::newRow("2.5") << 2.5 << 3;
    QTest::newRow("-2.5") << -2.5 << -2;
    QTest::newRow("2.49") << 2.49 << 2;
    QTest::newRow("-2.51") << -2.51 << -3;
    QTest::newRow("0") << 0.0 << 0;
    QTest::newRow("far off") << 1e9 << 32767;
}

void TestDialValues::wholePixelRoundsHalvesUp()
{
    QFETCH(double, y);
    QFETCH(int, pixel);
    QCOMPARE(wholePixel(y), pixel);
}

void TestDialValues::dragStepClampsAndLosesOvershoot_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("pressY");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("result");
    QTest::newRow("up 10") << 60 << 5 << -5 << 127 << 70;
    QTest::newRow("down 10") << 60 << 5 << 15 << 127 << 50;
    QTest::newRow("past the top") << 100 << 0 << -200 << 127 << 127;
    QTest::newRow("past the bottom") << 3 << 0 << 50 << 127 << 0;
    QTest::newRow("pre-delay top") << 240 << 0 << -20 << 250 << 250;
    QTest::newRow("time top") << 90 << 0 << -20 << 100 << 100;
}

void TestDialValues::dragStepClampsAndLosesOvershoot()
{
    QFETCH(int, position);
    QFETCH(int, pressY);
    QFETCH(int, y);
    QFETCH(int, maximum);
    QFETCH(int, result);
    QCOMPARE(dragStep(position, pressY, y, maximum), result);
}

void TestDialValues::genericPicture_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("picture");
    const QList<QPair<int, int>> rows = {
        {-7, 0},  {0, 0},   {10, 0},  {11, 1},  {15, 1},   {16, 2},   {40, 6},   {41, 7},
        {50, 7},  {51, 8},  {60, 9},  {61, 10}, {63, 10},  {65, 10},  {66, 11},  {80, 13},
        {81, 14}, {90, 14}, {91, 15}, {115, 19}, {116, 20}, {127, 20}, {128, kNoPicture},
        {250, kNoPicture},
    };
    for (const auto &row : rows)
        QTest::addRow("%d", row.first) << row.first << row.second;
}

void TestDialValues::genericPicture()
{
    QFETCH(int, position);
    QFETCH(int, picture);
    QCOMPARE(DialValues::genericPicture(position), picture);
}

void TestDialValues::eqGain_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("dB");
    const QList<QPair<int, int>> rows = {
        {-3, -12}, {0, -12}, {5, -12}, {6, -11}, {10, -11}, {11, -10}, {60, -1}, {61, 0},
        {63, 0},   {65, 0},  {66, 1},  {120, 11}, {121, 12}, {127, 12}, {128, 0}, {300, 0},
    };
    for (const auto &row : rows)
        QTest::addRow("%d", row.first) << row.first << row.second;
}

void TestDialValues::eqGain()
{
    QFETCH(int, position);
    QFETCH(int, dB);
    QCOMPARE(eqGainDb(position), dB);
}

void TestDialValues::eqFrequency_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("low");
    QTest::addColumn<QString>("high");
    QTest::addColumn<int>("shelfStep");
    QTest::addColumn<QString>("mid");
    QTest::addColumn<int>("midStep");
    QTest::newRow("below 0") << -9 << "32" << "1.7k" << 0 << "32" << 0;
    QTest::newRow("0") << 0 << "32" << "1.7k" << 0 << "32" << 0;
    QTest::newRow("1") << 1 << "32" << "1.7k" << 0 << "32" << 0;
    QTest::newRow("2") << 2 << "32" << "1.7k" << 0 << "40" << 1;
    QTest::newRow("3") << 3 << "32" << "1.7k" << 0 << "40" << 1;
    QTest::newRow("4") << 4 << "40" << "1.8k" << 1 << "50" << 2;
    QTest::newRow("63") << 63 << "350" << "5.0k" << 15 << "1.6k" << 31;
    QTest::newRow("64") << 64 << "400" << "5.5k" << 16 << "1.7k" << 32;
    QTest::newRow("123") << 123 << "1.5k" << "17.0k" << 30 << "16.0k" << 61;
    QTest::newRow("124") << 124 << "1.6k" << "18.0k" << 31 << "17.0k" << 62;
    QTest::newRow("126") << 126 << "1.6k" << "18.0k" << 31 << "18.0k" << 63;
    QTest::newRow("127") << 127 << "1.6k" << "18.0k" << 31 << "18.0k" << 63;
    QTest::newRow("above") << 400 << "1.6k" << "18.0k" << 31 << "18.0k" << 63;
}

void TestDialValues::eqFrequency()
{
    QFETCH(int, position);
    QFETCH(QString, low);
    QFETCH(QString, high);
    QFETCH(int, shelfStep);
    QFETCH(QString, mid);
    QFETCH(int, midStep);
    QCOMPARE(shelfFrequencyStep(position), shelfStep);
    QCOMPARE(eqFrequencyText(shelfFrequencyStep(position)), low);
    QCOMPARE(eqFrequencyText(kHighShelfFirstEntry + shelfFrequencyStep(position)), high);
    QCOMPARE(midFrequencyStep(position), midStep);
    QCOMPARE(eqFrequencyText(midFrequencyStep(position)), mid);
}

void TestDialValues::eqQ_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("picture");
    QTest::newRow("below 0") << -1 << 0 << "0.25" << 0;
    QTest::newRow("0") << 0 << 0 << "0.25" << 0;
    QTest::newRow("17") << 17 << 0 << "0.25" << 0;
    QTest::newRow("18") << 18 << 1 << "0.50" << 3;
    QTest::newRow("36") << 36 << 2 << "1.00" << 7;
    QTest::newRow("54") << 54 << 3 << "2.00" << 10;
    QTest::newRow("72") << 72 << 4 << "4.00" << 14;
    QTest::newRow("107") << 107 << 5 << "8.00" << 17;
    QTest::newRow("108") << 108 << 6 << "16.00" << 20;
    QTest::newRow("127") << 127 << 6 << "16.00" << 20;
    QTest::newRow("above") << 200 << 6 << "16.00" << 20;
}

void TestDialValues::eqQ()
{
    QFETCH(int, position);
    QFETCH(int, step);
    QFETCH(QString, text);
    QFETCH(int, picture);
    QCOMPARE(eqQStep(position), step);
    QCOMPARE(eqQText(eqQStep(position)), text);
    QCOMPARE(eqQPicture(position), picture);
}

void TestDialValues::compThreshold_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("step");
    const QList<QPair<int, int>> rows = {
        {-4, -32}, {0, -32},  {3, -32},  {4, -31},  {39, -23}, {40, -22}, {42, -22},
        {43, -21}, {46, -21}, {47, -20}, {49, -20}, {50, -19}, {61, -17}, {62, -16},
        {64, -16}, {65, -15}, {68, -15}, {69, -14}, {71, -14}, {72, -13}, {123, -1},
        {124, 0},  {127, 0},  {500, 0},
    };
    for (const auto &row : rows)
        QTest::addRow("%d", row.first) << row.first << QString::number(row.second) << row.second + 32;
}

void TestDialValues::compThreshold()
{
    QFETCH(int, position);
    QFETCH(QString, text);
    QFETCH(int, step);
    QCOMPARE(compThresholdStep(position), step);
    QCOMPARE(compThresholdText(compThresholdStep(position)), text);
}

void TestDialValues::compRatio_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("picture");
    QTest::newRow("below 0") << -5 << 0 << "1.0:1" << 0;
    QTest::newRow("5") << 5 << 0 << "1.0:1" << 0;
    QTest::newRow("6") << 6 << 1 << "1.1:1" << 1;
    QTest::newRow("12") << 12 << 2 << "1.3:1" << 2;
    QTest::newRow("18") << 18 << 3 << "1.5:1" << 4;
    QTest::newRow("23") << 23 << 3 << "1.5:1" << 4;
    QTest::newRow("30") << 30 << 5 << "2.0:1" << 7;
    QTest::newRow("60") << 60 << 10 << "5.0:1" << 14;
    QTest::newRow("83") << 83 << 13 << "16.0:1" << 18;
    QTest::newRow("84") << 84 << 14 << "inf:1" << 19;
    QTest::newRow("127") << 127 << 14 << "inf:1" << 19;
}

void TestDialValues::compRatio()
{
    QFETCH(int, position);
    QFETCH(int, step);
    QFETCH(QString, text);
    QFETCH(int, picture);
    QCOMPARE(compRatioStep(position), step);
    QCOMPARE(compRatioText(compRatioStep(position)), text);
    QCOMPARE(compRatioPicture(position), picture);
}

void TestDialValues::compNumbers_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("gain");
    QTest::addColumn<int>("attack");
    QTest::addColumn<int>("release");
    QTest::newRow("below 0") << -10 << 0 << 2 << 10;
    QTest::newRow("0") << 0 << 0 << 2 << 10;
    QTest::newRow("5") << 5 << 0 << 12 << 60;
    QTest::newRow("6") << 6 << 1 << 14 << 70;
    QTest::newRow("98") << 98 << 16 << 198 << 990;
    QTest::newRow("99") << 99 << 16 << 200 << 1000;
    QTest::newRow("119") << 119 << 19 << 200 << 1000;
    QTest::newRow("120") << 120 << 20 << 200 << 1000;
    QTest::newRow("127") << 127 << 20 << 200 << 1000;
}

void TestDialValues::compNumbers()
{
    QFETCH(int, position);
    QFETCH(int, gain);
    QFETCH(int, attack);
    QFETCH(int, release);
    QCOMPARE(compGainDb(position), gain);
    QCOMPARE(compAttackMs(position), attack);
    QCOMPARE(compReleaseMs(position), release);
}

void TestDialValues::reverbTime_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    QTest::newRow("below 0") << -4 << "0.1";
    QTest::newRow("0") << 0 << "0.1";
    QTest::newRow("1") << 1 << "0.1";
    QTest::newRow("10") << 10 << "1.0";
    QTest::newRow("27") << 27 << "2.7";
    QTest::newRow("99") << 99 << "9.9";
    QTest::newRow("100") << 100 << "10.0";
    QTest::newRow("above") << 180 << "10.0";
}

void TestDialValues::reverbTime()
{
    QFETCH(int, position);
    QFETCH(QString, text);
    QCOMPARE(reverbTimeText(position), text);
}

void TestDialValues::reverbPictures_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("picture");
    const struct {
        const char *rule;
        QList<QPair<int, int>> rows;
    } rules[] = {
        {"pre-delay", {{-1, 0}, {0, 0}, {1, 0}, {2, 1}, {14, 1}, {15, 2}, {236, 19}, {248, 19},
                       {249, 20}, {250, 20}, {251, kNoPicture}}},
        {"time", {{-1, 0}, {0, 0}, {3, 0}, {4, 1}, {9, 1}, {100, 17}, {112, 19}, {117, 19},
                  {118, 20}, {127, 20}, {128, kNoPicture}}},
        {"diffusion", {{-1, 0}, {0, 0}, {4, 0}, {5, 1}, {99, 19}, {100, 20}, {300, 20}}},
    };
    for (const auto &r : rules) {
        for (const auto &row : r.rows)
            QTest::addRow("%s %d", r.rule, row.first) << QString::fromLatin1(r.rule) << row.first << row.second;
    }
}

void TestDialValues::reverbPictures()
{
    QFETCH(QString, rule);
    QFETCH(int, position);
    QFETCH(int, picture);
    if (rule == "pre-delay")
        QCOMPARE(reverbPreDelayPicture(position), picture);
    else if (rule == "time")
        QCOMPARE(reverbTimePicture(position), picture);
    else
        QCOMPARE(reverbDiffPicture(position), picture);
}

void TestDialValues::sendText_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << " inf ";
    QTest::newRow("1") << 1 << "-98dB";
    QTest::newRow("10") << 10 << "-78dB";
    QTest::newRow("25") << 25 << "-45dB";
    QTest::newRow("26") << 26 << "-44dB";
    QTest::newRow("60") << 60 << "-20dB";
    QTest::newRow("79") << 79 << " -9dB";
    QTest::newRow("100") << 100 << " -1dB";
    QTest::newRow("101") << 101 << "  0dB";
    QTest::newRow("102") << 102 << "  0dB";
    QTest::newRow("104") << 104 << "  0dB";
    QTest::newRow("105") << 105 << "  1dB";
    QTest::newRow("122") << 122 << "  5dB";
    QTest::newRow("125") << 125 << "  6dB";
    QTest::newRow("127") << 127 << "  6dB";
    // Out of range (a hand-edited file): the end texts, never past the table.
    QTest::newRow("below 0") << -3 << " inf ";
    QTest::newRow("128") << 128 << "  6dB";
    QTest::newRow("far above") << 30000 << "  6dB";
}

void TestDialValues::sendText()
{
    QFETCH(int, level);
    QFETCH(QString, text);
    QCOMPARE(sendLevelText(level), text);
}

// Five characters each; two or three dB a level up to 25, at most one above.
void TestDialValues::sendTextShape()
{
    for (int level = 1; level <= kSendLevelMax; ++level) {
        QCOMPARE(sendLevelText(level).size(), 5);
        QVERIFY(sendLevelText(level).endsWith("dB"));
        if (level < 2)
            continue;
        const int rise = sendLevelDb(level) - sendLevelDb(level - 1);
        if (level <= 25)
            QVERIFY2(rise == 2 || rise == 3, qPrintable(QString::number(level)));
        else
            QVERIFY2(rise == 0 || rise == 1, qPrintable(QString::number(level)));
    }
}

void TestDialValues::sendPicture_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("picture");
    const QList<QPair<int, int>> rows = {
        {-2, 0},  {0, 0},   {4, 0},   {5, 1},   {10, 1},  {11, 2},  {41, 6},   {42, 7},
        {48, 7},  {49, 7},  {50, 8},  {51, 8},  {55, 8},  {56, 9},  {62, 10},  {66, 10},
        {67, 11}, {117, 19}, {122, 19}, {123, 20}, {127, 20}, {128, kNoPicture},
    };
    for (const auto &row : rows)
        QTest::addRow("%d", row.first) << row.first << row.second;
}

void TestDialValues::sendPicture()
{
    QFETCH(int, level);
    QFETCH(int, picture);
    QCOMPARE(DialValues::sendPicture(level), picture);
}

// No level 0..127 leaves the knob's picture as it was, and the pointer never
// turns back while the level rises.
void TestDialValues::everySendLevelHasAPicture()
{
    int previous = 0;
    for (int level = 0; level <= kSendLevelMax; ++level) {
        const int picture = DialValues::sendPicture(level);
        QVERIFY2(picture >= previous && picture < kPictureCount, qPrintable(QString::number(level)));
        previous = picture;
    }
    QCOMPARE(previous, kPictureCount - 1);
}

QTEST_APPLESS_MAIN(TestDialValues)
#include "tst_dialvalues.moc"
