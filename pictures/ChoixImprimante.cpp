/*
 * Runs the printer choice and reads its outcome from the exchange records, which are emptied first
 * so that an earlier "Ok" cannot count as a new answer.
 */
#include "ChoixImprimante.h"

#include "DirectPrint.h"
#include "EchangeImpression.h"

#include <QApplication>

namespace
{
std::function<void()> &repondeur()
{
    static std::function<void()> r;
    return r;
}
} // namespace

bool ChoixImprimante::choisir()
{
    EchangeImpression::vider();
    if (repondeur()) {
        repondeur()();
    } else {
        DirectPrint choix(QApplication::activeWindow());
        choix.exec();
    }
    QCoreApplication::processEvents();
    return EchangeImpression::accepte();
}

void ChoixImprimante::remplacer(std::function<void()> r)
{
    repondeur() = std::move(r);
}
