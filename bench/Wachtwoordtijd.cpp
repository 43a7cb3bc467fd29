// How long one check of the teacher's password takes on this machine, and making its hash:
// the median and the extremes of `n` runs (default 10). Aim: 0.1 to 1 s a check.
#include "toegang/Wachtwoordhash.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char* argv[])
{
    const int n = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const QString wachtwoord = QStringLiteral("Meester Bas 7");
    QElapsedTimer klok;
    klok.start();
    const QByteArray hash = Wachtwoordhash::Maak(wachtwoord);
    const double maken = double(klok.nsecsElapsed()) / 1e9;
    std::vector<double> tijden;
    for (int i = 0; i < n; ++i) {
        klok.restart();
        // Right and wrong in turn: both must take the same time.
        const bool juist = i % 2 == 1;
        if (Wachtwoordhash::Klopt(hash, juist ? wachtwoord : QStringLiteral("raden")) != juist)
            return 1;
        tijden.push_back(double(klok.nsecsElapsed()) / 1e9);
    }
    std::sort(tijden.begin(), tijden.end());
    std::printf("%s\nhash maken: %.3f s\ncontrole (%d keer): mediaan %.3f s, kortste %.3f s, "
                "langste %.3f s\n",
                hash.left(hash.indexOf('$', 20)).constData(), maken, n, tijden[tijden.size() / 2],
                tijden.front(), tijden.back());
    return 0;
}
