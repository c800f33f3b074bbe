// The update checker: checkVersion, the language choice, the notice texts,
// the notice box, the reading of the update information file served over
// verified https by a loopback server, the failures that leave the check
// untouched, the threads and the destruction.
#include "kxaddresses.h"
#include "loopbackhttpsserver.h"
#include "messagelog.h"
#include "testcertificates.h"
#include "translation.h"
#include "updatefixtures.h"
#include "updateprobe.h"
#include "updatesoftware.h"
#include "visiblewindows.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSpacerItem>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {

// The notice texts as the table gives them, in field order; the download
// error texts up to their link.
// clang-format off
const char *const kExpectedTexts[7][13] = {
    { // English
        "OK",
        "Cancel",
        "Update now",
        "Update later",
        "Do not show this message again",
        "Varnel Update Information",
        "Current Version: ",
        "Latest Version: ",
        "<font size=+1><b>The newest version of the Settings Panel has been released.</b></font><br>",
        "<font size=+1><b>The newest version of the unit firmware has been released.</b></font><br>",
        "Varnel Latest Information",
        "The update file could not be downloaded.<br>Please try again after waiting a little while.<br>                You can also download it manually from the Varnel website.<br>",
        "<b>Downloading</b>",
    },
    { // French
        "OK",
        "Annuler",
        "Mettre à jour",
        "Plus tard",
        "Ne plus afficher ce message",
        "Informations de mise à jour Varnel",
        "Version actuelle : ",
        "Dernière version : ",
        "<font size=+1><b>Il existe une version plus récente du panneau de réglages Settings Panel.</b></font><br>",
        "<font size=+1><b>Il existe une version plus récente du firmware de l'unité.</b></font><br>",
        "Dernières informations Varnel",
        "Le fichier de mise à jour n'a pas pu être téléchargé.<br>Veuillez réessayer après avoir attendu un peu.<br>                Vous pouvez également le télécharger manuellement depuis le site Web Varnel.<br>",
        "<b>Téléchargement</b>",
    },
    { // Spanish
        "OK",
        "Cancelar",
        "Actualizar ahora",
        "Actualizar más tarde",
        "No volver a ver este mensaje",
        "Información de actualización Varnel",
        "Versión actual: ",
        "Última versión: ",
        "<font size=+1><b>Hay una nueva versión disponible del Settings Panel.</b></font><br>",
        "<font size=+1><b>Hay una nueva versión disponible del firmware de la unidad.</b></font><br>",
        "Últimas novedades de Varnel",
        "El fichero de actualización no ha podido ser descargado.<br>Pruebe de nuevo después de unos minutos.<br>                También puede descargarlo manualmente desde la página web de Varnel.<br>",
        "<b>Descargando</b>",
    },
    { // German
        "OK",
        "Abbrechen",
        "Update jetzt",
        "Update später",
        "Diese Meldung nicht mehr anzeigen",
        "Varnel Update-Information",
        "Aktuelle Version: ",
        "Neue Version: ",
        "<font size=+1><b>Eine neue Version des Einstellungsfelds ist verfügbar.</b></font><br>",
        "<font size=+1><b>Eine neue Version der Gerätefirmware ist verfügbar.</b></font><br>",
        "Varnel – Neueste Informationen",
        "Die Update-Datei konnte nicht heruntergeladen werden.<br>Bitte versuchen Sie es später noch einmal.<br>                Oder laden Sie das Update manuell von der Varnel-Website herunter.<br>",
        "<b>Herunterladen</b>",
    },
    { // Italian
        "OK",
        "Annulla",
        "Aggiorna ora",
        "Aggiorna più tardi",
        "Non mostrare più questo messaggio",
        "Varnel Informazioni di aggiornamento",
        "Versione corrente: ",
        "Ultima versione: ",
        "<font size=+1><b>È stata rilasciata la nuova versione del Settings Panel.</b></font><br>",
        "<font size=+1><b>È stata rilasciata la versione più recente del firmware dell'unità.</b></font><br>",
        "Varnel Ultime informazioni",
        "Il file di aggiornamento non può essere scaricato.<br>Attendere qualche istante e riprovare.<br>                È possibile scaricarlo manualmente dal sito web Varnel.<br>",
        "<b>Scaricamento</b>",
    },
    { // Japanese
        "OK",
        "中止",
        "今すぐアップデートする",
        "あとでアップデートする",
        "同じメッセージを再度表示しない",
        "Varnel Update Information",
        "現在のバージョン: ",
        "新しいバージョン: ",
        "<font size=+1><b>Settings Panelの最新版がリリースされました。</b></font><br>",
        "<font size=+1><b>本体ファームウェアの最新版がリリースされました。</b></font><br>",
        "Varnel Latest Information",
        "更新ファイルがダウンロードできませんでした。<br>時間を空けて再度お試しください。<br>                Varnelホームページから手動でダウンロードしていただくこともできます。<br>",
        "<b>ダウンロード中</b>",
    },
    { // Chinese
        "OK",
        "取消",
        "现在更新",
        "往后更新",
        "不再显示此信息",
        "Varnel更新信息",
        "目前版本︰",
        "最新版本︰",
        "<font size=+1><b>设置面板的最新版本已经发布。</b></font><br>",
        "<font size=+1><b>本机固件的最新版本已经发布。</b></font><br>",
        "Varnel最新信息",
        "不能下载更新文件。<br>请多等一会儿再次尝试。<br>                您也可以从Varnel官网上下载。<br>",
        "<b>下载中</b>",
    },
};
// clang-format on

// Field numbers of the table.
enum Field {
    // Field numbers double as indexes: OkText is 0 and DownloadingText 12, in the same order as
    // the columns of kExpectedTexts and the pointer list in field(). Inserting a value anywhere
    // but the end shifts every comparison noticeTexts makes.
    OkText,
    CancelText,
    UpdateNowText,
    UpdateLaterText,
    DoNotShowText,
    UpdateInformationTitle,
    CurrentVersionCaption,
    LatestVersionCaption,
    NewSoftwareMessage,
    NewFirmwareMessage,
    LatestInformationTitle,
    DownloadErrorMessage,
    DownloadingText,
    // Equals 13, the table's second dimension. It sizes the pointer array in field() and bounds
    // the field loop in noticeTexts, so it must stay last.
    FieldCount
};

// Picks one member of a Translation by number, so noticeTexts can walk every field with a loop. f
// must lie in 0 to FieldCount - 1. The returned reference points into t and lives only as long as
// t.
const QString &field(const Translation &t, int f)
{
    // The pointers are listed in Field order; for example, f = 11 (DownloadErrorMessage) picks
    // &t.downloadErrorMessage.
    const QString *fields[FieldCount] = {&t.okText,
                                         &t.cancelText,
                                         &t.updateNowText,
                                         &t.updateLaterText,
                                         &t.doNotShowText,
                                         &t.updateInformationTitle,
                                         &t.currentVersionCaption,
                                         &t.latestVersionCaption,
                                         &t.newSoftwareMessage,
                                         &t.newFirmwareMessage,
                                         &t.latestInformationTitle,
                                         &t.downloadErrorMessage,
                                         &t.downloadingText};
    // Index and dereference in one step; no copy of the string is made.
    return *fields[f];
}

// How a parsing row's body is served: with a length, chunked without one, or
// with a redirect to a newer file elsewhere.
enum Served { Plain, Chunked, Redirect };

// The path part of the information address: constants() expects INFORMATION_URL to be the build's
// update server followed by exactly this path. uniqueTarget adds a query to it when a row needs an
// address of its own.
const char kInformationPath[] = "/download/fw/kx-tova/Kx-Tova_UpdateInformation.json";

