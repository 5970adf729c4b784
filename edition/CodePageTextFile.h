#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

// Reads a text file line by line into Windows-1252 text. A file that begins with the UTF-16LE byte-order
// bytes FF FE is read as UTF-16; any other file as bytes in the code page set with SetCodePage (the
// Windows-1252 text of the system by default). A UTF-8 signature is not treated specially.
class CCodePageTextFile {
public:
    static constexpr int kAnsiCodePage = -1;
    static constexpr int kUtf8CodePage = 65001;

    // The code page of byte files: kUtf8CodePage or kAnsiCodePage (1252 counts as ANSI).
    void SetCodePage(int codePage) { m_codePage = codePage; }

    // Reads the whole file; false when it cannot be read.
    bool Open(const std::filesystem::path& path);
    bool IsUnicode() const { return m_isUnicode; }
    // The next line without its "\r\n", '\r' or '\n'; false at the end of the file.
    bool ReadString(std::string& line);
    void Close();

private:
    std::string ConvertLine(std::string_view bytes) const;

    std::string m_bytes;
    std::size_t m_position = 0;
    bool m_isOpen = false;
    bool m_isUnicode = false;
    int m_codePage = kAnsiCodePage;
};
