#pragma once

#include "import/roomplan/RaumplanerRoom.h"

#include <string_view>
#include <vector>

// The device type of an item name of a room plan, compared ignoring case; DeviceType::Unknown for any other.
int DeviceTypeOfItem(std::string_view name);

// Reads the rooms of a room plan's text into the list, which is emptied first. The header names the program
// that wrote the file; another one is imported only when the user says so. Items of value 0 are left out; an
// item of unknown name is reported and kept with DeviceType::Unknown. False (after a message) for a text
// without the sections, or when the user refuses the header; the list is then as it was.
bool ParseRaumplanerFile(std::string_view text, std::vector<RaumplanerRoom>& rooms);
