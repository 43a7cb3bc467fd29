// The progress store's figures (bench/opslag.sh runs it on SQLite and PostgreSQL):
//   opslagmeter bewaren STORE             UI-thread time of Bewaar over 1,000 answers
//   opslagmeter vullen STORE KINDEREN N   a school year of a class: KINDEREN x N answers
//   opslagmeter overzicht STORE           the overview opened: to the drawn grids and chart
//   opslagmeter samen STORE PROCESSEN N   PROCESSEN programs at once, N answers each; then
//                                         checks that every answer is there
// STORE is "sqlite FILE" or "postgresql SOCKETMAP DATABASE".
#include "exercise/Antwoordrecord.h"
#include "voortgang/Antwoordschrijver.h"
#include "voortgang/Kindantwoord.h"
#include "voortgang/Opslagverbinding.h"
#include "voortgang/Voortgangslezer.h"
#include "voortgang/Voortgangsopslag.h"
#include "voortgang/frmVoortgang.h"

#include <QApplication>
#include <QBuffer>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace std::chrono_literals;

namespace
{

// The store named at `argumenten[i]`; i moves past it.
Opslaginstellingen Opslag(const QStringList& argumenten, int& i)
{
    Opslaginstellingen instellingen;
    if (argumenten.value(i) == QLatin1String("sqlite")) {
        instellingen.Bestand = argumenten.value(i + 1);
        i += 2;
    } else {
        instellingen.Soort = Opslaginstellingen::Motor::Postgresql;
        instellingen.Host = argumenten.value(i + 1);
        instellingen.Database = argumenten.value(i + 2);
        instellingen.Gebruiker = QStringLiteral("zoruduzu");
        i += 3;
    }
    return instellingen;
}

Antwoordrecord Record(QRandomGenerator& toeval, double kunde)
{
    Antwoordrecord r;
    r.Spel = 1 + int(toeval.bounded(6));
    r.Bewerking =
        toeval.bounded(3) == 0 ? Antwoordrecord::Soort::Deel : Antwoordrecord::Soort::Maal;
    r.Tafel = 1 + int(toeval.bounded(10));
    r.Getal = 1 + int(toeval.bounded(10));
    const bool deel = r.Bewerking == Antwoordrecord::Soort::Deel;
    r.Vraag = deel ? QStringLiteral("%1 : %2").arg(r.Getal * r.Tafel).arg(r.Tafel)
                   : QStringLiteral("%1 x %2").arg(r.Getal).arg(r.Tafel);
    r.Oplossing = QString::number(deel ? r.Getal : r.Getal * r.Tafel);
    // Harder tables go wrong more often and take longer.
    const double moeite = (r.Tafel + r.Getal) / 20.0;
    r.Juist = toeval.generateDouble() < kunde - 0.3 * moeite + 0.2;
    r.Antwoord = r.Juist ? r.Oplossing : QString::number(r.Getal * r.Tafel + 1);
    r.DuurMs = qint64(800 + 6000 * moeite * (1.2 - kunde) + toeval.bounded(1500));
    r.TijdOp = !r.Juist && toeval.bounded(10) == 0;
    return r;
}

// The CPU time of this process: on a busy machine the clock on the wall says more about the
// others than about the overview.
qint64 CpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

QString Ms(double ns)
{
    return QString::number(ns / 1e6, 'f', 4) + QStringLiteral(" ms");
}

int Bewaren(const Opslaginstellingen& instellingen)
{
    QRandomGenerator toeval(7);
    std::vector<qint64> tijden;
    Voortgangsopslag opslag(instellingen);
    // Warm: the writer's connection is open before the count starts, as after a first answer.
    opslag.Bewaar(QStringLiteral("Meter"), Record(toeval, 0.8));
    opslag.WachtTotGeschreven(60s);
    QElapsedTimer klok;
    for (int i = 0; i < 1000; ++i) {
        const Antwoordrecord r = Record(toeval, 0.8);
        klok.start();
        opslag.Bewaar(QStringLiteral("Meter"), r);
        tijden.push_back(klok.nsecsElapsed());
    }
    klok.start();
    const bool alles = opslag.WachtTotGeschreven(120s);
    const qint64 schrijven = klok.elapsed();
    std::sort(tijden.begin(), tijden.end());
    std::printf("bewaren (%s): 1000 antwoorden na elkaar, UI-draad per antwoord: mediaan %s, "
                "p99 %s, slechtste %s; alles geschreven %d ms later%s\n",
                qPrintable(instellingen.Beschrijving()), qPrintable(Ms(tijden[500])),
                qPrintable(Ms(tijden[990])), qPrintable(Ms(tijden.back())), int(schrijven),
                alles ? "" : " (NIET ALLES)");
    return alles ? 0 : 1;
}

int Vullen(const Opslaginstellingen& instellingen, int kinderen, int perKind)
{
    Opslagverbinding verbinding(instellingen, Opslagverbinding::Doel::Schrijven, 10000);
    if (!verbinding.Open()) {
        std::fprintf(stderr, "%s\n", qPrintable(verbinding.Fout()));
        return 1;
    }
    QRandomGenerator toeval(2026);
    // A school year: 40 weeks back from now, the answers of each child in time order.
    const qint64 nu = QDateTime::currentMSecsSinceEpoch();
    const qint64 jaar = 40LL * 7 * 24 * 3600 * 1000;
    QElapsedTimer klok;
    klok.start();
    for (int k = 0; k < kinderen; ++k) {
        static const char* const namen[] = {
            "Lotte", "Daan",  "Emma", "Sem",   "Julia",   "Lucas",    "Mila",  "Finn",
            "Tess",  "Milan", "Zoë",  "Noah",  "Sara",    "Levi",     "Nora",  "Bram",
            "Fleur", "Jesse", "Lina", "Thijs", "Yasmine", "Mohammed", "Anouk", "Ruben",
            "Elif",  "Stijn", "Roos", "Owen",  "Ilse",    "Tim"};
        const QString naam = k < int(std::size(namen))
                                 ? QString::fromUtf8(namen[k])
                                 : QStringLiteral("Kind %1").arg(k + 1, 2, 10, QLatin1Char('0'));
        const double begin = 0.3 + 0.4 * toeval.generateDouble();
        std::vector<Kindantwoord> stapel;
        for (int n = 0; n < perKind; ++n) {
            const double deel = double(n) / perKind;
            stapel.push_back({naam, nu - jaar + qint64(deel * jaar),
                              Record(toeval, begin + (0.95 - begin) * deel)});
            if (stapel.size() == 5000 || n + 1 == perKind) {
                QSqlError fout;
                if (!Antwoordschrijver::Schrijf(verbinding, stapel, fout)) {
                    std::fprintf(stderr, "%s\n", qPrintable(fout.text()));
                    return 1;
                }
                stapel.clear();
            }
        }
    }
    const qint64 duur = klok.elapsed();
    QString grootte;
    if (verbinding.IsSqlite()) {
        QSqlQuery(verbinding.Db()).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        const double bytes = QFileInfo(instellingen.Bestand).size();
        grootte = QStringLiteral("; bestand %1 MB, %2 MB per 10.000 antwoorden")
                      .arg(bytes / 1e6, 0, 'f', 1)
                      .arg(bytes / 1e6 / (double(kinderen) * perKind / 10000.0), 0, 'f', 2);
    } else {
        QSqlQuery grootteVraag(verbinding.Db());
        grootteVraag.exec(QStringLiteral("SELECT pg_database_size(current_database())"));
        if (grootteVraag.next()) {
            const double bytes = grootteVraag.value(0).toDouble();
            grootte = QStringLiteral("; database %1 MB, %2 MB per 10.000 antwoorden")
                          .arg(bytes / 1e6, 0, 'f', 1)
                          .arg(bytes / 1e6 / (double(kinderen) * perKind / 10000.0), 0, 'f', 2);
        }
    }
    std::printf("vullen (%s): %d kinderen x %d antwoorden in %.1f s%s\n",
                qPrintable(instellingen.Beschrijving()), kinderen, perKind, duur / 1000.0,
                qPrintable(grootte));
    return 0;
}

int Overzicht(const Opslaginstellingen& instellingen)
{
    // Median of five openings, each a new window and a new connection, as a teacher opens it.
    std::vector<qint64> klas, kind, klasCpu, kindCpu;
    frmVoortgang::Vragen stil;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer klok;
        klok.start();
        qint64 cpu = CpuNs();
        auto venster = std::make_unique<frmVoortgang>(instellingen, stil);
        venster->resize(1100, 620);
        venster->show();
        // Drawn: every child widget painted once, grids and chart included.
        venster->grab();
        klas.push_back(klok.nsecsElapsed());
        klasCpu.push_back(CpuNs() - cpu);
        auto* lijst = venster->findChild<QTreeWidget*>(QStringLiteral("lstKinderen"));
        klok.start();
        cpu = CpuNs();
        lijst->setCurrentItem(lijst->topLevelItem(1 + i));
        venster->grab();
        kind.push_back(klok.nsecsElapsed());
        kindCpu.push_back(CpuNs() - cpu);
    }
    for (auto* reeks : {&klas, &kind, &klasCpu, &kindCpu})
        std::sort(reeks->begin(), reeks->end());
    std::printf("overzicht (%s): open op de hele klas tot getekend: mediaan %s (CPU %s), "
                "slechtste %s; een kind kiezen: mediaan %s (CPU %s), slechtste %s\n",
                qPrintable(instellingen.Beschrijving()), qPrintable(Ms(klas[2])),
                qPrintable(Ms(klasCpu[2])), qPrintable(Ms(klas.back())), qPrintable(Ms(kind[2])),
                qPrintable(Ms(kindCpu[2])), qPrintable(Ms(kind.back())));
    return 0;
}

