/*
 * Loads the plug-in's folder and answers picture and description queries. Load resets and refills
 * the picture index and the archive before it opens products.dat. GetPicture joins an index entry
 * with the archive's bytes, and GetArticleDescription adds an extra text record to an article's
 * text.
 */
#include "plugins/combination/pictures/Katalog.h"

#include "plugins/combination/strings/PlavoraStrings.h"

#include "platform/CodePage.h"
#include "platform/Files.h"

namespace combination {

int PictureTypeOf(std::string_view fileName)
{
    if (fileName.size() < 3)
        return OtherPicture;
    // Only the last three characters count, so rahmen.jpeg ends in "peg" and is OtherPicture.
    const std::string_view ending = fileName.substr(fileName.size() - 3);
    if (platform::EqualsNoCase(ending, "jpg"))
        return JpegPicture;
    if (platform::EqualsNoCase(ending, "png"))
        return PngPicture;
    return OtherPicture;
}

int DeviationNote(int deviationCode)
{
    switch (deviationCode) {
    case 2: return PlavoraString::PictureColourDiffers;
    case 3: return PlavoraString::PictureProductDiffers;
    case 4: return PlavoraString::PictureDrawingDiffers;
    default: return 0;
    }
}

int CKatalog::Load(const std::filesystem::path& folder)
{
    m_folder = folder;
    // Clearing first keeps nothing from an earlier Load when a file is now missing.
    m_pictures.Clear();
    m_archive.Close();
    if (const auto index = platform::ReadWholeFile(folder / "articlepictures.csv"))
        m_pictures.Read(*index);
    // An archive that cannot be read whole gives no pictures at all.
    if (const auto archive = platform::ReadWholeFile(folder / "articlepictures.zip"))
        m_archive.OpenFromMemory(*archive);
    return m_file.Open(folder / "products.dat");
}

ArticlePicture CKatalog::GetPicture(std::string_view key, std::size_t maxSize) const
{
    ArticlePicture picture;
    const PictureEntry* entry = m_pictures.Find(key);
    // Code 0 returns before the file name is copied, so such an entry reports no file name at all.
    if (!entry || entry->DeviationCode == 0)
        return picture;
    picture.FileName = entry->FileName;
    picture.DeviationCode = entry->DeviationCode;
    if (picture.FileName.empty())
        return picture;
    picture.Type = PictureTypeOf(picture.FileName);
    if (auto bytes = m_archive.Read(picture.FileName, maxSize))
        picture.Bytes = std::move(*bytes);
    return picture;
}

std::string CKatalog::GetArticleDescription(const std::string& text, std::int32_t extraTextOffset) const
{
    std::string extra;
    // Offset 0 means no extra text; a failed read or an empty record leaves the text as it is.
    if (extraTextOffset != 0 && m_file.ReadTextRecord(extraTextOffset, extra) && !extra.empty())
        return text + " (" + extra + ")";
    return text;
}

} // namespace combination
