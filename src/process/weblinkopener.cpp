/*
 * Registers itself as QDesktopServices' handler for https and http while it lives, and hands each
 * link to xdg-open through a detached ProgramProcess start.
 */
#include "weblinkopener.h"

#include "programprocess.h"

#include <QDesktopServices>
#include <QStandardPaths>
#include <QUrl>
#include <QtGlobal>

namespace {

const char *const kSchemes[] = {"https", "http"};

} // namespace

WebLinkOpener::WebLinkOpener(QObject *parent) : QObject(parent)
{
    // The handler is named by its method string, so open must stay a slot that takes a QUrl.
    for (const char *scheme : kSchemes)
        QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
}

WebLinkOpener::~WebLinkOpener()
{
    for (const char *scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

void WebLinkOpener::open(const QUrl &url)
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    // If xdg-open is not found on PATH, or the detached start returns 0, the only result is a
    // warning.
    if (opener.isEmpty() ||
        ProgramProcess::startDetachedProgram(opener, {url.toString(QUrl::FullyEncoded)},
                                             QString()) == 0)
        qWarning("Cannot open %s: xdg-open could not be started", qPrintable(url.toDisplayString()));
}
