#include "games/spel6/frmPlommel6.h"

#include "exercise/Spelrijen.h"

#include "basis/Beeld.h"
#include "basis/Etiket.h"
#include "basis/Handwijzer.h"
#include "basis/Kleuren.h"
#include "basis/Toetsengroep.h"
#include "basis/Toeval.h"
#include "exercise/Kaartregels.h"
#include "exercise/Tijdbron.h"
#include "games/spel6/Sleepplek.h"

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>
#include <algorithm>

namespace
{

constexpr int AantalKaarten = 10;
constexpr int LinksGeel = 9480;
constexpr int BreedteGeel = 2100;
constexpr quint32 Geel = 0x0000FFFF;
constexpr int LinksGroen = 8550;
constexpr int BreedteGroen = 3060;
constexpr quint32 Groen = 0x0000FF00;
// The border of the answer card under a drag, in pixels; a card's own border is one.
constexpr int DoelRand = 4;

const QString Kaartsoort = QStringLiteral("application/x-zoruduzu-vraagkaart");

int LinksBlauw(int j)
{
    if (j == 5)
        return 240;
    return j >= 1 && j <= 4 ? 300 : 270;
}

std::vector<Besturing> Opmaaktabel()
{
    using S = Besturing::Soort;
    constexpr int Vet = Besturing::Vet;
    std::vector<Besturing> tabel{
        Besturing("img01", S::Afbeelding).Op(0, 0).Maat(11775, 8055),
        Spelrijen::Starten(),
        Besturing("lblVraag4", S::Label)
            .Op(3960, 1560)
            .Maat(2280, 480)
            .Midden()
            .ZelfMaat()
            .Tekst("de tafel van")
            .Voorgrond(0x00C00000)
            .Letter(20.25, Vet)
            .Verborgen(),
        Besturing("lblVraag2", S::Label)
            .Op(6360, 1320)
            .Maat(780, 720)
            .ZelfMaat()
            .Voorgrond(0x000000C0)
            .Letter(36, Vet)
            .Verborgen(),
        Besturing("lblInfo", S::Label)
            .Op(3000, 2400)
            .Maat(5280, 1080)
            .Terugloop()
            .Tekst("sleep de opgave (BLAUW) naar de oplossing (GEEL)")
            .Voorgrond(0x000000C0)
            .Letter(20.25, Vet)
            .Verborgen(),
        Besturing("imgControle", S::Afbeelding).Op(4440, 3720).Maat(2535, 2415).Verborgen(),
        Spelrijen::JeScore("lblScore5", 2880, 6840),
        Besturing("lblScore2", S::Label)
            .Op(2685, 7320)
            .Maat(675, 555)
            .Rechts()
            .ZelfMaat()
            .Voorgrond(0x000000C0)
            .Letter(24, Vet)
            .Verborgen(),
        Besturing("lblScore6", S::Label)
            .Op(3480, 7320)
            .Maat(2145, 555)
            .Rechts()
            .ZelfMaat()
            .Tekst("punten in")
            .Voorgrond(0x000000C0)
            .Letter(24, Vet)
            .Verborgen(),
        Besturing("lblAantalOefeningen", S::Label)
            .Op(5760, 7320)
            .Maat(2430, 555)
            .ZelfMaat()
            .Voorgrond(0x000000C0)
            .Letter(24, Vet)
            .Verborgen(),
    };
    for (int j = 0; j < AantalKaarten; ++j)
        tabel.push_back(Besturing(Besturing::Reeks("lblKaart1", j), S::Label)
                            .Op(LinksBlauw(j), 840 + 720 * j)
                            .Maat(2475, 615)
                            .Midden()
                            .Achtergrond(0x00FF0000)
                            .Voorgrond(0x0000FFFF)
                            .Ondoorzichtig()
                            .VasteRand()
                            .Letter(24, Vet)
                            .Verborgen()
                            .Uitgeschakeld());
    for (int j = 0; j < AantalKaarten; ++j)
        tabel.push_back(Besturing(Besturing::Reeks("lblKaart2", j), S::Label)
                            .Op(LinksGeel, 840 + 720 * j)
                            .Maat(BreedteGeel, 615)
                            .Midden()
                            .Achtergrond(Geel)
                            .Voorgrond(0x00C00000)
                            .Ondoorzichtig()
                            .VasteRand()
                            .Letter(24, Vet)
                            .Verborgen()
                            .Uitgeschakeld());
    tabel.push_back(Besturing("curHand", S::Afbeelding).Op(9240, 9360).Maat(480, 480));
    return tabel;
}

} // namespace

