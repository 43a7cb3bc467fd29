#include "menu/frmMenu.h"

#include "basis/Achtergrondvlak.h"
#include "basis/Beeld.h"
#include "basis/EnterKnop.h"
#include "basis/Etiket.h"
#include "basis/Handwijzer.h"
#include "basis/Kader.h"
#include "basis/Opmaak.h"
#include "basis/Plaatjes.h"
#include "basis/Toetsengroep.h"
#include "menu/Luidspreker.h"
#include "menu/Muzieknoten.h"
#include "menu/OpenDeur.h"
#include "menu/Sleutelbadge.h"
#include "menu/Spreekballon.h"
#include "menu/Staafjes.h"
#include "menu/Sterretje.h"
#include "music/frmMuziek.h"
#include "spraak/Voorlezer.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

namespace
{

constexpr quint32 Perzik = 0x00C0E0FF;
constexpr quint32 Lichtgeel = 0x00C0FFFF;
constexpr quint32 Rood = 0x000000FF;

struct Tegel {
    const char* beeld;
    const char* shape;
    const char* bestand;
    int x, y;           // the tile picture
    int kaderX, kaderY; // its coloured square
    quint32 kleur;
    const char* uitleg;
};

// Two columns of three: tiles 0, 4, 3 on the left, 1, 2, 5 on the right.
const Tegel Tegels[6] = {
    {"img01(0)", "shp01(0)", "/leerling.gif", 480, 1320, 360, 1200, 0x0000FF00,
     "tik het juiste antwoord in"},
    {"img01(1)", "shp01(1)", "/ballonB3B.gif", 2880, 1200, 2760, 1200, 0x00C0E0FF,
     "klik op de ballon met het juiste antwoord"},
    {"img01(2)", "shp01(2)", "/vraagteken1.gif", 2880, 3120, 2760, 3120, 0x00FFC0C0,
     "los de oefeningen op om de prent te tonen"},
    {"img01(3)", "shp01(3)", "/hoed2B.gif", 480, 5040, 360, 5040, 0x00FFFF00,
     "klik op de hoed met het juiste antwoord"},
    {"img01(4)", "shp01(4)", "/rekensom.gif", 480, 3120, 360, 3120, 0x00FF0000,
     "onthoud en zoek de blokjes die bij elkaar passen"},
    {"img01(5)", "shp01(5)", "/rekensom2.gif", 2880, 5040, 2760, 5040, 0x0000FFFF,
     "sleep de blauwe blokjes tot bij de gele blokjes"},
};

struct Keuze {
    const char* naam;
    int nummer;
    int y, breedte;
    const char* titel;
};

// Top to bottom as the chooser shows them; each option sets its own tune number.
const Keuze Keuzes[7] = {
    {"Option6", 6, 360, 1815, "regendansje"},      {"Option1", 1, 720, 1815, "Iers deuntje 1"},
    {"Option2", 2, 1080, 1935, "kleine symfonie"}, {"Option7", 7, 1440, 1815, "Iers deuntje 2"},
    {"Option4", 4, 1800, 1815, "piano-muziek"},    {"Option5", 5, 2160, 1935, "even dansen ?"},
    {"Option3", 3, 2520, 1815, "Iers deuntje 3"},
};

std::vector<Besturing> Indeling()
{
    using S = Besturing::Soort;
    constexpr int Vet = Besturing::Vet;
    std::vector<Besturing> tabel{
        Besturing("txtNaam", S::Tekstvak)
            .Op(3480, 7680)
            .Maat(2775, 495)
            .Midden()
            .Achtergrond(Lichtgeel)
            .Voorgrond(0x00C00000)
            .Letter(18, Vet),
        Besturing("fraMuziek", S::Kader)
            .Op(240, 3960)
            .Maat(2295, 3375)
            .Tekst("Kies uit :")
            .Achtergrond(Lichtgeel)
            .Voorgrond(0x00800000)
            .Letter(12, Vet)
            .Verborgen(),
    };
    for (const Keuze& k : Keuzes)
        tabel.push_back(Besturing(k.naam, S::Optie)
                            .In("fraMuziek")
                            .Op(120, k.y)
                            .Maat(k.breedte, 270)
                            .Tekst(k.titel)
                            .Achtergrond(Lichtgeel)
                            .Letter(12));
    tabel.push_back(Besturing("cmdMuziekKeuze", S::Knop)
                        .In("fraMuziek")
                        .Op(720, 2880)
                        .Maat(855, 375)
                        .Tekst("O.K."));
    for (int i = 0; i < 6; ++i)
        tabel.push_back(Besturing(Tegels[i].beeld, S::Afbeelding)
                            .Op(Tegels[i].x, Tegels[i].y)
                            .Maat(1380, i == 0 ? 1395 : 1515));
    for (const Tegel& t : Tegels)
        tabel.push_back(Besturing(t.shape, S::Rechthoek)
                            .Op(t.kaderX, t.kaderY)
                            .Maat(1575, 1575)
                            .Rand(Rood, 2)
                            .Vulling(t.kleur));
    const std::vector<Besturing> rest{
        Besturing("lblUitleg", S::Label)
            .Op(4680, 3960)
            .Maat(2895, 1095)
            .Midden()
            .Terugloop()
            .Voorgrond(0x00FFFFFF)
            .Letter(15.75, Vet),
        Besturing("curHand", S::Afbeelding).Op(2640, 9000).Maat(465, 480).Verborgen(),
        Besturing("imgMuziek2", S::Afbeelding)
            .Op(1080, 7560)
            .Maat(630, 630)
            .Tip("ACHTERGRONDMUZIEK : maak je keuze"),
        Besturing("imgInfo", S::Afbeelding).Op(360, 7560).Maat(630, 630).Tip("Over KLAVORIN"),
        Besturing("imgSluiten", S::Afbeelding)
            .Op(2520, 7560)
            .Maat(630, 630)
            .Tip("AFSLUITEN ZORUDUZU"),
        Besturing("imgMuziek", S::Afbeelding)
            .Op(1800, 7560)
            .Maat(630, 630)
            .Tip("GELUID : aan / uit"),
        Besturing("Shape1", S::Rechthoek)
            .Op(240, 7440)
            .Maat(3015, 855)
            .Rand(0x00000000, 1)
            .Vulling(Lichtgeel),
        Besturing("Label4", S::Label)
            .Op(3360, 7200)
            .Maat(3255, 495)
            .Tekst("Tik je naam in :")
            .Voorgrond(Rood)
            .Letter(20.25, Vet),
        Besturing("Label2", S::Label)
            .Op(360, 360)
            .Maat(4095, 495)
            .Tekst("Kies een oefening :")
            .Voorgrond(Rood)
            .Letter(21.75, Vet | Besturing::Onderlijnd),
        // The switch "voorlezen": beside the name box, on the row of the picture buttons,
        // over the bare part of the teacher's picture as the name box is; moving nothing.
        Besturing("imgVoorlezen", S::Afbeelding)
            .Op(6375, 7710)
            .Maat(540, 540)
            .Tip("VOORLEZEN : aan / uit"),
        Besturing("imgMenu", S::Afbeelding).Op(4560, 0).Maat(7500, 8355),
        // The way to the progress overview, for the teacher or a parent: in the free space
        // below the right column of tiles, clear of the tune chooser, moving nothing.
        Besturing("imgVoortgang", S::Afbeelding)
            .Op(2760, 6705)
            .Maat(540, 540)
            .Tip("VOORTGANG : overzicht voor de leerkracht (Ctrl+Shift+V)"),
        // The child's own screen, mirroring the overview's button below the left column of
        // tiles; the tune chooser, while open, lies over it.
        Besturing("imgMijnTafels", S::Afbeelding).Op(360, 6705).Maat(540, 540),
    };
    tabel.insert(tabel.end(), rest.begin(), rest.end());
    return tabel;
}

} // namespace

