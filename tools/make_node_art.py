#!/usr/bin/env python3
"""Builds the map node art of Tumblewick as SVG files.

Run from anywhere: python3 tools/make_node_art.py
Writes assets/art/nodes/: for each of the eight world looks a boss island and three normal
island variants (node_eN_boss, node_eN_a/b/c), the marks shown over a node (mark_unknown,
mark_gem, mark_gamble, mark_shop, mark_heal), the reveal spark and the transition swirl.
Node islands are flat-topped platforms a figure stands on; their decorations keep to the
edges so the figure in the middle stays readable. 100 SVG units make one world unit.
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_world_art as wa  # noqa: E402  (shared outline, palette and decorations)

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "art", "nodes")
NAVY = wa.NAVY
stroke = wa.stroke
poly = wa.poly


class Svg(wa.Svg):
    """An SVG drawn in a roomy view box and shown at `scale` of it, so thin details survive."""

    def __init__(self, w, h, scale=1.0):
        super().__init__(w, h)
        self.scale = scale

    def write(self, name):
        os.makedirs(OUT, exist_ok=True)
        with open(os.path.join(OUT, name + ".svg"), "w") as f:
            f.write('<svg xmlns="http://www.w3.org/2000/svg" width="%g" height="%g" '
                    'viewBox="0 0 %g %g">\n' % (round(self.w * self.scale, 1),
                                              round(self.h * self.scale, 1), self.w, self.h))
            f.write("<defs>%s</defs>\n" % "".join(self.defs))
            f.write("\n".join(self.body))
            f.write("\n</svg>\n")


SHARED_DEFS = [
    ('pine', "#4a9c62", "#245a3a"), ('crown', "#ffa640", "#d2561e"),
    ('cactus', "#74c85e", "#3e8a3a"), ('crystal', "#f0c8ff", "#9a54e0"),
    ('cone', "#5e4a54", "#2e2228"), ('stone', "#c4c8d6", "#7c8298"),
    ('flag', "#ff5a4e", "#b82234"), ('flame', "#ffe27a", "#ff6a1e"),
]


def add_defs(s):
    for gid, top, bottom in SHARED_DEFS:
        s.defs.append('<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1">'
                      '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
                      '</linearGradient>' % (gid, top, bottom))


# ---------------------------------------------------------------- islands

# Node islands are drawn in a 120 x 100 box; the standing surface is at y = STAND.
NW, NH = 120, 100
STAND = 40.0
NORMAL_SCALE = 0.42  # 0.50 x 0.42 world units: fits the 0.5 spacing of the map's grid
BOSS_SCALE = 0.56    # 0.67 x 0.56 world units


def platform(s, look, rng, left, right, depth):
    """A flat-topped platform: rock underside, a thick cap with a scalloped lip."""
    lip = STAND + 10
    mid = (left + right) / 2
    tip_x = mid + rng.uniform(-8, 8)
    under = [(left + 4, lip)]
    steps = 9
    for i in range(1, steps):
        t = i / steps
        x = left + 4 + (right - left - 8) * t
        d = abs(x - tip_x) / max(tip_x - left, right - tip_x)
        y = lip + depth * (1 - d ** 1.7) ** 1.1 + (3 if i % 2 else -2) * rng.uniform(0.4, 1)
        under.append((x, max(lip + 3, y)))
    under.append((right - 4, lip))
    s.add('<path d="%s" fill="%s" %s/>' % (poly(under), s.grad(*look["rock"]), stroke(3.4)))
    bottom = max(p[1] for p in under)
    for k in range(3):
        y = lip + 7 + k * (bottom - lip - 12) / 3
        span = (right - left) * (0.5 - k * 0.12)
        x = mid + rng.uniform(-10, 10) - span / 2
        s.add('<path d="M %.1f %.1f q %.1f %.1f %.1f 0" fill="none" %s/>'
              % (x, y, span / 2, rng.uniform(-3, 3), span, stroke(2, NAVY, 0.45)))
    # The cap: a flattened ellipse top with the side band and a scalloped hang.
    ry = 9.0
    d = "M %.1f %.1f " % (left, STAND)
    d += "A %.1f %.1f 0 0 1 %.1f %.1f " % ((right - left) / 2, ry, right, STAND)
    d += "L %.1f %.1f " % (right, lip - 2)
    n = 7
    for i in range(n):
        x0 = right - (right - left) * i / n
        x1 = right - (right - left) * (i + 1) / n
        d += "Q %.1f %.1f %.1f %.1f " % ((x0 + x1) / 2, lip + rng.uniform(5, 9), x1, lip - 2)
    d += "Z"
    s.add('<path d="%s" fill="%s" %s/>' % (d, s.grad(look["top"][1], wa_shade(look["top"][1])),
                                           stroke(3.4)))
    # The walkable top, lighter, with a soft sheen.
    s.add('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s" %s/>'
          % (mid, STAND, (right - left) / 2, ry, s.grad(*look["top"]), stroke(3.4)))
    s.add('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="#ffffff" fill-opacity="0.28"/>'
          % (mid - (right - left) * 0.12, STAND - 3.5, (right - left) * 0.24, 2.6))
    # Where the figure stands: a faint worn ring.
    s.add('<ellipse cx="%.1f" cy="%.1f" rx="16" ry="4.2" fill="%s" fill-opacity="0.16"/>'
          % (mid, STAND + 1.5, NAVY))
    return lip


def wa_shade(hexcol, f=0.72):
    r, g, b = (int(hexcol[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % (int(r * f), int(g * f), int(b * f))


def edge_spots(left, right, n, rng):
    """Points on the top surface near the two ends only, front and back."""
    pts = []
    flip = rng.choice((-1, 1))
    for k in range(n):
        side = (-1 if k % 2 == 0 else 1) * flip
        mid = (left + right) / 2
        x = mid + side * ((right - left) / 2 - rng.uniform(9, 15))
        y = STAND + rng.uniform(-4, 2)
        pts.append((x, y))
    return pts


def decorate(s, env, left, right, rng, rich=False):
    n = 4 if rich else 2
    spots = edge_spots(left, right, n, rng)
    if env == 0:
        for x, y in spots:
            wa.tuft(s, x, y + 1, 6, "#62bf45")
        for x, y in edge_spots(left, right, n + 1, rng):
            wa.flower(s, x + rng.uniform(-3, 3), y + 1,
                      rng.choice(["#ff8fb8", "#ffffff", "#b48cff"]))
    elif env == 1:
        x, y = spots[0]
        wa.dead_tree(s, x, y, rng.uniform(18, 24), rng)
        for k in range(2):
            s.add('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="3.4" fill="#e8e4f4" '
                  'fill-opacity="0.5"/>' % (left + 14 + k * (right - left - 28), STAND + 3,
                                            rng.uniform(9, 13)))
        x, y = spots[1]
        mushroom(s, x, y + 2, "#9ee0a0")
    elif env == 2:
        for x, y in spots + edge_spots(left, right, 4, rng):
            wa.tuft(s, x, y + 1.5, rng.uniform(8, 12),
                    rng.choice(["#86c84c", "#6aae3a", "#a0d85a"]))
    elif env == 3:
        x, y = spots[0]
        wa.pine(s, x, y + 1, rng.uniform(20, 26))
        for x, y in spots[1:]:
            snow_lump(s, x, y + 2)
    elif env == 4:
        x, y = spots[0]
        s.add('<path d="M %.1f %.1f l 6 -12 l 6 4 l 4 8 Z" fill="url(#cone)" %s/>'
              % (x - 8, y + 2, stroke(2.6)))
        for x, y in spots[1:]:
            ember_vent(s, x, y + 2)
    elif env == 5:
        x, y = spots[0]
        wa.round_tree(s, x, y + 1, rng.uniform(7, 9), rng)
        for x, y in edge_spots(left, right, 5, rng):
            wa.leaf(s, x + rng.uniform(-3, 3), y + 3, rng)
        x, y = spots[1]
        mushroom(s, x, y + 2, "#ff7a4a")
    elif env == 6:
        x, y = spots[0]
        wa.cactus(s, x, y + 2, rng.uniform(15, 19))
        x, y = spots[1]
        s.add('<path d="M %.1f %.1f q 9 -8 18 0 Z" fill="#fff0c4" fill-opacity="0.95" %s/>'
              % (x - 9, y + 3, stroke(1.8, NAVY, 0.6)))
    elif env == 7:
        for x, y in spots:
            wa.crystal(s, x, y + 2, rng.uniform(11, 18), rng.uniform(-3, 3))


def mushroom(s, x, y, cap):
    s.add('<rect x="%.1f" y="%.1f" width="3.4" height="6" rx="1.4" fill="#f4ead8" %s/>'
          % (x - 1.7, y - 6, stroke(1.4)))
    s.add('<path d="M %.1f %.1f a 5.5 4.5 0 0 1 11 0 Z" fill="%s" %s/>'
          % (x - 5.5, y - 5.5, cap, stroke(1.6)))
    s.add('<circle cx="%.1f" cy="%.1f" r="1" fill="#ffffff"/>' % (x - 1.5, y - 8))


def snow_lump(s, x, y):
    s.add('<path d="M %.1f %.1f q 2 -7 7 -6 q 4 -3 7 2 q 3 1 2 4 Z" fill="#ffffff" %s/>'
          % (x - 8, y, stroke(1.8)))


def ember_vent(s, x, y):
    s.add('<ellipse cx="%.1f" cy="%.1f" rx="5" ry="2" fill="#ff7a22" %s/>' % (x, y, stroke(1.6)))
    s.add('<ellipse cx="%.1f" cy="%.1f" rx="2.6" ry="0.9" fill="#ffe070"/>' % (x, y - 0.2))
    s.add('<circle cx="%.1f" cy="%.1f" r="1.2" fill="#ffb040" fill-opacity="0.8"/>'
          % (x + 1.5, y - 6))


def hanging_rock(s, look, x, y, r):
    """A small chunk floating under the island."""
    pts = [(x - r, y), (x - r * 0.4, y - r * 0.5), (x + r * 0.6, y - r * 0.4), (x + r, y),
           (x + r * 0.2, y + r * 1.2)]
    s.add('<path d="%s" fill="%s" %s/>' % (poly(pts), s.grad(*look["rock"]), stroke(2.6)))


def normal_island(env, variant):
    rng = random.Random(env * 97 + variant * 13 + 5)
    look = wa.LOOKS[env]
    s = Svg(NW, NH, NORMAL_SCALE)
    add_defs(s)
    # Three silhouettes: a round bowl, a narrow deep spire and a wide shallow shelf.
    inset, depth = [(9, 34), (16, 44), (4, 26)][variant]
    left = inset + rng.uniform(-2, 2)
    right = NW - inset + rng.uniform(-2, 2)
    if variant == 2:
        hanging_rock(s, look, 30 + rng.uniform(-4, 4), STAND + 42, 6)
        hanging_rock(s, look, 88 + rng.uniform(-4, 4), STAND + 38, 4.5)
    platform(s, look, rng, left, right, depth)
    decorate(s, env, left, right, rng, rich=(variant == 2))
    s.write("node_e%d_%s" % (env, "abc"[variant]))


def pillar(s, x, base, h, env):
    """A stone post with a brazier: the mark of a boss's ground."""
    s.add('<path d="M %.1f %.1f l 1.5 %.1f h 7 l 1.5 %.1f Z" fill="url(#stone)" %s/>'
          % (x - 5, base, -h, h, stroke(2.6)))
    s.add('<rect x="%.1f" y="%.1f" width="14" height="4" rx="1.5" fill="url(#stone)" %s/>'
          % (x - 7, base - h - 4, stroke(2.4)))
    for k in range(2):
        s.add('<path d="M %.1f %.1f h 5" fill="none" %s/>'
              % (x - 2.5, base - h * (0.3 + 0.35 * k), stroke(1.2, NAVY, 0.5)))
    # The flame colour follows the world: cold worlds burn blue, haunted ones green.
    flame = {1: ("#c8ffb0", "#3ec46a"), 3: ("#e0f6ff", "#4aa0ff"),
             7: ("#ffe0ff", "#b050ff")}.get(env, ("#ffe27a", "#ff6a1e"))
    top = base - h - 4
    s.add('<path d="M %.1f %.1f c -4 -3 -4 -8 0 -13 c 1 4 5 5 4 9 c 0 2 -2 4 -4 4 Z" '
          'fill="%s" %s/>' % (x, top, s.grad(*flame), stroke(2)))
    s.add('<path d="M %.1f %.1f c -1.5 -1.5 -1.5 -4 0 -6 c 1 2 2.2 3 1.6 4.6 Z" fill="#ffffff" '
          'fill-opacity="0.75"/>' % (x + 0.6, top - 1))


