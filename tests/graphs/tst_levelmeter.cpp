// Level meter engine: bar geometry over a sequence of ticks (rise, the 8/2/1
// fall, the stereo-page twins, the stereo bus), peak lamps and the
// gain-reduction bar; opaque bars painted straight from their picture.
#include "drawlevelmeter.h"
#include "meterbarpainter.h"
#include "meterrecords.h"
#include "screengrab.h"

#include <QLabel>
#include <QPainter>
#include <QRect>
#include <QWidget>
#include <QtTest>

#include <memory>

using ScreenGrab::fullRepaint;
using ScreenGrab::onScreen;

namespace {

// The 42 bars and lamps of the mixer page and the gain-reduction bar, as the
// main window builds its meter records, with levels to feed.
struct MeterPage {
    QWidget page;
    levelMeter meters[43];
    DrawLevelMeter engine{nullptr};

    MeterPage()
    {
        for (int i = 0; i < 43; ++i) {
            meters[i].meterBar = new QLabel(&page);
            meters[i].meterBar->setGeometry(0, 0, 6, 1);
            if (i < 42) {
                meters[i].peakLamp = new QLabel(&page);
                meters[i].peakLamp->hide();
            }
        }
        meters[42].level = 32767;
    }

    // Levels of one mono channel, copied to its stereo-page twin as the main
    // window does.
    void setChannel(int pair, int channel, quint16 level)
    {
        meters[4 * pair + channel].level = level;
        meters[4 * pair + channel + 2].level = level;
    }
    void tick() { engine.notifyLevelMeterValue(meters); }
    QRect bar(int slot) const { return meters[slot].meterBar->geometry(); }
    bool lampShown(int slot) const { return !meters[slot].peakLamp->isHidden(); }
    QLabel *grBar() const { return meters[42].meterBar; }
    void grTick(quint16 level)
    {
        meters[42].level = level;
        engine.notifyGRMeterValue(meters[42]);
    }
};

QRect barAt(int left, int top)
{
    return QRect(QPoint(left, top), QPoint(left + 5, 468));
}

// A bar picture whose every row differs, so that a picture drawn a row off
// shows; with alpha, a translucent one.
QPixmap barPicture(int width, int height, bool alpha = false)
{
    QImage image(width, height, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba(255 - 2 * y, 40 * x, 2 * y, alpha ? 128 : 255));
    }
    return QPixmap::fromImage(image);
}

// A bar label as the form makes it: the picture anchored bottom-left.
QLabel *barLabel(QWidget *parent, const QPixmap &picture)
{
    auto *bar = new QLabel(parent);
    bar->setPixmap(picture);
    bar->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    return bar;
}

// A background with a pattern in both directions: a stale pixel shows.
void patternBackground(QWidget &page)
{
    QImage tile(7, 5, QImage::Format_RGB32);
    for (int y = 0; y < tile.height(); ++y) {
        for (int x = 0; x < tile.width(); ++x)
            tile.setPixel(x, y, qRgb(30 * x, 50 * y, 90));
    }
    QPalette palette = page.palette();
    palette.setBrush(QPalette::Window, QBrush(tile));
    page.setPalette(palette);
    page.setAutoFillBackground(true);
}

// A strip background as the form makes it: a label taller than its picture,
// which it centres vertically, so that the page shows above and below it.
QLabel *backdropLabel(QWidget *parent, const QPixmap &picture)
{
    auto *label = new QLabel(parent);
    label->setPixmap(picture);
    label->setGeometry(0, 0, 30, 130);
    return label;
}

