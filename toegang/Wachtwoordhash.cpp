#include "toegang/Wachtwoordhash.h"

#include <sodium.h>

namespace
{

// libsodium's interactive limits (64 MiB) with one pass more: 0.1 to 1 s on a school's
// computer, slow for a guesser and quick for a teacher (bench/wachtwoordtijd).
constexpr unsigned long long Passen = crypto_pwhash_OPSLIMIT_INTERACTIVE + 1;
constexpr std::size_t Geheugen = crypto_pwhash_MEMLIMIT_INTERACTIVE;

bool Klaar()
{
    static const bool klaar = sodium_init() >= 0;
    return klaar;
}

} // namespace

QByteArray Wachtwoordhash::Maak(const QString& wachtwoord)
{
    if (!Klaar())
        return {};
    QByteArray tekst = wachtwoord.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    const bool goed =
        crypto_pwhash_str(hash, tekst.constData(), size_t(tekst.size()), Passen, Geheugen) == 0;
    // The copy of the password does not linger in freed memory.
    sodium_memzero(tekst.data(), size_t(tekst.size()));
    return goed ? QByteArray(hash) : QByteArray();
}

bool Wachtwoordhash::Klopt(const QByteArray& hash, const QString& wachtwoord)
{
    // libsodium reads the hash as a C string of at most crypto_pwhash_STRBYTES.
    if (!Klaar() || hash.isEmpty() || hash.size() >= int(crypto_pwhash_STRBYTES) ||
        hash.contains('\0') || !hash.startsWith("$argon2id$"))
        return false;
    QByteArray tekst = wachtwoord.toUtf8();
    const bool goed =
        crypto_pwhash_str_verify(hash.constData(), tekst.constData(), size_t(tekst.size())) == 0;
    sodium_memzero(tekst.data(), size_t(tekst.size()));
    return goed;
}
