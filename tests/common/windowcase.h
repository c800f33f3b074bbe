// One window per process: a window test that needs windows built over
// different stored states runs each as a child process of its own test
// executable, in a fresh configuration folder seeded with the state.
//
// The test's main (KX_WINDOW_TEST_MAIN) hands "--window-case <name> [args]"
// to the test's child function, which builds its window, reports facts as
// one JSON object on standard output and returns. The parent reads them with
// WindowCase::run.
#pragma once

#include "kxconstants.h"

#include <QApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <memory>
#include <utility>

namespace WindowCase {

// Stored values for a child's settings file: "Group/Key" and value.
using Settings = QList<std::pair<QString, QVariant>>;

constexpr char kArgument[] = "--window-case";
constexpr char kFactsPrefix[] = "WINDOWCASE ";

// In a child: the case name and its arguments; empty in the parent.
inline QStringList requested(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], kArgument) == 0) {
            QStringList out;
            for (int k = i + 1; k < argc; ++k)
                out << QString::fromLocal8Bit(argv[k]);
            return out;
        }
    }
    return {};
}

// In a child: hands the facts to the parent.
inline void report(const QJsonObject &facts)
{
    const QByteArray line =
        kFactsPrefix + QJsonDocument(facts).toJson(QJsonDocument::Compact) + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fflush(stdout);
}

struct Result {
    bool ok = false;
    QJsonObject facts;
    QString error;                         // why ok is false, with the child's output
    std::shared_ptr<QTemporaryDir> config; // the child's XDG_CONFIG_HOME, kept for inspection

    // A file of the panel's folder in the child's configuration ("Kx-Tova.conf").
    QString panelFile(const QString &name) const
    {
        return config->filePath(FILE_DIR + QLatin1Char('/') + name);
    }
};

// Runs case `arguments` (name first) in a child of this executable, whose
// settings file holds `settings` ("Group/Key" = value) before it starts.
// wrapper: a command the child runs under (its program and arguments first;
// "%config" in them stands for the child's XDG_CONFIG_HOME).
inline Result run(const QStringList &arguments, const Settings &settings = {},
                  const QStringList &wrapper = {})
{
    Result r;
    r.config = std::make_shared<QTemporaryDir>();
    if (!r.config->isValid()) {
        r.error = QStringLiteral("no temporary folder");
        return r;
    }
    {
        QSettings file(r.panelFile(FILE_NAME + QStringLiteral(".ini")), QSettings::IniFormat);
        file.setIniCodec("UTF-8");
        for (const auto &entry : settings)
            file.setValue(entry.first, entry.second);
        file.sync();
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), r.config->path());
    env.insert(QStringLiteral("HOME"), r.config->filePath(QStringLiteral("home")));
    QProcess child;
    child.setProcessEnvironment(env);
    QStringList command = wrapper;
    command.replaceInStrings(QStringLiteral("%config"), r.config->path());
    command << QCoreApplication::applicationFilePath() << QLatin1String(kArgument) << arguments;
    child.start(command.first(), command.mid(1));
    if (!child.waitForFinished(120000)) {
        child.kill();
        child.waitForFinished();
        r.error = QStringLiteral("child did not finish");
        return r;
    }
    const QByteArray out = child.readAllStandardOutput();
    const QByteArray err = child.readAllStandardError();
    for (const QByteArray &line : out.split('\n')) {
        if (line.startsWith(kFactsPrefix))
            r.facts = QJsonDocument::fromJson(line.mid(int(qstrlen(kFactsPrefix)))).object();
    }
    r.ok =
        child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 && !r.facts.isEmpty();
    if (!r.ok) {
        r.error = QStringLiteral("child %1 exit %2\n%3\n%4")
                      .arg(arguments.join(QLatin1Char(' ')))
                      .arg(child.exitCode())
                      .arg(QString::fromLocal8Bit(out), QString::fromLocal8Bit(err));
    }
    return r;
}

} // namespace WindowCase

// main of a window test whose cases may run as children: child(arguments)
// runs one case and returns the exit code.
#define KX_WINDOW_TEST_MAIN(TestObject, child)                                                     \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        const QStringList caseArguments = WindowCase::requested(argc, argv);                       \
        if (!caseArguments.isEmpty())                                                              \
            return child(caseArguments);                                                           \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
