/*
 * Tests of the edition resources against the built edition library and a partial one, each copied
 * into a temporary folder under a main program's base name. They check the path rule, the strings
 * and icon sizes read at start, how the string export cuts, and the message for a missing library.
 * They also check that the show exports answer 0 when the library or an export is missing.
 */
#include "core/edition/EditionResources.h"

#include "core/edition/EditionInterface.h"
#include "edition/tests/TestFolder.h"
#include "platform/Messages.h"
#include "platform/Module.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// Places a library in the folder as the edition library of a main program with this base name.
void AddLibrary(const TestFolder& folder, const fs::path& library, const std::string& exeBaseName)
{
    // overwrite_existing lets a later copy replace a library already placed under that name.
    fs::copy_file(library, folder.Path() / (exeBaseName + ".so"), fs::copy_options::overwrite_existing);
}

// Width and height from a PNG's header chunk.
std::pair<int, int> PngSize(const std::string& png)
{
    // Reads four bytes as a big-endian integer; each byte is cast to unsigned char first, so
    // values above 127 do not sign-extend.
    auto bigEndian = [&](std::size_t at) {
        return static_cast<int>(static_cast<unsigned char>(png[at]) << 24 | static_cast<unsigned char>(png[at + 1]) << 16 |
                                static_cast<unsigned char>(png[at + 2]) << 8 | static_cast<unsigned char>(png[at + 3]));
    };
    // In a PNG the width and height follow the 8-byte signature and the header chunk's length and
    // type, at offsets 16 and 20.
    return {bigEndian(16), bigEndian(20)};
}

TEST(EditionResources, LibraryOfTheMainProgramsBaseName)
{
    // Only the base name changes the file name; the folder is joined in front of it.
    EXPECT_EQ(CEditionResources::LibraryPath("/opt/plavora", "PlavoraExe"), fs::path("/opt/plavora/PlavoraExe.so"));
    EXPECT_EQ(CEditionResources::LibraryPath("/opt/plavora", "Umbenannt"), fs::path("/opt/plavora/Umbenannt.so"));
}

TEST(EditionResources, StringsAndIconFromTheBuiltLibrary)
{
    const TestFolder folder;
    // A renamed main program finds the library under its new name.
    AddLibrary(folder, EDITION_LIBRARY, "Umbenannt");
    platform::ScriptedMessages messages;
    CEditionResources edition;
    ASSERT_TRUE(edition.LoadEditionResources(folder.Path(), "Umbenannt"));
    // A successful load shows no message.
    EXPECT_TRUE(messages.Shown().empty());

    EXPECT_EQ(edition.ApplicationTitle, "PLAVORA");
    EXPECT_EQ(edition.ProjectsFolder, "Projekte");
    EXPECT_EQ(edition.FormsFolder, "Formulare");
    EXPECT_EQ(edition.PlugInsFolder, "PlugIns");
    EXPECT_EQ(edition.ProgDataFolder, "ProgData");
    EXPECT_EQ(edition.TemplatesIniName, "Templates.ini");
    EXPECT_EQ(edition.DiscountsIniName, "Discounts.ini");
    EXPECT_EQ(edition.CombinationPlugInFile, "Plavora.so");
    EXPECT_EQ(edition.TitlePlugInFile, "Kapstan.so");
    EXPECT_EQ(edition.TextPlugInFile, "Skribo.so");
    EXPECT_EQ(edition.BaseIniName, "Base.ini");
    EXPECT_EQ(edition.FreePlugInFile, "Falbor.so");
    EXPECT_EQ(edition.DesignerProgramName, "Layoutor");

    // More than 24 bytes, so that PngSize can read both fields at offsets 16 to 23.
    ASSERT_GT(edition.LargeIcon.size(), 24u);
    ASSERT_GT(edition.SmallIcon.size(), 24u);
    // The 8-byte PNG signature.
    EXPECT_EQ(edition.LargeIcon.substr(0, 8), std::string("\x89PNG\r\n\x1A\n", 8));
    EXPECT_EQ(PngSize(edition.LargeIcon), std::make_pair(32, 32));
    EXPECT_EQ(PngSize(edition.SmallIcon), std::make_pair(16, 16));
}

