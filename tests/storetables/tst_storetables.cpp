// The store's pure translations: track keys to device numbers, pan labels,
// the EQ, compressor and rate conversions, the line-out tables and the reverb
// type names. Expected values are written from the unit's tables, not from
// the code's formulas; every conversion is checked over all 256 inputs.
#include "channeltable.h"
#include "datamanager.h"
#include "eqcompknobs.h"
#include "knobtexts.h"

#include <QtTest>

#include <cstddef>

namespace {

// An inclusive span of positions first..last that all expect the same value; the expected tables
// below are written as lists of these.
struct Range {
    int first;
    int last;
    int value;
};

// Expected value of position p from a list of ranges; -1 when none covers it.
int fromRanges(const QVector<Range> &ranges, int p)
{
    // The first range that covers p wins; the lists here are contiguous, so p=7 in the EQ gain
    // list falls only in {6, 10, 1} and gives 1.
    for (const Range &r : ranges) {
        if (p >= r.first && p <= r.last)
            return r.value;
    }
    // A gap in a list therefore shows up as an expected -1 for the positions it leaves out.
    return -1;
}

// Field i at byte i, and nothing else in the record.
template <size_t N>
bool oneBytePerField(const size_t (&offsets)[N], size_t recordSize)
{
    // Offsets must read 0, 1, 2, ... in the listed order, so a reordered or wider field fails.
    for (size_t i = 0; i < N; ++i) {
        if (offsets[i] != i)
            return false;
    }
    // The size check rules out padding or extra bytes after the last listed field; three fields at
    // 0, 1, 2 in a 3-byte record pass.
    return recordSize == N;
}

} // namespace

// Qt Test runs each private slot as one test, and a slot named X_data supplies the rows that
// QFETCH reads in slot X.
class StoreTablesTest : public QObject
{
    Q_OBJECT

private slots:
    void constants();
    void trackNum_data();
    void trackNum();
    void channelTableNames();
    void panLabels_data();
    void panLabels();
    void eqGain();
    void eqFrequencyAndQ();
    void compThreshold();
    void compRatio();
    void compRatioTextsSayWhatTheUnitGets();
    void levelBytes_data();
    void levelBytes();
    void eqCompKnobTable();
    void compAttackReleaseGain();
    void sampleRateTexts_data();
    void sampleRateTexts();
    void lineOutDestination_data();
    void lineOutDestination();
    void lineOutSources();
    void reverbTypes_data();
    void reverbTypes();
    void recordLayout();
};

// Pins the fixed strings and numbers the store is built on; settingFile holds the main setting
// path at index 0 and ten numbered scene paths at 1..10, and the loop checks each of those ten
// against the "_sm" naming.
void StoreTablesTest::constants()
{
    QCOMPARE(SOFTWARE_VERSION, QString("2.10 0039"));
    QCOMPARE(FILE_DIR, QString("Varnel"));
    QCOMPARE(FILE_NAME, QString("Kx-Tova_Setting"));
    QCOMPARE(SCENE_FILE_NAME, QString("Kx-Tova_SceneMemory"));
    QCOMPARE(REG_NAME, QString("Kx-Tova"));
    QCOMPARE(int(SETTING_UNSET), 365);
    QCOMPARE(int(SETTING_UNSET_UPPER), 453);
    QCOMPARE(int(NO_TRACK_NUM), 255);
    QCOMPARE(settingFile[0], QString("/Kx-Tova_Setting"));
    for (int n = 1; n <= 10; ++n)
        QCOMPARE(settingFile[n], QString("/Kx-Tova_sm%1").arg(n));
}

