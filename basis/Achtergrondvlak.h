#pragma once

#include <QWidget>

// The client area of a screen: its background colour, with the shared background gradient
// at its natural size from the top-left corner, where the screen has it.
class Achtergrondvlak : public QWidget
{
    Q_OBJECT
public:
    explicit Achtergrondvlak(QWidget* ouder = nullptr);
    void ZetKleur(quint32 bbggrr);
    void ZetVerloop(bool aan);

protected:
    void paintEvent(QPaintEvent* gebeurtenis) override;

private:
    QColor Kleur{224, 224, 224};
    bool Verloop = false;
};
