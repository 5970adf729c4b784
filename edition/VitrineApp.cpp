/*
 * Reads the start screen's description file for the library under the base folder into the
 * start-screen config, and gives the paths of its files. ReadStartScreenXml needs the elements in
 * order: content, then a header accepted by its attributes or by the user, optional fonts, then
 * items holding the buttons followed by the texts. It returns 1 when the items were read, 0 on any
 * earlier failure, after showing a message where one is written. Fixed button types take fixed
 * slots; external types fill the first free external slot.
 */
#include "edition/VitrineApp.h"

#include "edition/EditionXmlParser.h"
#include "edition/StringTokenizer.h"
#include "platform/CodePage.h"
#include "platform/Files.h"
#include "platform/Messages.h"

#include <optional>
#include <string>
#include <utility>

namespace {

// The slot a button type takes; nullopt for an external type with every external slot taken, or an
// unknown type.
std::optional<int> SlotForType(const std::string& type, const StartScreenConfig& config)
{
    struct FixedType {
        const char* name;
        int slot;
    };
    static constexpr FixedType kFixedTypes[] = {
        {"projectnew", kSlotProjectNew},
        {"projectopen", kSlotProjectOpen},
        {"quit", kSlotQuit},
        {"cancel", kSlotCancel},
    };
    // Each fixed type always maps to the same slot, so a second "quit" button overwrites the first
    // one's settings.
    for (const FixedType& fixed : kFixedTypes)
        if (platform::EqualsNoCase(type, fixed.name))
            return fixed.slot;
    if (!platform::EqualsNoCase(type, "createprocess") && !platform::EqualsNoCase(type, "shellexecute"))
        return std::nullopt;
    // External buttons fill slots kSlotExtern1 to kSlotExtern5 in order; a sixth finds none and is
    // dropped.
    for (int slot = kSlotExtern1; slot <= kSlotExtern5; ++slot)
        if (!config.Buttons[static_cast<std::size_t>(slot)].Used)
            return slot;
    return std::nullopt;
}

int AnchorFlags(const std::string& list)
{
    CStringTokenizer tokens;
    tokens.Split(list);
    int anchor = 0;
    // Pieces are ORed in without regard to case and unknown ones are ignored: "top;Left" gives 1 |
    // 4 = 5.
    for (int i = 0; i < tokens.GetCount(); ++i) {
        const std::string token = tokens.GetToken(i);
        if (platform::EqualsNoCase(token, "top"))
            anchor |= kAnchorTop;
        else if (platform::EqualsNoCase(token, "topbottom"))
            anchor |= kAnchorTopBottom;
        else if (platform::EqualsNoCase(token, "left"))
            anchor |= kAnchorLeft;
        else if (platform::EqualsNoCase(token, "right"))
            anchor |= kAnchorRight;
    }
    return anchor;
}

int AlignFlag(const std::string& list)
{
    CStringTokenizer tokens;
    tokens.Split(list);
    // Only the last piece counts: "left;right" gives 2, "right;left" gives 1; the count is at
    // least 1, so the index is never negative.
    return platform::EqualsNoCase(tokens.GetToken(tokens.GetCount() - 1), "right") ? 2 : 1;
}

ColorRef ColourOf(const std::string& redGreenBlue)
{
    CStringTokenizer tokens;
    tokens.Split(redGreenBlue);
    // Missing or empty pieces count as 0: "255;128" gives red 255, green 128, blue 0.
    return MakeColorRef(tokens.GetInt(0, 0), tokens.GetInt(1, 0), tokens.GetInt(2, 0));
}

} // namespace

CVitrineApp::CVitrineApp(std::filesystem::path baseFolder) : m_baseFolder(std::move(baseFolder)) {}

std::filesystem::path CVitrineApp::HelpDocumentPath() const { return m_baseFolder / "Hilfe.pdf"; }

std::filesystem::path CVitrineApp::StartScreenFolder() const { return m_baseFolder / "Resource" / "Start"; }

std::filesystem::path CVitrineApp::StartScreenXmlPath() const { return StartScreenFolder() / "startscreen.xml"; }

std::filesystem::path CVitrineApp::StartScreenBitmapPath() const { return StartScreenFolder() / "startscreen.bmp"; }