void StoreTablesTest::trackNum_data()
{
    // Expected bytes from exchangeTrackNum (first, second) and from exchangeTrackNumForSeparate
    // (separate); 255 is the NO_TRACK_NUM value pinned in constants().
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("separate");

    // Device number is the list position plus one, so Spdif1 at index 10 expects 11 and Adat8 at
    // index 19 expects 20; a single leaves the second byte at 255.
    const QStringList singles = {"Track1", "Track2", "Track3", "Track4", "Track5",
                                 "Track6", "Track7", "Track8", "Track9", "Track10",
                                 "Spdif1", "Spdif2", "Adat1",  "Adat2",  "Adat3",
                                 "Adat4",  "Adat5",  "Adat6",  "Adat7",  "Adat8"};
    for (int i = 0; i < singles.size(); ++i)
        QTest::newRow(qPrintable(singles[i])) << singles[i] << i + 1 << 255 << i + 1;

    // Pair k expects 2k+1 and 2k+2, e.g. Spdif1_2 at k=5 gives 11 and 12, Adat7_8 at k=9 gives 19
    // and 20; the separate lookup rejects every pair with 255.
    const QStringList pairs = {"Track1_2", "Track3_4", "Track5_6", "Track7_8", "Track9_10",
                               "Spdif1_2", "Adat1_2",  "Adat3_4",  "Adat5_6",  "Adat7_8"};
    for (int k = 0; k < pairs.size(); ++k)
        QTest::newRow(qPrintable(pairs[k])) << pairs[k] << 2 * k + 1 << 2 * k + 2 << 255;

    // Master resolves as the pair 1 and 2 but not as a separate output.
    QTest::newRow("Master") << "Master" << 1 << 2 << 255;
    // These rows show the match is exact: case-sensitive, no trimming, phase-group keys refused
    // and nothing past the table accepted.
    QTest::newRow("lower case") << "track1" << 255 << 255 << 255;
    QTest::newRow("phase group") << "Track1_2_L" << 255 << 255 << 255;
    QTest::newRow("phase group S/PDIF") << "Track11_SP2_R" << 255 << 255 << 255;
    QTest::newRow("empty") << "" << 255 << 255 << 255;
    QTest::newRow("trailing blank") << "Track1 " << 255 << 255 << 255;
    QTest::newRow("beyond the table") << "Track11" << 255 << 255 << 255;
    QTest::newRow("none") << "none" << 255 << 255 << 255;
}

void StoreTablesTest::trackNum()
{
    QFETCH(QString, key);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, separate);

    // Prefilled with 7 so a byte the call leaves untouched fails the comparison; unknown keys must
    // still write 255 into both bytes.
    unsigned char out[2] = {7, 7}; // written on every call
    DataManager::exchangeTrackNum(key, out);
    QCOMPARE(int(out[0]), first);
    QCOMPARE(int(out[1]), second);

    // Same prefill for the single-byte variant.
    unsigned char one = 7;
    DataManager::exchangeTrackNumForSeparate(key, &one);
    QCOMPARE(int(one), separate);
}