QString frmMenu::Uitleg(int index)
{
    return index >= 0 && index < 6 ? QString::fromUtf8(Tegels[index].uitleg) : QString();
}

frmMenu::frmMenu(frmMuziek& muziek, QWidget* ouder)
    : QMainWindow(ouder, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      Vlak(new Achtergrondvlak), Muziek(muziek)
{
    setObjectName("frmMenu");
    setWindowTitle("   ZORUDUZU");
    setFont(QFont(QStringLiteral("Arial"), 12));
    Vlak->setObjectName("Vlak");
    Vlak->ZetKleur(Perzik);
    Vlak->ZetVerloop(true);
    setCentralWidget(Vlak);
    Opmaak::PasToe(Vlak->Ontwerp(), Indeling());
    VerbindBesturingen();
    Form_Load();
}

void frmMenu::VerbindBesturingen()
{
    // Moves over the bare screen clear the description; the coloured squares, the bar and
    // the design area let moves through to it. Other controls keep the moves to themselves.
    Vlak->setMouseTracking(true);
    Vlak->Ontwerp()->setMouseTracking(true);
    Vlak->installEventFilter(this);
    for (int i = 0; i < 6; ++i) {
        auto* tegel = Opmaak::Vind<Beeld>(Vlak, Tegels[i].beeld);
        tegel->setMouseTracking(true);
        // A move over a tile is the tile's alone, never the background's as well.
        tegel->setAttribute(Qt::WA_NoMousePropagation);
        tegel->setAccessibleName(Uitleg(i));
        connect(tegel, &Beeld::Klik, this, [this, i] { img01_Click(i); });
        connect(tegel, &Beeld::Beweging, this, [this, i] { img01_MouseMove(i); });
    }
    struct Knop {
        const char* naam;
        QPixmap plaatje;
        void (frmMenu::*klik)();
    };
    std::vector<std::pair<const char*, void (frmMenu::*)()>> bediening;
    const qreal schaal = Vlak->devicePixelRatioF();
    const Knop knoppen[] = {
        {"imgInfo", Sleutelbadge::Teken(schaal), &frmMenu::imgInfo_Click},
        {"imgMuziek2", Muzieknoten::Teken(schaal), &frmMenu::imgMuziek2_Click},
        {"imgMuziek", Luidspreker::Teken(schaal), &frmMenu::imgMuziek_Click},
        {"imgSluiten", OpenDeur::Teken(schaal), &frmMenu::imgSluiten_Click},
        {"imgVoortgang", Staafjes::Teken(schaal), &frmMenu::imgVoortgang_Click},
        {"imgVoorlezen", Spreekballon::Teken(false, schaal), &frmMenu::imgVoorlezen_Click},
        {"imgMijnTafels", Sterretje::Teken(schaal), &frmMenu::imgMijnTafels_Click},
    };
    for (const Knop& k : knoppen) {
        auto* knop = Opmaak::Vind<Beeld>(Vlak, k.naam);
        knop->setPixmap(k.plaatje);
        connect(knop, &Beeld::Klik, this, k.klik);
        bediening.emplace_back(k.naam, k.klik);
    }
    for (const Keuze& k : Keuzes) {
        const int nummer = k.nummer;
        connect(Opmaak::Vind<QRadioButton>(Vlak, k.naam), &QRadioButton::clicked, this,
                [this, nummer] { Option_Click(nummer); });
    }
    auto* ok = Opmaak::Vind<QPushButton>(Vlak, "cmdMuziekKeuze");
    connect(ok, &QPushButton::clicked, this, &frmMenu::cmdMuziekKeuze_Click);
    EnterKnop::Op(ok);
    Opmaak::Vind<Beeld>(Vlak, "imgMenu")->setAccessibleName("de leraar");
    Opmaak::Vind<Beeld>(Vlak, "imgVoortgang")->setAccessibleName("Voortgang");
    ToonVoorlezen();
    Opmaak::Vind<Beeld>(Vlak, "imgMijnTafels")->setAccessibleName("Mijn tafels");
    connect(Opmaak::Vind<QLineEdit>(Vlak, "txtNaam"), &QLineEdit::textChanged, this,
            &frmMenu::ZetMijnTafels);
    // A teacher's way to the overview from anywhere on the menu, the name box included.
    auto* voortgang = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), this);
    connect(voortgang, &QShortcut::activated, this, &frmMenu::imgVoortgang_Click);
    VerbindToetsen(bediening);
    // After the Tab order is laid: a control that cannot take the focus would be left out.
    ZetMijnTafels();
}

