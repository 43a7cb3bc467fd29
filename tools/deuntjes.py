#!/usr/bin/env python3
"""Writes the eight background tunes of the Geluid folder as Standard MIDI Files.

Every tune is a type-1 file: a tempo track, a melody track and one or two accompaniment
tracks (chords and bass) on their own channels with General MIDI instruments. Melodies
are written in a small ABC-like notation (see `lees_melodie`), the accompaniment is made
from a chord per bar (or several per bar, sharing it equally).

Tunes (all traditional or long in the public domain):
  wilucome.mid     The Irish Washerwoman (jig)
  ballet.mid       Beethoven, theme of the finale of the ninth symphony
  highreel.mid     Drowsy Maggie (reel)
  furelise2.mid    Beethoven, Fur Elise
  duits.mid        Ach du lieber Augustin (Viennese Landler)
  singingrain.mid  Rain, rain, go away (children's song)
  pipeswed.mid     The Swallowtail Jig
  cooleys.mid      Cooley's Reel
"""

import os
import re
import struct
import sys

PPQ = 480

STAM = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
TOONSOORTEN = {  # sharps (+1) and flats (-1) of the key signature
    "C": {}, "G": {"F": 1}, "D": {"F": 1, "C": 1}, "Edor": {"F": 1, "C": 1},
    "Em": {"F": 1}, "Am": {},
}


