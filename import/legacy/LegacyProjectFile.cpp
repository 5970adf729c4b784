/*
 * Reads an old project file from a CMemStream by seeking to the offsets that the header and the
 * records give: the header fields, the eight text offsets, the position table, each position's
 * items and each item's extra ids. Fits bounds-checks every table before it is read. A byte budget
 * the size of the file is charged for each text, item table and extra-id table, so records
 * pointing at the same bytes again and again are refused. The result goes into a fresh object and
 * replaces the caller's only on success.
 */
#include "import/legacy/LegacyProjectFile.h"

#include "core/position/PositionCodes.h"
#include "core/stream/MemStream.h"
#include "plugins/combination/data/KombinationData.h"

#include <limits>

namespace {

constexpr std::size_t kKeyByteOffset = 20;
constexpr std::size_t kTableOffset = 23;
constexpr std::size_t kTextOffsets = 31;
constexpr std::size_t kSellingLevelOffset = 63;
// 67 bytes: the selling-price level is the last header field.
constexpr std::size_t kHeaderSize = kSellingLevelOffset + 4;
constexpr std::size_t kPositionSize = 32;
constexpr std::size_t kItemSize = 24;
constexpr std::size_t kExtraIdSize = 8;
constexpr int kMaxExtraIds = std::numeric_limits<std::uint8_t>::max();

class Reader {
public:
    // The budget starts at the whole file length, header included.
    explicit Reader(CMemStream& stream) : m_stream(stream), m_budget(stream.GetLength()) {}

    bool ReadFile(LegacyProjectFile& file)
    {
        std::uint8_t key = 0;
        std::int32_t table = 0, count = 0;
        // The length check comes first, so every header read stays inside the file.
        if (m_stream.GetLength() < kHeaderSize || !Seek(kKeyByteOffset) || !m_stream.ReadByte(key) ||
            !Seek(kTableOffset) || !m_stream.ReadInt(table) || !m_stream.ReadInt(count) ||
            !Seek(kSellingLevelOffset) || !m_stream.ReadInt(file.SellingLevel))
            return false;
        file.KeyByte = key;
        std::string* texts[] = {&file.ProjectNr, &file.Salutation, &file.Name1, &file.Name2,
                                &file.Street,    &file.Postcode,   &file.City,  &file.Description};
        // The eight offsets lie at 31, 35 and so on up to 59, four bytes apart.
        for (std::size_t i = 0; i < std::size(texts); ++i)
            if (!ReadTextAt(kTextOffsets + 4 * i, *texts[i]))
                return false;
        // The position table is bounds-checked but not charged to the budget; only what the
        // positions point to is charged.
        if (!Fits(table, count, kPositionSize))
            return false;
        for (std::int32_t i = 0; i < count; ++i)
            if (!ReadPosition(static_cast<std::size_t>(table) + kPositionSize * static_cast<std::size_t>(i),
                              file.Positions))
                return false;
        return true;
    }

private:
    bool Seek(std::size_t offset) { return m_stream.Seek(static_cast<std::int64_t>(offset)); }

    // count records of size bytes from offset lie within the file; no count is 0 or more.
    bool Fits(std::int32_t offset, std::int32_t count, std::size_t size) const
    {
        // Negative counts are refused; a count of 0 passes whatever offset comes with it.
        if (count < 0)
            return false;
        if (count == 0)
            return true;
        const std::size_t length = m_stream.GetLength();
        // Dividing the room left by the record size avoids multiplying count by size. A 100-byte
        // file with offset 36 and size 32 has room for 64 / 32 = 2 records, so a count of 3 fails.
        return offset >= 0 && static_cast<std::size_t>(offset) <= length &&
               static_cast<std::size_t>(count) <= (length - static_cast<std::size_t>(offset)) / size;
    }

    // Takes bytes from what the file can still give to texts, items and extra ids.
    bool Take(std::size_t bytes)
    {
        // Once texts and tables have taken the file's length in total, every further one fails. A
        // 100-byte file whose positions share one 48-byte item table passes twice (52, then 4
        // left) and fails on the third.
        if (bytes > m_budget)
            return false;
        m_budget -= bytes;
        return true;
    }

    // The zero-terminated text at the offset that the int at offsetField gives.
    bool ReadTextAt(std::size_t offsetField, std::string& text)
    {
        std::int32_t offset = 0;
        return Seek(offsetField) && m_stream.ReadInt(offset) && ReadText(offset, text);
    }

