#pragma once

#include <QDateTime>
#include <QList>

// How long a child's record is kept: a number of months without play that the teacher sets
// (0: no limit, the default). A child last seen before that many calendar months ago is
// deleted with all its answers when the teacher next opens the overview.
namespace Bewaartermijn
{

constexpr int Geen = 0;
constexpr int Langste = 120;

// The moment before which a last game is too old; invalid for no limit.
QDateTime Grens(int maanden, const QDateTime& nu);
// Whether a child last seen at `laatstMs` (0: never) is past the limit.
bool Verlopen(qint64 laatstMs, int maanden, const QDateTime& nu);
// The setting as it stands in the store; anything else reads as no limit.
int UitTekst(const QString& tekst);

} // namespace Bewaartermijn
