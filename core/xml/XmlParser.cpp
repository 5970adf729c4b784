/*
 * Parses an XML text into a flat array of element positions, which are offsets into a private copy
 * of the text, and then moves over it like a cursor. Parse copies the text up to the first NUL and
 * builds the first top-level element and all its descendants through ParseTopElement,
 * ParseChildStart and ParseEndTag. Each element is linked to its parent, first child and next
 * sibling by array index, with index 0 as a root above the top element. FindElement, EnterElement
 * and LeaveElement move the shared m_parentPos, m_currentPos and m_childPos over that tree.
 * GetAttribute reads an attribute of the current element and decodes the five predefined entities.
 */
#include "core/xml/XmlParser.h"

#include "core/xml/XmlToken.h"

#include <algorithm>
#include <climits>

namespace {

// Kinds of the constructs that begin with "<!" or "<?"; 0 is an unterminated one.
enum NodeKind { InvalidNode = 0, CDataNode = 8, ProcessingInstructionNode = 16, CommentNode = 32, DocTypeNode = 64 };

// The name includes the trailing ';', so a match consumes the whole reference.
struct Entity {
    std::string_view name;
    char character;
};

// Tried in this order.
constexpr Entity kEntities[] = {{"lt;", '<'}, {"amp;", '&'}, {"gt;", '>'}, {"apos;", '\''}, {"quot;", '"'}};

} // namespace

// A null pointer becomes empty text, which Parse rejects.
bool CXmlParser::Parse(const char* text)
{
    return Parse(text ? std::string_view(text) : std::string_view());
}

bool CXmlParser::Parse(std::string_view text)
{
    // Text after a NUL is dropped, so every offset stays within m_document.
    m_document.assign(text.substr(0, text.find('\0')));
    m_nextFree = 1;
    // The starting capacity is one entry per 64 characters plus 8; for example, 640 characters
    // reserve 18 entries. The array only grows here, so a later parse of a shorter text reuses the
    // larger one, and ParseChildStart grows it further when it is full.
    const std::size_t minimumSize = m_document.size() / 64 + 8;
    if (m_positions.size() < minimumSize)
        m_positions.resize(minimumSize);

    bool parsed = false;
    // Offsets are 32-bit ints; a larger text cannot be addressed.
    if (!m_document.empty() && m_document.size() < INT_MAX / 2) {
        // The root is cleared so its EndTagBegin is 0, which makes the scan for the top element
        // start at the first character.
        m_positions[0] = ElementPosition{};
        const int top = ParseTopElement();
        // A positive index is the top element. 0 means no element was found and -1 means an error;
        // both count as failure.
        if (top > 0) {
            m_positions[0].FirstChild = top;
            parsed = true;
        }
    }
    // On failure the root is reset and m_nextFree is set back to 1, so FindElement finds nothing
    // and GetAttributeOf rejects every index. Older entries past index 0 stay in the array but
    // cannot be reached.
    if (!parsed) {
        m_positions[0] = ElementPosition{};
        m_nextFree = 1;
    }
    // Every parse, whether it succeeds or fails, leaves the cursor at the root with nothing found.
    m_parentPos = m_currentPos = m_childPos = m_foundType = 0;
    return parsed;
}

