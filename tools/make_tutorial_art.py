#!/usr/bin/env python3
"""Builds the guided first run's overlay art of Tumblewick as SVG files.

Run from anywhere: python3 tools/make_tutorial_art.py
Writes assets/art/tutorial/: the message box (a parchment panel with a navy rim and a little
wand-star badge), the NEXT button, the arrow, the two highlight rings and the lock mark a
locked hand die wears. The pointing hand is ui/pointer_hand (tools/make_item_art.py).
100 SVG units make one world unit.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_item_art as ia  # noqa: E402  (outline, palette, shape helpers, save)

Svg, P, C, E, POLY, LINE = ia.Svg, ia.P, ia.C, ia.E, ia.POLY, ia.LINE
shade, pts, star_pts, rrect = ia.shade, ia.pts, ia.star_pts, ia.rrect
OUT, GOLD, WHITE = ia.OUT, ia.GOLD, ia.WHITE

PARCHMENT_TOP, PARCHMENT_BOTTOM = "#fffaf0", "#f3e4c4"
BUTTON = "#4fbf4a"


def save(name, d):
    ia.save("tutorial/" + name, d)


def make_box():
    # 280 x 64 units: room for two lines of the lesson and the step counter in its corner.
    w, h = 300, 76
    d = Svg(w, h)
    d.add(P(rrect(4, 8, w - 8, h - 11, 18), shade("#3a4a7a", -0.45), 4.5))
    d.add(P(rrect(4, 4, w - 8, h - 11, 18), d.lin(PARCHMENT_TOP, PARCHMENT_BOTTOM), 4.5))
    d.add(P(rrect(11, 10, w - 22, h - 23, 12), "none", 0,
            'stroke="#dcc79c" stroke-width="2" stroke-dasharray="8 6"'))
    d.add(LINE("M 24 9.5 H %d" % (w - 24), WHITE, 2.5, 0.9))
    save("box", d)

    # The counter's tag, pinned on the box's top-right corner.
    d = Svg(56, 30)
    d.add(P(rrect(3, 5, 50, 22, 11), shade("#2f6bd0", -0.45), 3.5))
    d.add(P(rrect(3, 3, 50, 22, 11), d.lin("#6aa8ff", "#2f6bd0"), 3.5))
    d.add(LINE("M 12 8 H 44", WHITE, 2, 0.55))
    save("counter_tag", d)

    # A wand star on the box's left shoulder: the Tumblewick's voice.
    d = Svg(40, 40)
    d.add(POLY(star_pts(20, 21, 17, 7.5, 5), shade(GOLD, -0.45), 3.5))
    d.add(POLY(star_pts(20, 19, 17, 7.5, 5), d.fill(GOLD, 0.45, -0.15), 3.5))
    d.add(E(15.5, 14, 3, 2, WHITE, 0, 'opacity="0.85"'))
    save("star_badge", d)


def make_next_button():
    w, h = 96, 40
    d = Svg(w, h)
    d.add(P(rrect(3, 6, w - 6, h - 8, 15), shade(BUTTON, -0.5), 4))
    d.add(P(rrect(3, 3, w - 6, h - 8, 15), d.lin(shade(BUTTON, 0.35), shade(BUTTON, -0.15)), 4))
    d.add(P(rrect(10, 7, w - 20, 9, 4.5), WHITE, 0, 'opacity="0.35"'))
    # A small chevron at the right end says "on you go".
    d.add(POLY(pts([(w - 22, 13), (w - 13, 19), (w - 22, 25)]), WHITE, 2.5))
    save("next_button", d)


def make_arrow():
    d = Svg(60, 40)
    body = "M 4 14 L 34 14 L 34 5 L 56 20 L 34 35 L 34 26 L 4 26 Z"
    d.add(P(body, d.lin("#ffe37a", "#f0a51e"), 4))
    d.add(LINE("M 9 17.5 H 32", WHITE, 2.2, 0.6))
    save("arrow", d)


def make_rings():
    # A soft golden halo with a bright rim, open in the middle so the thing it rings shows.
    for name, colour in (("circle", "#ffd84a"), ("circle2", "#7fe3ff")):
        d = Svg(120, 120)
        d.add(C(60, 60, 58, d.rad([(0.62, colour, 0), (0.8, colour, 0.45), (1, colour, 0)]), 0))
        d.add(C(60, 60, 46, "none", 7, 'stroke-opacity="0.9"'))
        d.add(C(60, 60, 46, "none", 0, 'stroke="%s" stroke-width="4.5"' % colour))
        d.add(C(60, 60, 43, "none", 0, 'stroke="%s" stroke-width="1.5" stroke-opacity="0.8"'
                % WHITE))
        for x, y in ((60, 10), (107, 52), (22, 96)):
            d.add(ia.sparkle(x, y, 5.5))
        save(name, d)


def make_lock():
    # The veil a locked hand die wears: the tray's navy, half see-through, over the die's well.
    d = Svg(50, 50)
    d.add(P(rrect(2, 2, 46, 46, 11), OUT, 0, 'opacity="0.55"'))
    save("lock_veil", d)
    # The padlock, at the die's lower-right corner.
    d = Svg(30, 34)
    d.add(P("M 8 15 L 8 10 A 7 7 0 0 1 22 10 L 22 15", "none", 0,
            'stroke="%s" stroke-width="7.5" stroke-linecap="round"' % OUT))
    d.add(P("M 8 15 L 8 10 A 7 7 0 0 1 22 10 L 22 15", "none", 0,
            'stroke="#c9d2e2" stroke-width="3.5" stroke-linecap="round"'))
    d.add(P(rrect(3, 14, 24, 17, 4), d.lin("#ffd45a", "#e09a1c"), 3))
    d.add(C(15, 21.5, 2.4, OUT, 0) + P("M 14 22 L 14 26.5 L 16 26.5 L 16 22 Z", OUT, 0))
    save("lock_mark", d)


def main():
    make_box()
    make_next_button()
    make_arrow()
    make_rings()
    make_lock()
    for name, w, h in ia.WRITTEN:
        print("wrote %s (%dx%d)" % (name, w, h))


if __name__ == "__main__":
    main()
