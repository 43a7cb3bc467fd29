/*
 * Builds a widget with two Tafelrooster grids side by side, a legend, two explanation labels, a
 * line for the figures of one sum and a practice line. Vul passes the same list to both grids, and
 * each grid keeps only its own kind. Hover and current-cell changes both go through ToonCel.
 * ToonCel shows the text the grid stored for that cell, and emits TafelGekozen only while that
 * grid has focus.
 */
#include "voortgang/Somroosters.h"

#include "leren/Leermodel.h"
#include "leren/Oefenadvies.h"
#include "voortgang/Opschrift.h"
#include "voortgang/Tafelrooster.h"

#include <QGridLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>

namespace
{

// Where a sum's figures show once the pointer or the keyboard is on it.
const QString Wenk = QStringLiteral("Wijs een som aan: haar cijfers komen hier.");

} // namespace

Somroosters::Somroosters(QWidget* ouder) : QWidget(ouder)
{
    tblMaal = new Tafelrooster(false);
    tblMaal->setObjectName(QStringLiteral("tblMaal"));
    tblMaal->setAccessibleName(QStringLiteral("Maaltafels"));
    tblDeel = new Tafelrooster(true);
    tblDeel->setObjectName(QStringLiteral("tblDeel"));
    tblDeel->setAccessibleName(QStringLiteral("Deeltafels"));
    auto* roosters = new QGridLayout;
    roosters->addWidget(
        Opschrift::Maak(QStringLiteral("&Maaltafels: getal x tafel"), tblMaal, "lblMaal"), 0, 0);
    roosters->addWidget(
        Opschrift::Maak(QStringLiteral("&Deeltafels: (getal x tafel) : tafel"), tblDeel, "lblDeel"),
        0, 1);
    roosters->addWidget(tblMaal, 1, 0);
    roosters->addWidget(tblDeel, 1, 1);
    // The empty third column takes all extra width, so the grids keep their size at the left.
    roosters->setColumnStretch(2, 1);
    for (Tafelrooster* rooster : {tblMaal, tblDeel}) {
        // A current-cell change (keyboard or click) and cellEntered (the pointer, with the grid's
        // mouse tracking) both show the sum's figures.
        connect(rooster, &QTableWidget::currentCellChanged, this,
                [this, rooster](int rij, int kolom) { ToonCel(rooster, rij, kolom); });
        connect(rooster, &QTableWidget::cellEntered, this,
                [this, rooster](int rij, int kolom) { ToonCel(rooster, rij, kolom); });
    }

    auto* legende = new QHBoxLayout;
    legende->setObjectName(QStringLiteral("Legende"));
    // The four states in legend order, from not asked to fast.
    for (auto stand : {Celoordeel::Toestand::NietGevraagd, Celoordeel::Toestand::VaakFout,
                       Celoordeel::Toestand::Traag, Celoordeel::Toestand::Vlug}) {
        auto* staal = new QLabel(Tafelrooster::Teken(stand));
        staal->setAlignment(Qt::AlignCenter);
        // Each swatch is the size of one grid cell, so it looks like a cell of the grid.
        staal->setFixedSize(tblMaal->horizontalHeader()->defaultSectionSize(),
                            tblMaal->verticalHeader()->defaultSectionSize());
        staal->setAutoFillBackground(true);
        QPalette kleuren = staal->palette();
        kleuren.setColor(QPalette::Window, Tafelrooster::Kleur(stand));
        kleuren.setColor(QPalette::WindowText, Qt::black);
        staal->setPalette(kleuren);
        staal->setFrameShape(QFrame::Box);
        legende->addWidget(staal);
        legende->addWidget(new QLabel(Celoordeel::Naam(stand)));
        legende->addSpacing(12);
    }
    legende->addStretch(1);
    // In plain words for a parent: what the colours and marks say, what a median is and what
    // the model's percentages mean.
    auto* regel = new QLabel(QStringLiteral(
        "Elke som volgens de laatste 5 keer dat ze gevraagd werd (bij de klas: van elk kind). "
        "Grijs: nog niet gevraagd. Rood \u2717: vaak fout, minder dan 4 van de 5 keer juist. "
        "Geel \u2713: meestal juist, maar niet vlug. Groen \u2713\u2713: meestal juist en "
        "meestal binnen 3 seconden. Hoe vlug, meten alleen de spelletjes waarin het kind het "
        "antwoord intikt (1 en 3, door elkaar oefenen en de tafeldiplomatoets)."));
    regel->setObjectName(QStringLiteral("lblRegel"));
    regel->setTextFormat(Qt::PlainText);
    regel->setWordWrap(true);
    auto* uitleg = new QLabel(QStringLiteral(
        "Mediaan: de middelste tijd van de juiste antwoorden; \u201cmediaan 2,0 s\u201d "
        "betekent: meestal binnen 2 seconden.\n"
        "Volgens het model: \u201ckans op juist\u201d is de kans dat het de volgende keer goed "
        "gaat, \u201cbinnen 3 s\u201d de kans dat het goed gaat binnen 3 seconden."));
    uitleg->setObjectName(QStringLiteral("lblUitleg"));
    uitleg->setTextFormat(Qt::PlainText);
    uitleg->setWordWrap(true);

    lblCel = new QLabel;
    lblCel->setObjectName(QStringLiteral("lblCel"));
    lblCel->setTextFormat(Qt::PlainText);
    // Keeps two lines of height for the wrapped figures of a sum.
    lblCel->setMinimumHeight(fontMetrics().height() * 2);
    lblCel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblCel->setWordWrap(true);
    lblOefenen = new QLabel;
    lblOefenen->setObjectName(QStringLiteral("lblOefenen"));
    lblOefenen->setTextFormat(Qt::PlainText);
    lblOefenen->setWordWrap(true);
    // Stays hidden until Vul is given a model.
    lblOefenen->hide();

    auto* geheel = new QVBoxLayout(this);
    geheel->setContentsMargins(0, 0, 0, 0);
    geheel->addLayout(roosters);
    geheel->addLayout(legende);
    geheel->addWidget(regel);
    geheel->addWidget(uitleg);
    geheel->addWidget(lblCel);
    geheel->addWidget(lblOefenen);
}

