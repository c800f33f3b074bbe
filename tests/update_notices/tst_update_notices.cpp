// The update notices: the latest-information message and its choice by
// language, the panel software and firmware checks with the stored
// do-not-show versions, the notice texts in the seven languages, the buttons,
// the update entry's new check, links clicked in a notice, and the
// notices' language from the environment (as the manual page describes it).
#include "datamanager.h"
#include "loopbackhttpsserver.h"
#include "messagelog.h"
#include "updatefixtures.h"
#include "translation.h"
#include "updateprobe.h"
#include "updatesoftware.h"
#include "visiblewindows.h"

#include <QApplication>
#include <QDesktopServices>
#include <QJsonArray>
#include <QProcess>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>

#include <memory>

namespace {

// Upper bound in milliseconds, 20 seconds, for two waits: the failed information reply in
// checkerWith and the child process in languageFromEnvironment.
constexpr int kReplyMs = 20000;

// The notice texts as the table gives them: the two head lines and the two
// captions of each language.
struct NoticeTexts {
    // Rich-text first line of the panel notice. It carries its own closing <br>, and the expected
    // text adds a second one, which is where the empty second plain-text line checked in
    // software() and firmware() comes from.
    const char *softwareHead;
    // Same as softwareHead, but for the firmware notice.
    const char *firmwareHead;
    // Caption written before the running version, e.g. "Current Version: " followed by "2.10".
    const char *currentCaption;
    // Caption written before the published version, e.g. "Latest Version: " followed by "2.11".
    const char *latestCaption;
};
// clang-format off
const NoticeTexts kNoticeTexts[7] = {
    {"<font size=+1><b>The newest version of the Settings Panel has been released.</b></font><br>",
     "<font size=+1><b>The newest version of the unit firmware has been released.</b></font><br>",
     "Current Version: ", "Latest Version: "},
    {"<font size=+1><b>Il existe une version plus récente du panneau de réglages Settings Panel.</b></font><br>",
     "<font size=+1><b>Il existe une version plus récente du firmware de l'unité.</b></font><br>",
     "Version actuelle : ", "Dernière version : "},
    {"<font size=+1><b>Hay una nueva versión disponible del Settings Panel.</b></font><br>",
     "<font size=+1><b>Hay una nueva versión disponible del firmware de la unidad.</b></font><br>",
     "Versión actual: ", "Última versión: "},
    {"<font size=+1><b>Eine neue Version des Einstellungsfelds ist verfügbar.</b></font><br>",
     "<font size=+1><b>Eine neue Version der Gerätefirmware ist verfügbar.</b></font><br>",
     "Aktuelle Version: ", "Neue Version: "},
    {"<font size=+1><b>È stata rilasciata la nuova versione del Settings Panel.</b></font><br>",
     "<font size=+1><b>È stata rilasciata la versione più recente del firmware dell'unità.</b></font><br>",
     "Versione corrente: ", "Ultima versione: "},
    {"<font size=+1><b>Settings Panelの最新版がリリースされました。</b></font><br>",
     "<font size=+1><b>本体ファームウェアの最新版がリリースされました。</b></font><br>",
     "現在のバージョン: ", "新しいバージョン: "},
    {"<font size=+1><b>设置面板的最新版本已经发布。</b></font><br>",
     "<font size=+1><b>本机固件的最新版本已经发布。</b></font><br>",
     "目前版本︰", "最新版本︰"},
};
// clang-format on

// The rendered document of a rich text in a notice box of its own: two texts
// that give the same document were set alike.
QString renderedAsNotice(const QString &richText)
{
    // A fresh box that is never shown. Both sides of a comparison go through the same kind of box,
    // so whatever the box itself adds to the document cancels out.
    InformationBox box;
    // The style sheet's font, as a shown box has it.
    box.textMessage->ensurePolished();
    // setHtml followed by toHtml turns the source into the document generator's own markup. Two
    // sources that differ only in how they spell the same formatting therefore compare equal.
    box.textMessage->setHtml(richText);
    return box.textMessage->toHtml();
}

// Baseline information file for most rows: messages is an empty object, so no latest-information
// notice appears, and the four download addresses are only compared as strings with
// readiedDownloadFile's first argument.
InformationFixture quietFile()
{
    InformationFixture file;
    // messageChoice shows that, without a usable entry for the language or for English, the
    // information box stays hidden; an empty object gives neither.
    file.messages = QJsonObject();
    // Addresses come in English and Japanese pairs; addressKey expects the Ja ones only for a
    // Japanese locale and the En ones for every other locale.
    file.softwareUrlEn = QStringLiteral("https://127.0.0.1:1/panel_en.zip");
    file.softwareUrlJa = QStringLiteral("https://127.0.0.1:1/panel_ja.zip");
    file.firmwareUrlEn = QStringLiteral("https://127.0.0.1:1/firmware_en.dmg");
    file.firmwareUrlJa = QStringLiteral("https://127.0.0.1:1/firmware_ja.dmg");
    return file;
}

} // namespace

// Stands in for the system's browser: QDesktopServices hands it web links.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    // Every URL handed over, in order. linkInNotice expects zero entries or exactly one.
    QList<QUrl> opened;
public slots:
    // The slot name must match the "open" string given to setUrlHandler, because QDesktopServices
    // calls the handler by that name.
    void open(const QUrl &url) { opened << url; }
};