bool paintsItself(QLabel *bar)
{
    return bar->testAttribute(Qt::WA_OpaquePaintEvent) &&
           bar->findChild<MeterBarPainter *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

class TestLevelMeter : public QObject
{
    Q_OBJECT

private slots:
    void startsEmpty();
    void firstTickRisesEverywhere_data();
    void firstTickRisesEverywhere();
    void fullBarFallsToSilence();
    void fallRunsAheadThenSettles();
    void risingBarJumpsAtOnce();
    void decayStepsOfSmallBars_data();
    void decayStepsOfSmallBars();
    void twinShowsMonoHeight();
    void stereoBusMovesNoPartner();
    void peakLampLitAndHeld();
    void peakLampNeedsTheTop();
    void grBarRiseHideAndFall();
    void grBarLevelsAboveTheScale();
    void missingLabelsAreSkipped();
    void opaqueBarPaintsAsTheLabel_data();
    void opaqueBarPaintsAsTheLabel();
    void barsThatDoNotCoverAreLeftAlone();
    void movedBarsLeaveTheScreenAsAFullRepaint();
    void backdropIsMaskedToItsPicture();
    void backdropsThatDoNotHoldTheColumnAreLeftAlone_data();
    void backdropsThatDoNotHoldTheColumnAreLeftAlone();
    void barsOverABackdropLeaveTheScreenAsAFullRepaint();
    void backdropWhosePictureChangesIsHandedBack();
};

void TestLevelMeter::startsEmpty()
{
    DrawLevelMeter engine(nullptr);
    for (int i = 0; i < DrawLevelMeter::kSlots; ++i) {
        QCOMPARE(int(engine.barDot[i]), 106);
        QVERIFY(!engine.lastMeter[i].meterBar);
        QVERIFY(!engine.lastMeter[i].peakLamp);
        QCOMPARE(int(engine.lastMeter[i].level), 0);
        QCOMPARE(int(engine.lastMeter[i].peakHold), 0);
    }
    QCOMPARE(int(engine.grLength), 0);
    QCOMPARE(int(engine.convertToDot(82)), 102);
    QCOMPARE(int(engine.convertToDotForGRMeter(32767)), 62);
}

void TestLevelMeter::firstTickRisesEverywhere_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("left");
    QTest::newRow("pair 1 odd") << 0 << 37;
    QTest::newRow("pair 1 even") << 1 << 96;
    QTest::newRow("pair 1 left") << 2 << 63;
    QTest::newRow("pair 1 right") << 3 << 74;
    QTest::newRow("pair 10 odd") << 36 << 37;
    QTest::newRow("pair 10 right") << 39 << 74;
    QTest::newRow("bus left") << 40 << 51;
    QTest::newRow("bus right") << 41 << 59;
}

void TestLevelMeter::firstTickRisesEverywhere()
{
    QFETCH(int, slot);
    QFETCH(int, left);
    MeterPage p;
    p.tick(); // all silent: every bar a 1-pixel stub
    QCOMPARE(p.bar(slot), QRect(left, 468, 6, 1));
    for (int i = 0; i < 42; ++i)
        p.meters[i].level = 1036; // -30 dBFS: index 31, dot 58
    p.tick();
    QCOMPARE(p.bar(slot), barAt(left, 362 + 58));
    QCOMPARE(int(p.engine.barDot[slot]), 58);
    QVERIFY(!p.lampShown(slot));
    QCOMPARE(p.engine.lastMeter[slot].meterBar, p.meters[slot].meterBar);
    QCOMPARE(int(p.engine.lastMeter[slot].level), 1036);
}

void TestLevelMeter::fullBarFallsToSilence()
{
    MeterPage p;
    p.setChannel(0, 0, 32768);
    p.tick();
    QCOMPARE(p.bar(0), QRect(37, 362, 6, 107));
    QCOMPARE(p.bar(2), QRect(63, 362, 6, 107));

    p.setChannel(0, 0, 0);
    QVector<int> heights;
    QVector<int> twinHeights;
    QVector<int> dots;
    for (int t = 0; t < 15; ++t) {
        p.tick();
        heights << p.bar(0).height();
        twinHeights << p.bar(2).height();
        dots << p.engine.barDot[0];
        QCOMPARE(p.bar(0).bottom(), 468);
        QCOMPARE(p.bar(2).bottom(), 468);
        QCOMPARE(p.bar(0).left(), 37);
        QCOMPARE(p.bar(2).left(), 63);
    }
    // Thirteen steps of 8, one of 2, then the rising branch holds 1 pixel.
    const QVector<int> expected{99, 91, 83, 75, 67, 59, 51, 43, 35, 27, 19, 11, 3, 1, 1};
    QCOMPARE(heights, expected);
    QCOMPARE(twinHeights, expected);
    // The dot runs 8 ahead per fall whatever the step (112 after the 2-pixel
    // one), then the rising branch sets the new dot.
    const QVector<int> expectedDots{8, 16, 24, 32, 40, 48, 56, 64, 72, 80, 88, 96, 104, 112, 106};
    QCOMPARE(dots, expectedDots);
}

