#include "exercise/frmOefening.h"

#include "basis/Aankondiging.h"
#include "basis/Achtergrondvlak.h"
#include "basis/Beeld.h"
#include "basis/Etiket.h"
#include "basis/Kader.h"
#include "basis/Meldingen.h"
#include "basis/Opmaak.h"
#include "basis/Plaatjes.h"
#include "basis/Stijlgeheugen.h"
#include "basis/Toetsengroep.h"
#include "exercise/Aftelling.h"
#include "exercise/Antwoordcontrole.h"
#include "exercise/Knopwacht.h"
#include "exercise/Oefenkeuze.h"
#include "exercise/Ogen.h"
#include "exercise/Reeksregels.h"
#include "help/frmHelp.h"
#include "music/frmMuziek.h"
#include "spraak/Voorlezer.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>

frmOefening::frmOefening(int nummer, const Diensten& d, bool metAchtergrond, QWidget* ouder)
    : QMainWindow(ouder), diensten(d), SpelNummer(nummer)
{
    setObjectName(QStringLiteral("frmPlommel%1").arg(nummer));
    setAttribute(Qt::WA_DeleteOnClose);
    // No control box: a title bar without system menu or buttons; the child leaves the
    // game through "Afsluiten".
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowState(Qt::WindowMaximized);
    setWindowTitle(QStringLiteral("  ZORUDUZU"));

    Vlak = new Achtergrondvlak(this);
    Vlak->setObjectName(QStringLiteral("Vlak"));
    Vlak->ZetKleur(0x00E0E0E0);
    if (metAchtergrond)
        Vlak->ZetVerloop(true);
    setCentralWidget(Vlak);

    MaakMenu();
    // F10 opens the game menu, as Alt does.
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this,
            &frmOefening::OpenMenu);

    tmrTitel.setInterval(600);
    connect(&tmrTitel, &QTimer::timeout, this, &frmOefening::tmrTitel_Timer);
    tmrTitel.start();
}

frmOefening::~frmOefening()
{
    // A fresh screen comes for every opening: what Qt kept of this one's controls goes too.
    Stijlgeheugen::Vergeet();
}

