/*
 * Shows one child's progress and the choice for mixed practice. The constructor builds the
 * controls from Indeling, looks them up, wires the options, boxes and buttons, presets the choice
 * from the stored diploma test setting, then fills the lists with Vernieuw. Vernieuw runs the
 * child's answers through Tafelsterren to get stars and a badge per table and kind, and lists the
 * diplomas passed. GekozenTafels, Maal and Deel read the choice back. ZetKnoppen reruns on each
 * change and enables "Oefen door elkaar" only when at least one table and one kind are picked. The
 * other buttons and Escape only emit signals for the caller.
 */
#include "diploma/frmMijnTafels.h"

#include "basis/Achtergrondvlak.h"
#include "basis/Besturing.h"
#include "basis/EnterKnop.h"
#include "basis/Etiket.h"
#include "basis/Kleuren.h"
#include "basis/Opmaak.h"
#include "diploma/Tafelgegevens.h"
#include "diploma/Tafelsterren.h"
#include "diploma/Tafelvenster.h"

#include <QCheckBox>
#include <QDateTime>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace
{

constexpr quint32 Perzik = 0x00C0E0FF;
constexpr quint32 Lichtgeel = 0x00C0FFFF;
constexpr quint32 Rood = 0x000000FF;
constexpr quint32 Donkerblauw = 0x00C00000;

std::vector<Besturing> Indeling()
{
    using S = Besturing::Soort;
    constexpr int Vet = Besturing::Vet;
    std::vector<Besturing> tabel{
        Besturing("lblTitel", S::Label)
            .Op(360, 240)
            .Maat(12000, 600)
            .Voorgrond(Rood)
            .Letter(21.75, Vet | Besturing::Onderlijnd),
        Besturing("lstTafels", S::Lijst).Op(360, 960).Maat(6840, 6480).Letter(11),
        Besturing("lblRegel", S::Label)
            .Op(360, 7560)
            .Maat(6840, 1080)
            .Terugloop()
            .Voorgrond(0x00000000)
            .Letter(9),
        Besturing("lblDiplomas", S::Label)
            .Op(7560, 960)
            .Maat(4800, 420)
            .Tekst("Mijn diploma's :")
            .Voorgrond(Rood)
            .Letter(14, Vet),
        Besturing("lstDiplomas", S::Lijst).Op(7560, 1440).Maat(4800, 1800).Letter(10),
        Besturing("fraOefenen", S::Kader)
            .Op(7560, 3480)
            .Maat(4800, 3000)
            .Tekst("Door elkaar oefenen :")
            .Achtergrond(Lichtgeel)
            .Voorgrond(Donkerblauw)
            .Letter(12, Vet),
        Besturing("optKlein", S::Optie)
            .In("fraOefenen")
            .Op(240, 360)
            .Maat(4400, 330)
            .Tekst("kleine tafels (1 tot 5 en 10)")
            .Achtergrond(Lichtgeel)
            .Letter(11)
            .Aangevinkt(),
        Besturing("optAlle", S::Optie)
            .In("fraOefenen")
            .Op(240, 720)
            .Maat(4400, 330)
            .Tekst("alle tafels")
            .Achtergrond(Lichtgeel)
            .Letter(11),
        Besturing("optZelf", S::Optie)
            .In("fraOefenen")
            .Op(240, 1080)
            .Maat(4400, 330)
            .Tekst("zelf kiezen :")
            .Achtergrond(Lichtgeel)
            .Letter(11),
    };
    // The ten table boxes sit in two rows of five. Table 7 gives column (7-1)%5 = 1, so x 1320,
    // and row (7-1)/5 = 1, so y 1800. They start disabled; optTafels_Click enables them only for
    // "zelf kiezen".
    for (int tafel = 1; tafel <= 10; ++tafel)
        tabel.push_back(Besturing(Besturing::Reeks("chkTafel", tafel), S::Vinkje)
                            .In("fraOefenen")
                            .Op(480 + ((tafel - 1) % 5) * 840, 1440 + ((tafel - 1) / 5) * 360)
                            .Maat(800, 330)
                            .Tekst(QString::number(tafel))
                            .Achtergrond(Lichtgeel)
                            .Letter(11)
                            .Uitgeschakeld());
    const std::vector<Besturing> rest{
        Besturing("chkMaal", S::Vinkje)
            .In("fraOefenen")
            .Op(240, 2280)
            .Maat(2000, 330)
            .Tekst("maal")
            .Achtergrond(Lichtgeel)
            .Letter(11)
            .Aangevinkt(),
        Besturing("chkDeel", S::Vinkje)
            .In("fraOefenen")
            .Op(2400, 2280)
            .Maat(2000, 330)
            .Tekst("delen")
            .Achtergrond(Lichtgeel)
            .Letter(11),
        Besturing("cmdDoorElkaar", S::Knop)
            .Op(7560, 6720)
            .Maat(2280, 600)
            .Tekst("Oefen door elkaar")
            .Letter(11, Vet),
        Besturing("cmdDiploma", S::Knop)
            .Op(10080, 6720)
            .Maat(2280, 600)
            .Tekst("Tafeldiploma")
            .Letter(11, Vet),
        Besturing("cmdTerug", S::Knop)
            .Op(7560, 7560)
            .Maat(4800, 480)
            .Tekst("Terug naar het menu")
            .Letter(10),
    };
    // The remaining controls go after the table boxes, in the order they are listed.
    tabel.insert(tabel.end(), rest.begin(), rest.end());
    return tabel;
}

// The badge's colour in the list.
QColor Badgekleur(Tafelsterren::Badge badge)
{
    switch (badge) {
    case Tafelsterren::Badge::Brons:
        return QColor(0xE0, 0xA8, 0x70);
    case Tafelsterren::Badge::Zilver:
        return QColor(0xD8, 0xD8, 0xE0);
    case Tafelsterren::Badge::Goud:
        return QColor(0xFF, 0xD7, 0x40);
    case Tafelsterren::Badge::Geen:
        break;
    }
    return QColor();
}

} // namespace

