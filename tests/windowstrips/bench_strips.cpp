// Figures, not a test (no pass or fail): GUI-thread CPU and wall time of one move event
// of a strip knob, from the knob's signal through the slot, the working
// object, the settings file and the store to the device's cache:
// - a channel fader move (one level stored and handed to the device);
// - a linked strip's send move (three knobs turned, two channels stored and
//   handed to the device).
// Each figure is the median of several rounds of many moves, alternating one
// pixel up and down so that every move changes the value. Also per move: the
// values read and stored; per round: the settings-file write-backs and disk
// syncs on the GUI thread and on the store's writer thread (the rounds are
// drags of their own, each with its quiet time after).
// Then the fader dragged in real time, a move every 20 ms of event loop, on
// the settings file and on the file grown to 10 MB by keys the store keeps:
// the longest GUI-thread stall (a move or one event) and the GUI thread's
// time between the moves per write-back (dragstalls.h). That drag runs in a
// child process on the panel as it runs (SimPanel: the window's own timers,
// the unit at its real pace), since the harness's window reads the meters
// without pause and would bury the time between the moves.
//
//   bench_strips [--moves N] [--rounds R] [--drag-seconds S]
//                                              (run it offscreen or under Xvfb)
#include "dragstalls.h"
#include "simpanel.h"
#include "stripwindowcase.h"
#include "windowharness.h"

#include "dialcontrolsend.h"
#include "fader.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct MoveFigures {
    double cpuMicroseconds;  // median over rounds of the mean per move
    double wallMicroseconds; // the same, wall time
    double settingsReads;    // values read per move
    double settingsWrites;   // values stored per move
    double writeBacks;       // whole-file writes per round
    double guiSyncs;         // disk syncs per round on the GUI thread
    double writerSyncs;      // and on the store's writer thread
};

// Mouse events on a knob; the i-th move goes one pixel down or back up, so
// that every move changes the value.
void pressKnob(QWidget *knob)
{
    sendMouse(knob, QEvent::MouseButtonPress, {10, 10}, {510, 310});
}
void moveKnob(QWidget *knob, int i)
{
    const double y = (i % 2) ? 10.0 : 9.0;
    sendMouse(knob, QEvent::MouseMove, {10, y}, {510, 300 + y});
}
void releaseKnob(QWidget *knob)
{
    sendMouse(knob, QEvent::MouseButtonRelease, {10, 10}, {510, 310}, Qt::NoButton);
}

MoveFigures measureMoves(QWidget *knob, int moves, int rounds)
{
    std::vector<double> perMove;
    std::vector<double> wallPerMove;
    const DataManager::FileAccesses before = DataManager::fileAccesses();
    for (int r = 0; r < rounds; ++r) {
        pressKnob(knob);
        const double start = threadCpuMicroseconds();
        const double wallStart = wallMicroseconds();
        for (int i = 0; i < moves; ++i)
            moveKnob(knob, i);
        perMove.push_back((threadCpuMicroseconds() - start) / moves);
        wallPerMove.push_back((wallMicroseconds() - wallStart) / moves);
        releaseKnob(knob);
        // Let the device hand what it cached to the unit, and the store
        // write the round back, before the next round.
        DeviceSimHarness::settleSettings(dm.device());
        waitSettingsWritten();
    }
    const DataManager::FileAccesses after = DataManager::fileAccesses();
    const SyncCounts syncs = syncsBetween(before, after);
    std::sort(perMove.begin(), perMove.end());
    std::sort(wallPerMove.begin(), wallPerMove.end());
    const double count = double(moves) * rounds;
    // The press of each round reads too; it is spread over the moves.
    return {perMove[perMove.size() / 2],
            wallPerMove[wallPerMove.size() / 2],
            double(after.reads - before.reads) / count,
            double(after.writes - before.writes) / count,
            double(after.writeBacks - before.writeBacks) / rounds,
            double(syncs.gui) / rounds,
            double(syncs.writer) / rounds};
}

int intOption(const QStringList &args, const QString &name, int fallback)
{
    const int i = args.indexOf(name);
    return (i >= 0 && i + 1 < args.size()) ? args[i + 1].toInt() : fallback;
}

const QString kDragChild = QStringLiteral("--drag-child");

// The child: the panel over the unit at its pace, once the unit is found
// and the settings its reload sends are out; then the drags.
int dragChild(EventTimingApplication &app, int dragMs)
{
    SimPanel panel;
    QElapsedTimer waited;
    waited.start();
    while (!panel.probe->settingReload() && waited.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    auto *faderKnob = panel.window->findChild<fader *>(QStringLiteral("label_faderKnob3"));
    if (!panel.probe->settingReload() || !faderKnob) {
        std::fprintf(stderr, "bench_strips: no unit or no fader knob in the drag process\n");
        return 1;
    }
    QEventLoop settle;
    QTimer::singleShot(3000, &settle, &QEventLoop::quit);
    settle.exec();
    pressKnob(faderKnob);
    runDragsOnGrownFile(app, dragMs, [faderKnob](int i) { moveKnob(faderKnob, i); });
    releaseKnob(faderKnob);
    return 0;
}

// Runs the drag child with a settings home of its own; the figures it
// printed (without the device table's lines).
QByteArray runDragChild(int dragSeconds)
{
    QTemporaryDir home;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {kDragChild, QStringLiteral("--drag-seconds"), QString::number(dragSeconds)});
    if (!child.waitForFinished(4 * dragSeconds * 1000 + 60000) || child.exitCode() != 0)
        return "the drag process failed\n";
    QByteArray figures;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        if (!line.isEmpty() && !line.startsWith("usbdevs"))
            figures += line + '\n';
    }
    return figures;
}

} // namespace

int main(int argc, char **argv)
{
    // Settings in a throw-away home, never the user's.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    EventTimingApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int moves = intOption(args, QStringLiteral("--moves"), 200);
    const int rounds = intOption(args, QStringLiteral("--rounds"), 5);
    const int dragSeconds = intOption(args, QStringLiteral("--drag-seconds"), 6);
    if (args.contains(kDragChild))
        return dragChild(app, dragSeconds * 1000);
    // First, while this process has no window of its own.
    const QByteArray drags = runDragChild(dragSeconds);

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
                "(values read and stored per move; write-backs and disk syncs per round):\n",
                rounds, moves);
    auto print = [](const char *name, const MoveFigures &f) {
        std::printf("  %-24s CPU %7.1f us  wall %7.1f us  (%.2f reads, %.2f writes; "
                    "%.1f write-backs, syncs %.1f GUI %.1f writer)\n",
                    name, f.cpuMicroseconds, f.wallMicroseconds, f.settingsReads, f.settingsWrites,
                    f.writeBacks, f.guiSyncs, f.writerSyncs);
    };
    print("channel fader move", faderMove);
    print("linked strip send move", sendMove);

    std::printf("The panel as it runs (its timers, the unit at its pace), channel fader:\n%s",
                drags.constData());
    std::printf("goals: a fader move under 20 us with no disk sync on the GUI thread; GUI "
                "thread under 5 ms per write-back of a 10 MB file\n");
    return 0;
}
