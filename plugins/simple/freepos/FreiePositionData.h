#pragma once

#include "core/stream/ByteReader.h"

#include <string>

class CMemStream;

// A free position as the dialog edits it and the save builds it.
struct FreiePositionData {
    double Quantity = 0;
    std::string Unit; // lives only here: the common part of a free position carries no unit
    std::string ArticleNr;
    std::string Description;
    double Price = 0; // without VAT
    int Extra = 0;    // 1 whenever the dialog is confirmed
    bool Orderable = false;
    int ManualNrFlag = 0;
    std::string ManualNr;
};

// The private data of a free position: int32 version 1, Unit, ArticleNr, Description (strings), Price
// (double), Extra (int32), Orderable (one byte). Quantity and the typed-in number are in the common part.

// Empties the stream and writes the private data.
void WriteFreiePositionData(CMemStream& stream, const FreiePositionData& record);
// Reads from the first byte into the private-data fields of the record. False for another version or
// bytes that end early; the record is then left as it was.
bool ReadFreiePositionData(CByteReader bytes, FreiePositionData& record);