// The key groups go first: while QWidget's destructor takes the pieces down they still send
// focus and hide events, and the answers to them read this screen's state, gone by then.
frmPlommel6::~frmPlommel6()
{
    // Likewise the program's focus changes, which QWidget's destructor causes.
    disconnect(qApp, nullptr, this, nullptr);
    delete Vragen;
    delete Antwoorden;
}

frmPlommel6::frmPlommel6(const Diensten& d, QWidget* ouder) : frmKaartspel(6, d, true, ouder)
{
    Bouw(Opmaaktabel(), Paneel::Gewoon);
    ZetOpeningsprent("img01", QStringLiteral("kasteel4.jpg"));
    lblKaart1 = VindReeks<Etiket>("lblKaart1", AantalKaarten);
    lblKaart2 = VindReeks<Etiket>("lblKaart2", AantalKaarten);
    auto* hand = Vind<Beeld>("curHand");
    hand->setPixmap(Handwijzer::Teken(hand->devicePixelRatioF()));
    Sleepkaart = new Beeld(hand->parentWidget());
    Sleepkaart->setObjectName(QStringLiteral("Sleepkaart"));
    Sleepkaart->setAttribute(Qt::WA_TransparentForMouseEvents);
    Sleepkaart->hide();
    Wijzer = [] { return QCursor::pos(); };
    tmrSlepen.setInterval(16);
    connect(&tmrSlepen, &QTimer::timeout, this, &frmPlommel6::tmrSlepen_Timer);
    for (int j = 0; j < AantalKaarten; ++j) {
        connect(lblKaart1[j], &Etiket::MuisNeer, this, [this, j] { lblKaart1_MouseDown(j); });
        lblKaart2[j]->setAcceptDrops(true);
        lblKaart2[j]->installEventFilter(this);
    }
    Vragen = new Toetsengroep(QStringLiteral("Vraagkaarten"),
                              std::vector<QWidget*>(lblKaart1.begin(), lblKaart1.end()), this);
    connect(Vragen, &Toetsengroep::Gekozen, this, &frmPlommel6::Oppakken);
    // The answer cards take the focus only while a card is held.
    Antwoorden = new Toetsengroep(QStringLiteral("Antwoordkaarten"),
                                  std::vector<QWidget*>(lblKaart2.begin(), lblKaart2.end()), this);
    Antwoorden->ZetBereikbaar([this](int) { return OpgepaktIndex >= 0; });
    connect(Antwoorden, &Toetsengroep::Gekozen, this, &frmPlommel6::Neerleggen);
    connect(Antwoorden, &Toetsengroep::Gefocust, this, [this](int j) {
        if (OpgepaktIndex < 0)
            return;
        if (Doel >= 0)
            ToonDoel(Doel, false);
        Doel = j;
        ToonDoel(j, true);
        lblKaart2_DragOver(j);
    });
    // A held card whose drag the focus leaves (Tab, a click elsewhere) goes back unjudged.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* nieuw) {
        if (OpgepaktIndex >= 0 && Antwoorden->Index(nieuw) < 0)
            LegTerug();
    });
    Herstel();
}

void frmPlommel6::ZetSleper(Sleper sleper)
{
    Slepen = std::move(sleper);
}

QMimeData* frmPlommel6::Sleepgegevens()
{
    auto* gegevens = new QMimeData;
    gegevens->setData(Kaartsoort, QByteArray());
    return gegevens;
}

frmPlommel6::Sleepbeeld frmPlommel6::MaakSleepbeeld(Etiket* kaart, QPoint gegrepen)
{
    // The card as it lies, at the screen's own fineness: it reads as plainly in the child's hand
    // as at rest. Where it stands, Sleepplek decides: never over an answer card's text.
    return Sleepbeeld{kaart->grab(), gegrepen};
}

