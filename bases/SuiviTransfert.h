#pragma once

#include <functional>

// What a copy job tells the window while it runs.
struct SuiviTransfert {
    std::function<void(int total)> ouvrir; // the count is known: the progress box shows
    std::function<void()> avancer; // one more file handled
    std::function<void()> laisserPasser; // pending events, during long steps
};
