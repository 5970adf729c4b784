/*
 * Gives each test its own empty folder under the test binary directory, named after the test suite
 * and the test. The folder is removed before use and again on destruction, so settings files from
 * earlier runs cannot leak in. Copying is deleted so that only one object removes the folder.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

// A fresh folder for one test's settings files, removed afterwards.
class SettingsFolder {
public:
    SettingsFolder()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_path = std::filesystem::path(PLAVORA_TEST_BINARY_DIR) / "temp" /
                 (std::string(info->test_suite_name()) + "_" + info->name());
        // Clears whatever a run left behind when it ended before its destructor ran.
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~SettingsFolder() { std::filesystem::remove_all(m_path); }
    SettingsFolder(const SettingsFolder&) = delete;
    SettingsFolder& operator=(const SettingsFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    // A folder that does not exist, where no file can be written.
    std::filesystem::path MissingFolder() const { return m_path / "missing"; }

    std::string Read(std::string_view name) const
    {
        std::ifstream in(m_path / name, std::ios::binary);
        // Reads the whole file in binary mode, so line endings come back exactly as written; a
        // missing file gives an empty string.
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path m_path;
};
