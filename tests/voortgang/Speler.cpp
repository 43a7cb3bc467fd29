// A child playing without end, for the test of a program that is killed: hands the store
// 20 answers, says "20" on stdout, then one answer every 10 ms until it is killed.
//   speler sqlite BESTAND | speler postgresql SOCKETMAP DATABASE
#include "exercise/Antwoordrecord.h"
#include "voortgang/Voortgangsopslag.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication toepassing(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    Opslaginstellingen instellingen;
    if (a.size() == 3 && a[1] == QLatin1String("sqlite")) {
        instellingen.Bestand = a[2];
    } else if (a.size() == 4 && a[1] == QLatin1String("postgresql")) {
        instellingen.Soort = Opslaginstellingen::Motor::Postgresql;
        instellingen.Host = a[2];
        instellingen.Database = a[3];
        instellingen.Gebruiker = QStringLiteral("zoruduzu");
    } else {
        std::fputs("gebruik: speler sqlite BESTAND | speler postgresql MAP DATABASE\n", stderr);
        return 2;
    }
    Voortgangsopslag opslag(instellingen);
    for (int n = 1;; ++n) {
        Antwoordrecord r;
        r.Spel = 1;
        r.Tafel = 1 + n % 10;
        r.Getal = 1 + n / 10 % 10;
        r.Vraag = QStringLiteral("%1 x %2").arg(r.Getal).arg(r.Tafel);
        r.Antwoord = QString::number(n); // which answer this was
        r.Juist = true;
        r.DuurMs = 1000;
        opslag.Bewaar(QStringLiteral("Speler"), r);
        if (n == 20) {
            std::puts("20");
            std::fflush(stdout);
        }
        if (n >= 20)
            QThread::msleep(10);
    }
}
