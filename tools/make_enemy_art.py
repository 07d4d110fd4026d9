#!/usr/bin/env python3
"""Builds the enemy figures of Tumblewick as SVG parts.

Run from anywhere: python3 tools/make_enemy_art.py [--layout]
Writes assets/art/enemies/TYPE/TIER_PART.svg for the eight enemy types, tiers "normal",
"elite" (the level boss) and "boss" (the world boss), parts Legs, Body, ArmBack, Head,
ArmFront and, for the world boss, Crown (the Beholder adds Eye). Every figure faces right and
stands with its feet at (0, 0); each part is cut to its own box and turns about its joint.
--layout prints the joints and pivots that src/screens/EnemyFigures.cpp holds.
100 SVG units make one world unit.
"""

import math
import os
import re
import sys

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "art", "enemies")
NAVY = "#1b2340"
TIERS = ("normal", "elite", "boss")


def stroke(w=3.0, color=NAVY):
    return ('stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"'
            % (color, w))


def shade(c, f):
    r, g, b = (int(c[i:i + 2], 16) for i in (1, 3, 5))
    if f < 1:
        r, g, b = (int(v * f) for v in (r, g, b))
    else:
        r, g, b = (int(v + (255 - v) * (f - 1)) for v in (r, g, b))
    return "#%02x%02x%02x" % (min(r, 255), min(g, 255), min(b, 255))


class Part:
    def __init__(self, name, box, joint):
        self.name, self.box, self.joint = name, box, joint
        self.defs, self.body, self.n = [], [], 0

    def grad(self, c, dark=0.7, light=1.12):
        gid = "p%d" % self.n
        self.n += 1
        self.defs.append('<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1">'
                         '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
                         '</linearGradient>' % (gid, shade(c, light), shade(c, dark)))
        return "url(#%s)" % gid

    def radial(self, inner, outer):
        gid = "p%d" % self.n
        self.n += 1
        self.defs.append('<radialGradient id="%s" cx="0.4" cy="0.35" r="0.7">'
                         '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
                         '</radialGradient>' % (gid, inner, outer))
        return "url(#%s)" % gid

    def add(self, s):
        self.body.append(s)

    def path(self, d, fill, w=3.0, extra=""):
        # An extra stroke colour replaces the outline's navy.
        m = re.search(r'stroke="([^"]+)"', extra)
        color = m.group(1) if m else NAVY
        extra = re.sub(r'stroke="[^"]+"', "", extra)
        self.add('<path d="%s" fill="%s" %s %s/>' % (d, fill, stroke(w, color), extra))

    def ellipse(self, cx, cy, rx, ry, fill, w=3.0, extra=""):
        self.add('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" %s %s/>'
                 % (cx, cy, rx, ry, fill, stroke(w) if w else "", extra))

    def shine(self, cx, cy, rx, ry, op=0.45, rot=-20):
        self.add('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#ffffff" fill-opacity="%g" '
                 'transform="rotate(%g %g %g)"/>' % (cx, cy, rx, ry, op, rot, cx, cy))

    def line(self, d, w=2.0, color=NAVY, op=1.0):
        self.add('<path d="%s" fill="none" %s stroke-opacity="%g"/>' % (d, stroke(w, color), op))

    def write(self, folder, name):
        x0, y0, x1, y1 = self.box
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, name + ".svg"), "w") as f:
            f.write('<svg xmlns="http://www.w3.org/2000/svg" width="%g" height="%g" '
                    'viewBox="%g %g %g %g">\n' % (x1 - x0, y1 - y0, x0, y0, x1 - x0, y1 - y0))
            f.write("<defs>%s</defs>\n" % "".join(self.defs))
            f.write("\n".join(self.body))
            f.write("\n</svg>\n")

    def pivot(self):
        x0, y0, x1, y1 = self.box
        jx, jy = self.joint
        return (jx - x0) / (x1 - x0), (y1 - jy) / (y1 - y0)


# ---------------------------------------------------------------- shared bits

def eye(p, x, y, r=4.0, iris="#1b2340", glow=None):
    if glow:
        p.ellipse(x, y, r * 1.9, r * 1.9, glow, 0, 'fill-opacity="0.35"')
    p.ellipse(x, y, r, r * 1.1, "#ffffff", 2)
    p.ellipse(x + r * 0.3, y + r * 0.1, r * 0.55, r * 0.65, iris, 0)
    p.ellipse(x + r * 0.1, y - r * 0.35, r * 0.22, r * 0.22, "#ffffff", 0)


def glow_eye(p, x, y, r, color):
    p.ellipse(x, y, r * 2.2, r * 2.0, color, 0, 'fill-opacity="0.35"')
    p.ellipse(x, y, r, r * 0.8, shade(color, 1.5), 1.8)