int Speler(const Opslaginstellingen& instellingen, const QString& naam, int aantal)
{
    QRandomGenerator toeval(QRandomGenerator::global()->generate());
    Voortgangsopslag opslag(instellingen);
    for (int i = 0; i < aantal; ++i)
        opslag.Bewaar(naam, Record(toeval, 0.8));
    return opslag.WachtTotGeschreven(120s) ? 0 : 1;
}

int Samen(const Opslaginstellingen& instellingen, const QStringList& opslagArgumenten,
          int processen, int aantal)
{
    QElapsedTimer klok;
    klok.start();
    std::vector<std::unique_ptr<QProcess>> spelers;
    for (int p = 0; p < processen; ++p) {
        auto speler = std::make_unique<QProcess>();
        speler->setProcessChannelMode(QProcess::ForwardedChannels);
        speler->start(QCoreApplication::applicationFilePath(),
                      QStringList{QStringLiteral("speler"), QStringLiteral("Samen %1").arg(p),
                                  QString::number(aantal)} +
                          opslagArgumenten);
        spelers.push_back(std::move(speler));
    }
    int mislukt = 0;
    for (auto& speler : spelers)
        if (!speler->waitForFinished(300000) || speler->exitCode() != 0)
            ++mislukt;
    const qint64 duur = klok.elapsed();
    Voortgangslezer lezer(instellingen);
    const auto kinderen = lezer.Kinderen();
    int volledig = 0;
    qint64 totaal = 0;
    for (const auto& k : kinderen.value_or(QList<Voortgangslezer::Kind>())) {
        if (!k.Naam.startsWith(QLatin1String("Samen ")))
            continue;
        totaal += k.Aantal;
        volledig += k.Aantal == aantal ? 1 : 0;
    }
    // The sums' tallies and the answers' rows agree.
    QBuffer csv;
    csv.open(QIODevice::WriteOnly);
    lezer.Exporteer(csv);
    const qint64 rijen = csv.data().count('\n') - 1;
    std::printf("samen (%s): %d programma's x %d antwoorden tegelijk in %.1f s: %lld antwoorden "
                "gevonden (%lld rijen), %d van %d kinderen volledig, %d programma's mislukt%s\n",
                qPrintable(instellingen.Beschrijving()), processen, aantal, duur / 1000.0, totaal,
                rijen, volledig, processen, mislukt,
                totaal == qint64(processen) * aantal && rijen == totaal ? "" : "  ONVOLLEDIG");
    return totaal == qint64(processen) * aantal && rijen == totaal && mislukt == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication toepassing(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    const QString opdracht = a.value(1);
    int i = 2;
    if (opdracht == QLatin1String("bewaren"))
        return Bewaren(Opslag(a, i));
    if (opdracht == QLatin1String("vullen")) {
        const Opslaginstellingen instellingen = Opslag(a, i);
        return Vullen(instellingen, a.value(i).toInt(), a.value(i + 1).toInt());
    }
    if (opdracht == QLatin1String("overzicht"))
        return Overzicht(Opslag(a, i));
    if (opdracht == QLatin1String("samen")) {
        const QStringList opslag = a.mid(2, a.value(2) == QLatin1String("sqlite") ? 2 : 3);
        const Opslaginstellingen instellingen = Opslag(a, i);
        return Samen(instellingen, opslag, a.value(i).toInt(), a.value(i + 1).toInt());
    }
    if (opdracht == QLatin1String("speler")) {
        i = 4;
        return Speler(Opslag(a, i), a.value(2), a.value(3).toInt());
    }
    std::fputs("gebruik: opslagmeter bewaren|vullen|overzicht|samen OPSLAG ...\n", stderr);
    return 2;
}
