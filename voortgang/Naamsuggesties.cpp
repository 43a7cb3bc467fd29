/*
 * Fills the menu's name box with suggestions without blocking the GUI. Koppel reads the class's
 * names on a detached thread through its own Voortgangslezer. It then queues ZetNamen back onto
 * the application's thread, where a QPointer shows whether the box still exists.
 */
#include "voortgang/Naamsuggesties.h"

#include "voortgang/Opslaginstellingen.h"
#include "voortgang/Voortgangslezer.h"

#include <QCompleter>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <optional>
#include <thread>

void Naamsuggesties::ZetNamen(QLineEdit* naamvak, const QStringList& namen)
{
    if (!naamvak)
        return;
    if (namen.isEmpty()) {
        // With no names, any earlier completer is removed, so no old suggestions stay in the box.
        naamvak->setCompleter(nullptr);
        return;
    }
    auto* aanvulling = new QCompleter(namen, naamvak);
    aanvulling->setCaseSensitivity(Qt::CaseInsensitive);
    aanvulling->setFilterMode(Qt::MatchStartsWith);
    naamvak->setCompleter(aanvulling);
}

void Naamsuggesties::Koppel(QLineEdit* naamvak, const Opslaginstellingen& instellingen)
{
    if (!naamvak || instellingen.Klas.isEmpty())
        return;
    // The box may be deleted while the thread reads; the QPointer then reads null, and ZetNamen
    // returns at its null check.
    QPointer<QLineEdit> vak(naamvak);
    std::thread([instellingen, vak] {
        std::optional<QStringList> namen;
        {
            // The reader is in its own block, so it is destroyed on this thread before the names
            // are posted.
            Voortgangslezer lezer(instellingen);
            namen = lezer.NamenVanKlas(instellingen.Klas);
        }
        QCoreApplication* toepassing = QCoreApplication::instance();
        // A children's role on a school's server may not list names: then none are shown.
        if (!toepassing || !namen || namen->isEmpty())
            return;
        // Using the application object as the context makes the lambda run on its thread, the only
        // one where the widget may be touched; the names are copied into the lambda.
        QMetaObject::invokeMethod(
            toepassing, [vak, namen = *namen] { ZetNamen(vak.data(), namen); },
            Qt::QueuedConnection);
    }).detach();
}
