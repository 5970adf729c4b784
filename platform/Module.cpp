/*
 * Owns one dlopen handle, closing it on destruction and before each Open; a move hands the handle
 * over and leaves the source empty, so it is closed once. The free functions find paths through
 * /proc/self/exe and the loader's link map.
 */
#include "platform/Module.h"

#include <dlfcn.h>
#include <link.h>

namespace platform {

Module::~Module()
{
    Close();
}

Module::Module(Module&& other) noexcept : m_handle(other.m_handle), m_error(std::move(other.m_error))
{
    other.m_handle = nullptr;
}

Module& Module::operator=(Module&& other) noexcept
{
    if (this != &other) {
        Close();
        m_handle = other.m_handle;
        m_error = std::move(other.m_error);
        other.m_handle = nullptr;
    }
    return *this;
}

bool Module::Open(const std::filesystem::path& path)
{
    Close();
    m_error.clear();
    // RTLD_NOW resolves every symbol here, so a missing one makes Open fail rather than a later
    // call; RTLD_LOCAL keeps the library's symbols from serving libraries loaded later.
    m_handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) {
        const char* error = ::dlerror();
        m_error = error ? error : "cannot open " + path.string();
    }
    return m_handle != nullptr;
}

void* Module::Symbol(const char* name) const
{
    if (!m_handle)
        return nullptr;
    return ::dlsym(m_handle, name);
}

void Module::Close()
{
    if (m_handle)
        ::dlclose(m_handle);
    m_handle = nullptr;
}

std::filesystem::path ExecutablePath()
{
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error);
}

std::filesystem::path ModulePathOf(const void* address)
{
    Dl_info info{};
    link_map* map = nullptr;
    if (::dladdr1(address, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) == 0 || !map)
        return {};
    // The loader names the main program by an empty string (dladdr would give argv[0], which may be relative).
    if (!map->l_name || map->l_name[0] == '\0')
        return ExecutablePath();
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(map->l_name, error);
    // A relative loader name is made absolute against the current directory; if that fails, the
    // raw name is returned.
    return error ? std::filesystem::path(map->l_name) : path;
}

} // namespace platform
