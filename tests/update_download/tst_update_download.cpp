// The update-file download: one row per case against the loopback HTTPS
// server, each checking the order of the worker's reports, the error box, the
// download directory, the download window, the saved bytes and how the
// chain's first tool was started (a recording script stands in for it).
#include "errorboxresponder.h"
#include "loopbackhttpsserver.h"
#include "messagelog.h"
#include "recordingtool.h"
#include "testcertificates.h"
#include "updatefixtures.h"
#include "updateprobe.h"
#include "updatesoftware.h"
#include "visiblewindows.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>

#include <csignal>
#include <limits>
#include <memory>

namespace {

// Upper bound in milliseconds for the waits in these tests; it also becomes the inactivity limit
// of each row that is not meant to stall, so only the stall row can trip the 300 ms limit.
constexpr int kWaitMs = 20000;

// Where a row's address points.
enum class Host { Trusted, Untrusted, Refused, Literal };
// How the trusted server answers the row's path.
enum class Serve { Body, Chunked, Stall, Nothing };
// What the row does to its surroundings or during the transfer.
enum class Setup { None, NoTempDir, ShortWrite, MissingTool, Cancel, CloseAll, SizeBound };
// The tool the row must have started.
enum class Tool { None, Archive, Image };

// Deterministic filler: byte i is (i * 131 + 7) mod 256, so bytes(3) is 7, 138, 13. Rows compare
// the saved file against the same bytes.
QByteArray bytes(int size)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 131 + 7) & 0xff);
    return data;
}

// An archive of about size bytes, which passes the listing check.
QByteArray archiveOf(int size)
{
    // One entry holding size bytes, so the archive is size bytes plus the archive's own headers.
    return buildZip({{QStringLiteral("Kx-Tova_211.dmg"), bytes(size)}});
}

// Passed with each download request in these tests.
const UpdateRelease kPanel{UpdateRelease::Kind::Panel, "2.11", "2.10 0039"};

} // namespace

// One trusted and one untrusted loopback server live for the whole run, while reports, error-box
// answers, tool recordings and the temporary directory are reset before each test function.
class TestUpdateDownload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void download_data();
    void download();
    void secondRequestWhileBusy();
    void progressValues();
    void checkerDeletedWhileDownloading();

private:
    // Waits until the checker's information request (served 404 below) is answered, so downloads
    // start from a settled checker; returns null on timeout, which callers turn into a failure
    // with QVERIFY.
    std::unique_ptr<UpdateSoftware> makeChecker(const UpdateConfiguration &config);
    // Logs the worker's reports in the order they reach this thread.
    void logReports(UpdateSoftware &checker);
    // Everything the update thread has queued so far has been handled here.
    void settle(UpdateSoftware &checker);
    // Sorted, with hidden entries, so a dot-named download directory is still counted.
    QStringList downloadDirectories() const;

    TestCertificates m_certificates;
    std::unique_ptr<LoopbackHttpsServer> m_server;
    std::unique_ptr<LoopbackHttpsServer> m_untrustedServer;
    QTemporaryDir m_scratch;
    QString m_tmp; // TMPDIR of the panel's download directories
    std::unique_ptr<RecordingTools> m_tools;
    QString m_recorder;
    std::unique_ptr<MessageLog> m_messages;
    // Reports in arrival order; back-to-back progress reports collapse into one entry.
    QStringList m_reports;
    // Set from the "started" handler: the download window existed and was visible then.
    bool m_windowAtStart = false;
    // Set from the "started" handler: the cancel button was disabled and the progress bar's value
    // was -1.
    bool m_cancelDisabledAtStart = false;
    // Starts true so the check that the window was gone holds only if the "finished" handler ran
    // and found no window.
    bool m_windowAfterEnd = true;
    // Answers error boxes; its answered count is checked against the row's error column.
    ErrorBoxResponder m_responder;
};