def crown(p, cx, base, w, gold="#ffcf3a", gem="#e8344a"):
    h = w * 0.55
    pts = [(cx - w / 2, base), (cx - w / 2, base - h), (cx - w / 4, base - h * 0.55),
           (cx, base - h * 1.15), (cx + w / 4, base - h * 0.55), (cx + w / 2, base - h),
           (cx + w / 2, base)]
    p.path("M " + " L ".join("%.1f %.1f" % q for q in pts) + " Z", p.grad(gold, 0.72, 1.2), 3)
    for x, y in ((cx - w / 2, base - h), (cx, base - h * 1.15), (cx + w / 2, base - h)):
        p.ellipse(x, y, 2.6, 2.6, "#fff0a0", 1.6)
    p.ellipse(cx, base - h * 0.38, 3.4, 3.4, gem, 1.8)
    p.line("M %.1f %.1f H %.1f" % (cx - w / 2 + 2, base - 3, cx + w / 2 - 2), 1.6, "#b08a1a")


def spikes(p, pts, fill, h=7.0):
    for x, y, ang in pts:
        a = math.radians(ang)
        tx, ty = x + h * math.cos(a), y + h * math.sin(a)
        nx, ny = -math.sin(a) * 3.4, math.cos(a) * 3.4
        p.path("M %.1f %.1f L %.1f %.1f L %.1f %.1f Z" % (x + nx, y + ny, tx, ty, x - nx, y - ny),
               fill, 2.2)


# ---------------------------------------------------------------- the eight creatures
# Each returns the parts of one tier, drawn in figure space (feet at 0, up is negative y).

def ogre(t):
    skin = ["#8cc46a", "#c47a5a", "#6a8a9e"][t]
    cloth = ["#9a6a3e", "#5a3a6a", "#3a3040"][t]
    P = {}
    legs = Part("Legs", (-30, -30, 30, 2), (0, -22))
    for x in (-12, 12):
        legs.path("M %d -26 q -2 12 -4 22 h 12 q -2 -10 -2 -22 Z" % (x - 4), legs.grad(skin), 3)
        legs.path("M %d -4 h 16 q 2 4 -2 5 h -14 Z" % (x - 9), legs.grad("#5a4030"), 2.6)
    P["Legs"] = legs
    body = Part("Body", (-40, -82, 40, -16), (0, -26))
    body.path("M -26 -70 Q -38 -40 -30 -26 Q 0 -12 30 -26 Q 38 -40 26 -70 Q 0 -80 -26 -70 Z",
              body.grad(skin), 3.4)
    body.ellipse(4, -40, 17, 13, shade(skin, 1.15), 0, 'fill-opacity="0.8"')
    body.line("M -4 -44 q 3 2 6 0", 2, NAVY, 0.6)
    body.path("M -30 -32 Q 0 -20 30 -32 L 28 -20 L 14 -16 L 4 -22 L -8 -16 L -28 -20 Z",
              body.grad(cloth), 3)
    body.path("M -24 -33 h 48 v 5 h -48 Z", body.grad("#6a4a2a"), 2)
    body.shine(-14, -62, 8, 4)
    if t >= 1:
        # A spiked iron pauldron over the far shoulder.
        body.path("M -30 -72 q 10 -10 22 -2 q -4 10 -22 8 Z", body.grad("#8a90a8"), 2.6)
        spikes(body, [(-24, -76, -110), (-14, -78, -80)], body.grad("#c8ccd8"), 7)
    if t == 2:
        body.path("M -18 -52 h 36 l -3 12 h -30 Z", body.grad("#7a7f96"), 2.6)
        body.ellipse(0, -46, 4, 4, "#e8344a", 1.6)
    P["Body"] = body
    arm_b = Part("ArmBack", (-40, -76, -14, -30), (-24, -68))
    arm_b.path("M -28 -72 q -10 14 -8 30 q 6 4 12 0 q 0 -14 2 -28 Z", arm_b.grad(skin, 0.6), 3)
    arm_b.ellipse(-30, -38, 7, 7, arm_b.grad(skin, 0.6), 3)
    P["ArmBack"] = arm_b
    head = Part("Head", (-26, -110, 30, -62), (2, -72))
    head.path("M -14 -98 Q 2 -108 18 -98 Q 24 -84 18 -72 Q 2 -64 -12 -72 Q -20 -84 -14 -98 Z",
              head.grad(skin), 3.2)
    head.path("M -14 -90 l -10 -6 l 4 12 Z", head.grad(skin, 0.8), 2.6)  # ear
    head.path("M -4 -92 q 10 -6 22 -2", "none", 4)  # heavy brow
    eye(head, 6, -86, 3.4, "#b02020" if t else NAVY)
    eye(head, 16, -86, 3.0, "#b02020" if t else NAVY)
    head.path("M 2 -76 q 8 4 16 0", "none", 2.4)
    for x in (4, 15):
        head.path("M %d -76 l 2 -7 l 2 6 Z" % x, "#fff6e0", 1.6)  # tusks
    head.ellipse(12, -80, 3, 2, shade(skin, 0.75), 1.6)
    head.shine(-2, -100, 7, 3)
    if t == 1:
        head.path("M -14 -96 q 16 -16 32 0 q -16 -6 -32 0 Z", head.grad("#3a2a2a"), 2.4)
    if t == 2:
        head.path("M -15 -94 q 17 -20 34 0 v 6 q -17 -6 -34 0 Z", head.grad("#7a7f96"), 2.8)
    P["Head"] = head
    arm_f = Part("ArmFront", (6, -112, 60, -24), (24, -66))
    club = ["#a06a3a", "#7a4a2a", "#5a5a70"][t]
    arm_f.path("M 40 -40 L 36 -104 Q 46 -114 56 -104 L 48 -40 Z", arm_f.grad(club), 3)
    if t >= 1:
        spikes(arm_f, [(37, -96, 200), (55, -92, -20), (38, -80, 190), (53, -76, -10),
                       (46, -108, -90)], arm_f.grad("#dfe2ec"), 7)
    arm_f.line("M 40 -90 q 6 -2 10 0", 1.6, NAVY, 0.5)
    arm_f.path("M 20 -70 q 14 6 20 26 q -6 6 -12 2 q -6 -14 -16 -20 Z", arm_f.grad(skin), 3)
    arm_f.ellipse(42, -42, 7.5, 7, arm_f.grad(skin), 3)
    P["ArmFront"] = arm_f
    return P, (2, -104)


