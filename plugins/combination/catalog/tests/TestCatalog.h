#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The catalogues of the plug-in's tests, made by the demo catalogue generator from a description.
namespace testcatalog {

// products.dat of the description.
std::string ProductsDat(std::string_view description);
// products.dat, the article pictures and the placeholder picture of the description, written into the folder.
void WriteFolder(std::string_view description, const std::filesystem::path& folder);
// The description of the demo catalogue in the source tree; none when it cannot be read.
std::optional<std::string> DemoDescription();

} // namespace testcatalog
