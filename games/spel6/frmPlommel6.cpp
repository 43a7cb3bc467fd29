#include "games/spel6/frmPlommel6.h"

#include "basis/Beeld.h"
#include "basis/Plaatjes.h"

namespace
{

std::vector<Besturing> Opmaaktabel()
{
    using S = Besturing::Soort;
    std::vector<Besturing> tabel{
        Besturing("img01", S::Afbeelding).Op(0, 0).Maat(11775, 8055),
        frmOefening::StartRij(),
        Besturing("lblVraag4", S::Label)
            .Op(3960, 1560)
            .Maat(2280, 480)
            .Midden()
            .ZelfMaat()
            .Tekst("de tafel van")
            .Voorgrond(0x00C00000)
            .Letter(20.25, Besturing::Vet)
            .Verborgen(),
        Besturing("lblVraag2", S::Label)
            .Op(6360, 1320)
            .Maat(780, 720)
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

frmPlommel6::frmPlommel6(const Diensten& d, QWidget* ouder) : frmOefening(6, d, true, ouder)
{
    Bouw(Opmaaktabel());
    img01 = Vind<Beeld>("img01");
    Herstel();
}

void frmPlommel6::cmdStart_Click()
{
    // The game itself is not on this screen yet: "Starten" leaves the screen as it is.
}

void frmPlommel6::LaadPlaatjes()
{
    img01->setPixmap(Plaatjes::UitBeeld(QStringLiteral("kasteel4.jpg")));
}

void frmPlommel6::KlaarZetten()
{
    img01->show();
}
