// A school board's server, measured (bench/schoolbestuur.sh fills it and runs this):
//   schoolmeter overzicht MAP DB ROL [KLAS]  the overview opened as ROL, on the class KLAS
//                                           chosen in its class panel (or on every child the
//                                           role sees), to the drawn grids and chart
//   schoolmeter herhaling MAP DB ROL NAAM    one child's answers read for the practice
//                                           chooser, as a game's first start reads them
//   schoolmeter samen MAP DB ROL CLIENTS N   CLIENTS stores at once, each with a connection
//                                           of its own, N answers each; the UI thread's
//                                           hand-off per answer; then every answer counted
// MAP is the server's socket folder.
#include "exercise/Antwoordrecord.h"
#include "voortgang/Voortgangslezer.h"
#include "voortgang/Voortgangsopslag.h"
#include "voortgang/frmVoortgang.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace std::chrono_literals;

namespace
{

Opslaginstellingen Server(const QString& map, const QString& db, const QString& rol)
{
    Opslaginstellingen instellingen;
    instellingen.Soort = Opslaginstellingen::Motor::Postgresql;
    instellingen.Host = map;
    instellingen.Database = db;
    instellingen.Gebruiker = rol;
    return instellingen;
}

QString Ms(double ns)
{
    return QString::number(ns / 1e6, 'f', 3) + QStringLiteral(" ms");
}

// Median and worst of a series, in ms.
QString Reeks(std::vector<qint64> tijden)
{
    std::sort(tijden.begin(), tijden.end());
    return QStringLiteral("mediaan %1, slechtste %2")
        .arg(Ms(tijden[tijden.size() / 2]), Ms(tijden.back()));
}

int Overzicht(const Opslaginstellingen& instellingen, const QString& klas)
{
    // Five openings, each a new window and a new connection, as a teacher opens it.
    std::vector<qint64> open, kind;
    frmVoortgang::Vragen stil;
    int kinderen = 0;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer klok;
        klok.start();
        auto venster = std::make_unique<frmVoortgang>(instellingen, stil);
        venster->resize(1100, 620);
        venster->show();
        if (!klas.isEmpty()) {
            auto* keuze = venster->findChild<QComboBox*>(QStringLiteral("cboKlas"));
            const int plaats = keuze->findText(klas + QStringLiteral(" ("), Qt::MatchStartsWith);
            if (plaats < 0) {
                std::fprintf(stderr, "klas %s niet gevonden\n", qPrintable(klas));
                return 1;
            }
            keuze->setCurrentIndex(plaats);
        }
        venster->grab(); // drawn: grids, list and chart painted once
        open.push_back(klok.nsecsElapsed());
        auto* lijst = venster->findChild<QTreeWidget*>(QStringLiteral("lstKinderen"));
        kinderen = lijst->topLevelItemCount() - 1;
        klok.start();
        lijst->setCurrentItem(lijst->topLevelItem(1 + i % std::max(1, kinderen)));
        venster->grab();
        kind.push_back(klok.nsecsElapsed());
    }
    std::printf("overzicht als %s%s: %d kinderen; open tot getekend: %s; een kind kiezen: %s\n",
                qPrintable(instellingen.Gebruiker),
                klas.isEmpty() ? "" : qPrintable(QStringLiteral(" op klas ") + klas), kinderen,
                qPrintable(Reeks(open)), qPrintable(Reeks(kind)));
    return kinderen > 0 ? 0 : 1;
}

int Herhaling(const Opslaginstellingen& instellingen, const QString& naam)
{
    std::vector<qint64> metVerbinding, alleenLezen;
    int aantal = 0;
    for (int i = 0; i < 11; ++i) {
        QElapsedTimer klok;
        klok.start();
        Voortgangslezer lezer(instellingen);
        if (!lezer.Verbind()) {
            std::fprintf(stderr, "%s\n", qPrintable(lezer.Fout()));
            return 1;
        }
        const qint64 verbonden = klok.nsecsElapsed();
        const auto antwoorden =
            lezer.AntwoordenVan(naam, QDateTime::currentMSecsSinceEpoch() + 60000);
        if (!antwoorden) {
            std::fprintf(stderr, "%s\n", qPrintable(lezer.Fout()));
            return 1;
        }
        aantal = int(antwoorden->size());
        metVerbinding.push_back(klok.nsecsElapsed());
        alleenLezen.push_back(klok.nsecsElapsed() - verbonden);
    }
    std::printf("herhaling als %s: %d antwoorden van %s; met een nieuwe verbinding: %s; "
                "alleen het lezen: %s\n",
                qPrintable(instellingen.Gebruiker), aantal, qPrintable(naam),
                qPrintable(Reeks(metVerbinding)), qPrintable(Reeks(alleenLezen)));
    return aantal > 0 ? 0 : 1;
}

