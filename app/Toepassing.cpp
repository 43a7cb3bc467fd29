#include "app/Toepassing.h"

#include "app/Opstartmerken.h"
#include "app/Spelersnaam.h"
#include "app/Spelkeuze.h"
#include "app/Spelverslag.h"
#include "app/Tafelroute.h"
#include "app/frmEinde.h"
#include "app/frmGebruik.h"
#include "app/frmIntro.h"
#include "exercise/Diensten.h"
#include "exercise/frmOefening.h"
#include "help/frmHelp.h"
#include "menu/frmMenu.h"
#include "music/MediaSpeler.h"
#include "music/frmMuziek.h"

#include <QApplication>

Toepassing::Toepassing(MediaSpeler& speler, Toeval& toeval, Meldingen& meldingen, Geluid& geluid,
                       Antwoordopslag& opslag, std::function<void()> einde, Spelmaker maakSpel)
    : Speler(speler), Willekeur(toeval), Berichten(meldingen), Effecten(geluid), Opslag(opslag),
      Beeindig(std::move(einde)), MaakSpel(std::move(maakSpel))
{
}

Toepassing::~Toepassing()
{
    // Screens still open when the program stops go with it; the music holder last. The
    // menu goes first, so that a game screen going after it cannot call it back.
    for (QWidget* scherm : std::initializer_list<QWidget*>{Hoofdmenu, Splash, Oefening,
                                                           Overeenkomst, Afscheid, Voortgang})
        delete scherm;
}

frmMuziek* Toepassing::Muziek() const
{
    return MuziekHouder.get();
}

frmIntro* Toepassing::Intro() const
{
    return Splash;
}

frmMenu* Toepassing::Menu() const
{
    return Hoofdmenu;
}

frmOefening* Toepassing::Spel() const
{
    return Oefening;
}

frmGebruik* Toepassing::Gebruik() const
{
    return Overeenkomst;
}

frmEinde* Toepassing::Einde() const
{
    return Afscheid;
}

QWidget* Toepassing::Overzicht() const
{
    return Voortgang;
}

void Toepassing::Start()
{
    MuziekHouder = std::make_unique<frmMuziek>(Speler, Willekeur);
    Opstartmerken::Merk("music holder");
    Splash = new frmIntro;
    Opstartmerken::Merk("splash built");
    Splash->setAttribute(Qt::WA_DeleteOnClose);
    connect(Splash, &frmIntro::Afgelopen, this, &Toepassing::Intro_Afgelopen);
    Splash->Centreer();
    Splash->show();
}

void Toepassing::Intro_Afgelopen()
{
    Hoofdmenu = new frmMenu(*MuziekHouder);
    Hoofdmenu->setAttribute(Qt::WA_DeleteOnClose);
    connect(Hoofdmenu, &frmMenu::TegelGekozen, this, &Toepassing::Menu_TegelGekozen);
    connect(Hoofdmenu, &frmMenu::InfoGekozen, this, &Toepassing::Menu_InfoGekozen);
    connect(Hoofdmenu, &frmMenu::SluitenGekozen, this, &Toepassing::Menu_SluitenGekozen);
    connect(Hoofdmenu, &frmMenu::VoortgangGekozen, this, &Toepassing::Menu_VoortgangGekozen);
    if (Menuhaak)
        Menuhaak(*Hoofdmenu);
    if (Lezer)
        Hoofdmenu->KoppelVoorlezer(*Lezer);
    connect(Hoofdmenu, &frmMenu::MijnTafelsGekozen, this, &Toepassing::Menu_MijnTafelsGekozen);
    Hoofdmenu->showMaximized();
    if (Splash)
        Splash->close();
}