// Bounds for waiting on the network and the server; every wait ends by itself.
constexpr int kReplyMs = 20000;

} // namespace

// Qt Test runs each private slot in declaration order. A slot with a matching _data slot runs once
// per row added there. init and cleanup wrap every function and every row, while initTestCase and
// cleanupTestCase wrap the whole class.
class TestUpdateChecker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void checkVersion_data();
    void checkVersion();
    void languageIndex_data();
    void languageIndex();
    void noticeTexts();
    void noticeTextShapes();
    void constants();
    void readingRules_data();
    void readingRules();
    void parsing_data();
    void parsing();
    void failures_data();
    void failures();
    void threads();
    void destructorWhileStalled();
    void destroyedAtOnce();
    void querySoftUpdate_data();
    void querySoftUpdate();
    void closeAll();
    void errorBox();
    void boxForm();
    void boxCheckBoxNeverEmits();
    void boxIgnoresWindowSystemClose();
    void boxLongMessage();
    void boxPaintsBackground();
    void defaultBuildStaysQuiet();

private:
    // A checker asking the loopback server for target, with the watch on its
    // information request.
    std::unique_ptr<UpdateSoftware> checkerFor(const QString &url,
                                               std::shared_ptr<InformationReplyWatch> *watch);
    // Waits for the request's end, then lets the GUI thread take what it
    // queued (saveInformation).
    bool finish(const std::shared_ptr<InformationReplyWatch> &watch);
    // Gives each request a route nothing else has served, so a body left registered by an earlier
    // row can never answer it.
    QString uniqueTarget();

    // Makes the CA and the three server certificates in initTestCase and holds them for the whole
    // run, while the servers use them.
    TestCertificates m_certificates;
    // The server whose certificate chains to the trusted CA. Routes added with serveBody stay
    // registered across functions and rows, which is why rows take fresh targets.
    std::unique_ptr<LoopbackHttpsServer> m_server;
    // Signed by a CA that is not trusted; failures uses it to show that the handshake stops before
    // any request is received.
    std::unique_ptr<LoopbackHttpsServer> m_untrustedServer;
    // Its certificate names another host, so verification of the loopback address fails even
    // though the CA is trusted.
    std::unique_ptr<LoopbackHttpsServer> m_wrongNameServer;
    // Collects Qt's warnings for one test function; it is rebuilt in init and must be empty in
    // cleanup.
    std::unique_ptr<MessageLog> m_messages;
    // Only ever grows, across all functions and rows, so no two uniqueTarget results repeat within
    // a run.
    int m_targets = 0;
};

// Sets up TLS once for the class. If any check here fails, Qt Test skips every function, since
// they all need the servers.
void TestUpdateChecker::initTestCase()
{
    // Every request below is https; without a TLS backend, all of them would fail for reasons
    // unrelated to the checker.
    QVERIFY2(QSslSocket::supportsSsl(), "Qt finds no TLS library (libssl3)");
    QVERIFY2(m_certificates.make(), qPrintable(m_certificates.error()));
    // The CA is trusted before any checker is made, so the checker's own peer verification accepts
    // m_server.
    TestCertificates::trustCa(m_certificates.ca());
    m_server.reset(new LoopbackHttpsServer(m_certificates.trusted()));
    m_untrustedServer.reset(new LoopbackHttpsServer(m_certificates.untrusted()));
    m_wrongNameServer.reset(new LoopbackHttpsServer(m_certificates.wrongName()));
    // Each server is started only after all three are built; a failed start fails initTestCase and
    // stops the run.
    QVERIFY(m_server->start());
    QVERIFY(m_untrustedServer->start());
    QVERIFY(m_wrongNameServer->start());
}

// Each function starts from US English, so a locale set by a languageIndex row cannot reach the
// next function's checker.
void TestUpdateChecker::init()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The old log is destroyed before the new one is built, so two logs never collect at the same
    // time.
    m_messages.reset();
    m_messages.reset(new MessageLog);
}

// Runs after every function and row, even a failed one, so it catches windows and warnings that a
// row left behind.
void TestUpdateChecker::cleanup()
{
    // Delivers what is still queued, such as signals from the update thread, before visibility and
    // warnings are judged.
    QCoreApplication::processEvents();
    // Any notice or error box still shown fails the row that left it; this is why the functions
    // call closeAll or close.
    QVERIFY2(!anyWindowVisible(), "a window was left open");
    // Threads, sockets and timers must end without Qt's complaints.
    QVERIFY2(m_messages->warnings().isEmpty(), qPrintable(m_messages->warnings().join('\n')));
    // Dropped here so that warnings printed between functions are not charged to the next one.
    m_messages.reset();
}

// Stops the servers in a fixed order after every function has ended, before the certificates they
// use go with the test object.
void TestUpdateChecker::cleanupTestCase()
{
    m_server.reset();
    m_untrustedServer.reset();
    m_wrongNameServer.reset();
}

// The checker sends its request while it is being constructed, so the watch is attached straight
// after construction. Ownership goes to the caller, whose unique_ptr ends the checker at the end
// of the row.
std::unique_ptr<UpdateSoftware>
TestUpdateChecker::checkerFor(const QString &url, std::shared_ptr<InformationReplyWatch> *watch)
{
    // Only the address differs from the default configuration.
    UpdateConfiguration config;
    config.informationUrl = url;
    std::unique_ptr<UpdateSoftware> checker(new UpdateSoftware(config));
    *watch = UpdateProbe::watchInformationReply(*checker);
    return checker;
}

bool TestUpdateChecker::finish(const std::shared_ptr<InformationReplyWatch> &watch)
{
    // False on timeout, so a stuck request fails the caller's QVERIFY after kReplyMs rather than
    // hanging the run.
    if (!watch->waitHandlingEvents(kReplyMs))
        return false;
    // finishedInformation, if any, was queued before the watch saw the end.
    QCoreApplication::processEvents();
    // True means the reply has ended and its queued follow-up has been delivered, so the checker's
    // state can now be read.
    return true;
}

QString TestUpdateChecker::uniqueTarget()
{
    // The counter is bumped first: with m_targets at 4, the result is the information path
    // followed by ?row=5, and the first target of the run is row=1.
    return QStringLiteral("%1?row=%2").arg(kInformationPath).arg(++m_targets);
}

// ---------------------------------------------------------------------------