// Parses the first top-level element with all its descendants. Open elements are kept on a heap stack
// instead of the call stack, so that deep nesting cannot overflow it.
int CXmlParser::ParseTopElement()
{
    // An element whose start tag has content and is still open, together with the last child
    // linked into it so far; 0 means no child yet.
    struct OpenElement {
        int index;
        int lastChild;
    };
    std::vector<OpenElement> open;
    for (;;) {
        // Children of the innermost open element are read; when nothing is open, the parent is the
        // root, index 0.
        const int parent = open.empty() ? 0 : open.back().index;
        bool hasContent = false;
        int element = ParseChildStart(parent, hasContent);
        if (element < 0)
            return -1;
        // 0 means an end tag came instead of a child. With nothing open, this means the text has
        // no element. Otherwise the end tag closes the innermost open element, which is then
        // linked into its own parent below like any finished child.
        if (element == 0) {
            if (open.empty())
                return 0;
            element = open.back().index;
            if (!ParseEndTag(element))
                return -1;
            open.pop_back();
        } else if (hasContent) {
            open.push_back({element, 0});
            continue;
        }
        // The first element finished while nothing is open is the top element and ends the parse,
        // so nothing after the first top-level element is read.
        if (open.empty())
            return element;
        OpenElement& owner = open.back();
        if (owner.lastChild == 0)
            m_positions[owner.index].FirstChild = element;
        else
            m_positions[owner.lastChild].NextSibling = element;
        owner.lastChild = element;
        // The owner's EndTagBegin also works as its read cursor, so it is moved just past the
        // finished child. For example, a child whose end tag ends at offset 20 makes the next scan
        // start at 21.
        m_positions[owner.index].EndTagBegin = m_positions[element].EndTagEnd + 1;
    }
}

// Reads up to the start tag of the parent's next child, skipping comments, processing instructions and
// declarations. Returns the new element's index, 0 when the parent's end tag comes instead, -1 on an error.
int CXmlParser::ParseChildStart(int parent, bool& hasContent)
{
    // The array grows by half when full, for example from 8 to 12 entries. This happens before any
    // reference into the array is taken, because resizing moves its elements.
    if (m_nextFree == static_cast<int>(m_positions.size()))
        m_positions.resize(m_nextFree + m_nextFree / 2);
    // The index is taken before it is known whether a child follows; an end tag gives it back by
    // decrementing m_nextFree.
    const int index = m_nextFree++;
    m_positions[index] = ElementPosition{};
    m_positions[index].Parent = parent;

    // Scanning starts at the parent's EndTagBegin, which holds the read position while the
    // parent's content is parsed.
    int scan = m_positions[parent].EndTagBegin;
    for (;;) {
        const std::size_t tagBegin = m_document.find('<', scan);
        if (tagBegin == std::string::npos)
            return Fail("Element tag not found");
        // The parent's cursor follows each '<' found, so that if this '<' starts the parent's end
        // tag, ParseEndTag starts looking exactly there.
        m_positions[parent].EndTagBegin = static_cast<int>(tagBegin);
        m_positions[index].StartTagBegin = static_cast<int>(tagBegin);

        XmlToken token(m_document, static_cast<int>(tagBegin) + 1);
        if (!token.NextToken())
            return Fail("Abrupt end within tag");
        if (token.Quoted)
            return Fail("Tag starts with quote");
        if (token.Is('!') || token.Is('?')) {
            // ParseNode moves scan past the comment, processing instruction or declaration, and
            // the search for a tag goes on from there.
            if (ParseNode(static_cast<int>(tagBegin), scan) == InvalidNode)
                return Fail("Invalid node");
            continue;
        }
        if (token.Is('/')) {
            --m_nextFree;
            return 0;
        }
        // A '>' inside a quoted attribute value ends the tag too.
        const std::size_t tagEnd = m_document.find('>', token.Next);
        if (tagEnd == std::string::npos)
            return Fail("End of tag not found");
        ElementPosition& position = m_positions[index];
        position.StartTagEnd = static_cast<int>(tagEnd);
        // A '/' just before the '>' marks an empty-element tag. For one with content, EndTagBegin
        // becomes the cursor just after the '>'. For "<a/>", EndTagBegin and EndTagEnd point
        // inside the start tag, so the element ends where its start tag does.
        hasContent = m_document[tagEnd - 1] != '/';
        if (hasContent) {
            position.EndTagBegin = position.StartTagEnd + 1;
        } else {
            position.EndTagBegin = position.StartTagEnd - 1;
            position.EndTagEnd = position.StartTagEnd;
        }
        return index;
    }
}

