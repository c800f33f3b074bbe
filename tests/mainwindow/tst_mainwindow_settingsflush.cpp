// The store writes a settings file back before the window reads, copies or
// deletes it as a whole, and at close and quit: each step below starts with
// values only the store holds (not yet written) and looks at the files as the
// disk has them, without asking the store to write first. After a step that
// replaces or removes a file, no late write-back brings the old values back.
#include "inifile.h"
#include "privileges.h"
#include "windowcase.h"
#include "windowharness.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QLabel>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

#include <sys/resource.h>
#include <sys/stat.h>

using Step = std::function<void(WindowHarness &)>;
Q_DECLARE_METATYPE(Step)

namespace {

QString besideLive(const QString &name)
{
    const QString live =
        QSettings(QSettings::IniFormat, QSettings::UserScope, FILE_DIR, FILE_NAME).fileName();
    return QFileInfo(live).dir().filePath(name);
}
QString livePath()
{
    return besideLive(FILE_NAME + QStringLiteral(".ini"));
}
QString namesPath()
{
    return besideLive(SCENE_FILE_NAME + QStringLiteral(".ini"));
}
QString slotPath(int scene)
{
    return besideLive(QStringLiteral("Kx-Tova_sm%1.ini").arg(scene));
}

// A value of a file as the disk holds it; invalid when missing.
QVariant onDisk(const QString &path, const QString &key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QVariant();
    return IniFile::parse(file.readAll()).value(key);
}

// A file size limit of this process: the settings file (tens of kilobytes)
// cannot be written, the lock file beside it can. -1: no limit.
void limitFileSize(qint64 bytes)
{
    rlimit limit{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
    limit.rlim_cur = bytes < 0 ? limit.rlim_max : rlim_t(bytes);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

// Longer than a quiet time: a write-back that was still due has happened.
void pastTheQuietTime()
{
    QTest::qWait(3 * IniSettingsFile::kQuietMs);
}

// "resetfails": without privileges, over a seeded settings file whose
// folder then becomes read-only: View > Initialize, answered OK, cannot
// remove the file. Reports the boxes, whether the view and the file stayed
// as they were and whether anything was sent.
int resetFailsChild()
{
    if (!dropPrivileges())
        return 2;
    WindowHarness::Options options;
    options.clearStore = false;
    options.plugged = false;
    WindowHarness h(options);
    if (!DataManager::writeSettingsBack())
        return 2;
    auto *fader = h.window().findChild<QLabel *>(QStringLiteral("label_faderDisplay2"));
    const QString faderBefore = fader->text();
    QFile before(livePath());
    before.open(QIODevice::ReadOnly);
    const QByteArray bytesBefore = before.readAll();
    before.close();
    const QByteArray folder = QFile::encodeName(QFileInfo(livePath()).path());
    if (::chmod(folder.constData(), 0555) != 0)
        return 2;
    h.modals().take();
    h.calls().clear();
    h.modals().answer(QStringLiteral("OK"));
    h.ui().actionSettings_Reset->trigger();
    QTest::qWait(100);
    QJsonObject facts;
    QJsonArray boxes;
    for (const ModalRecord &box : h.modals().take())
        boxes << box.text;
    facts[QStringLiteral("boxes")] = boxes;
    facts[QStringLiteral("faderBefore")] = faderBefore;
    facts[QStringLiteral("faderAfter")] = fader->text();
    facts[QStringLiteral("stored")] = int(dm.getTrackFaderPosition(QStringLiteral("Track2")));
    facts[QStringLiteral("calls")] = QJsonArray::fromStringList(h.calls().lines);
    QFile after(livePath());
    after.open(QIODevice::ReadOnly);
    facts[QStringLiteral("fileKept")] = after.readAll() == bytesBefore && !bytesBefore.isEmpty();
    facts[QStringLiteral("live")] = livePath();
    ::chmod(folder.constData(), 0755);
    h.destroyWindow();
    WindowCase::report(facts);
    return 0;
}

int settingsFlushChild(const QStringList &arguments)
{
    if (arguments.value(0) == QLatin1String("resetfails"))
        return resetFailsChild();
    return 2;
}

} // namespace

class TestMainWindowSettingsFlush : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowHarness> h;

    // Values the store holds and the disk does not.
    void storeUnwritten(int fader, const QString &title)
    {
        dm.notifyTrackFader(QStringLiteral("Track2"), fader, QStringLiteral("x"));
        dm.notifySceneMemoryName(QStringLiteral("SceneMemory5"), title);
        QVERIFY(DataManager::settingsPending());
    }

private slots:
    void initTestCase()
    {
        WindowHarness::Options options;
        options.plugged = false;
        h = std::make_unique<WindowHarness>(options);
        h->modals().take();
    }

    void init()
    {
        QVERIFY(DataManager::writeSettingsBack());
        QFile::remove(slotPath(1));
        QFile::remove(slotPath(3));
    }

    void cleanup()
    {
        limitFileSize(-1);
        QCOMPARE(h->modals().open(), 0);
        QCOMPARE(h->modals().pendingAnswers(), 0);
        h->modals().take();
    }

    // Steps after which the disk holds every value the store holds.
    void writtenBefore_data()
    {
        QTest::addColumn<Step>("step");
        QTest::addColumn<QString>("file"); // where the fader must be on disk
        QTest::newRow("scene save") << Step([](WindowHarness &w) {
            w.window().findChild<QAction *>(QStringLiteral("actionSave_1"))->trigger();
        }) << slotPath(1);
        QTest::newRow("window close")
            << Step([](WindowHarness &w) { w.window().close(); }) << livePath();
        QTest::newRow("application quit") << Step([](WindowHarness &) {
            QVERIFY(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit"));
        }) << livePath();
    }
    void writtenBefore()
    {
        QFETCH(Step, step);
        QFETCH(QString, file);
        static int fader = 380;
        ++fader;
        const QString title = QStringLiteral("Take %1").arg(fader);
        storeUnwritten(fader, title);
        step(*h);
        QVERIFY(!DataManager::settingsPending());
        QCOMPARE(onDisk(file, QStringLiteral("Track2/Fader_pos")).toString(),
                 QString::number(fader));
        QCOMPARE(onDisk(namesPath(), QStringLiteral("SceneMemory/SceneMemory5")).toString(), title);
        h->window().show();
    }

    // Closing while the user's changes cannot be written asks once, naming
    // the file and the reason: "Retry" saves once the disk takes the file
    // again, "Close Anyway" closes without it, and nothing later tries the
    // flush again (every later flush point gives up at once, even with the
    // disk back). Nothing more is said.
    void closingWithUnsavedChanges_data()
    {
        QTest::addColumn<bool>("retry");
        QTest::newRow("Retry") << true;
        QTest::newRow("Close Anyway") << false;
    }
    void closingWithUnsavedChanges()
    {
        QFETCH(bool, retry);
        const QVariant before = onDisk(livePath(), QStringLiteral("Track2/Fader_pos"));
        const int fader = retry ? 402 : 403;
        dm.notifyTrackFader(QStringLiteral("Track2"), fader, QStringLiteral("x"));
        limitFileSize(1024);
        h->modals().answerWith([retry](QWidget *box) {
            limitFileSize(-1); // the disk takes the file again
            for (QAbstractButton *button : box->findChildren<QAbstractButton *>()) {
                if (button->text() == (retry ? QStringLiteral("Retry") : QStringLiteral("Close Anyway")))
                    button->click();
            }
        });
        QVERIFY(h->window().close());
        QVERIFY(!h->window().isVisible());
        pastTheQuietTime(); // a warning queued by the failure would show by now
        const QList<ModalRecord> asked = h->modals().take();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().buttons, QStringList({"Retry", "Close Anyway"}));
        QVERIFY2(asked.first().text.contains(livePath()) && asked.first().text.contains("too large"),
                 qPrintable(asked.first().text));
        QCOMPARE(DataManager::settingsPending(), !retry);
        QCOMPARE(DataManager::settingsGivenUp(), !retry);
        if (!retry) {
            QElapsedTimer again;
            again.start();
            QVERIFY(!DataManager::writeSettingsBack());
            QVERIFY(again.elapsed() < 100);
            QVERIFY2(DataManager::takeUnsavedSettingsNotice().contains(livePath()),
                     "what is lost is named once");
            QCOMPARE(DataManager::takeUnsavedSettingsNotice(), QString());
        }
        QCOMPARE(onDisk(livePath(), QStringLiteral("Track2/Fader_pos")).toString(),
                 retry ? QString::number(fader) : before.toString());
        // The process would end here; this one goes on afresh.
        DataManager::settingsFilesReplaced();
        h->window().show();
    }

    // Only a view load's defaults are unsaved: nothing of the user's is lost,
    // so closing does not ask.
    void closingWithOnlyDefaultsUnsaved()
    {
        QVERIFY(dm.getDoNotUpdateInfoDialog().isEmpty()); // no value: a default goes in
        {
            const DataManager::LoadingView loading;
            dm.setDoNotUpdateInfoDialog(QStringLiteral("stored back"));
        }
        QVERIFY(DataManager::settingsPending());
        QVERIFY(!DataManager::settingsChangesPending());
        limitFileSize(1024);
        QVERIFY(h->window().close());
        pastTheQuietTime();
        QCOMPARE(h->modals().take().size(), 0);
        limitFileSize(-1);
        QVERIFY(DataManager::writeSettingsBack());
        h->window().show();
    }

    // A scene load replaces the live file: the scene's values stay.
    void sceneLoadKeepsTheScene()
    {
        QFile slot(slotPath(3));
        QVERIFY(slot.open(QIODevice::WriteOnly));
        slot.write("[Track2]\nFader_pos=400\nFader_value=-20 dB\n");
        slot.close();
        storeUnwritten(370, QStringLiteral("Before load"));
        h->window().findChild<QAction *>(QStringLiteral("actionLoad_3"))->trigger();
        pastTheQuietTime();
        QVERIFY(DataManager::writeSettingsBack());
        QCOMPARE(onDisk(livePath(), QStringLiteral("Track2/Fader_pos")).toString(),
                 QStringLiteral("400"));
        QCOMPARE(int(dm.getTrackFaderPosition(QStringLiteral("Track2"))), 400);
    }

    // The settings reset deletes the live file: its values do not come back.
    void resetStaysReset()
    {
        storeUnwritten(420, QStringLiteral("Before reset"));
        h->modals().answer(QStringLiteral("OK"));
        h->ui().actionSettings_Reset->trigger();
        QCOMPARE(h->modals().take().size(), 1);
        pastTheQuietTime();
        QVERIFY(DataManager::writeSettingsBack());
        // The view load stores the default (0 dB) again.
        QCOMPARE(onDisk(livePath(), QStringLiteral("Track2/Fader_pos")).toString(),
                 QStringLiteral("365"));
    }

    // A settings file the user keeps elsewhere behind a link: the reset
    // empties the file the link points to, and the link stays.
    void resetKeepsALink()
    {
        QVERIFY(DataManager::writeSettingsBack());
        const QString target = besideLive(QStringLiteral("kept/elsewhere.ini"));
        QVERIFY(QDir().mkpath(QFileInfo(target).path()));
        QFile::remove(target);
        QVERIFY(QFile::rename(livePath(), target));
        QVERIFY(QFile::link(QStringLiteral("kept/elsewhere.ini"), livePath()));
        DataManager::settingsFilesReplaced();
        storeUnwritten(425, QStringLiteral("Before reset"));
        h->modals().answer(QStringLiteral("OK"));
        h->ui().actionSettings_Reset->trigger();
        QCOMPARE(h->modals().take().size(), 1);
        QVERIFY(DataManager::writeSettingsBack());
        const bool stillALink = QFileInfo(livePath()).isSymLink();
        QCOMPARE(onDisk(target, QStringLiteral("Track2/Fader_pos")).toString(),
                 QStringLiteral("365"));
        // The panel's folder as the other tests know it.
        QFile::remove(livePath());
        QVERIFY(QFile::rename(target, livePath()));
        DataManager::settingsFilesReplaced();
        QVERIFY(stillALink);
    }

    // The settings link points at a FIFO: the reset refuses it with the
    // words every other step gives, and the FIFO and the link stay.
    void resetRefusesWhatIsNotARegularFile()
    {
        QVERIFY(DataManager::writeSettingsBack());
        // Found once: QSettings would open the FIFO to find them.
        const QString live = livePath();
        const QString pipe = besideLive(QStringLiteral("kept/pipe"));
        const QString kept = besideLive(QStringLiteral("kept/live.ini"));
        QVERIFY(QDir().mkpath(QFileInfo(pipe).path()));
        QFile::remove(pipe);
        QFile::remove(kept);
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QVERIFY(QFile::rename(live, kept));
        // The panel's folder as the other tests know it, whatever happens.
        const std::unique_ptr<void, std::function<void(void *)>> restore(
            this, [&](void *) {
                QFile::remove(live);
                QFile::remove(pipe);
                QFile::rename(kept, live);
                DataManager::settingsFilesReplaced();
            });
        QVERIFY(QFile::link(QStringLiteral("kept/pipe"), live));
        DataManager::settingsFilesReplaced();
        h->modals().take();
        h->modals().answer(QStringLiteral("OK"));
        h->ui().actionSettings_Reset->trigger();
        QStringList boxes;
        for (const ModalRecord &box : h->modals().take())
            boxes << box.text;
        struct stat after {};
        QVERIFY(::stat(QFile::encodeName(live).constData(), &after) == 0 && S_ISFIFO(after.st_mode));
        QVERIFY(QFileInfo(live).isSymLink());
        const QString refusal = pipe + QStringLiteral(" cannot be removed: not a regular file");
        QVERIFY2(std::any_of(boxes.cbegin(), boxes.cend(),
                             [&](const QString &box) {
                                 return box.startsWith(QStringLiteral(
                                            "The settings could not be initialized")) &&
                                        box.contains(refusal);
                             }),
                 qPrintable(boxes.join(QStringLiteral("\n--\n"))));
    }

    // A settings file that cannot be removed (its folder read-only, the
    // panel without privileges): the reset says so and leaves the window,
    // the store, the file and the unit as they were.
    void resetWhoseRemovalFails()
    {
        const WindowCase::Result r = WindowCase::run(
            {QStringLiteral("resetfails")},
            {{QStringLiteral("Track2/Fader_pos"), 400}, {QStringLiteral("Track2/Fader_value"), QStringLiteral("-20 dB")}});
        QVERIFY2(r.ok, qPrintable(r.error));
        const QJsonObject &f = r.facts;
        const QJsonArray boxes = f[QStringLiteral("boxes")].toArray();
        QCOMPARE(boxes.size(), 2); // the question, then the warning
        const QString warning = boxes[1].toString();
        QVERIFY2(warning.startsWith(QStringLiteral("The settings could not be initialized")) &&
                     warning.contains(f[QStringLiteral("live")].toString() +
                                      QStringLiteral(" cannot be removed: ")) &&
                     warning.endsWith(QStringLiteral("Permission denied")),
                 qPrintable(warning));
        QCOMPARE(f[QStringLiteral("faderBefore")].toString(), QStringLiteral("-20 dB"));
        QCOMPARE(f[QStringLiteral("faderAfter")].toString(), QStringLiteral("-20 dB"));
        QCOMPARE(f[QStringLiteral("stored")].toInt(), 400);
        QCOMPARE(f[QStringLiteral("calls")].toArray().size(), 0);
        QVERIFY(f[QStringLiteral("fileKept")].toBool());
    }

    // "Initialize Memory" deletes the scene-name file: the titles stay default.
    void initializeMemoryStaysInitialized()
    {
        storeUnwritten(430, QStringLiteral("Before initialize"));
        h->modals().answer(QStringLiteral("OK"));
        h->modals().answer(QStringLiteral("OK"));
        h->ui().actionInitialize_Memory->trigger();
        QCOMPARE(h->modals().take().size(), 2);
        pastTheQuietTime();
        QVERIFY(DataManager::writeSettingsBack());
        QVERIFY(!QFileInfo::exists(namesPath()));
        QCOMPARE(dm.getSceneMemoryName(QStringLiteral("SceneMemory5")),
                 QStringLiteral("SceneMemory5"));
    }
};

KX_WINDOW_TEST_MAIN(TestMainWindowSettingsFlush, settingsFlushChild)
#include "tst_mainwindow_settingsflush.moc"
