#include "plugins/common/PositionBytes.h"

bool ReadPositionBytes(CMemStream& scratch, const void* data, int size, PositionHeader& header,
                       PositionCommon* common, CMemStream* privateData)
{
    if (data == nullptr || size < 0)
        return false;
    scratch.LoadFromBytes(data, static_cast<std::size_t>(size));
    return CPositionData::ReadPositionBlob(scratch, &header, common, privateData, nullptr) != 0;
}

bool ReadPositionBytes(const void* data, int size, PositionHeader& header, PositionCommon* common,
                       CMemStream* privateData)
{
    CMemStream scratch;
    return ReadPositionBytes(scratch, data, size, header, common, privateData);
}

bool CStoredPosition::Read(const void* data, int size)
{
    if (data == nullptr || size < 0)
        return false;
    m_blob.LoadFromBytes(data, static_cast<std::size_t>(size));
    return CPositionData::ReadPositionFields(m_blob, &Header, Common, &PrivateData) != 0;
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
