#!/usr/bin/env python3
"""Builds the world backdrop art of Tumblewick as SVG files.

Run from anywhere: python3 tools/make_world_art.py
Writes assets/art/world/: the sky gradient halves, the lit and plain backgrounds, four clouds
and three floating islands for each of the eight world looks. 100 SVG units make one world
unit. Sky pieces and clouds are white so the map's colour grade can tint them.
"""

import math
import os
import random

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "art", "world")
NAVY = "#1b2340"


class Svg:
    out = OUT  # the folder write() puts the file in

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs, self.body = [], []
        self.n = 0

    def grad(self, top, bottom, op_top=1.0, op_bottom=1.0):
        gid = "g%d" % self.n
        self.n += 1
        self.defs.append(
            '<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="%s" stop-opacity="%g"/>'
            '<stop offset="1" stop-color="%s" stop-opacity="%g"/></linearGradient>'
            % (gid, top, op_top, bottom, op_bottom))
        return "url(#%s)" % gid

    def radial(self, inner, outer, op_inner, op_outer):
        gid = "g%d" % self.n
        self.n += 1
        self.defs.append(
            '<radialGradient id="%s" cx="0.5" cy="0.5" r="0.5">'
            '<stop offset="0" stop-color="%s" stop-opacity="%g"/>'
            '<stop offset="0.55" stop-color="%s" stop-opacity="%g"/>'
            '<stop offset="1" stop-color="%s" stop-opacity="%g"/></radialGradient>'
            % (gid, inner, op_inner, inner, op_inner * 0.45, outer, op_outer))
        return "url(#%s)" % gid

    def add(self, s):
        self.body.append(s)

    def write(self, name):
        os.makedirs(self.out, exist_ok=True)
        with open(os.path.join(self.out, name + ".svg"), "w") as f:
            f.write('<svg xmlns="http://www.w3.org/2000/svg" width="%g" height="%g" '
                    'viewBox="0 0 %g %g">\n' % (self.w, self.h, self.w, self.h))
            f.write("<defs>%s</defs>\n" % "".join(self.defs))
            f.write("\n".join(self.body))
            f.write("\n</svg>\n")


def stroke(w=3.0, color=NAVY, op=1.0):
    return ('stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"%s'
            % (color, w, "" if op >= 1 else ' stroke-opacity="%g"' % op))


def poly(points):
    return "M " + " L ".join("%.1f %.1f" % p for p in points) + " Z"


