#pragma once

#include <string>
#include <string_view>
#include <vector>

// Where one element lies in the document text, as byte offsets, and its links in the element tree.
struct ElementPosition {
    int StartTagBegin = 0; // the '<' of the start tag
    int StartTagEnd = 0;   // the '>' that closes the start tag
    int EndTagBegin = 0;   // the '<' of the end tag; for an empty element the '/' before its '>'
    int EndTagEnd = 0;     // the '>' of the end tag; for an empty element equal to StartTagEnd
    int Parent = 0;        // 0: top level
    int FirstChild = 0;
    int NextSibling = 0;
};

// A small non-validating XML reader over one 8-bit text. Parse records every element as offsets into the
// text; the caller then walks the tree with a cursor and reads attribute values. Element text content is
// never returned, and no character set is converted.
class CXmlParser {
public:
    virtual ~CXmlParser() = default;

    // Parses the text up to its first zero byte (nullptr: an empty text). True when it holds a well-formed
    // top-level element; on false the tree is empty and a parse error is kept in ErrorText().
    bool Parse(const char* text);
    bool Parse(std::string_view text);

    // Moves to the next element at the cursor's level, the next one with that tag name when a name is given.
    bool FindElement(std::string_view name = {});
    // Descends into the current element: FindElement then walks its children.
    bool EnterElement();
    // Returns to the parent level; a following FindElement continues after the element that was left.
    bool LeaveElement();

    // The decoded value of an attribute of the current element; empty when there is none.
    std::string GetAttribute(std::string_view name) const;
    std::string GetAttributeOf(int element, std::string_view name) const;

    // The last parse error; a later successful parse leaves it as it is.
    const std::string& ErrorText() const { return m_errorText; }
    // Entry 0 is the document's root, whose FirstChild is the top-level element. Entries from
    // ElementCount() + 1 on are unused.
    const std::vector<ElementPosition>& Positions() const { return m_positions; }
    int ElementCount() const { return m_nextFree - 1; }
    int CurrentPos() const { return m_currentPos; }
    int ParentPos() const { return m_parentPos; }

private:
    int ParseTopElement();
    int ParseChildStart(int parent, bool& hasContent);
    bool ParseEndTag(int element);
    int ParseNode(int tagBegin, int& next) const;
    int FindChild(int parent, int current, std::string_view name) const;
    bool FindAttribute(int element, std::string_view name, int& begin, int& end) const;
    std::string DecodeText(int begin, int end) const;
    std::string_view ElementName(int element) const;
    int Fail(std::string text);

    std::string m_document;
    std::string m_errorText;
    std::vector<ElementPosition> m_positions;
    int m_parentPos = 0;
    int m_currentPos = 0;
    int m_childPos = 0;
    int m_nextFree = 1;
    int m_foundType = 0;
};
