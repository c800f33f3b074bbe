#!/usr/bin/env python3
"""Writes curvetables.cpp: the EQ response curves and the compressor curve
points of the EQ and compressor graphs.

Run from any directory:  python3 tools/curvetables/gen_curvetables.py
It writes src/widgets/curvetables.cpp, which is committed; --out PATH writes
elsewhere. The build does not run this script; the curvetables test runs it
into the build folder and compares the result with the committed file.

EQ curves: 405 entries, one per graph pixel (45 pixels per decade), with the
band's nominal frequency at entry 202. An entry e with a band gain of g dB
draws g * e / 120 dB, so 120 is the full gain of the band.
  - Shelves and the low cut: the anchor points below, joined by monotone cubic
    (Fritsch-Carlson) interpolation, so nothing overshoots between anchors.
  - Mid bells: the dB response of an analogue peaking filter at 12 dB boost,
    scaled to 120 at its centre, with a smooth per-side correction that makes
    the entry 12 pixels from the centre hit its anchor; explicit entries
    override; every bell is nonzero on entries 135..269 and zero outside.
Every anchor holds exactly; the checks at the end fail loudly otherwise.

Compressor curve points: [threshold step 0..32][ratio step 0..14] of
{end x, end y, knee x, knee y} in graph pixels (y downwards). The knee is a
fixed point per threshold step; the end y climbs from 2 (1:1) to the knee y
(inf:1) linearly in the ratio step, rounded half down; the row of threshold
step 16 is listed whole (END_Y_ROW16) and may differ from that by a pixel.
"""

import argparse
import math
import os

N = 405
CENTRE = 202


def pchip(points, n=N):
    """Monotone cubic through (x, y) anchors, sampled at 0..n-1 (floats)."""
    xs = [p[0] for p in points]
    ys = [float(p[1]) for p in points]
    k = len(xs)
    h = [xs[i + 1] - xs[i] for i in range(k - 1)]
    d = [(ys[i + 1] - ys[i]) / h[i] for i in range(k - 1)]
    m = [0.0] * k
    m[0] = d[0] if k > 1 else 0.0
    m[-1] = d[-1] if k > 1 else 0.0
    for i in range(1, k - 1):
        if d[i - 1] * d[i] <= 0:
            m[i] = 0.0
        else:
            w1 = 2 * h[i] + h[i - 1]
            w2 = h[i] + 2 * h[i - 1]
            m[i] = (w1 + w2) / (w1 / d[i - 1] + w2 / d[i])
    # End slopes: flat ends stay flat.
    if k > 1 and d[0] == 0:
        m[0] = 0.0
    if k > 1 and d[-1] == 0:
        m[-1] = 0.0
    out = []
    for x in range(n):
        if x <= xs[0]:
            out.append(ys[0])
            continue
        if x >= xs[-1]:
            out.append(ys[-1])
            continue
        i = max(j for j in range(k - 1) if xs[j] <= x)
        t = (x - xs[i]) / h[i]
        h00 = 2 * t ** 3 - 3 * t ** 2 + 1
        h10 = t ** 3 - 2 * t ** 2 + t
        h01 = -2 * t ** 3 + 3 * t ** 2
        h11 = t ** 3 - t ** 2
        out.append(h00 * ys[i] + h10 * h[i] * m[i] + h01 * ys[i + 1] + h11 * h[i] * m[i + 1])
    return out


def rounded(values):
    return [int(math.floor(v + 0.5)) for v in values]


def cap_outside(values, first, last, cap):
    """Entries outside first..last at most `cap`: a stated peak run stays
    exactly as wide as stated."""
    return [v if first <= i <= last else min(cap, v) for i, v in enumerate(values)]


def with_floor(values, first, last, floor=1):
    """Entries first..last at least `floor` (the curve is nonzero there)."""
    return [max(floor, v) if first <= i <= last else v for i, v in enumerate(values)]


# Low cut: flat 150 (= -39 px at -12 dB) up to 185, falling to 0 at 220; it
# never rises again.
LOW_CUT = [(0, 150), (185, 150), (190, 105), (194, 75), (202, 35), (214, 5),
           (215, 4), (216, 3), (220, 0), (404, 0)]
# Low shelf: about 120 below the corner with a slight bump of 121; half gain
# (60) 14 pixels (about an octave) above the nominal frequency.
LOW_SHELF = [(0, 120), (135, 120), (136, 121), (140, 121), (180, 118),
             (194, 108), (202, 96), (216, 60), (224, 38), (250, 6), (270, 0), (404, 0)]
HIGH_SHELF = [(0, 0), (135, 0), (180, 35), (190, 63), (202, 92), (214, 110),
              (234, 120), (262, 123), (266, 123), (290, 120), (404, 120)]

