#pragma once

#include "PeripheriqueMultimedia.h"

#include <memory>

class LecteurModule;

// The device of this system: light until its first "Open" or "Play", which
// loads the sound module (QtMultimedia) and hands every command to its
// player. Without the module nothing is heard and the end comes at once.
class PeripheriqueMultimediaModule : public PeripheriqueMultimedia
{
    Q_OBJECT
public:
    explicit PeripheriqueMultimediaModule(QObject *parent = nullptr);
    ~PeripheriqueMultimediaModule() override;

    void commande(const QString &commande) override;

private:
    void charger();
    QString cheminNatif() const;
    void terminer();

    std::unique_ptr<LecteurModule> m_lecteur;
    bool m_charge = false;
    // Without the module.
    bool m_ouvert = false;
    bool m_enLecture = false;
};
