// The panel's update checker, on the GUI thread.
//
// The main window makes one with new as the last step of its constructor and
// deletes it in its destructor. The constructor starts the update thread,
// where UpdateInformation fetches the update information file once; the file's
// text comes back queued to saveInformation, so never before the event loop
// runs. The checker holds the three notices, the download error box, the
// download window, the parsed information and the check state; the main window
// asks querySoftUpdate() whether its update entry may be enabled, passes the
// unit's name and firmware version to checkFirmwareInformation(), calls
// closeAll() when it closes and checkSoftwareUpdate() from its update entry.
//
// Check state (checkState):
//   0 CHECK_STATE_SOFTWARE       software part under way (file not yet here,
//                                software notice open or its download running)
//   1 CHECK_STATE_FIRMWARE       firmware notice open or its download running
//   2 CHECK_STATE_SOFTWARE_DONE  software part ended; the only state in which
//                                the firmware is compared
//   3 CHECK_STATE_DONE           check ended (also after a failed or cancelled
//                                download)
#pragma once

#include "informationbox.h"
#include "updateconfiguration.h"
#include "updateinformation.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QObject>
#include <QString>

class DataManager;
class QProgressBar;
class QPushButton;
class WorkerThread;
class QWidget;

constexpr int CHECK_STATE_SOFTWARE = 0;
constexpr int CHECK_STATE_FIRMWARE = 1;
constexpr int CHECK_STATE_SOFTWARE_DONE = 2;
constexpr int CHECK_STATE_DONE = 3;

class UpdateSoftware : public QObject
{
    Q_OBJECT

public:
    // With the build's configuration; returns without waiting for the network.
    UpdateSoftware();
    explicit UpdateSoftware(const UpdateConfiguration &config);
    // Returns once the update thread has stopped, also while a request hangs.
    ~UpdateSoftware() override;
    UpdateSoftware(const UpdateSoftware &) = delete;
    UpdateSoftware &operator=(const UpdateSoftware &) = delete;

    // Software check on the information held (also the main window's update
    // entry, after it has cleared the stored do-not-show versions).
    void checkSoftwareUpdate();
    // What the main window's update entry does after disabling itself:
    // forgets the declined panel and firmware versions ("SoftDialog",
    // "FirmDialog"; the declined message "InfoDialog" stays) and runs the
    // software check again on the information held, without a new download.
    void checkAgainFromUpdateEntry();
    // Firmware check for a non-empty product name the unit reported and its
    // firmware version times 100 (110 for 1.10).
    void checkFirmwareInformation(QString *name, unsigned short version);
    // True when the published version (major, minor) is newer than current:
    // the first digits decide; on equal first digits, the two digits of
    // current at positions 2 and 3 against the first two of minor. A text
    // piece that is empty or no number counts as 0.
    static bool checkVersion(const QString *current, const QString *major, const QString *minor);
    // Hides the three notices (none of their button slots runs) and stops a
    // running download. The error box is left alone.
    void closeAll();
    // Whether the main window may enable its update entry: the check has
    // passed its notices (state 2 or 3) and a newer version is known.
    bool querySoftUpdate();

signals:
    // "Update now": the address to download and what it must turn out to be.
    void readiedDownloadFile(QString url, UpdateRelease release);
    void stopDownload();

public slots:
    void saveInformation(QString text);
    void openDownloadFileInfo();
    void closeDownloadFileInfo();

private slots:
    void decideClickedSoftware();
    void decideClickedFirmware();
    void decideClickedInformation();
    void cancelSoftware();
    void cancelFirmware();
    void cancelDownload();
    void showMsgBoxError();
    void enableCanselButton(int value);

private:
    friend class UpdateProbe;

    void showInformationMassage();
    // Whether a published version (major and minor text) is one the user
    // declined: stored is that declined "d.dd" text; the same version or an
    // older one is declined, a newer one is not. Empty pieces count as 0.
    static bool isDeclined(const QString &stored, const QString &major, const QString &minor);
    // What tells the software check from the firmware check.
    struct VersionNotice {
        QString majorKey; // the published version's numbers in jsonObject
        QString minorKey;
        QString (DataManager::*declined)(); // the stored do-not-show version
        QString *latest;                    // latestSoftwareVersion or latestFirmwareVersion
        InformationBox *box;
        QString headLine;
    };
    // Compares the published version with current; when newer, keeps it in
    // *latest and, unless the user declined it, fills and shows the notice.
    // True when the notice is shown.
    bool announceVersion(const VersionNotice &notice, const QString &current);
    // A version notice's rich text: the head line, then the current version
    // (its first four characters) and the latest one, each with its caption.
    QString versionNoticeText(const QString &headLine, const QString &current,
                              const QString &latest) const;
    // The string under the Japanese key on a Japanese system, else under the
    // other key; empty when missing or not a string.
    QString downloadAddress(const QString &japaneseKey, const QString &otherKey) const;

    // Reading rules of the information file's values: a missing key or a
    // value of another type reads as 0 (numbers: also one that is not whole
    // or lies outside the int range) or as an empty text or object.
    static int readNumber(const QJsonObject &object, const QString &key);
    static QString readText(const QJsonObject &object, const QString &key);
    static QJsonObject readObject(const QJsonObject &object, const QString &key);
    // A published major number as text; a minor one, "0" put in front of a
    // one-character text (5 gives "05", -5 stays "-5").
    static QString majorText(int major);
    static QString minorText(int minor);

    int languageIndex = 0; // 0..6, index into trans
    UpdateInformation updateInformation;
    WorkerThread *updateThread = nullptr;
    QMessageBox msgBoxError;
    InformationBox infoBoxSoftware;
    InformationBox infoBoxFirmware;
    InformationBox infoBoxInformation;
    // The download window and two of its children; null while none exists.
    QWidget *downloadWindow = nullptr;
    QPushButton *cancelButton = nullptr;
    QProgressBar *progressBar = nullptr;
    QJsonDocument jsonDocument;
    QJsonObject jsonObject; // this model's object; empty: no usable information
    QString informationMessage;
    QString latestSoftwareVersion; // "d.dd" once a newer one was found
    QString latestFirmwareVersion;
    // The unit's firmware text ("1.10") the firmware notice was compared
    // with.
    QString comparedFirmwareVersion;
    int checkState = CHECK_STATE_SOFTWARE;
};
