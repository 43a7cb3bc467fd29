#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

// A statement run for its success: on failure the error is handed back and false returned,
// so a transaction's steps read as one chain of &&.
namespace Sqlopdracht
{

// Runs a prepared statement with its bound values.
bool Voer(QSqlQuery& opdracht, QSqlError& fout);
// Runs one statement without parameters (BEGIN, COMMIT, a PRAGMA, the tables' definitions).
bool Voer(QSqlDatabase& db, const QString& sql, QSqlError& fout);
// Prepares `sql` on `opdracht`, binds `waarden` in order and runs it, its rows read forward.
bool Voer(QSqlQuery& opdracht, const QString& sql, const QVariantList& waarden, QSqlError& fout);

} // namespace Sqlopdracht
