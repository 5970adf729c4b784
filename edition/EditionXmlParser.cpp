/*
 * Loads a text file into one string and hands it to the inherited parser; also reads an attribute
 * as an integer.
 */
#include "edition/EditionXmlParser.h"

#include "edition/CodePageTextFile.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"

#include <string>

bool CEditionXmlParser::LoadFile(const std::filesystem::path& path)
{
    if (path.empty()) {
        platform::ShowMessage("No file");
        return false;
    }
    CCodePageTextFile file;
    // UTF-8 is the code page for byte files, so they are converted from UTF-8; a file with FF FE
    // is read as UTF-16LE instead.
    file.SetCodePage(CCodePageTextFile::kUtf8CodePage);
    if (!file.Open(path))
        return false;
    std::string document;
    std::string line;
    while (file.ReadString(line)) {
        // Each line is preceded by '\n', so the text begins with a newline and every line end
        // becomes '\n', whatever the file used.
        document += '\n';
        document += line;
    }
    file.Close();
    Parse(std::string_view(document));
    return true;
}

int CEditionXmlParser::GetIntAttribute(std::string_view name) const
{
    return platform::ParseInt(GetAttribute(name));
}
