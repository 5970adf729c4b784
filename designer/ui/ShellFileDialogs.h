#pragma once

#include <filesystem>
#include <optional>

// The file dialogs of the shell, which tests replace: "Formular-Datei (*.tp1)".
class ShellFileDialogs {
public:
    virtual ~ShellFileDialogs() = default;
    virtual std::optional<std::filesystem::path> AskOpenFileName() = 0;
    // The name to save under, proposed from the suggestion.
    virtual std::optional<std::filesystem::path> AskSaveFileName(const std::filesystem::path& suggested) = 0;
};

// The standard file dialogs over the active window.
class QtShellFileDialogs : public ShellFileDialogs {
public:
    std::optional<std::filesystem::path> AskOpenFileName() override;
    std::optional<std::filesystem::path> AskSaveFileName(const std::filesystem::path& suggested) override;
};
