// The store's settings files kept in memory: the INI text read and written
// exactly as QSettings reads and writes it, what reaches the disk and when
// (write-back, quiet time, drag cap, another process's edit, removal, an
// unchanged value, quit and termination signals) and failed writes (a folder
// in the file's place, a full disk).
#include "datamanager.h"
#include "inifile.h"
#include "inisettingsfile.h"
#include "processtree.h"
#include "sanitizers.h"
#include "settingsdisk.h"
#include "settingsengine.h"
#include "tracing.h"

#include <QtTest>

#include <csignal>

#include <sys/stat.h>
#include <sys/wait.h>

using Pairs = QList<QPair<QString, QVariant>>;
Q_DECLARE_METATYPE(Pairs)

namespace {

// QSettings keeps parsed files by path: every file it sees here is new to it.
QString freshPath(const QTemporaryDir &dir)
{
    static int serial = 0;
    return dir.filePath(QStringLiteral("f%1.ini").arg(++serial));
}

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

// The bytes QSettings leaves after applying pairs to a copy of base.
QByteArray qsettingsWrites(const QTemporaryDir &dir, const QByteArray &base, const Pairs &pairs)
{
    const QString path = freshPath(dir);
    if (!base.isEmpty())
        writeBytes(path, base);
    {
        QSettings s(path, QSettings::IniFormat);
        s.setIniCodec("UTF-8");
        for (const auto &p : pairs)
            s.setValue(p.first, p.second);
        s.sync();
    }
    return bytesOf(path);
}

// Every key QSettings reads from bytes, with its value.
QMap<QString, QVariant> qsettingsReads(const QTemporaryDir &dir, const QByteArray &bytes)
{
    const QString path = freshPath(dir);
    writeBytes(path, bytes);
    QSettings s(path, QSettings::IniFormat);
    s.setIniCodec("UTF-8");
    QMap<QString, QVariant> out;
    for (const QString &key : s.allKeys())
        out.insert(key, s.value(key));
    return out;
}

QMap<QString, QVariant> parsed(const QByteArray &bytes)
{
    QMap<QString, QVariant> out;
    const IniFile::Entries entries = IniFile::parse(bytes);
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        out.insert(it.key(), it.value());
    return out;
}

QString livePath()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, FILE_DIR, FILE_NAME).fileName();
}

// The live file's values as a fresh reader of the disk sees them.
QVariant onDisk(const QString &group, const QString &key)
{
    return parsed(bytesOf(livePath())).value(group + QLatin1Char('/') + key);
}

} // namespace

class SettingsFileTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void readsAsQSettings_data();
    void readsAsQSettings();
    void writesAsQSettings_data();
    void writesAsQSettings();
    void charactersBeyondTheBasicPlaneKept();

    void writeBackPutsMemoryOnDisk();
    void quietTimeWritesOnce();
    void dragWritesAtLeastTwice();
    void otherProcessEditSeen();
    void removedFileWrittenWhole();
    void unchangedValueWritesNothing();
    void quitWritesBack();
    void terminationSignalWritesBack_data();
    void terminationSignalWritesBack();
    void terminationSignalNamesWhatIsNotSaved();
    void programEndsThroughTheStoresEnd_data();
    void programEndsThroughTheStoresEnd();
    void stuckWriterNeverEndsAProgramWithSuccess();
    void valueSetAfterTheApplicationWentStaysInMemory();

    void folderInPlaceOfFile();
    void fullDisk();

private:
    // Starts settings_child in mode over this test's folder (through the
    // wrapper's command when given; env: more of its environment).
    void startChild(QProcess &child, const QString &mode, const QStringList &wrapper = {},
                    QProcessEnvironment env = QProcessEnvironment::systemEnvironment());
    void startReadyChild(QProcess &child, const QString &mode);

    QScopedPointer<QTemporaryDir> m_dir;
    QStringList m_failures;
};

