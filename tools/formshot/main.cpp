// kx-formshot: builds the main window form on a bare QMainWindow, shows it and
// writes a PNG of the whole window for each page: Mixer, Interface, and the
// Output page with each of its routing pages (audio interface, digital mixer,
// and the mic-preamp page over each of its six background pictures); the
// Mixer page also without its effect cover, as the window shows it while the
// effects are available. With --linked it writes one more picture of the
// Mixer page, without the cover, with every channel-pair strip stack turned
// to its linked page (mixer-linked.png).
//
//   kx-formshot --out <dir> [--linked]
//
// Runs offscreen unless a display is named (QT_QPA_PLATFORM or DISPLAY).
#include "desktopstyle.h"
#include "kxform.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QRegularExpression>
#include <QStackedWidget>

#include <cstdio>

namespace {

// One picture: file name, then the page of stackedWidget, of
// stackedWidget_Output and of stackedWidget_PreAmp to show (-1: leave), and
// whether the effect cover is shown. The form shows the cover; the window
// hides it while the effects are available (up to 96 kHz).
struct Shot {
    const char *file;
    int page;
    int outputPage;
    int preAmpPage;
    bool effectCover;
};
const Shot kShots[] = {
    {"mixer.png", 0, -1, -1, true},
    {"mixer-effects-available.png", 0, -1, -1, false},
    {"interface.png", 1, -1, -1, true},
    {"output-audio-interface.png", 2, 0, -1, true},
    {"output-digital-mixer.png", 2, 1, -1, true},
    {"output-mic-preamp-analog-1xfs.png", 2, 2, 0, true},
    {"output-mic-preamp-analog-2xfs.png", 2, 2, 1, true},
    {"output-mic-preamp-analog-4xfs.png", 2, 2, 2, true},
    {"output-mic-preamp-digital-1xfs.png", 2, 2, 3, true},
    {"output-mic-preamp-digital-2xfs.png", 2, 2, 4, true},
    {"output-mic-preamp-digital-4xfs.png", 2, 2, 5, true},
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    DesktopStyle::install();
    const QStringList args = app.arguments();
    const int at = args.indexOf(QStringLiteral("--out"));
    if (at < 0 || at + 1 >= args.size()) {
        std::fprintf(stderr, "usage: kx-formshot --out <dir> [--linked]\n");
        return 2;
    }
    const QString dir = args.at(at + 1);
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "kx-formshot: cannot make %s\n", qPrintable(dir));
        return 1;
    }

    QMainWindow window;
    Ui_MainWindow ui;
    kxSetupMainWindowForm(ui, &window);
    window.show();

    int failures = 0;
    const auto shoot = [&](const char *file) {
        QApplication::processEvents();
        const QString path = dir + QLatin1Char('/') + QLatin1String(file);
        if (!window.grab().save(path)) {
            std::fprintf(stderr, "kx-formshot: cannot write %s\n", qPrintable(path));
            ++failures;
        }
    };
    for (const Shot &s : kShots) {
        ui.stackedWidget->setCurrentIndex(s.page);
        if (s.outputPage >= 0)
            ui.stackedWidget_Output->setCurrentIndex(s.outputPage);
        if (s.preAmpPage >= 0)
            ui.stackedWidget_PreAmp->setCurrentIndex(s.preAmpPage);
        ui.label_EffectDisable->setVisible(s.effectCover);
        shoot(s.file);
    }
    if (args.contains(QStringLiteral("--linked"))) {
        // Page 1 of a channel-pair stack is its linked strip.
        for (QStackedWidget *stack : ui.Mixer->findChildren<QStackedWidget *>(
                 QRegularExpression(QStringLiteral("^sW_channel"))))
            stack->setCurrentIndex(1);
        ui.stackedWidget->setCurrentIndex(0);
        ui.label_EffectDisable->setVisible(false);
        shoot("mixer-linked.png");
    }
    return failures == 0 ? 0 : 1;
}
