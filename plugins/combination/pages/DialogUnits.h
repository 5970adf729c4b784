#pragma once

namespace combination {

// A rectangle in dialog units, as the drawings of the combination are laid out: left and top inside,
// right and bottom outside.
struct DluRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    bool Contains(double x, double y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
};

} // namespace combination
