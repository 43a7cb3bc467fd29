#pragma once

#include <QWidget>

// A frame: a filled box with an etched border and its caption in the top edge. Its
// controls are placed relative to its own top-left corner.
class Kader : public QWidget
{
    Q_OBJECT
public:
    explicit Kader(QWidget* ouder = nullptr);
    void ZetTitel(const QString& titel);
    QString Titel() const { return TitelTekst; }

protected:
    void paintEvent(QPaintEvent* gebeurtenis) override;

private:
    QString TitelTekst;
};
