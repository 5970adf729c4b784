/*
 * Turns a catalogue description into the files of a catalogue folder. Each article that has a
 * picture is drawn and encoded as PNG or JPEG, the pictures are listed in articlepictures.csv and
 * packed into an in-memory zip archive, and WriteCatalogFolder writes these next to products.dat
 * and a placeholder picture. A failure to build the archive or to write a file is thrown as
 * std::runtime_error.
 */
#include "demo/catalog/CatalogFolder.h"

#include "demo/catalog/CatalogWriter.h"
#include "demo/catalog/Drawings.h"
#include "demo/catalog/ImageFiles.h"

#include "platform/Files.h"

#include <zip.h>

#include <memory>
#include <stdexcept>

namespace democatalog {
namespace {

// Blanks, slashes and backslashes become '_', so the article number "AB 12/3" gives "AB_12_3.jpg".
std::string FileNameOf(const std::string& articleNr, bool png)
{
    std::string name;
    for (const char c : articleNr)
        name += (c == ' ' || c == '/' || c == '\\') ? '_' : c;
    return name + (png ? ".png" : ".jpg");
}

void Write(const std::filesystem::path& path, const std::string& bytes)
{
    if (!platform::WriteFileAtomic(path, bytes))
        throw std::runtime_error("Datei kann nicht geschrieben werden: " + path.string());
}

} // namespace

std::vector<PictureFile> MakeArticlePictures(const Description& description)
{
    std::vector<PictureFile> pictures;
    // Articles without a picture are skipped; the rest keep the order of the description.
    for (const Article& article : description.Articles) {
        if (!article.Picture)
            continue;
        const RgbImage image = DrawArticle(article.Picture->Glyph, article.Rgb);
        pictures.push_back(PictureFile{article.Number, FileNameOf(article.Number, article.Picture->Png),
                                       article.Picture->DeviationCode,
                                       article.Picture->Png ? EncodePng(image) : EncodeJpeg(image)});
    }
    return pictures;
}

std::string PictureIndexText(const std::vector<PictureFile>& pictures)
{
    // Each following line reads article number;file name;code and ends in CRLF, for example
    // "X1;X1.jpg;1".
    std::string text = "# Artikelnummer;Bilddatei;Abweichung (0 kein Bild, 1 Artikel, 2 Farbe, 3 Produkt, 4 Darstellung)\r\n";
    for (const PictureFile& picture : pictures)
        text += picture.Key + ";" + picture.FileName + ";" + std::to_string(picture.DeviationCode) + "\r\n";
    return text;
}

std::string PictureArchive(const std::vector<PictureFile>& pictures)
{
    zip_error_t error;
    zip_error_init(&error);
    // An empty memory source serves as the archive's target, and ZIP_TRUNCATE starts a new archive
    // in it.
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = target ? zip_open_from_source(target, ZIP_TRUNCATE, &error) : nullptr;
    zip_error_fini(&error);
    if (!archive) {
        if (target)
            zip_source_free(target);
        throw std::runtime_error("libzip kann kein Archiv anlegen");
    }
    // Adds a reference so that the source outlives zip_close, which drops the archive's reference,
    // and so the written bytes can be read back below.
    zip_source_keep(target);
    bool ok = true;
    for (const PictureFile& picture : pictures) {
        // The buffer is not copied, and 0 tells libzip not to free it, so the pictures must stay
        // alive until zip_close.
        zip_source_t* entry = zip_source_buffer(archive, picture.Bytes.data(), picture.Bytes.size(), 0);
        if (!entry || zip_file_add(archive, picture.FileName.c_str(), entry, 0) < 0) {
            // A source that zip_file_add refused still belongs to the caller, so it is freed here.
            zip_source_free(entry);
            ok = false;
        }
    }
    ok = zip_close(archive) == 0 && ok;
    if (!ok)
        zip_discard(archive);
    std::string bytes;
    // The finished archive is read back from the memory source in pieces of 64 KiB.
    if (ok && zip_source_open(target) == 0) {
        char buffer[65536];
        zip_int64_t count = 0;
        while ((count = zip_source_read(target, buffer, sizeof buffer)) > 0)
            bytes.append(buffer, static_cast<std::size_t>(count));
        zip_source_close(target);
    }
    zip_source_free(target);
    // An empty result counts as a failure too.
    if (!ok || bytes.empty())
        throw std::runtime_error("libzip kann das Archiv nicht schreiben");
    return bytes;
}

void WriteCatalogFolder(const Description& description, const std::filesystem::path& folder)
{
    // Every picture is drawn and encoded before the folder is created or any file is written.
    const std::vector<PictureFile> pictures = MakeArticlePictures(description);
    std::filesystem::create_directories(folder);
    Write(folder / "products.dat", WriteProductsDat(description));
    Write(folder / "articlepictures.csv", PictureIndexText(pictures));
    Write(folder / "articlepictures.zip", PictureArchive(pictures));
    Write(folder / "picture_none.png", EncodePng(DrawNoPicture()));
}

} // namespace democatalog
