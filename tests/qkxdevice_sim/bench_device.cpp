// Benchmark of the device front end with the simulated unit on the real worker
// thread (not a test: it reports figures). Prints
//  - the GUI thread's CPU time per parameter change: the setter alone (value
//    unchanged, value changed while the unit is busy) and the whole road
//    (setter, packing, hand-over to the worker, decoding the replies);
//  - how many messages a change of every parameter takes, against the least
//    possible (total item bytes / 64, rounded up), starting from a unit that
//    has not reported ready and from one that has.
#include "devicesimharness.h"
#include "fullpush.h"
#include "qkxdevice.h"

#include <QCoreApplication>

#include <cstdio>
#include <ctime>

namespace {

double threadCpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e9 + double(t.tv_nsec);
}

struct MessageCount {
    size_t messages = 0;
    size_t bytes = 0;
    size_t first = 0; // bytes of the first message
    int calls = 0;
};

MessageCount pushEverything(DeviceSimHarness &h, QKxDevice &dev, int round, bool readyFirst)
{
    DeviceSimHarness::settle(dev);
    if (readyFirst) {
        // A reply with the ready item, nothing pending: the next change goes at once.
        dev.request_hz();
        DeviceSimHarness::settle(dev);
    } else {
        dev.recv_kx_recv_result(true, QByteArray::fromHex("a10200").leftJustified(64, '\0'));
    }
    h.unit().clearLog();
    MessageCount c;
    c.calls = fullpush::setEverything(dev, round);
    if (!DeviceSimHarness::settle(dev, 20000))
        std::puts("time-out while pushing");
    for (const auto &m : h.unit().received()) {
        if (c.messages == 0)
            c.first = m.size();
        ++c.messages;
        c.bytes += m.size();
    }
    return c;
}

template <typename F>
double nsPerCall(int n, F f)
{
    const double start = threadCpuNs();
    for (int i = 0; i < n; ++i)
        f(i);
    return (threadCpuNs() - start) / n;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    DeviceSimHarness h;
    QKxDevice dev;
    DeviceSimHarness::waitPresence(dev, true);

    std::puts("GUI-thread CPU time per parameter change");
    dev.set_fader(KXMSG_CH_INPUT, 1, 7);
    DeviceSimHarness::settle(dev);
    std::printf("  setter, value unchanged:                 %8.0f ns\n",
                nsPerCall(200000, [&](int) { dev.set_fader(KXMSG_CH_INPUT, 1, 7); }));
    dev.recv_kx_recv_result(true, QByteArray::fromHex("a10200").leftJustified(64, '\0'));
    std::printf("  setter, value changed, unit busy:        %8.0f ns\n",
                nsPerCall(200000, [&](int i) { dev.set_fader(KXMSG_CH_INPUT, 1, uint8_t(i)); }));
    DeviceSimHarness::settle(dev);

    // The whole road: a drag over 2000 steps with the event loop running as in
    // the panel; everything the GUI thread does is counted.
    {
        const int steps = 2000;
        h.unit().clearLog();
        const double start = threadCpuNs();
        for (int i = 0; i < steps; ++i) {
            dev.set_fader(KXMSG_CH_INPUT, uint8_t(1 + i % 20), uint8_t(i));
            QCoreApplication::processEvents();
        }
        DeviceSimHarness::settle(dev);
        std::printf(
            "  whole road (drag, event loop, replies):  %8.0f ns  (%zu messages for %d changes)\n",
            (threadCpuNs() - start) / steps, h.unit().received().size(), steps);
    }

    std::puts("Messages for a change of every parameter");
    int round = 0;
    for (bool readyFirst : {false, true}) {
        const MessageCount c = pushEverything(h, dev, ++round, readyFirst);
        std::printf("  %-28s %zu messages (the first %zu bytes), %zu item bytes, least possible %zu"
                    " (%d changes)\n",
                    readyFirst ? "unit ready beforehand:" : "unit not ready beforehand:",
                    c.messages, c.first, c.bytes, (c.bytes + 63) / 64, c.calls);
    }
    return 0;
}
