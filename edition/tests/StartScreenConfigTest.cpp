/*
 * Tests CVitrineApp::ReadStartScreenXml against descriptions written to
 * Resource/Start/startscreen.xml in a fresh folder. It covers the header check and its Yes/No
 * question, each error message, how fonts, buttons and texts land in StartScreenConfig, and UTF-16
 * input. Read writes the file and then reads it, so each test sees only the bytes it wrote, while
 * ScriptedMessages records every message and supplies queued answers. ExpectFullDescription holds
 * the expected result for kFullItems and is shared by the UTF-8 and UTF-16 tests.
 */
#include "edition/VitrineApp.h"
#include "edition/tests/TestFolder.h"
#include "platform/Messages.h"

namespace {

// The header that passes the check; fvminor is not required, since a header without it is accepted
// further down.
const std::string kHeader = R"(<header program="Plavora" filetype="StartScreen" fvmajor="1" fvminor="7"/>)";

std::string Description(const std::string& header, const std::string& rest)
{
    // Wraps a header and the items in the content root, with an XML declaration and CRLF line
    // ends.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<content>\r\n  " + header + "\r\n" + rest + "\r\n</content>\r\n";
}

std::string Button(const std::string& type, int x, const std::string& command = {})
{
    // The picture names are built from the type, e.g. quit gives quit_n.bmp, so two buttons of one
    // type differ only in posx and cfile.
    return "<button type=\"" + type + "\" posx=\"" + std::to_string(x) + "\" posy=\"20\" nfile=\"" + type +
           "_n.bmp\" sfile=\"" + type + "_s.bmp\" pfile=\"" + type + "_p.bmp\" cfile=\"" + command + "\"/>";
}

// UTF-16LE with its byte-order bytes, from a text of ASCII and Latin-1 characters given in UTF-8.
std::string Utf16File(const std::string& utf8)
{
    // Handles one- and two-byte UTF-8 sequences, the only kinds the text may hold: a lead byte of
    // 0xC0 or more keeps its five low bits and takes six from the next byte, e.g. C3 B6 gives
    // 0xF6, and each code unit is written low byte first.
    std::string bytes = "\xFF\xFE";
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        unsigned code = static_cast<unsigned char>(utf8[i]);
        if (code >= 0xC0)
            code = (code & 0x1F) << 6 | (static_cast<unsigned char>(utf8[++i]) & 0x3F);
        bytes += static_cast<char>(code & 0xFF);
        bytes += static_cast<char>(code >> 8);
    }
    return bytes;
}

class StartScreenConfigTest : public ::testing::Test {
protected:
    int Read(const std::string& fileBytes)
    {
        // Writes under the app's base folder, the same path ReadStartScreenXml opens.
        folder.Write("Resource/Start/startscreen.xml", fileBytes);
        return app.ReadStartScreenXml();
    }
    const StartScreenButtonConfig& Slot(int slot) const
    {
        // Buttons has a place for every slot; a slot the description never filled has Used 0.
        return app.StartScreen().Buttons[static_cast<std::size_t>(slot)];
    }

    TestFolder folder;
    // Declared after folder so that it is built with the folder's path.
    CVitrineApp app{folder.Path()};
    platform::ScriptedMessages messages;
};

// A description with every kind of element, and "Projekt öffnen" with its umlaut.
const std::string kFullItems =
    "<fonts>\n"
    "  <font id=\"big\" family=\"DejaVu Sans\" size=\"-24\" charset=\"0\" weight=\"700\" italic=\"1\" underline=\"0\"/>\n"
    "  <font id=\"small\" family=\"Serif\" size=\"12\" charset=\"2\" weight=\"400\" italic=\"yes\" underline=\"1\"/>\n"
    "</fonts>\n"
    "<items>\n"
    "  <button type=\"ProjectNew\" posx=\"10\" posy=\"20\" nfile=\"n.bmp\" sfile=\"s.bmp\" pfile=\"p.bmp\"/>\n"
    "  <button type=\"projectopen\" posx=\"11\" posy=\"21\" nfile=\"o.bmp\"/>\n"
    "  <button type=\"quit\" posx=\"12\" posy=\"22\"/>\n"
    "  <button type=\"cancel\" posx=\"13\" posy=\"23\"/>\n"
    "  <button type=\"createprocess\" posx=\"14\" posy=\"24\" cfile=\"Tools/run.sh -x\"/>\n"
    "  <button type=\"SHELLEXECUTE\" posx=\"15\" posy=\"25\" cfile=\"Hilfe.pdf\"/>\n"
    "  <text value=\"Projekt \xC3\xB6" "ffnen\" posx=\"300\" posy=\"40\" fontid=\"big\" fontcolor=\"255;128;1\" anker=\"top;left\" align=\"left;right\"/>\n"
    "  <text value=\"A &amp; B\" posx=\"5\" posy=\"6\" fontid=\"nofont\" fontcolor=\"200\" anker=\"topbottom;right\" align=\"right;left\"/>\n"
    "</items>";

