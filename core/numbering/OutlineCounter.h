#pragma once

#include "core/numbering/NumberingScheme.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Walks the positions of a project level by level and builds each position's full number
// ("2.1.3") after the numbering rules. Titles open a level, title sums close one.
class COutlineCounter {
public:
    // Titles can name the outline levels 1 to 50.
    static constexpr int MaxExplicitLevel = 50;

    // Starts with one open level that has not counted yet. The scheme must outlive the counter.
    explicit COutlineCounter(const CNumberingScheme& scheme);

    // Advances the deepest level and builds the number text. A typed-in number (manualNrFlag set) that does
    // not begin with the manual prefix is the text itself and leaves the counter (and numbers) alone; one
    // that does sets the deepest level to its digits. level receives the 0-based index of the deepest
    // level, numbers the numbers of all open levels. With no level open the text is "Fehler" and the
    // result false.
    bool NextNumber(std::string& text, int* level = nullptr, std::vector<std::uint32_t>* numbers = nullptr,
                    bool manualNrFlag = false, std::string_view manualNr = {});
    // Appends a level that has not counted yet; 1.
    int OpenLevel();
    // Removes the deepest level and returns 1; the top level is never closed (0).
    int CloseLevel();
    // Opens or closes levels until depth levels are open; 0 leaves the counter as it is. A depth no title
    // can name leaves no level open, so the next number reads "Fehler" instead of the counter growing
    // without bound.
    void SetDepth(int depth);
    int GetDepth() const { return static_cast<int>(Levels.size()); }

private:
    // Index 0 is level 1; 0 means that the level has not counted yet.
    std::vector<std::uint32_t> Levels;
    const CNumberingScheme* Scheme;
};
