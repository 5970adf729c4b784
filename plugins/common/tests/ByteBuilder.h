#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

// Writes byte forms by hand for the tests, independent of CMemStream: little-endian int32 and binary64,
// texts as int32 byte count and bytes.
class ByteBuilder {
public:
    ByteBuilder& Byte(int value)
    {
        m_bytes.push_back(static_cast<char>(value & 0xFF));
        return *this;
    }
    ByteBuilder& Int(std::int32_t value)
    {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8)
            m_bytes.push_back(static_cast<char>(bits >> shift & 0xFF));
        return *this;
    }
    ByteBuilder& Double(double value)
    {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        for (int shift = 0; shift < 64; shift += 8)
            m_bytes.push_back(static_cast<char>(bits >> shift & 0xFF));
        return *this;
    }
    ByteBuilder& String(const std::string& text)
    {
        Int(static_cast<std::int32_t>(text.size()));
        m_bytes += text;
        return *this;
    }
    ByteBuilder& Raw(const std::string& bytes)
    {
        m_bytes += bytes;
        return *this;
    }

    const std::string& Bytes() const { return m_bytes; }
    operator const std::string&() const { return m_bytes; }

private:
    std::string m_bytes;
};

// A whole position blob: the header, the private data and the common part.
inline std::string BlobBytes(int plugInTyp, int plugInNr, int kind, const std::string& privateData,
                             const std::string& common)
{
    return ByteBuilder()
        .Int(1)
        .Int(plugInTyp)
        .Int(plugInNr)
        .Int(kind)
        .Int(static_cast<std::int32_t>(privateData.size()))
        .Int(static_cast<std::int32_t>(common.size()))
        .Raw(privateData)
        .Raw(common)
        .Bytes();
}

// The blob as a newer program writes it (blob version 2), which this program does not read.
inline std::string AsNewerVersion(std::string blob)
{
    blob[0] = 2;
    return blob;
}

// One part (UnitData) of a parts list, field by field.
struct PartBytes {
    int Flags = 0;
    double Amount = 1;
    int AmountDecimals = 0;
    std::string Producer;
    std::string ArticleNr;
    std::string EAN;
    std::string Description;
    int ExtraValue = 0;
    double ListPrice = 0;
    std::string DiscountGroup;
    int UnitType = 1;
    std::string UnitText; // written under the unit-text flag 0x10

    std::string Bytes() const
    {
        ByteBuilder bytes;
        bytes.Int(Flags).Double(Amount).Int(AmountDecimals).String(Producer).String(ArticleNr).String(EAN);
        bytes.String(Description).Int(ExtraValue).Double(ListPrice).String(DiscountGroup);
        if (Flags & 0x10)
            return bytes.String(UnitText).Bytes();
        return bytes.Int(UnitType).Bytes();
    }
};

// The common part of a blob, field by field; the description lines hold the text with the details given
// (empty ones for lines past the details).
struct CommonPartBytes {
    int Flags = 0;
    int Status = 0;
    int RangeStart = 0;
    double Price = 0;
    int PriceDecimals = 0;
    double Amount = 0;
    int AmountDecimals = 0; // RangeEnd of a sum over a range
    int UnitType = 0;
    std::vector<std::string> Lines;
    std::vector<std::pair<std::string, std::string>> Details;
    int PartCount = 0;     // written under the parts-list flag 0x80
    std::string PartBytes; // the parts, written by hand
    int ManualNrFlag = 0;
    std::string ManualNr;

    std::string Bytes() const
    {
        ByteBuilder bytes;
        bytes.Int(1).Int(Flags).Int(Status).Int(RangeStart).Double(Price).Int(PriceDecimals).Double(Amount);
        bytes.Int(AmountDecimals).Int(UnitType).Int(static_cast<std::int32_t>(Lines.size()));
        for (std::size_t i = 0; i < Lines.size(); ++i) {
            const auto details = i < Details.size() ? Details[i] : std::pair<std::string, std::string>();
            bytes.String(Lines[i]).String(details.first).String(details.second);
        }
        if (Flags & 0x80)
            bytes.Int(PartCount).Raw(PartBytes);
        return bytes.Byte(ManualNrFlag).String(ManualNr).Bytes();
    }
};
