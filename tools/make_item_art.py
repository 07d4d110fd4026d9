#!/usr/bin/env python3
"""Builds the item, spell, hero and basic UI art of Tumblewick as SVG files.

Run from anywhere: python3 tools/make_item_art.py
Writes under assets/art/ (items/, spells/, ui/, hero/). The SVGs are what the build rasterises
(rsvg-convert -z 3, so 100 SVG units = 1 world unit); this script is how they are made, so edit
the themes here and re-run instead of hand-editing the output.

Layering conventions the dress-up code relies on (all in SVG units, y down):
  head 90x90, hat 120x120 and eyes 90x90 share one centre: draw all three centred on the same point.
  body 90x90; shoulder pivots sit at (+-26, -23) from the body centre (R = screen right = staff hand).
  sleeve 30x46 hangs from its pivot at (15, 5); the hand centre is at (15, 43) of the sleeve.
  shoulder 36x28 is centred on the shoulder pivot; hand 20x20 is centred on its point.
  head centre sits 62 units above the body centre.
  staff 30x140: jewel centre (15, 20), grip (15, 100); jewel 24x24 and glow 60x60 centred on it.
"""

import math
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "art")
OUT = "#1b2340"
SKIN = "#ffd7b5"
GOLD = "#f3c23c"
WHITE = "#ffffff"


# ---------------------------------------------------------------- colour helpers
def _rgb(c):
    return tuple(int(c[i:i + 2], 16) for i in (1, 3, 5))


def mix(a, b, t):
    ra, rb = _rgb(a), _rgb(b)
    return "#%02x%02x%02x" % tuple(round(x + (y - x) * t) for x, y in zip(ra, rb))


def shade(c, f):
    """f > 0 lightens toward white, f < 0 darkens toward black."""
    return mix(c, "#ffffff", f) if f > 0 else mix(c, "#000000", -f)


def f2(v):
    s = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def pts(seq):
    return " ".join("%s,%s" % (f2(x), f2(y)) for x, y in seq)


def star_pts(cx, cy, ro, ri, n=5, rot=-90):
    out = []
    for i in range(2 * n):
        r = ro if i % 2 == 0 else ri
        a = math.radians(rot + i * 180.0 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts(out)


def gear_path(cx, cy, ro, ri, n, hole):
    d = []
    for i in range(n):
        a0 = 2 * math.pi * i / n
        w = math.pi / n
        for a, r in ((a0 - w * 0.55, ri), (a0 - w * 0.35, ro), (a0 + w * 0.35, ro),
                     (a0 + w * 0.55, ri)):
            d.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    s = "M " + " L ".join("%s %s" % (f2(x), f2(y)) for x, y in d) + " Z"
    s += " M %s %s a %s %s 0 1 0 %s 0 a %s %s 0 1 0 %s 0 Z" % (
        f2(cx - hole), f2(cy), f2(hole), f2(hole), f2(2 * hole), f2(hole), f2(hole), f2(-2 * hole))
    return s


def bez(p0, p1, p2, p3, t):
    u = 1 - t
    return tuple(u ** 3 * a + 3 * u * u * t * b + 3 * u * t * t * c + t ** 3 * d
                 for a, b, c, d in zip(p0, p1, p2, p3))


# ---------------------------------------------------------------- svg document
class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs, self.body, self.ids = [], [], {}

    def _id(self, key, make):
        if key not in self.ids:
            gid = "g%d" % len(self.ids)
            self.ids[key] = gid
            self.defs.append(make(gid))
        return self.ids[key]

    def lin(self, c1, c2, x1=0, y1=0, x2=0, y2=1, o1=1, o2=1):
        key = ("l", c1, c2, x1, y1, x2, y2, o1, o2)
        return "url(#%s)" % self._id(key, lambda g: (
            '<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">'
            '<stop offset="0" stop-color="%s" stop-opacity="%s"/>'
            '<stop offset="1" stop-color="%s" stop-opacity="%s"/></linearGradient>'
            % (g, x1, y1, x2, y2, c1, o1, c2, o2)))

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        """stops: list of (offset, colour, opacity)."""
        fx = cx if fx is None else fx
        fy = cy if fy is None else fy
        key = ("r", tuple(stops), cx, cy, r, fx, fy)
        st = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % s for s in stops)
        return "url(#%s)" % self._id(key, lambda g: (
            '<radialGradient id="%s" cx="%s" cy="%s" r="%s" fx="%s" fy="%s">%s</radialGradient>'
            % (g, cx, cy, r, fx, fy, st)))

    def clip(self, inner):
        key = ("c", inner)
        return "url(#%s)" % self._id(key, lambda g: '<clipPath id="%s">%s</clipPath>' % (g, inner))

    def fill(self, c, top=0.28, bottom=-0.16):
        return self.lin(shade(c, top), shade(c, bottom))

    def add(self, s):
        self.body.append(s)

    def g(self, transform):
        self.add('<g transform="%s">' % transform)

    def end(self):
        self.add("</g>")

    def text(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">\n'
                "<defs>%s</defs>\n%s\n</svg>\n" % (self.w, self.h, self.w, self.h,
                                                   "".join(self.defs), "\n".join(self.body)))


WRITTEN = []


def save(name, doc):
    path = os.path.join(ROOT, name + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(doc.text())
    WRITTEN.append((name, doc.w, doc.h))


def P(d, fill, sw=4.5, extra=""):
    """Outlined path."""
    if sw:
        return ('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round" '
                'stroke-linecap="round" %s/>' % (d, fill, OUT, f2(sw), extra))
    return '<path d="%s" fill="%s" %s/>' % (d, fill, extra)


def C(cx, cy, r, fill, sw=4.5, extra=""):
    st = ' stroke="%s" stroke-width="%s"' % (OUT, f2(sw)) if sw else ""
    return '<circle cx="%s" cy="%s" r="%s" fill="%s"%s %s/>' % (f2(cx), f2(cy), f2(r), fill, st, extra)


def E(cx, cy, rx, ry, fill, sw=4.5, extra=""):
    st = ' stroke="%s" stroke-width="%s"' % (OUT, f2(sw)) if sw else ""
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"%s %s/>' % (
        f2(cx), f2(cy), f2(rx), f2(ry), fill, st, extra)


def POLY(p, fill, sw=4.5, extra=""):
    st = ' stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (OUT, f2(sw)) if sw else ""
    return '<polygon points="%s" fill="%s"%s %s/>' % (p, fill, st, extra)


def BAND(d, colour, w, sw=4.5, cap="round"):
    """A stroked ribbon with an outline: dark wide stroke under a coloured narrower one."""
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="%s" '
            'stroke-linejoin="round"/><path d="%s" fill="none" stroke="%s" stroke-width="%s" '
            'stroke-linecap="%s" stroke-linejoin="round"/>' % (d, OUT, f2(w + sw), cap, d, colour,
                                                               f2(w), cap))


def LINE(d, colour=OUT, w=2.5, op=1):
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
            'stroke-linejoin="round" opacity="%s"/>' % (d, colour, f2(w), op))


def sparkle(x, y, r, colour="#fff6c8", sw=2.0):
    return POLY(star_pts(x, y, r, r * 0.32, 4, -90), colour, sw)


def gem(doc, x, y, r, colour, sw=3.0):
    """A small faceted round-cut gem."""
    s = [POLY(pts([(x + r * math.cos(math.radians(a)), y + r * math.sin(math.radians(a)))
                   for a in range(-90, 270, 45)]), doc.fill(colour, 0.35, -0.25), sw)]
    s.append(POLY(pts([(x + r * 0.5 * math.cos(math.radians(a)), y + r * 0.5 * math.sin(math.radians(a)))
                       for a in range(-90, 270, 45)]), shade(colour, 0.45), 0))
    s.append(E(x - r * 0.32, y - r * 0.38, r * 0.22, r * 0.14, WHITE, 0, 'opacity="0.9"'))
    return "".join(s)


# ---------------------------------------------------------------- small emblems (centre 0,0, ~30 wide)
def em_skull(doc, bone="#efe8d2", sw=2.5, eyes=OUT):
    return (P("M -10 -2 C -10 -10 -5 -13 0 -13 C 5 -13 10 -10 10 -2 C 10 3 8 5 6 6 L 6 10 "
              "L -6 10 L -6 6 C -8 5 -10 3 -10 -2 Z", doc.fill(bone, 0.3, -0.12), sw)
            + E(-4.2, -2, 3, 3.4, eyes, 0) + E(4.2, -2, 3, 3.4, eyes, 0)
            + POLY("0,2 -1.6,5 1.6,5", OUT, 0)
            + LINE("M -2.5 7 L -2.5 10 M 0 7 L 0 10 M 2.5 7 L 2.5 10", OUT, 1.4))


def em_leaf(doc, colour, sw=2.5, rot=0, s=1.0):
    return ('<g transform="rotate(%s) scale(%s)">' % (rot, s)
            + P("M 0 12 C -9 4 -8 -8 0 -14 C 8 -8 9 4 0 12 Z", doc.fill(colour, 0.3, -0.15), sw / s)
            + LINE("M 0 10 L 0 -9", shade(colour, -0.4), 1.6 / s) + "</g>")


def em_flame(doc, c1, c2, sw=2.5):
    return (P("M 0 -15 C 4 -9 12 -5 11 4 C 10 11 5 15 0 15 C -6 15 -11 10 -11 4 C -11 -1 -8 -3 "
              "-6 -8 C -4 -4 -3 -3 -2 -2 C -3 -7 -2 -11 0 -15 Z", doc.fill(c1, 0.2, -0.1), sw)
            + P("M 0 -3 C 3 0 6 3 5.5 7 C 5 10 3 12 0 12 C -3 12 -5.5 10 -5.5 7 C -5.5 4 -2 1 0 -3 Z",
                doc.fill(c2, 0.3, 0), 0))


def em_snowflake(colour=WHITE, sw=2.5, w=3.2):
    d = ""
    for k in range(6):
        a = math.radians(k * 60 - 90)
        ca, sa = math.cos(a), math.sin(a)
        x, y = 13 * ca, 13 * sa
        d += "M 0 0 L %s %s " % (f2(x), f2(y))
        bx, by = 7.5 * ca, 7.5 * sa
        for s in (-1, 1):
            b = a + s * math.radians(42)
            d += "M %s %s L %s %s " % (f2(bx), f2(by), f2(bx + 5 * math.cos(b)), f2(by + 5 * math.sin(b)))
    return BAND(d, colour, w, sw)


def em_bolt(doc, colour, sw=2.5):
    return POLY("4,-15 -9,2 -1,2 -5,15 10,-4 2,-4 7,-15", doc.fill(colour, 0.35, -0.1), sw)


def em_heart(doc, colour, sw=2.5, cross=None):
    s = P("M 0 13 C -17 2 -15 -12 -7 -12 C -3 -12 -1 -10 0 -7 C 1 -10 3 -12 7 -12 C 15 -12 17 2 0 13 Z",
          doc.fill(colour, 0.3, -0.12), sw)
    if cross:
        s += P("M -2.2 -7 h 4.4 v 4.3 h 4.3 v 4.4 h -4.3 v 4.3 h -4.4 v -4.3 h -4.3 v -4.4 h 4.3 Z",
               cross, sw * 0.6)
    return s


def em_drop(doc, colour, sw=2.5):
    return (P("M 0 -15 C 6 -6 11 0 11 5 C 11 11 6 15 0 15 C -6 15 -11 11 -11 5 C -11 0 -6 -6 0 -15 Z",
              doc.fill(colour, 0.25, -0.15), sw)
            + E(-4.5, 4, 2, 3.5, WHITE, 0, 'opacity="0.55"'))


def em_fangs(sw=2.5):
    return (P("M -7 -4 L -4.5 7 L -2 -3 Z", WHITE, sw * 0.8) + P("M 7 -4 L 4.5 7 L 2 -3 Z", WHITE, sw * 0.8)
            + BAND("M -13 -6 Q 0 0 13 -6", "#5a0a18", 3.2, sw))


def em_sword(doc, sw=2.5, blade="#dfe6ef", rot=-45, s=1.0):
    return ('<g transform="rotate(%s) scale(%s)">' % (rot, s)
            + POLY("0,-16 3,-12 3,4 -3,4 -3,-12", doc.lin(WHITE, shade(blade, -0.2), 0, 0, 1, 0), sw / s)
            + P("M -8 4 h 16 v 3.5 h -16 Z", GOLD, sw / s)
            + P("M -1.8 7.5 h 3.6 v 6 h -3.6 Z", "#7a4a2a", sw / s)
            + C(0, 15, 2.4, GOLD, sw / s * 0.8) + "</g>")


def em_arrow_up(doc, colour, sw=2.5):
    return POLY("0,-13 8,-4 3.5,-4 3.5,9 -3.5,9 -3.5,-4 -8,-4", doc.fill(colour, 0.3, -0.1), sw)


