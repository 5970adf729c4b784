#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// A fresh copy of the built program folder (edition library, plug-ins, demo data and forms) named after the
// running test, so that a test may change its settings and save projects in it.
inline std::filesystem::path CopyProgramFolder()
{
    namespace fs = std::filesystem;
    const fs::path built = PLAVORA_PROGRAM_DIR;
    // Test programs of one folder run side by side: each test gets its own copy.
    const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path folder = fs::path(PLAVORA_TEST_BINARY_DIR) / "program-copies" /
                            (std::string(test.test_suite_name()) + "." + test.name());
    fs::remove_all(folder);
    fs::create_directories(folder / "Projekte");
    fs::copy_file(built / "PlavoraExe.so", folder / "PlavoraExe.so");
    for (const char* data : {"PlugIns", "ProgData", "Resource", "Formulare"})
        fs::copy(built / data, folder / data, fs::copy_options::recursive);
    return folder;
}
