// kx-updatepreview: draws every window of the update check as the checker
// shows it, once per notice language, into <dir>:
//   notice_software_<code>.png     the new panel software notice (2.10 -> 2.11)
//   notice_firmware_<code>.png     the new firmware notice (1.10 -> 1.20)
//   notice_information_<code>.png  the maker's latest message
//   download_<code>.png            the download window at 40 %
//   error_<code>.png               the download error box
// with <code> one of en, fr, es, de, it, ja, zh. The window system's title
// bar is not part of the pictures; each title is printed beside its file.
//
//   kx-updatepreview --out <dir>
#include "updatefixtures.h"
#include "updateprobe.h"
#include "updatesoftware.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QProgressBar>

#include <cstdio>

namespace {

bool save(QWidget *window, const QDir &out, const QString &name)
{
    window->show();
    QApplication::processEvents();
    const QString file = out.filePath(name + QStringLiteral(".png"));
    if (!window->grab().save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s  %s\n", qPrintable(file), qPrintable(window->windowTitle()));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int at = args.indexOf(QStringLiteral("--out"));
    if (at < 0 || at + 1 >= args.size()) {
        std::fprintf(stderr, "usage: kx-updatepreview --out <dir>\n");
        return 2;
    }
    const QDir out(args.at(at + 1));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(out.path()));
        return 1;
    }

    const char *const codes[] = {"en", "fr", "es", "de", "it", "ja", "zh"};
    InformationFixture file;
    file.softwareMinor = 11;
    file.firmwareMinor = 20;
    bool ok = true;
    for (int language = 0; language < 7 && ok; ++language) {
        QLocale::setDefault(InformationFixture::languageLocales().at(language));
        const QString code = QString::fromLatin1(codes[language]);
        UpdateConfiguration config;
        // No address: the request fails at once, without the network.
        config.informationUrl = QString();
        UpdateSoftware checker(config);
        auto watch = UpdateProbe::watchInformationReply(checker);
        if (!watch->waitHandlingEvents(20000)) {
            std::fprintf(stderr, "the information request did not end\n");
            return 1;
        }
        QApplication::processEvents();
        UpdateProbe::detachDownloads(checker);
        // As if the file had arrived: the message and the software notice.
        checker.saveInformation(QString::fromUtf8(file.file()));
        InformationBox &information = UpdateProbe::informationBox(checker);
        InformationBox &software = UpdateProbe::softwareBox(checker);
        ok = ok && save(&information, out, "notice_information_" + code);
        information.okButton->click();
        ok = ok && save(&software, out, "notice_software_" + code);
        software.noButton->click();

        QString name = QStringLiteral("Kx-Tova");
        checker.checkFirmwareInformation(&name, 110);
        InformationBox &firmware = UpdateProbe::firmwareBox(checker);
        ok = ok && save(&firmware, out, "notice_firmware_" + code);
        firmware.noButton->click();

        checker.openDownloadFileInfo();
        UpdateProbe::progressBar(checker)->setValue(40);
        ok = ok && save(UpdateProbe::downloadWindow(checker), out, "download_" + code);
        checker.closeDownloadFileInfo();

        QMessageBox &error = UpdateProbe::errorBox(checker);
        ok = ok && save(&error, out, "error_" + code);
        error.hide();
    }
    return ok ? 0 : 1;
}