def em_die(doc, colour=WHITE, sw=2.5, face=5):
    s = P("M -10 -12 h 20 a 3.5 3.5 0 0 1 3.5 3.5 v 17 a 3.5 3.5 0 0 1 -3.5 3.5 h -20 "
          "a 3.5 3.5 0 0 1 -3.5 -3.5 v -17 a 3.5 3.5 0 0 1 3.5 -3.5 Z", doc.fill(colour, 0.2, -0.12), sw)
    spots = {5: [(-6, -6), (6, -6), (0, 0), (-6, 6), (6, 6)], 3: [(-6, -6), (0, 0), (6, 6)],
             6: [(-6, -7), (6, -7), (-6, 0), (6, 0), (-6, 7), (6, 7)]}[face]
    for x, y in spots:
        s += C(x, y, 2.3, OUT, 0)
    return s


def em_shield(doc, colour, sw=2.5, boss=None):
    s = P("M 0 -14 C 5 -11 10 -11 13 -12 C 13 2 9 10 0 15 C -9 10 -13 2 -13 -12 C -10 -11 -5 -11 0 -14 Z",
          doc.fill(colour, 0.3, -0.15), sw)
    s += LINE("M 0 -10 L 0 11", shade(colour, -0.3), 2.2)
    if boss:
        s += C(0, -1, 3.5, boss, sw * 0.7)
    return s


def em_star(doc, colour, sw=2.5, r=14):
    return POLY(star_pts(0, 1, r, r * 0.45), doc.fill(colour, 0.35, -0.1), sw)


def em_burst(doc, colour, sw=2.5):
    return (POLY(star_pts(0, 0, 15, 8, 8, -90), doc.fill(colour, 0.35, -0.1), sw)
            + C(0, 0, 6, WHITE, sw * 0.8) + C(0, 0, 2.4, "#e8457a", 0))


def em_crescent(doc, colour, sw=2.5):
    return P("M 4 -13 A 13 13 0 1 0 12 5 A 10 10 0 1 1 4 -13 Z", doc.fill(colour, 0.35, -0.1), sw)


def em_gem_cut(doc, colour, sw=2.5):
    return (POLY("-8,-10 8,-10 13,-3 0,14 -13,-3", doc.fill(colour, 0.35, -0.2), sw)
            + POLY("-4,-10 4,-10 6,-3 0,12 -6,-3", shade(colour, 0.3), 0, 'opacity="0.6"')
            + LINE("M -13 -3 L 13 -3", shade(colour, -0.35), 1.4))


def em_sun(doc, colour, sw=2.5):
    return POLY(star_pts(0, 0, 15, 10, 12, -90), doc.fill(colour, 0.3, -0.1), sw) + C(
        0, 0, 7, doc.fill(shade(colour, 0.4)), sw * 0.8)


def em_rune_ring(colour, sw=2.5):
    return (BAND("M 0 -12 A 12 12 0 1 1 -0.01 -12", colour, 3, sw)
            + BAND("M 0 -8 L 7 4 L -7 4 Z", colour, 2.4, sw)
            + C(0, -12, 2.4, colour, sw * 0.6) + C(10.4, 6, 2.4, colour, sw * 0.6)
            + C(-10.4, 6, 2.4, colour, sw * 0.6))


def em_crown(doc, sw=2.5, colour=GOLD):
    return (P("M -12 6 L -13 -8 L -6 -2 L 0 -11 L 6 -2 L 13 -8 L 12 6 Z", doc.fill(colour, 0.3, -0.15), sw)
            + C(0, 2, 2.2, "#e8457a", sw * 0.5))


def em_eye(doc, colour, sw=2.5):
    return (P("M -14 0 Q 0 -13 14 0 Q 0 13 -14 0 Z", doc.fill("#f1e9ff", 0.3, -0.1), sw)
            + C(0, 0, 6, doc.fill(colour, 0.3, -0.2), sw * 0.6) + C(0, 0, 2.5, OUT, 0)
            + C(-2, -2, 1.4, WHITE, 0))


def em_chevrons(doc, colour, sw=2.5):
    d = "M -12 -10 L -2 0 L -12 10 M 0 -10 L 10 0 L 0 10"
    return BAND(d, colour, 5, sw, "round")


def em_mirror(doc, sw=2.5):
    return (P("M 6 -15 h 6 a 2 2 0 0 1 2 2 v 26 a 2 2 0 0 1 -2 2 h -6 Z",
              doc.lin("#ffffff", "#9aa6b8", 0, 0, 1, 1), sw)
            + LINE("M 8.5 -11 L 8.5 -4", WHITE, 1.6)
            + BAND("M -13 -12 L 3 0 L -9 9", "#ffffff", 3.4, sw)
            + POLY("-15,14 -3.5,11.5 -10.5,4", "#ffffff", sw * 0.8))


# ---------------------------------------------------------------- themes
# cloth: main fabric, trim: bands and edges, accent: motif colour, metal: fittings,
# jewel: staff gem, hair: fringe under hood, eye: eye colour, fringe: hair cut.
THEMES = {
    "plain": dict(cloth="#b98755", trim="#ecd5a2", accent="#7b4f2d", metal="#c9a66b", jewel="#62c6ff",
                  hair="#6e3f22", eye="brown", fringe="bangs", wood="#a0683a"),
    "traveler": dict(cloth="#7f95ab", trim="#e1e7ee", accent="#4d5f74", metal="#c2cbd6", jewel="#7cf0c0",
                     hair="#3b2a20", eye="green", fringe="swoop", wood="#8a6a4a"),
    "scholar": dict(cloth="#8f3c4c", trim="#f0d69a", accent="#5a2030", metal="#d9b45a", jewel="#ffd166",
                    hair="#d49a4c", eye="blue", fringe="bangs", wood="#6e4326"),
    "wanderer": dict(cloth="#7e8b4b", trim="#e6dcae", accent="#4e5a2a", metal="#b8a77a", jewel="#ff9a5a",
                     hair="#a4502a", eye="brown", fringe="spiky", wood="#8d5b33"),
    "witchy": dict(cloth="#7a4ab6", trim="#ff8fc9", accent="#ffd0ec", metal="#ffb3da", jewel="#ff5fae",
                   hair="#ff97cf", eye="violet", fringe="swoop", wood="#5a3a7a"),
    "warmage": dict(cloth="#c9333b", trim="#cfd6df", accent="#7e1b23", metal="#cfd6df", jewel="#ff6a3a",
                    hair="#3a2418", eye="brown", fringe="spiky", wood="#5b4a44"),
    "maverick": dict(cloth="#f08a2d", trim="#1fa8a2", accent="#ffe2a6", metal="#1fa8a2", jewel="#35e0d3",
                     hair="#b9541c", eye="green", fringe="swoop", wood="#9a5a2a"),
    "nature": dict(cloth="#4f9b3d", trim="#b6e07a", accent="#2c6a29", metal="#9a6a3a", jewel="#9dff6a",
                   hair="#8a5a2b", eye="green", fringe="bangs", wood="#8a5a30"),
    "python": dict(cloth="#3d8f3c", trim="#f3d13c", accent="#1e5a2b", metal="#f3d13c", jewel="#ffd93a",
                   hair="#2c3a1c", eye="brown", fringe="spiky", wood="#3d7a34"),
    "frozen": dict(cloth="#cfeaf8", trim="#ffffff", accent="#5fb2e8", metal="#a8dcff", jewel="#9fe9ff",
                   hair="#eef6ff", eye="blue", fringe="swoop", wood="#bfe6ff"),
    "moon": dict(cloth="#24377f", trim="#c9d5ff", accent="#ffe27a", metal="#c9d5ff", jewel="#ffe87a",
                 hair="#bcc8ff", eye="blue", fringe="bangs", wood="#2f3f8a"),
    "grim": dict(cloth="#33353f", trim="#8e939e", accent="#d2d5dc", metal="#b5bac4", jewel="#a9f5e4",
                 hair="#1b1b24", eye="violet", fringe="swoop", wood="#2a2a33"),
    "techno": dict(cloth="#8a5a30", trim="#e2b44a", accent="#33d9ea", metal="#e2b44a", jewel="#38e6f4",
                   hair="#5a3a22", eye="blue", fringe="spiky", wood="#6a4a2e"),
    "necro": dict(cloth="#4b2b6c", trim="#b89be2", accent="#efe8d2", metal="#efe8d2", jewel="#9bff7a",
                  hair="#20162f", eye="violet", fringe="bangs", wood="#e6dcc0"),
}

# index -> theme, relic?, hood name, robe name, staff name
ENTRIES = {
    0: ("plain", False, "Apprentice Hood", "Apprentice Robe", "Apprentice Staff"),
    1: ("witchy", False, "Witch Hat", "Witch Robe", "Witch Staff"),
    2: ("traveler", False, "Traveler Hood", "Traveler Robe", "Traveler Staff"),
    3: ("warmage", False, "Warmage Hood", "Warmage Robe", "Warmage Staff"),
    4: ("maverick", False, "Maverick Hat", "Maverick Coat", "Maverick Staff"),
    5: ("nature", False, "Leafy Hood", "Leafy Robe", "Sprout Staff"),
    6: ("python", False, "Python Hood", "Python Robe", "Python Staff"),
    7: ("frozen", False, "Frost Hood", "Frost Robe", "Frost Staff"),
    8: ("moon", False, "Moonmage Hat", "Moonmage Robe", "Moonmage Staff"),
    9: ("grim", True, "Reaper Cowl", "Reaper Shroud", "Reaper Scythe"),
    10: ("frozen", True, "Glacier Crown", "Glacier Mantle", "Glacier Scepter"),
    11: ("moon", True, "Eclipse Hat", "Eclipse Robe", "Eclipse Staff"),
    12: ("nature", True, "Elder Grove Hood", "Elder Grove Robe", "Elder Grove Staff"),
    13: ("necro", False, "Bone Cowl", "Bone Robe", "Bone Staff"),
    14: ("techno", False, "Tinker Hood", "Tinker Coat", "Tinker Staff"),
    15: ("scholar", False, "Scholar Hood", "Scholar Robe", "Scholar Staff"),
    16: ("wanderer", False, "Wanderer Hood", "Wanderer Robe", "Wanderer Staff"),
    17: ("grim", False, "Grim Cowl", "Grim Robe", "Grim Staff"),
    18: ("necro", True, "Lich Cowl", "Lich Robe", "Lich Staff"),
    19: ("python", True, "Basilisk Hood", "Basilisk Robe", "Basilisk Staff"),
    20: ("techno", True, "Clockwork Hood", "Clockwork Coat", "Clockwork Staff"),
    21: ("warmage", True, "Battlemage Helm", "Battlemage Mail", "Battlemage Staff"),
    22: ("witchy", True, "Coven Hat", "Coven Robe", "Coven Staff"),
    23: ("maverick", True, "Stormrider Hat", "Stormrider Coat", "Stormrider Staff"),
}


def theme(idx):
    name, relic = ENTRIES[idx][0], ENTRIES[idx][1]
    t = dict(THEMES[name])
    t["name"], t["relic"] = name, relic
    if relic:
        t["trim"] = GOLD
    return t


EYE_COLOURS = {"brown": "#7a4623", "blue": "#2f7fd8", "green": "#2f9a4a", "violet": "#8a47d8"}


# ---------------------------------------------------------------- head, eyes
FACE = (45, 47, 31, 29)  # cx, cy, rx, ry in the 90x90 head frame


def draw_head(doc, t):
    hair = t["hair"]
    cx, cy, rx, ry = FACE
    doc.add(E(cx, cy - 3, rx + 5, ry + 6, doc.fill(hair, 0.15, -0.25)))  # back hair
    for sx in (-1, 1):
        doc.add(E(cx + sx * (rx + 1), cy + 4, 6, 7.5, doc.fill(SKIN, 0.1, -0.1), 4))
    doc.add(E(cx, cy, rx, ry, doc.lin(shade(SKIN, 0.25), shade(SKIN, -0.06))))
    style = t["fringe"]
    if style == "bangs":
        d = ("M 13 46 C 11 22 28 10 45 10 C 62 10 79 22 77 46 Q 72 36 64 37 Q 58 29 50 33 "
             "Q 43 27 36 34 Q 27 30 22 38 Q 15 39 13 46 Z")
    elif style == "swoop":
        d = ("M 13 48 C 10 22 28 9 47 10 C 64 11 80 22 77 46 Q 73 38 66 36 C 56 36 42 34 30 24 "
             "C 30 32 24 38 13 48 Z")
    else:  # spiky
        d = ("M 13 47 C 11 24 27 10 45 10 C 63 10 79 24 77 47 L 70 37 L 66 42 L 60 31 L 54 39 "
             "L 46 29 L 40 39 L 33 31 L 28 41 L 22 35 Z")
    doc.add(P(d, doc.fill(hair, 0.25, -0.15)))
    doc.add(LINE("M 36 16 Q 44 13 54 15", shade(hair, 0.45), 2.2, 0.8))
    for sx in (-1, 1):
        doc.add(E(cx + sx * 17, cy + 12, 5.5, 3.4, "#ff8a9a", 0, 'opacity="0.55"'))
    doc.add(LINE("M 40.5 62 Q 45 66.5 49.5 62", OUT, 2.8))