void TestUpdateChecker::checkVersion_data()
{
    // Each row gives the installed version text, the published major and minor as strings, and
    // whether checkVersion should call the published version newer.
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("major");
    QTest::addColumn<QString>("minor");
    QTest::addColumn<bool>("newer");
    // Turns plain C strings into QStrings, so each row below fits on one line.
    auto row = [](const char *name, const char *current, const char *major, const char *minor,
                  bool newer) {
        QTest::newRow(name) << QString(current) << QString(major) << QString(minor) << newer;
    };

    // Against the panel's own 2.10 0039.
    row("2.11 newer", "2.10 0039", "2", "11", true);
    // An equal version is not newer; only a strictly greater version is.
    row("2.10 equal", "2.10 0039", "2", "10", false);
    row("3.00 newer", "2.10 0039", "3", "00", true);
    row("1.99 older", "2.10 0039", "1", "99", false);
    row("2.09 older", "2.10 0039", "2", "09", false);
    // The rows expect only the first digit of the major to count: 10 reads as 1, which is below 2
    // and so not newer.
    row("major 10: first digit 1", "2.10 0039", "10", "99", false);
    // Against 1.50, a major of 10 reads as 1 with minor 00, giving 1.00, which is below 1.50.
    row("major 10 against 1.xx", "1.50", "10", "00", false);
    // Only the first two characters of the minor count: 100 reads as 10, equal to the installed
    // 10, so not newer.
    row("minor 100: 10 against 10", "2.10 0039", "2", "100", false);
    // By the same cut, 110 reads as 11, which is above 10 under the same major 2, so it is newer.
    row("minor 110: 11 against 10", "2.10 0039", "2", "110", true);
    // A negative major is read as 0, so 0.50 is not above 2.10.
    row("negative major reads 0", "2.10 0039", "-3", "50", false);
    row("negative major against 1.00", "1.00", "-1", "99", false);
    row("negative minor", "2.10 0039", "2", "-5", false);
    // Letters read as 0 as well; against an installed 0.00, the published 0.50 is still newer.
    row("letters as major read 0", "0.00", "x", "50", true);
    row("a string major made 0", "2.10 0039", "0", "00", false);
    row("letters as minor read 0", "2.00", "2", "ab", false);
    // The minor 1x, cut to two characters, gives no number above 10, so the result is not newer.
    row("minor cut to two digits", "2.10 0039", "2", "1x", false);
    // A one-digit minor is taken as it stands: 5 beats the installed 04.
    row("unpadded one-digit minor", "2.04", "2", "5", true);
    // An empty installed version loses to any published one, here 1.00.
    row("empty current", "", "1", "00", true);
    // Empty published parts are never newer.
    row("empty published", "2.10 0039", "", "", false);
    // The unit's firmware.
    row("firmware 1.10 against 1.20", "1.10", "1", "20", true);
    row("firmware 1.20 against 1.20", "1.20", "1", "20", false);
    row("firmware 1.00 against 1.05", "1.00", "1", "05", true);
    row("firmware 1.99 against 2.00", "1.99", "2", "00", true);
    row("firmware 2.00 against 1.50", "2.00", "1", "50", false);
}

// Every row runs the same comparison; the row's name shows up in the output when it fails.
void TestUpdateChecker::checkVersion()
{
    QFETCH(QString, current);
    QFETCH(QString, major);
    QFETCH(QString, minor);
    QFETCH(bool, newer);
    // checkVersion takes pointers to the three strings; the fetched locals outlive the call.
    QCOMPARE(UpdateSoftware::checkVersion(&current, &major, &minor), newer);
}

void TestUpdateChecker::languageIndex_data()
{
    // The expected index into trans. The rows show the record is chosen by language alone,
    // whatever the country or script.
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("index");

    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << 0;
    QTest::newRow("French in Canada") << QLocale(QLocale::French, QLocale::Canada) << 1;
    QTest::newRow("Spanish") << QLocale(QLocale::Spanish, QLocale::Mexico) << 2;
    QTest::newRow("German in Austria") << QLocale(QLocale::German, QLocale::Austria) << 3;
    QTest::newRow("Italian") << QLocale(QLocale::Italian, QLocale::Italy) << 4;
    QTest::newRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan) << 5;
    // Both Chinese scripts map to the same record, index 6.
    QTest::newRow("Chinese simplified")
        << QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China) << 6;
    QTest::newRow("Chinese traditional")
        << QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan) << 6;
    // A language with no record falls back to index 0, the English one.
    QTest::newRow("Korean") << QLocale(QLocale::Korean, QLocale::SouthKorea) << 0;
    QTest::newRow("Portuguese") << QLocale(QLocale::Portuguese, QLocale::Brazil) << 0;
}