void TestLevelMeter::fallRunsAheadThenSettles()
{
    MeterPage p;
    p.setChannel(2, 1, 32768); // slot 9, twin 11
    p.tick();
    p.setChannel(2, 1, 130); // index 13: dot 94
    p.tick();
    QCOMPARE(p.bar(9).height(), 99);
    QCOMPARE(int(p.engine.barDot[9]), 8);
    QCOMPARE(int(p.engine.barDot[11]), 8);
    for (int t = 0; t < 11; ++t)
        p.tick();
    // Twelve falls of 8: dot 96 (height 11), past the new dot 94.
    QCOMPARE(p.bar(9).height(), 11);
    QCOMPARE(int(p.engine.barDot[9]), 96);
    p.tick(); // rising branch: exactly the new dot
    QCOMPARE(p.bar(9), barAt(96, 362 + 94));
    QCOMPARE(p.bar(11), barAt(74, 362 + 94));
    QCOMPARE(int(p.engine.barDot[9]), 94);
}

void TestLevelMeter::risingBarJumpsAtOnce()
{
    MeterPage p;
    p.tick();
    p.setChannel(4, 0, 16421); // index 54: dot 12
    p.tick();
    QCOMPARE(p.bar(16), barAt(37, 374));
    QCOMPARE(p.bar(18), barAt(63, 374));
    p.setChannel(4, 0, 29204);
    p.tick();
    QCOMPARE(p.bar(16), barAt(37, 362));
}

void TestLevelMeter::decayStepsOfSmallBars_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("after");
    QTest::newRow("8 falls 8") << 8 << 0;
    QTest::newRow("7 falls 2") << 7 << 5;
    QTest::newRow("2 falls 2") << 2 << 0;
    QTest::newRow("1 falls 1") << 1 << 0;
    QTest::newRow("empty stays") << 0 << 0;
}

void TestLevelMeter::decayStepsOfSmallBars()
{
    QFETCH(int, height);
    QFETCH(int, after);
    MeterPage p;
    p.tick();
    p.engine.copyLevelMeter(p.meters);
    p.meters[5].meterBar->setGeometry(96, 469 - height, 6, height);
    p.meters[7].meterBar->setGeometry(74, 469 - 20, 6, 20);
    p.engine.notifyLevelMeterDecayTime(5);
    QCOMPARE(p.bar(5), QRect(96, 469 - after, 6, after));
    // The twin falls by the same step from its own geometry; not at all when
    // the bar was empty.
    const int step = height - after;
    QCOMPARE(p.bar(7), QRect(74, 469 - 20 + step, 6, 20 - step));
}

void TestLevelMeter::twinShowsMonoHeight()
{
    MeterPage p;
    p.meters[0].level = 32768;
    p.meters[2].level = 0; // the twin's own level is not drawn
    p.tick();
    QCOMPARE(p.bar(2), QRect(63, 362, 6, 107));
    QCOMPARE(int(p.engine.barDot[2]), 106);
    QVERIFY(p.lampShown(2));
}

void TestLevelMeter::stereoBusMovesNoPartner()
{
    MeterPage p;
    p.meters[40].level = 32768;
    p.meters[41].level = 32768;
    p.tick();
    QCOMPARE(p.bar(40), QRect(51, 362, 6, 107));
    QCOMPARE(p.bar(41), QRect(59, 362, 6, 107));
    QVERIFY(p.lampShown(40));
    QVERIFY(p.lampShown(41));
    const QRect before38 = p.bar(38);
    const QRect before39 = p.bar(39);
    p.meters[40].level = 0;
    p.meters[41].level = 0;
    p.tick();
    QCOMPARE(p.bar(40), QRect(51, 370, 6, 99));
    QCOMPARE(p.bar(41), QRect(59, 370, 6, 99));
    QCOMPARE(int(p.engine.barDot[40]), 8);
    QCOMPARE(p.bar(38), before38);
    QCOMPARE(p.bar(39), before39);
    QCOMPARE(p.grBar()->geometry(), QRect(0, 0, 6, 1));
}

void TestLevelMeter::peakLampLitAndHeld()
{
    MeterPage p;
    p.tick();
    p.setChannel(7, 1, 29204); // slot 29, twin 31
    p.tick();
    QVERIFY(p.lampShown(29));
    QVERIFY(p.lampShown(31));
    QCOMPARE(int(p.meters[29].peakHold), 2);
    QCOMPARE(int(p.meters[31].peakHold), 2);
    QVERIFY(!p.lampShown(28));
    QCOMPARE(int(p.meters[28].peakHold), 0);

    // Still at the top after the window counted the hold down: lit again
    // with a fresh hold, for the slot and its twin.
    p.meters[29].peakHold = 1;
    p.meters[31].peakHold = 0;
    p.meters[31].peakLamp->hide();
    p.tick();
    QVERIFY(p.lampShown(31));
    QCOMPARE(int(p.meters[29].peakHold), 2);
    QCOMPARE(int(p.meters[31].peakHold), 2);

    // The engine never puts a lamp out nor counts the hold down.
    p.meters[29].peakHold = 1;
    p.setChannel(7, 1, 0);
    for (int t = 0; t < 5; ++t)
        p.tick();
    QVERIFY(p.lampShown(29));
    QCOMPARE(int(p.meters[29].peakHold), 1);
    QCOMPARE(int(p.engine.lastMeter[29].peakHold), 1);
}

