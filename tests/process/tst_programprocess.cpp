// The one place the panel starts programs (ProgramProcess) and the web link
// handler over it: a program begins with the signal state the test program
// began with, from whichever thread and by either start, even while the test
// process ignores SIGPIPE and SIGXFSZ; one started from a thread that blocks
// the termination signals ends on them; the detached start reports a program
// it cannot run, leaves no child behind and puts the program in a session of
// its own, in the working directory asked for, reading the null device.
#include "processtree.h"
#include "programprocess.h"
#include "recordingtool.h"
#include "signalstate.h"
#include "threadsignals.h"
#include "weblinkopener.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <thread>

namespace {

constexpr int kWaitMs = 30000;

// Where a program is started from.
enum class From {
    MainThread,
    BlockingThread, // a thread that blocks the termination signals, as the panel's own
};

// Runs work on a thread of its own, there under TerminationSignalsBlocked
// when from says so, and waits for it (joined: ThreadSanitizer sees the
// hand-over, which QThread::wait makes inside Qt).
void runFrom(From from, const std::function<void()> &work)
{
    if (from == From::MainThread) {
        work();
        return;
    }
    std::thread thread([&work] {
        const TerminationSignalsBlocked blocked;
        work();
    });
    thread.join();
}

// Gone, or a zombie its new parent has not reaped yet.
bool ended(qint64 pid)
{
    ProcessTree::ProcStat stat;
    return !ProcessTree::readStat(QString::number(pid), &stat) || stat.state == 'Z';
}

// The session a process is in (/proc/<pid>/stat's sixth field); -1 when gone.
qint64 sessionOf(qint64 pid)
{
    const QList<QByteArray> fields = ProcessTree::statFields(QString::number(pid));
    return fields.size() > 3 ? fields[3].toLongLong() : -1;
}

// A step process whose hook blocks SIGUSR2: it must run after the start state.
class HookedProcess : public ProgramProcess
{
protected:
    void prepareChild() override
    {
        sigset_t usr2;
        sigemptyset(&usr2);
        sigaddset(&usr2, SIGUSR2);
        sigprocmask(SIG_BLOCK, &usr2, nullptr);
    }
};

} // namespace

class TestProgramProcess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startState_data();
    void startState();
    void notStarted_data();
    void notStarted();
    void startedAlone();
    void endsOnTermination_data();
    void endsOnTermination();
    void webLinks_data();
    void webLinks();

private:
    // Waits until the stand-ins have recorded count runs; false when fewer
    // came within the wait, or more.
    bool waitForRuns(int count) const;

    QTemporaryDir m_scratch;
    std::unique_ptr<RecordingTools> m_tools;
    QString m_recorder; // records its run and ends
    QString m_waiter;   // records its run, then waits for the release
    QList<qint64> m_started;
};

void TestProgramProcess::initTestCase()
{
    QVERIFY(programStartSignals.known);
    QVERIFY(m_scratch.isValid());
    const QString tools = m_scratch.filePath("tools");
    QVERIFY(QDir().mkpath(tools));
    m_tools.reset(new RecordingTools(tools));
    m_recorder = m_tools->make("recorder", RecordingTools::Then::RunReal, "/bin/true");
    m_waiter = m_tools->make("waiter", RecordingTools::Then::WaitForRelease);
    QVERIFY(!m_recorder.isEmpty() && !m_waiter.isEmpty());
}

void TestProgramProcess::init()
{
    m_tools->clear();
    m_started.clear();
}

// Nothing a test function started outlives it.
void TestProgramProcess::cleanup()
{
    m_tools->release();
    for (qint64 pid : qAsConst(m_started)) {
        if (!ended(pid))
            ::kill(pid_t(pid), SIGKILL);
    }
    for (qint64 pid : qAsConst(m_started))
        QTRY_VERIFY_WITH_TIMEOUT(ended(pid), kWaitMs);
}

bool TestProgramProcess::waitForRuns(int count) const
{
    QDeadlineTimer deadline(kWaitMs);
    while (m_tools->runs().size() < count && !deadline.hasExpired())
        QTest::qWait(10);
    return m_tools->runs().size() == count;
}

void TestProgramProcess::startState_data()
{
    QTest::addColumn<bool>("detached");
    QTest::addColumn<int>("from"); // From
    QTest::newRow("detached, main thread") << true << int(From::MainThread);
    QTest::newRow("detached, thread blocking TERM INT HUP") << true << int(From::BlockingThread);
    QTest::newRow("attached, main thread") << false << int(From::MainThread);
    QTest::newRow("attached, thread blocking TERM INT HUP") << false << int(From::BlockingThread);
}

