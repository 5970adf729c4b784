#pragma once

#include "import/roomplan/ImportSettings.h"
#include "import/roomplan/RaumplanerRoom.h"

class CMemStream;

// The positions that a room plan becomes, written as position blobs with the private data of the plug-ins
// that own them; each plug-in completes its positions when the project is renumbered with every position
// rebuilt. Each function empties the blob stream first.

// A room: a title of outline level 1 named after the room.
void WriteTitelBlob(const RaumplanerRoom& room, CMemStream& blob);
// A device, or a combination joined in the review: a combination of one gang per device in the settings'
// programmes, its frame left to the combination plug-in. False, and nothing written, when a gang's type is no
// device of a combination (outside 1 to 4) or there are more gangs than a combination holds.
bool WriteKombinationBlob(const RaumplanerItem& item, const ImportSettings& settings, CMemStream& blob);
// The lamps of a room: a free position of the settings' lamp name and price, priced per lamp connection.
void WriteLampBlob(const RaumplanerItem& item, const ImportSettings& settings, CMemStream& blob);
