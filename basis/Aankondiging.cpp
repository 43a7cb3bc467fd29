/*
 * Keeps each announced text as a property on its window. On Qt 6.8 and later it posts an
 * accessibility announcement. On older Qt it hands the text, as an accessible description, to the
 * focused control, and one application-wide focusChanged connection passes it on to whichever
 * control takes the focus next.
 */
#include "basis/Aankondiging.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace
{

// The window's last text, kept on the window.
const char* const Eigenschap = "zrdAankondiging";

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// The control that carries its window's text now.
const char* const Drager = "zrdAankondigingDrager";

void Draag(QWidget* venster, QWidget* drager)
{
    const QString tekst = venster->property(Eigenschap).toString();
    // The QPointer turns null once the earlier carrier is destroyed, so vorige is then null and is
    // skipped.
    QWidget* vorige = venster->property(Drager).value<QPointer<QWidget>>();
    if (vorige && vorige != drager && vorige->accessibleDescription() == tekst)
        vorige->setAccessibleDescription(QString());
    venster->setProperty(Drager, QVariant::fromValue(QPointer<QWidget>(drager)));
    if (drager && drager->accessibleDescription() != tekst)
        drager->setAccessibleDescription(tekst);
}

void VolgDeFocus()
{
    // The focusChanged connection is made once per process, on the first Meld.
    static bool gedaan = false;
    if (gedaan)
        return;
    gedaan = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* nieuw) {
        // Only windows that have had an announcement pass a text along with the focus.
        if (nieuw && !nieuw->window()->property(Eigenschap).toString().isEmpty())
            Draag(nieuw->window(), nieuw);
    });
}
#endif

} // namespace

void Aankondiging::Meld(QWidget* scherm, const QString& tekst)
{
    QWidget* venster = scherm->window();
    venster->setProperty(Eigenschap, tekst);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent melding(venster, tekst);
    QAccessible::updateAccessibility(&melding);
#else
    VolgDeFocus();
    QWidget* focus = venster->focusWidget();
    // With no focused control, the window itself carries the text.
    Draag(venster, focus ? focus : venster);
#endif
}

QString Aankondiging::Laatste(const QWidget* scherm)
{
    // Empty when Meld was never called for this window, because a missing property converts to an
    // empty string.
    return scherm->window()->property(Eigenschap).toString();
}
