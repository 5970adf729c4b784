/*
 * Tests CJpegDecoder on pictures from the catalogue's encoder, comparing its pixels with libjpeg's
 * through the oracle. It also checks which headers are refused and with which messages, and checks
 * the preconditions of Decode. The Decode helper follows the order of calls the decoder needs:
 * ReadHeader, then GetOutputSize, then Decode on the bytes after the header. The ScriptedMessages
 * objects collect the message boxes shown, so that every test can assert on the notes as well as
 * on the results.
 */
#include "plugins/combination/jpeg/JpegDecoder.h"
#include "plugins/combination/jpeg/tests/LibJpegOracle.h"

#include "demo/catalog/Drawings.h"
#include "demo/catalog/ImageFiles.h"
#include "platform/Messages.h"

#include <gtest/gtest.h>

using namespace combination;
using democatalog::JpegOptions;
using democatalog::RgbImage;

namespace {

// Gradients, hard edges and noise, so that every coefficient has work to do.
RgbImage TestImage(int width, int height)
{
    RgbImage image(width, height);
    // The seed depends on the size, so each case gets different noise.
    unsigned seed = static_cast<unsigned>(width * 131 + height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            seed = seed * 1103515245 + 12345;
            const int noise = static_cast<int>(seed >> 16) % 24;
            const int r = (x * 255 / std::max(width - 1, 1) + noise) % 256;
            // A checkerboard of 5 × 7 cells gives hard edges in green.
            const int g = ((x / 5 + y / 7) % 2 ? 220 : 30) + noise / 2;
            const int b = (y * 255 / std::max(height - 1, 1) + 3 * noise) % 256;
            image.Set(x, y, static_cast<std::uint32_t>(r << 16 | g << 8 | b));
        }
    return image;
}

struct Decoded {
    bool Header = false;
    bool Decoded = false;
    int Width = 0, Height = 0, HeaderLength = 0;
    std::vector<std::uint8_t> Rows;
};

// The output is prefilled with fill, so a test can tell which bytes Decode left untouched.
Decoded Decode(const std::string& jpeg, std::uint8_t fill = 0)
{
    CJpegDecoder decoder;
    Decoded result;
    const auto* data = reinterpret_cast<const unsigned char*>(jpeg.data());
    result.Header = decoder.ReadHeader(data, jpeg.size(), &result.Width, &result.Height, &result.HeaderLength);
    if (!result.Header)
        return result;
    result.Rows.assign(decoder.GetOutputSize(), fill);
    result.Decoded = decoder.Decode(data + result.HeaderLength, result.Rows.data(), result.Rows.size());
    return result;
}

} // namespace

TEST(JpegDecoder, PixelsAgreeWithLibJpeg)
{
    struct Case {
        int width, height;
        JpegOptions options;
    };
    // Sizes that are not multiples of 8 or 16, down to 1 × 1, exercise the partial MCUs at the
    // right and bottom edges. Restart intervals of 1, 2 and 3 make the predictors reset often.
    // Other entries vary the first option value from 30 to 95.
    const std::vector<Case> cases = {
        {17, 9, {88, true, 0}},   {16, 16, {88, true, 0}}, {33, 47, {75, true, 0}},  {1, 1, {88, true, 0}},
        {8, 8, {88, false, 0}},   {100, 75, {95, false, 0}}, {61, 35, {50, false, 0}}, {64, 48, {88, true, 1}},
        {97, 53, {88, true, 3}},  {40, 24, {88, false, 2}}, {120, 90, {30, true, 0}},
    };
    platform::ScriptedMessages messages;
    for (const Case& c : cases) {
        const std::string jpeg = democatalog::EncodeJpeg(TestImage(c.width, c.height), c.options);
        const Decoded decoded = Decode(jpeg);
        ASSERT_TRUE(decoded.Header && decoded.Decoded) << c.width << "x" << c.height;
        EXPECT_EQ(decoded.Width, c.width);
        EXPECT_EQ(decoded.Height, c.height);
        const DecodedPicture reference = DecodeWithLibJpeg(jpeg);
        // The decoder's bottom-up BGR rows are turned into top-down RGB before comparing, with a
        // tolerance of one step per channel.
        EXPECT_LE(LargestDifference(FromBottomUpBgr(decoded.Rows, c.width, c.height), reference), 1)
            << c.width << "x" << c.height << (c.options.Subsampled ? " 4:2:0" : " 4:4:4") << " restart "
            << c.options.RestartInterval;
    }
    // Pictures with 4:4:4 sampling or restart intervals decode without notes.
    EXPECT_TRUE(messages.Shown().empty());
}

