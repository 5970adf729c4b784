#pragma once

#include "core/numbering/NumberingScheme.h"
#include "core/project/PositionEntry.h"
#include "core/stream/SharedBytes.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class CFunctionRegistry;
struct PositionHeader;

// The content of one project: customer and project texts, selling-price level, numbering rules and the
// ordered list of positions, each kept as its PositionBlob bytes with its current number. Positions are
// addressed by their 0-based index; an index at or past the end is refused, never clamped.
//
// A position's bytes never change: a changed position gets new bytes. So positions read from a project file
// share the file's bytes, which stay for as long as any position (of this project or of a copy) uses them, and
// whoever holds a position's bytes (a reader, a plug-in call) can rely on them while it holds them.
class CProjectData {
public:
    // Kinds of the last change of the list (LastChange).
    enum ChangeKind { NoChange = 0, Appended = 1, Inserted = 2, Replaced = 3, Removed = 5 };

    // Each takes the bytes over as they are shared, without a copy, and returns 1; 0 when the index is bad
    // (nothing changes). Bytes of one's own are shared as a copy first (CSharedBytes::CopyFrom). A replacement
    // that brings the bytes the position holds already keeps them.
    int AppendPosition(CSharedBytes bytes);
    int InsertPositionAt(std::size_t index, CSharedBytes bytes);
    int ReplacePositionAt(std::size_t index, CSharedBytes bytes);
    // Room for so many more positions, taken at once before they are appended.
    void ReservePositions(std::size_t count);
    int RemovePositionAt(std::size_t index);
    // Empties the list; PositionsDeleted stays as it is. 1.
    int RemoveAllPositions();

    // Gives every position its number and has the positions that ask for it (or, when forced, every
    // position) rebuilt by function 4 of their plug-in in the registry; walks again while a rebuild changed what
    // numbering reads, so that every number and every text built from numbers is final. 1 done; 0, silently,
    // when a position does not read: it keeps its bytes, is numbered from what could be read of it and passed
    // over, and every other position is final. 0 as well when a rebuilt position cannot be taken over (after
    // an internal-error report): the walk stops there, and the positions from there on keep what they have,
    // while those before it are final.
    int Renumber(int force, const CFunctionRegistry& registry);

    // 0 with the position's number; 1 for an index at or past the end; 2 when the position has no number.
    int GetNumberText(std::size_t index, std::string& text) const;
    // The number for a new position after the last one, counted on from the last position's typed-in number.
    bool ProposeNextNumber(std::string& text) const;
    // Clears every selection flag; returns the number of positions.
    int ClearSelection();
    // 1 with the flag set; 0 for an index at or past the end.
    int SetSelected(std::size_t index, int selected);
    // How many characters '0' to '9' end the text.
    static int CountTrailingDigits(std::string_view text);

    std::size_t GetCount() const { return Positions.size(); }
    // The entry at the index; null at or past the end.
    const PositionEntry* GetPosition(std::size_t index) const;
    const std::vector<PositionEntry>& GetPositions() const { return Positions; }

    // 1 when a position was removed since the last renumbering.
    int PositionsDeleted = 0;
    // ChangeKind of the last change of the list.
    int LastChange = NoChange;
    CNumberingScheme NumberingScheme;
    std::string Salutation;
    std::string Name1;
    std::string Name2;
    std::string City;
    std::string Zipcode;
    std::string ProjectInfo;
    std::string ProjectNr;
    std::string Street;
    // Selling-price level 1 to 3.
    int SellingLevel = 1;

private:
    struct WalkOutcome {
        // False when a position did not read, or when the walk stopped at a rebuilt one it could not take over.
        bool Whole = true;
        // A rebuild changed what numbering reads of its position, so that the positions after it were numbered
        // from bytes they no longer hold.
        bool NumberingChanged = false;
    };
    // One walk over the positions: numbers them and has those rebuilt that ask for it, or every one when forced.
    WalkOutcome Walk(bool force, const CFunctionRegistry& registry);
    // Function 4 of the plug-in that the header names, on the position's stored bytes; false when its answer
    // cannot be taken over.
    bool RebuildPosition(std::size_t index, const PositionHeader& header, const CSharedBytes& stored,
                         const CFunctionRegistry& registry);

    std::vector<PositionEntry> Positions;
};
