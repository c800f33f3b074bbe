// Menu actions over the simulated unit: the settings reset confirmed (with a
// selection), cancelled, closed with Escape and with no settings file; "Save
// into the unit" reaching the unit once or not at all; the licence dialog and
// its "File Missing!" warning; the product and FAQ pages by the default
// locale's language, caught by a URL handler so that no browser starts.
#include "kxaddresses.h"
#include "settingsfile.h"
#include "windowharness.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QtTest>

using namespace SettingsFile;

namespace {

const QString kResetQuestion =
    QStringLiteral("This operation initializes MIXER Panel & OUTPUT SETTING Panel parameters.");
const QString kSaveQuestion = QStringLiteral(
    "Save mixer settings?<p>Current Mixer Configuration and levels will be saved into the unit.");

// A site's base address followed by a page's path, with one "/" between.
QString page(const char *base, const char *path)
{
    QString address = QString::fromUtf8(base);
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    return address + QLatin1String(path);
}

} // namespace

class TestMainWindowMenus : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowHarness> h;
    QList<QUrl> opened;

    Ui_MainWindow &ui() { return h->ui(); }
    bool reloaded() const
    {
        return h->calls().lines.contains(QStringLiteral("initializeParameter"));
    }
    // The calls that change something at the unit (the meter requests of the
    // running link left out).
    QStringList changes() const
    {
        QStringList out;
        for (const QString &line : h->calls().lines) {
            if (!line.startsWith(QLatin1String("request_")))
                out << line;
        }
        return out;
    }

    void select(const QString &key)
    {
        ChannelControl &cc = h->probe().channelControl();
        cc.trackKey = key;
        cc.trackType = TRACK_TYPE_ODD;
        cc.clicked_channel(true);
        QCOMPARE(ChannelControl::selectedCh, key);
    }

    // The reset's question as every initializing action asks it.
    void expectResetQuestion(const ModalRecord &box)
    {
        QCOMPARE(box.className, QStringLiteral("QMessageBox"));
        QCOMPARE(box.text, kResetQuestion);
        QCOMPARE(box.informativeText, QStringLiteral("Are you sure?"));
        QCOMPARE(box.title, QString());
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.parent, nullptr);
        QCOMPARE(box.buttons, (QStringList{QStringLiteral("OK"), QStringLiteral("Cancel")}));
        QCOMPARE(box.defaultButton, QStringLiteral("Cancel"));
    }

public slots:
    // Stands in for the system's browser.
    void openUrl(const QUrl &url) { opened << url; }

