#pragma once

#include <QString>
#include <functional>

// The speech engine as the program uses it: one utterance at a time, in words already
// (Uitspraak), reporting when each one ends. Handed in, so tests can pass a fake that
// records what it was told to say and ends each utterance when the test says so.
class Stem
{
public:
    // Called once for every utterance that was started, when it has been spoken out or was
    // cut off; from any thread.
    using Einde = std::function<void(int nummer)>;

    virtual ~Stem() = default;
    // Whether anything can be heard: an engine and a sound device (not a silent driver).
    virtual bool Beschikbaar() const = 0;
    // Readies the engine before the first utterance, so that it starts without delay; the
    // switch being turned on calls it.
    virtual void Bereid() {}
    // Starts saying `woorden` as utterance `nummer`, cutting off the one still sounding.
    virtual void Spreek(int nummer, const QString& woorden) = 0;
    // Cuts off whatever sounds.
    virtual void Zwijg() = 0;
    virtual void ZetEinde(Einde einde) = 0;
};