def banner(s, x, base, h):
    s.add('<path d="M %.1f %.1f v %.1f" fill="none" %s/>' % (x, base, -h, stroke(4.4)))
    s.add('<path d="M %.1f %.1f v %.1f" fill="none" %s/>' % (x, base, -h, stroke(2, "#8a5a34")))
    top = base - h
    s.add('<path d="M %.1f %.1f h 14 l -4 5 l 4 5 h -14 Z" fill="url(#flag)" %s/>'
          % (x + 1, top + 1, stroke(2)))
    # A small skull on the banner.
    s.add('<circle cx="%.1f" cy="%.1f" r="2.4" fill="#fff6e6"/>' % (x + 6, top + 5.4))
    s.add('<path d="M %.1f %.1f h 2 m 1 0 h 2" fill="none" %s/>' % (x + 4, top + 5.4,
                                                                 stroke(1, NAVY)))
    s.add('<circle cx="%.1f" cy="%.1f" r="0.6" fill="%s"/>' % (x - 0.0, top - 0.8, "#ffd84a"))


def boss_island(env):
    rng = random.Random(env * 211 + 17)
    look = wa.LOOKS[env]
    s = Svg(NW, NH, BOSS_SCALE)
    add_defs(s)
    left, right = 4.0, NW - 4.0
    # Jagged spires hang under a boss's ground.
    platform(s, look, rng, left, right, 44)
    # A dark glow under the standing spot marks the danger.
    s.add('<ellipse cx="60" cy="%.1f" rx="24" ry="5.5" fill="#c8243a" fill-opacity="0.22"/>'
          % (STAND + 1.2))
    for x in (22, 98):
        pillar(s, x, STAND + 4, 20, env)
    banner(s, 12, STAND + 6, 32)
    decorate(s, env, left + 18, right - 18, rng)
    s.write("node_e%d_boss" % env)


