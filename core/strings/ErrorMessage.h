#pragma once

#include <string_view>

// The main program's internal-error report: a message box with the error icon naming the source file and
// line where an unexpected failure was detected. The caller goes on with its own failure result.
void ErrorMessage(std::string_view sourceFile, int line);