def skeleton(t):
    bone = ["#f4ecd8", "#d8d0c0", "#e8e0ff"][t]
    glow = [None, "#ff3a3a", "#7ab8ff"][t]
    P = {}
    legs = Part("Legs", (-24, -40, 24, 2), (0, -34))
    for x in (-8, 8):
        legs.path("M %d -34 l -2 30" % x, "none", 6.5)
        legs.line("M %d -34 l -2 30" % x, 3, bone)
        legs.ellipse(x - 1, -19, 3.5, 3.2, bone, 2.2)
        legs.path("M %d -5 h 10 q 2 4 -2 5 h -9 Z" % (x - 6), bone, 2.4)
    legs.path("M -12 -40 q 12 -6 24 0 q -2 8 -12 8 q -10 0 -12 -8 Z", bone, 2.6)  # pelvis
    P["Legs"] = legs
    body = Part("Body", (-30, -84, 30, -30), (0, -38))
    body.path("M -2 -80 v 42", "none", 6)
    body.line("M -2 -80 v 42", 3, bone)
    for k in range(4):
        y = -74 + k * 9
        w = 18 - k * 2
        body.path("M -2 %d q %d 2 %d 9" % (y, w, w - 2), "none", 6)
        body.line("M -2 %d q %d 2 %d 9" % (y, w, w - 2), 3, bone)
        body.path("M -2 %d q %d 2 %d 9" % (y, -w + 4, -w + 6), "none", 6)
        body.line("M -2 %d q %d 2 %d 9" % (y, -w + 4, -w + 6), 3, bone)
    if t >= 1:
        body.path("M -20 -80 q 18 -8 38 0 l -4 10 q -15 -5 -30 0 Z", body.grad("#5a4a6a"), 2.6)
        spikes(body, [(-16, -82, -110), (14, -83, -70)], body.grad("#c8ccd8"), 6)
    if t == 2:
        body.path("M -22 -80 q -8 30 -4 44 q 6 2 10 -4 q -2 -20 4 -38 Z", body.grad("#7a2a4a"),
                  2.4)  # cape
    P["Body"] = body
    arm_b = Part("ArmBack", (-44, -84, -8, -26), (-14, -76))
    arm_b.line("M -14 -76 l -8 20 l -4 18", 6.5)
    arm_b.line("M -14 -76 l -8 20 l -4 18", 3, bone)
    # A round shield on the far arm.
    sh = ["#8a6a4a", "#5a5a72", "#4a5aa0"][t]
    arm_b.ellipse(-28, -42, 13, 14, arm_b.grad(sh), 3)
    arm_b.ellipse(-28, -42, 4.5, 4.5, arm_b.grad("#c8ccd8"), 2)
    arm_b.line("M -38 -50 a 13 14 0 0 1 8 -5", 2, "#ffffff", 0.5)
    P["ArmBack"] = arm_b
    head = Part("Head", (-24, -118, 26, -72), (0, -80))
    head.path("M -16 -98 Q -16 -116 2 -116 Q 20 -116 20 -98 Q 20 -88 14 -86 V -78 H -8 V -86 "
              "Q -16 -88 -16 -98 Z", head.grad(bone, 0.8), 3.2)
    for x in (-5, 10):
        head.ellipse(x, -98, 5, 5.6, NAVY, 0)
        if glow:
            glow_eye(head, x + 0.5, -98, 2, glow)
    head.path("M 2 -90 l -2 4 h 4 Z", NAVY, 1)
    for x in (-4, 1, 6, 11):
        head.line("M %d -84 v 5" % x, 1.6)
    head.shine(-6, -110, 6, 3)
    if t == 1:
        head.path("M -18 -102 Q -18 -122 2 -122 Q 22 -122 22 -102 Z", head.grad("#5a5a72"), 2.8)
        head.path("M 2 -122 v -6", "none", 3)
    P["Head"] = head
    arm_f = Part("ArmFront", (0, -120, 50, -40), (10, -76))
    arm_f.line("M 10 -76 l 8 18 l 10 8", 6.5)
    arm_f.line("M 10 -76 l 8 18 l 10 8", 3, bone)
    blade = ["#dfe4ee", "#b8bcd0", "#b8e0ff"][t]
    arm_f.path("M 29 -54 L 36 -112 L 42 -118 L 42 -110 L 35 -52 Z", arm_f.grad(blade, 0.75), 2.6)
    arm_f.path("M 22 -56 h 20 v 5 h -20 Z", arm_f.grad("#b08a3a"), 2.4)
    arm_f.ellipse(29, -49, 4, 4, bone, 2.2)
    P["ArmFront"] = arm_f
    return P, (2, -114)


