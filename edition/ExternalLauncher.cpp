/*
 * Starts external programs and opens documents for the start screen and for help, all through an
 * IExternalLauncher so that the platform calls can be swapped out. RunButtonCommand picks the
 * action by the button's type, splits a program command into words and resolves paths inside the
 * library's folder. CPlatformLauncher forwards straight to the platform layer.
 */
#include "edition/ExternalLauncher.h"

#include "core/help/HelpDocument.h"
#include "platform/CodePage.h"
#include "platform/Files.h"
#include "platform/Process.h"

#include <utility>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

} // namespace

bool CPlatformLauncher::StartProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                                     const std::filesystem::path& workingFolder)
{
    return platform::StartProcess(program, arguments, workingFolder);
}

bool CPlatformLauncher::OpenDocument(const std::filesystem::path& document)
{
    return platform::OpenDocument(document);
}

std::vector<std::string> SplitCommandLine(std::string_view commandLine)
{
    std::vector<std::string> words;
    std::size_t pos = 0;
    for (;;) {
        while (pos < commandLine.size() && IsBlank(commandLine[pos]))
            ++pos;
        // An empty or all-blank line gives no words.
        if (pos == commandLine.size())
            return words;
        std::string word;
        bool quoted = false;
        // A quote toggles grouping and is dropped, so a"b c"d e gives the words ab cd and e; an
        // unclosed quote runs to the end of the line, and "" alone gives an empty word.
        for (; pos < commandLine.size() && (quoted || !IsBlank(commandLine[pos])); ++pos) {
            if (commandLine[pos] == '"')
                quoted = !quoted;
            else
                word += commandLine[pos];
        }
        words.push_back(std::move(word));
    }
}

std::filesystem::path PathInFolder(const std::filesystem::path& folder, std::string_view relativePath)
{
    // relative_path drops a leading root, so "/x" still lands at folder/x.
    return folder / platform::PathFromAnsi(relativePath).relative_path();
}

void RunButtonCommand(const StartScreenButtonConfig& button, const std::filesystem::path& baseFolder,
                      IExternalLauncher& launcher)
{
    // Types are compared without regard to case, so "CreateProcess" works too.
    if (platform::EqualsNoCase(button.Type, "createprocess")) {
        std::vector<std::string> words = SplitCommandLine(button.Command);
        // An empty command starts nothing.
        if (words.empty())
            return;
        // The first word is the program, looked up in the base folder; the remaining words become
        // its arguments.
        const std::filesystem::path program = PathInFolder(baseFolder, words.front());
        words.erase(words.begin());
        // An empty working folder keeps the current one.
        launcher.StartProgram(program, words, {});
    } else if (platform::EqualsNoCase(button.Type, "shellexecute")) {
        launcher.OpenDocument(PathInFolder(baseFolder, button.Command));
    }
}

void OpenHelpDocument(const std::filesystem::path& helpDocument, IExternalLauncher& launcher)
{
    // The callback forwards to the given launcher, so a replaced launcher also sees the help
    // document.
    OpenHelpPdf(helpDocument,
                [&launcher](const std::filesystem::path& document) { return launcher.OpenDocument(document); });
}