// Gegevens is a reference member, so the caller's Tafelgegevens must outlive this window.
frmMijnTafels::frmMijnTafels(const QString& naam, Tafelgegevens& gegevens, QWidget* ouder)
    : QMainWindow(ouder, Qt::Window), Kind(naam), Gegevens(gegevens), Vlak(new Achtergrondvlak)
{
    Tafelvenster::Richt(*this, Vlak, "frmMijnTafels", QStringLiteral("Mijn tafels"), Perzik,
                        Indeling());

    auto* titel = Opmaak::Vind<Etiket>(Vlak, "lblTitel");
    // Plain text, so a name containing markup shows exactly as typed.
    titel->setTextFormat(Qt::PlainText);
    titel->setText(QStringLiteral("Mijn tafels : ") + naam.trimmed());
    Opmaak::Vind<Etiket>(Vlak, "lblRegel")
        ->setText(QStringLiteral(
            "Een ster: je tikte de som de laatste twee keer juist in, telkens binnen 3 seconden. "
            "Brons: elke som van de tafel was al eens juist. Zilver: alle tien juist in één "
            "reeks door elkaar. Goud: alle tien sterren."));
    lstTafels = Opmaak::Vind<QTreeWidget>(Vlak, "lstTafels");
    lstTafels->setColumnCount(3);
    lstTafels->setHeaderLabels(
        {QStringLiteral("tafel"), QStringLiteral("sterren"), QStringLiteral("medaille")});
    lstTafels->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    lstTafels->setAccessibleName(QStringLiteral("mijn sterren per tafel"));
    lstDiplomas = Opmaak::Vind<QTreeWidget>(Vlak, "lstDiplomas");
    lstDiplomas->setColumnCount(2);
    lstDiplomas->setHeaderLabels({QStringLiteral("datum"), QStringLiteral("diploma")});
    lstDiplomas->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    lstDiplomas->setAccessibleName(QStringLiteral("mijn diploma's"));

    optKlein = Opmaak::Vind<QRadioButton>(Vlak, "optKlein");
    optAlle = Opmaak::Vind<QRadioButton>(Vlak, "optAlle");
    optZelf = Opmaak::Vind<QRadioButton>(Vlak, "optZelf");
    // The boxes are appended in table order, so chkTafel[i] is table i+1. GekozenTafels and the
    // preset below both rely on this.
    for (int tafel = 1; tafel <= 10; ++tafel) {
        auto* vinkje = Opmaak::Vind<QCheckBox>(Vlak, Besturing::Reeks("chkTafel", tafel));
        vinkje->setAccessibleName(QStringLiteral("tafel van %1").arg(tafel));
        connect(vinkje, &QCheckBox::toggled, this, &frmMijnTafels::ZetKnoppen);
        chkTafel.append(vinkje);
    }
    chkMaal = Opmaak::Vind<QCheckBox>(Vlak, "chkMaal");
    chkDeel = Opmaak::Vind<QCheckBox>(Vlak, "chkDeel");
    cmdDoorElkaar = Opmaak::Vind<QPushButton>(Vlak, "cmdDoorElkaar");
    cmdDiploma = Opmaak::Vind<QPushButton>(Vlak, "cmdDiploma");
    cmdTerug = Opmaak::Vind<QPushButton>(Vlak, "cmdTerug");
    // toggled fires for both the option switched off and the one switched on, so optTafels_Click
    // runs twice per change. It only recomputes enabled states, so both runs give the same result.
    for (QRadioButton* optie : {optKlein, optAlle, optZelf})
        connect(optie, &QRadioButton::toggled, this, &frmMijnTafels::optTafels_Click);
    for (QCheckBox* soort : {chkMaal, chkDeel})
        connect(soort, &QCheckBox::toggled, this, &frmMijnTafels::ZetKnoppen);
    connect(cmdDoorElkaar, &QPushButton::clicked, this, &frmMijnTafels::cmdDoorElkaar_Click);
    connect(cmdDiploma, &QPushButton::clicked, this, &frmMijnTafels::cmdDiploma_Click);
    connect(cmdTerug, &QPushButton::clicked, this, &frmMijnTafels::cmdTerug_Click);
    for (QPushButton* knop : {cmdDoorElkaar, cmdDiploma, cmdTerug})
        EnterKnop::Op(knop);

    // Tab: the two lists, the choice of tables, then the buttons.
    QList<QWidget*> volgorde{lstTafels, lstDiplomas, optKlein, optAlle, optZelf};
    for (QCheckBox* vinkje : chkTafel)
        volgorde << vinkje;
    volgorde << chkMaal << chkDeel << cmdDoorElkaar << cmdDiploma << cmdTerug;
    // Each widget is chained to the one before it, giving one Tab path through the whole list.
    for (int i = 1; i < volgorde.size(); ++i)
        setTabOrder(volgorde[i - 1], volgorde[i]);

    // The teacher's choice for the class, the tables of the diploma test, stands ticked.
    const Diplomainstelling toets = Gegevens.Toetsinstelling().Geordend();
    // QVector equality compares element by element in order, so only the exact lists KleineTafels
    // and AlleTafels match. Any other set falls to "zelf kiezen".
    const bool klein = toets.Tafels == Diplomainstelling::KleineTafels();
    const bool alle = toets.Tafels == Diplomainstelling::AlleTafels();
    (klein ? optKlein : alle ? optAlle : optZelf)->setChecked(true);
    // For example, tables 2, 5 and 7 select "zelf kiezen" with those three boxes ticked. For the
    // small or all tables every box is cleared.
    for (int i = 0; i < chkTafel.size(); ++i)
        chkTafel[i]->setChecked(!klein && !alle && toets.Tafels.contains(i + 1));
    chkMaal->setChecked(toets.Maal);
    chkDeel->setChecked(toets.Deel);

    Vernieuw();
    // The setChecked calls above emit toggled only on a real change. If optKlein was already
    // checked, nothing fired, so the boxes and the button are set once here explicitly.
    optTafels_Click();
    cmdDoorElkaar->setFocus();
}

