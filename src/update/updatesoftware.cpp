#include "updatesoftware.h"

#include "translation.h"
#include "workerthread.h"

#include <QLocale>
#include <QMetaObject>

#include <cmath>
#include <limits>

// The software and the firmware notice read alike: "Update now", "Update
// later" and the do-not-show box under the update title.
static void labelVersionNotice(InformationBox &box, const Translation &texts)
{
    box.setWindowTitle(texts.updateInformationTitle);
    box.okButton->setText(texts.updateNowText);
    box.noButton->setText(texts.updateLaterText);
    box.dontShowCheckBox->setText(texts.doNotShowText);
}

UpdateSoftware::UpdateSoftware() : UpdateSoftware(UpdateConfiguration::fromBuild()) {}

UpdateSoftware::UpdateSoftware(const UpdateConfiguration &config) : updateInformation(config)
{
    // Crosses to the update thread with each download request.
    qRegisterMetaType<UpdateRelease>();
    updateThread = new WorkerThread();
    updateInformation.moveToThread(updateThread);
    // Before the thread starts, so that the file's text cannot be lost.
    connect(&updateInformation, &UpdateInformation::finishedInformation, this,
            &UpdateSoftware::saveInformation);
    // Direct: runs on the update thread after its event loop has ended.
    connect(updateThread, &QThread::finished, &updateInformation,
            &UpdateInformation::releaseNetwork, Qt::DirectConnection);
    // Every connection with the worker, and the first request to it, is
    // made before the thread starts: what the update thread then reads of
    // them was made before it began (Qt hands queued calls over inside its
    // own library, where ThreadSanitizer sees nothing).
    connect(&updateInformation, &UpdateInformation::errorDownloadFile, this,
            &UpdateSoftware::showMsgBoxError);
    connect(this, &UpdateSoftware::readiedDownloadFile, &updateInformation,
            &UpdateInformation::downloadFile);
    connect(&updateInformation, &UpdateInformation::startedDownloadFile, this,
            &UpdateSoftware::openDownloadFileInfo);
    connect(&updateInformation, &UpdateInformation::finishedDownloadFile, this,
            &UpdateSoftware::closeDownloadFileInfo);
    connect(this, &UpdateSoftware::stopDownload, &updateInformation,
            &UpdateInformation::cancelDownload);
    // Queued: the worker lives on the update thread, which runs it once started.
    QMetaObject::invokeMethod(&updateInformation, &UpdateInformation::downloadInformation);
    updateThread->start();

    languageIndex = languageIndexOf(QLocale());
    const Translation &texts = trans[languageIndex];

    labelVersionNotice(infoBoxSoftware, texts);
    connect(infoBoxSoftware.okButton, &QPushButton::clicked, this,
            &UpdateSoftware::decideClickedSoftware);
    connect(infoBoxSoftware.noButton, &QPushButton::clicked, this, &UpdateSoftware::cancelSoftware);

    labelVersionNotice(infoBoxFirmware, texts);
    connect(infoBoxFirmware.okButton, &QPushButton::clicked, this,
            &UpdateSoftware::decideClickedFirmware);
    connect(infoBoxFirmware.noButton, &QPushButton::clicked, this, &UpdateSoftware::cancelFirmware);

    // Offers only OK and the check box; the hidden second button keeps the
    // form's text and has no connection.
    infoBoxInformation.setWindowTitle(texts.latestInformationTitle);
    infoBoxInformation.okButton->setText(texts.okText);
    infoBoxInformation.dontShowCheckBox->setText(texts.doNotShowText);
    infoBoxInformation.noButton->close();
    infoBoxInformation.setWindowModality(Qt::ApplicationModal);
    connect(infoBoxInformation.okButton, &QPushButton::clicked, this,
            &UpdateSoftware::decideClickedInformation);

    msgBoxError.setIcon(QMessageBox::Warning);
    msgBoxError.setWindowTitle(texts.updateInformationTitle);
    msgBoxError.setTextFormat(Qt::RichText);
    msgBoxError.setStandardButtons(QMessageBox::Ok);
    msgBoxError.setText(texts.downloadErrorMessage);
}

UpdateSoftware::~UpdateSoftware()
{
    // Leaves the event loop at once, also with a request still waiting for
    // its server; the worker and its network manager go after the thread.
    updateThread->stop();
    delete updateThread;
    // A download still running when the panel closes leaves its window
    // open; nothing else would delete it.
    closeDownloadFileInfo();
}

bool UpdateSoftware::querySoftUpdate()
{
    const bool passed = checkState == CHECK_STATE_SOFTWARE_DONE || checkState == CHECK_STATE_DONE;
    return passed && (!latestSoftwareVersion.isEmpty() || !latestFirmwareVersion.isEmpty());
}

void UpdateSoftware::closeAll()
{
    infoBoxSoftware.close();
    infoBoxFirmware.close();
    infoBoxInformation.close();
    emit stopDownload();
}

void UpdateSoftware::showMsgBoxError()
{
    checkState = CHECK_STATE_DONE;
    msgBoxError.exec();
}

void UpdateSoftware::saveInformation(QString text)
{
    jsonDocument = QJsonDocument::fromJson(text.toUtf8());
    // object() is empty for a null document and for a top-level array.
    jsonObject = readObject(jsonDocument.object(), JSON_VERSION);
    showInformationMassage();
    checkSoftwareUpdate();
}

int UpdateSoftware::readNumber(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    if (number != std::floor(number) || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(number);
}

QString UpdateSoftware::readText(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    return value.isString() ? value.toString() : QString();
}

QJsonObject UpdateSoftware::readObject(const QJsonObject &object, const QString &key)
{
    return object.value(key).toObject();
}

QString UpdateSoftware::majorText(int major)
{
    return QString::number(major);
}

QString UpdateSoftware::minorText(int minor)
{
    const QString text = QString::number(minor);
    return text.size() == 1 ? QLatin1Char('0') + text : text;
}
