/*
 * Puts a copied script in place of the desktop's opener through PATH and environment variables,
 * then reads back what it left. departs parses the journal, and the file made by liberer lets a
 * waiting script end; both lie in m_dossier. The process helpers read /proc instead. PATH and the
 * hook in Ouvreur belong to the whole process, so only one object should live at a time.
 */
#include "FauxOuvreur.h"

#include "Ouvreur.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace
{
const char *const kScript = ZK_SUPPORT_DIR "/xdg-open";

QByteArray stat(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray s = f.readAll();
    // After "pid (name) ": the name may hold blanks.
    const int fin = s.lastIndexOf(')');
    // The cut comes after the last parenthesis, as the name may hold some too: "7 (a) b) S 1 7 5"
    // gives "S 1 7 5", with the state first and the session fourth.
    return fin < 0 ? QByteArray() : s.mid(fin + 2);
}
} // namespace

FauxOuvreur::FauxOuvreur(Issue issue)
    : m_path(qgetenv("PATH"))
{
    const QString vide = m_dossier.filePath(QStringLiteral("vide"));
    const QString avec = m_dossier.filePath(QStringLiteral("bin"));
    QDir().mkpath(vide);
    QDir().mkpath(avec);
    const QString script = QDir(avec).filePath(QStringLiteral("xdg-open"));
    QFile::copy(QString::fromUtf8(kScript), script);
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("ZK_OUVREUR_JOURNAL", QFile::encodeName(m_dossier.filePath(QStringLiteral("journal"))));
    qputenv("ZK_OUVREUR_FIN", QFile::encodeName(m_dossier.filePath(QStringLiteral("fin"))));
    const char *mot = issue == Issue::Echec ? "echec" : issue == Issue::Attente ? "attente" : "reussite";
    qputenv("ZK_OUVREUR_ISSUE", mot);
    // With an empty folder as the whole PATH no opener is found there, whatever the machine has
    // installed, and the word set above plays no part.
    if (issue == Issue::Absent)
        qputenv("PATH", QFile::encodeName(vide));
    else
        qputenv("PATH", QFile::encodeName(avec) + ':' + m_path);
    Ouvreur::remplacer(nullptr);
}

FauxOuvreur::~FauxOuvreur()
{
    // Done while m_dossier still exists, so that an opener left waiting can end.
    liberer();
    qputenv("PATH", m_path);
    Ouvreur::remplacer([](const QString &) { return true; });
}

QList<FauxOuvreur::Depart> FauxOuvreur::departs() const
{
    QList<Depart> liste;
    QFile f(m_dossier.filePath(QStringLiteral("journal")));
    if (!f.open(QIODevice::ReadOnly))
        return liste;
    for (const QByteArray &ligne : f.readAll().split('\n')) {
        const QList<QByteArray> champs = ligne.split('\t');
        if (champs.size() != 6)
            continue;
        Depart d;
        d.pid = champs[0].toLongLong();
        d.nombreArguments = champs[1].toInt();
        d.argument = QFile::decodeName(champs[2]);
        for (int i = 3; i < 6; ++i)
            d.flux << QFile::decodeName(champs[i]);
        liste << d;
    }
    return liste;
}

void FauxOuvreur::liberer()
{
    QFile f(m_dossier.filePath(QStringLiteral("fin")));
    f.open(QIODevice::WriteOnly);
}

bool FauxOuvreur::attendreFin()
{
    liberer();
    // qWaitFor runs the event loop while it waits, which a plain sleep would not, so endings
    // reported through events can be handled.
    return QTest::qWaitFor([] { return Ouvreur::auRepos(); }, 10000);
}

bool FauxOuvreur::vivant(qint64 pid)
{
    const QByteArray s = stat(pid);
    // A zombie keeps its /proc entry, so until it is reaped both vivant and disparu say false.
    return !s.isEmpty() && s.at(0) != 'Z' && s.at(0) != 'X';
}

bool FauxOuvreur::disparu(qint64 pid)
{
    return !QFile::exists(QStringLiteral("/proc/%1").arg(pid));
}

qint64 FauxOuvreur::session(qint64 pid)
{
    // state ppid pgrp session ...
    const QList<QByteArray> champs = stat(pid).split(' ');
    return champs.size() > 3 ? champs[3].toLongLong() : 0;
}

void FauxOuvreur::lignesSelonIssue()
{
    QTest::addColumn<Issue>("issue");
    QTest::addColumn<bool>("boite");
    QTest::newRow("opened") << Issue::Reussite << false;
    QTest::newRow("still running after the delay") << Issue::Attente << false;
    QTest::newRow("opener fails") << Issue::Echec << true;
    QTest::newRow("no opener") << Issue::Absent << true;
}
