#pragma once

#include <string_view>

namespace textline {

// The text-line plug-in's report of every failure: "Error: File:%s, Line:%d".
void TextzeileError(std::string_view sourceFile, int line);

} // namespace textline
