// kx-updatepreview: draws the notice box as a new-software notice would show
// it, once per notice language, into <dir>/notice_<code>.png (en, fr, es, de,
// it, ja, zh). The window system's title bar is not part of the picture; the
// title is printed beside each file name instead.
//
//   kx-updatepreview --out <dir>
#include "informationbox.h"
#include "translation.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <cstdio>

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

    // Two-letter codes of the records, in the table's order.
    const char *const codes[TRANSLATION_COUNT] = {"en", "fr", "es", "de", "it", "ja", "zh"};
    for (int language = 0; language < TRANSLATION_COUNT; ++language) {
        const Translation &t = trans[language];
        InformationBox box;
        box.setWindowTitle(t.updateInformationTitle);
        box.okButton->setText(t.updateNowText);
        box.noButton->setText(t.updateLaterText);
        box.dontShowCheckBox->setText(t.doNotShowText);
        box.textMessage->setHtml(t.newSoftwareMessage + "<br>" + t.currentVersionCaption +
                                 "2.10<br>" + t.latestVersionCaption + "2.11");
        box.show();
        QApplication::processEvents();
        const QString file = out.filePath(QStringLiteral("notice_%1.png").arg(codes[language]));
        if (!box.grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
        std::printf("%s  %s\n", qPrintable(file), qPrintable(box.windowTitle()));
    }
    return 0;
}