void TestUpdateChecker::languageIndex()
{
    QFETCH(QLocale, locale);
    QFETCH(int, index);

    // Set before the checker is built, because its language and texts are fixed in its
    // constructor.
    QLocale::setDefault(locale);
    // A 404 route ends the request quickly with an error, so no notice opens and only the
    // constructor's texts are left to check.
    m_server->serveBody(kInformationPath, 404, "gone");
    std::shared_ptr<InformationReplyWatch> watch;
    auto checker = checkerFor(m_server->url(kInformationPath), &watch);
    QCOMPARE(UpdateProbe::languageIndex(*checker), index);

    // Every text the constructor sets comes from that language's record.
    const Translation &t = trans[index];
    InformationBox &software = UpdateProbe::softwareBox(*checker);
    InformationBox &firmware = UpdateProbe::firmwareBox(*checker);
    InformationBox &information = UpdateProbe::informationBox(*checker);
    // The software and firmware notices carry the same texts and stay non-modal, so they never
    // block the panel.
    for (InformationBox *box : {&software, &firmware}) {
        QCOMPARE(box->windowTitle(), t.updateInformationTitle);
        QCOMPARE(box->okButton->text(), t.updateNowText);
        QCOMPARE(box->noButton->text(), t.updateLaterText);
        QCOMPARE(box->dontShowCheckBox->text(), t.doNotShowText);
        QVERIFY(box->noButton->isVisibleTo(box));
        QCOMPARE(box->windowModality(), Qt::NonModal);
    }
    // The information notice uses its own title, keeps a fixed OK and hides the second button,
    // because it has no choice to offer.
    QCOMPARE(information.windowTitle(), t.latestInformationTitle);
    QCOMPARE(information.okButton->text(), QStringLiteral("OK"));
    QCOMPARE(information.dontShowCheckBox->text(), t.doNotShowText);
    QVERIFY(!information.noButton->isVisibleTo(&information));
    // The hidden button keeps the form's English text in every language; only visible texts are
    // translated.
    QCOMPARE(information.noButton->text(), QStringLiteral("Update later"));
    // Unlike the update notices, this one blocks input to every other window while it is shown.
    QCOMPARE(information.windowModality(), Qt::ApplicationModal);

    // The download error box is built up front with the language's texts, ready to be shown later.
    QMessageBox &error = UpdateProbe::errorBox(*checker);
    QCOMPARE(error.icon(), QMessageBox::Warning);
    QCOMPARE(error.windowTitle(), t.updateInformationTitle);
    QCOMPARE(error.textFormat(), Qt::RichText);
    QCOMPARE(error.standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    // Rich text, so the download error message's <br> breaks and site link are rendered.
    QCOMPARE(error.text(), t.downloadErrorMessage);

    // Lets the 404 end before the checker is destroyed, and checks that nothing was shown.
    QVERIFY(finish(watch));
    QVERIFY(!anyWindowVisible());
}

// Checks every field of every record against the table, adding the site link the table leaves out.
void TestUpdateChecker::noticeTexts()
{
    // Link text and target are the same address; the Japanese record links the Japanese site, and
    // all the others the international one.
    const QString anchorInternational =
        QStringLiteral("<a href=\"%1\">%1</a>").arg(KX_SITE_INTERNATIONAL);
    const QString anchorJapanese = QStringLiteral("<a href=\"%1\">%1</a>").arg(KX_SITE_JAPANESE);
    // Relies on TRANSLATION_COUNT being at most 7, the table's row count.
    for (int language = 0; language < TRANSLATION_COUNT; ++language) {
        for (int f = 0; f < FieldCount; ++f) {
            QString expected = QString::fromUtf8(kExpectedTexts[language][f]);
            // The table stops each download error text just before its link, so the expected
            // anchor is appended here.
            if (f == DownloadErrorMessage)
                expected +=
                    language == LANGUAGE_INDEX_JAPANESE ? anchorJapanese : anchorInternational;
            // The message names the language and field numbers, so a failure points to one cell of
            // the table.
            QVERIFY2(field(trans[language], f) == expected,
                     qPrintable(QStringLiteral("language %1 field %2").arg(language).arg(f)));
        }
    }
}

// Checks the shape of the texts rather than their wording, so it still holds when a translation is
// reworded.
void TestUpdateChecker::noticeTextShapes()
{
    // The pattern ends in $, and capturedStart() must be 0, so the anchor has to make up the whole
    // last piece.
    const QRegularExpression anchor(QStringLiteral("<a href=\"([^\"]*)\">([^<]*)</a>$"));
    for (int language = 0; language < TRANSLATION_COUNT; ++language) {
        const Translation &t = trans[language];
        const QString where = QStringLiteral("language %1").arg(language);
        QVERIFY2(t.okText == "OK", qPrintable(where));

        // Two sentences and a pointer to the site, each ended by <br>, the
        // second break followed by exactly sixteen blanks, then the link.
        const QStringList pieces = t.downloadErrorMessage.split(QStringLiteral("<br>"));
        QVERIFY2(pieces.size() == 4, qPrintable(where));
        // Exactly sixteen blanks: the seventeenth character must not be a blank as well.
        QVERIFY2(pieces[2].startsWith(QString(16, ' ')) && pieces[2][16] != ' ', qPrintable(where));
        const QRegularExpressionMatch match = anchor.match(pieces[3]);
        QVERIFY2(match.hasMatch() && match.capturedStart() == 0, qPrintable(where));
        // The visible text of the link must equal its target, so the address the reader sees is
        // the one followed.
        QVERIFY2(match.captured(1) == match.captured(2), qPrintable(where));
        const QString site = language == LANGUAGE_INDEX_JAPANESE
                                 ? QStringLiteral(KX_SITE_JAPANESE)
                                 : QStringLiteral(KX_SITE_INTERNATIONAL);
        QVERIFY2(match.captured(1) == site, qPrintable(where));

        // Captions end in one blank, in Chinese in U+FE30 with none.
        for (const QString &caption : {t.currentVersionCaption, t.latestVersionCaption}) {
            // Index 6 is the Chinese record, whose captions end in U+FE30 with no blank after it.
            if (language == 6) {
                QVERIFY2(caption.endsWith(QChar(0xFE30)), qPrintable(where));
            } else {
                // Ends in one blank but not two, so the version number follows after exactly one
                // space.
                QVERIFY2(caption.endsWith(' ') && !caption.endsWith(QStringLiteral("  ")),
                         qPrintable(where));
            }
        }
        // Each headline ends in a break, so the caption lines that follow start on a line of their
        // own.
        QVERIFY2(t.newSoftwareMessage.endsWith("<br>") && t.newFirmwareMessage.endsWith("<br>"),
                 qPrintable(where));
    }
    // The Japanese record keeps the English titles.
    QCOMPARE(trans[LANGUAGE_INDEX_JAPANESE].updateInformationTitle,
             QStringLiteral("Varnel Update Information"));
    QCOMPARE(trans[LANGUAGE_INDEX_JAPANESE].latestInformationTitle,
             QStringLiteral("Varnel Latest Information"));
}

// Pins the build's constants: the model key, the key of the file's format, the address made from
// the update server and kInformationPath, and https for every address.
void TestUpdateChecker::constants()
{
    QCOMPARE(CORRECT_DEVICE_NAME, QStringLiteral("Kx-Tova"));
    QCOMPARE(JSON_VERSION, QStringLiteral("Kx-Tova_version1"));
    QCOMPARE(INFORMATION_URL, QStringLiteral(KX_UPDATE_SERVER) + kInformationPath);
    QVERIFY(INFORMATION_URL.startsWith("https://"));
    // The build's configuration carries the same address unchanged, so a checker built from it
    // asks the same file.
    QCOMPARE(UpdateConfiguration::fromBuild().informationUrl, INFORMATION_URL);
    for (const char *site : {KX_SITE_INTERNATIONAL, KX_SITE_JAPANESE})
        QVERIFY(QString::fromUtf8(site).startsWith("https://"));
}

void TestUpdateChecker::readingRules_data()
{
    // Each row puts one JSON value under the key "v" and gives what each of the three readers
    // should return for it.
    QTest::addColumn<QString>("json"); // the value under "v"; "" for none
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isObject");
    auto row = [](const char *name, const char *json, int number, const char *text, bool isObject) {
        QTest::newRow(name) << QString(json) << number << QString(text) << isObject;
    };

    // readNumber gives whole numbers that fit an int, however they are written: 3, 3.0 and 1e3 all
    // count.
    row("whole number", "3", 3, "", false);
    row("whole written as 3.0", "3.0", 3, "", false);
    row("exponent 1e3", "1e3", 1000, "", false);
    row("negative", "-5", -5, "", false);
    // Anything else gives 0: fractions, values beyond int, strings holding digits, booleans, null,
    // arrays and missing keys.
    row("not whole", "3.5", 0, "", false);
    row("beyond int", "1e12", 0, "", false);
    // Only a JSON string reaches readText; here the same value gives 3 as text but 0 as a number.
    row("string of a number", "\"3\"", 0, "3", false);
    row("true", "true", 0, "", false);
    row("false", "false", 0, "", false);
    row("null", "null", 0, "", false);
    row("array", "[3]", 0, "", false);
    // readObject returns something non-empty only when the value is a JSON object.
    row("object", "{\"English\": \"x\"}", 0, "", true);
    row("missing", "", 0, "", false);
}

void TestUpdateChecker::readingRules()
{
    QFETCH(QString, json);
    QFETCH(int, number);
    QFETCH(QString, text);
    QFETCH(bool, isObject);

    // An empty json column gives a file without "v" at all, so the missing row tests an absent key
    // rather than an empty value.
    const QString file = json.isEmpty() ? QStringLiteral("{}") : "{\"v\": " + json + "}";
    const QJsonObject o = QJsonDocument::fromJson(file.toUtf8()).object();
    QCOMPARE(UpdateProbe::readNumber(o, "v"), number);
    QCOMPARE(UpdateProbe::readText(o, "v"), text);
    QCOMPARE(!UpdateProbe::readObject(o, "v").isEmpty(), isObject);
    // The version texts made from the numbers.
    QCOMPARE(UpdateProbe::majorText(-3), QStringLiteral("-3"));
    QCOMPARE(UpdateProbe::minorText(5), QStringLiteral("05"));
    QCOMPARE(UpdateProbe::minorText(0), QStringLiteral("00"));
    QCOMPARE(UpdateProbe::minorText(10), QStringLiteral("10"));
    QCOMPARE(UpdateProbe::minorText(123), QStringLiteral("123"));
    QCOMPARE(UpdateProbe::minorText(-5), QStringLiteral("-5"));
}

void TestUpdateChecker::parsing_data()
{
    // status and served choose how the loopback server answers; model and document give what the
    // checker should hold afterwards.
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("served");       // Served
    QTest::addColumn<QByteArray>("model"); // expected jsonObject as JSON, "" empty
    QTest::addColumn<QString>("document"); // "null", "object" or "array"
    auto row = [](const char *name, int status, const QByteArray &body, Served served,
                  const QByteArray &model, const char *document) {
        QTest::newRow(name) << status << body << int(served) << model << QString(document);
    };
    // Indented JSON of an object; the model column is compared after parsing it back, so layout
    // does not matter.
    auto json = [](const QJsonObject &o) { return QJsonDocument(o).toJson(); };

    // This model's entry published with software version 3.05; parsing later expects the software
    // notice to open for this major of 3.
    InformationFixture tova;
    tova.softwareMajor = 3;
    tova.softwareMinor = 5;
    const QByteArray tovaModel = json(tova.modelObject());
    const QByteArray tovaFile = tova.file();
    // Another entry with major 9 under neighbouring keys, so choosing the wrong key shows up as 9
    // in place of 3.
    InformationFixture brea;
    brea.softwareMajor = 9;
    // Only the exact key is taken from among three similar keys, whatever their order.
    const QJsonObject both{{"Kx-Brea_version1", brea.modelObject()},
                           {"Kx-Tova_version1", tova.modelObject()},
                           {"Kx-Tova_version2", brea.modelObject()}};
    // A key in another case, with a trailing blank, or one level down is not found, leaving the
    // object empty while the document still parses.
    const QJsonObject lower{{"kx-tova_version1", tova.modelObject()}};
    const QJsonObject blank{{"Kx-Tova_version1 ", tova.modelObject()}};
    const QJsonObject nested{{"data", QJsonObject{{"Kx-Tova_version1", tova.modelObject()}}}};
    const QJsonArray array{QJsonObject{{"Kx-Tova_version1", tova.modelObject()}}};

    row("this model's object", 200, tovaFile, Plain, tovaModel, "object");
    row("among other models", 200, json(both), Plain, tovaModel, "object");
    row("key in other case", 200, json(lower), Plain, "", "object");
    row("key with a blank more", 200, json(blank), Plain, "", "object");
    row("key one level down", 200, json(nested), Plain, "", "object");
    // A value that is not an object gives an empty model object.
    row("model value not an object", 200, "{\"Kx-Tova_version1\": \"3.05\"}", Plain, "", "object");
    // The tail is 9 bytes and starts with a NUL. The rows expect reading to stop at the NUL,
    // keeping the model, while a NUL at byte 20 inside the file leaves the document null.
    row("NUL after the file", 200, tovaFile + QByteArray("\0{garbage", 9), Plain, tovaModel,
        "object");
    row("NUL inside the file", 200, tovaFile.left(20) + QByteArray("\0", 1) + tovaFile.mid(20),
        Plain, "", "null");
    // An array at the top parses, but it gives no model object.
    row("top-level array", 200, QJsonDocument(array).toJson(), Plain, "", "array");
    row("empty body", 200, "", Plain, "", "null");
    row("web page", 200, "<!DOCTYPE html><html><body>Maintenance</body></html>", Plain, "", "null");
    // The same file sent in pieces without a length must give the same model as the plain row.
    row("chunked without length", 200, tovaFile, Chunked, tovaModel, "object");

    // A redirect is not followed: its own body is what was received.
    row("redirect's page", 302, "<html><body>Moved</body></html>", Redirect, "", "null");
    // With a 301, the file in the redirect's own body is used; the newer file at Location (major
    // 9) is never fetched.
    row("redirect's body holding a file", 301, tovaFile, Redirect, tovaModel, "object");

    // Mistyped values are kept as the file has them; the readers give 0.
    const QJsonObject mistyped{
        {"mac_software_version_major", "3"}, {"mac_software_version_minor", 5.5},
        {"firmware_version_major", true},    {"firmware_version_minor", QJsonValue::Null},
        {"mac_software_url_en", 7},          {"messages", "none"}};
    // Every mistyped value is kept as the file gives it, so the model equals the mistyped object
    // itself.
    row("mistyped values", 200, json(QJsonObject{{"Kx-Tova_version1", mistyped}}), Plain,
        json(mistyped), "object");

    // Bytes that are no UTF-8 become replacement characters.
    const QByteArray badUtf8 = "{\"Kx-Tova_version1\": {\"messages\": {\"English\": \"A\xff\xfe"
                               "B\"}}}";
    // The two invalid bytes 0xFF and 0xFE each become one U+FFFD, while the A and the B around
    // them survive.
    const QString replacedText = QStringLiteral("A") + QChar(0xFFFD) + QChar(0xFFFD) + "B";
    const QJsonObject replaced{{"messages", QJsonObject{{"English", replacedText}}}};
    row("malformed UTF-8", 200, badUtf8, Plain, json(replaced), "object");
}

void TestUpdateChecker::parsing()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(int, served);
    QFETCH(QByteArray, model);
    QFETCH(QString, document);

    // Each row uses a fresh target, so a route left by an earlier row cannot answer it.
    const QString target = uniqueTarget();
    QList<LoopbackHttpsServer::Header> headers;
    // Puts a newer file (major 9) at a second target and points Location to it; following the
    // redirect would put 9 in the model and raise the request count by two.
    if (served == Redirect) {
        InformationFixture newer;
        newer.softwareMajor = 9;
        const QString elsewhere = uniqueTarget();
        m_server->serveBody(elsewhere, 200, newer.file());
        headers << LoopbackHttpsServer::Header("Location", m_server->url(elsewhere).toUtf8());
    }
    if (served == Chunked)
        m_server->serveSlowChunked(target, body, 64, 5);
    else
        m_server->serveBody(target, status, body, headers);
    // The server keeps every request from the whole run, so the count is taken relative to this
    // moment.
    const int before = m_server->requests().size();

    std::shared_ptr<InformationReplyWatch> watch;
    auto checker = checkerFor(m_server->url(target), &watch);
    QVERIFY(finish(watch));
    // The reply itself ends without error even for a redirect or a page; only what parsing makes
    // of the body differs.
    QCOMPARE(watch->error.load(), int(QNetworkReply::NoError));

    // An empty model column means an empty object is expected.
    const QJsonObject expected =
        model.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(model).object();
    QCOMPARE(UpdateProbe::jsonObject(*checker), expected);
    const QJsonDocument &parsed = UpdateProbe::jsonDocument(*checker);
    // Classifies the parsed document as null, array, or otherwise object, to compare with the row.
    QCOMPARE(parsed.isNull()    ? QStringLiteral("null")
             : parsed.isArray() ? QStringLiteral("array")
                                : QStringLiteral("object"),
             document);
    // Only for the mistyped row: the readers turn each mistyped value into 0, an empty string or
    // an empty object.
    if (QTest::currentDataTag() == QByteArray("mistyped values")) {
        const QJsonObject &o = UpdateProbe::jsonObject(*checker);
        for (const char *key : {"mac_software_version_major", "mac_software_version_minor",
                                "firmware_version_major", "firmware_version_minor"})
            QCOMPARE(UpdateProbe::readNumber(o, key), 0);
        QCOMPARE(UpdateProbe::readText(o, "mac_software_url_en"), QString());
        QVERIFY(UpdateProbe::readObject(o, "messages").isEmpty());
    }

    // One plain GET of the address, nothing else asked.
    const QList<LoopbackHttpsServer::Request> requests = m_server->requests();
    // Exactly one request, a GET of the row's own target; the redirect's Location is never asked
    // for.
    QCOMPARE(requests.size(), before + 1);
    QCOMPARE(requests.last().method, QByteArray("GET"));
    QCOMPARE(requests.last().target, target.toUtf8());

    // This model's object announces its newer panel (3.05) and its English
    // message; nothing else shows anything.
    const bool newer = expected.value("mac_software_version_major") == 3;
    // The information notice opens only when the model carries an English message string.
    const bool message = expected.value("messages").toObject().value("English").isString();
    QCOMPARE(UpdateProbe::softwareBox(*checker).isVisible(), newer);
    QCOMPARE(UpdateProbe::informationBox(*checker).isVisible(), message);
    // No row makes the firmware notice open.
    QVERIFY(!UpdateProbe::firmwareBox(*checker).isVisible());
    // Closes whatever opened, so cleanup finds no window.
    checker->closeAll();
    QVERIFY(!anyWindowVisible());
}

