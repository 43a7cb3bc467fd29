/*
 * Keeps one clock, read from the environment on first use, and prints a line per mark to stderr
 * when that clock is on. The filter object, owned by the application, watches every event until
 * the first top-level window is exposed, then until that window's first widget paint. After the
 * next event-loop turn it prints one more line and deletes itself.
 */
#include "app/Opstartmerken.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace
{

double NuMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
}

struct Klok {
    bool aan = false;
    double beginMs = 0;
};

const Klok& DeKlok()
{
    static const Klok klok = [] {
        Klok k;
        const char* waarde = std::getenv("ZORUDUZU_OPSTARTMERKEN");
        // An empty value counts as unset, just like a missing variable.
        k.aan = waarde && *waarde;
        if (!k.aan)
            return k;
        const double lancering = std::atof(waarde);
        // A moment before 2001 is no launch time but a mere switch.
        k.beginMs = lancering > 1e9 ? lancering * 1000 : NuMs();
        return k;
    }();
    return klok;
}

} // namespace

bool Opstartmerken::Aan()
{
    return DeKlok().aan;
}

void Opstartmerken::Merk(const char* stap)
{
    if (!Aan())
        return;
    // The processor time beside it tells work from waiting on a busy machine.
    timespec cpu{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    std::fprintf(stderr, "opstart %8.1f ms (cpu %6.1f ms)  %s\n", NuMs() - DeKlok().beginMs,
                 cpu.tv_sec * 1e3 + cpu.tv_nsec / 1e6, stap);
}

void Opstartmerken::VolgEersteVenster()
{
    if (!Aan() || !QCoreApplication::instance())
        return;
    QCoreApplication::instance()->installEventFilter(
        new Opstartmerken(QCoreApplication::instance()));
}

bool Opstartmerken::eventFilter(QObject* object, QEvent* gebeurtenis)
{
    if (!Zichtbaar && gebeurtenis->type() == QEvent::Expose) {
        const auto* venster = qobject_cast<QWindow*>(object);
        if (venster && venster->isTopLevel() && venster->isExposed()) {
            Zichtbaar = true;
            Merk("first window exposed (mapped by the X server)");
        }
    } else if (Zichtbaar && gebeurtenis->type() == QEvent::Paint) {
        const auto* widget = qobject_cast<QWidget*>(object);
        if (widget && widget->isWindow()) {
            Merk("first window's paint begins");
            // Its picture goes to the X server once the paint is over, before any event.
            QTimer::singleShot(0, this, [this] {
                Merk("first window painted and sent");
                deleteLater();
            });
            // Removed at once so later paints are not marked. The pending timer still holds this
            // object until it fires.
            QCoreApplication::instance()->removeEventFilter(this);
        }
    }
    return false;
}
