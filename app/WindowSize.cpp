/*
 * Turns the WindowSize program setting into a start placement for the main window.
 */
#include "app/WindowSize.h"

#include <array>
#include <utility>

MainWindowPlacement PlacementForWindowSize(int windowSize)
{
    // Indexed by windowSize - 2, so a setting of 4 picks index 2, which is 1024 x 768.
    static constexpr std::array<std::pair<int, int>, 5> FixedSizes = {
        std::pair{640, 480}, std::pair{800, 600}, std::pair{1024, 768}, std::pair{1280, 1024}, std::pair{1600, 1200}};
    MainWindowPlacement placement;
    // A setting of 1, or any value outside 0 to 6, keeps the defaults: not maximized and no size.
    if (windowSize == 0) {
        placement.maximized = true;
    } else if (windowSize >= 2 && windowSize <= 6) {
        placement.width = FixedSizes[static_cast<std::size_t>(windowSize - 2)].first;
        placement.height = FixedSizes[static_cast<std::size_t>(windowSize - 2)].second;
    }
    return placement;
}