void frmPlommel6::ToonOpgetild(Etiket* kaart)
{
    // An empty, pale place: the card is in the child's hand.
    QPalette palet = kaart->palette();
    const QColor leeg(205, 205, 255);
    palet.setColor(QPalette::Window, leeg);
    palet.setColor(QPalette::WindowText, leeg);
    kaart->setPalette(palet);
}

void frmPlommel6::EindeSlepen()
{
    tmrSlepen.stop();
    Sleepkaart->hide();
    SleepDoel = -1;
    if (Opgetild) {
        Opgetild->setPalette(RustPalet);
        Opgetild = nullptr;
    }
}

void frmPlommel6::SleepMetQt(Etiket* kaart)
{
    // The card stays in its place; the screen draws its picture under the pointer, so the
    // platform's picture is a single clear pixel (without one Qt would show its own).
    QPixmap leeg(1, 1);
    leeg.fill(Qt::transparent);
    auto* slepen = new QDrag(kaart);
    slepen->setMimeData(Sleepgegevens());
    slepen->setPixmap(leeg);
    slepen->setHotSpot(QPoint());
    slepen->exec(Qt::MoveAction);
}

void frmPlommel6::tmrSlepen_Timer()
{
    QWidget* vlak = Sleepkaart->parentWidget();
    const QRect bijWijzer(vlak->mapFromGlobal(Wijzer ? Wijzer() : QPoint()) - Grijppunt,
                          Sleepkaart->size());
    std::vector<QRect> antwoorden;
    int doel = -1;
    for (int j = 0; j < AantalKaarten; ++j) {
        if (lblKaart2[j]->isHidden())
            continue;
        if (j == SleepDoel)
            doel = int(antwoorden.size());
        antwoorden.push_back(lblKaart2[j]->geometry());
    }
    Sleepkaart->move(Sleepplek::Plaats(bijWijzer, antwoorden, doel));
}

void frmPlommel6::KaartenWeg()
{
    for (int j = 0; j < AantalKaarten; ++j) {
        for (Etiket* kaart : {lblKaart1[j], lblKaart2[j]}) {
            kaart->hide();
            kaart->setEnabled(false);
        }
    }
}

void frmPlommel6::KlaarZetten()
{
    if (OpgepaktIndex >= 0)
        LegTerug();
    frmKaartspel::KlaarZetten();
    for (int j = 0; j < AantalKaarten; ++j) {
        ZetAntwoordkaart(lblKaart2[j], LinksGeel, BreedteGeel, Geel);
        ToonDoel(j, false);
    }
    txtKeuze.clear();
    txtKeuze2.clear();
    txtIndex1.clear();
    txtIndex2.clear();
}

void frmPlommel6::ScoreOpNul()
{
    frmKaartspel::ScoreOpNul();
    const Kaartregels::Scoreregel regel = Kaartregels::Score(0, 0);
    lblScore6->setText(regel.puntwoord);
    lblAantalOefeningen->setText(regel.beurten);
}

void frmPlommel6::Beginnen()
{
    MaakKaarten();
    LegKaarten();
    const QCursor hand = Handwijzer::Wijzer(devicePixelRatioF());
    for (int j = 0; j < AantalKaarten; ++j) {
        for (Etiket* kaart : {lblKaart1[j], lblKaart2[j]}) {
            kaart->show();
            kaart->setEnabled(true);
        }
        lblKaart1[j]->setCursor(hand);
    }
    VorigeZet = diensten.tijd.Nu();
    Vragen->GeefFocus();
    Meld(lblInfo->text());
}

void frmPlommel6::MaakKaarten()
{
    // Nothing here is drawn: every game holds the ten multipliers of the table.
    diensten.toeval.Herzaai();
    LeesTafelEnSoort();
    const bool maal = Bewerking == Antwoordrecord::Soort::Maal;
    for (int i = 0; i < AantalKaarten; ++i) {
        const Kaartregels::Paar paar = Kaartregels::MaakPaar(maal, Tafel, i + 1, txtOperand);
        txtKaart1[i] = paar.vraag;
        txtKaart2[i] = paar.antwoord;
    }
}

