/*
 * Shows the maker's logo, contact details and the user agreement in a read-only text box, with one
 * button to agree. The button and a close from the desktop both run cmdSluit_Click, which emits
 * Akkoord at most once. Closing the window is left to whoever listens to Akkoord.
 */
#include "app/frmGebruik.h"

#include "app/KlavorinLogo.h"
#include "app/KnopOmloop.h"
#include "app/Productgegevens.h"
#include "basis/Achtergrondvlak.h"
#include "basis/Beeld.h"
#include "basis/EnterKnop.h"
#include "basis/Opmaak.h"

#include <QCloseEvent>
#include <QPushButton>

namespace
{

constexpr quint32 Grijs = 0x00E0E0E0;
constexpr quint32 Rood = 0x000000FF;
constexpr quint32 Blauw = 0x00FF0000;
constexpr quint32 Lichtgeel = 0x00C0FFFF;

std::vector<Besturing> Indeling()
{
    using S = Besturing::Soort;
    constexpr int Vet = Besturing::Vet;
    // Label6 and Label5 show the same e-mail address and website that the agreement's contact
    // paragraph names. The ampersand in the button's text makes "a" its Alt shortcut.
    return {
        Besturing("imgKlavorin", S::Afbeelding).Op(360, 240).Maat(3240, 2220),
        Besturing("lblEmail", S::Label)
            .Op(3840, 240)
            .Maat(1095, 375)
            .Tekst("E-mail : ")
            .Letter(12, Vet)
            .Voorgrond(Blauw),
        Besturing("Label6", S::Label)
            .Op(5760, 240)
            .Maat(3255, 375)
            .Tekst(Productgegevens::Email())
            .Letter(12, Vet)
            .Voorgrond(Blauw),
        Besturing("lblWebsite", S::Label)
            .Op(3840, 1680)
            .Maat(1455, 375)
            .Tekst("Website : ")
            .Letter(12, Vet)
            .Voorgrond(Blauw),
        Besturing("Label5", S::Label)
            .Op(5760, 1680)
            .Maat(3735, 375)
            .Tekst(Productgegevens::Website())
            .Letter(12, Vet)
            .Voorgrond(Blauw),
        Besturing("lblGebruik", S::Label)
            .Op(360, 2760)
            .Maat(4455, 495)
            .Tekst("GEBRUIKSOVEREENKOMST")
            .Letter(14.25, Vet | Besturing::Onderlijnd)
            .Voorgrond(Rood),
        Besturing("Text2", S::Tekstveld)
            .Op(360, 3360)
            .Maat(11535, 3735)
            .Tekst(frmGebruik::Overeenkomst())
            .AlleenLezen()
            .Achtergrond(Lichtgeel)
            .Letter(11),
        Besturing("cmdSluit", S::Knop)
            .Op(4680, 7440)
            .Maat(3375, 615)
            .Tekst("Ik heb de overeenkomst gelezen en ga &akkoord")
            .Letter(9.75, Vet),
    };
}

} // namespace

QString frmGebruik::Overeenkomst()
{
    const QString maker = Productgegevens::Maker();
    // The maker fills all three %1 markers; the multi-argument arg replaces %1, %2 and %3 in one
    // pass, so text inside one value is never taken for a marker.
    return QStringLiteral(
               "ZORUDUZU is een gratis oefenprogramma van %1 voor de maal- en deeltafels "
               "van 1 tot 10. Door het programma te gebruiken, ga je akkoord met de "
               "afspraken hieronder.\n"
               "\n"
               "1. Gebruik\n"
               "Scholen, leerkrachten, ouders en kinderen mogen ZORUDUZU gratis gebruiken, "
               "op zoveel computers als ze willen, in de klas en thuis.\n"
               "\n"
               "2. Doorgeven\n"
               "Je mag het programma kopiëren en doorgeven, op voorwaarde dat het volledig "
               "en ongewijzigd blijft en dat je er geen geld voor vraagt.\n"
               "\n"
               "3. Privacy\n"
               "Als een kind zijn voornaam intypt, bewaart ZORUDUZU die naam zoals het kind "
               "hem typte, met elk antwoord: de som, het antwoord, of het juist was, hoe "
               "lang het kind erover deed en in welk spel, en de uitslag van een "
               "tafeldiploma. Dat staat op deze computer, of op de server van de school "
               "als die is ingesteld. Alleen de leerkracht kan "
               "het zien, met een eigen wachtwoord. Het blijft bewaard tot de leerkracht "
               "het wist, of tot de bewaartermijn die de leerkracht kiest voorbij is. Een "
               "kind zonder naam speelt als gast en laat niets achter. Verder bewaart "
               "ZORUDUZU niets, en zonder server van de school gebruikt het geen "
               "internet.\n"
               "\n"
               "4. Geen garantie\n"
               "%1 heeft het programma met zorg gemaakt en getest, maar geeft geen "
               "garantie. %1 is niet aansprakelijk voor schade die door het gebruik zou "
               "ontstaan.\n"
               "\n"
               "5. Rechten\n"
               "De rechten op het programma, de tekeningen, de geluiden en de teksten "
               "blijven bij %1.\n"
               "\n"
               "6. Contact\n"
               "Heb je een vraag, een idee of vond je een fout? Schrijf ons op %2 of kijk "
               "op %3. We horen graag hoe jullie met ZORUDUZU oefenen!")
        .arg(maker, Productgegevens::Email(), Productgegevens::Website());
}

frmGebruik::frmGebruik(QWidget* ouder)
    : QMainWindow(ouder, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      Vlak(new Achtergrondvlak)
{
    setObjectName("frmGebruik");
    setWindowTitle("   " + Productgegevens::Maker() + " - " + Productgegevens::Slogan());
    Vlak->ZetKleur(Grijs);
    setCentralWidget(Vlak);
    Opmaak::PasToe(Vlak->Ontwerp(), Indeling());
    // The name must match the one given to the button in Indeling, since the control is found only
    // by that name.
    auto* sluit = Opmaak::Vind<QPushButton>(Vlak, "cmdSluit");
    KnopOmloop::Op(sluit);
    EnterKnop::Op(sluit);
    connect(sluit, &QPushButton::clicked, this, &frmGebruik::cmdSluit_Click);
    // The box gets the agreement's heading as its accessible name, so that a screen reader can
    // name it.
    Opmaak::Vind<QWidget>(Vlak, "Text2")->setAccessibleName(QStringLiteral("GEBRUIKSOVEREENKOMST"));
    // Comes after PasToe, because it finds the logo by its layout name.
    Form_Load();
}

void frmGebruik::Form_Load()
{
    auto* logo = Opmaak::Vind<Beeld>(Vlak, "imgKlavorin");
    // The widget's device pixel ratio is handed to the drawing, so the picture can be made at the
    // screen's density.
    logo->setPixmap(KlavorinLogo::Teken(logo->devicePixelRatioF()));
    logo->setAccessibleName(Productgegevens::Maker());
}

void frmGebruik::cmdSluit_Click()
{
    // Gesloten keeps Akkoord to one emission: the menu's answer closes this window, and its
    // closeEvent calls back here.
    if (Gesloten)
        return;
    Gesloten = true;
    emit Akkoord();
}

void frmGebruik::closeEvent(QCloseEvent* gebeurtenis)
{
    // Closed from the desktop: back to the menu, as with the button.
    cmdSluit_Click();
    gebeurtenis->accept();
}