void TestUpdateChecker::failures_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("error");

    // The routes are registered in the _data function, because the rows need their addresses when
    // they are added; m_server lives since initTestCase.
    m_server->serveBody("/missing", 404, "<html>Not here</html>");
    // The 500 body holds a newer file (major 9), yet the error status keeps it from being used.
    m_server->serveBody("/broken", 500,
                        "{\"Kx-Tova_version1\": {\"mac_software_version_major\": 9}}");
    QTest::newRow("404") << m_server->url("/missing") << int(QNetworkReply::ContentNotFoundError);
    QTest::newRow("500 with a file as body")
        << m_server->url("/broken") << int(QNetworkReply::InternalServerError);
    // A free loopback port, so the connection is refused right away without any server involved.
    QTest::newRow("refused")
        << QStringLiteral("https://127.0.0.1:%1%2").arg(unusedLoopbackPort()).arg(kInformationPath)
        << int(QNetworkReply::ConnectionRefusedError);
    // The reserved .invalid name never resolves, so the lookup fails.
    QTest::newRow("unknown host")
        << QStringLiteral("https://no-such-host.invalid%1").arg(kInformationPath)
        << int(QNetworkReply::HostNotFoundError);
    // Both TLS rows end in a failed handshake: one through an untrusted CA, the other through a
    // certificate naming another host.
    QTest::newRow("untrusted CA") << m_untrustedServer->url(kInformationPath)
                                  << int(QNetworkReply::SslHandshakeFailedError);
    QTest::newRow("certificate for another name")
        << m_wrongNameServer->url(kInformationPath) << int(QNetworkReply::SslHandshakeFailedError);
}

