// The hand-off after an update download, with the real unzip and mv behind
// recording stand-ins: the firmware road and the installer road with every
// program and argument, the failures (each one error box, nothing opened, no
// quit, and the next download fine), the whole way from the served
// information file, and a process whose real event loop ends after it.
#include "handofffixture.h"
#include "errorboxresponder.h"
#include "loopbackhttpsserver.h"
#include "messagelog.h"
#include "testcertificates.h"
#include "updatefixtures.h"
#include "updateprobe.h"
#include "updatesoftware.h"
#include "visiblewindows.h"

#include <QDir>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

constexpr int kWaitMs = 30000;

// Some kilobytes standing for a package.
QByteArray bytesOf(const char *text)
{
    return QByteArray(text).repeated(200);
}

// How a failure row breaks the chain.
enum class Break {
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

} // namespace

class TestUpdateHandoff : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void bothRoads();
    void failures_data();
    void failures();
    void fromInformationFile();
    void processQuitsAfterHandoff();

private:
    std::unique_ptr<UpdateSoftware> makeChecker(UpdateConfiguration config);
    // Serves body under path and downloads it; returns when the chain has
    // ended in a quit request or an error box.
    bool download(UpdateSoftware &checker, const QString &path, const QByteArray &body);
    QList<ToolRun> openers() const;

    TestCertificates m_certificates;
    std::unique_ptr<LoopbackHttpsServer> m_server;
    QTemporaryDir m_scratch;
    QString m_tmp;
    HandoffFixture m_fixture;
    std::unique_ptr<MessageLog> m_messages;
    std::atomic<int> m_quits{0};
    ErrorBoxResponder m_responder;
    int m_serial = 0;
};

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

void TestUpdateHandoff::init()
{
    m_quits = 0;
    m_responder.answered = 0;
    m_fixture.tools().clear();
    m_messages.reset(new MessageLog);
}

void TestUpdateHandoff::cleanup()
{
    m_responder.checker = nullptr;
    m_fixture.tools().disarm();
    QCoreApplication::processEvents();
    QVERIFY2(!anyWindowVisible(), "a window was left open");
    QVERIFY2(m_messages->warnings().isEmpty(), qPrintable(m_messages->warnings().join('\n')));
    m_messages.reset();
}

void TestUpdateHandoff::cleanupTestCase()
{
    m_server.reset();
}

std::unique_ptr<UpdateSoftware> TestUpdateHandoff::makeChecker(UpdateConfiguration config)
{
    if (config.informationUrl.isEmpty())
        config.informationUrl = m_server->url("/info");
    config.quitRequest = [this] { ++m_quits; };
    auto checker = std::make_unique<UpdateSoftware>(config);
    auto watch = UpdateProbe::watchInformationReply(*checker);
    if (!watch->waitHandlingEvents(kWaitMs))
        return nullptr;
    m_responder.checker = checker.get();
    return checker;
}

bool TestUpdateHandoff::download(UpdateSoftware &checker, const QString &path,
                                 const QByteArray &body)
{
    // The end of the address tells the kind: a fresh folder for each.
    const QString target = QStringLiteral("/%1").arg(++m_serial) + path;
    m_server->serveBody(target, 200, body);
    const int quits = m_quits;
    const int errors = m_responder.answered;
    emit checker.readiedDownloadFile(m_server->url(target));
    QDeadlineTimer deadline(kWaitMs);
    while (m_quits == quits && m_responder.answered == errors && !deadline.hasExpired())
        QTest::qWait(10);
    // Whatever else was queued has arrived.
    UpdateProbe::onUpdateThreadAndWait(checker, [] {});
    QCoreApplication::processEvents();
    return !deadline.hasExpired();
}

QList<ToolRun> TestUpdateHandoff::openers() const
{
    QList<ToolRun> found;
    for (const ToolRun &run : m_fixture.tools().runs())
        if (run.program == m_fixture.opener() || run.program.endsWith("/kx-tova_firmware.app"))
            found << run;
    return found;
}

// ---------------------------------------------------------------------------

void TestUpdateHandoff::bothRoads()
{
    auto checker = makeChecker(m_fixture.configuration());
    QVERIFY(checker);
    RecordingTools &tools = m_fixture.tools();

    // The firmware road: the image unpacked, the signed updater started.
    QVERIFY(download(*checker, "/kx-tova_firmware.dmg", m_fixture.firmwareImage()));
    QCOMPARE(m_quits.load(), 1);
    QCOMPARE(m_responder.answered, 0);
    QTRY_COMPARE_WITH_TIMEOUT(openers().size(), 1, kWaitMs);
    QList<ToolRun> runs = tools.runs();
    QCOMPARE(runs.size(), 2);
    const QString downloadDir = runs[0].directory;
    const QString root = runs[0].arguments.value(4);
    QVERIFY(downloadDir.startsWith(m_tmp + "/"));
    QVERIFY(root.startsWith(m_tmp + "/kx-tova-volumes-"));
    QCOMPARE(runs[0].program, m_fixture.unzip());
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
    QCOMPARE(runs.size(), 5);
    const QString dir2 = runs[0].directory;
    const QString root2 = runs[1].arguments.value(4);
    QVERIFY(dir2 != downloadDir && root2 != root);
    QCOMPARE(runs[0].program, m_fixture.unzip());
    QCOMPARE(runs[0].arguments, (QStringList{"-qq", "-n", "temp.zip"}));
    QCOMPARE(runs[1].program, m_fixture.unzip());
    QCOMPARE(runs[1].arguments, (QStringList{"-qq", "-n", dir2 + "/A.DMG", "-d", root2}));
    QCOMPARE(runs[1].directory, dir2);
    QCOMPARE(runs[2].program, m_fixture.mv());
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
    QVERIFY(!QFile::exists(dir2 + "/temp.zip"));
    QVERIFY(QFile::exists(dir2 + "/b.dmg"));
    QVERIFY(QFile::exists(updater));
}

