#!/usr/bin/env python3
"""Synthesises the three sound effects of the Geluid folder (16-bit mono PCM, 44100 Hz).

goed2.wav    a bright rising chime for a right answer
fout.wav     a soft falling "oh-oh" for a wrong answer
applaus2.wav a few seconds of applause that swells and fades
"""

import os
import sys
import wave

import numpy as np

RATE = 44100


def bewaar(pad, signaal, luidheid=0.85):
    signaal = np.asarray(signaal, dtype=np.float64)
    piek = np.max(np.abs(signaal))
    if piek > 0:
        signaal = signaal / piek * luidheid
    data = np.round(signaal * 32767).astype("<i2").tobytes()
    with wave.open(pad, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data)


def tijd(seconden):
    return np.arange(int(RATE * seconden)) / RATE


def klok(freq, duur, verval):
    """A bell-like tone: a few partials that die away."""
    t = tijd(duur)
    toon = (np.sin(2 * np.pi * freq * t) + 0.35 * np.sin(2 * np.pi * 2 * freq * t) * np.exp(-t * 6)
            + 0.12 * np.sin(2 * np.pi * 3.01 * freq * t) * np.exp(-t * 10))
    aanzet = np.minimum(1.0, t / 0.004)
    return toon * aanzet * np.exp(-t * verval)


def goed():
    totaal = np.zeros(int(RATE * 0.85))
    for i, noot in enumerate((72, 76, 79, 84)):  # C E G C, rising
        freq = 440 * 2 ** ((noot - 69) / 12)
        begin = int(RATE * 0.07 * i)
        toon = klok(freq, 0.85 - 0.07 * i, 5.5 if i < 3 else 4.0)
        totaal[begin:begin + len(toon)] += toon * (0.8 if i < 3 else 1.0)
    staart = np.minimum(1.0, (len(totaal) - np.arange(len(totaal))) / (RATE * 0.05))
    return totaal * staart


def zachte_toon(freq, duur):
    t = tijd(duur)
    vibrato = 1 + 0.004 * np.sin(2 * np.pi * 5.5 * t)
    fase = 2 * np.pi * np.cumsum(freq * vibrato) / RATE
    toon = np.sin(fase) + 0.25 * np.sin(2 * fase) + 0.08 * np.sin(3 * fase)
    omhulling = np.minimum(1.0, t / 0.03) * np.minimum(1.0, (duur - t) / 0.12)
    return toon * np.clip(omhulling, 0, 1)


def fout():
    eerste = zachte_toon(440 * 2 ** ((67 - 69) / 12), 0.26)   # G4
    tweede = zachte_toon(440 * 2 ** ((63 - 69) / 12), 0.46)   # E flat 4
    stilte = np.zeros(int(RATE * 0.06))
    return np.concatenate([eerste, stilte, tweede * 0.9])


def applaus():
    rnd = np.random.default_rng(2024)
    duur = 4.0
    n = int(RATE * duur)
    totaal = np.zeros(n + RATE)
    t = np.arange(n) / RATE
    # claps per second: swells in the first second, holds, fades out at the end
    dichtheid = 90 * np.minimum(1.0, t / 0.8) * np.minimum(1.0, (duur - t) / 1.6) ** 1.5
    frequenties = np.fft.rfftfreq(4096, 1 / RATE)
    handen = []
    for _ in range(24):  # every clapper has his own pitch of clap
        midden = rnd.uniform(1000, 3500)
        breedte = rnd.uniform(900, 2600)
        filt = np.exp(-((frequenties - midden) / breedte) ** 2)
        handen.append(filt)
    for i in range(0, n, 64):
        aantal = rnd.poisson(dichtheid[i] * 64 / RATE)
        for _ in range(aantal):
            plaats = i + rnd.integers(0, 64)
            ruis = np.fft.irfft(np.fft.rfft(rnd.standard_normal(4096)) * handen[rnd.integers(24)])
            lengte = int(RATE * rnd.uniform(0.006, 0.015))
            k = np.arange(lengte * 6)
            klap = ruis[:lengte * 6] * np.exp(-k / lengte) * np.minimum(1.0, k / (RATE * 0.001))
            totaal[plaats:plaats + len(klap)] += klap * rnd.uniform(0.4, 1.0)
    totaal = totaal[:n]
    # a soft bed of noise keeps the crowd from sounding thin
    bed = np.convolve(rnd.standard_normal(n), np.ones(3) / 3, mode="same")
    totaal += bed * 0.05 * dichtheid / 90 * np.max(np.abs(totaal)) / 3
    return totaal


def main():
    wortel = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    map_ = os.path.join(wortel, "Geluid")
    os.makedirs(map_, exist_ok=True)
    bewaar(os.path.join(map_, "goed2.wav"), goed())
    bewaar(os.path.join(map_, "fout.wav"), fout(), 0.5)  # gentle: a mistake is no disaster
    bewaar(os.path.join(map_, "applaus2.wav"), applaus())


if __name__ == "__main__":
    main()
