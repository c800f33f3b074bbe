// The hand-off after an update download, with the real unzip and mv behind
// recording stand-ins: the firmware road and the installer road with every
// program and argument, the failures (each one error box, nothing opened, no
// quit, and the next download fine), the whole way from the served
// information file, and a process whose real event loop ends after it. Every
// program the chain starts begins with the signal state the test program
// (or the panel process) began with.
#include "handofffixture.h"
#include "archivelisting.h"
#include "errorboxresponder.h"
#include "loopbackhttpsserver.h"
#include "messagelog.h"
#include "testcertificates.h"
#include "updatefixtures.h"
#include "signalstate.h"
#include "updateprobe.h"
#include "updatesoftware.h"
#include "visiblewindows.h"

#include <QDir>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QProcess>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <memory>

namespace {

// The bound on each wait for the chain, the server or a child process. processQuitsAfterHandoff
// doubles it for the child's own run.
constexpr int kWaitMs = 30000;

// Some kilobytes standing for a package.
QByteArray bytesOf(const char *text)
{
    // For example, "package" (7 bytes) becomes 1400 bytes.
    return QByteArray(text).repeated(200);
}

// What the test downloads are announced as.
const UpdateRelease kPanel{UpdateRelease::Kind::Panel, "2.11", "2.10 0039"};
// The fixture signs with "panel" 2.11 and "firmware" 1.20 by default, so downloads announced with
// these releases hand off unless a row signs otherwise.
const UpdateRelease kFirmware{UpdateRelease::Kind::Firmware, "1.20", "1.10"};

// How a failure row breaks the chain.
enum class Break {
    // With None, nothing is armed and the body alone must be refused. With NoKey, the checker gets
    // an empty public key.
    None,
    CrashArchive,
    CrashImage,
    CrashVolume,
    CrashPackage,
    MissingMv,
    MissingOpener,
    HangVolume,
    NoKey
};

// Starts its child as a desktop or a shell might start the panel: with
// exactly the signals `blocked` blocked and, of SIGPIPE and SIGXFSZ, exactly
// those of `ignored` ignored.
class StartedWithSignals : public QProcess
{
public:
    // Both are masks built with SignalState::bit.
    StartedWithSignals(quint64 blocked, quint64 ignored) : m_blocked(blocked), m_ignored(ignored) {}

protected:
    // QProcess calls this in the child before exec. Only SIGPIPE and SIGXFSZ get dispositions set;
    // SIG_SETMASK replaces the whole mask, so every signal not in m_blocked ends up unblocked.
    void setupChildProcess() override
    {
        for (int number : {SIGPIPE, SIGXFSZ})
            std::signal(number, (m_ignored & SignalState::bit(number)) ? SIG_IGN : SIG_DFL);
        sigset_t mask;
        sigemptyset(&mask);
        for (int number = 1; number < NSIG; ++number) {
            if (m_blocked & SignalState::bit(number))
                sigaddset(&mask, number);
        }
        sigprocmask(SIG_SETMASK, &mask, nullptr);
    }

private:
    const quint64 m_blocked;
    const quint64 m_ignored;
};

} // namespace

// One server, one fixture and one TMPDIR serve every test function. init resets the counters and
// the tool records before each test.
class TestUpdateHandoff : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void bothRoads();
    void startSignals_data();
    void startSignals();
    void failures_data();
    void failures();
    void listing_data();
    void listing();
    void bounds_data();
    void bounds();
    void releases_data();
    void releases();
    void fromInformationFile();
    void processQuitsAfterHandoff_data();
    void processQuitsAfterHandoff();

private:
    std::unique_ptr<UpdateSoftware> makeChecker(UpdateConfiguration config);
    // Serves body under path and downloads it; returns when the chain has
    // ended in a quit request or an error box.
    bool download(UpdateSoftware &checker, const QString &path, const QByteArray &body,
                  const UpdateRelease &release = kPanel);
    QList<ToolRun> openers() const;
    // Every run began with exactly `blocked` blocked and `ignored` ignored,
    // but the unpacking tool, which gets SIGXFSZ at its default: its file
    // size bound must end it.
    void expectSignalsOfEveryRun(quint64 blocked, quint64 ignored) const;
    // The download and volumes folders under TMPDIR.
    QStringList folders() const;

    // Made once in initTestCase. Its CA is trusted in this process and written to a file for the
    // child process.
    TestCertificates m_certificates;
    std::unique_ptr<LoopbackHttpsServer> m_server;
    QTemporaryDir m_scratch;
    // Set as TMPDIR, so the chain's download and volume folders appear here and folders() can
    // compare them.
    QString m_tmp;
    HandoffFixture m_fixture;
    std::unique_ptr<MessageLog> m_messages;
    // Each hand-off must raise this by exactly one; makeChecker installs the quit request that
    // increments it.
    std::atomic<int> m_quits{0};
    ErrorBoxResponder m_responder;
    // Gives each download its own server path.
    int m_serial = 0;
};

