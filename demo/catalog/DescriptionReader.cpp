/*
 * Turns the text of a catalog description into a Description. ParseLines splits the text into a
 * tree of Nodes by two-space indentation and '|'-separated fields. Reader then walks the top-level
 * nodes, dispatching on each keyword and checking field counts and numbers, and errors throw
 * DescriptionError with the line number. Text fields are converted from UTF-8 to the platform ANSI
 * code page as they are stored. Colours must come before the articles and programmes that name
 * them, since those look them up while reading.
 */
#include "demo/catalog/DescriptionReader.h"

#include "platform/CodePage.h"

#include <charconv>
#include <memory>

namespace democatalog {
namespace {

// One line of the description with the lines indented below it.
struct Node {
    // The 1-based line number, counting blank and comment lines, used in error messages.
    int Number = 0;
    std::vector<std::string> Fields; // UTF-8, trimmed; Fields[0] is the keyword
    std::vector<Node> Children;

    const std::string& Keyword() const { return Fields[0]; }
    // Missing fields read as empty, so optional trailing fields need no separate check.
    std::string Field(std::size_t i) const { return i < Fields.size() ? Fields[i] : std::string(); }
};

// Strips spaces, tabs and CR from both ends; a line made only of these gives "".
std::string Trim(std::string_view text)
{
    const std::size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string_view::npos)
        return {};
    const std::size_t end = text.find_last_not_of(" \t\r");
    return std::string(text.substr(begin, end - begin + 1));
}

// Blank lines and lines starting with '#' are skipped but still counted. A line may go at most one
// level deeper than the line before; indentation 4, for example, needs an open node at depth 1.
// Shrinking open drops the nodes that the new line closes.
std::vector<Node> ParseLines(std::string_view text)
{
    std::vector<Node> roots;
    // The open nodes by indentation: the children of the node at depth d lie at indentation 2 * (d + 1).
    std::vector<Node*> open;
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++number;
        const std::string content = Trim(line);
        if (content.empty() || content.front() == '#')
            continue;
        const std::size_t indent = line.find_first_not_of(' ');
        // Only a tab as the first non-space character is caught here.
        if (line[indent] == '\t')
            throw DescriptionError(number, "Tabulator statt Leerzeichen");
        if (indent % 2 != 0 || indent / 2 > open.size())
            throw DescriptionError(number, "Einrückung passt nicht zur Zeile darüber");
        open.resize(indent / 2);
        Node node;
        node.Number = number;
        std::string_view rest = content;
        for (;;) {
            // Fields split at every '|', so "a||b" gives an empty middle field.
            const std::size_t bar = rest.find('|');
            node.Fields.push_back(Trim(rest.substr(0, bar)));
            if (bar == std::string_view::npos)
                break;
            rest.remove_prefix(bar + 1);
        }
        // Each pointer in open refers into a vector that is not pushed to again until open has
        // been cut back past that pointer.
        std::vector<Node>& siblings = open.empty() ? roots : open.back()->Children;
        siblings.push_back(std::move(node));
        open.push_back(&siblings.back());
    }
    return roots;
}

std::string Ansi(const std::string& utf8)
{
    return platform::AnsiFromUtf8(utf8);
}

