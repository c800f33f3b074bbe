// A change of every parameter the unit keeps, through the device front end,
// and what the simulated unit must hold afterwards: the full-state push that
// the window makes at start and after the unit returns. Values derive from a
// round number, so that the next round changes every one of them again.
#pragma once

#include "qkxdevice.h"
#include "simunitstate.h"

#include <QStringList>

#include <cstdint>

namespace fullpush {

// The value most parameters get in a round (1 or 2), and the switches' state.
inline uint8_t valueOf(int round)
{
    return uint8_t(1 + round % 2);
}
inline bool switchOf(int round)
{
    return round % 2 == 0;
}
// Source number of line output `out` (1..20) in a round.
inline uint8_t lineOutSource(int out, int round)
{
    return uint8_t(1 + (out + round) % 20);
}

// Sets everything; returns the number of changes (318: 20 routings, 84 sends,
// 80 EQ bands, 20 compressors, 22 faders and mutes, 20 pans, solos and phases,
// 10 interface and effect settings).
inline int setEverything(QKxDevice &d, int round)
{
    const uint8_t v = valueOf(round);
    const bool on = switchOf(round);
    int calls = 0;
    auto count = [&calls](bool) { ++calls; };
    for (uint8_t out = 1; out <= 20; ++out)
        count(d.set_assign_ch(KXMSG_CH_PLAYBACK, lineOutSource(out, round), KXMSG_CH_LINEOUT, out));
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
        count(d.set_mute(type, number, on));
        if (ch <= 20) {
            count(d.set_pan(type, number, v));
            count(d.set_solo(type, number, on));
            count(d.set_phase(type, number, on));
        }
    }
    d.set_reverb(kxmsg_data_reverb_type_t(v), v, v, v);
    d.set_return(true, int8_t(-v));
    d.set_send_stereobus(on);
    d.set_truebypass(on);
    d.set_clocksource(kxmsg_data_clocksource_t(v));
    d.set_aescbit(kxmsg_data_aescbit_t(v));
    d.set_adat_x4mode(on);
    d.set_digital_in_type(kxmsg_data_digital_type_t(v));
    d.set_micpre_mode(kxmsg_data_micpre_mode_t(v));
    d.set_hz(on ? 48000 : 96000);
    return calls + 10;
}

// What the unit lacks of a round's values, one line per wrong field; empty
// when it holds every one.
inline QStringList missing(const SimUnitState &s, int round)
{
    const int v = valueOf(round);
    const int on = switchOf(round) ? 1 : 0;
    QStringList wrong;
    auto expect = [&wrong](const QString &what, int got, int want) {
        if (got != want)
            wrong << QStringLiteral("%1: %2, not %3").arg(what).arg(got).arg(want);
    };
    for (int out = 1; out <= 20; ++out) {
        const SimLineOut &l = s.lineOut[out - 1];
        expect(QStringLiteral("line out %1 source").arg(out), l.sourceType * 100 + l.sourceNumber,
               KXMSG_CH_PLAYBACK * 100 + lineOutSource(out, round));
    }
    for (int ch = 1; ch <= 22; ++ch) {
        const bool input = ch <= 20;
        const SimChannel &c = input ? s.input[ch - 1] : s.stereoBus[ch - 21];
        const QString name = input ? QStringLiteral("input %1").arg(ch)
                                   : QStringLiteral("stereo bus %1").arg(ch - 20);
        expect(name + " fader", c.fader, -v);
        expect(name + " mute", c.mute, on);
        if (ch <= 21) { // the stereo bus sends from its left side
            for (int bus = 0; bus < 4; ++bus) {
                expect(name + QStringLiteral(" send %1 point").arg(bus + 1), c.send[bus].point,
                       KXMSG_SEND_POS_POST);
                expect(name + QStringLiteral(" send %1 level").arg(bus + 1), c.send[bus].level, -v);
            }
        }
        if (!input)
            continue;
        expect(name + " pan", c.pan, v);
        expect(name + " solo", c.solo, on);
        expect(name + " phase", c.phase, on);
        expect(name + " EQ on", c.eqOn, 1);
        for (int band = 0; band < 4; ++band) {
            const SimEqBand &b = c.eq[band];
            expect(name + QStringLiteral(" EQ band %1").arg(band + 1),
                   b.gain * 10000 + b.frequency * 100 + b.q, v * 10101);
        }
        const SimComp &k = c.comp;
        expect(name + " compressor threshold", k.threshold, -v);
        expect(name + " compressor ratio, attack, release, gain",
               k.ratio * 1000 + k.attack * 100 + k.release * 10 + k.gain, v * 1111);
        expect(name + " compressor link kind", k.linkKind, KXMSG_CH_TYPE_MONO);
        expect(name + " compressor on", k.on, 1);
    }
    expect("reverb",
           s.reverb.type * 1000 + s.reverb.preDelay * 100 + s.reverb.time * 10 + s.reverb.diffusion,
           v * 1111);
    expect("return level", s.returnLevel, -v);
    expect("return on", s.returnOn, 1);
    expect("computer to stereo bus", s.sendStereoBus, on);
    expect("true bypass", s.trueBypass, on);
    expect("clock source", s.clockSource, v);
    expect("coaxial format", s.aesCbit, v);
    expect("optical 4x", s.adatX4Mode, on);
    expect("digital input type", s.digitalInType, v);
    expect("mic-preamp mode", s.micpreMode, v);
    expect("sample rate", int(s.hz), on ? 48000 : 96000);
    return wrong;
}

} // namespace fullpush