// Checks the end tag that stopped the element's content and records where it ends.
bool CXmlParser::ParseEndTag(int element)
{
    // The name is a view into m_document and is used for the error texts below.
    const std::string_view name = ElementName(element);
    const auto fail = [&](std::string_view before, std::string_view after) {
        Fail(std::string(before) + std::string(name) + std::string(after));
        return false;
    };
    const std::size_t tagBegin = m_document.find('<', m_positions[element].EndTagBegin);
    if (tagBegin == std::string::npos)
        return fail("End tag of ", " element not found");
    XmlToken token(m_document, static_cast<int>(tagBegin) + 1);
    if (!token.NextToken() || !token.Is('/'))
        return fail("Expecting end tag of element ", "");
    // The token after the '/' is the name, which must match the start tag's name.
    token.NextToken();
    if (!token.MatchesName(name))
        return fail("End tag does not correspond to ", "");
    // Tokens up to the '>' are passed over; EndTagEnd is the offset of that '>'.
    while (token.NextToken()) {
        if (token.Is('>')) {
            m_positions[element].EndTagEnd = token.Begin;
            return true;
        }
    }
    return fail("End tag not completed for element ", "");
}

// The construct "<?...?>", "<![...]]>", "<!--...-->" or "<!...>" that starts at tagBegin: its kind, and in
// next the offset just after it.
int CXmlParser::ParseNode(int tagBegin, int& next) const
{
    // At least two characters must follow the '<' so that first and second can be read; a text
    // that ends in "<!" is invalid.
    if (static_cast<int>(m_document.size()) - (tagBegin + 1) < 2)
        return InvalidNode;
    // The terminator is looked for from the '<' itself, and next is set only when it is found.
    const auto endAfter = [&](std::string_view terminator, int kind) {
        const std::size_t found = m_document.find(terminator, tagBegin);
        if (found == std::string::npos)
            return static_cast<int>(InvalidNode);
        next = static_cast<int>(found + terminator.size());
        return kind;
    };
    const char first = m_document[tagBegin + 1];
    const char second = m_document[tagBegin + 2];
    if (first == '?')
        return endAfter("?>", ProcessingInstructionNode);
    if (first != '!')
        return InvalidNode;
    // Any "<![" is treated as CDATA and any "<!-" as a comment, without checking the rest of the
    // keyword.
    if (second == '[')
        return endAfter("]]>", CDataNode);
    if (second == '-')
        return endAfter("-->", CommentNode);

    // A document type declaration may hold an internal subset in brackets, with '>' inside it.
    XmlToken token(m_document, tagBegin + 2);
    // Brackets are counted. In "<!DOCTYPE a [<!ENTITY b 'c'>]>", the inner '>' is at depth 1 and
    // is skipped, and the last one ends the declaration.
    int depth = 0;
    while (token.NextToken()) {
        if (token.Is('['))
            ++depth;
        else if (token.Is(']'))
            --depth;
        else if (token.Is('>') && depth == 0) {
            next = token.Next;
            return DocTypeNode;
        }
    }
    return InvalidNode;
}

bool CXmlParser::FindElement(std::string_view name)
{
    // Before any Parse the array is empty, so no element can be found.
    if (m_positions.empty())
        return false;
    // The search looks at the siblings after the current element, or at the parent's children when
    // nothing is current, so repeated calls step through elements of the same name in order.
    const int found = FindChild(m_parentPos, m_currentPos, name);
    if (found == 0)
        return false;
    m_parentPos = m_positions[found].Parent;
    m_currentPos = found;
    m_childPos = 0;
    // m_foundType 1 marks the cursor as being on an element; GetAttributeOf and EnterElement
    // require it.
    m_foundType = 1;
    return true;
}

bool CXmlParser::EnterElement()
{
    if (m_currentPos == 0 || m_foundType != 1)
        return false;
    m_parentPos = m_currentPos;
    // The remembered child is 0 after FindElement, so the next FindElement starts at the first
    // child. After LeaveElement it is the element just left, so the search goes on after it.
    m_currentPos = m_childPos;
    m_childPos = 0;
    // With no current child, attribute reads return empty until FindElement finds one.
    m_foundType = m_currentPos != 0 ? 1 : 0;
    return true;
}

