#!/usr/bin/env python3
"""Draws every picture of the Beeld folder and the program icon.

Sizes follow the boxes that show the pictures (15 twips to a pixel); the program
stretches most of them to their box. Each picture is also drawn at two and three times
its size (kasteel1@2x.jpg, kasteel1@3x.jpg) for screens that draw the program larger.
Random decoration uses fixed seeds, so every run gives the same files.
"""

import functools
import math
import os
import random
import sys

from PIL import Image, ImageChops, ImageFilter

import tekenen as t
from tekenen import Doek

HUID = (255, 201, 40, 255)
WIT = (255, 255, 255, 255)
ZWART = (40, 40, 48, 255)


def leraar_hoofd():
    """The teacher emoji without its blackboard."""
    def bord(p):
        r, g, b = p
        return ((g > r + 35 and b > r + 25) or (r >= 112 and 26 <= r - g <= 50 and 6 <= g - b <= 18)
                or (abs(r - g) <= 20 and abs(g - b) <= 20 and 60 < r < 180))
    # enlarged first, so the cut along the hair follows a smooth outline
    hoofd = t.emoji("\U0001F9D1\u200D\U0001F3EB")
    hoofd = t.herschaal(hoofd, (hoofd.width * 4, hoofd.height * 4))
    hoofd = t.los_van_achtergrond(hoofd, bord)
    alfa = hoofd.getchannel("A")
    hoofd.putalpha(ImageChops.darker(alfa, alfa.filter(ImageFilter.GaussianBlur(1.5))))
    # the faint edge of the board's frame and a row of dots below it stay behind otherwise
    return t.schoon_alfa(hoofd)


def schoolbord(doek, kader, regels, schuin=0):
    x0, y0, x1, y1 = kader
    doek.rechthoek((x0, y0, x1, y1), (150, 96, 52, 255), straal=8)
    doek.rechthoek((x0 + 10, y0 + 10, x1 - 10, y1 - 10), (38, 92, 62, 255), straal=4)
    doek.rechthoek((x0 + 30, y1 - 4, x1 - 30, y1 + 8), (170, 112, 62, 255), straal=3)
    doek.rechthoek((x0 + 50, y1 - 6, x0 + 80, y1), (250, 250, 240, 255), straal=2)
    stap = (y1 - y0 - 20) / (len(regels) + 1)
    for i, (inhoud, kleur) in enumerate(regels):
        doek.tekst(((x0 + x1) / 2, y0 + 10 + stap * (i + 1)), inhoud, stap * 0.62, kleur)


def figuur(doek, cx, boven, hoogte, hoofd, shirt, broek, schoenen, handen, hoofdschaal=1.0,
           rok=False, das=None):
    """A standing cartoon person: an emoji head on a drawn body.

    `handen` gives the two hand positions relative to the figure (x as part of the height
    from the centre line, y as part of the height from the top)."""
    H = hoogte
    kop = H * 0.27 * hoofdschaal
    schouder_y = boven + kop * 0.92
    heup_y = boven + H * 0.60
    voet_y = boven + H * 0.96
    sb = H * 0.17  # half shoulder width
    hb = H * 0.13  # half hip width
    # legs and shoes
    for kant in (-1, 1):
        bx = cx + kant * H * 0.065
        doek.lijn([(bx, heup_y - 5), (bx + kant * H * 0.01, voet_y - H * 0.03)], broek, H * 0.085)
        doek.ellips((bx + kant * H * 0.01 - H * 0.06 + kant * H * 0.02, voet_y - H * 0.05,
                     bx + kant * H * 0.01 + H * 0.06 + kant * H * 0.02, voet_y + H * 0.01),
                    schoenen)
    if rok:
        doek.veelhoek([(cx - hb, heup_y - H * 0.04), (cx + hb, heup_y - H * 0.04),
                       (cx + hb * 1.5, heup_y + H * 0.17), (cx - hb * 1.5, heup_y + H * 0.17)],
                      broek)
    else:
        doek.rechthoek((cx - hb, heup_y - H * 0.06, cx + hb, heup_y + H * 0.06), broek,
                       straal=H * 0.02)
    lijnkleur = t.mengen(shirt, (0, 0, 0, 255), 0.35)
    romp = [(cx - sb, schouder_y + H * 0.02), (cx + sb, schouder_y + H * 0.02),
            (cx + hb, heup_y), (cx - hb, heup_y)]
    # torso with a darker edge
    doek.veelhoek(romp, shirt, lijnkleur, H * 0.008)
    for x0 in (cx - sb, cx + sb - H * 0.09):
        doek.ellips((x0, schouder_y - H * 0.01, x0 + H * 0.09, schouder_y + H * 0.08), shirt,
                    lijnkleur, H * 0.008)
    doek.veelhoek(romp, shirt)
    doek.rechthoek((cx - sb + H * 0.02, schouder_y - H * 0.005, cx + sb - H * 0.02,
                    schouder_y + H * 0.05), shirt)
    # arms in front of the body, each with an outline so they stand apart
    for kant, (hx, hy) in zip((-1, 1), handen):
        sx, sy = cx + kant * sb * 0.8, schouder_y + H * 0.035
        ex, ey = cx + hx * H, boven + hy * H
        doek.lijn([(sx, sy), (ex, ey)], lijnkleur, H * 0.085)
    for kant, (hx, hy) in zip((-1, 1), handen):
        sx, sy = cx + kant * sb * 0.8, schouder_y + H * 0.035
        ex, ey = cx + hx * H, boven + hy * H
        doek.lijn([(sx, sy), (ex, ey)], shirt, H * 0.068)
        r = H * 0.042
        doek.ellips((ex - r, ey - r, ex + r, ey + r), HUID, (200, 140, 20, 255), H * 0.005)
    if das:
        doek.veelhoek([(cx - H * 0.03, schouder_y + H * 0.02), (cx + H * 0.03, schouder_y + H * 0.02),
                       (cx, schouder_y + H * 0.06)], WIT)
        doek.veelhoek([(cx - H * 0.05, schouder_y + H * 0.015), (cx, schouder_y + H * 0.04),
                       (cx - H * 0.05, schouder_y + H * 0.065)], das)
        doek.veelhoek([(cx + H * 0.05, schouder_y + H * 0.015), (cx, schouder_y + H * 0.04),
                       (cx + H * 0.05, schouder_y + H * 0.065)], das)
        doek.ellips((cx - H * 0.014, schouder_y + H * 0.026, cx + H * 0.014,
                     schouder_y + H * 0.054), das)
    # neck and head
    doek.rechthoek((cx - H * 0.03, schouder_y - H * 0.03, cx + H * 0.03, schouder_y + H * 0.02),
                   HUID)
    if hoofd is not None:
        doek.plak(hoofd, (cx, boven + kop / 2), hoogte=kop)
    return schouder_y