void SettingsFileTest::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir->path());
    DataManager::settingsFilesReplaced();
    m_failures.clear();
    DataManager::setSettingsFailureHandler(
        [this](IniSettingsFile::Failure, const QString &path, const QString &reason) {
            m_failures << path + ": " + reason;
        });
}

void SettingsFileTest::cleanup()
{
    DataManager::setSettingsFailureHandler(nullptr);
    DataManager::settingsFilesReplaced();
}

// --- The INI text ----------------------------------------------------------------------------

void SettingsFileTest::readsAsQSettings_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("plain") << QByteArray("[Track1]\nFader_pos=400\nFader_value=\"-20 dB\"\n");
    QTest::newRow("blanks, comments, CR LF")
        << QByteArray("; note\r\n  [Panel]  \r\nMainWindowPanel = 2 ;tail\r\n\r\nx=\t a b \t\n");
    QTest::newRow("quotes and lists") << QByteArray("[G]\na=\"x, y\"\nb=x, y\nc=\"q\"\"r\"\nd=,\n");
    QTest::newRow("escapes") << QByteArray(
        "[G]\na=\\t\\n\\\\\\\"\\x41\\101\\x\nb=ab  \\\nc=\\q\nd=\\x263a\n");
    QTest::newRow("typed forms") << QByteArray(
        "[G]\na=@@x\nb=@Invalid()\nc=@ByteArray(ab)\nd=@Rect(1 2 3 4)\n"
        "e=@Size(5 6)\nf=@Point(7 8)\ng=@String(s)\nh=@bad\n");
    QTest::newRow("key escapes and general")
        << QByteArray("k=1\n[General]\nm=2\n[%General]\nn=3\n[a%20b]\n%U65E5=4\nsub\\key=5\n");
    QTest::newRow("repeated section and key") << QByteArray("[A]\nx=1\n[B]\ny=2\n[A]\nx=3\nz=4\n");
    QTest::newRow("utf-8 and bom")
        << QByteArray("\xef\xbb\xbf[Track1]\nName=\xe6\x97\xa5\xe6\x9c\xac\nT=\xc3\xa9t\xc3\xa9\n");
    QTest::newRow("damaged") << QByteArray("[Track1\nFader_pos\n=5\n[]\nx=\"open\n[G]\ny=1\n");
}

void SettingsFileTest::readsAsQSettings()
{
    QFETCH(QByteArray, text);
    const QMap<QString, QVariant> mine = parsed(text);
    const QMap<QString, QVariant> theirs = qsettingsReads(*m_dir, text);
    QCOMPARE(mine.keys(), theirs.keys());
    // QSettings looks a key up without empty parts ("/x" as "x").
    for (const QString &key : theirs.keys())
        QVERIFY2(mine.value(key.split('/', Qt::SkipEmptyParts).join('/')) == theirs.value(key),
                 qPrintable(key + ": " + mine.value(key).toString() + " | " +
                            theirs.value(key).toString()));
}

