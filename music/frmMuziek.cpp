#include "music/frmMuziek.h"

#include "basis/Toeval.h"
#include "music/Deuntjes.h"
#include "music/MediaSpeler.h"

#include <algorithm>
#include <cmath>

frmMuziek::frmMuziek(MediaSpeler& speler, Toeval& toeval, QWidget* ouder)
    : QWidget(ouder), MediaPlayer1(speler), Willekeur(toeval)
{
    setObjectName("frmMuziek");
    setWindowTitle("MUZIEK");
    StartReeks();
}

void frmMuziek::StartReeks()
{
    StartMuziek();
    MuziekAanUit();
    MuziekAanUit();
}

void frmMuziek::StartMuziek()
{
    // No stop and no play count: the start tune plays as often as the player plays a
    // tune by itself.
    MediaPlayer1.ZetBestand(Deuntjes::Pad(Deuntjes::StartDeuntje));
    MediaPlayer1.Speel();
}

void frmMuziek::MuziekAanUit()
{
    // A player that is still opening (neither playing nor stopped) is left alone.
    if (MediaPlayer1.Toestand() == MediaSpeler::Speelt)
        MediaPlayer1.Stop();
    else if (MediaPlayer1.Toestand() == MediaSpeler::Gestopt)
        MediaPlayer1.Speel();
}

void frmMuziek::KiesMuziek()
{
    MediaPlayer1.Stop();
    bool getal = false;
    const int nummer = Muziek.trimmed().toInt(&getal);
    const QString pad = getal ? Deuntjes::Pad(nummer) : QString();
    if (!pad.isEmpty())
        MediaPlayer1.ZetBestand(pad);
    MediaPlayer1.ZetAantalKeer(20);
    MediaPlayer1.Speel();
}

void frmMuziek::AndereMuziek()
{
    // No re-seed here: the games re-seed the shared generator before every question.
    Muziek2 = Muziek;
    do {
        const int n = static_cast<int>(std::floor(Willekeur.Trek() * 7 + 1));
        // Held to 1 .. 7 even if a draw strays out of [0, 1): the start tune 8 is never drawn.
        Muziek = QString::number(std::clamp(n, 1, 7));
    } while (Muziek == Muziek2);
    KiesMuziek();
}
