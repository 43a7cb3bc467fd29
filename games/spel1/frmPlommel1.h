#pragma once

#include "exercise/Aftelling.h"
#include "exercise/frmVraagreeks.h"

class Beeld;
class Vorm;

// Game 1: the child types the answer to each question and presses "Juist ?"; a face and
// a sound judge it, "Volgende" brings the next one. With the clock switched on every
// question must be answered within 10 seconds.
class frmPlommel1 final : public frmVraagreeks
{
    Q_OBJECT
public:
    explicit frmPlommel1(const Diensten& diensten, QWidget* ouder = nullptr);

    void cmdControleer_Click();
    void cmdVolgende_Click();
    void tmrTijd_Timer();

    Aftelling Klok{Aftelling::Regel::PerVraag};

protected:
    void LaadPlaatjes() override;
    void KlaarZetten() override;
    void TimersUit() override;
    void ToonSpel() override;
    QString Antwoord() const override;
    void WisAntwoord() override;
    void VraagGesteld() override;
    void ReeksGedaan() override;
    void EnterGedrukt() override;
    QString Opdracht() const override;
    void VraagGehoord() override;

private:
    void TijdOm();
    // The table line in its frame, the question, the answer box and the running score line.
    void ToonVraagdelen(bool zichtbaar);

    Beeld* img01 = nullptr;
    Beeld* img02 = nullptr;
    Vorm* shp01 = nullptr;
    Etiket* lblVraag3 = nullptr;
    Etiket* lblVraag4 = nullptr;
    Etiket* lblVraag5 = nullptr;
    QLabel* lblTijd = nullptr;
    QLineEdit* txtAntwoord = nullptr;
    QPushButton* cmdControleer = nullptr;
    Knopwacht* JuistWacht = nullptr;
};