// The steps are ordered: the CA must be trusted before the server is used. "/info" answers 404, so
// a checker's startup request gets a reply without showing a notice. TMPDIR is set before any
// checker exists.
void TestUpdateHandoff::initTestCase()
{
    QVERIFY2(m_certificates.make(), qPrintable(m_certificates.error()));
    TestCertificates::trustCa(m_certificates.ca());
    m_server.reset(new LoopbackHttpsServer(m_certificates.trusted()));
    QVERIFY(m_server->start());
    m_server->serveBody("/info", 404, "none");
    QVERIFY(m_scratch.isValid());
    QVERIFY2(m_fixture.make(m_scratch.path()), qPrintable(m_fixture.error()));
    m_tmp = m_scratch.filePath("tmp");
    QVERIFY(QDir().mkpath(m_tmp));
    qputenv("TMPDIR", QFile::encodeName(m_tmp));
}

// Clearing the tool records lets each test index runs from 0.
void TestUpdateHandoff::init()
{
    m_quits = 0;
    m_responder.answered = 0;
    m_fixture.tools().clear();
    m_messages.reset(new MessageLog);
}

// The checker is gone at the end of the test, so the responder drops its pointer. Disarming keeps
// a failure armed by one row from reaching the next.
void TestUpdateHandoff::cleanup()
{
    m_responder.checker = nullptr;
    m_fixture.tools().disarm();
    KX_VERIFY_QUIET_END(m_messages);
}

void TestUpdateHandoff::cleanupTestCase()
{
    m_server.reset();
}

// The information URL is filled only when the caller left it empty. The quit request counts calls
// instead of quitting. The method waits for the checker's first information reply so that later
// downloads do not race with startup; on timeout it returns nullptr, which callers check with
// QVERIFY.
std::unique_ptr<UpdateSoftware> TestUpdateHandoff::makeChecker(UpdateConfiguration config)
{
    if (config.informationUrl.isEmpty())
        config.informationUrl = m_server->url("/info");
    config.quitRequest = [this] { ++m_quits; };
    auto checker = std::make_unique<UpdateSoftware>(config);
    auto watch = UpdateProbe::watchInformationReply(*checker);
    if (!watch->waitHandlingEvents(kWaitMs))
        return nullptr;
    // Set only once the checker is ready, so error boxes are answered for this checker.
    m_responder.checker = checker.get();
    return checker;
}

bool TestUpdateHandoff::download(UpdateSoftware &checker, const QString &path,
                                 const QByteArray &body, const UpdateRelease &release)
{
    // The end of the address tells the kind: a fresh folder for each.
    const QString target = QStringLiteral("/%1").arg(++m_serial) + path;
    m_server->serveBody(target, 200, body);
    // These snapshots let the loop below detect either ending: one more quit request, or one more
    // answered error box.
    const int quits = m_quits;
    const int errors = m_responder.answered;
    emit checker.readiedDownloadFile(m_server->url(target), release);
    QDeadlineTimer deadline(kWaitMs);
    while (m_quits == quits && m_responder.answered == errors && !deadline.hasExpired())
        QTest::qWait(10);
    // Whatever else was queued has arrived.
    UpdateProbe::onUpdateThreadAndWait(checker, [] {});
    QCoreApplication::processEvents();
    // False only when neither ending came within kWaitMs.
    return !deadline.hasExpired();
}

