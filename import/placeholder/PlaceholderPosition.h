#pragma once

#include "core/position/PositionData.h"

class CMemStream;

// Empties the blob and writes the whole PositionBlob of a position that an import leaves for its owning plug-in
// to complete when the project is renumbered with every position rebuilt: the plug-in's type and position id
// (kind) with plug-in number 1, the owner's private data (none without a stream), and the common part as the
// import chooses it for that plug-in, without parts (an empty parts list under PositionFlags::PartsList).
void WritePlaceholderPosition(int plugInTyp, int kind, const PositionCommon& common, const CMemStream* privateData,
                              CMemStream& blob);
