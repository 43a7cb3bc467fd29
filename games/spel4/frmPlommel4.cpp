#include "games/spel4/frmPlommel4.h"

#include "exercise/Spelrijen.h"

#include "basis/Beeld.h"
#include "basis/Etiket.h"
#include "basis/Plaatjes.h"

#include <QRegion>

namespace
{

constexpr int AantalHoeden = Hoedengolf::Aantal;

// Each number lies on the form under its hat, at its own place and in its own colour.
struct Hoed {
    int links;
    int getalX, getalY;
    quint32 kleur;
};
const Hoed Hoeden[AantalHoeden] = {
    {360, 960, 5760, 0x00008000},
    {2280, 3000, 6240, 0x00800080},
    {4200, 5040, 5880, 0x00004080},
    {6120, 6960, 5880, 0x00C00000},
};

std::vector<Besturing> Hoedrijen()
{
    std::vector<Besturing> rijen;
    for (int i = 0; i < AantalHoeden; ++i)
        // Without a background of its own a hat's box shows only its hat: hat 3's box no
        // longer cuts a strip out of the magician.
        rijen.push_back(Besturing(Besturing::Reeks("picHoed", i), Besturing::Soort::Plaatvak)
                            .Op(Hoeden[i].links, Hoedengolf::RustTop)
                            .Maat(1935, 1935)
                            .Verborgen());
    // The hats are picture boxes, so they lie above their numbers: a hat at rest hides
    // its number (DekGetal).
    for (int i = 0; i < AantalHoeden; ++i)
        rijen.push_back(frmKeuzereeks::KandidaatRij(Besturing::Reeks("lblHoed", i),
                                                    Hoeden[i].getalX, Hoeden[i].getalY,
                                                    Hoeden[i].kleur)
                            .Verborgen());
    return rijen;
}

std::vector<Besturing> Opmaaktabel()
{
    using S = Besturing::Soort;
    return Besturing::Samen({
        {
            Besturing("img01", S::Afbeelding).Op(3600, 0).Maat(8415, 8055),
            Besturing("img02", S::Afbeelding).Op(7560, 0).Maat(4455, 8055).Verborgen(),
            Spelrijen::Starten(),
            Spelrijen::TafelTekst(),
            Spelrijen::TafelGetal(),
            Spelrijen::HoeveelIs("lblVraag3", 960, 1680),
            frmKeuzereeks::VraagRij(360, 2280),
            frmKeuzereeks::AntwoordRij(3840, 2280),
            Spelrijen::Resultatenlijst(120, 1920),
            Spelrijen::Volgende(1080, 3720),
            Spelrijen::Controle(3720, 3720),
        },
        Hoedrijen(),
        Spelrijen::Eindscore(4080, 6135, 6480, 6000),
        Spelrijen::LopendeScore(7200),
        Spelrijen::Gezichten(6360, 5760, 8880),
    });
}

} // namespace

frmPlommel4::frmPlommel4(const Diensten& d, QWidget* ouder)
    : frmKeuzereeks(4, AantalHoeden, d, ouder)
{
    Bouw(Opmaaktabel(), "lblHoed");
    ZetOpeningsprent("img01", QStringLiteral("goochelaar3.gif"));
    img02 = Vind<Beeld>("img02");
    picHoed = VindReeks<Beeld>("picHoed", AantalHoeden);
    lblHoed = VindReeks<Etiket>("lblHoed", AantalHoeden);
    Opmaak::KoppelKlik(picHoed, this, &frmPlommel4::picHoed_Click);
    Opmaak::KoppelKlik(lblHoed, this, &frmPlommel4::lblHoed_Click);
    MaakGroep("Hoeden", std::vector<QWidget*>(picHoed.begin(), picHoed.end()));

    for (int i = 0; i < AantalHoeden; ++i) {
        Timer[i]->setInterval(Hoedengolf::IntervalMs);
        connect(Timer[i], &QTimer::timeout, this, [this, i] { tmrHoed_Timer(i); });
    }

    Herstel();
}

void frmPlommel4::LaadPlaatjes()
{
    img02->setPixmap(Plaatjes::UitBeeld(QStringLiteral("goochelaar2.gif")));
    for (int i = 0; i < AantalHoeden; ++i)
        picHoed[i]->setPixmap(Plaatjes::UitBeeld(QStringLiteral("hoed%1B.gif").arg(i + 1)));
}

