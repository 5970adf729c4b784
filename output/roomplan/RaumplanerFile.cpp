/*
 * Parses a room-plan export. It checks content and header as the settings reader does, then turns
 * each room element into a RaumplanerRoom. A room keeps its item children whose count is nonzero,
 * and the type of each is found from the item's name. The rooms are gathered in a local vector and
 * replace the caller's rooms only on success; after any false result, rooms stays as it was.
 */
#include "output/roomplan/RaumplanerFile.h"

#include "core/xml/XmlParser.h"
#include "platform/CodePage.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"

#include <array>
#include <string>

namespace {

constexpr const char* kCompany = "ELEKTRO+";
constexpr const char* kProgram = "Raumplaner";
constexpr const char* kVersion = "1.0.16e";

// The company, program and version must all match case-insensitively; otherwise the user is shown
// both sets and only Yes continues.
bool AcceptHeader(const CXmlParser& xml)
{
    const std::string company = xml.GetAttribute("company");
    const std::string program = xml.GetAttribute("program");
    const std::string version = xml.GetAttribute("version");
    if (platform::EqualsNoCase(company, kCompany) && platform::EqualsNoCase(program, kProgram) &&
        platform::EqualsNoCase(version, kVersion))
        return true;
    const std::string question = std::string("Die Datei entspricht nicht den Vorgaben!\n\n") +
                                 "Der Import ist ausgelegt f\xFCr:\n" + "Hersteller:" + kCompany +
                                 " Programm:" + kProgram + " Version:" + kVersion + "\n\n" +
                                 "In der zu importierenden Datei stehen folgende Informationen:\n" +
                                 "Hersteller:" + company + " Programm:" + program + " Version:" + version +
                                 "\n\n" + "Trotzdem importieren?";
    return platform::ShowMessage(question, platform::MessageButtons::YesNo, platform::MessageIcon::Question) ==
           platform::MessageAnswer::Yes;
}

// Enters the room to read its items and leaves it again at the end, so the caller's next search
// for a room continues among the room siblings.
RaumplanerRoom ReadRoom(CXmlParser& xml)
{
    RaumplanerRoom room;
    room.Id = platform::ParseInt(xml.GetAttribute("id"));
    room.Name = xml.GetAttribute("name");
    xml.EnterElement();
    while (xml.FindElement("item")) {
        RaumplanerItem item;
        item.Count = platform::ParseInt(xml.GetAttribute("value"));
        // An item with count 0 is dropped before its name is read; the same happens to any value
        // that ParseInt turns into 0.
        if (item.Count == 0)
            continue;
        item.Name = xml.GetAttribute("name");
        item.Type = DeviceTypeOfItem(item.Name);
        // An unknown type is reported, but the item is still kept in the room.
        if (item.Type == DeviceType::Unknown)
            platform::ShowMessage("Unbekannter Ger\xE4tetyp:\n" + item.Name);
        room.Items.push_back(std::move(item));
    }
    xml.LeaveElement();
    return room;
}

} // namespace

// Returns the 1-based position in the list, matched case-insensitively, so "Schalter" gives 1 and
// "Leuchten" gives 5; this is the same numbering that indexes the settings arrays with type - 1.
int DeviceTypeOfItem(std::string_view name)
{
    static constexpr std::array<const char*, 5> kItemNames{"Schalter", "Steckdosen", "Antennensteckdosen",
                                                           "Telefonsteckdosen", "Leuchten"};
    for (std::size_t i = 0; i < kItemNames.size(); ++i)
        if (platform::EqualsNoCase(name, kItemNames[i]))
            return static_cast<int>(i) + 1;
    return DeviceType::Unknown;
}

bool ParseRaumplanerFile(std::string_view text, std::vector<RaumplanerRoom>& rooms)
{
    CXmlParser xml;
    xml.Parse(text);
    if (!xml.FindElement("content")) {
        platform::ShowMessage("Kein Abschnitt 'Content' in XML-Datei");
        return false;
    }
    xml.EnterElement();
    if (!xml.FindElement("header")) {
        platform::ShowMessage("Kein Abschnitt 'Header' in XML-Datei");
        return false;
    }
    if (!AcceptHeader(xml))
        return false;

    // Rooms are read until no further room element is found; a file with none still succeeds with
    // an empty list.
    std::vector<RaumplanerRoom> read;
    while (xml.FindElement("room"))
        read.push_back(ReadRoom(xml));
    rooms = std::move(read);
    return true;
}
