/*
 * Gives each test an empty folder of its own, named after the test, and deletes it when the test
 * ends. Write and Read move raw bytes in binary mode, so the line ends and the non-ASCII bytes
 * that the tests expect arrive unchanged.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

// A fresh folder per test under the test's binary folder, removed afterwards, with helpers for the raw bytes
// of the files that the tests make and check.
class TempFolder {
public:
    TempFolder()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Parameterized suites and tests have names such as Table/Suite and Test/Case; each slash
        // becomes an underscore so the name stays a single folder.
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name)
            if (c == '/')
                c = '_';
        m_path = std::filesystem::path(PLAVORA_TEST_BINARY_DIR) / "temp" / name;
        // Clears anything left over from an earlier run that did not end cleanly.
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~TempFolder() { std::filesystem::remove_all(m_path); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(std::string_view name) const { return m_path / name; }

    void Write(std::string_view name, std::string_view bytes) const
    {
        // Truncates an existing file, so a test can replace its content.
        std::ofstream out(m_path / name, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    std::string Read(std::string_view name) const
    {
        std::ifstream in(m_path / name, std::ios::binary);
        // A file that cannot be opened gives the empty text.
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path m_path;
};
