#pragma once

#include <QString>
#include <Qt>
#include <initializer_list>
#include <optional>
#include <vector>

// One row of a screen's layout table: a control's name, kind, place and look, with
// positions and sizes in twips and colours as &H00BBGGRR. A row reads like the screen's
// description:
//   Besturing("lblVraag", Soort::Label).Op(975, 1560).Maat(2430, 720).Midden()
//       .Voorgrond(0x000000C0).Letter(36, Vet)
class Besturing
{
public:
    enum class Soort {
        Label,      // Etiket
        Knop,       // QPushButton in its own colour
        Tekstvak,   // QLineEdit
        Tekstveld,  // QPlainTextEdit with a vertical scroll bar
        Afbeelding, // Beeld, picture stretched to the box
        Plaatvak,   // Beeld with a background, picture at natural size; may hold controls
        Rechthoek,  // Vorm
        Kader,      // Kader; may hold controls
        Optie,      // QRadioButton
        Vinkje,     // QCheckBox
        Schuifbalk, // horizontal QScrollBar
        Lijst,      // QTreeWidget; its columns are set by the screen
    };
    enum Stijl { Gewoon = 0, Vet = 1, Onderlijnd = 2 };

    Besturing(const QString& naam, Soort soort);
    // The name of element `index` of an indexed control array: Reeks("picBallon", 2) is
    // "picBallon(2)".
    static QString Reeks(const char* naam, int index);
    // One table from groups of rows, in the order given: rows shared by several screens
    // stand in a screen's table where they belong.
    static std::vector<Besturing> Samen(std::initializer_list<std::vector<Besturing>> groepen);

    Besturing& Op(int x, int y);
    Besturing& Maat(int breedte, int hoogte);
    // Places the control inside a frame or picture box listed earlier in the table.
    Besturing& In(const QString& ouder);
    Besturing& Tekst(const QString& tekst);
    Besturing& Voorgrond(quint32 bbggrr);
    Besturing& Achtergrond(quint32 bbggrr);
    Besturing& Letter(double punten, int stijl = Gewoon);
    Besturing& Midden();
    Besturing& Rechts();
    Besturing& Terugloop();
    Besturing& ZelfMaat();
    Besturing& Verborgen();
    Besturing& Uitgeschakeld();
    Besturing& AlleenLezen();
    Besturing& MaxLengte(int tekens);
    Besturing& Rand(quint32 bbggrr, int pixels);
    Besturing& Vulling(quint32 bbggrr);
    Besturing& Bereik(int minimum, int maximum, int waarde);
    Besturing& Aangevinkt();
    Besturing& Tip(const QString& tip);
    Besturing& NatuurlijkeMaat();
    // A single fixed border line around the control.
    Besturing& VasteRand();
    // The standard sunken border: two pixels, dark above and left, light below and right.
    Besturing& VerdiepteRand();
    // A label that fills its box with its background colour instead of letting the screen
    // show through.
    Besturing& Ondoorzichtig();

    QString naam;
    Soort soort;
    int x = 0, y = 0, breedte = 0, hoogte = 0;
    QString ouder; // empty: the screen itself
    QString tekst;
    std::optional<quint32> voorgrond, achtergrond, randkleur, vulling;
    int randdikte = 1;
    double punten = 0;
    int stijl = Gewoon;
    Qt::Alignment uitlijning = Qt::AlignLeft | Qt::AlignTop;
    bool terugloop = false, zelfMaat = false, verborgen = false, uitgeschakeld = false;
    bool alleenLezen = false, aangevinkt = false, uitrekken = true, vasteRand = false;
    bool verdiepteRand = false, ondoorzichtig = false;
    int maxLengte = 0;
    int minimum = 0, maximum = 0, waarde = 0;
    QString tip;
};