std::vector<Besturing> frmOefening::InstellingenRijen(Paneel paneel)
{
    using S = Besturing::Soort;
    // The practice switch takes the place "Sluiten" had. In the panels with the clock,
    // "Sluiten" and the panel's lower edge move down by its row; in the others, which end just
    // above game 4's "Volgende", "Sluiten" moves beside the switch and the panel grows to the
    // right instead, so that it leaves every game's own buttons free.
    const bool naast = paneel == Paneel::Gewoon;
    const int oefenY = paneel == Paneel::KlokSpel1   ? 3720
                       : paneel == Paneel::KlokSpel3 ? 3840
                                                     : 2880;
    const int hoogte = paneel == Paneel::KlokSpel1   ? 4455 + OefenRij
                       : paneel == Paneel::KlokSpel3 ? 4575 + OefenRij
                                                     : 3615;
    const int breedte = 2895 + (naast ? OefenBreedte : 0);
    const int sluitenX = naast ? 2895 : 840;
    const int sluitenY = naast ? oefenY + 75 : oefenY + OefenRij;
    const double punten = 14.25;
    std::vector<Besturing> rijen{
        Besturing("fraInstellen", S::Kader)
            .Op(480, 120)
            .Maat(breedte, hoogte)
            .Tekst("Instellingen")
            .Achtergrond(0x00C0FFFF)
            .Voorgrond(0x00C00000)
            .Letter(punten, Besturing::Vet)
            .Verborgen(),
        Besturing("Label3", S::Label)
            .In("fraInstellen")
            .Op(240, 480)
            .Maat(2415, 330)
            .Tekst("kies de tafel van :")
            .Voorgrond(0x000000C0)
            .Letter(punten, Besturing::Vet)
            .ZelfMaat(),
        Besturing("scrTafels", S::Schuifbalk)
            .In("fraInstellen")
            .Op(240, 960)
            .Maat(1455, 375)
            .Bereik(1, 10, 5),
        Besturing("txtTafel", S::Tekstvak)
            .In("fraInstellen")
            .Op(1920, 840)
            .Maat(555, 525)
            .Tekst("5")
            .Achtergrond(0x00FFFFFF)
            .Voorgrond(0x00C00000)
            .Letter(18, Besturing::Vet)
            .Midden()
            .AlleenLezen()
            .MaxLengte(2),
        Besturing("Label4", S::Label)
            .In("fraInstellen")
            .Op(240, 1560)
            .Maat(1575, 330)
            .Tekst("soort tafel :")
            .Voorgrond(0x000000C0)
            .Letter(punten, Besturing::Vet)
            .ZelfMaat(),
        Besturing("optMaal", S::Optie)
            .In("fraInstellen")
            .Op(240, 1920)
            .Maat(1815, 375)
            .Tekst("maaltafel")
            .Achtergrond(0x00C0FFFF)
            .Voorgrond(0x00C00000)
            .Letter(punten, Besturing::Vet)
            .Aangevinkt(),
        Besturing("optDeel", S::Optie)
            .In("fraInstellen")
            .Op(240, 2400)
            .Maat(1815, 375)
            .Tekst("deeltafel")
            .Achtergrond(0x00C0FFFF)
            .Voorgrond(0x00C00000)
            .Letter(punten, Besturing::Vet),
    };
    if (paneel != Paneel::Gewoon) {
        rijen.push_back(Besturing("Label1", S::Label)
                            .In("fraInstellen")
                            .Op(240, 2880)
                            .Maat(1695, 330)
                            .Tekst("tegen de tijd")
                            .Voorgrond(0x000000C0)
                            .Letter(punten, Besturing::Vet)
                            .ZelfMaat());
        rijen.push_back(Besturing("chkTijd", S::Vinkje)
                            .In("fraInstellen")
                            .Op(240, paneel == Paneel::KlokSpel1 ? 3240 : 3360)
                            .Maat(2175, 375)
                            .Tekst("inschakelen")
                            .Achtergrond(0x00C0FFFF)
                            .Voorgrond(0x00C00000)
                            .Letter(punten, Besturing::Vet)
                            .Aangevinkt());
    }
    // The clock switch's look; its caption on two lines, as the panel is narrow.
    rijen.push_back(Besturing("chkOefenen", S::Vinkje)
                        .In("fraInstellen")
                        .Op(240, oefenY)
                        .Maat(2535, 720)
                        .Tekst("oefen wat je\nnog niet kent")
                        .Achtergrond(0x00C0FFFF)
                        .Voorgrond(0x00C00000)
                        .Letter(punten, Besturing::Vet));
    rijen.push_back(Besturing("cmdSluiten", S::Knop)
                        .In("fraInstellen")
                        .Op(sluitenX, sluitenY)
                        .Maat(1215, 555)
                        .Tekst("Sluiten")
                        .Achtergrond(0x0000FF00)
                        .Letter(15.75));
    return rijen;
}