def zombie(t):
    skin = ["#9cc48a", "#a88ac8", "#7ab0a0"][t]
    shirt = ["#6a7aa8", "#8a4a4a", "#4a3a5a"][t]
    P = {}
    legs = Part("Legs", (-24, -36, 26, 2), (0, -28))
    legs.path("M -12 -30 h 12 l -1 26 h -12 Z", legs.grad("#5a5a6a"), 3)
    legs.path("M 2 -30 h 12 l 2 26 h -12 Z", legs.grad("#5a5a6a"), 3)
    legs.path("M -16 -5 h 14 q 2 4 -2 5 h -12 Z", legs.grad("#4a3a30"), 2.4)
    legs.path("M 2 -5 h 16 q 2 4 -2 5 h -14 Z", legs.grad("#4a3a30"), 2.4)
    legs.path("M -12 -12 l 4 -3 l 2 4 l 3 -3", "none", 1.8)  # torn hem
    P["Legs"] = legs
    body = Part("Body", (-28, -80, 28, -22), (0, -30))
    body.path("M -18 -74 Q -24 -50 -18 -28 H 18 Q 22 -52 16 -74 Q 0 -80 -18 -74 Z",
              body.grad(shirt), 3.2)
    body.path("M -18 -28 l 6 -6 l 5 6 l 6 -7 l 5 7 l 6 -6 l 8 6 Z", body.grad(shirt, 0.6), 2)
    body.path("M -4 -60 l 8 10 l -6 6", "none", 2)  # a rip showing skin
    body.ellipse(2, -52, 4, 5, skin, 1.6)
    body.line("M -12 -66 l 6 2 m -3 -4 v 6", 1.6, NAVY, 0.8)  # stitches
    body.shine(-8, -70, 6, 3)
    if t == 2:
        body.path("M -20 -74 q 20 -8 38 0 l -2 8 q -17 -5 -34 0 Z", body.grad("#8a7fa0"), 2.6)
    P["Body"] = body
    arm_b = Part("ArmBack", (-20, -78, 40, -54), (-10, -70))
    arm_b.path("M -12 -74 L 30 -70 Q 36 -66 30 -62 L -10 -62 Z", arm_b.grad(skin, 0.6), 3)
    for k in range(3):
        arm_b.path("M 30 %d h 6" % (-72 + k * 4), "none", 3)
    P["ArmBack"] = arm_b
    head = Part("Head", (-22, -114, 28, -70), (2, -76))
    head.path("M -14 -104 Q 4 -114 18 -100 Q 24 -86 16 -78 Q 0 -72 -12 -80 Q -20 -92 -14 -104 Z",
              head.grad(skin), 3.2)
    head.path("M -14 -102 q 6 -10 14 -6 q 4 -8 10 -2 q 6 -2 8 4", "none", 2.6)  # hair tufts
    eye(head, 6, -92, 4.2, "#c8c030" if t == 0 else "#e8344a")
    head.ellipse(16, -92, 3, 2.2, NAVY, 0)  # sunken eye
    head.path("M 2 -82 q 6 3 14 -1", "none", 2.4)
    head.path("M 6 -82 v 3 M 11 -82 v 3", "none", 1.6)
    head.line("M -10 -96 l 6 4 m -3 -4 l -1 4", 1.6)
    head.shine(-4, -104, 6, 3)
    if t == 1:
        head.path("M -14 -104 q 16 -18 32 -4 q -16 -4 -32 4 Z", head.grad("#4a4a5a"), 2.4)
    P["Head"] = head
    arm_f = Part("ArmFront", (-4, -76, 50, -50), (6, -66))
    arm_f.path("M 4 -70 L 40 -64 Q 46 -60 40 -56 L 6 -58 Z", arm_f.grad(skin), 3)
    arm_f.path("M 4 -70 L 18 -68 L 18 -57 L 6 -58 Z", arm_f.grad(shirt), 2.6)
    for k in range(3):
        arm_f.path("M 40 %d h 7" % (-66 + k * 4), "none", 3.4)
        arm_f.line("M 40 %d h 6" % (-66 + k * 4), 1.6, skin)
    P["ArmFront"] = arm_f
    return P, (3, -108)