def hoge_hoed(doek, cx, onder, breedte, hoogte, kleur, band, schaduw=None, rand=ZWART):
    """A magician's top hat standing on its brim, bottom centre at (cx, onder)."""
    b2 = breedte / 2
    rand_h = hoogte * 0.16
    kroon_b = b2 * 0.72
    top = onder - hoogte
    doek.ellips((cx - b2, onder - rand_h, cx + b2, onder), rand)
    doek.ellips((cx - b2 + 3, onder - rand_h + 3, cx + b2 - 3, onder - 3), kleur)
    doek.veelhoek([(cx - kroon_b, onder - rand_h / 2), (cx + kroon_b, onder - rand_h / 2),
                   (cx + kroon_b * 1.06, top + hoogte * 0.06),
                   (cx - kroon_b * 1.06, top + hoogte * 0.06)], kleur)
    doek.ellips((cx - kroon_b * 1.06, top, cx + kroon_b * 1.06, top + hoogte * 0.12), kleur)
    if schaduw:
        doek.veelhoek([(cx + kroon_b * 0.45, onder - rand_h / 2), (cx + kroon_b, onder - rand_h / 2),
                       (cx + kroon_b * 1.06, top + hoogte * 0.07),
                       (cx + kroon_b * 0.55, top + hoogte * 0.07)], schaduw)
        doek.ellips((cx - kroon_b * 0.9, top + hoogte * 0.015, cx + kroon_b * 0.9,
                     top + hoogte * 0.105), schaduw)
    bh = hoogte * 0.16
    doek.veelhoek([(cx - kroon_b * 1.005, onder - rand_h / 2 - bh * 1.5),
                   (cx + kroon_b * 1.005, onder - rand_h / 2 - bh * 1.5),
                   (cx + kroon_b, onder - rand_h / 2 - bh * 0.3),
                   (cx - kroon_b, onder - rand_h / 2 - bh * 0.3)], band)
    doek.ellips((cx - kroon_b, onder - rand_h * 0.9, cx + kroon_b, onder - rand_h * 0.1), kleur)
    return top, kroon_b


def vonkjes(doek, rnd, kader, aantal, kleuren, grootte=(6, 14)):
    x0, y0, x1, y1 = kader
    for _ in range(aantal):
        x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
        r = rnd.uniform(*grootte)
        doek.veelhoek(t.ster_punten(x, y, r, r * 0.42, 5, rnd.uniform(-90, -54)),
                      rnd.choice(kleuren))


# ---------------------------------------------------------------- small pictures


def goed(schaal=1):
    d = Doek(169, 161, schaal=schaal)
    pts = [(30, 86), (68, 124), (142, 34)]
    d.lijn(pts, (255, 255, 255, 255), 40)
    d.lijn(pts, (20, 140, 40, 255), 30)
    d.lijn([(p[0] - 2, p[1] - 4) for p in pts], (70, 200, 80, 255), 14)
    return d.klaar()


def fout(schaal=1):
    d = Doek(169, 161, schaal=schaal)
    for a, b in (((36, 32), (133, 129)), ((133, 32), (36, 129))):
        d.lijn([a, b], (255, 255, 255, 255), 40)
    for a, b in (((36, 32), (133, 129)), ((133, 32), (36, 129))):
        d.lijn([a, b], (200, 30, 30, 255), 30)
    for a, b in (((34, 28), (131, 125)), ((131, 28), (34, 125))):
        d.lijn([a, b], (245, 90, 80, 255), 12)
    return d.klaar()


def chronometer(schaal=1):
    """A stopwatch with a dark face, so the cyan seconds on it stay readable."""
    d = Doek(185, 181, schaal=schaal)
    cx, cy, r = 93, 98, 78
    d.rechthoek((80, 4, 106, 18), (200, 40, 40, 255), straal=4)
    d.rechthoek((86, 14, 100, 26), (170, 170, 180, 255))
    d.lijn([(150, 32), (160, 22)], (170, 170, 180, 255), 10)
    d.lijn([(155, 27), (165, 17)], (200, 40, 40, 255), 12)
    d.ellips((cx - r, cy - r, cx + r, cy + r), (215, 40, 45, 255))
    d.ellips((cx - r + 8, cy - r + 8, cx + r - 8, cy + r - 8), (230, 230, 235, 255))
    rb = r - 14
    d.ellips((cx - rb, cy - rb, cx + rb, cy + rb), (20, 40, 90, 255))
    for i in range(60):
        a = math.radians(i * 6)
        lang = 9 if i % 5 == 0 else 4
        d.lijn([(cx + (rb - 3) * math.sin(a), cy - (rb - 3) * math.cos(a)),
                (cx + (rb - 3 - lang) * math.sin(a), cy - (rb - 3 - lang) * math.cos(a))],
               (255, 255, 255, 255), 2.6 if i % 5 == 0 else 1.2)
    # only the tip of the hand shows near the rim: the middle stays free for the seconds
    a = math.radians(40)
    d.lijn([(cx + (rb - 30) * math.sin(a), cy - (rb - 30) * math.cos(a)),
            (cx + (rb - 8) * math.sin(a), cy - (rb - 8) * math.cos(a))], (255, 210, 60, 255), 4)
    d.boog((cx - r + 12, cy - r + 12, cx + r - 12, cy + r - 12), 200, 250,
           (255, 255, 255, 200), 4)
    return d.klaar()


