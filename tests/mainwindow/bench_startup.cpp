// Figures, not a test (no pass or fail). Each figure is the median over fresh
// processes of this executable, run side by side in one go so that a slow
// spell of the machine hits all alike:
// - start-up: wall and CPU time of each phase of the panel's start over the
//   simulated unit (application, form, wiring, mode load, view load, the
//   rest of the constructor, first paint, finished first frame) against a
//   bare window of 1274 plain widgets and an empty window; PNG decodes,
//   setStyleSheet calls from the panel's code, style polishes and the
//   polish, style-change and font-change events before the first frame
//   is finished; peak memory. Goal: first paint at most 2x the bare window,
//   peak memory at most 70 MB;
// - the unit's name and firmware: time from the window's first tick that
//   finds the unit to both shown on the Interface page (goal: 0.5 s);
// - metering: median over fresh processes of the CPU time over 10 s of live
//   meters with changing levels, with the unit's real transfer pauses, from a
//   few seconds after the unit was found (once the reload's settings are
//   out): the whole process (goal: at most 1.5 % of one core), and apart the
//   GUI thread, the device worker and the simulated unit standing in for the
//   USB stack and the unit (its answers, timed inside the back-end calls on
//   the worker, and its moving levels, on a thread of their own); beside
//   them each thread's wake-ups a second and the GUI thread's timer events.
//
//   bench_startup [--runs N] [--seconds S] [--meter-runs N] [--settle S]
//                 [--meters-only]             (run it offscreen or under Xvfb)
#include "simpanel.h"
#include "windowharness.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QProxyStyle>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <QDir>

#include <dlfcn.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kBareWidgets = 1274; // objects of the panel's form

QElapsedTimer &sinceMain()
{
    static QElapsedTimer clock;
    return clock;
}

double cpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// What the style machinery and the picture decoder did, counted.
struct Counts {
    long pngDecodes = 0;
    long setStyleSheet = 0;
    long stylePolish = 0;
    long polishEvents = 0;
    long styleChangeEvents = 0;
    long fontChangeEvents = 0;
} counts;

// Every style polish passes through the application style, also under a
// style sheet (whose style wraps it).
class CountingStyle : public QProxyStyle
{
public:
    using QProxyStyle::polish;
    void polish(QWidget *widget) override
    {
        ++counts.stylePolish;
        QProxyStyle::polish(widget);
    }
};

// One line per phase: name, wall and CPU milliseconds since main(), PNG
// decodes and style polishes so far.
void mark(const char *phase)
{
    std::printf("PHASE %s %.3f %.3f %ld %ld\n", phase, sinceMain().nsecsElapsed() / 1e6, cpuMs(),
                counts.pngDecodes, counts.stylePolish);
    std::fflush(stdout);
}

// Counts the style events until the first frame is finished, reports the
// first paint anywhere in the window, then the finished frame (the paint
// pass that drew it has returned), and ends the process.
class FirstFrame : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Polish:
            ++counts.polishEvents;
            break;
        case QEvent::StyleChange:
            ++counts.styleChangeEvents;
            break;
        case QEvent::FontChange:
            ++counts.fontChangeEvents;
            break;
        case QEvent::Paint:
            if (!m_seen) {
                m_seen = true;
                mark("firstpaint");
                QTimer::singleShot(0, qApp, [] {
                    mark("firstframe");
                    std::printf("COUNTS %ld %ld %ld %ld %ld %ld %.1f\n", counts.pngDecodes,
                                counts.setStyleSheet, counts.stylePolish, counts.polishEvents,
                                counts.styleChangeEvents, counts.fontChangeEvents,
                                peakMegabytes());
                    std::fflush(stdout);
                    QCoreApplication::quit();
                });
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool m_seen = false;
};

int childPanel(QApplication &app)
{
    FirstFrame watch;
    app.installEventFilter(&watch);
    MainWindow::startupMark = mark;
    SimPanel panel;
    mark("shown");
    return app.exec();
}

