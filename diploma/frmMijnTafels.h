#pragma once

#include <QMainWindow>
#include <QVector>

class Achtergrondvlak;
class QCheckBox;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class Tafelgegevens;

// "Mijn tafels": the child's own screen, for the child whose name stood in the menu's name
// box as it opened and nobody else. Per table and kind ten stars, one for each sum the child
// knows, and a badge; the diplomas earned, with their date; the choice of tables for mixed
// practice, "Oefen door elkaar" and "Tafeldiploma".
class frmMijnTafels : public QMainWindow
{
    Q_OBJECT
public:
    frmMijnTafels(const QString& naam, Tafelgegevens& gegevens, QWidget* ouder = nullptr);

    QString Naam() const { return Kind; }
    // Reads the child's answers and diplomas again: after a series or a test.
    void Vernieuw();

    // The tables and kinds ticked for mixed practice.
    QVector<int> GekozenTafels() const;
    bool Maal() const;
    bool Deel() const;

    void cmdDoorElkaar_Click();
    void cmdDiploma_Click();
    void cmdTerug_Click();
    void optTafels_Click();

signals:
    void DoorElkaarGekozen(const QVector<int>& tafels, bool maal, bool deel);
    void DiplomaGekozen();
    void TerugGekozen();

protected:
    void keyPressEvent(QKeyEvent* gebeurtenis) override;

private:
    void ZetKnoppen();

    QString Kind;
    Tafelgegevens& Gegevens;
    Achtergrondvlak* Vlak;
    QTreeWidget* lstTafels = nullptr;
    QTreeWidget* lstDiplomas = nullptr;
    QRadioButton* optKlein = nullptr;
    QRadioButton* optAlle = nullptr;
    QRadioButton* optZelf = nullptr;
    QVector<QCheckBox*> chkTafel;
    QCheckBox* chkMaal = nullptr;
    QCheckBox* chkDeel = nullptr;
    QPushButton* cmdDoorElkaar = nullptr;
    QPushButton* cmdDiploma = nullptr;
    QPushButton* cmdTerug = nullptr;
};