// Both lists are rebuilt from scratch on each call. The tables list gets 20 rows: multiplication 1
// to 10, then division 1 to 10.
void frmMijnTafels::Vernieuw()
{
    Tafelsterren sterren;
    for (const Leerstand::Gedateerd& antwoord : Gegevens.Antwoorden(Kind))
        sterren.Verwerk(antwoord.Antwoord, antwoord.MomentMs);
    lstTafels->clear();
    for (int soort = 0; soort < 2; ++soort) {
        const auto bewerking =
            soort == 0 ? Antwoordrecord::Soort::Maal : Antwoordrecord::Soort::Deel;
        for (int tafel = 1; tafel <= 10; ++tafel) {
            const int aantal = sterren.Sterren(bewerking, tafel);
            const Tafelsterren::Badge badge = sterren.BadgeVan(bewerking, tafel);
            QString rij;
            for (int getal = 1; getal <= 10; ++getal)
                rij += sterren.Ster({bewerking, tafel, getal}) ? QChar(0x2605) : QChar(0x2606);
            auto* item = new QTreeWidgetItem(
                {(soort == 0 ? QStringLiteral("tafel van %1") : QStringLiteral("delen door %1"))
                     .arg(tafel),
                 rij, Tafelsterren::Naam(badge)});
            // Screen readers get the count, "2 van de 10 sterren", rather than ten star symbols.
            item->setData(1, Qt::AccessibleTextRole,
                          QStringLiteral("%1 van de 10 sterren").arg(aantal));
            item->setForeground(1, QColor(0xC0, 0x80, 0x00));
            if (badge != Tafelsterren::Badge::Geen)
                item->setBackground(2, Badgekleur(badge));
            lstTafels->addTopLevelItem(item);
        }
    }
    lstDiplomas->clear();
    // The date is shown day-month-year, without leading zeros.
    const QLocale taal(QLocale::Dutch, QLocale::Belgium);
    for (const Diplomaverslag& diploma : Gegevens.Diplomas(Kind)) {
        // Only passed tests are listed.
        if (!diploma.Geslaagd)
            continue;
        lstDiplomas->addTopLevelItem(new QTreeWidgetItem(
            {taal.toString(QDateTime::fromMSecsSinceEpoch(diploma.TijdstipMs).date(),
                           QStringLiteral("d-M-yyyy")),
             diploma.Instelling.TafelTekst() + QStringLiteral(", ") +
                 diploma.Instelling.SoortTekst()}));
    }
    // A placeholder row keeps the list from looking empty when no diploma has been passed.
    if (lstDiplomas->topLevelItemCount() == 0)
        lstDiplomas->addTopLevelItem(
            new QTreeWidgetItem({QString(), QStringLiteral("nog geen diploma")}));
}