int childBare(QApplication &app, int widgets)
{
    FirstFrame watch;
    app.installEventFilter(&watch);
    QMainWindow window;
    auto *central = new QWidget(&window);
    for (int i = 0; i < widgets; ++i) {
        auto *w = new QWidget(central);
        w->setGeometry((i % 60) * 21, (i / 60) * 32, 20, 30);
    }
    window.setCentralWidget(central);
    window.setFixedSize(1260, 724);
    mark("form");
    window.show();
    mark("shown");
    return app.exec();
}

// Time from the window's first tick that finds the unit (the start of its
// reload) to its name and firmware version on the Interface page.
double unitFoundAt = -1;

int childUnit(QApplication &app)
{
    MainWindow::startupMark = [](const char *phase) {
        if (qstrcmp(phase, "unitfound") == 0 && unitFoundAt < 0)
            unitFoundAt = sinceMain().nsecsElapsed() / 1e6;
    };
    SimPanel panel;
    const QString name = QString::fromStdString(SimUnitState().productName);
    double found = -1;
    double named = -1;
    double firmware = -1;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const double now = sinceMain().nsecsElapsed() / 1e6;
        if (found < 0 && panel.probe->settingReload())
            found = unitFoundAt;
        if (named < 0 && panel.probe->ui().label_IntDevice->text() == name)
            named = now;
        if (firmware < 0 && panel.probe->firmVer() != 0 && panel.probe->firmBld() != 0 &&
            panel.probe->ui().label_IntFirmVersion->text() != QLatin1String("No Device"))
            firmware = now;
        if ((found >= 0 && named >= 0 && firmware >= 0) || now > 20000) {
            std::printf("UNIT %.1f %.1f %.1f\n", found, named, firmware);
            std::fflush(stdout);
            app.quit();
        }
    });
    watch.start(2);
    return app.exec();
}

// Counts the timer events of the GUI thread's timers: all of them and the
// window's own (its members and the timers in its object tree).
class TimerWakeups : public QObject
{
public:
    explicit TimerWakeups(const MainWindow *window) : m_window(window) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Timer && watched->inherits("QTimer")) {
            ++all;
            if (isWindows(watched))
                ++window;
        }
        return false;
    }
    long all = 0;
    long window = 0;

private:
    bool isWindows(const QObject *timer) const
    {
        const auto *at = reinterpret_cast<const char *>(timer);
        const auto *begin = reinterpret_cast<const char *>(m_window);
        if (at >= begin && at < begin + sizeof(MainWindow))
            return true;
        for (const QObject *o = timer->parent(); o; o = o->parent()) {
            if (o == m_window)
                return true;
        }
        return false;
    }

    const MainWindow *m_window;
};

// What one thread of this process has used so far: CPU (nanoseconds on a
// core, from the scheduler's own account) and context switches, voluntary
// ones being its wake-ups after a wait.
struct ThreadUse {
    std::string name;
    double cpuNs = 0;
    long wakeups = 0;
    long preempted = 0;
};

std::string readProcFile(const std::string &path)
{
    std::FILE *f = std::fopen(path.c_str(), "r");
    if (!f)
        return {};
    std::string text;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        text.append(buffer, n);
    std::fclose(f);
    return text;
}

long procField(const std::string &status, const char *field)
{
    const size_t at = status.find(field);
    return at == std::string::npos ? 0 : std::atol(status.c_str() + at + std::strlen(field));
}

std::map<pid_t, ThreadUse> threadUses()
{
    std::map<pid_t, ThreadUse> uses;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &entry : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const std::string dir = "/proc/self/task/" + entry.toStdString() + "/";
        ThreadUse use;
        use.name = QString::fromStdString(readProcFile(dir + "comm")).trimmed().toStdString();
        use.cpuNs = std::atof(readProcFile(dir + "schedstat").c_str());
        const std::string status = readProcFile(dir + "status");
        use.wakeups = procField(status, "\nvoluntary_ctxt_switches:");
        use.preempted = procField(status, "nonvoluntary_ctxt_switches:");
        uses[pid_t(entry.toInt())] = use;
    }
    return uses;
}

double threadCpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e9 + t.tv_nsec;
}

// The simulated unit answers inside the device table's back-end calls, on the
// device worker thread; the benchmark is linked with those calls wrapped
// (-Wl,--wrap) so that their CPU counts as the unit's (the USB stack's, on a
// real machine), not the panel's. The caller's thread is the worker.
std::atomic<double> simCpuNs{0};
std::atomic<long> simTransfers{0};
std::atomic<pid_t> workerTid{0};

// The unit's levels keep moving as the level sweeper moves them (every 50 ms
// each meter on its own slow wave), but from a thread of their own: a real
// unit's levels change without waking the panel's GUI thread.
class LevelMover
{
public:
    explicit LevelMover(SimUnit &unit) : m_unit(unit), m_thread([this] { run(); }) {}
    ~LevelMover()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    pid_t tid() const { return m_tid; }

private:
    void run()
    {
        m_tid = pid_t(syscall(SYS_gettid));
        const auto start = std::chrono::steady_clock::now();
        std::unique_lock<std::mutex> lock(m_mutex);
        for (int step = 0; !m_stop; ++step) {
            const double t = step * MeterSweeper::kStepMs / 1000.0;
            m_unit.modify([t](SimUnitState &s) { MeterSweeper::levelsAt(t, s.meter); });
            m_wake.wait_until(lock,
                              start + std::chrono::milliseconds((step + 1) * MeterSweeper::kStepMs),
                              [this] { return m_stop; });
        }
    }

    SimUnit &m_unit;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::atomic<pid_t> m_tid{0};
    std::thread m_thread;
};

// still: the levels stay where the unit starts them (the bars at rest), for
// the cost of the meter traffic alone.
int childMeters(QApplication &app, int seconds, int settleSeconds, bool still)
{
    SimPanel panel(SimUnitState(), true, false);
    std::unique_ptr<LevelMover> moving(still ? nullptr : new LevelMover(panel.unit));
    TimerWakeups wakeups(panel.window.get());
    app.installEventFilter(&wakeups);
    long allAtStart = 0;
    long windowAtStart = 0;
    QElapsedTimer clock;
    clock.start();
    double cpuAtStart = 0;
    double simAtStart = 0;
    long transfersAtStart = 0;
    std::map<pid_t, ThreadUse> usesAtStart;
    qint64 wallAtStart = 0;
    auto finish = [&] {
        const pid_t moverTid = moving ? moving->tid() : -1;
        const double wall = (clock.nsecsElapsed() - wallAtStart) / 1e9;
        const double cpu = (cpuMs() - cpuAtStart) / 1e3;
        const std::map<pid_t, ThreadUse> uses = threadUses();
        auto delta = [&](pid_t tid) {
            ThreadUse d;
            const auto now = uses.find(tid);
            if (now == uses.end())
                return d;
            d = now->second;
            const auto before = usesAtStart.find(tid);
            if (before != usesAtStart.end()) {
                d.cpuNs -= before->second.cpuNs;
                d.wakeups -= before->second.wakeups;
                d.preempted -= before->second.preempted;
            }
            return d;
        };
        const ThreadUse gui = delta(getpid());
        const ThreadUse worker = delta(workerTid);
        const double sim = (simCpuNs - simAtStart) / 1e9;
        const ThreadUse mover = delta(moverTid);
        std::printf("CPU %.3f %.3f %.1f %.1f %.1f\n", cpu, wall, peakMegabytes(),
                    (wakeups.all - allAtStart) / wall, (wakeups.window - windowAtStart) / wall);
        // Seconds of CPU, then wake-ups and preemptions a second.
        std::printf("GUI %.4f %.1f %.1f %.4f\n", gui.cpuNs / 1e9, gui.wakeups / wall,
                    gui.preempted / wall, mover.cpuNs / 1e9);
        std::printf("WORKER %.4f %.1f %.1f %.4f %.1f\n", worker.cpuNs / 1e9 - sim,
                    worker.wakeups / wall, worker.preempted / wall, sim,
                    (simTransfers - transfersAtStart) / wall);
        double others = 0;
        for (const auto &entry : uses) {
            const pid_t tid = entry.first;
            if (tid == getpid() || tid == workerTid || tid == moverTid)
                continue;
            others += delta(tid).cpuNs / 1e9;
        }
        std::printf("OTHER %.4f\n", others);
        std::fflush(stdout);
        app.quit();
    };
    // Polls until the unit is found; then one timer to start and one to end
    // the measurement, so that the benchmark itself does not wake the GUI
    // thread while it measures.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!panel.probe->settingReload())
            return; // still finding the unit
        watch.stop();
        // The reload's settings are still going out for a while: the metering
        // is measured once they are.
        QTimer::singleShot(settleSeconds * 1000, [&] {
            wallAtStart = clock.nsecsElapsed();
            cpuAtStart = cpuMs();
            usesAtStart = threadUses();
            simAtStart = simCpuNs;
            transfersAtStart = simTransfers;
            allAtStart = wakeups.all;
            windowAtStart = wakeups.window;
            QTimer::singleShot(seconds * 1000, finish);
        });
    });
    watch.start(100);
    return app.exec();
}

