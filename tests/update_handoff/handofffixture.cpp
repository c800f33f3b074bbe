/*
 * Builds the hand-off tests' materials inside one directory. make must succeed first: it stores
 * that directory, writes the recording tool scripts and generates an Ed25519 key pair with
 * openssl, and the other builders depend on that directory, the key file and the tools object.
 * signedBytes writes data to a numbered item file and runs the signing program on it; zip stages
 * entries in a numbered folder and runs zip there; the image builders nest these two. Tool
 * failures are reported through error(), and builders return an empty byte array when a step
 * fails.
 */
#include "handofffixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

// Bound of one openssl or zip run.
constexpr int kToolMs = 30000;

// Creates any missing parent folders first, so an entry path such as "dmg/kx-tova_firmware.app"
// can be written into a fresh stage folder. Succeeds only when every byte was written.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// An unreadable file gives an empty array, which make and the builders pass on as their failure
// result.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The child reads from the null device, and its stdout and stderr are merged, so the text kept in
// error shows both. Success needs all three: the child finished within kToolMs, exited normally
// and returned 0.
bool run(const QString &program, const QStringList &arguments, const QString &directory,
         QString *error)
{
    QProcess process;
    process.setWorkingDirectory(directory);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForFinished(kToolMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        *error = program + ' ' + arguments.join(' ') +
                 " failed: " + QString::fromLocal8Bit(process.readAll());
        // A child still running after the timeout is killed and waited for, so it does not outlive
        // this call.
        process.kill();
        process.waitForFinished(kToolMs);
        return false;
    }
    return true;
}

} // namespace

// The directory is stored first because path() builds every file name from it.
bool HandoffFixture::make(const QString &dir)
{
    m_dir = dir;
    QDir().mkpath(path("tools"));
    m_tools.reset(new RecordingTools(path("tools")));
    m_unzip = m_tools->make("unzip", RecordingTools::Then::RunReal, "/usr/bin/unzip");
    m_mv = m_tools->make("mv", RecordingTools::Then::RunReal, "/usr/bin/mv");
    m_opener = m_tools->make("open", RecordingTools::Then::RunReal, "/bin/true");
    if (m_unzip.isEmpty() || m_mv.isEmpty() || m_opener.isEmpty()) {
        m_error = "cannot write the tool scripts";
        return false;
    }
    // The private key stays on disk for signedBytes; only the public PEM is kept in memory.
    if (!openssl({"genpkey", "-algorithm", "ed25519", "-out", path("key.pem")}) ||
        !openssl({"pkey", "-in", path("key.pem"), "-pubout", "-out", path("public.pem")}))
        return false;
    m_publicKey = readFile(path("public.pem"));
    return !m_publicKey.isEmpty();
}

QByteArray HandoffFixture::signedBytes(const QByteArray &data, const QString &kind,
                                       const QString &version)
{
    // m_serial is shared with zip, so item and stage names never collide: for example item1, then
    // stage2, then item3.
    const QString item = path(QStringLiteral("item%1").arg(++m_serial));
    if (!writeFile(item, data) ||
        !run(KX_SIGN_UPDATE, {path("key.pem"), kind, version, item, item + ".signed"}))
        return QByteArray();
    return readFile(item + ".signed");
}

// zip runs inside the stage folder with the entries' relative paths, so the archive holds exactly
// those paths. For a link entry, bytes is the link target; "-y" stores the link itself.
QByteArray HandoffFixture::zip(const QList<Entry> &entries, const QStringList &options)
{
    const QString stage = path(QStringLiteral("stage%1").arg(++m_serial));
    QStringList names;
    for (const Entry &entry : entries) {
        const QString file = QDir(stage).filePath(entry.path);
        if (entry.link) {
            QDir().mkpath(QFileInfo(file).absolutePath());
            QFile::link(QString::fromUtf8(entry.bytes), file);
        } else {
            writeFile(file, entry.bytes);
        }
        names << entry.path;
    }
    const QString out = stage + ".zip";
    // The global run is called directly because the member run always works in m_dir, while zip
    // must run in the stage folder.
    if (!::run("/usr/bin/zip", QStringList{"-q", "-y"} + options + QStringList{out} + names, stage, &m_error))
        return QByteArray();
    return readFile(out);
}

QString HandoffFixture::updaterScript() const
{
    // This is the updater script's text, not a path. firmwareImage signs it, and tests compare the
    // unpacked updater with it.
    return m_tools->script("updater", RecordingTools::Then::RunReal, "/bin/true");
}

QByteArray HandoffFixture::firmwareImage(const QString &kind, const QString &version)
{
    return zip({{"dmg/kx-tova_firmware.app", signedBytes(updaterScript().toUtf8(), kind, version)}});
}

QByteArray HandoffFixture::installerImage(const QByteArray &package)
{
    return zip({{"Kx-Brea/Kx-Brea.pkg", package}});
}

// Only the tools and the key are set; callers fill informationUrl, the bounds and the quit
// request.
UpdateConfiguration HandoffFixture::configuration() const
{
    UpdateConfiguration config;
    config.tools.unpackArchive.program = m_unzip;
    config.tools.unpackImage.program = m_unzip;
    config.tools.rename.program = m_mv;
    config.tools.openPackage.program = m_opener;
    config.publicKeyPem = m_publicKey;
    return config;
}

bool HandoffFixture::openssl(const QStringList &arguments)
{
    return run("openssl", arguments);
}

// Runs in the fixture directory and records any failure in m_error.
bool HandoffFixture::run(const QString &program, const QStringList &arguments)
{
    return ::run(program, arguments, m_dir, &m_error);
}

QString HandoffFixture::path(const QString &name) const
{
    return QDir(m_dir).filePath(name);
}