def golem(t):
    rock = ["#a8a0a0", "#6a5a5a", "#3a3a4a"][t]
    vein = ["#6ad8ff", "#ff7a2a", "#c070ff"][t]
    P = {}
    legs = Part("Legs", (-30, -34, 30, 2), (0, -26))
    for x in (-13, 13):
        legs.path("M %d -30 h 18 l 2 28 h -22 Z" % (x - 9), legs.grad(rock, 0.65), 3.2)
        legs.line("M %d -16 l 6 2" % (x - 4), 1.6, NAVY, 0.5)
    P["Legs"] = legs
    body = Part("Body", (-44, -92, 44, -20), (0, -28))
    body.path("M -30 -80 L -38 -50 L -28 -26 L 28 -26 L 38 -52 L 28 -82 L 0 -88 Z",
              body.grad(rock), 3.6)
    body.path("M -10 -64 l 8 8 l -4 10 l 10 8", "none", 5)
    body.line("M -10 -64 l 8 8 l -4 10 l 10 8", 2.4, vein)
    body.ellipse(4, -60, 6, 6, vein, 2.4, 'fill-opacity="0.9"')
    body.line("M 20 -74 l 6 10 M -26 -44 l 6 -2", 1.8, NAVY, 0.5)
    body.path("M -24 -40 q 6 -4 10 2", "none", 1.8, 'stroke-opacity="0.5"')
    body.ellipse(-14, -74, 8, 4, "#ffffff", 0, 'fill-opacity="0.35"')
    # Moss or crystals on the shoulders.
    if t == 0:
        body.path("M -30 -80 q 10 -8 20 -6 q -4 6 -20 6 Z", "#7ac04a", 2)
    else:
        for x, h in ((-22, 14), (-12, 10), (22, 12)):
            body.path("M %d -82 l 4 %d l 4 %d Z" % (x - 4, -h, h), body.grad(vein, 0.6, 1.4),
                      2.2)
    P["Body"] = body
    arm_b = Part("ArmBack", (-60, -88, -18, -26), (-30, -76))
    arm_b.path("M -32 -84 L -46 -78 L -48 -54 L -34 -54 L -26 -74 Z", arm_b.grad(rock, 0.55), 3)
    arm_b.path("M -54 -56 L -32 -56 L -30 -34 L -44 -28 L -56 -36 Z", arm_b.grad(rock, 0.55), 3)
    P["ArmBack"] = arm_b
    head = Part("Head", (-22, -114, 26, -78), (2, -84))
    head.path("M -14 -106 L 16 -108 L 20 -88 L 12 -82 L -12 -82 L -18 -92 Z", head.grad(rock), 3.2)
    glow_eye(head, 0, -96, 3.2, vein)
    glow_eye(head, 12, -96, 3.0, vein)
    head.path("M -14 -100 L 20 -102", "none", 3)  # brow ledge
    head.line("M 2 -88 h 10", 2, NAVY, 0.7)
    head.ellipse(-6, -104, 5, 2, "#ffffff", 0, 'fill-opacity="0.35"')
    P["Head"] = head
    arm_f = Part("ArmFront", (10, -92, 66, -20), (28, -78))
    arm_f.path("M 24 -86 L 40 -82 L 46 -58 L 32 -54 L 22 -72 Z", arm_f.grad(rock), 3.2)
    arm_f.path("M 30 -60 L 54 -62 L 62 -40 L 50 -24 L 30 -30 Z", arm_f.grad(rock), 3.4)
    arm_f.line("M 38 -48 l 10 2 M 42 -38 l 8 0", 1.8, NAVY, 0.6)
    if t >= 1:
        arm_f.line("M 34 -56 l 8 12 l -4 8", 2.4, vein)
    P["ArmFront"] = arm_f
    return P, (3, -108)


