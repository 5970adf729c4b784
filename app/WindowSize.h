#pragma once

#include <optional>

// How the main window starts by the program setting WindowSize: 0 maximized, 1 as the system places it,
// 2 to 6 a fixed size from 640 x 480 to 1600 x 1200; any other value as 1.
struct MainWindowPlacement {
    bool maximized = false;
    std::optional<int> width;
    std::optional<int> height;
};

MainWindowPlacement PlacementForWindowSize(int windowSize);