QStringList TestUpdateHandoff::folders() const
{
    // Hidden entries are listed too, so a hidden leftover folder would still show up.
    return QDir(m_tmp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// The firmware updater is matched by file name because it lies in a fresh volume folder each time.
QList<ToolRun> TestUpdateHandoff::openers() const
{
    QList<ToolRun> found;
    for (const ToolRun &run : m_fixture.tools().runs())
        if (run.program == m_fixture.opener() || run.program.endsWith("/kx-tova_firmware.app"))
            found << run;
    return found;
}

// Each run is described, and every run is reported when any differs instead of stopping at the
// first. Example: with ignored = PIPE|XFSZ, unzip is expected with PIPE only.
void TestUpdateHandoff::expectSignalsOfEveryRun(quint64 blocked, quint64 ignored) const
{
    const QList<ToolRun> runs = m_fixture.tools().runs();
    QVERIFY(!runs.isEmpty());
    bool asExpected = true;
    QStringList seen;
    for (const ToolRun &run : runs) {
        QVERIFY2(run.signalsRead, qPrintable(run.program));
        quint64 expectedIgnored = ignored;
        if (run.program == m_fixture.unzip())
            expectedIgnored &= ~SignalState::bit(SIGXFSZ);
        asExpected = asExpected && run.blocked == blocked && run.ignored == expectedIgnored;
        seen << QStringList{QFileInfo(run.program).fileName(), "blocked [" +
                            SignalState::names(run.blocked) + "] ignored [" +
                            SignalState::names(run.ignored) + "], expected [" +
                            SignalState::names(blocked) + "] [" +
                            SignalState::names(expectedIgnored) + "]"}
                    .join(' ');
    }
    QVERIFY2(asExpected, qPrintable(seen.join("; ")));
}

// ---------------------------------------------------------------------------

void TestUpdateHandoff::bothRoads()
{
    // One checker serves both roads, so the second download must get folders of its own.
    auto checker = makeChecker(m_fixture.configuration());
    QVERIFY(checker);
    RecordingTools &tools = m_fixture.tools();

    // The firmware road: the image unpacked, the signed updater started.
    QVERIFY(download(*checker, "/kx-tova_firmware.dmg", m_fixture.firmwareImage(), kFirmware));
    QCOMPARE(m_quits.load(), 1);
    QCOMPARE(m_responder.answered, 0);
    // The opener's record can arrive after the quit request, so this waits for it.
    QTRY_COMPARE_WITH_TIMEOUT(openers().size(), 1, kWaitMs);
    QList<ToolRun> runs = tools.runs();
    QCOMPARE(runs.size(), 2);
    const QString downloadDir = runs[0].directory;
    // Index 4 is the folder after "-d".
    const QString root = runs[0].arguments.value(4);
    QVERIFY(downloadDir.startsWith(m_tmp + "/"));
    QVERIFY(root.startsWith(m_tmp + "/kx-tova-volumes-"));
    QCOMPARE(runs[0].program, m_fixture.unzip());
    // The download is saved as temp.dmg in its folder and unpacked with -n, so existing files are
    // never overwritten.
    QCOMPARE(runs[0].arguments, (QStringList{"-qq", "-n", downloadDir + "/temp.dmg", "-d", root}));
    QCOMPARE(runs[0].input, QStringLiteral("/dev/null"));
    const QString updater = root + "/dmg/kx-tova_firmware.app";
    QCOMPARE(runs[1].program, updater);
    QCOMPARE(runs[1].arguments, QStringList());
    QCOMPARE(runs[1].directory, root + "/dmg");
    QCOMPARE(runs[1].input, QStringLiteral("/dev/null"));
    // The maker's exact build, without its signature.
    QFile updaterFile(updater);
    QVERIFY(updaterFile.open(QIODevice::ReadOnly));
    // The signature is stripped: the unpacked updater equals the script exactly and is executable.
    QCOMPARE(updaterFile.readAll(), m_fixture.updaterScript().toUtf8());
    QVERIFY(updaterFile.permissions() & QFile::ExeOwner);

    // The installer road, while that firmware volume is still on disk; the
    // archive holds two images (A.DMG comes first: the suffix's case does
    // not count, names compare in lower case) and an entry named temp.zip,
    // which neither stalls nor replaces the archive.
    tools.clear();
    const QByteArray package = bytesOf("the panel's Debian package");
    const QByteArray archive = m_fixture.zip({
        {"b.dmg", m_fixture.firmwareImage()},
        {"A.DMG", m_fixture.installerImage(m_fixture.signedBytes(package))},
        {"temp.zip", "not the archive"},
        {"readme.txt", "Kx-Tova 2.11"},
    });
    QVERIFY(download(*checker, "/Kx-Tova_211.zip", archive));
    QCOMPARE(m_quits.load(), 2);
    QCOMPARE(m_responder.answered, 0);
    QTRY_COMPARE_WITH_TIMEOUT(openers().size(), 1, kWaitMs);
    runs = tools.runs();
    // Five runs: the archive unpack, the image unpack, two renames and the opener.
    QCOMPARE(runs.size(), 5);
    const QString dir2 = runs[0].directory;
    const QString root2 = runs[1].arguments.value(4);
    QVERIFY(dir2 != downloadDir && root2 != root);
    QCOMPARE(runs[0].program, m_fixture.unzip());
    // The archive is unpacked in its own folder by its relative name; only A.DMG is then unpacked,
    // b.dmg is not.
    QCOMPARE(runs[0].arguments, (QStringList{"-qq", "-n", "temp.zip"}));
    QCOMPARE(runs[1].program, m_fixture.unzip());
    QCOMPARE(runs[1].arguments, (QStringList{"-qq", "-n", dir2 + "/A.DMG", "-d", root2}));
    QCOMPARE(runs[1].directory, dir2);
    QCOMPARE(runs[2].program, m_fixture.mv());
    // With -T, mv takes the destination as the new name, never as a folder to move into. The
    // volume is renamed first, then the package inside it.
    QCOMPARE(runs[2].arguments, (QStringList{"-T", root2 + "/Kx-Brea", root2 + "/Kx-Tova"}));
    QCOMPARE(runs[2].directory, root2);
    QCOMPARE(runs[3].program, m_fixture.mv());
    QCOMPARE(runs[3].arguments,
             (QStringList{"-T", root2 + "/Kx-Tova/Kx-Brea.pkg", root2 + "/Kx-Tova/Kx-Tova.deb"}));
    QCOMPARE(runs[4].program, m_fixture.opener());
    QCOMPARE(runs[4].arguments, QStringList{root2 + "/Kx-Tova/Kx-Tova.deb"});
    QCOMPARE(runs[4].directory, root2);
    for (const ToolRun &run : runs)
        QCOMPARE(run.input, QStringLiteral("/dev/null"));
    QFile packageFile(root2 + "/Kx-Tova/Kx-Tova.deb");
    QVERIFY(packageFile.open(QIODevice::ReadOnly));
    QCOMPARE(packageFile.readAll(), package);
    // The downloaded temp.zip is gone, the unused b.dmg entry stays, and the first road's updater
    // is still on disk.
    QVERIFY(!QFile::exists(dir2 + "/temp.zip"));
    QVERIFY(QFile::exists(dir2 + "/b.dmg"));
    QVERIFY(QFile::exists(updater));
}

void TestUpdateHandoff::startSignals_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<UpdateRelease>("release");
    QTest::addColumn<QStringList>("programs"); // file names of the runs, in order

    HandoffFixture &f = m_fixture;
    QTest::newRow("firmware road") << "/kx-tova_firmware.dmg" << f.firmwareImage() << kFirmware
                                   << QStringList{"unzip", "kx-tova_firmware.app"};
    QTest::newRow("installer road")
        << "/Kx-Tova_211.zip"
        << f.zip({{"A.dmg", f.installerImage(f.signedBytes(bytesOf("package")))}}) << kPanel
        << QStringList{"unzip", "unzip", "mv", "mv", "open"};
}

// The chain's steps run on the update thread, which blocks the termination
// signals, and the test process ignores SIGPIPE and SIGXFSZ; yet every
// program begins as the test program began: a logout or Ctrl+C ends it, a
// closed pipe or a file size bound ends it as usual.
void TestUpdateHandoff::startSignals()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    QFETCH(UpdateRelease, release);
    QFETCH(QStringList, programs);
    QVERIFY(!body.isEmpty());
    // The test program's signal state at start must have been captured, or there would be nothing
    // to compare with.
    QVERIFY(programStartSignals.known);

    const PipeAndFileSizeIgnored ignoredHere;

    auto checker = makeChecker(m_fixture.configuration());
    QVERIFY(checker);
    QVERIFY(download(*checker, path, body, release));
    QCOMPARE(m_quits.load(), 1);
    QCOMPARE(m_responder.answered, 0);
    QTRY_COMPARE_WITH_TIMEOUT(openers().size(), 1, kWaitMs);
    QStringList started;
    for (const ToolRun &run : m_fixture.tools().runs())
        started << QFileInfo(run.program).fileName();
    QCOMPARE(started, programs);
    // The expectation is the state this test program started with, not the state this process has
    // now.
    expectSignalsOfEveryRun(programStartSignals.blocked, programStartSignals.ignored);
}

