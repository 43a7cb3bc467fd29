// What one tick of a help window costs: the 40 ms timer that composes a frame and moves
// the text up one pixel. Measured for the help files beside the program and for a file of
// one 5 MB line (a text pasted or saved wrongly). For each file: opening the window (the
// file read, the lines measured, the gradient drawn), then a whole pass of ticks and a
// few more, so the tick that reads the file again at the end of the pass is counted too.
//
//   cmake --build build --target helptik
//   QT_QPA_PLATFORM=offscreen build/helptik [ticks per file, default 800]
//
// A tick must stay far below its 40 ms, whatever the file holds.
#include "help/frmHelp.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{

constexpr double SecondenPerBestand = 20;

QString LangeRegel(const QTemporaryDir& map, int bytes)
{
    const QString pad = map.filePath(QStringLiteral("Regel%1.txt").arg(bytes));
    QFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(pad));
    const QByteArray zin("Deze zin werd te vaak geplakt en heeft geen einde. ");
    QByteArray inhoud;
    while (inhoud.size() < bytes)
        inhoud += zin;
    bestand.write(inhoud.left(bytes));
    return pad;
}

double Ms(qint64 nanoseconden)
{
    return nanoseconden / 1e6;
}

void Meet(const QString& naam, const QString& pad, int tikken)
{
    QElapsedTimer klok;
    klok.start();
    frmHelp venster(1, pad);
    const qint64 openen = klok.nsecsElapsed();
    // Only this program drives the window: its own timer must not tick as well.
    venster.tmrVeld.stop();

    std::vector<qint64> duur;
    qint64 eindtik = -1; // the tick that ends the pass and reads the file again
    QElapsedTimer totaal;
    totaal.start();
    for (int tik = 0; tik < tikken && totaal.elapsed() < SecondenPerBestand * 1000; ++tik) {
        const int voor = venster.HuidigeVerschuiving();
        klok.restart();
        venster.tmrVeld_Timer();
        duur.push_back(klok.nsecsElapsed());
        if (venster.HuidigeVerschuiving() > voor && eindtik < 0)
            eindtik = duur.back();
    }
    std::vector<qint64> gesorteerd = duur;
    std::sort(gesorteerd.begin(), gesorteerd.end());
    double som = 0;
    for (qint64 d : duur)
        som += Ms(d);
    std::printf("%-14s %10lld %10.2f %7zu %9.3f %9.3f %9.3f %9.3f\n", qPrintable(naam),
                static_cast<long long>(QFileInfo(pad).size()), Ms(openen), duur.size(),
                som / duur.size(), Ms(gesorteerd[gesorteerd.size() / 2]), Ms(gesorteerd.back()),
                eindtik < 0 ? -1.0 : Ms(eindtik));
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication toepassing(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    const int tikken = argc > 1 ? std::max(1, std::atoi(argv[1])) : 800;
    QTemporaryDir map;
    if (!map.isValid())
        qFatal("no temporary folder");

    std::printf("%-14s %10s %10s %7s %9s %9s %9s %9s\n", "bestand", "bytes", "openen ms", "tikken",
                "gem. ms", "mediaan", "max. ms", "eindtik");
    for (int spel = 1; spel <= 6; ++spel)
        Meet(QFileInfo(frmHelp::Bestand(spel)).fileName(), frmHelp::Bestand(spel), tikken);
    Meet(QStringLiteral("1 regel, 2 MB"), LangeRegel(map, 2'000'000), tikken);
    Meet(QStringLiteral("1 regel, 5 MB"), LangeRegel(map, 5'000'000), tikken);
    return 0;
}
