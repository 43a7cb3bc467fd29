/*
 * A 10 by 10 QTableWidget for one kind of sum, with tables as rows and multipliers as columns. Vul
 * writes each cell's mark, colour, state (UserRole) and explanation (UserRole + 1, tool tip and
 * accessible description). Stand and Uitleg(int, int) read these back, so they reflect the last
 * Vul. Teken and Kleur are static and shared with the legend in Somroosters and with the PDF
 * report.
 */
#include "voortgang/Tafelrooster.h"

#include "leren/Leermodel.h"
#include "voortgang/Nederlands.h"

#include <QDateTime>
#include <QHeaderView>

Tafelrooster::Tafelrooster(bool deel, QWidget* ouder) : QTableWidget(10, 10, ouder), Deling(deel)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false); // Tab leaves the grid; the arrows walk it
    // Makes cellEntered fire while no button is held, which Somroosters uses to show the sum under
    // the pointer.
    setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrap(false);
    QStringList rijen, kolommen;
    for (int i = 1; i <= 10; ++i) {
        rijen << QStringLiteral("tafel %1").arg(i);
        kolommen << QString::number(i);
    }
    setVerticalHeaderLabels(rijen);
    setHorizontalHeaderLabels(kolommen);
    // Small enough that both grids, the list of children and the chart fit a screen at
    // the program's scale: the sum itself is in the tool tip and below the grids.
    const int breedte = fontMetrics().horizontalAdvance(QStringLiteral("\u2713\u2713")) + 10;
    const int hoogte = fontMetrics().height() + 6;
    // Fixed section sizes keep the grid equal to what sizeHint computes from the default sizes.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setDefaultSectionSize(breedte);
    verticalHeader()->setDefaultSectionSize(hoogte);
    horizontalHeader()->setMinimumSectionSize(breedte);
    verticalHeader()->setMinimumSectionSize(hoogte);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    // Creates all 100 items as empty sums, so Stand and Uitleg find an item right after
    // construction.
    Vul({});
}

QSize Tafelrooster::sizeHint() const
{
    // The header's width plus ten columns and the frame on both sides, and likewise for the
    // height. This shows the whole grid, since the scroll bars are off.
    return QSize(verticalHeader()->sizeHint().width() +
                     10 * horizontalHeader()->defaultSectionSize() + 2 * frameWidth(),
                 horizontalHeader()->sizeHint().height() +
                     10 * verticalHeader()->defaultSectionSize() + 2 * frameWidth());
}

QString Tafelrooster::Teken(Celoordeel::Toestand toestand)
{
    // Besides the colour, for whoever tells red from green with difficulty.
    switch (toestand) {
    case Celoordeel::Toestand::NietGevraagd:
        return {};
    case Celoordeel::Toestand::VaakFout:
        return QStringLiteral("\u2717");
    case Celoordeel::Toestand::Traag:
        return QStringLiteral("\u2713");
    case Celoordeel::Toestand::Vlug:
        return QStringLiteral("\u2713\u2713");
    }
    return {};
}

QColor Tafelrooster::Kleur(Celoordeel::Toestand toestand)
{
    // Light grey, red, yellow and green, in state order; a value outside the enum gives an invalid
    // QColor.
    switch (toestand) {
    case Celoordeel::Toestand::NietGevraagd:
        return QColor(235, 235, 235);
    case Celoordeel::Toestand::VaakFout:
        return QColor(240, 120, 110);
    case Celoordeel::Toestand::Traag:
        return QColor(250, 215, 100);
    case Celoordeel::Toestand::Vlug:
        return QColor(120, 200, 120);
    }
    return {};
}

QString Tafelrooster::Schatting(const Leermodel& model, const Somstand& som)
{
    const Leermodel::Soort soort = som.Deel ? Leermodel::Soort::Deel : Leermodel::Soort::Maal;
    // Probabilities become rounded percentages; a KansJuist of 0.874 shows as 87.
    return QStringLiteral("volgens het model: %1 % kans op juist, %2 % binnen 3 s")
        .arg(qRound(100 * model.KansJuist(soort, som.Tafel, som.Getal)))
        .arg(qRound(100 * model.KansVlot(soort, som.Tafel, som.Getal)));
}

