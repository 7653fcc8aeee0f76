#pragma once

// Positions and sizes of the designs are in twips, 15 to a pixel.
class Twips
{
public:
    static constexpr int ParPixel = 15;
    static constexpr int versPixels(int twips) { return twips / ParPixel; }
    static constexpr int depuisPixels(int pixels) { return pixels * ParPixel; }
};
