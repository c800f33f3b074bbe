// The latest-information notice, the software and firmware checks and their
// notices' buttons.
#include "updatesoftware.h"

#include "datamanager.h"
#include "translation.h"

#include <QLocale>
#include <QScrollBar>
#include <QTextBlockFormat>
#include <QTextCursor>

// Height of one line of the maker's message (pixels).
static constexpr qreal kInformationLineHeight = 18.0;

// The value of a text piece read in base 10; 0 when empty or no number.
static int pieceValue(const QString &text, int position, int length)
{
    return text.mid(position, length).toInt();
}

bool UpdateSoftware::checkVersion(const QString *current, const QString *major,
                                  const QString *minor)
{
    const int currentMajor = pieceValue(*current, 0, 1);
    const int publishedMajor = pieceValue(*major, 0, 1);
    if (currentMajor < publishedMajor)
        return true;
    if (currentMajor == publishedMajor)
        return pieceValue(*current, 2, 2) < pieceValue(*minor, 0, 2);
    return false;
}

bool UpdateSoftware::isDeclined(const QString &stored, const QString &major, const QString &minor)
{
    // stored is a "d.dd" text the user declined; the same published version
    // or an older one stays quiet.
    const int storedMajor = pieceValue(stored, 0, 1);
    const int publishedMajor = pieceValue(major, 0, 1);
    if (storedMajor != publishedMajor)
        return storedMajor > publishedMajor;
    return pieceValue(minor, 0, 2) <= pieceValue(stored, 2, 2);
}

QString UpdateSoftware::versionNoticeText(const QString &headLine, const QString &current,
                                          const QString &latest) const
{
    const Translation &texts = trans[languageIndex];
    return headLine + QStringLiteral("<br>") + texts.currentVersionCaption + current.left(4) +
           QStringLiteral("<br>") + texts.latestVersionCaption + latest;
}

QString UpdateSoftware::downloadAddress(const QString &japaneseKey, const QString &otherKey) const
{
    const bool japanese = languageIndexOf(QLocale()) == LANGUAGE_INDEX_JAPANESE;
    return readText(jsonObject, japanese ? japaneseKey : otherKey);
}

void UpdateSoftware::showInformationMassage()
{
    const QJsonObject messages = readObject(jsonObject, QStringLiteral("messages"));
    informationMessage = readText(messages, QLocale::languageToString(QLocale().language()));
    if (informationMessage.isEmpty())
        informationMessage = readText(messages, QLocale::languageToString(QLocale::English));
    if (informationMessage.isEmpty() || informationMessage == dm.getDoNotUpdateInfoDialog())
        return;

    // The message in a block of fixed 18-pixel lines: a blank first, a new
    // block before it takes the format, the message goes in at its start,
    // then the empty first block's break is removed.
    QTextBrowser *text = infoBoxInformation.textMessage;
    text->setPlainText(QStringLiteral(" "));
    QTextCursor cursor = text->textCursor();
    cursor.movePosition(QTextCursor::Start);
    QTextBlockFormat format = cursor.blockFormat();
    format.setLineHeight(kInformationLineHeight, QTextBlockFormat::FixedHeight);
    cursor.setBlockFormat(format);
    cursor.insertBlock();
    cursor.insertHtml(informationMessage);
    cursor.movePosition(QTextCursor::Start);
    cursor.deleteChar();

    infoBoxInformation.show();
    text->verticalScrollBar()->setValue(text->verticalScrollBar()->minimum());
}

bool UpdateSoftware::announceVersion(const VersionNotice &notice, const QString &current)
{
    const QString major = majorText(readNumber(jsonObject, notice.majorKey));
    const QString minor = minorText(readNumber(jsonObject, notice.minorKey));
    if (!checkVersion(&current, &major, &minor))
        return false;
    *notice.latest = major + QLatin1Char('.') + minor;
    if (isDeclined((dm.*notice.declined)(), major, minor))
        return false;
    notice.box->textMessage->setHtml(versionNoticeText(notice.headLine, current, *notice.latest));
    notice.box->show();
    return true;
}