// The widget names of the form follow one rule per family, with the select
// buttons of the analog and S/PDIF strips as the exceptions; the phase-only
// groups are the pair key with "_L"/"_R", except S/PDIF's.
void StoreTablesTest::channelTableNames()
{
    // Each set gathers one column so the size checks after the loop can prove no value repeats.
    QSet<QString> keys, tokens, buttons, pictures;
    // Only the track rows are walked here; the master row sits at kMasterRow and is checked at the
    // end.
    for (int row = 0; row < kTrackKeyCount; ++row) {
        const ChannelRow &r = kChannelTable[row];
        const QString key = r.key;
        const QString at = QString("row %1 %2").arg(row).arg(key);
        keys.insert(key);
        tokens.insert(r.token);
        buttons.insert(r.selectButton);
        pictures.insert(r.selectPicture);

        // The key's digits and underscore: "1", "9_10", "1_2".
        QString number = key;
        // Strips the leading letters only: "Spdif1_2" becomes "1_2", "Adat7" becomes "7".
        number.remove(QRegularExpression("^[A-Za-z]+"));
        // Per family the token and select button follow from the key, e.g. analog "Track9_10"
        // needs token "9_10" and button "pB_Analog9_10", S/PDIF "Spdif1" needs "SP1" and
        // "pB_SPDIF1".
        switch (r.family) {
        case StripFamily::Analog:
            QVERIFY2(key.startsWith("Track") && r.token == number, qPrintable(at));
            QVERIFY2(r.selectButton == "pB_Analog" + number, qPrintable(at));
            break;
        case StripFamily::Spdif:
            QVERIFY2(key.startsWith("Spdif") && r.token == "SP" + number, qPrintable(at));
            QVERIFY2(r.selectButton == "pB_SPDIF" + number, qPrintable(at));
            break;
        case StripFamily::Adat:
            QVERIFY2(key.startsWith("Adat") && r.token == key, qPrintable(at));
            QVERIFY2(r.selectButton == "pB_" + key, qPrintable(at));
            break;
        // A master row among the track rows ends the test at once.
        case StripFamily::Master:
            QFAIL(qPrintable(at));
        }
        // Pictures: family stem, then the channel or pair number with a dash.
        QVERIFY2(QString(r.selectPicture).endsWith(QString(number).replace('_', '-')),
                 qPrintable(at));

        // Stereo pair rows carry no phase key at all.
        if (r.side == TRACK_TYPE_STEREO) {
            QCOMPARE(QString(r.phaseKey), QString());
        } else {
            // A mono row finds its pair through pairRow(pairIndex); the odd side takes "_L" and
            // the other side "_R", appended to the pair's key, except that S/PDIF uses the fixed
            // stem "Track11_SP2".
            const ChannelRow &pair = kChannelTable[pairRow(r.pairIndex)];
            const QString side = r.side == TRACK_TYPE_ODD ? "_L" : "_R";
            const QString expected =
                r.family == StripFamily::Spdif ? "Track11_SP2" + side : pair.key + side;
            QCOMPARE(QString(r.phaseKey), expected);
        }
    }
    // Equal sizes mean every key, token, button and picture appears in exactly one row.
    QCOMPARE(keys.size(), kTrackKeyCount);
    QCOMPARE(tokens.size(), kTrackKeyCount);
    QCOMPARE(buttons.size(), kTrackKeyCount);
    QCOMPARE(pictures.size(), kTrackKeyCount);

    // The select pictures of each family.
    const QStringList picturesByRow = {"M_INST1", "M_INST2", "M_LINE3", "M_LINE8", "LINE9",
                                       "LINE10",  "COAX1",   "COAX2",   "OPT1",    "OPT8"};
    // Row numbers match picturesByRow entry by entry: row 0 is the first analog single, rows 10
    // and 11 the S/PDIF singles, row 19 the last ADAT single.
    const int rows[] = {0, 1, 2, 7, 8, 9, 10, 11, 12, 19};
    for (int i = 0; i < picturesByRow.size(); ++i)
        QCOMPARE(QString(kChannelTable[rows[i]].selectPicture), picturesByRow[i]);
    // Pair indices follow the same family order as the pictures show: 0 and 3 analog, 4 the ninth
    // and tenth line, 5 S/PDIF, 9 the last ADAT pair.
    QCOMPARE(QString(kChannelTable[pairRow(0)].selectPicture), QString("M_INST1-2"));
    QCOMPARE(QString(kChannelTable[pairRow(3)].selectPicture), QString("M_LINE7-8"));
    QCOMPARE(QString(kChannelTable[pairRow(4)].selectPicture), QString("LINE9-10"));
    QCOMPARE(QString(kChannelTable[pairRow(5)].selectPicture), QString("COAX1-2"));
    QCOMPARE(QString(kChannelTable[pairRow(9)].selectPicture), QString("OPT7-8"));

    const ChannelRow &master = kChannelTable[kMasterRow];
    QCOMPARE(QString(master.key), QString("Master"));
    QCOMPARE(int(master.side), int(TRACK_TYPE_MASTER));
}

