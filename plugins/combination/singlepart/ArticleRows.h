#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace platform {
class StringTable;
}

namespace combination {

class CExeFunctions;
class CKatalog;

// The columns of the single-part page's article lists: "Art-Nr", "Beschreibung", "RG", "E-Preis".
using ArticleRow = std::array<std::string, 4>;

// The row of the article list with every catalogue article: the article at an index with the host's price
// and its description with the extra text. "Fehler" in every column when the article cannot be read; no
// price when the document shows none.
ArticleRow CatalogArticleRow(const CExeFunctions& exe, const CKatalog& katalog, const platform::StringTable& strings,
                             int index);
// The row of a folder's list: the article at a record offset, its description without the extra text.
ArticleRow FolderArticleRow(const CExeFunctions& exe, const platform::StringTable& strings, std::int32_t offset);

} // namespace combination
