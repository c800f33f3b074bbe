// The settings writer's waits, with jobs that stand for a disk: one that
// finishes a step every few hundred ms (slow, answering), one that finishes
// none (a sync stuck in the system). A wait lasts while the disk answers and
// ends soon after it stops; a job not begun can be called off; nested waits
// on one job each get its outcome. Patience here is 300 ms of silence, so
// that each case takes a second or two.
#include "settingsdisk.h"
#include "settingswriter.h"
#include "writerpatience.h"

#include <QElapsedTimer>
#include <QThread>
#include <QtTest>

#include <atomic>

namespace {

constexpr int kSilenceMs = 300;

SettingsDisk::WriteOutcome writtenWith(const QString &reason)
{
    SettingsDisk::WriteOutcome outcome;
    outcome.status = SettingsDisk::WriteOutcome::Written;
    outcome.reason = reason;
    return outcome;
}

// A job of ms that finishes a step every stepMs (0: none at all).
SettingsWriter::Job diskJob(int ms, int stepMs, const QString &reason)
{
    return [ms, stepMs, reason](SettingsDisk::WriterContext &) {
        QElapsedTimer running;
        running.start();
        while (running.elapsed() < ms) {
            QThread::msleep(stepMs > 0 ? stepMs : ms);
            if (stepMs > 0)
                SettingsDisk::noteStep();
        }
        return writtenWith(reason);
    };
}

} // namespace

class SettingsWriterTest : public QObject
{
    Q_OBJECT

    SettingsWriter &writer() { return SettingsWriter::instance(); }

    void idle()
    {
        WriterPatience patience(10000);
        QVERIFY(writer().waitIdle(patience));
        QCoreApplication::processEvents();
    }

private slots:
    void init() { idle(); }

    // Eight times the patience, with a step every 100 ms: waited for to the end.
    void slowDiskIsWaitedFor()
    {
        WriterPatience patience(kSilenceMs);
        QElapsedTimer waited;
        waited.start();
        const SettingsWriter::Fate result =
            writer().wait(writer().submit(diskJob(8 * kSilenceMs, 100, "slow"), nullptr, nullptr),
                          patience);
        QCOMPARE(result.status, SettingsWriter::Fate::Ran);
        QCOMPARE(result.outcome.reason, QStringLiteral("slow"));
        QVERIFY(waited.elapsed() >= 8 * kSilenceMs - 50);
        QVERIFY(!patience.runOut());
    }

    // A job that finishes no step: the wait ends once the patience has run
    // out, not when the job ends; the job's done hears of it afterwards,
    // and a wait sharing the patience ends at once.
    void silentDiskIsGivenUpOn()
    {
        QObject context;
        QString told;
        WriterPatience patience(kSilenceMs);
        QElapsedTimer waited;
        waited.start();
        const quint64 ticket = writer().submit(diskJob(5 * kSilenceMs, 0, "late"), &context,
                                               [&](const SettingsDisk::WriteOutcome &outcome) {
                                                   told = outcome.reason;
                                               });
        QCOMPARE(writer().wait(ticket, patience).status, SettingsWriter::Fate::NoAnswer);
        const qint64 gaveUp = waited.elapsed();
        QVERIFY2(gaveUp >= kSilenceMs - 20 && gaveUp < 3 * kSilenceMs,
                 qPrintable(QString::number(gaveUp)));
        QVERIFY(patience.runOut());
        // Shared: the next step of the same action waits no more.
        waited.restart();
        const quint64 next = writer().submit(diskJob(100, 20, "next"), nullptr, nullptr);
        QCOMPARE(writer().wait(next, patience).status, SettingsWriter::Fate::NoAnswer);
        QVERIFY(waited.elapsed() < kSilenceMs);
        QTRY_COMPARE_WITH_TIMEOUT(told, QStringLiteral("late"), 10 * kSilenceMs);
    }

    // Behind a silent job: one not begun is called off and never runs (its
    // done is never called); the running one cannot be.
    void notBegunIsCalledOff()
    {
        QObject context;
        std::atomic<bool> ran{false};
        int told = 0;
        const quint64 running = writer().submit(diskJob(4 * kSilenceMs, 0, "running"), nullptr, nullptr);
        const quint64 queued = writer().submit(
            [&ran](SettingsDisk::WriterContext &) {
                ran = true;
                return writtenWith("queued");
            },
            &context, [&](const SettingsDisk::WriteOutcome &) { ++told; });
        WriterPatience patience(kSilenceMs);
        QCOMPARE(writer().wait(queued, patience).status, SettingsWriter::Fate::NoAnswer);
        QVERIFY(writer().callOff(queued, SettingsWriter::IfBegun::RunsOn));
        QVERIFY(!writer().callOff(running, SettingsWriter::IfBegun::RunsOn));
        idle();
        QCOMPARE(ran.load(), false);
        QCOMPARE(told, 0);
    }