void TestUpdateDownload::initTestCase()
{
    // The CA is trusted before either server starts, so only the server given the trusted
    // certificate should pass verification.
    QVERIFY2(m_certificates.make(), qPrintable(m_certificates.error()));
    TestCertificates::trustCa(m_certificates.ca());
    m_server.reset(new LoopbackHttpsServer(m_certificates.trusted()));
    m_untrustedServer.reset(new LoopbackHttpsServer(m_certificates.untrusted()));
    QVERIFY(m_server->start());
    QVERIFY(m_untrustedServer->start());
    // The information request of each checker gets this answer; nothing here needs an update to be
    // offered.
    m_server->serveBody("/info", 404, "none");

    QVERIFY(m_scratch.isValid());
    m_tmp = m_scratch.filePath("tmp");
    QVERIFY(QDir().mkpath(m_tmp));
    QVERIFY(QDir().mkpath(m_scratch.filePath("tools")));
    // Set before any checker exists, so the download directories land under the scratch directory.
    qputenv("TMPDIR", QFile::encodeName(m_tmp));
    m_tools.reset(new RecordingTools(m_scratch.filePath("tools")));
    // Stands in for both unpack tools; it keeps running until release(), so the chain's step is
    // still running while a test inspects it.
    m_recorder = m_tools->make("recorder", RecordingTools::Then::WaitForRelease);
    QVERIFY(!m_recorder.isEmpty());
}

void TestUpdateDownload::init()
{
    // Fixed locale, so any locale-formatted text the checker shows is the same on each machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_reports.clear();
    m_responder.answered = 0;
    m_windowAtStart = false;
    m_cancelDisabledAtStart = false;
    m_windowAfterEnd = true;
    m_tools->clear();
    // Emptied so downloadDirectories() sees only this test's directories.
    QDir(m_tmp).removeRecursively();
    QDir().mkpath(m_tmp);
    // Set again because the NoTempDir row points TMPDIR at /proc, and a failed check in download()
    // returns before its own restore.
    qputenv("TMPDIR", QFile::encodeName(m_tmp));
    m_messages.reset(new MessageLog);
}

void TestUpdateDownload::cleanup()
{
    // Lets a recorder still waiting from this test end.
    m_tools->release();
    // The checker is local to the test function and already destroyed here, so the responder must
    // not keep its address.
    m_responder.checker = nullptr;
    KX_VERIFY_QUIET_END(m_messages);
}

void TestUpdateDownload::cleanupTestCase()
{
    // The servers are stopped before the application object goes away.
    m_server.reset();
    m_untrustedServer.reset();
}

std::unique_ptr<UpdateSoftware> TestUpdateDownload::makeChecker(const UpdateConfiguration &config)
{
    auto checker = std::make_unique<UpdateSoftware>(config);
    // The watch is set up before any event loop runs, so the information reply cannot arrive
    // unseen.
    auto watch = UpdateProbe::watchInformationReply(*checker);
    if (!watch->waitHandlingEvents(kWaitMs))
        return nullptr;
    QCoreApplication::processEvents();
    // Hooked up only after the information reply, so m_reports holds just the download's reports.
    logReports(*checker);
    m_responder.checker = checker.get();
    return checker;
}

void TestUpdateDownload::logReports(UpdateSoftware &checker)
{
    // The worker sends its reports from the update thread; with this object as context the lambdas
    // below run on this thread.
    UpdateInformation *worker = &UpdateProbe::worker(checker);
    UpdateSoftware *c = &checker;
    connect(worker, &UpdateInformation::startedDownloadFile, this, [this, c] {
        m_reports << "started";
        // Both checks read the window at the moment "started" is handled here, not when the worker
        // sent it.
        m_windowAtStart =
            UpdateProbe::downloadWindow(*c) && UpdateProbe::downloadWindow(*c)->isVisible();
        m_cancelDisabledAtStart = UpdateProbe::cancelButton(*c) &&
                                  !UpdateProbe::cancelButton(*c)->isEnabled() &&
                                  UpdateProbe::progressBar(*c)->value() == -1;
    });
    connect(worker, &UpdateInformation::progressValueChanged, this, [this](int) {
        // Only a run of progress reports collapses; a progress report after "finished" adds a new
        // entry and fails the order check in download().
        if (m_reports.isEmpty() || m_reports.last() != "progress")
            m_reports << "progress";
    });
    connect(worker, &UpdateInformation::finishedDownloadFile, this, [this, c] {
        m_reports << "finished";
        // The download window must already be gone when "finished" is handled; download() requires
        // this to be false.
        m_windowAfterEnd = UpdateProbe::downloadWindow(*c) != nullptr;
    });
    connect(worker, &UpdateInformation::errorDownloadFile, this, [this] { m_reports << "error"; });
}

