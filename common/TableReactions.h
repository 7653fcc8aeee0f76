#pragma once

#include <QString>

// The character's reactions when no answer is found, one drawn at random:
// a face and the sound that goes with it.
class TableReactions
{
public:
    static constexpr int Nombre = 3;
    static QString visage(int row); // 1 to 3
    static QString son(int row);
};
