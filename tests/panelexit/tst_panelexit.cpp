// How the panel ends when its settings cannot be saved, each fault real:
// data syncs that do not return for 15 or 60 s (strace holds every
// fdatasync at its entry; skipped where tracing is not allowed), a lock
// another process holds for good, a file size limit. The panel process is
// panel_child, the real run over the simulated unit; it prints what shows
// and when, this test measures how long each step takes.
#include "tracing.h"

#include <QElapsedTimer>
#include <QLockFile>
#include <QtTest>

#include <csignal>

#include <sys/types.h>
#include <sys/wait.h>

namespace {

constexpr int kRunMs = 120000;
// The flush deadline the panel keeps (IniSettingsFile::kFlushWaitMs).
constexpr qint64 kDeadlineMs = 5000;

// What one run of panel_child printed, and how it ended.
struct Run {
    QMap<QString, qint64> at;      // first time of each event
    QMap<QString, QString> detail; // its text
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

// strace holding every data sync of the panel for seconds at its entry.
QStringList slowDataSyncs(int seconds)
{
    return {QStringLiteral("strace"), QStringLiteral("-f"), QStringLiteral("-qq"),
            QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("-e"),
            QStringLiteral("trace=fdatasync"), QStringLiteral("-e"),
            QStringLiteral("inject=fdatasync:delay_enter=%1").arg(qint64(seconds) * 1000000)};
}

class PanelRun
{
public:
    PanelRun(const QStringList &arguments, const QStringList &wrapper = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config.path());
        env.insert(QStringLiteral("HOME"), m_config.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_process.setProcessEnvironment(env);
        const QString program = QCoreApplication::applicationDirPath() + "/panel_child";
        QStringList command = wrapper;
        command << program << arguments;
        m_process.start(command.first(), command.mid(1));
    }
    ~PanelRun()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    QString livePath() const { return m_config.filePath(QStringLiteral("Varnel/Kx-Tova_Setting.ini")); }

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
            if (m_run.pid > 0 && leaderEnded(m_run.pid, &zombieStatus)) {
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
            if (!m_run.at.contains(word)) {
                m_run.at.insert(word, time);
                m_run.detail.insert(word, detail);
            }
        }
    }

    // Whether the main thread of process pid has ended; status: its wait
    // status while it is a zombie (-1 when it is gone).
    static bool leaderEnded(qint64 pid, int *status)
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        *status = -1;
        if (!stat.open(QIODevice::ReadOnly))
            return true;
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.value(0) != "Z")
            return false;
        // Field 52 of the line, the exit code in waitpid's form, is the 50th after the name.
        *status = fields.value(49).trimmed().toInt();
        return true;
    }

    QTemporaryDir m_config;
    QProcess m_process;
    QByteArray m_buffer;
    Run m_run;
};

} // namespace

class PanelExitTest : public QObject
{
    Q_OBJECT

private slots:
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
        QVERIFY2(toBox < 1000, qPrintable(QString::number(toBox)));
        QVERIFY2(r.paintGap >= 0 && r.paintGap < 1000, qPrintable(QString::number(r.paintGap)));
        QVERIFY2(toQuestion >= kDeadlineMs - 500 && toQuestion < 3 * kDeadlineMs,
                 qPrintable(QString::number(toQuestion)));
        QCOMPARE(r.asked.size(), 1);
        QVERIFY2(r.asked.first().contains("the disk did not answer"), qPrintable(r.asked.first()));
        QVERIFY2(toEnd < 1000, qPrintable(QString::number(toEnd)));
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
        QVERIFY2(toBox < 1000, qPrintable(QString::number(toBox)));
        QVERIFY2(toWarning >= kDeadlineMs - 500 && toWarning < 3 * kDeadlineMs,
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
    // signal meanwhile ends it at once.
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
            QTest::qWait(1000);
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
            QVERIFY2(toEnd < 1000, qPrintable(QString::number(toEnd)));
            return;
        }
        QVERIFY2(toEnd < 3 * kDeadlineMs, qPrintable(QString::number(toEnd)));
        QCOMPARE(r.status, QProcess::NormalExit);
        QCOMPARE(r.code, 1);
        QCOMPARE(r.errors.count("could not be saved"), 1);
        QVERIFY2(r.errors.contains("the disk did not answer"), qPrintable(r.errors));
    }

    // Another program holds the settings file's lock for good: closing asks,
    // naming it, and "Close Anyway" ends the panel within a second, status 1.
    void closeAnywayWithALockHeld()
    {
        PanelRun panel({"--change", "--close-after", "1000", "--answer", "Close Anyway"});
        QVERIFY(panel.waitFor("ready"));
        QVERIFY(QDir().mkpath(QFileInfo(panel.livePath()).path()));
        QLockFile held(panel.livePath() + ".lock");
        QVERIFY(held.tryLock(5000));
        QVERIFY(panel.waitFor("answered"));
        const Run &r = panel.finishPolling();
        const qint64 toEnd = r.endedAt - r.at["answered"];
        qInfo("Close Anyway with the lock held: ended %lld ms after the choice", toEnd);
        QCOMPARE(r.asked.size(), 1);
        QVERIFY2(r.asked.first().contains(
                     QStringLiteral("locked by another program (process %1)")
                         .arg(QCoreApplication::applicationPid())),
                 qPrintable(r.asked.first()));
        QVERIFY2(toEnd < 1000, qPrintable(QString::number(toEnd)));
        QCOMPARE(r.status, QProcess::NormalExit);
        QCOMPARE(r.code, 1);
        QCOMPARE(r.errors.count("could not be saved"), 1);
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
