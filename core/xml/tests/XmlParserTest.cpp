/*
 * Checks the parser from outside: a table of texts with the expected result and error text, then
 * the recorded offsets and tree links, the cursor walk with FindElement, EnterElement and
 * LeaveElement, whole-name matching and attribute decoding. Each test builds its own parser. The
 * table cases first run a failing parse, so that an error text left unchanged can be told apart
 * from one that was set again.
 */
#include "core/xml/XmlParser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ParseCase {
    const char* name;
    const char* text;
    bool parsed;
    // The error text afterwards; a parse that sets none leaves "Tag starts with quote" from the setup.
    const char* errorText;
};

constexpr const char* kUnchanged = "Tag starts with quote";

// QuotedGreaterThanEndsTag fails because the first '>' ends the start tag even inside quotes,
// which leaves "2"/>" as content and no end tag. ZeroByteEndsText goes through the char pointer
// overload, so the text stops at the zero byte and only "<a>" is parsed.
const ParseCase kParseCases[] = {
    {"EmptyText", "", false, kUnchanged},
    {"NullText", nullptr, false, kUnchanged},
    {"EmptyElement", "<a/>", true, kUnchanged},
    {"DeclarationCommentAndTrailingText", "<?xml version=\"1.0\"?>\r\n<!-- note -->\n<a></a> trailing <b", true,
     kUnchanged},
    {"DocTypeWithInternalSubset", "<!DOCTYPE a [ <!ENTITY e \"x\"> ]><a/>", true, kUnchanged},
    {"CDataBeforeElement", "<![CDATA[ <b> ]]><a/>", true, kUnchanged},
    {"TextBetweenChildrenSkipped", "<a> x <b/> y &amp; <c></c> z </a>", true, kUnchanged},
    {"EndTagWithBlanks", "<a></a >", true, kUnchanged},
    {"EndTagAlone", "</a>", false, kUnchanged},
    {"TextWithoutTag", "just text", false, "Element tag not found"},
    {"StartTagAlone", "<a>", false, "Element tag not found"},
    {"MissingEndTagOfLastChild", "<a><b></b><c>", false, "Element tag not found"},
    {"QuotedGreaterThanEndsTag", "<a x=\"1>2\"/>", false, "Element tag not found"},
    {"TextEndsAfterLessThan", "<", false, "Abrupt end within tag"},
    {"ChildTagEndsAfterLessThan", "<a><", false, "Abrupt end within tag"},
    {"QuotedTagName", "<'a'/>", false, "Tag starts with quote"},
    {"UnterminatedComment", "<!-- open <a/>", false, "Invalid node"},
    {"UnterminatedDeclaration", "<?xml <a/>", false, "Invalid node"},
    {"TooShortNode", "<!", false, "Invalid node"},
    {"NoEndOfStartTag", "<a b=\"c\"", false, "End of tag not found"},
    {"InnerElementMeetsOuterEndTag", "<a><b></a>", false, "End tag does not correspond to b"},
    {"LongerEndTagName", "<a></ab>", false, "End tag does not correspond to a"},
    {"TextEndsInsideEndTag", "<a></a", false, "End tag not completed for element a"},
    {"TextEndsAfterEndTagSlash", "<a></", false, "End tag does not correspond to a"},
    {"ZeroByteEndsText", "<a>\0</a>", false, "Element tag not found"},
};

class XmlParseCases : public ::testing::TestWithParam<ParseCase> {};

TEST_P(XmlParseCases, ResultAndErrorText)
{
    const ParseCase& c = GetParam();
    CXmlParser parser;
    // The quoted tag name fails with "Tag starts with quote". A case that sets no error afterwards
    // still shows this text, which shows that a parse keeps the previous error rather than
    // clearing it.
    ASSERT_FALSE(parser.Parse("<\"x\"/>"));
    ASSERT_EQ(kUnchanged, parser.ErrorText());

    EXPECT_EQ(c.parsed, parser.Parse(c.text));
    EXPECT_EQ(c.errorText, parser.ErrorText());
    // A failed parse must leave no elements and nothing to find. Every passing text in the table
    // has a top-level element named a.
    if (!c.parsed) {
        EXPECT_EQ(0, parser.ElementCount());
        EXPECT_FALSE(parser.FindElement());
    } else {
        EXPECT_TRUE(parser.FindElement("a"));
    }
}