// Lines in order: the sum, the totals, the last answers, the last date, the model's estimate when
// given, and the state. A sum never asked gets only its question and state. This also keeps the
// percentage from dividing by zero. Example: Aantal 8 and Juist 6 give 75 %.
QString Tafelrooster::Uitleg(const Somstand& som, const Leermodel* model)
{
    QStringList regels{som.Vraag()};
    if (som.Aantal == 0) {
        regels << Celoordeel::Naam(Celoordeel::Toestand::NietGevraagd);
        return regels.join(QLatin1Char('\n'));
    }
    regels << QStringLiteral("%1 keer gevraagd, %2 keer juist (%3 %)")
                  .arg(som.Aantal)
                  .arg(som.Juist)
                  .arg(qRound(100.0 * double(som.Juist) / double(som.Aantal)));
    // Only the times of right answers go into the median.
    const QList<qint64> juist = Celoordeel::JuisteTijden(som.Laatste);
    QString laatste = QStringLiteral("de laatste %1 keer: %2 juist")
                          .arg(som.Laatste.size())
                          .arg(Celoordeel::AantalJuist(som.Laatste));
    if (const auto mediaan = Celoordeel::Mediaan(juist))
        laatste += QStringLiteral(", mediaan %1").arg(Nederlands::Seconden(*mediaan));
    regels << laatste;
    // LaatstMs is milliseconds since the epoch, shown in local time.
    regels << QStringLiteral("laatst gevraagd op %1")
                  .arg(QDateTime::fromMSecsSinceEpoch(som.LaatstMs)
                           .toString(QStringLiteral("dd-MM-yyyy HH:mm")));
    // The state stays the last line: the grid's colour says it.
    if (model)
        regels << Schatting(*model, som);
    regels << Celoordeel::Naam(Celoordeel::Oordeel(som.Laatste));
    return regels.join(QLatin1Char('\n'));
}

void Tafelrooster::Vul(const QList<Somstand>& sommen, const Leermodel* model)
{
    // The index is (tafel - 1) * 10 + getal - 1, so 7 x 8 lands at 67. Sums of the other kind or
    // out of range are skipped, and a duplicate keeps the last. The pointers into sommen are used
    // only during this call.
    QList<const Somstand*> per(100, nullptr);
    for (const Somstand& s : sommen)
        if (s.Deel == Deling && s.Tafel >= 1 && s.Tafel <= 10 && s.Getal >= 1 && s.Getal <= 10)
            per[(s.Tafel - 1) * 10 + s.Getal - 1] = &s;
    for (int tafel = 1; tafel <= 10; ++tafel) {
        for (int getal = 1; getal <= 10; ++getal) {
            // A sum not in the list is shown as an empty one with Aantal 0, so its explanation
            // says it was not asked.
            Somstand leeg;
            leeg.Deel = Deling;
            leeg.Tafel = tafel;
            leeg.Getal = getal;
            const Somstand* som = per[(tafel - 1) * 10 + getal - 1];
            const Somstand& s = som ? *som : leeg;
            const Celoordeel::Toestand stand = Celoordeel::Oordeel(s.Laatste);
            auto* cel = item(tafel - 1, getal - 1);
            // Items are created on the first Vul, the one from the constructor, and reused after
            // that.
            if (!cel) {
                cel = new QTableWidgetItem;
                cel->setTextAlignment(Qt::AlignCenter);
                setItem(tafel - 1, getal - 1, cel);
            }
            const QString uitleg = Uitleg(s, model);
            cel->setText(Teken(stand));
            cel->setData(Qt::AccessibleTextRole,
                         QStringLiteral("%1, %2").arg(s.Vraag(), Celoordeel::Naam(stand)));
            cel->setBackground(Kleur(stand));
            cel->setForeground(QColor(0, 0, 0));
            // The state is stored as an int for Stand, and the explanation under UserRole + 1 for
            // Uitleg(int, int).
            cel->setData(Qt::UserRole, int(stand));
            cel->setToolTip(uitleg);
            cel->setData(Qt::AccessibleDescriptionRole, uitleg);
            cel->setData(Qt::UserRole + 1, uitleg);
        }
    }
}

Celoordeel::Toestand Tafelrooster::Stand(int tafel, int getal) const
{
    // The table and getal are 1-based. Outside 1 to 10 item() returns null, which gives
    // NietGevraagd.
    const auto* cel = item(tafel - 1, getal - 1);
    return cel ? Celoordeel::Toestand(cel->data(Qt::UserRole).toInt())
               : Celoordeel::Toestand::NietGevraagd;
}

QString Tafelrooster::Uitleg(int tafel, int getal) const
{
    const auto* cel = item(tafel - 1, getal - 1);
    // As in Stand: a missing cell gives an empty string.
    return cel ? cel->data(Qt::UserRole + 1).toString() : QString();
}
