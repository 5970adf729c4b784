#pragma once

#include "platform/Export.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Starts a program with an argument list in a working folder, without a shell, and does not wait for it.
// The arguments are Windows-1252 texts; an empty working folder keeps the current one.
// False when it could not be started.
PLATFORM_API bool StartProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                               const std::filesystem::path& workingFolder);
// Opens a document or folder with the desktop's handler (xdg-open), or with the one installed in its place; false
// when that fails: no handler is installed, or it finds no program for the document or the program fails. Waits
// at most two seconds for the desktop's handler; one still running then has started the program.
PLATFORM_API bool OpenDocument(const std::filesystem::path& document);

using DocumentHandler = std::function<bool(const std::filesystem::path&)>;
// Installs a handler for OpenDocument and returns the previous one; an empty handler restores the desktop's.
PLATFORM_API DocumentHandler SetDocumentHandler(DocumentHandler handler);

// For tests: installed while it lives; records every document asked to open, opens none and answers as told.
class PLATFORM_API ScriptedDocuments {
public:
    explicit ScriptedDocuments(bool opens = true);
    ~ScriptedDocuments();
    ScriptedDocuments(const ScriptedDocuments&) = delete;
    ScriptedDocuments& operator=(const ScriptedDocuments&) = delete;

    const std::vector<std::filesystem::path>& Opened() const { return m_opened; }

private:
    DocumentHandler m_previous;
    std::vector<std::filesystem::path> m_opened;
};

} // namespace platform
