#pragma once

#include "spraak/Stem.h"

#include <memory>

class Geluidskaart;

// The voice of "voorlezen": espeak-ng's Dutch voice, rendered on a thread of its own and
// played on a channel of the program's own audio device, beside the music and the effects.
// While it speaks the music is softer. Nothing is loaded until the switch is on (Bereid) or
// the first utterance; without espeak-ng's data, or on SDL's silent driver, it is not
// available and nothing waits for it.
class EspeakStem : public Stem
{
public:
    explicit EspeakStem(Geluidskaart& kaart);
    ~EspeakStem() override;
    EspeakStem(const EspeakStem&) = delete;
    EspeakStem& operator=(const EspeakStem&) = delete;

    bool Beschikbaar() const override;
    void Bereid() override;
    void Spreek(int nummer, const QString& woorden) override;
    void Zwijg() override;
    void ZetEinde(Einde einde) override;

    struct Intern;

private:
    std::unique_ptr<Intern> d;
};