def vraagteken(schaal=1):
    d = Doek(240, 420, schaal=schaal)
    rnd = random.Random(11)
    vonkjes(d, rnd, (10, 10, 230, 410), 12,
            [(255, 200, 0, 255), (255, 120, 180, 255), (80, 200, 255, 255)], (8, 16))
    d.tekst((124, 214), "?", 380, (40, 30, 120, 255), (40, 30, 120, 255), 16)
    d.tekst((120, 210), "?", 380, (255, 150, 0, 255), (255, 255, 255, 255), 8)
    # the light face of the letter, kept inside the orange letter: the smaller letter's dot
    # stands higher than the large one's and would poke out of its outline
    licht = Doek(240, 420, schaal=schaal)
    licht.tekst((116, 204), "?", 330, (255, 200, 40, 255))
    vorm = Doek(240, 420, schaal=schaal)
    vorm.tekst((120, 210), "?", 380, (255, 255, 255, 255))
    licht.beeld.putalpha(ImageChops.multiply(licht.beeld.getchannel("A"),
                                             vorm.beeld.getchannel("A")))
    d.beeld.alpha_composite(licht.beeld)
    return d.klaar()


BALLONNEN = [  # body, dark side, highlight; the number colours of the game suit them
    ((255, 222, 40), (225, 170, 0), (255, 250, 200)),     # yellow, red numbers
    ((120, 225, 120), (60, 170, 70), (220, 255, 220)),    # green, purple numbers
    ((40, 90, 230), (20, 50, 160), (150, 190, 255)),      # blue, yellow numbers
    ((255, 150, 50), (220, 100, 20), (255, 220, 170)),    # orange, dark blue numbers
    ((255, 150, 210), (220, 90, 160), (255, 225, 245)),   # pink, dark green numbers
]


def ballon(nummer, schaal=1):
    kleur, donker, licht = BALLONNEN[nummer]
    d = Doek(145, 185, schaal=schaal)
    cx, cy, rx, ry = 72, 70, 64, 68
    # wavy string
    pts = [(cx + 6 * math.sin(i / 6.0), 146 + i) for i in range(0, 38, 2)]
    d.lijn([(cx, 140)] + pts, (110, 110, 120, 255), 2)
    d.veelhoek([(cx - 8, 146), (cx + 8, 146), (cx + 3, 136), (cx - 3, 136)], donker + (255,))
    d.ellips((cx - rx, cy - ry, cx + rx, cy + ry), donker + (255,))
    d.ellips((cx - rx + 2, cy - ry + 1, cx + rx - 8, cy + ry - 8), kleur + (255,))
    # pointed bottom like a real balloon
    d.veelhoek([(cx - 30, cy + 52), (cx + 30, cy + 52), (cx + 4, cy + 70), (cx - 4, cy + 70)],
               donker + (255,))
    d.veelhoek([(cx - 28, cy + 48), (cx + 24, cy + 48), (cx + 2, cy + 66), (cx - 4, cy + 66)],
               kleur + (255,))
    d.ellips((cx - 44, cy - 54, cx - 18, cy - 20), licht + (230,))
    d.ellips((cx - 14, cy - 60, cx - 4, cy - 50), licht + (200,))
    return d.klaar()


HOEDEN = [  # crown, shade, band, decoration
    ((45, 45, 55), (25, 25, 32), (220, 30, 40), "sterren_goud"),
    ((40, 60, 170), (25, 40, 120), (255, 200, 0), "sterren_wit"),
    ((130, 50, 170), (95, 30, 130), (60, 220, 120), "manen"),
    ((210, 35, 45), (160, 20, 30), (255, 255, 255), "stippen"),
]


def hoed(nummer, schaal=1, grootte=129):
    kleur, schaduw, band, versiering = HOEDEN[nummer]
    d = Doek(grootte, grootte, schaal=schaal)
    s = grootte / 129
    cx, onder = 64 * s, 124 * s
    top, kb = hoge_hoed(d, cx, onder, 124 * s, 118 * s, kleur + (255,), band + (255,),
                        schaduw + (255,))
    rnd = random.Random(20 + nummer)
    gebied = (cx - kb * 0.75, top + 16 * s, cx + kb * 0.6, onder - 44 * s)
    if versiering == "sterren_goud":
        vonkjes(d, rnd, gebied, 5, [(255, 210, 40, 255)], (6 * s, 9 * s))
    elif versiering == "sterren_wit":
        vonkjes(d, rnd, gebied, 6, [(255, 255, 255, 255), (255, 220, 80, 255)], (5 * s, 8 * s))
    elif versiering == "manen":
        for (x, y) in ((cx - 18 * s, top + 30 * s), (cx + 14 * s, top + 55 * s)):
            r = 9 * s
            d.ellips((x - r, y - r, x + r, y + r), (255, 230, 90, 255))
            d.ellips((x - r + 5 * s, y - r - 2 * s, x + r + 5 * s, y + r - 2 * s), kleur + (255,))
        vonkjes(d, rnd, gebied, 3, [(255, 255, 255, 255)], (4 * s, 6 * s))
    else:
        for (x, y) in ((cx - 22 * s, top + 28 * s), (cx + 8 * s, top + 22 * s),
                       (cx - 6 * s, top + 50 * s), (cx + 22 * s, top + 45 * s),
                       (cx - 26 * s, top + 62 * s)):
            r = 5 * s
            d.ellips((x - r, y - r, x + r, y + r), (255, 255, 255, 255))
    return d.klaar()


