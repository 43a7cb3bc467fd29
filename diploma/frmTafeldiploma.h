#pragma once

#include "diploma/Diplomadiensten.h"
#include "diploma/Diplomatoets.h"
#include "diploma/Oorkonde.h"

#include <QMainWindow>
#include <QTimer>

class Achtergrondvlak;
class Etiket;
class Oorkondevlak;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// The diploma test ("Tafeldiploma") as the teacher set it: the child types each answer, the
// screen shows the sums left and the time left, and says nothing of any answer until the end.
// Passed: the certificate on the screen with applause, to print or keep as a PDF. Not passed:
// the sums that went wrong, and "Oefen door elkaar" practises them first.
class frmTafeldiploma : public QMainWindow
{
    Q_OBJECT
public:
    frmTafeldiploma(const QString& naam, const Diplomainstelling& instelling,
                    const Diplomadiensten& diensten, QWidget* ouder = nullptr);

    enum class Stand { Voor, Bezig, Geslaagd, NietGeslaagd };
    Stand Toestand() const { return Fase; }
    const QVector<Tafelsom>& Blad() const { return Sommen; }
    int Index() const { return static_cast<int>(Antwoorden.size()); }
    const Diplomatoets::Uitslag& Uitkomst() const { return Uitslag; }
    Oorkonde Certificaat() const;

    void cmdStarten_Click();
    void cmdVerder_Click();
    void cmdAfdrukken_Click();
    void cmdPdf_Click();
    void cmdDoorElkaar_Click();
    void cmdTerug_Click();
    // One tick of the one-second clock: the time left, and the limits.
    void tmrTijd_Timer();

    QTimer tmrTijd;

signals:
    void TerugGekozen();
    // Mixed practice over the test's tables, starting on `fout`.
    void DoorElkaarGekozen(const QVector<Tafelsom>& fout, const QVector<int>& tafels, bool maal,
                           bool deel);

protected:
    void keyPressEvent(QKeyEvent* gebeurtenis) override;

private:
    void NieuweSom();
    void Noteer(bool tijdOp);
    void Einde();
    void ToonTijd();

    QString Kind;
    Diplomainstelling Instelling;
    Diplomadiensten diensten;
    QVector<Tafelsom> Sommen;
    QVector<Antwoordrecord> Antwoorden;
    Diplomatoets::Uitslag Uitslag;
    qint64 BegonOp = 0;
    qint64 GesteldOp = 0;
    bool Gehoord = false; // the sum on screen has been read out (at once when nothing reads)
    qint64 Datum = 0;
    Stand Fase = Stand::Voor;

    Achtergrondvlak* Vlak;
    Etiket* lblVraag = nullptr;
    Etiket* lblNog = nullptr;
    Etiket* lblTijd = nullptr;
    Etiket* lblUitslag = nullptr;
    QLineEdit* txtAntwoord = nullptr;
    QPushButton* cmdStarten = nullptr;
    QPushButton* cmdVerder = nullptr;
    QPushButton* cmdAfdrukken = nullptr;
    QPushButton* cmdPdf = nullptr;
    QPushButton* cmdDoorElkaar = nullptr;
    QPushButton* cmdTerug = nullptr;
    QTreeWidget* lstFout = nullptr;
    Oorkondevlak* picOorkonde = nullptr;
};