// Each case is named by its name field, so these names must stay unique and usable as test names.
INSTANTIATE_TEST_SUITE_P(Table, XmlParseCases, ::testing::ValuesIn(kParseCases),
                         [](const auto& info) { return std::string(info.param.name); });

void ExpectPosition(const ElementPosition& p, int startBegin, int startEnd, int endBegin, int endEnd, int parent,
                    int firstChild, int nextSibling)
{
    EXPECT_EQ(startBegin, p.StartTagBegin);
    EXPECT_EQ(startEnd, p.StartTagEnd);
    EXPECT_EQ(endBegin, p.EndTagBegin);
    EXPECT_EQ(endEnd, p.EndTagEnd);
    EXPECT_EQ(parent, p.Parent);
    EXPECT_EQ(firstChild, p.FirstChild);
    EXPECT_EQ(nextSibling, p.NextSibling);
}

// In "<a/>" the '<' is at 0, the '/' at 2 and the '>' at 3. The end tag therefore spans 2 to 3,
// and EndTagEnd equals StartTagEnd.
TEST(XmlParser, EmptyElementEndsAtItsSlash)
{
    CXmlParser parser;
    ASSERT_TRUE(parser.Parse("<a/>"));
    ASSERT_EQ(1, parser.ElementCount());
    EXPECT_EQ(1, parser.Positions()[0].FirstChild);
    ExpectPosition(parser.Positions()[1], 0, 3, 2, 3, 0, 0, 0);
}

TEST(XmlParser, RecordsOffsetsAndLinks)
{
    //                         0123456789012345678
    const std::string text = "<a><b/><c></c></a>";
    CXmlParser parser;
    ASSERT_TRUE(parser.Parse(text));
    ASSERT_EQ(3, parser.ElementCount());
    // The tags lie at these offsets: <a> at 0-2, <b/> at 3-6 with its '/' at 5, <c> at 7-9, </c>
    // at 10-13 and </a> at 14-17. Both b and c have parent 1, and b links to c as its next
    // sibling.
    ExpectPosition(parser.Positions()[1], 0, 2, 14, 17, 0, 2, 0);
    ExpectPosition(parser.Positions()[2], 3, 6, 5, 6, 1, 0, 3);
    ExpectPosition(parser.Positions()[3], 7, 9, 10, 13, 1, 0, 0);
}

TEST(XmlParser, GrowsForManySmallElements)
{
    std::string text = "<a>";
    for (int i = 0; i < 1000; ++i)
        text += "<b/>";
    text += "</a>";
    CXmlParser parser;
    ASSERT_TRUE(parser.Parse(text));
    // One element a plus 1000 children gives 1001 entries. FindElement("b") is then called until
    // it fails, so every child must be reachable through the sibling links.
    EXPECT_EQ(1001, parser.ElementCount());
    ASSERT_TRUE(parser.FindElement("a"));
    ASSERT_TRUE(parser.EnterElement());
    int count = 0;
    while (parser.FindElement("b"))
        ++count;
    EXPECT_EQ(1000, count);
}

TEST(XmlParser, DeepNestingNeedsNoCallStack)
{
    constexpr int kDepth = 200000;
    std::string text;
    for (int i = 0; i < kDepth; ++i)
        text += "<e>";
    for (int i = 0; i < kDepth; ++i)
        text += "</e>";
    CXmlParser parser;
    ASSERT_TRUE(parser.Parse(text));
    EXPECT_EQ(kDepth, parser.ElementCount());
    int depth = 0;
    while (parser.FindElement("e") && parser.EnterElement())
        ++depth;
    EXPECT_EQ(kDepth, depth);

    // Dropping the last "</e>" leaves the outermost element without an end tag, so even at this
    // depth the parse fails cleanly.
    text.resize(text.size() - 4);
    EXPECT_FALSE(parser.Parse(text));
    EXPECT_EQ("Element tag not found", parser.ErrorText());
}