// QTest runs each private slot, once per data row where a _data slot exists, with init before and
// cleanup after. Rows share the global dm and the default locale, which init resets.
class TestUpdateNotices : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each row. It puts back US English and empty stored choices, so a version stored
    // by a button in one row cannot hide a notice in the next.
    void init();
    // Hands the log created in init to KX_VERIFY_QUIET_END at the end of each row.
    void cleanup();

    void software_data();
    void software();
    void noticeHtml_data();
    void noticeHtml();
    void firmware_data();
    void firmware();
    void addressKey_data();
    void addressKey();
    void buttons_data();
    void buttons();
    void updateEntry();
    void messageChoice_data();
    void messageChoice();
    void messageLayoutAndOk();
    void linkInNotice_data();
    void linkInNotice();
    void languageFromEnvironment_data();
    void languageFromEnvironment();

private:
    // A checker whose information request fails at once (no address),
    // fed the given file as if it had arrived; "Update now" only emits.
    std::unique_ptr<UpdateSoftware> checkerWith(const InformationFixture *file);

    // Replaced in init for each row; reset destroys the previous row's log.
    std::unique_ptr<MessageLog> m_messages;
};

void TestUpdateNotices::init()
{
    // US English gives language index 0. Rows that need another language set their own default
    // after init and before building a checker.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // An empty stored value matches no published version, so every notice is free to appear.
    dm.setDoNotUpdateSoftDialog(QString());
    dm.setDoNotUpdateFirmDialog(QString());
    dm.setDoNotUpdateInfoDialog(QString());
    // A new log for each row.
    m_messages.reset(new MessageLog);
}

void TestUpdateNotices::cleanup()
{
    KX_VERIFY_QUIET_END(m_messages);
}

// Builds a checker, waits until its failed information reply has been handled, lets queued events
// run, and only then feeds the file. It returns null on timeout, which every caller's
// QVERIFY(checker) turns into a failure.
std::unique_ptr<UpdateSoftware> TestUpdateNotices::checkerWith(const InformationFixture *file)
{
    UpdateConfiguration config;
    // No address: the request fails at once, without the network.
    config.informationUrl = QString();
    auto checker = std::make_unique<UpdateSoftware>(config);
    // The watch is created before waiting, so a reply handled during the wait is seen.
    auto watch = UpdateProbe::watchInformationReply(*checker);
    // Waits at most kReplyMs while still dispatching events.
    if (!watch->waitHandlingEvents(kReplyMs))
        return nullptr;
    // Lets work queued while the reply was handled finish before the file arrives, so it cannot
    // overwrite what saveInformation sets up.
    QCoreApplication::processEvents();
    UpdateProbe::detachDownloads(*checker);
    // With null the checker keeps no information. The firmware row "no information" needs this,
    // and messageChoice feeds its own JSON afterwards.
    if (file)
        checker->saveInformation(QString::fromUtf8(file->file()));
    return checker;
}

// ---------------------------------------------------------------------------

void TestUpdateNotices::software_data()
{
    // Per row: published panel version as major and minor, the stored do-not-show text, and the
    // expected visibility, check state, recorded latest version and querySoftUpdate result.
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("latest");
    QTest::addColumn<bool>("query");
    // Keeps each row to one line; the C strings become QString columns.
    auto row = [](const char *name, int major, int minor, const char *stored, bool shown, int state,
                  const char *latest, bool query) {
        QTest::newRow(name) << major << minor << QString(stored) << shown << state
                            << QString(latest) << query;
    };

    // The panel is 2.10 0039.
    row("2.11 newer", 2, 11, "", true, 0, "2.11", false);
    // Equal to the panel: no notice, state 2 (software part done), nothing recorded as latest, and
    // the query stays false.
    row("2.10 the same", 2, 10, "", false, 2, "", false);
    // Minor 5 is written with two digits as 2.05, which is below 2.10.
    row("2.5 reads 2.05", 2, 5, "", false, 2, "", false);
    row("3.0 reads 3.00", 3, 0, "", true, 0, "3.00", false);
    // As the row name has it, major 10 is read as 1, and 1.00 is below 2.10.
    row("major 10 compares as 1", 10, 0, "", false, 2, "", false);
    row("missing numbers read 0", 0, 0, "", false, 2, "", false);
    // A stored value equal to the published one suppresses the notice. The version is still
    // recorded, so the query reports an update.
    row("stored 2.11, published 2.11", 2, 11, "2.11", false, 2, "2.11", true);
    row("stored 2.11, published 2.12", 2, 12, "2.11", true, 0, "2.12", false);
    // 3 - 1 gives a published 2.50. That is above the panel but not above the stored 3.00, so it
    // stays quiet with the query true.
    row("stored 3.00, published 2.50", 3 - 1, 50, "3.00", false, 2, "2.50", true);
    row("stored 2.12, published 3.00", 3, 0, "2.12", true, 0, "3.00", false);
    // A stored value with no number in it does not suppress 2.11.
    row("stored text no number", 2, 11, "x.yz", true, 0, "2.11", false);
}

