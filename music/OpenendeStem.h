#pragma once

#include "spraak/Stem.h"

// Stands for the voice while the sound opens on its helper thread: not available, so nothing
// is said and nothing waits; once open, every call goes to the real voice, readied if the
// switch was turned on meanwhile.
class OpenendeStem : public Stem
{
public:
    // The real voice (null: there is none), or null again as the sound closes.
    void Geopend(Stem* stem);

    bool Beschikbaar() const override;
    void Bereid() override;
    void Spreek(int nummer, const QString& woorden) override;
    void Zwijg() override;
    void ZetEinde(Einde einde) override;

private:
    Stem* Echt = nullptr;
    bool Bereiden = false;
    Einde Einde_;
};