void TestUpdateHandoff::failures_data()
{
    QTest::addColumn<int>("breaks"); // Break
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body");

    HandoffFixture &f = m_fixture;
    const QByteArray package = bytesOf("package");
    const QByteArray installer = f.installerImage(f.signedBytes(package));
    const QByteArray archive = f.zip({{"A.dmg", installer}});
    QByteArray changed = f.signedBytes(package);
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
    row("image only in a folder", Break::None, "/u.zip", f.zip({{"sub/A.dmg", installer}}));
    row("hidden image", Break::None, "/u.zip", f.zip({{".x.dmg", installer}}));
    row("link as the image", Break::None, "/u.zip", f.zip({{"A.dmg", "/etc/hostname", true}}));
    row("link inside a volume", Break::None, "/u.dmg",
        f.zip({{"dmg/kx-tova_firmware.app", "/bin/sh", true}}));
    row("link as the volume", Break::None, "/u.dmg", f.zip({{"Kx-Brea", "/tmp", true}}));
    row("one changed byte", Break::None, "/u.dmg", f.installerImage(changed));
    row("no signature", Break::None, "/u.dmg",
        f.zip({{"dmg/kx-tova_firmware.app", f.updaterScript().toUtf8()}}));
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
        tools.arm("mv", Failure::Crash, "Kx-Brea ");
        break;
    case Break::CrashPackage:
        tools.arm("mv", Failure::Crash, "Kx-Brea.pkg");
        break;
    case Break::HangVolume:
        tools.arm("mv", Failure::Hang, "Kx-Brea ");
        break;
    case Break::MissingMv:
        QVERIFY(QFile::rename(m_fixture.mv(), m_fixture.mv() + ".away"));
        break;
    case Break::MissingOpener:
        QVERIFY(QFile::rename(m_fixture.opener(), m_fixture.opener() + ".away"));
        break;
    case Break::None:
    case Break::NoKey:
        break;
    }

    const bool ended = download(*checker, path, body);
    if (Break(breaks) == Break::MissingMv)
        QVERIFY(QFile::rename(m_fixture.mv() + ".away", m_fixture.mv()));
    if (Break(breaks) == Break::MissingOpener)
        QVERIFY(QFile::rename(m_fixture.opener() + ".away", m_fixture.opener()));
    QVERIFY(ended);
    QCOMPARE(m_responder.answered, 1);
    QCOMPARE(m_quits.load(), 0);
    QVERIFY(openers().isEmpty());
    QCOMPARE(UpdateProbe::checkState(*checker), CHECK_STATE_DONE);
    QTRY_VERIFY_WITH_TIMEOUT(!UpdateProbe::stepRunning(*checker), kWaitMs);

    // The next download runs normally.
    if (Break(breaks) == Break::NoKey)
        return;
    tools.disarm();
    tools.clear();
    QVERIFY(download(*checker, "/kx-tova_firmware.dmg", m_fixture.firmwareImage()));
    QCOMPARE(m_responder.answered, 1);
    QCOMPARE(m_quits.load(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(openers().size(), 1, kWaitMs);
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
    file.softwareUrlEn = m_server->url("/Kx-Tova_211.zip");
    m_server->serveBody("/e2e/info.json", 200, file.file());

    UpdateConfiguration config = m_fixture.configuration();
    config.informationUrl = m_server->url("/e2e/info.json");
    auto checker = makeChecker(config);
    QVERIFY(checker);
    InformationBox &notice = UpdateProbe::softwareBox(*checker);
    QTRY_VERIFY_WITH_TIMEOUT(notice.isVisible(), kWaitMs);
    notice.okButton->click();
    QTRY_COMPARE_WITH_TIMEOUT(m_quits.load(), 1, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(openers().size(), 1, kWaitMs);
    QCOMPARE(openers().first().program, m_fixture.opener());
    QVERIFY(openers().first().arguments.value(0).endsWith("/Kx-Tova/Kx-Tova.deb"));
    QCOMPARE(m_responder.answered, 0);
}

void TestUpdateHandoff::processQuitsAfterHandoff()
{
    const QByteArray package = bytesOf("panel 2.11");
    m_server->serveBody(
        "/run/Kx-Tova_211.zip", 200,
        m_fixture.zip({{"A.dmg", m_fixture.installerImage(m_fixture.signedBytes(package))}}));
    InformationFixture file;
    file.messages = QJsonObject();
    file.softwareMinor = 11;
    file.softwareUrlEn = m_server->url("/run/Kx-Tova_211.zip");
    m_server->serveBody("/run/info.json", 200, file.file());
    const QString ca = m_scratch.filePath("ca.pem");
    QFile caFile(ca);
    QVERIFY(caFile.open(QIODevice::WriteOnly));
    caFile.write(m_certificates.ca().toPem());
    caFile.close();

    QProcess panel;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    panel.setProcessEnvironment(environment);
    panel.setProcessChannelMode(QProcess::ForwardedChannels);
    panel.setStandardInputFile(QProcess::nullDevice());
    panel.start(KX_HANDOFF_RUN, {m_server->url("/run/info.json"), ca, m_scratch.path()});
    QVERIFY(panel.waitForFinished(kWaitMs * 2));
    QCOMPARE(panel.exitStatus(), QProcess::NormalExit);
    QCOMPARE(panel.exitCode(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(openers().size(), 1, kWaitMs);
    QCOMPARE(openers().first().program, m_fixture.opener());
}

QTEST_MAIN(TestUpdateHandoff)
#include "tst_update_handoff.moc"
