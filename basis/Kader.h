#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>
#include <optional>

// A frame: a filled box with an etched border and its caption in the top edge. Its
// controls are placed relative to its own top-left corner. The fill and the caption's
// colour and letter are the frame's own, not its palette or font: those would pass on to
// every button and option inside it, which keep the look of their own rows.
class Kader : public QWidget
{
    Q_OBJECT
public:
    explicit Kader(QWidget* ouder = nullptr);
    void ZetTitel(const QString& titel);
    QString Titel() const { return TitelTekst; }

    void ZetAchtergrond(const QColor& kleur);
    void ZetTitelKleur(const QColor& kleur);
    void ZetTitelLetter(const QFont& letter);
    // Without a colour or letter of its own, the frame shows the ordinary ones around it.
    QColor Achtergrond() const;
    QColor TitelKleur() const;
    QFont TitelLetter() const;

protected:
    void paintEvent(QPaintEvent* gebeurtenis) override;

private:
    QString TitelTekst;
    std::optional<QColor> Vulling;
    std::optional<QColor> Titelkleur;
    std::optional<QFont> Titelletter;
};