void TestUpdateNotices::software()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(QString, stored);
    QFETCH(bool, shown);
    QFETCH(int, state);
    QFETCH(QString, latest);
    QFETCH(bool, query);

    // Stored before the checker exists, because the check runs when the file is fed inside
    // checkerWith.
    dm.setDoNotUpdateSoftDialog(stored);
    InformationFixture file = quietFile();
    file.softwareMajor = major;
    file.softwareMinor = minor;
    auto checker = checkerWith(&file);
    QVERIFY(checker);

    // A reference to the box whether or not it is shown.
    InformationBox &notice = UpdateProbe::softwareBox(*checker);
    QCOMPARE(notice.isVisible(), shown);
    QCOMPARE(UpdateProbe::checkState(*checker), state);
    QCOMPARE(UpdateProbe::latestSoftwareVersion(*checker), latest);
    QCOMPARE(checker->querySoftUpdate(), query);
    // Only the software notice may appear: the messages are empty and no firmware has been
    // reported yet.
    QVERIFY(!UpdateProbe::informationBox(*checker).isVisible());
    QVERIFY(!UpdateProbe::firmwareBox(*checker).isVisible());
    if (shown) {
        // Four plain lines: the head, the empty line from the doubled <br>, the current caption
        // and the latest caption.
        const QStringList lines = notice.textMessage->toPlainText().split('\n');
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0],
                 QStringLiteral("The newest version of the Settings Panel has been released."));
        QCOMPARE(lines[1], QString());
        QCOMPARE(lines[2], QStringLiteral("Current Version: 2.10"));
        QCOMPARE(lines[3], "Latest Version: " + latest);
        // "Update later" moves on to the firmware and enables the entry.
        notice.noButton->click();
        // Closing with "Update later" ends the software part. From then on the recorded newer
        // version makes querySoftUpdate true.
        QCOMPARE(UpdateProbe::checkState(*checker), CHECK_STATE_SOFTWARE_DONE);
        QVERIFY(checker->querySoftUpdate());
    }
    // Nothing was stored by the check itself.
    QCOMPARE(dm.getDoNotUpdateSoftDialog(), stored);
}

void TestUpdateNotices::noticeHtml_data()
{
    // Index 0 to 6, in the same order as kNoticeTexts and InformationFixture::languageLocales().
    QTest::addColumn<int>("language");
    const char *const names[7] = {"English", "French",   "Spanish", "German",
                                  "Italian", "Japanese", "Chinese"};
    for (int language = 0; language < 7; ++language)
        QTest::newRow(names[language]) << language;
}

void TestUpdateNotices::noticeHtml()
{
    QFETCH(int, language);
    // Set before checkerWith, so the checker built there takes this language for its notices.
    QLocale::setDefault(InformationFixture::languageLocales().at(language));
    const NoticeTexts &t = kNoticeTexts[language];

    InformationFixture file = quietFile();
    file.softwareMajor = 2;
    file.softwareMinor = 11;
    file.firmwareMajor = 1;
    file.firmwareMinor = 20;
    auto checker = checkerWith(&file);
    QVERIFY(checker);

    InformationBox &software = UpdateProbe::softwareBox(*checker);
    QVERIFY(software.isVisible());
    // For English this builds "…released.</b></font><br><br>Current Version: 2.10<br>Latest
    // Version: 2.11"; the Chinese captions end in a full-width colon and carry no space.
    const QString softwareText = QString::fromUtf8(t.softwareHead) + "<br>" +
                                 QString::fromUtf8(t.currentCaption) + "2.10<br>" +
                                 QString::fromUtf8(t.latestCaption) + "2.11";
    // Compares rendered documents, not source strings, so equivalent markup passes while a changed
    // word, space or caption does not.
    QCOMPARE(software.textMessage->toHtml(), renderedAsNotice(softwareText));
    // Ends the software part, which the firmware check requires before it will act.
    software.noButton->click();

    QString name = QStringLiteral("Kx-Tova");
    // 110 is read as 1.10, hundreds before the point and the remainder as two digits, and is
    // compared with the published 1.20.
    checker->checkFirmwareInformation(&name, 110);
    InformationBox &firmware = UpdateProbe::firmwareBox(*checker);
    QVERIFY(firmware.isVisible());
    const QString firmwareText = QString::fromUtf8(t.firmwareHead) + "<br>" +
                                 QString::fromUtf8(t.currentCaption) + "1.10<br>" +
                                 QString::fromUtf8(t.latestCaption) + "1.20";
    QCOMPARE(firmware.textMessage->toHtml(), renderedAsNotice(firmwareText));
    firmware.noButton->click();
}

