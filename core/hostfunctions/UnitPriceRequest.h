#pragma once

#include <string>

class CMemStream;

// What a plug-in sends to ask the host for the price of one part (host function 10): int Version 1, two
// texts that are read and ignored, Producer, DiscountGroup, ExtraValue, ListPrice and PriceFlags.
struct UnitPriceRequest {
    std::string Producer;
    std::string DiscountGroup;
    // Carried into the part record; not used for the price.
    int ExtraValue = 0;
    double ListPrice = 0.0;
    // 1 list price, 2 purchase price, 4 selling price of the project's level, plus 8 for VAT included.
    int PriceFlags = 0;
};

// Empties the stream and writes the request, the two ignored texts empty.
void WriteUnitPriceRequest(CMemStream& stream, const UnitPriceRequest& request);

// Reads a request from the start of the stream. 1 read; 0 when the version is not 1 or the bytes end before
// the last field, and the request is then left as it was.
int ReadUnitPriceRequest(CMemStream& stream, UnitPriceRequest& request);
