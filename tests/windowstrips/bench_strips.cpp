// Figures, not a test (no pass or fail): GUI-thread CPU time of one move event
// of a strip knob, from the knob's signal through the slot, the working
// object, the settings file and the store to the device's cache:
// - a channel fader move (one level stored and handed to the device);
// - a linked strip's send move (three knobs turned, two channels stored and
//   handed to the device).
// Each figure is the median of several rounds of many moves, alternating one
// pixel up and down so that every move changes the value.
//
//   bench_strips [--moves N] [--rounds R]      (run it offscreen or under Xvfb)
#include "stripwindowcase.h"
#include "windowharness.h"

#include "dialcontrolsend.h"
#include "fader.h"

#include <QApplication>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

double threadCpuMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3;
}

// Median over rounds of the mean CPU time of one move, in microseconds.
double measureMoves(QWidget *knob, int moves, int rounds)
{
    std::vector<double> perMove;
    for (int r = 0; r < rounds; ++r) {
        sendMouse(knob, QEvent::MouseButtonPress, {10, 10}, {510, 310});
        const double start = threadCpuMicroseconds();
        for (int i = 0; i < moves; ++i) {
            const double y = (i % 2) ? 10.0 : 9.0;
            sendMouse(knob, QEvent::MouseMove, {10, y}, {510, 300 + y});
        }
        perMove.push_back((threadCpuMicroseconds() - start) / moves);
        sendMouse(knob, QEvent::MouseButtonRelease, {10, 10}, {510, 310}, Qt::NoButton);
        // Let the device hand what it cached to the unit between rounds.
        DeviceSimHarness::settle(dm.device());
    }
    std::sort(perMove.begin(), perMove.end());
    return perMove[perMove.size() / 2];
}

int intOption(const QStringList &args, const QString &name, int fallback)
{
    const int i = args.indexOf(name);
    return (i >= 0 && i + 1 < args.size()) ? args[i + 1].toInt() : fallback;
}

} // namespace

int main(int argc, char **argv)
{
    // Settings in a throw-away home, never the user's.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int moves = intOption(args, QStringLiteral("--moves"), 2000);
    const int rounds = intOption(args, QStringLiteral("--rounds"), 5);

    WindowHarness h;
    h.reachPresent();
    MainWindow &window = h.window();

    auto *faderKnob = window.findChild<fader *>(QStringLiteral("label_faderKnob3"));
    window.findChild<QStackedWidget *>(QStringLiteral("sW_channel5_6"))->setCurrentIndex(1);
    auto *sendKnob = window.findChild<DialControlSend *>(QStringLiteral("label_Send2Knob5_6"));
    if (!faderKnob || !sendKnob) {
        std::fprintf(stderr, "bench_strips: strip knobs missing\n");
        return 1;
    }

    const double faderMove = measureMoves(faderKnob, moves, rounds);
    const double sendMove = measureMoves(sendKnob, moves, rounds);
    std::printf("GUI-thread CPU per move, median of %d rounds of %d moves:\n", rounds, moves);
    std::printf("  channel fader move       %8.1f us\n", faderMove);
    std::printf("  linked strip send move   %8.1f us\n", sendMove);
    return 0;
}
