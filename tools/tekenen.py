"""Drawing helpers for the program's pictures.

Everything is drawn on a canvas three times the final size and scaled down at the end,
which gives smooth edges. Coordinates are always given in design pixels; a canvas made
with `schaal` 2 or 3 draws the same picture that many times larger, from the same shapes,
so the large variants carry real detail instead of enlarged pixels.
"""

import math

import numpy
from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

EMOJI_LETTER = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
VET_LETTER = "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"

_emoji_cache = {}


def emoji(teken):
    """The colour emoji as a tightly cropped RGBA picture (about 136 pixels high)."""
    if teken not in _emoji_cache:
        letter = ImageFont.truetype(EMOJI_LETTER, 109)
        doek = Image.new("RGBA", (200, 200), (0, 0, 0, 0))
        ImageDraw.Draw(doek).text((20, 20), teken, font=letter, embedded_color=True)
        _emoji_cache[teken] = zonder_voorvermenigvuldiging(doek.crop(doek.getbbox()))
    return _emoji_cache[teken].copy()


def zonder_voorvermenigvuldiging(beeld):
    """The colour bitmaps of the emoji font arrive with their colours already multiplied by
    their alpha; taken as plain RGBA, every soft edge pixel is too dark and an enlarged
    figure gets a dark dotted rim. Divides the colours back."""
    rgba = numpy.array(beeld).astype(numpy.float64)
    alfa = rgba[..., 3:4]
    deel = (alfa > 0) & (alfa < 255)
    hersteld = numpy.clip(rgba[..., :3] * 255 / numpy.maximum(alfa, 1), 0, 255)
    rgba[..., :3] = numpy.where(deel, hersteld, rgba[..., :3])
    return Image.fromarray(numpy.rint(rgba).astype(numpy.uint8), "RGBA")


def herschaal(beeld, maat):
    """Resizes an RGBA picture without a light or dark rim along the edge of its figure.

    Resized as one, the colours ring where the figure meets its see-through ground, and
    an emoji enlarged several times gets a dotted rim. Here the colours are resized apart
    from the alpha, after every see-through pixel has taken the colour of the figure beside
    it, so the edge only fades out in the figure's own colour."""
    rgba = numpy.array(beeld.convert("RGBA"))
    kleur = rgba[..., :3].copy()
    bekend = rgba[..., 3] >= 128
    # spread the figure's colours outwards, one pixel a round, far enough for any filter
    for _ in range(12):
        if bekend.all():
            break
        for dy, dx in ((0, 1), (0, -1), (1, 0), (-1, 0)):
            buur = numpy.roll(bekend, (dy, dx), axis=(0, 1))
            nieuw = buur & ~bekend
            kleur[nieuw] = numpy.roll(kleur, (dy, dx), axis=(0, 1))[nieuw]
            bekend = bekend | nieuw
    rgb = Image.fromarray(kleur, "RGB").resize(maat, Image.Resampling.LANCZOS)
    alfa = beeld.getchannel("A").resize(maat, Image.Resampling.LANCZOS)
    rgb.putalpha(alfa)
    return rgb


def schoon_alfa(beeld, afstand=2):
    """Clears the faint pixels that are not the soft edge of a figure: a pixel that is not
    solid stays only within `afstand` pixels of a solid one, so thin remnants of a removed
    backdrop (a box edge, a row of dots) go."""
    alfa = beeld.getchannel("A")
    vast = alfa.point(lambda a: 255 if a >= 250 else 0)
    dichtbij = vast.filter(ImageFilter.MaxFilter(2 * afstand + 1))
    beeld = beeld.copy()
    beeld.putalpha(ImageChops.multiply(alfa, dichtbij))
    return beeld


def zonder_kleur(beeld, kleur, marge=40):
    """Makes every pixel close to `kleur` transparent (to lift a figure off its backdrop)."""
    beeld = beeld.copy()
    px = beeld.load()
    for y in range(beeld.height):
        for x in range(beeld.width):
            r, g, b, a = px[x, y]
            if abs(r - kleur[0]) + abs(g - kleur[1]) + abs(b - kleur[2]) < marge:
                px[x, y] = (r, g, b, 0)
    return beeld


def mengen(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(len(a)))