def rekensom(schaal=1):
    """Menu tile of the memory game: face-down blocks and one found pair."""
    d = Doek(184, 202, (255, 250, 230, 255), schaal=schaal)
    kaarten = [(10, 12, "?", (80, 120, 230)), (96, 12, "?", (80, 120, 230)),
               (10, 74, "4 x 5", (240, 120, 40)), (96, 74, "20", (240, 120, 40)),
               (10, 136, "?", (80, 120, 230)), (96, 136, "?", (80, 120, 230))]
    for x, y, tekst, kleur in kaarten:
        d.rechthoek((x + 3, y + 3, x + 81, y + 59), (0, 0, 0, 60), straal=10)
        d.rechthoek((x, y, x + 78, y + 56), kleur + (255,), (255, 255, 255, 255), 3, straal=10)
        d.tekst((x + 39, y + 29), tekst, 30 if len(tekst) > 2 else 38, (255, 255, 255, 255),
                (40, 40, 80, 255), 1.5)
    return d.klaar()


def rekensom2(schaal=1):
    """Menu tile of the drag game: a blue block on its way to a yellow block."""
    d = Doek(184, 202, (235, 245, 255, 255), schaal=schaal)
    d.rechthoek((10, 16, 110, 76), (30, 80, 200, 255), (255, 255, 255, 255), 3, straal=8)
    d.tekst((60, 46), "6 x 3", 30, (255, 255, 255, 255))
    d.lijn([(80, 86), (110, 118), (124, 128)], (230, 40, 40, 255), 8)
    d.veelhoek([(140, 138), (112, 136), (128, 112)], (230, 40, 40, 255))
    d.rechthoek((74, 140, 174, 194), (255, 225, 40, 255), (200, 150, 0, 255), 3, straal=8)
    d.tekst((124, 167), "18", 34, (160, 40, 0, 255))
    d.rechthoek((10, 140, 62, 194), (255, 225, 40, 255), (200, 150, 0, 255), 3, straal=8)
    d.tekst((36, 167), "9", 34, (160, 40, 0, 255))
    # a pointing hand dragging the block
    d.emoji("\U0001F446", (96, 84), 44)
    return d.klaar()


# ---------------------------------------------------------------- people


def leraar(schaal=1):
    d = Doek(500, 560, schaal=schaal)
    schoolbord(d, (10, 20, 320, 260), [("3 x 4 = 12", (255, 255, 255, 255)),
                                      ("8 : 2 = 4", (255, 240, 120, 255)),
                                      ("5 x 5 = 25", (170, 230, 255, 255))])
    # the teacher behind the desk, pointing at the board
    cx = 340
    oranje = (255, 123, 0, 255)
    d.rechthoek((cx - 118, 340, cx + 118, 470), oranje, straal=50)
    # a white shirt where the emoji's own collar went with its blackboard
    d.rechthoek((cx - 42, 288, cx + 42, 352), WIT, straal=8)
    d.plak(leraar_hoofd(), (cx, 240), hoogte=250)
    d.lijn([(200, 300), (128, 196)], (120, 70, 30, 255), 7)
    d.lijn([(cx - 90, 385), (205, 308)], (215, 95, 0, 255), 34)
    d.lijn([(cx - 90, 385), (205, 308)], oranje, 28)
    d.ellips((186, 286, 216, 316), HUID, (200, 140, 20, 255), 1.5)
    # desk with apple and books
    d.rechthoek((150, 440, 495, 470), (160, 100, 50, 255), straal=6)
    d.rechthoek((165, 466, 480, 556), (135, 80, 38, 255), straal=6)
    d.rechthoek((185, 480, 460, 540), (155, 95, 45, 255), straal=4)
    d.emoji("\U0001F34E", (440, 412), 60)
    d.emoji("\U0001F4DA", (205, 410), 66)
    return d.klaar()


def leerling(schaal=1):
    d = Doek(320, 400, schaal=schaal)
    d.emoji("\U0001F392", (232, 230), 140, draai=-8)
    figuur(d, 150, 8, 390, t.emoji("\U0001F9D2"), (40, 150, 240, 255), (40, 60, 140, 255),
           (200, 40, 40, 255), [(-0.30, 0.50), (0.18, 0.45)], hoofdschaal=1.45)
    # exercise book in the right hand
    d.rechthoek((168, 150, 280, 222), (255, 255, 255, 255), (200, 60, 60, 255), 3, straal=4)
    d.lijn([(224, 152), (224, 220)], (200, 200, 210, 255), 2)
    d.tekst((196, 176), "2x3", 20, (30, 60, 180, 255))
    d.tekst((252, 176), "= 6", 20, (30, 60, 180, 255))
    d.tekst((196, 204), "4x2", 20, (30, 60, 180, 255))
    d.tekst((252, 204), "= 8", 20, (30, 60, 180, 255))
    # the thumb on the book's fold, below the sums
    d.ellips((214, 210, 234, 230), HUID)
    d.emoji("\u270F\uFE0F", (50, 215), 60, draai=30)
    return d.klaar()


def goochelaar_figuur(d, cx, boven, hoogte, handen, toverstok_hand=1, hoed_scheef=0):
    H = hoogte
    kop = H * 0.27 * 1.1
    # red cape behind the body
    d.veelhoek([(cx - H * 0.16, boven + kop * 0.95), (cx + H * 0.16, boven + kop * 0.95),
                (cx + H * 0.27, boven + H * 0.86), (cx - H * 0.27, boven + H * 0.86)],
               (200, 20, 40, 255))
    d.veelhoek([(cx - H * 0.15, boven + kop * 0.97), (cx + H * 0.15, boven + kop * 0.97),
                (cx + H * 0.24, boven + H * 0.84), (cx - H * 0.24, boven + H * 0.84)],
               (235, 60, 70, 255))
    figuur(d, cx, boven, H, t.emoji("\U0001F600"), (30, 30, 45, 255), (30, 30, 45, 255),
           (20, 20, 20, 255), handen, hoofdschaal=1.1, das=(210, 20, 40, 255))
    # white gloves
    for hx, hy in handen:
        x, y, r = cx + hx * H, boven + hy * H, H * 0.045
        d.ellips((x - r, y - r, x + r, y + r), (250, 250, 250, 255), (180, 180, 190, 255), 2)
    # top hat on the head
    hoge_hoed(d, cx, boven + kop * 0.34, kop * 0.95, kop * 0.7, (35, 35, 45, 255),
              (210, 20, 40, 255), (20, 20, 28, 255))
    # magic wand in one hand
    hx, hy = handen[toverstok_hand]
    x, y = cx + hx * H, boven + hy * H
    richting = 1 if toverstok_hand == 1 else -1
    tx, ty = x + richting * H * 0.13, y - H * 0.15
    d.lijn([(x, y), (tx, ty)], (20, 20, 20, 255), H * 0.018)
    d.lijn([(tx - richting * H * 0.02, ty + H * 0.023), (tx, ty)], WIT, H * 0.02)
    return tx, ty