void frmPlommel4::KlaarZetten()
{
    frmKeuzereeks::KlaarZetten();
    img02->hide();
    TimersUit();
    Golf.NaarRust();
    for (int i = 0; i < AantalHoeden; ++i) {
        PlaatsHoed(i);
        picHoed[i]->hide();
        lblHoed[i]->hide();
    }
    Golf.FasenOpNul();
}

void frmPlommel4::TimersUit()
{
    for (QTimer* timer : Timer)
        timer->stop();
}

void frmPlommel4::ToonSpel()
{
    img02->show();
    frmKeuzereeks::ToonSpel();
}

void frmPlommel4::StukkenVertrekken()
{
    // The numbers have just been written: each fits its new text.
    for (int i = 0; i < AantalHoeden; ++i)
        DekGetal(i);
    tmrHoed.start();
    // Every hat answers clicks from now on: before, during and after its jump.
    for (int i = 0; i < AantalHoeden; ++i) {
        picHoed[i]->setEnabled(true);
        picHoed[i]->show();
        lblHoed[i]->setEnabled(true);
        lblHoed[i]->show();
    }
}

void frmPlommel4::StukkenTerug()
{
    // Every hat drops back over its number at once and can't be clicked again until the
    // next question.
    Golf.NaarRust();
    for (int i = 0; i < AantalHoeden; ++i) {
        picHoed[i]->setEnabled(false);
        lblHoed[i]->setEnabled(false);
        PlaatsHoed(i);
    }
}

void frmPlommel4::ReeksGedaan()
{
    frmKeuzereeks::ReeksGedaan();
    for (int i = 0; i < AantalHoeden; ++i) {
        picHoed[i]->setEnabled(false);
        picHoed[i]->hide();
        lblHoed[i]->hide();
    }
    img02->setPixmap(Plaatjes::UitBeeld(QStringLiteral("goochelaar.gif")));
}

void frmPlommel4::PlaatsHoed(int index)
{
    Opmaak::Plaats(picHoed[index], Hoeden[index].links, Golf.Top(index));
    DekGetal(index);
}

void frmPlommel4::DekGetal(int index)
{
    // The box lets the screen show through around its hat, but its number shows only where
    // the box is not, as it did under a box painted grey: a hat at rest hides all of it, and
    // no digit peeps out under a brim.
    Etiket* getal = lblHoed[index];
    const QRegion zichtbaar =
        QRegion(getal->rect()) - QRegion(picHoed[index]->geometry().translated(-getal->pos()));
    // An empty mask would mean no mask at all; one pixel beside the label hides all of it.
    getal->setMask(zichtbaar.isEmpty() ? QRegion(-1, -1, 1, 1) : zichtbaar);
    // A screen reader hears the number while it shows, and only then.
    if (GetalZichtbaar[index] != !zichtbaar.isEmpty()) {
        GetalZichtbaar[index] = !zichtbaar.isEmpty();
        if (Stukken)
            NoemStukken();
    }
}

bool frmPlommel4::KanKiezen(int plaats) const
{
    return picHoed[plaats]->isEnabled();
}

bool frmPlommel4::GetalTeZien(int plaats) const
{
    return GetalZichtbaar[plaats] && !lblHoed[plaats]->isHidden();
}

QString frmPlommel4::Stuknaam(int plaats) const
{
    const QString hoed = QStringLiteral("hoed %1").arg(plaats + 1);
    return GetalTeZien(plaats) ? hoed + QStringLiteral(", ") + Tag[plaats] : hoed;
}

void frmPlommel4::picHoed_Click(int index)
{
    Kies(index);
}

void frmPlommel4::lblHoed_Click(int index)
{
    Kies(index);
}

void frmPlommel4::tmrHoed_Timer(int index)
{
    const Hoedengolf::Gevolg gevolg = Golf.Stap(index);
    PlaatsHoed(index);
    if (gevolg == Hoedengolf::Gevolg::VolgendeHoedAan)
        Timer[index + 1]->start();
    else if (gevolg == Hoedengolf::Gevolg::Geland)
        Timer[index]->stop();
}

void frmPlommel4::cmdVolgende_Click()
{
    Golf.FasenOpNul();
    frmKeuzereeks::cmdVolgende_Click();
}
