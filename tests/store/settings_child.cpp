// A process over the store for the settings-file test: "signal" stores two
// values and waits for a termination signal ("signalUnsaved": where they
// cannot be written); "fullDisk" may not grow a file
// beyond a few bytes and reports what happens to its writes; "returnFromMain"
// ends as a test program does: a change, a flush, another change, and a
// return from main with the event loop never quit ("setAfterEnd": the
// store's end first, then a third change, which stays in memory);
// "returnThree" stores back a default as a view load does and returns 3
// from main (its test holds the writer's syncs); "setAfterAppGone" lets its
// application object go before anything touched the settings, then sets a
// value and reports its threads before and after.
#include "datamanager.h"
#include "terminationsignals.h"

#include <QCoreApplication>
#include <QDir>

#include <csignal>
#include <cstdio>
#include <cstring>

#include <sys/resource.h>

namespace {

// Threads of this process now.
int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task"))
                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                   .size());
}

int setAfterAppGone(int argc, char **argv)
{
    {
        QCoreApplication app(argc, argv);
    }
    const int before = threadCount();
    dm.notifyChannelName(QStringLiteral("Track1"), QStringLiteral("Vox"));
    const int after = threadCount();
    std::printf("threads %d %d shown %s\n", before, after,
                qPrintable(dm.getChannelName(QStringLiteral("Track1"))));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "setAfterAppGone") == 0)
        return setAfterAppGone(argc, argv);
    QCoreApplication app(argc, argv);
    const QString mode = app.arguments().value(1);
    if (mode == QLatin1String("signal") || mode == QLatin1String("signalUnsaved")) {
        TerminationSignals termination;
        if (!termination.installed())
            return 2;
        if (mode == QLatin1String("signalUnsaved")) {
            // Room for the lock file, none for the settings.
            const rlimit limit{512, RLIM_INFINITY};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
                return 2;
            dm.setDoNotUpdateInfoDialog(QString(1024, QLatin1Char('i')));
        }
        dm.notifyTrackFader(QStringLiteral("Track3"), 400, QStringLiteral("-20 dB"));
        dm.notifyChannelName(QStringLiteral("Track1"), QStringLiteral("Vox"));
        std::printf("ready\n");
        std::fflush(stdout);
        return app.exec();
    }
    if (mode == QLatin1String("returnFromMain") || mode == QLatin1String("setAfterEnd")) {
        dm.notifyTrackFader(QStringLiteral("Track3"), 400, QStringLiteral("-20 dB"));
        if (!DataManager::writeSettingsBack())
            return 2;
        dm.notifyChannelName(QStringLiteral("Track1"), QStringLiteral("Vox"));
        if (mode == QLatin1String("setAfterEnd")) {
            DataManager::end(0);
            dm.notifyChannelName(QStringLiteral("Track2"), QStringLiteral("Bass"));
            std::printf("shown %s\n", qPrintable(dm.getChannelName(QStringLiteral("Track2"))));
        }
        return 0;
    }
    if (mode == QLatin1String("returnThree")) {
        {
            // What the end drops without a word when it cannot be written.
            const DataManager::LoadingView loading;
            dm.notifyTrackFader(QStringLiteral("Track3"), 400, QStringLiteral("-20 dB"));
        }
        std::printf("pending %d %d pid %lld\n", DataManager::settingsPending(),
                    DataManager::settingsChangesPending(), QCoreApplication::applicationPid());
        std::fflush(stdout);
        return 3;
    }
    if (mode == QLatin1String("fullDisk")) {
        const rlimit limit{16, 16};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 2;
        int reports = 0;
        DataManager::setSettingsFailureHandler([&](IniSettingsFile::Failure, const QString &path,
                                                   const QString &why) {
            ++reports;
            std::printf("failed %s: %s\n", qPrintable(path), qPrintable(why));
        });
        dm.notifyTrackFader(QStringLiteral("Track3"), 410, QStringLiteral("-30 dB"));
        QString reason;
        const bool first = DataManager::writeSettingsBack(&reason);
        dm.notifyChannelName(QStringLiteral("Track1"), QStringLiteral("Vox"));
        const bool second = DataManager::writeSettingsBack();
        std::printf("written %d %d reason %s\nreports %d\nkept %d %s\n", first, second,
                    qPrintable(reason.toLower()), reports, dm.getTrackFaderPosition("Track3"),
                    qPrintable(dm.getChannelName(QStringLiteral("Track1"))));
        DataManager::setSettingsFailureHandler(nullptr);
        // Nothing to write at exit that could succeed: leave the values unwritten.
        DataManager::settingsFilesReplaced();
        return 0;
    }
    return 2;
}
