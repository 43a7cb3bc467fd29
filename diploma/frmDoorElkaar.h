#pragma once

#include "diploma/Diplomadiensten.h"
#include "exercise/Aftelling.h"
#include "leren/Leermodel.h"
#include "leren/Mengkiezer.h"
#include "leren/Tafelsom.h"

#include <QMainWindow>

class Achtergrondvlak;
class Beeld;
class Etiket;
class Knopwacht;
class QCheckBox;
class QLineEdit;
class QProgressBar;
class QPushButton;

// Mixed practice ("Oefen door elkaar"): a series of typed answers over a set of tables, as in
// the typing game (its number test, verdict sounds and keys), the questions chosen from the
// child's record across the set (Mengkiezer). After a wrong answer or a time-out the right
// answer stands at once, "7 x 8 = 56", until "Volgende". A bar shows how far the series is.
class frmDoorElkaar : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr int Reekslengte = 20;

    // `eerst`: sums asked first, in this order (the ones a diploma test found wrong).
    frmDoorElkaar(const QString& naam, const QVector<int>& tafels, bool maal, bool deel,
                  const QVector<Tafelsom>& eerst, const Diplomadiensten& diensten,
                  QWidget* ouder = nullptr);

    enum class Stand { Vraag, Oordeel, Einde };
    Stand Toestand() const { return Fase; }
    Tafelsom Opgave() const { return Som; }
    int AantalJuist() const { return Juist; }
    int AantalGemaakt() const { return Gemaakt; }
    int Lengte() const { return Reeks; }

    void cmdControleer_Click();
    void cmdVolgende_Click();
    void cmdOpnieuw_Click();
    void cmdTerug_Click();
    void tmrTijd_Timer();

    Aftelling Klok{Aftelling::Regel::PerVraag};

signals:
    void TerugGekozen();

protected:
    void keyPressEvent(QKeyEvent* gebeurtenis) override;

private:
    void Begin();
    void NieuweVraag();
    void Beoordeel(bool tijdOp);
    void Einde();

    QString Kind;
    QVector<Tafelsom> Set;
    QVector<Tafelsom> Eerst;
    Diplomadiensten diensten;
    Leermodel Model;
    Mengkiezer Kiezer;
    Tafelsom Som;
    qint64 GesteldOp = 0;
    int Reeks = Reekslengte;
    int Juist = 0;
    int Gemaakt = 0;
    Stand Fase = Stand::Vraag;

    Achtergrondvlak* Vlak;
    Etiket* lblVraag = nullptr;
    Etiket* lblVerbetering = nullptr;
    Etiket* lblScore = nullptr;
    QLineEdit* txtAntwoord = nullptr;
    QPushButton* cmdControleer = nullptr;
    QPushButton* cmdVolgende = nullptr;
    QPushButton* cmdOpnieuw = nullptr;
    QPushButton* cmdTerug = nullptr;
    QCheckBox* chkTijd = nullptr;
    Beeld* imgControle = nullptr;
    QProgressBar* prgReeks = nullptr;
    Knopwacht* VolgendeWacht = nullptr;
};
