#pragma once

#include <filesystem>
#include <string>

// Whether a file that cannot be opened is reported ("Datei kann nicht geöffnet werden!") or passed over.
enum class UnopenedFile { Silent, Reported };

// Reads a whole text file: UTF-16LE after a byte-order mark FF FE, converted to Windows-1252; otherwise
// 8-bit text up to the first zero byte. 1 on success; 0 for an empty path ("Keine Datei angegeben!"), a
// file that cannot be read or a file that looks binary (reported).
int ReadFileAsText(const std::filesystem::path& path, std::string& text,
                   UnopenedFile unopened = UnopenedFile::Silent);