EYE_L, EYE_R, EYE_Y = 33.5, 56.5, 51


def draw_eyes(doc, colour, mood):
    iris = EYE_COLOURS[colour]
    if mood in ("open", "angry"):
        body = ""
        for x in (EYE_L, EYE_R):
            body += E(x, EYE_Y, 5.2, 6.8, doc.lin(shade(iris, 0.1), shade(iris, -0.45)), 2.4)
            body += E(x, EYE_Y + 1.2, 2.6, 3.4, OUT, 0)
            body += C(x - 1.8, EYE_Y - 2.6, 1.9, WHITE, 0) + C(x + 1.8, EYE_Y + 3, 0.9, WHITE, 0)
        if mood == "open":
            doc.add(body)
        else:
            cp = doc.clip('<polygon points="22,44 42,48.5 48,48.5 68,44 70,64 20,64"/>')
            doc.add('<g clip-path="%s">%s</g>' % (cp, body))
            doc.add(LINE("M 26 42 L 40.5 47.5", OUT, 3.6) + LINE("M 64 42 L 49.5 47.5", OUT, 3.6))
    elif mood == "hurt":
        doc.add(LINE("M 29 46 L 37.5 51 L 29 56", OUT, 3.4) + LINE("M 61 46 L 52.5 51 L 61 56", OUT, 3.4))
        doc.add(LINE("M 26 41 L 39 44", OUT, 2.6) + LINE("M 64 41 L 51 44", OUT, 2.6))
    else:  # blink
        for x in (EYE_L, EYE_R):
            doc.add(LINE("M %s %s Q %s %s %s %s" % (x - 5, EYE_Y + 1, x, EYE_Y + 5.5, x + 5, EYE_Y + 1),
                         OUT, 3))


def make_eyes():
    for colour in EYE_COLOURS:
        for mood in ("open", "angry"):
            d = Svg(90, 90)
            draw_eyes(d, colour, mood)
            save("hero/eyes/eyes_%s%s" % ("" if mood == "open" else "angry_", colour), d)
    for mood in ("hurt", "blink"):
        d = Svg(90, 90)
        draw_eyes(d, "brown", mood)
        save("hero/eyes/eyes_%s" % mood, d)


def eye_names(t):
    c = t["eye"]
    return "hero/eyes/eyes_" + c, "hero/eyes/eyes_hurt", "hero/eyes/eyes_angry_" + c, "hero/eyes/eyes_blink"


# ---------------------------------------------------------------- hats (120x120, face centre at 60,62)
HOOD_INNER = "M 84 104 C 92 78 92 38 60 31 C 28 38 28 78 36 104"
HOOD_INNER_PTS = ((84, 104), (92, 78), (92, 38), (60, 31), (28, 38), (28, 78), (36, 104))


def inner_point(t):
    """Point along the hood opening, t in 0..1 from the right hem over the top to the left hem."""
    p = HOOD_INNER_PTS
    if t < 0.5:
        return bez(p[0], p[1], p[2], p[3], t * 2)
    return bez(p[3], p[4], p[5], p[6], t * 2 - 1)


def hood_outer(tip):
    if tip == "droop":
        return ("M 36 104 L 16 106 C 8 70 12 30 50 18 C 70 12 90 10 106 8 C 100 16 100 24 100 34 "
                "C 108 56 108 86 104 106 L 84 104")
    if tip == "tall":
        return ("M 36 104 L 14 107 C 6 72 14 38 40 22 C 50 16 58 6 62 1 C 68 10 74 16 82 22 "
                "C 106 38 114 72 106 107 L 84 104")
    if tip == "cobra":
        return ("M 36 104 L 12 108 C -2 80 4 52 22 34 C 34 20 46 14 60 14 C 74 14 86 20 98 34 "
                "C 116 52 122 80 108 108 L 84 104")
    return ("M 36 104 L 16 106 C 6 70 14 30 38 20 C 52 13 68 13 82 20 C 106 30 114 70 104 106 L 84 104")


def hood_path(tip):
    return hood_outer(tip) + " C 92 78 92 38 60 31 C 28 38 28 78 36 104 Z"


def draw_hood(doc, t, tip="round", tatter=False):
    cloth = t["cloth"]
    d = hood_path(tip)
    if tatter:
        d = d.replace("M 36 104 L 14 107", "M 36 104 L 30 112 L 24 104 L 18 111 L 14 103")
    doc.add(P(d, doc.fill(cloth, 0.3, -0.2)))
    doc.add(LINE("M 46 24 Q 26 48 22 98", shade(cloth, -0.35), 2.5, 0.55))
    doc.add(LINE("M 76 24 Q 96 50 98 98", shade(cloth, 0.35), 2.5, 0.5))


def hood_trim(doc, t, w=7):
    doc.add(BAND(HOOD_INNER, t["trim"], w))


def draw_pointy(doc, t, tall=False):
    cloth, trim = t["cloth"], t["trim"]
    doc.add(E(60, 44, 52, 11, doc.fill(cloth, 0.1, -0.3)))
    doc.add(E(60, 44, 40, 6, shade(cloth, -0.4), 0, 'opacity="0.6"'))
    if tall:
        cone = ("M 30 44 C 38 30 46 14 56 4 Q 62 -1 72 2 Q 84 6 94 18 Q 82 12 74 14 "
                "C 80 24 86 34 90 44 Q 60 52 30 44 Z")
    else:
        cone = ("M 30 44 C 40 30 48 18 58 10 Q 68 2 84 8 Q 94 12 100 24 Q 88 16 78 18 "
                "C 82 28 86 36 90 44 Q 60 52 30 44 Z")
    doc.add(P(cone, doc.fill(cloth, 0.32, -0.15)))
    doc.add(LINE("M 46 36 Q 54 22 62 14", shade(cloth, 0.45), 2.5, 0.6))
    band = doc.clip('<path d="%s"/>' % cone)
    doc.add('<g clip-path="%s"><rect x="20" y="33" width="80" height="9" fill="%s"/></g>' % (band, trim))
    doc.add(LINE("M 33 34 Q 60 40.5 87 34", OUT, 2.5) + LINE("M 30 43 Q 60 51 90 43", OUT, 2.5))
    doc.add(P("M 8 44 Q 8 55 60 55 Q 112 55 112 44 Q 112 52 60 52 Q 8 52 8 44 Z", shade(cloth, 0.25), 0,
              'opacity="0.5"'))


def draw_brim_hat(doc, t):
    cloth, trim = t["cloth"], t["trim"]
    doc.add(P("M 2 40 Q 4 56 60 57 Q 116 56 118 40 Q 112 48 96 46 L 24 46 Q 8 48 2 40 Z",
              doc.fill(cloth, 0.05, -0.3)))
    crown = "M 30 46 C 28 26 34 10 48 12 Q 60 18 72 12 C 86 10 92 26 90 46 Q 60 52 30 46 Z"
    doc.add(P(crown, doc.fill(cloth, 0.32, -0.12)))
    doc.add(LINE("M 60 18 Q 58 30 60 40", shade(cloth, -0.3), 2.4, 0.6))
    band = doc.clip('<path d="%s"/>' % crown)
    doc.add('<g clip-path="%s"><rect x="20" y="34" width="80" height="10" fill="%s"/></g>' % (band, trim))
    doc.add(LINE("M 30 34 Q 60 40 90 34", OUT, 2.4) + LINE("M 30 45.5 Q 60 51.5 90 45.5", OUT, 2.5))


def feather(doc, x, y, rot, length, colour, tip=None):
    doc.g("translate(%s %s) rotate(%s)" % (x, y, rot))
    L = length
    doc.add(P("M 0 0 C -8 %s -8 %s 0 %s C 8 %s 8 %s 0 0 Z" % (-L * 0.3, -L * 0.75, -L, -L * 0.75, -L * 0.3),
              doc.fill(colour, 0.3, -0.15), 3.2))
    if tip:
        doc.add(P("M -4.6 %s C -4 %s 0 %s 0 %s C 0 %s 4 %s 4.6 %s Z" % (
            -L * 0.72, -L * 0.85, -L * 0.98, -L, -L * 0.98, -L * 0.85, -L * 0.72), tip, 0))
    doc.add(LINE("M 0 4 L 0 %s" % (-L * 0.92), shade(colour, -0.45), 1.8))
    for k in range(3):
        yy = -L * (0.3 + 0.17 * k)
        doc.add(LINE("M 0 %s L -5 %s M 0 %s L 5 %s" % (yy, yy - 5, yy - 3, yy - 8), shade(colour, -0.3), 1.3))
    doc.end()


def skull_at(doc, x, y, s, eyes=OUT):
    doc.g("translate(%s %s) scale(%s)" % (x, y, s))
    doc.add(em_skull(doc, sw=2.6 / s * 1.2, eyes=eyes))
    doc.end()


