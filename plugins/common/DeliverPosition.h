#pragma once

class CMemStream;
class CPositionData;
struct CSaveContext;

enum class Delivery {
    Done,
    WriteFailed, // the blob could not be written
    Refused,     // the host refused the position, or the save mode sends nothing
};

// Writes the finished position record with its private data (or none) as a blob: under save mode 4 with an
// out stream into that stream, for the host's rebuild call; otherwise to the host as the save context
// says, a replacement with the no-refresh flag given. Each plug-in reports a failure in its own words.
Delivery DeliverPosition(const CPositionData& record, const CMemStream* privateData, const CSaveContext& context,
                         CMemStream* out, int noRefresh = 0);
