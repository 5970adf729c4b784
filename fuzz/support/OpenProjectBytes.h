#pragma once

#include "platform/Messages.h"

#include <cstddef>
#include <cstdint>

// Opens the bytes as a project file the way the program does (read, forced renumbering with the plug-ins,
// list rows, print data, parts list), with every question answered as given. A project that opens is saved
// and the saved file opened again: it must come back with the same texts, rules and positions.
void OpenProjectBytes(const std::uint8_t* data, std::size_t size, platform::MessageAnswer answer);