// Parses a field as a 64-bit integer. An optional "0x" prefix selects hex and a '-' may follow it,
// so "0x-10" is -16, while "-0x10" fails because base-10 parsing stops at the x. An empty or
// partly numeric field throws.
std::int64_t Number(const Node& node, std::size_t i)
{
    const std::string field = node.Field(i);
    std::int64_t value = 0;
    int base = 10;
    std::string_view digits = field;
    if (digits.starts_with("0x")) {
        base = 16;
        digits.remove_prefix(2);
    }
    const bool negative = digits.starts_with('-');
    if (negative)
        digits.remove_prefix(1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        throw DescriptionError(node.Number, "Zahl erwartet: '" + field + "'");
    return negative ? -value : value;
}

// Narrowed to 32 bits.
std::int32_t Int(const Node& node, std::size_t i)
{
    return static_cast<std::int32_t>(Number(node, i));
}

// "6,85" or "12" euros to cents.
std::uint32_t Cents(const Node& node, std::size_t i)
{
    // "6,5" becomes 650 because a single cent digit is padded, and "12" becomes 1200. More than
    // two cent digits, an empty euro or cent part, or any sign throws.
    const std::string field = node.Field(i);
    const std::size_t comma = field.find(',');
    const std::string euros = field.substr(0, comma);
    std::string cents = comma == std::string::npos ? "00" : field.substr(comma + 1);
    if (cents.size() == 1)
        cents += '0';
    std::uint32_t e = 0, c = 0;
    const auto parsedEuros = std::from_chars(euros.data(), euros.data() + euros.size(), e);
    const auto parsedCents = std::from_chars(cents.data(), cents.data() + cents.size(), c);
    if (euros.empty() || cents.size() != 2 || parsedEuros.ptr != euros.data() + euros.size() ||
        parsedCents.ptr != cents.data() + cents.size())
        throw DescriptionError(node.Number, "Preis wie 6,85 erwartet: '" + field + "'");
    return e * 100 + c;
}

// The count includes the keyword, so Expect(node, 3) asks for two fields after it.
void Expect(const Node& node, std::size_t fields)
{
    if (node.Fields.size() < fields)
        throw DescriptionError(node.Number, "'" + node.Keyword() + "' braucht " + std::to_string(fields - 1) +
                                                " Felder");
}

// Splits on spaces, skipping runs of them.
std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    std::size_t at = 0;
    while ((at = text.find_first_not_of(' ', at)) != std::string::npos) {
        const std::size_t end = text.find(' ', at);
        words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

[[noreturn]] void Unknown(const Node& node)
{
    throw DescriptionError(node.Number, "unbekannter Eintrag '" + node.Keyword() + "'");
}

// Fills one Description from the parsed nodes; Read moves it out, so one Reader serves one read.
class Reader {
public:
    Description Read(const std::vector<Node>& roots)
    {
        for (const Node& node : roots)
            ReadTop(node);
        return std::move(m_description);
    }

private:
    // Unknown keywords throw. A repeated Text id overwrites the earlier text, Rabattgruppen
    // appends all its fields, and Farbe takes code, name and a number for the colour value, which
    // may be written in hex.
    void ReadTop(const Node& node)
    {
        const std::string& key = node.Keyword();
        if (key == "Datenbank")
            ReadDatabase(node);
        else if (key == "Text") {
            Expect(node, 3);
            m_description.Texts[Int(node, 1)] = Ansi(node.Field(2));
        } else if (key == "Rabattgruppen") {
            for (std::size_t i = 1; i < node.Fields.size(); ++i)
                m_description.DiscountGroups.push_back(Ansi(node.Fields[i]));
        } else if (key == "Farbe") {
            Expect(node, 4);
            m_description.Colours.push_back(
                Colour{Ansi(node.Field(1)), Ansi(node.Field(2)), static_cast<std::uint32_t>(Number(node, 3))});
        } else if (key == "Artikel")
            ReadArticle(node);
        else if (key == "Eigenschaft") {
            Expect(node, 3);
            m_description.Properties.push_back(Property{Int(node, 1), Ansi(node.Field(2))});
        } else if (key == "Gerät")
            ReadDevice(node);
        else if (key == "Variante")
            m_description.Variants.push_back(ReadVariant(node));
        else if (key == "Geräteliste")
            ReadDeviceSet(node);
        else if (key == "Familie")
            ReadFamily(node);
        else if (key == "Artikelbaum")
            ReadTree(node.Children, 1, false, m_description.ArticleTree);
        else if (key == "Gerätebaum")
            ReadTree(node.Children, 1, true, m_description.DeviceTree);
        else
            Unknown(node);
    }

    // Reads version a.b.c, date TT.MM.JJJJ and time hh:mm:ss, each as three numbers split by its
    // separator. The time becomes seconds since midnight, e.g. 13:45:30 gives 49530.
    void ReadDatabase(const Node& node)
    {
        Expect(node, 4);
        int parts[3][3] = {};
        const char separators[3] = {'.', '.', ':'};
        for (int f = 0; f < 3; ++f) {
            const std::string field = node.Field(static_cast<std::size_t>(f + 1));
            std::size_t at = 0;
            for (int p = 0; p < 3; ++p) {
                const std::size_t end = field.find(separators[f], at);
                const std::string piece = field.substr(at, end - at);
                const auto parsed = std::from_chars(piece.data(), piece.data() + piece.size(), parts[f][p]);
                if (piece.empty() || parsed.ptr != piece.data() + piece.size())
                    throw DescriptionError(node.Number, "Version a.b.c, Datum TT.MM.JJJJ und Zeit hh:mm:ss erwartet");
                at = end == std::string::npos ? field.size() : end + 1;
            }
        }
        for (int p = 0; p < 3; ++p)
            m_description.Version[p] = parts[0][p];
        m_description.Day = parts[1][0];
        m_description.Month = parts[1][1];
        m_description.Year = parts[1][2];
        m_description.Seconds = parts[2][0] * 3600 + parts[2][1] * 60 + parts[2][2];
    }

    // An article line gives number, text, price, discount group and an optional extra text; child
    // lines give colours, EAN and picture. With Farben the article is copied once per colour code,
    // with {F} and {Farbe} replaced in number and text and the colour value set. A given EAN then
    // throws, because one EAN cannot serve several articles.
    void ReadArticle(const Node& node)
    {
        Expect(node, 5);
        Article article;
        article.Number = Ansi(node.Field(1));
        article.Text = Ansi(node.Field(2));
        article.PriceCents = Cents(node, 3);
        article.DiscountGroup = Ansi(node.Field(4));
        article.ExtraText = Ansi(node.Field(5));
        std::vector<std::string> colours;
        for (const Node& child : node.Children) {
            if (child.Keyword() == "Farben")
                colours = Words(child.Field(1));
            else if (child.Keyword() == "EAN")
                article.Ean = child.Field(1);
            else if (child.Keyword() == "Bild") {
                ArticlePicture picture;
                picture.Glyph = child.Field(1);
                if (!child.Field(2).empty())
                    picture.DeviationCode = Int(child, 2);
                // Only the exact word "png" selects PNG, and the deviation code keeps its default
                // when its field is empty.
                picture.Png = child.Field(3) == "png";
                article.Picture = picture;
            } else
                Unknown(child);
        }
        if (colours.empty()) {
            m_description.Articles.push_back(article);
            return;
        }
        if (!article.Ean.empty())
            throw DescriptionError(node.Number, "eine EAN passt nicht zu mehreren Farben");
        for (const std::string& code : colours) {
            const Colour* colour = m_description.FindColour(Ansi(code));
            if (!colour)
                throw DescriptionError(node.Number, "unbekannte Farbe '" + code + "'");
            Article coloured = article;
            coloured.Number = ForColour(article.Number, *colour);
            coloured.Text = ForColour(article.Text, *colour);
            coloured.Rgb = colour->Rgb;
            m_description.Articles.push_back(std::move(coloured));
        }
    }

    // Every child must be an Extra line with a number and a text.
    void ReadDevice(const Node& node)
    {
        Expect(node, 3);
        Device device{Int(node, 1), Ansi(node.Field(2)), {}};
        for (const Node& child : node.Children) {
            if (child.Keyword() != "Extra")
                Unknown(child);
            Expect(child, 3);
            device.Extras.push_back(Extra{Int(child, 1), Ansi(child.Field(2))});
        }
        m_description.Devices.push_back(std::move(device));
    }

    // Item kinds: 0 Teil, 1 Auswahl, 2 Text, 3 Setzt, 4 Spanne, 5 Hinweis, 6 Rahmencode, 7
    // Rahmenzusatz. The writer resolves kinds 0 to 3 and 5 to records.
    Variant ReadVariant(const Node& node)
    {
        Expect(node, 2);
        Variant variant{Ansi(node.Field(1)), {}};
        for (const Node& child : node.Children) {
            const std::string& key = child.Keyword();
            VariantItem item;
            if (key == "Teil") {
                Expect(child, 2);
                item.Kind = 0;
                item.Article = Ansi(child.Field(1));
                // Teil repeats the item: the loop adds pieces - 1 copies and the push below one
                // more, so "Teil | X | 3" gives three items, and 0 or less still gives one.
                const int pieces = child.Field(2).empty() ? 1 : Int(child, 2);
                for (int i = 1; i < pieces; ++i)
                    variant.Items.push_back(item);
            } else if (key == "Auswahl") {
                item.Kind = 1;
                for (const Node& choice : child.Children) {
                    if (choice.Keyword() != "Wahl")
                        Unknown(choice);
                    Expect(choice, 2);
                    const std::string added = Ansi(choice.Field(2));
                    // "-" means the choice adds no variant.
                    item.Choices.push_back(Choice{Int(choice, 1), added == "-" ? std::string() : added});
                }
            } else if (key == "Text" || key == "Hinweis") {
                Expect(child, 2);
                item.Kind = key == "Text" ? 2 : 5;
                item.Text = Ansi(child.Field(1));
            } else if (key == "Setzt" || key == "Spanne" || key == "Rahmencode" || key == "Rahmenzusatz") {
                Expect(child, 2);
                item.Kind = key == "Setzt" ? 3 : key == "Spanne" ? 4 : key == "Rahmencode" ? 6 : 7;
                item.Value = Int(child, 1);
            } else
                Unknown(child);
            variant.Items.push_back(std::move(item));
        }
        return variant;
    }

    void ReadDeviceSet(const Node& node)
    {
        Expect(node, 2);
        DeviceSet set{Ansi(node.Field(1)), {}};
        for (const Node& child : node.Children) {
            if (child.Keyword() != "Gerät")
                Unknown(child);
            DeviceUse use{Int(child, 1), {}};
            for (const Node& variant : child.Children) {
                if (variant.Keyword() != "Variante")
                    Unknown(variant);
                Expect(variant, 4);
                // The orientation becomes one or both of the two top bits, and anything else
                // throws. The writer later ORs the number in field 2 into the same 32-bit value.
                const std::string where = variant.Field(1);
                const std::uint32_t orientation = where == "senkrecht"    ? 0x40000000u
                                                  : where == "waagerecht" ? 0x80000000u
                                                  : where == "beide"      ? 0xC0000000u
                                                                          : 0u;
                if (orientation == 0)
                    throw DescriptionError(variant.Number, "senkrecht, waagerecht oder beide erwartet");
                use.Variants.push_back(DeviceVariant{orientation, Int(variant, 2), Ansi(variant.Field(3))});
            }
            set.Devices.push_back(std::move(use));
        }
        m_description.DeviceSets.push_back(std::move(set));
    }

    // The fourth field must be "wählbar" or "verborgen", and only Programm children are allowed.
    void ReadFamily(const Node& node)
    {
        Expect(node, 5);
        Family family{Int(node, 1), Ansi(node.Field(2)), Ansi(node.Field(3)), node.Field(4) == "wählbar", {}};
        if (!family.Selectable && node.Field(4) != "verborgen")
            throw DescriptionError(node.Number, "wählbar oder verborgen erwartet");
        for (const Node& child : node.Children) {
            if (child.Keyword() != "Programm")
                Unknown(child);
            family.Programmes.push_back(ReadProgramme(child));
        }
        m_description.Families.push_back(std::move(family));
    }

    Programme ReadProgramme(const Node& node)
    {
        Expect(node, 3);
        Programme programme;
        programme.Id = Int(node, 1);
        programme.ColourCode = Ansi(node.Field(2));
        if (!m_description.FindColour(programme.ColourCode))
            throw DescriptionError(node.Number, "unbekannte Farbe '" + node.Field(2) + "'");
        // Offer words set flag bits 0x1 and 0x2; "+" may join them, and any other word throws.
        for (const std::string& offer : Words(node.Field(3))) {
            if (offer == "Zentralplatten")
                programme.Flags |= 0x1;
            else if (offer == "Komplettgeräte")
                programme.Flags |= 0x2;
            else if (offer != "+")
                throw DescriptionError(node.Number, "Zentralplatten oder Komplettgeräte erwartet");
        }
        for (const Node& child : node.Children) {
            const std::string& key = child.Keyword();
            if (key == "einfarbig")
                programme.SingleColour = true;
            else if (key == "ohne Bild")
                programme.HasPicture = false;
            else if (key == "Geräte")
                for (std::size_t i = 1; i < child.Fields.size(); ++i)
                    programme.DeviceSets.push_back(Ansi(child.Fields[i]));
            else if (key == "Rahmen")
                for (std::size_t i = 1; i < child.Fields.size(); ++i)
                    programme.Frames.push_back(Int(child, i));
            else if (key == "Bildformat") {
                // Any format other than "4:4:4" counts as subsampled, and an empty restart field
                // gives 0.
                programme.Format.Subsampled = child.Field(1) != "4:4:4";
                programme.Format.RestartInterval = child.Field(2).empty() ? 0 : Int(child, 2);
            } else
                Unknown(child);
        }
        return programme;
    }

    // Flattens nested tree lines in pre-order, each child one level deeper than its parent,
    // starting at 1. Folders and lists take the label from field 1, and lists take the article
    // number pattern from field 2. Device entries take the device id from field 1 and the label
    // from field 2, which may be empty.
    void ReadTree(const std::vector<Node>& nodes, int level, bool devices, std::vector<TreeEntry>& tree)
    {
        for (const Node& node : nodes) {
            TreeEntry entry;
            entry.Level = level;
            entry.Label = Ansi(node.Field(1));
            if (node.Keyword() == "Ordner") {
                Expect(node, 2);
            } else if (!devices && node.Keyword() == "Liste") {
                Expect(node, 3);
                entry.Pattern = Ansi(node.Field(2));
            } else if (devices && node.Keyword() == "Gerät") {
                Expect(node, 2);
                entry.DeviceId = Int(node, 1);
                entry.Label = Ansi(node.Field(2));
            } else
                Unknown(node);
            tree.push_back(std::move(entry));
            ReadTree(node.Children, level + 1, devices, tree);
        }
    }

    Description m_description;
};

} // namespace

// Returns the first colour with that code, or nullptr.
const Colour* Description::FindColour(const std::string& code) const
{
    for (const Colour& colour : Colours)
        if (colour.Code == code)
            return &colour;
    return nullptr;
}

// Replaces every {F} by the colour code and every {Farbe} by its name; the search resumes after
// the inserted value, so that value is not scanned again.
std::string ForColour(const std::string& text, const Colour& colour)
{
    std::string result = text;
    for (const auto& [placeholder, value] : {std::pair<std::string, const std::string&>{"{F}", colour.Code},
                                            std::pair<std::string, const std::string&>{"{Farbe}", colour.Name}})
        for (std::size_t at = 0; (at = result.find(placeholder, at)) != std::string::npos; at += value.size())
            result.replace(at, placeholder.size(), value);
    return result;
}

Description ReadDescription(std::string_view text)
{
    return Reader().Read(ParseLines(text));
}

} // namespace democatalog