private slots:
    void initTestCase()
    {
        h = std::make_unique<WindowHarness>();
        QVERIFY(h->reachPresent());
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "openUrl");
    }
    // The unit plugged in and noticed, the view loaded from an empty store.
    void init() { QVERIFY(h->startTestFunction()); }
    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QLocale::setDefault(QLocale::system());
    }
    void cleanup()
    {
        QCOMPARE(h->modals().open(), 0);
        QCOMPARE(h->modals().pendingAnswers(), 0);
    }

    void resetDeclined_data()
    {
        QTest::addColumn<QString>("answer"); // empty: Escape
        QTest::newRow("Cancel") << "Cancel";
        QTest::newRow("Escape") << "";
    }
    // Nothing changes: the file, the selection, nothing sent.
    void resetDeclined()
    {
        QFETCH(QString, answer);
        store(QStringLiteral("Misc/ComputerOutToStereoBus"), false);
        select(QStringLiteral("Track5"));
        const QByteArray live = bytesOf(livePath());
        h->calls().clear();
        h->modals().answerOrEscape(answer);
        ui().actionSettings_Reset->trigger();
        const QList<ModalRecord> boxes = h->modals().take();
        QCOMPARE(boxes.size(), 1);
        expectResetQuestion(boxes[0]);
        QCOMPARE(bytesOf(livePath()), live);
        QCOMPARE(ChannelControl::selectedCh, QStringLiteral("Track5"));
        QCOMPARE(changes(), QStringList());
    }

    // Confirmed while "Track3" is selected: the settings file goes, the
    // selection is dropped, the view shows and sends the defaults again; the
    // Interface page's boxes keep their selection; the scene memories and
    // their names stay.
    void resetConfirmed()
    {
        const QString scene =
            QFileInfo(livePath()).dir().filePath(QStringLiteral("Kx-Tova_sm2.ini"));
        ui().actionSave_2->trigger();
        dm.notifySceneMemoryName(QStringLiteral("SceneMemory2"), QStringLiteral("Kept"));
        const QByteArray sceneBytes = bytesOf(scene);
        QVERIFY(!sceneBytes.isEmpty());
        store(QStringLiteral("Track1/Name"), QStringLiteral("gone"));
        // Computer out to the stereo bus switched off by the user, stored and sent.
        QVERIFY(ui().cB_ToStereoBus->isChecked());
        ui().cB_ToStereoBus->click();
        QVERIFY(h->unitHas([](const SimUnitState &s) { return s.sendStereoBus == 0; }));
        ui().cB_DigitalOutput->setCurrentText(QStringLiteral("AES/EBU"));
        select(QStringLiteral("Track3"));
        QVERIFY(ui().pB_LowCutFilter->isCheckable());
        h->calls().clear();
        h->modals().answer(QStringLiteral("OK"));
        ui().actionSettings_Reset->trigger();
        const QList<ModalRecord> boxes = h->modals().take();
        QCOMPARE(boxes.size(), 1);
        expectResetQuestion(boxes[0]);
        QCOMPARE(ChannelControl::selectedCh, QStringLiteral("none"));
        QVERIFY(!ui().pB_LowCutFilter->isCheckable());
        QVERIFY(!stored(QStringLiteral("Track1/Name")).isValid());
        QVERIFY(ui().cB_ToStereoBus->isChecked());
        QVERIFY(reloaded());
        QVERIFY(h->unitHas([](const SimUnitState &s) { return s.sendStereoBus == 1; }));
        QCOMPARE(ui().cB_DigitalOutput->currentText(), QStringLiteral("AES/EBU"));
        QCOMPARE(bytesOf(scene), sceneBytes);
        QCOMPARE(dm.getSceneMemoryName(QStringLiteral("SceneMemory2")), QStringLiteral("Kept"));
        ui().cB_DigitalOutput->setCurrentText(QStringLiteral("S/PDIF"));
    }

    // No settings file: the same reload.
    void resetWithoutFile()
    {
        QFile::remove(livePath());
        QVERIFY(!QFileInfo::exists(livePath()));
        h->calls().clear();
        h->modals().answer(QStringLiteral("OK"));
        ui().actionSettings_Reset->trigger();
        QCOMPARE(h->modals().take().size(), 1);
        QVERIFY(reloaded());
        QVERIFY(ui().cB_ToStereoBus->isChecked());
    }

    void saveIntoTheUnit_data()
    {
        QTest::addColumn<QString>("answer"); // empty: Escape
        QTest::addColumn<int>("saves");
        QTest::newRow("OK") << "OK" << 1;
        QTest::newRow("Cancel") << "Cancel" << 0;
        QTest::newRow("Escape") << "" << 0;
    }
    // The question over the window; on OK the unit is told once to keep its
    // settings, and nothing else happens.
    void saveIntoTheUnit()
    {
        QFETCH(QString, answer);
        QFETCH(int, saves);
        const int before = h->unit().state().configSaves;
        const QByteArray live = bytesOf(livePath());
        h->calls().clear();
        h->modals().answerOrEscape(answer);
        ui().actionSaveIntoTheUnit->trigger();
        const QList<ModalRecord> boxes = h->modals().take();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, kSaveQuestion);
        QCOMPARE(boxes[0].title, QString());
        QCOMPARE(boxes[0].parent, &h->window());
        QCOMPARE(boxes[0].buttons, (QStringList{QStringLiteral("OK"), QStringLiteral("Cancel")}));
        QCOMPARE(boxes[0].defaultButton, QStringLiteral("Cancel"));
        QCOMPARE(changes(), saves ? QStringList{QStringLiteral("set_config_save")} : QStringList());
        if (saves)
            QVERIFY(
                h->unitHas([&](const SimUnitState &s) { return s.configSaves == before + saves; }));
        // Time for a stray save to arrive; the unit still counts the same.
        DeviceSimHarness::spin(100);
        QCOMPARE(h->unit().state().configSaves, before + saves);
        QCOMPARE(bytesOf(livePath()), live);
    }

    // A 650 x 400 dialog without parent, titled "License Information", with
    // the licence text shown plain and without form feeds; read again each
    // time.
    void license()
    {
        QFile resource(QStringLiteral(":/Resource/LICENSE.txt"));
        QVERIFY(resource.open(QIODevice::ReadOnly));
        const QString raw = QString::fromUtf8(resource.readAll());
        QVERIFY(raw.contains(QChar(0x0C)));
        QString expected = raw;
        expected.remove(QChar(0x0C));
        for (int run = 0; run < 2; ++run) {
            QSize size;
            QString shown;
            h->modals().answerWith([&](QWidget *dialog) {
                size = dialog->size();
                auto *browser = dialog->findChild<QTextBrowser *>();
                QVERIFY(browser && browser->isReadOnly());
                shown = browser->toPlainText();
            });
            ui().actionLicense->trigger();
            const QList<ModalRecord> boxes = h->modals().take();
            QCOMPARE(boxes.size(), 1);
            QCOMPARE(boxes[0].title, QStringLiteral("License Information"));
            QCOMPARE(boxes[0].parent, nullptr);
            QCOMPARE(size, QSize(650, 400));
            QVERIFY(!shown.contains(QChar(0x0C)));
            QCOMPARE(shown, expected);
        }
    }

    void pages_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("faqs");
        QTest::addColumn<QString>("address");
        const QLocale japanese(QLocale::Japanese, QLocale::Japan);
        const QLocale german(QLocale::German, QLocale::Germany);
        const QLocale chinese(QLocale::Chinese, QLocale::China);
        QTest::newRow("product, Japanese")
            << japanese << false << page(KX_SITE_JAPANESE, "/product/kx-tova/top");
        QTest::newRow("FAQs, Japanese")
            << japanese << true << page(KX_SITE_JAPANESE, "/product/kx-tova/faqs");
        QTest::newRow("product, German")
            << german << false << page(KX_SITE_INTERNATIONAL, "/product/kx-tova/top");
        QTest::newRow("FAQs, Chinese")
            << chinese << true << page(KX_SITE_INTERNATIONAL, "/product/kx-tova/faqs");
    }
    // The page of the default locale's language, opened once, no box.
    void pages()
    {
        QFETCH(QLocale, locale);
        QFETCH(bool, faqs);
        QFETCH(QString, address);
        QLocale::setDefault(locale);
        opened.clear();
        (faqs ? ui().actionFAQs : ui().actionProduct_Information)->trigger();
        QCOMPARE(opened, QList<QUrl>{QUrl(address)});
        QVERIFY(!address.contains(QLatin1String("//product")));
        QCOMPARE(h->modals().count(), 0);
    }

    // Last: the resources are taken away for the missing-licence warning,
    // then given back.
    void licenseMissing()
    {
        Q_CLEANUP_RESOURCE(kxresources);
        QVERIFY(!QFile::exists(QStringLiteral(":/Resource/LICENSE.txt")));
        ui().actionLicense->trigger();
        Q_INIT_RESOURCE(kxresources);
        const QList<ModalRecord> boxes = h->modals().take();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("File Missing!"));
        QCOMPARE(boxes[0].text,
                 QStringLiteral("There is a possibility that the file has been moved or deleted."));
        QCOMPARE(boxes[0].icon, QMessageBox::Warning);
        QCOMPARE(boxes[0].parent, &h->window());
        QCOMPARE(boxes[0].buttons, QStringList{QStringLiteral("OK")});
    }
};

QTEST_MAIN(TestMainWindowMenus)
#include "tst_mainwindow_menus.moc"