// The GUI thread's CPU per 100 ms tick of the meters alone (the quickest of
// rounds of fifty ticks), the window's timers stopped and the unit's pauses
// recorded, not slept: the levels follow the sweeper's waves, each tick feeds
// and moves the bars and the window repaints what changed. With a directory,
// the window as the screen shows it (what the repaints left) and as a full
// repaint draws it go there as screen.png and full.png, to compare the
// meters' pixels between builds.
int childMeterPaint(int ticks, const QString &grabDir)
{
    WindowHarness harness(WindowHarness::Options{});
    if (!harness.reachPresent())
        return 3;
    MainWindowProbe &probe = harness.probe();
    auto tick = [&](int i) {
        uint16_t levels[MeterSweeper::kMeters];
        MeterSweeper::levelsAt(i * 0.1, levels);
        std::copy(levels, levels + MeterSweeper::kMeters, probe.fromKxMeter());
        probe.tick();
        QCoreApplication::sendPostedEvents();
    };
    // Rounds of the same fifty ticks; the quickest round stands for the
    // work, the others were slowed by the rest of the machine.
    constexpr int kRound = 50;
    for (int i = 0; i < kRound; ++i)
        tick(i);
    double quickest = 1e30;
    for (int round = 0; round < std::max(1, ticks / kRound); ++round) {
        const double start = threadCpuNs();
        for (int i = 0; i < kRound; ++i)
            tick(i);
        quickest = std::min(quickest, (threadCpuNs() - start) / 1e3 / kRound);
    }
    std::printf("PAINT %.1f\n", quickest);
    std::fflush(stdout);
    if (!grabDir.isEmpty()) {
        MainWindow &window = harness.window();
        QGuiApplication::primaryScreen()
            ->grabWindow(window.winId())
            .save(grabDir + QStringLiteral("/screen.png"));
        window.grab().save(grabDir + QStringLiteral("/full.png"));
    }
    return 0;
}

// Runs this executable as a child; the numbers of each of its lines by tag
// (and, for PHASE lines, by tag and phase name).
std::map<std::string, QList<double>> runChild(const QStringList &arguments, QTemporaryDir &config)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    child.waitForFinished(120000);
    std::map<std::string, QList<double>> lines;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() < 2)
            continue;
        std::string tag = words.takeFirst().toStdString();
        if (tag == "PHASE")
            tag += " " + words.takeFirst().toStdString();
        QList<double> numbers;
        for (const QByteArray &word : words)
            numbers << word.toDouble();
        lines[tag] = numbers;
    }
    if (lines.empty())
        std::fprintf(stderr, "child %s gave nothing\n", qPrintable(arguments.join(' ')));
    return lines;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