void TestUpdateNotices::firmware_data()
{
    // Per row: whether a file was fed, the state forced before the report, the reported name and
    // version, the published firmware, the stored choice, and the expected visibility, state and
    // recorded latest version.
    QTest::addColumn<bool>("information");
    QTest::addColumn<int>("before");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("after");
    QTest::addColumn<QString>("latest");
    auto row = [](const char *tag, bool information, int before, const char *name, int version,
                  int major, int minor, const char *stored, bool shown, int after,
                  const char *latest) {
        QTest::newRow(tag) << information << before << QString(name) << version << major << minor
                           << QString(stored) << shown << after << QString(latest);
    };

    // The guards, in their order: information held, software part ended,
    // this model's exact name, a version of the form d.dd.
    row("no information", false, 2, "Kx-Tova", 110, 1, 20, "", false, 2, "");
    // Each guard row fails exactly one guard. Nothing is recorded and the state is left as it was
    // forced.
    row("software part under way", true, 0, "Kx-Tova", 110, 1, 20, "", false, 0, "");
    row("firmware notice open", true, 1, "Kx-Tova", 110, 1, 20, "", false, 1, "");
    row("check ended", true, 3, "Kx-Tova", 110, 1, 20, "", false, 3, "");
    // The model name must match exactly, case included.
    row("name in other case", true, 2, "KX-TOVA", 110, 1, 20, "", false, 2, "");
    row("sibling model", true, 2, "Kx-Brea", 110, 1, 20, "", false, 2, "");
    // 0 is rejected, like 99 (0.99) and 1000 (10.00), which fall outside d.dd.
    row("version 0 before the report", true, 2, "Kx-Tova", 0, 1, 20, "", false, 2, "");
    row("version 99", true, 2, "Kx-Tova", 99, 1, 20, "", false, 2, "");
    row("version 1000", true, 2, "Kx-Tova", 1000, 1, 20, "", false, 2, "");
    // The versions.
    row("110 against 1.20", true, 2, "Kx-Tova", 110, 1, 20, "", true, 1, "1.20");
    // Minor 5 is written as 1.05, which is above the reported 1.00.
    row("100 against 1.5", true, 2, "Kx-Tova", 100, 1, 5, "", true, 1, "1.05");
    // Equal versions: no notice, the check ends in state 3, and nothing is recorded.
    row("120 against 1.20", true, 2, "Kx-Tova", 120, 1, 20, "", false, 3, "");
    // 199 reads as 1.99, which is below 2.00.
    row("199 against 2.0", true, 2, "Kx-Tova", 199, 2, 0, "", true, 1, "2.00");
    row("999 against 9.99", true, 2, "Kx-Tova", 999, 9, 99, "", false, 3, "");
    // Missing numbers give 0.00, below the reported 1.00.
    row("missing numbers", true, 2, "Kx-Tova", 100, 0, 0, "", false, 3, "");
    // The stored choice.
    row("stored 1.20, published 1.20", true, 2, "Kx-Tova", 110, 1, 20, "1.20", false, 3, "1.20");
    row("stored 1.20, published 1.15", true, 2, "Kx-Tova", 110, 1, 15, "1.20", false, 3, "1.15");
    // Newer than the stored 1.20, so the notice shows again.
    row("stored 1.20, published 1.21", true, 2, "Kx-Tova", 110, 1, 21, "1.20", true, 1, "1.21");
    row("stored 2.00, published 1.50", true, 2, "Kx-Tova", 110, 1, 50, "2.00", false, 3, "1.50");
}

void TestUpdateNotices::firmware()
{
    QFETCH(bool, information);
    QFETCH(int, before);
    QFETCH(QString, name);
    QFETCH(int, version);
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(QString, stored);
    QFETCH(bool, shown);
    QFETCH(int, after);
    QFETCH(QString, latest);

    dm.setDoNotUpdateFirmDialog(stored);
    InformationFixture file = quietFile();
    file.firmwareMajor = major;
    file.firmwareMinor = minor;
    // Null only for the "no information" row.
    auto checker = checkerWith(information ? &file : nullptr);
    QVERIFY(checker);
    // Overrides whatever state the file's software check left, so the guard on each state can be
    // reached.
    UpdateProbe::setCheckState(*checker, before);

    // Versions travel as quint16, so 110 arrives unchanged.
    checker->checkFirmwareInformation(&name, quint16(version));
    InformationBox &notice = UpdateProbe::firmwareBox(*checker);
    QCOMPARE(notice.isVisible(), shown);
    QCOMPARE(UpdateProbe::checkState(*checker), after);
    QCOMPARE(UpdateProbe::latestFirmwareVersion(*checker), latest);
    // True only when the software part has ended and a firmware version was recorded. Examples:
    // "stored 1.20, published 1.20" gives after 3 and "1.20", so true; "110 against 1.20" gives
    // after 1, so false.
    QCOMPARE(checker->querySoftUpdate(), after >= CHECK_STATE_SOFTWARE_DONE && !latest.isEmpty());
    if (shown) {
        const QStringList lines = notice.textMessage->toPlainText().split('\n');
        // value() returns an empty string for a missing line, so a short text fails the compare
        // instead of asserting.
        QCOMPARE(lines.value(0),
                 QStringLiteral("The newest version of the unit firmware has been released."));
        // The current line comes from the reported number: 100 gives "1.00" and 199 gives "1.99".
        QCOMPARE(lines.value(2), QStringLiteral("Current Version: %1.%2")
                                     .arg(version / 100)
                                     .arg(version % 100, 2, 10, QLatin1Char('0')));
        QCOMPARE(lines.value(3), "Latest Version: " + latest);
    }

    // A second report, another version: nothing changes.
    name = QStringLiteral("Kx-Tova");
    // Skipped where the state is 2, because there a valid second report would run the check
    // itself. Everywhere else it must change nothing.
    if (after != CHECK_STATE_SOFTWARE_DONE) {
        checker->checkFirmwareInformation(&name, 100);
        QCOMPARE(UpdateProbe::checkState(*checker), after);
        QCOMPARE(UpdateProbe::latestFirmwareVersion(*checker), latest);
    }
    // Reporting and checking never write the stored firmware choice.
    QCOMPARE(dm.getDoNotUpdateFirmDialog(), stored);
    // Closes whatever notice this row left open.
    checker->closeAll();
}

