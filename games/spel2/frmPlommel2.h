#pragma once

#include "exercise/frmKeuzereeks.h"
#include "games/spel2/Ballonvlucht.h"

#include <QTimer>

// Game 2: five balloons, each carrying a number, rise from behind a cover at the bottom
// of the play area; the child clicks the one with the answer. If none is clicked before
// they have left the window, the question ends unanswered and does not count.
class frmPlommel2 final : public frmKeuzereeks
{
    Q_OBJECT
public:
    explicit frmPlommel2(const Diensten& diensten, QWidget* ouder = nullptr);

    void picBallon_Click(int index);
    void lblBallon_Click(int index);
    void tmrBallon_Timer();

    QTimer tmrBallon;

protected:
    // No instruction line stands on this screen: its menu tile's description is read.
    QString Opdracht() const override
    {
        return QStringLiteral("klik op de ballon met het juiste antwoord");
    }
    void LaadPlaatjes() override;
    void KlaarZetten() override;
    void TimersUit() override;
    void StukkenVertrekken() override;
    void StukkenTerug() override;
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;
    bool KanKiezen(int plaats) const override;
    bool GetalTeZien(int plaats) const override;
    QString Stuknaam(int plaats) const override;

private:
    // Every balloon at the flight's height; the numbers ride along inside them.
    void PlaatsBallonnen();
    // The rows of the design the window shows, top and bottom, in twips.
    std::pair<int, int> Venstergrens() const;
    // The balloons' top as drawn, and the cover's, in twips.
    int GetekendeTop() const;
    int DekkingTop() const;

    Ballonvlucht Vlucht;
    std::vector<Beeld*> picBallon;
    QWidget* picVerbergen = nullptr;
    std::vector<Etiket*> lblBallon;
};
