/*
 * Gives Qt's accessibility layer its own interface for each Klikbaar, through a factory that is
 * registered once. Every answer is read from the widget at the moment it is asked. Role, name,
 * actions and key bindings depend on whether the piece is choosable. The press action is carried
 * out by sending Return key events to the widget.
 */
#include "basis/KlikbaarToegang.h"

#include "basis/Klikbaar.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace
{

QAccessibleInterface* Fabriek(const QString&, QObject* object)
{
    if (auto* stuk = qobject_cast<Klikbaar*>(object))
        return new KlikbaarToegang(stuk);
    return nullptr;
}

} // namespace

KlikbaarToegang::KlikbaarToegang(Klikbaar* stuk) : QAccessibleWidget(stuk) {}

void KlikbaarToegang::Installeer()
{
    // The flag is a function-local static, so every Klikbaar constructor may call this and the
    // factory is still installed only once.
    static bool gedaan = false;
    if (gedaan)
        return;
    gedaan = true;
    QAccessible::installFactory(&Fabriek);
}

const Klikbaar* KlikbaarToegang::Stuk() const
{
    return static_cast<const Klikbaar*>(object());
}

QAccessible::Role KlikbaarToegang::role() const
{
    if (Stuk()->IsKiesbaar())
        return QAccessible::Button;
    // A piece with no text but with a picture is a graphic. One with text, or with neither text
    // nor picture, is static text.
    return Stuk()->text().isEmpty() && !Stuk()->pixmap().isNull() ? QAccessible::Graphic
                                                                  : QAccessible::StaticText;
}

QString KlikbaarToegang::text(QAccessible::Text soort) const
{
    if (soort == QAccessible::Name) {
        const QString naam = Stuk()->accessibleName();
        return naam.isEmpty() ? Stuk()->text() : naam;
    }
    return QAccessibleWidget::text(soort);
}

QStringList KlikbaarToegang::actionNames() const
{
    QStringList namen = QAccessibleWidget::actionNames();
    // Press goes first in the list, ahead of the base actions. A choosable piece that is disabled
    // lists no press at all.
    if (Stuk()->IsKiesbaar() && Stuk()->isEnabled())
        namen.prepend(pressAction());
    return namen;
}

void KlikbaarToegang::doAction(const QString& actie)
{
    // Any other action, or a press on a piece that is not choosable, is left to the base class
    // unchanged.
    if (actie != pressAction() || !Stuk()->IsKiesbaar()) {
        QAccessibleWidget::doAction(actie);
        return;
    }
    // Exactly what Enter does on the piece: the screen's keys decide what choosing means.
    auto* stuk = static_cast<QObject*>(object());
    QKeyEvent neer(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QKeyEvent op(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(stuk, &neer);
    QCoreApplication::sendEvent(stuk, &op);
}

QStringList KlikbaarToegang::keyBindingsForAction(const QString& actie) const
{
    if (actie == pressAction() && Stuk()->IsKiesbaar())
        return {QStringLiteral("Return"), QStringLiteral("Space")};
    return QAccessibleWidget::keyBindingsForAction(actie);
}