# ---------------------------------------------------------------- marks over a node

MARK = 0.30  # world size of a mark's 100-unit box


def bubble(s, fill_top, fill_bottom):
    """The round badge every mark sits in, with a small tail pointing at the node."""
    d = ("M 50 92 l -9 -12 A 40 40 0 1 1 59 80 Z")
    s.add('<path d="%s" fill="%s" %s/>' % (d, s.grad(fill_top, fill_bottom), stroke(6)))
    s.add('<ellipse cx="38" cy="24" rx="16" ry="7" fill="#ffffff" fill-opacity="0.45" '
          'transform="rotate(-25 38 24)"/>')


def mark_unknown():
    s = Svg(100, 100, MARK)
    bubble(s, "#8fa2d8", "#4a5a96")
    s.add('<path d="M 36 36 q 0 -16 15 -16 q 15 0 15 13 q 0 9 -10 13 q -4 2 -4 8 v 3" '
          'fill="none" %s/>' % stroke(16))
    s.add('<path d="M 36 36 q 0 -16 15 -16 q 15 0 15 13 q 0 9 -10 13 q -4 2 -4 8 v 3" '
          'fill="none" %s/>' % stroke(8, "#ffffff"))
    s.add('<circle cx="52" cy="69" r="7.5" fill="#ffffff" %s/>' % stroke(4))
    s.write("mark_unknown")