void TestLevelMeter::peakLampNeedsTheTop()
{
    MeterPage p;
    p.setChannel(0, 0, 29203); // dot 2
    p.tick();
    QVERIFY(!p.lampShown(0));
    QCOMPARE(int(p.meters[0].peakHold), 0);
    // At the top it lights.
    p.setChannel(0, 0, 32768);
    p.tick();
    QVERIFY(p.lampShown(0));
}

void TestLevelMeter::grBarRiseHideAndFall()
{
    MeterPage p;
    p.grTick(32767); // no reduction: length 1, hidden
    QCOMPARE(p.grBar()->geometry(), QRect(569, 73, 5, 1));
    QVERIFY(p.grBar()->isHidden());
    QCOMPARE(int(p.engine.grLength), 1);

    p.grTick(0); // 24 dB or more of reduction
    QCOMPARE(p.grBar()->geometry(), QRect(569, 73, 5, 63));
    QVERIFY(!p.grBar()->isHidden());

    QVector<int> heights;
    for (int t = 0; t < 7; ++t) {
        p.grTick(12000); // length 20
        heights << p.grBar()->height();
        QCOMPARE(p.grBar()->pos(), QPoint(569, 73));
        QCOMPARE(int(p.engine.grLength), heights.last());
    }
    QCOMPARE(heights, QVector<int>({55, 47, 39, 31, 23, 15, 20}));

    // Falling toward no reduction by the stored length: 8 from 9 up, 2 at
    // 3..4, 1 at 2, then the rise branch hides the 1-pixel bar.
    heights.clear();
    for (int t = 0; t < 4; ++t) {
        p.grTick(32767);
        heights << p.grBar()->height();
    }
    QCOMPARE(heights, QVector<int>({12, 4, 2, 1}));
    QVERIFY(!p.grBar()->isHidden());
    p.grTick(32767);
    QCOMPARE(p.grBar()->height(), 1);
    QVERIFY(p.grBar()->isHidden());

    // 4 at a stored length of 5..8.
    p.grTick(21000); // length 7
    QCOMPARE(p.grBar()->geometry(), QRect(569, 73, 5, 7));
    QVERIFY(!p.grBar()->isHidden());
    p.grTick(32767);
    QCOMPARE(p.grBar()->height(), 3);
    p.grTick(32767);
    QCOMPARE(p.grBar()->height(), 1);
}

void TestLevelMeter::grBarLevelsAboveTheScale()
{
    MeterPage p;
    p.grTick(2067);
    QCOMPARE(p.grBar()->height(), 60);
    p.grTick(65535);
    QCOMPARE(p.grBar()->height(), 52);
    for (int t = 0; t < 10; ++t)
        p.grTick(65535);
    QCOMPARE(p.grBar()->height(), 1);
    QVERIFY(p.grBar()->isHidden());
}

// Slots whose bar or lamp the caller left null keep their levels and peak
// hold; the slots that have their labels move as usual.
void TestLevelMeter::missingLabelsAreSkipped()
{
    MeterPage p;
    for (int slot : {0, 2, 40})
        p.meters[slot].meterBar = nullptr;
    for (int slot : {1, 41})
        p.meters[slot].peakLamp = nullptr;
    for (int slot = 0; slot < 42; ++slot)
        p.meters[slot].level = 32768;
    p.tick();
    for (int slot : {0, 1, 2, 40, 41})
        QCOMPARE(int(p.meters[slot].peakHold), 2);
    QCOMPARE(p.bar(1), QRect(96, 362, 6, 107));
    QCOMPARE(p.bar(41), QRect(59, 362, 6, 107));
    for (int slot = 0; slot < 42; ++slot)
        p.meters[slot].level = 0;
    p.tick(); // the falling step reads the missing bars too
    QVERIFY(p.bar(1).top() > 362);
    levelMeter noBar = p.meters[42];
    noBar.meterBar = nullptr;
    p.engine.notifyGRMeterValue(noBar);
}

