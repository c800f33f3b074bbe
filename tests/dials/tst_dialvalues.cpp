// Dial value rules: texts, graph steps and pictures at the ends and at the
// uneven points of every table, and what positions outside a range give.
#include "dialcontrol_values.h"

#include <QtTest>

using namespace DialValues;

// Tests the DialValues functions that turn a raw dial position or send level into a step, a shown
// text and a knob picture index. It uses Qt Test's data-driven slots: each *_data slot fills rows
// under named columns, and the slot of the same name runs once per row, fetching those columns and
// comparing. Spot rows probe band edges and out-of-range input. everyRange walks every position of
// each band through the tableAt helper, which flattens one table's outputs into a single string.
// The loop tests walk whole ranges to check shape, monotonic pictures and every frequency entry.
// Slots share no state.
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

    // Every position of every range, as the tables of the panel give them.
    void everyRange_data();
    void everyRange();
    void frequencyEntries_data();
    void frequencyEntries();
    void sendTextEveryLevel_data();
    void sendTextEveryLevel();
};

namespace {

// What a table gives at a position, in one text: the step or dB, the text
// shown where the table has one, then the knob picture.
QString tableAt(const QString &table, int p)
{
    // The name string picks the table. For q and ratio the step is computed once to print it and
    // again to feed the text function. An unknown name falls through to "no table …", which
    // matches no expected text, so a misspelled table name in everyRange_data fails instead of
    // passing silently.
    if (table == "generic picture")
        return QString::number(genericPicture(p));
    // Gain has no picture function of its own here: its picture is genericPicture of the same
    // position. Position 61, for example, gives "0 10".
    if (table == "eq gain")
        return QStringLiteral("%1 %2").arg(eqGainDb(p)).arg(genericPicture(p));
    if (table == "q")
        return QStringLiteral("%1 %2 %3")
            .arg(eqQStep(p))
            .arg(eqQText(eqQStep(p)))
            .arg(eqQPicture(p));
    if (table == "threshold")
        return QStringLiteral("%1 %2")
            .arg(compThresholdStep(p))
            .arg(compThresholdText(compThresholdStep(p)));
    if (table == "ratio")
        return QStringLiteral("%1 %2 %3")
            .arg(compRatioStep(p))
            .arg(compRatioText(compRatioStep(p)))
            .arg(compRatioPicture(p));
    if (table == "send picture")
        return QString::number(sendPicture(p));
    return QStringLiteral("no table %1").arg(table);
}

// Row names look like "eq gain 61..65", built with printf-style formatting. The streamed values
// must follow everyRange_data's column order: table, first, last, gives.
void addRange(const char *table, int first, int last, const QString &gives)
{
    QTest::addRow("%s %d..%d", table, first, last)
        << QString::fromLatin1(table) << first << last << gives;
}

} // namespace

void TestDialValues::wholePixelRoundsHalvesUp_data()
{
    // The rows expect halves to round toward positive infinity. 2.5 becomes 3, but -2.5 becomes -2
    // rather than -3, and -2.51 becomes -3. A huge value like 1e9 is expected to come back as
    // 32767.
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
    // Every row fits result = position + (pressY - y), clamped to 0..maximum. 60 + (5 - (-5)) =
    // 70; 60 + (5 - 15) = 50; 100 + 200 = 300 becomes 127. The overshoot is dropped, not kept. The
    // last two rows show the top depends on the maximum passed, 250 or 100.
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
    // Positions 0..10 give picture 0, then mostly five positions per picture. Wider bands sit at
    // 41..50 (7), 81..90 (14) and 116..127 (20). Negative positions clamp to 0, while anything
    // above 127 gives kNoPicture instead of clamping.
    const QList<QPair<int, int>> rows = {
        {-7, 0},  {0, 0},    {10, 0},   {11, 1},   {15, 1},           {16, 2},
        {40, 6},  {41, 7},   {50, 7},   {51, 8},   {60, 9},           {61, 10},
        {63, 10}, {65, 10},  {66, 11},  {80, 13},  {81, 14},          {90, 14},
        {91, 15}, {115, 19}, {116, 20}, {127, 20}, {128, kNoPicture}, {250, kNoPicture},
    };
    for (const auto &row : rows)
        QTest::addRow("%d", row.first) << row.first << row.second;
}

