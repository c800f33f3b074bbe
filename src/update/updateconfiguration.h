// What an update checker is built with: where it asks for the update
// information. The panel uses the build's values (fromBuild); tests build a
// checker against their own loopback server.
#pragma once

#include <QString>

// The update information file's address on the maker's server: the build's
// KX_UPDATE_SERVER followed by the file's fixed path. Always https.
extern const QString INFORMATION_URL;

struct UpdateConfiguration {
    // Address of the update information file, fetched once per checker with
    // verified https.
    QString informationUrl;

    // The build's configuration: INFORMATION_URL.
    static UpdateConfiguration fromBuild();
};