def draw_hat(doc, idx, icon=False):
    """The worn hat for hood entry idx, in the 120x120 frame."""
    t = theme(idx)
    n, relic = t["name"], t["relic"]
    if icon and n not in ("witchy", "moon", "maverick"):
        doc.add(E(60, 68, 31, 37, doc.lin(shade(t["cloth"], -0.65), shade(t["cloth"], -0.35)), 0))
    if n in ("plain", "traveler", "scholar", "wanderer"):
        draw_hood(doc, t, {"plain": "droop", "traveler": "round", "scholar": "tall",
                           "wanderer": "droop"}[n])
        hood_trim(doc, t, 6 if n != "scholar" else 8)
        if n == "scholar":
            doc.add(C(60, 32, 5, doc.fill(t["metal"]), 3))
        if n == "wanderer":
            for k in (0.18, 0.82):
                x, y = inner_point(k)
                doc.add(C(x, y, 3, t["accent"], 2.5))
    elif n == "witchy":
        if relic:
            doc.add(sparkle(104, 16, 7) + sparkle(14, 28, 5))
        draw_pointy(doc, t)
        if relic:
            doc.add(POLY(star_pts(60, 38, 8.5, 4), doc.fill(GOLD), 2.8))
            doc.g("translate(101 26)")
            doc.add(POLY(star_pts(0, 0, 7, 3), doc.fill("#ff9ad0"), 2.6))
            doc.end()
            doc.add(LINE("M 12 47 Q 60 60 108 47", GOLD, 3, 0.95))
        else:
            doc.add(P("M 53 32 h 14 v 11 h -14 Z", "none", 3))
            doc.add(P("M 56 34.5 h 8 v 6 h -8 Z", doc.fill(GOLD), 0))
        doc.add(C(94, 24, 4.2, doc.fill(t["accent"]), 2.5))
    elif n == "moon":
        if relic:
            doc.add(C(60, 30, 46, doc.rad([(0, "#fff3b0", 0.55), (1, "#fff3b0", 0)]), 0))
        draw_pointy(doc, t, tall=True)
        doc.g("translate(62 24) scale(0.62)")
        doc.add(em_crescent(doc, t["accent"], 4.4))
        doc.end()
        for x, y, r in ((74, 30, 4), (48, 38, 3), (80, 16, 3)):
            doc.add(POLY(star_pts(x, y, r, r * 0.45), "#fff3b0", 0))
        if relic:
            doc.add(LINE("M 12 47 Q 60 60 108 47", GOLD, 3, 0.95))
            doc.add(C(93, 18, 4.5, doc.fill(GOLD), 2.5))
            doc.add(gem(doc, 60, 38, 5, "#9fd0ff", 2.4))
            doc.add(sparkle(20, 26, 5) + sparkle(104, 34, 6))
    elif n == "maverick":
        feather(doc, 80, 38, 28, 44 if not relic else 50, t["trim"], "#ffffff" if not relic else GOLD)
        if relic:
            feather(doc, 74, 38, 8, 40, "#ffe2a6", "#f08a2d")
        draw_brim_hat(doc, t)
        doc.add(P("M 70 35 h 9 v 10 h -9 Z", doc.fill(GOLD if relic else t["accent"]), 2.4))
        if relic:
            doc.add(LINE("M 4 41 Q 8 52 60 54 Q 112 52 116 41", GOLD, 2.6))
            doc.add(sparkle(20, 20, 5) + sparkle(108, 26, 5))
            doc.g("translate(44 26) scale(0.45)")
            doc.add(em_bolt(doc, "#ffe55a", 5))
            doc.end()
    elif n == "warmage":
        if relic:
            doc.add(P("M 60 10 C 70 -2 92 0 100 8 C 88 8 80 12 72 22 Z", doc.fill("#ff5a4a"), 3.6))
        draw_hood(doc, t, "round")
        hood_trim(doc, t, 6)
        cap = "M 28 46 C 26 22 42 10 60 10 C 78 10 94 22 92 46 Q 60 36 28 46 Z"
        doc.add(P(cap, doc.lin("#f2f5f9", "#8c97a6")))
        doc.add(LINE("M 60 12 L 60 40", "#ffffff", 3, 0.8) + LINE("M 60 12 L 60 40", OUT, 1.5, 0.5))
        for x, y in ((34, 40), (44, 36), (76, 36), (86, 40)):
            doc.add(C(x, y, 2.2, "#f7f9fc", 1.5))
        if relic:
            doc.add(LINE("M 28.5 45 Q 60 35.5 91.5 45", GOLD, 3.4))
            doc.add(gem(doc, 60, 30, 6, "#ff4a4a", 2.6))
            doc.add(sparkle(16, 30, 5))
        else:
            doc.add(POLY("60,22 64,30 60,38 56,30", "#e2505a", 2.4))
    elif n == "techno":
        draw_hood(doc, t, "round")
        hood_trim(doc, t, 6)
        doc.add(P(gear_path(98, 82, 11, 8, 8, 3.5), doc.fill(t["metal"]), 2.6, 'fill-rule="evenodd"'))
        if relic:
            doc.add(P(gear_path(22, 86, 8, 6, 7, 2.5), doc.fill(GOLD), 2.4, 'fill-rule="evenodd"'))
        doc.add(BAND("M 24 40 Q 60 28 96 40", "#5a3a24", 5))
        for x in (45, 75):
            if relic:
                doc.add(C(x, 35, 15, doc.rad([(0, "#aef8ff", 0.7), (1, "#aef8ff", 0)]), 0))
            doc.add(C(x, 35, 11.5, doc.fill(GOLD if relic else t["metal"]), 3.6))
            doc.add(C(x, 35, 7.2, doc.lin("#d8fbff", t["accent"], 0, 0, 1, 1), 2.6))
            doc.add(E(x - 2.4, 32.5, 2.2, 1.5, WHITE, 0))
        doc.add(LINE("M 56.5 35 L 63.5 35", OUT, 3.2))
    elif n == "frozen":
        if relic:
            doc.add(C(60, 10, 30, doc.rad([(0, "#e6fbff", 0.9), (1, "#bff2ff", 0)]), 0))
        draw_hood(doc, t, "round")
        crystals = [(60, 24, 0, 24), (45, 27, -26, 16), (75, 27, 26, 16)]
        if relic:
            crystals = [(60, 24, 0, 30), (45, 27, -24, 21), (75, 27, 24, 21), (32, 36, -48, 14),
                        (88, 36, 48, 14)]
        for x, y, rot, h in crystals:
            doc.g("translate(%s %s) rotate(%s)" % (x, y, rot))
            doc.add(POLY(pts([(0, -h), (5.5, -h * 0.55), (5, 4), (-5, 4), (-5.5, -h * 0.55)]),
                         doc.lin("#ffffff", "#7ccdf5", 0, 0, 1, 1), 3.2))
            doc.add(LINE("M 0 %s L 0 2" % (-h + 3), "#ffffff", 1.5, 0.8))
            doc.end()
        # fur rim: a row of puffs along the opening
        puffs = [inner_point(k / 21) for k in range(22)]
        for x, y in puffs:
            doc.add(C(x, y, 6.4, "#ffffff", 3.4))
        for i, (x, y) in enumerate(puffs):
            doc.add(C(x, y, 4.9, "#ffffff" if i % 2 else "#eef8ff", 0))
        if relic:
            doc.add(gem(doc, 60, 30, 5.5, "#5fc8ff", 2.4))
            doc.add(sparkle(100, 20, 6) + sparkle(18, 40, 4.5))
    elif n == "nature":
        draw_hood(doc, t, "droop")
        hood_trim(doc, t, 6)
        doc.g("translate(104 9) rotate(60) scale(0.55)")
        doc.add(em_leaf(doc, "#8fd35a", 4.5))
        doc.end()
        leaves = (0.12, 0.3, 0.5, 0.7, 0.88)
        for k in leaves:
            x, y = inner_point(k)
            rot = -90 + 180 * k
            doc.g("translate(%s %s) rotate(%s) scale(0.5)" % (f2(x), f2(y), f2(rot + (90 if k < 0.5 else -90))))
            doc.add(em_leaf(doc, "#74c04a" if k != 0.5 else "#9fdc62", 5))
            doc.end()
        doc.add(LINE("M 54 24 Q 52 12 46 8", "#3e7d2a", 3))
        doc.g("translate(44 8) rotate(-60) scale(0.42)")
        doc.add(em_leaf(doc, "#9fdc62", 6))
        doc.end()
        if relic:
            for x, y in ((30, 46), (90, 46), (60, 30)):
                doc.add(POLY(star_pts(x, y, 7, 4.2, 5), doc.fill("#ff9ad0"), 2.2) + C(x, y, 2.2, GOLD, 0))
            doc.add(sparkle(14, 30, 5) + sparkle(108, 40, 5))
    elif n == "python":
        draw_hood(doc, t, "cobra")
        scales = doc.clip('<path d="%s"/>' % hood_path("cobra"))
        s = ""
        for row in range(8):
            y = 18 + row * 12
            for col in range(12):
                x = (col * 11) + (5.5 if row % 2 else 0)
                s += '<path d="M %s %s q 5.5 7 11 0" fill="none" stroke="%s" stroke-width="2"/>' % (
                    f2(x), f2(y), shade(t["cloth"], -0.35))
        doc.add('<g clip-path="%s" opacity="0.7">%s</g>' % (scales, s))
        doc.add(BAND(HOOD_INNER, t["trim"], 7))
        for k in (0.22, 0.36, 0.5, 0.64, 0.78):
            x, y = inner_point(k)
            doc.add(LINE("M %s %s l 0 3" % (f2(x - 1), f2(y - 1.5)), "#c9a22a", 1.4))
        for x in (44, 76):
            doc.add(E(x, 24, 6, 4.6, doc.fill("#ffe45a" if not relic else "#ff7a3a"), 2.5))
            doc.add(E(x, 24, 1.3, 3.6, OUT, 0))
        if relic:
            doc.add(P("M 40 16 L 46 4 L 52 14 L 60 0 L 68 14 L 74 4 L 80 16 Q 60 10 40 16 Z",
                      doc.fill(GOLD), 3))
            doc.add(gem(doc, 60, 34, 5, "#ff4a4a", 2.4))
    elif n == "grim":
        draw_hood(doc, t, "tall", tatter=True)
        hood_trim(doc, t, 5 if not relic else 7)
        # scythe pin on the side
        doc.g("translate(98 78) rotate(20)")
        doc.add(P("M -1.5 -12 L 1.5 -12 L 1.5 14 L -1.5 14 Z", "#6b4a2e", 2))
        doc.add(P("M 0 -12 C 8 -16 16 -12 18 -4 C 13 -9 7 -10 0 -8 Z",
                  doc.lin("#ffffff", "#9aa3b3", 0, 0, 1, 1), 2.4))
        doc.end()
        if relic:
            doc.add(LINE("M 40 22 C 50 16 58 6 62 1 C 68 10 74 16 82 22", GOLD, 3))
            skull_at(doc, 60, 36, 0.5, "#8fffe0")
            doc.add(sparkle(100, 24, 6) + sparkle(18, 34, 4.5))
    elif n == "necro":
        if relic:
            for sx in (-1, 1):
                doc.g("translate(60 0) scale(%s 1)" % sx)
                doc.add(P("M 26 40 C 10 34 6 18 14 4 C 16 16 24 24 36 28 Z", doc.fill("#efe8d2", 0.3, -0.2),
                          3.6))
                doc.end()
        draw_hood(doc, t, "tall")
        hood_trim(doc, t, 6)
        skull_at(doc, 60, 30, 0.55 if not relic else 0.68, OUT if not relic else "#9bff7a")
        if relic:
            for k in (0.15, 0.85):
                x, y = inner_point(k)
                skull_at(doc, x, y + 2, 0.35)
            doc.add(sparkle(104, 30, 5.5) + sparkle(16, 52, 4))


def make_hoods():
    for idx in range(24):
        t = theme(idx)
        d = Svg(90, 90)
        draw_head(d, t)
        save("items/hood/hood%02d_head" % idx, d)
        d = Svg(120, 120)
        draw_hat(d, idx)
        save("items/hood/hood%02d_hat" % idx, d)
        d = Svg(80, 80)
        if t["name"] in ("witchy", "moon", "maverick"):
            d.g("translate(40 40) scale(0.74) translate(-60 -30)")
        else:
            d.g("translate(40 41) scale(0.64) translate(-60 -56)")
        draw_hat(d, idx, icon=True)
        d.end()
        save("items/hood/hood%02d_icon" % idx, d)


# ---------------------------------------------------------------- robes (body 90x90)
TORSO = "M 22 18 Q 30 10 45 10 Q 60 10 68 18 C 74 34 80 58 84 82 Q 45 93 6 82 C 10 58 16 34 22 18 Z"


def hem_point(k):
    """Point along the hem, k from 0 (right) to 1 (left)."""
    u = 1 - k
    return (u * u * 84 + 2 * u * k * 45 + k * k * 6, u * u * 82 + 2 * u * k * 93 + k * k * 82)


def tatter_torso():
    d = "M 22 18 Q 30 10 45 10 Q 60 10 68 18 C 74 34 80 58 84 82"
    for i in range(1, 9):
        x, y = hem_point(i / 8)
        if i % 2:
            y -= 7
        d += " L %s %s" % (f2(x), f2(y))
    return d + " C 10 58 16 34 22 18 Z"


