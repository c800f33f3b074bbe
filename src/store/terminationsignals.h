// SIGTERM, SIGINT and SIGHUP end the application through its event loop, so
// that a logout, a shutdown or Ctrl+C runs the same quit as the menu: the
// store writes its settings back on the way out, waiting a few seconds at
// most. Changes that cannot be written are given up and named on standard
// error, since no window can ask about them.
//
// The handler writes the signal's number into a socket pair; a socket
// notifier on the GUI thread reads it and quits. A signal within a second
// of the first is a copy of the same request (timeout(1) signals the panel,
// then its process group) and changes nothing; a later one is the user's
// second request and ends the panel at once, whatever the GUI thread is
// doing (the handler itself ends it). Once the event loop has ended the
// default handlers are back.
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
    void quitSavingWhatCanBe();
    void restoreDefaults();

    QSocketNotifier *m_notifier = nullptr;
};