def goochelaar3(schaal=1):
    """Before the game: the magician beside a big hat with a rabbit."""
    d = Doek(561, 537, schaal=schaal)
    rnd = random.Random(31)
    d.ellips((40, 470, 540, 530), (170, 170, 190, 160))
    tx, ty = goochelaar_figuur(d, 160, 60, 460, [(-0.25, 0.52), (0.30, 0.36)])
    vonkjes(d, rnd, (tx - 10, ty - 80, tx + 130, ty + 40), 9,
            [(255, 210, 0, 255), (255, 120, 200, 255), (120, 220, 255, 255)], (7, 15))
    top, kb = hoge_hoed(d, 420, 500, 240, 190, (40, 40, 52, 255), (220, 30, 40, 255),
                        (22, 22, 30, 255))
    d.ellips((420 - kb * 0.95, top + 4, 420 + kb * 0.95, top + 20), (15, 15, 20, 255))
    konijn = t.emoji("\U0001F430")
    konijn = konijn.crop((0, 0, konijn.width, int(konijn.height * 0.72)))
    d.plak(konijn, (420, top + 12 - 100 * 0.5), hoogte=100)
    d.ellips((420 - kb * 1.06, top + 10, 420 + kb * 1.06, top + 26), (40, 40, 52, 255))
    d.veelhoek([(420 - kb * 1.06, top + 18), (420 + kb * 1.06, top + 18),
                (420 + kb * 1.05, top + 40), (420 - kb * 1.05, top + 40)], (40, 40, 52, 255))
    return d.klaar()


def goochelaar2(schaal=1):
    """During the game: the magician waves his wand."""
    d = Doek(297, 537, schaal=schaal)
    rnd = random.Random(32)
    tx, ty = goochelaar_figuur(d, 150, 70, 450, [(-0.22, 0.56), (0.22, 0.30)])
    vonkjes(d, rnd, (tx - 60, 6, min(292, tx + 40), ty + 20), 10,
            [(255, 210, 0, 255), (255, 120, 200, 255), (120, 220, 255, 255)], (7, 14))
    d.tekst((62, 52), "?", 64, (255, 150, 0, 255), WIT, 4)
    return d.klaar()


def goochelaar(schaal=1):
    """After the game: the magician cheers, with the rabbit and stars."""
    d = Doek(297, 537, schaal=schaal)
    rnd = random.Random(33)
    goochelaar_figuur(d, 150, 70, 450, [(-0.26, 0.16), (0.26, 0.16)])
    for kader in ((6, 6, 80, 150), (220, 6, 292, 150)):
        vonkjes(d, rnd, kader, 7, [(255, 210, 0, 255), (255, 120, 200, 255),
                                   (120, 220, 255, 255), (120, 230, 120, 255)], (7, 15))
    d.emoji("\U0001F407", (232, 480), 90, spiegel=True)
    return d.klaar()


def manmethond(schaal=1):
    d = Doek(281, 521, schaal=schaal)
    d.ellips((20, 480, 270, 516), (150, 170, 190, 120))
    figuur(d, 110, 10, 490, t.emoji("\U0001F468"), (60, 160, 80, 255), (50, 80, 160, 255),
           (110, 60, 30, 255), [(-0.16, 0.56), (0.20, 0.55)], hoofdschaal=1.15)
    # leash from his hand to the dog
    d.lijn([(208, 280), (226, 340), (222, 410)], (200, 40, 40, 255), 4)
    d.emoji("\U0001F415", (218, 448), 100, spiegel=True)
    return d.klaar()


# ---------------------------------------------------------------- scenes


def lucht(d, boven, onder, tot=None):
    d.verloop((0, 0, d.b, tot if tot else d.h), boven, onder)


def wolk(d, x, y, s, kleur=(255, 255, 255, 235)):
    for dx, dy, r in ((0, 0, 22), (24, -10, 26), (50, 0, 22), (26, 8, 22), (-18, 8, 16),
                      (70, 8, 16)):
        d.ellips((x + (dx - r) * s, y + (dy - r) * s, x + (dx + r) * s, y + (dy + r) * s), kleur)


def heuvel(d, cx, top, breedte, kleur, onder=None):
    onder = onder if onder else d.h + 200
    d.ellips((cx - breedte / 2, top, cx + breedte / 2, onder + (onder - top)), kleur)


