/*
 * Reads a blob from a raw address and size through a reader over those bytes. CStoredPosition
 * reads into its own members, and RefreshBytesOf takes the address and size out of the host's
 * in/out places.
 */
#include "plugins/common/PositionBytes.h"

bool ReadPositionBytes(const void* data, int size, PositionHeader& header, PositionCommon* common,
                       CByteReader* privateData)
{
    if (data == nullptr || size < 0)
        return false;
    const CByteReader blob(data, static_cast<std::size_t>(size));
    // With a common record the fields reader is used; without one, the whole-blob reader fills
    // only the header and the private data.
    return (common ? CPositionData::ReadPositionFields(blob, &header, *common, privateData)
                   : CPositionData::ReadPositionBlob(blob, &header, nullptr, privateData, nullptr)) != 0;
}

bool CStoredPosition::Read(const void* data, int size)
{
    return ReadPositionBytes(data, size, Header, &Common, &PrivateData);
}

bool RefreshBytesOf(ExeArg a2, ExeArg a3, const void*& data, int& size)
{
    const ExeArg* dataPlace = ExeArgPointer<const ExeArg>(a2);
    const int* sizePlace = ExeArgPointer<const int>(a3);
    // A zero or negative size is refused too, so an empty blob never reaches the reader.
    if (dataPlace == nullptr || sizePlace == nullptr || *dataPlace == 0 || *sizePlace <= 0)
        return false;
    data = ExeArgPointer<const void>(*dataPlace);
    size = *sizePlace;
    return true;
}
