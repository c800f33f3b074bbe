// The device front end built during static initialisation, before the
// application object exists, as the global store builds it: its worker thread
// runs from then on, its queued connections deliver once the event loop runs,
// and it stops and joins the thread at process exit, after the application
// object is gone.
#include "devicesignallog.h"
#include "devicesimharness.h"
#include "qkxdevice.h"

#include <QtTest>

namespace {

// Qt's warnings from before main up to the test (no event loop may run
// without the application object).
QStringList &earlyWarnings()
{
    static QStringList warnings;
    return warnings;
}
void recordWarning(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        earlyWarnings() << text;
}
const bool gHandlerSet = (qInstallMessageHandler(recordWarning), true);

QKxDevice gDevice;

// Time for a worker thread started too early to reach its event loop before
// main builds the application object (the one real pause of this test).
const bool gWorkerHadTime = (QThread::msleep(30), true);

} // namespace

class TestDeviceStatic : public QObject
{
    Q_OBJECT

private slots:
    void worksOnceTheEventLoopRuns()
    {
        QVERIFY(QCoreApplication::instance());
        QVERIFY(gHandlerSet && gWorkerHadTime);
        QCOMPARE(earlyWarnings(), QStringList());
        DeviceSimHarness h(false);
        DeviceSignalLog log(gDevice, false);
        gDevice.request_version(); // asked before the unit is there: fails
        QVERIFY(h.waitFor([&] { return log.count("version 0") >= 1; }));
        h.unit().plug();
        QVERIFY(h.waitPresence(gDevice, true));
        gDevice.request_version();
        QVERIFY(h.waitFor([&] { return log.count("version 272") == 1; }));
        // Leave work queued for the worker at exit.
        gDevice.set_fader(KXMSG_CH_INPUT, 1, 0);
        gDevice.request_meter();
    }
};

QTEST_GUILESS_MAIN(TestDeviceStatic)
#include "tst_devicestatic.moc"
