/*
 * Builds a parent's report for one child and draws it on any paged device. Lees collects the
 * child's sums, replays the child's answers through a fresh Leermodel to get practice advice, and
 * collects the weekly course of each table that has answers. Teken lays all of this out with the
 * local Blad helper, which keeps a vertical position in millimetres and starts new pages. NaarPdf
 * wraps Teken in a QSaveFile, so a report that fails to draw leaves no file behind. RichtIn sets
 * the page layout and must be applied to the device before Teken, as NaarPdf does.
 */
#include "voortgang/Ouderrapport.h"

#include "leren/Leermodel.h"
#include "leren/Oefenadvies.h"
#include "voortgang/Celoordeel.h"
#include "voortgang/Nederlands.h"
#include "voortgang/Tafelrooster.h"
#include "voortgang/Voortgangslezer.h"

#include <QHash>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <limits>

namespace
{

// Draws top to bottom, in millimetres, starting a new page where the next piece does not fit.
class Blad
{
public:
    // The painter begins on the device here. Mm is device pixels per millimetre, so at the 300 dpi
    // that NaarPdf sets it is about 11.81. Breedte and Hoogte are the device's drawable size in
    // millimetres; on A4 with 15 mm margins that is about 180 by 267.
    explicit Blad(QPagedPaintDevice& doel) : Doel(doel), Schilder(&doel)
    {
        Mm = doel.logicalDpiX() / 25.4;
        Breedte = doel.width() / Mm;
        Hoogte = doel.height() / Mm;
        Schilder.setRenderHint(QPainter::Antialiasing);
    }

    // False when the painter could not begin on the device; Teken then draws nothing and returns
    // 0.
    bool Goed() const { return Schilder.isActive(); }
    int Paginas() const { return Pagina; }
    double BreedteMm() const { return Breedte; }

    // Font sizes are given in points, so they do not depend on Mm.
    void Letter(double punten, bool vet = false)
    {
        QFont letter(QStringLiteral("Arial"));
        letter.setPointSizeF(punten);
        letter.setBold(vet);
        Schilder.setFont(letter);
    }

    // Room for `hoogte` mm more, or a new page.
    void Ruimte(double hoogte)
    {
        // At the top of a page it never breaks. A piece taller than a whole page is then drawn
        // anyway, instead of starting empty pages without end.
        if (Y + hoogte <= Hoogte || Y == 0)
            return;
        Doel.newPage();
        // Counts the pages for Teken's return value.
        ++Pagina;
        Y = 0;
    }

    // A paragraph, wrapped to the page's width (or `breedte` mm from `x`).
    void Tekst(const QString& tekst, double naAfstand = 1.5, double x = 0, double breedte = 0)
    {
        // A width of 0 means up to the right edge of the page.
        if (breedte <= 0)
            breedte = Breedte - x;
        // The measuring box is so tall that only word wrapping limits the height. Its top is 0
        // because only the height is used.
        const QRectF vak(x * Mm, 0, breedte * Mm, 1e7);
        const QRectF nodig = Schilder.boundingRect(vak, Qt::TextWordWrap | Qt::AlignLeft, tekst);
        const double hoogte = nodig.height() / Mm;
        // The page break is decided on the measured height before drawing, so a paragraph is never
        // split over two pages.
        Ruimte(hoogte);
        Schilder.drawText(QRectF(x * Mm, Y * Mm, breedte * Mm, nodig.height()),
                          Qt::TextWordWrap | Qt::AlignLeft, tekst);
        // Example: a measured height of 59 px at 11.81 px/mm is 5 mm, so Y moves on by 6.5 mm with
        // the default spacing.
        Y += hoogte + naAfstand;
    }