void TestUpdateNotices::addressKey_data()
{
    // Only Japanese takes the Ja addresses; Chinese and Korean get the English ones.
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("japanese");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << false;
    QTest::newRow("French") << QLocale(QLocale::French, QLocale::France) << false;
    QTest::newRow("Spanish") << QLocale(QLocale::Spanish, QLocale::Spain) << false;
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << false;
    QTest::newRow("Italian") << QLocale(QLocale::Italian, QLocale::Italy) << false;
    QTest::newRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan) << true;
    QTest::newRow("Chinese") << QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript,
                                        QLocale::Taiwan)
                             << false;
    // Korean is outside the seven notice languages.
    QTest::newRow("Korean") << QLocale(QLocale::Korean, QLocale::SouthKorea) << false;
}

void TestUpdateNotices::addressKey()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, japanese);
    QLocale::setDefault(locale);

    InformationFixture file = quietFile();
    // The major numbers keep the fixture's values; the release versions checked below show these
    // rows publish 2.11 and 1.20.
    file.softwareMinor = 11;
    file.firmwareMinor = 20;
    auto checker = checkerWith(&file);
    QVERIFY(checker);
    // Created before both clicks, so it records the software emission and the firmware emission in
    // that order.
    QSignalSpy addresses(checker.get(), &UpdateSoftware::readiedDownloadFile);

    // "Update now" emits readiedDownloadFile with the address and the expected release.
    UpdateProbe::softwareBox(*checker).okButton->click();
    // After "Update now" the state stays 0, as buttons() shows, and that would stop the firmware
    // check. Forcing state 2 lets the firmware report go through.
    UpdateProbe::setCheckState(*checker, CHECK_STATE_SOFTWARE_DONE);
    QString name = QStringLiteral("Kx-Tova");
    checker->checkFirmwareInformation(&name, 110);
    UpdateProbe::firmwareBox(*checker).okButton->click();

    QCOMPARE(addresses.count(), 2);
    QCOMPARE(addresses[0][0].toString(), japanese ? file.softwareUrlJa : file.softwareUrlEn);
    QCOMPARE(addresses[1][0].toString(), japanese ? file.firmwareUrlJa : file.firmwareUrlEn);
    // What each download must turn out to be: the kind, the announced version
    // and the version it replaces, which the signature check holds it to.
    const auto software = addresses[0][1].value<UpdateRelease>();
    const auto firmware = addresses[1][1].value<UpdateRelease>();
    QCOMPARE(int(software.kind), int(UpdateRelease::Kind::Panel));
    QCOMPARE(software.version, QStringLiteral("2.11"));
    // The panel's current version comes from dm; the firmware's current version is the reported
    // 110 written as "1.10".
    QCOMPARE(software.current, dm.getSoftwareVersion());
    QCOMPARE(int(firmware.kind), int(UpdateRelease::Kind::Firmware));
    QCOMPARE(firmware.version, QStringLiteral("1.20"));
    QCOMPARE(firmware.current, QStringLiteral("1.10"));
}

void TestUpdateNotices::buttons_data()
{
    // Per row: which notice is used, OK ("now") or No ("later"), whether the box is ticked, and
    // the expected stored value for that notice's key and the state afterwards.
    QTest::addColumn<bool>("firmware");
    QTest::addColumn<bool>("now");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("state");
    auto row = [](const char *tag, bool firmware, bool now, bool ticked, const char *stored,
                  int state) {
        QTest::newRow(tag) << firmware << now << ticked << QString(stored) << state;
    };
    // Stored before: "0.50" under both keys.
    row("software now, ticked", false, true, true, "0.50", 0);
    row("software now, not ticked", false, true, false, "0.50", 0);
    row("software later, ticked", false, false, true, "2.11", 2);
    row("software later, not ticked", false, false, false, "0.50", 2);
    row("firmware now, ticked", true, true, true, "0.50", 1);
    row("firmware now, not ticked", true, true, false, "0.50", 1);
    row("firmware later, ticked", true, false, true, "1.20", 3);
    row("firmware later, not ticked", true, false, false, "0.50", 3);
}

void TestUpdateNotices::buttons()
{
    QFETCH(bool, firmware);
    QFETCH(bool, now);
    QFETCH(bool, ticked);
    QFETCH(QString, stored);
    QFETCH(int, state);

    // 0.50 is below both published versions, so both notices still appear and any write is visible
    // as a change.
    dm.setDoNotUpdateSoftDialog(QStringLiteral("0.50"));
    dm.setDoNotUpdateFirmDialog(QStringLiteral("0.50"));
    InformationFixture file = quietFile();
    file.softwareMinor = 11;
    file.firmwareMinor = 20;
    auto checker = checkerWith(&file);
    QVERIFY(checker);
    InformationBox *notice = &UpdateProbe::softwareBox(*checker);
    if (firmware) {
        // "Later" on the software notice ends the software part, so the firmware report is
        // accepted.
        notice->noButton->click();
        QString name = QStringLiteral("Kx-Tova");
        checker->checkFirmwareInformation(&name, 110);
        notice = &UpdateProbe::firmwareBox(*checker);
    }
    QVERIFY(notice->isVisible());
    // Created after the software notice was dismissed, so it counts only this row's click.
    QSignalSpy addresses(checker.get(), &UpdateSoftware::readiedDownloadFile);

    notice->dontShowCheckBox->setChecked(ticked);
    (now ? notice->okButton : notice->noButton)->click();
    QVERIFY(!notice->isVisible());
    // Hiding the notice keeps the checkbox as it was set.
    QCOMPARE(notice->dontShowCheckBox->isChecked(), ticked);
    QCOMPARE(UpdateProbe::checkState(*checker), state);
    QCOMPARE(firmware ? dm.getDoNotUpdateFirmDialog() : dm.getDoNotUpdateSoftDialog(), stored);
    // The key of the other notice keeps 0.50.
    QCOMPARE(firmware ? dm.getDoNotUpdateSoftDialog() : dm.getDoNotUpdateFirmDialog(),
             QStringLiteral("0.50"));
    QCOMPARE(addresses.count(), now ? 1 : 0);
    if (now)
        QCOMPARE(addresses[0][0].toString(), firmware ? file.firmwareUrlEn : file.softwareUrlEn);
    // Neither notice, nor any other window, may remain visible.
    QVERIFY(!anyWindowVisible());
}