// The runs of one kind of child, as medians per line and column.
class Runs
{
public:
    void add(const std::map<std::string, QList<double>> &run)
    {
        for (const auto &[tag, numbers] : run)
            for (int i = 0; i < numbers.size(); ++i)
                m_values[tag].resize(std::max<size_t>(m_values[tag].size(), size_t(i + 1))),
                    m_values[tag][size_t(i)] << numbers.at(i);
    }
    double at(const std::string &tag, int column) const
    {
        const auto it = m_values.find(tag);
        if (it == m_values.end() || size_t(column) >= it->second.size())
            return -1;
        return median(it->second[size_t(column)]);
    }

private:
    std::map<std::string, std::vector<QList<double>>> m_values;
};

const char *const kPanelPhases[] = {"application", "form",  "wiring",     "modeload", "viewload",
                                    "constructed", "shown", "firstpaint", "firstframe"};

void printPhases(const Runs &panel, const Runs &bare, const Runs &empty)
{
    std::printf("%-12s %19s %15s %19s %19s\n", "phase ends", "panel wall/CPU ms",
                "decodes/polish", "bare wall/CPU ms", "empty wall/CPU ms");
    for (const char *phase : kPanelPhases) {
        const std::string tag = std::string("PHASE ") + phase;
        auto cell = [&](const Runs &r) {
            const double wall = r.at(tag, 0);
            return wall < 0 ? std::string("-")
                            : QStringLiteral("%1 / %2")
                                  .arg(wall, 8, 'f', 1)
                                  .arg(r.at(tag, 1), 7, 'f', 1)
                                  .toStdString();
        };
        const std::string work = panel.at(tag, 0) < 0
                                     ? std::string("-")
                                     : QStringLiteral("%1 / %2")
                                           .arg(panel.at(tag, 2), 4, 'f', 0)
                                           .arg(panel.at(tag, 3), 5, 'f', 0)
                                           .toStdString();
        std::printf("%-12s %19s %15s %19s %19s\n", phase, cell(panel).c_str(), work.c_str(),
                    cell(bare).c_str(), cell(empty).c_str());
    }
    const char *const countNames[] = {"PNG decodes",      "setStyleSheet calls",
                                      "style polishes",   "polish events",
                                      "style-change events", "font-change events",
                                      "peak memory (MB)"};
    std::printf("before the first frame is finished:  %10s %10s %10s\n", "panel", "bare",
                "empty");
    for (int i = 0; i < 7; ++i)
        std::printf("  %-34s %10.1f %10.1f %10.1f\n", countNames[i], panel.at("COUNTS", i),
                    bare.at("COUNTS", i), empty.at("COUNTS", i));
}

} // namespace

void printStartup(int runs, const Runs &panel, const Runs &bare, const Runs &empty,
                  const Runs &unit);
void printMeterRuns(const char *title, const Runs &meters, int runs, int settle);
void printMetering(int seconds, int settle, int runs, QTemporaryDir &config);

// The panel's code calls this in place of Qt's own; it counts and hands on.
void QWidget::setStyleSheet(const QString &sheet)
{
    using Real = void (*)(QWidget *, const QString &);
    static const auto real =
        reinterpret_cast<Real>(dlsym(RTLD_NEXT, "_ZN7QWidget13setStyleSheetERK7QString"));
    ++counts.setStyleSheet;
    real(this, sheet);
}

// Qt's PNG reader starts each decode here.
extern "C" void *png_create_read_struct(const char *version, void *error, void *onError,
                                        void *onWarning)
{
    using Real = void *(*)(const char *, void *, void *, void *);
    static const auto real =
        reinterpret_cast<Real>(dlvsym(RTLD_NEXT, "png_create_read_struct", "PNG16_0"));
    ++counts.pngDecodes;
    return real(version, error, onError, onWarning);
}

