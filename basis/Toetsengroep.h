#pragma once

#include <QObject>
#include <functional>
#include <vector>

class QWidget;

// A group of like pieces that the child moves over with the arrow keys and chooses with Enter
// or Space: the tiles of the menu, the balloons, the tiles of game 3, the hats, the cards. The
// group is one stop for Tab and Shift+Tab, at the piece that had the focus last; an arrow goes
// to the nearest piece in its direction that can be reached now, by where the pieces stand on
// the screen at that moment. A held key's repeats choose nothing.
//
// The pieces become choosable for a screen reader (Klikbaar::ZetKiesbaar); the group belongs to
// the screen it is made for.
class Toetsengroep : public QObject
{
    Q_OBJECT
public:
    // `leden`: the pieces, index 0 first.
    Toetsengroep(const QString& naam, std::vector<QWidget*> leden, QObject* ouder);

    // Which pieces can be reached now; besides this, a piece must be shown and enabled.
    void ZetBereikbaar(std::function<bool(int)> bereikbaar);
    bool Bereikbaar(int index) const;

    const std::vector<QWidget*>& Leden() const { return Stukken; }
    // The index of `stuk`, or -1.
    int Index(const QObject* stuk) const;
    // The piece that had the focus last.
    int Huidig() const { return HuidigStuk; }
    bool HeeftFocus() const;

    // The focus to the current piece or, when that cannot be reached, to the reachable piece
    // nearest to it; false when no piece can be reached.
    bool GeefFocus();
    // The focus to piece `index`, which becomes the current one.
    void Focus(int index);
    // Takes the focus from the group while its pieces cannot be chosen (a pause of the game),
    // remembering whether it had it.
    void Pauzeer();
    // After a pause: the focus comes back when the group had it, or when nothing usable in its
    // window has it.
    void Hervat();
    // Tab's stop follows what can be reached: after a change the group cannot see for itself.
    void Herzie();

signals:
    // Enter or Space on piece `index`.
    void Gekozen(int index);
    // Piece `index` took the focus, for `reden`.
    void Gefocust(int index, Qt::FocusReason reden);

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    // The reachable piece nearest to piece `van`, or in direction (dx, dy) from it; -1: none.
    int Dichtste(int van, int dx = 0, int dy = 0) const;

    std::vector<QWidget*> Stukken;
    std::function<bool(int)> BereikbaarStuk;
    int HuidigStuk = 0;
    bool Gepauzeerd = false;
};
