/*
 * Builds the ground for transfer measurements: a generated program folder and a second temporary
 * folder declared as a removable vfat drive. preparer() comes first, as it creates the drive's
 * folder, declares both mounts and writes the bases and pictures. The paths can then be asked for,
 * and vider() empties a folder between measurements. The two folders live in function statics, and
 * liberer() drops the drive's one early.
 */
#include "BancTransfert.h"

#include "DispositionBase.h"
#include "DossierProgramme.h"
#include "Lecteurs.h"
#include "RecordFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

namespace
{
QTemporaryDir &dossierProgramme()
{
    static QTemporaryDir d;
    return d;
}

std::unique_ptr<QTemporaryDir> &dossierLecteur()
{
    static std::unique_ptr<QTemporaryDir> d;
    return d;
}

void remplir(const BancTransfert::Forme &forme)
{
    QByteArray photo(forme.taillePhoto, Qt::Uninitialized);
    for (int i = 0; i < photo.size(); ++i)
        photo[i] = char((i * 7919) >> 3);
    const QDir programme(BancTransfert::programme());
    for (int b = 0; b < forme.bases; ++b) {
        RecordFile f(programme.filePath(QStringLiteral("Base %1.bsg").arg(b)), DispositionBase::Longueur);
        // Nine empty header records, numbered from 1, come before the entries.
        f.writeTexts(1, QStringList(9));
        for (int k = 0; k < forme.fiches; ++k) {
            Fiche e;
            e.visage = QStringLiteral("Content.ima");
            e.question = QStringLiteral("Question %1 de la base %2").arg(k).arg(b);
            e.reponse = QStringLiteral("Une réponse assez longue pour ressembler aux vraies, numéro %1.").arg(k);
            e.motsCles = QStringLiteral("mot%1 autre%1 encore%1").arg(k);
            e.fermerApresReponse = QStringLiteral("0");
            if (k < forme.photosParBase) {
                // Fixed widths keep the names apart: base 3, entry 7 gives 01012024100300007.img.
                e.photo1 = QStringLiteral("0101202410%1%2.img")
                               .arg(b, 2, 10, QLatin1Char('0'))
                               .arg(k, 5, 10, QLatin1Char('0'));
                // The shared pattern is stamped with the base and the entry so that pictures
                // differ: entry 300 gives bytes 44 and 1. A picture therefore needs at least 3
                // bytes.
                photo[0] = char(b);
                photo[1] = char(k);
                photo[2] = char(k >> 8);
                QFile p(programme.filePath(e.photo1));
                p.open(QIODevice::WriteOnly);
                p.write(photo);
            }
            f.writeTexts(DispositionBase::premierEnregistrement(k), e.champs());
        }
    }
}
} // namespace

void BancTransfert::preparer(const Forme &forme)
{
    static bool fait = false;
    if (fait)
        return;
    // Only the first call's Forme counts, and a call after liberer() does not bring the drive
    // back.
    fait = true;
    const QString racine = qEnvironmentVariable("ZK_BENCH_LECTEUR");
    dossierLecteur() = std::make_unique<QTemporaryDir>(
        (racine.isEmpty() ? QDir::tempPath() : racine) + QStringLiteral("/zk-cle-XXXXXX"));
    DossierProgramme::definir(programme());
    Montage r;
    r.racine = QStringLiteral("/");
    Montage cle;
    cle.racine = lecteur();
    cle.amovible = true;
    cle.systemeFichiers = QStringLiteral("vfat");
    Lecteurs::remplacer(QDir::homePath(), { r, cle });
    remplir(forme);
}

QString BancTransfert::programme()
{
    return dossierProgramme().path();
}

QString BancTransfert::lecteur()
{
    return dossierLecteur() ? dossierLecteur()->path() : QString();
}

// The path must not be empty: QDir takes that as the current folder, and lecteur() returns an
// empty path before preparer() and after liberer().
void BancTransfert::vider(const QString &dossier)
{
    const QDir d(dossier);
    for (const QString &n : d.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString chemin = d.filePath(n);
        if (QFileInfo(chemin).isDir())
            QDir(chemin).removeRecursively();
        else
            QFile::remove(chemin);
    }
    // Waits until the file system holding the folder is flushed, so that pending writes do not
    // weigh on what is timed next.
    QProcess::execute(QStringLiteral("sync"), { QStringLiteral("-f"), dossier });
}

void BancTransfert::liberer()
{
    dossierLecteur().reset();
}