void Somroosters::Vul(const QList<Somstand>& sommen, const Leermodel* model)
{
    tblMaal->Vul(sommen, model);
    tblDeel->Vul(sommen, model);
    // Resets to the hint, since the figures shown before may be stale after a refill.
    lblCel->setText(Wenk);
    lblOefenen->setVisible(model != nullptr);
    if (!model)
        return;
    QHash<int, Oefenadvies::Getoond> getoond;
    // The key is 1000 for division plus tafel * 10 + getal: 7 x 8 gives 78, and division in table
    // 7 with getal 8 gives 1078. The value is how many of the shown last answers were right and
    // how many there were.
    for (const Somstand& s : sommen)
        getoond.insert((s.Deel ? 1000 : 0) + s.Tafel * 10 + s.Getal,
                       {Celoordeel::AantalJuist(s.Laatste), int(s.Laatste.size())});
    // Lets Oefenadvies::Volgende look up these shown counts per sum. A sum missing from the list
    // gives a default Getoond.
    const auto laatste = [&getoond](Leermodel::Soort soort, int tafel, int getal) {
        return getoond.value((soort == Leermodel::Soort::Deel ? 1000 : 0) + tafel * 10 + getal);
    };
    QStringList volgende;
    for (const Oefenadvies::Som& som : Oefenadvies::Volgende(*model, laatste))
        volgende << QStringLiteral("%1 (%2 %)").arg(som.Vraag()).arg(qRound(100 * som.Kans));
    lblOefenen->setText(QStringLiteral("Nu oefenen: ") +
                        (volgende.isEmpty()
                             ? QStringLiteral("niets: wat gevraagd werd, kent het kind")
                             : volgende.join(QStringLiteral(", "))));
}

void Somroosters::ToonCel(Tafelrooster* rooster, int rij, int kolom)
{
    // Both are -1 when there is no current cell, and then there is nothing to show.
    if (rij < 0 || kolom < 0)
        return;
    // Rows and columns are zero-based, so rij + 1 is the table and kolom + 1 the getal. Newlines
    // become dashes so the text fits the one label.
    lblCel->setText(
        rooster->Uitleg(rij + 1, kolom + 1).replace(QLatin1Char('\n'), QStringLiteral("  -  ")));
    // Only when the grid has focus, as after a click or an arrow key. Hovering over a grid without
    // focus only shows the figures.
    if (rooster->hasFocus())
        emit TafelGekozen(rooster->Deel(), rij + 1);
}