void StoreTablesTest::panLabels_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("value");

    // round(127 * n / 20), halves away from zero.
    const int right[20] = {6,  13, 19, 25, 32, 38,  44,  51,  57,  64,
                           70, 76, 83, 89, 95, 102, 108, 114, 121, 127};
    // L20 down to L1 come first with negated values so the rows run from full left through C to
    // full right.
    for (int n = 20; n >= 1; --n) {
        const QString l = QString("L%1").arg(n);
        QTest::newRow(qPrintable(l)) << l << -right[n - 1];
    }
    QTest::newRow("C") << "C" << 0;
    for (int n = 1; n <= 20; ++n) {
        const QString r = QString("R%1").arg(n);
        QTest::newRow(qPrintable(r)) << r << right[n - 1];
    }
    // Each rejected spelling (wrong case, zero, out of range, leading zero, blanks, explicit
    // signs) must give -1.
    for (const char *other :
         {"c", "L0", "R0", "L21", "R21", "L05", " C", "C ", "", "l1", "L-1", "R+1"})
        QTest::newRow(qPrintable(QString("other '%1'").arg(other))) << other << -1;
}

void StoreTablesTest::panLabels()
{
    QFETCH(QString, label);
    QFETCH(int, value);
    QCOMPARE(int(DataManager::exchangePanLabelToNum(label)), value);
}

void StoreTablesTest::eqGain()
{
    // The gain step is the shown dB + 12; 255 is the low-cut marker.
    const QVector<Range> ranges = {
        {0, 5, 0},      {6, 10, 1},      {11, 15, 2},    {16, 20, 3},    {21, 25, 4},
        {26, 30, 5},    {31, 35, 6},     {36, 40, 7},    {41, 45, 8},    {46, 50, 9},
        {51, 55, 10},   {56, 60, 11},    {61, 65, 12},   {66, 70, 13},   {71, 75, 14},
        {76, 80, 15},   {81, 85, 16},    {86, 90, 17},   {91, 95, 18},   {96, 100, 19},
        {101, 105, 20}, {106, 110, 21},  {111, 115, 22}, {116, 120, 23}, {121, 127, 24},
        {128, 254, 0},  {255, 255, 255},
    };
    // All 256 positions are checked; positions 128..254 lie above the dial and fall back to step
    // 0, while 255 passes through as the low-cut marker.
    for (int p = 0; p <= 255; ++p)
        QVERIFY2(DataManager::exchangeEqGain(uchar(p)) == fromRanges(ranges, p),
                 qPrintable(QString("position %1").arg(p)));
    QCOMPARE(int(DataManager::exchangeEqGain(61)), 12); // the default is 0 dB
}

void StoreTablesTest::eqFrequencyAndQ()
{
    // Written here in closed form: low 20 gives 5 and is capped at 31 from 124 up, high 60 gives
    // 32 + 15 = 47, mid Q 36 gives 2 and tops out at 6 from 108 up.
    for (int p = 0; p <= 255; ++p) {
        const QByteArray at = QByteArray::number(p);
        QVERIFY2(DataManager::exchangeEqLowFreq(uchar(p)) == qMin(p / 4, 31), at);
        QVERIFY2(DataManager::exchangeEqMidFreq(uchar(p)) == qMin(p / 2, 63), at);
        QVERIFY2(DataManager::exchangeEqHighFreq(uchar(p)) == qMin(32 + p / 4, 63), at);
        QVERIFY2(DataManager::exchangeEqMidq(uchar(p)) == qMin(p / 18, 6), at);
    }
    // Knob defaults and the top of the dials.
    QCOMPARE(int(DataManager::exchangeEqLowFreq(20)), 5);
    QCOMPARE(int(DataManager::exchangeEqMidFreq(28)), 14);
    QCOMPARE(int(DataManager::exchangeEqMidFreq(54)), 27);
    QCOMPARE(int(DataManager::exchangeEqHighFreq(60)), 47);
    QCOMPARE(int(DataManager::exchangeEqMidq(36)), 2);
    QCOMPARE(int(DataManager::exchangeEqLowFreq(127)), 31);
    QCOMPARE(int(DataManager::exchangeEqMidFreq(127)), 63);
    QCOMPARE(int(DataManager::exchangeEqHighFreq(127)), 63);
    QCOMPARE(int(DataManager::exchangeEqMidq(127)), 6);
    QCOMPARE(int(DataManager::exchangeEqGain(127)), 24);
}