void TestUpdateHandoff::failures_data()
{
    // Break values are stored as int.
    QTest::addColumn<int>("breaks"); // Break
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body");

    HandoffFixture &f = m_fixture;
    const QByteArray package = bytesOf("package");
    const QByteArray installer = f.installerImage(f.signedBytes(package));
    const QByteArray archive = f.zip({{"A.dmg", installer}});
    QByteArray changed = f.signedBytes(package);
    // Flips the lowest bit of byte 2, which lies in the data in front of the signature: "package"
    // has 'c' (0x63) there, which becomes 'b' (0x62).
    changed[2] = char(changed[2] ^ 0x01);

    auto row = [](const char *tag, Break breaks, const char *path, const QByteArray &body) {
        QTest::newRow(tag) << int(breaks) << QString(path) << body;
    };
    row("crash unpacking the archive", Break::CrashArchive, "/u.zip", archive);
    row("crash unpacking the image", Break::CrashImage, "/u.dmg", installer);
    row("crash renaming the volume", Break::CrashVolume, "/u.dmg", installer);
    row("crash renaming the package", Break::CrashPackage, "/u.dmg", installer);
    row("missing tool", Break::MissingMv, "/u.dmg", installer);
    row("opener cannot start", Break::MissingOpener, "/u.dmg", installer);
    row("step past the limit", Break::HangVolume, "/u.dmg", installer);
    row("no image", Break::None, "/u.zip", f.zip({{"readme.txt", "none"}}));
    // Only images at the archive's top level count, and a hidden name such as ".x.dmg" does not.
    row("image only in a folder", Break::None, "/u.zip", f.zip({{"sub/A.dmg", installer}}));
    row("hidden image", Break::None, "/u.zip", f.zip({{".x.dmg", installer}}));
    row("link as the image", Break::None, "/u.zip", f.zip({{"A.dmg", "/etc/hostname", true}}));
    row("link inside a volume", Break::None, "/u.dmg",
        f.zip({{"dmg/kx-tova_firmware.app", "/bin/sh", true}}));
    row("link as the volume", Break::None, "/u.dmg", f.zip({{"Kx-Brea", "/tmp", true}}));
    row("one changed byte", Break::None, "/u.dmg", f.installerImage(changed));
    row("no signature", Break::None, "/u.dmg",
        f.zip({{"dmg/kx-tova_firmware.app", f.updaterScript().toUtf8()}}));
    // 64 bytes, the size of an Ed25519 signature, not made with the test key.
    row("signature by another key", Break::None, "/u.dmg",
        f.installerImage(package + QByteArray(64, 'S')));
    row("no key", Break::NoKey, "/u.dmg", installer);
}

