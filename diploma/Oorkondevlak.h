#pragma once

#include "diploma/Oorkonde.h"

#include <QWidget>

// The certificate on the screen, as it prints: A4's proportions, in the middle of its box.
class Oorkondevlak : public QWidget
{
    Q_OBJECT
public:
    explicit Oorkondevlak(QWidget* ouder = nullptr);
    void Zet(const Oorkonde& oorkonde);
    const Oorkonde& Inhoud() const { return Blad; }

protected:
    void paintEvent(QPaintEvent* gebeurtenis) override;

private:
    Oorkonde Blad;
};
