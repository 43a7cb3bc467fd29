#pragma once

#include <QtGlobal>

// The pause after a wrong password: 1 s after the first, doubling after each next one, at
// most 30 s; a right one starts again from nothing. Times in ms on any clock that only goes
// forward.
class Pogingen
{
public:
    static constexpr qint64 EersteMs = 1000;
    static constexpr qint64 LangsteMs = 30000;

    // The pause after `fouten` wrong passwords in a row (0 for none).
    static qint64 Pauze(int fouten);

    // How long before the next password may be tried; 0: now.
    qint64 WachtNogMs(qint64 nuMs) const;
    void Fout(qint64 nuMs);
    void Goed();
    int Fouten() const { return AantalFout; }

private:
    int AantalFout = 0;
    qint64 VrijVanafMs = 0;
};
