#pragma once

#include <filesystem>

// The designer's messages; paths are shown as the file system names them.
namespace designer {

// Yes/No questions before a file with a wrong ID or a version other than 1 is read; true for Yes.
bool AskReadWrongId();
bool AskReadWrongVersion();
// The file does not exist yet: a standard template is made for it.
void ReportNewStandardTemplate(const std::filesystem::path& path);
void ReportCannotOpen(const std::filesystem::path& path);
void ReportCannotSave(const std::filesystem::path& path);

} // namespace designer
