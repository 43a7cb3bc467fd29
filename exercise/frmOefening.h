#pragma once

#include "basis/Besturing.h"
#include "basis/Opmaak.h"
#include "exercise/Antwoordrecord.h"
#include "exercise/Diensten.h"
#include "exercise/Titelrol.h"
#include "spraak/Voorleesregel.h"

#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <vector>

class Achtergrondvlak;
class Aftelling;
class Beeld;
class Etiket;
class Kader;
class Knopwacht;
class Ogen;
class QAbstractButton;
class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;

// The frame that the six game screens share: the maximised window without control box,
// the game menu, the settings panel, the watching eyes and the moving title, the reset
// that brings the screen back to Ready and the common steps of "Starten". Each game adds
// its own layout rows and fills the hooks.
class frmOefening : public QMainWindow
{
    Q_OBJECT
public:
    // The settings panel comes in three shapes: plain, or with the clock switch of game 1
    // or of game 3.
    enum class Paneel { Gewoon, KlokSpel1, KlokSpel3 };

    frmOefening(int nummer, const Diensten& diensten, bool metAchtergrond,
                QWidget* ouder = nullptr);
    ~frmOefening() override;

    // The rows of the settings panel fraInstellen, to be placed in a game's layout table.
    static std::vector<Besturing> InstellingenRijen(Paneel paneel);
    // The row the practice switch "oefen wat je nog niet kent" adds to the panels with the
    // clock, in twips.
    static constexpr int OefenRij = 840;
    // What the panel without the clock grows to the right instead, "Sluiten" beside the switch.
    static constexpr int OefenBreedte = 1455;
    int Nummer() const { return SpelNummer; }

    // The reset: the screen's load routine, also run by "Opnieuw beginnen" and "Sluiten".
    void Herstel();

    virtual void cmdStart_Click();
    void cmdSluiten_Click();
    void scrTafels_Change();
    // The clock switch of games 1 and 3: the clock shows at once exactly when it is ticked.
    void chkTijd_Click();
    void mnuOpnieuw_Click();
    void mnuInstellen_Click();
    void mnuHelp_Click();
    void mnuMuziek_Click();
    void mnuMuziek2_Click();
    void mnuAfsluiten_Click();
    void tmrTitel_Timer();

    QTimer tmrTitel;
    Titelrol Titel;
    Ogen* Picture1 = nullptr;

    // Hidden state fields, kept as plain texts: the operator symbol that the reset writes,
    // the draw base and the series length.
    QString txtOperand = QStringLiteral("x");
    QString txtMaximaalGetal = QStringLiteral("9");
    QString txtAantalOefn = QStringLiteral("10");

signals:
    // "Afsluiten" was chosen: the menu comes back and this screen closes.
    void AfsluitenGekozen();

protected:
    // Applies the game's layout table, followed by the rows of its settings panel, to the
    // client area, links the frame's controls and puts the eyes and the settings panel in
    // their places. Called once by the game's constructor, before its first Herstel().
    void Bouw(std::vector<Besturing> tabel, Paneel paneel);
    // The picture control that shows while the game is Ready, and the file it shows: the
    // reset loads and shows it, "Starten" hides it.
    void ZetOpeningsprent(const char* naam, const QString& bestand);

    // Games 1 and 3 hand the frame their answer clock with its label and stopwatch, so that
    // the clock switch works the same in both.
    void KoppelKlok(Aftelling& klok, QLabel* lblTijd, QWidget* klokbeeld);
    // The clock switch applied ("Starten" in game 1, a tile click in game 3): the clock
    // shows exactly when the switch is ticked, and then runs on from where it stands.
    void KlokVolgtSchakelaar();

    // Hooks of the reset, in the order it calls them.
    virtual void LaadPlaatjes() {}
    virtual void KlaarZetten() {}
    virtual void ScoreOpNul() {}
    // The game's own timers off: the reset, "Opnieuw beginnen" and "Instellingen".
    virtual void TimersUit() {}

    // Hooks of "Starten".
    virtual void ToonSpel() {}
    virtual void Beginnen() {}

    // Enter while the settings panel is hidden and no button has the focus; a held Enter's
    // repeats never come here.
    virtual void EnterGedrukt() {}

    // Tells a screen reader what just changed: a question, a verdict, the score.
    void Meld(const QString& tekst);