// For "zelf kiezen" the tables come out ascending. The list is empty when no box is ticked.
QVector<int> frmMijnTafels::GekozenTafels() const
{
    if (optKlein->isChecked())
        return Diplomainstelling::KleineTafels();
    if (optAlle->isChecked())
        return Diplomainstelling::AlleTafels();
    QVector<int> tafels;
    for (int i = 0; i < chkTafel.size(); ++i)
        if (chkTafel[i]->isChecked())
            tafels.append(i + 1);
    return tafels;
}

bool frmMijnTafels::Maal() const
{
    return chkMaal->isChecked();
}

bool frmMijnTafels::Deel() const
{
    return chkDeel->isChecked();
}

void frmMijnTafels::optTafels_Click()
{
    for (QCheckBox* vinkje : chkTafel)
        vinkje->setEnabled(optZelf->isChecked());
    ZetKnoppen();
}

void frmMijnTafels::ZetKnoppen()
{
    // At least one table and at least one of multiplication or division must be picked.
    cmdDoorElkaar->setEnabled(!GekozenTafels().isEmpty() && (Maal() || Deel()));
}

void frmMijnTafels::cmdDoorElkaar_Click()
{
    // This guards direct calls while the button is disabled, so an empty choice is never emitted.
    if (cmdDoorElkaar->isEnabled())
        emit DoorElkaarGekozen(GekozenTafels(), Maal(), Deel());
}

void frmMijnTafels::cmdDiploma_Click()
{
    emit DiplomaGekozen();
}

void frmMijnTafels::cmdTerug_Click()
{
    emit TerugGekozen();
}

void frmMijnTafels::keyPressEvent(QKeyEvent* gebeurtenis)
{
    // Escape goes back to the menu, and every other key reaches the base class.
    if (gebeurtenis->key() == Qt::Key_Escape) {
        cmdTerug_Click();
        return;
    }
    QMainWindow::keyPressEvent(gebeurtenis);
}