void TestUpdateHandoff::failures()
{
    QFETCH(int, breaks);
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    QVERIFY(!body.isEmpty());

    UpdateConfiguration config = m_fixture.configuration();
    // A 2-second step limit makes the hanging mv fail well within kWaitMs.
    config.stepTimeLimitMs = 2000;
    if (Break(breaks) == Break::NoKey)
        config.publicKeyPem.clear();
    auto checker = makeChecker(config);
    QVERIFY(checker);
    RecordingTools &tools = m_fixture.tools();
    using Failure = RecordingTools::Failure;
    switch (Break(breaks)) {
    case Break::CrashArchive:
        tools.arm("unzip", Failure::Crash, "temp.zip");
        break;
    case Break::CrashImage:
        tools.arm("unzip", Failure::Crash, "-d");
        break;
    case Break::CrashVolume:
        // The trailing space matches the volume rename, whose source ends in "Kx-Brea", and not
        // the package rename, where ".pkg" follows that name.
        tools.arm("mv", Failure::Crash, "Kx-Brea ");
        break;
    case Break::CrashPackage:
        tools.arm("mv", Failure::Crash, "Kx-Brea.pkg");
        break;
    case Break::HangVolume:
        tools.arm("mv", Failure::Hang, "Kx-Brea ");
        break;
    case Break::MissingMv:
        // The configured path then names no file. It is restored right after the download and
        // before any check, so a failed QVERIFY cannot leave it missing for later tests.
        QVERIFY(QFile::rename(m_fixture.mv(), m_fixture.mv() + ".away"));
        break;
    case Break::MissingOpener:
        QVERIFY(QFile::rename(m_fixture.opener(), m_fixture.opener() + ".away"));
        break;
    case Break::None:
    case Break::NoKey:
        break;
    }

    const QStringList foldersBefore = folders();
    const bool ended = download(*checker, path, body);
    if (Break(breaks) == Break::MissingMv)
        QVERIFY(QFile::rename(m_fixture.mv() + ".away", m_fixture.mv()));
    if (Break(breaks) == Break::MissingOpener)
        QVERIFY(QFile::rename(m_fixture.opener() + ".away", m_fixture.opener()));
    QVERIFY(ended);
    // Every failure ends in exactly one error box, no quit request and nothing opened.
    QCOMPARE(m_responder.answered, 1);
    QCOMPARE(m_quits.load(), 0);
    QVERIFY(openers().isEmpty());
    QCOMPARE(UpdateProbe::checkState(*checker), CHECK_STATE_DONE);
    // A step that is still running, such as a hung mv after its limit, must end before the folders
    // are compared.
    QTRY_VERIFY_WITH_TIMEOUT(!UpdateProbe::stepRunning(*checker), kWaitMs);
    // Nothing of the failed download is left behind.
    QCOMPARE(folders(), foldersBefore);

    // The next download runs normally.
    if (Break(breaks) == Break::NoKey)
        return;
    tools.disarm();
    tools.clear();
    QVERIFY(download(*checker, "/kx-tova_firmware.dmg", m_fixture.firmwareImage(), kFirmware));
    // The error count stays at 1 from the failed download; only the quit count moves.
    QCOMPARE(m_responder.answered, 1);
    QCOMPARE(m_quits.load(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(openers().size(), 1, kWaitMs);
}

void TestUpdateHandoff::listing_data()
{
    QTest::addColumn<QByteArray>("archive");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<qint64>("entries");
    QTest::addColumn<qint64>("totalBytes");
    QTest::addColumn<qint64>("largestEntry");

    // 3 + 11 = 14 bytes in all; the largest entry has 11.
    const QByteArray two = buildZip({{"a", "abc"}, {"b/c", "hello world"}});
    QByteArray miscounted = two;
    // Entries of this disk and in all of the end record.
    miscounted[miscounted.size() - 14] = 3;
    miscounted[miscounted.size() - 12] = 3;
    QList<ZipEntry> many;
    // 10001 entries, one more than the 10000 that the bounds rows accept.
    for (int i = 0; i <= 10000; ++i)
        many << ZipEntry{QStringLiteral("n%1").arg(i), QByteArray()};

    auto row = [](const char *tag, const QByteArray &archive, bool readable, qint64 entries,
                  qint64 total, qint64 largest) {
        QTest::newRow(tag) << archive << readable << entries << total << largest;
    };
    row("two entries", two, true, 2, 14, 11);
    // "-fz" forces zip64 records; the counts must be the same as for the plain archive.
    row("zip64 records", m_fixture.zip({{"a", "abc"}, {"b/c", "hello world"}}, {"-fz"}), true, 2,
        14, 11);
    // Data in front of the archive, as in a self-extracting file, must still be read.
    row("data in front", QByteArray("#!/bin/sh\nexit 0\n") + two, true, 2, 14, 11);
    // The listing reports the declared size of 100, not the 5000 bytes stored.
    row("sizes as declared", buildZip({{"a", QByteArray(5000, 'a'), true, 100}}), true, 1, 100,
        100);
    // Cutting the last 10 bytes removes part of the end record.
    row("cut short", two.chopped(10), false, 0, 0, 0);
    row("entry count disagrees", miscounted, false, 2, 14, 11);
    // The entries are counted up to 10001, but the sizes are not summed.
    row("more entries than the bound", buildZip(many), false, 10001, 0, 0);
    row("not a zip", QByteArray(300, 'x'), false, 0, 0, 0);
    row("empty", QByteArray(), false, 0, 0, 0);
}

void TestUpdateHandoff::listing()
{
    QFETCH(QByteArray, archive);
    QFETCH(bool, readable);
    QFETCH(qint64, entries);
    QFETCH(qint64, totalBytes);
    QFETCH(qint64, largestEntry);

    const QString path = m_scratch.filePath("listing.zip");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(archive), qint64(archive.size()));
    file.close();
    const ArchiveListing listing = ArchiveListing::read(path, MAX_ARCHIVE_ENTRIES);
    QCOMPARE(listing.readable, readable);
    QCOMPARE(listing.entries, entries);
    QCOMPARE(listing.totalBytes, totalBytes);
    QCOMPARE(listing.largestEntry, largestEntry);
}

void TestUpdateHandoff::bounds_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("chunked"); // served without a length
    QTest::addColumn<qint64>("maxDownload");
    QTest::addColumn<qint64>("maxUnpacked");
    QTest::addColumn<int>("unpackRuns"); // unpacking steps started

    HandoffFixture &f = m_fixture;
    // 1 GiB, far above any body here, so that bound never applies.
    const qint64 whole = 1 << 30;
    const QByteArray zeros(150000, '\0');
    QList<ZipEntry> many;
    for (int i = 0; i <= 10000; ++i)
        many << ZipEntry{QStringLiteral("Kx-Brea/n%1").arg(i), QByteArray()};
    // 9999 names plus the package make exactly 10000 entries.
    QList<ZipEntry> allowed = many.mid(0, 9999);
    // Signed for 2.12 while kPanel announces 2.11.
    allowed << ZipEntry{"Kx-Brea/Kx-Brea.pkg", f.signedBytes(bytesOf("package"), "panel", "2.12")};
    // Data that inflate to 150000 bytes while the listing says 100.
    const QByteArray understating = buildZip(
        {{"Kx-Brea/Kx-Brea.pkg", zeros, true, 100}, {"Kx-Brea/other", zeros, true, 100}});
    // Some 150 kB stored.
    const QByteArray archive =
        buildZip({{"A.dmg", f.installerImage(f.signedBytes(bytesOf("package")))},
                  {"readme.txt", zeros}});

    auto row = [](const char *tag, const char *path, const QByteArray &body, bool chunked,
                  qint64 maxDownload, qint64 maxUnpacked, int unpackRuns) {
        QTest::newRow(tag) << QString(path) << body << chunked << maxDownload << maxUnpacked
                           << unpackRuns;
    };
    // Refused before any unpacking, with and without a content length.
    row("download over its bound, with a length", "/u.zip", archive, false, 100000, whole, 0);
    row("download over its bound, no length", "/u.zip", archive, true, 100000, whole, 0);
    row("not an archive", "/u.zip", bytesOf("no zip"), false, whole, whole, 0);
    row("archive listing over its bound", "/u.zip", archive, false, whole, 100000, 0);
    row("archive with too many entries", "/u.zip", buildZip(many), false, whole, whole, 0);
    // The archive is unpacked (one run), but the image's 150000 bytes exceed the 100000-byte
    // listing bound, so the image is never unpacked.
    row("image listing over its bound", "/u.zip",
        buildZip({{"A.dmg", buildZip({{"Kx-Brea/Kx-Brea.pkg", zeros, true}})}}), false, whole,
        100000, 1);
    row("image with too many entries", "/u.zip", buildZip({{"A.dmg", buildZip(many)}}), false,
        whole, whole, 1);
    row("image that understates, measured", "/u.dmg", understating, false, whole, whole, 1);
    // With a 100000-byte bound, unzip must be ended by its file size limit, which is why
    // expectSignalsOfEveryRun leaves SIGXFSZ at its default for it.
    row("image that understates, file bound", "/u.dmg", understating, false, whole, 100000, 1);
    // At the entry bound exactly: unpacked, then refused only for its
    // signature (made for another version).
    row("image at the entry bound", "/u.dmg", buildZip(allowed), false, whole, whole, 1);
}