void ExpectFullDescription(const StartScreenConfig& config)
{
    // Fonts keep the order of the document.
    ASSERT_EQ(config.Fonts.size(), 2u);
    EXPECT_EQ(config.Fonts[0].Id, "big");
    EXPECT_EQ(config.Fonts[0].Family, "DejaVu Sans");
    // Size is taken as written, negative values included.
    EXPECT_EQ(config.Fonts[0].Size, -24);
    EXPECT_EQ(config.Fonts[0].Weight, 700);
    EXPECT_EQ(config.Fonts[0].Italic, 1);
    EXPECT_EQ(config.Fonts[0].Underline, 0);
    EXPECT_EQ(config.Fonts[1].Charset, 2);
    // A non-numeric italic value such as "yes" reads as 0.
    EXPECT_EQ(config.Fonts[1].Italic, 0);
    EXPECT_EQ(config.Fonts[1].Underline, 1);

    // Buttons go to slots by type, matched ignoring case: ProjectNew, projectopen, quit and cancel
    // each fill their own fixed slot.
    const StartScreenButtonConfig& projectNew = config.Buttons[kSlotProjectNew];
    EXPECT_EQ(projectNew.Used, 1);
    EXPECT_EQ(projectNew.Type, "ProjectNew");
    EXPECT_EQ(projectNew.PosX, 10);
    EXPECT_EQ(projectNew.PosY, 20);
    EXPECT_EQ(projectNew.NormalFile, "n.bmp");
    EXPECT_EQ(projectNew.FocusFile, "s.bmp");
    EXPECT_EQ(projectNew.PushedFile, "p.bmp");
    EXPECT_EQ(config.Buttons[kSlotProjectOpen].PosX, 11);
    // A picture attribute that is left out gives an empty name.
    EXPECT_EQ(config.Buttons[kSlotProjectOpen].FocusFile, "");
    EXPECT_EQ(config.Buttons[kSlotQuit].PosY, 22);
    EXPECT_EQ(config.Buttons[kSlotCancel].Used, 1);
    // createprocess and shellexecute buttons fill the external slots from kSlotExtern1 on, in
    // document order; the slot after the second stays unused.
    EXPECT_EQ(config.Buttons[kSlotExtern1].Command, "Tools/run.sh -x");
    // Type keeps the case it was written in, even though matching ignores case.
    EXPECT_EQ(config.Buttons[kSlotExtern1 + 1].Type, "SHELLEXECUTE");
    EXPECT_EQ(config.Buttons[kSlotExtern1 + 1].Command, "Hilfe.pdf");
    EXPECT_EQ(config.Buttons[kSlotExtern1 + 2].Used, 0);

    ASSERT_EQ(config.Texts.size(), 2u);
    // The value is stored in single-byte form, not as the file's UTF-8 bytes.
    EXPECT_EQ(config.Texts[0].Value, "Projekt \xF6" "ffnen");
    EXPECT_EQ(config.Texts[0].PosX, 300);
    EXPECT_EQ(config.Texts[0].PosY, 40);
    EXPECT_EQ(config.Texts[0].FontId, "big");
    // fontcolor r;g;b puts red in the low byte: 255;128;1 gives 0x0180FF.
    EXPECT_EQ(config.Texts[0].Colour, 0x0180FFu);
    // Each anker part becomes one flag, and the flags are combined with |.
    EXPECT_EQ(config.Texts[0].Anchor, kAnchorTop | kAnchorLeft);
    // align "left;right" reads as 2 and "right;left" as 1, so swapping the two parts changes the
    // value.
    EXPECT_EQ(config.Texts[0].Align, 2);
    // The &amp; entity is decoded to a plain ampersand.
    EXPECT_EQ(config.Texts[1].Value, "A & B");
    // A single colour part is the red value.
    EXPECT_EQ(config.Texts[1].Colour, 200u);
    EXPECT_EQ(config.Texts[1].Anchor, kAnchorTopBottom | kAnchorRight);
    EXPECT_EQ(config.Texts[1].Align, 1);
}

TEST_F(StartScreenConfigTest, Utf8Description)
{
    EXPECT_EQ(Read(Description(kHeader, kFullItems)), 1);
    EXPECT_TRUE(messages.Shown().empty());
    ExpectFullDescription(app.StartScreen());
}

