#pragma once

#include <QRect>

// Places and sizes of the layouts are in twips; 15 twips make a pixel at 96 dpi, and Qt's
// device-independent pixels carry that to high-dpi screens.
constexpr int twips(int value) { return (value + 7) / 15; }

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}
