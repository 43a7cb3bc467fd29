/*
 * Three wrappers that run a statement. On failure each copies the query's lastError into the
 * caller's QSqlError and returns false. The third prepares, binds its values by position and then
 * hands off to the first.
 */
#include "voortgang/Sqlopdracht.h"

namespace Sqlopdracht
{

bool Voer(QSqlQuery& opdracht, QSqlError& fout)
{
    if (opdracht.exec())
        return true;
    fout = opdracht.lastError();
    return false;
}

bool Voer(QSqlDatabase& db, const QString& sql, QSqlError& fout)
{
    QSqlQuery opdracht(db);
    if (opdracht.exec(sql))
        return true;
    fout = opdracht.lastError();
    return false;
}

bool Voer(QSqlQuery& opdracht, const QString& sql, const QVariantList& waarden, QSqlError& fout)
{
    // Set before prepare and exec: the rows are read once, forward.
    opdracht.setForwardOnly(true);
    if (!opdracht.prepare(sql)) {
        fout = opdracht.lastError();
        return false;
    }
    for (const QVariant& w : waarden)
        opdracht.addBindValue(w);
    return Voer(opdracht, fout);
}

} // namespace Sqlopdracht
