// The update checker's texts in its seven languages, and its two names.
//
// One record per language, chosen once per checker by its language index:
// 0 English (also every language not listed), 1 French, 2 Spanish, 3 German,
// 4 Italian, 5 Japanese, 6 Chinese. Built during static initialisation and
// never changed; read on the GUI thread only.
#pragma once

#include <QLocale>
#include <QString>

struct Translation {
    QString okText;                 // button of the latest-information notice
    QString cancelText;             // cancel button of the download window
    QString updateNowText;          // accepting button of the two version notices
    QString updateLaterText;        // declining button of the two version notices
    QString doNotShowText;          // the do-not-show check box of every notice
    QString updateInformationTitle; // version notices, download window, error box
    QString currentVersionCaption;  // before the installed version (rich text)
    QString latestVersionCaption;   // before the published version (rich text)
    QString newSoftwareMessage;     // head line of the software notice, ends in <br>
    QString newFirmwareMessage;     // head line of the firmware notice, ends in <br>
    QString latestInformationTitle; // title of the latest-information notice
    QString downloadErrorMessage;   // rich text of the error box, ends in a link
    QString downloadingText;        // label of the download window (rich text)
};

// Number of language records in `trans`.
constexpr int TRANSLATION_COUNT = 7;
// Index of the Japanese record: also selects the Japanese download addresses.
constexpr int LANGUAGE_INDEX_JAPANESE = 5;

extern const Translation trans[TRANSLATION_COUNT];

// The product name the unit must report, letter case included, before its
// firmware is compared.
extern const QString CORRECT_DEVICE_NAME;
// The top-level key of this model's object in the update information file.
extern const QString JSON_VERSION;

// The record index for a locale's language, 0..6; only the language counts,
// not its country or script.
int languageIndexOf(const QLocale &locale);
