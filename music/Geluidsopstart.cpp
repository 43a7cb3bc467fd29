#include "music/Geluidsopstart.h"

Geluidsopstart::Geluidsopstart(Opener open, QObject* ouder) : QObject(ouder)
{
    Helper = std::thread([this, open = std::move(open)] {
        Open = open();
        // The handover runs on the user-interface thread, which alone talks to the player.
        QMetaObject::invokeMethod(
            this, [this] { Overdragen(); }, Qt::QueuedConnection);
    });
}

Geluidsopstart::~Geluidsopstart()
{
    if (Helper.joinable())
        Helper.join();
    // Whoever still holds the waiting player finds it silent from now on.
    Wachtend.Gesloten();
    Stem_.Geopend(nullptr);
}

void Geluidsopstart::Overdragen()
{
    Helper.join();
    Overgedragen = true;
    Wachtend.Geopend(Open ? &Open->Speler() : nullptr);
    Stem_.Geopend(Open ? Open->Spraak() : nullptr);
    emit Geopend();
}

void Geluidsopstart::Speel(Effect effect)
{
    if (Overgedragen && Open)
        Open->Effecten().Speel(effect);
}