void frmPlommel6::LegKaarten()
{
    const Kaartregels::Schikking& schikking = KiesSchikking(Kaartregels::SchikkingenSlepen());
    for (int j = 0; j < AantalKaarten; ++j) {
        lblKaart1[j]->setText(txtKaart1[schikking.eerste[j]]);
        Tag1[j] = txtKaart2[schikking.eerste[j]];
        Waarde2[j] = txtKaart2[schikking.tweede[j]];
        lblKaart2[j]->setText(Waarde2[j]);
    }
}

void frmPlommel6::lblKaart1_MouseDown(int index)
{
    if (OpgepaktIndex >= 0)
        LegTerug();
    // The platform's drag runs until the drop, so what the drop needs is written first.
    BeginSlepen(index);
    Etiket* kaart = lblKaart1[index];
    const Sleepbeeld sleep =
        MaakSleepbeeld(kaart, kaart->mapFromGlobal(Wijzer ? Wijzer() : QPoint()));
    Grijppunt = sleep.grijppunt;
    Sleepkaart->setPixmap(sleep.beeld);
    Sleepkaart->resize(kaart->size());
    SleepDoel = -1;
    RustPalet = kaart->palette();
    Opgetild = kaart;
    ToonOpgetild(kaart);
    tmrSlepen_Timer();
    Sleepkaart->show();
    Sleepkaart->raise();
    tmrSlepen.start();
    Slepen(kaart);
    // Dropped or not, nothing of the drag stays.
    EindeSlepen();
}

void frmPlommel6::BeginSlepen(int index)
{
    WisTeken();
    txtKeuze = Tag1[index];
    txtIndex1 = QString::number(index);
    // The question in hand, read aloud by mouse and by keys alike.
    ZegTekst(Kaartregels::Vraag(lblKaart1[index]->text()), Voorleesregel::Soort::Vraag);
}

void frmPlommel6::Oppakken(int index)
{
    BeginSlepen(index);
    OpgepaktIndex = index;
    // The card held shows its thick border until it is dropped or put back.
    lblKaart1[index]->setLineWidth(DoelRand);
    Antwoorden->Herzie();
    // The answer card on the held card's row, or the nearest one there is.
    if (Antwoorden->Bereikbaar(index))
        Antwoorden->Focus(index);
    else
        Antwoorden->GeefFocus();
    Meld(QStringLiteral("opgepakt: ") + lblKaart1[index]->text());
}

int frmPlommel6::LaatLos()
{
    const int vraag = OpgepaktIndex;
    if (vraag < 0)
        return -1;
    OpgepaktIndex = -1;
    lblKaart1[vraag]->setLineWidth(1);
    if (Doel >= 0)
        ToonDoel(Doel, false);
    Doel = -1;
    return vraag;
}

void frmPlommel6::Neerleggen(int index)
{
    const int vraag = LaatLos();
    if (vraag < 0)
        return;
    // The card dropped on is the one the drag is over, as with the mouse.
    lblKaart2_DragOver(index);
    // Told before the drop, while the card dropped on has the focus: the last right drop ends
    // the game with its box.
    const bool juist = Past();
    MeldOordeel(juist, lblKaart1[vraag]->text() + QLatin1Char(' ') + txtKeuze2,
                Score + (juist ? 1 : 0), AantalBeurten + 1);
    lblKaart2_DragDrop(index);
    Antwoorden->Herzie();
    // Back to the question cards: the one just tried, or after a right drop the nearest.
    Vragen->GeefFocus();
}

void frmPlommel6::LegTerug()
{
    const int vraag = LaatLos();
    if (vraag < 0)
        return;
    Antwoorden->Herzie();
}

void frmPlommel6::keyPressEvent(QKeyEvent* gebeurtenis)
{
    if (gebeurtenis->key() == Qt::Key_Escape && OpgepaktIndex >= 0) {
        const int vraag = OpgepaktIndex;
        LegTerug();
        Vragen->Focus(vraag);
        Meld(QStringLiteral("teruggelegd: ") + lblKaart1[vraag]->text());
        return;
    }
    frmKaartspel::keyPressEvent(gebeurtenis);
}

