#pragma once

#include "platform/Export.h"

#include <filesystem>
#include <string>

namespace platform {

// A shared library opened with RTLD_NOW | RTLD_LOCAL; closed when the object goes.
class PLATFORM_API Module {
public:
    Module() = default;
    ~Module();
    Module(Module&& other) noexcept;
    Module& operator=(Module&& other) noexcept;
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    bool Open(const std::filesystem::path& path);
    bool IsOpen() const { return m_handle != nullptr; }
    // The address of an export, or nullptr.
    void* Symbol(const char* name) const;
    void Close();
    // The loader's text for the last failure.
    const std::string& LastError() const { return m_error; }

private:
    void* m_handle = nullptr;
    std::string m_error;
};

// The path of the running program.
PLATFORM_API std::filesystem::path ExecutablePath();
// The path of the module (program or shared library) that holds the given code or data address.
PLATFORM_API std::filesystem::path ModulePathOf(const void* address);

} // namespace platform