    // Draws one 10 by 10 grid with its header row and column in cells of 7.5 mm, starting at x. It
    // does not move Y, so two grids can share the same top. Onder keeps the lowest bottom reached,
    // and NaRoosters later moves Y below it.
    void Rooster(const QList<Somstand>& sommen, bool deel, double x, const QString& kop)
    {
        constexpr double Cel = 7.5;
        const double y0 = Y;
        Letter(10, true);
        Schilder.drawText(QRectF(x * Mm, y0 * Mm, 11 * Cel * Mm, 6 * Mm),
                          Qt::AlignLeft | Qt::AlignVCenter, kop);
        // The key is tafel * 100 + getal, so 7 x 8 becomes 708. Sums of the other kind are
        // skipped, and a duplicate sum keeps the last one inserted.
        QHash<int, Celoordeel::Toestand> stand;
        for (const Somstand& s : sommen)
            if (s.Deel == deel)
                stand.insert(s.Tafel * 100 + s.Getal, Celoordeel::Oordeel(s.Laatste));
        // The header row sits 7 mm under the title. Index 0 holds the headers, so sum (tafel,
        // getal) falls in row tafel and column getal.
        const double top = y0 + 7;
        Letter(8);
        for (int i = 1; i <= 10; ++i) {
            // Rows are the tables, columns the multipliers, as in the overview.
            Schilder.drawText(QRectF((x + i * Cel) * Mm, top * Mm, Cel * Mm, Cel * Mm),
                              Qt::AlignCenter, QString::number(i));
            Schilder.drawText(QRectF(x * Mm, (top + i * Cel) * Mm, Cel * Mm, Cel * Mm),
                              Qt::AlignCenter, QString::number(i));
        }
        Schilder.setPen(QPen(Qt::darkGray, 0.2 * Mm));
        for (int tafel = 1; tafel <= 10; ++tafel)
            for (int getal = 1; getal <= 10; ++getal) {
                const auto toestand =
                    stand.value(tafel * 100 + getal, Celoordeel::Toestand::NietGevraagd);
                const QRectF vak((x + getal * Cel) * Mm, (top + tafel * Cel) * Mm, Cel * Mm,
                                 Cel * Mm);
                Schilder.setBrush(Tafelrooster::Kleur(toestand));
                Schilder.drawRect(vak);
                Schilder.drawText(vak, Qt::AlignCenter, Tafelrooster::Teken(toestand));
            }
        Schilder.setPen(Qt::black);
        Schilder.setBrush(Qt::NoBrush);
        // The header row plus ten rows make 11 cells, so the grid ends 82.5 mm below top.
        Onder = std::max(Onder, top + 11 * Cel);
    }

    void NaRoosters(double afstand) { Y = Onder + afstand; }

    // One legend swatch: a 5 mm square with its mark, and its explanation on one line to the
    // right. Ruimte keeps the square and its text on the same page.
    void Staal(Celoordeel::Toestand toestand, const QString& uitleg)
    {
        constexpr double Maat = 5;
        Ruimte(Maat + 1);
        const QRectF vak(0, Y * Mm, Maat * Mm, Maat * Mm);
        Schilder.setPen(QPen(Qt::darkGray, 0.2 * Mm));
        Schilder.setBrush(Tafelrooster::Kleur(toestand));
        Schilder.drawRect(vak);
        Schilder.setPen(Qt::black);
        Schilder.setBrush(Qt::NoBrush);
        Schilder.drawText(vak, Qt::AlignCenter, Tafelrooster::Teken(toestand));
        Schilder.drawText(QRectF((Maat + 2) * Mm, Y * Mm, (Breedte - Maat - 2) * Mm, Maat * Mm),
                          Qt::AlignLeft | Qt::AlignVCenter, uitleg);
        Y += Maat + 1;
    }

    void Verder(double mm) { Y += mm; }

    // Begins a part: its title with room for a few lines below it.
    void Kop(const QString& tekst)
    {
        Letter(12, true);
        Ruimte(20);
        Tekst(tekst, 1);
        Letter(10);
    }

private:
    QPagedPaintDevice& Doel;
    QPainter Schilder;
    double Mm = 1;
    double Breedte = 0;
    double Hoogte = 0;
    double Y = 0;
    double Onder = 0;
    // Starts at 1: the page the painter began on.
    int Pagina = 1;
};

// A name fit for a page: a child may have typed thousands of characters.
QString Paginanaam(const QString& naam)
{
    // Example: a 100-character name becomes its first 80 characters followed by an ellipsis.
    constexpr int Max = 80;
    return naam.size() > Max ? naam.left(Max) + QChar(0x2026) : naam;
}

QString Soortnaam(bool deel)
{
    return deel ? QStringLiteral("deeltafel") : QStringLiteral("maaltafel");
}

} // namespace