TEST(EditionResources, StringExportCutsLikeLoadString)
{
    platform::Module library;
    ASSERT_TRUE(library.Open(EDITION_LIBRARY));
    const auto readString = reinterpret_cast<EditionStringFunction>(library.Symbol(kEditionStringExport));
    ASSERT_NE(readString, nullptr);
    char buffer[8] = "xxxxxxx";
    // A buffer of 4 holds three characters and the zero, so 3 is returned and "PLA" is read.
    EXPECT_EQ(readString(kEditionTitle, buffer, 4), 3);
    EXPECT_STREQ(buffer, "PLA");
    // String 12 is not used: the empty text.
    EXPECT_EQ(readString(12, buffer, sizeof buffer), 0);
    // The buffer is still terminated for an unknown id, which clears the earlier "PLA".
    EXPECT_STREQ(buffer, "");
    // A size of 0 copies nothing and returns 0.
    EXPECT_EQ(readString(kEditionTitle, buffer, 0), 0);

    const auto readIcon = reinterpret_cast<EditionIconFunction>(library.Symbol(kEditionIconExport));
    ASSERT_NE(readIcon, nullptr);
    // Set to a non-null value first, so the test sees the export write null for an unsupported
    // size.
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(1);
    EXPECT_EQ(readIcon(48, &bytes), 0);
    EXPECT_EQ(bytes, nullptr);
}

TEST(EditionResources, MissingLibraryIsReportedWithItsPath)
{
    const TestFolder folder;
    platform::ScriptedMessages messages;
    CEditionResources edition;
    EXPECT_FALSE(edition.LoadEditionResources(folder.Path(), "PlavoraExe"));
    ASSERT_EQ(messages.Shown().size(), 1u);
    // The message names the full path of the library.
    EXPECT_EQ(messages.Shown()[0].text, "Fehler: Die Datei '" + (folder.Path() / "PlavoraExe.so").string() +
                                            "' konnte nicht geladen werden!\nProgramm wird beendet.");
    EXPECT_EQ(messages.Shown()[0].buttons, platform::MessageButtons::Ok);
    // The path was kept, so the show exports try it and answer 0.
    EXPECT_EQ(edition.ShowSplash(), 0);
    EXPECT_EQ(edition.ShowInfo(), 0);
    EXPECT_EQ(edition.ShowHelp(), 0);
}

TEST(EditionResources, LibraryRemovedAfterStartDoesNothing)
{
    const TestFolder folder;
    AddLibrary(folder, EDITION_LIBRARY, "PlavoraExe");
    platform::ScriptedMessages messages;
    CEditionResources edition;
    ASSERT_TRUE(edition.LoadEditionResources(folder.Path(), "PlavoraExe"));
    // Removed after loading: the strings read at start stay, but the show calls can no longer open
    // the library.
    fs::remove(folder.Path() / "PlavoraExe.so");
    EXPECT_EQ(edition.ShowSplash(), 0);
    EXPECT_EQ(edition.ShowInfo(), 0);
    EXPECT_EQ(edition.ShowHelp(), 0);
    // The show exports report nothing when the library is gone.
    EXPECT_TRUE(messages.Shown().empty());
}

TEST(EditionResources, HelpWithoutItsDocumentStillAnswersZero)
{
    const TestFolder folder;
    AddLibrary(folder, EDITION_LIBRARY, "PlavoraExe");
    CEditionResources edition;
    ASSERT_TRUE(edition.LoadEditionResources(folder.Path(), "PlavoraExe"));
    // ShowHelp answers 0 even though no help document lies beside the copied library.
    EXPECT_EQ(edition.ShowHelp(), 0);
}

TEST(EditionResources, MissingExportsAndStringsOfAPartialLibrary)
{
    const TestFolder folder;
    AddLibrary(folder, PARTIAL_EDITION_LIBRARY, "PlavoraExe");
    platform::ScriptedMessages messages;
    CEditionResources edition;
    ASSERT_TRUE(edition.LoadEditionResources(folder.Path(), "PlavoraExe"));
    // Titles are read into a buffer of 500 bytes.
    EXPECT_EQ(edition.ApplicationTitle, std::string(499, 'T'));
    // Strings the partial library does not provide come back empty.
    EXPECT_EQ(edition.ProjectsFolder, "");
    EXPECT_EQ(edition.DesignerProgramName, "");
    // Without the icon export both icons stay empty.
    EXPECT_TRUE(edition.LargeIcon.empty());
    EXPECT_TRUE(edition.SmallIcon.empty());
    EXPECT_EQ(edition.ShowSplash(), 0);
    EXPECT_EQ(edition.ShowHelp(), 0);
    // The partial library's info export answers 7, while its splash and help exports are missing
    // and answer 0.
    EXPECT_EQ(edition.ShowInfo(), 7);
    EXPECT_TRUE(messages.Shown().empty());
}

} // namespace
