#include "plugins/common/PositionBytes.h"


namespace {

bool ReadThrough(CMemStream& blob, const void* data, int size, PositionHeader& header, PositionCommon* common,
                 CMemStream* privateData)
{
    if (data == nullptr || size < 0)
        return false;
    blob.LoadFromBytes(data, static_cast<std::size_t>(size));
    return CPositionData::ReadPositionBlob(blob, &header, common, privateData, nullptr) != 0;
}

} // namespace

bool ReadPositionBytes(const void* data, int size, PositionHeader& header, PositionCommon* common,
                       CMemStream* privateData)
{
    CMemStream blob;
    return ReadThrough(blob, data, size, header, common, privateData);
}

bool CStoredPosition::Read(const void* data, int size)
{
    return ReadThrough(m_blob, data, size, Header, &Common, &PrivateData);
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