void frmMenu::VerbindToetsen(
    const std::vector<std::pair<const char*, void (frmMenu::*)()>>& knoppen)
{
    // The tiles are one group for the arrows, in their two columns; the focus on a tile shows
    // its description, as the pointer does. The focus that comes back with the window leaves
    // the description as it stood.
    std::vector<QWidget*> tegels;
    for (const Tegel& t : Tegels)
        tegels.push_back(Opmaak::Vind<Beeld>(Vlak, t.beeld));
    Tegelgroep = new Toetsengroep(QStringLiteral("Tegels"), tegels, this);
    connect(Tegelgroep, &Toetsengroep::Gekozen, this, &frmMenu::img01_Click);
    connect(Tegelgroep, &Toetsengroep::Gefocust, this, [this](int index, Qt::FocusReason reden) {
        if (reden != Qt::ActiveWindowFocusReason && reden != Qt::PopupFocusReason)
            img01_MouseMove(index);
    });
    // Each picture button is a stop of its own: Enter or Space presses it.
    for (const auto& [naam, klik] : knoppen) {
        auto* groep =
            new Toetsengroep(QString::fromLatin1(naam), {Opmaak::Vind<Beeld>(Vlak, naam)}, this);
        connect(groep, &Toetsengroep::Gekozen, this, klik);
    }
    auto* naamvak = Opmaak::Vind<QLineEdit>(Vlak, "txtNaam");
    naamvak->setAccessibleName(QStringLiteral("Tik je naam in"));
    naamvak->installEventFilter(this);

    // Tab goes from the tiles to the name box, then along the bar from left to right; the
    // tune chooser's options and "O.K." come after the notes that open it.
    std::vector<QWidget*> volgorde(tegels);
    volgorde.push_back(naamvak);
    for (const char* naam : {"imgInfo", "imgMuziek2"})
        volgorde.push_back(Opmaak::Vind<Beeld>(Vlak, naam));
    for (const Keuze& k : Keuzes)
        volgorde.push_back(Opmaak::Vind<QRadioButton>(Vlak, k.naam));
    volgorde.push_back(Opmaak::Vind<QPushButton>(Vlak, "cmdMuziekKeuze"));
    for (const char* naam : {"imgMuziek", "imgSluiten", "imgVoorlezen", "imgVoortgang", "imgMijnTafels"})
        volgorde.push_back(Opmaak::Vind<Beeld>(Vlak, naam));
    for (std::size_t i = 1; i < volgorde.size(); ++i)
        setTabOrder(volgorde[i - 1], volgorde[i]);
    Tegelgroep->Focus(0);
}

