/*
 * Reads the external price list into a map keyed by normalised article numbers and matches
 * catalogue articles against it. Parse and Find normalise numbers through the same MatchKey, so a
 * number written as "ab 1 " in the list is found for "AB 1".
 */
#include "plugins/combination/pricelist/ExternalPriceList.h"

#include "platform/CodePage.h"
#include "plugins/combination/csv/TextLines.h"

#include <limits>

namespace combination {

namespace {

// Space and the control characters from tab through carriage return.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Article numbers match ignoring case and trailing white space.
std::string MatchKey(std::string_view number)
{
    while (!number.empty() && IsSpace(number.back()))
        number.remove_suffix(1);
    return platform::ToLowerAnsi(number);
}

} // namespace

std::optional<std::uint32_t> ParsePriceCents(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size() && IsSpace(text[pos]))
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        negative = text[pos++] == '-';
    std::uint64_t value = 0;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
        value = value * 10 + static_cast<std::uint64_t>(text[pos] - '0');
        // Checking after every digit keeps the value below 2^32 before each multiplication, so the
        // 64-bit sum never wraps; 4294967296 is refused at its last digit.
        if (value > std::numeric_limits<std::uint32_t>::max())
            return std::nullopt;
    }
    // A minus sign is allowed only on zero, so "-0" gives 0 while "-5" is refused.
    if (negative && value != 0)
        return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

void CExternalPriceList::Parse(std::string_view text)
{
    m_prices.clear();
    for (const std::string_view line : TextLines(text)) {
        if (line.empty() || line.front() == '#')
            continue;
        // A line without ";" has the empty number and its price at its start.
        const std::size_t separator = line.find(';');
        const bool separated = separator != std::string_view::npos;
        const std::string_view number = separated ? line.substr(0, separator) : std::string_view();
        const std::string_view price = separated ? line.substr(separator + 1) : line;
        if (const std::optional<std::uint32_t> cents = ParsePriceCents(price))
            m_prices.emplace(MatchKey(number), *cents);
    }
}

std::optional<std::uint32_t> CExternalPriceList::Find(std::string_view articleNr) const
{
    const auto found = m_prices.find(MatchKey(articleNr));
    if (found == m_prices.end())
        return std::nullopt;
    return found->second;
}

ExternalPrices MatchExternalPrices(const CExternalPriceList& list, const CatalogArticlePrices& articles)
{
    ExternalPrices prices;
    prices.Cents.reserve(articles.size());
    for (const auto& [articleNr, ownCents] : articles) {
        const std::optional<std::uint32_t> cents = list.Find(articleNr);
        // Example: articles A at 500 and B at 300, with a list line "a ;700", give Cents 700 and
        // 300 and Missing 1.
        prices.Cents.push_back(cents.value_or(ownCents));
        if (!cents)
            ++prices.Missing;
    }
    return prices;
}

} // namespace combination
