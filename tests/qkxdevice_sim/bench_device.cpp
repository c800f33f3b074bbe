// Benchmark of the device front end with the simulated unit on the real worker
// thread (not a test: it reports figures). Prints
//  - the GUI thread's CPU time per parameter change: the setter alone (value
//    unchanged, value changed while the unit is busy) and the whole road
//    (setter, packing, hand-over to the worker, decoding the replies);
//  - how many messages a change of every parameter takes, against the least
//    possible (total item bytes / 64, rounded up), starting from a unit that
//    has not reported ready and from one that has.
#include "devicesimharness.h"
#include "qkxdevice.h"

#include <QCoreApplication>

#include <cstdio>
#include <ctime>
#include <functional>

namespace {

double threadCpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e9 + double(t.tv_nsec);
}

// Sets every parameter the unit keeps, each to a value derived from `round`
// (so that a second round changes them all again). Returns the number of calls.
int setEverything(QKxDevice &d, int round)
{
    const uint8_t v = uint8_t(1 + round % 2);
    int calls = 0;
    auto count = [&calls](bool) { ++calls; };
    for (uint8_t out = 1; out <= 20; ++out)
        count(d.set_assign_ch(KXMSG_CH_PLAYBACK, uint8_t(1 + (out + round) % 20), KXMSG_CH_LINEOUT,
                              out));
    for (uint8_t ch = 1; ch <= 21; ++ch) {
        const kxmsg_data_ch_t type = ch <= 20 ? KXMSG_CH_INPUT : KXMSG_CH_STEREOBUS;
        const uint8_t number = ch <= 20 ? ch : 1;
        for (uint8_t bus = 1; bus <= 4; ++bus)
            count(d.set_send_ch(type, number, KXMSG_CH_AUX, bus, KXMSG_SEND_POS_POST, int8_t(-v)));
    }
    for (uint8_t ch = 1; ch <= 20; ++ch) {
        for (uint32_t band = 1; band <= 4; ++band)
            count(d.set_eq(KXMSG_CH_INPUT, ch, 1, kxmsg_data_eq_band_t(band), v, v, v));
        count(d.set_comp(KXMSG_CH_INPUT, ch, 1, uint8_t(-v), v, v, v, v, KXMSG_CH_TYPE_MONO));
    }
    for (uint8_t ch = 1; ch <= 22; ++ch) {
        const kxmsg_data_ch_t type = ch <= 20 ? KXMSG_CH_INPUT : KXMSG_CH_STEREOBUS;
        const uint8_t number = ch <= 20 ? ch : uint8_t(ch - 20);
        count(d.set_fader(type, number, uint8_t(-v)));
        count(d.set_mute(type, number, round % 2 == 0));
        if (ch <= 20) {
            count(d.set_pan(type, number, v));
            count(d.set_solo(type, number, round % 2 == 0));
            count(d.set_phase(type, number, round % 2 == 0));
        }
    }
    d.set_reverb(kxmsg_data_reverb_type_t(v), v, v, v);
    d.set_return(true, int8_t(-v));
    d.set_send_stereobus(round % 2 == 0);
    d.set_truebypass(round % 2 == 0);
    d.set_clocksource(kxmsg_data_clocksource_t(v));
    d.set_aescbit(kxmsg_data_aescbit_t(v));
    d.set_adat_x4mode(round % 2 == 0);
    d.set_digital_in_type(kxmsg_data_digital_type_t(v));
    d.set_micpre_mode(kxmsg_data_micpre_mode_t(v));
    d.set_hz(round % 2 == 0 ? 48000 : 96000);
    return calls + 10;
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
    c.calls = setEverything(dev, round);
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