void TestUpdateChecker::failures()
{
    QFETCH(QString, url);
    QFETCH(int, error);

    // The TLS servers serve a newer file at the information path, so a handshake that went through
    // would show as a request and a notice.
    InformationFixture newer;
    newer.softwareMajor = 9;
    m_untrustedServer->serveBody(kInformationPath, 200, newer.file());
    m_wrongNameServer->serveBody(kInformationPath, 200, newer.file());

    std::shared_ptr<InformationReplyWatch> watch;
    auto checker = checkerFor(url, &watch);
    QVERIFY(finish(watch));
    // Each row's failure must come out as its own network error, not as a generic one.
    QCOMPARE(watch->error.load(), error);

    // A failed request leaves the check in its starting state, with nothing enabled and nothing
    // parsed.
    QCOMPARE(UpdateProbe::checkState(*checker), CHECK_STATE_SOFTWARE);
    QVERIFY(!checker->querySoftUpdate());
    QVERIFY(UpdateProbe::jsonDocument(*checker).isNull());
    QVERIFY(UpdateProbe::jsonObject(*checker).isEmpty());
    QVERIFY(!anyWindowVisible());
    // No HTTP request reached either TLS server, so the failed handshakes stopped the exchange
    // before any GET was sent.
    QVERIFY(m_untrustedServer->requests().isEmpty());
    QVERIFY(m_wrongNameServer->requests().isEmpty());
}

// Shows which thread does what: the worker fetches and reports on the update thread, and the
// checker takes the result on the GUI thread.
void TestUpdateChecker::threads()
{
    InformationFixture file;
    const QString target = uniqueTarget();
    m_server->serveBody(target, 200, file.file());

    UpdateConfiguration config;
    config.informationUrl = m_server->url(target);
    // On the stack, so it is destroyed when the function returns, after the cross-thread checks
    // below have ended.
    UpdateSoftware checker(config);
    auto watch = UpdateProbe::watchInformationReply(checker);
    QThread *updateThread = UpdateProbe::updateThread(checker);
    QVERIFY(updateThread && updateThread != QThread::currentThread());
    QVERIFY(updateThread->isRunning());

    // Atomic, because it is written on the update thread and read here.
    std::atomic<QThread *> emittedOn{nullptr};
    // The direct connection runs the lambda on the emitting thread, even though its context object
    // lives on this thread, so it records where the signal was emitted.
    QObject::connect(
        &UpdateProbe::worker(checker), &UpdateInformation::finishedInformation, &checker,
        [&emittedOn](const QString &) { emittedOn = QThread::currentThread(); },
        Qt::DirectConnection);

    // The file arrives and is reported on the update thread, while this
    // thread runs no event loop: saveInformation waits for it.
    QVERIFY(watch->wait(kReplyMs));
    QCOMPARE(watch->thread.load(), updateThread);
    QCOMPARE(emittedOn.load(), updateThread);
    QVERIFY(UpdateProbe::jsonDocument(checker).isNull());
    QCOMPARE(checker.thread(), QThread::currentThread());

    // Now the queued call is delivered on the GUI thread and the model object arrives.
    QCoreApplication::processEvents();
    QCOMPARE(UpdateProbe::jsonObject(checker), file.modelObject());
    // The maker's message came with it.
    QVERIFY(UpdateProbe::informationBox(checker).isVisible());
    // The fixture's message opened the information notice; it is closed here so cleanup finds no
    // window.
    checker.closeAll();

    // The worker, its process and its network manager belong to the update
    // thread.
    UpdateInformation &worker = UpdateProbe::worker(checker);
    QCOMPARE(worker.thread(), updateThread);
    // Set on the update thread and read here only after the semaphore has been acquired.
    std::atomic<bool> managerThere{false};
    std::atomic<bool> processThere{false};
    QSemaphore checked;
    // Runs on the update thread, where the worker's children can be looked at; releasing the
    // semaphore reports that the lambda has finished.
    UpdateProbe::onUpdateThread(checker, [&] {
        QNetworkAccessManager *manager = UpdateProbe::networkManager(worker);
        managerThere = manager && manager->thread() == updateThread;
        const QList<QProcess *> processes = worker.findChildren<QProcess *>();
        // Exactly one QProcess child, living on the update thread.
        processThere = processes.size() == 1 && processes.first()->thread() == updateThread;
        checked.release();
    });
    // Bounded, so a lambda that never runs fails the function rather than hanging it; it also
    // keeps the captured locals alive until the lambda is done.
    QVERIFY(checked.tryAcquire(1, kReplyMs));
    QVERIFY(processThere);
    QVERIFY(managerThere);
}

void TestUpdateChecker::destructorWhileStalled()
{
    const QString target = uniqueTarget();
    // The server takes the request and never answers, so the reply stays open.
    m_server->serveStall(target);
    // The server keeps every request from the whole run, so the count is taken relative to this
    // moment.
    const int before = m_server->requests().size();

    UpdateConfiguration config;
    config.informationUrl = m_server->url(target);
    // Raw new and delete, so the moment of destruction is explicit and sits mid-request.
    auto *checker = new UpdateSoftware(config);
    auto watch = UpdateProbe::watchInformationReply(*checker);
    // Destroying only after the request has reached the server means the destructor has to deal
    // with a connection that is open.
    QVERIFY(m_server->waitForRequests(before + 1, kReplyMs));
    // A zero timeout only checks that the reply has not ended yet.
    QVERIFY(!watch->wait(0));

    // Returns although the request never ends; a test that hangs here fails
    // by the test's time limit.
    delete checker;
    // Even after deletion, no end of the request is reported: the reply was given up without
    // finishing.
    QVERIFY(!watch->wait(0));
}

void TestUpdateChecker::destroyedAtOnce()
{
    // Gone before the update thread has run anything, or while it connects:
    // the thread ends, the queued request is dropped, nothing is left over.
    const QString target = uniqueTarget();
    m_server->serveStall(target);
    UpdateConfiguration config;
    config.informationUrl = m_server->url(target);
    // Twenty rounds: odd rounds let queued events run once, so the thread gets a little further
    // before destruction; even rounds destroy at once. Warnings or stray windows show up in
    // cleanup.
    for (int i = 0; i < 20; ++i) {
        auto checker = std::make_unique<UpdateSoftware>(config);
        if (i % 2)
            QCoreApplication::processEvents();
        checker.reset();
    }
}