int CVitrineApp::ReadStartScreenXml()
{
    // Reset first, so a failed read leaves an empty config and the external-slot search starts
    // with every slot free.
    m_startScreen = {};
    const std::filesystem::path path = StartScreenXmlPath();
    CEditionXmlParser parser;
    if (!parser.LoadFile(path)) {
        platform::ShowMessage("Error: Can't open file\n" + platform::AnsiFromPath(path));
        return 0;
    }
    if (!parser.FindElement("content")) {
        platform::ShowMessage("Wrong startscreen.xml file");
        return 0;
    }
    // From here header, fonts and items are searched inside content.
    parser.EnterElement();
    if (!parser.FindElement("header")) {
        platform::ShowMessage("No 'Header' in XML file");
        return 0;
    }
    // A header the user declines ends the read with 0.
    if (!HeaderAccepted(parser))
        return 0;
    if (parser.FindElement("fonts")) {
        parser.EnterElement();
        ReadFonts(parser);
        // Fonts are left again, so items is searched at the header's level.
        parser.LeaveElement();
    }
    // A missing items element returns 0 without a message.
    if (!parser.FindElement("items"))
        return 0;
    parser.EnterElement();
    ReadButtons(parser);
    ReadTexts(parser);
    return 1;
}

bool CVitrineApp::HeaderAccepted(const CEditionXmlParser& parser) const
{
    // Program and file type are compared without regard to case; fvmajor must be exactly 1, and a
    // missing one reads as 0.
    const bool matches = platform::EqualsNoCase(parser.GetAttribute("program"), "Plavora") &&
                         platform::EqualsNoCase(parser.GetAttribute("filetype"), "StartScreen") &&
                         parser.GetIntAttribute("fvmajor") == 1;
    if (matches)
        return true;
    return platform::ShowMessage("Die Datei mit den Einstellungen entspricht nicht den Vorgaben!\n"
                                 "Trotzdem importieren?",
                                 platform::MessageButtons::YesNo, platform::MessageIcon::Question) ==
           platform::MessageAnswer::Yes;
}

void CVitrineApp::ReadFonts(CEditionXmlParser& parser)
{
    while (parser.FindElement("font")) {
        StartScreenFont font;
        font.Id = parser.GetAttribute("id");
        font.Family = parser.GetAttribute("family");
        font.Size = parser.GetIntAttribute("size");
        // The cast keeps the low eight bits, so 256 becomes 0.
        font.Charset = static_cast<std::uint8_t>(parser.GetIntAttribute("charset"));
        font.Weight = parser.GetIntAttribute("weight");
        // Only exactly 1 counts as set: 2 gives 0.
        font.Italic = parser.GetIntAttribute("italic") == 1 ? 1 : 0;
        font.Underline = parser.GetIntAttribute("underline") == 1 ? 1 : 0;
        m_startScreen.Fonts.push_back(std::move(font));
    }
}

void CVitrineApp::ReadButtons(CEditionXmlParser& parser)
{
    while (parser.FindElement("button")) {
        const std::string type = parser.GetAttribute("type");
        const std::optional<int> slot = SlotForType(type, m_startScreen);
        // Unknown types and surplus external buttons are skipped without reading their attributes.
        if (!slot)
            continue;
        StartScreenButtonConfig& button = m_startScreen.Buttons[static_cast<std::size_t>(*slot)];
        button.Used = 1;
        // The type is kept as written, with its case, since RunButtonCommand compares it again
        // without regard to case.
        button.Type = type;
        button.PosX = parser.GetIntAttribute("posx");
        button.PosY = parser.GetIntAttribute("posy");
        button.Command = parser.GetAttribute("cfile");
        button.PushedFile = parser.GetAttribute("pfile");
        button.NormalFile = parser.GetAttribute("nfile");
        button.FocusFile = parser.GetAttribute("sfile");
    }
}

void CVitrineApp::ReadTexts(CEditionXmlParser& parser)
{
    // The search goes on after the last button, so texts placed before it are not read.
    while (parser.FindElement("text")) {
        StartScreenText text;
        text.Value = parser.GetAttribute("value");
        text.PosX = parser.GetIntAttribute("posx");
        text.PosY = parser.GetIntAttribute("posy");
        text.FontId = parser.GetAttribute("fontid");
        text.Colour = ColourOf(parser.GetAttribute("fontcolor"));
        text.Anchor = AnchorFlags(parser.GetAttribute("anker"));
        text.Align = AlignFlag(parser.GetAttribute("align"));
        m_startScreen.Texts.push_back(std::move(text));
    }
}
