/*
 * Turns one record into stream bytes. The first piece carries the record's own code, and any
 * further pieces go out as CONTINUE records. RecordSize gets the same byte count by arithmetic
 * alone, so callers can know sizes before anything is written.
 */
#include "xls/biff/XlsBiffRecord.h"

#include "xls/bytes/LittleEndian.h"

#include <algorithm>
#include <string_view>

int CXlsBiffRecord::RecordSize() const
{
    const int data = DataSize();
    if (!m_continueAt.empty())
        return data + 4 * (1 + static_cast<int>(m_continueAt.size()));
    // Ceiling division. For example, 20,000 bytes need 3 pieces (8,224 + 8,224 + 3,552), giving
    // 20,012 bytes in all. Zero bytes still take one 4-byte header.
    const int pieces = std::max(1, (data + MaxDataSize - 1) / MaxDataSize);
    return data + 4 * pieces;
}

int CXlsBiffRecord::Write(std::string& out) const
{
    const std::size_t start = out.size();
    const int size = DataSize();
    // Common case: the record is written directly into out. PutData must write exactly DataSize()
    // bytes into the space that resize made.
    if (m_continueAt.empty() && size <= MaxDataSize) {
        out.resize(start + 4 + static_cast<std::size_t>(size));
        xls::ByteWriter writer(&out[start]);
        writer.U16(m_code);
        writer.U16(static_cast<std::uint16_t>(size));
        PutData(writer);
        return 4 + size;
    }

    // The data is rendered into a separate buffer first, so it can be cut into pieces with headers
    // in between.
    std::string data(static_cast<std::size_t>(size), '\0');
    xls::ByteWriter writer(data.data());
    PutData(writer);
    std::vector<int> cuts = m_continueAt;
    if (cuts.empty()) {
        // With `at < size`, a size that is an exact multiple such as 16,448 gets one cut and two
        // pieces, matching RecordSize.
        for (int at = MaxDataSize; at < size; at += MaxDataSize)
            cuts.push_back(at);
    }
    // The final cut closes the last piece. Each piece's length is the difference between two
    // consecutive cuts, so chosen offsets must ascend and stay below DataSize().
    cuts.push_back(size);
    int from = 0;
    for (std::size_t piece = 0; piece < cuts.size(); ++piece) {
        xls::PutU16(out, piece == 0 ? m_code : ContinueCode);
        xls::PutU16(out, static_cast<std::uint16_t>(cuts[piece] - from));
        out.append(std::string_view(data).substr(static_cast<std::size_t>(from),
                                                 static_cast<std::size_t>(cuts[piece] - from)));
        from = cuts[piece];
    }
    return static_cast<int>(out.size() - start);
}
