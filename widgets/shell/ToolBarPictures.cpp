/*
 * Builds the tool-bar images from pixel art compiled into the program. Each kPictures entry pairs
 * a command id with kHeight rows of kWidth letters. ToolBarPicture finds the entry by id and
 * paints it one pixel per letter, taking each colour from ColourOf. A static_assert checks every
 * picture at compile time, so a short row, a missing row or an unknown letter fails the build
 * instead of drawing a stray pixel.
 */
#include "widgets/shell/ToolBarPictures.h"

#include "widgets/shell/CommandIds.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// Every row string must have exactly this many letters, as IsWellFormed requires.
constexpr int kWidth = 16;
// The number of rows fixed by the std::array in PixelArt.
constexpr int kHeight = 15;

// One picture as rows of pixels: '.' is transparent, every other letter a colour of ColourOf.
struct PixelArt {
    // Matched against ToolBarPicture's argument; if two entries had the same id, the first in
    // kPictures would win.
    int commandId;
    // Indexed as rows[y][x]. A picture given fewer row strings leaves the remaining rows as empty
    // string_views, which IsWellFormed rejects because their size is not kWidth.
    std::array<std::string_view, kHeight> rows;
};

// Must list exactly the letters ColourOf has cases for. A letter handled in ColourOf but missing
// here fails the static_assert. A letter listed here but missing from ColourOf would pass the
// check and quietly draw transparent.
constexpr std::string_view kColourLetters = "kwglyobBRG";

// qRgb gives full alpha, so every listed letter paints an opaque pixel.
QRgb ColourOf(char letter)
{
    switch (letter) {
    case 'k': return qRgb(0, 0, 0);
    case 'w': return qRgb(255, 255, 255);
    case 'g': return qRgb(128, 128, 128);
    case 'l': return qRgb(192, 192, 192);
    case 'y': return qRgb(255, 255, 0);
    case 'o': return qRgb(192, 160, 64);
    case 'b': return qRgb(0, 0, 128);
    case 'B': return qRgb(32, 96, 224);
    case 'R': return qRgb(192, 0, 0);
    case 'G': return qRgb(0, 160, 0);
    // Reached by '.', giving alpha 0. The static_assert keeps every other letter out of the
    // pictures.
    default: return qRgba(0, 0, 0, 0);
    }
}