def kasteel(d, cx, grond, schaal, muur, dak, vlag, rnd):
    """A fairy-tale castle: wall with battlements, towers with pointed roofs and flags."""
    s = schaal
    donker = t.mengen(muur, (0, 0, 0, 255), 0.25)

    def toren(x, breedte, hoogte, dakhoogte, ramen=(0.25, 0.55)):
        top = grond - hoogte
        d.rechthoek((x - breedte / 2, top, x + breedte / 2, grond), muur)
        d.rechthoek((x + breedte * 0.2, top, x + breedte / 2, grond), donker)
        for i in range(4):
            kx = x - breedte / 2 + i * breedte / 3.5
            d.rechthoek((kx, top - 10 * s, kx + breedte / 7, top), muur)
        d.veelhoek([(x - breedte * 0.62, top - 10 * s), (x + breedte * 0.62, top - 10 * s),
                    (x, top - 10 * s - dakhoogte)], dak)
        vy = top - 10 * s - dakhoogte
        d.lijn([(x, vy), (x, vy - 26 * s)], (90, 70, 50, 255), 2.5 * s, rond=False)
        d.veelhoek([(x, vy - 26 * s), (x + 22 * s, vy - 20 * s), (x, vy - 14 * s)], vlag)
        # windows
        for wy in (top + hoogte * deel for deel in ramen):
            d.rechthoek((x - 6 * s, wy, x + 6 * s, wy + 18 * s), (60, 50, 80, 255), straal=6 * s)
            d.ellips((x - 6 * s, wy - 6 * s, x + 6 * s, wy + 6 * s), (60, 50, 80, 255))
            d.rechthoek((x - 4 * s, wy, x + 4 * s, wy + 16 * s), (255, 220, 110, 255))
            d.ellips((x - 4 * s, wy - 4 * s, x + 4 * s, wy + 4 * s), (255, 220, 110, 255))

    # back wall
    mb, mh = 230 * s, 110 * s
    d.rechthoek((cx - mb / 2, grond - mh, cx + mb / 2, grond), muur)
    for i in range(12):
        kx = cx - mb / 2 + i * mb / 11.5
        d.rechthoek((kx, grond - mh - 12 * s, kx + mb / 24, grond - mh), muur)
    # bricks
    for _ in range(30):
        bx = rnd.uniform(cx - mb / 2 + 8 * s, cx + mb / 2 - 24 * s)
        by = rnd.uniform(grond - mh + 8 * s, grond - 10 * s)
        d.rechthoek((bx, by, bx + 16 * s, by + 7 * s), donker)
    # the middle tower's windows stand above the gate, clear of it
    toren(cx, 60 * s, 190 * s, 80 * s, ramen=(0.2, 0.42))
    toren(cx - mb / 2, 52 * s, 150 * s, 66 * s)
    toren(cx + mb / 2, 52 * s, 150 * s, 66 * s)
    # gate
    d.rechthoek((cx - 26 * s, grond - 56 * s, cx + 26 * s, grond), (110, 70, 40, 255))
    d.ellips((cx - 26 * s, grond - 82 * s, cx + 26 * s, grond - 30 * s), (110, 70, 40, 255))
    for gx in (-14, 0, 14):
        d.lijn([(cx + gx * s, grond - 74 * s), (cx + gx * s, grond)], (70, 45, 25, 255), 3 * s,
               rond=False)


def bloemen(d, rnd, kader, aantal):
    x0, y0, x1, y1 = kader
    for _ in range(aantal):
        x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
        kleur = rnd.choice([(255, 90, 120, 255), (255, 220, 40, 255), (255, 255, 255, 255),
                            (180, 110, 255, 255), (255, 150, 40, 255)])
        for a in range(5):
            h = math.radians(a * 72)
            px, py = x + 4 * math.cos(h), y + 4 * math.sin(h)
            d.ellips((px - 3, py - 3, px + 3, py + 3), kleur)
        d.ellips((x - 2, y - 2, x + 2, y + 2), (255, 200, 0, 255))


def kasteel1(schaal=1):
    """Sunny day with open sky, so the rising balloons stand out."""
    d = Doek(801, 537, schaal=schaal)
    rnd = random.Random(41)
    lucht(d, (110, 180, 250, 255), (200, 235, 255, 255))
    d.ellips((650, 40, 740, 130), (255, 230, 80, 255))
    d.ellips((640, 30, 750, 140), (255, 240, 120, 90))
    for x, y, s in ((60, 70, 1.2), (300, 50, 1.0), (480, 110, 0.8)):
        wolk(d, x, y, s)
    heuvel(d, 150, 380, 700, (120, 200, 90, 255))
    heuvel(d, 650, 360, 700, (100, 185, 80, 255))
    kasteel(d, 560, 420, 1.0, (205, 200, 215, 255), (70, 90, 210, 255), (240, 40, 40, 255), rnd)
    d.rechthoek((0, 440, 801, 537), (90, 175, 70, 255))
    heuvel(d, 400, 430, 1400, (110, 195, 85, 255))
    bloemen(d, rnd, (10, 460, 790, 530), 40)
    d.emoji("\U0001F333", (90, 420), 130)
    d.emoji("\U0001F333", (230, 440), 100)
    return d.klaar(scherp=False)


def kasteel2(schaal=1):
    """The waiting picture of the picture game: a castle on a hill under a rainbow."""
    d = Doek(801, 537, schaal=schaal)
    rnd = random.Random(42)
    lucht(d, (150, 200, 255, 255), (230, 245, 255, 255))
    for i, kleur in enumerate([(255, 80, 80), (255, 160, 60), (255, 230, 70), (100, 210, 100),
                               (80, 150, 255), (150, 100, 220)]):
        r = 360 - i * 16
        d.boog((400 - r, 420 - r, 400 + r, 420 + r), 180, 360, kleur + (200,), 16)
    for x, y, s in ((40, 80, 1.0), (640, 60, 1.1)):
        wolk(d, x, y, s)
    heuvel(d, 400, 330, 900, (110, 190, 90, 255))
    kasteel(d, 400, 360, 0.95, (235, 215, 180, 255), (220, 60, 70, 255), (255, 210, 0, 255), rnd)
    d.lijn([(400, 360), (380, 430), (420, 480), (390, 537)], (220, 190, 130, 255), 30, rond=False)
    bloemen(d, rnd, (10, 400, 790, 530), 50)
    d.emoji("\U0001F333", (110, 420), 120)
    d.emoji("\U0001F333", (700, 410), 130)
    d.emoji("\U0001F98B", (610, 260), 40)
    return d.klaar(scherp=False)


