// kx-picgen: draws the panel's picture set and writes its resource list.
//
//   kx-picgen --out <dir>
//
// writes every picture of the table to <dir>/Resource/... and the resource
// list <dir>/kxresources.qrc, which also names Resource/LICENSE.txt (written
// into <dir> by the licence step of the build). Runs without a display.
#include "painters.h"
#include "picturetable.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>

namespace {

bool writeQrc(const QString &outDir)
{
    QSaveFile f(outDir + QStringLiteral("/kxresources.qrc"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream s(&f);
    s << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const PictureSpec &p : kxPictureTable())
        s << "  <file>" << QString::fromStdString(p.path) << "</file>\n";
    s << "  <file>Resource/LICENSE.txt</file>\n";
    s << "</qresource>\n</RCC>\n";
    s.flush();
    return f.commit();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int at = args.indexOf(QStringLiteral("--out"));
    if (at < 0 || at + 1 >= args.size()) {
        std::fprintf(stderr, "usage: kx-picgen --out <dir>\n");
        return 2;
    }
    const QString outDir = args.at(at + 1);
    int failures = 0;
    for (const PictureSpec &spec : kxPictureTable()) {
        const QString path = outDir + QLatin1Char('/') + QString::fromStdString(spec.path);
        QDir().mkpath(QFileInfo(path).absolutePath());
        // Fixed compression keeps the tool fast and its output reproducible.
        if (!kx::drawPicture(spec).save(path, "PNG", 50)) {
            std::fprintf(stderr, "kx-picgen: cannot write %s\n", qPrintable(path));
            ++failures;
        }
    }
    if (!writeQrc(outDir)) {
        std::fprintf(stderr, "kx-picgen: cannot write the resource list in %s\n",
                     qPrintable(outDir));
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}