// In the order of the tool bar.
constexpr PixelArt kPictures[] = {
    {CommandId::FileNew,
     {{
         "................",
         "..kkkkkkkk......",
         "..kwwwwwwkk.....",
         "..kwwwwwwklk....",
         "..kwwwwwwkllk...",
         "..kwwwwwwkkkkk..",
         "..kwwwwwwwwwwk..",
         "..kwwwwwwwwwwk..",
         "..kwwwwwwwwwwk..",
         "..kwwwwwwwwwwk..",
         "..kwwwwwwwwwwk..",
         "..kwwwwwwwwwwk..",
         "..kwwwwwwwwwwk..",
         "..kkkkkkkkkkkk..",
         "................",
     }}},
    {CommandId::FileOpen,
     {{
         "................",
         "................",
         ".kkkkk..........",
         "kyyyyyk.........",
         "kyyyyyykkkkkk...",
         "kyyyyyyyyyyyk...",
         "kyyykkkkkkkkkkkk",
         "kyykooooooooooko",
         "kyykoooooooooko.",
         "kykoooooooooko..",
         "kykooooooooko...",
         "kkoooooooooko...",
         "kkkkkkkkkkkk....",
         "................",
         "................",
     }}},
    {CommandId::FileSave,
     {{
         "................",
         ".kkkkkkkkkkkkkk.",
         ".kbbkwwwwwwkbbk.",
         ".kbbkwwwwwwkbbk.",
         ".kbbkwggggwkbbk.",
         ".kbbkwwwwwwkbbk.",
         ".kbbbkkkkkkbbbk.",
         ".kbbbbbbbbbbbbk.",
         ".kbbkkkkkkkkbbk.",
         ".kbbklllllllbbk.",
         ".kbbkllkklllbbk.",
         ".kbbkllkklllbbk.",
         "..kbklllllllbbk.",
         "...kkkkkkkkkkkk.",
         "................",
     }}},
    {CommandId::AddTitle,
     {{
         "................",
         ".bbbbbbbbbb.....",
         ".bbbbbbbbbb.....",
         ".bb..bb..bb.....",
         ".....bb.........",
         ".....bb.........",
         ".....bb.........",
         ".....bb.........",
         ".....bb.....GG..",
         ".....bb.....GG..",
         "....bbbb..GGGGGG",
         "..........GGGGGG",
         "............GG..",
         "............GG..",
         "................",
     }}},
    {CommandId::AddCombination,
     {{
         "kkkkkkkkkk......",
         "kllllllllk......",
         "klkkkkkklk......",
         "klkwwwwklk......",
         "klkwwwwklk......",
         "klkggggklk......",
         "klkwwwwklk......",
         "klkwwwwklk......",
         "klkkkkkklk..GG..",
         "kllllllllk..GG..",
         "kkkkkkkkkkGGGGGG",
         "..........GGGGGG",
         "............GG..",
         "............GG..",
         "................",
     }}},
    {CommandId::AddTitleSum,
     {{
         "................",
         ".bbbbbbbbbb.....",
         ".bbbbbbbbbb.....",
         "..bb.....bb.....",
         "...bb...........",
         "....bb..........",
         ".....bb.........",
         "....bb..........",
         "...bb.......GG..",
         "..bb........GG..",
         ".bbbbbbbbbGGGGGG",
         ".bbbbbbbbbGGGGGG",
         "............GG..",
         "............GG..",
         "................",
     }}},
    {CommandId::AcknowledgeChangesButton,
     {{
         "................",
         "............GG..",
         "...........GGG..",
         "..........GGG...",
         ".........GGG....",
         "........GGG.....",
         ".GG....GGG......",
         ".GGG..GGG.......",
         "..GGGGGG........",
         "...GGGG.........",
         "....GG..........",
         "................",
         "..yyyyyyyyyyyy..",
         "..yyyyyyyyyyyy..",
         "................",
     }}},
    {CommandId::EditCut,
     {{
         "................",
         "....k.....k.....",
         "....k.....k.....",
         "....kk...kk.....",
         ".....k...k......",
         ".....kk.kk......",
         "......k.k.......",
         ".......k........",
         "......R.R.......",
         "....RRR.RRR.....",
         "...R..R.R..R....",
         "...R..R.R..R....",
         "...R..R.R..R....",
         "....RR...RR.....",
         "................",
     }}},
    {CommandId::EditCopy,
     {{
         "................",
         "kkkkkk..........",
         "kwwwwkk.........",
         "kwkkwkwk........",
         "kwwwwkkkkkkk....",
         "kwkkkwkwwwwkk...",
         "kwwwwwkwkkwkwk..",
         "kwkkkwkwwwwkkkk.",
         "kwwwwwkwkkkkwwk.",
         "kkkkkkkwwwwwwwk.",
         "......kwkkkkkwk.",
         "......kwwwwwwwk.",
         "......kwkkkkkwk.",
         "......kwwwwwwwk.",
         "......kkkkkkkkk.",
     }}},
    {CommandId::EditPaste,
     {{
         "................",
         ".....kkkk.......",
         ".kkkkyyyykkkk...",
         ".koklkkkklkok...",
         ".kooooooooook...",
         ".kooooookkkkkkk.",
         ".kooooookwwwwkk.",
         ".kooooookwkkwkwk",
         ".kooooookwwwwkkk",
         ".kooooookwkkkwwk",
         ".kooooookwwwwwwk",
         ".kooooookwkkkkwk",
         ".kkkkkkkkwwwwwwk",
         "........kkkkkkkk",
         "................",
     }}},
    {CommandId::FilePrintPreview,
     {{
         "................",
         "kkkkkkkk........",
         "kwwwwwwkk.......",
         "kwkkkkwkwk......",
         "kwwwwwwkkkk.....",
         "kwkkkkwwwwk.....",
         "kwwwwkkkkwk.....",
         "kwkkkkBBBkk.....",
         "kwwwkBwwwBk.....",
         "kwkkkBwwwBk.....",
         "kwwwkBwwwBk.....",
         "kwwwwkBBBkk.....",
         "kkkkkkkkkkkkk...",
         "...........kkk..",
         "............kkk.",
     }}},
    {CommandId::FilePrint,
     {{
         "................",
         "....kkkkkkkkk...",
         "....kwwwwwwwk...",
         "....kwkkkkkwk...",
         "....kwwwwwwwk...",
         "..kkkkkkkkkkkkk.",
         ".kllllllllllllk.",
         ".klllllllllGGlk.",
         ".klllllllllllllk",
         ".kkkkkkkkkkkkkkk",
         ".kggggggggggggk.",
         ".kgkwwwwwwwkgk..",
         "..kkwkkkkkwkkk..",
         "....kwwwwwwwk...",
         "....kkkkkkkkk...",
     }}},
    {CommandId::ProjectInfoButton,
     {{
         "................",
         ".kkkkkkkkkkkkkk.",
         ".kbbbbbbbbbbbbk.",
         ".kkkkkkkkkkkkkk.",
         ".kwwwwwwwwwwwwk.",
         ".kwkkkkwwwwwwwk.",
         ".kwwwwwwkkkkkwk.",
         ".kwkkkkwwwwwwwk.",
         ".kwwwwwwkkkkkwk.",
         ".kwkkkkwwwwwwwk.",
         ".kwwwwwwkkkkkwk.",
         ".kwwwwwwwwwwwwk.",
         ".kkkkkkkkkkkkkk.",
         "................",
         "................",
     }}},
    {CommandId::ProjectPartsButton,
     {{
         "................",
         ".kkkkkkkkkkkkkk.",
         ".kwwwwwwwwwwwwk.",
         ".kwRRwkkkkkkkwk.",
         ".kwRRwwwwwwwwwk.",
         ".kwwwwwwwwwwwwk.",
         ".kwRRwkkkkkkkwk.",
         ".kwRRwwwwwwwwwk.",
         ".kwwwwwwwwwwwwk.",
         ".kwRRwkkkkkkkwk.",
         ".kwRRwwwwwwwwwk.",
         ".kwwwwwwwwwwwwk.",
         ".kkkkkkkkkkkkkk.",
         "................",
         "................",
     }}},
    {CommandId::AppAbout,
     {{
         "................",
         ".....bbbbbb.....",
         "...bbBBBBBBbb...",
         "..bBBBBwwBBBBb..",
         "..bBBBBwwBBBBb..",
         ".bBBBBBBBBBBBBb.",
         ".bBBBBwwwBBBBBb.",
         ".bBBBBBwwBBBBBb.",
         ".bBBBBBwwBBBBBb.",
         ".bBBBBBwwBBBBBb.",
         "..bBBBBwwBBBBb..",
         "..bBBBwwwwBBBb..",
         "...bbBBBBBBbb...",
         ".....bbbbbb.....",
         "................",
     }}},
};

