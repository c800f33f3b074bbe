// How the review tool kx-tova-panel-sim ends, run as it is built in a
// process of its own with a TMPDIR of its own: its settings folder is made
// there and must go after the store's end, which otherwise finds the file
// gone and makes the folder again. After its pictures, on a termination
// signal and on a bad argument it ends with the panel's status and leaves
// nothing in TMPDIR; a signal ends it through the panel's handler, its
// settings written on the way out.
#include "processtree.h"
#include "sanitizers.h"

#include <QtTest>

#include <csignal>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

// Long enough for a window to find the unit and for its pictures (ms).
constexpr int kRunMs = 60000 * int(kSanitizerSlowdown);

// The names the kernel reports as made in, or moved into, one folder from
// the moment it is watched; they stay queued however soon the folder goes.
class FolderArrivals
{
public:
    FolderArrivals() : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
    ~FolderArrivals()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FolderArrivals(const FolderArrivals &) = delete;
    FolderArrivals &operator=(const FolderArrivals &) = delete;

    bool watch(const QString &folder)
    {
        return m_fd >= 0 && ::inotify_add_watch(m_fd, QFile::encodeName(folder).constData(),
                                                IN_CREATE | IN_MOVED_TO) >= 0;
    }

    // What arrived since watch(), in order.
    QStringList names()
    {
        alignas(inotify_event) char buffer[16384];
        for (;;) {
            const ssize_t size = ::read(m_fd, buffer, sizeof buffer);
            if (size <= 0)
                break;
            for (ssize_t at = 0; at < size;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                if (event->len > 0)
                    m_names << QFile::decodeName(event->name);
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return m_names;
    }

private:
    int m_fd;
    QStringList m_names;
};

// One run of the tool. Its TMPDIR is a folder of its own; its home,
// configuration and XDG_RUNTIME_DIR are in another (without the
// last, Qt makes its per-user fallback runtime-<user> in TMPDIR at start, as
// in any Qt program, which a desktop session never leaves unset).
class SimRun
{
public:
    explicit SimRun(const QStringList &arguments)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TMPDIR"), m_tmp.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_private.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_private.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("HOME"), m_private.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        ProcessTree::mark(env);
        m_process.setProcessEnvironment(env);
        m_process.start(QStringLiteral(KX_PANEL_SIM), arguments);
    }
    ~SimRun()
    {
        if (m_process.state() != QProcess::NotRunning) {
            ProcessTree::kill(pid_t(m_process.processId()));
            m_process.waitForFinished();
        }
    }
    SimRun(const SimRun &) = delete;
    SimRun &operator=(const SimRun &) = delete;

    pid_t pid() const { return pid_t(m_process.processId()); }
    bool running() const { return m_process.state() != QProcess::NotRunning; }

    // Its live settings file in TMPDIR; empty while there is none.
    QString settingsFile() const
    {
        for (const QString &folder : QDir(m_tmp.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString file =
                m_tmp.filePath(folder + QStringLiteral("/Varnel/Kx-Tova_Setting.ini"));
            if (QFileInfo::exists(file))
                return file;
        }
        return QString();
    }

    // Everything in its TMPDIR, at any depth.
    QStringList leftInTmp() const
    {
        QStringList left;
        QDirIterator it(m_tmp.path(),
                        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            left << it.next();
        return left;
    }

    // Waits until it has ended; false when it has not within the deadline.
    bool finish()
    {
        const bool ended =
            m_process.waitForFinished(kRunMs) || m_process.state() == QProcess::NotRunning;
        m_errors += QString::fromLocal8Bit(m_process.readAllStandardError());
        return ended;
    }
    QProcess::ExitStatus exitStatus() const { return m_process.exitStatus(); }
    int exitCode() const { return m_process.exitCode(); }
    // Standard error, once it has ended.
    QString errors() const { return m_errors; }

private:
    QTemporaryDir m_tmp;
    QTemporaryDir m_private;
    QProcess m_process;
    QString m_errors;
};

// How it ended, for a failure's message.
QString endOf(const SimRun &run)
{
    return QStringLiteral("%1 status %2; TMPDIR holds [%3]; standard error: %4")
        .arg(run.exitStatus() == QProcess::NormalExit ? "exit" : "killed, signal")
        .arg(run.exitCode())
        .arg(run.leftInTmp().join(QStringLiteral(", ")))
        .arg(run.errors().right(2000));
}

// A value the window's view load stores back (a fader's default position):
// once it is in the file, the window runs, and the termination handler,
// which is in place before the settings folder is made.
QString viewLoadValue(const QString &settingsFile)
{
    return QSettings(settingsFile, QSettings::IniFormat)
        .value(QStringLiteral("Adat1/Fader_pos"))
        .toString();
}

} // namespace

class PanelSimEndTest : public QObject
{
    Q_OBJECT

private slots:
    // Nothing a function or row started outlives it.
    void cleanup()
    {
        const QStringList left = ProcessTree::survivors();
        QVERIFY2(left.isEmpty(), qPrintable(left.join('\n')));
    }

    // The pictures of the three pages, status 0, and the settings folder gone.
    void shotsLeaveNothing()
    {
        QTemporaryDir shots;
        SimRun run({QStringLiteral("--meters"), QStringLiteral("sweep"), QStringLiteral("--shots"),
                    shots.path()});
        QVERIFY2(run.finish(), "it did not end");
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0,
                 qPrintable(endOf(run)));
        for (const char *page : {"mixer.png", "interface.png", "output.png"}) {
            QFile picture(shots.filePath(QLatin1String(page)));
            QVERIFY2(picture.open(QIODevice::ReadOnly), page);
            QVERIFY2(picture.read(8) == QByteArray("\x89PNG\r\n\x1a\n", 8) && picture.size() > 1000,
                     page);
        }
        QVERIFY2(run.leftInTmp().isEmpty(), qPrintable(endOf(run)));
    }

    // A termination signal once the window runs: the panel's handler quits
    // it (status 0, not killed), the window's geometry reaches the settings
    // folder on the way out (a process killed by the signal writes nothing
    // more), and the folder has gone after the store's end.
    void signalEndsAsThePanel_data()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void signalEndsAsThePanel()
    {
        QFETCH(int, number);
        SimRun run({});
        QTRY_VERIFY_WITH_TIMEOUT(!run.running() || (!run.settingsFile().isEmpty() &&
                                                    !viewLoadValue(run.settingsFile()).isEmpty()),
                                 kRunMs);
        if (!run.running()) {
            run.finish();
            QFAIL(qPrintable(QStringLiteral("it ended before its window ran: ") + endOf(run)));
        }
        const QString folder = QFileInfo(run.settingsFile()).path();
        FolderArrivals arrivals;
        QVERIFY(arrivals.watch(folder));
        QCOMPARE(::kill(run.pid(), number), 0);
        QVERIFY2(run.finish(), "it did not end");
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0,
                 qPrintable(endOf(run)));
        QVERIFY2(arrivals.names().contains(QStringLiteral("Kx-Tova.conf")),
                 qPrintable(QStringLiteral("arrived after the signal: [%1]; %2")
                                .arg(arrivals.names().join(QStringLiteral(", ")), endOf(run))));
        QVERIFY2(run.leftInTmp().isEmpty(), qPrintable(endOf(run)));
    }

    // A bad argument: status 2, the argument named, nothing in TMPDIR, also
    // for the ones found once the window runs.
    void badArgumentLeavesNothing_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("named");
        QTest::newRow("--input4x hdmi") << QStringList{"--input4x", "hdmi"} << "--input4x";
        QTest::newRow("--link 2_3") << QStringList{"--link", "2_3"} << "--link";
        QTest::newRow("--select pB_Nowhere")
            << QStringList{"--select", "pB_Nowhere"} << "--select";
    }
    void badArgumentLeavesNothing()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, named);
        SimRun run(arguments);
        QVERIFY2(run.finish(), "it did not end");
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 2,
                 qPrintable(endOf(run)));
        QVERIFY2(run.errors().contains(named), qPrintable(run.errors()));
        QVERIFY2(run.leftInTmp().isEmpty(), qPrintable(endOf(run)));
    }
};

QTEST_GUILESS_MAIN(PanelSimEndTest)
#include "tst_panelsimend.moc"
