#include "games/spel2/frmPlommel2.h"

#include "exercise/Spelrijen.h"

#include "basis/Achtergrondvlak.h"
#include "basis/Beeld.h"
#include "basis/Etiket.h"
#include "basis/Kleuren.h"
#include "basis/Plaatjes.h"
#include "exercise/Tekstrand.h"

namespace
{

constexpr int AantalBallonnen = 5;
constexpr quint32 Grijs = 0x00E0E0E0;

// Each number sits at its own place inside its balloon, in its own colour.
struct Ballon {
    int links;
    int getalX, getalY;
    quint32 kleur;
};
const Ballon Ballonnen[AantalBallonnen] = {
    {120, 720, 960, 0x000000FF},  {2520, 600, 480, 0x00800080}, {4920, 720, 960, 0x0000FFFF},
    {7320, 615, 840, 0x00C00000}, {9720, 720, 720, 0x00004000},
};

std::vector<Besturing> Ballonrijen()
{
    std::vector<Besturing> rijen;
    for (int i = 0; i < AantalBallonnen; ++i) {
        const QString ballon = Besturing::Reeks("picBallon", i);
        // Without a background of its own a balloon's box shows only its balloon: the
        // lines it passes stay readable around it.
        rijen.push_back(Besturing(ballon, Besturing::Soort::Plaatvak)
                            .Op(Ballonnen[i].links, Ballonvlucht::StartTop)
                            .Maat(2175, Ballonvlucht::Hoogte)
                            .Verborgen());
        rijen.push_back(frmKeuzereeks::KandidaatRij(Besturing::Reeks("lblBallon", i),
                                                    Ballonnen[i].getalX, Ballonnen[i].getalY,
                                                    Ballonnen[i].kleur)
                            .In(ballon));
    }
    return rijen;
}

std::vector<Besturing> Opmaaktabel()
{
    using S = Besturing::Soort;
    return Besturing::Samen({
        {
            Besturing("img01", S::Afbeelding).Op(0, 0).Maat(12015, 8055).VasteRand(),
            Spelrijen::Starten(),
            Spelrijen::TafelTekst(),
            Spelrijen::TafelGetal(),
            Spelrijen::HoeveelIs("lblVraag3", 5160, 3120),
            frmKeuzereeks::VraagRij(4530, 3720),
            frmKeuzereeks::AntwoordRij(8040, 3720),
            Spelrijen::Resultatenlijst(2400, 3240),
            Spelrijen::Volgende(5040, 5160),
            Spelrijen::Controle(3000, 6480),
        },
        Spelrijen::LopendeScore(7200),
        Spelrijen::Eindscore(6360, 8415, 8760, 7320),
        // The cover lies above the balloons, so its row comes first: a balloon at its start
        // is hidden, and a rising one comes out of the lower edge of the play area.
        {Besturing("picVerbergen", S::Plaatvak)
             .Op(120, Ballonvlucht::StartTop)
             .Maat(11775, Ballonvlucht::Hoogte)
             .Achtergrond(Grijs)},
        Ballonrijen(),
        Spelrijen::Gezichten(13320, 12720, 9960),
    });
}

} // namespace

frmPlommel2::frmPlommel2(const Diensten& d, QWidget* ouder)
    : frmKeuzereeks(2, AantalBallonnen, d, ouder)
{
    Bouw(Opmaaktabel(), "lblBallon");
    ZetOpeningsprent("img01", QStringLiteral("kasteel1.jpg"));
    // The cover is the screen's background at its place, whatever the window shows there.
    Vlak->ToonAchtergrondIn(Vind<QWidget>("picVerbergen"));
    picBallon = VindReeks<Beeld>("picBallon", AantalBallonnen);
    picVerbergen = Vind<QWidget>("picVerbergen");
    // The flight's height follows the window's.
    picVerbergen->parentWidget()->installEventFilter(this);
    lblBallon = VindReeks<Etiket>("lblBallon", AantalBallonnen);
    // "hoeveel is" and the question lie above the balloons, which rise right through them
    // while the child must choose, with a rim that keeps them readable on any balloon; a
    // click there still reaches the balloon beneath.
    for (Etiket* deel : {lblVraag3, lblVraag}) {
        deel->setAttribute(Qt::WA_TransparentForMouseEvents);
        deel->stackUnder(Vind<QWidget>("picVerbergen"));
        new Tekstrand(deel, Kleuren::Kleur(Grijs));
    }
    Opmaak::KoppelKlik(picBallon, this, &frmPlommel2::picBallon_Click);
    Opmaak::KoppelKlik(lblBallon, this, &frmPlommel2::lblBallon_Click);
    MaakGroep("Ballonnen", std::vector<QWidget*>(picBallon.begin(), picBallon.end()));

    tmrBallon.setInterval(Ballonvlucht::IntervalMs);
    connect(&tmrBallon, &QTimer::timeout, this, &frmPlommel2::tmrBallon_Timer);

    Herstel();
}