void TestDialValues::genericPicture()
{
    QFETCH(int, position);
    QFETCH(int, picture);
    // The qualified name is needed because this slot, also called genericPicture, hides the free
    // function inside the class.
    QCOMPARE(DialValues::genericPicture(position), picture);
}

void TestDialValues::eqGain_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("dB");
    // Beyond 127 (a damaged file): what the unit gets there, step 0.
    const QList<QPair<int, int>> rows = {
        {-3, -12}, {0, -12},  {5, -12},   {6, -11},   {10, -11},  {11, -10},
        {60, -1},  {61, 0},   {63, 0},    {65, 0},    {66, 1},    {120, 11},
        {121, 12}, {127, 12}, {128, -12}, {254, -12}, {255, -12}, {300, -12},
    };
    // Gain rises one dB per five positions from -12 to +12. The end bands are wider: 0..5 and
    // 121..127. Negative positions clamp to -12. Positions above 127 also give -12 rather than
    // +12, so the two out-of-range sides behave differently.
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
    // The expectations fit a shelf step of position / 4 (4→1, 63→15, 64→16, 124→31) and a mid step
    // of position / 2 (2→1, 63→31, 126→63). Both clamp at each end. The high shelf reads entry
    // kHighShelfFirstEntry plus the shelf step, so its step 0 shows "1.7k", entry 32 of the
    // frequency list.
    QTest::newRow("below 0") << -9 << "32"
                             << "1.7k" << 0 << "32" << 0;
    QTest::newRow("0") << 0 << "32"
                       << "1.7k" << 0 << "32" << 0;
    QTest::newRow("1") << 1 << "32"
                       << "1.7k" << 0 << "32" << 0;
    QTest::newRow("2") << 2 << "32"
                       << "1.7k" << 0 << "40" << 1;
    QTest::newRow("3") << 3 << "32"
                       << "1.7k" << 0 << "40" << 1;
    QTest::newRow("4") << 4 << "40"
                       << "1.8k" << 1 << "50" << 2;
    QTest::newRow("63") << 63 << "350"
                        << "5.0k" << 15 << "1.6k" << 31;
    QTest::newRow("64") << 64 << "400"
                        << "5.5k" << 16 << "1.7k" << 32;
    QTest::newRow("123") << 123 << "1.5k"
                         << "17.0k" << 30 << "16.0k" << 61;
    QTest::newRow("124") << 124 << "1.6k"
                         << "18.0k" << 31 << "17.0k" << 62;
    QTest::newRow("126") << 126 << "1.6k"
                         << "18.0k" << 31 << "18.0k" << 63;
    QTest::newRow("127") << 127 << "1.6k"
                         << "18.0k" << 31 << "18.0k" << 63;
    QTest::newRow("above") << 400 << "1.6k"
                           << "18.0k" << 31 << "18.0k" << 63;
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
    // Low and high shelves share one step and differ only in the entry they start from.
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
    // The step rises every 18 positions (17→0, 18→1, 36→2, 108→6), and step 6 holds up to 127. The
    // text doubles per step, from 0.25 to 16.00. The picture follows its own row of 0, 3, 7, 10,
    // 14, 17, 20, not genericPicture.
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
    // Each pair is position and dB. The text column is that dB as a string and the step column is
    // dB + 32, so -32 dB is step 0 and 0 dB is step 32. Most dB values take four positions, but
    // 40..42, 47..49, 62..64 and 69..71 take three, which is why those edges are listed.
    const QList<QPair<int, int>> rows = {
        {-4, -32}, {0, -32},  {3, -32},  {4, -31},  {39, -23}, {40, -22}, {42, -22}, {43, -21},
        {46, -21}, {47, -20}, {49, -20}, {50, -19}, {61, -17}, {62, -16}, {64, -16}, {65, -15},
        {68, -15}, {69, -14}, {71, -14}, {72, -13}, {123, -1}, {124, 0},  {127, 0},  {500, 0},
    };
    for (const auto &row : rows)
        QTest::addRow("%d", row.first)
            << row.first << QString::number(row.second) << row.second + 32;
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
    // Six positions per step (5→0, 6→1, 12→2), with step 14 "inf:1" stretching from 84 to 127.
    // Pictures are not one per step: step 3 shows 4 and step 5 shows 7, so some pictures are
    // skipped.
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
    // The rows fit gain = position / 6 (98→16, 119→19, 120→20) and attack = 2 + 2·position (5→12,
    // 98→198). They also fit release = 10·(position + 1) (5→60, 98→990). Attack and release reach
    // their caps of 200 and 1000 at position 99 and hold there. Negative positions give the values
    // at 0.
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
    // The text is tenths of a second with one decimal (27→"2.7"). Position 0 still shows "0.1",
    // the same as 1, and positions from 100 up show "10.0".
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
    // Pairing each rule name with its rows lets one loop add them all, with row names such as
    // "pre-delay 15".
    const struct {
        const char *rule;
        QList<QPair<int, int>> rows;
    } rules[] = {
        {"pre-delay",
         {{-1, 0},
          {0, 0},
          {1, 0},
          {2, 1},
          {14, 1},
          {15, 2},
          {236, 19},
          {248, 19},
          {249, 20},
          {250, 20},
          {251, kNoPicture}}},
        {"time",
         {{-1, 0},
          {0, 0},
          {3, 0},
          {4, 1},
          {9, 1},
          {100, 17},
          {112, 19},
          {117, 19},
          {118, 20},
          {127, 20},
          {128, kNoPicture}}},
        {"diffusion", {{-1, 0}, {0, 0}, {4, 0}, {5, 1}, {99, 19}, {100, 20}, {300, 20}}},
    };
    for (const auto &r : rules) {
        for (const auto &row : r.rows)
            QTest::addRow("%s %d", r.rule, row.first)
                << QString::fromLatin1(r.rule) << row.first << row.second;
    }
}