void TestUpdateDownload::settle(UpdateSoftware &checker)
{
    // An empty job run on the update thread and waited for: everything queued there before it has
    // run, including signals it sent to this thread.
    UpdateProbe::onUpdateThreadAndWait(checker, [] {});
    QCoreApplication::processEvents();
    // The first pass delivers what the update thread sent here; the second handles what those
    // handlers posted in turn.
    QCoreApplication::processEvents();
}

QStringList TestUpdateDownload::downloadDirectories() const
{
    return QDir(m_tmp).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// ---------------------------------------------------------------------------

void TestUpdateDownload::download_data()
{
    // Enum columns are stored as int and cast back in download().
    QTest::addColumn<int>("host");     // Host
    QTest::addColumn<QString>("path"); // or the whole address for Host::Literal
    QTest::addColumn<int>("serve");    // Serve
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("setup"); // Setup
    QTest::addColumn<bool>("error");
    QTest::addColumn<QString>("saved"); // file name in the new directory, "" none
    QTest::addColumn<int>("tool");      // Tool
    auto row = [](const char *tag, Host host, const char *path, Serve serve, int status,
                  const QByteArray &body, Setup setup, bool error, const char *saved, Tool tool) {
        QTest::newRow(tag) << int(host) << QString(path) << int(serve) << status << body
                           << int(setup) << error << QString(saved) << int(tool);
    };
    // One 200000-byte archive, shared by the rows that need a large valid download.
    const QByteArray file = archiveOf(200000);

    // With a length and a .zip ending: saved as temp.zip and handed to the archive tool.
    row("with a length", Host::Trusted, "/Kx-Tova_211.zip", Serve::Body, 200, file, Setup::None,
        false, "temp.zip", Tool::Archive);
    // Without a length: the body still arrives whole, 100-byte pieces 1 ms apart.
    row("chunked without a length", Host::Trusted, "/chunked.zip", Serve::Chunked, 200,
        archiveOf(3000), Setup::None, false, "temp.zip", Tool::Archive);
    // Saved as temp.exe, it leaves no archive to unpack.
    row("EXE ending", Host::Trusted, "/Setup.EXE", Serve::Body, 200, file, Setup::None, true, "",
        Tool::None);
    // The ending matches regardless of case: saved as temp.dmg and handed to the image tool.
    row("DMG ending", Host::Trusted, "/kx-tova_firmware.DMG", Serve::Body, 200, file, Setup::None,
        false, "temp.dmg", Tool::Image);
    // The address ends in a query rather than .dmg, so it is saved and unpacked as an archive.
    row("dmg with a query", Host::Trusted, "/kx-tova_firmware.dmg?x=1", Serve::Body, 200, file,
        Setup::None, false, "temp.zip", Tool::Archive);
    row("404", Host::Trusted, "/missing.zip", Serve::Body, 404, "Not here", Setup::None, true, "",
        Tool::None);
    // No server listens on that port, so the connection is refused.
    row("refused", Host::Refused, "/x.zip", Serve::Nothing, 0, "", Setup::None, true, "",
        Tool::None);
    row("empty body", Host::Trusted, "/empty.zip", Serve::Body, 200, "", Setup::None, true, "",
        Tool::None);
    // The server never answers; the row's 300 ms inactivity limit ends the transfer.
    row("stall past the limit", Host::Trusted, "/stall.zip", Serve::Stall, 0, "", Setup::None, true,
        "", Tool::None);
    // The server's certificate fails verification, so the transfer ends in an error.
    row("untrusted certificate", Host::Untrusted, "/x.zip", Serve::Nothing, 0, "", Setup::None,
        true, "", Tool::None);
    // %1 becomes the trusted server's port, so a request would reach a live server; download()
    // checks that none arrived.
    row("http", Host::Literal, "http://127.0.0.1:%1/x.zip", Serve::Nothing, 0, "", Setup::None,
        true, "", Tool::None);
    row("file", Host::Literal, "file:///etc/hostname", Serve::Nothing, 0, "", Setup::None, true, "",
        Tool::None);
    row("data", Host::Literal,
        "data:application/zip;base64,UEsFBgAAAAAAAAAAAAAAAAAAAAAAAA==", Serve::Nothing, 0, "",
        Setup::None, true, "", Tool::None);
    row("empty address", Host::Literal, "", Serve::Nothing, 0, "", Setup::None, true, "",
        Tool::None);
    // 4000 bytes in 100-byte pieces 100 ms apart take about 4 s, long enough to cancel midway; no
    // error box is expected.
    row("cancel", Host::Trusted, "/slow.zip", Serve::Chunked, 200, bytes(4000), Setup::Cancel,
        false, "", Tool::None);
    // Like cancel, but through closeAll(), which must leave the check state at software.
    row("closeAll", Host::Trusted, "/slow.zip", Serve::Chunked, 200, bytes(4000), Setup::CloseAll,
        false, "", Tool::None);
    // Every failure removes the download's folder.
    row("tool cannot start", Host::Trusted, "/Kx-Tova_211.zip", Serve::Body, 200, file,
        Setup::MissingTool, true, "", Tool::None);
    // TMPDIR is switched to /proc after the checker is built.
    row("no temporary directory", Host::Trusted, "/Kx-Tova_211.zip", Serve::Body, 200, file,
        Setup::NoTempDir, true, "", Tool::None);
    // The file-size limit is set below the archive's 200000 bytes, so writing fails partway.
    row("short write", Host::Trusted, "/Kx-Tova_211.zip", Serve::Body, 200, file, Setup::ShortWrite,
        true, "", Tool::None);
    // Stopped inside a piece's arrival, a while after the last progress
    // report: the network layer's report of that piece must not follow the
    // end.
    row("past the size bound while arriving", Host::Trusted, "/growing.zip", Serve::Chunked, 200,
        bytes(1000), Setup::SizeBound, true, "", Tool::None);
}

void TestUpdateDownload::download()
{
    QFETCH(int, host);
    QFETCH(QString, path);
    QFETCH(int, serve);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(int, setup);
    QFETCH(bool, error);
    QFETCH(QString, saved);
    QFETCH(int, tool);

    switch (Serve(serve)) {
    case Serve::Body:
        m_server->serveBody(path, status, body);
        break;
    case Serve::Chunked:
        // The cancel rows take about 4 s if nobody stops them; the size
        // bound row's pieces come further apart than the network layer's
        // progress reports (100 ms).
        m_server->serveSlowChunked(path, body, 100,
                                   Setup(setup) == Setup::None        ? 1
                                   : Setup(setup) == Setup::SizeBound ? 150
                                                                      : 100);
        break;
    case Serve::Stall:
        m_server->serveStall(path);
        break;
    case Serve::Nothing:
        break;
    }
    QString url;
    switch (Host(host)) {
    case Host::Trusted:
        url = m_server->url(path);
        break;
    case Host::Untrusted:
        url = m_untrustedServer->url(path);
        break;
    case Host::Refused:
        // An unused loopback port, so nothing is listening there.
        url = QStringLiteral("https://127.0.0.1:%1%2").arg(unusedLoopbackPort()).arg(path);
        break;
    case Host::Literal:
        // Only the http row holds %1; the other literal addresses are used as written.
        url = path.contains("%1") ? path.arg(m_server->port()) : path;
        break;
    }

    UpdateConfiguration config;
    config.informationUrl = m_server->url("/info");
    config.tools.unpackArchive.program = m_recorder;
    config.tools.unpackImage.program = m_recorder;
    config.downloadInactivityMs = 300;
    if (Serve(serve) != Serve::Stall)
        config.downloadInactivityMs = kWaitMs;
    if (Setup(setup) == Setup::MissingTool)
        config.tools.unpackArchive.program = m_scratch.filePath("tools/no-such-unzip");
    if (Setup(setup) == Setup::SizeBound)
        config.maxDownloadBytes = 250;
    auto checker = makeChecker(config);
    QVERIFY(checker);
    // Taken after the information request, so the count below covers only this download.
    const int requestsBefore = m_server->requests().size() + m_untrustedServer->requests().size();

    // A temporary directory where nothing can be made, not even by root.
    if (Setup(setup) == Setup::NoTempDir)
        qputenv("TMPDIR", "/proc");
    struct rlimit oldLimit;
    // Saved so the limit can be restored after the transfer.
    getrlimit(RLIMIT_FSIZE, &oldLimit);
    if (Setup(setup) == Setup::ShortWrite) {
        // A disk that fills after 64 KiB: writes beyond it fail.
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = oldLimit;
        small.rlim_cur = 65536;
        // 65536 bytes, well under the 200000-byte archive, so the write fails partway.
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    }

    // Set to software before the request, so the final state shows whether the download moved it
    // to done.
    UpdateProbe::setCheckState(*checker, CHECK_STATE_SOFTWARE);
    // Starts the download the way the panel would, by emitting the checker's signal.
    emit checker->readiedDownloadFile(url, kPanel);

    if (Setup(setup) == Setup::Cancel || Setup(setup) == Setup::CloseAll) {
        // Usable after the first progress report.
        QTRY_VERIFY_WITH_TIMEOUT(UpdateProbe::cancelButton(*checker) &&
                                     UpdateProbe::cancelButton(*checker)->isEnabled(),
                                 kWaitMs);
        if (Setup(setup) == Setup::Cancel)
            UpdateProbe::cancelButton(*checker)->click();
        else
            checker->closeAll();
    }
    // The end comes first in each case; the error box and the tool follow it.
    QTRY_VERIFY_WITH_TIMEOUT(m_reports.contains("finished"), kWaitMs);
    if (error)
        QTRY_VERIFY2_WITH_TIMEOUT(m_responder.answered == 1, qPrintable(m_reports.join(' ')),
                                  kWaitMs);
    if (Tool(tool) != Tool::None)
        QTRY_COMPARE_WITH_TIMEOUT(m_tools->runs().size(), 1, kWaitMs);
    // Restored before the checks below, since a failing check returns early and would leave the
    // limit or /proc in place for later tests.
    setrlimit(RLIMIT_FSIZE, &oldLimit);
    qputenv("TMPDIR", QFile::encodeName(m_tmp));

    // What the first tool (if any) does afterwards is the hand-off's part:
    // its end reaches nothing here.
    UpdateProbe::detachChain(*checker);
    m_tools->release();
    // The step is over before the reports are compared, so no late report is missed.
    QTRY_VERIFY_WITH_TIMEOUT(!UpdateProbe::stepRunning(*checker), kWaitMs);
    settle(*checker);

    // The reports: the window opened, the end came first, at most one error
    // after it, nothing after that.
    QStringList expected{"started"};
    if (m_reports.contains("progress"))
        expected << "progress";
    expected << "finished";
    if (error)
        expected << "error";
    QCOMPARE(m_reports, expected);
    QCOMPARE(m_responder.answered, error ? 1 : 0);
    QVERIFY(m_windowAtStart);
    QVERIFY(m_cancelDisabledAtStart);
    QVERIFY(!m_windowAfterEnd);
    QVERIFY(!UpdateProbe::downloadWindow(*checker));
    const int state = UpdateProbe::checkState(*checker);
    // Errors and cancel end in done; a success and closeAll leave the state at software.
    QCOMPARE(state,
             error || Setup(setup) == Setup::Cancel ? CHECK_STATE_DONE : CHECK_STATE_SOFTWARE);

    // Addresses that are not https were never requested.
    const int requests =
        m_server->requests().size() + m_untrustedServer->requests().size() - requestsBefore;
    // For the http row, a request would have reached the trusted server and shown up in this
    // count.
    if (Host(host) == Host::Literal || Host(host) == Host::Refused)
        QCOMPARE(requests, 0);

    // The directory with the saved bytes, and the volumes root of an image.
    QStringList directories = downloadDirectories();
    // The image tool's volumes root sits beside the download directory, so it is counted apart
    // from it.
    QStringList roots = directories.filter(QRegularExpression("^kx-tova-volumes-"));
    for (const QString &root : roots)
        directories.removeAll(root);
    QCOMPARE(roots.size(), Tool(tool) == Tool::Image ? 1 : 0);
    if (saved.isEmpty()) {
        QVERIFY2(directories.isEmpty(), qPrintable(directories.join(", ")));
    } else {
        QCOMPARE(directories.size(), 1);
        const QDir directory(QDir(m_tmp).filePath(directories.first()));
        QCOMPARE(directory.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{saved});
        // Neither group nor others may read the download directory.
        QCOMPARE(QFileInfo(directory.path()).permissions() & (QFile::ReadOther | QFile::ReadGroup),
                 QFile::Permissions());
        QFile file(directory.filePath(saved));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll() == body);
        // The checker leaves the process's working directory in the download directory.
        QCOMPARE(QDir::currentPath(), directory.path());

        // The first tool, as the recording script saw it.
        const QList<ToolRun> runs = m_tools->runs();
        QCOMPARE(runs.size(), Tool(tool) == Tool::None ? 0 : 1);
        if (Tool(tool) == Tool::Archive) {
            QCOMPARE(runs[0].program, m_recorder);
            // A bare file name, which works because the tool runs in the download directory with
            // /dev/null as input.
            QCOMPARE(runs[0].arguments, (QStringList{"-qq", "-n", "temp.zip"}));
            QCOMPARE(runs[0].directory, directory.path());
            QCOMPARE(runs[0].input, QStringLiteral("/dev/null"));
        } else if (Tool(tool) == Tool::Image) {
            const QString root = QDir(m_tmp).filePath(roots.first());
            QCOMPARE(runs[0].program, m_recorder);
            QCOMPARE(runs[0].arguments,
                     (QStringList{"-qq", "-n", directory.filePath("temp.dmg"), "-d", root}));
            QCOMPARE(runs[0].directory, directory.path());
            QCOMPARE(runs[0].input, QStringLiteral("/dev/null"));
            QCOMPARE(QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                     QStringList());
            QCOMPARE(QFileInfo(root).permissions() & (QFile::ReadOther | QFile::ReadGroup),
                     QFile::Permissions());
        }
    }
}