void Toepassing::Menu_TegelGekozen(int index)
{
    if (Oefening)
        return;
    // The name as the game opens: a name typed while it is open is the next game's.
    const QString naam = Hoofdmenu->GetypteNaam();
    // The menu used for a game: the teacher's side locks.
    if (Voortgang)
        Voortgang->close();
    auto verslag = std::make_unique<Spelverslag>(Opslag, naam, &Kennis);
    auto keuze = std::make_unique<Spelkeuze>(Kennis.Van(naam), Willekeur);
    const Diensten diensten{Willekeur, Berichten, Effecten, *MuziekHouder,
                            Tijd,      *verslag,  *keuze,   Lezer};
    Oefening = MaakSpel(index + 1, diensten);
    if (!Oefening)
        return;
    // The screen holds the only reference to them, so they go with the screen.
    verslag.release()->setParent(Oefening);
    keuze.release()->setParent(Oefening);
    Oefening->setAttribute(Qt::WA_DeleteOnClose);
    connect(Oefening, &frmOefening::AfsluitenGekozen, this, &Toepassing::Spel_AfsluitenGekozen);
    // Should a game screen go by some other way than "Afsluiten", the menu still comes back.
    connect(Oefening, &QObject::destroyed, this, &Toepassing::ToonMenuWeer);
    Oefening->showMaximized();
    Hoofdmenu->hide();
}

void Toepassing::Spel_AfsluitenGekozen()
{
    Hoofdmenu->show();
    // Help windows still open stay on the screen, in front of the menu now.
    frmHelp::Verhuis(Oefening, Hoofdmenu);
    if (Oefening)
        Oefening->close();
}

void Toepassing::Menu_InfoGekozen()
{
    Overeenkomst = new frmGebruik;
    Overeenkomst->setAttribute(Qt::WA_DeleteOnClose);
    connect(Overeenkomst, &frmGebruik::Akkoord, this, &Toepassing::Gebruik_Akkoord);
    Overeenkomst->showMaximized();
    Hoofdmenu->hide();
}

void Toepassing::Gebruik_Akkoord()
{
    Hoofdmenu->show();
    if (Overeenkomst)
        Overeenkomst->close();
}

void Toepassing::ToonMenuWeer()
{
    if (Hoofdmenu && Hoofdmenu->isHidden() && !Overeenkomst)
        Hoofdmenu->show();
}

void Toepassing::Menu_VoortgangGekozen()
{
    // One overview at a time, in front of the menu, which stays as it is; it goes with the
    // program at the farewell.
    if (!Voortgang && MaakOverzicht) {
        Voortgang = MaakOverzicht();
        if (!Voortgang)
            return;
        Voortgang->setAttribute(Qt::WA_DeleteOnClose);
    }
    if (!Voortgang)
        return;
    Voortgang->showMaximized();
    Voortgang->raise();
    Voortgang->activateWindow();
}

Tafelroute* Toepassing::Tafels() const
{
    return Route;
}

void Toepassing::ZetVoorlezer(Voorlezer* voorlezer)
{
    Lezer = voorlezer;
    if (Route)
        Route->ZetVoorlezer(Lezer);
}

void Toepassing::ZetTafelgegevens(Tafelgegevens& gegevens, Afdruk& afdruk)
{
    delete Route;
    Route = new Tafelroute(gegevens, afdruk, Opslag, Kennis, Berichten, Effecten, Tijd, Willekeur,
                           this);
    Route->ZetVoorlezer(Lezer);
    connect(Route, &Tafelroute::Afgelopen, this, [this] {
        if (Hoofdmenu)
            Hoofdmenu->show();
    });
}

void Toepassing::Menu_MijnTafelsGekozen()
{
    // The name as the screen opens: the child's own tables and nobody else's.
    if (Route && !Oefening && Route->Open(Hoofdmenu->GetypteNaam()))
        Hoofdmenu->hide();
}

void Toepassing::Menu_SluitenGekozen(const QString& txtNaam)
{
    SpelerNaam = Spelersnaam::Uit(txtNaam);
    Afscheid = new frmEinde(SpelerNaam);
    Afscheid->setAttribute(Qt::WA_DeleteOnClose);
    connect(Afscheid, &frmEinde::Afgelopen, this, &Toepassing::Einde_Afgelopen);
    Afscheid->showMaximized();
    if (Hoofdmenu)
        Hoofdmenu->close();
}

void Toepassing::Einde_Afgelopen()
{
    // Every window goes at once, help windows too, and the music stops with its holder.
    for (QWidget* venster : QApplication::topLevelWidgets()) {
        if (venster->isVisible() && venster != MuziekHouder.get()) {
            venster->close();
            venster->hide();
        }
    }
    Speler.Stop();
    if (Beeindig)
        Beeindig();
}