bool CXmlParser::LeaveElement()
{
    // When the parent is the root, the cursor is already at the top level and cannot leave.
    if (m_parentPos == 0)
        return false;
    m_childPos = m_currentPos;
    m_currentPos = m_parentPos;
    m_parentPos = m_positions[m_parentPos].Parent;
    m_foundType = 1;
    return true;
}

int CXmlParser::FindChild(int parent, int current, std::string_view name) const
{
    // An empty name matches any element and gives the next sibling, or the first child, directly.
    int element = current != 0 ? m_positions[current].NextSibling : m_positions[parent].FirstChild;
    if (name.empty())
        return element;
    for (; element != 0; element = m_positions[element].NextSibling) {
        // An element's name is the first token after the '<' of its start tag.
        XmlToken token(m_document, m_positions[element].StartTagBegin + 1);
        token.NextToken();
        if (token.MatchesName(name))
            return element;
    }
    return 0;
}

std::string CXmlParser::GetAttribute(std::string_view name) const
{
    return GetAttributeOf(m_currentPos, name);
}

std::string CXmlParser::GetAttributeOf(int element, std::string_view name) const
{
    // The index must be an element built by the last parse, and the cursor must be on an element.
    if (element <= 0 || element >= m_nextFree || m_foundType != 1)
        return {};
    int begin = 0;
    int end = 0;
    if (!FindAttribute(element, name, begin, end))
        return {};
    return DecodeText(begin, end);
}

// An attribute is a name, '=' and a quoted value; an unquoted value does not count.
bool CXmlParser::FindAttribute(int element, std::string_view name, int& begin, int& end) const
{
    XmlToken token(m_document, m_positions[element].StartTagBegin + 1);
    if (!token.NextToken()) // the tag name
        return false;
    // The scan stops without a match at '/', '>' or '?'.
    while (token.NextToken()) {
        if (token.Is('/') || token.Is('>') || token.Is('?'))
            return false;
        // Quoted values and '=' are skipped, so a value that equals the wanted name is not
        // mistaken for it.
        if (token.Quoted || token.Is('=') || !token.MatchesName(name))
            continue;
        // The token after the name is skipped as the '='; the one after it must be the quoted
        // value. Its Begin and End go to DecodeText, which reads them as an inclusive range.
        token.NextToken();
        if (!token.NextToken() || !token.Quoted)
            return false;
        begin = token.Begin;
        end = token.End;
        return true;
    }
    return false;
}

// The characters from begin to end inclusive with the five predefined entities replaced; any other '&'
// (numeric references too) stays as written.
std::string CXmlParser::DecodeText(int begin, int end) const
{
    // end is clamped to the last character, so the loop never reads past the text.
    end = std::min(end, static_cast<int>(m_document.size()) - 1);
    std::string text;
    for (int pos = begin; pos <= end; ++pos) {
        const char c = m_document[pos];
        const Entity* entity = nullptr;
        if (c == '&') {
            for (const Entity& candidate : kEntities) {
                // The whole name, including ';', must lie within the range. For example, "&amp;"
                // at offsets 10 to 14 needs 10 + 4 <= 14.
                if (pos + static_cast<int>(candidate.name.size()) <= end &&
                    m_document.compare(pos + 1, candidate.name.size(), candidate.name) == 0) {
                    entity = &candidate;
                    break;
                }
            }
        }
        if (entity) {
            text += entity->character;
            // This skips the rest of the reference; the loop's increment then steps past the ';'.
            pos += static_cast<int>(entity->name.size());
        } else {
            text += c;
        }
    }
    return text;
}

std::string_view CXmlParser::ElementName(int element) const
{
    // The view points into m_document and stays valid until the next Parse replaces the text.
    XmlToken token(m_document, m_positions[element].StartTagBegin + 1);
    token.NextToken();
    return token.TokenText();
}

// Returns -1 so that parse steps returning int can return Fail(...) directly; each call replaces
// the earlier message.
int CXmlParser::Fail(std::string text)
{
    m_errorText = std::move(text);
    return -1;
}
