#pragma once

#include "voortgang/Somstand.h"

#include <QList>
#include <QWidget>

class Leermodel;
class QLabel;
class Tafelrooster;

// The two grids of sums, multiplication beside division, with the legend of their colours and
// marks, the figures of the sum under the pointer or the focus, and for one child the sums to
// practise next.
class Somroosters : public QWidget
{
    Q_OBJECT
public:
    explicit Somroosters(QWidget* ouder = nullptr);

    // With one child's model, the figures add its estimates and the practice line shows.
    void Vul(const QList<Somstand>& sommen, const Leermodel* model);
    Tafelrooster* Maal() const { return tblMaal; }
    Tafelrooster* Deel() const { return tblDeel; }

signals:
    // The keyboard moved to a sum of that table and kind.
    void TafelGekozen(bool deel, int tafel);

private:
    void ToonCel(Tafelrooster* rooster, int rij, int kolom);

    Tafelrooster* tblMaal = nullptr;
    Tafelrooster* tblDeel = nullptr;
    QLabel* lblCel = nullptr;
    QLabel* lblOefenen = nullptr;
};
