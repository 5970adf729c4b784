// The XML parser on any text, then a walk over every element that reads every attribute its start tag
// names, the way the readers of XML settings use it.

#include "core/xml/XmlParser.h"
#include "core/xml/XmlToken.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// The parser's offsets point into the text it was given.
void ReadAttributes(const CXmlParser& parser, std::string_view document)
{
    XmlToken token(document, parser.Positions()[parser.CurrentPos()].StartTagBegin + 1);
    token.NextToken(); // the tag name
    while (token.NextToken() && !token.Is('>')) {
        if (!token.Quoted && !token.Is('='))
            parser.GetAttribute(token.TokenText());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    text = text.substr(0, text.find('\0')); // the parser reads up to the first zero byte
    CXmlParser parser;
    if (!parser.Parse(text))
        return 0;
    // Depth first without recursion: a deeply nested document must not need a deep call stack here either.
    for (;;) {
        if (parser.FindElement()) {
            ReadAttributes(parser, text);
            parser.EnterElement();
        } else if (!parser.LeaveElement()) {
            break;
        }
    }
    return 0;
}
