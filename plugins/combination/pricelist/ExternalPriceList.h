#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace combination {

// The catalogue's articles as the external price list sees them, in table order: each number (without
// trailing white space) with its own list price in cents.
using CatalogArticlePrices = std::vector<std::pair<std::string, std::uint32_t>>;

// The external price list: a text file with one "article number;price in cents" per line. Empty lines and
// lines that start with "#" are skipped. The number is everything before the first ";" (a line without one
// has the empty number and its price is read from the line's start); the price is read like atoi (leading
// blanks, a sign, digits; nothing valid gives 0). A price below 0 or above the 32-bit range of list prices is
// refused with its line, so it never turns into a wrapped price. Numbers are matched ignoring case and
// trailing blanks; the first line of a number wins.
class CExternalPriceList {
public:
    void Parse(std::string_view text);

    // The price of an article number, if the list has one.
    std::optional<std::uint32_t> Find(std::string_view articleNr) const;
    std::size_t Size() const { return m_prices.size(); }

private:
    std::unordered_map<std::string, std::uint32_t> m_prices; // by the matching key of the number
};

// The price of a list line: nullopt for a negative price or one past the 32-bit range.
std::optional<std::uint32_t> ParsePriceCents(std::string_view text);

// One price per catalogue article, in the catalogue's order: the list's price, or the catalogue's own price
// for an article that the list lacks, which is counted as missing.
struct ExternalPrices {
    std::vector<std::uint32_t> Cents;
    int Missing = 0;
};
ExternalPrices MatchExternalPrices(const CExternalPriceList& list, const CatalogArticlePrices& articles);

} // namespace combination