def draw_body(doc, idx):
    t = theme(idx)
    n, relic, cloth, trim, acc = t["name"], t["relic"], t["cloth"], t["trim"], t["accent"]
    torso = tatter_torso() if n == "grim" else TORSO
    doc.add(P(torso, doc.fill(cloth, 0.3, -0.22)))
    clip = doc.clip('<path d="%s"/>' % torso)
    inner = []  # drawn clipped to the robe

    def band_rect(y, h, colour, lines=True):
        inner.append('<rect x="0" y="%s" width="90" height="%s" fill="%s"/>' % (y, h, colour))
        if lines:
            inner.append(LINE("M 0 %s L 90 %s M 0 %s L 90 %s" % (y, y, y + h, y + h), OUT, 2.4))

    inner.append(LINE("M 30 22 Q 22 50 16 86", shade(cloth, -0.35), 2.4, 0.5))
    inner.append(LINE("M 60 22 Q 68 50 74 86", shade(cloth, 0.35), 2.4, 0.5))
    if n == "python":
        inner.append(P("M 36 22 L 54 22 L 58 96 L 32 96 Z", doc.fill(trim, 0.3, -0.1), 2.6))
        for y in range(30, 92, 8):
            inner.append(LINE("M 35 %s Q 45 %s 55 %s" % (y, y + 4, y), "#b8951f", 1.8))
        sc = ""
        for row in range(9):
            for col in range(10):
                x = col * 10 + (5 if row % 2 else 0)
                y = 14 + row * 9
                if 30 < x < 60:
                    continue
                sc += '<path d="M %s %s q 5 6 10 0" fill="none" stroke="%s" stroke-width="1.8"/>' % (
                    x - 5, y, shade(cloth, -0.35))
        inner.append('<g opacity="0.7">%s</g>' % sc)
    elif n == "maverick":
        inner.append(P("M 45 12 L 30 14 L 38 50 L 45 40 Z", doc.fill(trim, 0.3, -0.1), 2.6))
        inner.append(P("M 45 12 L 60 14 L 52 50 L 45 40 Z", doc.fill(trim, 0.3, -0.1), 2.6))
        for y in (56, 68):
            inner.append(C(45, y, 2.8, doc.fill(GOLD if relic else acc), 2))
        band_rect(80, 16, trim)
        for k in range(1, 16):
            x, y = hem_point(k / 16)
            inner.append(LINE("M %s %s l 0 6" % (f2(x), f2(y - 6)), shade(trim, -0.4), 1.6))
    elif n != "warmage":
        inner.append(BAND("M 45 24 L 45 96", trim, 5))
    if n in ("plain", "traveler", "scholar", "wanderer", "moon", "witchy", "frozen"):
        band_rect(80, 16, trim)
    if n == "nature":
        band_rect(82, 14, shade(cloth, -0.25))
    if n == "techno":
        band_rect(80, 16, shade(cloth, -0.3))
        inner.append(LINE("M 0 84 L 90 84", acc, 2))
        inner.append(LINE("M 39 28 L 39 90 M 51 28 L 51 90", acc, 1.8, 0.9))
    if n == "moon":
        for x, y, r in ((20, 40, 3.5), (70, 34, 3), (26, 68, 3), (64, 66, 4), (14, 58, 2.5), (76, 52, 2.5)):
            inner.append(POLY(star_pts(x, y, r, r * 0.45), "#fff3b0", 0))
    if n == "witchy":
        for x, y in ((24, 40), (66, 44), (20, 66), (70, 70), (32, 56), (58, 28)):
            inner.append(C(x, y, 2.2, t["accent"], 0, 'opacity="0.9"'))
    if n == "necro":
        for k, y in enumerate((26, 33, 40)):
            w = 12 - k
            inner.append(BAND("M %s %s Q 45 %s %s %s" % (45 - w - 6, y + 4, y - 3, 45 + w + 6, y + 4),
                              t["accent"], 2.6, 2.2))
        band_rect(82, 14, shade(cloth, -0.3))
        for k in range(1, 12):
            x, y = hem_point(k / 12)
            inner.append(POLY(pts([(x - 3, y - 8), (x + 3, y - 8), (x, y - 13)]), t["accent"], 1.6))
    if n == "grim":
        inner.append(BAND("M 20 22 L 74 74", trim, 6))
    doc.add('<g clip-path="%s">%s</g>' % (clip, "".join(inner)))
    doc.add(P(torso, "none"))

    # belt
    if n not in ("maverick", "python"):
        belt = {"plain": acc, "traveler": acc, "scholar": acc, "wanderer": acc, "witchy": t["trim"],
                "warmage": "#5a3324", "nature": "#7a5230", "frozen": t["accent"], "moon": "#151f4e",
                "grim": "#1b1c22", "techno": "#5a3a24", "necro": "#2a1840"}[n]
        doc.add('<g clip-path="%s"><rect x="0" y="48" width="90" height="8" fill="%s"/>%s</g>' % (
            clip, belt, LINE("M 0 48 L 90 48 M 0 56 L 90 56", OUT, 2.4)))
        if n == "nature":
            for x in (28, 62):
                doc.g("translate(%s 52) rotate(%s) scale(0.45)" % (x, -70 if x < 45 else 70))
                doc.add(em_leaf(doc, "#8fd35a", 5))
                doc.end()
        if n == "necro":
            skull_at(doc, 45, 53, 0.5 if not relic else 0.62, OUT if not relic else "#9bff7a")
        elif n == "techno":
            doc.add(P(gear_path(45, 52, 8, 6, 8, 2.4), doc.fill(GOLD if relic else t["metal"]), 2.2,
                      'fill-rule="evenodd"'))
        else:
            doc.add(P("M 39 46 h 12 v 12 h -12 Z", doc.fill(GOLD if relic or n != "plain" else t["metal"]),
                      2.6))
            doc.add(P("M 42.5 49.5 h 5 v 5 h -5 Z", belt, 0))
    if n == "warmage":
        plate = "M 25 20 Q 45 13 65 20 L 63 44 Q 45 52 27 44 Z"
        doc.add(P(plate, doc.lin("#f2f5f9", "#8893a3")))
        doc.add(LINE("M 45 17 L 45 46", WHITE, 2.4, 0.7))
        for x, y in ((30, 24), (60, 24), (31, 41), (59, 41)):
            doc.add(C(x, y, 1.9, "#f7f9fc", 1.4))
        if relic:
            doc.add(LINE("M 26 21 Q 45 14 64 21", GOLD, 3) + LINE("M 27.5 43.5 Q 45 51 62.5 43.5", GOLD, 3))
        band_rect_top = doc.clip('<path d="%s"/>' % torso)
        doc.add('<g clip-path="%s"><rect x="0" y="80" width="90" height="16" fill="%s"/>%s</g>' % (
            band_rect_top, "#cfd6df" if not relic else GOLD, LINE("M 0 80 L 90 80", OUT, 2.4)))
    # collar
    if n == "frozen":
        for k in range(9):
            a = math.radians(200 + k * 17.5)
            doc.add(C(45 + 22 * math.cos(a) * 1.0, 22 + 12 * math.sin(a) * 1.0, 6, WHITE, 3))
        for k in range(9):
            a = math.radians(200 + k * 17.5)
            doc.add(C(45 + 22 * math.cos(a), 22 + 12 * math.sin(a), 4.6, WHITE, 0))
        doc.g("translate(45 36) scale(0.5)")
        doc.add(em_snowflake(t["accent"], 5, 4))
        doc.end()
        for k in range(12):
            x, y = hem_point((k + 0.5) / 12)
            doc.add(C(x, y - 3, 5.5, WHITE, 3))
        for k in range(12):
            x, y = hem_point((k + 0.5) / 12)
            doc.add(C(x, y - 3, 4.1, WHITE, 0))
    elif n != "warmage":
        doc.add(P("M 36 11 L 45 25 L 54 11 Q 45 9 36 11 Z", doc.fill("#f4ecdc" if n != "necro" else "#2a1840"),
                  3))
        doc.add(BAND("M 33 11 L 45 28 L 57 11", trim if n != "maverick" else shade(trim, -0.15), 4))
    if n == "nature":
        for k in range(10):
            x, y = hem_point((k + 0.5) / 10)
            doc.g("translate(%s %s) rotate(180) scale(0.48)" % (f2(x), f2(y - 1)))
            doc.add(em_leaf(doc, "#74c04a" if k % 2 else "#9fdc62", 5.5))
            doc.end()
    if n == "witchy":
        for k in range(11):
            x, y = hem_point((k + 0.5) / 11)
            doc.add(C(x, y, 4.6, doc.fill(t["trim"]), 2.6))
        doc.add(P("M 45 26 L 35 20 L 35 32 Z M 45 26 L 55 20 L 55 32 Z", doc.fill(t["trim"]), 2.6))
        doc.add(C(45, 26, 3.2, doc.fill(t["accent"]), 2.2))
    if n == "moon":
        doc.g("translate(45 38) scale(0.48)")
        doc.add(em_crescent(doc, t["accent"], 5))
        doc.end()
    if n == "techno":
        for y in (34, 64, 72):
            doc.add(C(45, y, 2.6, doc.fill(t["metal"]), 1.8))
        doc.add(P(gear_path(62, 34, 7, 5.2, 7, 2.2), doc.fill(t["metal"]), 2.0, 'fill-rule="evenodd"'))
    if n == "scholar":
        for y in (34, 42, 64, 72):
            doc.add(C(45, y, 2.4, doc.fill(GOLD), 1.8))
    if n == "wanderer":
        doc.add(P("M 60 62 h 11 v 11 h -11 Z", doc.fill(shade(cloth, -0.2)), 2.2, 'transform="rotate(8 65 67)"'))
        doc.add(LINE("M 61 64 l 9 0 M 61 71 l 9 0", shade(cloth, 0.4), 1.2, 0.8))
    if n == "traveler":
        doc.add(BAND("M 26 18 L 70 70", "#6e4a2a", 4))
    if n == "python":
        doc.add(BAND("M 33 11 L 45 28 L 57 11", trim, 4))
    if relic:
        doc.add(gem(doc, 45, 30, 5.2, t["jewel"], 2.4))
        doc.add(sparkle(14, 32, 4.5) + sparkle(78, 66, 4))


def sleeve_path():
    return "M 8 4 Q 15 0 22 4 C 26 16 29 28 29 39 Q 14 45 3 37 C 4 28 6 16 8 4 Z"


def draw_sleeve(doc, idx):
    t = theme(idx)
    n, relic, cloth, trim = t["name"], t["relic"], t["cloth"], t["trim"]
    d = sleeve_path()
    doc.add(P(d, doc.fill(cloth, 0.3, -0.2), 4))
    clip = doc.clip('<path d="%s"/>' % d)
    inner = [LINE("M 12 8 Q 10 22 8 36", shade(cloth, -0.35), 2, 0.5)]
    cuff = {"warmage": "#cfd6df", "techno": t["metal"], "necro": t["accent"], "python": t["trim"],
            "grim": shade(cloth, -0.3), "nature": shade(cloth, -0.25)}.get(n, trim)
    if relic and n in ("warmage", "techno", "grim", "nature"):
        cuff = GOLD
    inner.append('<rect x="0" y="31" width="30" height="16" fill="%s"/>' % cuff)
    inner.append(LINE("M 0 31 Q 15 34 30 31", OUT, 2.2))
    if n == "techno":
        inner.append(LINE("M 0 36 Q 15 39 30 36", t["accent"], 1.8))
    if n == "moon":
        inner.append(POLY(star_pts(17, 20, 3.5, 1.6), "#fff3b0", 0))
    if n == "python":
        for y in (10, 17, 24):
            inner.append('<path d="M 6 %s q 4.5 5 9 0 q 4.5 5 9 0" fill="none" stroke="%s" stroke-width="1.6"/>'
                         % (y, shade(cloth, -0.35)))
    doc.add('<g clip-path="%s">%s</g>' % (clip, "".join(inner)))
    doc.add(P(d, "none", 4))
    if n == "frozen":
        for x in (5, 11, 17, 23, 28):
            doc.add(C(x, 39 + (0 if x != 17 else 1.5), 4.6, WHITE, 2.8))
        for x in (5, 11, 17, 23, 28):
            doc.add(C(x, 39 + (0 if x != 17 else 1.5), 3.4, WHITE, 0))
    if n == "witchy":
        for x in (5, 11, 17, 23, 28):
            doc.add(C(x, 40, 3.6, doc.fill(trim), 2.2))
    if n == "nature":
        for x, r in ((7, 200), (16, 180), (25, 160)):
            doc.g("translate(%s 41) rotate(%s) scale(0.38)" % (x, r))
            doc.add(em_leaf(doc, "#8fd35a", 6))
            doc.end()
    if n == "grim":
        doc.add(P("M 3 37 L 6 45 L 10 39 L 15 46 L 20 40 L 25 45 L 29 39 Q 14 44 3 37 Z",
                  doc.fill(shade(cloth, -0.2)), 2.6))
    if n == "necro":
        doc.add(POLY("10,36 13,30 16,36", t["accent"], 1.8) + POLY("16,37 19,31 22,37", t["accent"], 1.8))
    if relic:
        doc.add(C(15, 35, 2.6, doc.fill(t["jewel"]), 1.6))


HAND_KINDS = {"warmage": ("steel", "#c7cfda"), "techno": ("brass", "#a86a36"), "frozen": ("mitten", "#9fd4f2")}


def hand_kind(t):
    return HAND_KINDS.get(t["name"], ("skin", SKIN))


def draw_hand(doc, colour):
    doc.add(C(10, 10.5, 7, doc.fill(colour, 0.2, -0.1), 3.4))
    doc.add(E(4.5, 7.5, 3, 3.6, doc.fill(colour, 0.2, -0.05), 2.6))
    doc.add(LINE("M 8 14.5 Q 11 15.5 14 13.5", shade(colour, -0.35), 1.4, 0.8))


