#!/usr/bin/env python3
"""Builds the battle backdrop art of Tumblewick as SVG files.

Run from anywhere: python3 tools/make_battlefield_art.py
Writes assets/art/battlefield/. 100 SVG units make one world unit; the pieces are laid out for
an 8 x 3.6 world-unit backdrop (the widest screen with room for a shaken camera) whose 4:3
centre, 4.27 units wide, always shows. The fighters stand at x = -1.65 and 1.65, y = -0.65.

Per world look (0 sky meadows ... 7 crystal caves), two variants each of:
  layer3_W_V   the far landscape, a band whose bottom edge sits at y = -0.55
  layer2_W_V   the near landscape, bottom edge at y = -0.62
  ground_W_V   the ground the fighters stand on, top edge at y = -0.38
  carpet_W     the patch under the fighters, and carpet_W_boss, the boss fight's rug
Shared by every look:
  clouds_V     a strip of clouds (white: the colour grade tints them)
  sky_fade     the upper colour of the sky's two-colour gradient (white, tinted)
  sky_day, sky_stars, sky_aurora   what the sky holds over its gradient (tinted)
  light_L      sun, low sun, moon or haze behind the landscape (L = the grade's light)
  fglight_L    the light over the ground for that light (the lower 2 units only)
The far layers are paler with softer outlines, so the eye reads depth.
"""

import math
import os
import random

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "art",
                   "battlefield")
NAVY = "#1b2340"
W = 800  # every band spans the full 8 world units


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs, self.body = [], []
        self.n = 0

    def _id(self):
        self.n += 1
        return "g%d" % self.n

    def grad(self, stops, x2=0, y2=1):
        """A linear gradient from a list of (offset, colour[, opacity])."""
        gid = self._id()
        s = "".join('<stop offset="%g" stop-color="%s" stop-opacity="%g"/>'
                    % (st[0], st[1], st[2] if len(st) > 2 else 1) for st in stops)
        self.defs.append('<linearGradient id="%s" x1="0" y1="0" x2="%g" y2="%g">%s'
                         '</linearGradient>' % (gid, x2, y2, s))
        return "url(#%s)" % gid

    def vgrad(self, top, bottom):
        return self.grad([(0, top), (1, bottom)])

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5):
        gid = self._id()
        s = "".join('<stop offset="%g" stop-color="%s" stop-opacity="%g"/>'
                    % (st[0], st[1], st[2] if len(st) > 2 else 1) for st in stops)
        self.defs.append('<radialGradient id="%s" cx="%g" cy="%g" r="%g">%s</radialGradient>'
                         % (gid, cx, cy, r, s))
        return "url(#%s)" % gid

    def blur(self, amount):
        gid = self._id()
        self.defs.append('<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%">'
                         '<feGaussianBlur stdDeviation="%g"/></filter>' % (gid, amount))
        return 'filter="url(#%s)"' % gid

    def add(self, s):
        self.body.append(s)

    def path(self, d, fill, extra=""):
        self.add('<path d="%s" fill="%s" %s/>' % (d, fill, extra))

    def write(self, name):
        os.makedirs(OUT, exist_ok=True)
        with open(os.path.join(OUT, name + ".svg"), "w") as f:
            f.write('<svg xmlns="http://www.w3.org/2000/svg" width="%g" height="%g" '
                    'viewBox="0 0 %g %g">\n' % (self.w, self.h, self.w, self.h))
            f.write("<defs>%s</defs>\n" % "".join(self.defs))
            f.write("\n".join(self.body))
            f.write("\n</svg>\n")


def stroke(w=3.0, color=NAVY, op=1.0):
    return ('stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"%s'
            % (color, w, "" if op >= 1 else ' stroke-opacity="%g"' % op))


def smooth(points):
    """An open Catmull-Rom curve through the points, as a path from its first point."""
    return "M %.1f %.1f " % points[0] + curve(points)


