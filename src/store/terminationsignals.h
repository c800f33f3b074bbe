// SIGTERM, SIGINT and SIGHUP end the application through its event loop, so
// that a logout, a shutdown or Ctrl+C runs the same quit as the menu: the
// store writes its settings back on the way out.
//
// Changes that cannot be written are named on standard error first, since
// no window can ask about them.
//
// The handler only writes the signal's number into a socket pair; a socket
// notifier on the GUI thread reads it and asks the application to quit.
// One object per process, after the application object.
#pragma once

#include <QObject>

class QSocketNotifier;

class TerminationSignals : public QObject
{
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override; // restores the default handlers

    // Whether the handlers are in place (false when the socket pair could not be made).
    bool installed() const { return m_notifier != nullptr; }

private:
    void onSignal();

    QSocketNotifier *m_notifier = nullptr;
};