TEST(JpegDecoder, DemoCataloguePicturesAgreeWithLibJpeg)
{
    const std::string pictures[] = {
        democatalog::EncodeJpeg(democatalog::DrawProgramme(0xF4F4EF)),
        democatalog::EncodeJpeg(democatalog::DrawCombination(0x3B3E42, 0xB6B9BC), {88, false, 2}),
    };
    for (const std::string& jpeg : pictures) {
        const Decoded decoded = Decode(jpeg);
        ASSERT_TRUE(decoded.Decoded);
        EXPECT_LE(LargestDifference(FromBottomUpBgr(decoded.Rows, decoded.Width, decoded.Height),
                                    DecodeWithLibJpeg(jpeg)),
                  1);
    }
}

// With 17 × 3 = 51 bytes per row, byte 51 of each row is only padding; it must keep its 0xAB fill.
TEST(JpegDecoder, OnlyThePixelsInsideThePictureAreWritten)
{
    // 17 x 9 in 4:2:0: two MCUs of 16 x 16; rows of 51 bytes padded to 52.
    const Decoded decoded = Decode(democatalog::EncodeJpeg(TestImage(17, 9)), 0xAB);
    ASSERT_TRUE(decoded.Decoded);
    ASSERT_EQ(decoded.Rows.size(), 52u * 9u);
    for (std::size_t row = 0; row < 9; ++row)
        EXPECT_EQ(decoded.Rows[row * 52 + 51], 0xAB) << row;
}

TEST(JpegDecoder, RefusedCodingProcessesAndDamagedHeaders)
{
    const std::string baseline = democatalog::EncodeJpeg(TestImage(24, 16));
    // The offsets below start at the marker's 0xFF byte: +1 is the marker code, +2 and +3 the
    // segment length, and +4 the first byte of the segment's contents.
    const std::size_t frame = baseline.find("\xFF\xC0");
    ASSERT_NE(frame, std::string::npos);
    const auto withMarker = [&](char marker) {
        std::string changed = baseline;
        changed[frame + 1] = marker;
        return changed;
    };
    const std::size_t scan = baseline.find("\xFF\xDA");
    const std::size_t tables = baseline.find("\xFF\xC4");
    const std::size_t quantization = baseline.find("\xFF\xDB");
    std::string manySymbols = baseline, wideQuantization = baseline, bigDc = baseline, badTable = baseline;
    // tables + 5 is where the 16 code-length counts of the first table begin, so + 15 is the count
    // of 16-bit codes.
    manySymbols[tables + 5 + 15] = static_cast<char>(250);     // DC table 0 with 250 more codes of 16 bits
    // The high nibble of this byte selects the precision, and 1 there asks for 16-bit values.
    wideQuantization[quantization + 4] = 0x10;                 // 16-bit values
    // The first symbol after the 16 counts.
    bigDc[tables + 5 + 16] = 16;                               // a DC category above 15
    // The high nibble 1 marks an AC table; the low nibble 2 is a table number beyond the two that
    // the decoder keeps.
    badTable[tables + 4] = 0x12;                               // table number 2

    const std::string header = "Can not read the file header";
    struct Case {
        std::string name;
        std::string bytes;
        std::vector<std::string> messages;
    };
    // Only the three refused coding processes add a note before the header message; every other
    // case expects the header message alone.
    const std::vector<Case> cases = {
        {"progressive", democatalog::EncodeJpeg(TestImage(24, 16), {88, true, 0, true}),
         {"Prog + Huff is not supported", header}},
        {"arithmetic", withMarker('\xC9'), {"sequential + Arith is not supported", header}},
        {"progressive arithmetic", withMarker('\xCA'), {"Prog + Arith is not supported", header}},
        {"lossless", withMarker('\xC3'), {header}},
        {"no marker", "JFIF" + baseline, {header}},
        {"empty", "", {header}},
        {"header cut", baseline.substr(0, scan + 5), {header}},
        {"segment past the end", baseline.substr(0, frame + 8), {header}},
        {"end of image first", "\xFF\xD8\xFF\xD9" + baseline, {header}},
        {"over 256 symbols", manySymbols, {header}},
        {"16-bit quantization", wideQuantization, {header}},
        {"DC category 16", bigDc, {header}},
        {"table number 2", badTable, {header}},
    };
    for (const Case& c : cases) {
        platform::ScriptedMessages messages;
        const Decoded decoded = Decode(c.bytes);
        EXPECT_FALSE(decoded.Header) << c.name;
        EXPECT_EQ(messages.ShownTexts(), c.messages) << c.name;
    }
}