def draw_shoulder(doc, idx):
    t = theme(idx)
    n, relic, cloth, trim = t["name"], t["relic"], t["cloth"], t["trim"]
    dome = "M 3 19 C 3 7 11 3 18 3 C 25 3 33 7 33 19 Q 18 14 3 19 Z"
    if n == "warmage":
        if relic:
            doc.add(POLY("14,6 18,1 22,6", doc.fill(GOLD), 2.2))
        doc.add(P(dome, doc.lin("#f2f5f9", "#8893a3"), 3.6))
        doc.add(P("M 3 19 Q 18 14 33 19 L 33 23 Q 18 18 3 23 Z", GOLD if relic else "#c9333b", 3))
        for x in (9, 18, 27):
            doc.add(C(x, 10 if x == 18 else 13, 1.7, WHITE, 1.2))
    elif n == "techno":
        doc.add(P(dome, doc.fill(GOLD if relic else t["metal"]), 3.6))
        doc.add(P(gear_path(18, 12, 6, 4.4, 7, 1.8), doc.fill(shade(t["metal"], -0.2)), 1.8, 'fill-rule="evenodd"'))
        doc.add(LINE("M 5 18 Q 18 14 31 18", t["accent"], 1.8))
    elif n == "necro":
        for x, h in ((9, 9), (18, 12), (27, 9)):
            doc.add(POLY(pts([(x - 3.5, 10), (x, 10 - h), (x + 3.5, 10)]), doc.fill(t["accent"]), 2.4))
        doc.add(P(dome, doc.fill(cloth), 3.6))
        if relic:
            skull_at(doc, 18, 13, 0.4, "#9bff7a")
    elif n == "frozen":
        for x, rot, h in ((10, -28, 10), (18, 0, 13), (26, 28, 10)):
            doc.g("translate(%s 16) rotate(%s)" % (x, rot))
            doc.add(POLY(pts([(0, -h), (3.5, -h * 0.5), (3.2, 3), (-3.2, 3), (-3.5, -h * 0.5)]),
                         doc.lin("#ffffff", "#7ccdf5", 0, 0, 1, 1), 2.4))
            doc.end()
        for x in (5, 11, 18, 25, 31):
            doc.add(C(x, 21, 4.8, WHITE, 2.8))
        for x in (5, 11, 18, 25, 31):
            doc.add(C(x, 21, 3.6, WHITE, 0))
    elif n == "nature":
        for x, rot in ((9, -50), (18, 0), (27, 50)):
            doc.g("translate(%s 14) rotate(%s) scale(0.5)" % (x, rot))
            doc.add(em_leaf(doc, "#74c04a" if x != 18 else "#9fdc62", 5))
            doc.end()
        if relic:
            doc.add(POLY(star_pts(18, 16, 5, 3), doc.fill("#ff9ad0"), 1.8) + C(18, 16, 1.6, GOLD, 0))
    elif n == "grim":
        doc.add(P("M 3 19 C 3 7 11 3 18 3 C 25 3 33 7 33 19 L 29 24 L 25 18 L 21 25 L 16 18 L 11 25 L 7 18 Z",
                  doc.fill(cloth), 3.4))
        if relic:
            skull_at(doc, 18, 12, 0.36, "#8fffe0")
    elif n == "maverick":
        doc.add(P(dome, doc.fill(trim), 3.6))
        for x in range(6, 32, 4):
            doc.add(LINE("M %s 18 l 0 6" % x, GOLD if relic else t["cloth"], 2))
        doc.add(C(18, 11, 2.6, doc.fill(GOLD if relic else t["accent"]), 1.8))
    elif n == "python":
        doc.add(P(dome, doc.fill(cloth), 3.6))
        for k, y in enumerate((9, 13, 17)):
            doc.add(LINE("M %s %s Q 18 %s %s %s" % (6 + k * -1, y, y - 4, 30 + k, y), t["trim"], 2))
    elif n == "witchy":
        for x in (5, 12, 18, 24, 31):
            doc.add(C(x, 15, 4.4, doc.fill(trim), 2.4))
        doc.add(P(dome, doc.fill(cloth), 3.4))
        doc.add(C(18, 10, 2.8, doc.fill(t["accent"]), 1.8))
    else:  # plain kinds and moon
        doc.add(P(dome, doc.fill(cloth if n != "moon" else shade(cloth, 0.1)), 3.6))
        doc.add(P("M 3 19 Q 18 14 33 19 L 33 22 Q 18 17 3 22 Z", trim, 2.6))
        if n == "moon":
            doc.add(POLY(star_pts(18, 11, 4.5, 2), doc.fill("#fff3b0"), 1.6))
        else:
            doc.add(LINE("M 9 13 Q 18 7 27 13", shade(cloth, 0.4), 1.4, 0.8))
    if relic and n not in ("necro", "grim", "nature"):
        doc.add(sparkle(31, 5, 3.5, sw=1.6))


def robe_names(idx):
    t = theme(idx)
    kind = hand_kind(t)[0]
    base = "items/robe/robe%02d_" % idx
    return (base + "icon", base + "body", base + "sleeve_r", base + "sleeve_l",
            "items/robe/hands/hand_%s_r" % kind, "items/robe/hands/hand_%s_l" % kind,
            base + "shoulder_r", base + "shoulder_l")


def mirrored(doc, w):
    doc.g("translate(%s 0) scale(-1 1)" % w)


def draw_robe_icon(doc, idx):
    for sx in (1, -1):
        doc.g("translate(%s 22) rotate(%s) translate(-15 -5)" % (45 + sx * 27, sx * -22))
        if sx < 0:
            mirrored(doc, 30)
        draw_sleeve(doc, idx)
        if sx < 0:
            doc.end()
        doc.end()
    draw_body(doc, idx)
    for sx in (1, -1):
        doc.g("translate(%s 22) translate(-18 -14)" % (45 + sx * 26))
        if sx < 0:
            mirrored(doc, 36)
        draw_shoulder(doc, idx)
        if sx < 0:
            doc.end()
        doc.end()


def make_robes():
    for kind, colour in [("skin", SKIN)] + list(HAND_KINDS.values()):
        for side in ("r", "l"):
            d = Svg(20, 20)
            if side == "l":
                mirrored(d, 20)
            draw_hand(d, colour)
            if side == "l":
                d.end()
            save("items/robe/hands/hand_%s_%s" % (kind, side), d)
    for idx in range(24):
        base = "items/robe/robe%02d_" % idx
        d = Svg(90, 90)
        draw_body(d, idx)
        save(base + "body", d)
        for side in ("r", "l"):
            d = Svg(30, 46)
            if side == "l":
                mirrored(d, 30)
            draw_sleeve(d, idx)
            if side == "l":
                d.end()
            save(base + "sleeve_" + side, d)
            d = Svg(36, 28)
            if side == "l":
                mirrored(d, 36)
            draw_shoulder(d, idx)
            if side == "l":
                d.end()
            save(base + "shoulder_" + side, d)
        d = Svg(80, 80)
        d.g("translate(40 42) scale(0.7) translate(-45 -45)")
        draw_robe_icon(d, idx)
        d.end()
        save(base + "icon", d)


# ---------------------------------------------------------------- staffs (30x140, jewel at 15,20)
JX, JY = 15, 20


def draw_jewel(doc, t, x=JX, y=JY, r=10):
    c = t["jewel"]
    if t["name"] == "moon":
        doc.add(POLY(star_pts(x, y + 0.5, r * 1.05, r * 0.5), doc.fill(c, 0.4, -0.15), 2.8))
        doc.add(POLY(star_pts(x, y + 0.5, r * 0.5, r * 0.25), shade(c, 0.6), 0))
        return
    doc.add(POLY(pts([(x + r * math.cos(math.radians(a)), y + r * math.sin(math.radians(a)))
                      for a in range(-90, 270, 45)]), doc.lin(shade(c, 0.45), shade(c, -0.3), 0, 0, 1, 1), 3))
    doc.add(POLY(pts([(x + r * 0.52 * math.cos(math.radians(a)), y + r * 0.52 * math.sin(math.radians(a)))
                      for a in range(-90, 270, 45)]), shade(c, 0.35), 0))
    doc.add(LINE("M %s %s L %s %s M %s %s L %s %s" % (x - r * 0.7, y - r * 0.7, x - r * 0.37, y - r * 0.37,
                                                      x + r * 0.7, y + r * 0.7, x + r * 0.37, y + r * 0.37),
                 shade(c, -0.2), 1.2, 0.7))
    doc.add(E(x - r * 0.3, y - r * 0.35, r * 0.24, r * 0.15, WHITE, 0, 'opacity="0.95"'))


def draw_glow(doc, t, x=30, y=30, r=30):
    c = shade(t["jewel"], 0.35)
    doc.add(C(x, y, r, doc.rad([(0, "#ffffff", 0.95), (0.25, c, 0.75), (1, c, 0)]), 0))


def prong(doc, d, colour, w=5):
    doc.add(BAND(d, colour, w, 4))


def draw_staff(doc, idx):
    t = theme(idx)
    n, relic, wood, metal = t["name"], t["relic"], t["wood"], t["metal"]
    fit = GOLD if relic else metal
    # shaft
    top = 30
    shaft = "M 11 %s h 8 v %s a 4 4 0 0 1 -8 0 Z" % (top, 134 - top)
    if n == "grim":
        doc.g("translate(0 0)")
        doc.add(P("M 14 30 C 4 22 2 8 12 2 C 19 -1 26 2 29 8 C 22 5 14 8 13 18 Z",
                  doc.lin("#ffffff", "#8c96a8", 0, 0, 1, 1), 3.2))
        doc.add(LINE("M 10 8 C 13 5 18 4 22 5", WHITE, 1.4, 0.8))
        doc.end()
    if n == "frozen":
        shaft_fill = doc.lin("#ffffff", "#8fd0f2", 0, 0, 1, 0)
    else:
        shaft_fill = doc.lin(shade(wood, 0.3), shade(wood, -0.25), 0, 0, 1, 0)
    doc.add(P(shaft, shaft_fill, 4))
    if n in ("plain", "traveler", "wanderer", "nature", "scholar"):
        for y in (52, 76, 118):
            doc.add(LINE("M 12.5 %s q 3 2 5 -1" % y, shade(wood, -0.4), 1.3, 0.7))
    if n == "python":
        for y in range(40, 130, 12):
            doc.add(LINE("M 11.5 %s L 18.5 %s" % (y + 4, y), t["trim"], 2.4))
    if n == "necro":
        for y in (48, 70, 118):
            doc.add(LINE("M 11 %s h 8" % y, shade(wood, -0.35), 1.4))
    if n == "frozen":
        doc.add(LINE("M 13 36 L 13 126", WHITE, 1.6, 0.8))
    # grip wrap
    wrap = {"warmage": "#7e1b23", "maverick": t["trim"], "witchy": t["trim"], "techno": "#5a3a24",
            "moon": t["trim"], "grim": "#6b4a2e"}.get(n, shade(t["cloth"], -0.1))
    doc.add(P("M 10.5 90 h 9 v 20 h -9 Z", wrap, 2.6))
    for y in (95, 100, 105):
        doc.add(LINE("M 10.5 %s L 19.5 %s" % (y - 2, y + 2), shade(wrap, -0.35), 1.3))
    doc.add(P("M 9.5 127 h 11 v 5 a 5.5 4 0 0 1 -11 0 Z", doc.fill(fit), 2.6))
    # head
    if n in ("plain", "traveler", "wanderer", "scholar", "nature"):
        col = wood
        prong(doc, "M 13 34 C 4 30 3 20 5 12 C 6 8 8 6 10 5", col, 4.5)
        prong(doc, "M 17 34 C 26 30 27 20 25 12 C 24 8 22 6 20 5", col, 4.5)
        if n == "nature":
            for x, y, r in ((4, 14, -40), (26, 16, 40), (8, 38, -110), (22, 40, 120)):
                doc.g("translate(%s %s) rotate(%s) scale(0.42)" % (x, y, r))
                doc.add(em_leaf(doc, "#74c04a" if x < 15 else "#9fdc62", 6))
                doc.end()
            doc.add(LINE("M 11 50 Q 19 56 11 62 Q 19 68 11 74", "#3e7d2a", 2.4))
            if relic:
                doc.add(POLY(star_pts(15, 37, 5.5, 3.2), doc.fill("#ff9ad0"), 1.8) + C(15, 37, 1.6, GOLD, 0))
        else:
            doc.add(P("M 10 33 h 10 v 5 h -10 Z", doc.fill(fit), 2.4))
    elif n == "warmage":
        for d in ("M 11 34 L 4 24 L 6 6 L 11 16 Z", "M 19 34 L 26 24 L 24 6 L 19 16 Z"):
            doc.add(P(d, doc.lin("#f2f5f9", "#8893a3", 0, 0, 1, 0), 3))
        doc.add(P("M 8 30 h 14 v 7 h -14 Z", doc.fill(fit), 2.6))
        if relic:
            doc.add(POLY("15,0 18,6 12,6", doc.fill(GOLD), 2))
    elif n == "maverick":
        prong(doc, "M 12 34 C 5 30 4 18 8 9", t["trim"], 4.5)
        prong(doc, "M 18 34 C 25 30 26 18 22 9", t["trim"], 4.5)
        doc.add(P("M 9 32 h 12 v 6 h -12 Z", doc.fill(fit), 2.4))
        feather(doc, 21, 40, 160, 26, "#ffe2a6" if not relic else GOLD, t["cloth"])
    elif n == "witchy":
        prong(doc, "M 15 34 C 2 30 2 14 8 9 C 12 6 15 10 15 12", t["trim"], 4)
        prong(doc, "M 15 34 C 28 30 28 14 22 9 C 18 6 15 10 15 12", t["trim"], 4)
        doc.add(P("M 15 38 L 8 34 L 8 42 Z M 15 38 L 22 34 L 22 42 Z", doc.fill(t["trim"]), 2.2))
        doc.add(C(15, 38, 2.4, doc.fill(fit), 1.6))
    elif n == "moon":
        doc.add(P("M 2 14 A 13 13 0 0 0 28 14 A 11 9 0 0 1 2 14 Z", doc.fill(t["accent"]), 3))
        doc.add(P("M 10 27 h 10 v 8 h -10 Z", doc.fill(fit), 2.4))
    elif n == "grim":
        doc.add(P("M 10 28 h 10 v 7 h -10 Z", doc.fill(fit), 2.4))
    elif n == "techno":
        doc.add(P(gear_path(15, 20, 14.5, 11.5, 10, 8), doc.fill(fit), 2.6, 'fill-rule="evenodd"'))
        doc.add(P("M 10 34 h 10 v 5 h -10 Z", doc.fill(fit), 2.4))
        doc.add(LINE("M 15 40 L 15 88", t["accent"], 1.8))
    elif n == "python":
        doc.add(P("M 15 42 C 2 38 2 22 8 12 C 10 8 13 7 15 9 C 17 7 20 8 22 12 C 28 22 28 38 15 42 Z",
                  doc.fill(t["cloth"]), 3))
        for x in (9, 21):
            doc.add(E(x, 33, 2.8, 2.2, "#ffe45a", 1.4) + E(x, 33, 0.7, 1.7, OUT, 0))
        doc.add(P("M 13 41 L 15 48 L 17 41 Z", "#e2505a", 1.4))
        if relic:
            doc.add(P("M 7 10 L 9 3 L 12 8 L 15 1 L 18 8 L 21 3 L 23 10 Z", doc.fill(GOLD), 2.2))
    elif n == "frozen":
        for x, y, rot, h in ((7, 28, -30, 18), (23, 28, 30, 18), (15, 30, 0, 8)):
            doc.g("translate(%s %s) rotate(%s)" % (x, y, rot))
            doc.add(POLY(pts([(0, -h), (3.8, -h * 0.5), (3.5, 3), (-3.5, 3), (-3.8, -h * 0.5)]),
                         doc.lin("#ffffff", "#7ccdf5", 0, 0, 1, 1), 2.6))
            doc.end()
        if relic:
            for sx in (-1, 1):
                doc.add(POLY(pts([(15 + sx * 4, 6), (15 + sx * 13, -0.5 + 4), (15 + sx * 9, 10)]),
                             doc.fill(GOLD), 2))
    elif n == "necro":
        skull_at(doc, 15, 38, 0.62, OUT if not relic else "#9bff7a")
        prong(doc, "M 11 30 C 4 26 4 16 8 8", t["accent"], 3.6)
        prong(doc, "M 19 30 C 26 26 26 16 22 8", t["accent"], 3.6)
        if relic:
            for sx in (-1, 1):
                doc.add(P("M %s 34 C %s 30 %s 20 %s 14 C %s 22 %s 28 %s 38 Z" % (
                    15 + sx * 8, 15 + sx * 14, 15 + sx * 15, 15 + sx * 14, 15 + sx * 11, 15 + sx * 10,
                    15 + sx * 9), doc.fill(t["accent"]), 2.2))
    # jewel seat
    doc.add(C(JX, JY, 10.5, shade(t["cloth"], -0.5), 0, 'opacity="0.5"'))
    if relic:
        doc.add(sparkle(26, 44, 3.4, sw=1.6) + sparkle(4, 56, 2.8, sw=1.5))


