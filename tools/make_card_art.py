#!/usr/bin/env python3
"""Builds the item card and inventory screen art of Tumblewick as SVG files.

Run from anywhere: python3 tools/make_card_art.py
Writes under assets/art/cards/ and assets/art/inventory/ (100 SVG units = 1 world unit), with
the drawing helpers of make_item_art.py so that the cards share the items' look.

Rarity looks: each rarity has its own colour *and* its own mark (circle, diamond, triangle,
star, hexagon, crown), and the card prints the rarity's word beside the mark, so no player has
to tell rarities apart by colour alone. The colours also differ in lightness.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_item_art as A  # noqa: E402
from make_item_art import C, E, LINE, OUT, P, POLY, WHITE, GOLD, Svg, f2, pts, shade, star_pts  # noqa: E402

# name, main colour, light trim
RARITIES = [
    ("common", "#9aa4b1", "#e4e9ef"),
    ("uncommon", "#3fae4f", "#b8f0b0"),
    ("rare", "#2f74d8", "#a9d0ff"),
    ("legendary", "#f08c16", "#ffe08a"),
    ("epic", "#8a3fd6", "#e0b8ff"),
    ("relic", "#c8283c", "#ffd36a"),
]


def rrect(x, y, w, h, r):
    return ("M %s %s h %s a %s %s 0 0 1 %s %s v %s a %s %s 0 0 1 -%s %s h -%s a %s %s 0 0 1 -%s -%s "
            "v -%s a %s %s 0 0 1 %s -%s Z" % (f2(x + r), f2(y), f2(w - 2 * r), r, r, r, r, f2(h - 2 * r), r, r,
                                              r, r, f2(w - 2 * r), r, r, r, r, f2(h - 2 * r), r, r, r, r))


def mark_shape(doc, kind, cx, cy, r, colour, sw=2.2):
    fill = doc.fill(colour, 0.4, -0.15)
    if kind == "common":
        return C(cx, cy, r * 0.8, fill, sw)
    if kind == "uncommon":
        return POLY(pts([(cx, cy - r), (cx + r * 0.8, cy), (cx, cy + r), (cx - r * 0.8, cy)]), fill, sw)
    if kind == "rare":
        return POLY(pts([(cx, cy - r), (cx + r * 0.95, cy + r * 0.75), (cx - r * 0.95, cy + r * 0.75)]), fill, sw)
    if kind == "legendary":
        return POLY(star_pts(cx, cy + r * 0.08, r * 1.05, r * 0.45), fill, sw)
    if kind == "epic":
        return POLY(pts([(cx + r * 0.95 * math.cos(math.radians(a)), cy + r * 0.95 * math.sin(math.radians(a)))
                         for a in range(-90, 270, 60)]), fill, sw)
    # relic: a crown
    return P("M %s %s L %s %s L %s %s L %s %s L %s %s L %s %s L %s %s Z" % (
        f2(cx - r), f2(cy + r * 0.7), f2(cx - r), f2(cy - r * 0.55), f2(cx - r * 0.45), f2(cy),
        f2(cx), f2(cy - r), f2(cx + r * 0.45), f2(cy), f2(cx + r), f2(cy - r * 0.55), f2(cx + r), f2(cy + r * 0.7)),
        fill, sw)


def make_rarity(idx, name, colour, trim):
    # Frame: 90x130, rounded, rarity gradient, an inner trim line and a top band.
    d = Svg(92, 132)
    d.add(P(rrect(3, 5, 86, 125, 10), shade(colour, -0.55), 3))
    d.add(P(rrect(3, 2, 86, 125, 10), d.lin(shade(colour, 0.25), shade(colour, -0.3)), 3))
    d.add(P(rrect(8, 7, 76, 115, 7), "none", 0, 'stroke="%s" stroke-width="1.6" opacity="0.8"' % trim))
    # soft sheen over the icon window
    d.add(P(rrect(10, 9, 72, 52, 6), d.lin(WHITE, WHITE, o1=0.28, o2=0.02), 0))
    # rarity pips along the bottom edge: as many as the rarity's rank
    n = idx + 1
    for k in range(n):
        x = 46 + (k - (n - 1) / 2) * 7
        d.add(C(x, 124.5, 2.0, trim, 1.2))
    A.save("cards/card_bg_%s" % name, d)

    # Text panel: 80x62 parchment with a rarity-coloured rim.
    d = Svg(80, 62)
    d.add(P(rrect(2, 2, 76, 58, 6), d.lin("#fffaf0", "#efe3c8"), 2.2, ''))
    d.add(P(rrect(2, 2, 76, 58, 6), "none", 0, 'stroke="%s" stroke-width="2.2"' % shade(colour, -0.1)))
    A.save("cards/card_panel_%s" % name, d)

    # Glow behind the icon: 70x70.
    d = Svg(70, 70)
    d.add(C(35, 35, 34, d.rad([(0, trim, 0.95), (0.45, colour, 0.55), (1, colour, 0)]), 0))
    for a in range(0, 360, 30):
        x1, y1 = 35 + 12 * math.cos(math.radians(a)), 35 + 12 * math.sin(math.radians(a))
        x2, y2 = 35 + 31 * math.cos(math.radians(a)), 35 + 31 * math.sin(math.radians(a))
        d.add(LINE("M %s %s L %s %s" % (f2(x1), f2(y1), f2(x2), f2(y2)), trim, 2.2, 0.35))
    A.save("cards/card_glow_%s" % name, d)

    # Mark: 18x18, its own shape per rarity.
    d = Svg(18, 18)
    d.add(mark_shape(d, name, 9, 9.3, 7, colour, 1.8))
    A.save("cards/mark_%s" % name, d)


def make_parts():
    # Ribbon for the rarity word: 84x15.
    d = Svg(84, 15)
    d.add(P("M 4 2 h 76 l -3 5.5 l 3 5.5 h -76 l 3 -5.5 Z", d.lin("#2a3354", "#151b30"), 1.6))
    A.save("cards/ribbon", d)

    # Level pill: 30x14.
    d = Svg(30, 14)
    d.add(P(rrect(1.5, 1.5, 27, 11, 5.5), d.lin("#3a4570", "#1f2745"), 1.4))
    A.save("cards/level_pill", d)

    # Slot status icons: 22x22 on a navy disc.
    def disc(d):
        d.add(C(11, 11, 9.6, d.lin("#3a4570", "#1b2340"), 1.6))

    d = Svg(22, 22)
    disc(d)
    d.add(P("M 11 4.5 C 6 5 4.6 10 5 16 L 17 16 C 17.4 10 16 5 11 4.5 Z", d.fill("#8fb6ff"), 1.3))
    d.add(E(11, 12.5, 3.2, 2.8, "#ffd7b5", 0.9))
    A.save("cards/slot_head", d)
    d = Svg(22, 22)
    disc(d)
    d.add(P("M 8 5 L 14 5 L 17.5 17 L 4.5 17 Z", d.fill("#c77dff"), 1.3))
    d.add(LINE("M 11 6 L 11 16", "#7a3fb0", 1.2))
    A.save("cards/slot_body", d)
    d = Svg(22, 22)
    disc(d)
    d.add(LINE("M 7 17.5 L 14.5 6.5", "#b07a48", 2.6))
    d.add(C(15, 6, 2.8, d.fill("#5ee0ff"), 1.1))
    A.save("cards/slot_weapon", d)
    d = Svg(22, 22)
    disc(d)
    d.add(P("M 5 6 L 11 7.5 L 17 6 L 17 16 L 11 17.5 L 5 16 Z", d.fill("#e86a5a"), 1.3))
    d.add(LINE("M 11 7.5 L 11 17.5", OUT, 1.1))
    A.save("cards/slot_book", d)
    d = Svg(22, 22)
    d.add(C(11, 11, 9.6, d.fill("#3fbf5a", 0.3, -0.2), 1.6))
    d.add(LINE("M 6.5 11.5 L 9.8 14.8 L 15.8 7.6", WHITE, 2.6))
    A.save("cards/slot_equipped", d)

    # Stat icons: 20x20.
    d = Svg(20, 20)
    d.add('<g transform="translate(10 10) scale(0.55)">%s</g>' % A.em_sword(d, 3.2, rot=45))
    A.save("cards/stat_power", d)
    d = Svg(20, 20)
    d.add('<g transform="translate(10 10.5) scale(0.62)">%s</g>' % A.em_heart(d, "#ff4a5e", 3.0))
    A.save("cards/stat_health", d)
    d = Svg(20, 20)
    for (x, y, r) in [(6, 13, 4.2), (13.5, 12, 5), (10, 6.5, 3.4)]:
        d.add(POLY(star_pts(x, y, r, r * 0.42, 4, -90), d.fill("#d6c6ff", 0.4, -0.2), 1.2))
    A.save("cards/stat_dust", d)

    # "NEW" badge: 34x20 starburst.
    d = Svg(34, 22)
    d.add(P(rrect(2, 3, 30, 16, 8), d.fill("#ffd23a", 0.35, -0.15), 1.8))
    A.save("cards/badge_new", d)
    # Set badge: 22x22, two linked rings on a shield.
    d = Svg(22, 24)
    d.add('<g transform="translate(11 12) scale(0.72)">%s</g>' % A.em_shield(d, "#b46cff", 2.6))
    d.add(C(8.6, 12, 3.2, "none", 0, 'stroke="%s" stroke-width="1.8"' % GOLD))
    d.add(C(13.4, 12, 3.2, "none", 0, 'stroke="%s" stroke-width="1.8"' % GOLD))
    A.save("cards/badge_set", d)

    # Sell button: 46x46 round, red with a coin; the confirm face is green.
    for face, col in (("sell", "#e0533a"), ("confirm", "#2fb457")):
        d = Svg(48, 50)
        d.add(C(24, 27, 21, shade(col, -0.5), 2.6))
        d.add(C(24, 24, 21, d.fill(col, 0.3, -0.2), 2.6))
        d.add(P("M 10 18 A 15 13 0 0 1 38 18 A 19 11 0 0 0 10 18 Z", WHITE, 0, 'opacity="0.3"'))
        A.save("cards/btn_%s" % face, d)

    # Upgrade button: 80x30, green when the purse holds enough, grey when not.
    for face, col in (("ready", "#37b34a"), ("notready", "#8a93a3")):
        d = Svg(82, 32)
        d.add(P(rrect(2, 4, 78, 26, 9), shade(col, -0.5), 2.4))
        d.add(P(rrect(2, 2, 78, 26, 9), d.fill(col, 0.3, -0.2), 2.4))
        d.add(P(rrect(7, 5, 68, 8, 4), WHITE, 0, 'opacity="0.25"'))
        A.save("cards/btn_upgrade_%s" % face, d)
    # Hammer: 26x26.
    d = Svg(26, 26)
    d.add('<g transform="rotate(-35 13 13)">')
    d.add(P("M 11.6 10 h 2.8 v 13 h -2.8 Z", d.fill("#b07a48"), 1.3))
    d.add(P(rrect(5, 3, 16, 8, 2), d.lin("#eef2f7", "#9aa4b1"), 1.5))
    d.add("</g>")
    A.save("cards/hammer", d)
    # A card chunk for the sale's explosion: 10x10.
    d = Svg(10, 10)
    d.add(POLY("1,2 8,1 9,7 3,9", d.fill("#f3e6c8"), 1.2))
    A.save("cards/chunk", d)


def make_inventory():
    # Backdrop: 800x360 (bleeds past 21:9), a dressing room at night.
    d = Svg(800, 360)
    d.add('<rect x="0" y="0" width="800" height="360" fill="%s"/>' % d.lin("#2b2150", "#151a33"))
    # floor
    d.add(P("M 0 250 L 800 250 L 800 360 L 0 360 Z", d.lin("#3b2a52", "#1e1830"), 0))
    d.add(LINE("M 0 250 L 800 250", "#5a4680", 2.5, 0.8))
    for x in range(-40, 840, 70):
        d.add(LINE("M %s 250 L %s 360" % (x + 35, x - 10 + (x - 400) * 0.35), "#4b3a6a", 1.5, 0.6))
    # arched windows with stars
    for cx in (140, 660):
        d.add(P("M %s 210 L %s 90 A 55 55 0 0 1 %s 90 L %s 210 Z" % (cx - 55, cx - 55, cx + 55, cx + 55),
                d.lin("#33427a", "#1c2550"), 4))
        d.add(LINE("M %s 90 L %s 210 M %s 150 L %s 150" % (cx, cx, cx - 55, cx + 55), OUT, 4))
        for (sx, sy) in [(-30, 70), (20, 60), (35, 120), (-20, 175), (25, 185)]:
            d.add(POLY(star_pts(cx + sx, sy, 4.5, 1.8, 4), "#fff1b0", 0, 'opacity="0.85"'))
    # banners of the four slots
    for cx, col in ((290, "#3f7fe0"), (510, "#c0394a")):
        d.add(P("M %s 0 L %s 95 L %s 80 L %s 95 L %s 0 Z" % (cx - 26, cx - 26, cx, cx + 26, cx + 26),
                d.fill(col, 0.2, -0.25), 4))
        d.add(POLY(star_pts(cx, 45, 11, 5), GOLD, 2.5))
    # spotlight on the hero
    d.add(E(400, 170, 150, 170, d.rad([(0, "#fff3c4", 0.28), (0.7, "#fff3c4", 0.08), (1, "#fff3c4", 0)]), 0))
    A.save("inventory/backdrop", d)

    # Round rug the hero stands on: 150x44.
    d = Svg(150, 44)
    d.add(E(75, 24, 72, 18, shade("#7a3f9a", -0.5), 3.5))
    d.add(E(75, 21, 72, 18, d.fill("#7a3f9a", 0.25, -0.2), 3.5))
    d.add(E(75, 21, 54, 12, "none", 0, 'stroke="%s" stroke-width="2.5" stroke-dasharray="7 5"' % GOLD))
    A.save("inventory/rug", d)

    # Stat plaque: 170x56 and counter pill: 210x34.
    d = Svg(172, 58)
    d.add(P(rrect(3, 6, 166, 50, 14), shade("#2a3354", -0.5), 3))
    d.add(P(rrect(3, 3, 166, 50, 14), d.lin("#3a4674", "#222a4a"), 3))
    A.save("inventory/plaque", d)
    d = Svg(212, 36)
    d.add(P(rrect(3, 3, 206, 30, 15), d.lin("#3a4674", "#222a4a"), 3))
    A.save("inventory/counter", d)

    # Health bar: 120x16 frame, 112x10 fill.
    d = Svg(122, 18)
    d.add(P(rrect(2, 2, 118, 14, 7), "#141a30", 2.4))
    A.save("inventory/health_frame", d)
    d = Svg(112, 10)
    d.add(P(rrect(0, 0, 112, 10, 5), d.lin("#ff7a7a", "#d8283a"), 0))
    d.add(P(rrect(3, 1.5, 106, 3, 1.5), WHITE, 0, 'opacity="0.35"'))
    A.save("inventory/health_fill", d)

    # Round buttons: 56x56 (upgrade toggle, spell page, back).
    def round_button(name, col, emblem):
        d = Svg(56, 58)
        d.add(C(28, 31, 24, shade(col, -0.5), 3.2))
        d.add(C(28, 28, 24, d.fill(col, 0.3, -0.2), 3.2))
        d.add(P("M 11 22 A 18 15 0 0 1 45 22 A 22 12 0 0 0 11 22 Z", WHITE, 0, 'opacity="0.3"'))
        d.add(emblem(d))
        A.save("inventory/%s" % name, d)

    round_button("btn_upgrades", "#f0a020", lambda d: (
        '<g transform="translate(28 28) rotate(-35)">'
        + P("M -1.8 -4 h 3.6 v 17 h -3.6 Z", d.fill("#b07a48"), 2.0)
        + P(rrect(-10, -13, 20, 10, 3), d.lin("#eef2f7", "#9aa4b1"), 2.2) + "</g>"))
    round_button("btn_spells", "#3f7fe0", lambda d: (
        P("M 14 17 L 28 20 L 42 17 L 42 39 L 28 42 L 14 39 Z", d.fill("#fff4dc"), 2.4)
        + LINE("M 28 20 L 28 42", OUT, 2.0)
        + POLY(star_pts(21, 29, 4.5, 2, 5), "#e8322a", 1.2) + POLY(star_pts(35, 29, 4.5, 2, 5), "#5ec4f2", 1.2)))
    round_button("btn_back", "#e0533a", lambda d: (
        P("M 38 24 L 25 24 L 25 17 L 13 28 L 25 39 L 25 32 L 38 32 Z", WHITE, 2.4)))

    # Spell page: an open book, 380x250.
    d = Svg(384, 256)
    d.add(P("M 12 20 C 80 6 150 10 192 28 C 234 10 304 6 372 20 L 372 240 C 304 226 234 230 192 248 "
            "C 150 230 80 226 12 240 Z", "#6a3a20", 4))
    d.add(P("M 20 18 C 84 6 150 10 192 26 L 192 238 C 150 222 84 218 20 232 Z", d.lin("#fffaf0", "#efe1c2"), 3.5))
    d.add(P("M 364 18 C 300 6 234 10 192 26 L 192 238 C 234 222 300 218 364 232 Z", d.lin("#fffaf0", "#efe1c2"), 3.5))
    d.add(LINE("M 192 26 L 192 238", "#b89a6a", 3, 0.8))
    A.save("inventory/spell_page", d)
    # Tick beside a carried spell: 18x18.
    d = Svg(18, 18)
    d.add(C(9, 9, 7.6, d.fill("#3fbf5a", 0.3, -0.2), 1.6))
    d.add(LINE("M 5.2 9.4 L 7.9 12 L 12.8 6.2", WHITE, 2.2))
    A.save("inventory/tick", d)

    # Upgrade overlay panel: 300x210, and the explanation panel: 360x170.
    d = Svg(304, 214)
    d.add(P(rrect(4, 10, 296, 200, 24), shade("#2a3354", -0.5), 4))
    d.add(P(rrect(4, 4, 296, 200, 24), d.lin("#3a4674", "#1d2442"), 4))
    d.add(P(rrect(16, 16, 272, 176, 16), "none", 0, 'stroke="%s" stroke-width="2.5" stroke-dasharray="9 6"' % GOLD))
    A.save("inventory/upgrade_panel", d)

    # Compare backdrop: 360x196, wells for the offered item (left) and the equipped one (right)
    # centred 1.08 either side of the middle.
    d = Svg(360, 196)
    d.add(P(rrect(4, 10, 352, 182, 22), shade("#2a3354", -0.5), 4))
    d.add(P(rrect(4, 4, 352, 182, 22), d.lin("#3a4674", "#1d2442"), 4))
    d.add(P(rrect(72 - 56, 30, 112, 148, 12), "#141a30", 0, 'opacity="0.45"'))
    d.add(P(rrect(288 - 56, 30, 112, 148, 12), "#141a30", 0, 'opacity="0.45"'))
    d.add(C(180, 104, 15, d.fill("#f0a020", 0.3, -0.2), 3))
    A.save("cards/compare_bg", d)


def main():
    for idx, (name, colour, trim) in enumerate(RARITIES):
        make_rarity(idx, name, colour, trim)
    make_parts()
    make_inventory()
    print("wrote %d SVG files" % len(A.WRITTEN))


if __name__ == "__main__":
    main()
