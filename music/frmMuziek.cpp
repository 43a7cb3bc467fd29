#include "music/frmMuziek.h"

#include "basis/Toeval.h"
#include "music/MediaSpeler.h"

frmMuziek::frmMuziek(MediaSpeler& speler, Toeval& toeval, QWidget* ouder)
    : QWidget(ouder), MediaPlayer1(speler), Willekeur(toeval)
{
    setObjectName("frmMuziek");
}

void frmMuziek::StartReeks() {}
void frmMuziek::StartMuziek() {}
void frmMuziek::MuziekAanUit() {}
void frmMuziek::KiesMuziek() {}
void frmMuziek::AndereMuziek() {}
