/*
 * Replaces pread and pread64 for the whole program and makes chosen reads fail. A DisqueEnPanne
 * object fills the globals that enPanne checks at each read, and its destructor turns the switch
 * off. The globals hold one failure at a time, so two active objects must not overlap.
 */
#include "DisqueEnPanne.h"

#include "LectureGroupee.h"

#include <QFile>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace
{
std::atomic<bool> g_enPanne { false };
std::atomic<ino_t> g_inode { 0 };
std::atomic<qint64> g_position { 0 };
// Written only while no failure is set up.
std::array<char, 256> g_nom {};

bool nomDe(int fd)
{
    std::array<char, 64> lien {};
    std::snprintf(lien.data(), lien.size(), "/proc/self/fd/%d", fd);
    std::array<char, 4096> chemin {};
    const ssize_t n = ::readlink(lien.data(), chemin.data(), chemin.size() - 1);
    if (n <= 0)
        return false;
    const char *dernier = std::strrchr(chemin.data(), '/');
    return std::strcmp(dernier ? dernier + 1 : chemin.data(), g_nom.data()) == 0;
}

bool enPanne(int fd, size_t taille, qint64 position)
{
    // A read that ends at the limit passes and one that goes past it fails whole: with a limit of
    // 4096, 100 bytes at 3996 pass, 100 at 4000 fail.
    if (!g_enPanne.load() || position + qint64(taille) <= g_position.load())
        return false;
    if (const ino_t inode = g_inode.load(); inode != 0) {
        struct stat st;
        return ::syscall(SYS_fstat, fd, &st) == 0 && st.st_ino == inode;
    }
    return nomDe(fd);
}

ssize_t lireOuEchouer(int fd, void *destination, size_t taille, qint64 position)
{
    if (enPanne(fd, taille, position)) {
        errno = EIO;
        return -1;
    }
    // Calling pread here would come back to this function without end.
    return ::syscall(SYS_pread64, fd, destination, taille, position);
}
} // namespace

extern "C" ssize_t pread(int fd, void *destination, size_t taille, off_t position)
{
    return lireOuEchouer(fd, destination, taille, position);
}

extern "C" ssize_t pread64(int fd, void *destination, size_t taille, off64_t position)
{
    return lireOuEchouer(fd, destination, taille, position);
}

DisqueEnPanne DisqueEnPanne::fichier(const QString &chemin, qint64 position)
{
    struct stat st;
    const bool vu = ::stat(QFile::encodeName(chemin).constData(), &st) == 0;
    return DisqueEnPanne(vu ? st.st_ino : 0, QString(), vu ? position : -1);
}

DisqueEnPanne DisqueEnPanne::nomme(const QString &nom, qint64 position)
{
    return DisqueEnPanne(0, nom, position);
}

DisqueEnPanne::DisqueEnPanne(ino_t inode, const QString &nom, qint64 position)
{
    const QByteArray natif = QFile::encodeName(nom);
    // The name must leave room for a final zero, so 255 bytes is the longest taken. A file that
    // fichier could not stat arrives with -1 and sets up nothing.
    if (position < 0 || (inode == 0 && (natif.isEmpty() || natif.size() >= qsizetype(g_nom.size()))))
        return;
    g_nom.fill('\0');
    std::memcpy(g_nom.data(), natif.constData(), size_t(natif.size()));
    g_inode = inode;
    g_position = position;
    LectureGroupee::permettre(false);
    // Set last, since readers test it before they look at the inode, the position and the name.
    g_enPanne = true;
    m_active = true;
}

DisqueEnPanne::~DisqueEnPanne()
{
    if (!m_active)
        return;
    // Off first: an inode of 0 with the switch still on would mean a match by name.
    g_enPanne = false;
    g_inode = 0;
    LectureGroupee::permettre(true);
}