void frmPlommel6::lblKaart2_DragOver(int index)
{
    txtKeuze2 = lblKaart2[index]->text();
    txtIndex2 = QString::number(index);
}

void frmPlommel6::lblKaart2_DragDrop(int index)
{
    // The card under the drop is the one the drag was last over.
    Q_UNUSED(index);
    ControleerAntwoord();
}

void frmPlommel6::ControleerAntwoord()
{
    const bool juist = Past();
    if (juist) {
        Etiket* vraag = lblKaart1[txtIndex1.toInt()];
        Etiket* antwoord = lblKaart2[txtIndex2.toInt()];
        vraag->hide();
        ZetAntwoordkaart(antwoord, LinksGroen, BreedteGroen, Groen);
        antwoord->setText(vraag->text() + QLatin1Char(' ') + antwoord->text());
    }
    Beoordeel(juist, 1, juist ? lblKaart2[txtIndex2.toInt()]->text() : QString());
    // Only a card of this screen can be handed on: a drag that began elsewhere carries none.
    // The answer is the number the child chose: a green card's caption holds the whole sum.
    if (!txtIndex1.isEmpty()) {
        const int kaart = txtIndex1.toInt();
        const int getal = Kaartregels::SchikkingenSlepen()[Schikking].eerste[kaart] + 1;
        const QString gekozen = Waarde2[std::size_t(txtIndex2.toInt())];
        Noteer(getal, lblKaart1[kaart]->text(), txtKeuze, gekozen, juist, VorigeZet);
    }
    VorigeZet = diensten.tijd.Nu();
    TelBeurt();
    txtKeuze.clear();
    txtKeuze2.clear();
    txtIndex1.clear();
    txtIndex2.clear();
    EindeAlsAllesGevonden();
}

bool frmPlommel6::Past() const
{
    // A green card holds the whole sum, so a drop on it never matches.
    return txtKeuze == txtKeuze2;
}

void frmPlommel6::ZetAntwoordkaart(Etiket* kaart, int links, int breedte, quint32 kleur)
{
    kaart->setGeometry(Kleuren::NaarPixels(links), kaart->y(), Kleuren::NaarPixels(breedte),
                       kaart->height());
    QPalette palet = kaart->palette();
    palet.setColor(QPalette::Window, Kleuren::Kleur(kleur));
    kaart->setPalette(palet);
}

void frmPlommel6::ToonDoel(int j, bool aan)
{
    lblKaart2[j]->setLineWidth(aan ? DoelRand : 1);
}

bool frmPlommel6::eventFilter(QObject* object, QEvent* gebeurtenis)
{
    const auto gevonden = std::find(lblKaart2.begin(), lblKaart2.end(), object);
    if (gevonden == lblKaart2.end())
        return frmKaartspel::eventFilter(object, gebeurtenis);
    const int index = static_cast<int>(gevonden - lblKaart2.begin());
    switch (gebeurtenis->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* slepen = static_cast<QDragMoveEvent*>(gebeurtenis);
        if (!slepen->mimeData()->hasFormat(Kaartsoort))
            return false;
        slepen->acceptProposedAction();
        ToonDoel(index, true);
        lblKaart2_DragOver(index);
        if (tmrSlepen.isActive()) {
            SleepDoel = index;
            tmrSlepen_Timer();
        }
        return true;
    }
    case QEvent::DragLeave:
        ToonDoel(index, false);
        lblKaart2_DragOver(index);
        if (SleepDoel == index) {
            SleepDoel = -1;
            if (tmrSlepen.isActive())
                tmrSlepen_Timer();
        }
        return true;
    case QEvent::Drop: {
        auto* neer = static_cast<QDropEvent*>(gebeurtenis);
        ToonDoel(index, false);
        if (!neer->mimeData()->hasFormat(Kaartsoort))
            return false;
        neer->acceptProposedAction();
        // Before the verdict: the last right drop opens the box that ends the game.
        EindeSlepen();
        lblKaart2_DragDrop(index);
        return true;
    }
    default:
        return frmKaartspel::eventFilter(object, gebeurtenis);
    }
}