Antwoordrecord Record(int n)
{
    Antwoordrecord r;
    r.Spel = 1 + n % 6;
    r.Tafel = 1 + n % 10;
    r.Getal = 1 + (n / 10) % 10;
    r.Vraag = QStringLiteral("%1 x %2").arg(r.Getal).arg(r.Tafel);
    r.Oplossing = QString::number(r.Getal * r.Tafel);
    r.Juist = n % 5 != 0;
    r.Antwoord = r.Juist ? r.Oplossing : QStringLiteral("0");
    r.DuurMs = 900 + n % 3000;
    return r;
}

int Samen(const Opslaginstellingen& instellingen, int clients, int aantal)
{
    std::vector<std::unique_ptr<Voortgangsopslag>> opslagen;
    for (int c = 0; c < clients; ++c)
        opslagen.push_back(std::make_unique<Voortgangsopslag>(instellingen));
    std::vector<qint64> overdracht;
    overdracht.reserve(std::size_t(clients) * aantal);
    QElapsedTimer klok, totaal;
    totaal.start();
    // Round after round every client hands in one answer, as classes full of children do.
    for (int n = 0; n < aantal; ++n)
        for (int c = 0; c < clients; ++c) {
            const Antwoordrecord r = Record(n);
            klok.start();
            opslagen[std::size_t(c)]->Bewaar(QStringLiteral("Samen %1").arg(c), r);
            overdracht.push_back(klok.nsecsElapsed());
        }
    int onvolledig = 0;
    for (auto& opslag : opslagen)
        if (!opslag->WachtTotGeschreven(600s))
            ++onvolledig;
    const qint64 duur = totaal.elapsed();
    opslagen.clear();
    std::sort(overdracht.begin(), overdracht.end());

    // Counted by the server's superuser: the children's role cannot count.
    qint64 gevonden = -1, volledig = -1;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("tellen"));
        db.setHostName(instellingen.Host);
        db.setDatabaseName(instellingen.Database);
        db.setUserName(QStringLiteral("zoruduzu"));
        QSqlQuery vraag(db);
        if (db.open() &&
            vraag.exec(
                QStringLiteral(
                    "SELECT coalesce(sum(n), 0), count(*) FILTER (WHERE n = %1) FROM (SELECT "
                    "count(*) AS n FROM zoruduzu_antwoord a JOIN zoruduzu_kind k ON k.id = a.kind "
                    "WHERE k.naam LIKE 'Samen %' GROUP BY k.id) AS t")
                    .arg(aantal)) &&
            vraag.next()) {
            gevonden = vraag.value(0).toLongLong();
            volledig = vraag.value(1).toLongLong();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tellen"));
    const qint64 verwacht = qint64(clients) * aantal;
    std::printf("samen als %s: %d clients x %d antwoorden in %.1f s: %lld van %lld antwoorden "
                "op de server, %lld van %d kinderen volledig; UI-draad per antwoord: mediaan "
                "%s, p99 %s, p99,9 %s, slechtste %s%s\n",
                qPrintable(instellingen.Gebruiker), clients, aantal, duur / 1000.0, gevonden,
                verwacht, volledig, clients, qPrintable(Ms(overdracht[overdracht.size() / 2])),
                qPrintable(Ms(overdracht[overdracht.size() * 99 / 100])),
                qPrintable(Ms(overdracht[overdracht.size() * 999 / 1000])),
                qPrintable(Ms(overdracht.back())),
                gevonden == verwacht && onvolledig == 0 ? "" : "  ONVOLLEDIG");
    return gevonden == verwacht && onvolledig == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication toepassing(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    if (a.size() >= 5) {
        const Opslaginstellingen server = Server(a[2], a[3], a[4]);
        if (a[1] == QLatin1String("overzicht"))
            return Overzicht(server, a.value(5));
        if (a[1] == QLatin1String("herhaling") && a.size() == 6)
            return Herhaling(server, a[5]);
        if (a[1] == QLatin1String("samen") && a.size() == 7)
            return Samen(server, a[5].toInt(), a[6].toInt());
    }
    std::fputs("gebruik: schoolmeter overzicht|herhaling|samen MAP DB ROL ...\n", stderr);
    return 2;
}
