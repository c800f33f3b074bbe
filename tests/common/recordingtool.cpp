#include "recordingtool.h"

#include <QDir>
#include <QFile>

RecordingTools::RecordingTools(const QString &dir) : m_dir(dir) {}

QString RecordingTools::make(const QString &name, Then then, const QString &real) const
{
    const QByteArray text = script(name, then, real).toUtf8();
    const QString path = QDir(m_dir).filePath(name);
    QFile file(path);
    // An empty path tells the caller the script could not be written; a short write counts as a
    // failure too.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size())
        return QString();
    file.close();
    // Owner-only read, write and execute; the execute bit lets the script be started directly as a
    // program through its #!/bin/sh line.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

void RecordingTools::arm(const QString &name, Failure failure, const QString &pattern) const
{
    // Example: arm("tool", Failure::Hang, "fetch") writes "fetch" into arm-tool-hang, and the
    // RunReal script named tool then hangs on any run whose arguments, joined by blanks, contain
    // fetch.
    QFile file(
        QDir(m_dir).filePath(QStringLiteral("arm-%1-%2")
                                 .arg(name, failure == Failure::Crash ? QStringLiteral("crash")
                                                                      : QStringLiteral("hang"))));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(pattern.toUtf8());
}

void RecordingTools::disarm() const
{
    const QDir dir(m_dir);
    // Removes the arm files of every tool name, not of one.
    for (const QString &armed : dir.entryList({QStringLiteral("arm-*")}, QDir::Files))
        QFile::remove(dir.filePath(armed));
}

QString RecordingTools::script(const QString &name, Then then, const QString &real) const
{
    const QString log = QDir(m_dir).filePath(QStringLiteral("runs.log"));
    const QString released = QDir(m_dir).filePath(QStringLiteral("released"));
    // The signal state is read first, with builtins only: dash clears the
    // mask of every child it forks and blocks all signals while forking.
    QString script = QStringLiteral("#!/bin/sh\n"
                                    "while IFS= read -r line; do\n"
                                    "  case $line in\n"
                                    "    SigBlk:*) blocked=${line#SigBlk:};;\n"
                                    "    SigIgn:*) ignored=${line#SigIgn:};;\n"
                                    "  esac\n"
                                    "done < /proc/$$/status\n"
                                    "{\n"
                                    "  printf 'blocked=%s\\n' $blocked\n"
                                    "  printf 'ignored=%s\\n' $ignored\n"
                                    "  printf 'program=%s\\n' \"$0\"\n"
                                    "  for a in \"$@\"; do printf 'arg=%s\\n' \"$a\"; done\n"
                                    "  printf 'cwd=%s\\n' \"$(pwd)\"\n"
                                    "  printf 'stdin=%s\\n' \"$(readlink /proc/$$/fd/0)\"\n"
                                    "  printf 'end\\n'\n"
                                    "} >> '%1'\n")
                         .arg(log);
    // In RunReal, crash is checked before hang, so a run matching both crashes. An empty pattern
    // matches any arguments. The real program is exec'd only when no armed pattern matches.
    switch (then) {
    case Then::WaitForRelease:
        // 400 checks 0.05 s apart, about 20 s; the script exits 0 whether or not the release came.
        script += QStringLiteral("i=0\n"
                                 "while [ ! -e '%1' ] && [ $i -lt 400 ]; do\n"
                                 "  sleep 0.05; i=$((i+1))\n"
                                 "done\n"
                                 "exit 0\n")
                      .arg(released);
        break;
    case Then::RunReal:
        script += QStringLiteral("for mode in crash hang; do\n"
                                 "  armed='%1/arm-%2-'$mode\n"
                                 "  if [ -e \"$armed\" ]; then\n"
                                 "    pattern=$(cat \"$armed\")\n"
                                 "    case \"$*\" in *\"$pattern\"*)\n"
                                 "      [ $mode = crash ] && kill -SEGV $$\n"
                                 "      exec sleep 60;;\n"
                                 "    esac\n"
                                 "  fi\n"
                                 "done\n"
                                 "exec '%3' \"$@\"\n")
                      .arg(m_dir, name, real);
        break;
    case Then::Crash:
        script += QStringLiteral("kill -SEGV $$\n");
        break;
    case Then::Hang:
        script += QStringLiteral("exec sleep 60\n");
        break;
    }
    return script;
}

QList<ToolRun> RecordingTools::runs() const
{
    QList<ToolRun> runs;
    QFile file(QDir(m_dir).filePath(QStringLiteral("runs.log")));
    if (!file.open(QIODevice::ReadOnly))
        return runs;
    ToolRun run;
    bool blockedRead = false;
    bool ignoredRead = false;
    // Fields fill the run being built, and a run is appended only at its "end" line, so a block
    // without one at the end of the log is not returned.
    for (const QByteArray &raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw);
        if (line.startsWith(QLatin1String("program=")))
            run.program = line.mid(8);
        else if (line.startsWith(QLatin1String("arg=")))
            run.arguments << line.mid(4);
        else if (line.startsWith(QLatin1String("cwd=")))
            run.directory = line.mid(4);
        else if (line.startsWith(QLatin1String("stdin=")))
            run.input = line.mid(6);
        else if (line.startsWith(QLatin1String("blocked=")))
            run.blocked = line.mid(8).toULongLong(&blockedRead, 16);
        else if (line.startsWith(QLatin1String("ignored=")))
            run.ignored = line.mid(8).toULongLong(&ignoredRead, 16);
        else if (line == QLatin1String("end")) {
            // An empty or unparsable SigBlk or SigIgn value (printf then writes "blocked=" with
            // nothing after it) leaves signalsRead false.
            run.signalsRead = blockedRead && ignoredRead;
            runs << run;
            // Starting afresh keeps the fields of one run out of the next.
            run = ToolRun();
            blockedRead = ignoredRead = false;
        }
    }
    return runs;
}

void RecordingTools::clear() const
{
    disarm();
    QFile::remove(QDir(m_dir).filePath(QStringLiteral("runs.log")));
    QFile::remove(QDir(m_dir).filePath(QStringLiteral("released")));
}

void RecordingTools::release() const
{
    QFile file(QDir(m_dir).filePath(QStringLiteral("released")));
    // Only the file's existence matters to the scripts; it is left empty.
    file.open(QIODevice::WriteOnly);
}
