#pragma once

#include "voortgang/Celoordeel.h"

#include <QTableWidget>

// The ten tables by the ten multipliers of one kind, each sum coloured and marked by how it
// stands (Celoordeel), its figures in a tool tip and in the cell's accessible description. A row is
// a table, a column a multiplier.
class Tafelrooster : public QTableWidget
{
    Q_OBJECT
public:
    explicit Tafelrooster(bool deel, QWidget* ouder = nullptr);

    // Shows `sommen` (those of the other kind are passed over); sums not among them are
    // not asked yet.
    void Vul(const QList<Somstand>& sommen);
    bool Deel() const { return Deling; }
    Celoordeel::Toestand Stand(int tafel, int getal) const;
    // The figures of the sum in row tafel - 1, column getal - 1, as its tool tip has them.
    QString Uitleg(int tafel, int getal) const;

    static QColor Kleur(Celoordeel::Toestand toestand);
    // The mark in the cell: none, a cross, one tick, two ticks.
    static QString Teken(Celoordeel::Toestand toestand);
    // The tool tip of one sum: how often asked and right, its last answers, its state.
    static QString Uitleg(const Somstand& som);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    bool Deling;
};
