// Scene memories: the slot files beside the live settings file, a
// byte-for-byte round trip (also a scene of the live file's size, which the
// settings library's cache must not answer with the old content), the empty
// slot's message, failures that hold as root too (a directory in a file's
// place, a missing source) keeping the old file and warning, renaming, and
// "Initialize Memory" cancelled, done and with a slot that cannot go.
#include "mountnamespace.h"
#include "settingsfile.h"
#include "windowcase.h"
#include "windowharness.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include <sys/resource.h>

using namespace SettingsFile;

namespace {

// The slot files and the scene-name file lie beside the live file.
QString slotPath(int scene)
{
    return sceneSlotPath(scene);
}
QString namesPath()
{
    return sceneNamesPath();
}

const QString kMissingScene = QStringLiteral("This scene memory does not exist.");

QByteArray rawBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Fills the file system of folder until it is full, then frees one page:
// room for a lock file, none for a settings file. The files' names.
QStringList fillFileSystem(const QString &folder)
{
    QStringList fillers;
    const QByteArray page(4096, 'f');
    for (int i = 0;; ++i) {
        const QString name = folder + QStringLiteral("/filler%1").arg(i);
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly))
            break;
        fillers << name;
        const bool whole = file.write(page) == page.size() && file.flush();
        file.close();
        if (!whole || file.error() != QFileDevice::NoError)
            break;
    }
    for (int i = 0; i < 2 && !fillers.isEmpty(); ++i)
        QFile::remove(fillers.takeLast());
    return fillers;
}

// "copyfault <save|load> <fullfs|sizelimit>": scene 3 saved, the live
// settings changed and written; then, with the panel folder's file system
// full (a small tmpfs, under mountingTmpfs()) or the process's file size
// limit below the settings file's size, scene 3 is saved or loaded. Reports
// the boxes, whether the slot and the live file kept every byte, temporary
// files left, whether the view was reloaded; then the same step once the
// fault is gone.
int copyFaultChild(const QStringList &arguments)
{
    const bool save = arguments.value(1) == QLatin1String("save");
    const bool fullFs = arguments.value(2) == QLatin1String("fullfs");
    WindowHarness::Options options;
    options.plugged = false;
    WindowHarness h(options);
    QAction *step = h.window().findChild<QAction *>(
        QStringLiteral("action%1_3").arg(save ? QStringLiteral("Save") : QStringLiteral("Load")));
    store(QStringLiteral("Track1/Name"), QStringLiteral("scene"));
    h.window().findChild<QAction *>(QStringLiteral("actionSave_3"))->trigger();
    store(QStringLiteral("Track1/Name"), QStringLiteral("live"));
    dm.notifyTrackFader(QStringLiteral("Track2"), 400, QStringLiteral("-20 dB"));
    if (!DataManager::writeSettingsBack())
        return 2;
    const QString live = livePath();
    const QString slot = slotPath(3);
    const QByteArray liveBefore = rawBytes(live);
    const QByteArray slotBefore = rawBytes(slot);
    h.modals().take();
    h.calls().clear();

    QStringList fillers;
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    if (fullFs) {
        fillers = fillFileSystem(QFileInfo(live).path());
    } else {
        rlimit limit = unlimited;
        limit.rlim_cur = rlim_t(liveBefore.size() / 2);
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 2;
    }
    step->trigger();
    QJsonObject facts;
    facts[QStringLiteral("liveSize")] = liveBefore.size();
    facts[QStringLiteral("fillers")] = fillers.size();
    QJsonArray boxes;
    for (const ModalRecord &box : h.modals().take()) {
        QJsonObject b;
        b[QStringLiteral("text")] = box.text;
        b[QStringLiteral("warning")] = box.icon == QMessageBox::Warning;
        b[QStringLiteral("overWindow")] = box.parent == &h.window();
        boxes << b;
    }
    facts[QStringLiteral("boxes")] = boxes;
    facts[QStringLiteral("liveKept")] = rawBytes(live) == liveBefore;
    facts[QStringLiteral("slotKept")] = rawBytes(slot) == slotBefore;
    facts[QStringLiteral("left")] = QJsonArray::fromStringList(
        QDir(QFileInfo(live).path()).entryList({QStringLiteral("*.tmp")}, QDir::Files));
    facts[QStringLiteral("reloaded")] = h.calls().lines.contains(QStringLiteral("initializeParameter"));
    facts[QStringLiteral("name")] = dm.getChannelName(QStringLiteral("Track1"));
    facts[QStringLiteral("live")] = live;
    facts[QStringLiteral("slot")] = slot;

    // The fault gone: the same step goes through.
    for (const QString &filler : qAsConst(fillers))
        QFile::remove(filler);
    setrlimit(RLIMIT_FSIZE, &unlimited);
    step->trigger();
    facts[QStringLiteral("boxesAfter")] = h.modals().take().size();
    facts[QStringLiteral("copiedAfter")] = rawBytes(live) == rawBytes(slot);
    facts[QStringLiteral("nameAfter")] = dm.getChannelName(QStringLiteral("Track1"));
    h.destroyWindow();
    WindowCase::report(facts);
    return 0;
}

