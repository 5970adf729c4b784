/*
 * Caches generated project files by position count and mix, writing each one on its first request
 * and removing all of them in the destructor.
 */
#include "plugins/tests/GeneratedProjectFiles.h"

#include "platform/Files.h"

#include <string>
#include <system_error>

namespace projectgen {

GeneratedProjectFiles::~GeneratedProjectFiles()
{
    // The error_code overload keeps a file that is missing or cannot be removed from throwing out
    // of the destructor.
    std::error_code ignored;
    for (const auto& [key, path] : m_files)
        std::filesystem::remove(path, ignored);
}

const std::filesystem::path& GeneratedProjectFiles::File(int positions, ProjectMix mix)
{
    std::filesystem::path& path = m_files[{positions, mix}];
    // An empty path means not yet written, or a failed write; clearing it on failure makes the
    // next call try again. File(50, Plain) writes plavora-open-50-plain.spr.
    if (path.empty()) {
        path = m_folder / ("plavora-open-" + std::to_string(positions) +
                           (mix == ProjectMix::Plain ? "-plain" : "-kombi") + ".spr");
        if (!platform::WriteFileAtomic(path, GenerateProjectFile(positions, mix)))
            path.clear();
    }
    return path;
}

} // namespace projectgen