// The test process ignores SIGPIPE and SIGXFSZ, the thread may block the
// termination signals: the program begins as the test program began, and an
// attached start's hook adds its own after that.
void TestProgramProcess::startState()
{
    QFETCH(bool, detached);
    QFETCH(int, from);

    const PipeAndFileSizeIgnored ignoredHere;
    bool finished = false;
    runFrom(From(from), [&] {
        if (detached) {
            const qint64 pid = ProgramProcess::startDetachedProgram(m_recorder, {}, QString());
            m_started << pid;
            finished = pid > 0;
            return;
        }
        HookedProcess process;
        process.start(m_recorder, QStringList());
        finished = process.waitForFinished(kWaitMs) && process.exitStatus() == QProcess::NormalExit;
    });
    QVERIFY(finished);
    QVERIFY(waitForRuns(1));
    const ToolRun run = m_tools->runs().first();
    QVERIFY(run.signalsRead);
    const quint64 blocked =
        programStartSignals.blocked | (detached ? 0 : SignalState::bit(SIGUSR2));
    QCOMPARE(SignalState::names(run.blocked), SignalState::names(blocked));
    QCOMPARE(SignalState::names(run.ignored), SignalState::names(programStartSignals.ignored));
}

void TestProgramProcess::notStarted_data()
{
    QTest::addColumn<QString>("program"); // in the scratch folder unless absolute
    QTest::addColumn<QString>("directory");

    QTest::newRow("no such program") << "tools/no-such-program" << QString();
    QTest::newRow("not executable") << "tools/plain" << QString();
    QTest::newRow("a folder") << "tools" << QString();
    QTest::newRow("not an absolute path") << "sh" << QString();
    QTest::newRow("no such working directory") << "tools/recorder" << "no-such-folder";
}

// Reported as not started, at once, and nothing is left behind.
void TestProgramProcess::notStarted()
{
    QFETCH(QString, program);
    QFETCH(QString, directory);

    QFile plain(m_scratch.filePath("tools/plain"));
    QVERIFY(plain.open(QIODevice::WriteOnly | QIODevice::Truncate));
    plain.write("#!/bin/sh\nexit 0\n");
    plain.close();
    const QString path = program == "sh" ? program : m_scratch.filePath(program);
    const QString folder = directory.isEmpty() ? QString() : m_scratch.filePath(directory);
    QCOMPARE(ProgramProcess::startDetachedProgram(path, {}, folder), qint64(0));
    QVERIFY(m_tools->runs().isEmpty());
    QCOMPARE(ProcessTree::descendantsOf(::getpid()), QList<pid_t>());
}

// A program with a working directory of its own, while the test's standard
// input is a file: it runs in that directory, reads the null device, is in a
// session of its own and no child of the test's, and nothing of the start
// is left as a zombie.
void TestProgramProcess::startedAlone()
{
    const QString folder = m_scratch.filePath("work dir");
    QVERIFY(QDir().mkpath(folder));
    const QString inputPath = m_scratch.filePath("input");
    QFile input(inputPath);
    QVERIFY(input.open(QIODevice::WriteOnly | QIODevice::Truncate));
    input.close();

    const int savedInput = ::dup(STDIN_FILENO);
    QVERIFY(savedInput >= 0);
    const int file = ::open(QFile::encodeName(inputPath).constData(), O_RDONLY);
    QVERIFY(file >= 0);
    ::dup2(file, STDIN_FILENO);
    ::close(file);
    const qint64 pid =
        ProgramProcess::startDetachedProgram(m_waiter, {"one", "two words", ""}, folder);
    ::dup2(savedInput, STDIN_FILENO);
    ::close(savedInput);
    m_started << pid;
    QVERIFY(pid > 0);

    QVERIFY(waitForRuns(1));
    const ToolRun run = m_tools->runs().first();
    QCOMPARE(run.program, m_waiter);
    QCOMPARE(run.arguments, (QStringList{"one", "two words", ""}));
    QCOMPARE(run.directory, folder);
    QCOMPARE(run.input, QStringLiteral("/dev/null"));
    QVERIFY(!ended(pid));
    ProcessTree::ProcStat stat;
    QVERIFY(ProcessTree::readStat(QString::number(pid), &stat));
    QVERIFY(stat.parent != ::getpid());
    QVERIFY(sessionOf(pid) > 0);
    QVERIFY(sessionOf(pid) != qint64(::getsid(0)));
    // No child at all: the one between was reaped, the program is not ours.
    QCOMPARE(ProcessTree::descendantsOf(::getpid()), QList<pid_t>());
    int status = 0;
    QCOMPARE(::waitpid(-1, &status, WNOHANG), pid_t(-1));
    QCOMPARE(errno, ECHILD);

    m_tools->release();
    QTRY_VERIFY_WITH_TIMEOUT(ended(pid), kWaitMs);
}