// constexpr so it can run inside the static_assert below. A picture is well formed when every row
// is kWidth long and each letter is either '.' or one of kColourLetters.
constexpr bool IsWellFormed(const PixelArt& picture)
{
    return std::ranges::all_of(picture.rows, [](std::string_view row) {
        return row.size() == kWidth && std::ranges::all_of(row, [](char letter) {
                   // find returns npos for a letter that is not in kColourLetters, which makes the
                   // whole picture fail.
                   return letter == '.' || kColourLetters.find(letter) != std::string_view::npos;
               });
    });
}
// Runs over every picture at compile time, so no check is needed when the images are painted.
static_assert(std::ranges::all_of(kPictures, IsWellFormed), "every picture is 16 x 15 in known colours");

} // namespace

// Each call paints a new QImage; nothing is cached between calls.
QImage ToolBarPicture(int commandId)
{
    // Linear search with a projection on commandId; because kPictures is a plain array, the result
    // is a pointer into it.
    const auto* picture = std::ranges::find(kPictures, commandId, &PixelArt::commandId);
    // An id without a picture gives a default QImage, whose isNull() is true.
    if (picture == std::ranges::end(kPictures))
        return {};
    // ARGB32 keeps the alpha channel, so the '.' pixels stay transparent around the drawing.
    QImage image(kWidth, kHeight, QImage::Format_ARGB32);
    // y walks the rows and x the letters within a row, matching the rows[y][x] layout of the art.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            image.setPixel(x, y, ColourOf(picture->rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]));
    return image;
}
