#include "fuzz/support/ScratchFolder.h"

#include "platform/Files.h"

#include <string>
#include <system_error>
#include <unistd.h>

namespace {

struct Folder {
    Folder() : path(std::filesystem::temp_directory_path() / ("plavora-fuzz-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(path);
    }
    ~Folder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

} // namespace

const std::filesystem::path& ScratchFolder()
{
    static const Folder folder;
    return folder.path;
}

std::filesystem::path WriteScratchFile(const std::filesystem::path& relativePath, std::string_view bytes)
{
    const std::filesystem::path path = ScratchFolder() / relativePath;
    std::filesystem::create_directories(path.parent_path());
    platform::WriteFileAtomic(path, bytes);
    return path;
}