def mark_gem():
    s = Svg(100, 100, MARK)
    bubble(s, "#fff1f7", "#f6b8d2")
    g = s.grad("#ff8fc0", "#d0266e")
    outer = "30,30 70,30 84,46 50,82 16,46"
    s.add('<polygon points="%s" fill="%s" %s/>' % (outer, g, stroke(5)))
    s.add('<polygon points="38,30 62,30 68,46 50,78 32,46" fill="#ff6aa8" opacity="0.8"/>')
    s.add('<polygon points="30,30 70,30 84,46 16,46" fill="#ffc2dc" opacity="0.75"/>')
    s.add('<path d="M 17 46 H 83 M 38 30 L 32 46 L 50 80 M 62 30 L 68 46 L 50 80" fill="none" '
          '%s/>' % stroke(2, "#a81c58", 0.6))
    s.add('<polygon points="%s" fill="none" %s/>' % (outer, stroke(5)))
    s.add('<ellipse cx="36" cy="37" rx="5" ry="3" fill="#ffffff"/>')
    s.write("mark_gem")


def mark_gamble():
    """A treasure chest: the chance island's gamble."""
    s = Svg(100, 100, MARK)
    bubble(s, "#f4e6ff", "#c6a2ec")
    wood = s.grad("#c98a4e", "#84522a")
    s.add('<rect x="20" y="44" width="60" height="32" rx="5" fill="%s" %s/>' % (wood, stroke(5)))
    s.add('<path d="M 20 46 v -6 q 0 -18 30 -18 q 30 0 30 18 v 6 Z" fill="%s" %s/>'
          % (s.grad("#dca064", "#a06634"), stroke(5)))
    for x in (32, 68):
        s.add('<path d="M %d 24 V 76" fill="none" %s/>' % (x, stroke(9)))
        s.add('<path d="M %d 25 V 75" fill="none" %s/>' % (x, stroke(4.5, "#ffd24a")))
    s.add('<path d="M 20 46 H 80" fill="none" %s/>' % stroke(4))
    s.add('<rect x="43" y="40" width="14" height="16" rx="3" fill="#ffd24a" %s/>' % stroke(4))
    s.add('<circle cx="50" cy="48" r="2.6" fill="%s"/>' % NAVY)
    # A glint of luck.
    s.add('<path d="M 76 16 l 2.5 6 l 6 2.5 l -6 2.5 l -2.5 6 l -2.5 -6 l -6 -2.5 l 6 -2.5 Z" '
          'fill="#fff6b0" %s/>' % stroke(2))
    s.write("mark_gamble")


