/*
 * Turns a screen's layout table into live widgets. PasToe walks the rows in order and creates each
 * control under the screen or under an earlier row it names. It places and sizes the control from
 * twips, then applies font, colours, text, borders, tip, enabled state and visibility. A name map
 * filled as rows are made is the only way a row finds its parent, so a parent must be listed
 * before its children. A second pass then sets the stacking order. Plaats moves controls at run
 * time by the same inner-corner rule.
 */
#include "basis/Opmaak.h"

#include "basis/Beeld.h"
#include "basis/Etiket.h"
#include "basis/Kader.h"
#include "basis/Kleuren.h"
#include "basis/Vorm.h"

#include <QCheckBox>
#include <QFrame>
#include <QHash>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTreeWidget>

namespace
{

// Creates the widget for the row's kind and applies only the settings that differ by kind; the
// settings every kind shares are applied by PasToe.
QWidget* Maak(const Besturing& rij, QWidget* ouder)
{
    using Soort = Besturing::Soort;
    switch (rij.soort) {
    case Soort::Label: {
        auto* etiket = new Etiket(ouder);
        etiket->setAlignment(rij.uitlijning);
        // A label with a border keeps its text against the border, as one without: Qt
        // would indent it by half an "x" on its aligned side (the top of a card).
        etiket->setIndent(0);
        etiket->setWordWrap(rij.terugloop);
        return etiket;
    }
    case Soort::Knop:
        return new QPushButton(ouder);
    case Soort::Tekstvak: {
        auto* vak = new QLineEdit(ouder);
        // Keeps only the row's horizontal alignment and always centres vertically: AlignRight |
        // AlignTop becomes AlignRight | AlignVCenter.
        vak->setAlignment((rij.uitlijning & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
        vak->setReadOnly(rij.alleenLezen);
        // A maximum length of zero or less gives 1 << 30 (1073741824) characters, so it means no
        // practical limit rather than an empty box.
        vak->setMaxLength(rij.maxLengte > 0 ? rij.maxLengte : 1 << 30);
        return vak;
    }
    case Soort::Tekstveld: {
        auto* veld = new QPlainTextEdit(ouder);
        veld->setReadOnly(rij.alleenLezen);
        veld->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        return veld;
    }
    case Soort::Afbeelding:
    case Soort::Plaatvak: {
        auto* beeld = new Beeld(ouder);
        // Only an Afbeelding can stretch its picture to fill the box; a Plaatvak always shows its
        // picture unscaled from the top-left corner.
        beeld->setScaledContents(rij.soort == Soort::Afbeelding && rij.uitrekken);
        beeld->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return beeld;
    }
    case Soort::Rechthoek:
        return new Vorm(ouder);
    case Soort::Kader:
        return new Kader(ouder);
    case Soort::Optie:
        return new QRadioButton(ouder);
    case Soort::Vinkje:
        return new QCheckBox(ouder);
    case Soort::Schuifbalk: {
        auto* balk = new QScrollBar(Qt::Horizontal, ouder);
        balk->setRange(rij.minimum, rij.maximum);
        balk->setValue(rij.waarde);
        // Single and page steps are both 1, so a click on the track moves the value by one, just
        // as an arrow does.
        balk->setSingleStep(1);
        balk->setPageStep(1);
        return balk;
    }
    case Soort::Lijst: {
        auto* lijst = new QTreeWidget(ouder);
        lijst->setRootIsDecorated(false);
        lijst->setSortingEnabled(false);
        return lijst;
    }
    }
    return nullptr;
}

void ZetTekst(QWidget* w, const Besturing& rij)
{
    // Widgets of any other kind leave the row's text unused.
    if (auto* etiket = qobject_cast<Etiket*>(w))
        etiket->setText(rij.tekst);
    else if (auto* knop = qobject_cast<QAbstractButton*>(w))
        knop->setText(rij.tekst);
    else if (auto* vak = qobject_cast<QLineEdit*>(w))
        vak->setText(rij.tekst);
    else if (auto* veld = qobject_cast<QPlainTextEdit*>(w))
        veld->setPlainText(rij.tekst);
    else if (auto* kader = qobject_cast<Kader*>(w))
        kader->ZetTitel(rij.tekst);
}

void ZetKleuren(QWidget* w, const Besturing& rij)
{
    // A frame's colours are its own: as a palette they would reach every control inside.
    if (auto* kader = qobject_cast<Kader*>(w)) {
        // Each colour is applied only when the row gives one; otherwise the frame keeps its own.
        if (rij.voorgrond)
            kader->ZetTitelKleur(Kleuren::Kleur(*rij.voorgrond));
        if (rij.achtergrond)
            kader->ZetAchtergrond(Kleuren::Kleur(*rij.achtergrond));
        return;
    }
    // Only the roles named below are changed; every other role keeps what the widget inherited.
    QPalette palet = w->palette();
    if (rij.voorgrond) {
        const QColor kleur = Kleuren::Kleur(*rij.voorgrond);
        // One colour goes to all three text roles, so labels, edit fields and buttons pick it up
        // whichever role they paint with.
        for (auto rol : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palet.setColor(rol, kleur);
    }
    if (rij.achtergrond) {
        const QColor kleur = Kleuren::Kleur(*rij.achtergrond);
        for (auto rol : {QPalette::Window, QPalette::Base, QPalette::Button})
            palet.setColor(rol, kleur);
        // Labels and pictures stay transparent unless told otherwise; everything else fills
        // its box.
        const bool licht =
            rij.soort == Besturing::Soort::Label || rij.soort == Besturing::Soort::Afbeelding;
        // For example, a label with a background colour that is not marked opaque keeps a
        // transparent ground, while a button with one fills its box.
        if (!licht || rij.ondoorzichtig)
            w->setAutoFillBackground(true);
    }
    w->setPalette(palet);
    // A shape's border and fill are set apart from the palette, and each only when the row gives
    // it.
    if (auto* vorm = qobject_cast<Vorm*>(w)) {
        if (rij.randkleur)
            vorm->ZetRand(Kleuren::Kleur(*rij.randkleur), rij.randdikte);
        if (rij.vulling)
            vorm->ZetVulling(Kleuren::Kleur(*rij.vulling));
    }
}

void ZetLetter(QWidget* w, const Besturing& rij)
{
    // A row with no positive point size keeps the inherited font entirely, bold and underline
    // included.
    if (rij.punten <= 0)
        return;
    QFont letter(QStringLiteral("Arial"));
    letter.setPointSizeF(rij.punten);
    // The style bits choose bold and underline independently, so a row may have both.
    letter.setBold(rij.stijl & Besturing::Vet);
    letter.setUnderline(rij.stijl & Besturing::Onderlijnd);
    if (auto* kader = qobject_cast<Kader*>(w))
        kader->ZetTitelLetter(letter);
    else
        w->setFont(letter);
}

// Controls inside a picture box are placed from the inner corner of its border, as on the
// screens' design; a frame's controls from its outer corner.
QPoint Binnenhoek(const QWidget* ouder)
{
    const auto* vak = qobject_cast<const QFrame*>(ouder);
    // A parent that is not a QFrame, the screen included, gives the origin, so no offset is added.
    return vak ? vak->contentsRect().topLeft() : QPoint();
}

} // namespace

void Opmaak::Plaats(QWidget* besturing, int x, int y)
{
    // For example, x = 150 and y = 300 twips inside a picture box whose contents start at (2, 2)
    // land at (12, 22).
    besturing->move(Binnenhoek(besturing->parentWidget()) +
                    QPoint(Kleuren::NaarPixels(x), Kleuren::NaarPixels(y)));
}

void Opmaak::NietGevonden(const QWidget* scherm, const QString& naam, const char* soort)
{
    // qFatal ends the process, which keeps the [[noreturn]] promise made in the header.
    qFatal("Opmaak::Vind: %s has no %s named \"%s\"", qPrintable(scherm->objectName()), soort,
           qPrintable(naam));
}

bool Opmaak::IsVenster(Besturing::Soort soort)
{
    using Soort = Besturing::Soort;
    // Labels, pictures and shapes count as light; every other kind counts as windowed when
    // stacking.
    return soort != Soort::Label && soort != Soort::Afbeelding && soort != Soort::Rechthoek;
}

void Opmaak::PasToe(QWidget* scherm, const std::vector<Besturing>& tabel)
{
    // Holds the widgets made so far by name, so a row can only name a parent that was listed
    // before it.
    QHash<QString, QWidget*> gemaakt;
    std::vector<QWidget*> widgets;
    for (const Besturing& rij : tabel) {
        // An empty parent name means the screen itself; a name not yet in the map gives null from
        // value().
        QWidget* ouder = rij.ouder.isEmpty() ? scherm : gemaakt.value(rij.ouder);
        if (!ouder)
            qFatal("Opmaak::PasToe: %s lies in %s, which is not listed before it",
                   qPrintable(rij.naam), qPrintable(rij.ouder));
        QWidget* w = Maak(rij, ouder);
        w->setObjectName(rij.naam);
        // For example, a row at (1500, 750) sized 3000 x 450 twips becomes a 200 x 30 pixel
        // rectangle at (100, 50) from the parent's inner corner.
        w->setGeometry(QRect(
            Binnenhoek(ouder) + QPoint(Kleuren::NaarPixels(rij.x), Kleuren::NaarPixels(rij.y)),
            QSize(Kleuren::NaarPixels(rij.breedte), Kleuren::NaarPixels(rij.hoogte))));
        ZetLetter(w, rij);
        ZetKleuren(w, rij);
        ZetTekst(w, rij);
        // Called after the font and text are set, so whatever ZetZelfMaat does with them sees
        // their final values.
        if (auto* etiket = qobject_cast<Etiket*>(w))
            etiket->ZetZelfMaat(rij.zelfMaat);
        if (auto* knop = qobject_cast<QAbstractButton*>(w))
            knop->setChecked(rij.aangevinkt);
        // When a row sets both border flags, the sunken panel wins because it is applied last.
        if (auto* kader = qobject_cast<QFrame*>(w)) {
            if (rij.vasteRand)
                kader->setFrameStyle(QFrame::Box | QFrame::Plain);
            if (rij.verdiepteRand)
                kader->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        }
        if (!rij.tip.isEmpty()) {
            w->setToolTip(rij.tip);
            // The tip also becomes the accessible name, which KlikbaarToegang prefers over a
            // piece's own text.
            w->setAccessibleName(rij.tip);
        }
        w->setEnabled(!rij.uitgeschakeld);
        w->setVisible(!rij.verborgen);
        // A name is added only once its widget is fully set up. A repeated name replaces the
        // earlier entry for the rows that follow.
        gemaakt.insert(w->objectName(), w);
        widgets.push_back(w);
    }
    // raise() puts a control on top of its siblings, so raising in reverse table order,
    // light controls first, leaves the first windowed row on top.
    for (bool venster : {false, true}) {
        // The test i-- > 0 counts from size - 1 down to 0 without unsigned wraparound. With
        // windowed rows A then B, B is raised first and then A, which leaves A on top.
        for (auto i = tabel.size(); i-- > 0;) {
            if (IsVenster(tabel[i].soort) == venster)
                widgets[i]->raise();
        }
    }
}
