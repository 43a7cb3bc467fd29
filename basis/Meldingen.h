#pragma once

#include <QString>

class QWidget;

// Every message to the child is a modal box with one OK button, a title and an icon.
// Screens get this handed in, so tests can read the boxes without a modal loop.
class Meldingen
{
public:
    enum class Icoon { Informatie, Uitroepteken };

    virtual ~Meldingen() = default;
    // Returns once the child has closed the box.
    virtual void Toon(QWidget* ouder, const QString& tekst, const QString& titel, Icoon icoon) = 0;
};
