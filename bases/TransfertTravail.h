#pragma once

#include <functional>

// One blocking file operation of a copy job (a copy, a flush of the drive)
// runs beside the window's thread, which meanwhile lets its events pass every
// few milliseconds, so that the window keeps painting during a long write.
// The operation must touch no widget and no shared state of the window.
class TransfertTravail
{
public:
    static constexpr int IntervalleMs = 20;
    static int executer(const std::function<int()> &travail, const std::function<void()> &pendant);
};