void frmOefening::Bouw(std::vector<Besturing> tabel, Paneel paneel)
{
    for (Besturing& rij : InstellingenRijen(paneel))
        tabel.push_back(std::move(rij));
    Opmaak::PasToe(Vlak->Ontwerp(), tabel);

    fraInstellen = Vind<Kader>("fraInstellen");
    scrTafels = Vind<QScrollBar>("scrTafels");
    txtTafel = Vind<QLineEdit>("txtTafel");
    optMaal = Vind<QRadioButton>("optMaal");
    optDeel = Vind<QRadioButton>("optDeel");
    chkTijd = Vlak->findChild<QCheckBox*>(QStringLiteral("chkTijd"));
    chkOefenen = Vind<QCheckBox>("chkOefenen");
    cmdSluiten = Vind<QPushButton>("cmdSluiten");
    cmdStart = Vind<QPushButton>("cmdStart");
    lblVraag2 = Vind<Etiket>("lblVraag2");

    connect(scrTafels, &QScrollBar::valueChanged, this, &frmOefening::scrTafels_Change);
    connect(cmdSluiten, &QPushButton::clicked, this, &frmOefening::cmdSluiten_Click);
    connect(cmdStart, &QPushButton::clicked, this, &frmOefening::cmdStart_Click);
    if (chkTijd)
        connect(chkTijd, &QCheckBox::clicked, this, &frmOefening::chkTijd_Click);

    // The table can be chosen with the keys too; a click leaves the focus where it was.
    scrTafels->setFocusPolicy(Qt::TabFocus);
    scrTafels->installEventFilter(this);
    scrTafels->setAccessibleName(QStringLiteral("kies de tafel van"));
    txtTafel->setAccessibleName(QStringLiteral("de tafel van"));
    if (chkTijd)
        chkTijd->setAccessibleName(QStringLiteral("tegen de tijd inschakelen"));
    chkOefenen->setAccessibleName(QStringLiteral("oefen wat je nog niet kent"));
    // Only a child with a name has a record to practise from.
    if (!diensten.keuze.Beschikbaar()) {
        const QString waarom = QStringLiteral("Tik eerst je naam in op het menu.");
        chkOefenen->setEnabled(false);
        chkOefenen->setToolTip(waarom);
        chkOefenen->setAccessibleDescription(waarom);
    }

    // The eyes are a picture box: above the game's pictures and labels. The panel lies
    // above everything in its corner, "Starten" included.
    Picture1 = new Ogen(Vlak->Ontwerp());
    fraInstellen->raise();
}

void frmOefening::ZetOpeningsprent(const char* naam, const QString& bestand)
{
    Openingsprent = Vind<Beeld>(naam);
    OpeningsBestand = bestand;
    // A scene as opening picture continues to the edges of the window.
    Vlak->ZetUitloop(Openingsprent);
}

void frmOefening::KoppelKlok(Aftelling& klok, QLabel* lblTijd, QWidget* klokbeeld)
{
    klok.Koppel(lblTijd, klokbeeld);
    Antwoordklok = &klok;
}

void frmOefening::KlokVolgtSchakelaar()
{
    const bool aan = chkTijd->isChecked();
    Antwoordklok->Toon(aan);
    // A clock that runs keeps its second: started again at every tile click, a child who
    // clicked from tile to tile every half second would never lose one.
    if (aan && !Antwoordklok->Loopt())
        Antwoordklok->Aan();
}

void frmOefening::chkTijd_Click()
{
    if (Antwoordklok)
        Antwoordklok->Toon(chkTijd->isChecked());
}

void frmOefening::MaakMenu()
{
    mnuMenu = menuBar()->addMenu(QStringLiteral("Menu : ZORUDUZU gebruiken"));
    mnuMenu->setObjectName(QStringLiteral("mnuMenu"));
    auto voegToe = [this](const char* naam, const QString& tekst, void (frmOefening::*doel)()) {
        QAction* actie = mnuMenu->addAction(tekst);
        actie->setObjectName(QString::fromLatin1(naam));
        connect(actie, &QAction::triggered, this, doel);
        return actie;
    };
    auto lijn = [this](const char* naam) {
        mnuMenu->addSeparator()->setObjectName(QString::fromLatin1(naam));
    };
    mnuOpnieuw =
        voegToe("mnuOpnieuw", QStringLiteral("Opnieuw beginnen"), &frmOefening::mnuOpnieuw_Click);
    lijn("lijn1");
    mnuInstellen =
        voegToe("mnuInstellen", QStringLiteral("Instellingen"), &frmOefening::mnuInstellen_Click);
    mnuHelp = voegToe("mnuHelp", QStringLiteral("Hulp bij ZORUDUZU"), &frmOefening::mnuHelp_Click);
    lijn("lijn2");
    mnuMuziek =
        voegToe("mnuMuziek", QStringLiteral("Muziek aan / uit"), &frmOefening::mnuMuziek_Click);
    mnuMuziek2 =
        voegToe("mnuMuziek2", QStringLiteral("Andere muziek"), &frmOefening::mnuMuziek2_Click);
    lijn("lijjn3");
    mnuAfsluiten =
        voegToe("mnuAfsluiten", QStringLiteral("Afsluiten"), &frmOefening::mnuAfsluiten_Click);
}

