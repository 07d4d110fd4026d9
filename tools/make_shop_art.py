#!/usr/bin/env python3
"""Builds the shop's art and the battle's reward tokens as SVG.

Run from anywhere: python3 tools/make_shop_art.py [--layout]
Writes assets/art/shop/*.svg (the shop interior, counter, offer boards, price tag, speech
bubbles, buttons, offer icons, and the shopkeeper and her bird in parts) and
assets/art/rewards/token_*.svg (luck, health, power, gems).
The figures are drawn in figure space (the figure's root at (0, 0), up is negative y); each
part is cut to its own box and turns about its joint. --layout prints each part's joint (in
world units from the root) and its sprite pivot, which src/screens/ShopFigures.cpp holds.
100 SVG units make one world unit.
"""

import math
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "art")
SHOP = os.path.join(ROOT, "shop")
REWARDS = os.path.join(ROOT, "rewards")
NAVY = "#1b2340"


def shade(c, f):
    r, g, b = (int(c[i:i + 2], 16) for i in (1, 3, 5))
    if f < 1:
        r, g, b = (int(v * f) for v in (r, g, b))
    else:
        r, g, b = (int(v + (255 - v) * (f - 1)) for v in (r, g, b))
    return "#%02x%02x%02x" % (min(r, 255), min(g, 255), min(b, 255))


def stroke(w=3.0, color=NAVY):
    return ('stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"'
            % (color, w))


class Svg:
    """One picture: a box in drawing space, gradients, shapes."""

    def __init__(self, name, box, joint=None):
        self.name, self.box = name, box
        self.joint = joint if joint else ((box[0] + box[2]) / 2, (box[1] + box[3]) / 2)
        self.defs, self.body, self.n = [], [], 0

    def grad(self, c, dark=0.72, light=1.15, horizontal=False):
        gid = "g%d" % self.n
        self.n += 1
        x2, y2 = ("1", "0") if horizontal else ("0", "1")
        self.defs.append('<linearGradient id="%s" x1="0" y1="0" x2="%s" y2="%s">'
                         '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
                         '</linearGradient>' % (gid, x2, y2, shade(c, light), shade(c, dark)))
        return "url(#%s)" % gid

    def grad2(self, top, bottom, horizontal=False):
        gid = "g%d" % self.n
        self.n += 1
        x2, y2 = ("1", "0") if horizontal else ("0", "1")
        self.defs.append('<linearGradient id="%s" x1="0" y1="0" x2="%s" y2="%s">'
                         '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
                         '</linearGradient>' % (gid, x2, y2, top, bottom))
        return "url(#%s)" % gid

    def radial(self, inner, outer, op_in=1.0, op_out=1.0, cx=0.5, cy=0.5, r=0.5):
        gid = "g%d" % self.n
        self.n += 1
        self.defs.append('<radialGradient id="%s" cx="%g" cy="%g" r="%g">'
                         '<stop offset="0" stop-color="%s" stop-opacity="%g"/>'
                         '<stop offset="1" stop-color="%s" stop-opacity="%g"/></radialGradient>'
                         % (gid, cx, cy, r, inner, op_in, outer, op_out))
        return "url(#%s)" % gid

    def add(self, s):
        self.body.append(s)

    def path(self, d, fill, w=3.0, color=NAVY, extra=""):
        st = stroke(w, color) if w else ""
        self.add('<path d="%s" fill="%s" %s %s/>' % (d, fill, st, extra))

    def line(self, d, w=2.0, color=NAVY, op=1.0):
        self.add('<path d="%s" fill="none" %s stroke-opacity="%g"/>' % (d, stroke(w, color), op))

    def ellipse(self, cx, cy, rx, ry, fill, w=3.0, extra=""):
        st = stroke(w) if w else ""
        self.add('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" %s %s/>'
                 % (cx, cy, rx, ry, fill, st, extra))

    def rect(self, x, y, w, h, r, fill, sw=3.0, extra=""):
        st = stroke(sw) if sw else ""
        if 'stroke="' in extra:  # an extra stroke colour replaces the navy outline
            st = 'stroke-width="%g" stroke-linejoin="round"' % sw
        self.add('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" %s %s/>'
                 % (x, y, w, h, r, fill, st, extra))

    def shine(self, cx, cy, rx, ry, op=0.45, rot=-20):
        self.add('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#ffffff" fill-opacity="%g" '
                 'transform="rotate(%g %g %g)"/>' % (cx, cy, rx, ry, op, rot, cx, cy))

    def write(self, folder):
        x0, y0, x1, y1 = self.box
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, self.name + ".svg"), "w") as f:
            f.write('<svg xmlns="http://www.w3.org/2000/svg" width="%g" height="%g" '
                    'viewBox="%g %g %g %g">\n' % (x1 - x0, y1 - y0, x0, y0, x1 - x0, y1 - y0))
            f.write("<defs>%s</defs>\n" % "".join(self.defs))
            f.write("\n".join(self.body))
            f.write("\n</svg>\n")

    def pivot(self):
        x0, y0, x1, y1 = self.box
        jx, jy = self.joint
        return (jx - x0) / (x1 - x0), (y1 - jy) / (y1 - y0)