void StoreTablesTest::compThreshold()
{
    // Signed dB as the unit's byte; steps of four positions except four of three.
    const QVector<Range> ranges = {
        {0, 3, -32},    {4, 7, -31},    {8, 11, -30},   {12, 15, -29},  {16, 19, -28},
        {20, 23, -27},  {24, 27, -26},  {28, 31, -25},  {32, 35, -24},  {36, 39, -23},
        {40, 42, -22},  {43, 46, -21},  {47, 49, -20},  {50, 53, -19},  {54, 57, -18},
        {58, 61, -17},  {62, 64, -16},  {65, 68, -15},  {69, 71, -14},  {72, 75, -13},
        {76, 79, -12},  {80, 83, -11},  {84, 87, -10},  {88, 91, -9},   {92, 95, -8},
        {96, 99, -7},   {100, 103, -6}, {104, 107, -5}, {108, 111, -4}, {112, 115, -3},
        {116, 119, -2}, {120, 123, -1}, {124, 255, 0},
    };
    // Reading the result through qint8 turns the raw byte into signed dB, so 224 becomes -32 and
    // matches the {0, 3, -32} range.
    for (int p = 0; p <= 255; ++p)
        QVERIFY2(int(qint8(DataManager::exchangeCompThreshold(uchar(p)))) == fromRanges(ranges, p),
                 qPrintable(QString("position %1").arg(p)));
    // Unread as signed, position 0 gives the raw byte 224, which is -32 in two's complement.
    QCOMPARE(int(DataManager::exchangeCompThreshold(0)), 224);
    QCOMPARE(int(DataManager::exchangeCompThreshold(127)), 0); // the default: no compression
}

void StoreTablesTest::compRatio()
{
    // Ratio x 10, six positions a step; 255 is the infinite ratio.
    const QVector<Range> ranges = {
        {0, 5, 10},   {6, 11, 11},  {12, 17, 13}, {18, 23, 15},  {24, 29, 17},
        {30, 35, 20}, {36, 41, 25}, {42, 47, 30}, {48, 53, 35},  {54, 59, 40},
        {60, 65, 50}, {66, 71, 60}, {72, 77, 80}, {78, 83, 160}, {84, 255, 255},
    };
    // Position 13 lands in {12, 17, 13}, a ratio of 1.3; from 84 up every position, 255 included,
    // gives the infinite-ratio byte.
    for (int p = 0; p <= 255; ++p)
        QVERIFY2(DataManager::exchangeCompRatio(uchar(p)) == fromRanges(ranges, p),
                 qPrintable(QString("position %1").arg(p)));
}

// The text shown and stored for a ratio position names the ratio the unit
// gets for it ("inf:1" the infinite ratio, 255).
void StoreTablesTest::compRatioTextsSayWhatTheUnitGets()
{
    // compRatioText takes a step index, not a position: step 0 is the lowest ratio, 13 the highest
    // finite one, 14 infinite, and steps outside 0..14 clamp to the nearest end.
    QCOMPARE(DataManager::compRatioText(0), QString("1.0:1"));
    QCOMPARE(DataManager::compRatioText(13), QString("16.0:1"));
    QCOMPARE(DataManager::compRatioText(14), QString("inf:1"));
    QCOMPARE(DataManager::compRatioText(-1), QString("1.0:1"));
    QCOMPARE(DataManager::compRatioText(99), QString("inf:1"));
    // Round trip over every position, negatives included: the text for the position's step must
    // parse back to what exchangeCompRatio gives for the position clamped to 0..255, so p=-6 must
    // read "1.0:1" (10) and p=15 must read 1.3 (13).
    for (int p = -6; p <= 255; ++p) {
        const QString text = DataManager::compRatioText(DataManager::compRatioStep(p));
        QVERIFY2(text.endsWith(":1"), qPrintable(text));
        const QString ratio = text.chopped(2);
        // "inf" stands for 255; otherwise tenths are rounded so "1.3" gives 13 despite
        // floating-point error.
        const int tenths = ratio == "inf" ? 255 : qRound(ratio.toDouble() * 10);
        QVERIFY2(DataManager::exchangeCompRatio(uchar(qBound(0, p, 255))) == tenths,
                 qPrintable(QString("position %1: %2").arg(p).arg(text)));
    }
}

