#pragma once

#include "plugins/combination/catalog/FileHersteller.h"
#include "plugins/combination/pictures/PictureIndex.h"

#include "platform/Zip.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {
class StringTable;
}

namespace combination {

// The kind of an article picture, from the last three characters of its file name.
enum PictureType : int { OtherPicture = 0, JpegPicture = 1, PngPicture = 2 };
int PictureTypeOf(std::string_view fileName);

// The most bytes of one article picture that are read; a larger picture counts as none.
inline constexpr std::size_t PictureBufferSize = 2000000;
// Shown in the plug-in's folder when an article has no picture or it cannot be decoded.
inline constexpr const char* PlaceholderPictureName = "picture_none.png";

// The note on a picture that shows something else than the article: the string id for deviation codes
// 2, 3 and 4, else 0.
int DeviationNote(int deviationCode);

// What GetPicture finds for a key. Bytes empty: no picture (the placeholder is shown).
struct ArticlePicture {
    std::string FileName;
    int Type = OtherPicture;
    int DeviationCode = 0;
    std::string Bytes;
};

// The plug-in's catalogue: products.dat with the article pictures of articlepictures.csv and
// articlepictures.zip, all in the plug-in's folder.
class CKatalog {
public:
    explicit CKatalog(const platform::StringTable& strings) : m_file(strings) {}

    // Reads the picture index and archive (both may be missing), then opens products.dat; returns
    // CFileHersteller::Open's result.
    int Load(const std::filesystem::path& folder);

    CFileHersteller& GetFile() { return m_file; }
    const CFileHersteller& GetFile() const { return m_file; }

    // The picture of a key, at most maxSize bytes. A key without an entry, with code 0 or without a file
    // name gives no bytes, as does a file that the archive lacks or that is larger than maxSize.
    ArticlePicture GetPicture(std::string_view key, std::size_t maxSize = PictureBufferSize) const;

    // The article text, followed by " (" extra text ")" when the extra text record gives a text.
    std::string GetArticleDescription(const std::string& text, std::int32_t extraTextOffset) const;

    std::filesystem::path GetPlaceholderPath() const { return m_folder / PlaceholderPictureName; }

private:
    CFileHersteller m_file;
    CPictureIndex m_pictures;
    platform::ZipArchive m_archive;
    std::filesystem::path m_folder;
};

} // namespace combination
