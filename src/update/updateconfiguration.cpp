#include "updateconfiguration.h"

#include "kxaddresses.h"

const QString INFORMATION_URL = QStringLiteral(KX_UPDATE_INFORMATION_URL);

UpdateConfiguration UpdateConfiguration::fromBuild()
{
    UpdateConfiguration config;
    config.informationUrl = INFORMATION_URL;
    return config;
}