# Mid bells, per Q step: filter Q of the shape, centre entry, entries 12
# pixels below and above the centre.
BELLS = [
    # q, centre, -12, +12
    (0.25, 122, 85, 84),
    (0.5, 121, 50, 47),
    (1.0, 120, 21, 20),
    (2.0, 120, 8, 7),
    (4.0, 120, 3, 3),
    (8.0, 117, 2, 2),
    (16.0, 120, 2, 2),
]
# Explicit entries of the narrowest bell around its peak (195..209).
BELL6_PEAK = [2, 2, 2, 3, 7, 30, 120, 120, 30, 7, 3, 2, 2, 2, 2]
BELL_FIRST, BELL_LAST = 135, 269


def peaking_fraction(d, q, boost_db=12.0):
    """dB response of an analogue peaking filter d pixels off its centre,
    as a fraction of its boost (1 at the centre)."""
    a = 10 ** (boost_db / 40)
    w = 10 ** (d / 45)
    num = (1 - w * w) ** 2 + (w * a / q) ** 2
    den = (1 - w * w) ** 2 + (w / (a * q)) ** 2
    return 10 * math.log10(num / den) / boost_db


def smoothstep(t):
    t = min(1.0, max(0.0, t))
    return 3 * t * t - 2 * t ** 3


def bell(step):
    q, centre, below, above = BELLS[step]
    out = [0] * N
    for i in range(BELL_FIRST, BELL_LAST + 1):
        d = i - CENTRE
        base = 120 * peaking_fraction(d, q)
        target = below if d < 0 else above
        corr12 = target / (120 * peaking_fraction(-12 if d < 0 else 12, q))
        factor = centre / 120 + (corr12 - centre / 120) * smoothstep(abs(d) / 12)
        out[i] = base * factor
    vals = rounded(out)
    if step == 6:
        for j, v in enumerate(BELL6_PEAK):
            vals[195 + j] = v
    vals[CENTRE] = centre
    vals[CENTRE - 12] = below
    vals[CENTRE + 12] = above
    # Falls away from the peak on both sides; nonzero over the window.
    peak = max(range(N), key=lambda i: vals[i])
    for i in range(peak - 1, -1, -1):
        vals[i] = min(vals[i], vals[i + 1])
    for i in range(peak + 1, N):
        vals[i] = min(vals[i], vals[i - 1])
    vals = with_floor(vals, BELL_FIRST, BELL_LAST)
    vals = [v if BELL_FIRST <= i <= BELL_LAST else 0 for i, v in enumerate(vals)]
    return vals


def build_eq():
    lo_cut = with_floor(rounded(pchip(LOW_CUT)), 0, 219)
    # The bumps of 121 (low shelf) and 123 (high shelf) are the stated runs only.
    lo_shelf = cap_outside(with_floor(rounded(pchip(LOW_SHELF)), 0, 269), 136, 140, 120)
    hi_shelf = cap_outside(with_floor(rounded(pchip(HIGH_SHELF)), 136, 404), 262, 266, 122)
    mids = [bell(s) for s in range(7)]
    return lo_cut, lo_shelf, hi_shelf, mids


# Compressor knee per threshold step 0..32 (x, y).
KNEES = [(20, 46), (21, 45), (21, 44), (23, 43), (24, 42), (25, 40), (26, 39),
         (28, 37), (28, 36), (30, 35), (31, 33), (32, 32), (34, 31), (35, 29),
         (36, 28), (38, 27), (39, 25), (40, 24), (42, 23), (43, 21), (44, 20),
         (46, 19), (47, 17), (48, 16), (50, 15), (51, 13), (52, 12), (54, 10),
         (55, 9), (59, 7), (60, 5), (62, 3), (65, 2)]
END_Y_ROW16 = [4, 5, 7, 8, 10, 12, 13, 15, 17, 19, 20, 22, 23, 25]


def build_comp():
    table = []
    for t, (kx, ky) in enumerate(KNEES):
        row = [(65, 2, 65, 2)]
        for r in range(1, 15):
            if t == 32:
                row.append((65, 2, 65, 2))
                continue
            exact = 2 + (ky - 2) * r / 14
            end_y = math.ceil(exact - 0.5)  # half down
            if t == 16:
                end_y = END_Y_ROW16[r - 1]
            row.append((65, end_y, kx, ky))
        table.append(row)
    return table


