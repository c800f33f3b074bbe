/*
 * Makes the test's CA and server certificates by running the `openssl` command in the private
 * temporary directory, keeping the results in members. make() chains the steps with &&, so the
 * first failing step stops the rest and leaves its message in m_error. Each CA step writes
 * <name>.cnf, .key and .pem. Each server step then reads its CA's .pem and .key from disk, so the
 * CAs must be made before any server. path() puts every file name under m_dir, and openssl() and
 * writeFile() report their own failures.
 */
#include "testcertificates.h"

#include <QFile>
#include <QProcess>
#include <QSslConfiguration>

namespace {

// Minimal request configurations, so that the system's openssl.cnf adds
// nothing of its own.
const char kCaConfig[] = "[req]\n"
                         "distinguished_name = dn\n"
                         "prompt = no\n"
                         "[dn]\n"
                         "CN = Kx-Tova test CA %1\n"
                         "[ext]\n"
                         "basicConstraints = critical, CA:TRUE\n"
                         "keyUsage = critical, keyCertSign, cRLSign\n"
                         "subjectKeyIdentifier = hash\n";

// %1 becomes the subject name and %2 the subjectAltName list. Its [ext] section is applied at
// signing through -extfile and -extensions.
const char kServerConfig[] = "[req]\n"
                             "distinguished_name = dn\n"
                             "prompt = no\n"
                             "[dn]\n"
                             "CN = %1\n"
                             "[ext]\n"
                             "basicConstraints = critical, CA:FALSE\n"
                             "keyUsage = critical, digitalSignature\n"
                             "extendedKeyUsage = serverAuth\n"
                             "subjectAltName = %2\n"
                             "authorityKeyIdentifier = keyid\n";

// -nodes leaves the private key unencrypted, so QSslKey can read it without a passphrase.
const QStringList kEcKey = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};

// Bound for one openssl run; key generation on P-256 takes milliseconds.
constexpr int kOpensslMs = 30000;

} // namespace

bool TestCertificates::make()
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary directory");
        return false;
    }
    QSslCertificate untrustedCa;
    // The second CA stays local: only its files on disk are used later, to sign the untrusted
    // server.
    return makeCa(QStringLiteral("ca"), &m_ca) && makeCa(QStringLiteral("otherca"), &untrustedCa) &&
           makeServer(QStringLiteral("trusted"), QStringLiteral("ca"),
                      QStringLiteral("IP:127.0.0.1, DNS:localhost"), &m_trusted) &&
           makeServer(QStringLiteral("untrusted"), QStringLiteral("otherca"),
                      QStringLiteral("IP:127.0.0.1, DNS:localhost"), &m_untrusted) &&
           makeServer(QStringLiteral("wrongname"), QStringLiteral("ca"),
                      QStringLiteral("DNS:wrong-name.invalid"), &m_wrongName);
}

void TestCertificates::trustCa(const QSslCertificate &ca)
{
    // Copies the current default, adds the CA and stores it back, so only configurations taken
    // after this call see the CA.
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.addCaCertificate(ca);
    QSslConfiguration::setDefaultConfiguration(config);
}

bool TestCertificates::makeCa(const QString &name, QSslCertificate *certificate)
{
    // The CN ends in the name, so "ca" and "otherca" get distinct subjects.
    if (!writeFile(name + ".cnf", QString::fromLatin1(kCaConfig).arg(name).toLatin1()))
        return false;
    // req -x509 makes a self-signed certificate directly, without a separate request, carrying the
    // CA extensions of [ext].
    if (!openssl(
            QStringList{"req", "-x509", "-config", path(name + ".cnf"), "-extensions", "ext"} +
            kEcKey +
            QStringList{"-keyout", path(name + ".key"), "-out", path(name + ".pem"), "-days", "2"}))
        return false;
    const auto certificates = QSslCertificate::fromPath(path(name + ".pem"));
    // Anything but exactly one certificate in the file counts as a failure.
    if (certificates.size() != 1) {
        m_error = "unreadable " + name + ".pem";
        return false;
    }
    *certificate = certificates.first();
    return true;
}

bool TestCertificates::makeServer(const QString &name, const QString &ca, const QString &altNames,
                                  ServerIdentity *identity)
{
    // arg(name, altNames) fills both placeholders in one pass, so a '%' inside altNames is not
    // substituted again.
    const QByteArray config = QString::fromLatin1(kServerConfig).arg(name, altNames).toLatin1();
    if (!writeFile(name + ".cnf", config))
        return false;
    if (!openssl(QStringList{"req", "-new", "-config", path(name + ".cnf")} + kEcKey +
                 QStringList{"-keyout", path(name + ".key"), "-out", path(name + ".csr")}))
        return false;
    // Signs the request with the chosen CA's key, reusing this server's own .cnf as the extension
    // file.
    if (!openssl({"x509", "-req", "-in", path(name + ".csr"), "-CA", path(ca + ".pem"), "-CAkey",
                  path(ca + ".key"), "-set_serial", "2", "-days", "2", "-extfile",
                  path(name + ".cnf"), "-extensions", "ext", "-out", path(name + ".pem")}))
        return false;
    const auto certificates = QSslCertificate::fromPath(path(name + ".pem"));
    QFile keyFile(path(name + ".key"));
    if (certificates.size() != 1 || !keyFile.open(QIODevice::ReadOnly)) {
        m_error = "unreadable " + name + " certificate or key";
        return false;
    }
    identity->certificate = certificates.first();
    // A key that does not parse as an EC key gives a null QSslKey, which is checked next.
    identity->key = QSslKey(keyFile.readAll(), QSsl::Ec);
    if (identity->key.isNull()) {
        m_error = "unreadable " + name + ".key";
        return false;
    }
    return true;
}

bool TestCertificates::openssl(const QStringList &arguments)
{
    QProcess process;
    // Merging stderr into stdout lets the failure message carry openssl's own error text.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // An empty stdin means openssl can never block waiting for input.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(QStringLiteral("openssl"), arguments);
    // A timeout, a crash and a nonzero exit code are all treated as failure.
    if (!process.waitForFinished(kOpensslMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        m_error = "openssl " + arguments.join(' ') + " failed: " + process.errorString() + "\n" +
                  QString::fromLocal8Bit(process.readAll());
        // Kills a run that timed out before returning; for one that already ended, this does
        // nothing.
        process.kill();
        process.waitForFinished(kOpensslMs);
        return false;
    }
    return true;
}

QString TestCertificates::path(const QString &file) const
{
    return m_dir.filePath(file);
}

bool TestCertificates::writeFile(const QString &file, const QByteArray &text)
{
    QFile out(path(file));
    // A short write counts as a failure, as does a failed open.
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size()) {
        m_error = "cannot write " + file;
        return false;
    }
    return true;
}
