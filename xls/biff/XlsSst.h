#pragma once

#include "xls/biff/XlsBiffRecord.h"
#include "xls/biff/XlsStrings.h"

#include <cstdint>
#include <string>
#include <vector>

// The shared string table: the count of text cells, the count of unique strings and the strings. Where the
// strings pass the 8,224 bytes of a record they continue in CONTINUE records: a string whose count and flags
// would not fit with some characters (fewer than 12 bytes left) starts in the next record, a longer one is
// split there, and each continuing piece begins with the string's flags byte again. UTF-16 strings are never
// cut between the two bytes of a character.
class CXlsSst : public CXlsBiffRecord {
public:
    CXlsSst() : CXlsBiffRecord(0x00FC) {}

    void Clear();
    // Appends a unique string and works out where it lies in the records.
    void AddString(CXlsString text);
    // One more text cell refers to the table.
    void CountReference() { ++m_totalCount; }

    int DataSize() const override { return m_dataSize; }
    std::uint32_t TotalCount() const { return m_totalCount; }
    std::uint32_t UniqueCount() const { return static_cast<std::uint32_t>(m_strings.size()); }

private:
    void PutData(xls::ByteWriter& out) const override;

    std::vector<CXlsString> m_strings;
    std::uint32_t m_totalCount = 0;
    int m_dataSize = 8;
    int m_recordEnd = MaxDataSize;
};