class Doek:
    """An RGBA canvas of `breedte` x `hoogte` design pixels, made `schaal` times larger,
    drawn at S times that size."""

    S = 3

    def __init__(self, breedte, hoogte, achtergrond=(0, 0, 0, 0), schaal=1):
        self.b, self.h = breedte, hoogte
        self.schaal = schaal
        self.F = self.S * schaal
        self.beeld = Image.new("RGBA", (breedte * self.F, hoogte * self.F), achtergrond)
        self.d = ImageDraw.Draw(self.beeld)

    def _p(self, punten):
        return [(x * self.F, y * self.F) for x, y in punten]

    def _k(self, kader):
        x0, y0, x1, y1 = kader
        return [x0 * self.F, y0 * self.F, x1 * self.F, y1 * self.F]

    def _w(self, maat):
        """A line width or letter size in canvas pixels: rounded as at design size and
        then enlarged, so every variant keeps the proportions of the design-size picture."""
        return int(maat * self.S) * self.schaal

    def ellips(self, kader, vul, rand=None, dikte=0):
        self.d.ellipse(self._k(kader), fill=vul, outline=rand, width=self._w(dikte))

    def rechthoek(self, kader, vul, rand=None, dikte=0, straal=0):
        if straal:
            self.d.rounded_rectangle(
                self._k(kader), radius=straal * self.F, fill=vul, outline=rand,
                width=self._w(dikte))
        else:
            self.d.rectangle(self._k(kader), fill=vul, outline=rand, width=self._w(dikte))

    def veelhoek(self, punten, vul, rand=None, dikte=0):
        self.d.polygon(self._p(punten), fill=vul)
        if rand and dikte:
            self.lijn(list(punten) + [punten[0]], rand, dikte)

    def lijn(self, punten, kleur, dikte, rond=True):
        self.d.line(self._p(punten), fill=kleur, width=self._w(dikte),
                    joint="curve" if rond else None)
        if rond:
            r = dikte / 2
            for x, y in (punten[0], punten[-1]):
                self.ellips((x - r, y - r, x + r, y + r), kleur)

    def boog(self, kader, van, tot, kleur, dikte):
        self.d.arc(self._k(kader), van, tot, fill=kleur, width=self._w(dikte))

    def tekst(self, midden, inhoud, grootte, kleur, rand=None, randdikte=0, letter=VET_LETTER):
        font = ImageFont.truetype(letter, self._w(grootte))
        x, y = midden[0] * self.F, midden[1] * self.F
        if self.schaal > 1:
            # The letters' centre lands on a whole canvas pixel of the design-size picture;
            # set the larger letters on that same centre, not where their own rounding puts it.
            klein = ImageFont.truetype(letter, int(grootte * self.S))
            k = klein.getbbox(inhoud, anchor="mm", stroke_width=int(randdikte * self.S))
            g = font.getbbox(inhoud, anchor="mm", stroke_width=self._w(randdikte))
            x += (k[0] + k[2]) / 2 * self.schaal - (g[0] + g[2]) / 2
            y += (k[1] + k[3]) / 2 * self.schaal - (g[1] + g[3]) / 2
        self.d.text((x, y), inhoud, font=font, fill=kleur, anchor="mm",
                    stroke_width=self._w(randdikte), stroke_fill=rand)

    def plak(self, beeld, midden, hoogte=None, breedte=None, spiegel=False, draai=0):
        """Pastes a picture centred on `midden`, scaled to the given height or width."""
        if spiegel:
            beeld = beeld.transpose(Image.Transpose.FLIP_LEFT_RIGHT)
        if hoogte is not None:
            schaal = hoogte * self.F / beeld.height
        elif breedte is not None:
            schaal = breedte * self.F / beeld.width
        else:
            schaal = self.F
        nieuw = (max(1, round(beeld.width * schaal)), max(1, round(beeld.height * schaal)))
        beeld = herschaal(beeld, nieuw)
        if draai:
            beeld = beeld.rotate(draai, resample=Image.Resampling.BICUBIC, expand=True)
        x = round(midden[0] * self.F - beeld.width / 2)
        y = round(midden[1] * self.F - beeld.height / 2)
        self.beeld.alpha_composite(beeld, (x, y))

    def emoji(self, teken, midden, hoogte, spiegel=False, draai=0):
        self.plak(emoji(teken), midden, hoogte=hoogte, spiegel=spiegel, draai=draai)

    def verloop(self, kader, boven, onder):
        """A vertical colour gradient inside the box."""
        x0, y0, x1, y1 = self._k(kader)
        for y in range(int(y0), int(y1)):
            t = (y - y0) / max(1, (y1 - y0 - 1))
            self.d.line([(x0, y), (x1, y)], fill=mengen(boven, onder, t))

    def klaar(self, scherp=True):
        beeld = self.beeld.resize((self.b * self.schaal, self.h * self.schaal),
                                  Image.Resampling.LANCZOS)
        if scherp:
            beeld = beeld.filter(
                ImageFilter.UnsharpMask(radius=1.2 * self.schaal, percent=60, threshold=2))
        return beeld