TEST(JpegDecoder, PicturesWithoutPixelsOrWithTooLittleDataAreRefusedSilently)
{
    std::string baseline = democatalog::EncodeJpeg(TestImage(24, 16));
    const std::size_t frame = baseline.find("\xFF\xC0");
    std::string noWidth = baseline, huge = baseline;
    // The frame segment holds the precision at +4, the height at +5 and +6, and the width at +7
    // and +8.
    noWidth[frame + 7] = 0;
    noWidth[frame + 8] = 0;
    huge[frame + 5] = huge[frame + 6] = huge[frame + 7] = huge[frame + 8] = '\xFF'; // 65535 x 65535
    platform::ScriptedMessages messages;
    EXPECT_FALSE(Decode(noWidth).Header);
    EXPECT_FALSE(Decode(huge).Header);
    EXPECT_TRUE(messages.Shown().empty());

    // Data cut short but still long enough for its size decodes to the end.
    const Decoded cut = Decode(baseline.substr(0, baseline.size() - 40));
    EXPECT_TRUE(cut.Decoded);
}

TEST(JpegDecoder, DecodeNeedsTheHeaderBothPointersAndRoomForThePixels)
{
    const std::string jpeg = democatalog::EncodeJpeg(TestImage(24, 16));
    const auto* data = reinterpret_cast<const unsigned char*>(jpeg.data());
    CJpegDecoder decoder;
    // 24 × 3 = 72 bytes is already a multiple of four, so the rows need no padding.
    std::vector<std::uint8_t> rows(72 * 16);
    EXPECT_FALSE(decoder.Decode(data, rows.data(), rows.size())); // no header read yet
    int width = 0, height = 0, length = 0;
    ASSERT_TRUE(decoder.ReadHeader(data, jpeg.size(), &width, &height, &length));
    EXPECT_EQ(decoder.GetOutputSize(), rows.size());
    EXPECT_FALSE(decoder.Decode(nullptr, rows.data(), rows.size()));
    EXPECT_FALSE(decoder.Decode(data + length, nullptr, rows.size()));
    // One byte short of GetOutputSize() is already refused.
    EXPECT_FALSE(decoder.Decode(data + length, rows.data(), rows.size() - 1));
    EXPECT_TRUE(decoder.Decode(data + length, rows.data(), rows.size()));
}

TEST(JpegDecoder, OtherLayoutsAndDamagedDataDecodeToTheEnd)
{
    platform::ScriptedMessages messages;
    // One component, and 2 x 1 sampling: decoded as if they had the supported layouts.
    EXPECT_TRUE(Decode(democatalog::EncodeJpeg(TestImage(40, 30), {88, true, 0, false, true})).Decoded);
    std::string damaged = democatalog::EncodeJpeg(TestImage(40, 30), {88, true, 2});
    // For three components the scan header's length is 12, so + 14 is the first entropy-coded
    // byte. Every seventh byte is flipped, and the final two bytes are left intact.
    for (std::size_t i = damaged.find("\xFF\xDA") + 14; i + 2 < damaged.size(); i += 7)
        damaged[i] = static_cast<char>(damaged[i] ^ 0x5A);
    EXPECT_TRUE(Decode(damaged).Decoded);
    EXPECT_TRUE(messages.Shown().empty());
}