void frmMenu::Form_Load()
{
    Opmaak::Vind<Beeld>(Vlak, "imgMenu")->setPixmap(Plaatjes::UitBeeld("leraar.gif"));
    for (const Tegel& t : Tegels)
        Opmaak::Vind<Beeld>(Vlak, t.beeld)->setPixmap(Plaatjes::UitBeeld(t.bestand));
    auto* hand = Opmaak::Vind<Beeld>(Vlak, "curHand");
    hand->setPixmap(Handwijzer::Teken(hand->devicePixelRatioF()));
    const QCursor wijzer = Handwijzer::Wijzer(hand->devicePixelRatioF());
    for (const Tegel& t : Tegels)
        Opmaak::Vind<Beeld>(Vlak, t.beeld)->setCursor(wijzer);
    Opmaak::Vind<Etiket>(Vlak, "lblUitleg")->setText(QString());
    Muziek.StartReeks();
}

void frmMenu::img01_Click(int index)
{
    emit TegelGekozen(index);
}

void frmMenu::img01_MouseMove(int index)
{
    auto* uitleg = Opmaak::Vind<Etiket>(Vlak, "lblUitleg");
    // Read once as it appears, not at every move of the pointer over the tile.
    const bool nieuw = uitleg->text() != Uitleg(index);
    uitleg->setText(Uitleg(index));
    if (nieuw && Lezer)
        Lezer->Zeg(Uitleg(index), Voorlezer::Soort::Uitleg);
}

void frmMenu::Form_MouseMove()
{
    Opmaak::Vind<Etiket>(Vlak, "lblUitleg")->setText(QString());
}

void frmMenu::imgInfo_Click()
{
    emit InfoGekozen();
}

void frmMenu::imgMuziek_Click()
{
    Muziek.MuziekAanUit();
}

