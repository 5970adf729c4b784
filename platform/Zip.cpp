#include "platform/Zip.h"

#include "platform/CodePage.h"

#include <zip.h>

namespace platform {
namespace {

// Entry names are looked up as given and in their UTF-8 form (libzip reports names as UTF-8 unless told
// to compare raw bytes): first exactly, then ignoring case.
zip_int64_t LocateEntry(zip_t* archive, std::string_view name)
{
    const std::string given(name);
    const std::string utf8 = Utf8FromAnsi(name);
    for (const zip_flags_t caseFlag : {zip_flags_t{0}, zip_flags_t{ZIP_FL_NOCASE}}) {
        zip_int64_t index = zip_name_locate(archive, utf8.c_str(), caseFlag);
        if (index < 0)
            index = zip_name_locate(archive, given.c_str(), caseFlag | ZIP_FL_ENC_RAW);
        if (index >= 0)
            return index;
    }
    return -1;
}

} // namespace

ZipArchive::~ZipArchive()
{
    Close();
}

bool ZipArchive::OpenFromMemory(std::string_view bytes)
{
    Close();
    // libzip takes empty data for an empty archive; an empty file is no archive here.
    if (bytes.empty())
        return false;
    m_bytes.assign(bytes);
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(m_bytes.data(), m_bytes.size(), 0, &error);
    if (source) {
        m_archive = zip_open_from_source(source, ZIP_RDONLY, &error);
        if (!m_archive)
            zip_source_free(source);
    }
    zip_error_fini(&error);
    if (!m_archive)
        m_bytes.clear();
    return m_archive != nullptr;
}

std::optional<std::string> ZipArchive::Read(std::string_view name, std::size_t maxSize) const
{
    if (!m_archive || name.find('\0') != std::string_view::npos)
        return std::nullopt;
    const zip_int64_t index = LocateEntry(m_archive, name);
    zip_stat_t status;
    zip_stat_init(&status);
    if (index < 0 || zip_stat_index(m_archive, static_cast<zip_uint64_t>(index), 0, &status) != 0 ||
        !(status.valid & ZIP_STAT_SIZE) || status.size > maxSize)
        return std::nullopt;
    zip_file_t* file = zip_fopen_index(m_archive, static_cast<zip_uint64_t>(index), 0);
    if (!file)
        return std::nullopt;
    // Reads one byte more than announced, so an entry longer than its directory says shows as damaged.
    std::string bytes(static_cast<std::size_t>(status.size) + 1, '\0');
    std::size_t total = 0;
    bool failed = false;
    while (total < bytes.size()) {
        const zip_int64_t count = zip_fread(file, bytes.data() + total, bytes.size() - total);
        if (count < 0)
            failed = true;
        if (count <= 0)
            break;
        total += static_cast<std::size_t>(count);
    }
    zip_fclose(file);
    if (failed || total != status.size)
        return std::nullopt;
    bytes.resize(total);
    return bytes;
}

void ZipArchive::Close()
{
    if (m_archive)
        zip_discard(m_archive);
    m_archive = nullptr;
    m_bytes.clear();
}

} // namespace platform
