#pragma once

#include "xls/biff/XlsBiffRecord.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

// Bytes written as hexadecimal pairs, blanks between them ignored: "09 08 10 00".
inline std::string HexBytes(std::string_view hex)
{
    std::string bytes;
    int high = -1;
    for (const char c : hex) {
        if (std::isspace(static_cast<unsigned char>(c)))
            continue;
        const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10;
        if (high < 0) {
            high = digit;
        } else {
            bytes += static_cast<char>(high * 16 + digit);
            high = -1;
        }
    }
    return bytes;
}

// The bytes a record writes, checked against the count Write returns and the size RecordSize gave before.
inline std::string Written(const CXlsBiffRecord& record)
{
    std::string out;
    const int count = record.Write(out);
    EXPECT_EQ(static_cast<int>(out.size()), count);
    EXPECT_EQ(record.RecordSize(), count);
    return out;
}
