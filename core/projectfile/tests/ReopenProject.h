#pragma once

#include "core/host/FunctionRegistry.h"
#include "core/project/ProjectData.h"
#include "core/projectfile/ProjectFile.h"
#include "core/stream/MemStream.h"

#include <gtest/gtest.h>

#include <utility>

// Writes the project as a project file and opens it again as the program does: read while the application
// names the reopened document as the one loading: read, then renumbered (plug-ins rebuild their positions).
template <class Application, class Document>
::testing::AssertionResult SaveAndReopen(const CProjectData& project, Application& application, Document& reopened)
{
    CMemStream file;
    if (WriteProjectFile(project, file) != 1)
        return ::testing::AssertionFailure() << "the project file was not written";
    application.Loading = &reopened;
    const bool read = ReadProjectFile(std::move(file), reopened.Project, {}) == 1;
    const bool renumbered = read && reopened.Project.Renumber(1, ExeRegistry()) == 1;
    application.Loading = nullptr;
    if (!read)
        return ::testing::AssertionFailure() << "the project file was not read";
    if (!renumbered)
        return ::testing::AssertionFailure() << "the reopened project was not renumbered";
    return ::testing::AssertionSuccess();
}