void frmOefening::Herstel()
{
    // What was said of the last series, or on the menu, is over.
    LegStil();
    Picture1->Voorbereiden();
    Titel.Voorbereiden(windowTitle());
    LaadPlaatjes();
    if (Openingsprent)
        Openingsprent->setPixmap(Plaatjes::UitBeeld(OpeningsBestand));
    fraInstellen->hide();
    KlaarZetten();
    if (Openingsprent)
        Openingsprent->show();
    cmdStart->setEnabled(true);
    cmdStart->show();
    txtOperand = optMaal->isChecked() ? QStringLiteral("x") : QStringLiteral(":");
    Oefenen = chkOefenen->isChecked() && diensten.keuze.Beschikbaar();
    ScoreOpNul();
    lblVraag2->setText(txtTafel->text());
    TimersUit();
    cmdStart->setFocus();
}

void frmOefening::cmdStart_Click()
{
    if (Openingsprent)
        Openingsprent->hide();
    cmdStart->setEnabled(false);
    cmdStart->hide();
    ToonSpel();
    // Before the first question, which waits for it.
    const QString opdracht = Opdracht();
    if (!opdracht.isEmpty())
        ZegOpdracht(opdracht);
    Beginnen();
}

void frmOefening::cmdSluiten_Click()
{
    fraInstellen->hide();
    Herstel();
}

void frmOefening::scrTafels_Change()
{
    txtTafel->setText(QString::number(scrTafels->value()));
}

void frmOefening::mnuOpnieuw_Click()
{
    TimersUit();
    Herstel();
}

void frmOefening::mnuInstellen_Click()
{
    TimersUit();
    fraInstellen->show();
    scrTafels->setFocus();
}

void frmOefening::mnuHelp_Click()
{
    frmHelp::Open(SpelNummer, this);
}

void frmOefening::mnuMuziek_Click()
{
    diensten.muziek.MuziekAanUit();
}

void frmOefening::mnuMuziek2_Click()
{
    diensten.muziek.AndereMuziek();
}

void frmOefening::mnuAfsluiten_Click()
{
    LegStil();
    emit AfsluitenGekozen();
}

void frmOefening::tmrTitel_Timer()
{
    setWindowTitle(Titel.Stap());
}

bool frmOefening::ValideerAntwoord(QLineEdit* antwoord)
{
    return Antwoordcontrole::Valideer(this, diensten.meldingen, antwoord);
}

Antwoordrecord::Soort frmOefening::VraagSoort() const
{
    return txtOperand == QStringLiteral(":") ? Antwoordrecord::Soort::Deel
                                             : Antwoordrecord::Soort::Maal;
}

void frmOefening::ToonEinde(const QString& melding, const QString& titel)
{
    diensten.meldingen.Toon(
        this,
        melding + QStringLiteral("\n\nNog een keertje ? Kies in het Menu 'Opnieuw beginnen'."),
        titel, Meldingen::Icoon::Informatie);
}

void frmOefening::keyPressEvent(QKeyEvent* gebeurtenis)
{
    switch (gebeurtenis->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // "Sluiten" is the default button while the panel is shown. A held Enter answers once:
        // its repeats would run through the verdict to the next question.
        if (!fraInstellen->isHidden())
            cmdSluiten_Click();
        else if (!gebeurtenis->isAutoRepeat() && !DrukFocusknop())
            EnterGedrukt();
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        // With the focus nowhere (the pieces were paused, or Starten went), an arrow finds the
        // game's pieces.
        if (!FocusBruikbaar()) {
            for (Toetsengroep* groep : findChildren<Toetsengroep*>()) {
                if (groep->GeefFocus())
                    return;
            }
        }
        break;
    default:
        break;
    }
    QMainWindow::keyPressEvent(gebeurtenis);
}