def knight(t):
    metal = ["#c8d0e0", "#5a6078", "#ffd46a"][t]
    plume = ["#3a7ae0", "#d02a3a", "#ffffff"][t]
    P = {}
    legs = Part("Legs", (-24, -36, 26, 2), (0, -28))
    for x in (-9, 9):
        legs.path("M %d -30 h 12 l 1 24 h -14 Z" % (x - 6), legs.grad(metal, 0.6), 3)
        legs.path("M %d -6 h 16 q 2 5 -2 6 h -14 Z" % (x - 8), legs.grad(metal, 0.5), 2.6)
        legs.ellipse(x, -18, 5, 3.5, legs.grad(metal, 0.7), 2)
    P["Legs"] = legs
    body = Part("Body", (-30, -84, 30, -20), (0, -30))
    body.path("M -20 -76 Q -24 -50 -16 -30 H 16 Q 24 -50 20 -76 Q 0 -82 -20 -76 Z",
              body.grad(metal), 3.4)
    body.path("M -16 -34 h 32 l -2 10 h -28 Z", body.grad("#6a4a2a"), 2.6)  # belt and tasset
    body.path("M -18 -30 l 4 10 h 28 l 4 -10", body.grad(metal, 0.6), 2.4)
    body.line("M 0 -78 v 40", 2, NAVY, 0.4)
    body.shine(-8, -68, 6, 8, 0.5, -10)
    body.path("M -4 -66 h 8 v 10 h -8 Z" if t != 1 else "M -6 -64 l 6 -6 l 6 6 l -6 8 Z",
              plume, 2)
    if t == 2:
        body.path("M -22 -78 q -12 34 -6 56 q 10 2 12 -8 q -4 -22 4 -46 Z", body.grad("#b0223a"),
                  2.4)  # cape
    P["Body"] = body
    arm_b = Part("ArmBack", (-46, -84, -6, -20), (-16, -74))
    arm_b.path("M -16 -78 l -8 24 h 8 l 4 -20 Z", arm_b.grad(metal, 0.5), 2.8)
    shield = ["#3a7ae0", "#3a3048", "#d02a3a"][t]
    arm_b.path("M -44 -68 H -10 V -46 Q -10 -28 -27 -22 Q -44 -28 -44 -46 Z",
               arm_b.grad(shield), 3.2)
    arm_b.path("M -40 -64 H -14 V -47 Q -14 -33 -27 -27 Q -40 -33 -40 -47 Z", "none", 2,
               'stroke="%s"' % shade(metal, 1.0))
    arm_b.path("M -27 -62 v 32 M -38 -50 h 22", "none", 3, 'stroke="%s"' % metal)
    P["ArmBack"] = arm_b
    head = Part("Head", (-20, -126, 28, -72), (2, -78))
    head.path("M -14 -96 Q -14 -116 4 -116 Q 20 -116 20 -96 V -80 Q 4 -74 -14 -80 Z",
              head.grad(metal), 3.2)
    head.path("M 2 -98 H 20 V -92 H 2 Z", NAVY, 1.6)  # visor slit
    for x in (8, 14):
        head.ellipse(x, -95, 1.6, 1.2, "#ff4a3a" if t == 1 else "#9ad8ff", 0)
    head.line("M 8 -88 v 6 M 13 -88 v 6", 1.6, NAVY, 0.7)
    head.shine(-4, -108, 5, 3)
    head.path("M 2 -116 q -10 -12 -22 -8 q 8 2 10 10 Z", head.grad(plume, 0.7, 1.15), 2.6)
    P["Head"] = head
    arm_f = Part("ArmFront", (0, -128, 50, -40), (14, -74))
    arm_f.path("M 12 -78 l 8 20 l 12 2 l 0 -8 l -8 -2 l -4 -14 Z", arm_f.grad(metal, 0.7), 2.8)
    blade = "#e8eef8" if t != 1 else "#9aa0b8"
    arm_f.path("M 28 -60 L 30 -118 L 34 -124 L 38 -118 L 36 -60 Z", arm_f.grad(blade, 0.75), 2.6)
    arm_f.line("M 33 -64 V -116", 1.2, NAVY, 0.4)
    arm_f.path("M 22 -62 h 22 v 5 h -22 Z", arm_f.grad("#d0a040"), 2.4)
    arm_f.ellipse(33, -52, 4, 4, arm_f.grad(metal, 0.6), 2.4)
    P["ArmFront"] = arm_f
    return P, (3, -114)


def ent(t):
    bark = ["#9a6a40", "#7a4a30", "#5a4a5a"][t]
    leaf = ["#6ac04a", "#ff9a3a", "#b070e0"][t]
    P = {}
    legs = Part("Legs", (-34, -28, 34, 2), (0, -20))
    for d in ("M -10 -24 q -6 14 -20 20 q 6 4 14 0 q 8 -6 14 -16 Z",
              "M 8 -24 q 6 14 22 20 q -6 4 -14 0 q -8 -6 -14 -16 Z",
              "M -4 -24 q 2 14 2 22 h 8 q 0 -10 2 -22 Z"):
        legs.path(d, legs.grad(bark, 0.6), 3)
    P["Legs"] = legs
    body = Part("Body", (-30, -96, 30, -14), (0, -22))
    body.path("M -18 -90 Q -22 -50 -20 -20 H 20 Q 22 -50 18 -90 Z", body.grad(bark), 3.4)
    for x in (-10, 0, 10):
        body.line("M %d -84 q 3 26 -1 58" % x, 1.8, NAVY, 0.45)
    # The face is in the trunk.
    eye(body, -6, -66, 4.2, "#ffd84a" if t == 0 else "#ff5a2a" if t == 1 else "#d080ff")
    eye(body, 9, -66, 4.2, "#ffd84a" if t == 0 else "#ff5a2a" if t == 1 else "#d080ff")
    body.path("M -12 -74 l 10 4 M 15 -74 l -10 4", "none", 3)
    body.path("M -4 -50 q 6 6 12 0 q -6 -3 -12 0 Z", NAVY, 2)
    body.ellipse(-12, -38, 4, 6, shade(bark, 0.7), 2)  # knot
    body.ellipse(-12, -84, 4, 10, "#ffffff", 0, 'fill-opacity="0.25"')
    P["Body"] = body
    arm_b = Part("ArmBack", (-54, -100, -10, -40), (-16, -80))
    arm_b.path("M -16 -84 q -20 2 -28 -12 q 6 8 -2 16 q 10 -2 14 6 q -10 10 -8 20 q 4 -10 12 -14"
               " q 8 -4 12 -8 Z", arm_b.grad(bark, 0.55), 3)
    arm_b.ellipse(-44, -96, 8, 6, arm_b.grad(leaf, 0.6), 2.4)
    P["ArmBack"] = arm_b
    head = Part("Head", (-42, -140, 44, -82), (0, -90))
    # A leafy crown: overlapping puffs, outlines first, fills after.
    puffs = [(-22, -104, 16), (0, -118, 20), (22, -104, 16), (-10, -96, 14), (12, -96, 14)]
    for cx, cy, r in puffs:
        head.ellipse(cx, cy, r, r * 0.9, "none", 6)
    for cx, cy, r in puffs:
        head.ellipse(cx, cy, r, r * 0.9, head.grad(leaf, 0.65, 1.1), 0)
    head.ellipse(-6, -124, 9, 4, "#ffffff", 0, 'fill-opacity="0.3"')
    for x, y in ((-20, -108), (18, -112), (4, -104)):
        head.path("M %d %d q 3 -3 6 0" % (x, y), "none", 1.6, 'stroke-opacity="0.5"')
    if t >= 1:
        for x, y in ((-26, -98), (24, -100), (6, -130)):
            head.ellipse(x, y, 3.4, 3.4, "#e8344a" if t == 1 else "#ffd84a", 1.6)  # fruit
    P["Head"] = head
    arm_f = Part("ArmFront", (8, -100, 60, -30), (16, -78))
    arm_f.path("M 14 -82 q 20 4 26 22 q 4 -6 12 -6 q -4 6 -6 12 q 6 2 8 10 q -8 -4 -14 -2 "
               "q -10 -14 -26 -24 Z", arm_f.grad(bark), 3)
    arm_f.ellipse(40, -72, 7, 5, arm_f.grad(leaf, 0.6), 2.4)
    P["ArmFront"] = arm_f
    return P, (0, -132)


