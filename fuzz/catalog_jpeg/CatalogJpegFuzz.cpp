// A picture blob of products.dat decoded as the picture control decodes it: the header, then every MCU into
// a bitmap of the size the header gives.

#include "fuzz/support/AnswerMessages.h"
#include "fuzz/support/FuzzInput.h"
#include "plugins/combination/jpeg/JpegDecoder.h"

#include <cstddef>
#include <cstdint>
#include <vector>

using namespace combination;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = (AnswerMessagesWith(platform::MessageAnswer::Yes), true);
    (void)quiet;
    CJpegDecoder decoder;
    int width = 0, height = 0, headerLength = 0;
    if (!decoder.ReadHeader(data, size, &width, &height, &headerLength))
        return 0;
    Require(width > 0 && height > 0 && headerLength > 0 && static_cast<std::size_t>(headerLength) <= size,
            "a read header describes a picture inside the data");
    Require(decoder.GetOutputSize() == (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4 * static_cast<std::size_t>(height),
            "bottom-up rows padded to four bytes");
    std::vector<unsigned char> rows(decoder.GetOutputSize());
    Require(decoder.Decode(data + headerLength, rows.data(), rows.size()), "a read header decodes");
    return 0;
}