def ster_punten(cx, cy, r_buiten, r_binnen, punten=5, hoek=-90):
    res = []
    for i in range(punten * 2):
        r = r_buiten if i % 2 == 0 else r_binnen
        a = math.radians(hoek + i * 180 / punten)
        res.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return res


def bewaar_gif(beeld, pad, matte=(214, 230, 244)):
    """Saves an RGBA picture as a palette GIF with one transparent colour.

    Half-transparent edge pixels are blended onto a light blue-grey, the colour of the
    backgrounds the pictures stand on, so no dark fringe shows around a figure.
    """
    beeld = beeld.convert("RGBA")
    onder = Image.new("RGBA", beeld.size, matte + (255,))
    vlak = Image.alpha_composite(onder, beeld).convert("RGB")
    alfa = beeld.getchannel("A")
    pal = vlak.quantize(colors=255, method=Image.Quantize.MEDIANCUT,
                        dither=Image.Dither.NONE)
    palet = pal.getpalette()[: 255 * 3]
    palet += [255, 0, 255]
    pal.putpalette(palet)
    doorzichtig = alfa.point(lambda a: 255 if a < 110 else 0)
    pal.paste(255, mask=doorzichtig)
    pal.save(pad, transparency=255, optimize=False)


def bewaar_png(beeld, pad):
    """Saves an RGBA picture as a palette PNG with an alpha value per colour: soft edges
    that suit any background, at about the size of a GIF."""
    pal = beeld.convert("RGBA").quantize(colors=256, method=Image.Quantize.FASTOCTREE,
                                         dither=Image.Dither.NONE)
    # the quantizer rounds alpha too: what was solid or clear stays exactly so
    kleuren = pal.getpalette("RGBA")
    for i in range(3, len(kleuren), 4):
        if kleuren[i] >= 248:
            kleuren[i] = 255
        elif kleuren[i] <= 7:
            kleuren[i] = 0
    pal.putpalette(kleuren, "RGBA")
    pal.save(pad, optimize=True)


def bewaar_gif_vol(beeld, pad):
    """Saves a picture without transparency as a palette GIF."""
    vlak = beeld.convert("RGB")
    pal = vlak.quantize(colors=256, method=Image.Quantize.MEDIANCUT,
                        dither=Image.Dither.NONE)
    pal.save(pad, optimize=False)


def bewaar_jpg(beeld, pad, optimaliseer=False):
    """`optimaliseer` only shrinks the coding tables: same picture, fewer bytes."""
    beeld.convert("RGB").save(pad, quality=90, optimize=optimaliseer, progressive=False)


def los_van_achtergrond(beeld, hoort_bij_achtergrond):
    """Removes the backdrop of an emoji: every pixel reachable from the outside for
    which `hoort_bij_achtergrond((r, g, b))` holds becomes transparent."""
    beeld = beeld.copy()
    px = beeld.load()
    b, h = beeld.size

    def lijkt(p):
        if p[3] <= 128:
            return True
        return hoort_bij_achtergrond(p[:3])

    gezien = set()
    rij = [(x, y) for x in range(b) for y in (0, h - 1)] + \
          [(x, y) for y in range(h) for x in (0, b - 1)]
    while rij:
        x, y = rij.pop()
        if (x, y) in gezien or not (0 <= x < b and 0 <= y < h):
            continue
        gezien.add((x, y))
        if not lijkt(px[x, y]):
            continue
        r, g, bl, a = px[x, y]
        px[x, y] = (r, g, bl, 0)
        rij.extend([(x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)])
    return beeld
