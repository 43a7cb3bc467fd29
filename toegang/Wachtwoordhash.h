#pragma once

#include <QByteArray>
#include <QString>

// The teacher's password as it is kept: an Argon2id hash (libsodium's crypto_pwhash_str, at
// least its interactive limits), never the password itself.
namespace Wachtwoordhash
{

constexpr int MinimumLengte = 8;

// The hash in its text form ("$argon2id$v=19$m=...$salt$hash"); empty when libsodium fails
// (out of memory).
QByteArray Maak(const QString& wachtwoord);
// Whether `wachtwoord` is the one `hash` was made of. A damaged hash never matches.
bool Klopt(const QByteArray& hash, const QString& wachtwoord);

} // namespace Wachtwoordhash
