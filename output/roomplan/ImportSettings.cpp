/*
 * Reads the import settings XML in a fixed order: content, then header, whose program and format
 * version are checked, then an optional settings element. That element can hold colour programmes,
 * the device id and variant key of each device type, and the lamp's name and price. A file that
 * cannot be opened, or that lacks content or header, is reported and gives false; a header
 * mismatch lets the user decide. Values are read into a copy of the caller's settings, so missing
 * elements keep their earlier values and a false result leaves the caller's settings unchanged.
 */
#include "output/roomplan/ImportSettings.h"

#include "core/prices/ReadFileAsText.h"
#include "core/xml/XmlParser.h"
#include "platform/CodePage.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"

namespace {

constexpr const char* kProgram = "Plavora";
constexpr const char* kMajor = "1";
constexpr const char* kMinor = "0";

// Compares the program and both version parts case-insensitively. On any mismatch the user sees
// the expected and the found values, and only the answer Yes accepts the file.
bool AcceptHeader(const CXmlParser& xml)
{
    const std::string program = xml.GetAttribute("program");
    const std::string major = xml.GetAttribute("fvmajor");
    const std::string minor = xml.GetAttribute("fvminor");
    if (platform::EqualsNoCase(program, kProgram) && platform::EqualsNoCase(major, kMajor) &&
        platform::EqualsNoCase(minor, kMinor))
        return true;
    const std::string question = std::string("Die Datei mit den Einstellungen entspricht nicht den Vorgaben!\n\n") +
                                 "Soll:\n" + "Programm:" + kProgram + " Version:" + kMajor + "." + kMinor + "\n\n" +
                                 "In der zu lesenden Datei stehen folgende Informationen:\n" + "Programm:" + program +
                                 " Version:" + major + "." + minor + "\n\n" + "Es k\xF6nnen Fehler auftreten!\n" +
                                 "Trotzdem importieren?";
    return platform::ShowMessage(question, platform::MessageButtons::YesNo, platform::MessageIcon::Question) ==
           platform::MessageAnswer::Yes;
}

int IntAttribute(const CXmlParser& xml, const char* name)
{
    return platform::ParseInt(xml.GetAttribute(name));
}

// Type is 1-based, so the first device type fills slot 0 of both arrays; the caller must pass a
// type within their size.
void ReadDevice(const CXmlParser& xml, int type, ImportSettings& settings)
{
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
    // kDeviceElements is indexed by type - 1, so its order must follow the device types from
    // Switch to LastDevice; the first type reads device_switch.
    for (int type = DeviceType::Switch; type <= DeviceType::LastDevice; ++type)
        if (xml.FindElement(kDeviceElements[type - 1]))
            ReadDevice(xml, type, settings);
    // A lamp has a name and a price but no device id or variant key, so only its name slot and
    // LampPrice are set.
    if (xml.FindElement("device_lamp")) {
        settings.DeviceNames[DeviceType::Lamp - 1] = xml.GetAttribute("name");
        settings.LampPrice = platform::ParseDecimal(xml.GetAttribute("p"));
    }
}

} // namespace

// Null for types outside Switch to LastDevice, so a lamp, which only has a name, gets no device.
const DeviceSetting* ImportSettings::DeviceOf(int type) const
{
    if (type < DeviceType::Switch || type > DeviceType::LastDevice)
        return nullptr;
    return &Devices[static_cast<std::size_t>(type - 1)];
}

// This range reaches up to Lamp, unlike DeviceOf, so a lamp still has a name; any other type gets
// the error text.
std::string ImportSettings::DeviceName(int type) const
{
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
    xml.Parse(text);
    if (!xml.FindElement("content")) {
        platform::ShowMessage("Kein Abschnitt 'Content' in XML-Datei");
        return false;
    }
    // Later searches run among content's children, where header and settings are expected.
    xml.EnterElement();
    if (!xml.FindElement("header")) {
        platform::ShowMessage("Kein Abschnitt 'Header' in XML-Datei");
        return false;
    }
    if (!AcceptHeader(xml))
        return false;
    // After the header is accepted the result is always true; the copy only keeps the caller's
    // settings apart while the elements are read.
    ImportSettings read = settings;
    // Without a settings element the copy stays as it was, and the caller's values are assigned
    // back unchanged.
    if (xml.FindElement("settings") && xml.EnterElement())
        ReadSettingsElements(xml, read);
    settings = std::move(read);
    return true;
}