def kasteel3(schaal=1):
    """Evening castle with a moat, for the memory game."""
    d = Doek(785, 537, schaal=schaal)
    rnd = random.Random(43)
    lucht(d, (255, 150, 110, 255), (255, 225, 150, 255), 420)
    d.ellips((90, 240, 210, 360), (255, 235, 120, 255))
    for x, y, s in ((500, 70, 1.0), (220, 110, 0.8)):
        wolk(d, x, y, s, (255, 240, 230, 220))
    heuvel(d, 392, 340, 1300, (120, 170, 90, 255))
    kasteel(d, 392, 410, 1.1, (190, 180, 200, 255), (110, 60, 160, 255), (40, 200, 240, 255), rnd)
    d.rechthoek((0, 410, 785, 537), (100, 160, 80, 255))
    d.ellips((-100, 418, 885, 470), (70, 140, 210, 255))
    d.rechthoek((362, 412, 422, 440), (140, 95, 55, 255))
    bloemen(d, rnd, (10, 475, 770, 530), 35)
    d.emoji("\U0001F986", (200, 440), 36)
    d.emoji("\U0001F986", (620, 446), 30, spiegel=True)
    return d.klaar(scherp=False)


def kasteel4(schaal=1):
    """Night castle under the stars, for the drag game."""
    d = Doek(785, 537, schaal=schaal)
    rnd = random.Random(44)
    lucht(d, (30, 40, 110, 255), (90, 110, 190, 255))
    for _ in range(70):
        x, y, r = rnd.uniform(0, 785), rnd.uniform(0, 330), rnd.uniform(1, 2.6)
        d.ellips((x - r, y - r, x + r, y + r), (255, 255, 220, 255))
    vonkjes(d, rnd, (0, 0, 785, 250), 8, [(255, 240, 150, 255)], (5, 9))
    # a crescent: the moon with a bite taken out of it, so the sky shows in the bite
    maan = Doek(785, 537, schaal=schaal)
    maan.ellips((600, 50, 690, 140), (255, 245, 190, 255))
    maan.ellips((625, 40, 715, 130), (0, 0, 0, 0))
    d.beeld.alpha_composite(maan.beeld)
    heuvel(d, 300, 350, 1100, (40, 90, 70, 255))
    kasteel(d, 392, 420, 1.05, (140, 140, 170, 255), (70, 70, 160, 255), (255, 200, 0, 255), rnd)
    d.rechthoek((0, 430, 785, 537), (40, 100, 60, 255))
    heuvel(d, 392, 425, 1500, (50, 115, 70, 255))
    d.emoji("\U0001F989", (110, 380), 70)
    return d.klaar(scherp=False)


DIEREN = [  # animal, sky top, sky bottom, ground, decoration
    ("\U0001F418", (120, 190, 250), (230, 240, 210), (220, 190, 110), "savanne"),   # elephant
    ("\U0001F981", (255, 190, 110), (255, 235, 170), (215, 180, 90), "savanne"),    # lion
    ("\U0001F412", (90, 180, 120), (170, 220, 150), (90, 140, 60), "jungle"),       # monkey
    ("\U0001F992", (110, 180, 255), (210, 235, 255), (200, 180, 100), "acacia"),    # giraffe
    ("\U0001F438", (140, 200, 255), (210, 240, 255), (70, 150, 200), "vijver"),     # frog
    ("\U0001F422", (110, 200, 255), (200, 240, 255), (240, 220, 160), "strand"),    # turtle
    ("\U0001F427", (150, 200, 255), (225, 240, 255), (240, 248, 255), "ijs"),       # penguin
    ("\U0001F989", (25, 30, 90), (70, 80, 160), (40, 80, 50), "nacht"),             # owl
    ("\U0001F404", (120, 190, 255), (215, 240, 255), (110, 190, 80), "wei"),        # cow
    ("\U0001F407", (150, 210, 255), (230, 245, 255), (120, 200, 90), "bloemen"),    # rabbit
]


def dier(nummer, schaal=1):
    teken, boven, onder, grond, soort = DIEREN[nummer]
    d = Doek(481, 457, schaal=schaal)
    rnd = random.Random(50 + nummer)
    lucht(d, boven + (255,), onder + (255,))
    horizon = 300
    if soort == "nacht":
        for _ in range(40):
            x, y, r = rnd.uniform(0, 481), rnd.uniform(0, 280), rnd.uniform(1, 2.4)
            d.ellips((x - r, y - r, x + r, y + r), (255, 255, 220, 255))
        d.ellips((50, 40, 150, 140), (255, 245, 190, 255))
    elif soort in ("savanne", "acacia", "strand", "wei", "bloemen", "vijver"):
        d.ellips((370, 30, 450, 110), (255, 225, 70, 255))
        wolk(d, 40, 70, 0.9)
        wolk(d, 250, 40, 0.7)
    elif soort == "ijs":
        for x, top in ((0, 210), (150, 170), (330, 200)):
            d.veelhoek([(x - 40, horizon), (x + 90, top), (x + 220, horizon)],
                       (235, 245, 255, 255))
        for _ in range(40):
            x, y, r = rnd.uniform(0, 481), rnd.uniform(0, 440), rnd.uniform(1.5, 3.5)
            d.ellips((x - r, y - r, x + r, y + r), (255, 255, 255, 230))
    if soort == "jungle":
        for x in (30, 140, 360, 460):
            d.emoji("\U0001F334", (x, 210), 240)
    d.rechthoek((0, horizon, 481, 457), grond + (255,))
    heuvel(d, 240, horizon - 20, 1200, t.mengen(grond + (255,), (255, 255, 255, 255), 0.15))
    if soort == "vijver":
        d.rechthoek((0, horizon, 481, 457), (70, 150, 210, 255))
        for x, y in ((70, 380), (400, 350), (300, 430)):
            d.ellips((x - 50, y - 18, x + 50, y + 18), (70, 170, 70, 255))
        d.emoji("\U0001FAB7", (400, 330), 50)
        d.ellips((140, 335, 340, 395), (80, 180, 80, 255))
    if soort == "strand":
        d.rechthoek((0, horizon - 40, 481, horizon + 10), (60, 140, 220, 255))
        d.emoji("\U0001F41A", (400, 420), 40)
    if soort == "acacia":
        d.emoji("\U0001F333", (400, 240), 150)
    if soort == "savanne":
        d.emoji("\U0001F335", (50, 290), 80)
        d.emoji("\U0001F33E", (430, 330), 70)
    if soort == "wei":
        for x in range(0, 481, 60):
            d.rechthoek((x, 240, x + 10, 310), (170, 120, 70, 255))
        d.rechthoek((0, 255, 481, 265), (170, 120, 70, 255))
        d.rechthoek((0, 285, 481, 295), (170, 120, 70, 255))
        bloemen(d, rnd, (10, 320, 470, 450), 25)
    if soort == "bloemen":
        bloemen(d, rnd, (10, 310, 470, 450), 40)
        d.emoji("\U0001F955", (390, 400), 60, draai=30)
    if soort == "nacht":
        d.lijn([(60, 250), (440, 230)], (110, 70, 40, 255), 22)
        d.emoji("\U0001F332", (40, 300), 160)
        d.emoji("\U0001F332", (450, 300), 180)
    # the animal, large and in the middle, so every tile shows a part of it
    if soort == "nacht":
        d.emoji(teken, (240, 170), 280)
    elif soort == "acacia":
        d.emoji(teken, (220, 220), 400)
    else:
        d.emoji(teken, (240, 270), 320)
    return d.klaar(scherp=False)


