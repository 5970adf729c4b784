#pragma once

#include <filesystem>
#include <string>

// Project files of any size for tests and benchmarks. Every position is written by its own plug-in's
// position builder over the demo catalogue, so opening such a file rebuilds every position to the bytes it
// already has. The projects consist of rooms of 25 positions: a title, 23 positions and the title sum.
namespace projectgen {

enum class ProjectMix {
    // Catalogue single parts, free positions and text lines between the titles and title sums.
    Plain,
    // The same rooms, where 17 of every 25 positions (68 %) are combinations and complete devices.
    Combinations,
};

// The program folder's PlugIns/, where the build puts the demo catalogue.
std::filesystem::path BuiltPlugInFolder();

// The bytes of a project file of the given number of positions, over the catalogue (products.dat) in the
// folder. Empty when the catalogue cannot be opened or a position cannot be built from it.
std::string GenerateProjectFile(int positions, ProjectMix mix,
                                const std::filesystem::path& catalogueFolder = BuiltPlugInFolder());

} // namespace projectgen
