#pragma once

#include "demo/catalog/CatalogDescription.h"

#include <filesystem>
#include <string>
#include <vector>

namespace democatalog {

// One article picture: its line of articlepictures.csv and its entry in articlepictures.zip.
struct PictureFile {
    std::string Key; // the article number
    std::string FileName;
    int DeviationCode = 1;
    std::string Bytes;
};

// The pictures of the articles that the description gives one, JPEG unless it asks for PNG.
std::vector<PictureFile> MakeArticlePictures(const Description& description);
// articlepictures.csv: a comment line, then "key;file name;code" per picture, lines ending in CR LF.
std::string PictureIndexText(const std::vector<PictureFile>& pictures);
// A zip archive with one deflated entry per picture.
std::string PictureArchive(const std::vector<PictureFile>& pictures);

// Writes products.dat, articlepictures.csv, articlepictures.zip and picture_none.png into the folder.
// Throws std::runtime_error when the description is incomplete or a file cannot be written.
void WriteCatalogFolder(const Description& description, const std::filesystem::path& folder);

} // namespace democatalog
