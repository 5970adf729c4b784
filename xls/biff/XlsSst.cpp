/*
 * Builds the shared string table in two passes that must agree byte for byte. AddString works out,
 * from sizes alone, the data offsets where each CONTINUE record begins. PutData writes the counts
 * and strings, cuts the characters at those offsets and writes the flags byte again after each
 * cut. Offsets count from the start of the table's data, the eight bytes of counts included.
 */
#include "xls/biff/XlsSst.h"

#include "xls/bytes/LittleEndian.h"

#include <algorithm>

namespace {
// Room a string needs in a record besides its header, below which it starts in the next record instead.
constexpr int MinimumRoomToSplit = 12;
constexpr int StringHeaderSize = 3;
} // namespace

void CXlsSst::Clear()
{
    m_strings.clear();
    m_continueAt.clear();
    m_totalCount = 0;
    m_dataSize = 8;
    m_recordEnd = MaxDataSize;
}

void CXlsSst::AddString(CXlsString text)
{
    const int size = text.Size();
    // Example: with 5 bytes left and a 13-byte string, 5 < 12, so a new record starts at the
    // string's header and the string then fits whole.
    if (m_dataSize + size > m_recordEnd && m_recordEnd - m_dataSize < MinimumRoomToSplit) {
        m_continueAt.push_back(m_dataSize);
        m_recordEnd = m_dataSize + MaxDataSize;
    }
    if (m_dataSize + size <= m_recordEnd) {
        m_dataSize += size;
    } else {
        int at = m_dataSize + StringHeaderSize;
        int remaining = text.CharacterBytes();
        for (;;) {
            // An odd room in a UTF-16 string ends the record a byte early: 17 bytes left after the
            // header hold 8 characters, and the record closes at 8223.
            if (text.IsWide() && (m_recordEnd - at) % 2 != 0)
                --m_recordEnd;
            remaining -= m_recordEnd - at;
            m_continueAt.push_back(m_recordEnd);
            at = m_recordEnd + 1; // the flags byte that opens the continuing piece
            m_recordEnd += MaxDataSize;
            if (at + remaining <= m_recordEnd)
                break;
        }
        m_dataSize = at + remaining;
    }
    m_strings.push_back(std::move(text));
}

void CXlsSst::PutData(xls::ByteWriter& out) const
{
    out.U32(m_totalCount);
    out.U32(UniqueCount());
    auto cut = m_continueAt.begin();
    for (const CXlsString& text : m_strings) {
        text.PutHeader(out);
        std::string_view characters = text.Characters();
        for (;;) {
            const auto at = static_cast<int>(out.Offset());
            // Offsets at or before the current position were passed earlier; a cut placed at a
            // string's header start is already behind once the 3 header bytes are written.
            cut = std::find_if(cut, m_continueAt.end(), [at](int offset) { return offset >= at; });
            const std::size_t room =
                cut == m_continueAt.end() ? characters.size() : static_cast<std::size_t>(*cut - at);
            if (room >= characters.size()) {
                out.Bytes(characters);
                break;
            }
            out.Bytes(characters.substr(0, room));
            characters.remove_prefix(room);
            out.U8(text.Flags());
        }
    }
}