TEST(XmlParser, FailedParseLeavesParserUsable)
{
    CXmlParser parser;
    ASSERT_TRUE(parser.Parse("<a><b/></a>"));
    ASSERT_FALSE(parser.Parse("<a><b></a>"));
    EXPECT_FALSE(parser.FindElement());
    // After the failed second parse, element 1 no longer exists and reads empty. A third parse
    // then works as it would on a fresh parser.
    EXPECT_EQ("", parser.GetAttributeOf(1, "x"));
    ASSERT_TRUE(parser.Parse("<c x=\"1\"/>"));
    ASSERT_TRUE(parser.FindElement("c"));
    EXPECT_EQ("1", parser.GetAttribute("x"));
}

TEST(XmlParser, NothingFoundBeforeParse)
{
    CXmlParser parser;
    EXPECT_FALSE(parser.FindElement());
    EXPECT_FALSE(parser.EnterElement());
    EXPECT_FALSE(parser.LeaveElement());
    EXPECT_EQ("", parser.GetAttribute("x"));
}

TEST(XmlParser, NameMatchesWholeNamesCaseSensitive)
{
    CXmlParser parser;
    ASSERT_TRUE(parser.Parse("<r><ab n=\"1\"/><abcd n=\"2\"/><abc n=\"3\"/><Content n=\"4\"/></r>"));
    ASSERT_TRUE(parser.FindElement("r"));
    ASSERT_TRUE(parser.EnterElement());
    // FindElement("abc") passes over "ab" and "abcd", since a name matches only as a whole, and
    // stops at the third child, where n is "3".
    ASSERT_TRUE(parser.FindElement("abc"));
    EXPECT_EQ("3", parser.GetAttribute("n"));

    // Names are compared with case. The failed search for "content" still leaves "Content" to be
    // found by the next call.
    EXPECT_FALSE(parser.FindElement("content"));
    EXPECT_TRUE(parser.FindElement("Content"));
}

TEST(XmlParser, NameEndsAtBlankEqualsSlashOrBracket)
{
    CXmlParser parser;
    // Each name goes on after "abc" with '/', ' ', '=' or '[', so it selects <abc> but not <ab>.
    // The text is parsed again in each round, which puts the cursor back at the top.
    for (const char* name : {"abc/x", "abc x", "abc=", "abc[1]"}) {
        ASSERT_TRUE(parser.Parse("<r><ab/><abc n=\"3\"/></r>"));
        ASSERT_TRUE(parser.FindElement("r"));
        ASSERT_TRUE(parser.EnterElement());
        ASSERT_TRUE(parser.FindElement(name)) << name;
        EXPECT_EQ("3", parser.GetAttribute("n"));
    }
}

TEST(XmlParser, CursorContinuesAfterLeftElement)
{
    CXmlParser parser;
    ASSERT_TRUE(parser.Parse("<root><x id=\"1\"><y id=\"y\"/></x><z/><x id=\"2\"/></root>"));
    ASSERT_TRUE(parser.FindElement("root"));
    ASSERT_TRUE(parser.EnterElement());
    ASSERT_TRUE(parser.FindElement("x"));
    EXPECT_EQ("1", parser.GetAttribute("id"));
    ASSERT_TRUE(parser.EnterElement());
    ASSERT_TRUE(parser.FindElement());
    EXPECT_EQ("y", parser.GetAttribute("id"));
    // y is the only child of the first x, so a second FindElement fails.
    EXPECT_FALSE(parser.FindElement());
    ASSERT_TRUE(parser.LeaveElement());
    EXPECT_EQ("1", parser.GetAttribute("id"));
    // After leaving, the cursor is back on the first x, so this search skips z and finds the
    // second x.
    ASSERT_TRUE(parser.FindElement("x"));
    EXPECT_EQ("2", parser.GetAttribute("id"));
    EXPECT_FALSE(parser.FindElement("x"));

    // Entering again returns to the child that was current before leaving.
    ASSERT_TRUE(parser.LeaveElement());
    // At the top level there is no parent left to return to.
    EXPECT_FALSE(parser.LeaveElement());
    ASSERT_TRUE(parser.EnterElement());
    EXPECT_EQ("2", parser.GetAttribute("id"));
}

