#pragma once

#include <string_view>

// The edition's strings (Windows-1252), ids as in core/edition/EditionInterface.h; empty for an unknown id.
std::string_view EditionStringText(int id);

// Like LoadString: copies at most bufferSize - 1 bytes and a terminating zero; returns the bytes copied.
int CopyEditionString(int id, char* buffer, int bufferSize);
