#pragma once

#include <QAccessibleWidget>

class Klikbaar;

// What a screen reader learns of the labels, pictures and picture boxes the screens draw
// themselves. A piece the child chooses (Klikbaar::IsKiesbaar) is a button, named by its
// accessible name or else by its text, and the screen reader's press chooses it as Enter does;
// any other is a picture or a text. Worked out at every question, so a piece marked choosable
// after the screen reader first asked about it is a button all the same.
class KlikbaarToegang : public QAccessibleWidget
{
public:
    explicit KlikbaarToegang(Klikbaar* stuk);

    // Lets Qt ask here for every Klikbaar; once, before the first window.
    static void Installeer();

    QAccessible::Role role() const override;
    QString text(QAccessible::Text soort) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actie) override;
    QStringList keyBindingsForAction(const QString& actie) const override;

private:
    const Klikbaar* Stuk() const;
};
