#include "plugins/common/PositionBytes.h"

#include "core/stream/MemStream.h"

bool ReadPositionBytes(const void* data, int size, PositionHeader& header, PositionCommon* common,
                       CMemStream* privateData)
{
    if (data == nullptr || size < 0)
        return false;
    CMemStream stream;
    stream.LoadFromBytes(data, static_cast<std::size_t>(size));
    return CPositionData::ReadPositionBlob(stream, &header, common, privateData, nullptr) != 0;
}

bool RefreshBytesOf(ExeArg a2, ExeArg a3, const void*& data, int& size)
{
    const ExeArg* dataPlace = ExeArgPointer<const ExeArg>(a2);
    const int* sizePlace = ExeArgPointer<const int>(a3);
    if (dataPlace == nullptr || sizePlace == nullptr || *dataPlace == 0 || *sizePlace <= 0)
        return false;
    data = ExeArgPointer<const void>(*dataPlace);
    size = *sizePlace;
    return true;
}
