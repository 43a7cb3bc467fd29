#pragma once

#include <QWidget>
#include <functional>
#include <optional>

class QComboBox;
class QPushButton;
class Voortgangslezer;

// The classes in the overview: which class the overview shows ("Alle kinderen" or one
// class), a new class, and the chosen child put in a class (or taken out of every class), as
// at the end of a school year. It reads and writes through the overview's own reader.
class frmKlassen : public QWidget
{
    Q_OBJECT
public:
    // `gekozenKind`: the child chosen in the overview, nothing for the whole class.
    // `vraagNaam`: the name of a new class, asked of the teacher; empty: cancelled.
    frmKlassen(Voortgangslezer& lezer, std::function<std::optional<qint64>()> gekozenKind,
               std::function<QString(QWidget*)> vraagNaam, QWidget* ouder = nullptr);

    // Reads the classes again, keeping the choices that still exist.
    void Vul();
    // The class shown; nothing: every child.
    std::optional<qint64> Klas() const;
    bool KiesKlas(const QString& naam);

    void cboKlas_Keuze();
    void cmdNieuweKlas_Click();
    void cmdVerplaatsen_Click();

signals:
    // The overview shows another class, or a child moved: read everything again.
    void Veranderd();
    // Something could not be read or written; the reason in Dutch.
    void Mislukt(const QString& waarom);

private:
    Voortgangslezer& Lezer;
    std::function<std::optional<qint64>()> GekozenKind;
    std::function<QString(QWidget*)> VraagNaam;
    QComboBox* cboKlas = nullptr;
    QComboBox* cboNaarKlas = nullptr;
    QPushButton* cmdNieuweKlas = nullptr;
    QPushButton* cmdVerplaatsen = nullptr;
};
