// The one way the panel starts programs: a QProcess whose child begins with
// the signal state the panel began with (StartSignals), from whichever thread
// it is started, and a detached start that does the same (Qt's own detached
// start runs no hook in the child and ignores SIGPIPE there).
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class ProgramProcess : public QProcess
{
    Q_OBJECT

public:
    explicit ProgramProcess(QObject *parent = nullptr);

    // QProcess::start with every signal blocked in the calling thread around
    // the fork: no handler of the panel's runs in the child before it has
    // its start state, whichever thread starts it.
    void start(const QString &program, const QStringList &arguments,
               OpenMode mode = ReadWrite);

    // Starts program (an absolute path) with arguments in workingDirectory
    // (empty: the panel's), standard input from the null device, standard
    // output and error and the environment the panel's, in a session of its
    // own; it is nobody's child of the panel's, so nothing waits for its end.
    // Returns once it runs the program: its process id, or 0 when it could
    // not be started (no such program, not executable, no such directory).
    static qint64 startDetachedProgram(const QString &program, const QStringList &arguments,
                                       const QString &workingDirectory);
    // Qt's detached starts: they would skip the start state.
    bool startDetached(qint64 *pid = nullptr) = delete;

protected:
    // Runs in the child between fork and exec: the start state, then
    // prepareChild().
    void setupChildProcess() final;
    // What a subclass sets up in the child after the start state; only
    // async-signal-safe calls (the child of a threaded process).
    virtual void prepareChild() {}
};
