/*
 * Gives file-system tests a uniquely named temporary folder, owned by one object and deleted with
 * it, and whole-file writes and reads through binary streams.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

// A fresh folder for one test, removed with everything in it when the test ends.
class TempFolder {
public:
    TempFolder()
    {
        // mkdtemp replaces the six trailing X characters in place, so the pattern must be a
        // writable buffer that ends in exactly those six.
        std::string pattern = (std::filesystem::temp_directory_path() / "platform-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        m_path = pattern;
    }
    ~TempFolder()
    {
        std::error_code error;
        // Owner permissions are added back first, so that a folder a test made read-only can still
        // be removed. Errors are collected rather than thrown, since a destructor must not throw.
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, error);
        std::filesystem::remove_all(m_path, error);
    }
    // Not copyable, since two copies would both remove the same folder.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

// Plain stream I/O, independent of the file functions under test.
inline void WriteTestFile(const std::filesystem::path& path, const std::string& bytes)
{
    // The temporary stream is closed, and so flushed, at the end of this statement.
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadTestFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // Reads every byte up to the end; a file that cannot be opened gives an empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
