#pragma once

#include <string>
#include <vector>

// Room plans and import settings as the tests write them out.

struct PlanItem {
    std::string Name;
    std::string Value;
};

struct PlanRoom {
    std::string Id;
    std::string Name;
    std::vector<PlanItem> Items;
};

struct PlanHeader {
    std::string Company = "ELEKTRO+";
    std::string Program = "Raumplaner";
    std::string Version = "1.0.16e";
};

inline std::string RoomPlanXml(const std::vector<PlanRoom>& rooms, const PlanHeader& header = {})
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<content>\r\n  <header company=\"" +
                      header.Company + "\" program=\"" + header.Program + "\" version=\"" + header.Version +
                      "\"/>\r\n";
    for (const PlanRoom& room : rooms) {
        xml += "  <room id=\"" + room.Id + "\" name=\"" + room.Name + "\">\r\n";
        for (const PlanItem& item : room.Items)
            xml += "    <item name=\"" + item.Name + "\" value=\"" + item.Value + "\"/>\r\n";
        xml += "  </room>\r\n";
    }
    return xml + "</content>\r\n";
}

// Settings that map switches to device 101, outlets to 201 with variant 2, aerial sockets to 211 and
// telephone sockets to 221 in programme 11 with frames of programme 12; a lamp connection costs 25.50.
inline std::string SettingsXml(const std::string& header = "program=\"Plavora\" fvmajor=\"1\" fvminor=\"0\"")
{
    return "<?xml version=\"1.0\"?>\r\n<content>\r\n  <header " + header +
           "/>\r\n"
           "  <settings>\r\n"
           "    <colourinsert value=\"11\"/>\r\n"
           "    <colourframe value=\"12\"/>\r\n"
           "    <device_switch name=\"Aus-/Wechselschalter\" k=\"101\" e=\"0\"/>\r\n"
           "    <device_poweroutlet name=\"Steckdose &amp; Schutz\" k=\"201\" e=\"2\"/>\r\n"
           "    <device_antenna name=\"Antennendose\" k=\"211\" e=\"0\"/>\r\n"
           "    <device_telefone name=\"Telefondose\" k=\"221\" e=\"0\"/>\r\n"
           "    <device_lamp name=\"Leuchtenanschluss\" p=\"25.50\"/>\r\n"
           "  </settings>\r\n"
           "</content>\r\n";
}

// The text as UTF-16LE after the byte-order mark FF FE; the text is Windows-1252 within Latin-1.
inline std::string Utf16File(const std::string& text)
{
    std::string bytes = "\xFF\xFE";
    for (const char c : text) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}