void TestUpdateNotices::updateEntry()
{
    // Everything declined earlier: the panel 2.11, the firmware 1.20 and the
    // maker's message.
    InformationFixture file = quietFile();
    file.softwareMinor = 11;
    file.firmwareMinor = 20;
    // The English message equals the stored one, so with all three choices stored the checker
    // opens no notice.
    file.messages = QJsonObject{{"English", "<b>Declined</b> message"}};
    dm.setDoNotUpdateSoftDialog(QStringLiteral("2.11"));
    dm.setDoNotUpdateFirmDialog(QStringLiteral("1.20"));
    dm.setDoNotUpdateInfoDialog(QStringLiteral("<b>Declined</b> message"));
    auto checker = checkerWith(&file);
    QVERIFY(checker);
    QVERIFY(!anyWindowVisible());
    // A suppressed newer panel version still ends the software part with an update reported.
    QCOMPARE(UpdateProbe::checkState(*checker), CHECK_STATE_SOFTWARE_DONE);
    QVERIFY(checker->querySoftUpdate());

    // What the main window's update entry runs after disabling itself.
    checker->checkAgainFromUpdateEntry();
    QCOMPARE(dm.getDoNotUpdateSoftDialog(), QString());
    QCOMPARE(dm.getDoNotUpdateFirmDialog(), QString());
    // The stored message is kept, and the information box stays hidden.
    QCOMPARE(dm.getDoNotUpdateInfoDialog(), QStringLiteral("<b>Declined</b> message"));
    QVERIFY(UpdateProbe::softwareBox(*checker).isVisible());
    QVERIFY(!UpdateProbe::informationBox(*checker).isVisible());
    QCOMPARE(UpdateProbe::checkState(*checker), CHECK_STATE_SOFTWARE);
    // While the software notice is open again, the query reports no update.
    QVERIFY(!checker->querySoftUpdate());

    // "Update later" arms the firmware check again, which now shows 1.20.
    UpdateProbe::softwareBox(*checker).noButton->click();
    QString name = QStringLiteral("Kx-Tova");
    checker->checkFirmwareInformation(&name, 110);
    QVERIFY(UpdateProbe::firmwareBox(*checker).isVisible());
    checker->closeAll();
}

void TestUpdateNotices::messageChoice_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QJsonValue>("messages");
    QTest::addColumn<QString>("stored");
    // Expected message text, or an empty string when no box should appear.
    QTest::addColumn<QString>("shown"); // the message, "" for none

    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale french(QLocale::French, QLocale::Canada);
    const QLocale korean(QLocale::Korean, QLocale::SouthKorea);
    const QString en = QStringLiteral("<b>News</b> in English");
    const QString fr = QStringLiteral("<b>Nouvelles</b> en français");
    const QString ko = QStringLiteral("<b>소식</b>");
    const QJsonObject both{{"English", en}, {"French", fr}};

    QTest::newRow("English system") << english << QJsonValue(both) << "" << en;
    QTest::newRow("French system") << french << QJsonValue(both) << "" << fr;
    // French falls back to English when its entry is empty, missing or not a string.
    QTest::newRow("French empty, English taken")
        << french << QJsonValue(QJsonObject{{"English", en}, {"French", ""}}) << "" << en;
    QTest::newRow("French missing, English taken")
        << french << QJsonValue(QJsonObject{{"English", en}}) << "" << en;
    QTest::newRow("French not a string, English taken")
        << french << QJsonValue(QJsonObject{{"English", en}, {"French", 7}}) << "" << en;
    // With neither the locale's language nor English available, nothing shows.
    QTest::newRow("neither") << french << QJsonValue(QJsonObject{{"German", "x"}}) << ""
                             << "";
    QTest::newRow("English not a string")
        << english << QJsonValue(QJsonObject{{"English", true}}) << ""
        << "";
    // A messages value that is not an object gives no message at all.
    QTest::newRow("messages not an object") << english << QJsonValue(QJsonArray{en}) << ""
                                            << "";
    // Korean is looked up under its own key even though it is not one of the seven notice
    // languages.
    QTest::newRow("language outside the seven")
        << korean << QJsonValue(QJsonObject{{"English", en}, {"Korean", ko}}) << "" << ko;
    QTest::newRow("stored, equal") << english << QJsonValue(both) << en << "";
    // The stored text is compared exactly with the HTML source: one extra space, or the plain text
    // without tags, does not suppress the message.
    QTest::newRow("stored, one character apart")
        << english << QJsonValue(both) << QString(en + " ") << en;
    QTest::newRow("stored as text, not as source")
        << english << QJsonValue(both) << "News in English" << en;
    // A stored English message does not suppress the French one.
    QTest::newRow("other language stored") << french << QJsonValue(both) << en << fr;
}

