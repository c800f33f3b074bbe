// Stand-ins for the programs of the update chain: shell scripts that record
// how they were started (program, arguments, working directory, standard
// input, the signals blocked and ignored) into one log shared by all tools of
// a test, then do what the test needs: wait for a release, run the real
// program, crash or hang.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

struct ToolRun {
    QString program;
    QStringList arguments;
    QString directory; // working directory
    QString input;     // what standard input was, "/dev/null" expected
    // Signals blocked and ignored as the program began (/proc status
    // SigBlk, SigIgn; both read only with signalsRead): bit n-1 stands for
    // signal n.
    quint64 blocked = 0;
    quint64 ignored = 0;
    bool signalsRead = false;
};

class RecordingTools
{
public:
    enum class Then {
        WaitForRelease, // until release() or, at the latest, 20 s
        RunReal,        // exec the real program with the same arguments,
                        // unless an armed failure matches (see arm())
        Crash,          // the shell kills itself with SIGSEGV
        Hang,           // sleeps 60 s (a time limit must end it)
    };

    // Scripts and the log go into dir, which must exist.
    explicit RecordingTools(const QString &dir);

    // Writes an executable script named name and returns its absolute path.
    // real: the program RunReal runs.
    QString make(const QString &name, Then then, const QString &real = QString()) const;
    // The text of such a script.
    QString script(const QString &name, Then then, const QString &real = QString()) const;

    // The RunReal script named name crashes (or hangs) on its next runs
    // whose arguments, joined by blanks, contain pattern; disarm() ends it.
    enum class Failure { Crash, Hang };
    void arm(const QString &name, Failure failure, const QString &pattern) const;
    void disarm() const;

    QList<ToolRun> runs() const;
    void clear() const;
    // Lets every waiting script end; clear() takes the release back.
    void release() const;

private:
    QString m_dir;
};
