// The delay of "voorlezen": from the moment a question is handed to the read-aloud (as the
// game shows it) to the first buffer carrying its voice out of the program's mixer, on SDL's
// disk driver at the pace of a real sound card. The first question of a run loads espeak-ng
// (the switch turned on just before); the others find it loaded, as in a game.
//   build/voorleesmeter [vragen]        (default 40)
// Prints the cold figure, then the median, the 90th percentile and the largest of the rest,
// and how long the voice takes to render a question.
#include "music/EspeakStem.h"
#include "music/Geluidskaart.h"
#include "spraak/Voorlezer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace
{

using Klok = std::chrono::steady_clock;

std::mutex Slot;
std::condition_variable Sein;
Klok::time_point EersteKlank;
bool Gehoord = false;

double Ms(Klok::duration duur)
{
    return std::chrono::duration<double, std::milli>(duur).count();
}

} // namespace

int main(int argc, char* argv[])
{
    const int vragen = argc > 1 ? std::max(2, std::atoi(argv[1])) : 40;
    QTemporaryDir map;
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(map.filePath("geluid.raw")));
    QCoreApplication toepassing(argc, argv);

    Geluidskaart kaart;
    kaart.ZetLuisteraar([](const std::uint8_t* stroom, int lengte) {
        const auto* monsters = reinterpret_cast<const std::int16_t*>(stroom);
        for (int i = 0; i < lengte / 2; ++i) {
            if (std::abs(int(monsters[i])) > 64) {
                std::lock_guard<std::mutex> slot(Slot);
                if (!Gehoord) {
                    Gehoord = true;
                    EersteKlank = Klok::now();
                    Sein.notify_all();
                }
                return;
            }
        }
    });
    EspeakStem stem(kaart);
    Voorlezer lezer(stem);
    lezer.ZetAan(true);

    std::vector<double> warm;
    double koud = -1;
    for (int i = 0; i < vragen; ++i) {
        const QString som = QStringLiteral("%1 x %2").arg(i % 10 + 1).arg((i * 7) % 10 + 1);
        {
            std::lock_guard<std::mutex> slot(Slot);
            Gehoord = false;
        }
        const Klok::time_point gesteld = Klok::now();
        lezer.ZegVraag(som, nullptr, {});
        std::unique_lock<std::mutex> slot(Slot);
        if (!Sein.wait_for(slot, std::chrono::seconds(5), [] { return Gehoord; })) {
            std::fprintf(stderr, "voorleesmeter: geen klank voor %s\n", qPrintable(som));
            return 1;
        }
        const double ms = Ms(EersteKlank - gesteld);
        slot.unlock();
        if (i == 0)
            koud = ms;
        else
            warm.push_back(ms);
        lezer.Zwijg();
        // Let the device's thread mix a few silent buffers before the next question.
        QElapsedTimer rust;
        rust.start();
        while (rust.elapsed() < 150)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    std::sort(warm.begin(), warm.end());
    const auto deel = [&warm](double p) {
        return warm[std::min(warm.size() - 1,
                             static_cast<std::size_t>(p * (warm.size() - 1) + 0.5))];
    };
    std::printf("vraag getoond -> eerste klank uit de menger (ms)\n");
    std::printf("  eerste vraag, espeak-ng nog te laden: %.1f\n", koud);
    std::printf("  volgende %zu vragen: mediaan %.1f, 90%% %.1f, hoogste %.1f\n", warm.size(),
                deel(0.5), deel(0.9), warm.back());
    std::printf("  (de geluidskaart voegt haar buffer toe: %d monsters, %.1f ms)\n", kaart.Buffer(),
                1000.0 * kaart.Buffer() / std::max(1, kaart.Frequentie()));
    return 0;
}
