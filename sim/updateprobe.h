// The view of the update tests and the notice preview tool into the checker
// and its worker (a friend of both): the state they keep, and hooks that run
// on the update thread.
#pragma once

#include "updatesoftware.h"
#include "workerthread.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSemaphore>
#include <QThread>
#include <QTimer>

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
    // The same, handling this thread's events meanwhile, so that nothing the
    // network layer may need from the main thread waits for the end of it.
    bool waitHandlingEvents(int timeoutMs)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!finished.tryAcquire(1, 10)) {
            QCoreApplication::processEvents();
            if (deadline.hasExpired())
                return false;
        }
        return true;
    }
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
    // The running update-file transfer and its inactivity timer; read them
    // on the update thread only.
    static QNetworkReply *downloadReply(UpdateInformation &w) { return w.downloadReply; }
    static QTimer *downloadTimer(UpdateInformation &w) { return w.downloadTimer; }

    static QString informationMessage(const UpdateSoftware &u) { return u.informationMessage; }
    static QPushButton *cancelButton(const UpdateSoftware &u) { return u.cancelButton; }
    static QProgressBar *progressBar(const UpdateSoftware &u) { return u.progressBar; }

    // Keeps "Update now" from starting a download: the address is only
    // emitted.
    static void detachDownloads(UpdateSoftware &u)
    {
        QObject::disconnect(&u, &UpdateSoftware::readiedDownloadFile, &u.updateInformation,
                            &UpdateInformation::downloadFile);
    }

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

    // Runs fn on the update thread and returns when it has run: everything
    // the update thread queued to this thread before is then queued here.
    template <typename F>
    static void onUpdateThreadAndWait(UpdateSoftware &u, F fn)
    {
        QMetaObject::invokeMethod(&u.updateInformation, fn, Qt::BlockingQueuedConnection);
    }

    // Ends the chain after the step now running: its end reaches no slot.
    static void detachChain(UpdateSoftware &u)
    {
        UpdateInformation *w = &u.updateInformation;
        onUpdateThreadAndWait(u, [w] {
            const auto finished = qOverload<int, QProcess::ExitStatus>(&QProcess::finished);
            QObject::disconnect(&w->process, finished, w, &UpdateInformation::replyFinishedUnzip);
            QObject::disconnect(&w->process, finished, w, &UpdateInformation::replyFinishedMount);
            QObject::disconnect(&w->process, finished, w,
                                &UpdateInformation::replyFinishedRenameVolume);
            QObject::disconnect(&w->process, finished, w,
                                &UpdateInformation::replyFinishedRenameFile);
            w->stepTimer.stop();
            w->unpackTimer.stop();
        });
    }

    // Whether a chain step runs on the worker's process.
    static bool stepRunning(UpdateSoftware &u)
    {
        UpdateInformation *w = &u.updateInformation;
        bool running = false;
        onUpdateThreadAndWait(
            u, [w, &running] { running = w->process.state() != QProcess::NotRunning; });
        return running;
    }

    // Watches the information request of a checker just built; an end that
    // came before the watch was in place is taken from the worker. Reports
    // the first end only.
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
            // The update thread may have run the request and its end before
            // this was queued (the constructor returns while it works).
            if (worker->informationError >= 0) {
                QObject::disconnect(watch->connection);
                watch->error = worker->informationError;
                watch->thread = QThread::currentThread();
                watch->finished.release();
            }
        });
        return watch;
    }
};
