#include "basis/Qtvertaling.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool Qtvertaling::Installeer(QCoreApplication* toepassing)
{
    // Dutch whatever the system's language: the program speaks nothing else.
    auto* vertaling = new QTranslator(toepassing);
    if (!vertaling->load(QStringLiteral("qtbase_nl"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(vertaling)) {
        delete vertaling;
        return false;
    }
    return true;
}
