/*
 * Reads a room plan's text into rooms and items. ParseRaumplanerFile first needs FindContentHeader
 * to locate the sections. AcceptHeader then compares the header's writer and asks the user when it
 * differs. Only after that does it walk the room elements, handing each to ReadRoom, which enters
 * the room, collects its items of nonzero value and leaves it again. Item names become device
 * types through DeviceTypeOfItem, where an item's place in its list gives the type number.
 */
#include "import/roomplan/RaumplanerFile.h"

#include "core/xml/XmlParser.h"
#include "import/roomplan/ImportXml.h"
#include "platform/CodePage.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"

#include <array>
#include <string>

namespace {

// The company, program and version of the Raumplaner that the import is made for.
bool AcceptHeader(const CXmlParser& xml)
{
    // The values come back in the order asked for, and the question below reads them by position:
    // found[0] is the company, found[1] the program and found[2] the version.
    const std::vector<std::string> found = HeaderValues(xml, {"company", "program", "version"});
    // As the tests show, a header that differs only in letter case passes without a question.
    if (HeaderMatches(found, {"ELEKTRO+", "Raumplaner", "1.0.16e"}))
        return true;
    // The user's answer decides the import; the question shows the expected values next to the
    // ones the file holds.
    return AskImportAnyway("Die Datei entspricht nicht den Vorgaben!\n\n"
                           "Der Import ist ausgelegt f\xFCr:\n"
                           "Hersteller:ELEKTRO+ Programm:Raumplaner Version:1.0.16e\n\n"
                           "In der zu importierenden Datei stehen folgende Informationen:\n"
                           "Hersteller:" + found[0] + " Programm:" + found[1] + " Version:" + found[2] +
                           "\n\nTrotzdem importieren?");
}

RaumplanerRoom ReadRoom(CXmlParser& xml)
{
    RaumplanerRoom room;
    // A room id that is not a number reads as 0, as the test room "x" shows.
    room.Id = platform::ParseInt(xml.GetAttribute("id"));
    room.Name = xml.GetAttribute("name");
    xml.EnterElement();
    while (xml.FindElement("item")) {
        RaumplanerItem item;
        // Only leading digits count, so a value of "2x" gives 2.
        item.Count = platform::ParseInt(xml.GetAttribute("value"));
        // A count of 0 drops the item before its name is read; negative counts are kept.
        if (item.Count == 0)
            continue;
        item.Name = xml.GetAttribute("name");
        item.Type = DeviceTypeOfItem(item.Name);
        if (item.Type == DeviceType::Unknown)
            platform::ShowMessage("Unbekannter Ger\xE4tetyp:\n" + item.Name);
        room.Items.push_back(std::move(item));
    }
    // Leaving the room element returns the parser to the room level, so the caller's next search
    // for "room" finds the following room.
    xml.LeaveElement();
    return room;
}

} // namespace

int DeviceTypeOfItem(std::string_view name)
{
    static constexpr std::array<const char*, 5> kItemNames{"Schalter", "Steckdosen", "Antennensteckdosen",
                                                           "Telefonsteckdosen", "Leuchten"};
    // Index i gives type i + 1: "Steckdosen" at index 1 becomes 2, which is
    // DeviceType::PowerOutlet.
    for (std::size_t i = 0; i < kItemNames.size(); ++i)
        if (platform::EqualsNoCase(name, kItemNames[i]))
            return static_cast<int>(i) + 1;
    return DeviceType::Unknown;
}

bool ParseRaumplanerFile(std::string_view text, std::vector<RaumplanerRoom>& rooms)
{
    CXmlParser xml;
    if (!FindContentHeader(xml, text) || !AcceptHeader(xml))
        return false;

    // The caller's list is replaced as a whole, and only after every room has been read. Every
    // earlier return leaves it as it was.
    std::vector<RaumplanerRoom> read;
    while (xml.FindElement("room"))
        read.push_back(ReadRoom(xml));
    rooms = std::move(read);
    return true;
}
