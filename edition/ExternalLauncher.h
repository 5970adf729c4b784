#pragma once

#include "edition/StartScreenConfig.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Starts programs and opens documents for the start screen and the help command; tests replace it so that
// nothing is really started. Arguments are Windows-1252 texts; an empty working folder keeps the current one.
class IExternalLauncher {
public:
    virtual ~IExternalLauncher() = default;
    virtual bool StartProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                              const std::filesystem::path& workingFolder) = 0;
    virtual bool OpenDocument(const std::filesystem::path& document) = 0;
};

// Through the platform layer: a program with an argument list, never a shell; documents with the desktop's
// handler.
class CPlatformLauncher : public IExternalLauncher {
public:
    bool StartProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                      const std::filesystem::path& workingFolder) override;
    bool OpenDocument(const std::filesystem::path& document) override;
};

// A command line split into words: blanks separate them, double quotes group blanks into a word and are
// removed. The texts stay Windows-1252.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);

// A path written relative to the library's folder; a leading separator does not leave the folder.
std::filesystem::path PathInFolder(const std::filesystem::path& folder, std::string_view relativePath);

// Runs an external button of the start screen: "createprocess" starts the command's program, found in the
// library's folder, with the command's further words as its arguments, in the current folder; "shellexecute"
// opens the document in the library's folder; any other type does nothing. Failures are not reported.
void RunButtonCommand(const StartScreenButtonConfig& button, const std::filesystem::path& baseFolder,
                      IExternalLauncher& launcher);

// Opens the help document when it exists; without it nothing is shown, and when it cannot be opened a message
// says so (OpenHelpPdf).
void OpenHelpDocument(const std::filesystem::path& helpDocument, IExternalLauncher& launcher);
