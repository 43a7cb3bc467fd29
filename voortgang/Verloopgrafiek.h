#pragma once

#include "voortgang/Weekverloop.h"

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QChart;
class QChartView;
class QComboBox;

// The course of one table over the weeks: the choice of kind and table above a chart of the
// share right and the median time of the right answers per week.
class Verloopgrafiek : public QWidget
{
    Q_OBJECT
public:
    // Reads the answers of one table and kind; nothing when they could not be read.
    using Lezer =
        std::function<std::optional<std::vector<Weekverloop::Antwoord>>(bool deel, int tafel)>;

    explicit Verloopgrafiek(Lezer lezer, QWidget* ouder = nullptr);

    // Shows that table and kind; draws again only when the choice changed, or always with
    // `opnieuw`.
    void Kies(bool deel, int tafel, bool opnieuw = false);
    void Teken();
    bool Deel() const;
    int Tafel() const;
    QChart* Grafiek() const { return grfGrafiek; }
    QComboBox* Soortkeuze() const { return cboSoort; }
    QComboBox* Tafelkeuze() const { return cboTafel; }

signals:
    void Leesfout();

private:
    Lezer Lees;
    QComboBox* cboSoort = nullptr;
    QComboBox* cboTafel = nullptr;
    QChartView* grfVerloop = nullptr;
    QChart* grfGrafiek = nullptr;
};