def check(lo_cut, lo_shelf, hi_shelf, mids, comp):
    def eq(curve, i, v):
        assert curve[i] == v, (i, curve[i], v)
    assert all(v == 150 for v in lo_cut[:186])
    assert lo_cut[186] <= 149
    for i, v in ((190, 105), (194, 75), (202, 35), (214, 5), (215, 4), (216, 3)):
        eq(lo_cut, i, v)
    assert all(v == 0 for v in lo_cut[220:])
    assert all(a >= b for a, b in zip(lo_cut, lo_cut[1:]))
    assert [i for i, v in enumerate(lo_shelf) if v == 121] == list(range(136, 141))
    assert max(lo_shelf) == 121
    assert all(118 <= v <= 121 for v in lo_shelf[118:181])
    for i, v in ((180, 118), (194, 108), (202, 96), (216, 60), (224, 38), (250, 6)):
        eq(lo_shelf, i, v)
    assert all(v == 0 for v in lo_shelf[270:]) and lo_shelf[269] > 0
    assert all(v == 0 for v in hi_shelf[:136]) and hi_shelf[136] > 0
    for i, v in ((180, 35), (190, 63), (202, 92), (214, 110), (234, 120)):
        eq(hi_shelf, i, v)
    assert [i for i, v in enumerate(hi_shelf) if v == 123] == list(range(262, 267))
    assert max(hi_shelf) == 123
    assert all(v == 120 for v in hi_shelf[290:])
    for s, (_, centre, below, above) in enumerate(BELLS):
        m = mids[s]
        eq(m, 190, below)
        eq(m, 202, centre)
        eq(m, 214, above)
        assert m[134] == 0 and m[270] == 0
        assert all(v > 0 for v in m[135:270])
        assert max(m) == max(m[201:204])
    assert mids[6][195:210] == BELL6_PEAK
    for s in range(6):  # the width narrows with the Q step
        for i in range(135, 270):
            if abs(i - CENTRE) >= 2:
                assert mids[s + 1][i] <= mids[s][i] or mids[s + 1][i] <= 2, (s, i)
    for t in range(33):
        for r in range(15):
            e = comp[t][r]
            if r == 0 or t == 32:
                assert e == (65, 2, 65, 2)
            else:
                exact = 2 + (KNEES[t][1] - 2) * r / 14
                assert abs(e[1] - round(exact)) <= 1
    assert [comp[0][r][1] for r in range(1, 15)] == [5, 8, 11, 15, 18, 21, 24, 27, 30, 33, 37, 40, 43, 46]
    assert [comp[31][r][1] for r in range(1, 15)] == [2] * 7 + [3] * 7
    assert comp[16][5] == (65, 10, 39, 25)
    assert comp[0][14] == (65, 46, 20, 46)


def rows(values, per_line=20, indent="    "):
    lines = []
    for i in range(0, len(values), per_line):
        lines.append(indent + ", ".join("%d" % v for v in values[i:i + per_line]) + ",")
    return "\n".join(lines)


def main():
    committed = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "widgets", "curvetables.cpp")
    parser = argparse.ArgumentParser(description="Writes the EQ and compressor curve tables.")
    parser.add_argument("--out", default=committed, help="file to write (default: %(default)s)")
    path = parser.parse_args().out
    lo_cut, lo_shelf, hi_shelf, mids = build_eq()
    comp = build_comp()
    check(lo_cut, lo_shelf, hi_shelf, mids, comp)
    out = []
    out.append("// Written by tools/curvetables/gen_curvetables.py from its anchor points; edit the")
    out.append("// anchors there and run it again rather than editing these numbers.")
    out.append("// clang-format off")
    out.append("#include \"compcurve.h\"")
    out.append("#include \"eqcurves.h\"")
    out.append("")
    out.append("// [0] low cut, [1] low shelf.")
    out.append("const qint32 aEqTableLo[2][kEqCurveLength] = {")
    for c in (lo_cut, lo_shelf):
        out.append("  {")
        out.append(rows(c))
        out.append("  },")
    out.append("};")
    out.append("")
    out.append("const qint32 aEqTableHi[kEqCurveLength] = {")
    out.append(rows(hi_shelf, indent="  "))
    out.append("};")
    out.append("")
    out.append("// One bell per Q step 0..6 (Q 0.25 .. 16).")
    out.append("const qint32 aEqTableMid[kEqQSteps][kEqCurveLength] = {")
    for m in mids:
        out.append("  {")
        out.append(rows(m))
        out.append("  },")
    out.append("};")
    out.append("")
    out.append("// [threshold step][ratio step] = {end x, end y, knee x, knee y}.")
    out.append("const quint8 compXYpoints[kCompThresholdSteps][kCompRatioSteps][4] = {")
    for t, row in enumerate(comp):
        out.append("  { // threshold step %d" % t)
        out.append("    " + ", ".join("{%d, %d, %d, %d}" % e for e in row[:8]) + ",")
        out.append("    " + ", ".join("{%d, %d, %d, %d}" % e for e in row[8:]) + ",")
        out.append("  },")
    out.append("};")
    with open(path, "w") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