// Each row forces a check state and the latest known versions, then gives what querySoftUpdate
// should answer.
void TestUpdateChecker::querySoftUpdate_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("software");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<bool>("enabled");
    auto row = [](const char *name, int state, const char *software, const char *firmware,
                  bool enabled) {
        QTest::newRow(name) << state << QString(software) << QString(firmware) << enabled;
    };

    // In states 0 and 1, nothing is enabled even when newer versions are known.
    row("0 with a newer version", 0, "2.11", "1.20", false);
    row("1 with a newer version", 1, "2.11", "1.20", false);
    // In states 2 and 3, the answer is true as soon as either version is known, and false while
    // both are empty.
    row("2 nothing known", 2, "", "", false);
    row("2 software", 2, "2.11", "", true);
    row("2 firmware", 2, "", "1.20", true);
    row("3 nothing known", 3, "", "", false);
    row("3 software", 3, "2.11", "", true);
    row("3 firmware", 3, "", "1.20", true);
    row("3 both", 3, "2.11", "1.20", true);
}

void TestUpdateChecker::querySoftUpdate()
{
    QFETCH(int, state);
    QFETCH(QString, software);
    QFETCH(QString, firmware);
    QFETCH(bool, enabled);

    // A 404, so no file ever arrives and the state and versions come only from the probe's
    // setters.
    m_server->serveBody("/missing", 404, "gone");
    std::shared_ptr<InformationReplyWatch> watch;
    auto checker = checkerFor(m_server->url("/missing"), &watch);
    // Fresh: nothing arrived, nothing known.
    QVERIFY(!checker->querySoftUpdate());
    QVERIFY(finish(watch));
    // Set only after the reply has ended, so a late reply cannot overwrite the forced values.
    UpdateProbe::setCheckState(*checker, state);
    UpdateProbe::setLatestVersions(*checker, software, firmware);
    QCOMPARE(checker->querySoftUpdate(), enabled);
    // Asking changes nothing.
    QCOMPARE(checker->querySoftUpdate(), enabled);
    QCOMPARE(UpdateProbe::checkState(*checker), state);
}

void TestUpdateChecker::closeAll()
{
    // A 404, so no notice opens by itself and the windows shown below are the only ones.
    m_server->serveBody("/missing", 404, "gone");
    std::shared_ptr<InformationReplyWatch> watch;
    auto checker = checkerFor(m_server->url("/missing"), &watch);
    QVERIFY(finish(watch));

    // Nothing open: nothing changes.
    checker->closeAll();
    QCoreApplication::processEvents();
    QCOMPARE(UpdateProbe::checkState(*checker), CHECK_STATE_SOFTWARE);
    QVERIFY(!anyWindowVisible());

    // Open notices close without their buttons' effects.
    InformationBox &software = UpdateProbe::softwareBox(*checker);
    InformationBox &firmware = UpdateProbe::firmwareBox(*checker);
    InformationBox &information = UpdateProbe::informationBox(*checker);
    // Checked beforehand, to show that closeAll leaves the user's choice alone.
    software.dontShowCheckBox->setChecked(true);
    for (InformationBox *box : {&software, &firmware, &information})
        box->show();
    // Forced beforehand, to show that closeAll leaves the state where it was.
    UpdateProbe::setCheckState(*checker, CHECK_STATE_FIRMWARE);
    // The spy starts after the first closeAll, so it counts only the call below.
    QSignalSpy stops(checker.get(), &UpdateSoftware::stopDownload);
    checker->closeAll();
    QVERIFY(!software.isVisible() && !firmware.isVisible() && !information.isVisible());
    // Exactly one stopDownload, emitted by the closeAll call below.
    QCOMPARE(stops.count(), 1);
    QCOMPARE(UpdateProbe::checkState(*checker), CHECK_STATE_FIRMWARE);
    QVERIFY(software.dontShowCheckBox->isChecked());
    // closeAll does not open the error box.
    QVERIFY(!UpdateProbe::errorBox(*checker).isVisible());
}

void TestUpdateChecker::errorBox()
{
    m_server->serveBody("/missing", 404, "gone");
    std::shared_ptr<InformationReplyWatch> watch;
    auto checker = checkerFor(m_server->url("/missing"), &watch);
    QVERIFY(finish(watch));
    // A known software version, so querySoftUpdate can answer true while the box is open.
    UpdateProbe::setLatestVersions(*checker, "2.11", "");

    // The box is modal: answer it from inside its own event loop.
    QMessageBox &box = UpdateProbe::errorBox(*checker);
    int stateWhileOpen = -1;
    bool enabledWhileOpen = false;
    bool modal = false;
    // Polls every 5 ms on the GUI thread. QTimer also fires inside the modal box's own event loop,
    // so it can answer the box from within.
    QTimer responder;
    responder.setInterval(5);
    connect(&responder, &QTimer::timeout, &box, [&] {
        // Ticks that come before the box is shown do nothing and wait for the next one.
        if (!box.isVisible())
            return;
        stateWhileOpen = UpdateProbe::checkState(*checker);
        enabledWhileOpen = checker->querySoftUpdate();
        modal = QApplication::activeModalWidget() == &box;
        // Stopped before the click, so the box is answered exactly once; an inactive timer is what
        // QTRY waits for.
        responder.stop();
        box.button(QMessageBox::Ok)->click();
    });
    responder.start();

    UpdateInformation *worker = &UpdateProbe::worker(*checker);
    // Emitted on the update thread, as the worker would do it; the checker then opens the modal
    // box on the GUI thread.
    UpdateProbe::onUpdateThread(*checker, [worker] { emit worker->errorDownloadFile(); });
    // QTRY keeps running events until the responder has stopped or kReplyMs has passed.
    QTRY_VERIFY_WITH_TIMEOUT(!responder.isActive(), kReplyMs);
    // The state had already moved to done while the box was open, and it stays there after the OK.
    QCOMPARE(stateWhileOpen, CHECK_STATE_DONE);
    QVERIFY(enabledWhileOpen);
    QVERIFY(modal);
    QVERIFY(!box.isVisible());
    QCOMPARE(UpdateProbe::checkState(*checker), CHECK_STATE_DONE);
}

