#pragma once

#include "xls/bytes/LittleEndian.h"

#include <cstdint>
#include <string>
#include <vector>

// One BIFF8 record: a 2-byte code, a 2-byte length and the data. Data longer than a record may hold goes out
// in further CONTINUE records, cut every 8,224 bytes or at the offsets a record chooses (the SST's).
class CXlsBiffRecord {
public:
    static constexpr int MaxDataSize = 8224;
    static constexpr std::uint16_t ContinueCode = 0x003C;

    explicit CXlsBiffRecord(std::uint16_t code) : m_code(code) {}
    virtual ~CXlsBiffRecord() = default;
    CXlsBiffRecord(const CXlsBiffRecord&) = default;
    CXlsBiffRecord& operator=(const CXlsBiffRecord&) = default;
    CXlsBiffRecord(CXlsBiffRecord&&) noexcept = default;
    CXlsBiffRecord& operator=(CXlsBiffRecord&&) noexcept = default;

    // Appends the record with its CONTINUE records; returns the bytes appended, always RecordSize().
    int Write(std::string& out) const;
    virtual int DataSize() const = 0;
    // The bytes the record takes in the stream, headers of CONTINUE records included.
    int RecordSize() const;
    std::uint16_t Code() const { return m_code; }

protected:
    // Stores the data, DataSize() bytes.
    virtual void PutData(xls::ByteWriter& out) const = 0;

    // Data offsets at which a CONTINUE record starts; empty: every 8,224 bytes.
    std::vector<int> m_continueAt;

private:
    std::uint16_t m_code;
};