def make_staffs():
    for idx in range(24):
        t = theme(idx)
        base = "items/staff/staff%02d_" % idx
        d = Svg(30, 140)
        draw_staff(d, idx)
        save(base + "staff", d)
        d = Svg(24, 24)
        draw_jewel(d, t, 12, 12, 9.5)
        save(base + "jewel", d)
        d = Svg(60, 60)
        draw_glow(d, t)
        save(base + "glow", d)
        d = Svg(80, 80)
        d.g("translate(40 40) rotate(38) scale(0.6) translate(-15 -70)")
        draw_glow(d, t, JX, JY, 26)
        draw_staff(d, idx)
        draw_jewel(d, t, JX, JY, 9.5)
        d.end()
        save(base + "icon", d)


# ---------------------------------------------------------------- spellbooks (80x80)
def _e(fn, *a, **k):
    return lambda doc: fn(doc, *a, **k)


BOOKS = [
    ("Mage Book", "#3a63c9", "#c9d8ff", _e(em_star, "#ffe27a"), False),
    ("Old Book", "#8a6a4a", "#d9c7a3", lambda doc: em_rune_ring("#d9c7a3"), False),
    ("Blitz Book", "#f2b21c", "#fff1b8", _e(em_chevrons, "#ffffff"), False),
    ("Dark Book", "#3a2458", "#9a7ad0", _e(em_eye, "#9b5cff"), False),
    ("Fire Book", "#d8342c", "#ffd0a0", _e(em_flame, "#ff7a2a", "#ffe36a"), False),
    ("Ice Book", "#6cc3ef", "#e6f7ff", lambda doc: em_snowflake(WHITE, 2.5, 3.4), False),
    ("Vamp Book", "#7d1426", "#f0b0b8",
     lambda doc: '<g transform="translate(0 6) scale(0.62)">%s</g><g transform="translate(0 -7)">%s</g>' % (
         em_drop(doc, "#d3203a", 4), em_fangs(2.6)), False),
    ("Lightning Book", "#6b3fc9", "#e0d0ff", _e(em_bolt, "#ffe55a"), False),
    ("Heal Book", "#3fa24a", "#d6f5c8", _e(em_heart, "#ff6f8a", cross=WHITE), False),
    ("Red Book", "#b3202c", "#f5c2b0", _e(em_gem_cut, "#ff3a4a"), True),
    ("White Book", "#eef0f6", "#f3c23c", _e(em_sun, "#f3c23c"), True),
    ("Black Book", "#23242c", "#b9bfcc", lambda doc: em_rune_ring("#cfd6e4"), True),
    ("Blade Book", "#7d8796", "#e3e8ef", lambda doc: em_sword(doc, rot=-45), False),
    ("Roll Book", "#1f9e9a", "#c8f3ee", _e(em_die, WHITE, face=5), False),
    ("Flame Book", "#f07a1e", "#ffe0a0",
     lambda doc: '<g transform="translate(-5 2) scale(0.8)">%s</g><g transform="translate(5 -1) scale(0.9)">%s</g>' % (
         em_flame(doc, "#ff4a2a", "#ffd84a", 3.1), em_flame(doc, "#ffb02a", "#fff3a0", 2.8)), True),
    ("Frozen Book", "#2f67b8", "#d8f0ff",
     lambda doc: "".join('<g transform="translate(%s %s) rotate(%s)">%s</g>' % (x, y, r, POLY(
         "0,-13 4,-6 3.5,8 -3.5,8 -4,-6", doc.lin("#ffffff", "#7ccdf5", 0, 0, 1, 1), 2.4))
         for x, y, r in ((-7, 3, -28), (7, 3, 28), (0, 0, 0))), True),
    ("Lich Book", "#1f3a2a", "#9bff7a",
     lambda doc: '<g transform="translate(0 3)">%s</g><g transform="translate(0 -10) scale(0.6)">%s</g>' % (
         em_skull(doc, eyes="#4ad04a"), em_crown(doc, 4)), True),
    ("Doom Book", "#3a0f14", "#ff5a3a",
     lambda doc: P("M -8 -6 C -16 -8 -17 -16 -13 -20 C -12 -14 -9 -12 -5 -11 Z", "#efe8d2", 2.2)
     + P("M 8 -6 C 16 -8 17 -16 13 -20 C 12 -14 9 -12 5 -11 Z", "#efe8d2", 2.2)
     + '<g transform="translate(0 2)">%s</g>' % em_skull(doc, eyes="#ff3a2a"), True),
    ("Fencer Book", "#22345e", "#dbe3f2",
     lambda doc: '<g transform="scale(0.85)">%s%s</g>' % (em_sword(doc, rot=-40), em_sword(doc, rot=40)), False),
    ("Hero Book", "#f3c23c", "#2f56c8",
     lambda doc: '<g transform="translate(0 3) scale(0.85)">%s</g>%s' % (
         em_shield(doc, "#3a6ad8", boss=GOLD), '<g transform="translate(0 -12) scale(0.5)">%s</g>' % em_crown(doc, 4)),
     True),
]


def draw_book(doc, idx):
    name, cover, plate, emblem, fancy = BOOKS[idx]
    dark = shade(cover, -0.35)
    doc.add(P("M 22 16 h 47 a 5 5 0 0 1 5 5 v 52 a 5 5 0 0 1 -5 5 h -47 Z", doc.fill(dark, 0.1, -0.2)))
    doc.add(P("M 18 12 h 49 a 3 3 0 0 1 3 3 v 56 a 3 3 0 0 1 -3 3 h -49 Z", doc.lin("#fffaf0", "#e6d8b8")))
    for y in range(20, 70, 7):
        doc.add(LINE("M 64 %s L 68 %s" % (y, y), "#c9b88e", 1.2))
    doc.add(P("M 14 8 h 44 a 5 5 0 0 1 5 5 v 52 a 5 5 0 0 1 -5 5 h -44 a 5 5 0 0 1 -5 -5 v -52 "
              "a 5 5 0 0 1 5 -5 Z", doc.fill(cover, 0.25, -0.18)))
    doc.add(P("M 9 13 a 5 5 0 0 1 5 -5 h 6 v 62 h -6 a 5 5 0 0 1 -5 -5 Z", doc.fill(dark, 0.15, -0.15), 0))
    doc.add(LINE("M 20 9 L 20 69", OUT, 2.4))
    for y in (18, 60):
        doc.add(LINE("M 10 %s L 19 %s" % (y, y), shade(plate, -0.1) if not fancy else GOLD, 2.6))
    if idx == 1:  # old and worn
        doc.add(LINE("M 50 10 L 46 20 L 52 26", shade(cover, -0.45), 1.6, 0.8))
        doc.add(P("M 48 54 h 10 v 10 h -10 Z", shade(cover, 0.15), 2, 'transform="rotate(-8 53 59)"'))
    if fancy:
        for x, y, rot in ((63, 8, 0), (63, 70, 90)):
            doc.add(P("M %s %s l -12 0 a 0 0 0 0 0 0 0 l 12 12 Z" % (x, y) if rot == 0 else
                      "M %s %s l -12 0 l 12 -12 Z" % (x, y), doc.fill(GOLD), 2.4))
    doc.add(P("M 58 34 h 8 v 12 h -8 Z", doc.fill(GOLD if fancy else shade(cover, -0.2)), 2.4))
    doc.add(C(40, 39, 16.5, doc.fill(plate, 0.3, -0.15) if idx != 10 else doc.fill("#ffffff", 0, -0.1), 3.4))
    doc.add(C(40, 39, 12.5, "none", 0, 'stroke="%s" stroke-width="1.4" opacity="0.5"' % shade(plate, -0.4)))
    doc.g("translate(40 39) scale(0.82)")
    doc.add(emblem(doc))
    doc.end()
    if idx in (19, 10, 14, 15, 16, 17):
        doc.add(sparkle(66, 10, 5))


def make_books():
    for idx in range(len(BOOKS)):
        d = Svg(80, 80)
        draw_book(d, idx)
        save("items/book/book%02d_icon" % idx, d)


# ---------------------------------------------------------------- spell icons (50x50)
SPELLS = [
    ("Fire", "#e8322a", lambda doc: em_flame(doc, "#ffd24a", "#fff6c0")),
    ("Attack Up", "#f07c1a",
     lambda doc: '<g transform="translate(-3 2)">%s</g><g transform="translate(7 -4) scale(0.62)">%s</g>' % (
         em_sword(doc, rot=-45, s=0.95), em_arrow_up(doc, "#fff36a", 4))),
    ("Roll Up", "#16a39c",
     lambda doc: '<g transform="translate(-3 3) scale(0.8)">%s</g><g transform="translate(9 -6) scale(0.62)">%s</g>' % (
         em_die(doc, WHITE, 3.1), em_arrow_up(doc, "#fff36a", 4))),
    ("Heal", "#38b04a", lambda doc: em_heart(doc, "#ffffff", cross="#4fd05f")),
    ("Ice", "#5ec4f2", lambda doc: em_snowflake(WHITE, 2.5, 3.4)),
    ("Lightning", "#7b3fe0", lambda doc: em_bolt(doc, "#fff04a")),
    ("Vamp", "#8a1024",
     lambda doc: '<g transform="translate(0 6) scale(0.62)">%s</g><g transform="translate(0 -7)">%s</g>' % (
         em_drop(doc, "#ff3a52", 4), em_fangs(2.6))),
    ("Reflect", "#a9b3c2", lambda doc: em_mirror(doc)),
    ("Shield", "#f2c21a", lambda doc: em_shield(doc, "#fff4c0", boss="#f2a31a")),
    ("Crit", "#ff5f9a", lambda doc: em_burst(doc, "#ffd84a")),
]