void frmPlommel2::LaadPlaatjes()
{
    for (int i = 0; i < AantalBallonnen; ++i)
        picBallon[i]->setPixmap(Plaatjes::UitBeeld(QStringLiteral("ballonB%1B.gif").arg(i + 1)));
}

void frmPlommel2::KlaarZetten()
{
    frmKeuzereeks::KlaarZetten();
    tmrBallon.stop();
    Vlucht.NaarStart();
    PlaatsBallonnen();
    for (Beeld* ballon : picBallon)
        ballon->hide();
}

void frmPlommel2::TimersUit()
{
    tmrBallon.stop();
}

bool frmPlommel2::eventFilter(QObject* object, QEvent* gebeurtenis)
{
    if (object == picVerbergen->parentWidget() &&
        (gebeurtenis->type() == QEvent::Resize || gebeurtenis->type() == QEvent::Move))
        PlaatsBallonnen();
    return frmKeuzereeks::eventFilter(object, gebeurtenis);
}

void frmPlommel2::StukkenVertrekken()
{
    PlaatsBallonnen();
    tmrBallon.start();
    for (Beeld* ballon : picBallon)
        ballon->show();
}

void frmPlommel2::StukkenTerug()
{
    // Back behind the cover, still shown: out of reach until the next question.
    Vlucht.NaarStart();
    PlaatsBallonnen();
}

std::pair<int, int> frmPlommel2::Venstergrens() const
{
    // The design area reaches the window's lower edge; above it, the band the centring left.
    const QWidget* vlak = picVerbergen->parentWidget();
    return {-vlak->y() * Kleuren::TwipsPerPixel, vlak->height() * Kleuren::TwipsPerPixel};
}

int frmPlommel2::GetekendeTop() const
{
    const auto [boven, onder] = Venstergrens();
    return Ballonvlucht::Getekend(Vlucht.Top(), boven, onder);
}

int frmPlommel2::DekkingTop() const
{
    return Ballonvlucht::Dekking(Venstergrens().second);
}

void frmPlommel2::PlaatsBallonnen()
{
    Opmaak::Plaats(picVerbergen, 120, DekkingTop());
    const int top = GetekendeTop();
    for (int i = 0; i < AantalBallonnen; ++i)
        Opmaak::Plaats(picBallon[i], Ballonnen[i].links, top);
}

bool frmPlommel2::KanKiezen(int) const
{
    // Out of the cover, as far as a click can reach it.
    return GetekendeTop() < DekkingTop();
}

bool frmPlommel2::GetalTeZien(int plaats) const
{
    return GetekendeTop() + Ballonnen[plaats].getalY < DekkingTop();
}

QString frmPlommel2::Stuknaam(int plaats) const
{
    return QStringLiteral("ballon %1").arg(Tag[plaats]).trimmed();
}

void frmPlommel2::picBallon_Click(int index)
{
    Kies(index);
}

void frmPlommel2::lblBallon_Click(int index)
{
    Kies(index);
}

void frmPlommel2::tmrBallon_Timer()
{
    const bool gevlogen = Vlucht.Stap();
    PlaatsBallonnen();
    if (gevlogen) {
        tmrBallon.stop();
        // Nothing was clicked: txtAntwoord is empty, and the question ends unanswered.
        ControleerAntwoord();
    }
}