    // Reading aloud, while the child has switched it on (diensten.voorlezer). The instruction
    // line that "Starten" reads before the first question; none by default.
    virtual QString Opdracht() const { return QString(); }
    // Whether what is said now is heard: a screen then waits for a question to be heard
    // before its answer clock starts.
    bool LeestVoor() const;
    void ZegOpdracht(const QString& opdracht);
    // "goed zo" or "fout", with what the screen shows beside it (the correction, the sum).
    void ZegOordeel(bool juist, const QString& erbij = QString());
    void ZegTekst(const QString& tekst, Voorleesregel::Soort soort);
    // Reads question `som` ("7 x 8") aloud; `gehoord` runs once it has been heard or cut off,
    // never after this screen has gone. False, and `gehoord` never run, while nothing is
    // read aloud: the screen then goes on exactly as without.
    bool ZegVraag(const QString& som, std::function<void()> gehoord);
    // Whether the focus is on something shown and enabled on this screen.
    bool FocusBruikbaar() const;

    // Keeps `knop` from taking the second click of a double-click that began elsewhere: a
    // press, Space or Enter within the desktop's double-click interval of its appearing
    // does not count (Klikwacht). Enter asks the returned guard before it presses the button.
    Knopwacht* Bewaak(QAbstractButton* knop);

    // The answer validation of the typed games: true when the text is a number; otherwise
    // the child is told what is wrong (a non-number is emptied) and the box gets the focus.
    bool ValideerAntwoord(QLineEdit* antwoord);

    // The kind of a question made now: the one its operator shows. Only the reset sets the
    // operator from the option buttons, so a kind ticked in the open panel waits for the
    // reset too: a question never reads "35 x 5" and expects 7.
    Antwoordrecord::Soort VraagSoort() const;
    // Whether the questions come from what the child knows (diensten.keuze) rather than
    // from the plain draw: the practice switch as the last reset found it, like the kind.
    bool Oefent() const { return Oefenen; }

    // The control `naam` of this screen's table, and the elements naam(0) .. of an array;
    // a name not in the table stops the program with the name (Opmaak::Vind).
    template <class T> T* Vind(const char* naam) const;
    template <class T> std::vector<T*> VindReeks(const char* naam, int aantal) const;

    // The box at the end of a series or a game: the message, a blank line and the fixed
    // invitation to play again, with the information icon. Returns once it is closed.
    void ToonEinde(const QString& melding, const QString& titel);

    void keyPressEvent(QKeyEvent* gebeurtenis) override;
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;
    void closeEvent(QCloseEvent* gebeurtenis) override;

    Diensten diensten;
    Achtergrondvlak* Vlak = nullptr;

    Kader* fraInstellen = nullptr;
    QScrollBar* scrTafels = nullptr;
    QLineEdit* txtTafel = nullptr;
    QRadioButton* optMaal = nullptr;
    QRadioButton* optDeel = nullptr;
    QCheckBox* chkTijd = nullptr;
    QCheckBox* chkOefenen = nullptr;
    QPushButton* cmdSluiten = nullptr;
    QPushButton* cmdStart = nullptr;
    Etiket* lblVraag2 = nullptr;

    QMenu* mnuMenu = nullptr;
    QAction* mnuOpnieuw = nullptr;
    QAction* mnuInstellen = nullptr;
    QAction* mnuHelp = nullptr;
    QAction* mnuMuziek = nullptr;
    QAction* mnuMuziek2 = nullptr;
    QAction* mnuAfsluiten = nullptr;

private:
    void MaakMenu();
    // The game menu opened from the keyboard, its first entry lit.
    void OpenMenu();
    // Enter on the push button that has the focus presses it; true when a button had it.
    bool DrukFocusknop();

    Beeld* Openingsprent = nullptr;
    QString OpeningsBestand;
    Aftelling* Antwoordklok = nullptr;
    bool Oefenen = false;

    // Silences the read-aloud, what waited for it left waiting for ever.
    void LegStil();
    bool Stilgelegd = false;

    int SpelNummer;
};

template <class T> T* frmOefening::Vind(const char* naam) const
{
    return Opmaak::Vind<T>(centralWidget(), QString::fromLatin1(naam));
}

template <class T> std::vector<T*> frmOefening::VindReeks(const char* naam, int aantal) const
{
    return Opmaak::VindReeks<T>(centralWidget(), naam, aantal);
}
