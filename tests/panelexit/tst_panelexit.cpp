// How the panel ends when its settings cannot be saved, each fault real:
// data syncs that do not return for 15 or 60 s (strace holds every
// fdatasync at its entry; skipped where tracing is not allowed), a lock
// another process holds for good, a file size limit. The panel process is
// panel_child, the real run over the simulated unit; it prints what shows
// and when, this test measures how long each step takes.
#include "processtree.h"
#include "sanitizers.h"
#include "tracing.h"

#include <QElapsedTimer>
#include <QLockFile>
#include <QSettings>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <memory>
#include <vector>

#include <sched.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kRunMs = 120000;
// The flush deadline the panel keeps (IniSettingsFile::kFlushWaitMs).
constexpr qint64 kDeadlineMs = 5000;


// What one run of panel_child printed, and how it ended.
struct Run {
    QMap<QString, qint64> at;      // first time of each event
    QMap<QString, QString> detail; // its text
    QMap<QString, QString> last;   // the text of its last time
    QStringList asked;             // every box's text, in order
    QString errors;                // standard error
    qint64 pid = 0;                // the panel's own process
    qint64 endedAt = 0;            // when the process had ended (ms since the epoch)
    bool ended = false;
    QProcess::ExitStatus status = QProcess::NormalExit;
    int code = -1;
    qint64 paintGap = -1;
};

// Why strace cannot hold a sync here; empty when it can.
QString holdRefusal()
{
    return straceRefusal({QStringLiteral("-e"), QStringLiteral("inject=fdatasync:delay_enter=1000")});
}

// strace holding every data sync of the panel for seconds at its entry
// (from: the first sync held; the first of all is the lock file's).
QStringList slowDataSyncs(int seconds, int from = 1)
{
    return {QStringLiteral("strace"), QStringLiteral("-f"), QStringLiteral("-qq"),
            QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("-e"),
            QStringLiteral("trace=fdatasync"), QStringLiteral("-e"),
            QStringLiteral("inject=fdatasync:delay_enter=%1:when=%2+")
                .arg(qint64(seconds) * 1000000)
                .arg(from)};
}

// A configuration folder of the test's own; several runs may share one.
class Config
{
public:
    QString home() const { return m_dir.path(); }
    QString folder() const { return m_dir.filePath(QStringLiteral("Varnel")); }
    QString live() const { return folder() + QStringLiteral("/Kx-Tova_Setting.ini"); }
    QString slot(int scene) const { return folder() + QStringLiteral("/Kx-Tova_sm%1.ini").arg(scene); }
    QString names() const { return folder() + QStringLiteral("/Kx-Tova_SceneMemory.ini"); }

private:
    QTemporaryDir m_dir;
};

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// The value of key ("Group/key") in the INI file at path, as QSettings reads it.
QString valueIn(const QString &path, const QString &key)
{
    return QSettings(path, QSettings::IniFormat).value(key).toString();
}

// The window geometry the panel wrote for the platform; empty when none.
QByteArray geometryIn(const Config &config)
{
    return QSettings(config.folder() + QStringLiteral("/Kx-Tova.conf"), QSettings::IniFormat)
        .value(QStringLiteral("Window/geometry"))
        .toByteArray();
}

// The first CPU this process may run on.
int firstCpu()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0) {
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(cpu, &set))
                return cpu;
        }
    }
    return 0;
}