void UpdateSoftware::checkSoftwareUpdate()
{
    checkState = CHECK_STATE_SOFTWARE;
    const VersionNotice software{QStringLiteral("mac_software_version_major"),
                                 QStringLiteral("mac_software_version_minor"),
                                 &DataManager::getDoNotUpdateSoftDialog,
                                 &latestSoftwareVersion,
                                 &infoBoxSoftware,
                                 trans[languageIndex].newSoftwareMessage};
    // The state stays at CHECK_STATE_SOFTWARE while the notice is open.
    if (!announceVersion(software, dm.getSoftwareVersion()))
        checkState = CHECK_STATE_SOFTWARE_DONE;
}

void UpdateSoftware::checkFirmwareInformation(QString *name, unsigned short version)
{
    if (jsonObject.isEmpty() || checkState != CHECK_STATE_SOFTWARE_DONE ||
        *name != CORRECT_DEVICE_NAME)
        return;
    // Only a reported version of the form d.dd is compared; 0 stands for a
    // unit that has not reported yet, so the check waits for a later report.
    if (version < 100 || version > 999)
        return;

    const QString digits = QString::number(version);
    const VersionNotice firmware{QStringLiteral("firmware_version_major"),
                                 QStringLiteral("firmware_version_minor"),
                                 &DataManager::getDoNotUpdateFirmDialog,
                                 &latestFirmwareVersion,
                                 &infoBoxFirmware,
                                 trans[languageIndex].newFirmwareMessage};
    // Set before the notice shows; the notice is not modal, so nothing runs
    // in between.
    checkState = CHECK_STATE_FIRMWARE;
    comparedFirmwareVersion = digits.left(1) + QLatin1Char('.') + digits.mid(1);
    if (!announceVersion(firmware, comparedFirmwareVersion))
        checkState = CHECK_STATE_DONE;
}

void UpdateSoftware::checkAgainFromUpdateEntry()
{
    dm.setDoNotUpdateSoftDialog(QString());
    dm.setDoNotUpdateFirmDialog(QString());
    checkSoftwareUpdate();
}

void UpdateSoftware::decideClickedSoftware()
{
    infoBoxSoftware.close();
    checkState = CHECK_STATE_SOFTWARE;
    emit readiedDownloadFile(
        downloadAddress(QStringLiteral("mac_software_url_ja"), QStringLiteral("mac_software_url_en")),
        UpdateRelease{UpdateRelease::Kind::Panel, latestSoftwareVersion, dm.getSoftwareVersion()});
}

void UpdateSoftware::decideClickedFirmware()
{
    infoBoxFirmware.close();
    checkState = CHECK_STATE_FIRMWARE;
    emit readiedDownloadFile(
        downloadAddress(QStringLiteral("mac_firmware_url_ja"), QStringLiteral("mac_firmware_url_en")),
        UpdateRelease{UpdateRelease::Kind::Firmware, latestFirmwareVersion,
                      comparedFirmwareVersion});
}

void UpdateSoftware::decideClickedInformation()
{
    infoBoxInformation.close();
    if (infoBoxInformation.dontShowCheckBox->isChecked())
        dm.setDoNotUpdateInfoDialog(informationMessage);
}

void UpdateSoftware::cancelSoftware()
{
    checkState = CHECK_STATE_SOFTWARE_DONE;
    infoBoxSoftware.close();
    if (infoBoxSoftware.dontShowCheckBox->isChecked())
        dm.setDoNotUpdateSoftDialog(latestSoftwareVersion);
}

void UpdateSoftware::cancelFirmware()
{
    checkState = CHECK_STATE_DONE;
    infoBoxFirmware.close();
    if (infoBoxFirmware.dontShowCheckBox->isChecked())
        dm.setDoNotUpdateFirmDialog(latestFirmwareVersion);
}
