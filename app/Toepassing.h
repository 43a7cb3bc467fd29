#pragma once

#include "app/Leerstanden.h"
#include "exercise/MonotoneTijd.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class Afdruk;
class Antwoordopslag;
class Geluid;
class MediaSpeler;
class Meldingen;
class Tafelgegevens;
class Tafelroute;
class Toeval;
class Voorlezer;
class frmEinde;
class frmGebruik;
class frmIntro;
class frmMenu;
class frmMuziek;
class frmOefening;
struct Diensten;

// Start-up, every move between the screens, and the end of the program. The screen that
// opens is always shown before the one that is left goes, so there is never a moment
// without a window.
class Toepassing : public QObject
{
    Q_OBJECT
public:
    using Spelmaker = std::function<frmOefening*(int nummer, const Diensten&)>;

    // `opslag` keeps the judged answers of every child who typed a name; `einde` ends the
    // program once every window is gone (QCoreApplication::quit in the program); `maakSpel`
    // builds game screen 1 .. 6.
    Toepassing(MediaSpeler& speler, Toeval& toeval, Meldingen& meldingen, Geluid& geluid,
               Antwoordopslag& opslag, std::function<void()> einde, Spelmaker maakSpel);
    ~Toepassing() override;

    // Creates the music holder (the start tune plays at once), then shows the splash.
    void Start();
    // How the menu's progress button makes the overview window; without it the button
    // does nothing.
    void ZetOverzichtmaker(std::function<QWidget*()> maak) { MaakOverzicht = std::move(maak); }
    // Called once with the menu when it is made (the name box's suggestions).
    void ZetMenuhaak(std::function<void(QWidget& menu)> haak) { Menuhaak = std::move(haak); }
    // Where a child's stored answers are read, for the practice switch of the games; without
    // it a child's record holds this run's answers alone.
    void ZetGeschiedenis(Leerstanden::Lezer lezer) { Kennis.ZetLezer(std::move(lezer)); }
    // What reads aloud on the menu and in the games, with its switch on the menu; without
    // it nothing is read and the switch does nothing.
    void ZetVoorlezer(Voorlezer* voorlezer);
    // Where "Mijn tafels", mixed practice and the diploma test read and keep what they need,
    // and how a certificate is printed; without it the menu's "Mijn tafels" does nothing.
    void ZetTafelgegevens(Tafelgegevens& gegevens, Afdruk& afdruk);
    // The road to the diploma, once ZetTafelgegevens was called.
    Tafelroute* Tafels() const;
    // What the program knows of every child who played in this run.
    Leerstanden& Kinderen() { return Kennis; }

    // The player's name, set when the menu closes.
    QString Naam() const { return SpelerNaam; }

    // The screens alive at this moment (null when there is none).
    frmMuziek* Muziek() const;
    frmIntro* Intro() const;
    frmMenu* Menu() const;
    frmOefening* Spel() const;
    frmGebruik* Gebruik() const;
    frmEinde* Einde() const;
    QWidget* Overzicht() const;

private:
    void Intro_Afgelopen();
    void Menu_TegelGekozen(int index);
    void Menu_InfoGekozen();
    void Menu_SluitenGekozen(const QString& txtNaam);
    void Menu_VoortgangGekozen();
    void Menu_MijnTafelsGekozen();
    void Spel_AfsluitenGekozen();
    void Gebruik_Akkoord();
    void Einde_Afgelopen();
    void ToonMenuWeer();

    MediaSpeler& Speler;
    Toeval& Willekeur;
    Meldingen& Berichten;
    Geluid& Effecten;
    Antwoordopslag& Opslag;
    std::function<void()> Beeindig;
    Spelmaker MaakSpel;
    std::function<QWidget*()> MaakOverzicht;
    std::function<void(QWidget& menu)> Menuhaak;
    Voorlezer* Lezer = nullptr;
    MonotoneTijd Tijd;
    Leerstanden Kennis;

    std::unique_ptr<frmMuziek> MuziekHouder;
    QPointer<frmIntro> Splash;
    QPointer<frmMenu> Hoofdmenu;
    QPointer<frmOefening> Oefening;
    QPointer<frmGebruik> Overeenkomst;
    QPointer<frmEinde> Afscheid;
    QPointer<QWidget> Voortgang;
    QPointer<Tafelroute> Route;
    QString SpelerNaam;
};