void SettingsFileTest::writesAsQSettings_data()
{
    QTest::addColumn<Pairs>("base");
    QTest::addColumn<Pairs>("changes");
    const Pairs strip{{"Track1/Fader_pos", 400},
                      {"Track1/Fader_value", "-20 dB"},
                      {"Track1/Mute", true},
                      {"Master/Fader_value", "-infinity"},
                      {"Panel/MainWindowPanel", 2}};
    QTest::newRow("fresh file") << Pairs() << strip;
    QTest::newRow("existing keys")
        << strip << Pairs{{"Track1/Fader_pos", 352}, {"Track1/Mute", false}};
    QTest::newRow("new key and group")
        << strip << Pairs{{"Track1/Pan_pos", 30}, {"Adat1/Name", "Gtr"}, {"Reverb/Mode", 3}};
    QTest::newRow("texts") << strip
                           << Pairs{{"T/blanks", "  0 dB"},
                                    {"T/trailing", "x "},
                                    {"T/comma", "a, b"},
                                    {"T/semicolon", "a;b"},
                                    {"T/equals", "a=b"},
                                    {"T/quote", "say \"hi\""},
                                    {"T/backslash", "a\\b"},
                                    {"T/controls", "a\tb\nc"},
                                    {"T/empty", ""},
                                    {"T/at", "@x"},
                                    {"T/digitAfterNul", QString("a") + QChar(0) + "1"},
                                    {"T/latin", "\xc3\xa9t\xc3\xa9"},
                                    {"T/cjk", "\xe6\x97\xa5\xe6\x9c\xac"},
                                    // Each length of UTF-8 sequence at its edges,
                                    // and lone surrogates (which QSettings drops).
                                    {"T/unitEdges", QString(QChar(0x7f)) + QChar(0x80) +
                                                        QChar(0x7ff) + QChar(0x800) +
                                                        QChar(0xfffd) + QChar(0xffff) +
                                                        QChar(0xd800) + "x" + QChar(0xdfff)},
                                    {"T/hexAfterControl", "\x01"
                                                          "a"}};
    QTest::newRow("keys") << Pairs() << Pairs{{"G/a b", 1},     {"G/%", 2}, {"G/\xc3\xa9", 3},
                                              {"general/x", 4}, {"top", 5}, {"G/sub/key", 6},
                                              {"G2/x", 7}};
}

void SettingsFileTest::writesAsQSettings()
{
    QFETCH(Pairs, base);
    QFETCH(Pairs, changes);
    const QByteArray before = base.isEmpty() ? QByteArray() : qsettingsWrites(*m_dir, {}, base);
    const QByteArray expected = qsettingsWrites(*m_dir, before, changes);

    IniFile::Entries entries = IniFile::parse(before);
    QCOMPARE(IniFile::serialize(entries), before);
    for (const auto &p : changes)
        entries.insert(p.first, IniFile::stored(p.second));
    const QByteArray written = IniFile::serialize(entries);
    QCOMPARE(written, expected);
    // What the store holds is what reading the file gives.
    QCOMPARE(parsed(written), qsettingsReads(*m_dir, written));
}

// QSettings drops them when writing; the store writes their UTF-8 bytes,
// which QSettings reads back.
void SettingsFileTest::charactersBeyondTheBasicPlaneKept()
{
    const QString title = QString::fromUtf8("Live \xf0\x9f\x8e\xb8 1");
    IniFile::Entries entries;
    entries.insert("SceneMemory/SceneMemory1", title);
    const QByteArray text = IniFile::serialize(entries);
    QCOMPARE(parsed(text).value("SceneMemory/SceneMemory1").toString(), title);
    QCOMPARE(qsettingsReads(*m_dir, text).value("SceneMemory/SceneMemory1").toString(), title);
}

// --- What reaches the disk, and when -----------------------------------------------------

void SettingsFileTest::writeBackPutsMemoryOnDisk()
{
    const IniSettingsFile::Counters before = DataManager::fileAccesses();
    dm.notifyTrackFader("Track2", 410, "-30 dB");
    dm.notifySceneMemoryName("SceneMemory4", "Verse");
    QVERIFY(!QFileInfo::exists(livePath())); // nothing yet: the quiet time has not passed
    QVERIFY(DataManager::writeSettingsBack());
    QCOMPARE(onDisk("Track2", "Fader_pos").toString(), QString("410"));
    QCOMPARE(onDisk("Track2", "Fader_value").toString(), QString("-30 dB"));
    QSettings names(QSettings::IniFormat, QSettings::UserScope, FILE_DIR, SCENE_FILE_NAME);
    names.setIniCodec("UTF-8");
    QCOMPARE(names.value("SceneMemory/SceneMemory4").toString(), QString("Verse"));
    const IniSettingsFile::Counters after = DataManager::fileAccesses();
    QCOMPARE(after.writeBacks - before.writeBacks, 2ul);
    // Each file's data and its folder, on the writer thread only.
    QCOMPARE(after.writerSyncs - before.writerSyncs, 4ul);
    QCOMPARE(after.otherSyncs, before.otherSyncs);
    QVERIFY(DataManager::writeSettingsBack()); // nothing left: no second write
    QCOMPARE(DataManager::fileAccesses().writeBacks, after.writeBacks);
}