void StoreTablesTest::levelBytes_data()
{
    // The flag picks sendLevelByte for true and faderLevelByte for false.
    QTest::addColumn<bool>("send"); // send or return text; else fader text
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("byte");
    // Minus infinity is 0x81 for each knob's own text, and only for it.
    QTest::newRow("send inf") << true << " inf " << 0x81;
    QTest::newRow("fader -infinity") << false << "-infinity" << 0x81;
    QTest::newRow("send -infinity") << true << "-infinity" << 0;
    QTest::newRow("fader inf") << false << " inf " << 0;
    // Negative dB is stored as a two's-complement byte: -3 is 0xfd, -10 is 0xf6, -96 is 0xa0, -98
    // is 0x9e; leading blanks are allowed, and text without a number gives 0.
    QTest::newRow("send -98dB") << true << "-98dB" << 0x9e;
    QTest::newRow("send -3dB") << true << " -3dB" << 0xfd;
    QTest::newRow("send 0dB") << true << "  0dB" << 0;
    QTest::newRow("send 6dB") << true << "  6dB" << 6;
    QTest::newRow("fader 6 dB") << false << "  6 dB" << 6;
    QTest::newRow("fader -10 dB") << false << "-10 dB" << 0xf6;
    QTest::newRow("fader -96 dB") << false << "-96 dB" << 0xa0;
    QTest::newRow("no number") << true << "abc" << 0;
}

// The one level-from-text rule that the store and the send dials share.
void StoreTablesTest::levelBytes()
{
    QFETCH(bool, send);
    QFETCH(QString, text);
    QFETCH(int, byte);
    // The uint8_t result is widened to int so bytes above 0x7f compare as unsigned values.
    const uint8_t got = send ? KnobTexts::sendLevelByte(text) : KnobTexts::faderLevelByte(text);
    QCOMPARE(int(got), byte);
}

// The 15 EQ and compressor knobs: each kind at its own row, stored under its
// own keys, and setting a field of exactly one of the two records.
void StoreTablesTest::eqCompKnobTable()
{
    QSet<QString> keys;
    int eqFields = 0;
    int compFields = 0;
    // Row i must report knob i, so an EqCompKnob value can index the table directly.
    for (int i = 0; i < kEqCompKnobCount; ++i) {
        const EqCompKnobRow &row = eqCompKnobRow(EqCompKnob(i));
        QCOMPARE(int(row.knob), i);
        // Both keys of every row go into one set; 30 distinct entries for 15 rows means no key is
        // reused, even across the two kinds.
        keys << row.positionKey << row.shownKey;
        QVERIFY(row.defaultPosition <= kEqCompKnobMaxPosition);
        // Rows naming an EQ field and rows naming a compressor field are counted, giving 10 and 5.
        eqFields += row.eqField != nullptr;
        compFields += row.compField != nullptr;
    }
    QCOMPARE(keys.size(), 2 * kEqCompKnobCount);
    QCOMPARE(eqFields, 10);
    QCOMPARE(compFields, 5);
    // Every EQ field and every compressor field is some kind's, once.
    EqParameter eq{};
    CompParameter cp{};
    for (const EqCompKnobRow &row : kEqCompKnobRows) {
        if (row.eqField)
            ++(eq.*row.eqField);
        else
            ++(cp.*row.compField);
    }
    // Only the ten knob fields are counted; on, linked, lowCut and chNum are set by no knob.
    for (uint8_t v : {eq.lowGain, eq.lowFreq, eq.lowMidGain, eq.lowMidFreq, eq.lowMidQ,
                      eq.highMidGain, eq.highMidFreq, eq.highMidQ, eq.highGain, eq.highFreq})
        QCOMPARE(int(v), 1);
    for (uint8_t v : {cp.threshold, cp.ratio, cp.gain, cp.attack, cp.release})
        QCOMPARE(int(v), 1);
}

