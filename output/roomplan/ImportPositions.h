#pragma once

#include "output/roomplan/ImportSettings.h"
#include "output/roomplan/RaumplanerRoom.h"

class CMemStream;

// The positions that a room plan becomes, written as position blobs with the private data of the plug-ins
// that own them; each plug-in completes its positions when the project is renumbered with every position
// rebuilt. Each function empties the blob stream first.

// A room: a title of outline level 1 named after the room.
void WriteTitelBlob(const RaumplanerRoom& room, CMemStream& blob);
// The lamps of a room: a free position of the settings' lamp name and price, priced per lamp connection.
void WriteLampBlob(const RaumplanerItem& item, const ImportSettings& settings, CMemStream& blob);