void SettingsFileTest::quietTimeWritesOnce()
{
    const unsigned long before = DataManager::fileAccesses().writeBacks;
    for (int i = 0; i < 20; ++i)
        dm.notifyTrackPan("Track1", i, "L20");
    QTRY_COMPARE_WITH_TIMEOUT(onDisk("Track1", "Pan_pos").toString(), QString("19"), 5000);
    QTest::qWait(2 * IniSettingsFile::kQuietMs);
    const IniSettingsFile::Counters after = DataManager::fileAccesses();
    QCOMPARE(after.writeBacks - before, 1ul);
}

// A fader held in motion for 3 s: the file follows at least every second or so.
void SettingsFileTest::dragWritesAtLeastTwice()
{
    const IniSettingsFile::Counters before = DataManager::fileAccesses();
    QElapsedTimer drag;
    drag.start();
    int step = 0;
    while (drag.elapsed() < 3000) {
        dm.notifyTrackFader("Track5", 352 + (++step % 100), "x");
        QTest::qWait(20);
    }
    const IniSettingsFile::Counters after = DataManager::fileAccesses();
    QVERIFY2(after.writeBacks - before.writeBacks >= 2,
             qPrintable(QString::number(after.writeBacks - before.writeBacks)));
    // A drag never waits for the disk: the writer thread syncs.
    QCOMPARE(after.otherSyncs, before.otherSyncs);
    QVERIFY(after.writerSyncs > before.writerSyncs);
}

void SettingsFileTest::otherProcessEditSeen()
{
    dm.notifyTrackMute("Track3", true);
    QVERIFY(DataManager::writeSettingsBack());
    QCOMPARE(dm.getTrackMute("Track3"), true);
    // QSettings replaces it whole (a rename): seen at once.
    {
        QSettings other(livePath(), QSettings::IniFormat);
        other.setValue("Track3/Mute", false);
    }
    QCOMPARE(dm.getTrackMute("Track3"), false);
    // Another program rewrites it in place, which may be half done: seen
    // once it has held still, not before.
    QByteArray text = bytesOf(livePath());
    text.replace("Mute=false", "Mute=true");
    writeBytes(livePath(), text);
    QElapsedTimer since;
    since.start();
    QCOMPARE(dm.getTrackMute("Track3"), false);
    QTRY_COMPARE_WITH_TIMEOUT(dm.getTrackMute("Track3"), true, 4 * SettingsDisk::kSettleMs);
    QVERIFY2(since.elapsed() >= SettingsDisk::kSettleMs - 100, qPrintable(QString::number(since.elapsed())));
}

// Another program removes the file: what the store holds (the window shows
// it) stays and is written back whole, not only what changed since.
void SettingsFileTest::removedFileWrittenWhole()
{
    dm.notifyTrackFader("Track4", 400, "-20 dB");
    dm.notifyChannelName("Adat2", "Horns");
    QVERIFY(DataManager::writeSettingsBack());
    QVERIFY(QFile::remove(livePath()));
    QCOMPARE(int(dm.getTrackFaderPosition("Track4")), 400);
    QCOMPARE(dm.getTrackFaderValue("Track4"), QString("-20 dB"));
    // The next change brings the whole file back within its quiet time.
    dm.notifyTrackMute("Track6", true);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(livePath()), 5000);
    QCOMPARE(onDisk("Track4", "Fader_pos").toString(), QString("400"));
    QCOMPARE(onDisk("Adat2", "Name").toString(), QString("Horns"));
    QCOMPARE(onDisk("Track6", "Mute").toString(), QString("true"));
    QVERIFY(m_failures.isEmpty());
}