// The device table's two back-end calls that reach the simulated unit, wrapped
// at link time (their C++ names).
struct usbdevs_device_t;
struct usbdevs_group_t;
extern "C" {
int32_t __real__Z23usbdevs_backend_controlP16usbdevs_device_thhttPht(
    usbdevs_device_t *device, uint8_t requestType, uint8_t bRequest, uint16_t wValue,
    uint16_t wIndex, uint8_t *data, uint16_t wLength);
void __real__Z20usbdevs_backend_pollP15usbdevs_group_t(usbdevs_group_t *group);

int32_t __wrap__Z23usbdevs_backend_controlP16usbdevs_device_thhttPht(
    usbdevs_device_t *device, uint8_t requestType, uint8_t bRequest, uint16_t wValue,
    uint16_t wIndex, uint8_t *data, uint16_t wLength)
{
    workerTid = pid_t(syscall(SYS_gettid));
    const double start = threadCpuNs();
    const int32_t result = __real__Z23usbdevs_backend_controlP16usbdevs_device_thhttPht(
        device, requestType, bRequest, wValue, wIndex, data, wLength);
    simCpuNs = simCpuNs + (threadCpuNs() - start);
    ++simTransfers;
    return result;
}

void __wrap__Z20usbdevs_backend_pollP15usbdevs_group_t(usbdevs_group_t *group)
{
    const double start = threadCpuNs();
    __real__Z20usbdevs_backend_pollP15usbdevs_group_t(group);
    simCpuNs = simCpuNs + (threadCpuNs() - start);
}
}

int main(int argc, char *argv[])
{
    sinceMain().start();
    const bool child = std::find_if(argv, argv + argc, [](const char *a) {
                           return qstrcmp(a, "--child") == 0;
                       }) != argv + argc;
    if (child)
        QApplication::setStyle(new CountingStyle);
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int at = args.indexOf(QStringLiteral("--child"));
    if (at >= 0) {
        mark("application");
        const QString kind = args.value(at + 1);
        if (kind == QLatin1String("panel"))
            return childPanel(app);
        if (kind == QLatin1String("bare"))
            return childBare(app, kBareWidgets);
        if (kind == QLatin1String("empty"))
            return childBare(app, 0);
        if (kind == QLatin1String("unit"))
            return childUnit(app);
        if (kind == QLatin1String("meterpaint"))
            return childMeterPaint(args.value(at + 2).toInt(), args.value(at + 3));
        if (kind == QLatin1String("meters"))
            return childMeters(app, args.value(at + 2).toInt(), args.value(at + 3).toInt(),
                               args.value(at + 4) == QLatin1String("still"));
        return 2;
    }
    const int runsAt = args.indexOf(QStringLiteral("--runs"));
    const int runs = runsAt >= 0 ? args.value(runsAt + 1).toInt() : 11;
    const int secondsAt = args.indexOf(QStringLiteral("--seconds"));
    const int seconds = secondsAt >= 0 ? args.value(secondsAt + 1).toInt() : 10;
    const int meterRunsAt = args.indexOf(QStringLiteral("--meter-runs"));
    const int meterRuns = meterRunsAt >= 0 ? args.value(meterRunsAt + 1).toInt() : 3;
    const int settleAt = args.indexOf(QStringLiteral("--settle"));
    const int settle = settleAt >= 0 ? args.value(settleAt + 1).toInt() : 3;
    const bool metersOnly = args.contains(QStringLiteral("--meters-only"));

    QTemporaryDir config;
    Runs panel, bare, empty, unit;
    for (int i = 0; i < runs && !metersOnly; ++i) {
        panel.add(runChild({QStringLiteral("--child"), QStringLiteral("panel")}, config));
        bare.add(runChild({QStringLiteral("--child"), QStringLiteral("bare")}, config));
        empty.add(runChild({QStringLiteral("--child"), QStringLiteral("empty")}, config));
        unit.add(runChild({QStringLiteral("--child"), QStringLiteral("unit")}, config));
    }
    if (!metersOnly)
        printStartup(runs, panel, bare, empty, unit);
    printMetering(seconds, settle, meterRuns, config);
    return 0;
}