void TestLevelMeter::opaqueBarPaintsAsTheLabel_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("stub") << 1 << true;
    QTest::newRow("half") << 53 << true;
    QTest::newRow("full") << 107 << true;
    QTest::newRow("disabled") << 40 << false; // the label's own greyed picture
}

// A marked bar and a plain label with the same picture and height show the
// same pixels, the marked one painted straight from its picture.
void TestLevelMeter::opaqueBarPaintsAsTheLabel()
{
    QFETCH(int, height);
    QFETCH(bool, enabled);
    QWidget page;
    page.resize(40, 130);
    patternBackground(page);
    const QPixmap picture = barPicture(6, 107);
    QLabel *marked = barLabel(&page, picture);
    QLabel *plain = barLabel(&page, picture);
    marked->setGeometry(5, 120 - height, 6, height);
    plain->setGeometry(20, 120 - height, 6, height);
    DrawLevelMeter::markOpaqueBar(marked, 107);
    QVERIFY(paintsItself(marked));
    DrawLevelMeter::markOpaqueBar(marked, 107); // once is enough
    QCOMPARE(marked->findChildren<MeterBarPainter *>().size(), 1);
    marked->setEnabled(enabled);
    plain->setEnabled(enabled);
    QCOMPARE(marked->grab().toImage().convertToFormat(QImage::Format_RGB32),
             plain->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

// Pictures that leave part of the bar to what lies under it: translucent,
// shorter than the tallest bar, narrower than the bar, scaled to it.
void TestLevelMeter::barsThatDoNotCoverAreLeftAlone()
{
    QWidget page;
    QLabel *translucent = barLabel(&page, barPicture(6, 107, true));
    QLabel *tooShort = barLabel(&page, barPicture(6, 100));
    QLabel *tooNarrow = barLabel(&page, barPicture(5, 107));
    QLabel *scaled = barLabel(&page, barPicture(6, 107));
    scaled->setScaledContents(true);
    QLabel *noPicture = new QLabel(&page);
    for (QLabel *bar : {translucent, tooShort, tooNarrow, scaled, noPicture}) {
        bar->setGeometry(0, 0, 6, 50);
        DrawLevelMeter::markOpaqueBar(bar, 107);
        QVERIFY(!bar->testAttribute(Qt::WA_OpaquePaintEvent));
        QVERIFY(!bar->findChild<MeterBarPainter *>());
    }
    DrawLevelMeter::markOpaqueBar(nullptr, 107);
}

// Bars that rise, fall and stay, moved as the engine moves them, leave on
// the screen (what the window's repaints drew) exactly what a repaint of
// the whole page draws.
void TestLevelMeter::movedBarsLeaveTheScreenAsAFullRepaint()
{
    QWidget page;
    page.resize(40, 130);
    patternBackground(page);
    const QPixmap picture = barPicture(6, 107);
    QLabel *bars[2] = {barLabel(&page, picture), barLabel(&page, picture)};
    for (int i = 0; i < 2; ++i) {
        bars[i]->setGeometry(5 + 15 * i, 119, 6, 1);
        DrawLevelMeter::markOpaqueBar(bars[i], 107);
        QVERIFY(paintsItself(bars[i]));
    }
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const int heights[][2] = {{107, 20}, {99, 20}, {97, 60}, {96, 60},  {1, 107},
                              {50, 1},   {50, 1},  {42, 9},  {107, 107}};
    for (const auto &step : heights) {
        for (int i = 0; i < 2; ++i)
            bars[i]->setGeometry(5 + 15 * i, 120 - step[i], 6, step[i]);
        QCOMPARE(onScreen(page), fullRepaint(page));
    }
}

// The background under a bar is masked to its picture and paints it
// straight from the picture; the bar is left as it was.
void TestLevelMeter::backdropIsMaskedToItsPicture()
{
    QWidget page;
    patternBackground(page);
    QLabel *backdrop = backdropLabel(&page, barPicture(30, 110));
    QLabel *plain = backdropLabel(&page, barPicture(30, 110));
    plain->move(40, 0);
    QLabel *bar = barLabel(&page, barPicture(6, 107));
    bar->setGeometry(5, 119, 6, 1);
    DrawLevelMeter::markOpaqueBackdrop(bar, 107);
    QVERIFY(paintsItself(backdrop));
    QCOMPARE(backdrop->mask(), QRegion(0, 10, 30, 110));
    QVERIFY(!bar->testAttribute(Qt::WA_OpaquePaintEvent));
    DrawLevelMeter::markOpaqueBackdrop(bar, 107); // once is enough
    QCOMPARE(backdrop->findChildren<MeterBarPainter *>().size(), 1);
    QCOMPARE(backdrop->grab(QRect(0, 10, 30, 110)).toImage().convertToFormat(QImage::Format_RGB32),
             plain->grab(QRect(0, 10, 30, 110)).toImage().convertToFormat(QImage::Format_RGB32));
    DrawLevelMeter::markOpaqueBackdrop(nullptr, 107);
}

void TestLevelMeter::backdropsThatDoNotHoldTheColumnAreLeftAlone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("translucent") << "translucent";
    QTest::newRow("picture short of the column") << "short";
    QTest::newRow("scaled") << "scaled";
    QTest::newRow("plain widget between") << "between";
    QTest::newRow("backdrop over the bar") << "over";
}

// The topmost sibling under the bar's whole column decides; a label whose
// picture leaves part of the column to the page, or that is not under the
// bar, is not marked.
void TestLevelMeter::backdropsThatDoNotHoldTheColumnAreLeftAlone()
{
    QFETCH(QString, kind);
    QWidget page;
    const bool translucent = kind == QLatin1String("translucent");
    QLabel *backdrop =
        backdropLabel(&page, barPicture(30, kind == QLatin1String("short") ? 100 : 110, translucent));
    backdrop->setScaledContents(kind == QLatin1String("scaled"));
    if (kind == QLatin1String("between"))
        (new QWidget(&page))->setGeometry(0, 0, 30, 130);
    QLabel *bar = barLabel(&page, barPicture(6, 107));
    bar->setGeometry(5, 119, 6, 1);
    if (kind == QLatin1String("over"))
        backdrop->raise();
    DrawLevelMeter::markOpaqueBackdrop(bar, 107);
    QVERIFY(!backdrop->testAttribute(Qt::WA_OpaquePaintEvent));
    QVERIFY(backdrop->mask().isEmpty());
    QVERIFY(!backdrop->findChild<MeterBarPainter *>());
}

// Bars over a masked backdrop, rising, falling and staying, with the page's
// pattern above and below the backdrop's picture: the screen shows what a
// repaint of the whole page draws.
void TestLevelMeter::barsOverABackdropLeaveTheScreenAsAFullRepaint()
{
    QWidget page;
    page.resize(40, 135);
    patternBackground(page);
    QLabel *backdrop = backdropLabel(&page, barPicture(30, 110));
    QLabel *bars[2] = {barLabel(&page, barPicture(6, 107)), barLabel(&page, barPicture(6, 107))};
    for (int i = 0; i < 2; ++i) {
        bars[i]->setGeometry(5 + 15 * i, 119, 6, 1);
        DrawLevelMeter::markOpaqueBar(bars[i], 107);
        DrawLevelMeter::markOpaqueBackdrop(bars[i], 107);
    }
    QVERIFY(paintsItself(backdrop));
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const int heights[][2] = {{107, 20}, {99, 20}, {97, 60}, {1, 107}, {50, 1}, {42, 9}};
    for (const auto &step : heights) {
        for (int i = 0; i < 2; ++i)
            bars[i]->setGeometry(5 + 15 * i, 120 - step[i], 6, step[i]);
        QCOMPARE(onScreen(page), fullRepaint(page));
    }
}

// A backdrop given a picture that no longer fills its mask paints as a plain
// label again, and the page repaints what it uncovered.
void TestLevelMeter::backdropWhosePictureChangesIsHandedBack()
{
    QWidget page;
    page.resize(40, 135);
    patternBackground(page);
    QLabel *backdrop = backdropLabel(&page, barPicture(30, 110));
    QLabel *bar = barLabel(&page, barPicture(6, 107));
    bar->setGeometry(5, 60, 6, 60);
    DrawLevelMeter::markOpaqueBackdrop(bar, 107);
    QVERIFY(paintsItself(backdrop));
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    backdrop->setPixmap(barPicture(30, 60));
    QTRY_VERIFY(!backdrop->testAttribute(Qt::WA_OpaquePaintEvent));
    QVERIFY(backdrop->mask().isEmpty());
    QVERIFY(!backdrop->findChild<MeterBarPainter *>());
    QCOMPARE(onScreen(page), fullRepaint(page));
}

QTEST_MAIN(TestLevelMeter)
#include "tst_levelmeter.moc"
