/*
 * Runs the job on a second thread while the calling thread polls for its end.
 */
#include "TransfertTravail.h"

#include <chrono>
#include <future>

int TransfertTravail::executer(const std::function<int()> &travail, const std::function<void()> &pendant)
{
    if (!pendant)
        return travail();
    // launch::async is required: a deferred job would never report ready, and the loop would not
    // end.
    std::future<int> resultat = std::async(std::launch::async, travail);
    while (resultat.wait_for(std::chrono::milliseconds(IntervalleMs)) != std::future_status::ready)
        pendant();
    return resultat.get();
}