void StoreTablesTest::compAttackReleaseGain()
{
    for (int p = 0; p <= 255; ++p) {
        const QByteArray at = QByteArray::number(p);
        // Attack is 2p + 2 capped at 200, so 98 gives 198 and 99 already reaches the cap.
        QVERIFY2(DataManager::exchangeCompAttack(uchar(p)) == qMin(2 * p + 2, 200), at);
        // Release stays in 1..100 for every byte, 255 included.
        QVERIFY2(DataManager::exchangeCompRelease(uchar(p)) == qMin(p + 1, 100), at);
        // Gain steps every six positions and stops at 20 from position 120 up.
        QVERIFY2(DataManager::exchangeCompGain(uchar(p)) == qMin(p / 6, 20), at);
    }
    QCOMPARE(int(DataManager::exchangeCompAttack(98)), 198);
    QCOMPARE(int(DataManager::exchangeCompAttack(99)), 200);
    QCOMPARE(int(DataManager::exchangeCompRelease(255)), 100);
}

void StoreTablesTest::sampleRateTexts_data()
{
    QTest::addColumn<QString>("hz");
    QTest::addColumn<QString>("text");
    // Exact hertz strings become kHz with one decimal, 44100 giving "44.1 kHz".
    QTest::newRow("44100") << "44100"
                           << "44.1 kHz";
    QTest::newRow("48000") << "48000"
                           << "48.0 kHz";
    QTest::newRow("88200") << "88200"
                           << "88.2 kHz";
    QTest::newRow("96000") << "96000"
                           << "96.0 kHz";
    QTest::newRow("176400") << "176400"
                            << "176.4 kHz";
    QTest::newRow("192000") << "192000"
                            << "192.0 kHz";
    // Text that is not one of those exact hertz strings comes back unchanged, blank-prefixed and
    // empty text included.
    QTest::newRow("panel text") << "44.1kHz"
                                << "44.1kHz";
    QTest::newRow("blank") << " 44100"
                           << " 44100";
    QTest::newRow("empty") << ""
                           << "";
}

void StoreTablesTest::sampleRateTexts()
{
    QFETCH(QString, hz);
    QFETCH(QString, text);
    QCOMPARE(DataManager::exchangeSampleRate(hz), text);
}

void StoreTablesTest::lineOutDestination_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("number");
    // Both spellings of each group, with and without the "_DM" suffix, map to the same output
    // number 1..20.
    for (int n = 1; n <= 20; ++n) {
        QTest::newRow(qPrintable(QString("LineOut%1").arg(n))) << QString("LineOut%1").arg(n) << n;
        QTest::newRow(qPrintable(QString("LineOut%1_DM").arg(n)))
            << QString("LineOut%1_DM").arg(n) << n;
    }
    // Out-of-range, wrong-case, zero-padded, blank-suffixed, empty and non-line-out names must all
    // leave 255.
    for (const char *other : {"LineOut0", "LineOut21", "LineOut21_DM", "lineout1", "LineOut1_dm",
                              "LineOut01", "LineOut1 ", "", "Track1"})
        QTest::newRow(qPrintable(QString("other '%1'").arg(other))) << other << 255;
}

void StoreTablesTest::lineOutDestination()
{
    QFETCH(QString, group);
    QFETCH(int, number);
    // Both outputs start at values the call has to overwrite, so an untouched output fails.
    kxmsg_data_ch_t type = KXMSG_CH_NONE;
    unsigned char out = 0;
    // Rejected groups still get the line-output type; only the number marks them with 255.
    DataManager::exchangeLineOutNum(group, type, out);
    QCOMPARE(int(type), 1); // line output, in every case
    QCOMPARE(int(out), number);
}

