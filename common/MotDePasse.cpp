#include "MotDePasse.h"

#include "Texte.h"

#include <QRegularExpression>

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

// The cost a digest asks for is read from the stored text itself: a base can
// come from anywhere, and one asking more work or memory than ours would hold
// the program (or exhaust memory) before any answer. Ours ask exactly the limit.
bool coutAdmis(const QByteArray &digest)
{
    static const QRegularExpression forme(
        QStringLiteral("^\\$argon2id\\$v=19\\$m=([0-9]{1,10}),t=([0-9]{1,10}),p=([0-9]{1,10})\\$"));
    const QRegularExpressionMatch m = forme.match(QString::fromLatin1(digest));
    if (!m.hasMatch())
        return false;
    const quint64 memoireKo = m.captured(1).toULongLong();
    const quint64 passes = m.captured(2).toULongLong();
    const quint64 voies = m.captured(3).toULongLong();
    return memoireKo <= crypto_pwhash_MEMLIMIT_INTERACTIVE / 1024 && passes <= crypto_pwhash_OPSLIMIT_INTERACTIVE
        && voies == 1;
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
    if (!coutAdmis(digest))
        return false;
    const QByteArray clair = t.toUtf8();
    return crypto_pwhash_str_verify(digest.constData(), clair.constData(), quint64(clair.size())) == 0;
}