def snakeman(t):
    scale = ["#6ac07a", "#d05a4a", "#4a5ac0"][t]
    belly = ["#f0e08a", "#2a2a3a", "#ffd46a"][t]
    P = {}
    legs = Part("Legs", (-40, -34, 40, 2), (0, -26))
    legs.path("M -10 -30 Q -14 -10 -30 -10 Q -38 -8 -34 -2 H 24 Q 36 -4 34 -14 Q 30 -22 18 -18 "
              "Q 8 -16 10 -30 Z", legs.grad(scale), 3.2)
    legs.path("M -26 -4 Q 0 -8 24 -6", "none", 2, 'stroke-opacity="0.5"')
    legs.path("M 30 -14 q 8 -6 6 -14", "none", 4)  # tail tip
    legs.line("M 30 -14 q 8 -6 6 -14", 2, scale)
    P["Legs"] = legs
    body = Part("Body", (-24, -86, 26, -20), (0, -28))
    body.path("M -14 -80 Q -18 -50 -10 -24 H 12 Q 18 -50 12 -80 Z", body.grad(scale), 3.2)
    body.path("M -4 -78 Q -6 -50 -2 -26 H 10 Q 12 -50 8 -78 Z", body.grad(belly, 0.8), 2)
    for k in range(5):
        body.line("M -3 %d h 12" % (-70 + k * 9), 1.4, NAVY, 0.4)
    for k in range(3):
        body.path("M -12 %d q 3 3 6 0" % (-70 + k * 14), "none", 1.4, 'stroke-opacity="0.5"')
    if t == 2:
        body.path("M -16 -80 q 14 -6 30 0 l -2 8 q -13 -4 -26 0 Z", body.grad("#ffcf3a"), 2.4)
    P["Body"] = body
    arm_b = Part("ArmBack", (-34, -80, -4, -40), (-10, -72))
    arm_b.path("M -10 -76 q -14 8 -16 26 q 4 4 8 0 q 2 -14 10 -20 Z", arm_b.grad(scale, 0.55), 3)
    arm_b.ellipse(-21, -48, 5, 5, arm_b.grad(scale, 0.55), 2.6)
    P["ArmBack"] = arm_b
    head = Part("Head", (-26, -118, 34, -72), (0, -80))
    # Cobra hood behind the head.
    head.path("M -2 -80 Q -24 -92 -16 -108 Q -4 -118 8 -114 Q 22 -110 20 -96 Q 16 -86 8 -80 Z",
              head.grad(scale, 0.6), 3)
    head.path("M -10 -100 q 6 -6 12 0", "none", 1.6, 'stroke-opacity="0.5"')
    head.path("M 0 -104 Q 16 -108 28 -98 Q 30 -92 24 -90 L 6 -88 Q -2 -92 0 -104 Z",
              head.grad(scale), 3)
    eye(head, 14, -100, 3.2, NAVY)
    head.path("M 16 -100 v 3", "none", 1.4)  # slit
    head.path("M 12 -89 l 10 -1", "none", 1.8)
    head.path("M 26 -91 l 6 2 m -6 -2 l 6 -2", "none", 1.4, 'stroke="#e8344a"')  # tongue
    head.shine(10, -106, 6, 2)
    P["Head"] = head
    arm_f = Part("ArmFront", (0, -132, 48, -34), (10, -72))
    arm_f.path("M 8 -76 q 12 6 16 22 q -4 5 -9 2 q -2 -12 -10 -16 Z", arm_f.grad(scale), 3)
    arm_f.ellipse(20, -52, 5, 5, arm_f.grad(scale), 2.6)
    arm_f.path("M 24 -36 L 28 -112", "none", 5)
    arm_f.line("M 24 -36 L 28 -112", 2.4, "#b08050")
    # Trident head.
    arm_f.path("M 20 -112 q 8 6 16 0 M 28 -112 v -16 M 20 -112 v -10 M 36 -112 v -10", "none", 5)
    arm_f.line("M 20 -112 q 8 6 16 0 M 28 -112 v -16 M 20 -112 v -10 M 36 -112 v -10", 2.4,
               "#d8dcec" if t != 2 else "#ffd46a")
    P["ArmFront"] = arm_f
    return P, (12, -114)


