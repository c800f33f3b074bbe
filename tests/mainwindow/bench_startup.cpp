// Figures, not a test (no pass or fail):
// - start-up: time from main() to the first paint of the panel window (form,
//   wiring and view load over the simulated unit) against a bare window of
//   1274 plain widgets, each the median over fresh processes; goal: at most
//   1.5 times the bare window;
// - metering: CPU time of the whole process (GUI thread, device worker and the
//   simulated unit standing in for the USB stack) over 10 s of live meters
//   with changing levels, with the unit's real transfer pauses; goal: at most
//   3 % of one core.
//
//   bench_startup [--runs N] [--seconds S]      (run it offscreen or under Xvfb)
#include "simpanel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMainWindow>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int kBareWidgets = 1274; // objects of the panel's form

QElapsedTimer &sinceMain()
{
    static QElapsedTimer clock;
    return clock;
}

// Reports the first paint anywhere in the window and ends the process.
class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            std::printf("FIRSTPAINT %.3f\n", sinceMain().nsecsElapsed() / 1e6);
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

private:
    bool m_seen = false;
};

int childPanel(QApplication &app)
{
    FirstPaint watch;
    app.installEventFilter(&watch);
    SimPanel panel;
    return app.exec();
}

int childBare(QApplication &app)
{
    FirstPaint watch;
    app.installEventFilter(&watch);
    QMainWindow window;
    auto *central = new QWidget(&window);
    for (int i = 0; i < kBareWidgets; ++i) {
        auto *w = new QWidget(central);
        w->setGeometry((i % 60) * 21, (i / 60) * 32, 20, 30);
    }
    window.setCentralWidget(central);
    window.setFixedSize(1260, 724);
    window.show();
    return app.exec();
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

int childMeters(QApplication &app, int seconds)
{
    SimPanel panel(SimUnitState(), true, true);
    QElapsedTimer clock;
    clock.start();
    double cpuAtStart = 0;
    qint64 wallAtStart = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (wallAtStart == 0) {
            if (!panel.probe->settingReload())
                return; // still finding the unit
            wallAtStart = clock.nsecsElapsed();
            cpuAtStart = cpuSeconds();
            return;
        }
        const double wall = (clock.nsecsElapsed() - wallAtStart) / 1e9;
        if (wall < seconds)
            return;
        std::printf("CPU %.3f %.3f\n", cpuSeconds() - cpuAtStart, wall);
        std::fflush(stdout);
        app.quit();
    });
    watch.start(100);
    return app.exec();
}

// Runs this executable as a child and returns the numbers of its line `tag`.
QList<double> runChild(const QStringList &arguments, const char *tag, QTemporaryDir &config)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    child.waitForFinished(120000);
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        if (!line.startsWith(tag))
            continue;
        QList<double> numbers;
        for (const QByteArray &word : line.mid(int(qstrlen(tag))).simplified().split(' '))
            numbers << word.toDouble();
        return numbers;
    }
    std::fprintf(stderr, "child %s gave no %s line\n", qPrintable(arguments.join(' ')), tag);
    return {};
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    sinceMain().start();
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int at = args.indexOf(QStringLiteral("--child"));
    if (at >= 0) {
        const QString kind = args.value(at + 1);
        if (kind == QLatin1String("panel"))
            return childPanel(app);
        if (kind == QLatin1String("bare"))
            return childBare(app);
        if (kind == QLatin1String("meters"))
            return childMeters(app, args.value(at + 2).toInt());
        return 2;
    }
    const int runsAt = args.indexOf(QStringLiteral("--runs"));
    const int runs = runsAt >= 0 ? args.value(runsAt + 1).toInt() : 11;
    const int secondsAt = args.indexOf(QStringLiteral("--seconds"));
    const int seconds = secondsAt >= 0 ? args.value(secondsAt + 1).toInt() : 10;

    QTemporaryDir config;
    QList<double> panel, bare;
    for (int i = 0; i < runs; ++i) {
        // Alternate, so that a slow spell of the machine hits both alike.
        panel << runChild({QStringLiteral("--child"), QStringLiteral("panel")}, "FIRSTPAINT",
                          config)
                     .value(0);
        bare << runChild({QStringLiteral("--child"), QStringLiteral("bare")}, "FIRSTPAINT", config)
                    .value(0);
    }
    const double p = median(panel), b = median(bare);
    std::printf("start-up to first paint, median of %d fresh processes:\n", runs);
    std::printf("  panel window (form, wiring, view load): %8.1f ms\n", p);
    std::printf("  bare window of %d plain widgets:       %8.1f ms\n", kBareWidgets, b);
    std::printf("  ratio %.2f (goal <= 1.5)\n", b > 0 ? p / b : 0.0);

    const QList<double> cpu =
        runChild({QStringLiteral("--child"), QStringLiteral("meters"), QString::number(seconds)},
                 "CPU", config);
    if (cpu.size() == 2 && cpu.at(1) > 0) {
        std::printf("metering with changing levels: %.2f s CPU over %.1f s = %.2f %% of one core "
                    "(goal <= 3 %%)\n",
                    cpu.at(0), cpu.at(1), 100.0 * cpu.at(0) / cpu.at(1));
    }
    return 0;
}