def rrect(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return ("M %g %g h %g a %g %g 0 0 1 %g %g v %g a %g %g 0 0 1 %g %g h %g "
            "a %g %g 0 0 1 %g %g v %g a %g %g 0 0 1 %g %g Z"
            % (x + r, y, w - 2 * r, r, r, r, r, h - 2 * r, r, r, -r, r, -(w - 2 * r),
               r, r, -r, -r, -(h - 2 * r), r, r, r, -r))


def star(cx, cy, r_out, r_in, n, turn=-90.0):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + 180.0 * i / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(pts)


# ---------------------------------------------------------------- sky and backgrounds

# The sky pieces are shown 8 x 3.6 world units, wide enough for a 21:9 screen with room for
# a shaken camera. They are smooth gradients, so they are drawn smaller and stretched: the
# gradient halves do not change across, so they are thin strips, and the glow loses nothing
# at half size.
def sky_pieces():
    s = Svg(4, 180)
    s.add('<rect width="4" height="180" fill="%s"/>' % s.grad("#ffffff", "#ffffff", 1, 0))
    s.write("sky_gradient_top")
    s = Svg(4, 180)
    s.add('<rect width="4" height="180" fill="%s"/>' % s.grad("#ffffff", "#ffffff", 0, 1))
    s.write("sky_gradient_bottom")
    s = Svg(400, 170)
    s.add('<ellipse cx="200" cy="85" rx="200" ry="85" fill="%s"/>'
          % s.radial("#ffffff", "#ffffff", 1, 0))
    s.write("bg_light")
    s = Svg(4, 4)
    s.add('<rect width="4" height="4" fill="#ffffff"/>')
    s.write("bg_plain")


# ---------------------------------------------------------------- clouds

def cloud(name, puffs, width, height):
    s = Svg(width, height)
    fill = s.grad("#ffffff", "#dfe8f4")
    base_y = height - 12
    # Outline pass first, then the fills on top, so only the union's edge shows a line.
    shapes = ['<rect x="%g" y="%g" width="%g" height="%g" rx="%g"' % (
        10, base_y - 18, width - 20, 18, 9)]
    for (cx, cy, r) in puffs:
        shapes.append('<circle cx="%g" cy="%g" r="%g"' % (cx, cy, r))
    for sh in shapes:
        s.add('%s fill="none" %s/>' % (sh, stroke(7, NAVY, 0.35)))
    for sh in shapes:
        s.add('%s fill="%s"/>' % (sh, fill))
    # A soft highlight on the biggest puff.
    cx, cy, r = max(puffs, key=lambda p: p[2])
    s.add('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#ffffff" fill-opacity="0.8"/>'
          % (cx - r * 0.3, cy - r * 0.35, r * 0.4, r * 0.22))
    s.write(name)


def clouds():
    cloud("cloudA", [(35, 42, 18), (60, 32, 24), (88, 42, 17)], 124, 66)
    cloud("cloudB", [(30, 44, 15), (52, 34, 20), (78, 28, 22), (102, 42, 15)], 130, 66)
    cloud("cloudC", [(34, 40, 17), (62, 38, 20), (88, 40, 16)], 118, 62)
    cloud("cloudD", [(28, 44, 14), (48, 36, 18), (72, 30, 20), (94, 38, 16), (112, 46, 11)],
          136, 68)


# ---------------------------------------------------------------- islands

LOOKS = [
    # top gradient, lip colour, rock gradient
    dict(top=("#9ee46a", "#56b040"), rock=("#d2ad80", "#8a6848")),  # 0 sky meadows
    dict(top=("#7d8a64", "#4c5842"), rock=("#716686", "#3e3852")),  # 1 haunted marsh
    dict(top=("#bde66e", "#72b03c"), rock=("#b8936c", "#7a5a40")),  # 2 grasslands
    dict(top=("#ffffff", "#cfe0f2"), rock=("#95a3ba", "#5a6682")),  # 3 snowfields
    dict(top=("#5a4650", "#30262e"), rock=("#4e3e46", "#251c24")),  # 4 volcano
    dict(top=("#e6aa58", "#b0702e"), rock=("#b8906a", "#74523a")),  # 5 autumn forest
    dict(top=("#ffe6a6", "#eab86a"), rock=("#e2aa72", "#a86c3e")),  # 6 desert
    dict(top=("#6e5aa6", "#3e3070"), rock=("#6e5ea2", "#372b62")),  # 7 crystal caves
]

W, H = 120, 96


def island_shape(rng):
    """Left/right edge, the top surface height and the underside outline."""
    left = rng.uniform(6, 12)
    right = W - rng.uniform(6, 12)
    lip = 46.0
    depth = rng.uniform(32, 40)
    tip_x = (left + right) / 2 + rng.uniform(-10, 10)
    under = [(left + 3, lip)]
    steps = 9
    for i in range(1, steps):
        t = i / steps
        x = left + 3 + (right - left - 6) * t
        # Fall off towards the tip, which may sit off-centre.
        d = abs(x - tip_x) / max(tip_x - left, right - tip_x)
        y = lip + depth * (1 - d ** 1.6) ** 1.1
        y += (4 if i % 2 else -2) * rng.uniform(0.4, 1.0)
        under.append((x, max(lip + 3, y)))
    under.append((right - 3, lip))
    return left, right, lip, under


def top_cap(s, left, right, lip, fill, rng):
    mid = (left + right) / 2
    rx = (right - left) / 2
    # Dome on top, scalloped lip hanging over the rock below.
    d = "M %.1f %.1f " % (left, lip)
    d += "C %.1f %.1f %.1f %.1f %.1f %.1f " % (left, lip - 14, mid - rx * 0.6, lip - 16, mid,
                                              lip - 16)
    d += "C %.1f %.1f %.1f %.1f %.1f %.1f " % (mid + rx * 0.6, lip - 16, right, lip - 14, right,
                                              lip)
    n = 6
    for i in range(n):
        x0 = right - (right - left) * i / n
        x1 = right - (right - left) * (i + 1) / n
        d += "Q %.1f %.1f %.1f %.1f " % ((x0 + x1) / 2, lip + rng.uniform(6, 10), x1, lip)
    d += "Z"
    s.add('<path d="%s" fill="%s" %s/>' % (d, fill, stroke(3)))
    # A soft sheen on the dome.
    s.add('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="3" fill="#ffffff" fill-opacity="0.3"/>'
          % (mid - rx * 0.25, lip - 11, rx * 0.4))


def surface_y(left, right, lip, x):
    mid = (left + right) / 2
    rx = (right - left) / 2
    t = max(-1.0, min(1.0, (x - mid) / rx))
    return lip - 15 * math.sqrt(max(0.0, 1 - t * t)) + 1


def rock(s, under, look, rng):
    s.add('<path d="%s" fill="%s" %s/>' % (poly(under), s.grad(*look["rock"]), stroke(3)))
    # Strata: short darker strokes inside the rock.
    xs = [p[0] for p in under]
    ys = [p[1] for p in under]
    left, right, lip, bottom = min(xs), max(xs), ys[0], max(ys)
    for k in range(3):
        y = lip + 8 + k * (bottom - lip - 14) / 3
        span = (right - left) * (0.45 - k * 0.1)
        x = (left + right) / 2 + rng.uniform(-12, 12) - span / 2
        s.add('<path d="M %.1f %.1f q %.1f %.1f %.1f 0" fill="none" %s/>'
              % (x, y, span / 2, rng.uniform(-3, 3), span, stroke(2, NAVY, 0.45)))


def flower(s, x, y, color):
    s.add('<path d="M %.1f %.1f v -6" %s fill="none"/>' % (x, y, stroke(1.6, "#3d7a2c")))
    for a in range(5):
        ang = a * 2 * math.pi / 5
        s.add('<circle cx="%.1f" cy="%.1f" r="1.9" fill="%s" %s/>'
              % (x + 2.2 * math.cos(ang), y - 7 + 2.2 * math.sin(ang), color, stroke(0.8)))
    s.add('<circle cx="%.1f" cy="%.1f" r="1.3" fill="#ffe066"/>' % (x, y - 7))


def tuft(s, x, y, h, color):
    s.add('<path d="M %.1f %.1f l 1.5 %.1f l 1.5 %.1f l 1.5 %.1f l 1.5 %.1f" fill="%s" %s/>'
          % (x - 3, y, -h, h * 0.7, -h * 1.1, h * 1.4, color, stroke(1.4)))


def dead_tree(s, x, y, h, rng):
    c = "#5b4a52"
    s.add('<path d="M %.1f %.1f l 1 %.1f m -1 %.1f l -6 -6 m 6.5 %.1f l 5 -7 m -4 -4 l 3 -4"'
          ' fill="none" %s/>' % (x, y, -h, h * 0.45, -h * 0.25, stroke(3.6, NAVY)))
    s.add('<path d="M %.1f %.1f l 1 %.1f m -1 %.1f l -6 -6 m 6.5 %.1f l 5 -7 m -4 -4 l 3 -4"'
          ' fill="none" %s/>' % (x, y, -h, h * 0.45, -h * 0.25, stroke(1.8, c)))


def pine(s, x, y, h):
    s.add('<rect x="%.1f" y="%.1f" width="3" height="5" fill="#7a5236" %s/>'
          % (x - 1.5, y - 5, stroke(1.2)))
    for k in range(3):
        w = h * (0.42 - k * 0.1)
        top = y - 4 - h * (0.45 + k * 0.25)
        base = y - 4 - h * k * 0.25
        s.add('<path d="M %.1f %.1f L %.1f %.1f L %.1f %.1f Z" fill="url(#pine)" %s/>'
              % (x, top, x + w, base, x - w, base, stroke(2)))
        s.add('<path d="M %.1f %.1f L %.1f %.1f L %.1f %.1f Z" fill="#ffffff"/>'
              % (x, top + 0.8, x + w * 0.35, top + h * 0.14, x - w * 0.35, top + h * 0.14))


def lava_crack(s, x, y, rng):
    pts = [(x, y)]
    for _ in range(3):
        x += rng.uniform(3, 7)
        y += rng.uniform(-3, 5)
        pts.append((x, y))
    d = "M " + " L ".join("%.1f %.1f" % p for p in pts)
    s.add('<path d="%s" fill="none" %s/>' % (d, stroke(3.4, "#ff7a22")))
    s.add('<path d="%s" fill="none" %s/>' % (d, stroke(1.4, "#ffe070")))


def round_tree(s, x, y, r, rng):
    s.add('<path d="M %.1f %.1f v %.1f" fill="none" %s/>' % (x, y, -r * 1.4, stroke(5, NAVY)))
    s.add('<path d="M %.1f %.1f v %.1f" fill="none" %s/>' % (x, y, -r * 1.4, stroke(2.6, "#7a4a2a")))
    s.add('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="url(#crown)" %s/>'
          % (x, y - r * 1.6, r, stroke(2.6)))
    s.add('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#ffd08a" fill-opacity="0.55"/>'
          % (x - r * 0.35, y - r * 1.95, r * 0.3))


def leaf(s, x, y, rng):
    s.add('<ellipse cx="%.1f" cy="%.1f" rx="2.2" ry="1.2" fill="%s" transform="rotate(%d %.1f %.1f)"'
          ' %s/>' % (x, y, rng.choice(["#ff8a2a", "#e0552a", "#ffc048"]), rng.randint(-40, 40),
                     x, y, stroke(0.8)))


def cactus(s, x, y, h):
    body = ('M %.1f %.1f v %.1f a 3 3 0 0 1 6 0 v %.1f Z' % (x - 3, y, -h + 3, h - 3))
    arm = ('M %.1f %.1f h -4 v -5 a 2 2 0 0 1 4 0' % (x - 3, y - h * 0.45))
    arm2 = ('M %.1f %.1f h 4 v -6 a 2 2 0 0 0 -4 0' % (x + 3, y - h * 0.6))
    for d in (arm, arm2):
        s.add('<path d="%s" fill="none" %s/>' % (d, stroke(5.2)))
        s.add('<path d="%s" fill="none" %s/>' % (d, stroke(2.6, "#5cae4c")))
    s.add('<path d="%s" fill="url(#cactus)" %s/>' % (body, stroke(2.2)))
    s.add('<path d="M %.1f %.1f v %.1f" fill="none" %s/>' % (x, y - 2, -h + 5,
                                                           stroke(0.8, "#2f6e2e", 0.8)))


def crystal(s, x, y, h, lean):
    w = h * 0.32
    pts = [(x - w, y), (x - w + lean * 0.6, y - h * 0.7), (x + lean, y - h),
           (x + w + lean * 0.6, y - h * 0.7), (x + w, y)]
    s.add('<path d="%s" fill="url(#crystal)" %s/>' % (poly(pts), stroke(2.2)))
    s.add('<path d="%s" fill="#ffffff" fill-opacity="0.45"/>'
          % poly([(x - w * 0.45, y - 1), (x - w * 0.45 + lean * 0.6, y - h * 0.66),
                  (x + lean, y - h * 0.92), (x - w * 0.05 + lean * 0.3, y - h * 0.55)]))


def decorate(s, env, left, right, lip, rng):
    def spots(n, margin=12):
        span = right - left - 2 * margin
        xs = [left + margin + span * (i + 0.5) / n + rng.uniform(-4, 4) for i in range(n)]
        return [(x, surface_y(left, right, lip, x)) for x in xs]

    if env == 0:
        for x, y in spots(4):
            tuft(s, x, y + 1, 5, "#62bf45")
        for x, y in spots(rng.randint(3, 4), 16):
            flower(s, x + rng.uniform(-3, 3), y + 1, rng.choice(["#ff8fb8", "#ffffff", "#b48cff"]))
    elif env == 1:
        for x, y in spots(rng.randint(1, 2), 22):
            dead_tree(s, x, y + 1, rng.uniform(16, 22), rng)
        for k in range(3):
            x = left + 10 + (right - left - 20) * k / 2
            s.add('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="3.4" fill="#e8e4f4" '
                  'fill-opacity="0.55"/>' % (x, surface_y(left, right, lip, x) + 2,
                                             rng.uniform(9, 14)))
    elif env == 2:
        for x, y in spots(7, 8):
            tuft(s, x, y + 1.5, rng.uniform(8, 12), rng.choice(["#86c84c", "#6aae3a", "#a0d85a"]))
    elif env == 3:
        for x, y in spots(rng.randint(2, 3), 16):
            pine(s, x, y + 1, rng.uniform(18, 24))
    elif env == 4:
        mid = (left + right) / 2 + rng.uniform(-14, 14)
        y = surface_y(left, right, lip, mid)
        s.add('<path d="M %.1f %.1f L %.1f %.1f L %.1f %.1f L %.1f %.1f Z" fill="url(#cone)" %s/>'
              % (mid - 14, y + 3, mid - 4, y - 14, mid + 4, y - 14, mid + 14, y + 3, stroke(2.6)))
        s.add('<path d="M %.1f %.1f q 4 3 8 0 l -2 6 q -2 2 -4 0 Z" fill="#ff8a2a" %s/>'
              % (mid - 4, y - 14, stroke(1.6)))
        s.add('<circle cx="%.1f" cy="%.1f" r="2.2" fill="#9a8c92" fill-opacity="0.6"/>'
              % (mid + 3, y - 20))
        s.add('<circle cx="%.1f" cy="%.1f" r="3" fill="#9a8c92" fill-opacity="0.45"/>'
              % (mid + 6, y - 26))
        for x in (left + 14, (left + right) / 2 + 8):
            lava_crack(s, x, lip + 8 + rng.uniform(0, 8), rng)
    elif env == 5:
        for x, y in spots(rng.randint(2, 3), 18):
            round_tree(s, x, y + 1, rng.uniform(7, 9), rng)
        for x, y in spots(5, 10):
            leaf(s, x + rng.uniform(-3, 3), y + 2, rng)
    elif env == 6:
        x0 = left + rng.uniform(10, 20)
        s.add('<path d="M %.1f %.1f q 14 -10 28 0 Z" fill="#fff0c4" fill-opacity="0.9" %s/>'
              % (x0, surface_y(left, right, lip, x0 + 14) + 3, stroke(1.8, NAVY, 0.6)))
        for x, y in spots(rng.randint(1, 2), 26):
            cactus(s, x, y + 1.5, rng.uniform(14, 18))
    elif env == 7:
        for x, y in spots(rng.randint(3, 4), 14):
            crystal(s, x, y + 2, rng.uniform(10, 20), rng.uniform(-4, 4))


def island(env, variant):
    rng = random.Random(env * 31 + variant * 7 + 3)
    look = LOOKS[env]
    s = Svg(W, H)
    # Shared fills for the decorations.
    s.defs.append('<linearGradient id="pine" x1="0" y1="0" x2="0" y2="1">'
                  '<stop offset="0" stop-color="#4a9c62"/><stop offset="1" stop-color="#245a3a"/>'
                  '</linearGradient>')
    s.defs.append('<linearGradient id="crown" x1="0" y1="0" x2="0" y2="1">'
                  '<stop offset="0" stop-color="#ffa640"/><stop offset="1" stop-color="#d2561e"/>'
                  '</linearGradient>')
    s.defs.append('<linearGradient id="cactus" x1="0" y1="0" x2="0" y2="1">'
                  '<stop offset="0" stop-color="#74c85e"/><stop offset="1" stop-color="#3e8a3a"/>'
                  '</linearGradient>')
    s.defs.append('<linearGradient id="crystal" x1="0" y1="0" x2="0" y2="1">'
                  '<stop offset="0" stop-color="#f0c8ff"/><stop offset="1" stop-color="#9a54e0"/>'
                  '</linearGradient>')
    s.defs.append('<linearGradient id="cone" x1="0" y1="0" x2="0" y2="1">'
                  '<stop offset="0" stop-color="#5e4a54"/><stop offset="1" stop-color="#2e2228"/>'
                  '</linearGradient>')
    left, right, lip, under = island_shape(rng)
    rock(s, under, look, rng)
    if env == 7:
        # Crystals also break out of the rock below.
        tip = max(under, key=lambda p: p[1])
        crystal(s, tip[0] - 10, tip[1] - 10, 9, -3)
    if env == 4:
        lava_crack(s, (left + right) / 2 - 10, lip + 18, rng)
    top_cap(s, left, right, lip, s.grad(*look["top"]), rng)
    decorate(s, env, left, right, lip, rng)
    s.write("island_e%d_%s" % (env, "abc"[variant]))


def main():
    sky_pieces()
    clouds()
    for env in range(8):
        for v in range(3):
            island(env, v)


if __name__ == "__main__":
    main()