void StoreTablesTest::lineOutSources()
{
    using Exchange = void (*)(unsigned char, kxmsg_data_ch_t &, unsigned char &);
    // Columns: first and last index, channel type, number of the first index.
    struct Source {
        int first, last, type, number;
    };
    const struct {
        const char *mode;
        Exchange exchange;
        QVector<Source> sources;
    } modes[] = {
        // MASTER L/R, AUX 1..4, COMPUTER 1..20
        {"audio interface",
         &DataManager::exchangeOutputSignal,
         {{0, 1, 2, 1}, {2, 5, 5, 1}, {6, 25, 3, 1}}},
        // MASTER L/R, AUX 1..4, SOLO L/R
        {"digital mixer",
         &DataManager::exchangeOutputSignalForDM,
         {{0, 1, 2, 1}, {2, 5, 5, 1}, {6, 7, 6, 1}}},
    };
    // Every index 0..255 in both modes is compared with the list; audio interface index 10 lies in
    // {6, 25, 3, 1} and expects type 3, number 5, while digital mixer index 8 lies past the list
    // and expects 0 and 0.
    for (const auto &m : modes) {
        for (int i = 0; i <= 255; ++i) {
            int type = 0, number = 0; // no source beyond the list
            for (const Source &s : m.sources) {
                if (i >= s.first && i <= s.last) {
                    type = s.type;
                    number = s.number + i - s.first;
                }
            }
            // Starting values that differ from every expectation force the call to write both
            // outputs, the zero case included.
            kxmsg_data_ch_t t = KXMSG_CH_INPUT;
            unsigned char n = 99;
            m.exchange(uchar(i), t, n);
            QVERIFY2(int(t) == type && int(n) == number,
                     qPrintable(QString("%1 index %2").arg(m.mode).arg(i)));
        }
    }
}

void StoreTablesTest::reverbTypes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    // The five names map to 1..5 by exact, case-sensitive match; anything else, empty text
    // included, gives 0.
    QTest::newRow("HALL") << "HALL" << 1;
    QTest::newRow("ROOM") << "ROOM" << 2;
    QTest::newRow("LIVE") << "LIVE" << 3;
    QTest::newRow("STUDIO") << "STUDIO" << 4;
    QTest::newRow("PLATE") << "PLATE" << 5;
    QTest::newRow("lower case") << "hall" << 0;
    QTest::newRow("mixed case") << "Plate" << 0;
    QTest::newRow("empty") << "" << 0;
}

void StoreTablesTest::reverbTypes()
{
    QFETCH(QString, name);
    QFETCH(int, type);
    QCOMPARE(int(DataManager::getRvbType(name)), type);
}

void StoreTablesTest::recordLayout()
{
    // One byte per field, in the order the strip widgets and the store share.
    const size_t eq[] = {offsetof(EqParameter, on),          offsetof(EqParameter, linked),
                         offsetof(EqParameter, lowCut),      offsetof(EqParameter, chNum),
                         offsetof(EqParameter, lowGain),     offsetof(EqParameter, lowFreq),
                         offsetof(EqParameter, lowMidGain),  offsetof(EqParameter, lowMidFreq),
                         offsetof(EqParameter, lowMidQ),     offsetof(EqParameter, highMidGain),
                         offsetof(EqParameter, highMidFreq), offsetof(EqParameter, highMidQ),
                         offsetof(EqParameter, highGain),    offsetof(EqParameter, highFreq)};
    QVERIFY(oneBytePerField(eq, sizeof(EqParameter)));

    // The same check for the compressor record's eight bytes.
    const size_t comp[] = {offsetof(CompParameter, on),     offsetof(CompParameter, linked),
                           offsetof(CompParameter, chNum),  offsetof(CompParameter, threshold),
                           offsetof(CompParameter, ratio),  offsetof(CompParameter, gain),
                           offsetof(CompParameter, attack), offsetof(CompParameter, release)};
    QVERIFY(oneBytePerField(comp, sizeof(CompParameter)));

    // The band numbering is pinned from low shelf 0 to high shelf 3.
    QCOMPARE(int(BAND_LOW_SHELF), 0);
    QCOMPARE(int(BAND_LOW_MID), 1);
    QCOMPARE(int(BAND_HIGH_MID), 2);
    QCOMPARE(int(BAND_HIGH_SHELF), 3);
}

// Runs the tests with a QCoreApplication, no GUI; the moc include supplies the meta-object code
// that Q_OBJECT needs for a class declared in a .cpp file.
QTEST_GUILESS_MAIN(StoreTablesTest)
#include "tst_storetables.moc"
