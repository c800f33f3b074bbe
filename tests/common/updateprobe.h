// The update tests' view into the checker and its worker (a friend of both):
// the state they keep, and hooks that run on the update thread.
#pragma once

#include "updatesoftware.h"

#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSemaphore>
#include <QThread>

#include <atomic>
#include <memory>

// What became of the information request, recorded on the update thread as
// the network manager reports its end.
struct InformationReplyWatch {
    QSemaphore finished;
    std::atomic<int> error{-1};             // QNetworkReply::NetworkError
    std::atomic<QThread *> thread{nullptr}; // where the end was reported
    QMetaObject::Connection connection;     // touched on the update thread only

    // Waits at most timeoutMs for the end.
    bool wait(int timeoutMs) { return finished.tryAcquire(1, timeoutMs); }
};

class UpdateProbe
{
public:
    static int checkState(const UpdateSoftware &u) { return u.checkState; }
    static int languageIndex(const UpdateSoftware &u) { return u.languageIndex; }
    static const QJsonDocument &jsonDocument(const UpdateSoftware &u) { return u.jsonDocument; }
    static const QJsonObject &jsonObject(const UpdateSoftware &u) { return u.jsonObject; }
    static QString latestSoftwareVersion(const UpdateSoftware &u)
    {
        return u.latestSoftwareVersion;
    }
    static QString latestFirmwareVersion(const UpdateSoftware &u)
    {
        return u.latestFirmwareVersion;
    }
    static InformationBox &softwareBox(UpdateSoftware &u) { return u.infoBoxSoftware; }
    static InformationBox &firmwareBox(UpdateSoftware &u) { return u.infoBoxFirmware; }
    static InformationBox &informationBox(UpdateSoftware &u) { return u.infoBoxInformation; }
    static QMessageBox &errorBox(UpdateSoftware &u) { return u.msgBoxError; }
    static QWidget *downloadWindow(const UpdateSoftware &u) { return u.downloadWindow; }
    static QThread *updateThread(const UpdateSoftware &u) { return u.updateThread; }
    static UpdateInformation &worker(UpdateSoftware &u) { return u.updateInformation; }
    // Read it on the update thread only.
    static QNetworkAccessManager *networkManager(UpdateInformation &w) { return w.networkManager; }

    static void setCheckState(UpdateSoftware &u, int state) { u.checkState = state; }
    static void setLatestVersions(UpdateSoftware &u, const QString &software,
                                  const QString &firmware)
    {
        u.latestSoftwareVersion = software;
        u.latestFirmwareVersion = firmware;
    }

    // The reading rules of the information file's values.
    static int readNumber(const QJsonObject &o, const QString &key)
    {
        return UpdateSoftware::readNumber(o, key);
    }
    static QString readText(const QJsonObject &o, const QString &key)
    {
        return UpdateSoftware::readText(o, key);
    }
    static QJsonObject readObject(const QJsonObject &o, const QString &key)
    {
        return UpdateSoftware::readObject(o, key);
    }
    static QString majorText(int major) { return UpdateSoftware::majorText(major); }
    static QString minorText(int minor) { return UpdateSoftware::minorText(minor); }

    // Runs fn on the update thread after everything queued there so far.
    template <typename F>
    static void onUpdateThread(UpdateSoftware &u, F fn)
    {
        QMetaObject::invokeMethod(&u.updateInformation, fn);
    }

    // Watches the information request of a checker just built: queued right
    // behind the constructor's request, so it is in place before any reply
    // can end. Reports the first end only.
    static std::shared_ptr<InformationReplyWatch> watchInformationReply(UpdateSoftware &u)
    {
        auto watch = std::make_shared<InformationReplyWatch>();
        UpdateInformation *worker = &u.updateInformation;
        onUpdateThread(u, [worker, watch] {
            watch->connection = QObject::connect(
                worker->networkManager, &QNetworkAccessManager::finished, worker,
                [watch](QNetworkReply *reply) {
                    QObject::disconnect(watch->connection);
                    watch->error = reply->error();
                    watch->thread = QThread::currentThread();
                    watch->finished.release();
                },
                Qt::DirectConnection);
        });
        return watch;
    }
};