def beholder(t):
    hide = ["#d06a9a", "#7a5ac0", "#3a7a6a"][t]
    P = {}
    # Beholders float: the "legs" are dangling tentacles, and the shadow stays on the ground.
    legs = Part("Legs", (-30, -46, 30, -10), (0, -40))
    for x, c in ((-16, 6), (-4, 10), (8, 8), (18, 4)):
        d = "M %d -42 q %d 12 -2 24" % (x, c)
        legs.path(d, "none", 7)
        legs.line(d, 3.6, shade(hide, 0.7))
    P["Legs"] = legs
    body = Part("Body", (-44, -120, 44, -30), (0, -36))
    body.ellipse(0, -74, 38, 38, body.radial(shade(hide, 1.25), shade(hide, 0.7)), 3.6)
    body.path("M -20 -50 Q 0 -38 22 -50 Q 0 -44 -20 -50 Z", NAVY, 2.6)  # grin
    for x in (-12, -4, 4, 12):
        body.path("M %d -47 l 2 4 l 2 -4" % x, "#ffffff", 1.2)
    body.ellipse(-18, -96, 10, 5, "#ffffff", 0, 'fill-opacity="0.4"')
    for x, y in ((-28, -70), (26, -82), (-20, -58)):
        body.ellipse(x, y, 2.5, 2, shade(hide, 0.7), 0)
    if t == 2:
        # Iron bands of armour round the world boss.
        body.path("M -36 -86 Q 0 -100 36 -86 L 36 -80 Q 0 -94 -36 -80 Z", body.grad("#8a90a8"),
                  2.4)
    P["Body"] = body
    eyep = Part("Eye", (-20, -94, 24, -58), (4, -76))
    eyep.ellipse(4, -76, 18, 15, "#ffffff", 3)
    iris = ["#3aa0e0", "#e0b02a", "#e8344a"][t]
    eyep.ellipse(7, -76, 9, 10, eyep.radial(shade(iris, 1.4), iris), 2.4)
    eyep.ellipse(8, -76, 3.4, 6.5, NAVY, 0)
    eyep.ellipse(4, -80, 2.4, 2.4, "#ffffff", 0)
    eyep.path("M -14 -84 Q 4 -96 22 -84", "none", 4)  # heavy lid
    P["Eye"] = eyep

    def stalk(part, x0, y0, x1, y1, r):
        d = "M %g %g Q %g %g %g %g" % (x0, y0, (x0 + x1) / 2 - 6, (y0 + y1) / 2, x1, y1)
        part.path(d, "none", 6.5)
        part.line(d, 3.2, hide)
        part.ellipse(x1, y1, r, r, "#ffffff", 2.4)
        part.ellipse(x1 + 1, y1, r * 0.5, r * 0.55, NAVY, 0)

    head = Part("Head", (-40, -140, 44, -100), (0, -106))
    for x0, x1, y1 in ((-16, -28, -128), (-4, -6, -134), (8, 16, -132), (20, 32, -124)):
        stalk(head, x0, -104, x1, y1, 5)
    P["Head"] = head
    arm_b = Part("ArmBack", (-60, -104, -26, -64), (-32, -72))
    stalk(arm_b, -32, -72, -50, -96, 5)
    P["ArmBack"] = arm_b
    arm_f = Part("ArmFront", (26, -110, 62, -60), (34, -66))
    stalk(arm_f, 34, -66, 52, -100, 5.5)
    P["ArmFront"] = arm_f
    return P, (2, -136)


CREATURES = {"Ogre": ogre, "Skeleton": skeleton, "Zombie": zombie, "Golem": golem,
             "Knight": knight, "Ent": ent, "Snakeman": snakeman, "Beholder": beholder}


def world_boss_crown(top):
    cx, base = top
    p = Part("Crown", (cx - 20, base - 22, cx + 20, base + 4), (cx, base))
    crown(p, cx, base, 30)
    return p


def main():
    rows = []
    for name, make in CREATURES.items():
        folder = os.path.join(OUT, name)
        for t, tier in enumerate(TIERS):
            parts, top = make(t)
            if tier == "boss":
                parts["Crown"] = world_boss_crown(top)
            for pname, part in parts.items():
                part.write(folder, "%s_%s" % (tier, pname.lower()))
                if t == 0 or pname == "Crown":
                    px, py = part.pivot()
                    rows.append('    {"%s", "%s", {%.2ff, %.2ff}, {%.3ff, %.3ff}},' % (
                        name, pname, part.joint[0] / 100, -part.joint[1] / 100, px, py))
    if "--layout" in sys.argv:
        print("\n".join(rows))


if __name__ == "__main__":
    main()