void TestUpdateNotices::messageChoice()
{
    QFETCH(QLocale, locale);
    QFETCH(QJsonValue, messages);
    QFETCH(QString, stored);
    QFETCH(QString, shown);

    QLocale::setDefault(locale);
    dm.setDoNotUpdateInfoDialog(stored);
    InformationFixture file = quietFile();
    // Fed without a file so the model object can be rebuilt with any messages value, including one
    // that is not an object.
    auto checker = checkerWith(nullptr);
    QVERIFY(checker);
    QJsonObject model = file.modelObject();
    model.insert("messages", messages);
    // The model is placed under the key "Kx-Tova_version1".
    checker->saveInformation(
        QString::fromUtf8(QJsonDocument(QJsonObject{{"Kx-Tova_version1", model}}).toJson()));

    InformationBox &notice = UpdateProbe::informationBox(*checker);
    QCOMPARE(notice.isVisible(), !shown.isEmpty());
    if (!shown.isEmpty()) {
        QCOMPARE(UpdateProbe::informationMessage(*checker), shown);
        // Title and button in the notice language (English for Korean).
        const int index = UpdateProbe::languageIndex(*checker);
        // The title comes from trans at the checker's language index, which is 0 for Korean.
        QCOMPARE(notice.windowTitle(), trans[index].latestInformationTitle);
        // OK lets the software check run. Rows that show no message reach it directly.
        notice.okButton->click();
    }
    // The software check ran after it (2.10 published: nothing newer).
    QCOMPARE(UpdateProbe::checkState(*checker), CHECK_STATE_SOFTWARE_DONE);
    // Neither showing the message nor OK without a tick writes the stored choice.
    QCOMPARE(dm.getDoNotUpdateInfoDialog(), stored);
}

void TestUpdateNotices::messageLayoutAndOk()
{
    const QString message = QStringLiteral("<b>Scene memories</b> keep names.<br>Second line.");
    InformationFixture file = quietFile();
    // A newer panel version makes both notices due together.
    file.softwareMinor = 11;
    file.messages = QJsonObject{{"English", message}};
    auto checker = checkerWith(&file);
    QVERIFY(checker);

    // Both notices are due: the message first, application-modal.
    InformationBox &notice = UpdateProbe::informationBox(*checker);
    QVERIFY(notice.isVisible());
    QVERIFY(UpdateProbe::softwareBox(*checker).isVisible());
    // The message box is the active modal widget, so it sits on top of the software notice.
    QCOMPARE(QApplication::activeModalWidget(), &notice);
    QTextDocument *document = notice.textMessage->document();
    // The <br> becomes a line break, and the plain text is compared exactly as the box produces
    // it, trailing space included.
    QCOMPARE(notice.textMessage->toPlainText(),
             QStringLiteral("Scene memories keep names.\nSecond line. "));
    const QTextBlockFormat first = document->firstBlock().blockFormat();
    QCOMPARE(first.lineHeightType(), int(QTextBlockFormat::FixedHeight));
    // The first block has a fixed line height of 18.
    QCOMPARE(first.lineHeight(), 18.0);
    // The text is scrolled to the top.
    QCOMPARE(notice.textMessage->verticalScrollBar()->value(), 0);

    // OK with the box not ticked stores nothing; ticked, the HTML source.
    notice.okButton->click();
    QVERIFY(!notice.isVisible());
    QCOMPARE(dm.getDoNotUpdateInfoDialog(), QString());
    // The software notice is still open, so the state stays CHECK_STATE_SOFTWARE.
    QCOMPARE(UpdateProbe::checkState(*checker), CHECK_STATE_SOFTWARE);
    // Shown again so the ticked path can be tried on the same box.
    notice.show();
    notice.dontShowCheckBox->setChecked(true);
    notice.okButton->click();
    // A ticked OK stores the HTML source, not the plain text.
    QCOMPARE(dm.getDoNotUpdateInfoDialog(), message);
    // The software notice is still waiting behind it.
    QVERIFY(UpdateProbe::softwareBox(*checker).isVisible());
    checker->closeAll();
}

void TestUpdateNotices::linkInNotice_data()
{
    QTest::addColumn<QString>("href");
    QTest::addColumn<bool>("opened");
    // http and https links reach the handler; file and relative links do not.
    QTest::newRow("https") << "https://www.example.com/news" << true;
    QTest::newRow("http") << "http://www.example.com/news" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("relative") << "news.html" << false;
}