def star(cx, cy, r_out, r_in, points=5, rot=-90):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / points)
        pts.append("%.1f %.1f" % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M " + " L ".join(pts) + " Z"


def heart(cx, cy, s):
    return ("M %.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f "
            "C %.1f %.1f %.1f %.1f %.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f Z" % (
                cx, cy + s * 0.9,
                cx - s * 0.35, cy + s * 0.6, cx - s, cy + s * 0.2, cx - s, cy - s * 0.25,
                cx - s, cy - s * 0.75, cx - s * 0.2, cy - s * 0.95, cx, cy - s * 0.45,
                cx + s * 0.2, cy - s * 0.95, cx + s, cy - s * 0.75, cx + s, cy - s * 0.25,
                cx + s, cy + s * 0.2, cx + s * 0.35, cy + s * 0.6, cx, cy + s * 0.9))


def gem(p, cx, cy, s, light="#ff8fc0", dark="#d0266e", face="#ff6aa8", top="#ffc2dc"):
    """The game's gem (as ui/gem), scaled to s (its width is 26 * s)."""
    def pt(x, y):
        return "%.1f,%.1f" % (cx + (x - 15) * s, cy + (y - 15) * s)
    outline = " ".join(pt(*q) for q in ((8, 4), (22, 4), (28, 11), (15, 27), (2, 11)))
    g = p.grad2(light, dark)
    p.add('<polygon points="%s" fill="%s" %s/>' % (outline, g, stroke(3 * s)))
    p.add('<polygon points="%s" fill="%s" opacity="0.8"/>'
          % (" ".join(pt(*q) for q in ((10.5, 4), (19.5, 4), (22, 11), (15, 25), (8, 11))), face))
    p.add('<polygon points="%s" fill="%s" opacity="0.75"/>'
          % (" ".join(pt(*q) for q in ((8, 4), (22, 4), (28, 11), (2, 11))), top))
    p.add('<polygon points="%s" fill="none" %s/>' % (outline, stroke(3 * s)))
    p.ellipse(cx + (10 - 15) * s, cy + (7.5 - 15) * s, 2.4 * s, 1.4 * s, "#ffffff", 0,
              'opacity="0.95"')


# ---------------------------------------------------------------- the room

def backdrop():
    """The shop's back wall, 8 x 3.6 units: plum wallpaper with a diamond pattern, wooden
    beams and floor line, an arched window on a starry evening, shelves of wares on both
    sides, hanging lanterns and bunting."""
    p = Svg("backdrop", (0, 0, 800, 360))
    p.rect(0, 0, 800, 360, 0, p.grad2("#6b3f73", "#43284f"), 0)
    # Wallpaper diamonds.
    for row in range(0, 8):
        for col in range(0, 21):
            x = col * 40 + (20 if row % 2 else 0)
            y = 20 + row * 40
            p.path("M %d %d l 9 -12 l 9 12 l -9 12 Z" % (x - 9, y), "#8a5591", 0,
                   extra='fill-opacity="0.35"')
    # Wainscot panel along the bottom (mostly behind the counter).
    p.rect(-5, 250, 810, 115, 0, p.grad2("#8d5a3b", "#5e3822"), 4)
    for x in range(10, 800, 80):
        p.rect(x, 262, 64, 80, 8, "#7a4b30", 3, 'fill-opacity="0.9"')
    # Beams.
    p.rect(-5, -5, 810, 26, 0, p.grad2("#9b6a45", "#6b4428"), 4)
    for x in (40, 760):
        p.rect(x - 14, 10, 28, 250, 4, p.grad2("#9b6a45", "#6b4428", True), 4)
    # The arched window behind the shopkeeper, evening sky and stars.
    wx, wy, ww, wh = 330, 58, 140, 170
    sky = p.grad2("#2c3f8f", "#e58a6a")
    arch = ("M %d %d V %d A %d %d 0 0 1 %d %d V %d Z"
            % (wx, wy + wh, wy + ww / 2, ww / 2, ww / 2, wx + ww, wy + ww / 2, wy + wh))
    p.path(arch, sky, 0)
    for sx, sy, r in ((360, 96, 4), (430, 84, 3), (402, 120, 2.5), (447, 130, 2), (352, 140, 2)):
        p.path(star(sx, sy, r * 1.8, r * 0.8), "#fff3b0", 0)
    p.ellipse(400, 215, 90, 22, "#5a3d7a", 0, 'fill-opacity="0.7"')  # far hills
    p.path(arch, "none", 9, "#7a4b30")
    p.path(arch, "none", 3.5)
    p.line("M %d %d V %d M %d %d H %d" % (wx + ww / 2, wy + 2, wy + wh, wx, wy + 110, wx + ww),
           6, "#7a4b30")
    p.rect(wx - 12, wy + wh - 4, ww + 24, 14, 4, p.grad("#b07a4f"), 3)  # sill
    # Shelves with jars, potions and books on both sides.
    def shelf(x0, y, w):
        p.rect(x0, y, w, 12, 3, p.grad("#b07a4f"), 3)
        p.path("M %d %d l 10 18 h -10 Z M %d %d l -10 18 h 10 Z"
               % (x0 + 12, y + 12, x0 + w - 12, y + 12), "#8d5a3b", 2.5)

    def potion(x, y, c, h=34):
        # A round-bellied bottle: neck at the top, belly resting on the shelf at y.
        r = h * 0.42
        p.path("M %g %g h 10 v %g A %g %g 0 1 1 %g %g Z"
               % (x - 5, y - h, h - 2 * r, r, r, x - 5, y - 2 * r + 1), p.grad(c), 2.5)
        p.rect(x - 7, y - h - 6, 14, 7, 2, "#b07a4f", 2)
        p.shine(x - r * 0.45, y - r * 1.1, 2.5, r * 0.4, 0.5, 20)

    def jar(x, y, c, w=26, h=30):
        p.rect(x - w / 2, y - h, w, h, 7, p.grad(c), 2.5)
        p.rect(x - w / 2 - 2, y - h - 6, w + 4, 8, 3, "#d9c49a", 2.5)
        p.rect(x - w / 4, y - h * 0.7, w / 2, h * 0.4, 2, "#fff3d6", 1.5)
        p.shine(x - w / 4, y - h * 0.75, 2.5, 6, 0.5, 10)

    def books(x, y, colors):
        for i, c in enumerate(colors):
            h = 34 + (i % 2) * 6
            p.rect(x + i * 12, y - h, 11, h, 2, p.grad(c, 0.75, 1.1, True), 2.2)
            p.line("M %g %g h 7" % (x + i * 12 + 2, y - h + 8), 1.5, "#ffe08a")

    for (x0, w) in ((70, 200), (530, 200)):
        for y in (120, 200):
            shelf(x0, y, w)
    potion(100, 120, "#e0454a")
    jar(140, 120, "#5fbf7a")
    books(168, 120, ("#3f6fd1", "#e0a13a", "#8a4fc1", "#3faf9a"))
    potion(240, 120, "#4fa3e8")
    jar(95, 200, "#f2c94c", 30, 34)
    potion(135, 200, "#b45fd6", 40)
    gem(p, 172, 188, 0.9)
    jar(215, 200, "#e57aa0")
    potion(250, 200, "#5fd18a", 30)
    books(548, 120, ("#e0454a", "#f2c94c", "#3f6fd1"))
    potion(605, 120, "#f2994a")
    jar(645, 120, "#4fa3e8")
    potion(690, 120, "#e0454a", 40)
    jar(560, 200, "#b45fd6")
    gem(p, 600, 188, 0.9, "#8fd8ff", "#2678d0", "#6ab8ff", "#c2e6ff")
    potion(640, 200, "#f2c94c")
    books(668, 200, ("#3faf9a", "#8a4fc1", "#e0a13a", "#e0454a"))
    # Bunting across the top.
    p.line("M 60 28 Q 200 70 330 40 Q 400 28 470 40 Q 600 70 740 28", 2.5, "#5e3822")
    flags = ("#e0454a", "#f2c94c", "#3faf9a", "#4fa3e8", "#b45fd6")
    for i, t in enumerate([i / 13 for i in range(1, 13)]):
        x = 60 + t * 680
        y = 28 + 22 * math.sin(math.pi * (t * 2 if t < 0.5 else t * 2 - 1)) + 6
        p.path("M %g %g h 18 l -9 18 Z" % (x - 9, y - 2), flags[i % 5], 2.2)
    # Lanterns.
    for x in (300, 500):
        p.line("M %d 20 V 44" % x, 2.5, "#5e3822")
        p.ellipse(x, 66, 34, 34, p.radial("#ffe9a0", "#ffd27a", 0.55, 0.0), 0)
        p.rect(x - 13, 44, 26, 8, 3, "#5e3822", 2.5)
        p.rect(x - 11, 52, 22, 30, 8, p.grad2("#fff1b8", "#f2b84a"), 3)
        p.rect(x - 13, 82, 26, 6, 3, "#5e3822", 2.5)
    # A soft vignette.
    p.rect(0, 0, 800, 360, 0, p.radial("#000000", "#12091a", 0.0, 0.45, 0.5, 0.45, 0.75), 0)
    return p


def counter():
    """The wooden counter across the whole width, 8 x 1.16 units: a top plank with its
    front edge, then panelled front with gold trim."""
    p = Svg("counter", (0, 0, 800, 116))
    p.rect(-6, 14, 812, 110, 0, p.grad2("#a66a3f", "#6b3f22"), 4)
    for x in range(20, 800, 120):
        p.rect(x, 34, 96, 70, 10, p.grad2("#8d5633", "#a66a3f"), 3)
        p.rect(x + 8, 42, 80, 54, 7, "none", 2, 'stroke-opacity="0.4"')
    p.line("M 0 28 H 800", 3, "#f2c94c")
    p.rect(-6, 0, 812, 20, 6, p.grad2("#d39a62", "#9b6436"), 4)
    p.line("M 10 6 H 790", 3, "#ffffff", 0.3)
    return p


def offer_board():
    """The board an offer stands on: a cream card in a wooden frame, 1.12 x 1.2 units."""
    p = Svg("offer_board", (0, 0, 112, 120))
    p.rect(3, 7, 106, 110, 16, "#5e3822", 3.5)
    p.rect(3, 3, 106, 110, 16, p.grad2("#c88a55", "#8d5633"), 3.5)
    p.rect(11, 11, 90, 94, 11, p.grad2("#fff8e8", "#f0ddb8"), 2.5)
    p.ellipse(56, 40, 34, 28, p.radial("#ffffff", "#fff3d6", 0.9, 0.0), 0)
    for x, y in ((17, 17), (95, 17), (17, 99), (95, 99)):
        p.ellipse(x, y, 3, 3, "#f2c94c", 1.5)
    return p


def price_tag():
    """A green ribbon tag for the price, 0.72 x 0.3 units; the gem sits on its left."""
    p = Svg("price_tag", (0, 0, 72, 30))
    p.path("M 6 4 H 66 L 70 15 L 66 26 H 6 L 2 15 Z", "#236229", 3)
    p.path("M 6 3 H 66 L 70 14 L 66 25 H 6 L 2 14 Z", p.grad2("#8be36a", "#36a844"), 3)
    p.line("M 10 8 H 62", 2, "#ffffff", 0.35)
    return p


def bubble(name, w, h, tail_x, tail_dir):
    """A speech bubble with a tail at the bottom, pointing left (-1) or right (+1)."""
    p = Svg(name, (0, 0, w, h))
    r = 22
    x0, y0, x1, y1 = 4, 4, w - 4, h - 22
    tx = tail_x
    d = ("M %g %g H %g A %g %g 0 0 1 %g %g V %g A %g %g 0 0 1 %g %g H %g L %g %g L %g %g "
         "H %g A %g %g 0 0 1 %g %g V %g A %g %g 0 0 1 %g %g Z"
         % (x0 + r, y0, x1 - r, r, r, x1, y0 + r, y1 - r, r, r, x1 - r, y1,
            tx + 10, tx + tail_dir * 22, h - 4, tx - 10, y1,
            x0 + r, r, r, x0, y1 - r, y0 + r, r, r, x0 + r, y0))
    p.path(d, "#d9c49a", 0, extra='transform="translate(0 3)"')
    p.path(d, p.grad2("#ffffff", "#f6ecd6"), 3.5)
    p.shine(x0 + 26, y0 + 10, 14, 4, 0.8, 0)
    return p


def sold_stamp():
    """The red ink frame stamped over a sold offer, 0.9 x 0.38 units; "SOLD" is its label."""
    p = Svg("sold_stamp", (0, 0, 90, 38))
    p.rect(3, 3, 84, 32, 8, "#fff3e8", 0, 'fill-opacity="0.55"')
    p.rect(3, 3, 84, 32, 8, "none", 4, 'stroke="#d2383f"')
    p.rect(8, 8, 74, 22, 5, "none", 2, 'stroke="#d2383f"')
    return p


def round_button(name, icon):
    p = Svg(name, (0, 0, 44, 44))
    p.ellipse(22, 24, 19, 19, "#8a5a12", 3)
    p.ellipse(22, 21, 19, 19, p.grad2("#ffd66b", "#f2a93a"), 3)
    p.shine(16, 13, 7, 3.5, 0.6, -25)
    icon(p)
    return p


def plus_icon(p):
    p.path("M 18.5 10 h 7 v 8 h 8 v 7 h -8 v 8 h -7 v -8 h -8 v -7 h 8 Z", "#ffffff", 2.5)


def exit_button():
    """A wide red button with a left arrow; the label "EXIT" sits right of the arrow."""
    p = Svg("button_exit", (0, 0, 80, 40))
    body = "M 18 4 h 44 a 16 16 0 0 1 0 32 h -44 a 16 16 0 0 1 0 -32 Z"
    p.path(body, "#8e2330", 3.5, extra='transform="translate(0 3)"')
    p.path(body, p.grad2("#ff7a6b", "#d2383f"), 3.5)
    p.line("M 16 11 H 62", 2.5, "#ffffff", 0.35)
    p.path("M 9 20 L 20 11 V 16 H 27 V 24 H 20 V 29 Z", "#ffffff", 2.2)
    return p


# ---------------------------------------------------------------- offer icons

def icon_refill():
    """A red health potion with a heart on it, 0.6 units."""
    p = Svg("icon_refill", (0, 0, 60, 60))
    p.ellipse(30, 56, 18, 3.5, "#000000", 0, 'fill-opacity="0.18"')
    d = ("M 24 8 h 12 v 12 c 10 4 16 12 16 21 c 0 10 -9 16 -22 16 c -13 0 -22 -6 -22 -16 "
         "c 0 -9 6 -17 16 -21 Z")
    p.path(d, p.grad2("#ff7a7f", "#c0203a"), 3)
    p.path("M 13 40 c 6 3 28 3 34 0 c 0 9 -8 14 -17 14 c -9 0 -17 -5 -17 -14 Z", "#a0182e", 0,
           'fill-opacity="0.45"')
    p.path(heart(30, 38, 8), "#ffffff", 2)
    p.rect(21, 3, 18, 8, 3, p.grad("#c88a55"), 2.5)
    p.shine(21, 30, 3, 7, 0.6, 20)
    return p


def boost_bg():
    """The boost's badge: a sunburst disc, 0.6 units."""
    p = Svg("boost_bg", (0, 0, 60, 60))
    rays = []
    for i in range(12):
        a0 = math.radians(i * 30 - 6)
        a1 = math.radians(i * 30 + 6)
        rays.append("M 30 30 L %.1f %.1f L %.1f %.1f Z"
                    % (30 + 29 * math.cos(a0), 30 + 29 * math.sin(a0),
                       30 + 29 * math.cos(a1), 30 + 29 * math.sin(a1)))
    p.path(" ".join(rays), "#ffe08a", 0, 'fill-opacity="0.85"')
    p.ellipse(30, 30, 21, 21, p.grad2("#fff3c4", "#f2c94c"), 3)
    return p


def boost_glow():
    p = Svg("boost_glow", (0, 0, 90, 90))
    p.ellipse(45, 45, 44, 44, p.radial("#fff2a8", "#ffb84a", 0.9, 0.0), 0)
    return p


def up_arrow(p, cx, cy, s=1.0):
    pts = ((0, -10), (9, -1), (4, -1), (4, 9), (-4, 9), (-4, -1), (-9, -1))
    p.path("M " + " L ".join("%.1f %.1f" % (cx + x * s, cy + y * s) for x, y in pts) + " Z",
           p.grad2("#8be36a", "#2f9a3c"), 2.2)


def icon_attack():
    """A sword with an up arrow, 0.5 units."""
    p = Svg("icon_attack", (0, 0, 50, 50))
    p.add('<g transform="rotate(45 25 25)">')
    p.rect(22, 2, 8, 32, 3, p.grad2("#f4f7ff", "#9fb0cc", True), 2.5)
    p.path("M 22 4 L 26 -2 L 30 4 Z", "#f4f7ff", 2)
    p.rect(14, 33, 24, 6, 3, p.grad("#f2c94c"), 2.5)
    p.rect(22.5, 39, 7, 9, 2, "#8d5633", 2.5)
    p.ellipse(26, 50, 4, 4, "#f2c94c", 2)
    p.add("</g>")
    up_arrow(p, 39, 36, 1.2)
    return p


def icon_health():
    """A heart with an up arrow, 0.5 units."""
    p = Svg("icon_health", (0, 0, 50, 50))
    p.path(heart(23, 24, 18), p.grad2("#ff7a8a", "#d2283f"), 3)
    p.shine(14, 15, 5, 3, 0.6, -30)
    up_arrow(p, 39, 36, 1.2)
    return p


# ---------------------------------------------------------------- reward tokens

def token(name, draw, rim):
    p = Svg(name, (0, 0, 40, 40))
    p.ellipse(20, 21.5, 17, 17, shade(rim, 0.6), 2.5)
    p.ellipse(20, 20, 17, 17, p.grad2(shade(rim, 1.4), rim), 2.5)
    p.ellipse(20, 20, 12.5, 12.5, "#ffffff", 0, 'fill-opacity="0.28"')
    draw(p)
    p.shine(13, 11, 5, 2.5, 0.6, -30)
    return p


def draw_clover(p):
    for ang in (0, 90, 180, 270):
        p.add('<g transform="rotate(%d 20 20)">' % ang)
        p.path(heart(20, 12.5, 6.2), p.grad2("#5fd36a", "#1f7a2c"), 1.8,
               extra='transform="rotate(180 20 12.5)"')
        p.add("</g>")
    p.ellipse(20, 20, 2.6, 2.6, "#1f7a2c", 0)
    p.line("M 21 22 q 3 6 8 8", 2.6, "#1b5a22")


def draw_heart(p):
    p.path(heart(20, 20, 10), p.grad2("#ff7a8a", "#d2283f"), 2.2)


def draw_power(p):
    p.add('<g transform="rotate(45 20 20)">')
    p.rect(17.5, 5, 5, 20, 2, p.grad2("#f4f7ff", "#9fb0cc", True), 1.8)
    p.rect(12, 24, 16, 4, 2, "#f2c94c", 1.8)
    p.rect(18, 28, 4, 6, 1.5, "#8d5633", 1.8)
    p.add("</g>")


def draw_gem(p):
    gem(p, 20, 20.5, 0.8)


# ---------------------------------------------------------------- the shopkeeper

SKIN = "#ffd9b8"
HAIR = "#e0673a"
HAT = "#2f9e93"
DRESS = "#7b4bb3"


def keeper_parts():
    parts = []
    # Body: from below the counter's top (y 0) up to the shoulders; her left arm rests on the
    # counter in front of her.
    body = Svg("keeper_body", (-56, -80, 56, 12), (0, 10))
    body.path("M -40 12 C -44 -20 -44 -50 -30 -66 C -18 -74 18 -74 30 -66 C 44 -50 44 -20 40 12 Z",
              body.grad(DRESS), 3.5)
    # Apron with a heart patch and a pocket.
    body.path("M -24 12 C -26 -14 -24 -34 -18 -46 H 18 C 24 -34 26 -14 24 12 Z",
              body.grad2("#fff8e8", "#eedcb8"), 3)
    body.line("M -18 -46 L -26 -66 M 18 -46 L 26 -66", 3, "#eedcb8")
    body.line("M -18 -46 L -26 -66 M 18 -46 L 26 -66", 1.2)
    body.path(heart(0, -30, 6), "#ff8fa0", 2)
    body.rect(-12, -14, 24, 14, 4, "#f6e6c4", 2.2)
    # Collar and neck.
    body.path("M -10 -70 Q 0 -62 10 -70 L 8 -78 H -8 Z", SKIN, 2.5)
    body.path("M -20 -70 Q 0 -56 20 -70 Q 10 -64 0 -64 Q -10 -64 -20 -70 Z", "#ffffff", 2.5)
    # Puffy sleeves.
    for sx in (-1, 1):
        body.ellipse(sx * 36, -58, 15, 13, body.grad(shade(DRESS, 1.15)), 3)
    # The resting arm (her right, screen left), hand flat on the counter.
    body.path("M -44 -50 C -52 -30 -48 -8 -30 0 L -22 -8 C -34 -16 -36 -32 -32 -46 Z",
              body.grad(DRESS), 3)
    body.ellipse(-24, -2, 10, 7, SKIN, 3)
    body.shine(-22, -56, 8, 4, 0.3, -20)
    parts.append(body)

    # The waving arm (her left, screen right), drawn raised; it turns about the shoulder.
    arm = Svg("keeper_arm", (20, -120, 64, -46), (36, -56))
    arm.path("M 30 -52 C 34 -72 40 -88 46 -98 L 56 -94 C 52 -82 46 -68 44 -50 Z",
             arm.grad(DRESS), 3)
    arm.ellipse(52, -104, 10, 11, SKIN, 3)
    arm.line("M 46 -110 q -2 -6 2 -8 M 52 -113 q 0 -6 4 -6 M 58 -110 q 2 -5 5 -4", 2.2)
    arm.ellipse(44, -94, 9, 5, "#ffffff", 2.5)  # cuff
    parts.append(arm)

    # Head: face, curls and the wide-brimmed hat with a star charm.
    head = Svg("keeper_head", (-74, -210, 74, -62), (0, -72))
    # Curls behind the face.
    for cx, cy, r in ((-34, -96, 15), (-40, -78, 12), (-30, -64, 10), (34, -96, 15), (40, -78, 12),
                      (30, -64, 10)):
        head.ellipse(cx, cy, r, r, head.grad(HAIR), 3)
    head.ellipse(0, -102, 32, 31, head.grad2("#ffe6cc", "#f7c39e"), 3.5)
    # Ears and cheeks.
    for sx in (-1, 1):
        head.ellipse(sx * 31, -100, 6, 8, SKIN, 2.5)
        head.ellipse(sx * 19, -90, 6.5, 4.5, "#ff9aa0", 0, 'fill-opacity="0.7"')
    # Freckles.
    for x, y in ((-22, -96), (-17, -98), (-20, -93), (22, -96), (17, -98), (20, -93)):
        head.ellipse(x, y, 1.1, 1.1, "#c8744a", 0)
    head.path("M -3 -97 q 3 4 6 0", "none", 2)  # nose
    # Bangs.
    head.path("M -32 -110 C -30 -136 30 -136 32 -110 C 24 -120 14 -116 8 -124 C 2 -114 -10 -116 "
              "-14 -124 C -18 -114 -26 -116 -32 -110 Z", head.grad(HAIR), 3)
    # The hat: brim, cone with a curled tip, band and a star charm.
    head.path("M -12 -140 C -6 -170 2 -196 22 -204 C 30 -206 36 -200 30 -196 C 18 -190 22 -170 "
              "30 -140 Z", head.grad(HAT), 3.5)
    head.path("M -70 -132 C -50 -148 50 -150 72 -134 C 60 -124 -56 -122 -70 -132 Z",
              head.grad(HAT, 0.65, 1.1), 3.5)
    head.path("M -14 -140 C -4 -145 22 -145 32 -140 L 30 -150 C 20 -154 -4 -154 -12 -150 Z",
              "#f2c94c", 3)
    head.path(star(9, -145, 7, 3), "#fff3b0", 2)
    head.ellipse(30, -196, 4, 4, "#f2c94c", 2)
    head.shine(-6, -170, 4, 10, 0.35, 20)
    parts.append(head)

    # Eyes, open and shut, and the mouth, shut and open: swapped by her animations.
    eyes = Svg("keeper_eyes_open", (-22, -116, 22, -96), (0, -106))
    for sx in (-1, 1):
        eyes.ellipse(sx * 11, -106, 6, 7.5, "#ffffff", 2.2)
        eyes.ellipse(sx * 11 + 1, -105, 4, 5, "#3b2a6b", 0)
        eyes.ellipse(sx * 11 + 2.2, -107.5, 1.6, 1.6, "#ffffff", 0)
        eyes.line("M %g -114 q %g -3 %g 0" % (sx * 11 - 6 * sx, 6 * sx, 12 * sx), 2.2)
    parts.append(eyes)
    shut = Svg("keeper_eyes_closed", (-22, -116, 22, -96), (0, -106))
    for sx in (-1, 1):
        shut.line("M %g -106 q 6 5 12 0" % (sx * 11 - 6), 2.6)
    parts.append(shut)
    mouth = Svg("keeper_mouth_closed", (-12, -92, 12, -78), (0, -85))
    mouth.line("M -8 -87 Q 0 -80 8 -87", 2.6)
    parts.append(mouth)
    talk = Svg("keeper_mouth_open", (-12, -92, 12, -78), (0, -85))
    talk.path("M -8 -88 Q 0 -86 8 -88 Q 7 -79 0 -79 Q -7 -79 -8 -88 Z", "#b23a4a", 2.4)
    talk.path("M -4 -81.5 Q 0 -84 4 -81.5 Q 0 -79.5 -4 -81.5 Z", "#ff8fa0", 0)
    parts.append(talk)
    return parts


# ---------------------------------------------------------------- the bird

FEATHER = "#2fb5a8"


def bird_parts():
    parts = []
    perch = Svg("bird_perch", (-34, -4, 34, 46), (0, 44))
    perch.rect(-18, 36, 36, 9, 4, perch.grad("#c88a55"), 3)
    perch.rect(-3.5, 2, 7, 36, 2, perch.grad("#d6a64a", 0.7, 1.2, True), 2.5)
    perch.rect(-30, -2, 60, 8, 4, perch.grad("#d6a64a"), 3)
    perch.ellipse(-30, 2, 4, 4, "#f2c94c", 2)
    perch.ellipse(30, 2, 4, 4, "#f2c94c", 2)
    parts.append(perch)

    body = Svg("bird_body", (-32, -62, 30, 34), (0, 0))
    # Tail feathers behind, over the perch.
    body.path("M -8 -8 C -18 8 -22 22 -20 32 C -12 26 -6 16 -2 6 Z", body.grad("#3f6fd1"), 2.6)
    body.path("M -2 -8 C -6 10 -6 22 -2 32 C 2 22 4 10 4 -6 Z", body.grad("#e0454a"), 2.6)
    body.path("M -6 -30 C -30 -36 -30 -4 -12 2 C 2 6 22 2 22 -18 C 22 -40 14 -56 0 -56 C -10 -56 "
              "-4 -40 -6 -30 Z", body.grad(FEATHER), 3.2)
    body.path("M 4 -40 C 18 -38 20 -18 14 -6 C 8 2 -2 2 -4 -6 C 0 -18 0 -30 4 -40 Z",
              body.grad2("#fff3a8", "#f2c94c"), 2.4)
    # Feet gripping the perch.
    for x in (-4, 8):
        body.line("M %d 2 v 3 M %d 5 l -3 3 M %d 5 l 3 3" % (x, x, x), 2.4, "#e08a3a")
    parts.append(body)

    wing = Svg("bird_wing", (-26, -44, 8, 0), (-2, -38))
    wing.path("M -2 -40 C -20 -38 -26 -18 -20 -4 C -14 -8 -8 -14 -4 -18 C -8 -10 -8 -4 -6 0 "
              "C 2 -10 6 -28 -2 -40 Z", wing.grad(shade(FEATHER, 0.8)), 2.8)
    wing.line("M -16 -22 q 4 -8 10 -12 M -14 -12 q 4 -6 8 -8", 1.6, shade(FEATHER, 0.5))
    parts.append(wing)

    head = Svg("bird_head", (-24, -106, 26, -46), (0, -52))
    # Crest.
    for ang, c in ((-35, "#e0454a"), (-10, "#f2c94c"), (15, "#e0454a")):
        head.add('<g transform="rotate(%d -2 -86)">' % ang)
        head.path("M -2 -86 C -8 -96 -4 -104 2 -104 C 4 -98 4 -92 -2 -86 Z", c, 2.2)
        head.add("</g>")
    head.ellipse(0, -72, 21, 20, head.grad(FEATHER), 3.2)
    head.ellipse(8, -66, 8, 5, "#ff9aa0", 0, 'fill-opacity="0.6"')
    head.ellipse(6, -76, 7, 8, "#ffffff", 2.2)
    head.ellipse(8, -75, 4.2, 5, NAVY, 0)
    head.ellipse(9.4, -77.4, 1.6, 1.6, "#ffffff", 0)
    head.shine(-8, -82, 5, 3, 0.45, -30)
    parts.append(head)

    beak = Svg("bird_beak_closed", (12, -78, 32, -58), (16, -68))
    beak.path("M 16 -76 C 26 -76 32 -70 28 -62 C 24 -66 20 -66 16 -64 Z", beak.grad("#ff9f3a"), 2.4)
    beak.path("M 16 -64 C 20 -66 24 -66 28 -62 C 24 -58 18 -59 16 -62 Z", "#e0782a", 2.2)
    parts.append(beak)
    beak2 = Svg("bird_beak_open", (12, -78, 32, -58), (16, -68))
    beak2.path("M 16 -77 C 26 -78 32 -72 29 -66 C 24 -69 20 -69 16 -67 Z", beak2.grad("#ff9f3a"),
               2.4)
    beak2.path("M 16 -65 C 20 -63 24 -62 27 -60 C 23 -57 18 -58 16 -61 Z", "#e0782a", 2.2)
    beak2.path("M 17 -66.5 C 21 -67 24 -65 26 -63 C 22 -62.5 19 -63.5 17 -65 Z", "#b23a4a", 0)
    parts.append(beak2)
    return parts


def main():
    layout = "--layout" in sys.argv
    room = [backdrop(), counter(), offer_board(), price_tag(),
            bubble("bubble", 160, 74, 34, -1), bubble("bubble_small", 124, 52, 88, 1),
            sold_stamp(), round_button("button_plus", plus_icon), exit_button(),
            icon_refill(), boost_bg(), boost_glow(), icon_attack(), icon_health()]
    for p in room:
        p.write(SHOP)
    figures = keeper_parts() + bird_parts()
    for p in figures:
        p.write(SHOP)
        if layout:
            px, py = p.pivot()
            print("%-22s joint (%.3f, %.3f)  pivot (%.3f, %.3f)"
                  % (p.name, p.joint[0] / 100, -p.joint[1] / 100, px, py))
    for name, draw, rim in (("token_luck", draw_clover, "#9be0a0"),
                            ("token_health", draw_heart, "#f29aa8"),
                            ("token_power", draw_power, "#f2a93a"),
                            ("token_gems", draw_gem, "#8fc8ff")):
        token(name, draw, rim).write(REWARDS)


if __name__ == "__main__":
    main()