def curve(points):
    """The curve's commands after its first point, to continue a path."""
    d = ""
    for i in range(len(points) - 1):
        p0 = points[max(i - 1, 0)]
        p1, p2 = points[i], points[i + 1]
        p3 = points[min(i + 2, len(points) - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += "C %.1f %.1f %.1f %.1f %.1f %.1f " % (c1 + c2 + p2)
    return d


def ridge(rng, base, amp, n, wobble=0.5, x0=-20, x1=W + 20):
    """Points of a rolling skyline: n bumps of height about amp above base (y grows down)."""
    pts = []
    for i in range(n + 1):
        x = x0 + (x1 - x0) * i / n + (rng.uniform(-wobble, wobble) * (x1 - x0) / n
                                      if 0 < i < n else 0)
        y = base - amp * (0.55 + 0.45 * math.sin(i * 1.7 + rng.uniform(0, 6.28))) \
            * rng.uniform(0.7, 1.1)
        pts.append((x, y))
    return pts


def filled(points, bottom):
    """A closed shape: the curve, then straight down to the bottom edge."""
    return smooth(points) + "L %.1f %.1f L %.1f %.1f Z" % (points[-1][0], bottom, points[0][0],
                                                           bottom)


def poly(points):
    return "M " + " L ".join("%.1f %.1f" % p for p in points) + " Z"


def hill_band(s, pts, bottom, fill, w=3, op=1.0, sheen=None):
    d = filled(pts, bottom + 4)
    s.path(d, fill, stroke(w, NAVY, op))
    if sheen:
        # A lit rim just under the crest.
        rim = [(x, y + 5) for (x, y) in pts]
        s.add('<path d="%s" fill="none" %s/>' % (smooth(rim), stroke(4, sheen, 0.55)))


def mixc(a, b, t):
    """Mixes two #rrggbb colours."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02x%02x%02x" % tuple(int(round(x + (y - x) * t)) for x, y in zip(ca, cb))


def haze(c, t=0.45, toward="#dce8f6"):
    """The colour seen through air: towards the pale sky."""
    return mixc(c, toward, t)


# ---------------------------------------------------------------- small props

def round_tree(s, x, y, r, crown, trunk="#7a4a2a", op=1.0, w=3):
    s.add('<path d="M %.1f %.1f v %.1f" fill="none" %s/>' % (x, y, -r * 1.3, stroke(w + 3, NAVY,
                                                                                    op)))
    s.add('<path d="M %.1f %.1f v %.1f" fill="none" %s/>' % (x, y, -r * 1.3, stroke(w, trunk)))
    g = s.vgrad(*crown)
    cy = y - r * 1.55
    s.add('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" %s/>' % (x, cy, r, g, stroke(w, NAVY,
                                                                                       op)))
    s.add('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#ffffff" fill-opacity="0.28"/>'
          % (x - r * 0.35, cy - r * 0.35, r * 0.32))


def bush_tree(s, x, y, r, crown, trunk="#6a4026", op=1.0, w=3):
    """A tree with a crown of three puffs."""
    s.add('<path d="M %.1f %.1f v %.1f" fill="none" %s/>' % (x, y, -r * 1.4, stroke(w + 3, NAVY,
                                                                                    op)))
    s.add('<path d="M %.1f %.1f v %.1f" fill="none" %s/>' % (x, y, -r * 1.4, stroke(w, trunk)))
    g = s.vgrad(*crown)
    cy = y - r * 1.7
    puffs = [(x - r * 0.6, cy + r * 0.25, r * 0.7), (x + r * 0.6, cy + r * 0.25, r * 0.7),
             (x, cy - r * 0.2, r * 0.85)]
    for (px, py, pr) in puffs:
        s.add('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="none" %s/>' % (px, py, pr,
                                                                         stroke(w * 2, NAVY, op)))
    for (px, py, pr) in puffs:
        s.add('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (px, py, pr, g))
    s.add('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="#ffffff" fill-opacity="0.25"/>'
          % (x - r * 0.25, cy - r * 0.5, r * 0.35, r * 0.2))


def pine(s, x, y, h, fill, snow=True, op=1.0, w=2.5):
    s.add('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="#7a5236" %s/>'
          % (x - h * 0.05, y - h * 0.16, h * 0.1, h * 0.16, stroke(w * 0.6, NAVY, op)))
    for k in range(3):
        wd = h * (0.36 - k * 0.08)
        top = y - h * (0.42 + k * 0.2) - h * 0.1
        base = y - h * 0.12 - h * k * 0.22
        s.add('<path d="M %.1f %.1f L %.1f %.1f Q %.1f %.1f %.1f %.1f Z" fill="%s" %s/>'
              % (x, top, x + wd, base, x, base + h * 0.05, x - wd, base, fill,
                 stroke(w, NAVY, op)))
        if snow:
            s.add('<path d="M %.1f %.1f L %.1f %.1f Q %.1f %.1f %.1f %.1f Z" fill="#ffffff"/>'
                  % (x, top + 1, x + wd * 0.45, top + h * 0.12, x, top + h * 0.17, x - wd * 0.45,
                     top + h * 0.12))


def dead_tree(s, x, y, h, rng, color="#4c4052", op=1.0, w=3):
    # A crooked trunk with bare forked branches.
    lean = rng.uniform(-0.15, 0.15) * h
    d = "M %.1f %.1f Q %.1f %.1f %.1f %.1f" % (x, y, x + lean * 2, y - h * 0.5, x + lean,
                                               y - h)
    branches = []
    for k in range(4):
        t = 0.4 + k * 0.15
        bx = x + lean * t * 1.4
        by = y - h * t
        side = -1 if k % 2 else 1
        ex = bx + side * h * rng.uniform(0.2, 0.32)
        ey = by - h * rng.uniform(0.12, 0.25)
        branches.append("M %.1f %.1f Q %.1f %.1f %.1f %.1f" % (bx, by, (bx + ex) / 2,
                                                              by - h * 0.02, ex, ey))
        branches.append("M %.1f %.1f l %.1f %.1f" % ((bx + ex) / 2, by - h * 0.04,
                                                     side * h * 0.06, -h * 0.1))
    for d2, wd in [(d, w * 2.2)] + [(b, w) for b in branches]:
        s.add('<path d="%s" fill="none" %s/>' % (d2, stroke(wd + 2.5, NAVY, op)))
    for d2, wd in [(d, w * 2.2)] + [(b, w) for b in branches]:
        s.add('<path d="%s" fill="none" %s/>' % (d2, stroke(wd, color)))


def tuft(s, x, y, h, color, w=1.3):
    edge = mixc(color, "#1b2340", 0.55)
    s.add('<path d="M %.1f %.1f q 1 %.1f 3 %.1f q 0 %.1f 2.5 %.1f q 1 %.1f 3 %.1f q 0 %.1f 2.5 %.1f Z" '
          'fill="%s" %s/>'
          % (x - 5.5, y, -h * 0.5, -h * 0.9, h * 0.4, h * 0.45, -h * 0.7, -h * 1.2, h * 0.55,
             h * 1.2, color, stroke(w, edge)))


def flower(s, x, y, color, r=2.4):
    s.add('<path d="M %.1f %.1f v %.1f" %s fill="none"/>' % (x, y, -r * 3, stroke(1.6, "#3d7a2c")))
    for a in range(5):
        ang = a * 2 * math.pi / 5
        s.add('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" %s/>'
              % (x + r * math.cos(ang), y - r * 3.2 + r * math.sin(ang), r * 0.85, color,
                 stroke(0.9)))
    s.add('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#ffe066"/>' % (x, y - r * 3.2, r * 0.6))


def stone(s, x, y, r, fill, w=2.2):
    """A rounded boulder resting on the ground at (x, y)."""
    s.add('<path d="M %.1f %.1f Q %.1f %.1f %.1f %.1f Q %.1f %.1f %.1f %.1f Z" fill="%s" %s/>'
          % (x - r * 1.2, y, x - r * 1.1, y - r * 1.5, x, y - r * 1.4, x + r * 1.2, y - r * 1.3,
             x + r * 1.2, y, s.vgrad(mixc(fill, "#ffffff", 0.25), mixc(fill, NAVY, 0.2)),
             stroke(w)))
    s.add('<path d="M %.1f %.1f q %.1f %.1f %.1f %.1f" fill="none" %s/>'
          % (x - r * 0.6, y - r * 0.8, r * 0.3, -r * 0.4, r * 0.8, -r * 0.45,
             stroke(1.4, "#ffffff", 0.55)))


def mushroom(s, x, y, r, cap="#e0503a"):
    s.add('<path d="M %.1f %.1f v %.1f" fill="none" %s/>' % (x, y, -r * 1.2, stroke(r * 0.9 + 2.4)))
    s.add('<path d="M %.1f %.1f v %.1f" fill="none" %s/>' % (x, y, -r * 1.2, stroke(r * 0.9,
                                                                                 "#f4ead8")))
    s.add('<path d="M %.1f %.1f a %.1f %.1f 0 0 1 %.1f 0 Z" fill="%s" %s/>'
          % (x - r * 1.3, y - r * 1.1, r * 1.3, r * 1.1, r * 2.6, cap, stroke(2)))
    for dx in (-0.5, 0.35):
        s.add('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#ffffff" fill-opacity="0.85"/>'
              % (x + dx * r, y - r * 1.6, r * 0.22))


def reeds(s, x, y, h, rng, color="#6a7a3a", op=1.0):
    for k in range(4):
        dx = (k - 1.5) * 3
        top = (x + dx + rng.uniform(-3, 3), y - h * rng.uniform(0.7, 1.0))
        s.add('<path d="M %.1f %.1f Q %.1f %.1f %.1f %.1f" fill="none" %s/>'
              % (x + dx, y, x + dx, (y + top[1]) / 2, top[0], top[1], stroke(4.4, NAVY, op)))
        s.add('<path d="M %.1f %.1f Q %.1f %.1f %.1f %.1f" fill="none" %s/>'
              % (x + dx, y, x + dx, (y + top[1]) / 2, top[0], top[1], stroke(2, color)))
        if k % 2 == 0:
            s.add('<rect x="%.1f" y="%.1f" width="4" height="%.1f" rx="2" fill="#7a5034" %s/>'
                  % (top[0] - 2, top[1] - 2, h * 0.22, stroke(1.6, NAVY, op)))


def cactus(s, x, y, h, w=2.6, op=1.0):
    g = s.vgrad("#7cce62", "#3e8a3a")
    r = h * 0.12
    body = 'M %.1f %.1f v %.1f a %.1f %.1f 0 0 1 %.1f 0 v %.1f Z' % (x - r, y, -h + r, r, r, 2 * r,
                                                                    h - r)
    arms = ['M %.1f %.1f h %.1f v %.1f' % (x - r, y - h * 0.42, -r * 1.5, -h * 0.25),
            'M %.1f %.1f h %.1f v %.1f' % (x + r, y - h * 0.6, r * 1.4, -h * 0.2)]
    for d in arms:
        s.add('<path d="%s" fill="none" %s/>' % (d, stroke(r * 1.5 + w * 2, NAVY, op)))
        s.add('<path d="%s" fill="none" %s/>' % (d, stroke(r * 1.5, "#5cae4c")))
    s.path(body, g, stroke(w, NAVY, op))
    s.add('<path d="M %.1f %.1f v %.1f" fill="none" %s/>' % (x, y - 3, -h + r + 4,
                                                           stroke(1.2, "#2f6e2e", 0.7)))
    s.add('<path d="M %.1f %.1f v %.1f" fill="none" %s/>' % (x - r * 0.5, y - 3, -h + r + 6,
                                                           stroke(1.4, "#ffffff", 0.35)))


def crystal(s, x, y, h, lean, fill, w=2.4, op=1.0, glow=None):
    wd = h * 0.28
    pts = [(x - wd, y), (x - wd + lean * 0.6, y - h * 0.72), (x + lean, y - h),
           (x + wd + lean * 0.6, y - h * 0.72), (x + wd, y)]
    if glow:
        s.add('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s"/>'
              % (x + lean * 0.5, y - h * 0.5, h * 0.8, h * 0.8,
                 s.radial([(0, glow, 0.55), (0.5, glow, 0.2), (1, glow, 0)])))
    s.path(poly(pts), fill, stroke(w, NAVY, op))
    s.path(poly([(x - wd * 0.45, y - 1), (x - wd * 0.45 + lean * 0.6, y - h * 0.68),
                 (x + lean, y - h * 0.94), (x - wd * 0.05 + lean * 0.3, y - h * 0.5)]),
           "#ffffff", 'fill-opacity="0.42"')


def crack(s, x, y, rng, n=4, hot=True):
    pts = [(x, y)]
    for _ in range(n):
        x += rng.uniform(8, 16)
        y += rng.uniform(-4, 4)
        pts.append((x, y))
    d = "M " + " L ".join("%.1f %.1f" % p for p in pts)
    if hot:
        s.add('<path d="%s" fill="none" %s/>' % (d, stroke(9, "#ff6a1a", 0.35)))
        s.add('<path d="%s" fill="none" %s/>' % (d, stroke(4.5, "#ff8a2a")))
        s.add('<path d="%s" fill="none" %s/>' % (d, stroke(1.8, "#ffe27a")))
    else:
        s.add('<path d="%s" fill="none" %s/>' % (d, stroke(2, NAVY, 0.5)))


def leaf(s, x, y, rng, size=1.0):
    s.add('<path d="M %.1f %.1f q %.1f %.1f %.1f 0 q %.1f %.1f %.1f 0 Z" fill="%s" '
          'transform="rotate(%d %.1f %.1f)" %s/>'
          % (x - 4 * size, y, 4 * size, -4 * size, 8 * size, -4 * size, 4 * size, -8 * size,
             rng.choice(["#ff8a2a", "#e0552a", "#ffc048", "#c8402a"]), rng.randint(-60, 60), x,
             y, stroke(1.1)))


def spread(rng, n, x0=30, x1=W - 30):
    """n x positions across [x0, x1], one per equal slot, jittered within it."""
    step = (x1 - x0) / n
    xs = [x0 + step * (i + rng.uniform(0.15, 0.85)) for i in range(n)]
    rng.shuffle(xs)
    return xs


def pebbles(s, rng, n, y0, y1, fill, x0=20, x1=W - 20):
    for _ in range(n):
        x = rng.uniform(x0, x1)
        y = rng.uniform(y0, y1)
        r = rng.uniform(2.5, 5) * (0.6 + 0.6 * (y - y0) / max(1, y1 - y0))
        s.add('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s" %s/>'
              % (x, y, r * 1.4, r * 0.8, fill, stroke(1.4, NAVY, 0.8)))


# ---------------------------------------------------------------- the eight looks

# Each look: far hills, near hills, ground top and bottom, the ground's lip, and details.
LOOKS = [
    dict(name="sky meadows", far=("#bfe0a6", "#8fbf88"), near=("#9ee46a", "#4fa03c"),
         ground=("#8ed85c", "#3f8a34"), lip="#b6f07a", dirt=("#d8b88a", "#a88058")),
    dict(name="haunted marsh", far=("#8c8aa6", "#5e5c7a"), near=("#6e7a5a", "#3e4834"),
         ground=("#6f7c58", "#36402e"), lip="#8a9a68", dirt=("#6a5a58", "#443a3c")),
    dict(name="grasslands", far=("#a8d890", "#74ac6a"), near=("#bde66e", "#6aa83a"),
         ground=("#b2e066", "#5e9c34"), lip="#d2f28a", dirt=("#d8b07a", "#a47a4a")),
    dict(name="snowfields", far=("#e8f2fc", "#a8bcd8"), near=("#ffffff", "#c4d6ec"),
         ground=("#ffffff", "#b6cce6"), lip="#ffffff", dirt=("#a8c4e4", "#7a98c0")),
    dict(name="volcano", far=("#6e5664", "#45343e"), near=("#574450", "#2c2228"),
         ground=("#5a4650", "#241c22"), lip="#7a6270", dirt=("#3e2e36", "#1e1618")),
    dict(name="autumn forest", far=("#e0a878", "#b07450"), near=("#d69a52", "#94602e"),
         ground=("#c88a4a", "#7a4e2a"), lip="#e6aa58", dirt=("#a06e44", "#6e4628")),
    dict(name="desert", far=("#f4d0a0", "#d8a472"), near=("#ffe2a0", "#e6b46a"),
         ground=("#ffe6a6", "#e0a860"), lip="#fff0c4", dirt=("#e8b476", "#b8844a")),
    dict(name="crystal caves", far=("#7c68b2", "#4a3c80"), near=("#5e4c98", "#30265a"),
         ground=("#5c4a96", "#271e4a"), lip="#7e6ab8", dirt=("#3a2e66", "#20183c")),
]

L3_H = 190  # far band: world y -0.55 .. 1.35 (smoke and spires may rise high)
L2_H = 120  # near band: world y -0.62 .. 0.58
G_H = 145   # ground: world y -0.38 .. -1.83


def far_colours(env):
    look = LOOKS[env]
    sky = "#d6e6f6" if env not in (1, 4, 7) else "#b8b4cc"
    return haze(look["far"][0], 0.18, sky), haze(look["far"][1], 0.18, sky)


def layer3(env, v):
    rng = random.Random(1000 + env * 17 + v)
    s = Svg(W, L3_H)
    b = L3_H
    top, bottom = far_colours(env)
    fill = s.vgrad(top, bottom)
    soft = 0.32  # far outlines are faint
    if env == 0:
        # Floating islands drifting far off, over a bank of soft hills.
        hill_band(s, ridge(rng, b - 34, 26, 7), b, fill, 2, soft)
        for k in range(4 if v == 1 else 3):
            x = 90 + k * (620 / (3 if v == 1 else 2)) + rng.uniform(-30, 30)
            y = rng.uniform(40, 72)
            wd = rng.uniform(46, 70)
            rock = s.vgrad("#c8bcd8", "#9a8cb4")
            s.path("M %.1f %.1f q %.1f %.1f %.1f 0 q %.1f %.1f %.1f 0 Z"
                   % (x - wd / 2, y, wd * 0.45, wd * 0.7, wd * 0.6, wd * 0.15, -wd * 0.12,
                      wd * 0.4), rock, stroke(2, NAVY, soft))
            s.path("M %.1f %.1f q %.1f %.1f %.1f 0 z" % (x - wd / 2 - 2, y + 1, wd / 2 + 2, -12,
                                                          wd + 4), s.vgrad("#c6ecac", "#8cc47c"),
                   stroke(2, NAVY, soft))
            if k % 2 == 0:
                fall = rng.uniform(24, 36)
                s.add('<rect x="%.1f" y="%.1f" width="3" height="%.1f" rx="1.5" fill="%s"/>'
                      % (x + wd * 0.2 - 1.5, y + 2, fall,
                         s.grad([(0, "#ffffff", 0.85), (1, "#ffffff", 0)])))
            round_tree(s, x - wd * 0.15, y - 4, 6, ("#b8e49a", "#86b874"), op=soft, w=1.6)
    elif env == 1:
        # Misty hills, a crooked ruined tower and dead trees against the fog.
        hill_band(s, ridge(rng, b - 44, 30, 6), b, fill, 2, soft)
        tx = 560 if v == 1 else 220
        ty = b - 70
        tower = s.vgrad("#8a86a2", "#5e5a78")
        s.path("M %.1f %.1f l 6 -70 l -4 -6 l 28 0 l -4 6 l 8 70 Z" % (tx - 22, ty + 30), tower,
               stroke(2, NAVY, soft))
        s.path("M %.1f %.1f l 8 -10 l 8 8 l 8 -12 l 8 14 l 4 0 l 0 -4 l -40 0 Z"
               % (tx - 20, ty - 46), tower, stroke(2, NAVY, soft))
        s.add('<rect x="%.1f" y="%.1f" width="7" height="11" rx="3.5" fill="#e8f0a0"/>'
              % (tx - 3, ty - 20))
        for k in range(5):
            x = rng.uniform(40, 760)
            if abs(x - tx) < 60:
                continue
            dead_tree(s, x, b - 30 - rng.uniform(0, 14), rng.uniform(34, 50), rng, "#6e6a86",
                      soft, 1.8)
        for k in range(3):
            s.add('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="9" fill="#e6e2f2" '
                  'fill-opacity="0.45"/>' % (rng.uniform(60, 740), b - rng.uniform(18, 40),
                                             rng.uniform(80, 140)))
    elif env == 2:
        # Rolling far hills with a windmill, or a farmhouse among trees.
        hill_band(s, ridge(rng, b - 52, 36, 5), b, fill, 2, soft)
        hill_band(s, ridge(rng, b - 26, 18, 8), b, s.vgrad(*[haze(c, 0.15) for c in
                                                             LOOKS[2]["far"]]), 2, soft)
        if v == 1:
            x, y = 600, b - 62
            s.path("M %.1f %.1f l 8 -44 l 8 0 l 8 44 Z" % (x - 12, y + 20), s.vgrad("#f0e6d6",
                                                                                    "#c8b8a0"),
                   stroke(2, NAVY, soft))
            s.path("M %.1f %.1f l -6 -14 l 24 0 l -6 14 Z" % (x - 6, y - 22), "#c0706a",
                   stroke(2, NAVY, soft))
            for a in (20, 110, 200, 290):
                r = math.radians(a)
                s.add('<path d="M %.1f %.1f l %.1f %.1f" fill="none" %s/>'
                      % (x, y - 26, math.cos(r) * 30, math.sin(r) * 30, stroke(5, "#f6f0e6")))
            s.add('<circle cx="%.1f" cy="%.1f" r="3" fill="%s"/>' % (x, y - 26, NAVY))
        else:
            x, y = 210, b - 50
            s.path("M %.1f %.1f v -18 l 18 -14 l 18 14 v 18 Z" % (x - 18, y + 14), "#f4ecdc",
                   stroke(2, NAVY, soft))
            s.path("M %.1f %.1f l 22 -18 l 22 18 Z" % (x - 22, y - 3), "#c86a4e",
                   stroke(2, NAVY, soft))
            for dx in (-50, 44, 62):
                round_tree(s, x + dx, y + 14, 9, ("#9ccc80", "#6a9e5c"), op=soft, w=1.6)
        for _ in range(6):
            round_tree(s, rng.uniform(30, 770), b - rng.uniform(18, 30), rng.uniform(6, 9),
                       ("#a4d488", "#70a460"), op=soft, w=1.6)
    elif env == 3:
        # Snow mountains: one great peak, or a jagged range.
        peaks = [(120, 60), (300, 10), (520, 40), (700, 20)] if v == 1 else \
            [(90, 40), (250, 30), (420, 8), (600, 36), (760, 24)]
        for (px, py) in peaks:
            wd = rng.uniform(150, 210)
            pts = [(px - wd, b), (px - wd * 0.35, py + 40), (px - 8, py + 4), (px, py),
                   (px + 10, py + 6), (px + wd * 0.4, py + 46), (px + wd, b)]
            s.path(poly(pts), s.vgrad("#b6c8e4", "#8aa0c8"), stroke(2, NAVY, soft))
            cap = [(px - wd * 0.2, py + 26), (px - 8, py + 4), (px, py), (px + 10, py + 6),
                   (px + wd * 0.22, py + 28), (px + 10, py + 22), (px, py + 32),
                   (px - 12, py + 20)]
            s.path(poly(cap), "#ffffff", stroke(1.5, NAVY, soft * 0.6))
            s.path(poly([(px, py), (px + 10, py + 6), (px + wd * 0.4, py + 46),
                         (px + wd * 0.2, b), (px + 4, b)]), "#1b2340", 'fill-opacity="0.08"')
        hill_band(s, ridge(rng, b - 22, 12, 9), b, s.vgrad("#f4f8fe", "#c8d8ee"), 2, soft)
    elif env == 4:
        # The volcano with its glowing crater and smoke, or a range with lava falls.
        hill_band(s, ridge(rng, b - 30, 20, 7), b, fill, 2, soft)
        cones = [(420, 70, 230)] if v == 1 else [(200, 84, 160), (600, 76, 180)]
        for (cx, cy, wd) in cones:
            s.path("M %.1f %.1f L %.1f %.1f Q %.1f %.1f %.1f %.1f L %.1f %.1f Z"
                   % (cx - wd, b, cx - 22, cy, cx, cy + 6, cx + 22, cy, cx + wd, b),
                   s.vgrad("#7a5e6a", "#4a3842"), stroke(2, NAVY, soft + 0.1))
            s.add('<ellipse cx="%.1f" cy="%.1f" rx="24" ry="7" fill="%s"/>'
                  % (cx, cy + 2, s.radial([(0, "#ffe070"), (1, "#ff5a1a")])))
            for k in range(2):
                dx = (-1 if k == 0 else 1) * rng.uniform(6, 14)
                s.add('<path d="M %.1f %.1f q %.1f %.1f %.1f %.1f" fill="none" %s/>'
                      % (cx + dx, cy + 6, dx * 2, 30, dx * 5, rng.uniform(60, 90),
                         stroke(5, "#ff7a22", 0.9)))
            for k in range(3):
                s.add('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#8a7c88" fill-opacity="%g"/>'
                      % (cx + 8 + k * 13 + rng.uniform(-4, 4), cy - 12 - k * 14, 9 + k * 4,
                         0.55 - k * 0.12))
        s.add('<rect x="0" y="%d" width="%d" height="30" fill="%s"/>'
              % (b - 30, W, s.grad([(0, "#ff6a2a", 0), (1, "#ff6a2a", 0.35)])))
    elif env == 5:
        # A far autumn wood: one bumpy canopy of overlapping crowns over soft hills.
        hill_band(s, ridge(rng, b - 40, 24, 6), b, fill, 2, soft)
        n = 26 if v == 1 else 20
        crowns = []
        for k in range(n):
            x = -20 + k * (840 / (n - 1)) + rng.uniform(-8, 8)
            r = rng.uniform(18, 28)
            crowns.append((x, b - 30 - rng.uniform(0, 22) - r * 0.5, r))
        for (x, y, r) in crowns:
            s.add('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="none" %s/>'
                  % (x, y, r, stroke(4, NAVY, soft)))
        mass = s.vgrad("#d88a58", "#a85a42")
        for (x, y, r) in crowns:
            s.add('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (x, y, r, mass))
        # Patches of yellow and red in the canopy, and the shade between crowns.
        for k, (x, y, r) in enumerate(crowns):
            tone = ["#f0b860", "#c8503a", "#e89a50"][k % 3]
            s.add('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" fill-opacity="0.45"/>'
                  % (x + rng.uniform(-4, 4), y - r * 0.15, r * 0.62, tone))
        s.add('<rect x="-20" y="%d" width="840" height="%d" fill="%s"/>'
              % (b - 34, 34, s.vgrad(mixc(LOOKS[5]["far"][1], "#6a3a3a", 0.2),
                                     LOOKS[5]["far"][1])))
        for (x, y, r) in crowns[::3]:
            s.add('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#ffe0b0" fill-opacity="0.25"/>'
                  % (x - r * 0.3, y - r * 0.4, r * 0.3))
    elif env == 6:
        # Dunes under pyramids, or flat-topped mesas.
        hill_band(s, ridge(rng, b - 30, 22, 5), b, fill, 2, soft)
        if v == 1:
            for (px, h, wd) in [(260, 70, 80), (380, 50, 56), (640, 40, 46)]:
                s.path(poly([(px - wd, b - 24), (px, b - 24 - h), (px + wd, b - 24)]),
                       s.vgrad("#f4d8a6", "#d8aa72"), stroke(2, NAVY, soft))
                s.path(poly([(px, b - 24 - h), (px + wd, b - 24), (px + wd * 0.2, b - 24)]),
                       "#1b2340", 'fill-opacity="0.12"')
        else:
            for (mx, top, wd) in [(150, 58, 120), (560, 40, 160)]:
                pts = [(mx - wd, b), (mx - wd * 0.75, b - top + 6), (mx - wd * 0.7, b - top - 30),
                       (mx + wd * 0.6, b - top - 32), (mx + wd * 0.68, b - top + 4),
                       (mx + wd, b)]
                s.path(poly(pts), s.vgrad("#e8b488", "#c08460"), stroke(2, NAVY, soft))
                for k in range(3):
                    y = b - top - 20 + k * 16
                    s.add('<path d="M %.1f %.1f h %.1f" fill="none" %s/>'
                          % (mx - wd * 0.68, y, wd * 1.3, stroke(2, "#a86a4a", 0.5)))
        hill_band(s, ridge(rng, b - 14, 10, 6), b, s.vgrad("#fbe2b4", "#eec48a"), 2, soft)
    elif env == 7:
        # A vast cavern: rock pillars with crystal veins, or a stone arch.
        hill_band(s, ridge(rng, b - 40, 26, 6), b, fill, 2, soft)
        if v == 1:
            # Rock spires rising out of the cavern floor, crystals breaking from their sides.
            for px, top in ((120, 30), (400, 14), (690, 36)):
                wd = rng.uniform(44, 60)
                s.path("M %.1f %.1f Q %.1f %.1f %.1f %.1f Q %.1f %.1f %.1f %.1f "
                       "Q %.1f %.1f %.1f %.1f Q %.1f %.1f %.1f %.1f Z"
                       % (px - wd, b, px - wd * 0.45, b * 0.6, px - wd * 0.3, top + 30,
                          px - wd * 0.2, top, px + 4, top, px + wd * 0.25, top + 20,
                          px + wd * 0.35, top + 40, px + wd * 0.5, b * 0.6, px + wd, b),
                       s.vgrad("#6e5ca0", "#4e3e84"), stroke(2, NAVY, soft))
                crystal(s, px + 6, b - 40, 36, 4, s.vgrad("#f4d4ff", "#b070ec"), 1.6, soft,
                        glow="#d8a8ff")
                crystal(s, px - wd * 0.3, b - 80, 20, -6, s.vgrad("#c8f0ff", "#4aa8e8"), 1.4,
                        soft)
        else:
            for px, ph, ln in [(90, 120, -8), (300, 150, 6), (520, 110, -4), (720, 140, 8)]:
                crystal(s, px, b - 20, ph, ln, s.vgrad("#b08ae8", "#6a4cb4"), 2, soft)
        for _ in range(7):
            crystal(s, rng.uniform(30, 770), b - rng.uniform(20, 34), rng.uniform(18, 34),
                    rng.uniform(-5, 5), s.vgrad("#e8c4ff", "#9a5ae0"), 1.6, soft,
                    glow="#d8a8ff" if rng.random() < 0.5 else None)
    s.write("layer3_%d_%d" % (env, v))


def layer2(env, v):
    rng = random.Random(2000 + env * 13 + v)
    s = Svg(W, L2_H)
    b = L2_H
    look = LOOKS[env]
    fill = s.vgrad(*look["near"])
    sheen = look["lip"]
    if env == 0:
        pts = ridge(rng, b - 40, 28, 5 if v == 1 else 7)
        hill_band(s, pts, b, fill, 3, 1, sheen)
        for x in spread(rng, 4 if v == 1 else 6):
            bush_tree(s, x, b - rng.uniform(12, 26), rng.uniform(11, 15), ("#8ed86a", "#3f9a3c"))
        for _ in range(10):
            flower(s, rng.uniform(20, 780), b - rng.uniform(4, 18),
                   rng.choice(["#ff8fb8", "#ffffff", "#b48cff", "#ffd24a"]), 2.2)
    elif env == 1:
        hill_band(s, ridge(rng, b - 30, 18, 6), b, fill, 3, 1, sheen)
        for x in spread(rng, 3 if v == 1 else 4):
            dead_tree(s, x, b - rng.uniform(12, 20), rng.uniform(56, 76), rng)
        for _ in range(5):
            reeds(s, rng.uniform(20, 780), b - rng.uniform(4, 12), rng.uniform(22, 30), rng)
        # Will-o'-the-wisps.
        for _ in range(4):
            x, y = rng.uniform(60, 740), rng.uniform(30, 70)
            s.add('<circle cx="%.1f" cy="%.1f" r="9" fill="%s"/>'
                  % (x, y, s.radial([(0, "#d6ff9a", 0.9), (1, "#a6ff6a", 0)])))
            s.add('<circle cx="%.1f" cy="%.1f" r="2.4" fill="#f4ffd8"/>' % (x, y))
    elif env == 2:
        hill_band(s, ridge(rng, b - 34, 20, 6), b, fill, 3, 1, sheen)
        # A wooden fence along the hill, and round hedges.
        if v == 1:
            y = b - 22
            for k in range(12):
                x = 60 + k * 24
                s.add('<rect x="%.1f" y="%.1f" width="6" height="24" rx="2" fill="#c89a66" %s/>'
                      % (x, y - 20, stroke(2)))
            s.add('<path d="M 56 %.1f h 274 M 56 %.1f h 274" fill="none" %s/>'
                  % (y - 14, y - 6, stroke(6)))
            s.add('<path d="M 56 %.1f h 274 M 56 %.1f h 274" fill="none" %s/>'
                  % (y - 14, y - 6, stroke(3, "#d8aa74")))
        for x in spread(rng, 5):
            r = rng.uniform(14, 20)
            y = b - rng.uniform(10, 24)
            s.path("M %.1f %.1f a %.1f %.1f 0 0 1 %.1f 0 Z" % (x - r, y, r, r * 0.9, r * 2),
                   s.vgrad("#8acc50", "#4a8a2e"), stroke(3))
        for x in spread(rng, 3):
            bush_tree(s, x, b - rng.uniform(14, 24), rng.uniform(12, 16),
                      ("#9ad860", "#4c9434"))
    elif env == 3:
        hill_band(s, ridge(rng, b - 34, 22, 5), b, fill, 3, 1, "#e6f2ff")
        for x in spread(rng, 7 if v == 1 else 5):
            pine(s, x, b - rng.uniform(10, 24), rng.uniform(52, 74),
                 s.vgrad("#4a9c72", "#245a48"))
        for x in spread(rng, 4):
            s.add('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="7" fill="#ffffff" %s/>'
                  % (x, b - 8, rng.uniform(20, 34), stroke(2.4)))
    elif env == 4:
        # Jagged black rock with glowing seams.
        pts = []
        n = 16 if v == 1 else 12
        for i in range(n + 1):
            x = -20 + 840 * i / n
            y = b - (rng.uniform(40, 78) if i % 2 else rng.uniform(16, 34))
            pts.append((x, y))
        s.path(poly(pts + [(820, b + 4), (-20, b + 4)]), fill, stroke(3))
        for i in range(1, n, 2):
            x, y = pts[i]
            s.add('<path d="M %.1f %.1f l %.1f %.1f" fill="none" %s/>'
                  % (x, y + 2, rng.uniform(-10, 10), 24, stroke(3, "#8a6a76", 0.7)))
        for _ in range(4):
            crack(s, rng.uniform(20, 700), b - rng.uniform(6, 20), rng, 3)
    elif env == 5:
        hill_band(s, ridge(rng, b - 30, 18, 6), b, fill, 3, 1, sheen)
        crowns = [("#ffa640", "#d2561e"), ("#f0603a", "#b02e24"), ("#ffd05a", "#d89a28")]
        for x in spread(rng, 6 if v == 1 else 8):
            f = bush_tree if rng.random() < 0.5 else round_tree
            f(s, x, b - rng.uniform(10, 22), rng.uniform(12, 17), rng.choice(crowns))
        for _ in range(6):
            mushroom(s, rng.uniform(20, 780), b - rng.uniform(2, 8), rng.uniform(3.5, 5))
    elif env == 6:
        pts = ridge(rng, b - 36, 26, 4)
        hill_band(s, pts, b, fill, 3, 1, "#fff4d0")
        for x in spread(rng, 3 if v == 1 else 4):
            cactus(s, x, b - rng.uniform(8, 18), rng.uniform(40, 56))
        for _ in range(4):
            stone(s, rng.uniform(20, 780), b - rng.uniform(2, 8), rng.uniform(7, 12), "#d49a6a")
    elif env == 7:
        # Stalagmites and crystal clusters.
        hill_band(s, ridge(rng, b - 22, 14, 7), b, fill, 3, 1, sheen)
        for x in spread(rng, 6 if v == 1 else 8):
            h = rng.uniform(40, 80)
            s.path("M %.1f %.1f Q %.1f %.1f %.1f %.1f Q %.1f %.1f %.1f %.1f Z"
                   % (x - h * 0.22, b - 8, x - h * 0.08, b - h * 0.5, x, b - h, x + h * 0.08,
                      b - h * 0.5, x + h * 0.22, b - 8), s.vgrad("#6e5ca8", "#3a2e6a"),
                   stroke(3))
        cols = [("#f4d4ff", "#a860ec"), ("#c8f0ff", "#4aa8e8"), ("#ffd0ec", "#e060b0")]
        for x in spread(rng, 5):
            c = rng.choice(cols)
            for k, (dx, h, ln) in enumerate([(-10, 26, -6), (0, 40, 2), (11, 22, 6)]):
                crystal(s, x + dx, b - 8, h * rng.uniform(0.8, 1.2), ln, s.vgrad(*c),
                        glow="#d8a8ff" if k == 1 else None)
    s.write("layer2_%d_%d" % (env, v))


def ground(env, v):
    rng = random.Random(3000 + env * 11 + v)
    s = Svg(W, G_H)
    look = LOOKS[env]
    h = G_H
    # The far edge undulates gently; the fighters stand about 27 units below it.
    lip_pts = [(x, 8 + 4 * math.sin(x / 70 + v * 2 + env) + rng.uniform(-1, 1))
               for x in range(-20, W + 41, 40)]
    body = filled(lip_pts, h + 4)
    s.path(body, s.grad([(0, look["ground"][0]), (0.35, mixc(*look["ground"], 0.35)),
                         (1, look["ground"][1])]), stroke(3.5))
    # A bright rim on the far edge.
    s.add('<path d="%s" fill="none" %s/>' % (smooth([(x, y + 4) for x, y in lip_pts]),
                                            stroke(4, look["lip"], 0.8)))
    # Soft bands of shade towards the viewer.
    for k, y in enumerate((52, 92)):
        s.add('<path d="%s" fill="none" %s/>'
              % (smooth([(x, y + 6 * math.sin(x / 90 + k + v)) for x in range(-20, W + 41, 60)]),
                 stroke(10 + k * 6, "#1b2340", 0.05 + k * 0.02)))
    if env == 0:
        for _ in range(26):
            tuft(s, rng.uniform(10, 790), rng.uniform(20, 130), rng.uniform(6, 11),
                 rng.choice(["#6cc84a", "#58b040", "#86d85a"]))
        for _ in range(14 if v == 1 else 20):
            flower(s, rng.uniform(10, 790), rng.uniform(22, 130),
                   rng.choice(["#ff8fb8", "#ffffff", "#b48cff", "#ffd24a"]), rng.uniform(2, 3))
        for _ in range(3):
            stone(s, rng.uniform(30, 770), rng.uniform(40, 120), rng.uniform(6, 10), "#c8c0d8")
    elif env == 1:
        for _ in range(3 if v == 1 else 4):
            x, y = rng.uniform(40, 760), rng.uniform(36, 120)
            rx = rng.uniform(36, 60)
            s.add('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s" %s/>'
                  % (x, y, rx, rx * 0.22, s.vgrad("#3a4a58", "#5a6e78"), stroke(2.5)))
            s.add('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="2" fill="#c8dce8" '
                  'fill-opacity="0.6"/>' % (x - rx * 0.2, y - rx * 0.06, rx * 0.4))
        for _ in range(5):
            reeds(s, rng.uniform(20, 780), rng.uniform(30, 130), rng.uniform(20, 30), rng)
        for _ in range(6):
            mushroom(s, rng.uniform(20, 780), rng.uniform(24, 130), rng.uniform(3.5, 5.5),
                     rng.choice(["#8a5ac8", "#5ab8a0", "#c8c05a"]))
        for _ in range(14):
            tuft(s, rng.uniform(10, 790), rng.uniform(20, 130), rng.uniform(6, 10), "#7a8a54")
    elif env == 2:
        if v == 2:
            # A worn dirt track across the field.
            s.path(smooth([(-20, 70), (200, 60), (400, 76), (600, 62), (820, 72)])
                   + "L 820 96 " + curve([(820, 96), (600, 86), (400, 100), (200, 86),
                                          (-20, 96)]) + "Z",
                   s.vgrad(*look["dirt"]), stroke(2.5, NAVY, 0.7))
        for _ in range(34):
            tuft(s, rng.uniform(10, 790), rng.uniform(18, 134), rng.uniform(7, 13),
                 rng.choice(["#86c84c", "#6aae3a", "#a0d85a"]))
        for _ in range(8):
            flower(s, rng.uniform(10, 790), rng.uniform(22, 130),
                   rng.choice(["#ffffff", "#ffd24a"]), 2)
    elif env == 3:
        for _ in range(3 if v == 1 else 2):
            x, y = rng.uniform(60, 740), rng.uniform(44, 116)
            rx = rng.uniform(40, 70)
            s.add('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s" %s/>'
                  % (x, y, rx, rx * 0.2, s.vgrad("#bfe6ff", "#8cc4ec"), stroke(2.4)))
            s.add('<path d="M %.1f %.1f l 14 -4 M %.1f %.1f l 8 -2" fill="none" %s/>'
                  % (x - rx * 0.5, y, x + rx * 0.1, y + 3, stroke(2, "#ffffff", 0.9)))
        for _ in range(16):
            x, y = rng.uniform(10, 790), rng.uniform(22, 136)
            s.add('<path d="M %.1f %.1f q %.1f -8 %.1f 0" fill="none" %s/>'
                  % (x, y, rng.uniform(8, 14), rng.uniform(16, 28), stroke(2, "#9ab4d6", 0.6)))
        pebbles(s, rng, 6, 30, 130, "#8a9ab4")
    elif env == 4:
        for _ in range(7 if v == 1 else 9):
            crack(s, rng.uniform(-10, 720), rng.uniform(26, 130), rng, rng.randint(3, 6))
        for _ in range(5):
            x, y = rng.uniform(30, 770), rng.uniform(30, 126)
            s.add('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s"/>'
                  % (x, y, 18, 5, s.radial([(0, "#ff8a2a", 0.5), (1, "#ff5a1a", 0)])))
        pebbles(s, rng, 10, 24, 132, "#3a2c34")
    elif env == 5:
        for _ in range(60 if v == 1 else 80):
            leaf(s, rng.uniform(10, 790), rng.uniform(18, 136), rng, rng.uniform(0.9, 1.4))
        for _ in range(6):
            mushroom(s, rng.uniform(20, 780), rng.uniform(26, 130), rng.uniform(4, 6))
        for _ in range(10):
            tuft(s, rng.uniform(10, 790), rng.uniform(20, 130), rng.uniform(6, 9), "#a8a04a")
    elif env == 6:
        for k in range(9):
            y = 24 + k * 13 + rng.uniform(-3, 3)
            s.add('<path d="%s" fill="none" %s/>'
                  % (smooth([(x, y + 4 * math.sin(x / 40 + k * 1.3))
                             for x in range(-20, W + 41, 40)]), stroke(2, "#c8904e", 0.45)))
        for _ in range(4):
            stone(s, rng.uniform(30, 770), rng.uniform(40, 126), rng.uniform(6, 11), "#d8a06e")
        if v == 2:
            # A sun-bleached skull half in the sand.
            x, y = rng.choice([110, 690]), 112
            s.path("M %.1f %.1f a 14 12 0 1 1 28 0 l -4 8 h -20 Z" % (x - 14, y), "#f8f0e0",
                   stroke(2.4))
            for dx in (-6, 6):
                s.add('<circle cx="%.1f" cy="%.1f" r="3.4" fill="%s"/>' % (x + dx, y - 2, NAVY))
    elif env == 7:
        for _ in range(6 if v == 1 else 8):
            x, y = rng.uniform(20, 780), rng.uniform(26, 134)
            c = rng.choice([("#f4d4ff", "#a860ec"), ("#c8f0ff", "#4aa8e8"),
                            ("#ffd0ec", "#e060b0")])
            sc = 0.6 + 0.6 * (y / 134)
            for dx, hh, ln in [(-7, 18, -4), (0, 28, 1), (8, 15, 5)]:
                crystal(s, x + dx * sc, y, hh * sc, ln * sc, s.vgrad(*c), 2,
                        glow="#c898ff" if dx == 0 else None)
        pebbles(s, rng, 10, 24, 134, "#463a78")
        for _ in range(20):
            s.add('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#e8d0ff" fill-opacity="0.7"/>'
                  % (rng.uniform(0, 800), rng.uniform(20, 140), rng.uniform(0.8, 1.8)))
    s.write("ground_%d_%d" % (env, v))


# ---------------------------------------------------------------- the carpet

CARPET_W, CARPET_H = 420, 60
# The patch under the fighters, by look: its fill, rim, and what lies on it.
PATCHES = [
    ("#e8d6a8", "#c2a472", "stones"),   # 0 a ring of pale flagstones
    ("#6a5a52", "#463a38", "planks"),   # 1 a boardwalk over the bog
    ("#d8b07a", "#a47a4a", "dirt"),     # 2 a trodden dirt patch
    ("#d6ecff", "#9cc0e6", "ice"),      # 3 packed, shining ice
    ("#3e3038", "#201820", "basalt"),   # 4 cooled basalt slabs
    ("#b07a48", "#7a4e2a", "dirt"),     # 5 earth under the leaves
    ("#f0c88a", "#c8945a", "tiles"),    # 6 sandstone tiles
    ("#46387a", "#2a2052", "rune"),     # 7 a glowing rune circle
]
# The boss rug's border colour, by look, so it matches its world.
BOSS_TRIM = ["#3a8ad8", "#6ac05a", "#e0a030", "#4ab8e8", "#ff7a22", "#e0552a", "#2a9a8a",
             "#c070f0"]


def carpet(env):
    rng = random.Random(4000 + env)
    fill, rim, kind = PATCHES[env]
    s = Svg(CARPET_W, CARPET_H)
    cx, cy, rx, ry = CARPET_W / 2, CARPET_H / 2 + 2, CARPET_W / 2 - 8, CARPET_H / 2 - 8
    s.add('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#1b2340" fill-opacity="0.18"/>'
          % (cx, cy + 5, rx, ry))
    s.add('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" %s/>'
          % (cx, cy, rx, ry, s.vgrad(fill, rim), stroke(3, NAVY, 0.8)))
    # What lies on the patch stays inside its rim.
    s.defs.append('<clipPath id="patch"><ellipse cx="%g" cy="%g" rx="%g" ry="%g"/></clipPath>'
                  % (cx, cy, rx - 1.5, ry - 1.5))
    first = len(s.body)
    if kind == "stones":
        for row, (dy, n) in enumerate([(-0.42, 6), (0.42, 7)]):
            for k in range(n):
                t = (k + 0.5) / n * 2 - 1  # -1 .. 1 across the patch
                half = math.sqrt(max(0.0, 1 - dy * dy)) * 0.86
                x = cx + t * rx * half
                y = cy + dy * ry
                s.add('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="#f4ead0" %s/>'
                      % (x, y, 20 - row * 2, 6, stroke(2, NAVY, 0.6)))
    elif kind == "planks":
        for k in range(-9, 10):
            x = cx + k * 24
            s.add('<path d="M %.1f %.1f l -4 %.1f" fill="none" %s/>'
                  % (x, cy - ry * 0.9, ry * 1.8, stroke(2.4, NAVY, 0.55)))
        s.add('<path d="M %g %g h %g" fill="none" %s/>' % (cx - rx * 0.8, cy, rx * 1.6,
                                                         stroke(1.6, "#8a7a6a", 0.8)))
    elif kind == "dirt":
        pebbles(s, rng, 12, cy - ry * 0.6, cy + ry * 0.6, "#c49a6a", cx - rx * 0.8, cx + rx * 0.8)
    elif kind == "ice":
        for _ in range(5):
            x = rng.uniform(cx - rx * 0.7, cx + rx * 0.5)
            y = rng.uniform(cy - ry * 0.4, cy + ry * 0.4)
            s.add('<path d="M %.1f %.1f l 30 -6 M %.1f %.1f l 14 -3" fill="none" %s/>'
                  % (x, y, x + 8, y + 5, stroke(2, "#ffffff", 0.9)))
    elif kind == "basalt":
        for k in range(-3, 4):
            x = cx + k * 62
            s.add('<path d="M %.1f %.1f l 10 %.1f" fill="none" %s/>'
                  % (x, cy - ry * 0.9, ry * 1.8, stroke(2.4, "#120c10", 0.8)))
        crack(s, cx - 120, cy + 4, rng, 5)
    elif kind == "tiles":
        for k in range(-4, 5):
            x = cx + k * 48
            s.add('<path d="M %.1f %.1f l %.1f %.1f" fill="none" %s/>'
                  % (x, cy - ry * 0.92, k * 4, ry * 1.84, stroke(2, "#a87648", 0.8)))
        s.add('<path d="M %g %g h %g" fill="none" %s/>' % (cx - rx * 0.96, cy, rx * 1.92,
                                                         stroke(2, "#a87648", 0.8)))
    elif kind == "rune":
        for k, sc in enumerate((0.8, 0.6)):
            s.add('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="none" %s/>'
                  % (cx, cy, rx * sc, ry * sc, stroke(3 - k, "#d8a8ff", 0.9)))
        for k in range(10):
            a = 2 * math.pi * k / 10
            x, y = cx + math.cos(a) * rx * 0.7, cy + math.sin(a) * ry * 0.7
            s.add('<path d="M %.1f %.1f l 4 -5 l 4 5 l -4 5 Z" fill="#f0d8ff"/>' % (x - 4, y))
    s.body[first:] = ['<g clip-path="url(#patch)">'] + s.body[first:] + ["</g>"]
    # The rim again over the clipped pieces, so their ends tuck under it.
    s.add('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="none" %s/>'
          % (cx, cy, rx, ry, stroke(3, NAVY, 0.8)))
    s.write("carpet_%d" % env)

    # The boss rug: a long red runner with a world-coloured border, fringe and an emblem.
    s = Svg(CARPET_W, CARPET_H)
    trim = BOSS_TRIM[env]
    top_y, bot_y = 12, CARPET_H - 10
    inset = 34  # the far edge is narrower: the rug lies flat on the ground
    outer = [(inset, top_y), (CARPET_W - inset, top_y), (CARPET_W - 8, bot_y), (8, bot_y)]
    s.path(poly([(x, y + 5) for x, y in outer]), "#1b2340", 'fill-opacity="0.2"')
    # Fringe on both short ends.
    for k in range(9):
        t = (k + 0.5) / 9
        for side in (0, 1):
            x0 = inset + (8 - inset) * t if side == 0 else CARPET_W - inset + (inset - 8) * t
            y0 = top_y + (bot_y - top_y) * t
            dx = -10 if side == 0 else 10
            s.add('<path d="M %.1f %.1f l %d 0" fill="none" %s/>' % (x0, y0, dx,
                                                                     stroke(4.5, NAVY)))
            s.add('<path d="M %.1f %.1f l %d 0" fill="none" %s/>' % (x0, y0, dx,
                                                                     stroke(2.2, "#ffd86a")))
    s.path(poly(outer), trim, stroke(3.5))
    inner = [(inset + 12, top_y + 7), (CARPET_W - inset - 12, top_y + 7),
             (CARPET_W - 22, bot_y - 7), (22, bot_y - 7)]
    s.path(poly(inner), s.vgrad("#d0343a", "#8a1a2a"), stroke(2, NAVY, 0.7))
    gold = [(inset + 18, top_y + 11), (CARPET_W - inset - 18, top_y + 11),
            (CARPET_W - 30, bot_y - 11), (30, bot_y - 11)]
    s.add('<path d="%s" fill="none" %s stroke-dasharray="10 6"/>' % (poly(gold),
                                                                    stroke(2.2, "#ffd86a")))
    ey = (top_y + bot_y) / 2
    s.path("M %g %g l 36 -14 l 36 14 l -36 14 Z" % (CARPET_W / 2 - 36, ey), "#ffd86a",
           stroke(2.4))
    s.path("M %g %g l 20 -8 l 20 8 l -20 8 Z" % (CARPET_W / 2 - 20, ey), trim, stroke(1.6))
    for dx in (-120, 120):
        s.path("M %g %g l 14 -6 l 14 6 l -14 6 Z" % (CARPET_W / 2 + dx - 14, ey), "#ffd86a",
               stroke(1.8))
    s.write("carpet_%d_boss" % env)


# ---------------------------------------------------------------- clouds and sky

def cloud_shape(s, x, y, wd, rng, op=1.0):
    n = rng.randint(3, 5)
    puffs = []
    for k in range(n):
        t = (k + 0.5) / n
        r = wd * (0.16 + 0.12 * math.sin(t * math.pi)) * rng.uniform(0.85, 1.1)
        puffs.append((x - wd / 2 + wd * t, y - r * 0.55, r))
    base = '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f"' % (
        x - wd / 2, y - wd * 0.1, wd, wd * 0.16, wd * 0.08)
    shapes = [base] + ['<circle cx="%.1f" cy="%.1f" r="%.1f"' % p for p in puffs]
    for sh in shapes:
        s.add('%s fill="none" %s/>' % (sh, stroke(4, NAVY, 0.3 * op)))
    fill = s.vgrad("#ffffff", "#dfe8f4")
    for sh in shapes:
        s.add('%s fill="%s" fill-opacity="%g"/>' % (sh, fill, op))
    cx, cy, r = max(puffs, key=lambda p: p[2])
    s.add('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="#ffffff" fill-opacity="0.8"/>'
          % (cx - r * 0.3, cy - r * 0.35, r * 0.4, r * 0.22))


def clouds(v):
    rng = random.Random(5000 + v)
    s = Svg(W, 120)
    spots = [(40, 74, 60), (170, 40, 86), (330, 84, 50), (470, 56, 70), (620, 30, 90),
             (760, 80, 56)] \
        if v == 1 else [(80, 50, 90), (250, 86, 54), (400, 36, 66), (560, 70, 80), (720, 44, 70)]
    # Far wisps first, then the clouds.
    for _ in range(5):
        x, y = rng.uniform(20, 780), rng.uniform(20, 100)
        s.add('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="4" fill="#ffffff" fill-opacity="0.45"/>'
              % (x, y, rng.uniform(30, 60)))
    for (x, y, wd) in spots:
        cloud_shape(s, x, y + 20, wd, rng)
    s.write("clouds_%d" % v)


def sky():
    # The upper colour of the sky, fading out low, over a plain fill of the lower colour.
    s = Svg(4, 360)
    s.add('<rect width="4" height="360" fill="%s"/>'
          % s.grad([(0, "#ffffff", 1), (0.45, "#ffffff", 0.7), (0.8, "#ffffff", 0.1),
                    (1, "#ffffff", 0)]))
    s.write("sky_fade")
    # Day: a bright haze low over the horizon and thin high streaks.
    s = Svg(400, 180)
    s.add('<rect y="70" width="400" height="60" fill="%s"/>'
          % s.grad([(0, "#ffffff", 0), (0.7, "#ffffff", 0.55), (1, "#ffffff", 0)]))
    for (x, y, wd) in [(80, 28, 70), (260, 18, 90), (330, 40, 50)]:
        s.add('<ellipse cx="%g" cy="%g" rx="%g" ry="2.2" fill="#ffffff" fill-opacity="0.5"/>'
              % (x, y, wd))
    s.write("sky_day")
    # Night: stars of three sizes, thinning towards the horizon, and a faint band.
    rng = random.Random(77)
    s = Svg(400, 180)
    s.add('<path d="M -10 130 Q 200 20 410 70 L 410 100 Q 200 50 -10 160 Z" fill="#ffffff" '
          'fill-opacity="0.08"/>')
    for _ in range(120):
        x, y = rng.uniform(0, 400), rng.uniform(0, 120) ** 1.0
        r = rng.choice([0.4, 0.5, 0.6, 0.8])
        s.add('<circle cx="%.1f" cy="%.1f" r="%g" fill="#ffffff" fill-opacity="%.2f"/>'
              % (x, y, r, rng.uniform(0.5, 1.0) * (1 - y / 160)))
    for _ in range(9):
        x, y = rng.uniform(10, 390), rng.uniform(6, 90)
        s.add('<path d="M %.1f %.1f l 1 -3.5 l 1 3.5 l 3.5 1 l -3.5 1 l -1 3.5 l -1 -3.5 '
              'l -3.5 -1 Z" fill="#ffffff"/>' % (x - 1, y))
    s.write("sky_stars")
    # Aurora: the stars with green and teal ribbons hanging over them.
    for k, (col, y0, amp) in enumerate([("#7affc0", 40, 16), ("#5ad8ff", 56, 12),
                                        ("#c08aff", 30, 10)]):
        pts = [(x, y0 + amp * math.sin(x / 55 + k * 2)) for x in range(-20, 441, 40)]
        lower = [(x, y + 26 + 6 * math.sin(x / 30 + k)) for x, y in reversed(pts)]
        d = smooth(pts) + "L %.1f %.1f " % lower[0] + curve(lower) + "Z"
        s.add('<path d="%s" fill="%s" %s/>'
              % (d, s.grad([(0, col, 0.0), (0.3, col, 0.55), (1, col, 0)]), s.blur(2.5)))
    s.write("sky_aurora")


def lights():
    # 6.4 x 2.8 world units centred at (0, 0.45), so every glow fades out inside the canvas:
    # sun, low sun, moon, haze.
    lw, lh = 640, 280
    # 0 day: a warm sun high on the right with a broad halo.
    s = Svg(lw, lh)
    x, y = 450, 85
    s.add('<circle cx="%g" cy="%g" r="120" fill="%s"/>'
          % (x, y, s.radial([(0, "#fff8d0", 0.8), (0.35, "#fff4c0", 0.3), (1, "#fff4c0", 0)])))
    s.add('<circle cx="%g" cy="%g" r="24" fill="%s" %s/>'
          % (x, y, s.vgrad("#fffbe6", "#ffe58a"), stroke(2.5, "#f0b040", 0.6)))
    s.write("light_0")
    # 1 dusk: a big low sun sinking behind the hills, its glow spread along the horizon.
    s = Svg(lw, lh)
    x, y = 400, 170
    s.add('<ellipse cx="%g" cy="%g" rx="230" ry="105" fill="%s"/>'
          % (x, y, s.radial([(0, "#ffc070", 0.85), (0.45, "#ff9a60", 0.3), (1, "#ff9a60", 0)])))
    s.add('<circle cx="%g" cy="%g" r="40" fill="%s" %s/>'
          % (x, y, s.vgrad("#fff0b0", "#ff8a4a"), stroke(2.5, "#e0603a", 0.5)))
    for k in range(3):
        s.add('<rect x="%g" y="%g" width="%g" height="3" rx="1.5" fill="#ff7a4a" '
              'fill-opacity="0.5"/>' % (x - 52 + k * 6, y + 8 + k * 9, 104 - k * 12))
    s.write("light_1")
    # 2 night: a crescent moon with a cold halo, on the left.
    s = Svg(lw, lh)
    x, y = 200, 85
    s.add('<circle cx="%g" cy="%g" r="110" fill="%s"/>'
          % (x, y, s.radial([(0, "#dfe8ff", 0.45), (0.4, "#b8c8ff", 0.15), (1, "#b8c8ff", 0)])))
    s.add('<path d="M %g %g a 24 24 0 1 0 22 33 a 19 19 0 1 1 -22 -33 Z" fill="%s" %s/>'
          % (x - 2, y - 24, s.vgrad("#ffffff", "#dfe6ff"), stroke(2.5, NAVY, 0.55)))
    for (dx, dy, r) in [(-8, 4, 2.5), (-2, 14, 1.8)]:
        s.add('<circle cx="%g" cy="%g" r="%g" fill="#c8d2f0"/>' % (x + dx, y + dy, r))
    s.write("light_2")
    # 3 overcast: no sun, a pale bright patch in the cloud.
    s = Svg(lw, lh)
    s.add('<ellipse cx="420" cy="90" rx="180" ry="80" fill="%s"/>'
          % s.radial([(0, "#ffffff", 0.45), (1, "#ffffff", 0)]))
    s.write("light_3")


def fg_lights():
    # Stretched over the lower part of the backdrop, from y = 0.2 down to its bottom edge
    # (8 x 2 world units); they only shade, so they are drawn small.
    fw, fh = 80, 20
    looks = [
        # light: (colour, opacity above the ground, at the ground line, at the bottom)
        ("#fff2c0", 0.0, 0.0, 0.06),
        ("#ff8a5a", 0.0, 0.12, 0.22),
        ("#101840", 0.0, 0.3, 0.45),
        ("#8a94a4", 0.0, 0.1, 0.18),
    ]
    for n, (col, a0, a1, a2) in enumerate(looks):
        s = Svg(fw, fh)
        s.add('<rect width="%d" height="%d" fill="%s"/>'
              % (fw, fh, s.grad([(0, col, a0), (0.1, col, a0), (0.32, col, a1), (1, col, a2)])))
        # A soft vignette at the sides.
        s.add('<rect width="%d" height="%d" fill="%s"/>'
              % (fw, fh, s.grad([(0, col, a2 * 0.8), (0.25, col, 0), (0.75, col, 0),
                                 (1, col, a2 * 0.8)], x2=1, y2=0)))
        s.write("fglight_%d" % n)


def particles():
    # Small sprites for the weathers, 0.2 world units; the emitters size and fade them.
    s = Svg(20, 20)  # a grass seed: a fluffy head on a short stem
    s.add('<path d="M 4 16 L 10 10" fill="none" %s/>' % stroke(1.6, "#7aa83a"))
    for a in range(0, 360, 45):
        r = math.radians(a)
        s.add('<path d="M 10 10 l %.1f %.1f" fill="none" %s/>'
              % (math.cos(r) * 7, math.sin(r) * 7, stroke(1.1, "#ffffff", 0.9)))
    s.add('<circle cx="10" cy="10" r="2" fill="#f4f0c8"/>')
    s.write("p_seed")
    s = Svg(20, 20)  # a snowflake: a soft round flake with a bright core
    s.add('<circle cx="10" cy="10" r="9" fill="%s"/>'
          % s.radial([(0, "#ffffff", 1), (0.55, "#ffffff", 0.85), (1, "#ffffff", 0)]))
    s.write("p_snow")
    s = Svg(20, 20)  # an ember: white-hot core, orange glow
    s.add('<circle cx="10" cy="10" r="9.5" fill="%s"/>'
          % s.radial([(0, "#ffffff", 1), (0.3, "#ffe08a", 1), (0.6, "#ff7a22", 0.6),
                      (1, "#ff5a1a", 0)]))
    s.write("p_ember")
    s = Svg(20, 20)  # an autumn leaf with its vein
    s.add('<path d="M 3 15 Q 3 4 16 3 Q 17 15 3 15 Z" fill="%s" %s/>'
          % (s.vgrad("#ffb040", "#e0552a"), stroke(1.3)))
    s.add('<path d="M 3.5 14.5 L 13 6" fill="none" %s/>' % stroke(1, "#a8341e"))
    s.write("p_leaf")
    s = Svg(20, 20)  # a grain of blown sand, streaked by its speed
    s.add('<ellipse cx="10" cy="10" rx="9" ry="2.4" fill="%s"/>'
          % s.grad([(0, "#f4d8a0", 0), (0.7, "#f8e4b8", 0.9), (1, "#fff4d8", 1)], x2=1, y2=0))
    s.write("p_sand")
    s = Svg(20, 20)  # a crystal mote: a four-pointed sparkle
    s.add('<circle cx="10" cy="10" r="9" fill="%s"/>'
          % s.radial([(0, "#ffffff", 0.8), (1, "#e0c0ff", 0)]))
    s.add('<path d="M 10 1 L 11.4 8.6 L 19 10 L 11.4 11.4 L 10 19 L 8.6 11.4 L 1 10 L 8.6 8.6 Z" '
          'fill="#ffffff"/>')
    s.write("p_sparkle")


def main():
    particles()
    sky()
    lights()
    fg_lights()
    for v in (1, 2):
        clouds(v)
    for env in range(8):
        for v in (1, 2):
            layer3(env, v)
            layer2(env, v)
            ground(env, v)
        carpet(env)


if __name__ == "__main__":
    main()
