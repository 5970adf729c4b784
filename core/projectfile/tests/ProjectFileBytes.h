#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Builds project file bytes field by field, independently of the code under test: little-endian ints,
// texts as an int byte count and the bytes, and the checksum computed bit by bit.
class ProjectFileBytes {
public:
    ProjectFileBytes& Raw(std::string_view bytes)
    {
        m_bytes.append(bytes);
        return *this;
    }
    ProjectFileBytes& Int(std::int64_t value)
    {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i)
            m_bytes.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
        return *this;
    }
    ProjectFileBytes& Text(std::string_view text)
    {
        Int(static_cast<std::int64_t>(text.size()));
        return Raw(text);
    }
    // The magic, version and a checksum placeholder.
    ProjectFileBytes& Header(std::int64_t version = 1)
    {
        return Raw("KWTRPROJECTXXXXX").Int(version).Int(0);
    }
    // The eight texts in file order.
    ProjectFileBytes& Texts(std::string_view projectNr, std::string_view description, std::string_view salutation,
                            std::string_view name1, std::string_view name2, std::string_view street,
                            std::string_view postcode, std::string_view city)
    {
        return Text(projectNr).Text(description).Text(salutation).Text(name1).Text(name2).Text(street).Text(postcode).Text(city);
    }
    ProjectFileBytes& Rule(std::int64_t level, std::string_view format, std::int64_t start, std::int64_t step,
                           std::string_view separator)
    {
        return Int(level).Text(format).Int(start).Int(step).Text(separator);
    }

    std::size_t Size() const { return m_bytes.size(); }
    // The bytes with the checksum of everything from offset 24 at offset 20.
    std::string WithChecksum() const
    {
        std::string bytes = m_bytes;
        const std::uint32_t sum = Checksum(std::string_view(bytes).substr(24));
        for (int i = 0; i < 4; ++i)
            bytes[20 + i] = static_cast<char>((sum >> (8 * i)) & 0xFF);
        return bytes;
    }
    const std::string& Bytes() const { return m_bytes; }

    // CRC-32 of the reflected polynomial 0xEDB88320, started at 0 and not inverted.
    static std::uint32_t Checksum(std::string_view bytes)
    {
        std::uint32_t crc = 0;
        for (unsigned char byte : bytes) {
            crc ^= byte;
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
        }
        return crc;
    }

private:
    std::string m_bytes;
};
