#include "MotDePasse.h"

#include "Texte.h"

#include <sodium.h>

#include <mutex>

namespace
{
bool sodiumPret()
{
    static std::once_flag once;
    static bool ok = false;
    std::call_once(once, [] { ok = sodium_init() >= 0; });
    return ok;
}
} // namespace

QString MotDePasse::hacher(const QString &motDePasse)
{
    const QByteArray clair = Texte::sansBlancs(motDePasse).toUtf8();
    if (clair.isEmpty() || !sodiumPret())
        return {};
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, clair.constData(), quint64(clair.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
            crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        return {};
    return marqueur() + QString::fromLatin1(out);
}

bool MotDePasse::estHache(const QString &stocke)
{
    return stocke.size() > LongueurMax && stocke.startsWith(marqueur());
}

bool MotDePasse::correspond(const QString &stocke, const QString &saisi)
{
    const QString t = Texte::sansBlancs(saisi);
    if (t.isEmpty() || stocke.isEmpty())
        return false;
    if (!estHache(stocke))
        return Texte::sansBlancs(stocke) == t;
    if (!sodiumPret())
        return false;
    const QByteArray digest = stocke.mid(marqueur().size()).toLatin1();
    const QByteArray clair = t.toUtf8();
    return crypto_pwhash_str_verify(digest.constData(), clair.constData(), quint64(clair.size())) == 0;
}
