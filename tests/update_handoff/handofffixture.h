// What the hand-off tests make at test time: an Ed25519 key pair (openssl),
// signatures (the maker's signing tool, tools/signupdate), update images and archives (zip), and the chain's
// programs as recording stand-ins that run the real unzip and mv.
#pragma once

#include "recordingtool.h"
#include "updateconfiguration.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class HandoffFixture
{
public:
    // One entry of an archive or image: a path, and its bytes or, for a
    // symbolic link, its target.
    struct Entry {
        QString path;
        QByteArray bytes;
        bool link = false;
    };

    // Makes the key pair and the tool scripts in dir (which must exist).
    bool make(const QString &dir);
    QString error() const { return m_error; }

    QByteArray publicKeyPem() const { return m_publicKey; }
    // data followed by its signature for kind ("panel" or "firmware") and
    // version, made by the signing tool.
    QByteArray signedBytes(const QByteArray &data, const QString &kind = QStringLiteral("panel"),
                           const QString &version = QStringLiteral("2.11"));
    // A zip of the entries, symbolic links kept as links; options go to zip
    // as well.
    QByteArray zip(const QList<Entry> &entries, const QStringList &options = {});

    // The firmware updater as shipped: a script recording its own run.
    QString updaterScript() const;
    // Update images: the firmware volume "dmg" or the installer volume
    // "Kx-Brea", each item signed unless told otherwise.
    QByteArray firmwareImage(const QString &kind = QStringLiteral("firmware"),
                             const QString &version = QStringLiteral("1.20"));
    QByteArray installerImage(const QByteArray &package);

    RecordingTools &tools() const { return *m_tools; }
    QString unzip() const { return m_unzip; }
    QString mv() const { return m_mv; }
    QString opener() const { return m_opener; }
    // The tool table with the recording stand-ins and the key.
    UpdateConfiguration configuration() const;

private:
    bool openssl(const QStringList &arguments);
    QString path(const QString &name) const;
    bool run(const QString &program, const QStringList &arguments);

    QString m_dir;
    QString m_error;
    QByteArray m_publicKey;
    std::unique_ptr<RecordingTools> m_tools;
    QString m_unzip;
    QString m_mv;
    QString m_opener;
    int m_serial = 0;
};
