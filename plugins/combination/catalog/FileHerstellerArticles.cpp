// Texts and articles of the catalogue.
#include "plugins/combination/catalog/FileHersteller.h"

#include "plugins/combination/catalog/CatalogLayout.h"
#include "platform/CodePage.h"

namespace combination {

int CFileHersteller::GetText(std::int32_t id, std::string& text) const
{
    const auto found = m_texts.find(id);
    if (found == m_texts.end())
        return 0;
    text = found->second;
    return 1;
}

bool CFileHersteller::GetMakerText(std::string& text) const
{
    return GetText(layout::MakerTextId, text) == 1;
}

bool CFileHersteller::ReadTextRecord(std::int32_t offset, std::string& text) const
{
    // A text record has a 4-byte field before its string reference. The offset-0 test runs before
    // any read.
    CBinReader reader = m_file.ReaderAt(std::int64_t{offset} + 4);
    return offset != 0 && reader.ReadStringRef(text);
}

std::int32_t CFileHersteller::GetArticleOffset(int index) const
{
    // Returning 0 for "no record" works because ReadArticle and ArticleKey both treat offset 0 as
    // failure.
    if (index < 0 || index >= GetArticleCount())
        return 0;
    return static_cast<std::int32_t>(GetArticleTableOffset() + std::int64_t{index} * layout::ArticleSize);
}

int CFileHersteller::GetArticleIndex(std::int32_t offset) const
{
    // The records follow each other from the table's start, so the index is a division.
    const std::int64_t distance = std::int64_t{offset} - GetArticleTableOffset();
    // For example, the table offset plus 3*ArticleSize gives 3, while one byte more is not a
    // multiple and gives -1. So does any offset at or past the table's end.
    if (GetArticleCount() == 0 || distance < 0 || distance % layout::ArticleSize != 0)
        return -1;
    const std::int64_t index = distance / layout::ArticleSize;
    return index < GetArticleCount() ? static_cast<int>(index) : -1;
}

int CFileHersteller::FindArticle(std::string_view articleNr) const
{
    return m_articleNumbers.Find(articleNr, [this](int index) { return ArticleKey(index, 0); });
}

int CFileHersteller::FindArticleByEan(std::string_view key) const
{
    return m_articleEans.Find(key, [this](int index) { return ArticleKey(index, layout::ArticleEanField); });
}

int CFileHersteller::SearchArticle(std::string_view text, int start) const
{
    // Both sides are lowercased with ToLowerAnsi, so containment ignores case. A negative start
    // begins at 0. An article whose number or text cannot be read is passed over rather than
    // ending the search.
    const std::string wanted = platform::ToLowerAnsi(text);
    for (int index = start < 0 ? 0 : start; index < GetArticleCount(); ++index) {
        CBinReader reader = m_file.ReaderAt(GetArticleOffset(index));
        std::string number, articleText;
        // This reads number then text straight from the record start, the same order that
        // ReadArticleAt uses.
        if (!reader.ReadStringRef(number) || !reader.ReadStringRef(articleText))
            continue;
        if (platform::ToLowerAnsi(number).find(wanted) != std::string::npos ||
            platform::ToLowerAnsi(articleText).find(wanted) != std::string::npos)
            return index;
    }
    return -1;
}

bool CFileHersteller::ReadArticle(int index, ArticleRecord& article) const
{
    const std::int32_t offset = GetArticleOffset(index);
    return offset != 0 && ReadArticleAt(offset, article);
}

bool CFileHersteller::ReadArticleAt(std::int32_t offset, ArticleRecord& article) const
{
    if (offset == 0)
        return false;
    CBinReader reader = m_file.ReaderAt(offset);
    // The fields are read into a local record, which is moved into article only when every field
    // succeeds. A failed read therefore leaves the caller's record as it was.
    ArticleRecord read;
    if (!reader.ReadStringRef(read.ArticleNr) || !reader.ReadStringRef(read.Text) ||
        !reader.ReadStringRef(read.Ean) || !reader.ReadInt32(read.Reserved) ||
        !reader.ReadInt32(read.ExtraTextOffset) || !reader.ReadUInt32(read.PriceCents) ||
        !reader.ReadStringRef(read.DiscountGroup))
        return false;
    article = std::move(read);
    return true;
}

std::vector<std::pair<std::string, std::uint32_t>> CFileHersteller::GetArticlePrices() const
{
    // The vector is sized to the article count first. An unreadable article keeps a default pair
    // at its own position, so positions still match article indexes.
    std::vector<std::pair<std::string, std::uint32_t>> prices(static_cast<std::size_t>(GetArticleCount()));
    for (int index = 0; index < GetArticleCount(); ++index) {
        ArticleRecord article;
        if (ReadArticle(index, article))
            prices[static_cast<std::size_t>(index)] = {std::string(TrimTrailingSpace(article.ArticleNr)),
                                                       article.PriceCents};
    }
    return prices;
}

} // namespace combination
