#!/usr/bin/env python3
"""Builds the cutscene art of Tumblewick as SVG files.

Run from anywhere: python3 tools/make_cutscene_art.py
Writes assets/art/cutscenes/: the game intro's meadow backdrop and speech bubble, a sky and a
continent for each of the eight world looks (the level intro), the level intro's name banner,
number plaque, path dot, node glow and win burst, the game-over storm, fallen hat and sign,
the ending's sunset backdrop and a smoke puff. Backdrops are 8 x 3.6 world units (the widest
screen with room to spare); 100 SVG units make one world unit.
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_world_art as wa  # noqa: E402  (shared Svg writer, outline, island looks)
import make_node_art as na  # noqa: E402  (shared decoration fills)

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "art", "cutscenes")
NAVY = wa.NAVY
stroke = wa.stroke
BW, BH = 800, 360  # backdrops


class Svg(wa.Svg):
    out = OUT


def smooth(points):
    """A closed-bottom path through points, with soft quadratic joins."""
    d = "M %.1f %.1f " % points[0]
    for i in range(1, len(points) - 1):
        x0, y0 = points[i]
        x1, y1 = points[i + 1]
        d += "Q %.1f %.1f %.1f %.1f " % (x0, y0, (x0 + x1) / 2, (y0 + y1) / 2)
    d += "L %.1f %.1f " % points[-1]
    return d


def hill(s, rng, base, amp, n, fill, w=4, bottom=BH + 10):
    pts = []
    for i in range(n + 1):
        x = -20 + (BW + 40) * i / n
        pts.append((x, base - amp * (0.5 + 0.5 * math.sin(i * 1.7 + rng.uniform(0, 0.8)))))
    d = smooth(pts) + "L %d %d L -20 %d Z" % (BW + 20, bottom, bottom)
    s.add('<path d="%s" fill="%s" %s/>' % (d, fill, stroke(w)))


def puff_cloud(s, x, y, wd, rng, fill="#ffffff", op=1.0, line=0.35):
    puffs = []
    n = 4
    for i in range(n):
        cx = x + wd * (i + 0.5) / n
        r = wd * rng.uniform(0.16, 0.24) * (1.2 if 0 < i < n - 1 else 0.9)
        puffs.append((cx, y - r * 0.4, r))
    shapes = ['<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f"' % (
        x, y - wd * 0.08, wd, wd * 0.16, wd * 0.08)]
    shapes += ['<circle cx="%.1f" cy="%.1f" r="%.1f"' % p for p in puffs]
    for sh in shapes:
        s.add('%s fill="none" %s/>' % (sh, stroke(6, NAVY, line * op)))
    for sh in shapes:
        s.add('%s fill="%s" fill-opacity="%g"/>' % (sh, fill, op))


def sky_base(s, top, bottom, glow=None, glow_at=(400, 120), glow_r=(300, 120)):
    s.add('<rect width="%d" height="%d" fill="%s"/>' % (BW, BH, s.grad(top, bottom)))
    if glow:
        s.add('<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="%s"/>'
              % (glow_at[0], glow_at[1], glow_r[0], glow_r[1], s.radial(glow, glow, 0.7, 0)))


def stars(s, rng, n, y1=220, colour="#fff6c8"):
    for _ in range(n):
        x, y = rng.uniform(10, BW - 10), rng.uniform(8, y1)
        r = rng.uniform(1.2, 3.2)
        if r > 2.6:
            s.add('<path d="%s" fill="%s"/>' % (wa.star(x, y, r * 1.8, r * 0.6, 4), colour))
        else:
            s.add('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" fill-opacity="0.85"/>'
                  % (x, y, r, colour))


def sun(s, x, y, r, fill=("#fff3a8", "#ffc94a")):
    s.add('<circle cx="%d" cy="%d" r="%d" fill="%s"/>' % (x, y, r * 2.2,
                                                          s.radial("#fff0a0", "#fff0a0", 0.6, 0)))
    s.add('<circle cx="%d" cy="%d" r="%d" fill="%s" %s/>' % (x, y, r, s.grad(*fill), stroke(4)))


# ---------------------------------------------------------------- the game intro

def intro_backdrop():
    rng = random.Random(11)
    s = Svg(BW, BH)
    sky_base(s, "#7cc8f4", "#d8f2ff", "#ffffff", (560, 90), (260, 110))
    sun(s, 590, 70, 34)
    for x, y, w in [(60, 70, 130), (250, 40, 100), (690, 130, 120), (420, 110, 90)]:
        puff_cloud(s, x, y, w, rng, op=0.95)
    # Far floating islands of the sky meadows.
    for x, y, k in [(120, 150, 0.8), (700, 170, 0.6)]:
        s.add('<g transform="translate(%d %d) scale(%g)" opacity="0.75">' % (x, y, k))
        s.add('<path d="M -50 0 q 50 -16 100 0 q -20 40 -50 52 q -30 -12 -50 -52 Z" fill="%s" %s/>'
              % (s.grad("#d2ad80", "#8a6848"), stroke(3)))
        s.add('<path d="M -54 2 q 54 -22 108 0 q -54 10 -108 0 Z" fill="%s" %s/>'
              % (s.grad("#9ee46a", "#56b040"), stroke(3)))
        s.add('</g>')
    hill(s, rng, 250, 40, 8, s.grad("#a8e07a", "#6cb850"), 4)
    hill(s, rng, 290, 26, 6, s.grad("#8ed45e", "#4e9e3c"), 4)
    # The meadow the two meet on, with a dirt path.
    s.add('<path d="M -20 305 Q 200 290 400 300 T 820 298 L 820 370 L -20 370 Z" fill="%s" %s/>'
          % (s.grad("#7cc850", "#3e8a34"), stroke(4)))
    s.add('<path d="M 150 372 Q 300 320 400 318 Q 520 320 660 372 Z" fill="%s" %s/>'
          % (s.grad("#e8c890", "#c09058"), stroke(3)))
    for _ in range(26):
        x = rng.uniform(10, BW - 10)
        y = rng.uniform(300, 350)
        if 200 < x < 600 and y > 322:
            continue
        if rng.random() < 0.5:
            wa.flower(s, x, y, rng.choice(["#ff8fb8", "#ffffff", "#b48cff", "#ffd84a"]))
        else:
            wa.tuft(s, x, y, rng.uniform(5, 8), "#5cb040")
    s.write("intro_backdrop")


def speech_bubble():
    s = Svg(230, 105)
    body = wa.rrect(6, 6, 218, 78, 30)
    tail = "M 150 78 L 176 101 L 176 78 Z"
    fill = s.grad("#ffffff", "#f4e8cc")
    for d in (body, tail):
        s.add('<path d="%s" fill="none" %s/>' % (d, stroke(8)))
    for d in (body, tail):
        s.add('<path d="%s" fill="%s"/>' % (d, fill))
    s.add('<path d="M 30 20 q 60 -8 120 -4" fill="none" %s/>' % stroke(5, "#ffffff", 0.9))
    s.write("speech_bubble")


# ---------------------------------------------------------------- the level intro

SKIES = [
    # top, bottom, glow, extras
    ("#6cc0f0", "#d4f0ff", "#ffffff", "clouds"),     # 0 sky meadows
    ("#3a3458", "#8a9a88", "#d8f0c8", "moon"),       # 1 haunted marsh
    ("#78b8ee", "#fde8b0", "#fff4c0", "sun"),        # 2 grasslands
    ("#9ab8dc", "#eef6ff", "#ffffff", "snow"),       # 3 snowfields
    ("#4a1e2e", "#f0783a", "#ffb060", "embers"),     # 4 volcano
    ("#f08a6a", "#ffd89a", "#fff0c0", "leaves"),     # 5 autumn forest
    ("#f0a050", "#ffeab0", "#fff6c8", "bigsun"),     # 6 desert
    ("#1e1640", "#5a3c8a", "#c8a0ff", "stars"),      # 7 crystal caves
]


def sky(i):
    rng = random.Random(100 + i)
    top, bottom, glow, extra = SKIES[i]
    s = Svg(BW, BH)
    sky_base(s, top, bottom, glow, (400, 200), (380, 150))
    if extra == "clouds":
        for x, y, w in [(40, 80, 140), (600, 60, 150), (300, 300, 130), (660, 290, 120)]:
            puff_cloud(s, x, y, w, rng, op=0.9)
    elif extra == "moon":
        # A crescent: the outer arc of the moon, back along a flatter inner arc.
        s.add('<path d="M 640 36 A 34 34 0 1 0 674 84 A 30 30 0 1 1 640 36 Z" fill="%s" %s/>'
              % (s.grad("#f4ffe8", "#c8e0b8"), stroke(4)))
        stars(s, rng, 30, 180, "#e8f4d8")
        for y in (250, 290, 320):
            s.add('<ellipse cx="%d" cy="%d" rx="460" ry="26" fill="#dfe8e0" fill-opacity="0.25"/>'
                  % (rng.uniform(300, 500), y))
    elif extra == "sun":
        sun(s, 130, 70, 32)
        for x, y, w in [(420, 70, 120), (640, 110, 100), (60, 290, 140), (560, 300, 150)]:
            puff_cloud(s, x, y, w, rng, op=0.9)
    elif extra == "snow":
        for x, y, w in [(60, 60, 140), (560, 50, 170)]:
            puff_cloud(s, x, y, w, rng, fill="#f4f8ff", op=0.9)
        for _ in range(70):
            x, y = rng.uniform(0, BW), rng.uniform(0, BH)
            s.add('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#ffffff" %s/>'
                  % (x, y, rng.uniform(1.8, 3.6), stroke(0.8, NAVY, 0.35)))
    elif extra == "embers":
        for x in (90, 700):
            s.add('<path d="M %d 360 L %d 250 Q %d 236 %d 250 L %d 360 Z" fill="%s" %s/>'
                  % (x - 90, x - 20, x, x + 20, x + 90, s.grad("#5a3a44", "#2a1a22"), stroke(4)))
            s.add('<path d="M %d 252 q 20 -14 40 0 l -8 26 q -12 8 -24 0 Z" fill="#ff8a2a" %s/>'
                  % (x - 20, stroke(2.5)))
        for x, y, w in [(30, 60, 160), (520, 40, 180)]:
            puff_cloud(s, x, y, w, rng, fill="#6a5058", op=0.8)
        for _ in range(40):
            x, y = rng.uniform(0, BW), rng.uniform(60, BH)
            s.add('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#ffc04a" fill-opacity="0.8"/>'
                  % (x, y, rng.uniform(1.2, 3)))
    elif extra == "leaves":
        sun(s, 660, 80, 30, ("#fff0b0", "#ffa860"))
        for x, y, w in [(60, 70, 130), (360, 50, 110)]:
            puff_cloud(s, x, y, w, rng, fill="#ffe8d8", op=0.85)
        for _ in range(26):
            wa.leaf(s, rng.uniform(0, BW), rng.uniform(20, BH - 20), rng)
    elif extra == "bigsun":
        sun(s, 600, 90, 52, ("#fff8c8", "#ffd050"))
        for k in range(3):
            y = 300 + k * 22
            s.add('<path d="M -20 %d Q 200 %d 400 %d T 820 %d" fill="none" %s/>'
                  % (y, y - 20, y, y - 10, stroke(3, "#c07a38", 0.35)))
    elif extra == "stars":
        stars(s, rng, 70, 340, "#f4e4ff")
        for x, h in [(40, 120), (110, 80), (690, 140), (760, 90)]:
            wa.crystal(s, x, 372, h, rng.uniform(-10, 10))
    s.defs.append('<linearGradient id="crystal" x1="0" y1="0" x2="0" y2="1">'
                  '<stop offset="0" stop-color="#f0c8ff"/><stop offset="1" stop-color="#9a54e0"/>'
                  '</linearGradient>')
    s.write("sky_e%d" % i)


CW, CH = 390, 210
LIP = 80


def continent(env):
    rng = random.Random(200 + env)
    look = wa.LOOKS[env]
    s = Svg(CW, CH)
    na.add_defs(s)
    left, right = 10, CW - 10
    under = [(left + 4, LIP)]
    steps = 14
    tip = CW / 2 + rng.uniform(-30, 30)
    for k in range(1, steps):
        t = k / steps
        x = left + 4 + (right - left - 8) * t
        d = abs(x - tip) / max(tip - left, right - tip)
        y = LIP + 118 * (1 - d ** 1.5) ** 1.2 + (8 if k % 2 else -4) * rng.uniform(0.4, 1.0)
        under.append((x, min(CH - 4, max(LIP + 6, y))))
    under.append((right - 4, LIP))
    wa.rock(s, under, look, rng)
    # Hanging roots or rocks under the continent.
    for k in range(3):
        x = tip + (k - 1) * 60 + rng.uniform(-10, 10)
        y = LIP + 80 * (1 - (abs(x - tip) / (CW / 2)) ** 1.5) + 10
        s.add('<path d="M %.1f %.1f q -4 18 2 30" fill="none" %s/>' % (x, y, stroke(3, NAVY, 0.6)))
    if env == 7:
        wa.crystal(s, tip - 20, CH - 30, 26, -6)
        wa.crystal(s, tip + 16, CH - 40, 20, 5)
    if env == 4:
        for x in (tip - 60, tip + 40):
            wa.lava_crack(s, x, LIP + 40 + rng.uniform(0, 20), rng)
    wa.top_cap(s, left, right, LIP, s.grad(*look["top"]), rng)
    # Decorations along the edges of the plateau; the middle is the nodes' path.
    for a, b in [(left, left + 110), (CW / 2 - 40, CW / 2 + 40), (right - 110, right)]:
        wa.decorate(s, env, a, b, LIP, rng)
    s.write("continent_e%d" % env)


def name_banner():
    s = Svg(340, 64)
    dark = s.grad("#8a2a4a", "#5a1830")
    for x, flip in ((4, 1), (336, -1)):
        d = "M %g 14 L %g 14 L %g 54 L %g 54 L %g 34 Z" % (
            x + flip * 52, x, x, x + flip * 52, x + flip * 16)
        d = "M %g 18 L %g 18 L %g 34 L %g 58 L %g 58 Z" % (
            x + flip * 56, x, x + flip * 14, x, x + flip * 56)
        s.add('<path d="%s" fill="%s" %s/>' % (d, dark, stroke(4)))
    s.add('<path d="%s" fill="%s" %s/>' % (wa.rrect(36, 6, 268, 48, 12),
                                           s.grad("#e04a6a", "#a8264a"), stroke(4)))
    s.add('<path d="M 46 14 h 248" fill="none" %s/>' % stroke(3, "#ffd872", 0.9))
    s.add('<path d="M 46 46 h 248" fill="none" %s/>' % stroke(2, "#ffd872", 0.6))
    s.write("name_banner")


def number_plaque():
    s = Svg(110, 30)
    s.add('<path d="%s" fill="%s" %s/>' % (wa.rrect(3, 3, 104, 24, 11),
                                           s.grad("#fff0a0", "#f0b83a"), stroke(3)))
    s.add('<path d="M 14 9 h 82" fill="none" %s/>' % stroke(2, "#ffffff", 0.7))
    s.write("number_plaque")


def path_dot():
    s = Svg(14, 14)
    s.add('<circle cx="7" cy="7" r="5" fill="%s" %s/>' % (s.grad("#fff8e0", "#f0d08a"), stroke(2)))
    s.write("path_dot")


def node_glow():
    s = Svg(80, 80)
    s.add('<circle cx="40" cy="40" r="40" fill="%s"/>' % s.radial("#fff2a0", "#ffc040", 0.95, 0))
    s.add('<path d="%s" fill="#fffbe0" fill-opacity="0.8"/>' % wa.star(40, 40, 30, 6, 4))
    s.write("node_glow")


def win_burst():
    s = Svg(260, 100)
    for k in range(16):
        a = math.radians(k * 22.5)
        x1, y1 = 130 + 125 * math.cos(a), 50 + 48 * math.sin(a)
        x2, y2 = 130 + 125 * math.cos(a + 0.12), 50 + 48 * math.sin(a + 0.12)
        s.add('<path d="M 130 50 L %.1f %.1f L %.1f %.1f Z" fill="#ffe890" fill-opacity="0.45"/>'
              % (x1, y1, x2, y2))
    s.add('<path d="%s" fill="%s" %s/>' % (wa.rrect(34, 26, 192, 48, 22),
                                           s.grad("#5a3aa8", "#321e70"), stroke(4)))
    s.add('<path d="M 50 34 h 160" fill="none" %s/>' % stroke(3, "#ffffff", 0.35))
    for x in (22, 238):
        s.add('<path d="%s" fill="#ffd84a" %s/>' % (wa.star(x, 50, 16, 7, 5), stroke(2.5)))
    s.write("win_burst")


# ---------------------------------------------------------------- game over

def gameover_backdrop():
    rng = random.Random(31)
    s = Svg(BW, BH)
    sky_base(s, "#141628", "#3e3660", "#8a7ac8", (400, 230), (340, 120))
    for x, y, w in [(-20, 40, 220), (200, 20, 260), (520, 36, 230), (660, 90, 200),
                    (90, 110, 170)]:
        puff_cloud(s, x, y, w, rng, fill="#4e4a6e", op=0.95, line=0.8)
    for _ in range(90):
        x, y = rng.uniform(0, BW), rng.uniform(60, BH)
        s.add('<path d="M %.1f %.1f l -5 14" fill="none" %s/>' % (x, y, stroke(2, "#9ab0e0", 0.55)))
    s.add('<path d="M 560 110 l -24 40 h 16 l -18 44" fill="none" %s/>' % stroke(7, NAVY))
    s.add('<path d="M 560 110 l -24 40 h 16 l -18 44" fill="none" %s/>' % stroke(3.5, "#ffe870"))
    s.add('<path d="M -20 300 Q 200 280 400 296 T 820 290 L 820 370 L -20 370 Z" fill="%s" %s/>'
          % (s.grad("#3a4a48", "#1e2628"), stroke(4)))
    # Dice dropped in the mud.
    for x, y, a in [(250, 318, 18), (560, 326, -12), (610, 312, 34)]:
        s.add('<g transform="rotate(%d %d %d)">' % (a, x, y))
        s.add('<path d="%s" fill="%s" %s/>' % (wa.rrect(x - 13, y - 13, 26, 26, 6),
                                               s.grad("#f4f0ff", "#b8b0d8"), stroke(3)))
        for dx, dy in [(-5, -5), (5, 5), (0, 0)]:
            s.add('<circle cx="%d" cy="%d" r="2.4" fill="%s"/>' % (x + dx, y + dy, NAVY))
        s.add('</g>')
    s.write("gameover_backdrop")


def fallen_hat():
    s = Svg(110, 86)
    s.add('<ellipse cx="55" cy="74" rx="48" ry="9" fill="%s" %s/>'
          % (s.grad("#5a6ae0", "#2e3a9a"), stroke(4)))
    s.add('<path d="M 18 72 Q 40 40 52 10 Q 58 2 66 8 Q 62 20 78 36 Q 88 56 92 72 Z" fill="%s" %s/>'
          % (s.grad("#6a7cf0", "#33409e"), stroke(4)))
    s.add('<path d="M 24 64 Q 55 56 88 64" fill="none" %s/>' % stroke(7, "#ffd04a"))
    s.add('<path d="M 24 64 Q 55 56 88 64" fill="none" %s/>' % stroke(2, NAVY, 0.5))
    for x, y, r in [(48, 40, 6), (66, 48, 4), (58, 24, 3.5)]:
        s.add('<path d="%s" fill="#fff2a0" %s/>' % (wa.star(x, y, r, r * 0.45, 5), stroke(1.2)))
    s.write("fallen_hat")


def gameover_sign():
    s = Svg(290, 100)
    for x in (60, 230):
        s.add('<path d="M %d 0 L %d 22" fill="none" %s/>' % (x, x, stroke(6)))
        s.add('<path d="M %d 0 L %d 22" fill="none" %s/>' % (x, x, stroke(3, "#d8b880")))
    s.add('<path d="%s" fill="%s" %s/>' % (wa.rrect(8, 20, 274, 74, 16),
                                           s.grad("#a86a3a", "#6e3e20"), stroke(5)))
    for y in (44, 68):
        s.add('<path d="M 20 %d h 250" fill="none" %s/>' % (y, stroke(2, NAVY, 0.35)))
    for x in (26, 264):
        s.add('<circle cx="%d" cy="34" r="4" fill="#e0d0b0" %s/>' % (x, stroke(1.5)))
    s.write("gameover_sign")


# ---------------------------------------------------------------- ending

def ending_backdrop():
    rng = random.Random(41)
    s = Svg(BW, BH)
    sky_base(s, "#2e2a6a", "#ffb07a", "#ffe0a0", (400, 230), (420, 140))
    stars(s, rng, 45, 130, "#fff0c8")
    sun(s, 400, 250, 60, ("#fff0b0", "#ff9a50"))
    hill(s, rng, 262, 22, 7, s.grad("#6a5a9a", "#3e3470"), 4)
    # The Tumblewick's home: a little tower cottage on its own hill.
    s.add('<path d="M 500 372 Q 620 150 740 372 Z" fill="%s" %s/>' % (s.grad("#7ab85a", "#3e7a3a"),
                                                                      stroke(4)))
    s.add('<path d="%s" fill="%s" %s/>' % (wa.rrect(598, 204, 44, 60, 6),
                                           s.grad("#f0d8b0", "#c89a6a"), stroke(4)))
    s.add('<path d="M 588 208 L 620 156 L 652 208 Z" fill="%s" %s/>'
          % (s.grad("#6a7cf0", "#33409e"), stroke(4)))
    s.add('<path d="%s" fill="#ffe27a" %s/>' % (wa.rrect(612, 224, 16, 20, 6), stroke(2.5)))
    s.add('<path d="%s" fill="#fff4a0" %s/>' % (wa.star(620, 156, 10, 4.5, 5), stroke(1.5)))
    s.add('<path d="M -20 372 L -20 300 Q 200 288 420 304 Q 600 316 820 296 L 820 372 Z" '
          'fill="%s" %s/>' % (s.grad("#8ac860", "#4e8e3a"), stroke(4)))
    for _ in range(22):
        x = rng.uniform(10, BW - 10)
        if 330 < x < 470:
            continue
        wa.flower(s, x, rng.uniform(318, 336), rng.choice(["#ff8fb8", "#ffffff", "#ffd84a"]))
    s.write("ending_backdrop")


def smoke_puff():
    s = Svg(40, 40)
    for cx, cy, r in [(14, 22, 10), (24, 16, 11), (26, 26, 9)]:
        s.add('<circle cx="%d" cy="%d" r="%d" fill="none" %s/>' % (cx, cy, r, stroke(3, NAVY, 0.3)))
    for cx, cy, r in [(14, 22, 10), (24, 16, 11), (26, 26, 9)]:
        s.add('<circle cx="%d" cy="%d" r="%d" fill="%s"/>' % (cx, cy, r, s.grad("#ffffff",
                                                                                "#c8c8d8")))
    s.write("smoke_puff")


def main():
    intro_backdrop()
    speech_bubble()
    for i in range(8):
        sky(i)
        continent(i)
    name_banner()
    number_plaque()
    path_dot()
    node_glow()
    win_burst()
    gameover_backdrop()
    fallen_hat()
    gameover_sign()
    ending_backdrop()
    smoke_puff()


if __name__ == "__main__":
    main()
