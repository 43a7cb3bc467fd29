#include "games/spel5/frmPlommel5.h"

#include "basis/Beeld.h"
#include "basis/Plaatjes.h"

namespace
{

std::vector<Besturing> Opmaaktabel()
{
    using S = Besturing::Soort;
    std::vector<Besturing> tabel{
        Besturing("img01", S::Afbeelding).Op(0, 0).Maat(11775, 8055),
        Besturing("cmdStart", S::Knop)
            .Op(960, 120)
            .Maat(1935, 795)
            .Tekst("Starten")
            .Achtergrond(0x0000FF00)
            .Letter(21.75),
        Besturing("lblVraag4", S::Label)
            .Op(360, 360)
            .Maat(2280, 480)
            .Midden()
            .ZelfMaat()
            .Tekst("de tafel van")
            .Voorgrond(0x00C00000)
            .Letter(20.25, Besturing::Vet)
            .Verborgen(),
        Besturing("lblVraag2", S::Label)
            .Op(2760, 120)
            .Maat(780, 840)
            .ZelfMaat()
            .Voorgrond(0x000000C0)
            .Letter(36, Besturing::Vet)
            .Verborgen(),
    };
    for (const Besturing& rij : frmOefening::InstellingenRijen(frmOefening::Paneel::Gewoon))
        tabel.push_back(rij);
    return tabel;
}

} // namespace

frmPlommel5::frmPlommel5(const Diensten& d, QWidget* ouder) : frmOefening(5, d, true, ouder)
{
    Bouw(Opmaaktabel());
    img01 = Vind<Beeld>("img01");
    Herstel();
}

void frmPlommel5::cmdStart_Click()
{
    // The game itself is not on this screen yet: "Starten" leaves the screen as it is.
}

void frmPlommel5::LaadPlaatjes()
{
    img01->setPixmap(Plaatjes::UitBeeld(QStringLiteral("kasteel3.jpg")));
}

void frmPlommel5::KlaarZetten()
{
    img01->show();
}
