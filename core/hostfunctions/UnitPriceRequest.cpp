/*
 * Serialises and parses the price request of host function 10. The writer lays down version 1, two
 * empty texts and the five fields in order; the reader checks the version and reads them back in
 * the same order from the start of the stream.
 */
#include "core/hostfunctions/UnitPriceRequest.h"

#include "core/stream/MemStream.h"

#include <utility>

void WriteUnitPriceRequest(CMemStream& stream, const UnitPriceRequest& request)
{
    // Truncates first, so a reused stream holds only this request.
    stream.SetLength(0);
    stream.WriteInt(1);
    stream.WriteString({});
    stream.WriteString({});
    stream.WriteString(request.Producer);
    stream.WriteString(request.DiscountGroup);
    stream.WriteInt(request.ExtraValue);
    stream.WriteDouble(request.ListPrice);
    stream.WriteInt(request.PriceFlags);
}

int ReadUnitPriceRequest(CMemStream& stream, UnitPriceRequest& request)
{
    stream.SeekToBegin();
    int version = 0;
    if (!stream.ReadInt(version) || version != 1)
        return 0;
    std::string ignoredText;
    UnitPriceRequest read;
    // Reads into a local copy, so a request cut short leaves the caller's request untouched.
    const bool complete = stream.ReadString(ignoredText) && stream.ReadString(ignoredText) &&
                          stream.ReadString(read.Producer) && stream.ReadString(read.DiscountGroup) &&
                          stream.ReadInt(read.ExtraValue) && stream.ReadDouble(read.ListPrice) &&
                          stream.ReadInt(read.PriceFlags);
    if (!complete)
        return 0;
    request = std::move(read);
    return 1;
}