TEST_F(StartScreenConfigTest, Utf16DescriptionReadsTheSame)
{
    // The same text as UTF-16 with byte-order bytes must give the same config, umlaut included.
    EXPECT_EQ(Read(Utf16File(Description(kHeader, kFullItems))), 1);
    EXPECT_TRUE(messages.Shown().empty());
    ExpectFullDescription(app.StartScreen());
}

TEST_F(StartScreenConfigTest, HeaderComparedIgnoringCase)
{
    // program and filetype are compared ignoring case, and a header without fvminor passes.
    EXPECT_EQ(Read(Description(R"(<header program="PLAVORA" filetype="startscreen" fvmajor="1"/>)",
                               "<items>" + Button("quit", 1) + "</items>")),
              1);
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(Slot(kSlotQuit).Used, 1);
}

TEST_F(StartScreenConfigTest, BadHeaderAsksAndNoReadsNothing)
{
    // Each header fails exactly one check: another program, another filetype, another fvmajor, or
    // no fvmajor at all.
    const std::string headers[] = {
        R"(<header program="Other" filetype="StartScreen" fvmajor="1"/>)",
        R"(<header program="Plavora" filetype="Settings" fvmajor="1"/>)",
        R"(<header program="Plavora" filetype="StartScreen" fvmajor="2"/>)",
        R"(<header program="Plavora" filetype="StartScreen"/>)",
    };
    const std::string rest = R"(<fonts><font id="f"/></fonts><items>)" + Button("quit", 1) + "</items>";
    for (const std::string& header : headers) {
        messages.Clear();
        // Answering No stops the read before fonts and items, so nothing is stored and the result
        // is 0.
        messages.QueueAnswer(platform::MessageAnswer::No);
        EXPECT_EQ(Read(Description(header, rest)), 0) << header;
        ASSERT_EQ(messages.Shown().size(), 1u) << header;
        EXPECT_EQ(messages.Shown()[0].text,
                  "Die Datei mit den Einstellungen entspricht nicht den Vorgaben!\nTrotzdem importieren?");
        EXPECT_EQ(messages.Shown()[0].buttons, platform::MessageButtons::YesNo);
        EXPECT_EQ(messages.Shown()[0].icon, platform::MessageIcon::Question);
        EXPECT_TRUE(app.StartScreen().Fonts.empty());
        EXPECT_EQ(Slot(kSlotQuit).Used, 0);
    }
}

TEST_F(StartScreenConfigTest, BadHeaderAnsweredYesReadsOn)
{
    // Answering Yes lets the read go on despite the mismatched header.
    messages.QueueAnswer(platform::MessageAnswer::Yes);
    EXPECT_EQ(Read(Description(R"(<header program="Other"/>)", "<items>" + Button("quit", 1) + "</items>")), 1);
    EXPECT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(Slot(kSlotQuit).Used, 1);
}

TEST_F(StartScreenConfigTest, MissingFileIsReportedWithItsPath)
{
    // No file was written, so the read fails with a message naming the full path, and every slot
    // stays unused.
    EXPECT_EQ(app.ReadStartScreenXml(), 0);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text,
              "Error: Can't open file\n" + (folder.Path() / "Resource" / "Start" / "startscreen.xml").string());
    EXPECT_EQ(messages.Shown()[0].buttons, platform::MessageButtons::Ok);
    for (const StartScreenButtonConfig& button : app.StartScreen().Buttons)
        EXPECT_EQ(button.Used, 0);
}

TEST_F(StartScreenConfigTest, WrongRootOrNoHeader)
{
    struct Case {
        std::string file;
        std::string message;
    };
    // The root must be content in lowercase: Content, another root, an empty file or an unclosed
    // header tag all give the same message, and only a right root without a header gives the
    // header message.
    const Case cases[] = {
        {"<Content>" + kHeader + "</Content>", "Wrong startscreen.xml file"},
        {"<other/>", "Wrong startscreen.xml file"},
        {"", "Wrong startscreen.xml file"},
        {"<content><items>" + Button("quit", 1) + "</items></content>", "No 'Header' in XML file"},
        {"<content><header program=\"Plavora\"></content>", "Wrong startscreen.xml file"},
    };
    for (const Case& c : cases) {
        messages.Clear();
        EXPECT_EQ(Read(c.file), 0) << c.file;
        ASSERT_EQ(messages.Shown().size(), 1u) << c.file;
        EXPECT_EQ(messages.Shown()[0].text, c.message) << c.file;
        EXPECT_EQ(Slot(kSlotQuit).Used, 0);
    }
}

