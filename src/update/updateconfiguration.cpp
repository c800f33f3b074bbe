#include "updateconfiguration.h"

#include "kxaddresses.h"
#include "kxupdatekey.h"
#include "kxupdatelimits.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMetaObject>
#include <QWidget>

const QString INFORMATION_URL = QStringLiteral(KX_UPDATE_INFORMATION_URL);
const qint64 MAX_DOWNLOAD_BYTES = KX_UPDATE_MAX_DOWNLOAD_BYTES;
const qint64 MAX_UNPACKED_BYTES = KX_UPDATE_MAX_UNPACKED_BYTES;

UpdateConfiguration UpdateConfiguration::fromBuild()
{
    UpdateConfiguration config;
    config.informationUrl = INFORMATION_URL;
    config.publicKeyPem = QByteArrayLiteral(KX_UPDATE_PUBLIC_KEY_PEM);
    return config;
}

void postApplicationQuit()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    // Through the windows' own close, so that the main window asks about
    // settings it cannot save, as any close does.
    QMetaObject::invokeMethod(
        app,
        [] {
            if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
                QApplication::closeAllWindows();
                for (QWidget *window : QApplication::topLevelWidgets()) {
                    if (window->isVisible())
                        return; // one refused to close
                }
            }
            QCoreApplication::quit();
        },
        Qt::QueuedConnection);
}