void SettingsFileTest::unchangedValueWritesNothing()
{
    dm.notifyTrackFader("Track6", 400, "-20 dB");
    dm.notifyTrackLink("Track5_6", true);
    QVERIFY(DataManager::writeSettingsBack());
    const QFileInfo before(livePath());
    const IniSettingsFile::Counters counted = DataManager::fileAccesses();
    dm.notifyTrackFader("Track6", 400, "-20 dB");
    dm.notifyTrackLink("Track5_6", true);
    QVERIFY(!DataManager::settingsPending());
    QVERIFY(DataManager::writeSettingsBack());
    QTest::qWait(2 * IniSettingsFile::kQuietMs);
    QCOMPARE(DataManager::fileAccesses().writeBacks, counted.writeBacks);
    const QFileInfo after(livePath());
    QCOMPARE(after.lastModified(), before.lastModified());
}

void SettingsFileTest::quitWritesBack()
{
    dm.notifyChannelName("Adat3", "Keys");
    QVERIFY(DataManager::settingsPending());
    // What QCoreApplication::exec() emits when the loop has ended.
    QVERIFY(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit"));
    QCOMPARE(onDisk("Adat3", "Name").toString(), QString("Keys"));
}

void SettingsFileTest::terminationSignalWritesBack_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

void SettingsFileTest::startChild(QProcess &child, const QString &mode,
                                  const QStringList &wrapper, QProcessEnvironment env)
{
    env.insert("XDG_CONFIG_HOME", m_dir->path());
    child.setProcessEnvironment(env);
    const QStringList command =
        wrapper + QStringList{QCoreApplication::applicationDirPath() + "/settings_child", mode};
    child.start(command.first(), command.mid(1));
}

// Starts settings_child in mode and waits until it has stored its values.
void SettingsFileTest::startReadyChild(QProcess &child, const QString &mode)
{
    startChild(child, mode);
    QVERIFY(child.waitForStarted());
    QByteArray out;
    QDeadlineTimer deadline(30000);
    while (!out.contains("ready") && !deadline.hasExpired())
        if (child.waitForReadyRead(1000))
            out += child.readAllStandardOutput();
    QVERIFY2(out.contains("ready"), out.constData());
}

// A panel process that stores values and waits; the signal comes before its
// quiet time has passed.
void SettingsFileTest::terminationSignalWritesBack()
{
    QFETCH(int, number);
    QProcess child;
    startReadyChild(child, "signal");
    ::kill(pid_t(child.processId()), number);
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    const QMap<QString, QVariant> file =
        parsed(bytesOf(m_dir->filePath("Varnel/Kx-Tova_Setting.ini")));
    QCOMPARE(file.value("Track3/Fader_pos").toString(), QString("400"));
    QCOMPARE(file.value("Track1/Name").toString(), QString("Vox"));
}

// The same where the changes cannot be written: nobody can be asked, so
// standard error says what is lost, with the file and the reason.
void SettingsFileTest::terminationSignalNamesWhatIsNotSaved()
{
    QProcess child;
    startReadyChild(child, "signalUnsaved");
    ::kill(pid_t(child.processId()), SIGTERM);
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    const QString errors = QString::fromLocal8Bit(child.readAllStandardError());
    const QString file = m_dir->filePath("Varnel/Kx-Tova_Setting.ini");
    QVERIFY2(errors.contains(DataManager::settingsNotSavedText(file + ": File too large")),
             qPrintable(errors));
    QCOMPARE(errors.count(QStringLiteral("could not be saved")), 1);
    // The last try at exit, with the application gone, starts no retry timer.
    QVERIFY2(!errors.contains(QStringLiteral("QObject::")), qPrintable(errors));
    QVERIFY(!QFileInfo::exists(file));
}

void SettingsFileTest::programEndsThroughTheStoresEnd_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("returns from main") << "returnFromMain";
    QTest::newRow("a value set after the end") << "setAfterEnd";
}