class Icoondoek(Doek):
    """A canvas in the icon's own 128-pixel units that gives the picture at `grootte` pixels:
    above 128 it is drawn finer, so every size is drawn anew rather than scaled."""

    def __init__(self, grootte):
        self.S = Doek.S * max(1, -(-grootte // 128))
        super().__init__(128, 128)
        self.b = self.h = grootte


def icoon(grootte=128):
    d = Icoondoek(grootte)
    d.rechthoek((4, 4, 124, 124), (40, 90, 220, 255), (255, 255, 255, 255), 4, straal=24)
    d.rechthoek((10, 10, 118, 62), (80, 140, 245, 255), straal=18)
    d.veelhoek(t.ster_punten(96, 34, 24, 10), (255, 210, 0, 255), (200, 120, 0, 255), 2)
    d.tekst((42, 50), "x", 76, (255, 255, 255, 255), (20, 40, 120, 255), 3)
    d.tekst((88, 90), ":", 76, (255, 230, 60, 255), (20, 40, 120, 255), 3)
    return d.klaar()


GRIJS = (224, 224, 224)


def plaatjes():
    """Every picture of Beeld: file name, drawing (taking the scale) and how it is saved."""

    # A figure with a see-through ground is a GIF at its design size; drawn larger, where a
    # one-bit edge shows as steps, a PNG with soft edges (leraar@2x.png).
    def gif(beeld, pad, schaal):
        if schaal > 1:
            t.bewaar_png(beeld, png_naam(pad))
        else:
            t.bewaar_gif(beeld, pad)

    def gif_grijs(beeld, pad, schaal):
        if schaal > 1:
            t.bewaar_png(beeld, png_naam(pad))
        else:
            t.bewaar_gif(beeld, pad, matte=GRIJS)

    def gif_vol(beeld, pad, schaal):
        t.bewaar_gif_vol(beeld, pad)

    def jpg(beeld, pad, schaal):
        # the design-size files stay as they were committed; the large ones are optimised
        t.bewaar_jpg(beeld, pad, optimaliseer=schaal > 1)

    lijst = [("goed.gif", goed, gif), ("fout.gif", fout, gif),
             ("chronometer.gif", chronometer, gif), ("vraagteken1.gif", vraagteken, gif)]
    lijst += [("ballonB%dB.gif" % (i + 1), functools.partial(ballon, i), gif_grijs)
              for i in range(5)]
    lijst += [("hoed%dB.gif" % (i + 1), functools.partial(hoed, i), gif_grijs)
              for i in range(4)]
    lijst += [("rekensom.gif", rekensom, gif_vol), ("rekensom2.gif", rekensom2, gif_vol),
              ("leraar.gif", leraar, gif), ("leerling.gif", leerling, gif),
              ("goochelaar.gif", goochelaar, gif_grijs),
              ("goochelaar2.gif", goochelaar2, gif_grijs),
              ("goochelaar3.gif", goochelaar3, gif_grijs),
              ("manmethond.gif", manmethond, gif),
              ("kasteel1.jpg", kasteel1, jpg), ("kasteel2.jpg", kasteel2, jpg),
              ("kasteel3.jpg", kasteel3, jpg), ("kasteel4.jpg", kasteel4, jpg)]
    lijst += [("dieren%d.jpg" % (i + 1), functools.partial(dier, i), jpg) for i in range(10)]
    return lijst


# The program picks the smallest variant at least as large as its screen scale.
SCHALEN = (1, 2, 3)


def bestandsnaam(naam, schaal):
    """kasteel1.jpg at scale 2 is kasteel1@2x.jpg."""
    if schaal == 1:
        return naam
    stam, ext = os.path.splitext(naam)
    return "%s@%dx%s" % (stam, schaal, ext)


def png_naam(pad):
    """leraar@2x.gif drawn with soft edges is leraar@2x.png."""
    return os.path.splitext(pad)[0] + ".png"


# The sizes a desktop asks for beside the 128 of app/zoruduzu.png.
ICOONMATEN = (48, 64, 256)


def main():
    wortel = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    # optional file names after the folder: make only those pictures (while drawing one)
    alleen = set(sys.argv[2:])
    beeld = os.path.join(wortel, "Beeld")
    os.makedirs(beeld, exist_ok=True)

    for naam, teken, bewaar in plaatjes():
        if alleen and naam not in alleen:
            continue
        for schaal in SCHALEN:
            pad = os.path.join(beeld, bestandsnaam(naam, schaal))
            # a drawing of another kind than before replaces the old file of that size
            for oud in {pad, png_naam(pad)}:
                if os.path.exists(oud):
                    os.remove(oud)
            bewaar(teken(schaal=schaal), pad, schaal)
    if not alleen:
        icoon().save(os.path.join(wortel, "app", "zoruduzu.png"), optimize=False)
        for grootte in ICOONMATEN:
            icoon(grootte).save(os.path.join(wortel, "app", "zoruduzu-%d.png" % grootte),
                                optimize=False)


if __name__ == "__main__":
    main()
