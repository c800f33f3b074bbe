// Figures, not a test (no pass or fail): the memory of the real window over
// the simulated unit while a user clicks at random. The window runs as in
// kx-tova-panel-sim (real timers, the unit answering at its real pace, the
// meters sweeping); once it has found the unit, the bench clicks the centre of
// a randomly chosen widget (fixed seed) with a real mouse press and release
// through the window, and lets the event loop run between clicks. Only widgets
// that a click there would reach are chosen: shown, enabled and on top at
// their centre. Modal boxes a click opens are answered with Escape; the
// simulated unit's request log is emptied after each click (it is the bench's
// memory, not the panel's).
//
// The kinds clicked (--kinds, comma separated; default push):
//   push   the form's push buttons (select, link, phase, EQ, compressor, solo,
//          mute, send points, page switches, reverb types, low cut, ...)
//   radio  the radio buttons and the check box
//   knob   the faders, pan, send and editor knobs (press and release in place)
//   combo  the combo boxes (a click opens the list, the next click closes it)
// --only REGEX keeps the widgets whose object name it matches.
// None of the form's push buttons quits, opens a browser, starts an update or
// deletes a file (those are menu entries, never clicked here); the settings
// go to a temporary XDG_CONFIG_HOME and HOME.
//
// At each checkpoint (--at, clicks; default 1000,10000,40000) one line:
// clicks; wall and CPU seconds since the first click; resident memory
// (/proc/self/statm); heap in use (mallinfo2: uordblks, and hblkhd for the
// blocks in mappings of their own); live QObjects (all created since main,
// through Qt's object hooks, and the object trees of the top-level windows);
// connections into the GUI thread's live objects; the picture cache's fill
// (QPixmapCache::totalUsed, which Qt 5.15 gives in MiB; a picture costs its
// size, at least 1 KiB) and the pictures the styles and icons stored in it so
// far; modal boxes answered. At the end, the draws that were not clickable
// and the distinct palettes the application style drew arrows with.
// --classes N adds, at each checkpoint, the N object classes, connection kinds
// and style and paint events whose counts changed most since the last one.
// --idle-seconds S runs the window that long without clicks instead, for
// comparison. --no-teardown leaves at once after the last figure, so that a
// heap profiler (heaptrack, massif) lists what is still held as leaked:
// compare the profiles of N and 2N clicks.
//
//   bench_clicks [--clicks N] [--at N1,N2,...] [--seed S] [--kinds push,radio,knob,combo]
//                [--only REGEX] [--classes N] [--idle-seconds S] [--no-teardown]
//                (run it offscreen or under Xvfb)
#include <QPushButton> // before modalresponder.h, which uses it

#define Q_TEST_QPIXMAPCACHE // declares QPixmapCache::totalUsed(), which Qt exports
#include <QPixmapCache>

#include "desktopstyle.h"
#include "modalresponder.h"
#include "pixmapcacheinserts.h"
#include "simpanel.h"
#include "ui_mainwindow.h"

#include "dialcontrol.h"
#include "dialcontrolsend.h"
#include "fader.h"
#include "pancontrol.h"

#include <QtCore/private/qhooks_p.h>
#include <QtCore/private/qmetaobject_p.h>
#include <QtCore/private/qobject_p.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

// --- Live QObjects, through Qt's object hooks ---------------------------------

std::mutex liveLock;
std::unordered_set<QObject *> &live()
{
    static auto *objects = new std::unordered_set<QObject *>; // outlives every QObject
    return *objects;
}

void objectAdded(QObject *o)
{
    const std::lock_guard<std::mutex> hold(liveLock);
    live().insert(o);
}

void objectRemoved(QObject *o)
{
    const std::lock_guard<std::mutex> hold(liveLock);
    live().erase(o);
}

void watchObjects()
{
    qtHookData[QHooks::AddQObject] = reinterpret_cast<quintptr>(&objectAdded);
    qtHookData[QHooks::RemoveQObject] = reinterpret_cast<quintptr>(&objectRemoved);
}

