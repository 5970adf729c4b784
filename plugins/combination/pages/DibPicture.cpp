/*
 * Fits a picture into a client area with its aspect ratio kept, and decodes a JPEG into the pixel
 * buffer of the picture control. SetPicture reads the header first for the size and the buffer
 * length, then decodes the body into that buffer.
 */
#include "plugins/combination/pages/DibPicture.h"

#include "plugins/combination/jpeg/JpegDecoder.h"

namespace combination {

PictureTarget FitPicture(int pictureWidth, int pictureHeight, int clientWidth, int clientHeight)
{
    PictureTarget whole{0, 0, clientWidth, clientHeight};
    if (clientWidth <= 0 || clientHeight <= 0 || pictureWidth < 1 || pictureHeight < 1)
        return whole;
    const double pictureRatio = static_cast<double>(pictureWidth) / pictureHeight;
    const double clientRatio = static_cast<double>(clientWidth) / clientHeight;
    if (pictureRatio > clientRatio) {
        // The product is taken in 64 bits so that it cannot overflow int. Example: a 200×100
        // picture in a 300×300 area gives height 300*100/200 = 150 and Y = (300-150)/2 = 75.
        const int height = static_cast<int>(static_cast<std::int64_t>(clientWidth) * pictureHeight / pictureWidth);
        return {0, (clientHeight - height) / 2, clientWidth, height};
    }
    if (pictureRatio < clientRatio) {
        // Example: a 100×200 picture in a 300×300 area gives width 300*100/200 = 150 and X = 75.
        const int width = static_cast<int>(static_cast<std::int64_t>(clientHeight) * pictureWidth / pictureHeight);
        return {(clientWidth - width) / 2, 0, width, clientHeight};
    }
    return whole;
}

CDibPicture::Result CDibPicture::SetPicture(const unsigned char* data, std::size_t length)
{
    CJpegDecoder decoder;
    int width = 0;
    int height = 0;
    int headerLength = 0;
    // A refused header returns before any member is touched, so the old size and bits stay.
    if (data == nullptr || !decoder.ReadHeader(data, length, &width, &height, &headerLength))
        return Result::HeaderRefused;
    m_width = width;
    m_height = height;
    // The old bits are replaced by a zeroed buffer of the new output size before decoding. After a
    // failed decode the new size and that buffer remain.
    m_bits.assign(decoder.GetOutputSize(), 0);
    return decoder.Decode(data + headerLength, m_bits.data(), m_bits.size()) ? Result::Decoded
                                                                              : Result::DecodeFailed;
}

} // namespace combination