void TestDialValues::reverbPictures()
{
    QFETCH(QString, rule);
    QFETCH(int, position);
    QFETCH(int, picture);
    // Any rule that is not "pre-delay" or "time" is checked as diffusion, so the names here must
    // match the _data spelling exactly.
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
    // Level 0 is the five-character " inf ". Levels 101..104 all show "  0dB", so several levels
    // share one text near unity.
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
    // Level 0 is skipped because it is " inf " and has no dB number. Level 1 is checked for shape
    // but not for rise, since level 0 has no dB to subtract.
    for (int level = 1; level <= kSendLevelMax; ++level) {
        QCOMPARE(sendLevelText(level).size(), 5);
        QVERIFY(sendLevelText(level).endsWith("dB"));
        if (level < 2)
            continue;
        // Level 25 gives -45 - (-47) = 2, while level 26 gives -44 - (-45) = 1. This shows where
        // the steep lower part ends.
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
    // Levels 49 and 50 sit in the gap between the 42..48 and 51..55 bands, and are expected to
    // give 7 and 8. Level 128 gives kNoPicture and negative levels give 0.
    const QList<QPair<int, int>> rows = {
        {-2, 0},  {0, 0},    {4, 0},    {5, 1},    {10, 1},   {11, 2},           {41, 6},  {42, 7},
        {48, 7},  {49, 7},   {50, 8},   {51, 8},   {55, 8},   {56, 9},           {62, 10}, {66, 10},
        {67, 11}, {117, 19}, {122, 19}, {123, 20}, {127, 20}, {128, kNoPicture},
    };
    for (const auto &row : rows)
        QTest::addRow("%d", row.first) << row.first << row.second;
}

void TestDialValues::sendPicture()
{
    QFETCH(int, level);
    QFETCH(int, picture);
    // Qualified for the same reason as genericPicture: the slot of the same name hides the free
    // function.
    QCOMPARE(DialValues::sendPicture(level), picture);
}

// No level 0..127 leaves the knob's picture as it was, and the pointer never
// turns back while the level rises.
void TestDialValues::everySendLevelHasAPicture()
{
    // Starting at 0 makes level 0's picture meet the lower bound. Each later level must then be at
    // least the one before and below kPictureCount.
    int previous = 0;
    for (int level = 0; level <= kSendLevelMax; ++level) {
        const int picture = DialValues::sendPicture(level);
        QVERIFY2(picture >= previous && picture < kPictureCount,
                 qPrintable(QString::number(level)));
        previous = picture;
    }
    // The loop alone would pass a curve that stops short. This line also requires the top level to
    // reach the last picture.
    QCOMPARE(previous, kPictureCount - 1);
}

void TestDialValues::everyRange_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("gives");

    // Each row is {first, last, picture}.
    const int generic[][3] = {
        {0, 10, 0},     {11, 15, 1},    {16, 20, 2},    {21, 25, 3},  {26, 30, 4},   {31, 35, 5},
        {36, 40, 6},    {41, 50, 7},    {51, 55, 8},    {56, 60, 9},  {61, 65, 10},  {66, 70, 11},
        {71, 75, 12},   {76, 80, 13},   {81, 90, 14},   {91, 95, 15}, {96, 100, 16}, {101, 105, 17},
        {106, 110, 18}, {111, 115, 19}, {116, 127, 20},
    };
    for (const auto &r : generic)
        addRange("generic picture", r[0], r[1], QString::number(r[2]));

    // Picture bands follow genericPicture, so 41..45 and 46..50 both show 7 and 81..85 and 86..90
    // both show 14. Meanwhile dB keeps stepping every five positions.
    const int gain[][4] = {
        // first, last, dB, picture
        {0, 5, -12, 0},     {6, 10, -11, 0},   {11, 15, -10, 1},   {16, 20, -9, 2},
        {21, 25, -8, 3},    {26, 30, -7, 4},   {31, 35, -6, 5},    {36, 40, -5, 6},
        {41, 45, -4, 7},    {46, 50, -3, 7},   {51, 55, -2, 8},    {56, 60, -1, 9},
        {61, 65, 0, 10},    {66, 70, 1, 11},   {71, 75, 2, 12},    {76, 80, 3, 13},
        {81, 85, 4, 14},    {86, 90, 5, 14},   {91, 95, 6, 15},    {96, 100, 7, 16},
        {101, 105, 8, 17},  {106, 110, 9, 18}, {111, 115, 10, 19}, {116, 120, 11, 20},
        {121, 127, 12, 20},
    };
    for (const auto &r : gain)
        addRange("eq gain", r[0], r[1], QStringLiteral("%1 %2").arg(r[2]).arg(r[3]));

    // Gives strings list step, text and picture, space-separated, in the order tableAt prints
    // them.
    addRange("q", 0, 17, "0 0.25 0");
    addRange("q", 18, 35, "1 0.50 3");
    addRange("q", 36, 53, "2 1.00 7");
    addRange("q", 54, 71, "3 2.00 10");
    addRange("q", 72, 89, "4 4.00 14");
    addRange("q", 90, 107, "5 8.00 17");
    addRange("q", 108, 127, "6 16.00 20");

    const int threshold[][3] = {
        // first, last, dB (step = dB + 32)
        {0, 3, -32},    {4, 7, -31},    {8, 11, -30},   {12, 15, -29},  {16, 19, -28},
        {20, 23, -27},  {24, 27, -26},  {28, 31, -25},  {32, 35, -24},  {36, 39, -23},
        {40, 42, -22},  {43, 46, -21},  {47, 49, -20},  {50, 53, -19},  {54, 57, -18},
        {58, 61, -17},  {62, 64, -16},  {65, 68, -15},  {69, 71, -14},  {72, 75, -13},
        {76, 79, -12},  {80, 83, -11},  {84, 87, -10},  {88, 91, -9},   {92, 95, -8},
        {96, 99, -7},   {100, 103, -6}, {104, 107, -5}, {108, 111, -4}, {112, 115, -3},
        {116, 119, -2}, {120, 123, -1}, {124, 127, 0},
    };
    for (const auto &r : threshold)
        addRange("threshold", r[0], r[1], QStringLiteral("%1 %2").arg(r[2] + 32).arg(r[2]));

    const struct {
        int first, last, step;
        const char *text;
        int picture;
    } ratio[] = {
        {0, 5, 0, "1.0:1", 0},     {6, 11, 1, "1.1:1", 1},     {12, 17, 2, "1.3:1", 2},
        {18, 23, 3, "1.5:1", 4},   {24, 29, 4, "1.7:1", 5},    {30, 35, 5, "2.0:1", 7},
        {36, 41, 6, "2.5:1", 8},   {42, 47, 7, "3.0:1", 9},    {48, 53, 8, "3.5:1", 11},
        {54, 59, 9, "4.0:1", 12},  {60, 65, 10, "5.0:1", 14},  {66, 71, 11, "6.0:1", 15},
        {72, 77, 12, "8.0:1", 16}, {78, 83, 13, "16.0:1", 18}, {84, 127, 14, "inf:1", 19},
    };
    // Steps 0..13 each cover six positions; step 14 covers the rest up to 127.
    for (const auto &r : ratio)
        addRange("ratio", r.first, r.last,
                 QStringLiteral("%1 %2 %3").arg(r.step).arg(r.text).arg(r.picture));

    // Send bands are five to seven positions wide. 42..48 and 51..55 leave 49 and 50 uncovered, so
    // those are added below as one-position ranges.
    const int send[][3] = {
        {0, 4, 0},
        {5, 10, 1},
        {11, 16, 2},
        {17, 22, 3},
        {23, 27, 4},
        {28, 34, 5},
        {35, 41, 6},
        {42, 48, 7},
        {51, 55, 8},
        {56, 61, 9},
        {62, 66, 10},
        {67, 73, 11},
        {74, 80, 12},
        {81, 87, 13},
        {88, 93, 14},
        {94, 99, 15},
        {100, 104, 16},
        {105, 110, 17},
        {111, 116, 18},
        {117, 122, 19},
        {123, 127, 20},
        // Left without a picture by the table: the neighbour's.
        {49, 49, 7},
        {50, 50, 8},
    };
    for (const auto &r : send)
        addRange("send picture", r[0], r[1], QString::number(r[2]));
}

