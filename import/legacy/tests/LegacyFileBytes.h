#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Builds project files of the previous program version byte by byte, independently of the code under test:
// a 67-byte header (signature, key byte at 20, position table offset and count at 23 and 27, eight text
// offsets from 31, selling level at 63), then texts, extra ids and item tables in the order they were
// added, then the position table of 32-byte records.
class LegacyFileBytes {
public:
    static constexpr std::size_t HeaderSize = 67;

    // One item of a combination: its three stored numbers and its extra ids.
    struct Item {
        std::array<std::int32_t, 3> Stored{};
        std::vector<std::int32_t> ExtraIds;
    };

    // Every project text empty, all eight pointing at one zero byte.
    explicit LegacyFileBytes(int keyByte = 0) : m_keyByte(keyByte) { m_textOffsets.fill(Text("")); }

    // The project number, salutation, name 1, name 2, street, postcode, city and description.
    LegacyFileBytes& Texts(std::array<std::string_view, 8> texts)
    {
        for (std::size_t i = 0; i < texts.size(); ++i)
            m_textOffsets[i] = Text(texts[i]);
        return *this;
    }
    LegacyFileBytes& SellingLevel(std::int32_t level)
    {
        m_sellingLevel = level;
        return *this;
    }

    // Appends a zero-terminated text; its offset.
    std::int32_t Text(std::string_view text)
    {
        const std::int32_t offset = Here();
        m_data.append(text);
        m_data.push_back('\0');
        return offset;
    }
    // Appends the items' extra ids (id and an unused int each), then the 24-byte item records; the offset of
    // the item table.
    std::int32_t Items(const std::vector<Item>& items)
    {
        std::vector<std::int32_t> extraOffsets;
        for (const Item& item : items) {
            extraOffsets.push_back(Here());
            for (const std::int32_t id : item.ExtraIds) {
                Int(m_data, id);
                Int(m_data, 0x55555555);
            }
        }
        const std::int32_t table = Here();
        for (std::size_t j = 0; j < items.size(); ++j) {
            Int(m_data, 0x77777777);
            for (const std::int32_t number : items[j].Stored)
                Int(m_data, number);
            Int(m_data, extraOffsets[j]);
            Int(m_data, static_cast<std::int32_t>(items[j].ExtraIds.size()));
        }
        return table;
    }

    // A position record of eight ints as they stand.
    LegacyFileBytes& Record(std::array<std::int32_t, 8> fields)
    {
        m_records.push_back(fields);
        return *this;
    }
    LegacyFileBytes& WithText(int kind, std::int32_t amount, std::string_view text, std::int32_t orderable = 0,
                              std::int32_t price = 0)
    {
        const std::int32_t offset = Text(text);
        return Record({kind, 0x11111111, amount, offset, orderable, price, 0, 0});
    }
    LegacyFileBytes& Kombination(int kind, std::int32_t amount, std::int32_t gangs, std::int32_t orientation,
                                 std::int32_t programme, const std::vector<Item>& items)
    {
        const std::int32_t table = Items(items);
        return Record({kind, 0x11111111, amount, gangs, orientation, programme, table,
                       static_cast<std::int32_t>(items.size())});
    }

    std::string Bytes() const
    {
        std::string bytes(HeaderSize, '\0');
        Put(bytes, 0, 0x18CFEB9B);
        bytes[20] = static_cast<char>(m_keyByte);
        Put(bytes, 23, static_cast<std::int32_t>(HeaderSize + m_data.size()));
        Put(bytes, 27, static_cast<std::int32_t>(m_records.size()));
        for (std::size_t i = 0; i < m_textOffsets.size(); ++i)
            Put(bytes, 31 + 4 * i, m_textOffsets[i]);
        Put(bytes, 63, m_sellingLevel);
        bytes += m_data;
        for (const auto& record : m_records)
            for (const std::int32_t field : record)
                Int(bytes, field);
        return bytes;
    }

    // Overwrites the int at an offset of finished bytes.
    static void Put(std::string& bytes, std::size_t offset, std::int32_t value)
    {
        for (int i = 0; i < 4; ++i)
            bytes[offset + static_cast<std::size_t>(i)] =
                static_cast<char>(static_cast<std::uint32_t>(value) >> (8 * i) & 0xFF);
    }

private:
    static void Int(std::string& bytes, std::int32_t value)
    {
        bytes.append(4, '\0');
        Put(bytes, bytes.size() - 4, value);
    }
    std::int32_t Here() const { return static_cast<std::int32_t>(HeaderSize + m_data.size()); }

    int m_keyByte;
    std::array<std::int32_t, 8> m_textOffsets{};
    std::int32_t m_sellingLevel = 1;
    std::string m_data;
    std::vector<std::array<std::int32_t, 8>> m_records;
};