void TestProgramProcess::endsOnTermination_data()
{
    QTest::addColumn<int>("from"); // From
    QTest::addColumn<int>("signal");
    for (const int number : kTerminationSignals) {
        const QByteArray name = sigabbrev_np(number);
        QTest::newRow(("main thread, SIG" + name).constData()) << int(From::MainThread) << number;
        QTest::newRow(("thread blocking TERM INT HUP, SIG" + name).constData())
            << int(From::BlockingThread) << number;
    }
}

// A logout, a shutdown or Ctrl+C ends the program, wherever it was started
// from: the signal really sent, its end waited for.
void TestProgramProcess::endsOnTermination()
{
    QFETCH(int, from);
    QFETCH(int, signal);
    if ((programStartSignals.blocked | programStartSignals.ignored) & SignalState::bit(signal))
        QSKIP("The test program began with this signal blocked or ignored: what it starts "
              "rightly begins so too.");

    qint64 pid = 0;
    runFrom(From(from), [&] {
        pid = ProgramProcess::startDetachedProgram("/bin/sleep", {"60"}, QString());
    });
    m_started << pid;
    QVERIFY(pid > 0);
    // Asleep: the program runs, not the start's own code.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid))
                                 .endsWith("/sleep"),
                             kWaitMs);
    QCOMPARE(::kill(pid_t(pid), signal), 0);
    QTRY_VERIFY_WITH_TIMEOUT(ended(pid), kWaitMs);
}

void TestProgramProcess::webLinks_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::newRow("https") << QUrl("https://www.example.com/product/kx-tova/top?a=b c");
    QTest::newRow("http") << QUrl("http://www.example.com/news");
}

// A link opened as the panel opens it, with the panel's handler in place and
// xdg-open a stand-in on PATH: the stand-in gets the link and the test
// program's start state, though the test process ignores SIGPIPE and
// SIGXFSZ.
void TestProgramProcess::webLinks()
{
    QFETCH(QUrl, url);

    const QString bin = m_scratch.filePath("bin");
    QVERIFY(QDir().mkpath(bin));
    RecordingTools opener(bin);
    opener.clear();
    const QString standIn = opener.make("xdg-open", RecordingTools::Then::RunReal, "/bin/true");
    QVERIFY(!standIn.isEmpty());
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin) + ":/usr/bin:/bin");

    const PipeAndFileSizeIgnored ignoredHere;
    {
        const WebLinkOpener links;
        QVERIFY(QDesktopServices::openUrl(url));
    }
    qputenv("PATH", path);
    QTRY_COMPARE_WITH_TIMEOUT(opener.runs().size(), 1, kWaitMs);
    const ToolRun run = opener.runs().first();
    QCOMPARE(run.program, standIn);
    QCOMPARE(run.arguments, QStringList{url.toString(QUrl::FullyEncoded)});
    QCOMPARE(run.input, QStringLiteral("/dev/null"));
    QVERIFY(run.signalsRead);
    QCOMPARE(SignalState::names(run.blocked), SignalState::names(programStartSignals.blocked));
    QCOMPARE(SignalState::names(run.ignored), SignalState::names(programStartSignals.ignored));

    // Without xdg-open the link is named, and nothing else happens.
    opener.clear();
    QVERIFY(QFile::remove(standIn));
    qputenv("PATH", QFile::encodeName(bin));
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable("Cannot open " + url.toDisplayString() +
                                    ": xdg-open could not be started"));
    {
        const WebLinkOpener links;
        QVERIFY(QDesktopServices::openUrl(url));
    }
    qputenv("PATH", path);
    QVERIFY(opener.runs().isEmpty());
}

QTEST_MAIN(TestProgramProcess)
#include "tst_programprocess.moc"