void TestUpdateChecker::boxForm()
{
    // The notice form on its own, with no checker, so these are the form's own defaults before any
    // translation.
    InformationBox box;
    QCOMPARE(box.objectName(), QStringLiteral("InformationBox"));
    // Fixed at 570 by 160, the size of the background picture that boxPaintsBackground compares
    // against.
    QCOMPARE(box.size(), QSize(570, 160));
    QCOMPARE(box.minimumSize(), QSize(570, 160));
    QCOMPARE(box.maximumSize(), QSize(570, 160));
    QCOMPARE(box.sizePolicy(), QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    QVERIFY(box.isEnabled());
    QCOMPARE(box.styleSheet(), QString());
    QVERIFY(box.isWindow());
    QCOMPARE(int(box.windowFlags()), int(Qt::Window) | 0x2003000);
    QCOMPARE(box.windowTitle(), QStringLiteral("Form"));
    QVERIFY(!box.isVisible());

    QCOMPARE(box.horizontalLayoutWidget->parentWidget(), &box);
    // The button row sits at the bottom, below the message area, which ends at y = 120.
    QCOMPARE(box.horizontalLayoutWidget->geometry(), QRect(10, 120, 551, 31));
    QCOMPARE(box.horizontalLayoutWidget->layout(), box.horizontalLayout);
    QCOMPARE(box.horizontalLayout->contentsMargins(), QMargins(0, 0, 0, 0));
    // Four items: the spacer first pushes the two buttons and the check box to the right.
    QCOMPARE(box.horizontalLayout->count(), 4);
    QCOMPARE(box.horizontalLayout->itemAt(0)->spacerItem(), box.horizontalSpacer);
    QCOMPARE(box.horizontalSpacer->sizeHint(), QSize(40, 20));
    QCOMPARE(box.horizontalSpacer->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(box.horizontalSpacer->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
    QCOMPARE(box.horizontalLayout->itemAt(1)->widget(), box.okButton);
    QCOMPARE(box.horizontalLayout->itemAt(2)->widget(), box.noButton);
    QCOMPARE(box.horizontalLayout->itemAt(3)->widget(), box.dontShowCheckBox);

    // Both buttons and the check box use the same background image, in the form's style sheets.
    const QString trans = QStringLiteral("background-image: url(:/Resource/trans.png);");
    for (QPushButton *button : {box.okButton, box.noButton}) {
        QCOMPARE(button->maximumSize(), QSize(16777215, 22));
        QCOMPARE(button->styleSheet(), trans);
        QVERIFY(button->isEnabled());
    }
    QVERIFY(!box.okButton->autoFillBackground());
    QCOMPARE(box.okButton->text(), QStringLiteral("Update now"));
    QCOMPARE(box.noButton->text(), QStringLiteral("Update later"));
    // The form's own check box text; the checker replaces it with the record's doNotShowText.
    QCOMPARE(box.dontShowCheckBox->text(), QStringLiteral("Do not show the same message again"));
    QVERIFY(box.dontShowCheckBox->isEnabled());
    QVERIFY(!box.dontShowCheckBox->isChecked());
    QCOMPARE(box.dontShowCheckBox->styleSheet(), "color: rgb(255, 255, 255);\n" + trans);

    QTextBrowser *text = box.textMessage;
    QCOMPARE(text->parentWidget(), &box);
    // The message area sits at x 90 and covers the band above the button row.
    QCOMPARE(text->geometry(), QRect(90, 15, 461, 105));
    QCOMPARE(text->sizePolicy(), QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    // 12 pixels, as the maker's platform shows its 12 points.
    QCOMPARE(text->styleSheet(), QStringLiteral("color: white; font: 12px"));
    QCOMPARE(text->frameShape(), QFrame::NoFrame);
    QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // The text can be selected, and links such as the download error message's site address can be
    // followed with mouse or keyboard.
    QCOMPARE(text->textInteractionFlags(), Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse |
                                               Qt::LinksAccessibleByKeyboard);
    const QPalette palette = text->palette();
    // An active or inactive base that is fully transparent lets the painted background show
    // through the message area; only the disabled base stays opaque grey.
    QCOMPARE(palette.color(QPalette::Active, QPalette::Base), QColor(255, 255, 255, 0));
    QCOMPARE(palette.color(QPalette::Inactive, QPalette::Base), QColor(255, 255, 255, 0));
    QCOMPARE(palette.color(QPalette::Disabled, QPalette::Base), QColor(240, 240, 240));

    // The children in creation order.
    const QObjectList children = box.children();
    // The button row is created before the message area.
    QCOMPARE(children.indexOf(box.horizontalLayoutWidget) < children.indexOf(text), true);
}

// The spies are attached after show; a mouse click checks the box, yet none of the three signals
// is counted.
void TestUpdateChecker::boxCheckBoxNeverEmits()
{
    InformationBox box;
    box.show();
    QSignalSpy clicked(box.dontShowCheckBox, &QCheckBox::clicked);
    QSignalSpy toggled(box.dontShowCheckBox, &QCheckBox::toggled);
    QSignalSpy changed(box.dontShowCheckBox, &QCheckBox::stateChanged);
    QTest::mouseClick(box.dontShowCheckBox, Qt::LeftButton);
    QVERIFY(box.dontShowCheckBox->isChecked());
    box.close();
    box.show();
    // The checked state survives a close and a reopen, since closing only hides the form.
    QVERIFY(box.dontShowCheckBox->isChecked());
    box.dontShowCheckBox->setChecked(false);
    QVERIFY(!box.dontShowCheckBox->isChecked());
    // Neither the click nor setChecked(false) is counted by any of the three spies.
    QCOMPARE(clicked.count() + toggled.count() + changed.count(), 0);
    // Closed so that cleanup finds no window.
    box.close();
}

void TestUpdateChecker::boxIgnoresWindowSystemClose()
{
    InformationBox box;
    box.show();
    // Waits until the window is exposed, so its handle exists and the platform close below reaches
    // the widget.
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // What the platform does on the title bar's close or Alt+F4.
    QVERIFY(!box.windowHandle()->close());
    QCoreApplication::processEvents();
    QVERIFY(box.isVisible());
    // The checker's close() hides it.
    QVERIFY(box.close());
    QVERIFY(!box.isVisible());
}

void TestUpdateChecker::boxLongMessage()
{
    // Forty lines, far more than the 105-pixel message area can hold.
    InformationBox box;
    QString message;
    for (int i = 0; i < 40; ++i)
        message += QStringLiteral("A long line of the maker's message number %1 ").arg(i) +
                   QStringLiteral("that goes on and on.<br>");
    box.textMessage->setHtml(message);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The scroll bars stay hidden and the box keeps its fixed size, whatever the length of the
    // message.
    QVERIFY(!box.textMessage->verticalScrollBar()->isVisible());
    QVERIFY(!box.textMessage->horizontalScrollBar()->isVisible());
    QCOMPARE(box.size(), QSize(570, 160));
    box.close();
}

void TestUpdateChecker::boxPaintsBackground()
{
    // The resource the box is expected to paint as its background; both images are converted to
    // the same format before their pixels are compared.
    const QImage picture = QImage(QStringLiteral(":/Resource/update/info_570x160_icon.png"))
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(picture.size(), QSize(570, 160));
    InformationBox box;
    // Empty, so the message area holds no glyphs and only the background can show through it.
    box.textMessage->setPlainText(QString());
    // grab renders the widget without showing it, so no window is left for cleanup to find.
    const QImage shot = box.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(shot.size(), QSize(570, 160));
    // Outside every child, and inside the empty, transparent message area.
    for (const QPoint &p :
         {QPoint(5, 5), QPoint(40, 100), QPoint(565, 5), QPoint(300, 60), QPoint(540, 110)}) {
        const QColor expected = QColor::fromRgba(picture.pixel(p));
        const QColor seen = QColor::fromRgba(shot.pixel(p));
        // Up to 2 per channel is allowed for rounding between the two pictures' pixels.
        QVERIFY2(qAbs(expected.red() - seen.red()) <= 2 &&
                     qAbs(expected.green() - seen.green()) <= 2 &&
                     qAbs(expected.blue() - seen.blue()) <= 2,
                 qPrintable(QStringLiteral("at %1,%2").arg(p.x()).arg(p.y())));
    }
}

void TestUpdateChecker::defaultBuildStaysQuiet()
{
    // Runs only when the build's server lies in the reserved .invalid domain, so the default
    // address can never reach a real host.
    if (!QStringLiteral(KX_UPDATE_SERVER).endsWith(QStringLiteral(".invalid")))
        QSKIP("built for a real update server; this test asks only reserved names");
    // The panel's own construction: the build's address, a name that cannot
    // resolve. Nothing is shown, the check stays where it started, and the
    // checker goes without waiting.
    auto checker = std::make_unique<UpdateSoftware>();
    auto watch = UpdateProbe::watchInformationReply(*checker);
    QVERIFY(finish(watch));
    // Any error will do; which one depends on how the reserved name fails to resolve.
    QVERIFY(watch->error.load() != int(QNetworkReply::NoError));
    QVERIFY(!anyWindowVisible());
    QCOMPARE(UpdateProbe::checkState(*checker), CHECK_STATE_SOFTWARE);
    QVERIFY(!checker->querySoftUpdate());
    checker->closeAll();
    // Destroyed explicitly, to check that no window appears during destruction.
    checker.reset();
    QVERIFY(!anyWindowVisible());
}

// Builds the application object with widgets and runs every slot of the class.
QTEST_MAIN(TestUpdateChecker)
#include "tst_update_checker.moc"
