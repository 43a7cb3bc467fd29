#pragma once

#include <QMainWindow>

#include <utility>
#include <vector>

class Achtergrondvlak;
class Toetsengroep;
class Voorlezer;
class frmMuziek;

// The main menu: six tiles open the games, a description follows the pointer over the
// tiles, the child types a name, and a bar of picture buttons gives the maker's info,
// the music switch, the tune chooser and the way out. Created once; hidden, never
// closed, while a game or the agreement is open.
class frmMenu : public QMainWindow
{
    Q_OBJECT
public:
    explicit frmMenu(frmMuziek& muziek, QWidget* ouder = nullptr);

    // The description of tile 0 .. 5 shown in lblUitleg.
    static QString Uitleg(int index);
    // The name box txtNaam as it stands, exactly as typed.
    QString GetypteNaam() const;
    // The switch "voorlezen" works from now on, showing the state of `voorlezer`; the menu
    // then reads a tile's description and the name box's prompt aloud.
    void KoppelVoorlezer(Voorlezer& voorlezer);

    void img01_Click(int index);
    void img01_MouseMove(int index);
    void Form_MouseMove();
    void imgInfo_Click();
    void imgMuziek_Click();
    void imgMuziek2_Click();
    void Option_Click(int nummer);
    void cmdMuziekKeuze_Click();
    void imgSluiten_Click();
    void imgVoortgang_Click();
    void imgVoorlezen_Click();
    // Only with a name typed; without one the button is disabled and its tooltip says why.
    void imgMijnTafels_Click();

signals:
    // Tile `index` was clicked: game index + 1 opens, then the menu hides.
    void TegelGekozen(int index);
    // The info button: the agreement screen opens, then the menu hides.
    void InfoGekozen();
    // The close button, with the name box as it stands: the farewell follows.
    void SluitenGekozen(const QString& txtNaam);
    // The progress button or Ctrl+Shift+V: the overview opens beside the menu.
    void VoortgangGekozen();
    // The "Mijn tafels" button, with a name typed: the child's own screen opens.
    void MijnTafelsGekozen();

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;
    void closeEvent(QCloseEvent* gebeurtenis) override;

private:
    void Form_Load();
    void VerbindBesturingen();
    void ZetMijnTafels();
    // The keys: the tiles as one group, the picture buttons, the name box and the tune
    // chooser in the order Tab takes them.
    void VerbindToetsen(const std::vector<std::pair<const char*, void (frmMenu::*)()>>& knoppen);
    Achtergrondvlak* Vlak;
    // The switch's picture and names after the state of the read-aloud.
    void ToonVoorlezen();
    Toetsengroep* Tegelgroep = nullptr;
    Voorlezer* Lezer = nullptr;
    frmMuziek& Muziek;
    bool Afgesloten = false;
};
