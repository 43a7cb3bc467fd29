#pragma once

#include "exercise/frmVraagreeks.h"

class Toetsengroep;

// A question series in which the child clicks the answer instead of typing it: games 2
// and 4. Every question puts its candidates on a row of pieces (balloons, hats), each
// with the number it carries on a label; the pieces move (the game's timers) until one is
// clicked. The answer is held as a text, copied from the clicked piece.
//
// A click takes one path to the judged question: Kies copies the candidate, and
// ControleerAntwoord stops the movement, shows "Volgende", puts the pieces back at rest,
// stops silently when the answer is no number (the balloons flew away unanswered), and
// otherwise records it with the core steps of the series and shows "= " and the solution.
//
// With the keys the child moves over the pieces with the arrows and chooses one with Enter or
// Space, or types the number a piece shows and presses Enter: the piece that shows that number
// is chosen, as a click on that number would.
class frmKeuzereeks : public frmVraagreeks
{
    Q_OBJECT
public:
    // `plaatsen`: the number of pieces, one for the solution and the rest for wrong numbers.
    frmKeuzereeks(int nummer, int plaatsen, const Diensten& diensten, QWidget* ouder = nullptr);
    ~frmKeuzereeks() override;

    // The question and its solution line, both large and sized to their text.
    static Besturing VraagRij(int x, int y);
    static Besturing AntwoordRij(int x, int y);
    // The number a piece carries: `naam` is an element of the labels' array.
    static Besturing KandidaatRij(const QString& naam, int x, int y, quint32 kleur);

    virtual void cmdVolgende_Click();
    // The game's judging of txtAntwoord, around the core steps of the series (which it
    // hides on purpose: a click game always judges with the mark).
    void ControleerAntwoord();

    // Hidden state fields: the clicked candidate, and the candidate on each piece (the
    // tags of the pieces and of their labels).
    QString txtAntwoord = QStringLiteral("0");
    QStringList Tag;
    // The place of the solution and the wrong numbers Fout1, Fout2, ...
    qint16 JuistePlaats = 0;
    std::vector<qint16> Fout;

protected:
    // Also finds the labels that show the candidates (naam(0) ..) and the question rows.
    void Bouw(std::vector<Besturing> tabel, const char* kandidaten);

    // A click on piece `plaats` or on its number.
    void Kies(int plaats);
    // The pieces as one group for the keys; after Bouw, once the game has found them.
    void MaakGroep(const char* naam, std::vector<QWidget*> stukken);
    // Whether piece `plaats` takes a choice now, as it would take a click: a balloon still
    // behind the cover does not.
    virtual bool KanKiezen(int plaats) const = 0;
    // Whether the number on piece `plaats` shows now.
    virtual bool GetalTeZien(int plaats) const = 0;
    // What a screen reader calls piece `plaats`.
    virtual QString Stuknaam(int plaats) const = 0;
    // Every piece named anew, after its number or what shows of it changed.
    void NoemStukken();
    // Draws the place of the solution and the wrong numbers, and puts them on the pieces.
    void PlaatsAntwoorden();
    void KiesFouteAntwoorden();

    // The pieces set off for a new question (timer on, pieces shown and clickable).
    virtual void StukkenVertrekken() = 0;
    // The question is judged: the pieces back at rest, out of reach for this question.
    virtual void StukkenTerug() = 0;

    void KlaarZetten() override;
    void ToonSpel() override;
    QString Antwoord() const override;
    void WisAntwoord() override;
    void VoorVraag() override;
    void VraagGesteld() override;
    void ReeksGedaan() override;
    void EnterGedrukt() override;
    void keyPressEvent(QKeyEvent* gebeurtenis) override;

    Etiket* lblVraag3 = nullptr;
    Etiket* lblVraag4 = nullptr;
    Etiket* lblAntwoord = nullptr;

    Toetsengroep* Stukken = nullptr;

private:
    // Enter or Space on piece `plaats`; with a number typed, the piece showing that number.
    void KiesMetToets(int plaats);
    void KiesGetypt();
    // A digit typed: the focus goes to the first piece whose shown number begins with what
    // was typed.
    void Typ(QChar cijfer);
    int GetoondGetal(const QString& begin, bool heel) const;

    std::vector<Etiket*> KandidaatLabels;
    QString GetypteKeuze;
    bool Typend = false;
};
