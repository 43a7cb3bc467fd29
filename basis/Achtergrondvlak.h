#pragma once

#include <QPixmap>
#include <QWidget>

// The client area of a screen: its background colour, with an optional picture drawn
// once at its natural size from the top-left corner.
class Achtergrondvlak : public QWidget
{
    Q_OBJECT
public:
    explicit Achtergrondvlak(QWidget* ouder = nullptr);
    void ZetKleur(quint32 bbggrr);
    void ZetPlaatje(const QPixmap& plaatje);

protected:
    void paintEvent(QPaintEvent* gebeurtenis) override;

private:
    QColor Kleur{224, 224, 224};
    QPixmap Plaatje;
};
