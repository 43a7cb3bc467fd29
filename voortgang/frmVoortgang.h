#pragma once

#include "voortgang/Opslaginstellingen.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QFileDialog;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class Somroosters;
class Verloopgrafiek;
class QVBoxLayout;
class Toegang;
class Diplomalijst;
class Tafelrooster;
class Voortgangslezer;
class frmKlassen;

// The overview for a teacher or a parent: every child with the day last played and its
// number of answers, and for one child or the whole class the two grids of sums, the course
// of one table over the weeks and the ten weakest sums; for one child also the estimate of
// each sum and the sums to practise next; export to CSV, and deleting a child's answers after
// a question.
class frmVoortgang : public QWidget
{
    Q_OBJECT
public:
    // What the window asks the person in front of it; tests answer in its place.
    struct Vragen {
        // Yes or no; `tekst` is shown as plain text.
        std::function<bool(QWidget*, const QString& tekst)> Bevestig;
        // A file to write the export to; empty: cancelled.
        std::function<QString(QWidget*, const QString& voorstel)> KiesBestand;
        // A message with an OK button, plain text.
        std::function<void(QWidget*, const QString& tekst)> Meld;
        // The name of a new class; empty: cancelled. Unset: a dialog asks.
        std::function<QString(QWidget*)> VraagKlasnaam;
    };
    static Vragen GewoneVragen();
    // The dialog in which the export's file is chosen; the caller owns it.
    static QFileDialog* Opslagvenster(QWidget* ouder, const QString& voorstel);

    explicit frmVoortgang(const Opslaginstellingen& instellingen, QWidget* ouder = nullptr);
    frmVoortgang(const Opslaginstellingen& instellingen, Vragen vragen, QWidget* ouder = nullptr);
    ~frmVoortgang() override;

    // Reads the store again and shows the same choice where it still exists.
    void cmdVernieuwen_Click();
    void cmdExporteren_Click();
    void cmdWissen_Click();
    void lstKinderen_Keuze();
    void cboTafel_Keuze();
    // The chosen child, or nothing for the whole class.
    std::optional<qint64> GekozenKind() const;
    // Chooses the child of that name as first typed, or the class for an empty name.
    bool KiesKind(const QString& naam);
    // The chosen child's name as first typed; empty for the whole class.
    QString GekozenNaam() const;
    // The teacher's lock: from now on every reading, the export and deleting ask it first
    // (voortgang/Leraarsdeur hands it in and adds its buttons below the others).
    void ZetToegang(Toegang* toegang);
    void VoegKnopToe(QPushButton* knop);

private:
    void Bouw();
    void ToonKeuze();
    void ToonFout();

    Opslaginstellingen Instellingen;
    Vragen Vraag;
    std::unique_ptr<Voortgangslezer> Lezer;
    QTreeWidget* lstKinderen = nullptr;
    frmKlassen* pnlKlassen = nullptr;
    QLabel* lblKeuze = nullptr;
    QLabel* lblMelding = nullptr;
    Somroosters* Roosters = nullptr;
    Verloopgrafiek* Verloop = nullptr;
    QTreeWidget* lstZwakste = nullptr;
    QPushButton* cmdExporteren = nullptr;
    QPushButton* cmdWissen = nullptr;
    QPushButton* cmdVernieuwen = nullptr;
    QPushButton* cmdSluiten = nullptr;
    QVBoxLayout* lytKnoppen = nullptr;
    Toegang* Sleutel = nullptr;
    Diplomalijst* Diplomas = nullptr;
};
