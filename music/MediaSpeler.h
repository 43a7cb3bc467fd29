#pragma once

#include <QString>

// The background-music player, reduced to the operations the music holder uses.
class MediaSpeler
{
public:
    // Opent: the player is still opening (its device or its file), neither stopped nor playing.
    enum Toestand { Gestopt = 0, Opent = 1, Speelt = 2 };

    virtual ~MediaSpeler() = default;
    virtual void ZetBestand(const QString& pad) = 0;
    virtual void ZetAantalKeer(int keer) = 0;
    virtual void Speel() = 0;
    virtual void Stop() = 0;
    // 0 stopped, 2 playing; any other value is neither (opening, waiting, ...).
    virtual int Toestand() const = 0;
};