// A program that returns from main with a change unwritten and its event
// loop never quit, as every test program does: the store's end, run as the
// application object goes, writes it; the process ends with status 0 and
// (under AddressSanitizer) no report. After the end a value set stays in
// memory and reaches no file.
void SettingsFileTest::programEndsThroughTheStoresEnd()
{
    QFETCH(QString, mode);
    QProcess child;
    startChild(child, mode);
    QVERIFY(child.waitForFinished(30000));
    const QByteArray out = child.readAllStandardOutput();
    const QByteArray errors = child.readAllStandardError();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             (out + errors).constData());
    const QMap<QString, QVariant> file =
        parsed(bytesOf(m_dir->filePath("Varnel/Kx-Tova_Setting.ini")));
    QCOMPARE(file.value("Track3/Fader_pos").toString(), QString("400"));
    QCOMPARE(file.value("Track1/Name").toString(), QString("Vox"));
    QVERIFY(!file.contains("Track2/Name"));
    if (mode == QLatin1String("setAfterEnd"))
        QVERIFY2(out.contains("shown Bass\n"), out.constData());
    QCOMPARE(QDir(m_dir->filePath("Varnel")).entryList({"*.tmp"}, QDir::Files | QDir::Hidden),
             QStringList());
}

// A test program whose settings writer the system keeps stuck at its end
// (every data sync held for a minute), with only a view load's default
// pending, which the end drops: it returned 3 from main, and it must not
// leave with 0, nor wait for the sync. The status main returned is not known
// where the store ends as the application object goes.
void SettingsFileTest::stuckWriterNeverEndsAProgramWithSuccess()
{
    const QStringList heldSyncs{QStringLiteral("-e"), QStringLiteral("trace=fdatasync"),
                                QStringLiteral("-e"),
                                QStringLiteral("inject=fdatasync:delay_enter=60000000")};
    const QString refusal = straceRefusal(heldSyncs);
    if (!refusal.isEmpty())
        QSKIP(qPrintable(refusal));
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    leaveLeaksUnchecked(env);
    ProcessTree::mark(env);
    startChild(child, QStringLiteral("returnThree"),
               QStringList{QStringLiteral("strace"), QStringLiteral("-f"), QStringLiteral("-qq"),
                           QStringLiteral("-o"), QStringLiteral("/dev/null")} +
                   heldSyncs,
               env);
    // Its end is read from the process itself: strace may not reap a
    // process that leaves with a thread held in a syscall. Two patiences
    // pass: the flush's, then the writer's end.
    QByteArray out;
    qint64 pid = 0;
    int status = -1;
    bool ended = false;
    QDeadlineTimer deadline(within(4 * WriterPatience::kSilenceMs));
    while (!ended && !deadline.hasExpired()) {
        child.waitForReadyRead(10);
        out += child.readAllStandardOutput();
        const int at = out.indexOf(" pid ");
        if (pid == 0 && at >= 0 && out.indexOf('\n', at) > at)
            pid = out.mid(at + 5, out.indexOf('\n', at) - at - 5).toLongLong();
        ended = pid > 0 && ProcessTree::leaderEnded(pid, &status);
    }
    // Reaped already: strace ended with its status.
    const bool reaped = ended && status < 0 && child.waitForFinished(30000);
    const QByteArray errors = child.readAllStandardError();
    ProcessTree::kill(pid_t(child.processId()));
    child.waitForFinished(30000);
    QVERIFY2(ended, (out + errors).constData());
    QVERIFY2(out.startsWith("pending 1 0 pid "), out.constData());
    if (reaped) {
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), SettingsEngine::kWriterStuckStatus);
    } else {
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), SettingsEngine::kWriterStuckStatus);
    }
    QVERIFY2(errors.contains("the disk did not answer the settings writer at the end"),
             errors.constData());
    QVERIFY(ProcessTree::survivors().isEmpty());
}