// Sends first to pid, then second delayUs later, from a child process that
// runs on cpu at idle priority: the second comes no sooner than the panel
// (on the same CPU) first leaves it free. True when both were sent, or the
// panel had ended before the second.
bool sendFromIdle(pid_t pid, int cpu, int first, int delayUs, int second)
{
    const pid_t sender = ::fork();
    if (sender == 0) {
        // Only calls that are safe after fork in a threaded process.
        cpu_set_t set;
        CPU_ZERO(&set);
        CPU_SET(cpu, &set);
        const sched_param idle{};
        if (::sched_setaffinity(0, sizeof set, &set) != 0 ||
            ::sched_setscheduler(0, SCHED_IDLE, &idle) != 0 || ::kill(pid, first) != 0)
            ::_exit(1);
        timespec gap{0, long(delayUs) * 1000};
        ::nanosleep(&gap, nullptr);
        ::_exit(::kill(pid, second) == 0 || errno == ESRCH ? 0 : 1);
    }
    int status = 0;
    return sender > 0 && ::waitpid(sender, &status, 0) == sender && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

QStringList temporaryFiles(const Config &config)
{
    return QDir(config.folder()).entryList({QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden);
}

class PanelRun
{
public:
    PanelRun(const QStringList &arguments, const QStringList &wrapper = {},
             const Config *shared = nullptr)
        : m_shared(shared)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config().home());
        env.insert(QStringLiteral("HOME"), config().home() + QStringLiteral("/home"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Its end is timed, and often traced.
        leaveLeaksUnchecked(env);
        ProcessTree::mark(env);
        m_process.setProcessEnvironment(env);
        const QString program = QCoreApplication::applicationDirPath() + "/panel_child";
        QStringList command = wrapper;
        command << program << arguments;
        m_process.start(command.first(), command.mid(1));
    }
    ~PanelRun()
    {
        if (m_process.state() != QProcess::NotRunning) {
            // The panel too, not only its wrapper.
            ProcessTree::kill(pid_t(m_process.processId()));
            m_process.waitForFinished();
        }
    }

    const Config &config() const { return m_shared ? *m_shared : m_config; }
    QString livePath() const { return config().live(); }
    // The process started: the panel, or the wrapper that runs it.
    qint64 processId() const { return m_process.processId(); }
    bool running() const { return m_process.state() != QProcess::NotRunning; }

    // Reads what it prints until event has been printed or the run ended.
    bool waitFor(const QString &event, int ms = kRunMs)
    {
        QDeadlineTimer deadline(ms);
        while (!m_run.at.contains(event) && !deadline.hasExpired()) {
            if (m_process.state() == QProcess::NotRunning) {
                take();
                break;
            }
            m_process.waitForReadyRead(20);
            take();
        }
        return m_run.at.contains(event);
    }

    // Reads what it prints until count boxes have shown or the run ended.
    bool waitForBoxes(int count, int ms = kRunMs)
    {
        QDeadlineTimer deadline(ms);
        while (m_run.asked.size() < count && !deadline.hasExpired() &&
               m_process.state() != QProcess::NotRunning) {
            m_process.waitForReadyRead(20);
            take();
        }
        take();
        return m_run.asked.size() >= count;
    }

    // Waits until the process has ended; the run.
    const Run &finish(int ms = kRunMs)
    {
        if (m_process.waitForFinished(ms) || m_process.state() == QProcess::NotRunning) {
            m_run.endedAt = QDateTime::currentMSecsSinceEpoch();
            m_run.ended = true;
        }
        take();
        m_run.errors += QString::fromLocal8Bit(m_process.readAllStandardError());
        m_run.status = m_process.exitStatus();
        m_run.code = m_process.exitCode();
        return m_run;
    }

    // Waits for the end in short steps, so that its time is taken as it
    // comes: the panel's own end, when its main thread has gone (a zombie
    // its parent has not reaped yet, or gone). That comes before strace's
    // end where strace still holds a sync of the thread that made it, as
    // the system holds a sync that does not return: the process status
    // then comes from the zombie.
    const Run &finishPolling(int ms = kRunMs)
    {
        QDeadlineTimer deadline(ms);
        int zombieStatus = -1;
        while (m_process.state() != QProcess::NotRunning && !deadline.hasExpired()) {
            if (m_run.pid > 0 && ProcessTree::leaderEnded(m_run.pid, &zombieStatus)) {
                m_run.endedAt = QDateTime::currentMSecsSinceEpoch();
                m_run.ended = true;
                break;
            }
            m_process.waitForFinished(10);
            take();
        }
        if (!m_run.ended)
            return finish(0);
        take();
        m_run.errors += QString::fromLocal8Bit(m_process.readAllStandardError());
        if (zombieStatus >= 0) {
            m_run.status = WIFSIGNALED(zombieStatus) ? QProcess::CrashExit : QProcess::NormalExit;
            m_run.code = WIFEXITED(zombieStatus) ? WEXITSTATUS(zombieStatus) : -1;
        } else {
            finish(kRunMs);
        }
        return m_run;
    }

    const Run &run() const { return m_run; }

private:
    void take()
    {
        m_buffer += m_process.readAllStandardOutput();
        m_run.errors += QString::fromLocal8Bit(m_process.readAllStandardError());
        for (int end = m_buffer.indexOf('\n'); end >= 0; end = m_buffer.indexOf('\n')) {
            const QString line = QString::fromUtf8(m_buffer.left(end));
            m_buffer.remove(0, end + 1);
            const QString word = line.section(QLatin1Char(' '), 0, 0);
            if (word == QLatin1String("paintgap")) {
                m_run.paintGap = line.section(QLatin1Char(' '), 1, 1).toLongLong();
                continue;
            }
            const qint64 time = line.section(QLatin1Char(' '), 1, 1).toLongLong();
            const QString detail = line.section(QLatin1Char(' '), 2);
            if (word == QLatin1String("asked"))
                m_run.asked << detail;
            if (word == QLatin1String("ready"))
                m_run.pid = detail.toLongLong();
            m_run.last.insert(word, detail);
            if (!m_run.at.contains(word)) {
                m_run.at.insert(word, time);
                m_run.detail.insert(word, detail);
            }
        }
    }

    Config m_config;
    const Config *m_shared;
    QProcess m_process;
    QByteArray m_buffer;
    Run m_run;
};

} // namespace

class PanelExitTest : public QObject
{
    Q_OBJECT

private slots:
    // No panel a test function started, nor its wrapper, outlives it.
    void cleanup()
    {
        const QStringList left = ProcessTree::survivors();
        QVERIFY2(left.isEmpty(), qPrintable(left.join('\n')));
    }

    // Data syncs held for 15 s: the close shows the saving box at once,
    // the window keeps repainting, the wait ends at the deadline with the
    // question naming why, and "Close Anyway" ends the panel within a
    // second, status 1, saying once what is not saved.
    void closeOnASlowDisk()
    {
        const QString refusal = holdRefusal();
        if (!refusal.isEmpty())
            QSKIP(qPrintable(refusal));
        PanelRun panel({"--change", "--close-after", "1000", "--answer", "Close Anyway"},
                       slowDataSyncs(15));
        QVERIFY(panel.waitFor("ready"));
        const Run &r = panel.finishPolling();
        QVERIFY2(r.ended, "the panel did not end");
        QVERIFY2(r.at.contains("closing") && r.at.contains("saving") && r.at.contains("answered"),
                 qPrintable(r.asked.join('\n') + r.errors));
        const qint64 toBox = r.at["saving"] - r.at["closing"];
        const qint64 toQuestion = r.at["asked"] - r.at["closing"];
        const qint64 toEnd = r.endedAt - r.at["answered"];
        qInfo("close on a slow disk: box after %lld ms, question after %lld ms, longest time "
              "without a paint %lld ms, end %lld ms after Close Anyway",
              toBox, toQuestion, r.paintGap, toEnd);
        QVERIFY2(toBox < within(1000), qPrintable(QString::number(toBox)));
        QVERIFY2(r.paintGap >= 0 && r.paintGap < within(1000), qPrintable(QString::number(r.paintGap)));
        QVERIFY2(toQuestion >= kDeadlineMs - 500 && toQuestion < within(3 * kDeadlineMs),
                 qPrintable(QString::number(toQuestion)));
        QCOMPARE(r.asked.size(), 1);
        QVERIFY2(r.asked.first().contains("the disk did not answer"), qPrintable(r.asked.first()));
        QVERIFY2(toEnd < within(1000), qPrintable(QString::number(toEnd)));
        QCOMPARE(r.status, QProcess::NormalExit);
        QCOMPARE(r.code, 1);
        QCOMPARE(r.errors.count("could not be saved"), 1);
    }

    // A scene saved while data syncs are held: the box that says it is
    // saving shows at once (no Close Anyway), the window keeps repainting,
    // and at the deadline one warning says the scene kept what it held and
    // why.
    void sceneSaveOnASlowDisk()
    {
        const QString refusal = holdRefusal();
        if (!refusal.isEmpty())
            QSKIP(qPrintable(refusal));
        PanelRun panel({"--change", "--save-scene-after", "1000"}, slowDataSyncs(15));
        QVERIFY(panel.waitFor("saved"));
        const Run &r = panel.run();
        QVERIFY2(r.at.contains("saving"), "no saving box");
        const qint64 toBox = r.at["saving"] - r.at["closing"];
        const qint64 toWarning = r.at["asked"] - r.at["closing"];
        QVERIFY2(toBox < within(1000), qPrintable(QString::number(toBox)));
        QVERIFY2(toWarning >= kDeadlineMs - 500 && toWarning < within(3 * kDeadlineMs),
                 qPrintable(QString::number(toWarning)));
        QCOMPARE(r.asked.size(), 1);
        QVERIFY2(r.asked.first().startsWith("SceneMemory1 could not be saved; it keeps what it held.") &&
                     r.asked.first().contains("the disk did not answer"),
                 qPrintable(r.asked.first()));
    }

    // The real panel traced from its start to its end, with a change, a
    // scene saved and loaded and the window closed: every data and folder
    // sync is made by a thread other than the GUI thread.
    void noSyncOnTheGuiThread()
    {
        const QString refusal = straceRefusal();
        if (!refusal.isEmpty())
            QSKIP(qPrintable(refusal));
        QTemporaryDir logs;
        const QString log = logs.filePath(QStringLiteral("strace.log"));
        PanelRun panel({"--change", "--save-scene-after", "800", "--load-scene-after", "1200",
                        "--close-after", "2000"},
                       {QStringLiteral("strace"), QStringLiteral("-f"), QStringLiteral("-qq"),
                        QStringLiteral("-e"), QStringLiteral("trace=fsync,fdatasync,syncfs"),
                        QStringLiteral("-o"), log});
        QVERIFY(panel.waitFor("ready"));
        const Run &r = panel.finish();
        QVERIFY(r.ended);
        QCOMPARE(r.code, 0);
        QVERIFY(r.at.contains("saved") && r.at.contains("loaded"));
        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        int syncs = 0;
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (!line.contains("sync("))
                continue;
            ++syncs;
            QVERIFY2(line.split(' ').value(0).toLongLong() != r.pid, line.constData());
        }
        // Write-backs at start and at the change, the scene copied twice, the
        // geometry: each a data and a folder sync.
        QVERIFY2(syncs >= 8, qPrintable(QString::number(syncs)));
    }

    // A termination signal while data syncs are held: the panel gives up at
    // the deadline, names what is not saved once and ends, status 1; it
    // does not wait for the sync, however long the system keeps it. A second
    // signal a few seconds later ends it at once.
    void signalOnASlowDisk_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<bool>("second");
        QTest::newRow("syncs held 15 s") << 15 << false;
        QTest::newRow("syncs held 60 s") << 60 << false;
        QTest::newRow("syncs held 60 s, a second signal") << 60 << true;
    }
    void signalOnASlowDisk()
    {
        QFETCH(int, seconds);
        QFETCH(bool, second);
        const QString refusal = holdRefusal();
        if (!refusal.isEmpty())
            QSKIP(qPrintable(refusal));
        PanelRun panel({"--change"}, slowDataSyncs(seconds));
        QVERIFY(panel.waitFor("ready"));
        // The change's write-back is on its way and held.
        QTest::qWait(1000);
        QCOMPARE(::kill(pid_t(panel.run().pid), SIGTERM), 0);
        if (second) {
            QTest::qWait(2500);
            QCOMPARE(::kill(pid_t(panel.run().pid), SIGTERM), 0);
        }
        QElapsedTimer since;
        since.start();
        const Run &r = panel.finishPolling();
        const qint64 toEnd = since.elapsed();
        qInfo("SIGTERM with syncs held %d s%s: ended after %lld ms", seconds,
              second ? ", from the second signal" : "", toEnd);
        QVERIFY(r.ended);
        if (second) {
            QVERIFY2(toEnd < within(1000), qPrintable(QString::number(toEnd)));
            return;
        }
        QVERIFY2(toEnd < within(3 * kDeadlineMs), qPrintable(QString::number(toEnd)));
        QCOMPARE(r.status, QProcess::NormalExit);
        QCOMPARE(r.code, 1);
        QCOMPARE(r.errors.count("could not be saved"), 1);
        QVERIFY2(r.errors.contains("the disk did not answer"), qPrintable(r.errors));
    }

    // Data syncs take 3 s each: a slow disk that keeps answering. Right
    // after a four-second fader drag the window is closed, the panel is
    // signalled, or a scene is saved: everything is saved, nothing is asked,
    // and the panel ends with status 0.
    void slowDiskSavesEverything_data()
    {
        QTest::addColumn<QString>("after");
        QTest::newRow("close") << "close";
        QTest::newRow("SIGTERM") << "signal";
        QTest::newRow("scene save") << "save";
    }
    void slowDiskSavesEverything()
    {
        QFETCH(QString, after);
        const QString refusal = holdRefusal();
        if (!refusal.isEmpty())
            QSKIP(qPrintable(refusal));
        PanelRun panel({"--drag", "4000", "--after-drag", after == "signal" ? "none" : after},
                       slowDataSyncs(3));
        QVERIFY(panel.waitFor("dragged"));
        const qint64 dragged = QDateTime::currentMSecsSinceEpoch();
        if (after == "signal")
            QCOMPARE(::kill(pid_t(panel.run().pid), SIGTERM), 0);
        qint64 toSaved = -1;
        if (after == "save") {
            QVERIFY(panel.waitFor("saved"));
            toSaved = QDateTime::currentMSecsSinceEpoch() - dragged;
            QCOMPARE(panel.run().asked, QStringList());
            QCOMPARE(valueIn(panel.config().slot(1), "Track2/Fader_pos"),
                     panel.run().detail["dragged"]);
            QCOMPARE(::kill(pid_t(panel.run().pid), SIGTERM), 0);
        }
        const Run &r = panel.finishPolling();
        qInfo("syncs at 3 s, %s right after a drag: %s%lld ms to the end, status %d, the last "
              "change %s",
              qPrintable(after),
              toSaved >= 0 ? qPrintable(QStringLiteral("saved after %1 ms, ").arg(toSaved)) : "",
              r.endedAt - dragged, r.code,
              valueIn(panel.livePath(), "Track2/Fader_pos") == r.detail["dragged"] ? "on disk"
                                                                                   : "lost");
        QVERIFY(r.ended);
        QCOMPARE(r.asked, QStringList());
        QCOMPARE(r.status, QProcess::NormalExit);
        QCOMPARE(r.code, 0);
        QCOMPARE(r.errors.count("could not be saved"), 0);
        QCOMPARE(valueIn(panel.livePath(), "Track2/Fader_pos"), r.detail["dragged"]);
    }

    // timeout(1) sends SIGTERM to the panel and then to its process group:
    // the same request twice within microseconds. Signalled once so in the
    // middle of a drag, the panel saves the last change and ends with 0.
    void underTimeout()
    {
        PanelRun panel({"--drag", "60000"},
                       {QStringLiteral("timeout"), QStringLiteral("--preserve-status"),
                        QStringLiteral("-s"), QStringLiteral("TERM"), QStringLiteral("3")});
        QVERIFY(panel.waitFor("ready"));
        const Run &r = panel.finish();
        QVERIFY(r.ended);
        QCOMPARE(r.status, QProcess::NormalExit);
        QCOMPARE(r.code, 0);
        QVERIFY(!r.last["moved"].isEmpty());
        QCOMPARE(valueIn(panel.livePath(), "Track2/Fader_pos"), r.last["moved"]);
        QCOMPARE(r.errors.count("could not be saved"), 0);
    }

    // Two panels on one settings file, each dragging its own fader, both
    // ended by timeout(1) at the same moment, round after round
    // (KX_TIMEOUT_ROUNDS, 3 unless set): every round keeps both last changes.
    void twoPanelsUnderTimeout()
    {
        const int rounds = qEnvironmentVariableIsSet("KX_TIMEOUT_ROUNDS")
                               ? qEnvironmentVariableIntValue("KX_TIMEOUT_ROUNDS")
                               : 3;
        const QStringList timeout{QStringLiteral("timeout"), QStringLiteral("--preserve-status"),
                                  QStringLiteral("-s"), QStringLiteral("TERM"),
                                  QStringLiteral("3")};
        const Config config;
        int kept = 0;
        QStringList lost;
        for (int round = 0; round < rounds; ++round) {
            PanelRun first({"--drag", "60000", "--fader", "Track2"}, timeout, &config);
            PanelRun second({"--drag", "60000", "--fader", "Track4"}, timeout, &config);
            const Run &a = first.finish();
            const Run &b = second.finish();
            QVERIFY(a.ended && b.ended);
            const bool both = a.code == 0 && b.code == 0 &&
                              valueIn(config.live(), "Track2/Fader_pos") == a.last["moved"] &&
                              valueIn(config.live(), "Track4/Fader_pos") == b.last["moved"];
            kept += both;
            if (!both)
                lost << QStringLiteral("round %1: status %2 and %3, Track2 %4 of %5, Track4 %6 of %7")
                            .arg(round)
                            .arg(a.code)
                            .arg(b.code)
                            .arg(valueIn(config.live(), "Track2/Fader_pos"), a.last["moved"],
                                 valueIn(config.live(), "Track4/Fader_pos"), b.last["moved"]);
        }
        qInfo("two panels quitting together under timeout: %d of %d rounds kept both changes",
              kept, rounds);
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join('\n')));
    }

    // Data syncs take 8 s each, so a whole-file step's wait gives up before
    // the disk answers. What the panel says is what the files hold 40 s
    // later: a step behind a write that did not land is called off ("kept"),
    // one that had begun is told as under way and again when it lands. The
    // steps run side by side, each panel over a settings folder of its own:
    // they wait for the disk, not for the machine.
    void wholeFileStepsSayWhatHappens()
    {
        const QString refusal = holdRefusal();
        if (!refusal.isEmpty())
            QSKIP(qPrintable(refusal));
        struct Step {
            const char *name;
            QStringList arguments;
            QString said;   // how the first box begins
            QString landed; // how a second box begins; empty: none
        };
        const Step steps[] = {
            {"Load behind an unsaved change",
             {"--change", "--load-scene-after", "1000"},
             "SceneMemory1 could not be loaded; the current settings are kept.",
             QString()},
            {"Load with nothing unsaved",
             {"--load-scene-after", "1000"},
             "SceneMemory1 is still being loaded",
             "SceneMemory1 has been loaded."},
            {"Initialize behind an unsaved change",
             {"--change", "--initialize-after", "1000", "--answer", "OK"},
             "The settings could not be initialized; they are kept as they are.",
             QString()},
            {"Initialize Memory behind an unsaved change",
             {"--change", "--initialize-memory-after", "1000", "--answer", "OK"},
             "Scene Memory file could not be initialized completely.",
             QString()},
        };
        struct Case {
            explicit Case(const Step &what) : step(what) {}
            const Step &step;
            Config config;
            QByteArray scene;
            int asking = 0; // the question before an initialization is answered, not counted
            std::unique_ptr<PanelRun> panel;
        };
        std::vector<std::unique_ptr<Case>> cases;
        for (const Step &step : steps) {
            auto c = std::make_unique<Case>(step);
            const Config &config = c->config;
            // A whole settings file from an earlier run (nothing to store
            // back at start), a scene and a scene name.
            {
                PanelRun earlier({"--close-after", "1000"}, {}, &config);
                QCOMPARE(earlier.finish().code, 0);
            }
            c->scene = bytesOf(config.live());
            c->scene.replace("Fader_pos=365", "Fader_pos=380");
            writeBytes(config.slot(1), c->scene);
            writeBytes(config.slot(2), c->scene);
            writeBytes(config.names(), "[SceneMemory1]\nName=Verse\n");
            c->asking = step.arguments.contains("--answer") ? 1 : 0;
            cases.push_back(std::move(c));
        }
        for (const auto &c : cases)
            c->panel = std::make_unique<PanelRun>(c->step.arguments, slowDataSyncs(8), &c->config);
        for (const auto &c : cases) {
            QVERIFY2(c->panel->waitForBoxes(c->asking + 1), c->step.name);
            if (!c->step.landed.isEmpty())
                QVERIFY2(c->panel->waitForBoxes(c->asking + 2, 40000), c->step.name);
        }
        QTest::qWait(40000);
        for (const auto &c : cases) {
            const Step &step = c->step;
            const Config &config = c->config;
            c->panel->waitForBoxes(c->asking + 3, 0);
            const QStringList told = c->panel->run().asked.mid(c->asking);
            const QString what = QStringLiteral("%1: %2").arg(QLatin1String(step.name),
                                                              told.join(QStringLiteral(" / ")));
            qInfo("%s", qPrintable(what));
            QVERIFY2(told.value(0).startsWith(step.said), qPrintable(what));
            QVERIFY2(told.size() == (step.landed.isEmpty() ? 1 : 2), qPrintable(what));
            if (!step.landed.isEmpty())
                QVERIFY2(told.value(1).startsWith(step.landed), qPrintable(what));
            const bool changed = step.arguments.contains("--change");
            const QString track2 = valueIn(config.live(), "Track2/Fader_pos");
            if (step.arguments.contains("--load-scene-after")) {
                QVERIFY2((bytesOf(config.live()) == c->scene) == !changed, step.name);
                if (changed)
                    QVERIFY2(track2 == QStringLiteral("400"), qPrintable(what + " / " + track2));
            } else if (step.arguments.contains("--initialize-after")) {
                QVERIFY2(QFileInfo::exists(config.live()), step.name);
                QVERIFY2(track2 == QStringLiteral("400"), qPrintable(what + " / " + track2));
            } else {
                // Every file it named as left is there.
                for (const QString &path : {config.names(), config.slot(1), config.slot(2)}) {
                    QVERIFY2(told.value(0).contains(path), qPrintable(what + " / " + path));
                    QVERIFY2(QFileInfo::exists(path), qPrintable(what + " / " + path));
                }
                QVERIFY2(track2 == QStringLiteral("400"), qPrintable(what + " / " + track2));
            }
        }
    }

    // Only defaults stored back at a first start are unwritten, and the
    // lock is held by another program or the data syncs do not return: a
    // termination signal or a close ends the panel within 7 s, without a
    // word and with status 0 (the user loses nothing).
    void onlyDefaultsPendingEndSoon_data()
    {
        QTest::addColumn<bool>("lockHeld");
        QTest::addColumn<bool>("signal");
        QTest::newRow("lock held, SIGTERM") << true << true;
        QTest::newRow("lock held, close") << true << false;
        QTest::newRow("syncs held, SIGTERM") << false << true;
        QTest::newRow("syncs held, close") << false << false;
    }
    void onlyDefaultsPendingEndSoon()
    {
        QFETCH(bool, lockHeld);
        QFETCH(bool, signal);
        if (!lockHeld) {
            const QString refusal = holdRefusal();
            if (!refusal.isEmpty())
                QSKIP(qPrintable(refusal));
        }
        const Config config;
        QVERIFY(QDir().mkpath(config.folder()));
        QLockFile held(config.live() + ".lock");
        if (lockHeld)
            QVERIFY(held.tryLock(5000));
        PanelRun panel(signal ? QStringList() : QStringList{"--close-after", "2000"},
                       lockHeld ? QStringList() : slowDataSyncs(60), &config);
        QVERIFY(panel.waitFor("ready"));
        qint64 asked = 0;
        if (signal) {
            // The first timed write-back of the defaults is on its way.
            QTest::qWait(2000);
            asked = QDateTime::currentMSecsSinceEpoch();
            QCOMPARE(::kill(pid_t(panel.run().pid), SIGTERM), 0);
        } else {
            QVERIFY(panel.waitFor("closing"));
            asked = panel.run().at["closing"];
        }
        const Run &r = panel.finishPolling();
        const qint64 toEnd = r.endedAt - asked;
        qInfo("only defaults pending, %s, %s: ended after %lld ms, status %d",
              lockHeld ? "lock held" : "syncs held", signal ? "SIGTERM" : "close", toEnd, r.code);
        QVERIFY(r.ended);
        QVERIFY2(toEnd < within(7000), qPrintable(QString::number(toEnd)));
        QCOMPARE(r.status, QProcess::NormalExit);
        QCOMPARE(r.code, 0);
        QCOMPARE(r.asked, QStringList());
        QCOMPARE(r.errors.count("could not be saved"), 0);
    }

    // An exit that leaves a write stuck in the system leaves its temporary
    // file; the next start clears it, and those that ended panels left
    // beside the window geometry file and a scene slot.
    void leftoversClearedAtTheNextStart()
    {
        const QString refusal = holdRefusal();
        if (!refusal.isEmpty())
            QSKIP(qPrintable(refusal));
        const Config config;
        qint64 stuckPid = 0;
        {
            // The lock file's sync passes, the temporary file's is held.
            PanelRun stuck({"--change"}, slowDataSyncs(60, 2), &config);
            QVERIFY(stuck.waitFor("ready"));
            QTest::qWait(1500);
            stuckPid = stuck.run().pid;
            QCOMPARE(::kill(pid_t(stuckPid), SIGTERM), 0);
            QVERIFY(stuck.finishPolling().ended);
        }
        const QStringList stuckFiles = temporaryFiles(config);
        QVERIFY2(!stuckFiles.isEmpty(), "the stuck write left no temporary file");
        // "<file>.<place>.<pid>.<n>.tmp": the place stands for this host, boot
        // and pid namespace, which the panels here share.
        const QString place = stuckFiles.first().section(QLatin1Char('.'), -4, -4);
        // Gone for good once strace lets its held thread go.
        QDeadlineTimer gone(kRunMs);
        while (::kill(pid_t(stuckPid), 0) == 0 && !gone.hasExpired())
            QThread::msleep(20);
        QProcess ended;
        ended.start(QStringLiteral("true"), QStringList());
        QVERIFY(ended.waitForStarted());
        const QString pid = QString::number(ended.processId());
        QVERIFY(ended.waitForFinished());
        writeBytes(config.folder() + "/Kx-Tova.conf." + place + "." + pid + ".1.tmp", "[Window]\n");
        writeBytes(config.slot(3) + "." + place + "." + pid + ".2.tmp", "[Track1]\n");
        PanelRun next({"--close-after", "1500"}, {}, &config);
        QCOMPARE(next.finish().code, 0);
        QCOMPARE(temporaryFiles(config), QStringList());
    }

    // Another program holds the settings file's lock for good: closing asks,
    // naming it, and "Close Anyway" ends the panel within a second, status 1.
    void closeAnywayWithALockHeld_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("questions");
        QTest::newRow("in the question")
            << QStringList{"--change", "--close-after", "1000", "--answer", "Close Anyway"} << 1;
        // While the flush still waits for the lock: the write given up holds
        // back nothing behind it, the window's geometry included.
        QTest::newRow("in the saving box")
            << QStringList{"--change", "--close-after", "1000", "--close-anyway-when-saving"} << 0;
    }
    void closeAnywayWithALockHeld()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, questions);
        PanelRun panel(arguments);
        QVERIFY(panel.waitFor("ready"));
        QVERIFY(QDir().mkpath(QFileInfo(panel.livePath()).path()));
        QLockFile held(panel.livePath() + ".lock");
        QVERIFY(held.tryLock(5000));
        QVERIFY(panel.waitFor("answered"));
        const Run &r = panel.finishPolling();
        const qint64 toEnd = r.endedAt - r.at["answered"];
        qInfo("Close Anyway with the lock held, %s: ended %lld ms after the choice",
              QTest::currentDataTag(), toEnd);
        QCOMPARE(r.asked.size(), questions);
        if (questions > 0) {
            QVERIFY2(r.asked.first().contains(
                         QStringLiteral("locked by another program (process %1)")
                             .arg(QCoreApplication::applicationPid())),
                     qPrintable(r.asked.first()));
        }
        QVERIFY2(toEnd < within(1000), qPrintable(QString::number(toEnd)));
        QCOMPARE(r.status, QProcess::NormalExit);
        QCOMPARE(r.code, 1);
        QCOMPARE(r.errors.count("could not be saved"), 1);
        QVERIFY2(!geometryIn(panel.config()).isEmpty(), "the window's geometry was not written");
    }

    // The idle panel, its termination signal sent the way logouts and
    // timeout(1) send it, with a copy: the copy is the same request however
    // late in the way out it comes, and the panel ends cleanly (status 0,
    // its geometry written). The race is made real: the panel and the
    // sender share one CPU and the sender runs at idle priority, so that
    // its copy comes when the panel first blocks on its way out. A few runs
    // a row (KX_SIGNAL_RUNS).
    void idlePanelEndsCleanlyUnderSignals_data()
    {
        QTest::addColumn<int>("first"); // 0: timeout(1) sends them
        QTest::addColumn<int>("delayUs");
        QTest::addColumn<int>("second");
        QTest::newRow("timeout -s TERM") << 0 << 0 << 0;
        QTest::newRow("SIGTERM, a copy 1 ms later") << int(SIGTERM) << 1000 << int(SIGTERM);
        QTest::newRow("SIGTERM, a copy 10 ms later") << int(SIGTERM) << 10000 << int(SIGTERM);
        QTest::newRow("SIGTERM, then SIGHUP 2 ms later") << int(SIGTERM) << 2000 << int(SIGHUP);
    }
    void idlePanelEndsCleanlyUnderSignals()
    {
        QFETCH(int, first);
        QFETCH(int, delayUs);
        QFETCH(int, second);
        if (kSignalsHandledLate)
            QSKIP("ThreadSanitizer hands a signal to its handler late: a copy would look like "
                  "a later request");
        const int runs = qEnvironmentVariableIsSet("KX_SIGNAL_RUNS")
                             ? qEnvironmentVariableIntValue("KX_SIGNAL_RUNS")
                             : 3;
        const int cpu = firstCpu();
        const QStringList pinned{QStringLiteral("taskset"), QStringLiteral("-c"), QString::number(cpu)};
        const QStringList underTimeout =
            pinned + QStringList{QStringLiteral("timeout"), QStringLiteral("--preserve-status"),
                                 QStringLiteral("-s"), QStringLiteral("TERM"), QStringLiteral("3")};
        QStringList failed;
        for (int run = 0; run < runs; ++run) {
            PanelRun panel({}, first == 0 ? underTimeout : pinned);
            QVERIFY(panel.waitFor("ready"));
            if (first == 0) {
                // timeout(1) has started the panel: from now on it runs only
                // when the panel's CPU has nothing else to do.
                const sched_param idle{};
                QVERIFY(::sched_setscheduler(pid_t(panel.processId()), SCHED_IDLE, &idle) == 0);
            } else {
                QTest::qWait(300); // idle: the first tasks after the start are done
                QVERIFY(sendFromIdle(pid_t(panel.run().pid), cpu, first, delayUs, second));
            }
            const Run &r = panel.finish();
            QVERIFY(r.ended);
            const QByteArray geometry = geometryIn(panel.config());
            if (r.status != QProcess::NormalExit || r.code != 0 || geometry.isEmpty())
                failed << QStringLiteral("run %1: %2 status %3, geometry %4")
                              .arg(run)
                              .arg(r.status == QProcess::NormalExit ? "exit" : "crash")
                              .arg(r.code)
                              .arg(geometry.isEmpty() ? "not written" : "written");
        }
        qInfo("%s: %lld of %d runs ended with status 0 and the geometry written",
              QTest::currentDataTag(), static_cast<long long>(runs - failed.size()), runs);
        QVERIFY2(failed.isEmpty(), qPrintable(failed.join('\n')));
    }

    // A second signal two seconds after the first is the user's second
    // request: it ends the panel at once, here while the way out waits for
    // a settings lock another program holds.
    void laterSignalEndsAtOnce()
    {
        PanelRun panel({"--change"});
        QVERIFY(panel.waitFor("ready"));
        QVERIFY(QDir().mkpath(QFileInfo(panel.livePath()).path()));
        QLockFile held(panel.livePath() + ".lock");
        QVERIFY(held.tryLock(5000));
        QCOMPARE(::kill(pid_t(panel.run().pid), SIGTERM), 0);
        QTest::qWait(2000);
        QVERIFY2(panel.running(), "the way out did not wait for the lock");
        QElapsedTimer since;
        since.start();
        QCOMPARE(::kill(pid_t(panel.run().pid), SIGTERM), 0);
        const Run &r = panel.finishPolling();
        const qint64 toEnd = since.elapsed();
        qInfo("a second SIGTERM 2 s after the first: ended after %lld ms", toEnd);
        QVERIFY(r.ended);
        QVERIFY2(toEnd < within(1000), qPrintable(QString::number(toEnd)));
        QCOMPARE(r.status, QProcess::CrashExit);
    }

    // The update hand-off ends the panel through its window's close: with
    // the settings not writable (a file size limit) the question is asked.
    void handOffAsksAboutUnsavedSettings()
    {
        PanelRun panel({"--change", "--limit", "1024", "--handoff", "--answer", "Close Anyway"});
        const Run &r = panel.finish();
        QVERIFY(r.ended);
        QCOMPARE(r.asked.size(), 1);
        QVERIFY2(r.asked.first().contains("File too large"), qPrintable(r.asked.first()));
        QCOMPARE(r.detail.value("answered"), QStringLiteral("Close Anyway"));
        QCOMPARE(r.code, 1);
        QCOMPARE(r.errors.count("could not be saved"), 1);
    }
};

QTEST_GUILESS_MAIN(PanelExitTest)
#include "tst_panelexit.moc"