def mark_shop():
    """A coin purse before a striped awning: the shop."""
    s = Svg(100, 100, MARK)
    bubble(s, "#fff6d8", "#f0cc70")
    # Awning.
    s.add('<path d="M 18 34 L 26 18 H 74 L 82 34 Z" fill="#ffffff" %s/>' % stroke(5))
    for k in range(4):
        x = 26 + k * 12
        s.add('<path d="M %d 18 h 6 l 2 16 h -10 Z" fill="#e84a5a"/>' % x)
    s.add('<path d="M 18 34 L 26 18 H 74 L 82 34 Z" fill="none" %s/>' % stroke(5))
    for k in range(5):
        s.add('<path d="M %d 34 a 6.4 6.4 0 0 0 12.8 0" fill="%s" %s/>'
              % (18 + k * 12.8, "#e84a5a" if k % 2 == 0 else "#ffffff", stroke(4)))
    # Purse.
    s.add('<path d="M 40 50 q -16 8 -14 20 q 2 10 24 10 q 22 0 24 -10 q 2 -12 -14 -20 Z" '
          'fill="%s" %s/>' % (s.grad("#b07cf0", "#6a3cb4"), stroke(5)))
    s.add('<path d="M 40 50 l -4 -6 h 28 l -4 6 Z" fill="#8a5ad4" %s/>' % stroke(4))
    s.add('<circle cx="50" cy="66" r="8" fill="#ffd24a" %s/>' % stroke(3.5))
    s.add('<path d="M 50 61 v 10" fill="none" %s/>' % stroke(2.5, "#b88a10"))
    s.write("mark_shop")


def mark_heal():
    s = Svg(100, 100, MARK)
    bubble(s, "#eaffea", "#a8e6a8")
    heart = ("M 50 80 C 24 62 16 50 18 38 C 20 26 34 20 44 28 Q 48 31 50 35 Q 52 31 56 28 "
             "C 66 20 80 26 82 38 C 84 50 76 62 50 80 Z")
    s.add('<path d="%s" fill="%s" %s/>' % (heart, s.grad("#ff7a8a", "#d42a48"), stroke(5)))
    s.add('<path d="M 44 42 h 12 M 50 36 v 12" fill="none" %s/>' % stroke(6, "#ffffff"))
    s.add('<ellipse cx="31" cy="37" rx="5" ry="3" fill="#ffffff" fill-opacity="0.8" '
          'transform="rotate(-30 31 37)"/>')
    s.write("mark_heal")


# ---------------------------------------------------------------- effects

def reveal_spark():
    """A white four-point sparkle: the reveal burst's particle, tinted by the emitter."""
    s = Svg(40, 40, 1.0)
    s.add('<circle cx="20" cy="20" r="14" fill="%s"/>' % s.radial("#ffffff", "#ffffff", 0.7, 0))
    s.add('<path d="M 20 2 Q 22 18 38 20 Q 22 22 20 38 Q 18 22 2 20 Q 18 18 20 2 Z" '
          'fill="#ffffff"/>')
    s.write("reveal_spark")


def transition_swirl():
    """A white spiral of soft arms, spun and grown over the node when its content opens."""
    s = Svg(200, 200, 1.0)
    arms = 5
    for a in range(arms):
        base = a * 2 * math.pi / arms
        pts = []
        for i in range(26):
            t = i / 25
            ang = base + t * 2.6
            r = 8 + t * 88
            pts.append((100 + r * math.cos(ang), 100 + r * math.sin(ang)))
        back = []
        for i in range(25, -1, -1):
            t = i / 25
            ang = base + t * 2.6 - 0.34 * (1 - t * 0.7)
            r = 8 + t * 84
            back.append((100 + r * math.cos(ang), 100 + r * math.sin(ang)))
        s.add('<path d="%s" fill="#ffffff" fill-opacity="%.2f"/>'
              % (poly(pts + back), 0.9 - 0.1 * (a % 2)))
    s.add('<circle cx="100" cy="100" r="30" fill="%s"/>' % s.radial("#ffffff", "#ffffff", 1, 0))
    s.write("transition_swirl")


def main():
    for env in range(8):
        boss_island(env)
        for v in range(3):
            normal_island(env, v)
    mark_unknown()
    mark_gem()
    mark_gamble()
    mark_shop()
    mark_heal()
    reveal_spark()
    transition_swirl()


if __name__ == "__main__":
    main()