void frmMenu::imgMuziek2_Click()
{
    // Disabled while the chooser is open, so it cannot be opened twice.
    Opmaak::Vind<Beeld>(Vlak, "imgMuziek2")->setEnabled(false);
    Opmaak::Vind<Kader>(Vlak, "fraMuziek")->show();
    // The keys go into the chooser, at the tune chosen last or else at the first.
    QRadioButton* keuze = Opmaak::Vind<QRadioButton>(Vlak, Keuzes[0].naam);
    for (const Keuze& k : Keuzes) {
        auto* optie = Opmaak::Vind<QRadioButton>(Vlak, k.naam);
        if (optie->isChecked())
            keuze = optie;
    }
    keuze->setFocus();
}

void frmMenu::Option_Click(int nummer)
{
    // Only recorded: the tune changes with "O.K.".
    Muziek.ZetMuziek(QString::number(nummer));
}

void frmMenu::cmdMuziekKeuze_Click()
{
    auto* kiezer = Opmaak::Vind<Kader>(Vlak, "fraMuziek");
    const bool focusInKiezer = kiezer->isAncestorOf(focusWidget());
    kiezer->hide();
    auto* noten = Opmaak::Vind<Beeld>(Vlak, "imgMuziek2");
    noten->setEnabled(true);
    // The keys come back to the notes that opened the chooser.
    if (focusInKiezer)
        noten->setFocus();
    Muziek.KiesMuziek();
}

void frmMenu::imgSluiten_Click()
{
    if (Afgesloten)
        return;
    Afgesloten = true;
    emit SluitenGekozen(GetypteNaam());
}

QString frmMenu::GetypteNaam() const
{
    return Opmaak::Vind<QLineEdit>(Vlak, "txtNaam")->text();
}

void frmMenu::imgVoortgang_Click()
{
    emit VoortgangGekozen();
}

void frmMenu::KoppelVoorlezer(Voorlezer& voorlezer)
{
    Lezer = &voorlezer;
    connect(Lezer, &Voorlezer::Omgezet, this, &frmMenu::ToonVoorlezen);
    ToonVoorlezen();
}

void frmMenu::imgVoorlezen_Click()
{
    if (!Lezer)
        return;
    Lezer->ZetAan(!Lezer->Aan());
    // Heard at once: the child knows the switch works.
    Lezer->Zeg(QStringLiteral("voorlezen staat aan"), Voorlezer::Soort::Uitleg);
}

void frmMenu::ToonVoorlezen()
{
    auto* knop = Opmaak::Vind<Beeld>(Vlak, "imgVoorlezen");
    const bool aan = Lezer && Lezer->Aan();
    knop->setPixmap(Spreekballon::Teken(aan, Vlak->devicePixelRatioF()));
    knop->setAccessibleName(QStringLiteral("voorlezen"));
    knop->setAccessibleDescription(aan ? QStringLiteral("aan") : QStringLiteral("uit"));
}

void frmMenu::imgMijnTafels_Click()
{
    if (Opmaak::Vind<Beeld>(Vlak, "imgMijnTafels")->isEnabled())
        emit MijnTafelsGekozen();
}

void frmMenu::ZetMijnTafels()
{
    // Only a child who typed a name has tables of its own, as with the practice switch.
    auto* knop = Opmaak::Vind<Beeld>(Vlak, "imgMijnTafels");
    const bool naam = !GetypteNaam().trimmed().isEmpty();
    const QString tip = naam ? QStringLiteral("MIJN TAFELS : je sterren en je tafeldiploma")
                             : QStringLiteral("Tik eerst je naam in op het menu.");
    knop->setEnabled(naam);
    knop->setPixmap(Sterretje::Teken(knop->devicePixelRatioF(), naam));
    knop->setToolTip(tip);
    knop->setAccessibleDescription(naam ? QString() : tip);
}

bool frmMenu::eventFilter(QObject* object, QEvent* gebeurtenis)
{
    if (object == Vlak && gebeurtenis->type() == QEvent::MouseMove)
        Form_MouseMove();
    // The name box's prompt, read as the box takes the focus.
    if (Lezer && gebeurtenis->type() == QEvent::FocusIn &&
        object->objectName() == QLatin1String("txtNaam"))
        Lezer->Zeg(QStringLiteral("Tik je naam in"), Voorlezer::Soort::Uitleg);
    return QMainWindow::eventFilter(object, gebeurtenis);
}

void frmMenu::closeEvent(QCloseEvent* gebeurtenis)
{
    // Closed from the desktop: take the menu's own way out, the farewell.
    imgSluiten_Click();
    gebeurtenis->accept();
}