// Connections whose receiver (or context object) is o: its senders' list.
// With byKind, each is also counted under "sender class::signal -> o's class".
int incomingConnections(QObject *o, std::map<std::string, long> *byKind)
{
    const auto *data = QObjectPrivate::get(o)->connections.loadRelaxed();
    int n = 0;
    for (auto *c = data ? data->senders : nullptr; c; c = c->next) {
        ++n;
        if (byKind && c->sender) {
            const QMetaObject *from = c->sender->metaObject();
            const QMetaMethod signal = QMetaObjectPrivate::signal(from, c->signal_index);
            ++(*byKind)[std::string(from->className()) + "::" + signal.name().constData() + " -> " +
                        o->metaObject()->className()];
        }
    }
    return n;
}

// --- Figures --------------------------------------------------------------------

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

long residentKiB()
{
    long pages = 0, resident = 0;
    if (FILE *f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The style and paint events tallied: type and name.
const struct {
    QEvent::Type type;
    const char *name;
} kTalliedEvents[] = {
    {QEvent::Polish, "Polish"},
    {QEvent::StyleChange, "StyleChange"},
    {QEvent::PaletteChange, "PaletteChange"},
    {QEvent::FontChange, "FontChange"},
    {QEvent::Paint, "Paint"},
};

// Style and paint events delivered to widgets, by event type and class.
class EventTally : public QObject
{
public:
    std::map<std::string, long> counts;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWidgetType())
            return false;
        for (const auto &tallied : kTalliedEvents) {
            if (event->type() == tallied.type)
                ++counts[std::string(tallied.name) + " " + watched->metaObject()->className()];
        }
        return false;
    }
};

EventTally *eventTally = nullptr; // while --classes is given

struct Snapshot {
    long clicks = 0;
    double wall = 0; // seconds since the first click
    double cpu = 0;
    long rssKiB = 0;
    long heapKiB = 0;        // mallinfo2 uordblks: in use in the arenas
    long mmappedKiB = 0;     // mallinfo2 hblkhd: blocks in their own mappings
    long objects = 0;        // live QObjects created since main
    long treeObjects = 0;    // the top-level widgets and their descendants
    long connections = 0;    // into the GUI thread's live objects
    long pixmapCacheMiB = 0; // the cache's fill: pictures cost their size, 1 KiB at least
    long pixmapInserts = 0;  // pictures stored by the styles and icons since main
    long modals = 0;         // answered so far
    std::map<std::string, long> classes;         // live objects by class
    std::map<std::string, long> connectionKinds; // connections by signal and receiver class
    std::map<std::string, long> events;          // style and paint events so far
};

Snapshot snapshot(long clicks, double wall, double cpu0, long modals, bool classes)
{
    Snapshot s;
    s.clicks = clicks;
    s.wall = wall;
    s.cpu = cpuSeconds() - cpu0;
    s.rssKiB = residentKiB();
    const struct mallinfo2 heap = mallinfo2();
    s.heapKiB = long(heap.uordblks / 1024);
    s.mmappedKiB = long(heap.hblkhd / 1024);
    s.pixmapCacheMiB = QPixmapCache::totalUsed(); // Qt 5.15 reports MiB here, not KiB
    s.pixmapInserts = pixmapCacheInserts();
    s.modals = modals;
    if (eventTally)
        s.events = eventTally->counts;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->parent()) // a menu is a window of its own, and its owner's child
            s.treeObjects += 1 + top->findChildren<QObject *>().size();
    }
    const QThread *gui = QThread::currentThread();
    const std::lock_guard<std::mutex> hold(liveLock);
    s.objects = long(live().size());
    for (QObject *o : live()) {
        if (o->thread() == gui)
            s.connections += incomingConnections(o, classes ? &s.connectionKinds : nullptr);
        if (classes)
            ++s.classes[o->metaObject()->className()];
    }
    return s;
}

void printHeader()
{
    std::printf("%7s %8s %8s %9s %9s %8s %8s %8s %8s %8s %8s %6s\n", "clicks", "wall s", "CPU s",
                "RSS KiB", "heap KiB", "mmap KiB", "QObjects", "in trees", "connects", "pixc MiB",
                "pixc ins", "modals");
}

void print(const Snapshot &s)
{
    std::printf("%7ld %8.1f %8.1f %9ld %9ld %8ld %8ld %8ld %8ld %8ld %8ld %6ld\n", s.clicks, s.wall,
                s.cpu, s.rssKiB, s.heapKiB, s.mmappedKiB, s.objects, s.treeObjects, s.connections,
                s.pixmapCacheMiB, s.pixmapInserts, s.modals);
    std::fflush(stdout);
}

