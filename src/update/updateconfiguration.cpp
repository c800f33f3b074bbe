#include "updateconfiguration.h"

#include "kxaddresses.h"
#include "kxupdatekey.h"
#include "kxupdatelimits.h"

#include <QCoreApplication>
#include <QMetaObject>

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
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
}
