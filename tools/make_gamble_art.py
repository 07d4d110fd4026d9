#!/usr/bin/env python3
"""Builds the gamble chest and dice-game art of Tumblewick as SVG files.

Run from anywhere: python3 tools/make_gamble_art.py
Writes assets/art/gamble/: the prize badges (rarity backgrounds with their pips, glows, slot
silhouettes, the set badge), the six prize chests closed and open in rising rarity, the roll
bar with its goal band, pointer and goal markers, the two dice faces, the buttons, the result
banners, the chance plate and the backdrops of the chance island, the boss gamble and the
dice games. 100 SVG units make one world unit.
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_item_art as ia  # noqa: E402  (outline, palette, shape helpers, save)

Svg, P, C, E, POLY, LINE, BAND = ia.Svg, ia.P, ia.C, ia.E, ia.POLY, ia.LINE, ia.BAND
shade, mix, f2, pts, star_pts, rrect = ia.shade, ia.mix, ia.f2, ia.pts, ia.star_pts, ia.rrect
OUT, GOLD, WHITE = ia.OUT, ia.GOLD, ia.WHITE

# Rarity 1..6, then 7 (set). Hues far apart, and every badge also carries its rarity's count of
# pips so that no one needs the colour alone.
RARITY = ["#b9c2cf", "#58c45a", "#3d8fe8", "#a85de8", "#ff9a2a", "#e8384f", "#2ad1c0"]


def save(name, d):
    ia.save("gamble/" + name, d)


# ---------------------------------------------------------------- prize badges
def pip(d, x, y, r, colour):
    return POLY(star_pts(x, y, r, r * 0.45, 4, -90), d.fill(colour, 0.4, -0.1), 1.8)


def make_badges():
    for r in range(1, 7):
        c = RARITY[r - 1]
        d = Svg(56, 56)
        d.add(P(rrect(4, 7, 48, 46, 12), shade(c, -0.55), 3.5))
        d.add(P(rrect(4, 4, 48, 46, 12), d.lin(shade(c, 0.35), shade(c, -0.2)), 3.5))
        d.add(P(rrect(9, 9, 38, 30, 8), d.rad([(0, shade(c, 0.55), 1), (1, shade(c, 0.05), 1)]), 0))
        n = r
        span = 6.2
        for i in range(n):
            x = 28 + (i - (n - 1) / 2) * span
            d.add(pip(d, x, 45, 3.4, "#fff6c8"))
        save("badge_bg%d" % r, d)

        g = Svg(90, 90)
        g.add(C(45, 45, 44, g.rad([(0, shade(c, 0.5), 0.85), (0.5, c, 0.45), (1, c, 0)]), 0))
        save("badge_glow%d" % r, g)

    # The set badge: a small teal shield with a chain link, worn on a set item's badge.
    d = Svg(26, 26)
    d.add(P("M 13 2 L 23 6 L 22 15 C 21 20 17 23 13 25 C 9 23 5 20 4 15 L 3 6 Z",
            d.fill(RARITY[6], 0.35, -0.2), 2.6))
    d.add(E(10, 13, 4, 2.6, "none", 1.8))
    d.add(E(16, 13, 4, 2.6, "none", 1.8))
    save("badge_set", d)

    # Slot silhouettes: dark shapes with a question mark, the prize unseen.
    sil = "#2a3356"
    shapes = {
        "head": "M 9 33 Q 13 18 21 8 Q 24 5 26 9 Q 31 19 36 33 Q 23 37 9 33 Z",
        "body": "M 14 9 L 31 9 L 38 18 L 34 22 L 33 37 L 12 37 L 11 22 L 7 18 Z",
        "weapon": "M 25 6 C 31 6 33 13 28 16 L 24 38 L 20 38 L 22 16 C 17 13 19 6 25 6 Z",
        "book": "M 9 9 L 33 9 Q 36 9 36 12 L 36 36 L 12 36 Q 9 36 9 33 Z",
    }
    for slot, path in shapes.items():
        d = Svg(45, 45)
        d.add(P(path, sil, 3, 'opacity="0.9"'))
        d.add('<text x="22.5" y="29" font-family="Comfortaa, sans-serif" font-weight="bold" '
              'font-size="15" text-anchor="middle" fill="#c9d3f2">?</text>')
        save("hidden_" + slot, d)


# ---------------------------------------------------------------- chests
CHESTS = [  # wood, band, trim, gem (None: none), name
    ("#a86a3a", "#6c7686", "#8c96a8", None),
    ("#9a5a32", "#58b05a", "#8ee08a", "#58c45a"),
    ("#6f4a8a", "#3d8fe8", "#9cc8ff", "#3d8fe8"),
    ("#4a3a78", "#b07cf0", "#e2c8ff", "#a85de8"),
    ("#8a3030", "#f3c23c", "#fff0a0", "#ff9a2a"),
    ("#2a2e52", "#ffd84a", "#fff6c8", "#e8384f"),
]


def chest(d, n, opened):
    wood, band, trim, jewel = CHESTS[n - 1]
    x0, x1, base, lid_y = 8, 92, 82, 42
    # shadow
    d.add(E(50, 86, 44, 6, "#000000", 0, 'opacity="0.25"'))
    # body
    d.add(P(rrect(x0, lid_y, x1 - x0, base - lid_y, 6), d.lin(shade(wood, 0.15), shade(wood, -0.3)), 4))
    for y in range(lid_y + 10, base - 4, 10):
        d.add(LINE("M %d %d H %d" % (x0 + 4, y, x1 - 4), shade(wood, -0.45), 1.6, 0.6))
    if opened:
        # inside glow and the lid thrown back
        d.add(P("M %d %d L %d %d L %d %d L %d %d Z" % (x0 + 3, lid_y + 1, x0 + 10, lid_y - 8,
                                                     x1 - 10, lid_y - 8, x1 - 3, lid_y + 1),
                d.lin("#fff6c8", shade(jewel or trim, 0.1)), 3.5))
        d.add(E(50, lid_y - 6, 36, 12, d.rad([(0, "#fffbe0", 0.95), (1, "#fff3a0", 0)]), 0))
        d.add(P(rrect(x0 + 2, 4, x1 - x0 - 4, 24, 8), d.lin(shade(wood, 0.25), shade(wood, -0.2)), 4))
        d.add(P(rrect(x0 + 2, 20, x1 - x0 - 4, 8, 3), d.fill(band), 3))
        for i, (sx, sy) in enumerate(((30, 14), (70, 12), (50, 6))):
            d.add(ia.sparkle(sx, sy, 4 + i, "#fff6c8", 1.6))
    else:
        d.add(P("M %d %d Q 50 %d %d %d L %d %d L %d %d Z" % (x0, lid_y + 2, lid_y - 34, x1, lid_y + 2,
                                                         x1, lid_y + 8, x0, lid_y + 8),
                d.lin(shade(wood, 0.35), shade(wood, -0.1)), 4))
        d.add(P("M %d %d Q 50 %d %d %d" % (x0 + 6, lid_y - 6, lid_y - 28, x1 - 6, lid_y - 6),
                "none", 0, 'stroke="%s" stroke-width="2" opacity="0.4"' % WHITE))
        d.add(P(rrect(x0, lid_y + 2, x1 - x0, 8, 3), d.fill(band), 3))
    # vertical bands
    for bx in (22, 78):
        top = lid_y + 2 if opened else lid_y - 14
        d.add(P(rrect(bx - 5, top, 10, base - top, 3), d.fill(band, 0.3, -0.2), 3))
    # lock plate
    d.add(P(rrect(40, lid_y + 4, 20, 22, 5), d.fill(trim, 0.3, -0.25), 3.2))
    if jewel:
        d.add(ia.gem(d, 50, lid_y + 14, 6.5, jewel, 2.4))
    else:
        d.add(C(50, lid_y + 12, 3, OUT, 0))
        d.add(P("M 48.5 %d h 3 v 7 h -3 Z" % (lid_y + 12), OUT, 0))
    # rising rarity: studs, then crown points and star on the best
    if n >= 3:
        for sx in (14, 86):
            for sy in (lid_y + 12, base - 8):
                d.add(C(sx, sy, 2.6, d.fill(trim), 1.6))
    if n >= 5 and not opened:
        d.add(POLY(pts([(34, lid_y - 16), (38, lid_y - 28), (44, lid_y - 19), (50, lid_y - 32),
                        (56, lid_y - 19), (62, lid_y - 28), (66, lid_y - 16)]),
                   d.fill(GOLD, 0.35, -0.2), 3))
    if n == 6:
        for sx, sy, r in ((6, 30, 5), (94, 36, 4), (86, 14, 3.5)):
            d.add(ia.sparkle(sx, sy, r, "#fff6c8", 1.5))


def make_chests():
    for n in range(1, 7):
        for opened in (False, True):
            d = Svg(100, 92)
            chest(d, n, opened)
            save("chest%d_%s" % (n, "open" if opened else "close"), d)
    # The loot slot's stand: a round pedestal the chest sits on, lit when current.
    d = Svg(110, 34)
    d.add(E(55, 20, 52, 12, shade("#5a4a8a", -0.4), 3.5))
    d.add(E(55, 16, 52, 12, d.lin("#8a7ac8", "#4a3a7a"), 3.5))
    save("slot_stand", d)
    d = Svg(110, 110)
    d.add(C(55, 55, 54, d.rad([(0, "#fff6c8", 0.9), (0.45, "#ffd84a", 0.45), (1, "#ffb02a", 0)]), 0))
    save("slot_glow", d)
    # The loot-level marker: a bouncing arrow over the current chest.
    d = Svg(40, 40)
    d.add(POLY(pts([(20, 37), (4, 17), (13, 17), (13, 3), (27, 3), (27, 17), (36, 17)]),
               d.fill("#ffd84a", 0.3, -0.2), 3.5))
    save("tier_arrow", d)


# ---------------------------------------------------------------- roll bar, pointer, markers
BAR_W = 360  # 3.6 world units: the totals 0..12


def make_bar():
    d = Svg(BAR_W + 20, 40)
    d.add(P(rrect(4, 10, BAR_W + 12, 26, 13), shade("#2a3356", -0.3), 4))
    d.add(P(rrect(4, 6, BAR_W + 12, 26, 13), d.lin("#4a5690", "#2a3356"), 4))
    for v in range(13):
        x = 10 + BAR_W * v / 12
        h = 9 if v % 2 == 0 else 5
        d.add(LINE("M %s %s V %s" % (f2(x), f2(19 - h / 2), f2(19 + h / 2)), "#aab6e8", 2, 0.8))
    save("roll_bar", d)

    # The goal band: drawn the bar's full width from its left end; its x scale is the share
    # of 0..12 the range covers.
    d = Svg(BAR_W, 22)
    d.add('<rect x="0" y="0" width="%d" height="22" rx="6" fill="%s"/>' % (
        BAR_W, d.lin("#aaff8a", "#36b844")))
    d.add('<rect x="0" y="2" width="%d" height="6" rx="3" fill="#ffffff" opacity="0.4"/>' % BAR_W)
    save("goal_band", d)

    d = Svg(34, 56)  # the current-total pointer: a crystal needle over the bar
    d.add(POLY(pts([(17, 54), (6, 26), (17, 2), (28, 26)]), d.lin("#ffffff", "#ffd84a"), 3.5))
    d.add(POLY(pts([(17, 48), (11, 26), (17, 10)]), WHITE, 0, 'opacity="0.6"'))
    save("pointer", d)

    d = Svg(44, 58)  # a goal marker: a tab with its number above a stem
    d.add(P("M 22 56 L 22 36", "none", 0, 'stroke="%s" stroke-width="5" stroke-linecap="round"' % OUT))
    d.add(P(rrect(3, 3, 38, 34, 10), d.lin("#fff6c8", "#ffc23c"), 3.5))
    save("marker", d)


# ---------------------------------------------------------------- dice faces
PIPS = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)],
        4: [(-1, -1), (1, -1), (-1, 1), (1, 1)], 5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
        6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}


def make_dice():
    for v in range(1, 7):
        d = Svg(60, 60)
        d.add(P(rrect(4, 8, 52, 48, 12), shade("#d9dfea", -0.45), 4))
        d.add(P(rrect(4, 4, 52, 48, 12), d.lin("#ffffff", "#dfe4ee"), 4))
        for px, py in PIPS[v]:
            d.add(C(30 + px * 13, 28 + py * 13, 5, "#e8445a" if v == 1 else OUT, 0))
        save("die_face%d" % v, d)


# ---------------------------------------------------------------- buttons, banners, plates
def wide_button(name, colour, w=170, h=56):
    d = Svg(w, h)
    d.add(P(rrect(3, 9, w - 6, h - 12, (h - 12) / 2), shade(colour, -0.5), 4))
    d.add(P(rrect(3, 3, w - 6, h - 12, (h - 12) / 2), d.lin(shade(colour, 0.35), shade(colour, -0.1)), 4))
    d.add(P("M %d 10 h %d a 8 5 0 0 1 0 9 h -%d a 8 5 0 0 1 0 -9 Z" % (24, w - 48, w - 48),
            WHITE, 0, 'opacity="0.3"'))
    save(name, d)


def make_buttons():
    wide_button("button_roll", "#ff9a2a")
    wide_button("button_stop", "#3d8fe8")
    wide_button("button_keep", "#36b844")
    d = Svg(56, 56)  # store button: a gem with a plus
    d.add(C(28, 31, 24, shade("#a85de8", -0.5), 4))
    d.add(C(28, 28, 24, d.lin("#d8a8ff", "#8a44d0"), 4))
    d.add(POLY(pts([(20, 18), (36, 18), (42, 26), (28, 42), (14, 26)]), d.fill("#ff6aa8"), 3))
    d.add(C(42, 42, 9, d.fill("#36b844"), 3))
    d.add(P("M 38 42 h 8 M 42 38 v 8", "none", 0, 'stroke="#ffffff" stroke-width="3" stroke-linecap="round"'))
    save("button_store", d)

    for name, colour in (("banner_win", "#36b844"), ("banner_lose", "#e8384f")):
        d = Svg(260, 70)
        d.add(POLY(pts([(4, 22), (30, 22), (30, 58), (18, 50), (4, 58)]), shade(colour, -0.4), 3.5))
        d.add(POLY(pts([(256, 22), (230, 22), (230, 58), (242, 50), (256, 58)]), shade(colour, -0.4), 3.5))
        d.add(P(rrect(22, 8, 216, 46, 12), d.lin(shade(colour, 0.3), shade(colour, -0.15)), 4))
        d.add(P(rrect(30, 13, 200, 8, 4), WHITE, 0, 'opacity="0.3"'))
        save(name, d)

    d = Svg(200, 64)  # the chance plate: parchment with a die corner
    d.add(P(rrect(4, 8, 192, 52, 14), shade("#d9c49a", -0.5), 4))
    d.add(P(rrect(4, 4, 192, 52, 14), d.lin("#fff8e8", "#efe1c2"), 4))
    d.add(P(rrect(12, 12, 36, 36, 8), d.lin("#ffffff", "#dfe4ee"), 3))
    for px, py in ((-1, -1), (0, 0), (1, 1)):
        d.add(C(30 + px * 9, 30 + py * 9, 3.2, OUT, 0))
    save("chance_plate", d)

    d = Svg(120, 44)  # the gem purse plate
    d.add(P(rrect(3, 7, 114, 34, 17), shade("#2a3356", -0.3), 3.5))
    d.add(P(rrect(3, 3, 114, 34, 17), d.lin("#4a5690", "#2a3356"), 3.5))
    save("gem_plate", d)


# ---------------------------------------------------------------- backdrops
def starfield(d, rng, n, w, h, colour="#fff6c8"):
    for _ in range(n):
        x, y, r = rng.uniform(0, w), rng.uniform(0, h * 0.7), rng.uniform(0.8, 2.4)
        d.add(C(x, y, r, colour, 0, 'opacity="%s"' % f2(rng.uniform(0.35, 0.9))))


def backdrop(name, top, bottom, hill1, hill2, seed, ember=None, saver=None):
    w, h = 800, 360
    rng = random.Random(seed)
    d = Svg(w, h)
    d.add('<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (w, h, d.lin(top, bottom)))
    starfield(d, rng, 70, w, h)
    d.add(C(640, 70, 34, d.rad([(0, "#fff6c8", 0.95), (0.7, "#ffe9a0", 0.6), (1, "#ffe9a0", 0)]), 0))
    for i, (col, base, amp) in enumerate(((hill1, 250, 30), (hill2, 290, 22))):
        path = "M 0 %d" % h
        for x in range(0, w + 40, 40):
            path += " L %d %s" % (x, f2(base - amp * math.sin(x / (90 + 30 * i) + i * 2)
                                        - rng.uniform(0, 8)))
        path += " L %d %d Z" % (w, h)
        d.add(P(path, d.lin(shade(col, 0.15), shade(col, -0.25)), 0))
    if ember:
        for _ in range(40):
            d.add(C(rng.uniform(0, w), rng.uniform(140, h), rng.uniform(1, 3), ember, 0,
                    'opacity="%s"' % f2(rng.uniform(0.3, 0.8))))
    # a soft stage in the middle where the chests stand
    d.add(E(400, 300, 330, 40, d.rad([(0, "#ffffff", 0.18), (1, "#ffffff", 0)]), 0))
    (saver or save)(name, d)


def make_backdrops():
    backdrop("bg_chance", "#3a2a78", "#8a5ac8", "#4a3a90", "#2e2466", 11)
    backdrop("bg_boss", "#3a1020", "#a0402a", "#5a1a2a", "#2e0e18", 12, ember="#ffb02a")
    backdrop("bg_dicegames", "#163a5a", "#3a8aa8", "#1e5a6a", "#123a48", 13)


# ---------------------------------------------------------------- dice-game dice
def make_pick_dice():
    shapes = {
        6: [(-1, -1), (1, -1), (1, 1), (-1, 1)],
        8: [(0, -1.15), (1, 0), (0, 1.15), (-1, 0)],
        10: [(0, -1.15), (1, -0.2), (0.6, 1), (-0.6, 1), (-1, -0.2)],
        20: [(math.cos(math.radians(a)), math.sin(math.radians(a))) for a in range(-90, 270, 60)],
    }
    colours = {6: "#ffffff", 8: "#8ee08a", 10: "#9cc8ff", 20: "#ffd84a"}
    for n, shape in shapes.items():
        d = Svg(70, 70)
        p = [(35 + 28 * x, 35 + 28 * y) for x, y in shape]
        d.add(POLY(pts([(x, y + 3) for x, y in p]), shade(colours[n], -0.5), 4))
        d.add(POLY(pts(p), d.lin(shade(colours[n], 0.3), shade(colours[n], -0.15)), 4))
        save("pick_d%d" % n, d)


def main():
    make_badges()
    make_chests()
    make_bar()
    make_dice()
    make_buttons()
    make_backdrops()
    make_pick_dice()
    print("wrote %d SVG files under assets/art/gamble" % len(ia.WRITTEN))


if __name__ == "__main__":
    main()