void TestDialValues::everyRange()
{
    QFETCH(QString, table);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QString, gives);
    // Every position from first to last inclusive is compared. On failure the message names the
    // table, the position and what tableAt actually gave, for example "q at 20: …".
    for (int p = first; p <= last; ++p)
        QVERIFY2(
            tableAt(table, p) == gives,
            qPrintable(QStringLiteral("%1 at %2: %3").arg(table).arg(p).arg(tableAt(table, p))));
}

void TestDialValues::frequencyEntries_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("text");
    // The array is sized by kEqFrequencyCount, and its index is the entry number, from "32" at 0
    // to "18.0k" at 63.
    const char *const texts[kEqFrequencyCount] = {
        "32",    "40",    "50",    "60",    "70",   "80",    "90",    "100",   "125",   "150",
        "175",   "200",   "225",   "250",   "300",  "350",   "400",   "450",   "500",   "600",
        "700",   "800",   "850",   "900",   "950",  "1.0k",  "1.1k",  "1.2k",  "1.3k",  "1.4k",
        "1.5k",  "1.6k",  "1.7k",  "1.8k",  "1.9k", "2.0k",  "2.2k",  "2.4k",  "2.6k",  "2.8k",
        "3.0k",  "3.2k",  "3.4k",  "3.6k",  "3.8k", "4.0k",  "4.5k",  "5.0k",  "5.5k",  "6.0k",
        "6.5k",  "7.0k",  "7.5k",  "8.0k",  "9.0k", "10.0k", "11.0k", "12.0k", "13.0k", "14.0k",
        "15.0k", "16.0k", "17.0k", "18.0k",
    };
    for (int i = 0; i < kEqFrequencyCount; ++i)
        QTest::addRow("%d", i) << i << QString::fromLatin1(texts[i]);
}

