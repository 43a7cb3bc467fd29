#pragma once

#include "diploma/Diplomainstelling.h"

#include <QDialog>
#include <QVector>

class QCheckBox;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The teacher's settings of the diploma test, opened from the overview: which tables (small,
// all, or a set), multiplication and/or division, how many sums (each once, or a sheet of N),
// a time limit per sum or for the whole sheet, and the pass rule.
class frmDiplomainstelling : public QDialog
{
    Q_OBJECT
public:
    explicit frmDiplomainstelling(const Diplomainstelling& instelling, QWidget* ouder = nullptr);

    // The settings as they stand on the panel.
    Diplomainstelling Instelling() const;
    void Zet(const Diplomainstelling& instelling);

private:
    void ZetKnoppen();

    QRadioButton* optKlein = nullptr;
    QRadioButton* optAlle = nullptr;
    QRadioButton* optZelf = nullptr;
    QVector<QCheckBox*> chkTafel;
    QCheckBox* chkMaal = nullptr;
    QCheckBox* chkDeel = nullptr;
    QRadioButton* optElkeSom = nullptr;
    QRadioButton* optBlad = nullptr;
    QSpinBox* txtAantal = nullptr;
    QRadioButton* optGeenTijd = nullptr;
    QRadioButton* optPerSom = nullptr;
    QSpinBox* txtPerSom = nullptr;
    QRadioButton* optTotaal = nullptr;
    QSpinBox* txtTotaal = nullptr;
    QRadioButton* optGeenFout = nullptr;
    QRadioButton* optMinstens = nullptr;
    QSpinBox* txtMinstens = nullptr;
    QPushButton* cmdBewaren = nullptr;
};
