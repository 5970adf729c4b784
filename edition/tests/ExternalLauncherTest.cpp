/*
 * Tests how a start-screen button's command text becomes a launch. SplitCommandLine breaks the
 * text into words, PathInFolder places a name under the program folder, and RunButtonCommand hands
 * the result to an IExternalLauncher. FakeLauncher takes the launcher's place, so each test checks
 * the recorded starts and documents instead of running anything.
 */
#include "edition/ExternalLauncher.h"
#include "edition/tests/FakeLauncher.h"
#include "edition/tests/TestFolder.h"

namespace {

using Words = std::vector<std::string>;

TEST(SplitCommandLine, WordsAndQuotes)
{
    struct Case {
        const char* line;
        Words words;
    };
    // Quotes group words and are removed wherever they sit, so a"b c"d is one word; an empty quote
    // pair still gives an empty word, shell characters stay ordinary words, and blank input gives
    // no words.
    const Case cases[] = {
        {"tool.sh", {"tool.sh"}},
        {"  tool.sh   -a\t-b  ", {"tool.sh", "-a", "-b"}},
        {"\"Mein Ordner/tool.sh\" \"zwei Worte\" x", {"Mein Ordner/tool.sh", "zwei Worte", "x"}},
        {"a\"b c\"d", {"ab cd"}},
        {"tool.sh \"\"", {"tool.sh", ""}},
        {"tool.sh ;rm -rf $HOME |x", {"tool.sh", ";rm", "-rf", "$HOME", "|x"}},
        {"", {}},
        {"   ", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitCommandLine(c.line), c.words) << c.line;
}

TEST(PathInFolder, StaysInTheFolder)
{
    EXPECT_EQ(PathInFolder("/opt/p", "Tools/x.sh"), std::filesystem::path("/opt/p/Tools/x.sh"));
    // A leading slash does not leave the folder: the name is still joined under it.
    EXPECT_EQ(PathInFolder("/opt/p", "/x.sh"), std::filesystem::path("/opt/p/x.sh"));
    // A name given in single-byte form is recoded to UTF-8 in the resulting path.
    EXPECT_EQ(PathInFolder("/opt/p", "Gr\xF6\xDF" "e.pdf"), std::filesystem::path("/opt/p/Gr\xC3\xB6\xC3\x9F" "e.pdf"));
}

StartScreenButtonConfig External(const std::string& type, const std::string& command)
{
    StartScreenButtonConfig button;
    button.Used = 1;
    button.Type = type;
    button.Command = command;
    return button;
}

TEST(RunButtonCommand, CreateProcessStartsTheProgramWithItsArguments)
{
    FakeLauncher launcher;
    // The first word becomes the program under the folder; the remaining words, quoted or starting
    // with a semicolon, become separate arguments.
    RunButtonCommand(External("CreateProcess", "Tools/update.sh --quiet \"mit Leerzeichen\" ;reboot"),
                     "/opt/Plavora Programm", launcher);
    ASSERT_EQ(launcher.starts.size(), 1u);
    EXPECT_EQ(launcher.starts[0].program, std::filesystem::path("/opt/Plavora Programm/Tools/update.sh"));
    EXPECT_EQ(launcher.starts[0].arguments, (Words{"--quiet", "mit Leerzeichen", ";reboot"}));
    // No working folder is passed to the launcher.
    EXPECT_TRUE(launcher.starts[0].workingFolder.empty());
    EXPECT_TRUE(launcher.documents.empty());
}

TEST(RunButtonCommand, ShellExecuteOpensTheDocumentAsOneName)
{
    FakeLauncher launcher;
    // For shellexecute the whole command is one document name, spaces included, and is not split
    // into words.
    RunButtonCommand(External("shellexecute", "Dokumente/Preisliste 2024.pdf"), "/opt/p", launcher);
    ASSERT_EQ(launcher.documents.size(), 1u);
    EXPECT_EQ(launcher.documents[0], std::filesystem::path("/opt/p/Dokumente/Preisliste 2024.pdf"));
    EXPECT_TRUE(launcher.starts.empty());
}

TEST(RunButtonCommand, OtherTypesAndEmptyCommandsDoNothing)
{
    FakeLauncher launcher;
    RunButtonCommand(External("quit", "x"), "/opt/p", launcher);
    RunButtonCommand(External("", "x"), "/opt/p", launcher);
    // A command of only blanks splits into no words, so nothing starts even though the type is
    // valid.
    RunButtonCommand(External("createprocess", "  "), "/opt/p", launcher);
    EXPECT_TRUE(launcher.starts.empty());
    EXPECT_TRUE(launcher.documents.empty());
}

TEST(OpenHelpDocument, OnlyWhenTheDocumentExists)
{
    const TestFolder folder;
    FakeLauncher launcher;
    // A document that does not exist is never handed to the launcher.
    OpenHelpDocument(folder.Path() / "Hilfe.pdf", launcher);
    EXPECT_TRUE(launcher.documents.empty());
    const std::filesystem::path help = folder.Write("Hilfe.pdf", "%PDF-1.4\n");
    OpenHelpDocument(help, launcher);
    EXPECT_EQ(launcher.documents, std::vector<std::filesystem::path>{help});
}

} // namespace
