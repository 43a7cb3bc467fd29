#!/usr/bin/env python3
"""Writes the help texts of the Data folder: one file per game, one display line per
file line (centred, never wrapped, so lines stay short), plain ASCII with CR LF ends."""

import os
import sys

TEKSTEN = {
    "Help.txt": """\
OEFENING 1
Tik het juiste antwoord in

Klik eerst op "Starten".
Je krijgt een oefening, bijvoorbeeld 7 x 5.
Tik je antwoord in het grote vak
en klik op "Juist ?".

Een lachend gezichtje: goed zo!
Een droevig gezichtje: helaas, fout.
Klik op "Volgende" voor de volgende oefening.
Na 10 oefeningen zie je je score
en een lijst met alle oefeningen.

Het klokje telt af van 10 tot 0.
Ben je te laat, dan telt je antwoord
zoals het op dat moment in het vak staat.

Kies in het Menu "Instellingen":
kies de tafel van 1 tot 10,
kies maaltafel of deeltafel,
en zet het klokje aan of uit.
Klik dan op "Sluiten".

"Opnieuw beginnen" start een nieuwe reeks.
"Afsluiten" brengt je terug naar het menu.

Veel plezier !
""",
    "Help2.txt": """\
OEFENING 2
Klik op de ballon met het juiste antwoord

Klik eerst op "Starten".
Bovenaan zie je een oefening, zoals 4 x 5.
Vijf ballonnen stijgen langzaam op.
Op elke ballon staat een getal.
Maar een ballon draagt het juiste antwoord!

Klik op die ballon voor hij wegvliegt.
Goed of fout? Je ziet het meteen.
Klik daarna op "Volgende".
Vliegen alle ballonnen weg?
Dan telt die oefening niet mee.
Klik op "Volgende" voor een nieuwe oefening.
Na 10 oefeningen zie je je score.

Kies in het Menu "Instellingen":
kies de tafel van 1 tot 10
en kies maaltafel of deeltafel.
Klik dan op "Sluiten".

"Opnieuw beginnen" start een nieuwe reeks.
"Afsluiten" brengt je terug naar het menu.

Veel plezier !
""",
    "Help3.txt": """\
OEFENING 3
Los de oefeningen op om de prent te tonen

Klik eerst op "Starten".
Onder de blauwe vakjes zit een prent:
welk dier zou het zijn?

Klik op een vakje met een oefening.
Tik je antwoord in en klik op "Juist ?".
Is het goed, dan verdwijnt het vakje
en zie je een stukje van de prent.
Is het fout, dan blijft het vakje liggen.

Na 10 antwoorden is de reeks voorbij.
Alles juist? Dan zie je de hele prent!
Het klokje geeft je 30 seconden
voor de hele reeks. Het loopt alleen
als je een vakje gekozen hebt.
Is de tijd om, dan is de reeks voorbij.

Kies in het Menu "Instellingen":
kies de tafel van 1 tot 10,
kies maaltafel of deeltafel,
en zet het klokje aan of uit.
Klik dan op "Sluiten".

"Opnieuw beginnen" start een nieuwe reeks.
"Afsluiten" brengt je terug naar het menu.

Veel plezier !
""",
    "Help4.txt": """\
OEFENING 4
Klik op de hoed met het juiste antwoord

Klik eerst op "Starten".
Je ziet een oefening en vier toverhoeden.
Onder elke hoed ligt een getal.

De hoeden springen een voor een omhoog.
Kijk goed: onder welke hoed
ligt het juiste antwoord?
Daarna vallen de hoeden weer neer.

Klik op de hoed met het juiste antwoord.
Je moet dus goed onthouden waar het lag!
Klik daarna op "Volgende".
Na 10 oefeningen zie je je score.

Kies in het Menu "Instellingen":
kies de tafel van 1 tot 10
en kies maaltafel of deeltafel.
Klik dan op "Sluiten".

"Opnieuw beginnen" start een nieuwe reeks.
"Afsluiten" brengt je terug naar het menu.

Veel plezier !
""",
    "Help5.txt": """\
OEFENING 5
Onthoud en zoek de blokjes die passen

Klik eerst op "Starten".
Bovenaan liggen vijf blauwe blokjes
met een oefening, zoals 3 x 5.
Onderaan liggen vijf blokjes
met de antwoorden.

Bekijk de blokjes aandachtig:
na 6 seconden worden ze omgedraaid.

Klik dan op een oefening
en op het blokje met het juiste antwoord.
Goed? Dan verdwijnen de twee blokjes.
Fout? Dan worden ze weer omgedraaid.

Elk goed paar geeft 2 punten.
Vind je alle vijf paren, dan heb je 10!

Kies in het Menu "Instellingen":
kies de tafel van 1 tot 10
en kies maaltafel of deeltafel.
Klik dan op "Sluiten".

"Opnieuw beginnen" start een nieuw spel.
"Afsluiten" brengt je terug naar het menu.

Veel plezier !
""",
    "Help6.txt": """\
OEFENING 6
Sleep de blauwe blokjes naar de gele

Klik eerst op "Starten".
Links staan tien blauwe blokjes met een som.
Rechts staan tien gele blokjes
met de antwoorden.

Neem een blauw blokje met de muis:
hou de muisknop ingedrukt
en sleep het naar het gele blokje
met het juiste antwoord.
Laat dan de muisknop los.

Goed? Het blauwe blokje verdwijnt
en het gele wordt groen met de hele som.
Fout? Probeer het dan nog eens.

Elk goed antwoord geeft 1 punt.
Alle tien juist? Proficiat!

Kies in het Menu "Instellingen":
kies de tafel van 1 tot 10
en kies maaltafel of deeltafel.
Klik dan op "Sluiten".

"Opnieuw beginnen" start een nieuw spel.
"Afsluiten" brengt je terug naar het menu.

Veel plezier !
""",
}


def main():
    wortel = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    map_ = os.path.join(wortel, "Data")
    os.makedirs(map_, exist_ok=True)
    for naam, tekst in TEKSTEN.items():
        regels = tekst.rstrip("\n").split("\n")
        assert 15 <= len(regels) <= 30, (naam, len(regels))
        for regel in regels:
            assert len(regel) <= 45 and regel.isascii(), (naam, regel)
        with open(os.path.join(map_, naam), "wb") as f:
            f.write(("\r\n".join(regels) + "\r\n").encode("ascii"))


if __name__ == "__main__":
    main()