// Mid bands: two positions an entry; low band four positions an entry of
// 0..31, high band the same steps on entries 32..63.
void TestDialValues::frequencyEntries()
{
    QFETCH(int, entry);
    QFETCH(QString, text);
    QCOMPARE(eqFrequencyText(entry), text);
    // Each mid entry owns two positions. Entry 32 ("1.7k"), for example, is at positions 64 and
    // 65, matching the eqFrequency row for 64.
    for (int p = 2 * entry; p <= 2 * entry + 1; ++p)
        QCOMPARE(eqFrequencyText(midFrequencyStep(p)), text);
    // Entries 0..31 map to the low shelf and 32..63 to the high shelf, each with four positions
    // per entry. Entry 47 ("5.0k") gives shelf 15, positions 60..63, read from
    // kHighShelfFirstEntry onward.
    const int shelf = entry % 32;
    const int firstEntry = entry < 32 ? 0 : kHighShelfFirstEntry;
    for (int p = 4 * shelf; p <= 4 * shelf + 3; ++p)
        QCOMPARE(eqFrequencyText(firstEntry + shelfFrequencyStep(p)), text);
}

void TestDialValues::sendTextEveryLevel_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<QList<int>>("dB");
    // Each row covers 16 levels starting at first. The leading 0 in the first row is never
    // compared, because level 0 is the " inf " text.
    QTest::newRow("0-15") << 0 << QList<int>{0,   -98, -96, -93, -91, -89, -87, -85,
                                             -82, -80, -78, -76, -74, -71, -69, -67};
    QTest::newRow("16-31") << 16 << QList<int>{-65, -63, -60, -58, -56, -54, -52, -49,
                                               -47, -45, -44, -43, -42, -42, -41, -40};
    QTest::newRow("32-47") << 32 << QList<int>{-39, -38, -37, -37, -36, -35, -34, -33,
                                               -32, -31, -31, -30, -29, -28, -27, -27};
    QTest::newRow("48-63") << 48 << QList<int>{-26, -26, -25, -25, -24, -24, -23, -23,
                                               -22, -22, -21, -21, -20, -20, -19, -19};
    QTest::newRow("64-79") << 64 << QList<int>{-18, -17, -17, -16, -16, -15, -15, -14,
                                               -13, -13, -12, -12, -11, -10, -10, -9};
    QTest::newRow("80-95") << 80 << QList<int>{-9, -8, -8, -7, -7, -6, -6, -6,
                                               -5, -5, -4, -4, -4, -3, -3, -3};
    QTest::newRow("96-111") << 96
                            << QList<int>{-2, -2, -1, -1, -1, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2};
    QTest::newRow("112-127") << 112 << QList<int>{2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6};
}

// Level 0 is " inf "; every other text the number right-aligned in three
// characters and "dB".
void TestDialValues::sendTextEveryLevel()
{
    QFETCH(int, first);
    QFETCH(QList<int>, dB);
    // Catches a row typed with too few or too many values, which would otherwise shift later
    // levels silently.
    QCOMPARE(dB.size(), 16);
    for (int i = 0; i < dB.size(); ++i) {
        const int level = first + i;
        const QString expected =
            level == 0 ? QStringLiteral(" inf ") : QString::number(dB[i]).rightJustified(3) + "dB";
        QVERIFY2(sendLevelText(level) == expected, qPrintable(QString::number(level)));
        if (level > 0)
            QVERIFY2(sendLevelDb(level) == dB[i], qPrintable(QString::number(level)));
    }
}

// QTEST_APPLESS_MAIN runs the slots without creating an application object. The moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_APPLESS_MAIN(TestDialValues)
#include "tst_dialvalues.moc"
