/*
 * Reads the import settings from an XML file in four steps. It finds the header inside "content",
 * checks the header against program Plavora version 1.0, and asks the user whether to go on if it
 * differs. It then reads the children of "settings" (programmes, four devices, lamp) into a copy
 * of the current settings. Only when every step succeeds is the copy stored back. Device types 1
 * to 4 index Devices and DeviceNames at type - 1, and the lamp, type 5, uses only DeviceNames.
 */
#include "import/roomplan/ImportSettings.h"

#include "core/prices/ReadFileAsText.h"
#include "core/xml/XmlParser.h"
#include "import/roomplan/ImportXml.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"

namespace {

// The program and the version of the file form that the settings are written for.
bool AcceptHeader(const CXmlParser& xml)
{
    // found always has three entries, one per attribute, so the message below can index 0 to 2.
    const std::vector<std::string> found = HeaderValues(xml, {"program", "fvmajor", "fvminor"});
    if (HeaderMatches(found, {"Plavora", "1", "0"}))
        return true;
    return AskImportAnyway("Die Datei mit den Einstellungen entspricht nicht den Vorgaben!\n\n"
                           "Soll:\nProgramm:Plavora Version:1.0\n\n"
                           "In der zu lesenden Datei stehen folgende Informationen:\n"
                           "Programm:" + found[0] + " Version:" + found[1] + "." + found[2] +
                           "\n\nEs k\xF6nnen Fehler auftreten!\nTrotzdem importieren?");
}

int IntAttribute(const CXmlParser& xml, const char* name)
{
    return platform::ParseInt(xml.GetAttribute(name));
}

void ReadDevice(const CXmlParser& xml, int type, ImportSettings& settings)
{
    // Type 1 to 4 maps to index 0 to 3.
    settings.DeviceNames[static_cast<std::size_t>(type - 1)] = xml.GetAttribute("name");
    DeviceSetting& device = settings.Devices[static_cast<std::size_t>(type - 1)];
    device.DeviceId = IntAttribute(xml, "k");
    device.VariantKey = IntAttribute(xml, "e");
}

// The elements of "settings", found one after the other in this order.
void ReadSettingsElements(CXmlParser& xml, ImportSettings& settings)
{
    if (xml.FindElement("colourinsert"))
        settings.InsertProgramme = IntAttribute(xml, "value");
    if (xml.FindElement("colourframe"))
        settings.FrameProgramme = IntAttribute(xml, "value");
    static constexpr const char* kDeviceElements[] = {"device_switch", "device_poweroutlet", "device_antenna",
                                                      "device_telefone"};
    // kDeviceElements is indexed by type - 1, so its order must follow the device type numbering.
    for (int type = DeviceType::Switch; type <= DeviceType::LastDevice; ++type)
        if (xml.FindElement(kDeviceElements[type - 1]))
            ReadDevice(xml, type, settings);
    if (xml.FindElement("device_lamp")) {
        // The lamp has a name and a price but no DeviceSetting, so it is read apart from the loop.
        settings.DeviceNames[DeviceType::Lamp - 1] = xml.GetAttribute("name");
        settings.LampPrice = platform::ParseDecimal(xml.GetAttribute("p"));
    }
}

} // namespace

const DeviceSetting* ImportSettings::DeviceOf(int type) const
{
    // Type 5, the lamp, gives null too, because only types 1 to 4 have a catalogue device.
    if (type < DeviceType::Switch || type > DeviceType::LastDevice)
        return nullptr;
    return &Devices[static_cast<std::size_t>(type - 1)];
}

std::string ImportSettings::DeviceName(int type) const
{
    // Any other value, such as 0 or 6, yields the error text rather than an out-of-range index.
    if (type < DeviceType::Switch || type > DeviceType::Lamp)
        return "### Fehler ###";
    return DeviceNames[static_cast<std::size_t>(type - 1)];
}

bool ReadImportSettings(const std::filesystem::path& file, ImportSettings& settings)
{
    std::string text;
    if (!ReadFileAsText(file, text, UnopenedFile::Reported)) {
        platform::ShowMessage("Datei ..\\Progdata\\ImportElektroplus.xml konnte nicht ge\xF6" "ffnet werden!");
        return false;
    }
    CXmlParser xml;
    // The parser must stand on the header before AcceptHeader reads its attributes. The || stops
    // early, so the user is not asked when a section is missing.
    if (!FindContentHeader(xml, text) || !AcceptHeader(xml))
        return false;
    // Reading into a copy that starts from the current values keeps the values of missing
    // elements.
    ImportSettings read = settings;
    // Without a "settings" element the read still succeeds and the settings keep their values.
    if (xml.FindElement("settings") && xml.EnterElement())
        ReadSettingsElements(xml, read);
    settings = std::move(read);
    return true;
}
