#pragma once

#include <filesystem>
#include <functional>

// Opens one of the program's PDF help documents with open (the desktop's handler). A missing document shows
// nothing; one that cannot be opened shows a message that names it and says that a PDF viewer opens it.
void OpenHelpPdf(const std::filesystem::path& document,
                 const std::function<bool(const std::filesystem::path&)>& open);
