#pragma once

#include "exercise/frmKeuzereeks.h"
#include "games/spel4/Hoedengolf.h"

#include <QTimer>
#include <array>

// Game 4: four magician's hats stand in a row, each over a number; they jump up one
// after another, uncovering their numbers for a moment, and the child clicks the hat
// that hid the answer.
class frmPlommel4 final : public frmKeuzereeks
{
    Q_OBJECT
public:
    explicit frmPlommel4(const Diensten& diensten, QWidget* ouder = nullptr);

    void picHoed_Click(int index);
    void lblHoed_Click(int index);
    // One jump step of hat `index`: the timer of tmrHoed, tmrHoed2, tmrHoed3 or tmrHoed4.
    void tmrHoed_Timer(int index);
    void cmdVolgende_Click() override;

    // 0 while hat `index` goes up, 1 while it comes down.
    qint16 HoedFase(int index) const { return Golf.HoedFase(index); }

    QTimer tmrHoed, tmrHoed2, tmrHoed3, tmrHoed4;

protected:
    // No instruction line stands on this screen: its menu tile's description is read.
    QString Opdracht() const override
    {
        return QStringLiteral("klik op de hoed met het juiste antwoord");
    }
    void LaadPlaatjes() override;
    void KlaarZetten() override;
    void TimersUit() override;
    void ToonSpel() override;
    void ReeksGedaan() override;
    void StukkenVertrekken() override;
    void StukkenTerug() override;
    bool KanKiezen(int plaats) const override;
    bool GetalTeZien(int plaats) const override;
    QString Stuknaam(int plaats) const override;

private:
    void PlaatsHoed(int index);
    void DekGetal(int index);

    Hoedengolf Golf;
    // Whether each hat's number shows now, past its brim.
    std::array<bool, Hoedengolf::Aantal> GetalZichtbaar{};
    // The hats' timers by index: hat i is driven by Timer[i].
    std::array<QTimer*, Hoedengolf::Aantal> Timer{&tmrHoed, &tmrHoed2, &tmrHoed3, &tmrHoed4};
    Beeld* img02 = nullptr;
    std::vector<Beeld*> picHoed;
    std::vector<Etiket*> lblHoed;
};
