#!/usr/bin/env python3
"""Builds the battle display art of Tumblewick as SVG files.

Run from anywhere: python3 tools/make_battle_art.py
Writes assets/art/battle/: the two-stage health bar (trough, fill, frame, heart and horned
skull caps), the stat plaque and its sword, the "vs" medallion, the two win banners, the
impact pieces (burst, ring, slash, spark), the hero's thought bubble, the enemy's speech
bubble and the boss card with its backdrop. Pieces that the game tints (bar fill, impact
pieces) are drawn in white and greys. 100 SVG units make one world unit.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_world_art as wa  # noqa: E402  (shared Svg writer and outline)

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "art", "battle")
NAVY = wa.NAVY
stroke = wa.stroke
poly = wa.poly
rrect = wa.rrect
star = wa.star


class Svg(wa.Svg):
    out = OUT




# ---------------------------------------------------------------- health bar

BAR_W, BAR_H = 200, 30
INSET_X, INSET_Y = 7, 6


def health_bar():
    s = Svg(BAR_W, BAR_H)
    s.add('<path d="%s" fill="%s"/>' % (rrect(2, 2, BAR_W - 4, BAR_H - 4, 13),
                                         s.grad("#0e1328", "#262e4e")))
    s.add('<path d="M %g %g H %g" fill="none" stroke="#000000" stroke-opacity="0.35" '
          'stroke-width="3" stroke-linecap="round"/>' % (INSET_X + 6, INSET_Y + 2,
                                                          BAR_W - INSET_X - 6))
    s.write("hp_trough")

    # The fill is a plain rectangle; the frame's rim covers its square corners.
    fw, fh = BAR_W - 2 * INSET_X, BAR_H - 2 * INSET_Y
    s = Svg(fw, fh)
    s.add('<rect width="%g" height="%g" fill="%s"/>' % (fw, fh, s.grad("#ffffff", "#b8b8b8")))
    s.add('<rect x="0" y="2" width="%g" height="5" fill="#ffffff" opacity="0.75"/>' % fw)
    s.add('<rect x="0" y="%g" width="%g" height="3" fill="#000000" opacity="0.18"/>'
          % (fh - 3, fw))
    s.write("hp_fill")

    s = Svg(BAR_W, BAR_H)
    rim = s.grad("#e9ecf6", "#9aa3bf")
    outer = rrect(2, 2, BAR_W - 4, BAR_H - 4, 13)
    inner = rrect(INSET_X, INSET_Y, BAR_W - 2 * INSET_X, BAR_H - 2 * INSET_Y, 8)
    s.add('<path d="%s %s" fill="%s" fill-rule="evenodd"/>' % (outer, inner, rim))
    s.add('<path d="%s" fill="none" %s/>' % (outer, stroke(3.5)))
    s.add('<path d="%s" fill="none" %s/>' % (inner, stroke(2, NAVY, 0.8)))
    s.add('<path d="M 16 4.6 H %g" fill="none" stroke="#ffffff" stroke-width="1.6" '
          'stroke-linecap="round" opacity="0.9"/>' % (BAR_W - 16))
    s.write("hp_frame")

    # Caps at the bar's left end: a heart for the hero, a horned skull for the enemy.
    s = Svg(48, 46)
    heart = ("M 24 41 C 8 30 3 22 3 14.5 C 3 8 8 4 13.5 4 C 18 4 21.5 6.5 24 10.5 "
             "C 26.5 6.5 30 4 34.5 4 C 40 4 45 8 45 14.5 C 45 22 40 30 24 41 Z")
    s.add('<path d="%s" fill="%s" %s/>' % (heart, s.grad("#ff7a86", "#d3283e"), stroke(3.5)))
    s.add('<ellipse cx="14" cy="13" rx="5" ry="3.4" fill="#ffffff" opacity="0.85" '
          'transform="rotate(-30 14 13)"/>')
    s.write("hp_heart")

    s = Svg(52, 48)
    s.add('<path d="M 10 18 C 2 12 3 4 6 2 C 8 8 12 11 17 12 Z" fill="%s" %s/>'
          % (s.grad("#fff3d6", "#d8c08e"), stroke(3)))
    s.add('<path d="M 42 18 C 50 12 49 4 46 2 C 44 8 40 11 35 12 Z" fill="%s" %s/>'
          % (s.grad("#fff3d6", "#d8c08e"), stroke(3)))
    skull = ("M 26 6 C 38 6 45 14 45 24 C 45 30 42 33 39 35 L 39 42 C 39 44 37 45 35 45 "
             "L 17 45 C 15 45 13 44 13 42 L 13 35 C 10 33 7 30 7 24 C 7 14 14 6 26 6 Z")
    s.add('<path d="%s" fill="%s" %s/>' % (skull, s.grad("#ffffff", "#cfd4e2"), stroke(3.5)))
    s.add('<ellipse cx="18" cy="25" rx="5.5" ry="6" fill="%s"/>' % NAVY)
    s.add('<ellipse cx="34" cy="25" rx="5.5" ry="6" fill="%s"/>' % NAVY)
    s.add('<circle cx="19" cy="24" r="1.8" fill="#ff5a4e"/><circle cx="35" cy="24" r="1.8" '
          'fill="#ff5a4e"/>')
    s.add('<path d="M 26 30 L 23.5 35 H 28.5 Z" fill="%s"/>' % NAVY)
    s.add('<path d="M 20 39 V 45 M 26 39 V 45 M 32 39 V 45" fill="none" %s/>'
          % stroke(2, NAVY, 0.8))
    s.write("hp_skull")


# ---------------------------------------------------------------- stats and roll texts

def plaques():
    s = Svg(170, 44)
    body = rrect(3, 3, 164, 38, 19)
    s.add('<path d="%s" fill="%s" opacity="0.82"/>' % (body, s.grad("#2a3358", "#141a33")))
    s.add('<path d="%s" fill="none" %s/>' % (body, stroke(3)))
    s.add('<path d="%s" fill="none" stroke="#ffffff" stroke-width="1.5" stroke-opacity="0.22"/>'
          % rrect(7, 7, 156, 30, 15))
    s.write("stat_plaque")

    s = Svg(44, 44)
    blade = poly([(30, 5), (39, 5), (39, 14), (19, 31), (13, 25)])
    s.add('<path d="%s" fill="%s" %s/>' % (blade, s.grad("#ffffff", "#b9c4dc"), stroke(3)))
    s.add('<path d="M 35 9 L 17 27" fill="none" stroke="#8793b4" stroke-width="2" '
          'stroke-linecap="round"/>')
    s.add('<path d="M 9 21 L 23 35" fill="none" %s/>' % stroke(6))
    s.add('<path d="M 9 21 L 23 35" fill="none" stroke="#f3c23c" stroke-width="3" '
          'stroke-linecap="round"/>')
    s.add('<path d="M 15 29 L 6 38" fill="none" %s/>' % stroke(6.5))
    s.add('<path d="M 15 29 L 6 38" fill="none" stroke="#9a5a34" stroke-width="3.2" '
          'stroke-linecap="round"/>')
    s.add('<circle cx="5.5" cy="38.5" r="3.4" fill="#f3c23c" %s/>' % stroke(2.2))
    s.write("icon_sword")

    s = Svg(90, 90)
    s.add('<circle cx="45" cy="45" r="40" fill="%s" %s/>'
          % (s.grad("#ffd866", "#e08a1e"), stroke(5)))
    s.add('<circle cx="45" cy="45" r="31" fill="%s" %s/>'
          % (s.grad("#3a4576", "#1d2446"), stroke(2.5, NAVY)))
    s.add('<path d="M 22 30 A 28 28 0 0 1 58 20" fill="none" stroke="#ffffff" '
          'stroke-width="3" stroke-linecap="round" opacity="0.35"/>')
    for a in range(0, 360, 45):
        x = 45 + 36 * math.cos(math.radians(a))
        y = 45 + 36 * math.sin(math.radians(a))
        s.add('<circle cx="%.1f" cy="%.1f" r="2.4" fill="#fff1b8"/>' % (x, y))
    s.write("vs_medallion")


# ---------------------------------------------------------------- win banners

def banner(name, ribbon, ribbon_dark, emblem, point_left):
    w, h = 300, 96
    s = Svg(w, h)
    fill = s.grad(*ribbon)
    dark = s.grad(ribbon_dark, ribbon_dark)
    # Folded tails behind the ribbon's ends.
    for flip in (False, True):
        tail = [(8, 34), (58, 34), (58, 82), (8, 82), (24, 58)]
        if flip:
            tail = [(w - x, y) for x, y in tail]
        s.add('<path d="%s" fill="%s" %s/>' % (poly(tail), dark, stroke(4)))
    s.add('<path d="M 44 24 Q 150 12 256 24 L 256 72 Q 150 60 44 72 Z" fill="%s" %s/>'
          % (fill, stroke(4.5)))
    s.add('<path d="M 50 31 Q 150 19 250 31" fill="none" stroke="#ffffff" stroke-width="2.5" '
          'stroke-linecap="round" opacity="0.55"/>')
    s.add('<path d="M 50 65 Q 150 53 250 65" fill="none" stroke="#f3c23c" stroke-width="2.5" '
          'stroke-linecap="round"/>')
    # Chevrons point at the side that leads.
    for k in range(3):
        x0 = 76 + 22 * k if point_left else 224 - 22 * k
        d = -1 if point_left else 1
        pts = [(x0 - 8 * d, 34), (x0 + 6 * d, 48), (x0 - 8 * d, 62), (x0 - 2 * d, 62),
               (x0 + 12 * d, 48), (x0 - 2 * d, 34)]
        s.add('<path d="%s" fill="#ffffff" opacity="%.2f" %s/>'
              % (poly(pts), 0.95 - 0.22 * k, stroke(2, NAVY, 0.7)))
    # The emblem in the middle: a crown over a star medallion for the hero, horns and a
    # fang-toothed grin for the enemy.
    cx, cy = (174 if point_left else 126), 46
    s.add('<circle cx="%g" cy="%g" r="30" fill="%s" %s/>'
          % (cx, cy, s.grad("#fff3b0", "#f0a828"), stroke(4)))
    if emblem == "crown":
        crown = [(cx - 18, cy + 10), (cx - 21, cy - 12), (cx - 9, cy - 2), (cx, cy - 18),
                 (cx + 9, cy - 2), (cx + 21, cy - 12), (cx + 18, cy + 10)]
        s.add('<path d="%s" fill="%s" %s/>' % (poly(crown), s.grad("#ffffff", "#ffe27a"),
                                               stroke(3)))
        s.add('<circle cx="%g" cy="%g" r="3.5" fill="#4ec9ff" %s/>' % (cx, cy + 2, stroke(1.8)))
        s.add('<path d="M %g %g H %g" fill="none" %s/>' % (cx - 17, cy + 14, cx + 17,
                                                          stroke(4)))
    else:
        s.add('<path d="M %g %g C %g %g %g %g %g %g Z" fill="#fff3d6" %s/>'
              % (cx - 14, cy - 10, cx - 26, cy - 16, cx - 24, cy - 28, cx - 18, cy - 30,
                 stroke(2.5)))
        s.add('<path d="M %g %g C %g %g %g %g %g %g Z" fill="#fff3d6" %s/>'
              % (cx + 14, cy - 10, cx + 26, cy - 16, cx + 24, cy - 28, cx + 18, cy - 30,
                 stroke(2.5)))
        s.add('<circle cx="%g" cy="%g" r="19" fill="%s" %s/>'
              % (cx, cy + 2, s.grad("#ff6a5a", "#b81e2e"), stroke(3)))
        s.add('<path d="M %g %g L %g %g L %g %g Z M %g %g L %g %g L %g %g Z" fill="%s"/>'
              % (cx - 11, cy - 4, cx - 3, cy, cx - 11, cy + 1,
                 cx + 11, cy - 4, cx + 3, cy, cx + 11, cy + 1, NAVY))
        s.add('<path d="M %g %g Q %g %g %g %g" fill="none" %s/>'
              % (cx - 10, cy + 9, cx, cy + 15, cx + 10, cy + 9, stroke(2.5)))
        s.add('<path d="M %g %g L %g %g L %g %g Z M %g %g L %g %g L %g %g Z" fill="#ffffff" '
              '%s/>' % (cx - 6, cy + 10, cx - 3, cy + 16, cx - 1, cy + 11,
                        cx + 6, cy + 10, cx + 3, cy + 16, cx + 1, cy + 11, stroke(1.2)))
    s.write(name)


def banners():
    banner("banner_player", ("#5fd0ff", "#2570d6"), "#194a9a", "crown", True)
    banner("banner_enemy", ("#ff6a5a", "#c02238"), "#7c1424", "horns", False)


# ---------------------------------------------------------------- impacts

def impacts():
    s = Svg(160, 160)
    glow = s.radial("#ffffff", "#ffffff", 0.9, 0)
    s.add('<circle cx="80" cy="80" r="78" fill="%s"/>' % glow)
    s.add('<path d="%s" fill="#ffffff" %s/>' % (star(80, 80, 70, 24, 8), stroke(3, NAVY, 0.5)))
    s.add('<path d="%s" fill="#f4f4f4"/>' % star(80, 80, 44, 18, 8, -67.5))
    s.add('<circle cx="80" cy="80" r="16" fill="#ffffff"/>')
    s.write("impact_burst")

    s = Svg(160, 160)
    s.add('<circle cx="80" cy="80" r="66" fill="none" stroke="#ffffff" stroke-width="10"/>')
    s.add('<circle cx="80" cy="80" r="66" fill="none" stroke="#ffffff" stroke-width="22" '
          'stroke-opacity="0.25"/>')
    s.write("impact_ring")

    # Three claw marks, drawn diagonally; white so a hit can tint them.
    s = Svg(150, 150)
    for k, off in enumerate((-30, 0, 30)):
        x0, y0 = 38 + off, 22
        x1, y1 = 112 + off, 128
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        nx, ny = (y1 - y0), -(x1 - x0)
        ln = math.hypot(nx, ny)
        wdt = 16 if k == 1 else 12
        nx, ny = nx / ln * wdt, ny / ln * wdt
        d = "M %.1f %.1f Q %.1f %.1f %.1f %.1f Q %.1f %.1f %.1f %.1f Z" % (
            x0, y0, mx + nx, my + ny, x1, y1, mx - nx * 0.3, my - ny * 0.3, x0, y0)
        s.add('<path d="%s" fill="#ffffff" %s/>' % (d, stroke(3, NAVY, 0.8)))
    s.write("impact_slash")

    s = Svg(40, 40)
    s.add('<path d="%s" fill="#ffffff"/>' % star(20, 20, 19, 5, 4))
    s.add('<circle cx="20" cy="20" r="4" fill="#ffffff"/>')
    s.write("impact_spark")


# ---------------------------------------------------------------- bubbles and the boss card

def bubbles():
    # The hero thinks: a cloud-edged bubble whose tail is a trail of puffs down to the right.
    w, h = 300, 130
    s = Svg(w, h)
    # One flat fill: a gradient per puff would show every puff's edge inside the cloud.
    fill = "#f7f9ff"
    puffs = []
    cx, cy, rx, ry = 146, 58, 112, 32
    n = 14
    for i in range(n):
        a = 2 * math.pi * i / n
        puffs.append((cx + rx * math.cos(a), cy + ry * math.sin(a), 19 if i % 2 else 23))
    shapes = ['<ellipse cx="%g" cy="%g" rx="%g" ry="%g"' % (cx, cy, rx, ry)]
    shapes += ['<circle cx="%.1f" cy="%.1f" r="%g"' % p for p in puffs]
    for sh in shapes:
        s.add('%s fill="none" %s/>' % (sh, stroke(7)))
    for sh in shapes:
        s.add('%s fill="%s"/>' % (sh, fill))
    for (x, y, r) in ((240, 110, 9), (260, 123, 5.5)):
        s.add('<circle cx="%g" cy="%g" r="%g" fill="%s" %s/>' % (x, y, r, fill, stroke(3.5)))
    s.add('<ellipse cx="146" cy="84" rx="104" ry="12" fill="#dfe6f6"/>')
    s.add('<ellipse cx="92" cy="36" rx="28" ry="6" fill="#ffffff"/>')
    s.write("bubble_hero")

    # The enemy speaks: a rounded bubble with a sharp tail down to the left, a hot rim.
    s = Svg(w, h)
    body = ("M 22 6 H 278 A 16 16 0 0 1 294 22 V 84 A 16 16 0 0 1 278 100 H 92 L 52 126 "
            "L 62 100 H 22 A 16 16 0 0 1 6 84 V 22 A 16 16 0 0 1 22 6 Z")
    s.add('<path d="%s" fill="%s" %s/>' % (body, s.grad("#fff8f0", "#ffe0cf"), stroke(5)))
    s.add('<path d="M 24 14 H 276" fill="none" stroke="#ffffff" stroke-width="3" '
          'stroke-linecap="round"/>')
    s.add('<path d="M 18 92 H 282" fill="none" stroke="#e86a4a" stroke-width="3" '
          'stroke-linecap="round" opacity="0.6"/>')
    s.write("bubble_enemy")


def boss_card():
    w, h = 420, 230
    s = Svg(w, h)
    body = rrect(6, 6, w - 12, h - 12, 24)
    s.add('<path d="%s" fill="#000000" opacity="0.3" transform="translate(4 6)"/>' % body)
    s.add('<path d="%s" fill="%s" %s/>' % (body, s.grad("#fff8e8", "#ecd9b0"), stroke(5)))
    s.add('<path d="%s" fill="none" stroke="#cdb27e" stroke-width="3" stroke-dasharray="10 7"/>'
          % rrect(18, 18, w - 36, h - 36, 16))
    # The name plate across the top.
    plate = "M 0 22 L 24 22 L 24 84 L 0 84 L 12 53 Z"
    for flip in (False, True):
        t = 'transform="translate(%g 0) scale(-1 1)"' % w if flip else ""
        s.add('<g %s><path d="%s" fill="#7c1424" %s/></g>' % (t, plate, stroke(4)))
    s.add('<path d="M 18 14 Q %g 6 %g 14 L %g 78 Q %g 70 18 78 Z" fill="%s" %s/>'
          % (w / 2, w - 18, w - 18, w / 2, s.grad("#e8484a", "#a81c2c"), stroke(4.5)))
    s.add('<path d="M 26 22 Q %g 14 %g 22" fill="none" stroke="#ffb0a0" stroke-width="2.5" '
          'stroke-linecap="round" opacity="0.8"/>' % (w / 2, w - 26))
    s.add('<path d="M 26 71 Q %g 63 %g 71" fill="none" stroke="#f3c23c" stroke-width="2.5" '
          'stroke-linecap="round"/>' % (w / 2, w - 26))
    # Skull studs on the plate's ends.
    for x in (36, w - 36):
        s.add('<circle cx="%g" cy="46" r="9" fill="#fff3d6" %s/>' % (x, stroke(2.5)))
        s.add('<circle cx="%g" cy="45" r="2" fill="%s"/><circle cx="%g" cy="45" r="2" '
              'fill="%s"/>' % (x - 3.5, NAVY, x + 3.5, NAVY))
    s.write("boss_card")

    s = Svg(8, 8)
    s.add('<rect width="8" height="8" fill="#0b0f22"/>')
    s.write("dim")


def main():
    health_bar()
    plaques()
    banners()
    impacts()
    bubbles()
    boss_card()


if __name__ == "__main__":
    main()
