/*
 * Helpers shared by the room plan and settings readers. FindContentHeader leaves the parser on the
 * header, HeaderValues reads its attributes, HeaderMatches compares them with the expected values
 * and AskImportAnyway lets the user accept a mismatch.
 */
#include "import/roomplan/ImportXml.h"

#include "core/xml/XmlParser.h"
#include "platform/CodePage.h"
#include "platform/Messages.h"

bool FindContentHeader(CXmlParser& xml, std::string_view text)
{
    xml.Parse(text);
    if (!xml.FindElement("content")) {
        platform::ShowMessage("Kein Abschnitt 'Content' in XML-Datei");
        return false;
    }
    // Entering "content" makes the header search look among its children.
    xml.EnterElement();
    if (!xml.FindElement("header")) {
        platform::ShowMessage("Kein Abschnitt 'Header' in XML-Datei");
        return false;
    }
    return true;
}

std::vector<std::string> HeaderValues(const CXmlParser& xml, const std::vector<const char*>& attributes)
{
    std::vector<std::string> values;
    for (const char* attribute : attributes)
        values.push_back(xml.GetAttribute(attribute));
    return values;
}

bool HeaderMatches(const std::vector<std::string>& values, const std::vector<const char*>& expected)
{
    for (std::size_t i = 0; i < values.size() && i < expected.size(); ++i)
        if (!platform::EqualsNoCase(values[i], expected[i]))
            return false;
    // The loop stops at the shorter list, so this check makes lists of different lengths unequal.
    // For example, two matching values against three expected give false.
    return values.size() == expected.size();
}

bool AskImportAnyway(const std::string& question)
{
    return platform::ShowMessage(question, platform::MessageButtons::YesNo, platform::MessageIcon::Question) ==
           platform::MessageAnswer::Yes;
}
