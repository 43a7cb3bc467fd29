#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <vector>

class QLabel;
class QPushButton;

// The help window of a game: its text scrolls upwards over a blue gradient, like film
// credits, and "Sluiten" appears once the whole text has passed. The text then starts
// again from the bottom, read anew from its file, until the window is closed.
class frmHelp : public QWidget
{
    Q_OBJECT
public:
    // spel 1 .. 6 reads Data/Help.txt, Data/Help2.txt .. Data/Help6.txt.
    explicit frmHelp(int spel, QWidget* ouder = nullptr);
    // The window of game `spel`, reading its text from `bestand`.
    frmHelp(int spel, const QString& bestand, QWidget* ouder = nullptr);
    ~frmHelp() override;

    // Shows the help window of game `spel`, not modal, above `scherm`, the game screen that
    // asked for it: whatever the child clicks on that screen, the help window stays in front
    // of it (and behind other programs' windows). A game has one help window: while it is
    // open, asking again brings that one to the front, scrolling on where it was; otherwise
    // a new one opens, which deletes itself when closed.
    static frmHelp* Open(int spel, QWidget* scherm = nullptr);
    // The help windows that stand above `van` go to stand above `naar`: a game's help
    // windows outlive the game and stay in front of the menu.
    static void Verhuis(QWidget* van, QWidget* naar);

    // The help file of game `spel`.
    static QString Bestand(int spel);

    // Every 40 ms: one frame, and the text one pixel up.
    void tmrVeld_Timer();
    // "Sluiten".
    void cmdEinde_Click();

    // Fills `vak` with bands from blue at the top to black at the bottom, working in
    // units of 1/`eenheid` pixel as the gradient was designed (twips: 15).
    static void TekenVerloop(QImage& vak, int eenheid);

    QTimer tmrVeld;

    // The lines as drawn: the file's lines, of a line wider than the box what can show.
    const QStringList& Tekst() const { return Regels; }
    int HuidigeVerschuiving() const { return Verschuiving; }

protected:
    // The window has no close box; a close request from the desktop waits until
    // "Sluiten" is offered.
    void closeEvent(QCloseEvent* gebeurtenis) override;

private:
    // The load routine: when the window opens and again after every pass.
    void Laden();
    // Puts the window at its place on the screen.
    void ZetOpPlaats();
    // Makes `venster` transient for the window of `scherm`.
    static void ZetBoven(frmHelp* venster, QWidget* scherm);
    // The same for a window that may already be shown.
    static void Verplaats(frmHelp* venster, QWidget* scherm);
    // The open help window of game `spel`, if there is one.
    static frmHelp* Geopend(int spel);

    int SpelNummer;
    // Where the design area of the game that opened the window stands in that window.
    QPoint Ontwerphoek;
    QString Bestandsnaam;
    const QFont Letter; // Arial 12 bold
    QStringList Regels;
    std::vector<double> Links;       // where each line starts, measured once per pass
    std::vector<float> Voorsprongen; // the letter's advance per character, -1: not asked yet
    double Boven = 0;                // the letter's ascent: from a line's top to its baseline
    int Verschuiving = 0;            // pixels; the first line stands 18 pixels below it
    QImage picBuffer;                // the frame being composed
    QImage picBackBuffer;            // the gradient, drawn once per pass
    QLabel* picEinde = nullptr;
    QPushButton* cmdEinde = nullptr;
};