void TestUpdateHandoff::bounds()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    QFETCH(bool, chunked);
    QFETCH(qint64, maxDownload);
    QFETCH(qint64, maxUnpacked);
    QFETCH(int, unpackRuns);
    QVERIFY(!body.isEmpty());

    UpdateConfiguration config = m_fixture.configuration();
    config.maxDownloadBytes = maxDownload;
    config.maxUnpackedBytes = maxUnpacked;
    auto checker = makeChecker(config);
    QVERIFY(checker);
    const QStringList foldersBefore = folders();
    // Served without a length, the oversize body can only be noticed while it arrives. download()
    // cannot be used because it serves with a length, so this waits for the error box and then
    // drains the update thread.
    if (chunked) {
        const QString target = QStringLiteral("/%1").arg(++m_serial) + path;
        m_server->serveSlowChunked(target, body, 4096, 1);
        emit checker->readiedDownloadFile(m_server->url(target), kPanel);
        QTRY_COMPARE_WITH_TIMEOUT(m_responder.answered, 1, kWaitMs);
        UpdateProbe::onUpdateThreadAndWait(*checker, [] {});
    } else {
        QVERIFY(download(*checker, path, body));
    }
    QCOMPARE(m_responder.answered, 1);
    QCOMPARE(m_quits.load(), 0);
    QVERIFY(openers().isEmpty());
    int unpacked = 0;
    for (const ToolRun &run : m_fixture.tools().runs())
        unpacked += run.program == m_fixture.unzip() ? 1 : 0;
    QCOMPARE(unpacked, unpackRuns);
    QTRY_VERIFY_WITH_TIMEOUT(!UpdateProbe::stepRunning(*checker), kWaitMs);
    QCOMPARE(folders(), foldersBefore);
}