TEST(XmlParser, EnteringAnEmptyElementFindsNothing)
{
    CXmlParser parser;
    ASSERT_TRUE(parser.Parse("<a/>"));
    ASSERT_TRUE(parser.FindElement());
    ASSERT_TRUE(parser.EnterElement());
    // <a/> has no children, so after entering no element is current. A further EnterElement fails
    // too, and attributes read empty.
    EXPECT_FALSE(parser.FindElement());
    EXPECT_FALSE(parser.EnterElement());
    EXPECT_EQ("", parser.GetAttribute("x"));
}

struct AttributeCase {
    const char* name;
    const char* expected;
};

TEST(XmlParser, AttributeValues)
{
    CXmlParser parser;
    ASSERT_TRUE(parser.Parse("<a a=\"self\" x=1 y=\"v\" amp=\"a&amp;b\" num=\"&#65;&#x42;\" "
                             "ent=\"&lt;&gt;&apos;&quot;&unknown;\" cut=\"&amp\" sq='s \"q\"' noeq \"w\" "
                             "yy=\"long\" empty=\"\"/>"));
    ASSERT_TRUE(parser.FindElement("a"));
    const AttributeCase cases[] = {
        {"a", "self"},          // the tag name is not taken for an attribute
        {"x", ""},              // unquoted value
        {"y", "v"},
        {"amp", "a&b"},
        {"num", "&#65;&#x42;"}, // numeric references stay as written
        {"ent", "<>'\"&unknown;"},
        {"cut", "&amp"},        // an entity must lie wholly inside the value
        {"sq", "s \"q\""},
        {"noeq", ""},           // name and quoted value without '='
        {"missing", ""},
        {"", ""},
    };
    // Looking up an absent name and looking up the empty name both return an empty string.
    for (const AttributeCase& c : cases)
        EXPECT_EQ(c.expected, parser.GetAttribute(c.name)) << c.name;
}

TEST(XmlParser, AttributeValueWithoutClosingQuoteRunsToTheEnd)
{
    CXmlParser parser;
    // The start tag ends at the '>' after 1, and "</a>" closes the element, so Parse succeeds.
    // When the attribute is read, the unterminated quote runs to the end of the text and takes
    // "1></a>".
    ASSERT_TRUE(parser.Parse("<a x=\"1></a>"));
    ASSERT_TRUE(parser.FindElement());
    EXPECT_EQ("1></a>", parser.GetAttribute("x"));
}

TEST(XmlParser, AttributesOfAnotherElement)
{
    CXmlParser parser;
    ASSERT_TRUE(parser.Parse("<a><b v=\"1\"/><c v=\"2\"/></a>"));
    ASSERT_TRUE(parser.FindElement());
    // Element 3 is c, counting start tags in order (a is 1, b is 2, c is 3). Entry 0 is the
    // document root, which has no tag; 4 is past ElementCount and -1 is below the range, so all
    // three read empty.
    EXPECT_EQ("2", parser.GetAttributeOf(3, "v"));
    EXPECT_EQ("", parser.GetAttributeOf(0, "v"));
    EXPECT_EQ("", parser.GetAttributeOf(4, "v"));
    EXPECT_EQ("", parser.GetAttributeOf(-1, "v"));
}

} // namespace
