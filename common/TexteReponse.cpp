/*
 * Moves an answer between its stored form and the program's form. Reading takes the entry's own
 * text when no side file is named; otherwise it opens the file directly and, if the exact name is
 * missing or is a link, goes through the folder's lookup and check. Writing checks the name,
 * settles the real path, encodes, then replaces the file in one step. Both directions pass through
 * versLf, so mixed line breaks come out uniform.
 */
#include "TexteReponse.h"

#include "Base.h"
#include "DossierProgramme.h"
#include "Win1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString TexteReponse::versLf(const QString &texte)
{
    // CR LF and a lone CR each become one LF, in one pass.
    if (!texte.contains(QLatin1Char('\r')))
        return texte;
    // The result is never longer than the source, so one buffer of that size is enough and is cut
    // to the n characters written.
    QString t(texte.size(), Qt::Uninitialized);
    QChar *d = t.data();
    qsizetype n = 0;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte[i];
        if (c == QLatin1Char('\r')) {
            d[n++] = QLatin1Char('\n');
            if (i + 1 < texte.size() && texte[i + 1] == QLatin1Char('\n'))
                ++i;
        } else {
            d[n++] = c;
        }
    }
    t.truncate(n);
    return t;
}

QString TexteReponse::versCrLf(const QString &texte)
{
    // Reducing to LF first keeps an existing CR LF from becoming CR CR LF.
    QString t = versLf(texte);
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return t;
}

int TexteReponse::longueurStockee(const QString &texte)
{
    // "a\nb" counts 4.
    return int(versCrLf(texte).size());
}

QString TexteReponse::lire(const Fiche &fiche)
{
    if (fiche.fichierReponse.isEmpty())
        return versLf(fiche.reponse);
    const QString &nom = fiche.fichierReponse;
    if (!nom.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive) || !DossierProgramme::estNomNu(nom))
        return {};
    // A plain file of the folder under its exact name needs no look at its
    // real place; a link, another letter case or no such name take the full check.
    const QByteArray exact = QFile::encodeName(QDir(DossierProgramme::chemin()).filePath(nom));
    // O_NOFOLLOW makes a link fail with ELOOP, which leads to the full check below; O_NONBLOCK
    // keeps the open from waiting on a named pipe.
    const int fd = ::open(exact.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd >= 0) {
        QByteArray octets;
        struct stat st;
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
            // A long answer is at most 64000 characters, line breaks counted twice.
            const qint64 limite = qint64(LimiteLongue) * 2;
            // The extra byte lets a file of the reported size reach its end without growing the
            // buffer: 10 bytes get 11, and the next read returns 0. It also keeps the size above
            // zero, so doubling makes progress.
            octets.resize(std::min<qint64>(st.st_size + 1, limite));
            qint64 lu = 0;
            while (lu < limite) {
                if (lu == octets.size())
                    octets.resize(std::min(limite, lu * 2));
                const ssize_t r = ::read(fd, octets.data() + lu, size_t(octets.size() - lu));
                if (r < 0 && errno == EINTR)
                    continue;
                if (r <= 0)
                    break;
                lu += r;
            }
            octets.truncate(lu);
        }
        ::close(fd);
        // Something other than a regular file leaves the buffer empty and gives "".
        return versLf(Win1252::decode(octets));
    }
    if (errno != ELOOP && errno != ENOENT)
        return {};
    const QString chemin = DossierProgramme::fichier(nom);
    if (!DossierProgramme::estFichierSur(chemin))
        return {};
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // A long answer is at most 64000 characters, line breaks counted twice.
    return versLf(Win1252::decode(f.read(qint64(LimiteLongue) * 2)));
}

bool TexteReponse::ecrire(const QString &nomFichier, const QString &texte, QString *erreur)
{
    const auto refuser = [erreur](const QString &t) {
        if (erreur)
            *erreur = t;
        return false;
    };
    if (!DossierProgramme::estNomNu(nomFichier) || !nomFichier.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
        return refuser(QStringLiteral("Nom de fichier de réponse invalide."));
    QString path = DossierProgramme::fichier(nomFichier);
    const QFileInfo fi(path);
    // exists() follows links and is false for a broken one, so links are tested as well.
    if (fi.exists() || fi.isSymLink()) {
        if (!Base::estAnnexeSure(nomFichier))
            return refuser(QStringLiteral("Nom de fichier de réponse invalide."));
        path = fi.canonicalFilePath();
    }
    QByteArray bytes;
    // Encoding comes before the file is opened, so a refused text leaves an existing answer
    // untouched.
    if (!Win1252::encode(versCrLf(texte), bytes))
        return refuser(QStringLiteral("La réponse contient un caractère qui ne peut être enregistré."));
    QSaveFile out(path);
    // QSaveFile writes to a temporary file that takes the real name only at commit; a failure
    // before that keeps the old content.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return refuser(QStringLiteral("Impossible d'enregistrer la réponse : ") + out.errorString());
    return true;
}