TEST_F(StartScreenConfigTest, WithoutItemsNothingButNoMessage)
{
    // Without items the result is 0 but no message appears, and the fonts read before that stay
    // stored.
    EXPECT_EQ(Read(Description(kHeader, R"(<fonts><font id="f" size="-10"/></fonts>)")), 0);
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(app.StartScreen().Fonts.size(), 1u);
}

TEST_F(StartScreenConfigTest, ItemsWithoutFonts)
{
    // A fonts element is optional.
    EXPECT_EQ(Read(Description(kHeader, "<items>" + Button("projectopen", 5) + "</items>")), 1);
    EXPECT_TRUE(app.StartScreen().Fonts.empty());
    EXPECT_EQ(Slot(kSlotProjectOpen).PosX, 5);
}

TEST_F(StartScreenConfigTest, FixedButtonTakesItsSlotAgain)
{
    // A second button of a fixed type overwrites its slot, so the later posx of 2 wins.
    EXPECT_EQ(Read(Description(kHeader, "<items>" + Button("quit", 1) + Button("quit", 2) + "</items>")), 1);
    EXPECT_EQ(Slot(kSlotQuit).PosX, 2);
    EXPECT_EQ(Slot(kSlotQuit).NormalFile, "quit_n.bmp");
}

TEST_F(StartScreenConfigTest, SixthExternalButtonIsIgnored)
{
    // Six external buttons alternate the two types; only five external slots exist, so the sixth
    // is dropped and spills into no other slot such as quit.
    std::string items = "<items>";
    for (int i = 1; i <= 6; ++i)
        items += Button(i % 2 ? "createprocess" : "shellexecute", i, "cmd" + std::to_string(i));
    EXPECT_EQ(Read(Description(kHeader, items + "</items>")), 1);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Slot(kSlotExtern1 + i).Used, 1);
        EXPECT_EQ(Slot(kSlotExtern1 + i).PosX, i + 1);
        EXPECT_EQ(Slot(kSlotExtern1 + i).Command, "cmd" + std::to_string(i + 1));
    }
    EXPECT_EQ(Slot(kSlotQuit).Used, 0);
}

TEST_F(StartScreenConfigTest, UnknownTypeIsSkipped)
{
    // An unknown type fills no slot, yet the read still succeeds.
    EXPECT_EQ(Read(Description(kHeader, "<items>" + Button("print", 1) + "</items>")), 1);
    for (const StartScreenButtonConfig& button : app.StartScreen().Buttons)
        EXPECT_EQ(button.Used, 0);
}

TEST_F(StartScreenConfigTest, TextsBeforeTheLastButtonAreNotRead)
{
    // Texts are read only after the last button: "early" sits between two buttons and is lost,
    // while "late" is kept.
    const std::string items = "<items>" + Button("quit", 1) + R"(<text value="early"/>)" + Button("cancel", 2) +
                              R"(<text value="late"/>)" + "</items>";
    EXPECT_EQ(Read(Description(kHeader, items)), 1);
    ASSERT_EQ(app.StartScreen().Texts.size(), 1u);
    EXPECT_EQ(app.StartScreen().Texts[0].Value, "late");
}

TEST_F(StartScreenConfigTest, TheDefaultDescriptionOfTheDemoFolder)
{
    // Copies the demo start-screen files so that the description shipped with them is checked: its
    // three fixed buttons, their pictures on disk, the background and the fonts.
    const std::filesystem::path demo = std::filesystem::path(PLAVORA_SOURCE_DIR) / "demo";
    const std::filesystem::path start = std::filesystem::path("Resource") / "Start";
    std::filesystem::create_directories(folder.Path() / start);
    std::filesystem::copy(demo / start, folder.Path() / start, std::filesystem::copy_options::recursive);
    EXPECT_EQ(app.ReadStartScreenXml(), 1);
    EXPECT_TRUE(messages.Shown().empty());
    const StartScreenConfig& config = app.StartScreen();
    for (int slot : {kSlotProjectNew, kSlotProjectOpen, kSlotQuit}) {
        const StartScreenButtonConfig& button = config.Buttons[static_cast<std::size_t>(slot)];
        EXPECT_EQ(button.Used, 1);
        for (const std::string& file : {button.NormalFile, button.FocusFile, button.PushedFile})
            EXPECT_TRUE(std::filesystem::is_regular_file(folder.Path() / start / file)) << file;
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(app.StartScreenBitmapPath()));
    EXPECT_EQ(config.Fonts.size(), 3u);
    ASSERT_GE(config.Texts.size(), 3u);
    // The third text holds the same umlaut, stored in single-byte form.
    EXPECT_EQ(config.Texts[2].Value, "Projekt \xF6" "ffnen");
}

} // namespace