void TestUpdateDownload::secondRequestWhileBusy()
{
    // 3000 bytes in 100-byte pieces 50 ms apart, about 1.5 s, so the second request arrives during
    // the transfer.
    m_server->serveSlowChunked("/busy.zip", archiveOf(3000), 100, 50);
    m_server->serveBody("/other.zip", 200, bytes(100));
    UpdateConfiguration config;
    config.informationUrl = m_server->url("/info");
    config.tools.unpackArchive.program = m_recorder;
    auto checker = makeChecker(config);
    QVERIFY(checker);

    emit checker->readiedDownloadFile(m_server->url("/busy.zip"), kPanel);
    // A progress report means the transfer is running before the second request is sent.
    QTRY_VERIFY_WITH_TIMEOUT(m_reports.contains("progress"), kWaitMs);
    // A second request while the transfer runs: the error box alone.
    emit checker->readiedDownloadFile(m_server->url("/other.zip"), kPanel);
    QTRY_COMPARE_WITH_TIMEOUT(m_responder.answered, 1, kWaitMs);
    // The refused request leaves the first transfer's window open.
    QVERIFY(UpdateProbe::downloadWindow(*checker));
    // The first transfer may report on while the box is answered.
    QStringList seen = m_reports;
    seen.removeAll("progress");
    QCOMPARE(seen, (QStringList{"started", "error"}));
    // At least one progress report came before the refusal's error.
    QVERIFY(m_reports.indexOf("progress") < m_reports.indexOf("error"));

    // The first one runs on to its tool; a request while the tool runs is
    // refused the same way, and the tool goes on.
    QTRY_COMPARE_WITH_TIMEOUT(m_tools->runs().size(), 1, kWaitMs);
    emit checker->readiedDownloadFile(m_server->url("/other.zip"), kPanel);
    QTRY_COMPARE_WITH_TIMEOUT(m_responder.answered, 2, kWaitMs);
    // The refusal does not stop the running tool.
    QVERIFY(UpdateProbe::stepRunning(*checker));
    UpdateProbe::detachChain(*checker);
    m_tools->release();
    QTRY_VERIFY_WITH_TIMEOUT(!UpdateProbe::stepRunning(*checker), kWaitMs);
    settle(*checker);
    QCOMPARE(m_reports.filter("error").size(), 2);
    QCOMPARE(m_reports.filter("finished").size(), 1);
    QCOMPARE(m_tools->runs().size(), 1);
    for (const auto &request : m_server->requests())
        QVERIFY(request.target != "/other.zip");
}