def lees_melodie(tekst, eenheid, sleutel):
    """Reads ABC-like notes into (midi pitch or None, ticks) pairs.

    Letters C..B are the octave from middle C, c..b the octave above; a comma lowers and
    an apostrophe raises by an octave; ^ sharp, _ flat, = natural (for the rest of the
    bar, as in printed music); z is a rest; a number after a note multiplies its length,
    "/" halves it, "3/2" gives one and a half. Bar lines | are only for reading.
    """
    voortekens = TOONSOORTEN[sleutel]
    noten = []
    in_maat = {}
    for m in re.finditer(r"(\|)|([\^_=]?)([A-Ga-gz])([,']*)(\d*)(/?)(\d*)", tekst):
        if m.group(1):
            in_maat = {}
            continue
        teken, letter, octaaf, teller, streep, noemer = m.group(2, 3, 4, 5, 6, 7)
        lengte = float(teller) if teller else 1.0
        if streep:
            lengte /= float(noemer) if noemer else 2.0
        ticks = int(round(lengte * eenheid))
        if letter == "z":
            noten.append((None, ticks))
            continue
        hoofd = letter.upper()
        toon = 60 + STAM[hoofd] + (12 if letter.islower() else 0)
        toon += 12 * octaaf.count("'") - 12 * octaaf.count(",")
        if teken:
            in_maat[(hoofd, toon // 12)] = {"^": 1, "_": -1, "=": 0}[teken]
        toon += in_maat.get((hoofd, toon // 12), voortekens.get(hoofd, 0))
        noten.append((toon, ticks))
    return noten


AKKOORDEN = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10)}


def lees_akkoorden(tekst):
    """'G | D Em' -> per bar a list of (root pitch class, intervals)."""
    maten = []
    for maat in tekst.split("|"):
        if not maat.strip():
            continue
        akk = []
        for naam in maat.split():
            m = re.fullmatch(r"([A-G])([#b]?)(m|7|)", naam)
            grond = STAM[m.group(1)] + {"#": 1, "b": -1, "": 0}[m.group(2)]
            akk.append((grond % 12, AKKOORDEN[m.group(3)]))
        maten.append(akk)
    return maten


class Spoor:
    def __init__(self, naam, kanaal, instrument, volume=100):
        self.naam, self.kanaal, self.instrument = naam, kanaal, instrument
        self.noten = []  # (start, length, pitch, velocity)
        self.wissels = []  # (time, instrument)
        self.volume = volume

    def noot(self, start, lengte, toon, sterkte):
        self.noten.append((int(start), int(lengte), int(toon), int(sterkte)))

    def bytes(self):
        gebeurtenissen = []
        gebeurtenissen.append((0, 0, bytes([0xFF, 0x03, len(self.naam)]) + self.naam.encode()))
        gebeurtenissen.append((0, 1, bytes([0xB0 | self.kanaal, 7, self.volume])))
        gebeurtenissen.append((0, 1, bytes([0xB0 | self.kanaal, 91, 40])))
        gebeurtenissen.append((0, 2, bytes([0xC0 | self.kanaal, self.instrument])))
        for tijd, instrument in self.wissels:
            gebeurtenissen.append((tijd, 2, bytes([0xC0 | self.kanaal, instrument])))
        for start, lengte, toon, sterkte in self.noten:
            gebeurtenissen.append((start + lengte, 3, bytes([0x80 | self.kanaal, toon, 0])))
            gebeurtenissen.append((start, 4, bytes([0x90 | self.kanaal, toon, sterkte])))
        return spoor_bytes(gebeurtenissen)


def varlen(waarde):
    uit = [waarde & 0x7F]
    waarde >>= 7
    while waarde:
        uit.insert(0, (waarde & 0x7F) | 0x80)
        waarde >>= 7
    return bytes(uit)


def spoor_bytes(gebeurtenissen):
    gebeurtenissen.sort(key=lambda g: (g[0], g[1]))
    data = b""
    nu = 0
    for tijd, _, inhoud in gebeurtenissen:
        data += varlen(tijd - nu) + inhoud
        nu = tijd
    data += varlen(0) + bytes([0xFF, 0x2F, 0x00])
    return b"MTrk" + struct.pack(">I", len(data)) + data


def schrijf(pad, titel, tempo, maat, sporen):
    teller, noemer = maat
    einde = max(s + l for sp in sporen for s, l, _, _ in sp.noten)
    leider = [
        (0, 0, bytes([0xFF, 0x03, len(titel)]) + titel.encode()),
        (0, 1, bytes([0xFF, 0x51, 0x03]) + struct.pack(">I", int(60_000_000 / tempo))[1:]),
        (0, 1, bytes([0xFF, 0x58, 0x04, teller, {2: 1, 4: 2, 8: 3}[noemer], 24, 8])),
        (einde, 5, b""),
    ]
    leider = [g for g in leider if g[2]]
    kop = b"MThd" + struct.pack(">IHHH", 6, 1, len(sporen) + 1, PPQ)
    with open(pad, "wb") as f:
        f.write(kop + spoor_bytes(leider) + b"".join(sp.bytes() for sp in sporen))


def speel_melodie(spoor, noten, begin, maatlengte, legato=0.92, sterkte=92, accent=14,
                  opmaat=0):
    """Places notes from `begin`; notes on the strong beats of a bar are a little louder."""
    t = begin
    for toon, lengte in noten:
        if toon is not None:
            in_maat = (t - begin - opmaat) % maatlengte
            s = sterkte + (accent if in_maat == 0 else accent // 2 if in_maat * 2 == maatlengte
                           else 0)
            spoor.noot(t, max(30, lengte * legato), toon, min(127, s))
        t += lengte
    return t


def begeleiding(akkoorden_spoor, bas_spoor, maten, begin, maatlengte, stijl, sterkte=70):
    """Chords and bass for every bar after a pattern that suits the dance."""
    t = begin
    for maat in maten:
        deel = maatlengte // len(maat)
        for i, (grond, intervallen) in enumerate(maat):
            start = t + i * deel
            bas = 36 + grond if grond < 8 else 24 + grond
            vijfde = bas + 7 if bas + 7 <= 45 else bas - 5
            akk = []
            for iv in intervallen:
                toon = 48 + (grond + iv) % 12
                while toon < 53:
                    toon += 12
                akk.append(toon)
            for s in range(0, deel, PPQ // 2):  # every eighth of this chord's share
                achtste = (i * deel + s) // (PPQ // 2)  # eighth number within the bar
                if stijl == "reel":  # bass on beats 1 and 3, chords on 2 and 4
                    if achtste % 4 == 0:
                        bas_spoor.noot(start + s, PPQ * 0.9, bas if achtste == 0 else vijfde,
                                       sterkte + 10)
                    elif achtste % 4 == 2:
                        for a in akk:
                            akkoorden_spoor.noot(start + s, PPQ * 0.6, a, sterkte)
                elif stijl == "jig":  # 6/8: bass on 1 and 4, chords on 3 and 6
                    if achtste % 3 == 0:
                        bas_spoor.noot(start + s, PPQ * 0.9, bas if achtste == 0 else vijfde,
                                       sterkte + 10)
                    elif achtste % 3 == 2:
                        for a in akk:
                            akkoorden_spoor.noot(start + s, PPQ * 0.45, a, sterkte - 5)
                elif stijl == "wals":  # bass on 1, chords on 2 and 3
                    if achtste == 0:
                        bas_spoor.noot(start + s, PPQ * 0.95, bas, sterkte + 12)
                    elif achtste % 2 == 0:
                        for a in akk:
                            akkoorden_spoor.noot(start + s, PPQ * 0.6, a, sterkte - 8)
                elif stijl == "lang":  # held chords, bass on every beat
                    if s == 0:
                        for a in akk:
                            akkoorden_spoor.noot(start, deel * 0.98, a, sterkte - 10)
                    if achtste % 2 == 0:
                        bas_spoor.noot(start + s, PPQ * 0.9,
                                       bas if achtste % 4 == 0 else vijfde, sterkte + 5)
                elif stijl == "pizz":  # plucked: bass on the beat, chord on the off-beat
                    if achtste % 2 == 0:
                        bas_spoor.noot(start + s, PPQ * 0.45, bas if achtste == 0 else vijfde,
                                       sterkte + 10)
                    else:
                        for a in akk:
                            akkoorden_spoor.noot(start + s, PPQ * 0.3, a, sterkte - 5)
        t += maatlengte
    return t


def slotakkoord(akkoorden, bas, tijd, lengte, grond, mineur=False):
    for iv in (0, 3 if mineur else 4, 7):
        toon = 48 + (grond + iv) % 12
        while toon < 53:
            toon += 12
        akkoorden.noot(tijd, lengte, toon, 70)
    bas.noot(tijd, lengte, 36 + grond if grond < 8 else 24 + grond, 85)


def dans(pad, titel, tempo, maat, sleutel, eenheid, delen, volgorde, stijl, instrumenten,
         herhaal=1, opmaat="", slot=None, slot_mineur=False, tweede_melodie=None,
         laatste=None, slot_noot=None, octaaf=0):
    """A tune from parts: each part has a melody (with the pickup of the next part at its
    end where the tune has one) and chords per bar."""
    melodie = Spoor("melodie", 0, instrumenten[0])
    akkoorden = Spoor("akkoorden", 1, instrumenten[1], 80)
    bas = Spoor("bas", 2, instrumenten[2], 100)
    teller, noemer = maat
    maatlengte = PPQ * 4 * teller // noemer
    t = speel_melodie(melodie, lees_melodie(opmaat, eenheid, sleutel), 0, maatlengte)
    for ronde in range(herhaal):
        if tweede_melodie is not None and ronde > 0:
            melodie.wissels.append((t, tweede_melodie))
        for nummer, deel in enumerate(volgorde):
            if laatste and ronde == herhaal - 1 and nummer == len(volgorde) - 1:
                deel = laatste  # the very last part ends without a pickup
            tekst, akk = delen[deel]
            noten = [(None if toon is None else toon + octaaf, lengte)
                     for toon, lengte in lees_melodie(tekst, eenheid, sleutel)]
            speel_melodie(melodie, noten, t, maatlengte, opmaat=0)
            t = begeleiding(akkoorden, bas, lees_akkoorden(akk), t, maatlengte, stijl)
    if slot is not None:
        slotakkoord(akkoorden, bas, t, maatlengte * 3 // 2, slot, slot_mineur)
    if slot_noot is not None:
        melodie.noot(t, maatlengte * 3 // 2, slot_noot, 88)
    schrijf(pad, titel, tempo, maat, [melodie, akkoorden, bas])


# ------------------------------------------------------------------------------ tunes


def cooleys(pad):
    a = "EBBA B2 EB | B2 AB dBAG | FDAD BDAD | FDAD dAFD | EBBA B2 EB | B2 AB defg | afec dBAF |"
    b = "eB B2 efge | eB B2 gedB | A2 FA DAFA | A2 FA defg | eB B2 eBgB | eB B2 defg | afec dBAF |"
    ak = "Em | Em | D | D | Em | Em | A D | D Em"
    dans(pad, "Cooley's Reel", 200, (4, 4), "Edor", PPQ // 2, {
        "A": (a + " DEFD E2 D2", ak),
        "A2": (a + " DEFD E2 gf", ak),
        "B": (b + " DEFD E2 gf", "Em | Em | D | D | Em | Em | A D | D Em"),
        "B2": (b + " DEFD E2 D2", "Em | Em | D | D | Em | Em | A D | D Em"),
        "B3": (b + " DEFD E4", "Em | Em | D | D | Em | Em | A D | D Em"),
    }, ["A", "A2", "B", "B2"], "reel", (73, 25, 32), herhaal=2, opmaat="D2", slot=4,
        slot_mineur=True, tweede_melodie=110, laatste="B3")


def highreel(pad):
    a = "E2 BE dEBE | E2 BE AFDF | E2 BE dEBe | fdec dBAF |"
    b = "dB B2 fBeB | dB B2 AFDF | dB B2 fBeB | fdec dBAF |"
    dans(pad, "Drowsy Maggie", 190, (4, 4), "Edor", PPQ // 2, {
        "A": (a, "Em | Em D | Em | D"),
        "B": (b, "Em | Em D | Em | D"),
    }, ["A", "A", "B", "B"], "reel", (40, 24, 32), herhaal=3, slot=4, slot_mineur=True,
        tweede_melodie=73, slot_noot=64)


def wilucome(pad):
    a = "BGG DGG | BGB dcB | cAA EAA | cAc edc | BGG DGG | BGB dcB | cBc Adc | BGG G"
    b = "gdB gdB | gdB GBd | afd afd | afd DFA | gdB gdB | gdB gab | c'ba gfe | dBG G"
    dans(pad, "The Irish Washerwoman", 174, (6, 8), "G", PPQ // 2, {
        "A": (a + "dc", "G | G | D | D | G | G | C D | G"),
        "A2": (a + "ef", "G | G | D | D | G | G | C D | G"),
        "B": (b + "ef", "G | G | D | D | G | G | C D | G"),
        "B2": (b + "dc", "G | G | D | D | G | G | C D | G"),
        "B3": (b + "3", "G | G | D | D | G | G | C D | G"),
    }, ["A", "A2", "B", "B2"], "jig", (21, 24, 32), herhaal=2, opmaat="dc", slot=7,
        tweede_melodie=110, laatste="B3")


def pipeswed(pad):
    a = "GEE BEE | GEE BAG | FDD ADD | dcd AGF | GEE BEE | GEE B2c | dcd AGF | GEE E3 |"
    b = "Bcd e2f | e2f edB | Bcd e2f | edB d3 | Bcd e2f | e2f edB | dcd AGF | GEE E3 |"
    dans(pad, "The Swallowtail Jig", 168, (6, 8), "Edor", PPQ // 2, {
        "A": (a, "Em | Em | D | D | Em | Em | D | Em"),
        "B": (b, "Em | Em | Em | D | Em | Em | D | Em"),
    }, ["A", "A", "B", "B"], "jig", (72, 24, 32), herhaal=2, slot=4, slot_mineur=True,
        tweede_melodie=110)


def ballet(pad):
    a = "F F G A | A G F E | D D E F |"
    a1 = a + " F3/2 E/ E2 |"
    a2 = a + " E3/2 D/ D2 |"
    b = "E E F D | E F/G/ F D | E F/G/ F E | D E A,2 |"
    dans(pad, "Symfonie nr. 9, thema", 112, (4, 4), "D", PPQ, {
        "A1": (a1, "D | D A | D | A"),
        "A2": (a2, "D | D A | D | A D"),
        "B": (b, "A | A D | A D | D A"),
    }, ["A1", "A2", "B", "A2"], "lang", (40, 48, 43), herhaal=2, slot=2,
        tweede_melodie=60, octaaf=12)


def duits(pad):
    a = "G3/2 A/ G F | E C C | D G, G, | E C C | G3/2 A/ G F | E C C | D G, G, | C3 |"
    b = "D D D | G, G, G, | E E E | C C C | G3/2 A/ G F | E C C | D G, G, | C3 |"
    dans(pad, "Ach du lieber Augustin", 168, (3, 4), "C", PPQ, {
        "A": (a, "C | C | G | C | C | C | G | C"),
        "B": (b, "G | G | C | C | C | C | G | C"),
    }, ["A", "A", "B", "B"], "wals", (21, 21, 58), herhaal=2, slot=0,
        tweede_melodie=71)


def singingrain(pad):
    a = "G2 E2 | G G E2 | G G E E | A G E2 | G G E E | A G E2 | G2 E2 |"
    b = "c c A A | G G E2 | c c A A | G2 z2 | A A G G | E E D2 | E G D E | C2 z2 |"
    dans(pad, "Rain, rain, go away", 112, (2, 4), "C", PPQ // 2, {
        "A": (a + " G G E2 |", "C | C | C | F C | C | F C | C | C"),
        "A2": (a + " G G C2 |", "C | C | C | F C | C | F C | C | G C"),
        "B": (b, "F | C | F | C | F | C | G | C"),
    }, ["A", "A2", "B", "A2"], "pizz", (12, 45, 32), herhaal=2, slot=0,
        tweede_melodie=73, octaaf=12)


