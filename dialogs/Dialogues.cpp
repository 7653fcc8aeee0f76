#include "Dialogues.h"

void Dialogues::information(const QString &) {}
void Dialogues::critique(const QString &) {}
QString Dialogues::question(const QString &) { return QString(); }
bool Dialogues::questionOui(const QString &) { return false; }
bool Dialogues::questionNpa(const QString &, const QString &) { return false; }
bool Dialogues::informationNpa(const QString &) { return false; }
bool Dialogues::validation(const QString &, QString &, const QString &, bool) { return false; }
int Dialogues::choix(const QStringList &, const QString &) { return 0; }
void Dialogues::rapportErreur(const QString &, bool) {}
void Dialogues::rapportErreurNumero(int, bool) {}
void Dialogues::afficher(const QString &) {}
void Dialogues::remplacer(std::function<void(const QString &)>) {}
bool Dialogues::remplace() { return false; }
bool Dialogues::estDemandeMotDePasse(const QString &) { return false; }
void Dialogues::definirParent(QWidget *) {}