void TestUpdateNotices::linkInNotice()
{
    QFETCH(QString, href);
    QFETCH(bool, opened);

    UrlRecorder browser;
    // The file scheme is registered as well, so a file link that got through would be recorded
    // here instead of reaching the system.
    for (const char *scheme : {"https", "http", "file"})
        QDesktopServices::setUrlHandler(scheme, &browser, "open");
    InformationFixture file = quietFile();
    // The href is placed in the message's English entry, which the US English default selects.
    file.messages = QJsonObject{{"English", "Read the <a href=\"" + href + "\">news</a> now."}};
    auto checker = checkerWith(&file);
    QVERIFY(checker);
    InformationBox &notice = UpdateProbe::informationBox(*checker);
    // Waits until the window is exposed, so cursorRect and the click position refer to laid-out
    // text.
    QVERIFY(QTest::qWaitForWindowExposed(&notice));
    const QString before = notice.textMessage->toPlainText();

    // A click in the middle of the link's text.
    QTextBrowser *text = notice.textMessage;
    QTextCursor cursor(text->document());
    // In "Read the news now." the word "news" starts at 9, so position 11 falls inside the link.
    cursor.setPosition(before.indexOf(QStringLiteral("news")) + 2);
    // The centre of the cursor rectangle, in viewport coordinates, is where the click is sent.
    const QPoint at = text->cursorRect(cursor).center();
    QTest::mouseClick(text->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    // Delivers any queued handling of the click before the checks.
    QCoreApplication::processEvents();

    QCOMPARE(browser.opened.size(), opened ? 1 : 0);
    if (opened)
        QCOMPARE(browser.opened.first(), QUrl(href));
    // The click must not load the link into the box; its text stays the same.
    QCOMPARE(text->toPlainText(), before);
    QVERIFY(notice.isVisible());
    for (const char *scheme : {"https", "http", "file"})
        QDesktopServices::unsetUrlHandler(scheme);
    notice.okButton->click();
}

void TestUpdateNotices::languageFromEnvironment_data()
{
    QTest::addColumn<QStringList>("environment");
    // Index into trans: 0 English, 1 French, 2 Spanish, 3 German, 4 Italian, 5 Japanese, 6
    // Chinese.
    QTest::addColumn<int>("language"); // record index, translation.h
    using L = QStringList;
    // LANGUAGE beats LC_ALL, which beats LC_MESSAGES, which beats LANG; with nothing set the index
    // is 0.
    QTest::newRow("LANG") << L{"LANG=fr_FR.UTF-8"} << 1;
    QTest::newRow("nothing set") << L{} << 0;
    QTest::newRow("LC_MESSAGES over LANG") << L{"LC_MESSAGES=ja_JP.UTF-8", "LANG=fr_FR.UTF-8"} << 5;
    QTest::newRow("LC_ALL over LC_MESSAGES")
        << L{"LC_ALL=it_IT.UTF-8", "LC_MESSAGES=ja_JP.UTF-8", "LANG=fr_FR.UTF-8"} << 4;
    QTest::newRow("LANGUAGE over LANG") << L{"LANGUAGE=de", "LANG=fr_FR.UTF-8"} << 3;
    QTest::newRow("LANGUAGE over LC_ALL") << L{"LANGUAGE=ja", "LC_ALL=it_IT.UTF-8"} << 5;
    // C.UTF-8 does not block LANGUAGE, and zh_CN gives Chinese, index 6.
    QTest::newRow("LANGUAGE over C.UTF-8") << L{"LANGUAGE=zh_CN", "LANG=C.UTF-8"} << 6;
    // A locale of C or POSIX, from any of the variables, makes LANGUAGE ignored. So does LANGUAGE
    // set alone.
    QTest::newRow("LANGUAGE under C") << L{"LANGUAGE=de", "LANG=C"} << 0;
    QTest::newRow("LANGUAGE under POSIX") << L{"LANGUAGE=de", "LC_ALL=POSIX"} << 0;
    QTest::newRow("LANGUAGE under LC_MESSAGES=C")
        << L{"LANGUAGE=de", "LC_MESSAGES=C", "LANG=fr_FR.UTF-8"} << 0;
    QTest::newRow("LANGUAGE alone") << L{"LANGUAGE=de"} << 0;
    // Only the first entry counts, even when the notices lack it.
    QTest::newRow("LANGUAGE's first entry only") << L{"LANGUAGE=nl:fr", "LANG=es_ES.UTF-8"} << 0;
    QTest::newRow("LANGUAGE's first entry wins") << L{"LANGUAGE=es:fr", "LANG=de_DE.UTF-8"} << 2;
}

// In a process of its own: Qt reads the locale from the environment once.
void TestUpdateNotices::languageFromEnvironment()
{
    QFETCH(QStringList, environment);
    QFETCH(int, language);
    // Starts from this process's environment so the child keeps everything else it needs to start.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Drops LANG, LANGUAGE and every LC_ variable, so only the row's settings count.
    for (const QString &name : env.keys()) {
        if (name == QLatin1String("LANG") || name == QLatin1String("LANGUAGE") ||
            name.startsWith(QLatin1String("LC_")))
            env.remove(name);
    }
    for (const QString &setting : qAsConst(environment))
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    QProcess program;
    program.setProcessEnvironment(env);
    // Started with no arguments; it prints the index it finds.
    program.start(QStringLiteral(KX_NOTICE_LANGUAGE_PROGRAM), QStringList());
    // On timeout or failure to start, the message shows errorString.
    QVERIFY2(program.waitForFinished(kReplyMs), qPrintable(program.errorString()));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    // trimmed removes the trailing newline before toInt reads the index.
    QCOMPARE(program.readAllStandardOutput().trimmed().toInt(), language);
}

// Creates the application object and runs every private slot of TestUpdateNotices.
QTEST_MAIN(TestUpdateNotices)
#include "tst_update_notices.moc"