void TestUpdateDownload::progressValues()
{
    // The worker's percentages in 64-bit arithmetic, the unknown length and
    // the report of no total; the size bound out of the way.
    UpdateConfiguration config;
    config.informationUrl = m_server->url("/info");
    // Keeps the size bound from ending the transfer over these made-up totals.
    config.maxDownloadBytes = std::numeric_limits<qint64>::max();
    auto checker = makeChecker(config);
    QVERIFY(checker);
    UpdateInformation *worker = &UpdateProbe::worker(*checker);
    QList<int> values;
    connect(worker, &UpdateInformation::progressValueChanged, this,
            [&values](int value) { values << value; });
    // Called directly on the update thread, the worker's own thread, so each report is computed as
    // the network layer's would be.
    UpdateProbe::onUpdateThreadAndWait(*checker, [worker] {
        QMetaObject::invokeMethod(worker, "replyDownloadProgress", Qt::DirectConnection,
                                  Q_ARG(qint64, 512), Q_ARG(qint64, 1024));
        QMetaObject::invokeMethod(worker, "replyDownloadProgress", Qt::DirectConnection,
                                  Q_ARG(qint64, 1), Q_ARG(qint64, 3));
        QMetaObject::invokeMethod(worker, "replyDownloadProgress", Qt::DirectConnection,
                                  Q_ARG(qint64, 100), Q_ARG(qint64, 0));
        QMetaObject::invokeMethod(worker, "replyDownloadProgress", Qt::DirectConnection,
                                  Q_ARG(qint64, 7), Q_ARG(qint64, -1));
        const qint64 big = qint64(1) << 40;
        QMetaObject::invokeMethod(worker, "replyDownloadProgress", Qt::DirectConnection,
                                  Q_ARG(qint64, big / 4 * 3), Q_ARG(qint64, big));
    });
    settle(*checker);
    // Five reports give four values: 512 of 1024 is 50, 1 of 3 truncates to 33, and 3/4 of 2^40 is
    // 75, where 2^40 times 100 needs 64 bits.
    QCOMPARE(values, (QList<int>{50, 33, -700, 75}));
}

