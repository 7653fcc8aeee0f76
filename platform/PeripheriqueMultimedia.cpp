/*
 * Holds the device type and file name for the concrete devices, and creates devices through a
 * replaceable maker, falling back to the real one when none is set.
 */
#include "PeripheriqueMultimedia.h"

namespace
{
std::function<PeripheriqueMultimedia *(QObject *)> &fabrique()
{
    // Built at first use, so it is ready whatever the order of static initialisation.
    static std::function<PeripheriqueMultimedia *(QObject *)> f;
    return f;
}
} // namespace

PeripheriqueMultimedia::PeripheriqueMultimedia(QObject *parent)
    : QObject(parent)
{
}

PeripheriqueMultimedia::~PeripheriqueMultimedia() = default;

void PeripheriqueMultimedia::setTypeAppareil(const QString &type)
{
    m_type = type;
}

void PeripheriqueMultimedia::setNomFichier(const QString &nomFichier)
{
    m_fichier = nomFichier;
}

PeripheriqueMultimedia *PeripheriqueMultimedia::creer(QObject *parent)
{
    return fabrique() ? fabrique()(parent) : creerReel(parent);
}

void PeripheriqueMultimedia::remplacer(std::function<PeripheriqueMultimedia *(QObject *)> f)
{
    fabrique() = std::move(f);
}
