// Benchmark, not a test: CPU time of one meter update (the 42 level bars and
// the gain-reduction bar, as the 100 ms tick drives them) and of one EQ curve
// paint. Run: QT_QPA_PLATFORM=offscreen ./bench_graphs [iterations]
#include "channelcontrol.h"
#include "draweq.h"
#include "drawlevelmeter.h"
#include "eqparameter.h"
#include "meterrecords.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainterPath>
#include <QPixmap>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <functional>

namespace {

double cpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// Microseconds of CPU time per call of run(i).
double perCall(int iterations, const std::function<void(int)> &run)
{
    for (int i = 0; i < iterations / 10 + 1; ++i)
        run(i); // warm up
    const double start = cpuSeconds();
    for (int i = 0; i < iterations; ++i)
        run(i);
    return (cpuSeconds() - start) * 1e6 / iterations;
}

// Levels that keep every bar moving: rises, falls of every step and peaks.
quint16 levelAt(int tick, int slot)
{
    static const quint16 pattern[] = {32768, 0, 0, 16421, 130, 29204, 0, 1036, 0, 0, 0, 8230};
    return pattern[(tick + slot) % 12];
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int iterations = argc > 1 ? qMax(1, atoi(argv[1])) : 2000;

    // The mixer page's bars: labels showing a bottom-anchored picture.
    QWidget page;
    page.resize(1260, 700);
    QPixmap bar(6, 107);
    bar.fill(Qt::green);
    levelMeter meters[43];
    for (int i = 0; i < 43; ++i) {
        auto *label = new QLabel(&page);
        label->setPixmap(bar);
        label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        meters[i].meterBar = label;
        if (i < 42) {
            meters[i].peakLamp = new QLabel(&page);
            meters[i].peakLamp->hide();
        }
    }
    DrawLevelMeter engine(nullptr);
    auto meterTick = [&](int tick) {
        for (int s = 0; s < 42; ++s)
            meters[s].level = levelAt(tick, s);
        engine.notifyLevelMeterValue(meters);
        meters[42].level = levelAt(tick, 5) == 0 ? 0 : 32767;
        engine.notifyGRMeterValue(meters[42]);
    };
    const double meterEngine = perCall(iterations, meterTick);
    page.show();
    const double meterShown = perCall(iterations / 10 + 1, [&](int tick) {
        meterTick(tick);
        QApplication::processEvents(); // the bars' repaint
    });

    // The EQ graph with all four bands active and a channel selected.
    ChannelControl::selectedCh = QStringLiteral("Track1");
    EqParameter eq{};
    eq.on = true;
    eq.chNum = 1;
    ChannelControl::setEqParam(0, eq);
    DrawEq::cLowGain = 6;
    DrawEq::cLowFreq = 10;
    DrawEq::cLowMidGain = quint8(-9);
    DrawEq::cLowMidFreq = 25;
    DrawEq::cLowMidQ = 2;
    DrawEq::cHighMidGain = 12;
    DrawEq::cHighMidFreq = 45;
    DrawEq::cHighMidQ = 5;
    DrawEq::cHighGain = quint8(-4);
    DrawEq::cHighFreq = 20;
    DrawEq graph;
    graph.setStyleSheet(QStringLiteral("background-color: rgb(0, 0, 0);"));
    graph.resize(136, 77);
    QImage target(136, 77, QImage::Format_ARGB32_Premultiplied);
    const double eqPaint = perCall(iterations, [&](int) { graph.render(&target); });
    const double eqCurve = perCall(iterations, [&](int) {
        volatile int elements = DrawEq::curvePath().elementCount();
        (void)elements;
    });

    std::printf("iterations: %d\n", iterations);
    std::printf("meter update, engine only (42 bars + GR bar): %8.2f us CPU\n", meterEngine);
    std::printf("meter update with the bars' repaint (shown):  %8.2f us CPU\n", meterShown);
    std::printf("EQ curve paint (label + curve, 136 x 77):     %8.2f us CPU\n", eqPaint);
    std::printf("  of which the curve's geometry (135 columns): %8.2f us CPU\n", eqCurve);
    return 0;
}