def furelise(pad):
    """Fur Elise: right hand on one channel, left hand on another, both piano."""
    rechts = Spoor("rechterhand", 0, 0, 127)
    links = Spoor("linkerhand", 1, 0, 110)
    z = PPQ // 4  # a sixteenth
    maat = 6 * z

    def lh(t, tonen):
        for i, toon in enumerate(tonen):
            links.noot(t + i * z, (3 - i) * z, toon, 72)

    def rh(t, tonen, sterkte=90):
        for i, toon in enumerate(tonen):
            if toon is not None:
                rechts.noot(t + i * z, z * 0.95, toon, sterkte)

    E5, Dis5, B4, D5, C5, A4, C4, E4, Gis4, F5, G4, F4, E6 = 76, 75, 71, 74, 72, 69, 60, 64, 68, 77, 67, 65, 88
    A2, E3, A3, E2, Gis3, C3, G3, C4l, G2, B3 = 45, 52, 57, 40, 56, 48, 55, 60, 43, 59

    def thema(t, slot):
        rh(t, [E5, Dis5, E5, B4, D5, C5]); t += maat
        rechts.noot(t, 2 * z, A4, 96); lh(t, [A2, E3, A3]); rh(t + 3 * z, [C4, E4, A4]); t += maat
        rechts.noot(t, 2 * z, B4, 96); lh(t, [E2, E3, Gis3]); rh(t + 3 * z, [E4, Gis4, B4]); t += maat
        rechts.noot(t, 2 * z, C5, 96); lh(t, [A2, E3, A3]); rh(t + 3 * z, [E4, E5, Dis5]); t += maat
        rh(t, [E5, Dis5, E5, B4, D5, C5]); t += maat
        rechts.noot(t, 2 * z, A4, 96); lh(t, [A2, E3, A3]); rh(t + 3 * z, [C4, E4, A4]); t += maat
        rechts.noot(t, 2 * z, B4, 96); lh(t, [E2, E3, Gis3]); rh(t + 3 * z, [E4, C5, B4]); t += maat
        rechts.noot(t, 2 * z, A4, 96); lh(t, [A2, E3, A3])
        if slot == "naar_b":
            rh(t + 3 * z, [B4, C5, D5])
        elif slot == "herhaal":
            rh(t + 4 * z, [E5, Dis5])
        return t + maat

    def midden(t):
        rechts.noot(t, 3 * z, E5, 98); lh(t, [C3, G3, C4l]); rh(t + 3 * z, [G4, F5, E5]); t += maat
        rechts.noot(t, 3 * z, D5, 98); lh(t, [G2, G3, B3]); rh(t + 3 * z, [F4, E5, D5]); t += maat
        rechts.noot(t, 3 * z, C5, 98); lh(t, [A2, E3, A3]); rh(t + 3 * z, [E4, D5, C5]); t += maat
        rechts.noot(t, 2 * z, B4, 96); lh(t, [E2, E3, E4]); rh(t + 3 * z, [E4, E5, E4]); t += maat
        rh(t, [E5, None, None, E6, None, Dis5], 70); t += maat
        rh(t, [E5, Dis5, E5, Dis5, E5, Dis5], 70); t += maat
        return t

    t = 0
    rh(t + 4 * z, [E5, Dis5])
    t += maat
    for ronde in range(2):
        t = thema(t, "herhaal")
        t = thema(t, "naar_b")
        t = midden(t)
        t = thema(t, "herhaal" if ronde == 0 else "einde")
    # closing A minor chord
    rechts.noot(t, maat * 2, A4, 70)
    links.noot(t, maat * 2, A2, 60)
    links.noot(t, maat * 2, E3, 55)
    schrijf(pad, "Fur Elise", 72, (3, 8), [rechts, links])


def main():
    wortel = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    map_ = os.path.join(wortel, "Geluid")
    os.makedirs(map_, exist_ok=True)
    for naam, maker in (("wilucome.mid", wilucome), ("ballet.mid", ballet),
                        ("highreel.mid", highreel), ("furelise2.mid", furelise),
                        ("duits.mid", duits), ("singingrain.mid", singingrain),
                        ("pipeswed.mid", pipeswed), ("cooleys.mid", cooleys)):
        maker(os.path.join(map_, naam))


if __name__ == "__main__":
    main()
