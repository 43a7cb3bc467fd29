/*
 * Builds the farewell window from a fixed layout, puts the child's name and the teacher's picture
 * in it, and starts a single-shot 3.5-second timer. Either that timer or a close from the desktop
 * runs Timer1_Timer, which emits Afgelopen at most once.
 */
#include "app/frmEinde.h"

#include "app/ZinnenPerRegel.h"
#include "basis/Achtergrondvlak.h"
#include "basis/Beeld.h"
#include "basis/Etiket.h"
#include "basis/Opmaak.h"
#include "basis/Plaatjes.h"

#include <QCloseEvent>

namespace
{

constexpr quint32 Perzik = 0x00C0E0FF;
constexpr quint32 Donkerblauw = 0x00800000;
constexpr quint32 Donkerrood = 0x000000C0;

// The runs of blanks push each phrase onto a line of its own in the label's box.
QString Afscheid()
{
    // Runs of 18, 16 and 10 blanks each become one line break, so the label shows four phrases:
    // "Vond je het de moeite waard ?", "Fijn zo !" and so on; the single blank before each mark
    // stays.
    return QStringLiteral("Vond je het de moeite waard ?") + QString(18, ' ') +
           QStringLiteral("Fijn zo !") + QString(16, ' ') +
           QStringLiteral("Bedankt voor je moeite en ...") + QString(10, ' ') +
           QStringLiteral("tot een volgende keer !");
}

std::vector<Besturing> Indeling()
{
    using S = Besturing::Soort;
    constexpr int Vet = Besturing::Vet;
    return {
        Besturing("imgGalgje", S::Afbeelding).Op(3120, 0).Maat(6375, 6015),
        Besturing("Label2", S::Label)
            .Op(3960, 6120)
            .Maat(1455, 495)
            .Tekst("Bedankt,")
            .Letter(15.75, Vet)
            .Voorgrond(Donkerblauw),
        Besturing("lblNaam", S::Label)
            .Op(5520, 6000)
            .Maat(1680, 510)
            .ZelfMaat()
            .Letter(21.75, Vet)
            .Voorgrond(Donkerrood),
        Besturing("Label1", S::Label)
            .Op(3960, 6600)
            .Maat(4815, 1455)
            .Tekst(Afscheid())
            .Terugloop()
            .Letter(15.75, Vet)
            .Voorgrond(Donkerblauw),
    };
}

} // namespace

frmEinde::frmEinde(const QString& naam, QWidget* ouder)
    : QMainWindow(ouder, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      Vlak(new Achtergrondvlak)
{
    setObjectName("frmEinde");
    setWindowTitle("   ZORUDUZU");
    Vlak->ZetKleur(Perzik);
    Vlak->ZetVerloop(true);
    setCentralWidget(Vlak);
    Opmaak::PasToe(Vlak->Ontwerp(), Indeling());
    // Form_Load runs after PasToe, because it finds the controls by the names the layout gave
    // them.
    Form_Load(naam);
}

void frmEinde::Form_Load(const QString& naam)
{
    auto* leraar = Opmaak::Vind<Beeld>(Vlak, "imgGalgje");
    leraar->setPixmap(Plaatjes::UitBeeld("leraar.gif"));
    leraar->setAccessibleName("de leraar");
    Opmaak::Vind<Etiket>(Vlak, "lblNaam")->setText(naam);
    ZinnenPerRegel::Op(Opmaak::Vind<Etiket>(Vlak, "Label1"));
    Timer1.setInterval(3500);
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, &frmEinde::Timer1_Timer);
    Timer1.start();
}

void frmEinde::Timer1_Timer()
{
    // Klaar guards against a second Afgelopen: the program's end closes every visible window, this
    // one too, which calls back here through closeEvent.
    if (Klaar)
        return;
    Klaar = true;
    Timer1.stop();
    emit Afgelopen();
}

void frmEinde::closeEvent(QCloseEvent* gebeurtenis)
{
    // Closed from the desktop: the farewell was the last step anyway, so end now.
    Timer1_Timer();
    gebeurtenis->accept();
}
