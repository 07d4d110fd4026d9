#!/usr/bin/env python3
"""Builds the battle-magic art of Tumblewick as SVG files.

Run from anywhere: python3 tools/make_magic_art.py
Writes
  assets/art/battle/ultimate_*: the super attack's own pieces: the golden sigil that spins up
      over the field, the hero's rising aura, the shock ring, the final blast, the trail each
      flying die copy draws, the stage particles (twinkle, ember, rune) and the "SUPER
      ATTACK!" ribbon;
  assets/art/battle/quest_plaque, spell_tab, icon_book: the quest label's plaque and the
      spell-die chances tab with its book;
  assets/art/hand/luck_*: the luck meter's plaque, clover, pip sockets and lit pips.
Coloured pieces are drawn in their own colours; nothing here is meant to be tinted except the
twinkle and ember, which the particle colours shade. 100 SVG units make one world unit.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_world_art as wa  # noqa: E402  (shared Svg writer and outline)

ART = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "art")
NAVY = wa.NAVY
GOLD = "#ffd24a"
GOLD_DARK = "#d98a16"
VIOLET = "#7d4ae0"
VIOLET_DARK = "#3b1f78"
stroke = wa.stroke
poly = wa.poly
rrect = wa.rrect
star = wa.star


class Svg(wa.Svg):
    def __init__(self, folder, w, h):
        super().__init__(w, h)
        self.out = os.path.join(ART, folder)

    def glow(self, color, stops):
        """A radial gradient of one colour through (offset, opacity) stops."""
        gid = "g%d" % self.n
        self.n += 1
        self.defs.append('<radialGradient id="%s" cx="0.5" cy="0.5" r="0.5">%s</radialGradient>'
                         % (gid, "".join('<stop offset="%g" stop-color="%s" stop-opacity="%g"/>'
                                         % (o, color, a) for o, a in stops)))
        return "url(#%s)" % gid




def at(cx, cy, r, deg):
    a = math.radians(deg)
    return cx + r * math.cos(a), cy + r * math.sin(a)


# ---------------------------------------------------------------- the super attack

def rune(cx, cy, k, size, color, width):
    """One of six small angular glyphs, centred on (cx, cy)."""
    h = size / 2
    shapes = [
        [(-h, h), (0, -h), (h, h)],
        [(-h, -h), (h, -h), (-h, h), (h, h)],
        [(0, -h), (0, h), (-h, 0), (h, -h * 0.4)],
        [(-h, -h), (0, 0), (-h, h), (h, 0)],
        [(h, -h), (-h * 0.2, 0), (h, h), (-h, h * 0.5)],
        [(-h, 0), (0, -h), (h, 0), (0, h), (-h, 0)],
    ][k % 6]
    d = "M " + " L ".join("%.1f %.1f" % (cx + x, cy + y) for x, y in shapes)
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round" '
            'stroke-linejoin="round"/>' % (d, color, width))


def sigil():
    # A golden magic circle: two rings with runes between them, a six-pointed star inside and
    # a violet heart. Seen large (about 2.4 units) and spun by the effect.
    n = 300
    c = n / 2
    s = Svg("battle", n, n)
    s.add('<circle cx="%g" cy="%g" r="%g" fill="%s"/>'
          % (c, c, c - 2, s.glow("#ffcf5a", [(0, 0.55), (0.6, 0.28), (1, 0)])))
    for r, w in ((138, 9), (104, 6)):
        s.add('<circle cx="%g" cy="%g" r="%g" fill="none" %s/>' % (c, c, r, stroke(w + 5, NAVY, 0.55)))
        s.add('<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="%g"/>'
              % (c, c, r, GOLD, w))
    s.add('<circle cx="%g" cy="%g" r="138" fill="none" stroke="#fff6c8" stroke-width="2" '
          'stroke-dasharray="6 10"/>' % (c, c))
    for i in range(12):
        x, y = at(c, c, 121, i * 30 - 90)
        s.add(rune(x, y, i, 14, GOLD_DARK, 3.6))
    for i in range(12):
        x, y = at(c, c, 121, i * 30 - 75)
        s.add('<circle cx="%.1f" cy="%.1f" r="2.6" fill="%s"/>' % (x, y, GOLD))
    # The star: two triangles, drawn as lines so the middle stays see-through.
    for turn in (-90, 90):
        tri = [at(c, c, 100, turn + 120 * k) for k in range(3)]
        s.add('<path d="%s" fill="none" %s/>' % (poly(tri), stroke(9, NAVY, 0.5)))
        s.add('<path d="%s" fill="none" stroke="%s" stroke-width="5" stroke-linejoin="round"/>'
              % (poly(tri), GOLD))
    s.add('<circle cx="%g" cy="%g" r="44" fill="%s" %s/>'
          % (c, c, s.glow(VIOLET, [(0, 0.95), (0.7, 0.7), (1, 0.15)]), stroke(4, GOLD)))
    s.add('<path d="%s" fill="#fff6c8" %s/>' % (star(c, c, 30, 12, 4), stroke(3, GOLD_DARK)))
    s.add('<circle cx="%g" cy="%g" r="6" fill="#ffffff"/>' % (c, c))
    s.write("ultimate_sigil")


def aura():
    # The column of light the hero stands in while the charge is let go: a soft vertical
    # flame, gold at the feet and paler up high.
    w, h = 120, 260
    s = Svg("battle", w, h)
    body = ("M 60 4 C 84 60 112 120 108 190 C 106 236 84 256 60 256 C 36 256 14 236 12 190 "
            "C 8 120 36 60 60 4 Z")
    s.add('<path d="%s" fill="%s"/>' % (body, s.grad("#fff6c8", GOLD, 0.0, 0.75)))
    inner = ("M 60 60 C 74 100 90 150 86 200 C 84 230 72 244 60 244 C 48 244 36 230 34 200 "
             "C 30 150 46 100 60 60 Z")
    s.add('<path d="%s" fill="%s"/>' % (inner, s.grad("#ffffff", "#fff1b0", 0.0, 0.9)))
    s.add('<ellipse cx="60" cy="246" rx="54" ry="12" fill="%s"/>'
          % s.glow(GOLD, [(0, 0.9), (1, 0)]))
    s.write("ultimate_aura")


def shock():
    n = 200
    s = Svg("battle", n, n)
    s.add('<circle cx="100" cy="100" r="86" fill="none" stroke="%s" stroke-width="26" '
          'stroke-opacity="0.35"/>' % GOLD)
    s.add('<circle cx="100" cy="100" r="86" fill="none" stroke="#fff6c8" stroke-width="8"/>')
    s.add('<circle cx="100" cy="100" r="72" fill="none" stroke="%s" stroke-width="3" '
          'stroke-dasharray="4 9"/>' % GOLD)
    s.write("ultimate_shock")


def blast():
    # The hit on the enemy: a ragged orange star over a hot yellow core, with a navy edge so it
    # reads against the sky.
    n = 240
    c = n / 2
    s = Svg("battle", n, n)
    s.add('<circle cx="%g" cy="%g" r="118" fill="%s"/>'
          % (c, c, s.glow("#ff9a2a", [(0, 0.9), (0.6, 0.45), (1, 0)])))
    pts = []
    for i in range(28):
        r = (112, 70, 96, 64)[i % 4]
        pts.append(at(c, c, r, -90 + i * 360 / 28))
    s.add('<path d="%s" fill="#ff6a1e" %s/>' % (poly(pts), stroke(5, NAVY, 0.8)))
    s.add('<path d="%s" fill="%s"/>' % (star(c, c, 74, 40, 10, -72), s.grad("#ffe36a", "#ffa21e")))
    s.add('<path d="%s" fill="#fff6c8"/>' % star(c, c, 44, 26, 8, -90))
    s.add('<circle cx="%g" cy="%g" r="20" fill="#ffffff"/>' % (c, c))
    s.write("ultimate_blast")


def trail():
    # What a flying die copy leaves behind: a comet tail that tapers up and away from the
    # die (the die sits at the bottom end).
    w, h = 80, 200
    s = Svg("battle", w, h)
    tail = "M 40 2 C 52 70 74 130 72 160 C 70 188 56 198 40 198 C 24 198 10 188 8 160 C 6 130 28 70 40 2 Z"
    s.add('<path d="%s" fill="%s"/>' % (tail, s.grad(GOLD, "#fff6c8", 0.0, 0.85)))
    core = "M 40 60 C 48 110 58 146 56 166 C 54 184 48 190 40 190 C 32 190 26 184 24 166 C 22 146 32 110 40 60 Z"
    s.add('<path d="%s" fill="%s"/>' % (core, s.grad("#ffffff", "#ffffff", 0.0, 0.9)))
    s.add('<circle cx="40" cy="160" r="38" fill="%s"/>' % s.glow("#fff1b0", [(0, 0.9), (1, 0)]))
    s.write("ultimate_trail")


def particles():
    s = Svg("battle", 40, 40)
    s.add('<circle cx="20" cy="20" r="19" fill="%s"/>' % s.glow("#ffffff", [(0, 0.6), (1, 0)]))
    s.add('<path d="%s" fill="#ffffff"/>' % star(20, 20, 19, 4.5, 4))
    s.add('<path d="%s" fill="#ffffff" opacity="0.8"/>' % star(20, 20, 9, 3, 4, -45))
    s.write("ultimate_twinkle")

    s = Svg("battle", 24, 24)
    s.add('<circle cx="12" cy="12" r="11.5" fill="%s"/>'
          % s.glow("#ffffff", [(0, 1), (0.45, 0.8), (1, 0)]))
    s.write("ultimate_ember")

    s = Svg("battle", 40, 40)
    s.add('<circle cx="20" cy="20" r="17" fill="%s" %s/>'
          % (s.glow(VIOLET, [(0, 0.9), (1, 0.35)]), stroke(2.5, "#d9c6ff")))
    s.add(rune(20, 20, 3, 16, "#ffffff", 3.2))
    s.write("ultimate_rune")


def banner():
    # The callout: a violet ribbon with gold trim and folded ends; the text is a label on top.
    w, h = 460, 120
    s = Svg("battle", w, h)
    for flip in (False, True):
        t = 'transform="translate(%g 0) scale(-1 1)"' % w if flip else ""
        tail = "M 4 38 L 70 38 L 70 104 L 4 104 L 26 71 Z"
        s.add('<g %s><path d="%s" fill="%s" %s/>'
              '<path d="M 70 104 L 92 88 L 70 88 Z" fill="%s" %s/></g>'
              % (t, tail, VIOLET_DARK, stroke(4.5), "#24124f", stroke(3)))
    body = "M 62 14 Q %g 2 %g 14 L %g 92 Q %g 80 62 92 Z" % (w / 2, w - 62, w - 62, w / 2)
    s.add('<path d="%s" fill="%s" %s/>' % (body, s.grad("#9a66ff", "#5a2cc0"), stroke(5)))
    s.add('<path d="M 72 24 Q %g 13 %g 24" fill="none" stroke="%s" stroke-width="4" '
          'stroke-linecap="round"/>' % (w / 2, w - 72, GOLD))
    s.add('<path d="M 72 82 Q %g 71 %g 82" fill="none" stroke="%s" stroke-width="4" '
          'stroke-linecap="round"/>' % (w / 2, w - 72, GOLD))
    for x in (92, w - 92):
        s.add('<path d="%s" fill="%s" %s/>' % (star(x, 53, 13, 5.5, 4), GOLD, stroke(2.5)))
    s.write("ultimate_banner")


# ---------------------------------------------------------------- labels of the round

def quest_plaque():
    # Behind the quest's three lines: a dark scroll with gold rolled ends.
    w, h = 200, 80
    s = Svg("battle", w, h)
    body = rrect(14, 6, w - 28, h - 12, 10)
    s.add('<path d="%s" fill="%s" opacity="0.9" %s/>'
          % (body, s.grad("#2f2a5a", "#17142f"), stroke(3.5)))
    s.add('<path d="%s" fill="none" stroke="%s" stroke-width="1.8" stroke-opacity="0.7"/>'
          % (rrect(20, 11, w - 40, h - 22, 7), GOLD))
    for x in (10, w - 10):
        s.add('<rect x="%g" y="3" width="12" height="%g" rx="6" fill="%s" %s/>'
              % (x - 6, h - 6, s.grad("#ffe38a", GOLD_DARK), stroke(3)))
    s.write("quest_plaque")


def spell_tab():
    # The spell-die chances ride on the dice tray's rim on this tab.
    w, h = 220, 26
    s = Svg("battle", w, h)
    body = "M 2 24 L 12 3 H %g L %g 24 Z" % (w - 12, w - 2)
    s.add('<path d="%s" fill="%s" %s/>' % (body, s.grad("#3b3466", "#201c3e"), stroke(3)))
    s.add('<path d="M 15 7 H %g" fill="none" stroke="#ffffff" stroke-width="1.5" '
          'stroke-opacity="0.25" stroke-linecap="round"/>' % (w - 15))
    s.write("spell_tab")

    s = Svg("battle", 30, 30)
    cover = "M 5 5 H 22 Q 26 5 26 9 V 25 H 8 Q 5 25 5 22 Z"
    s.add('<path d="%s" fill="%s" %s/>' % (cover, s.grad("#9a66ff", "#5a2cc0"), stroke(2.5)))
    s.add('<path d="M 8 22 H 26" fill="none" stroke="#fff6e0" stroke-width="3"/>')
    s.add('<path d="%s" fill="%s"/>' % (star(15.5, 13.5, 5.5, 2.3, 4), GOLD))
    s.write("icon_book")


# ---------------------------------------------------------------- the luck meter

def luck_meter():
    w, h = 100, 26
    s = Svg("hand", w, h)
    body = rrect(2, 2, w - 4, h - 4, 11)
    s.add('<path d="%s" fill="%s" opacity="0.86" %s/>'
          % (body, s.grad("#2a3358", "#141a33"), stroke(3)))
    s.add('<path d="%s" fill="none" stroke="#ffffff" stroke-width="1.2" stroke-opacity="0.2"/>'
          % rrect(5, 5, w - 10, h - 10, 8))
    s.write("luck_plaque")

    s = Svg("hand", 30, 30)
    for k in range(4):
        cx, cy = at(15, 15, 6.2, 45 + 90 * k)
        s.add('<circle cx="%.1f" cy="%.1f" r="6.4" fill="#4fd05f" %s/>' % (cx, cy, stroke(2.2)))
    for k in range(4):
        cx, cy = at(15, 15, 6.2, 45 + 90 * k)
        s.add('<circle cx="%.1f" cy="%.1f" r="5" fill="%s"/>'
              % (cx, cy, s.grad("#8cf27a", "#2f9c40")))
    s.add('<path d="M 15 15 Q 19 22 23 27" fill="none" %s/>' % stroke(3.4))
    s.add('<path d="M 15 15 Q 19 22 23 27" fill="none" stroke="#2f9c40" stroke-width="1.6" '
          'stroke-linecap="round"/>')
    s.add('<circle cx="15" cy="15" r="2" fill="#d8ffc8"/>')
    s.write("luck_clover")

    s = Svg("hand", 16, 16)
    s.add('<circle cx="8" cy="8" r="6" fill="#0d1128" %s/>' % stroke(1.6, "#59638f"))
    s.write("luck_socket")

    s = Svg("hand", 16, 16)
    s.add('<circle cx="8" cy="8" r="6.2" fill="%s" %s/>' % (s.grad("#fff3a0", GOLD_DARK), stroke(1.6)))
    s.add('<circle cx="6.2" cy="5.8" r="1.8" fill="#ffffff" opacity="0.85"/>')
    s.write("luck_pip")


def main():
    sigil()
    aura()
    shock()
    blast()
    trail()
    particles()
    banner()
    quest_plaque()
    spell_tab()
    luck_meter()


if __name__ == "__main__":
    main()