// The counts of a tally that changed most between two snapshots.
void printChanges(const std::map<std::string, long> &from, const std::map<std::string, long> &to,
                  int most, const char *what)
{
    std::vector<std::pair<long, std::string>> changes;
    std::map<std::string, long> all = from;
    for (const auto &[name, n] : to)
        all[name];
    for (const auto &[name, n] : all) {
        const auto at = to.find(name);
        const long delta = (at == to.end() ? 0 : at->second) - n;
        if (delta != 0)
            changes.emplace_back(delta, name);
    }
    std::sort(changes.begin(), changes.end(),
              [](const auto &a, const auto &b) { return std::abs(a.first) > std::abs(b.first); });
    if (int(changes.size()) > most)
        changes.resize(size_t(most));
    for (const auto &[delta, name] : changes)
        std::printf("        %+6ld %s %s\n", delta, what, name.c_str());
    if (changes.empty())
        std::printf("        no change in %s\n", what);
}

void printTallyChanges(const Snapshot &from, const Snapshot &to, int most)
{
    printChanges(from.classes, to.classes, most, "objects");
    printChanges(from.connectionKinds, to.connectionKinds, most, "connections");
    printChanges(from.events, to.events, most, "events");
}

// --- Clicking ---------------------------------------------------------------------

// A kind of widget the bench may click: its option name and how to find them.
struct ClickKind {
    const char *name;
    QList<QWidget *> (*find)(QWidget *window);
};

template <typename... Classes>
QList<QWidget *> widgetsOf(QWidget *window)
{
    QList<QWidget *> found;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if ((qobject_cast<Classes *>(w) || ...))
            found << w;
    }
    return found;
}

const ClickKind kClickKinds[] = {
    {"push", &widgetsOf<QPushButton>},
    {"radio", &widgetsOf<QRadioButton, QCheckBox>},
    {"knob", &widgetsOf<fader, PanControl, DialControlSend, DialControl>},
    {"combo", &widgetsOf<QComboBox>},
};

// Whether a click at w's centre would reach w: shown, enabled and on top there.
bool clickable(QWidget *window, QWidget *w)
{
    if (!w->isVisible() || !w->isEnabled())
        return false;
    const QPoint at = w->mapTo(window, w->rect().center());
    const QWidget *hit = window->childAt(at);
    return hit && (hit == w || w->isAncestorOf(hit));
}

int intOption(const QStringList &args, const QString &name, int fallback)
{
    const int i = args.indexOf(name);
    return (i >= 0 && i + 1 < args.size()) ? args[i + 1].toInt() : fallback;
}

QString textOption(const QStringList &args, const QString &name, const QString &fallback)
{
    const int i = args.indexOf(name);
    return (i >= 0 && i + 1 < args.size()) ? args[i + 1] : fallback;
}

} // namespace