void Ouderrapport::RichtIn(QPagedPaintDevice& doel)
{
    doel.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
}

// Both the sums and the answers must be read before anything is built; on failure the reader's
// error goes into fout. The answers are fed to the model in the order the reader returns them.
std::optional<Ouderrapport::Gegevens> Ouderrapport::Lees(Voortgangslezer& lezer, qint64 kind,
                                                         const QString& naam, const QDate& datum,
                                                         QString& fout)
{
    Gegevens gegevens;
    gegevens.Naam = naam;
    gegevens.Datum = datum;
    const auto sommen = lezer.Sommen(kind);
    const auto antwoorden = lezer.AntwoordenVan(naam, std::numeric_limits<qint64>::max());
    if (!sommen || !antwoorden) {
        fout = lezer.Fout();
        return std::nullopt;
    }
    gegevens.Sommen = *sommen;
    Leermodel model;
    for (const Kindantwoord& a : *antwoorden)
        model.Verwerk(a.Antwoord, a.TijdstipMs);
    // Each advised sum becomes its question with a rounded percentage; a Kans of 0.45 shows as "45
    // %".
    for (const Oefenadvies::Som& som : Oefenadvies::Volgende(model))
        gegevens.Oefenen
            << QStringLiteral("%1 (%2 %)").arg(som.Vraag()).arg(qRound(100 * som.Kans));
    // Makes 20 reads, multiplication tables 1 to 10 first and then division. A table without
    // answers is left out, so Tafels keeps this order and may be empty. Any failed read discards
    // everything.
    for (bool deel : {false, true})
        for (int tafel = 1; tafel <= 10; ++tafel) {
            const auto tafelantwoorden = lezer.Antwoorden(kind, deel, tafel);
            if (!tafelantwoorden) {
                fout = lezer.Fout();
                return std::nullopt;
            }
            if (!tafelantwoorden->empty())
                gegevens.Tafels.append({deel, tafel, Weekverloop::Bereken(*tafelantwoorden)});
        }
    return gegevens;
}