def draw_spell(doc, idx, level):
    name, colour, symbol = SPELLS[idx]
    ring = {1: shade(colour, -0.3), 2: "#dfe6ef", 3: GOLD}[level]
    doc.add(C(25, 25, 22, doc.lin(shade(ring, 0.4), shade(ring, -0.2)), 3.4))
    doc.add(C(25, 25, 17.5 if level < 3 else 16.5, doc.rad([(0, shade(colour, 0.35), 1), (1, shade(colour, -0.2), 1)],
                                                          0.5, 0.4, 0.6), 2.6))
    if level == 3:
        for a in range(0, 360, 45):
            x, y = 25 + 19.6 * math.cos(math.radians(a + 22.5)), 25 + 19.6 * math.sin(math.radians(a + 22.5))
            doc.add(C(x, y, 1.1, "#fff6c8", 0))
    doc.add(E(19, 15, 7, 3.5, WHITE, 0, 'opacity="0.25" transform="rotate(-30 19 15)"'))
    doc.g("translate(25 22.5) scale(0.88)")
    doc.add(symbol(doc))
    doc.end()
    w = {1: 11, 2: 19, 3: 27}[level]
    doc.add(P("M %s 38.5 h %s a 5 5 0 0 1 0 10 h -%s a 5 5 0 0 1 0 -10 Z" % (f2(25 - w / 2), w, w), OUT, 0))
    xs = {1: [25], 2: [21, 29], 3: [17, 25, 33]}[level]
    for x in xs:
        doc.add(POLY(star_pts(x, 43.6, 4.2, 1.9), doc.fill("#fff3a0" if level < 3 else GOLD, 0.3, -0.1), 0))


def make_spells():
    for idx, (name, _, _) in enumerate(SPELLS):
        for level in (1, 2, 3):
            d = Svg(50, 50)
            draw_spell(d, idx, level)
            save("spells/spell%02d_icon%d" % (idx, level), d)


# ---------------------------------------------------------------- game screen UI
def rrect(x, y, w, h, r):
    return ("M %s %s h %s a %s %s 0 0 1 %s %s v %s a %s %s 0 0 1 -%s %s h -%s a %s %s 0 0 1 -%s -%s "
            "v -%s a %s %s 0 0 1 %s -%s Z" % (f2(x + r), f2(y), f2(w - 2 * r), r, r, r, r, f2(h - 2 * r),
                                             r, r, r, r, f2(w - 2 * r), r, r, r, r, f2(h - 2 * r), r, r, r, r))


def make_ui():
    d = Svg(60, 60)
    d.add(C(30, 32.5, 26, shade("#2a7fd0", -0.45), 4.5))
    d.add(C(30, 29, 26, d.lin("#6fc2ff", "#2a7fd0"), 4.5))
    d.add(P("M 12 24 A 19 17 0 0 1 48 24 A 24 14 0 0 0 12 24 Z", WHITE, 0, 'opacity="0.35"'))
    save("ui/button_round", d)

    d = Svg(140, 45)
    d.add(P(rrect(3, 7, 134, 35, 17.5), shade("#3fb34a", -0.45), 4))
    d.add(P(rrect(3, 3, 134, 35, 17.5), d.lin("#8be36a", "#36a844"), 4))
    d.add(P("M 20 10 h 100 a 9 5 0 0 1 0 9 h -100 a 9 5 0 0 1 0 -9 Z", WHITE, 0, 'opacity="0.3"'))
    save("ui/button_wide", d)

    d = Svg(50, 50)  # satchel
    d.add(BAND("M 14 22 C 12 6 38 6 36 22", "#7a4a2a", 4.5))
    d.add(P("M 8 22 Q 25 17 42 22 L 45 40 Q 45 46 38 46 L 12 46 Q 5 46 5 40 Z", d.fill("#c98a4a")))
    d.add(P("M 8 22 Q 25 17 42 22 L 41 31 Q 25 35 9 31 Z", d.fill("#a8693a", 0.2, -0.1), 4))
    d.add(P("M 21 28 h 8 v 9 h -8 Z", d.fill(GOLD), 2.8))
    d.add(LINE("M 10 40 Q 25 42 40 40", "#8a5530", 1.6, 0.8))
    d.add(sparkle(42, 10, 4.5))
    save("ui/icon_bag", d)

    d = Svg(40, 40)
    for x in (9, 23):
        d.add(P(rrect(x, 7, 8, 26, 3), d.lin("#ffffff", "#dfe6f2"), 4))
    save("ui/icon_pause", d)

    d = Svg(50, 50)
    d.g("rotate(-12 25 25)")
    d.add(P(rrect(8, 11, 34, 34, 8), shade("#d9dfea", -0.45), 4.5))
    d.add(P(rrect(8, 7, 34, 34, 8), d.lin("#ffffff", "#dfe4ee"), 4.5))
    for x, y in ((16.5, 15.5), (33.5, 15.5), (25, 24), (16.5, 32.5), (33.5, 32.5)):
        d.add(C(x, y, 3.4, "#e8445a" if (x, y) == (25, 24) else OUT, 0))
    d.end()
    save("ui/icon_dice", d)

    d = Svg(30, 30)
    outer = [(8, 4), (22, 4), (28, 11), (15, 27), (2, 11)]
    d.add(POLY(pts(outer), d.lin("#ff8fc0", "#d0266e", 0, 0, 1, 1), 3))
    d.add(POLY(pts([(10.5, 4), (19.5, 4), (22, 11), (15, 25), (8, 11)]), "#ff6aa8", 0, 'opacity="0.8"'))
    d.add(POLY(pts([(8, 4), (22, 4), (28, 11), (2, 11)]), "#ffc2dc", 0, 'opacity="0.75"'))
    d.add(LINE("M 2.5 11 L 27.5 11 M 10.5 4 L 8 11 L 15 26 M 19.5 4 L 22 11 L 15 26", "#a81c58", 1, 0.6))
    d.add(POLY(pts(outer), "none", 3))
    d.add(E(10, 7.5, 2.4, 1.4, WHITE, 0, 'opacity="0.95"'))
    save("ui/gem", d)

    d = Svg(110, 40)
    d.add(P(rrect(3, 4, 104, 32, 16), OUT, 0, 'opacity="0.75"'))
    d.add(P(rrect(3, 4, 104, 32, 16), "none", 3, 'stroke-opacity="1"'))
    d.add(P(rrect(7, 8, 96, 24, 12), "none", 0, 'stroke="#ffffff" stroke-width="1.5" stroke-opacity="0.25"'))
    save("ui/gem_counter_bg", d)

    d = Svg(220, 45)
    for sx in (1, -1):
        d.g("translate(220 0) scale(-1 1)" if sx < 0 else "translate(0 0)")
        d.add(P("M 4 12 L 34 12 L 34 42 L 4 42 L 14 27 Z", d.fill("#a81e2c", 0.1, -0.2), 4))
        d.add(P("M 26 36 L 34 42 L 34 34 Z", shade("#a81e2c", -0.5), 3))
        d.end()
    d.add(P("M 26 4 Q 110 0 194 4 L 194 36 Q 110 32 26 36 Z", d.lin("#f2554a", "#c8282f")))
    d.add(LINE("M 30 9 Q 110 5 190 9", "#ffb0a0", 2, 0.8) + LINE("M 30 31.5 Q 110 27.5 190 31.5", GOLD, 2.2))
    save("ui/caption_banner", d)

    d = Svg(40, 40)
    d.add(C(20, 20, 19, d.rad([(0.55, WHITE, 0), (0.78, WHITE, 1), (1, WHITE, 0)]), 0))
    save("ui/tap_ring", d)

    d = Svg(20, 20)
    d.add(POLY(star_pts(10, 10, 9.5, 3, 4), WHITE, 0) + C(10, 10, 3, "#fff6c8", 0))
    save("ui/tap_spark", d)

    d = Svg(300, 100)
    body = ("M 16 4 H 284 A 12 12 0 0 1 296 16 V 66 A 12 12 0 0 1 284 78 H 78 L 50 97 L 54 78 H 16 "
            "A 12 12 0 0 1 4 66 V 16 A 12 12 0 0 1 16 4 Z")
    d.add(P(body, d.lin("#ffffff", "#f1ead8"), 4.5))
    d.add(LINE("M 18 11 H 282", "#ffffff", 3, 0.9))
    save("ui/dialog_bubble", d)

    d = Svg(50, 50)  # index finger pointing up; the tip sits at about (21, 4)
    hand = ("M 17 22 L 17 8 A 4.5 4.5 0 0 1 26 8 L 26 20 L 28 19.5 A 4 4 0 0 1 35 21 L 36 21 A 4 4 0 0 1 42 24 "
            "L 42 36 C 42 43 37 47 30 47 L 24 47 C 17 47 13 43 11 38 L 7 29 A 3.8 3.8 0 0 1 13.5 25.5 L 17 30 Z")
    d.add(P(hand, d.lin("#ffffff", "#ffe3cc"), 4))
    d.add(LINE("M 26 21 L 26 28 M 35 22 L 35 28", "#e7b896", 2))
    d.add(P("M 18.5 8.5 A 3 3 0 0 1 24.5 8.5 L 24 12 L 19 12 Z", "#ffd6e0", 0, 'opacity="0.9"'))
    save("ui/pointer_hand", d)

    d = Svg(100, 100)
    d.add('<rect width="100" height="100" fill="#0a0c14"/>')
    save("ui/blackout", d)

    d = Svg(400, 260)
    d.add(P(rrect(4, 8, 392, 248, 26), shade("#3a4a7a", -0.5), 5))
    d.add(P(rrect(4, 4, 392, 246, 26), d.lin("#fff8e8", "#efe1c2"), 5))
    d.add(P(rrect(16, 16, 368, 222, 18), "none", 0, 'stroke="#d9c49a" stroke-width="3" stroke-dasharray="10 7"'))
    save("ui/panel", d)

    d = Svg(100, 100)
    d.add('<rect width="100" height="100" fill="#ffffff"/>')
    save("ui/white_square", d)
    d = Svg(100, 100)
    d.add(C(50, 50, 50, WHITE, 0))
    save("ui/white_circle", d)
    d = Svg(20, 20)
    d.add(C(10, 10, 10, d.rad([(0, WHITE, 1), (0.35, WHITE, 0.7), (1, WHITE, 0)]), 0))
    save("ui/soft_particle", d)


# ---------------------------------------------------------------- hero on the map
def draw_dressed_hero(doc, idx, bx, by):
    """The battle rig for entry idx (hood, robe and staff of the same number), body centre at bx, by."""
    t = theme(idx)
    hk = hand_kind(t)[1]
    px, py = bx + 30, by - 23
    for sx in (-1, 1):
        doc.add(E(bx + sx * 14, by + 44, 11, 6, doc.fill("#5a3a26", 0.2, -0.2), 4))
    doc.g("translate(%s %s)" % (bx - 45, by - 45))
    draw_body(doc, idx)
    doc.end()
    for sx in (-1, 1):
        x, y = bx + sx * 26, by - 23
        doc.g("translate(%s %s)" % (x - 15, y - 5))
        if sx < 0:
            mirrored(doc, 30)
        draw_sleeve(doc, idx)
        if sx < 0:
            doc.end()
        doc.end()
        if sx < 0:  # the right hand is drawn later, on the staff
            doc.g("translate(%s %s)" % (x - 10, y + 28))
            mirrored(doc, 20)
            draw_hand(doc, hk)
            doc.end()
            doc.end()
        doc.g("translate(%s %s)" % (x - 18, y - 14))
        if sx < 0:
            mirrored(doc, 36)
        draw_shoulder(doc, idx)
        if sx < 0:
            doc.end()
        doc.end()
    hx, hy = bx, by - 62
    doc.g("translate(%s %s)" % (hx - 45, hy - 45))
    draw_head(doc, t)
    draw_eyes(doc, t["eye"], "open")
    doc.end()
    doc.g("translate(%s %s)" % (hx - 60, hy - 60))
    draw_hat(doc, idx)
    doc.end()
    # the staff stands in front, held in the right hand
    doc.g("translate(%s %s)" % (px - 15, py + 34 - 100))
    draw_glow(doc, t, JX, JY, 24)
    draw_staff(doc, idx)
    draw_jewel(doc, t)
    doc.end()
    doc.g("translate(%s %s)" % (px - 10, py + 24))
    draw_hand(doc, hk)
    doc.end()


def make_hero():
    d = Svg(70, 90)  # feet at the bottom centre (35, 90)
    d.g("translate(33 89) scale(0.49) translate(-65 -185)")
    draw_dressed_hero(d, 0, 65, 131)
    d.end()
    save("hero/overworld_mage", d)
    d = Svg(60, 20)
    d.add(E(30, 10, 30, 10, d.rad([(0, "#000000", 0.45), (0.6, "#000000", 0.3), (1, "#000000", 0)]), 0))
    save("hero/shadow", d)


def main():
    make_eyes()
    make_hoods()
    make_robes()
    make_staffs()
    make_books()
    make_spells()
    make_ui()
    make_hero()
    if "-v" in sys.argv:
        for name, w, h in WRITTEN:
            print("%-40s %sx%s" % (name, w, h))
    print("wrote %d SVG files under %s" % (len(WRITTEN), os.path.normpath(ROOT)))


if __name__ == "__main__":
    main()
