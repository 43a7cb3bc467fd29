/*
 * A Meldingen that shows each message in a modal Qt message box.
 */
#pragma once

#include "basis/Meldingen.h"

class BerichtVenster : public Meldingen
{
public:
    void Toon(QWidget* ouder, const QString& tekst, const QString& titel, Icoon icoon) override;
};