void TestUpdateDownload::checkerDeletedWhileDownloading()
{
    // The panel closing in the middle of a transfer: the download window,
    // the transfer and its inactivity timer go with the checker.
    m_server->serveSlowChunked("/closing.zip", bytes(4000), 100, 100);
    UpdateConfiguration config;
    config.informationUrl = m_server->url("/info");
    auto checker = makeChecker(config);
    QVERIFY(checker);
    emit checker->readiedDownloadFile(m_server->url("/closing.zip"), kPanel);
    QTRY_VERIFY_WITH_TIMEOUT(m_reports.contains("progress"), kWaitMs);

    UpdateInformation *worker = &UpdateProbe::worker(*checker);
    // QPointer turns null once its object is destroyed, so the checks after reset() show what went
    // with the checker.
    QPointer<QObject> transfer;
    QPointer<QObject> timer;
    // Read on the update thread, where the worker keeps its transfer and timer.
    UpdateProbe::onUpdateThreadAndWait(*checker, [&] {
        transfer = UpdateProbe::downloadReply(*worker);
        timer = UpdateProbe::downloadTimer(*worker);
    });
    QVERIFY(transfer);
    QVERIFY(timer);
    QPointer<QWidget> window = UpdateProbe::downloadWindow(*checker);
    QVERIFY(window);

    // All three must be gone by the time reset() returns, with no event pass in between.
    checker.reset();
    QVERIFY(!window);
    QVERIFY(!transfer);
    QVERIFY(!timer);
}

QTEST_MAIN(TestUpdateDownload)
#include "tst_update_download.moc"