int scenesChild(const QStringList &arguments)
{
    if (arguments.value(0) == QLatin1String("copyfault"))
        return copyFaultChild(arguments);
    return 2;
}

} // namespace

class TestMainWindowScenes : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowHarness> h;

    Ui_MainWindow &ui() { return h->ui(); }
    QAction *action(const char *kind, int scene)
    {
        return h->window().findChild<QAction *>(QStringLiteral("action%1_%2").arg(kind).arg(scene));
    }
    QMenu *menu(int scene)
    {
        return h->window().findChild<QMenu *>(QStringLiteral("menuSceneMemory%1").arg(scene));
    }
    QStringList titles()
    {
        QStringList out;
        for (int scene = 1; scene <= 10; ++scene)
            out << menu(scene)->title();
        return out;
    }
    static QStringList defaultTitles()
    {
        QStringList out;
        for (int scene = 1; scene <= 10; ++scene)
            out << QStringLiteral("SceneMemory%1").arg(scene);
        return out;
    }
    // The view was reloaded (and sent again) since the calls were cleared.
    bool reloaded() const
    {
        return h->calls().lines.contains(QStringLiteral("initializeParameter"));
    }

    // One modal recorded since the last take: a warning over the window with
    // an empty title and Ok, whose text starts with start.
    void expectWarning(const QString &start)
    {
        const QList<ModalRecord> boxes = h->modals().take();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].icon, QMessageBox::Warning);
        QCOMPARE(boxes[0].parent, &h->window());
        QCOMPARE(boxes[0].title, QString());
        QCOMPARE(boxes[0].buttons, QStringList{QStringLiteral("OK")});
        QVERIFY2(boxes[0].text.startsWith(start), qPrintable(boxes[0].text));
    }
    static WindowHarness::Options absentUnit()
    {
        WindowHarness::Options options;
        options.plugged = false;
        return options;
    }