int Ouderrapport::Teken(QPagedPaintDevice& doel, const Gegevens& gegevens)
{
    // Returns 0 pages when the painter could not start; NaarPdf treats that as a failure.
    Blad blad(doel);
    if (!blad.Goed())
        return 0;
    blad.Letter(18, true);
    blad.Tekst(QStringLiteral("Hoe gaat het met de tafels?"), 3);
    blad.Letter(12);
    blad.Tekst(QStringLiteral("Naam: %1").arg(Paginanaam(gegevens.Naam)), 1);
    blad.Tekst(QStringLiteral("Datum: %1")
                   .arg(Nederlands::Taal().toString(gegevens.Datum, QStringLiteral("d MMMM yyyy"))),
               3);
    blad.Letter(10);
    blad.Tekst(QStringLiteral("Dit overzicht komt uit ZORUDUZU, het oefenprogramma voor de maal- "
                              "en deeltafels van 1 tot 10. Elk vakje is één som. De kleur zegt "
                              "hoe de laatste vijf antwoorden op die som gingen."),
               4);
    // The two grids stand side by side with 8 mm between them. On a 180 mm page, half is 86, so
    // the division grid starts at 94 mm, and each 82.5 mm grid fits its half.
    const double half = (blad.BreedteMm() - 8) / 2;
    blad.Rooster(gegevens.Sommen, false, 0,
                 QStringLiteral("Maaltafels (rij: tafel, kolom: getal x tafel)"));
    blad.Rooster(gegevens.Sommen, true, half + 8,
                 QStringLiteral("Deeltafels (rij: tafel, kolom: getal)"));
    // Moves to 5 mm below the lower of the two grids.
    blad.NaRoosters(5);

    blad.Kop(QStringLiteral("Wat de kleuren betekenen"));
    blad.Staal(Celoordeel::Toestand::NietGevraagd, QStringLiteral("Grijs: deze som is nog niet "
                                                                  "gevraagd."));
    blad.Staal(Celoordeel::Toestand::VaakFout,
               QStringLiteral("Rood met een kruisje: vaak fout, minder dan 4 van de laatste 5 "
                              "keer goed."));
    blad.Staal(Celoordeel::Toestand::Traag,
               QStringLiteral("Geel met een vinkje: meestal goed, maar het duurt nog 3 seconden "
                              "of langer."));
    blad.Staal(Celoordeel::Toestand::Vlug,
               QStringLiteral("Groen met twee vinkjes: goed en vlug, binnen 3 seconden."));
    blad.Verder(4);

    blad.Kop(QStringLiteral("Deze sommen zijn goed om te oefenen"));
    blad.Tekst(gegevens.Oefenen.isEmpty()
                   ? QStringLiteral("Geen: de sommen die gevraagd werden, kent het kind al goed.")
                   : gegevens.Oefenen.join(QStringLiteral(", ")) +
                         QStringLiteral("  (tussen haakjes: de kans dat het volgende antwoord "
                                        "goed is)"),
               4);

    blad.Kop(QStringLiteral("Zo ging het per tafel, de laatste weken"));
    blad.Letter(9);
    if (gegevens.Tafels.isEmpty())
        blad.Tekst(QStringLiteral("Nog geen antwoorden."));
    for (const Tafelverloop& verloop : gegevens.Tafels) {
        QStringList weken;
        // The last four weeks: enough to see the course, and every table fits on two pages.
        const qsizetype vanaf = std::max<qsizetype>(0, verloop.Weken.size() - 4);
        for (qsizetype i = vanaf; i < verloop.Weken.size(); ++i) {
            const Weekverloop::Week& w = verloop.Weken[i];
            QString week = QStringLiteral("week van %1: %2 % goed (%3 keer)")
                               .arg(w.Maandag.toString(QStringLiteral("dd-MM")))
                               .arg(qRound(100 * w.DeelJuist()))
                               .arg(w.Aantal);
            // The median is added only when the week has one.
            if (w.MediaanMs)
                week +=
                    QStringLiteral(", meestal binnen %1").arg(Nederlands::Seconden(*w.MediaanMs));
            weken << week;
        }
        blad.Tekst(QStringLiteral("De %1 van %2: %3.")
                       .arg(Soortnaam(verloop.Deel))
                       .arg(verloop.Tafel)
                       .arg(weken.join(QStringLiteral("; "))),
                   1.5);
    }
    // One more than the number of page breaks.
    return blad.Paginas();
}

bool Ouderrapport::NaarPdf(const QString& pad, const Gegevens& gegevens, QString& fout)
{
    // QSaveFile writes to a temporary file and replaces pad only on commit. A failure therefore
    // leaves any existing file at pad as it was.
    QSaveFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly)) {
        fout = QStringLiteral("%1 kan niet geschreven worden: %2").arg(pad, bestand.errorString());
        return false;
    }
    {
        // The writer is scoped so that it is destroyed, finishing the PDF in the file, before
        // commit; committing while it still exists would save an incomplete PDF.
        QPdfWriter pdf(&bestand);
        // At 300 dpi, Blad works with about 11.81 pixels per millimetre.
        pdf.setResolution(300);
        pdf.setTitle(QStringLiteral("ZORUDUZU - rapport"));
        pdf.setCreator(QStringLiteral("ZORUDUZU"));
        RichtIn(pdf);
        if (Teken(pdf, gegevens) == 0) {
            // Discards the temporary file, so no partial report is left.
            bestand.cancelWriting();
            fout = QStringLiteral("het rapport kon niet getekend worden");
            return false;
        }
    }
    if (!bestand.commit()) {
        fout = QStringLiteral("%1 kan niet geschreven worden: %2").arg(pad, bestand.errorString());
        return false;
    }
    return true;
}
