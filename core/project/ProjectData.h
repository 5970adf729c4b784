#pragma once

#include "core/numbering/NumberingScheme.h"
#include "core/project/PositionEntry.h"
#include "core/stream/MemStream.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class CFunctionRegistry;

// The content of one project: customer and project texts, selling-price level, numbering rules and the
// ordered list of positions, each kept as its PositionBlob bytes with its current number. Positions are
// addressed by their 0-based index; an index at or past the end is refused, never clamped.
class CProjectData {
public:
    // Kinds of the last change of the list (LastChange).
    enum ChangeKind { NoChange = 0, Appended = 1, Inserted = 2, Replaced = 3, Removed = 5 };

    // Each copies the bytes and returns 1, or 0 when the index is bad or the copy fails (nothing changes).
    int AppendPosition(const CDataBlock& bytes);
    // Takes the block over without copying it; 1.
    int AppendPosition(CDataBlock&& bytes);
    // Reading a project file: the project keeps the file's bytes, and the positions appended from them stay
    // there, without a copy, until they change or go. The list is sized for that many positions at once.
    // Positions from earlier file bytes are copied first; std::bad_alloc when that fails.
    void KeepFileBytes(CMemStream&& bytes, std::size_t positions);
    // Appends a position whose blob lies at the offset in the kept file bytes; 0 when it does not lie there.
    int AppendFromFileBytes(std::size_t offset, int size);
    int InsertPositionAt(std::size_t index, const CDataBlock& bytes);
    int ReplacePositionAt(std::size_t index, const CDataBlock& bytes);
    int RemovePositionAt(std::size_t index);
    // Empties the list; PositionsDeleted stays as it is. 1.
    int RemoveAllPositions();

    // Gives every position its number and has the positions that ask for it (or, when forced, every
    // position) rebuilt by function 4 of their plug-in in the registry. 1 done; 0 when a blob cannot be
    // read or a rebuilt one cannot be taken over: the walk then stops there after an internal-error report.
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
    // The bytes of the project file that positions read from it still lie in, and how many do. A copy of the
    // project owns all its positions' bytes, so it starts without them.
    struct FileBytes {
        CMemStream Bytes;
        std::size_t Positions = 0;

        FileBytes() = default;
        FileBytes(const FileBytes&) {}
        FileBytes& operator=(const FileBytes&);
        FileBytes(FileBytes&&) = default;
        FileBytes& operator=(FileBytes&&) = default;
    };

    // Puts a copy of the bytes in place of the entry's: into the same memory when they are as long, as a
    // rebuilt position mostly is. False when the copy cannot be allocated (nothing changes).
    bool CopyBytesInto(PositionEntry& entry, const void* data, int size);
    // The entry's bytes go; the file's bytes too once no position lies in them any more.
    void DropBytes(PositionEntry& entry);
    // Function 4 of the position's plug-in; false when its answer cannot be taken over.
    bool RebuildPosition(std::size_t index, int plugInTyp, int plugInNr, const CFunctionRegistry& registry);

    FileBytes m_fileBytes;
    std::vector<PositionEntry> Positions;
};