    // A wait whose pump waits for the same job again (a flush nested in a
    // flush): both get the outcome; no delivery follows.
    void nestedWaitsEachGetTheOutcome()
    {
        QObject context;
        int told = 0;
        const quint64 ticket = writer().submit(diskJob(3 * kSilenceMs, 50, "both"), &context,
                                               [&](const SettingsDisk::WriteOutcome &) { ++told; });
        SettingsWriter::Fate inner;
        bool nested = false;
        WriterPatience outerPatience(kSilenceMs);
        const SettingsWriter::Fate outer =
            writer().wait(ticket, outerPatience, [&](qint64) {
                if (!nested) {
                    nested = true;
                    WriterPatience innerPatience(kSilenceMs);
                    inner = writer().wait(ticket, innerPatience);
                }
                return true;
            });
        QVERIFY(nested);
        QCOMPARE(inner.status, SettingsWriter::Fate::Ran);
        QCOMPARE(inner.outcome.reason, QStringLiteral("both"));
        QCOMPARE(outer.status, SettingsWriter::Fate::Ran);
        QCOMPARE(outer.outcome.reason, QStringLiteral("both"));
        idle();
        QCOMPARE(told, 0);
        // Asked again once taken: what it was, never a made-up outcome.
        WriterPatience again(kSilenceMs);
        const SettingsWriter::Fate later = writer().wait(ticket, again);
        QCOMPARE(later.status, SettingsWriter::Fate::Ran);
        QCOMPARE(later.outcome.reason, QStringLiteral("both"));
    }

    // What a wait that comes after the fact is told of a job: how it ran
    // (its outcome taken by its done before), that it was called off before
    // it began, or that the writer never had it. Nothing is taken for
    // written unless it was.
    void eachJobsFateIsTold_data()
    {
        QTest::addColumn<QString>("fate");
        QTest::addColumn<int>("status");  // SettingsWriter::Fate::Status
        QTest::addColumn<int>("outcome"); // SettingsDisk::WriteOutcome::Status when it ran
        QTest::newRow("ran, its outcome delivered")
            << "delivered" << int(SettingsWriter::Fate::Ran)
            << int(SettingsDisk::WriteOutcome::Written);
        QTest::newRow("called off before it began")
            << "cancelled" << int(SettingsWriter::Fate::CalledOff) << -1;
        QTest::newRow("never handed out") << "unknown" << int(SettingsWriter::Fate::Unknown) << -1;
        QTest::newRow("called off while it waits")
            << "stopped" << int(SettingsWriter::Fate::Ran)
            << int(SettingsDisk::WriteOutcome::CalledOff);
    }
    void eachJobsFateIsTold()
    {
        QFETCH(QString, fate);
        QFETCH(int, status);
        QFETCH(int, outcome);
        QObject context;
        int told = 0;
        quint64 ticket = 0;
        if (fate == "delivered") {
            ticket = writer().submit(diskJob(10, 5, "delivered"), &context,
                                     [&](const SettingsDisk::WriteOutcome &) { ++told; });
            QTRY_COMPARE_WITH_TIMEOUT(told, 1, 10 * kSilenceMs);
        } else if (fate == "cancelled") {
            writer().submit(diskJob(2 * kSilenceMs, 0, "running"), nullptr, nullptr);
            ticket = writer().submit(diskJob(10, 5, "never"), &context,
                                     [&](const SettingsDisk::WriteOutcome &) { ++told; });
            QVERIFY(writer().callOff(ticket, SettingsWriter::IfBegun::RunsOn));
        } else if (fate == "unknown") {
            ticket = writer().submit(diskJob(10, 5, "last"), nullptr, nullptr) + 1000;
        } else {
            // A job waiting for a lock another program holds, as the lock
            // loop does: each pass looks whether it was called off.
            std::atomic<bool> waiting{false};
            ticket = writer().submit(
                [&waiting](SettingsDisk::WriterContext &job) {
                    waiting = true;
                    while (!job.calledOff())
                        QThread::msleep(10);
                    SettingsDisk::WriteOutcome stopped;
                    stopped.status = SettingsDisk::WriteOutcome::CalledOff;
                    return stopped;
                },
                nullptr, nullptr);
            QTRY_VERIFY_WITH_TIMEOUT(waiting.load(), 10 * kSilenceMs);
            QElapsedTimer since;
            since.start();
            QVERIFY(!writer().callOff(ticket, SettingsWriter::IfBegun::StopsWaiting));
            WriterPatience patience(kSilenceMs);
            const SettingsWriter::Fate waited = writer().wait(ticket, patience);
            QCOMPARE(int(waited.status), status);
            QCOMPARE(int(waited.outcome.status), outcome);
            QVERIFY2(since.elapsed() < kSilenceMs, qPrintable(QString::number(since.elapsed())));
        }
        idle();
        WriterPatience patience(kSilenceMs);
        const SettingsWriter::Fate later = writer().wait(ticket, patience);
        QCOMPARE(int(later.status), status);
        if (outcome >= 0)
            QCOMPARE(int(later.outcome.status), outcome);
        QCOMPARE(told, fate == "delivered" ? 1 : 0);
    }

    // A pump that says stop ends the wait at once; the job's done hears of it.
    void pumpStops()
    {
        QObject context;
        QString told;
        WriterPatience patience(10 * kSilenceMs);
        const quint64 ticket = writer().submit(diskJob(2 * kSilenceMs, 50, "stopped"), &context,
                                               [&](const SettingsDisk::WriteOutcome &outcome) {
                                                   told = outcome.reason;
                                               });
        QCOMPARE(writer().wait(ticket, patience, [](qint64) { return false; }).status,
                 SettingsWriter::Fate::Stopped);
        QTRY_COMPARE_WITH_TIMEOUT(told, QStringLiteral("stopped"), 10 * kSilenceMs);
    }
};

QTEST_GUILESS_MAIN(SettingsWriterTest)
#include "tst_settingswriter.moc"