private slots:
    void initTestCase() { h = std::make_unique<WindowHarness>(absentUnit()); }
    // No scene saved or named, the view loaded from an empty store.
    void init() { QVERIFY(h->startTestFunction(absentUnit())); }

    void cleanup()
    {
        QCOMPARE(h->modals().open(), 0);
        QCOMPARE(h->modals().pendingAnswers(), 0);
    }

    // Save copies the live file byte for byte into Kx-Tova_sm<n>.ini beside
    // it; a second save keeps only the second copy. Nothing is shown or sent
    // and the name is not touched.
    void saveCopiesTheLiveFile()
    {
        store(QStringLiteral("Track1/Name"), QStringLiteral("first"));
        h->calls().clear();
        action("Save", 3)->trigger();
        QCOMPARE(bytesOf(slotPath(3)), bytesOf(livePath()));
        QVERIFY(!bytesOf(slotPath(3)).isEmpty());
        store(QStringLiteral("Track1/Name"), QStringLiteral("second"));
        action("Save", 3)->trigger();
        QCOMPARE(bytesOf(slotPath(3)), bytesOf(livePath()));
        QVERIFY(bytesOf(slotPath(3)).contains("second"));
        QCOMPARE(h->modals().count(), 0);
        QCOMPARE(h->calls().lines, QStringList());
        QCOMPARE(menu(3)->title(), QStringLiteral("SceneMemory3"));
        QVERIFY(!QFileInfo::exists(namesPath()));
    }

    // Load replaces the live file with the scene's bytes and reloads the
    // view from it, also when the two files have the same size and the live
    // one was written just before: the store then reads the scene's values,
    // and the scene titles are reloaded from the name file.
    void loadRoundTripOfTheSameSize()
    {
        store(QStringLiteral("Track1/Name"), QStringLiteral("scene"));
        store(QStringLiteral("Misc/ComputerOutToStereoBus"), false);
        action("Save", 5)->trigger();
        const QByteArray scene = bytesOf(slotPath(5));
        store(QStringLiteral("Track1/Name"), QStringLiteral("livex"));
        QCOMPARE(dm.getChannelName(QStringLiteral("Track1")), QStringLiteral("livex"));
        QCOMPARE(bytesOf(livePath()).size(), scene.size());
        ui().cB_ToStereoBus->setChecked(true);
        // A name stored meanwhile (the titles follow the name file at a load).
        dm.notifySceneMemoryName(QStringLiteral("SceneMemory2"), QStringLiteral("Verse"));
        h->calls().clear();
        action("Load", 5)->trigger();
        QCOMPARE(menu(2)->title(), QStringLiteral("Verse"));
        QCOMPARE(h->modals().count(), 0);
        QCOMPARE(bytesOf(livePath()), scene);
        QCOMPARE(bytesOf(slotPath(5)), scene);
        QCOMPARE(dm.getChannelName(QStringLiteral("Track1")), QStringLiteral("scene"));
        QVERIFY(reloaded());
        QVERIFY(!ui().cB_ToStereoBus->isChecked());
        QCOMPARE(ChannelControl::selectedCh, QStringLiteral("none"));
    }

    // Never saved: the message, and the live settings stay as they are.
    void emptySlot()
    {
        const QByteArray live = bytesOf(livePath());
        h->calls().clear();
        action("Load", 7)->trigger();
        const QList<ModalRecord> boxes = h->modals().take();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, kMissingScene);
        QCOMPARE(boxes[0].title, QString());
        QCOMPARE(boxes[0].icon, QMessageBox::Information);
        QCOMPARE(boxes[0].parent, &h->window());
        QCOMPARE(boxes[0].buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(bytesOf(livePath()), live);
        QVERIFY(!reloaded());
    }

    // A directory where the slot file belongs: the write cannot replace it;
    // the user is warned, the directory stays, the live file is untouched.
    void saveOverADirectory()
    {
        QVERIFY(QDir().mkpath(slotPath(4)));
        const QByteArray live = bytesOf(livePath());
        action("Save", 4)->trigger();
        expectWarning(QStringLiteral("SceneMemory4 could not be saved"));
        QVERIFY(QFileInfo(slotPath(4)).isDir());
        QCOMPARE(bytesOf(livePath()), live);
        QVERIFY(QDir(slotPath(4)).removeRecursively());
    }

    // The live file removed by another program: the save writes everything
    // the store holds (what the window shows) back first, so the scene holds
    // every value, not an empty or partial file; nothing is said.
    void saveAfterTheLiveFileWasRemoved()
    {
        store(QStringLiteral("Track3/Name"), QStringLiteral("kept"));
        QCOMPARE(dm.getChannelName(QStringLiteral("Track3")), QStringLiteral("kept"));
        const QByteArray live = bytesOf(livePath());
        QVERIFY(QFile::remove(livePath()));
        action("Save", 6)->trigger();
        QCOMPARE(h->modals().count(), 0);
        QCOMPARE(bytesOf(slotPath(6)), live);
        QCOMPARE(bytesOf(livePath()), live);
    }

    // A directory in the slot's place exists but cannot be read: the live
    // settings stay, nothing is reloaded or sent, the user is warned.
    void loadFromADirectory()
    {
        QVERIFY(QDir().mkpath(slotPath(8)));
        const QByteArray live = bytesOf(livePath());
        h->calls().clear();
        action("Load", 8)->trigger();
        expectWarning(QStringLiteral("SceneMemory8 could not be loaded"));
        QCOMPARE(bytesOf(livePath()), live);
        QCOMPARE(h->calls().lines, QStringList());
        QVERIFY(QDir(slotPath(8)).removeRecursively());
    }

    // A directory in the live file's place: the scene cannot replace it; no
    // reload, no defaults sent, a warning.
    void loadOverADirectory()
    {
        action("Save", 5)->trigger();
        const QByteArray live = bytesOf(livePath());
        QVERIFY(QFile::remove(livePath()));
        QVERIFY(QDir().mkpath(livePath()));
        h->calls().clear();
        action("Load", 5)->trigger();
        expectWarning(QStringLiteral("SceneMemory5 could not be loaded"));
        QVERIFY(QFileInfo(livePath()).isDir());
        QCOMPARE(h->calls().lines, QStringList());
        QVERIFY(QDir(livePath()).removeRecursively());
        QVERIFY(writeBytes(livePath(), live));
    }

    // A full disk (a small tmpfs) or a file size limit below the settings
    // file's size: a scene save keeps the slot and a load the live settings,
    // every byte, no temporary file is left, one warning says what happened
    // and why, and a load reloads nothing. Once the fault is gone the same
    // step goes through.
    void copyFaults_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("fault");
        QTest::newRow("save on a full disk") << "save" << "fullfs";
        QTest::newRow("save past the file size limit") << "save" << "sizelimit";
        QTest::newRow("load on a full disk") << "load" << "fullfs";
        QTest::newRow("load past the file size limit") << "load" << "sizelimit";
    }
    void copyFaults()
    {
        QFETCH(QString, step);
        QFETCH(QString, fault);
        const bool fullFs = fault == QLatin1String("fullfs");
        QStringList wrapper;
        if (fullFs) {
            QString refusal;
            const QStringList space = mountNamespace(&refusal);
            if (space.isEmpty())
                QSKIP(qPrintable(refusal));
            wrapper = mountingTmpfs(space, QStringLiteral("%config/") + FILE_DIR,
                                    QStringLiteral("256k"), false);
        }
        const WindowCase::Result r =
            WindowCase::run({QStringLiteral("copyfault"), step, fault}, {}, wrapper);
        QVERIFY2(r.ok, qPrintable(r.error));
        const QJsonObject &f = r.facts;
        if (fullFs)
            QVERIFY(f[QStringLiteral("fillers")].toInt() > 0);
        const bool save = step == QLatin1String("save");
        const QJsonArray boxes = f[QStringLiteral("boxes")].toArray();
        QCOMPARE(boxes.size(), 1);
        const QJsonObject box = boxes.first().toObject();
        QVERIFY(box[QStringLiteral("warning")].toBool());
        QVERIFY(box[QStringLiteral("overWindow")].toBool());
        const QString text = box[QStringLiteral("text")].toString();
        const QString written = f[save ? QStringLiteral("slot") : QStringLiteral("live")].toString();
        const QString expected =
            (save ? QStringLiteral("SceneMemory3 could not be saved; it keeps what it held.")
                  : QStringLiteral("SceneMemory3 could not be loaded; the current settings are kept.")) +
            QStringLiteral("\n%1 cannot be written: %2")
                .arg(written, fullFs ? QStringLiteral("No space left on device")
                                     : QStringLiteral("File too large"));
        QCOMPARE(text, expected);
        QVERIFY(f[QStringLiteral("slotKept")].toBool());
        QVERIFY(f[QStringLiteral("liveKept")].toBool());
        QCOMPARE(f[QStringLiteral("left")].toArray().size(), 0);
        QCOMPARE(f[QStringLiteral("reloaded")].toBool(), false);
        QCOMPARE(f[QStringLiteral("name")].toString(), QStringLiteral("live"));
        // Once the disk takes it again.
        QCOMPARE(f[QStringLiteral("boxesAfter")].toInt(), 0);
        QVERIFY(f[QStringLiteral("copiedAfter")].toBool());
        QCOMPARE(f[QStringLiteral("nameAfter")].toString(),
                 save ? QStringLiteral("live") : QStringLiteral("scene"));
    }

    // Accepted: the typed name becomes the title and is stored, also for a
    // scene that was never saved (which still cannot be loaded). Closed
    // without OK: nothing changes.
    void rename()
    {
        h->modals().answerWith([](QWidget *dialog) {
            dialog->findChild<QLineEdit *>()->setText(QStringLiteral("Drums & bass"));
            for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
                if (button->text() == QLatin1String("&OK"))
                    button->click();
            }
        });
        action("Rename", 9)->trigger();
        QList<ModalRecord> boxes = h->modals().take();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].className, QStringLiteral("SceneMemoryDialog"));
        QCOMPARE(boxes[0].title, QStringLiteral("Rename the SceneMemory"));
        QCOMPARE(boxes[0].parent, nullptr);
        QCOMPARE(menu(9)->title(), QStringLiteral("Drums & bass"));
        QCOMPARE(dm.getSceneMemoryName(QStringLiteral("SceneMemory9")),
                 QStringLiteral("Drums & bass"));
        QVERIFY(!QFileInfo::exists(slotPath(9)));

        action("Load", 9)->trigger();
        boxes = h->modals().take();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, kMissingScene);

        h->modals().answerEscape();
        action("Rename", 9)->trigger();
        QCOMPARE(h->modals().take().size(), 1);
        QCOMPARE(menu(9)->title(), QStringLiteral("Drums & bass"));
        QCOMPARE(dm.getSceneMemoryName(QStringLiteral("SceneMemory9")),
                 QStringLiteral("Drums & bass"));
    }

    // A typed title with control characters (pasted): the menu shows now,
    // and the file keeps, what a restart shows; nothing but controls gives the
    // scene's own name.
    void renameDropsControlCharacters_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("tab and newline") << "Verse\t1\nB" << "Verse1B";
        QTest::newRow("carriage return and escape") << "\x1b[Intro]\r" << "[Intro]";
        QTest::newRow("controls only") << "\t\n" << "SceneMemory8";
        QTest::newRow("direction override, zero-width space, byte order mark")
            << "\u202Eesrev\u200BVerse\uFEFF" << "esrevVerse";
        QTest::newRow("line and paragraph separators") << "Verse\u2028Two\u2029" << "VerseTwo";
        QTest::newRow("format characters only") << "\u200B\uFEFF" << "SceneMemory8";
        QTest::newRow("language tag dropped whole, emoji kept")
            << "\U0001F941\U000E0001 Drums" << "\U0001F941 Drums";
    }
    void renameDropsControlCharacters()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        h->modals().answerWith([typed](QWidget *dialog) {
            dialog->findChild<QLineEdit *>()->setText(typed);
            for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
                if (button->text() == QLatin1String("&OK"))
                    button->click();
            }
        });
        action("Rename", 8)->trigger();
        QCOMPARE(h->modals().take().size(), 1);
        QCOMPARE(menu(8)->title(), shown);
        QVERIFY(DataManager::writeSettingsBack());
        QSettings names(namesPath(), QSettings::IniFormat);
        names.setIniCodec("UTF-8");
        QCOMPARE(names.value(QStringLiteral("SceneMemory/SceneMemory8")).toString(), shown);
        // As after a restart: the names read again from the file.
        DataManager::settingsFilesReplaced();
        h->probe().initWindowView();
        QCOMPARE(menu(8)->title(), shown);
    }

    void initializeDeclined_data()
    {
        QTest::addColumn<QString>("answer"); // empty: Escape
        QTest::newRow("Cancel") << "Cancel";
        QTest::newRow("Escape") << "";
    }
    // The question, then nothing changed (a scene saved, one named).
    void initializeDeclined()
    {
        QFETCH(QString, answer);
        action("Save", 3)->trigger();
        dm.notifySceneMemoryName(QStringLiteral("SceneMemory9"), QStringLiteral("Drums & bass"));
        h->probe().initWindowView(); // the titles follow the name file
        QCOMPARE(menu(9)->title(), QStringLiteral("Drums & bass"));
        const QByteArray names = bytesOf(namesPath());
        const QByteArray scene = bytesOf(slotPath(3));
        QVERIFY(!names.isEmpty() && !scene.isEmpty());
        h->modals().answerOrEscape(answer);
        ui().actionInitialize_Memory->trigger();
        const QList<ModalRecord> boxes = h->modals().take();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("This operation initializes ALL Scene Memories."));
        QCOMPARE(boxes[0].informativeText, QStringLiteral("Are you sure?"));
        QCOMPARE(boxes[0].buttons, (QStringList{QStringLiteral("OK"), QStringLiteral("Cancel")}));
        QCOMPARE(boxes[0].defaultButton, QStringLiteral("Cancel"));
        QCOMPARE(boxes[0].parent, nullptr);
        QCOMPARE(bytesOf(namesPath()), names);
        QCOMPARE(bytesOf(slotPath(3)), scene);
        QCOMPARE(menu(9)->title(), QStringLiteral("Drums & bass"));
    }

    // A slot file that cannot be removed (a directory in its place): the
    // others and the names go, the titles are reloaded, and a warning names
    // the file left in place of the success message.
    void initializeWithASlotLeft()
    {
        QVERIFY(QDir().mkpath(slotPath(2)));
        const QByteArray live = bytesOf(livePath());
        h->modals().answer(QStringLiteral("OK"));
        ui().actionInitialize_Memory->trigger();
        QList<ModalRecord> boxes = h->modals().take();
        QCOMPARE(boxes.size(), 2);
        boxes.removeFirst();
        QCOMPARE(boxes[0].icon, QMessageBox::Warning);
        QCOMPARE(boxes[0].parent, &h->window());
        QVERIFY2(boxes[0].text.contains(QDir::toNativeSeparators(slotPath(2))),
                 qPrintable(boxes[0].text));
        QVERIFY(!boxes[0].text.contains(QStringLiteral("sm3")));
        QVERIFY(QFileInfo(slotPath(2)).isDir());
        for (int scene : {3, 5, 6})
            QVERIFY(!QFileInfo::exists(slotPath(scene)));
        QVERIFY(!QFileInfo::exists(namesPath()));
        QCOMPARE(titles(), defaultTitles());
        QCOMPARE(bytesOf(livePath()), live);
        QVERIFY(QDir(slotPath(2)).removeRecursively());
    }

    // Slots and the name file kept elsewhere behind links: the files the
    // links lead to are removed, every link stays (dangling), a removed
    // scene cannot be loaded, and the next save writes through its link.
    void initializeKeepsLinks()
    {
        action("Save", 1)->trigger();
        action("Save", 2)->trigger();
        dm.notifySceneMemoryName(QStringLiteral("SceneMemory1"), QStringLiteral("Live"));
        QVERIFY(DataManager::writeSettingsBack());
        QVERIFY(QDir().mkpath(besideLive(QStringLiteral("kept"))));
        const QStringList paths{slotPath(1), slotPath(2), namesPath()};
        QStringList targets;
        for (const QString &path : paths) {
            const QString name = QFileInfo(path).fileName();
            const QString target = besideLive(QStringLiteral("kept/") + name);
            QFile::remove(target);
            QVERIFY(QFile::rename(path, target));
            QVERIFY(QFile::link(QStringLiteral("kept/") + name, path));
            targets << target;
        }
        DataManager::settingsFilesReplaced();
        h->probe().initWindowView();
        QCOMPARE(menu(1)->title(), QStringLiteral("Live"));
        h->modals().answer(QStringLiteral("OK"));
        h->modals().answer(QStringLiteral("OK"));
        ui().actionInitialize_Memory->trigger();
        const QList<ModalRecord> boxes = h->modals().take();
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(boxes[1].text, QStringLiteral("Scene Memory file has been initialized."));
        for (int i = 0; i < paths.size(); ++i) {
            QVERIFY2(QFileInfo(paths[i]).isSymLink(), qPrintable(paths[i]));
            QVERIFY2(!QFileInfo::exists(targets[i]), qPrintable(targets[i]));
        }
        QCOMPARE(titles(), defaultTitles());
        action("Load", 2)->trigger();
        QCOMPARE(h->modals().take().value(0).text, kMissingScene);
        action("Save", 2)->trigger();
        QCOMPARE(h->modals().count(), 0);
        QVERIFY(QFileInfo(slotPath(2)).isSymLink());
        QCOMPARE(bytesOf(targets[1]), bytesOf(livePath()));
        for (const QString &path : paths)
            QFile::remove(path);
        QVERIFY(QDir(besideLive(QStringLiteral("kept"))).removeRecursively());
    }

    // Done: every scene empty, the titles back to their keys, the success
    // message over the window; the live settings and the unit untouched.
    void initializeDone()
    {
        action("Save", 1)->trigger();
        action("Save", 10)->trigger();
        h->modals().answerWith([](QWidget *dialog) {
            dialog->findChild<QLineEdit *>()->setText(QStringLiteral("Live"));
            dialog->findChild<QPushButton *>()->click();
        });
        action("Rename", 1)->trigger();
        QCOMPARE(menu(1)->title(), QStringLiteral("Live"));
        h->modals().take();
        const QByteArray live = bytesOf(livePath());
        h->calls().clear();
        h->modals().answer(QStringLiteral("OK"));
        ui().actionInitialize_Memory->trigger();
        const QList<ModalRecord> boxes = h->modals().take();
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(boxes[1].text, QStringLiteral("Scene Memory file has been initialized."));
        QCOMPARE(boxes[1].title, QString());
        QCOMPARE(boxes[1].icon, QMessageBox::Information);
        QCOMPARE(boxes[1].parent, &h->window());
        QCOMPARE(titles(), defaultTitles());
        for (int scene = 1; scene <= 10; ++scene)
            QVERIFY(!QFileInfo::exists(slotPath(scene)));
        QVERIFY(!QFileInfo::exists(namesPath()));
        QCOMPARE(bytesOf(livePath()), live);
        QCOMPARE(h->calls().lines, QStringList());
        action("Load", 1)->trigger();
        QCOMPARE(h->modals().take().value(0).text, kMissingScene);
    }
};

KX_WINDOW_TEST_MAIN(TestMainWindowScenes, scenesChild)
#include "tst_mainwindow_scenes.moc"