void TestUpdateHandoff::releases_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<UpdateRelease>("release");
    QTest::addColumn<bool>("handsOff");

    HandoffFixture &f = m_fixture;
    const QByteArray package = bytesOf("package");
    auto panelImage = [&](const char *kind, const char *version) {
        return f.installerImage(f.signedBytes(package, kind, version));
    };
    auto row = [](const char *tag, const char *path, const QByteArray &body,
                  const UpdateRelease &release, bool handsOff) {
        QTest::newRow(tag) << QString(path) << body << release << handsOff;
    };
    using Kind = UpdateRelease::Kind;
    row("panel as announced", "/p.dmg", panelImage("panel", "2.11"), kPanel, true);
    row("firmware as announced", "/f.dmg", f.firmwareImage("firmware", "1.20"), kFirmware, true);
    // The signature's kind must match the announced kind, and its version the announced version.
    row("panel signed as firmware", "/p.dmg", panelImage("firmware", "2.11"), kPanel, false);
    row("firmware served for the panel", "/f.dmg", f.firmwareImage("firmware", "2.11"), kPanel,
        false);
    row("panel served for the firmware", "/p.dmg", panelImage("panel", "1.20"), kFirmware, false);
    row("signed for an older version", "/p.dmg", panelImage("panel", "2.09"), kPanel, false);
    row("signed for another version", "/p.dmg", panelImage("panel", "2.12"), kPanel, false);
    // The announcement and the signature agree on 2.09, yet it is refused; so is 2.10, equal to
    // the version in the release's third field.
    row("downgrade announced", "/p.dmg", panelImage("panel", "2.09"),
        UpdateRelease{Kind::Panel, "2.09", "2.10 0039"}, false);
    row("own version announced", "/p.dmg", panelImage("panel", "2.10"),
        UpdateRelease{Kind::Panel, "2.10", "2.10 0039"}, false);
    row("firmware downgrade announced", "/f.dmg", f.firmwareImage("firmware", "1.05"),
        UpdateRelease{Kind::Firmware, "1.05", "1.10"}, false);
}

void TestUpdateHandoff::releases()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    QFETCH(UpdateRelease, release);
    QFETCH(bool, handsOff);
    QVERIFY(!body.isEmpty());

    auto checker = makeChecker(m_fixture.configuration());
    QVERIFY(checker);
    const QStringList foldersBefore = folders();
    QVERIFY(download(*checker, path, body, release));
    QCOMPARE(m_quits.load(), handsOff ? 1 : 0);
    QCOMPARE(m_responder.answered, handsOff ? 0 : 1);
    if (handsOff) {
        QTRY_COMPARE_WITH_TIMEOUT(openers().size(), 1, kWaitMs);
        // The download and the volume it was unpacked into stay for the
        // installer.
        QCOMPARE(folders().size(), foldersBefore.size() + 2);
        return;
    }
    QVERIFY(openers().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!UpdateProbe::stepRunning(*checker), kWaitMs);
    QCOMPARE(folders(), foldersBefore);
}