void printStartup(int runs, const Runs &panel, const Runs &bare, const Runs &empty,
                  const Runs &unit)
{
    std::printf("start-up, median of %d fresh processes (ms since main, wall / CPU of the "
                "process):\n",
                runs);
    printPhases(panel, bare, empty);
    const double p = panel.at("PHASE firstpaint", 0);
    const double b = bare.at("PHASE firstpaint", 0);
    std::printf("first paint: panel %.1f ms, bare %.1f ms, ratio %.2f (goal <= 2)\n", p, b,
                b > 0 ? p / b : 0.0);
    std::printf("finished first frame: panel %.1f ms, bare %.1f ms, ratio %.2f\n",
                panel.at("PHASE firstframe", 0), bare.at("PHASE firstframe", 0),
                bare.at("PHASE firstframe", 0) > 0
                    ? panel.at("PHASE firstframe", 0) / bare.at("PHASE firstframe", 0)
                    : 0.0);
    std::printf("peak memory at the first frame: panel %.1f MB, bare %.1f MB (goal <= 70)\n",
                panel.at("COUNTS", 6), bare.at("COUNTS", 6));
    const double found = unit.at("UNIT", 0);
    std::printf("unit found by the window at %.1f ms; name shown %.1f ms later, firmware %.1f "
                "ms later (goal <= 500)\n",
                found, unit.at("UNIT", 1) - found, unit.at("UNIT", 2) - found);

}

void printMeterRuns(const char *title, const Runs &meters, int runs, int settle)
{
    const double cpu = meters.at("CPU", 0), wall = meters.at("CPU", 1);
    if (wall <= 0)
        return;
    auto share = [wall](double seconds) { return 100.0 * seconds / wall; };
    std::printf("metering with %s, median of %d fresh processes, %.1f s wall from %d s after "
                "the unit was found:\n",
                title, runs, wall, settle);
    std::printf("  whole process  %6.3f s CPU = %5.2f %% of one core (goal <= 1.5 %%); peak "
                "memory %.1f MB\n",
                cpu, share(cpu), meters.at("CPU", 2));
    std::printf("  GUI thread     %6.3f s CPU = %5.2f %%; wake-ups %.1f a second (%.1f "
                "preempted); timer events %.1f a second, %.1f of them the window's\n",
                meters.at("GUI", 0), share(meters.at("GUI", 0)), meters.at("GUI", 1),
                meters.at("GUI", 2), meters.at("CPU", 3), meters.at("CPU", 4));
    std::printf("  device worker  %6.3f s CPU = %5.2f %%; wake-ups %.1f a second (%.1f "
                "preempted)\n",
                meters.at("WORKER", 0), share(meters.at("WORKER", 0)), meters.at("WORKER", 1),
                meters.at("WORKER", 2));
    std::printf("  other threads  %6.3f s CPU = %5.2f %%\n", meters.at("OTHER", 0),
                share(meters.at("OTHER", 0)));
    std::printf("  panel's own (GUI + worker, less the unit) %.3f s CPU = %.2f %%\n",
                meters.at("GUI", 0) + meters.at("WORKER", 0),
                share(meters.at("GUI", 0) + meters.at("WORKER", 0)));
    std::printf("  simulated unit %6.3f s CPU = %5.2f %% (answering %.1f transfers a second on "
                "the worker; its levels moved by a thread of their own, %.3f s)\n",
                meters.at("WORKER", 3) + meters.at("GUI", 3),
                share(meters.at("WORKER", 3) + meters.at("GUI", 3)), meters.at("WORKER", 4),
                meters.at("GUI", 3));
}

// Moving and still levels side by side, run after run.
void printMetering(int seconds, int settle, int runs, QTemporaryDir &config)
{
    Runs moving, still;
    for (int i = 0; i < runs; ++i) {
        const QStringList arguments = {QStringLiteral("--child"), QStringLiteral("meters"),
                                       QString::number(seconds), QString::number(settle)};
        moving.add(runChild(arguments, config));
        still.add(runChild(arguments + QStringList{QStringLiteral("still")}, config));
    }
    printMeterRuns("changing levels", moving, runs, settle);
    printMeterRuns("still levels (the meter traffic alone)", still, runs, settle);
}
