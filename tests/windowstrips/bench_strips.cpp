// Figures, not a test (no pass or fail): GUI-thread CPU and wall time of one move event
// of a strip knob, from the knob's signal through the slot, the working
// object, the settings file and the store to the device's cache:
// - a channel fader move (one level stored and handed to the device);
// - a linked strip's send move (three knobs turned, two channels stored and
//   handed to the device).
// Each figure is the median of several rounds of many moves, alternating one
// pixel up and down so that every move changes the value. Also per move: the
// values read and stored; per round: the settings-file write-backs and disk
// syncs (the rounds are drags of their own, with the event loop run between).
//
//   bench_strips [--moves N] [--rounds R]      (run it offscreen or under Xvfb)
#include "stripwindowcase.h"
#include "windowharness.h"

#include "dialcontrolsend.h"
#include "fader.h"

#include <QApplication>
#include <QElapsedTimer>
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

double wallMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3;
}

struct MoveFigures {
    double cpuMicroseconds;  // median over rounds of the mean per move
    double wallMicroseconds; // the same, wall time
    double settingsReads;    // values read per move
    double settingsWrites;   // values stored per move
    double writeBacks;       // whole-file writes per round
    double syncs;            // disk syncs per round
};

MoveFigures measureMoves(QWidget *knob, int moves, int rounds)
{
    std::vector<double> perMove;
    std::vector<double> wallPerMove;
    const DataManager::FileAccesses before = DataManager::fileAccesses();
    for (int r = 0; r < rounds; ++r) {
        sendMouse(knob, QEvent::MouseButtonPress, {10, 10}, {510, 310});
        const double start = threadCpuMicroseconds();
        const double wallStart = wallMicroseconds();
        for (int i = 0; i < moves; ++i) {
            const double y = (i % 2) ? 10.0 : 9.0;
            sendMouse(knob, QEvent::MouseMove, {10, y}, {510, 300 + y});
        }
        perMove.push_back((threadCpuMicroseconds() - start) / moves);
        wallPerMove.push_back((wallMicroseconds() - wallStart) / moves);
        sendMouse(knob, QEvent::MouseButtonRelease, {10, 10}, {510, 310}, Qt::NoButton);
        // Let the device hand what it cached to the unit between rounds.
        DeviceSimHarness::settle(dm.device());
    }
    // The last round's quiet time.
    QElapsedTimer waited;
    waited.start();
    while (DataManager::settingsPending() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const DataManager::FileAccesses after = DataManager::fileAccesses();
    std::sort(perMove.begin(), perMove.end());
    std::sort(wallPerMove.begin(), wallPerMove.end());
    const double count = double(moves) * rounds;
    // The press of each round reads too; it is spread over the moves.
    return {perMove[perMove.size() / 2],
            wallPerMove[wallPerMove.size() / 2],
            double(after.reads - before.reads) / count,
            double(after.writes - before.writes) / count,
            double(after.writeBacks - before.writeBacks) / rounds,
            double(after.otherSyncs - before.otherSyncs) / rounds};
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
    const int moves = intOption(args, QStringLiteral("--moves"), 200);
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

    const MoveFigures faderMove = measureMoves(faderKnob, moves, rounds);
    const MoveFigures sendMove = measureMoves(sendKnob, moves, rounds);
    std::printf("GUI-thread time per move, median of %d rounds of %d moves "
                "(values read and stored per move; write-backs and syncs per round):\n",
                rounds, moves);
    auto print = [](const char *name, const MoveFigures &f) {
        std::printf("  %-24s CPU %7.1f us  wall %7.1f us  (%.2f reads, %.2f writes; "
                    "%.1f write-backs, %.1f syncs)\n",
                    name, f.cpuMicroseconds, f.wallMicroseconds, f.settingsReads, f.settingsWrites,
                    f.writeBacks, f.syncs);
    };
    print("channel fader move", faderMove);
    print("linked strip send move", sendMove);
    std::printf("goal: a fader move under 20 us with no disk sync inside the move\n");
    return 0;
}
