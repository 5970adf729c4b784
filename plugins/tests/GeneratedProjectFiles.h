#pragma once

#include "plugins/tests/ProjectGenerator.h"

#include <filesystem>
#include <map>
#include <utility>

namespace projectgen {

// Generated project files in a folder for benchmarks: each is written when it is first asked for and removed
// when this goes.
class GeneratedProjectFiles {
public:
    explicit GeneratedProjectFiles(std::filesystem::path folder) : m_folder(std::move(folder)) {}
    GeneratedProjectFiles(const GeneratedProjectFiles&) = delete;
    GeneratedProjectFiles& operator=(const GeneratedProjectFiles&) = delete;
    ~GeneratedProjectFiles();

    // The file of a project of so many positions; empty when it cannot be generated or written.
    const std::filesystem::path& File(int positions, ProjectMix mix);

private:
    std::filesystem::path m_folder;
    std::map<std::pair<int, ProjectMix>, std::filesystem::path> m_files;
};

} // namespace projectgen
