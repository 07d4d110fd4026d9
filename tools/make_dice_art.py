#!/usr/bin/env python3
"""Builds the battle dice of Tumblewick as SVG files.

Run from anywhere: python3 tools/make_dice_art.py
Writes assets/art/dice/. Shapes, outlines and the spell symbols come from make_item_art.py, so
the dice share the look of the items and spell icons.

Dice are drawn on a 60x60 grid and saved at 40x40 (0.4 world units, the size they show at),
with the die's centre in the middle; the layers of one size line up:
  dN_plain   the hero's plain die (blue), dN_enemy the enemy's (crimson)
  dN_dark    the body of a spell die, drawn under its magic layer
  dN_magic   the spell die's faces in light greys, tinted with the spell's colour
  dN_glow    a soft rim of light, tinted with the spell's glow colour and drawn additive
  dN_shine   white gloss marks over any die
num_1 ... num_20: white digits with a thick navy outline, centred, 18 units high.
icon_*: the spell badges the dice wear (26x26). crit_*: the critical-hit layers (60x60).
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_item_art as art  # noqa: E402
from make_item_art import (OUT, WHITE, GOLD, Svg, P, C, POLY, LINE, BAND, shade, f2, pts,  # noqa: E402
                           star_pts, save)

HERO = "#3f72dd"
ENEMY = "#c93a4e"
DARK = "#2b2447"
SW = 3.6  # outline of a die

# The ten spell families: file name, symbol, badge colour (as the spell icons).
FAMILIES = [
    ("fire", lambda d: art.em_flame(d, "#ffd24a", "#fff6c0"), "#e8322a"),
    ("ice", lambda d: art.em_snowflake(WHITE, 2.5, 3.4), "#4fb8ee"),
    ("lightning", lambda d: art.em_bolt(d, "#fff04a"), "#7b3fe0"),
    ("heal", lambda d: art.em_heart(d, "#ffffff", cross="#4fd05f"), "#38b04a"),
    ("attack", lambda d: '<g transform="translate(-3 2)">%s</g><g transform="translate(7 -4) '
     'scale(0.62)">%s</g>' % (art.em_sword(d, rot=-45, s=0.95), art.em_arrow_up(d, "#fff36a", 4)),
     "#f07c1a"),
    ("rollup", lambda d: '<g transform="translate(-3 3) scale(0.8)">%s</g><g transform="translate(9 -6) '
     'scale(0.62)">%s</g>' % (art.em_die(d, WHITE, 3.1), art.em_arrow_up(d, "#fff36a", 4)), "#16a39c"),
    ("vamp", lambda d: '<g transform="translate(0 6) scale(0.62)">%s</g><g transform="translate(0 -7)">'
     '%s</g>' % (art.em_drop(d, "#ff3a52", 4), art.em_fangs(2.6)), "#8a1024"),
    ("reflect", lambda d: art.em_mirror(d), "#8d99ab"),
    ("shield", lambda d: art.em_shield(d, "#fff4c0", boss="#f2a31a"), "#f2c21a"),
    ("crit", lambda d: art.em_burst(d, "#ffd84a"), "#ff5f9a"),
    # The enemy's own attack die: crossed blades over a skull.
    ("enemy_attack", lambda d: '<g transform="translate(0 1) scale(0.9)">%s%s</g>'
     '<g transform="translate(0 2) scale(0.62)">%s</g>' % (
         art.em_sword(d, rot=-40), art.em_sword(d, rot=40), art.em_skull(d, eyes="#ff3a2a")), "#4a1830"),
]


def shrink(doc, k):
    """The same drawing at k times the size (strokes included)."""
    doc.w, doc.h = f2(float(doc.w) * k), f2(float(doc.h) * k)
    doc.body = ['<g transform="scale(%s)">' % f2(k)] + doc.body + ["</g>"]
    return doc


DIE = 2 / 3  # the 60-unit grid to 40 units
NUM = 0.5    # digits of the 36-unit grid to 18 units


# ---------------------------------------------------------------- die geometry (centre 30, 30)
def poly_at(n, r, rot, cx=30, cy=30):
    return [(cx + r * math.cos(math.radians(rot + i * 360 / n)),
             cy + r * math.sin(math.radians(rot + i * 360 / n))) for i in range(n)]


def rrect(x, y, w, h, r):
    return ("M %s %s h %s a %s %s 0 0 1 %s %s v %s a %s %s 0 0 1 -%s %s h -%s a %s %s 0 0 1 -%s -%s "
            "v -%s a %s %s 0 0 1 %s -%s Z" % (f2(x + r), f2(y), f2(w - 2 * r), r, r, r, r, f2(h - 2 * r),
                                             r, r, r, r, f2(w - 2 * r), r, r, r, r, f2(h - 2 * r), r, r, r, r))


def shape(size):
    """(outline path, faces): faces are (path, light) with light from 0 (shadow) to 1 (lit);
    the first face is the one the number sits on."""
    if size == 6:
        outer = rrect(6, 6, 48, 48, 10)
        return outer, [(rrect(10.5, 9, 39, 38, 7), 1.0), (outer, 0.35)]
    if size == 8:
        top, right, bottom, left = (30, 3), (56, 30), (30, 57), (4, 30)
        a, b, c = (30, 12), (47, 41), (13, 41)  # the front face
        outer = "M %s Z" % " L ".join("%s %s" % p for p in (top, right, bottom, left))
        faces = [("M %s Z" % " L ".join("%s %s" % p for p in (a, b, c)), 1.0),
                 ("M %s Z" % " L ".join("%s %s" % p for p in (top, right, b, a)), 0.7),
                 ("M %s Z" % " L ".join("%s %s" % p for p in (top, a, c, left)), 0.85),
                 ("M %s Z" % " L ".join("%s %s" % p for p in (left, c, b, right, bottom)), 0.4)]
        return outer, faces
    if size == 10:
        # A kite with clipped lower shoulders: tall and pointed, unlike the square-set d8.
        top, right, rlow, bottom, llow, left = (30, 2), (57, 26), (54, 35), (30, 58), (6, 35), (3, 26)
        rl, rr, mid = (17, 29), (43, 29), (30, 46)  # the front kite's sides and foot
        outer = "M %s Z" % " L ".join("%s %s" % p for p in (top, right, rlow, bottom, llow, left))
        faces = [("M %s Z" % " L ".join("%s %s" % p for p in (top, rr, mid, rl)), 1.0),
                 ("M %s Z" % " L ".join("%s %s" % p for p in (top, right, rr)), 0.65),
                 ("M %s Z" % " L ".join("%s %s" % p for p in (top, rl, left)), 0.85),
                 ("M %s Z" % " L ".join("%s %s" % p for p in (left, rl, mid, bottom, llow)), 0.5),
                 ("M %s Z" % " L ".join("%s %s" % p for p in (right, rlow, bottom, mid, rr)), 0.35)]
        return outer, faces
    # 20: a hexagon with the front triangle and its neighbours.
    hexa = poly_at(6, 27.5, -90)
    a, b, c = (30, 13.5), (45, 39.5), (15, 39.5)
    outer = "M %s Z" % " L ".join("%s %s" % (f2(x), f2(y)) for x, y in hexa)
    h = hexa  # 0 top, 1 upper right, 2 lower right, 3 bottom, 4 lower left, 5 upper left
    tri = lambda *q: "M %s Z" % " L ".join("%s %s" % (f2(x), f2(y)) for x, y in q)
    faces = [(tri(a, b, c), 1.0),
             (tri(h[0], h[1], a), 0.8), (tri(h[1], b, a), 0.7), (tri(h[1], h[2], b), 0.55),
             (tri(h[2], h[3], b), 0.4), (tri(h[3], c, b), 0.5), (tri(h[3], h[4], c), 0.45),
             (tri(h[4], h[5], c), 0.75), (tri(h[5], a, c), 0.9), (tri(h[5], h[0], a), 0.95)]
    return outer, faces


def face_fill(doc, base, light):
    lit = shade(base, 0.38 * light - 0.05) if light > 0.13 else shade(base, -0.05)
    low = shade(base, -0.42 * (1 - light) - 0.06)
    return doc.lin(lit, low, 0, 0, 0.4, 1)


def body(doc, size, base, edge=None):
    outer, faces = shape(size)
    doc.add(P(outer, shade(base, -0.3), SW + 1))
    for d, light in faces[1:] if size != 6 else []:
        doc.add(P(d, face_fill(doc, base, light), 0))
    if size == 6:
        doc.add(P(outer, doc.lin(shade(base, 0.05), shade(base, -0.38)), 0))
    front, light = faces[0]
    doc.add(P(front, face_fill(doc, base, light), 0))
    # Facet edges, lighter than the outline so the silhouette stays the strongest line.
    edge = edge or shade(base, -0.5)
    for d, _ in faces[:1] if size == 6 else faces:
        doc.add('<path d="%s" fill="none" stroke="%s" stroke-width="1.6" stroke-linejoin="round" '
                'opacity="0.75"/>' % (d, edge))
    doc.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>'
            % (outer, OUT, f2(SW)))


def die_picture(size, base):
    d = Svg(60, 60)
    body(d, size, base)
    return d


def magic_picture(size):
    """Faces in light greys: tinted, they become the spell colour with the shading kept."""
    d = Svg(60, 60)
    outer, faces = shape(size)
    if size == 6:
        d.add(P(outer, d.lin("#e6e6e6", "#8c8c8c"), 0))
    for path, light in faces[1:] if size != 6 else []:
        g = int(120 + 120 * light)
        d.add(P(path, "#%02x%02x%02x" % (g, g, g), 0))
    front, _ = faces[0]
    d.add(P(front, d.lin("#ffffff", "#d4d4d4", 0, 0, 0.4, 1), 0))
    # Runes of light along the edges of the front face.
    d.add('<path d="%s" fill="none" stroke="#ffffff" stroke-width="2.2" stroke-dasharray="3 4" '
          'opacity="0.9" transform="translate(30 30) scale(0.8) translate(-30 -30)"/>' % front)
    for path, _ in faces[1:] if size != 6 else []:
        d.add('<path d="%s" fill="none" stroke="%s" stroke-width="1.5" opacity="0.8"/>' % (path, "#3a3a3a"))
    d.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>'
          % (outer, OUT, f2(SW)))
    return d


def glow_picture(size):
    d = Svg(60, 60)
    d.defs.append('<filter id="blur" x="-30%" y="-30%" width="160%" height="160%">'
                  '<feGaussianBlur stdDeviation="2.6"/></filter>')
    outer, _ = shape(size)
    d.add('<g transform="translate(30 30) scale(0.93) translate(-30 -30)">')
    d.add('<path d="%s" fill="none" stroke="#ffffff" stroke-width="6" stroke-linejoin="round" '
          'filter="url(#blur)"/>' % outer)
    d.add('<path d="%s" fill="none" stroke="#ffffff" stroke-width="1.8" stroke-linejoin="round" '
          'opacity="0.9"/>' % outer)
    d.add("</g>")
    return d


def shine_picture(size):
    d = Svg(60, 60)
    marks = {6: "M 14 19 Q 15 13 21 12", 8: "M 21 20 L 27 12", 10: "M 20 19 L 27 10",
             20: "M 18 19 L 26 10"}[size]
    d.add(LINE(marks, WHITE, 3.2, 0.85))
    dot = {6: (14, 25), 8: (18, 24), 10: (17, 23), 20: (15, 23)}[size]
    d.add(C(dot[0], dot[1], 1.6, WHITE, 0, 'opacity="0.8"'))
    return d


# ---------------------------------------------------------------- numbers
# Centre lines of bold rounded digits in a 20x30 box; the stroke makes the weight.
DIGITS = {
    "0": "M 10 4 C 3 4 3.5 12 3.5 15.5 C 3.5 19 3 27 10 27 C 17 27 16.5 19 16.5 15.5 C 16.5 12 17 4 10 4 Z",
    "1": "M 5.5 8.5 L 11.5 4 L 11.5 27",
    "2": "M 4 9.5 C 4.5 3 15.5 3 15.5 9.5 C 15.5 15 5 19 4 27 L 16.5 27",
    "3": "M 4 6.5 C 7.5 2.5 16 3 16 9 C 16 13 12.5 15 8.5 15 C 13 15 17 16.5 17 21 C 17 28.5 7 28.5 3.5 24",
    "4": "M 13 27 L 13 4 L 3 19.5 L 17.5 19.5",
    "5": "M 16 4 L 6 4 L 5 13.5 C 9 11.5 17 12 17 19.5 C 17 27.5 7 28 3.5 24",
    "6": "M 15.5 5 C 9 2.5 3.5 8 3.5 18 C 3.5 24 6.5 27 10.5 27 C 14.5 27 17 24 17 20 "
         "C 17 15.5 14 13.5 10.5 13.5 C 6.5 13.5 4 16 3.8 19",
    "7": "M 3.5 4 L 16.5 4 L 8 27",
    "8": "M 10 15 C 5.5 15 4.5 12 4.5 9.5 C 4.5 6 7 4 10 4 C 13 4 15.5 6 15.5 9.5 C 15.5 12 14.5 15 10 15 "
         "C 5.5 15 3.5 17.5 3.5 21 C 3.5 24.5 6.5 27 10 27 C 13.5 27 16.5 24.5 16.5 21 C 16.5 17.5 14.5 15 10 15 Z",
    "9": "M 4.5 26 C 11 28.5 16.5 23 16.5 13 C 16.5 7 13.5 4 9.5 4 C 5.5 4 3 7 3 11 "
         "C 3 15.5 6 17.5 9.5 17.5 C 13.5 17.5 16 15 16.2 12",
}
ADVANCE = 17.5  # digit spacing


def number_picture(n):
    text = str(n)
    w = 20 + ADVANCE * (len(text) - 1)
    d = Svg(f2(w + 6), 36)
    paths = "".join('<path d="%s" transform="translate(%s 2.5)"/>' % (DIGITS[ch], f2(3 + i * ADVANCE))
                    for i, ch in enumerate(text))
    d.add('<g fill="none" stroke="%s" stroke-width="10" stroke-linecap="round" stroke-linejoin="round">'
          '%s</g>' % (OUT, paths))
    d.add('<g fill="none" stroke="#ffffff" stroke-width="4.6" stroke-linecap="round" '
          'stroke-linejoin="round">%s</g>' % paths)
    # A touch of shade on the lower half keeps the white from looking flat.
    d.add('<g fill="none" stroke="#c9d6f0" stroke-width="4.6" stroke-linecap="round" '
          'stroke-linejoin="round" clip-path="%s">%s</g>'
          % (d.clip('<rect x="0" y="22" width="%s" height="20"/>' % f2(w + 6)), paths))
    return d


# ---------------------------------------------------------------- badges, crit, effects
def icon_picture(sym, colour):
    d = Svg(26, 26)
    d.add(C(13, 13, 11.4, d.lin(shade(colour, 0.45), shade(colour, -0.25)), 2.6))
    d.add(C(13, 13, 8.6, d.rad([(0, shade(colour, 0.3), 1), (1, shade(colour, -0.25), 1)], 0.5, 0.4, 0.6), 0))
    d.g("translate(13 13) scale(0.5)")
    d.add(sym(d))
    d.end()
    return d


def crit_pictures():
    back = Svg(90, 90)
    back.add(POLY(star_pts(45, 45, 43, 27, 12, -90), back.rad(
        [(0, "#fff3a0", 1), (0.55, "#ffb020", 1), (1, "#ff4a2a", 1)]), 3))
    back.add(POLY(star_pts(45, 45, 33, 22, 12, -75), "#fff6c8", 0, 'opacity="0.55"'))
    save("dice/crit_back", shrink(back, DIE))
    glow = Svg(90, 90)
    glow.add(C(45, 45, 45, glow.rad([(0, "#ffffff", 1), (0.45, "#ffffff", 0.6), (1, "#ffffff", 0)]), 0))
    save("dice/crit_glow", shrink(glow, DIE))
    sparks = Svg(90, 90)
    for x, y, r in ((14, 16, 7), (76, 20, 5.5), (78, 72, 7), (12, 70, 5), (45, 6, 4.5)):
        sparks.add(POLY(star_pts(x, y, r, r * 0.34, 4, -90), sparks.fill("#fff3a0", 0.3, -0.1), 1.8))
    save("dice/crit_sparks", shrink(sparks, DIE))


def effect_pictures():
    shard = Svg(14, 14)
    shard.add(POLY("2,11 7,1.5 12.5,9", shard.lin("#ffffff", "#c8c8c8"), 1.6))
    save("dice/shard", shard)
    spark = Svg(16, 16)
    spark.add(POLY(star_pts(8, 8, 7.5, 2.2, 4, -90), "#ffffff", 0))
    save("dice/spark", spark)
    ring = Svg(60, 60)
    ring.add(C(30, 30, 24, "none", 0, 'stroke="#ffffff" stroke-width="5"'))
    ring.add(C(30, 30, 18, "none", 0, 'stroke="#ffffff" stroke-width="1.6" opacity="0.6"'))
    save("dice/pop_ring", shrink(ring, DIE))
    halo = Svg(60, 60)
    halo.add(C(30, 30, 30, halo.rad([(0, "#ffffff", 0.9), (0.55, "#ffffff", 0.45), (1, "#ffffff", 0)]), 0))
    save("dice/halo", shrink(halo, DIE))
    slot = Svg(62, 62)
    slot.add(P(rrect(3, 3, 56, 56, 12), slot.lin("#2e3566", "#1d2246"), 3,
               'opacity="0.9"'))
    slot.add(P(rrect(7, 7, 48, 48, 9), "none", 0, 'stroke="#4b5590" stroke-width="1.6" opacity="0.7"'))
    save("dice/slot", shrink(slot, 0.75))


def main():
    for size in (6, 8, 10, 20):
        save("dice/d%d_plain" % size, shrink(die_picture(size, HERO), DIE))
        save("dice/d%d_enemy" % size, shrink(die_picture(size, ENEMY), DIE))
        save("dice/d%d_dark" % size, shrink(die_picture(size, DARK), DIE))
        save("dice/d%d_magic" % size, shrink(magic_picture(size), DIE))
        save("dice/d%d_glow" % size, shrink(glow_picture(size), DIE))
        save("dice/d%d_shine" % size, shrink(shine_picture(size), DIE))
    for n in range(1, 21):
        save("dice/num_%d" % n, shrink(number_picture(n), NUM))
    for name, sym, colour in FAMILIES:
        save("dice/icon_%s" % name, icon_picture(sym, colour))
    crit_pictures()
    effect_pictures()
    print("wrote %d SVG files" % len(art.WRITTEN))


if __name__ == "__main__":
    main()
