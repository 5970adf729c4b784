#pragma once

#include <filesystem>

// The file dialogs' filter and extension of project files.
inline constexpr const char* ProjectFileFilterText = "Projekt-Datei (*.spr)";
inline constexpr const char* ProjectFileExtension = ".spr";

// The path with the project file extension added when it has none.
std::filesystem::path WithProjectExtension(std::filesystem::path path);
