#pragma once

#include <QString>

// The background-music player, reduced to the operations the music holder uses.
class MediaSpeler
{
public:
    enum Toestand { Gestopt = 0, Speelt = 2 };

    virtual ~MediaSpeler() = default;
    virtual void ZetBestand(const QString& pad) = 0;
    virtual void ZetAantalKeer(int keer) = 0;
    virtual void Speel() = 0;
    virtual void Stop() = 0;
    // 0 stopped, 2 playing; any other value is neither (opening, waiting, ...).
    virtual int Toestand() const = 0;
};