    bool ReadText(std::int32_t offset, std::string& text)
    {
        // The offset must point inside the file; the text costs its length plus its terminator.
        return offset >= 0 && static_cast<std::size_t>(offset) < m_stream.GetLength() &&
               Seek(static_cast<std::size_t>(offset)) && m_stream.ReadZeroTerminatedString(text) &&
               Take(text.size() + 1);
    }

    // The fields of the record, in file order, and what they point to; a position of a kind that is skipped
    // is not appended.
    bool ReadPosition(std::size_t offset, std::vector<LegacyPosition>& positions)
    {
        LegacyPosition position;
        // All eight fields are read for every kind so that they stay in file order; only kinds 1
        // and 2 use the item table.
        std::int32_t unused = 0, gangsOrText = 0, itemTable = 0, itemCount = 0;
        if (!Seek(offset) || !m_stream.ReadInt(position.Kind) || !m_stream.ReadInt(unused) ||
            !m_stream.ReadInt(position.Amount) || !m_stream.ReadInt(gangsOrText) ||
            !m_stream.ReadInt(position.OrientationOrOrderable) || !m_stream.ReadInt(position.ProgrammeOrPrice) ||
            !m_stream.ReadInt(itemTable) || !m_stream.ReadInt(itemCount))
            return false;
        switch (position.Kind) {
        case LegacyKind::Kombination:
            // Only a combination's gang count is checked; a complete device keeps whatever gang
            // count it stores.
            if (!combination::KombinationGangsFit(PositionKind::Kombination, gangsOrText))
                return false;
            [[fallthrough]];
        case LegacyKind::CompleteDevice:
            position.Gangs = gangsOrText;
            if (!ReadItems(itemTable, itemCount, position.Items))
                return false;
            break;
        case LegacyKind::Titel:
        case LegacyKind::TextLine:
        case LegacyKind::CatalogPart:
        case LegacyKind::FreePosition:
            // For the text kinds, the gangs field holds the text's offset.
            if (!ReadText(gangsOrText, position.Text))
                return false;
            break;
        case LegacyKind::TitelSumme:
            break;
        default:
            // Unknown kinds are skipped, not refused, and reading goes on with the next position.
            return true;
        }
        positions.push_back(std::move(position));
        return true;
    }

    bool ReadItems(std::int32_t table, std::int32_t count, std::vector<LegacyItem>& items)
    {
        // The whole item table is charged up front, before any extra ids of its items.
        if (!Fits(table, count, kItemSize) || !Take(kItemSize * static_cast<std::size_t>(count)))
            return false;
        items.resize(static_cast<std::size_t>(count));
        for (std::size_t j = 0; j < items.size(); ++j) {
            LegacyItem& item = items[j];
            std::int32_t unused = 0, extraTable = 0, extraCount = 0;
            // An extraCount above 255 is refused before ReadExtraIds; a negative one is refused
            // there by Fits.
            if (!Seek(static_cast<std::size_t>(table) + kItemSize * j) || !m_stream.ReadInt(unused) ||
                !m_stream.ReadInt(item.Stored[0]) || !m_stream.ReadInt(item.Stored[1]) ||
                !m_stream.ReadInt(item.Stored[2]) || !m_stream.ReadInt(extraTable) || !m_stream.ReadInt(extraCount) ||
                extraCount > kMaxExtraIds || !ReadExtraIds(extraTable, extraCount, item.ExtraIds))
                return false;
        }
        return true;
    }

    bool ReadExtraIds(std::int32_t table, std::int32_t count, std::vector<std::int32_t>& ids)
    {
        if (!Fits(table, count, kExtraIdSize) || !Take(kExtraIdSize * static_cast<std::size_t>(count)))
            return false;
        ids.resize(static_cast<std::size_t>(count));
        // Only the first int of each 8-byte entry is the id.
        for (std::size_t k = 0; k < ids.size(); ++k)
            if (!Seek(static_cast<std::size_t>(table) + kExtraIdSize * k) || !m_stream.ReadInt(ids[k]))
                return false;
        return true;
    }

    CMemStream& m_stream;
    std::size_t m_budget;
};

} // namespace

bool ReadLegacyProjectFile(CMemStream& stream, LegacyProjectFile& file)
{
    // Reading into a local leaves file untouched when the read fails partway.
    LegacyProjectFile read;
    if (!Reader(stream).ReadFile(read))
        return false;
    file = std::move(read);
    return true;
}