// A program whose application object went before anything touched the
// settings (so the store ended without a writer), then sets a value: it
// shows the value, starts no thread and writes nothing.
void SettingsFileTest::valueSetAfterTheApplicationWentStaysInMemory()
{
    QProcess child;
    startChild(child, QStringLiteral("setAfterAppGone"));
    QVERIFY(child.waitForFinished(30000));
    const QByteArray out = child.readAllStandardOutput();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             (out + child.readAllStandardError()).constData());
    const QList<QByteArray> words = out.trimmed().split(' ');
    QCOMPARE(words.size(), 5);
    QCOMPARE(words[0], QByteArray("threads"));
    QCOMPARE(words[2], words[1]);
    QCOMPARE(words[4], QByteArray("Vox"));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

// --- Failed writes ----------------------------------------------------------------------------

// A folder where the file must go fails for every user, root included.
void SettingsFileTest::folderInPlaceOfFile()
{
    QStringList calls;
    QKxDevice::callLog = [&](const std::string &call) { calls << QString::fromStdString(call); };
    dm.initializeParameterForKxDevice();
    QVERIFY(QDir().mkpath(livePath()));

    dm.notifyTrackFader("Track7", 420, "-40 dB");
    QString reason;
    QVERIFY(!DataManager::writeSettingsBack(&reason));
    QVERIFY2(reason.contains("directory", Qt::CaseInsensitive), qPrintable(reason));
    dm.notifyTrackMute("Track7", true);
    QVERIFY(!DataManager::writeSettingsBack());
    // A later change's timed write-back is tried, and fails too, unsaid.
    const unsigned long tried = DataManager::fileAccesses().writeOutcomes;
    dm.notifyTrackPhase("Track7", true);
    QTRY_VERIFY_WITH_TIMEOUT(DataManager::fileAccesses().writeOutcomes > tried, 10000);
    QCOMPARE(m_failures.size(), 1);
    QVERIFY2(m_failures.first().startsWith(livePath()), qPrintable(m_failures.first()));
    QVERIFY(m_failures.first().contains(reason));
    // Kept and sent.
    QCOMPARE(int(dm.getTrackFaderPosition("Track7")), 420);
    QCOMPARE(dm.getTrackMute("Track7"), true);
    QCOMPARE(dm.getTrackPhase("Track7"), true);
    QVERIFY(calls.join('|').contains("set_fader"));
    QVERIFY(calls.join('|').contains("set_mute"));
    QKxDevice::callLog = nullptr;

    // The folder goes; the next change writes everything, and nothing is said.
    QVERIFY(QDir(livePath()).removeRecursively());
    dm.notifyTrackPan("Track7", 10, "L10");
    QTRY_COMPARE_WITH_TIMEOUT(onDisk("Track7", "Pan_pos").toString(), QString("10"), 5000);
    QCOMPARE(onDisk("Track7", "Fader_pos").toString(), QString("420"));
    QCOMPARE(onDisk("Track7", "Mute").toString(), QString("true"));
    QCOMPARE(m_failures.size(), 1);
}

// A child whose files may not grow beyond a few bytes.
void SettingsFileTest::fullDisk()
{
    QProcess child;
    startChild(child, QStringLiteral("fullDisk"));
    QVERIFY(child.waitForFinished(30000));
    const QByteArray out = child.readAllStandardOutput();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, out.constData());
    QVERIFY2(out.contains("reports 1\n"), out.constData());
    QVERIFY2(out.contains("too large"), out.constData());
    QVERIFY2(out.contains("kept 410 Vox\n"), out.constData());
}

QTEST_GUILESS_MAIN(SettingsFileTest)
#include "tst_settingsfile.moc"
