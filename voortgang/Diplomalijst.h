#pragma once

#include "voortgang/Opslaginstellingen.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class Diplomaregister;
class QPushButton;
class QTreeWidget;
struct Diplomainstelling;

// The diploma tests in the overview: of the chosen child, or of every child for the class,
// with the date, what was asked, the score and the time, passed or not; and the teacher's
// way to set the diploma test for the class ("Tafeldiploma instellen...").
class Toegang;

class Diplomalijst : public QWidget
{
    Q_OBJECT
public:
    // Shows the panel with the settings as they stand; the new settings, or nothing when
    // cancelled. Tests answer in its place.
    using Instellen =
        std::function<std::optional<Diplomainstelling>(QWidget*, const Diplomainstelling&)>;

    explicit Diplomalijst(const Opslaginstellingen& instellingen, QWidget* ouder = nullptr);
    ~Diplomalijst() override;

    void ZetInstellen(Instellen instellen) { Vraag = std::move(instellen); }
    // From now on the list and the test's settings ask `toegang` first.
    void ZetToegang(Toegang* toegang) { Slot = toegang; }

    // The tests of the child with this id, else of the children of class `klas`, else of all.
    void Toon(std::optional<qint64> kind, std::optional<qint64> klas = std::nullopt);
    void cmdDiplomaInstellen_Click();

private:
    Opslaginstellingen Instellingen;
    std::unique_ptr<Diplomaregister> Register;
    Instellen Vraag;
    QTreeWidget* lstDiplomas = nullptr;
    QPushButton* cmdDiplomaInstellen = nullptr;
    Toegang* Slot = nullptr;
};
