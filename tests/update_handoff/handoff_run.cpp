// kx-handoff-run <information address> <CA file> <fixture dir>: the panel's
// side of an update in a process of its own. A checker with the real quit
// request and the recording tools of the fixture directory reads the served
// information file; "Update now" is pressed as soon as the software notice
// shows; the event loop ends when the hand-off asks the panel to quit, and
// the checker is deleted as the main window's destructor does. SIGXFSZ is
// ignored, as in the panel. Exit code 0 after a hand-off; 3 when nothing
// happened within a minute.
#include "testcertificates.h"
#include "updateprobe.h"
#include "updatesoftware.h"

#include <QApplication>
#include <QFile>
#include <QSslCertificate>
#include <QTimer>

#include <csignal>
#include <memory>

int main(int argc, char *argv[])
{
    // As the panel's settings writer does for the whole panel.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    // The main window stays open in the panel; here closing the notice must
    // not end the run.
    app.setQuitOnLastWindowClosed(false);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return 2;
    const auto certificates = QSslCertificate::fromPath(args[2]);
    if (certificates.size() != 1)
        return 2;
    TestCertificates::trustCa(certificates.first());

    // The recording tools and the public key the test made.
    UpdateConfiguration config;
    config.informationUrl = args[1];
    config.tools.unpackArchive.program = args[3] + "/tools/unzip";
    config.tools.unpackImage.program = args[3] + "/tools/unzip";
    config.tools.rename.program = args[3] + "/tools/mv";
    config.tools.openPackage.program = args[3] + "/tools/open";
    QFile key(args[3] + "/public.pem");
    if (!key.open(QIODevice::ReadOnly))
        return 2;
    config.publicKeyPem = key.readAll();

    auto checker = std::make_unique<UpdateSoftware>(config);
    QTimer press;
    QObject::connect(&press, &QTimer::timeout, &app, [&] {
        InformationBox &notice = UpdateProbe::softwareBox(*checker);
        if (notice.isVisible()) {
            press.stop();
            notice.okButton->click();
        }
    });
    press.start(10);
    QTimer::singleShot(60000, &app, [] { QCoreApplication::exit(3); });
    const int result = app.exec();
    checker.reset();
    return result;
}