void TestUpdateHandoff::fromInformationFile()
{
    const QByteArray package = bytesOf("panel 2.11");
    m_server->serveBody("/Kx-Tova_211.zip", 200,
                        m_fixture.zip({{"Kx-Tova_211.dmg", m_fixture.installerImage(
                                                               m_fixture.signedBytes(package))}}));
    InformationFixture file;
    file.messages = QJsonObject();
    file.softwareMinor = 11;
    // The information file points at the served archive, so pressing the notice's button downloads
    // it.
    file.softwareUrlEn = m_server->url("/Kx-Tova_211.zip");
    m_server->serveBody("/e2e/info.json", 200, file.file());

    UpdateConfiguration config = m_fixture.configuration();
    config.informationUrl = m_server->url("/e2e/info.json");
    auto checker = makeChecker(config);
    QVERIFY(checker);
    InformationBox &notice = UpdateProbe::softwareBox(*checker);
    QTRY_VERIFY_WITH_TIMEOUT(notice.isVisible(), kWaitMs);
    // Pressed as a user would press it.
    notice.okButton->click();
    QTRY_COMPARE_WITH_TIMEOUT(m_quits.load(), 1, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(openers().size(), 1, kWaitMs);
    QCOMPARE(openers().first().program, m_fixture.opener());
    // The opener receives the package after both renames.
    QVERIFY(openers().first().arguments.value(0).endsWith("/Kx-Tova/Kx-Tova.deb"));
    QCOMPARE(m_responder.answered, 0);
}

void TestUpdateHandoff::processQuitsAfterHandoff_data()
{
    QTest::addColumn<quint64>("blocked");
    QTest::addColumn<quint64>("ignored"); // of SIGPIPE and SIGXFSZ
    QTest::newRow("started plainly") << quint64(0) << quint64(0);
    // Blocks USR1 and ignores PIPE and XFSZ, the opposite of a plain start.
    QTest::newRow("started with PIPE and XFSZ ignored, USR1 blocked")
        << SignalState::bit(SIGUSR1) << kPipeAndFileSize;
}

// The panel-side process ignores SIGPIPE and SIGXFSZ and runs the chain on a
// thread that blocks the termination signals; the programs it starts begin
// with the state it was started with.
void TestUpdateHandoff::processQuitsAfterHandoff()
{
    QFETCH(quint64, blocked);
    QFETCH(quint64, ignored);
    QVERIFY(programStartSignals.known);

    const QByteArray package = bytesOf("panel 2.11");
    m_server->serveBody(
        "/run/Kx-Tova_211.zip", 200,
        m_fixture.zip({{"A.dmg", m_fixture.installerImage(m_fixture.signedBytes(package))}}));
    InformationFixture file;
    file.messages = QJsonObject();
    file.softwareMinor = 11;
    file.softwareUrlEn = m_server->url("/run/Kx-Tova_211.zip");
    m_server->serveBody("/run/info.json", 200, file.file());
    // The child reads exactly one certificate from this file and trusts it.
    const QString ca = m_scratch.filePath("ca.pem");
    QFile caFile(ca);
    QVERIFY(caFile.open(QIODevice::WriteOnly));
    caFile.write(m_certificates.ca().toPem());
    caFile.close();

    StartedWithSignals panel(blocked, ignored);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Lets the child show its notice without a display.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    panel.setProcessEnvironment(environment);
    panel.setProcessChannelMode(QProcess::ForwardedChannels);
    panel.setStandardInputFile(QProcess::nullDevice());
    // Same order as kx-handoff-run expects; the scratch path holds the tools and public.pem.
    panel.start(KX_HANDOFF_RUN, {m_server->url("/run/info.json"), ca, m_scratch.path()});
    // The child has its own 60-second bound, so this waits twice kWaitMs.
    QVERIFY(panel.waitForFinished(kWaitMs * 2));
    QCOMPARE(panel.exitStatus(), QProcess::NormalExit);
    // 0 means the hand-off happened; 3 would mean nothing happened within the child's bound.
    QCOMPARE(panel.exitCode(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(openers().size(), 1, kWaitMs);
    QCOMPARE(openers().first().program, m_fixture.opener());
    // The expected ignored set is the test program's own start state with the PIPE and XFSZ bits
    // replaced by the row's: for the second row, PIPE|XFSZ, minus XFSZ for unzip.
    expectSignalsOfEveryRun(blocked, (programStartSignals.ignored & ~kPipeAndFileSize) | ignored);
}

QTEST_MAIN(TestUpdateHandoff)
#include "tst_update_handoff.moc"