bool frmOefening::eventFilter(QObject* object, QEvent* gebeurtenis)
{
    // A scroll bar takes Right and Up for less, as it scrolls a page; the table grows to the
    // right, where the bar's arrow makes it grow. The wheel stays as it is.
    if (object == scrTafels && gebeurtenis->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(gebeurtenis)->key()) {
        case Qt::Key_Right:
        case Qt::Key_Up:
            scrTafels->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            return true;
        case Qt::Key_Left:
        case Qt::Key_Down:
            scrTafels->triggerAction(QAbstractSlider::SliderSingleStepSub);
            return true;
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(object, gebeurtenis);
}

bool frmOefening::DrukFocusknop()
{
    auto* knop = qobject_cast<QPushButton*>(focusWidget());
    if (!knop || !knop->isVisible())
        return false;
    // A guarded button ("Volgende", game 1's "Juist ?") asks its guard, as a click would.
    const auto* wacht = knop->findChild<Knopwacht*>(QString(), Qt::FindDirectChildrenOnly);
    if (wacht ? wacht->Klaar() : knop->isEnabled())
        knop->click();
    return true;
}

bool frmOefening::FocusBruikbaar() const
{
    const QWidget* focus = focusWidget();
    return focus && focus != this && focus->isVisible() && focus->isEnabled();
}

void frmOefening::OpenMenu()
{
    menuBar()->setActiveAction(mnuMenu->menuAction());
    if (!mnuMenu->actions().isEmpty())
        mnuMenu->setActiveAction(mnuMenu->actions().constFirst());
}

void frmOefening::Meld(const QString& tekst)
{
    Aankondiging::Meld(this, tekst);
}

bool frmOefening::LeestVoor() const
{
    return diensten.voorlezer && diensten.voorlezer->Hoorbaar();
}

void frmOefening::ZegOpdracht(const QString& opdracht)
{
    if (LeestVoor())
        diensten.voorlezer->ZegOpdracht(opdracht);
}

void frmOefening::ZegOordeel(bool juist, const QString& erbij)
{
    if (LeestVoor())
        diensten.voorlezer->ZegOordeel(juist, erbij);
}

void frmOefening::ZegTekst(const QString& tekst, Voorleesregel::Soort soort)
{
    if (LeestVoor())
        diensten.voorlezer->Zeg(tekst, soort);
}

bool frmOefening::ZegVraag(const QString& som, std::function<void()> gehoord)
{
    if (!LeestVoor())
        return false;
    diensten.voorlezer->ZegVraag(som, this, [this, gehoord = std::move(gehoord)] {
        if (!Stilgelegd)
            gehoord();
    });
    return true;
}

void frmOefening::LegStil()
{
    if (!diensten.voorlezer)
        return;
    // A question silenced by the reset or the way out is not "heard": no clock starts for it.
    Stilgelegd = true;
    diensten.voorlezer->Zwijg();
    Stilgelegd = false;
}

Knopwacht* frmOefening::Bewaak(QAbstractButton* knop)
{
    return new Knopwacht(knop, diensten.tijd);
}

void frmOefening::closeEvent(QCloseEvent* gebeurtenis)
{
    // A close from the desktop (Alt+F4) is taken as "Afsluiten", so the menu comes back;
    // the shell then closes this screen itself.
    if (gebeurtenis->spontaneous()) {
        gebeurtenis->ignore();
        QMetaObject::invokeMethod(this, &frmOefening::mnuAfsluiten_Click, Qt::QueuedConnection);
        return;
    }
    QMainWindow::closeEvent(gebeurtenis);
}