int main(int argc, char **argv)
{
    watchObjects();
    // Settings in a throw-away home, never the user's.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    DesktopStyle::install(); // as the panel's main does
    const QStringList args = app.arguments();
    const long clicks = intOption(args, QStringLiteral("--clicks"), 40000);
    const unsigned seed = unsigned(intOption(args, QStringLiteral("--seed"), 39));
    const int classes = intOption(args, QStringLiteral("--classes"), 0);
    const int idleSeconds = intOption(args, QStringLiteral("--idle-seconds"), -1);
    std::vector<long> checkpoints;
    for (const QString &n :
         textOption(args, QStringLiteral("--at"), QStringLiteral("1000,10000,40000"))
             .split(QLatin1Char(','), Qt::SkipEmptyParts))
        checkpoints.push_back(n.toLong());
    if (std::find(checkpoints.begin(), checkpoints.end(), clicks) == checkpoints.end())
        checkpoints.push_back(clicks);
    std::sort(checkpoints.begin(), checkpoints.end());

    EventTally tally;
    if (classes > 0) {
        eventTally = &tally;
        app.installEventFilter(&tally);
    }
    ModalResponder modals;
    SimPanel panel(SimUnitState(), true, true);
    MainWindow &window = *panel.window;
    if (!QTest::qWaitForWindowExposed(&window, 10000)) {
        std::fprintf(stderr, "bench_clicks: the window was not shown\n");
        return 1;
    }
    // The window has found the unit and shows its name.
    const QString name = QString::fromStdString(SimUnitState().productName);
    QElapsedTimer waited;
    waited.start();
    while (!(panel.probe->settingReload() && panel.probe->ui().label_IntDevice->text() == name)) {
        if (waited.hasExpired(30000)) {
            std::fprintf(stderr, "bench_clicks: the window did not find the unit\n");
            return 1;
        }
        QTest::qWait(50);
    }
    QTest::qWait(1000); // the reload's settings out, a few meter rounds

    QList<QWidget *> targets;
    const QStringList kinds = textOption(args, QStringLiteral("--kinds"), QStringLiteral("push"))
                                  .split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &kind : kinds) {
        const auto *k =
            std::find_if(std::begin(kClickKinds), std::end(kClickKinds),
                         [&kind](const ClickKind &c) { return kind == QLatin1String(c.name); });
        if (k == std::end(kClickKinds)) {
            std::fprintf(stderr, "bench_clicks: unknown kind \"%s\" (push, radio, knob, combo)\n",
                         qPrintable(kind));
            return 2;
        }
        targets << k->find(&window);
    }
    const QRegularExpression only(textOption(args, QStringLiteral("--only"), QString()));
    targets.erase(
        std::remove_if(targets.begin(), targets.end(),
                       [&only](QWidget *w) { return !only.match(w->objectName()).hasMatch(); }),
        targets.end());
    if (targets.isEmpty()) {
        std::fprintf(stderr, "bench_clicks: no widget of those kinds matches --only\n");
        return 2;
    }
    long modalCount = 0;
    std::printf("clicking %ld times (seed %u) among %d widgets of kinds %s%s\n", clicks, seed,
                targets.size(), qPrintable(kinds.join(QLatin1Char(','))),
                idleSeconds >= 0 ? " -- idle: no clicks" : "");
    printHeader();

    QElapsedTimer wall;
    wall.start();
    const double cpu0 = cpuSeconds();
    Snapshot last = snapshot(0, 0, cpu0, 0, classes > 0);
    print(last);

    if (idleSeconds >= 0) {
        // The same window, no clicks: what time alone does.
        for (int s = 1; s <= idleSeconds; ++s) {
            QTest::qWait(1000);
            panel.unit.clearLog();
            if (s % std::max(1, idleSeconds / 4) == 0 || s == idleSeconds) {
                const Snapshot now = snapshot(0, wall.nsecsElapsed() / 1e9, cpu0, 0, classes > 0);
                print(now);
                if (classes > 0)
                    printTallyChanges(last, now, classes);
                last = now;
            }
        }
        return 0;
    }

    std::mt19937 random(seed);
    std::uniform_int_distribution<int> pick(0, targets.size() - 1);
    QWindow *handle = window.windowHandle();
    long misses = 0;
    size_t next = 0;
    for (long done = 1; done <= clicks; ++done) {
        QWidget *w = nullptr;
        for (int tries = 0; tries < 10000 && !w; ++tries) {
            QWidget *candidate = targets.at(pick(random));
            if (clickable(&window, candidate))
                w = candidate;
            else
                ++misses;
        }
        if (!w) {
            std::fprintf(stderr, "bench_clicks: nothing clickable after click %ld\n", done - 1);
            return 1;
        }
        QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier,
                          w->mapTo(&window, w->rect().center()));
        QCoreApplication::processEvents();
        modalCount += modals.take().size();
        panel.unit.clearLog(); // the simulated unit's request log is the bench's, not the panel's
        if (next < checkpoints.size() && done == checkpoints[next]) {
            ++next;
            const Snapshot now =
                snapshot(done, wall.nsecsElapsed() / 1e9, cpu0, modalCount, classes > 0);
            print(now);
            if (classes > 0)
                printTallyChanges(last, now, classes);
            last = now;
        }
    }
    std::printf("draws that were not clickable at the time: %ld\n", misses);
    if (const auto *style = qobject_cast<const DesktopStyle *>(QApplication::style()))
        std::printf("distinct palettes the style's arrows were drawn with: %d (at most %d kept)\n",
                    style->arrowPalettes(), SharedPalettes::kMaxPalettes);
    std::fflush(stdout);
    if (args.contains(QStringLiteral("--no-teardown")))
        std::_Exit(0); // what is still held shows as leaked in a heap profile
    return 0;
}
