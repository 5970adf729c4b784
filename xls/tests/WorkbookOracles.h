#pragma once

#include "xls/tests/PythonOracle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// What the independent readers make of a workbook file; a reader that fails fails the test.
namespace workbookoracles {

inline const std::filesystem::path ScriptFolder = std::filesystem::path(PLAVORA_SOURCE_DIR) / "xls/workbook/tests";

// The cells as xlrd reads them back (see xlrd_cells.py).
inline std::string XlrdCells(const std::filesystem::path& file)
{
    const PythonResult result = RunPythonScript(ScriptFolder / "xlrd_cells.py", {file.string()});
    EXPECT_EQ(0, result.ExitCode) << result.Output;
    return result.Output;
}

// Every stream position and offset of the file's records checked (see walk_records.py); its summary.
inline std::string WalkRecords(const std::filesystem::path& file)
{
    const PythonResult result = RunPythonScript(ScriptFolder / "walk_records.py", {file.string()});
    EXPECT_EQ(0, result.ExitCode) << result.Output;
    return result.Output;
}

} // namespace workbookoracles
