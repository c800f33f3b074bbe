// SIGTERM, SIGINT and SIGHUP end the application through its event loop, so
// that a logout, a shutdown or Ctrl+C runs the same quit as the menu: the
// store writes its settings back on the way out, waiting a few seconds at
// most. Changes that cannot be written are given up and named on standard
// error, since no window can ask about them.
//
// The handler writes the signal's number into a socket pair; a socket
// notifier on the GUI thread reads it and quits. A signal within a second
// of the first is a copy of the same request (timeout(1) signals the panel,
// then its process group; a session's end sends SIGTERM, then SIGHUP) and
// changes nothing, also once the event loop has ended and the way out runs
// on; a later one is the user's second request and ends the panel at once,
// whatever it is doing (the handler itself ends it).
//
// The handler is installed with the first object and stays for the
// process's life, and so do the sockets it writes to: a copy that arrives
// while the way out runs, or as the process ends, finds it in place. The
// panel's own threads (the USB event thread, the device worker, the settings
// writer, the update thread) block these signals (threadsignals.h), so the
// main thread takes them, or one of Qt's own threads, which cannot be made
// to block them: the handler does the same on any thread. A program the
// panel starts gets neither the handler nor the blocks: it begins with the
// panel's starting signal state (startsignals.h). One object at a time,
// after the application object; nothing reads the socket while none lives.
#pragma once

#include <QObject>

class QSocketNotifier;

class TerminationSignals : public QObject
{
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

    // Whether the handlers are in place (false when the socket pair could not be made).
    bool installed() const { return m_notifier != nullptr; }

private:
    void onSignal();
    void quitSavingWhatCanBe();

    QSocketNotifier *m_notifier = nullptr;
};
