/*
 * POSIX file reading and writing, with names bridged from Windows-1252. FileDescriptor closes its
 * descriptor at scope exit unless it was released or closed explicitly. Reads accept only regular
 * files, retry when a signal interrupts them, and either collect the bytes or fill a buffer the
 * caller places. WriteFileAtomic writes a uniquely named temporary beside the target with the
 * target's rights, syncs it, renames it over the target, and then syncs the folder. FindFileNoCase
 * and the path converters match Windows-1252 names against UTF-8 entries.
 */
#include "platform/Files.h"

#include "platform/CodePage.h"
#include "platform/Memory.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {
namespace {

class FileDescriptor {
public:
    // Takes ownership of fd; a negative value means no descriptor.
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return m_fd; }
    // Hands the descriptor over without closing it.
    int Release() { return std::exchange(m_fd, -1); }
    // Closes now and reports whether the close succeeded (it can report a delayed write error).
    bool Close()
    {
        const int fd = m_fd;
        m_fd = -1;
        // The member is cleared before closing, so the destructor never closes twice, whatever
        // close returns.
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        // write may accept fewer bytes than asked, so the loop sends the rest and retries on
        // EINTR.
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A new file beside the target whose name no other writer uses; opened exclusively with the umask's rights.
int CreateTemporaryBeside(const std::filesystem::path& target, std::filesystem::path& temporary)
{
    // The process id and the shared counter keep names apart between processes and threads. O_EXCL
    // refuses an existing file, and only EEXIST leads to another attempt, giving up with -1 after
    // 100.
    static std::atomic<unsigned> counter{0};
    // A bare file name has an empty parent, so "." keeps the temporary in the working folder.
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = folder / ("." + target.filename().string() + ".tmp" + std::to_string(::getpid()) + "-" +
                              std::to_string(counter++));
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Keeps the rights of the file being replaced.
void CopyMode(const std::filesystem::path& target, int fd)
{
    struct stat status {};
    // If the target does not exist yet, stat fails and the umask rights stay. The mask 07777 keeps
    // the permission and special bits and drops the file-type bits.
    if (::stat(target.c_str(), &status) == 0)
        ::fchmod(fd, status.st_mode & 07777);
}

void SyncFolderOf(const std::filesystem::path& target)
{
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    // Syncing the folder makes the rename itself durable. A failure here is ignored, because the
    // file is already in place.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The file opened for reading, with its size; -1 when it cannot be opened or is no regular file.
int OpenRegularFile(const std::filesystem::path& path, std::size_t& size)
{
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    // These early returns let FileDescriptor close the descriptor; Release hands it to the caller
    // only on success.
    if (file.Get() < 0 || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode))
        return -1;
    size = static_cast<std::size_t>(status.st_size);
    return file.Release();
}

} // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path)
{
    std::size_t size = 0;
    FileDescriptor file(OpenRegularFile(path, size));
    if (file.Get() < 0)
        return std::nullopt;
    std::string bytes;
    bytes.reserve(size);
    // Reading runs to end of file rather than trusting the stat size, which only reserves room.
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(file.Get(), buffer, sizeof buffer);
        if (count == 0)
            return bytes;
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
}

std::optional<std::size_t> ReadWholeFileInto(const std::filesystem::path& path,
                                              const std::function<void*(std::size_t)>& place)
{
    std::size_t size = 0;
    FileDescriptor file(OpenRegularFile(path, size));
    if (file.Get() < 0)
        return std::nullopt;
    // place receives the stat size and returns where the bytes go. A null result is refused only
    // when bytes are expected, so an empty file needs no buffer.
    auto* target = static_cast<char*>(place(size));
    if (target == nullptr && size > 0)
        return std::nullopt;
    PrepareForFilling(target, size);
    std::size_t done = 0;
    // Reading stops at the stat size or at an earlier end of file. If the file shrank, the
    // returned count can be smaller than the buffer.
    while (done < size) {
        const ssize_t count = ::read(file.Get(), target + done, size - done);
        if (count == 0)
            break;
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        done += static_cast<std::size_t>(count);
    }
    return done;
}

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes)
{
    return WriteFileAtomic(path, std::span<const std::string_view>(&bytes, 1));
}

bool WriteFileAtomic(const std::filesystem::path& path, std::span<const std::string_view> pieces)
{
    std::filesystem::path temporary;
    FileDescriptor file(CreateTemporaryBeside(path, temporary));
    if (file.Get() < 0)
        return false;
    CopyMode(path, file.Get());
    // After the first failed piece, && skips the remaining writes and the fsync.
    bool written = true;
    for (const std::string_view piece : pieces)
        written = written && WriteAll(file.Get(), piece);
    written = written && ::fsync(file.Get()) == 0;
    // The descriptor is closed before the rename, and close's result counts. On any failure the
    // temporary is removed and the target is left as it was.
    if (!file.Close() || !written || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolderOf(path);
    return true;
}

std::filesystem::path FindFileNoCase(const std::filesystem::path& folder, std::string_view name)
{
    // An existing exact name wins without scanning the folder.
    std::filesystem::path exact = folder / PathFromAnsi(name);
    std::error_code error;
    if (std::filesystem::exists(exact, error))
        return exact;
    // Names from settings are Windows-1252 while the file system holds UTF-8, so an entry matches by its
    // bytes or by its Windows-1252 form. The smallest matching name wins, so the answer does not depend on
    // the order of the folder's entries.
    std::filesystem::path found;
    // An iteration error ends the scan, and an unreadable folder leaves found empty.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string entryName = it->path().filename().string();
        const bool matches = EqualsNoCase(entryName, name) || EqualsNoCase(AnsiFromUtf8(entryName), name);
        // For example, entries "Angebot.tp1" and "ANGEBOT.TP1" both match "angebot.tp1", and the
        // byte-wise smaller "ANGEBOT.TP1" wins.
        if (matches && (found.empty() || entryName < found.filename().string()))
            found = it->path();
    }
    // With no match, the exact path is returned, even though it does not exist.
    return found.empty() ? exact : found;
}

std::filesystem::path PathFromAnsi(std::string_view ansi)
{
    return std::filesystem::path(Utf8FromAnsi(ansi));
}

std::string AnsiFromPath(const std::filesystem::path& path)
{
    // Characters in the path that Windows-1252 lacks, and malformed UTF-8, become '?'.
    return AnsiFromUtf8(path.string());
}

} // namespace platform
