#pragma once

#include "music/Geluid.h"
#include "music/OpenendeSpeler.h"
#include "music/OpenendeStem.h"

#include <QObject>
#include <functional>
#include <memory>
#include <thread>

// Opens the sound side on a helper thread, so that the first window need not wait for the
// audio device, the synthesizer and its sound font. Meanwhile the music operations go to
// an OpenendeSpeler and no effect is heard; once all is open, the real player takes over
// on the user-interface thread and at once starts what was asked of it: the start tune.
class Geluidsopstart : public QObject, public Geluid
{
    Q_OBJECT
public:
    // What the helper thread opens: the background player and the effects.
    class Klank
    {
    public:
        virtual ~Klank() = default;
        virtual MediaSpeler& Speler() = 0;
        virtual Geluid& Effecten() = 0;
        // The voice that reads aloud; null without one.
        virtual Stem* Spraak() { return nullptr; }
    };
    // Runs on the helper thread; null when there is no sound at all.
    using Opener = std::function<std::unique_ptr<Klank>()>;

    explicit Geluidsopstart(Opener open, QObject* ouder = nullptr);
    // Waits for the helper thread if it is still opening, then closes everything.
    ~Geluidsopstart() override;

    // The background player for the music holder, from start-up to the end.
    MediaSpeler& Speler() { return Wachtend; }
    // Not heard until everything is open.
    void Speel(Effect effect) override;
    // The voice that reads aloud, from start-up to the end: not available until all is open.
    Stem& Spraak() { return Stem_; }

signals:
    // The real player has taken over (or there turned out to be none).
    void Geopend();

private:
    void Overdragen();

    OpenendeSpeler Wachtend;
    OpenendeStem Stem_;
    std::unique_ptr<Klank> Open;
    bool Overgedragen = false;
    std::thread Helper;
};
