#include "fuzz/support/ScratchFolder.h"

#include "platform/Files.h"

#include <string>
#include <system_error>
#include <unistd.h>

namespace {

// A folder in memory where the system has one: the atomic writes sync every file, which costs a disk
// write per run elsewhere.
std::filesystem::path Base()
{
    std::error_code error;
    const std::filesystem::path memory = "/dev/shm";
    return std::filesystem::is_directory(memory, error) ? memory : std::filesystem::temp_directory_path();
}

struct Folder {
    Folder() : path(Base() / ("plavora-fuzz-" + std::to_string(::getpid())))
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
