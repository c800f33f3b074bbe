// Certificates for the loopback HTTPS server, made afresh with the `openssl`
// command (EC P-256, valid for two days) in a private temporary directory:
//   trusted     signed by the test CA, for 127.0.0.1 and localhost
//   untrusted   signed by a second CA that nobody trusts, same names
//   wrongName   signed by the test CA, but only for wrong-name.invalid
// Tests hand ca() to trustCa() before any checker exists; nothing relaxes
// verification.
#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QTemporaryDir>

struct ServerIdentity {
    QSslCertificate certificate;
    QSslKey key;
};

class TestCertificates
{
public:
    // Makes everything; false with error() set when a step failed.
    bool make();
    QString error() const { return m_error; }

    const QSslCertificate &ca() const { return m_ca; }
    const ServerIdentity &trusted() const { return m_trusted; }
    const ServerIdentity &untrusted() const { return m_untrusted; }
    const ServerIdentity &wrongName() const { return m_wrongName; }

    // Adds the CA to the default SSL configuration that every later request
    // starts from.
    static void trustCa(const QSslCertificate &ca);

private:
    bool openssl(const QStringList &arguments);
    bool makeCa(const QString &name, QSslCertificate *certificate);
    bool makeServer(const QString &name, const QString &ca, const QString &altNames,
                    ServerIdentity *identity);
    QString path(const QString &file) const;
    bool writeFile(const QString &file, const QByteArray &text);

    QTemporaryDir m_dir;
    QString m_error;
    QSslCertificate m_ca;
    ServerIdentity m_trusted;
    ServerIdentity m_untrusted;
    ServerIdentity m_wrongName;
};
