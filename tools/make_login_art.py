#!/usr/bin/env python3
"""Builds the daily login chest art of Tumblewick as SVG files.

Run from anywhere: python3 tools/make_login_art.py
Writes assets/art/login/: the reward screen's twilight backdrop and its wooden sign, the
common (free) and rare (set) chests closed and open, the glow behind a chest, the close
button, and the map's countdown plate with its little chest. The chests are the gamble
chests' shapes. 100 SVG units make one world unit.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_gamble_art as ga  # noqa: E402  (chests, backdrops)
import make_item_art as ia  # noqa: E402  (outline, palette, shape helpers, save)

Svg, P, C, E, POLY, LINE = ia.Svg, ia.P, ia.C, ia.E, ia.POLY, ia.LINE
shade, pts, rrect, star_pts = ia.shade, ia.pts, ia.rrect, ia.star_pts
OUT, GOLD, WHITE = ia.OUT, ia.GOLD, ia.WHITE

COMMON, RARE = 2, 6  # gamble chest looks: green-banded wood, and the gold-and-night relic chest


def save(name, d):
    ia.save("login/" + name, d)


def make_chests():
    for kind, n in (("common", COMMON), ("rare", RARE)):
        for opened in (False, True):
            d = Svg(100, 92)
            ga.chest(d, n, opened)
            save("chest_%s_%s" % (kind, "open" if opened else "close"), d)
    for kind, colour in (("common", "#b8f0a0"), ("rare", "#ffe27a")):
        d = Svg(120, 120)
        d.add(C(60, 60, 59, d.rad([(0, "#fffbe0", 0.95), (0.4, colour, 0.55), (1, colour, 0)]), 0))
        for a in range(0, 360, 30):  # soft rays
            d.add(POLY(pts([(60, 60), (60 + 58 * ia.math.cos(ia.math.radians(a - 4)),
                                      60 + 58 * ia.math.sin(ia.math.radians(a - 4))),
                            (60 + 58 * ia.math.cos(ia.math.radians(a + 4)),
                             60 + 58 * ia.math.sin(ia.math.radians(a + 4)))]),
                       colour, 0, 'opacity="0.22"'))
        save("glow_" + kind, d)


def make_sign():
    # The wooden sign the screen's title and streak hang on.
    w, h = 240, 86
    d = Svg(w, h)
    for x in (30, w - 30):
        d.add(LINE("M %d 0 L %d 16" % (x, x), "#c8a070", 3))
    d.add(P(rrect(6, 16, w - 12, h - 22, 16), shade("#8a5a30", -0.45), 4))
    d.add(P(rrect(6, 12, w - 12, h - 22, 16), d.lin("#d89a5a", "#9a6234"), 4))
    for y in (34, 52):
        d.add(LINE("M 22 %d H %d" % (y, w - 22), shade("#9a6234", -0.35), 1.6, 0.5))
    for x in (22, w - 22):
        d.add(C(x, 24, 4, d.fill("#d8dfe8"), 2))
    d.add(P(rrect(28, 17, w - 56, 7, 3.5), WHITE, 0, 'opacity="0.25"'))
    save("sign", d)


def make_close():
    d = Svg(40, 40)
    d.add(C(20, 22, 17, shade("#e8384f", -0.5), 3))
    d.add(C(20, 20, 17, d.lin("#ff7a88", "#c8243a"), 3))
    d.add(P("M 13 13 L 27 27 M 27 13 L 13 27", "none", 0,
            'stroke="#ffffff" stroke-width="4.5" stroke-linecap="round"'))
    d.add(E(14, 11, 5, 2.5, WHITE, 0, 'opacity="0.45"'))
    save("close", d)


def make_timer_plate():
    # The map's countdown: a night-blue plate with a little chest on its left end.
    w, h = 150, 50
    d = Svg(w, h)
    d.add(P(rrect(3, 7, w - 6, h - 10, (h - 10) / 2), shade("#2a3356", -0.3), 3.5))
    d.add(P(rrect(3, 3, w - 6, h - 10, (h - 10) / 2), d.lin("#4a5690", "#2a3356"), 3.5))
    d.add(P(rrect(20, 7, w - 40, 6, 3), WHITE, 0, 'opacity="0.18"'))
    d.add(C(24, 23, 22, d.rad([(0, "#fff6c8", 0.8), (1, "#ffd84a", 0)]), 0))
    d.g("translate(6 6) scale(0.36)")
    ga.chest(d, RARE, False)
    d.end()
    save("timer_plate", d)


def make_backdrop():
    ga.backdrop("backdrop", "#2a1e5a", "#c86a8a", "#5a3a8a", "#35245e", 21, saver=save)


def main():
    make_chests()
    make_sign()
    make_close()
    make_timer_plate()
    make_backdrop()
    print("wrote %d SVG files under assets/art/login" % len(ia.WRITTEN))


if __name__ == "__main__":
    main()
