/*
 * Empty bodies throughout: arguments are ignored, textes() and boites() return empty lists, and
 * neither the constructor's nor the destructor's body calls Dialogues.
 */
#include "DialoguesFactices.h"

DialoguesFactices::DialoguesFactices() {}
DialoguesFactices::~DialoguesFactices() {}
void DialoguesFactices::repondreQuestion(const QString &, bool) {}
void DialoguesFactices::repondreValidation(const QString &) {}
void DialoguesFactices::annulerValidation() {}
void DialoguesFactices::repondreChoix(int) {}
void DialoguesFactices::repondreInformationNpa(bool) {}
QStringList DialoguesFactices::textes() const { return {}; }
QStringList DialoguesFactices::boites() const { return {}; }
void DialoguesFactices::vider() {}
void DialoguesFactices::repondre(const QString &) {}
