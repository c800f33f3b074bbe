// Opens the https and http links the panel shows (the Help menu's pages, the
// links in the update notices) in the desktop's browser through xdg-open,
// started like every other program of the panel's (ProgramProcess), where
// QDesktopServices would start it itself with SIGPIPE ignored. While one
// lives it is QDesktopServices' handler for both schemes; one at a time, on
// the GUI thread.
#pragma once

#include <QObject>

class QUrl;

class WebLinkOpener : public QObject
{
    Q_OBJECT

public:
    explicit WebLinkOpener(QObject *parent = nullptr);
    ~WebLinkOpener() override;

public slots:
    // Called by QDesktopServices::openUrl; xdg-open is looked up on PATH at
    // each call. A link that cannot be opened is named on standard error.
    void open(const QUrl &url);
};
