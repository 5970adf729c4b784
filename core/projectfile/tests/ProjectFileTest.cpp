/*
 * Checks the project file writer and reader against bytes that ProjectFileBytes builds field by
 * field, not against output of the code under test. Read wraps each read in scripted messages,
 * answers questions from a queued list, and returns the result together with every message shown.
 * SampleProject and SampleFile describe the same project, once as data and once as bytes. The
 * tests cover byte-exact writing, round trips, and how the file's bytes outlive the handed-over
 * stream. They also cover defaults when the tail is missing, and refusal of damaged, cut, foreign
 * or newer files with the message each one shows.
 */
#include "core/project/ProjectData.h"
#include "core/projectfile/ProjectFile.h"
#include "core/projectfile/tests/ProjectFileBytes.h"
#include "core/stream/MemStream.h"
#include "core/stream/tests/SharedCopy.h"
#include "import/legacy/LegacyProject.h"
#include "platform/Messages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// The positions take the file's bytes over, so the caller hands its stream over and cannot read it afterwards.
static_assert(std::is_invocable_v<decltype(ReadProjectFile), CMemStream&&, CProjectData&, const LegacyProjectReader&>);
// Passing the stream as an lvalue must not compile, so every caller has to move its stream in.
static_assert(!std::is_invocable_v<decltype(ReadProjectFile), CMemStream&, CProjectData&, const LegacyProjectReader&>);

using namespace std::string_literals;
using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

const std::string DamagedText = "Fehler: Datei ist fehlerhaft!";
const std::string NoProjectText = "Fehler: Datei ist keine Projektdatei!";
// Windows-1252: "Ü" is 0xDC.
const std::string ChecksumQuestion = "Fehler: Die CRC-\xDC" "berpr\xFC" "fung hat Fehler in der Datei festgestellt!\n"
                                     "Soll die Datei trotzdem ge\xF6" "ffnet werden?";

void AppendBlob(CProjectData& project, const std::string& bytes)
{
    // ASSERT_EQ returns only from this helper, so the calling test keeps running after a failed
    // append.
    ASSERT_EQ(project.AppendPosition(SharedCopy(CByteReader(bytes.data(), bytes.size()))), 1);
}

std::string BlobOf(const CProjectData& project, std::size_t index)
{
    const CSharedBytes& data = project.GetPositions().at(index).Data;
    // The returned string holds its own copy of the position's bytes.
    return {reinterpret_cast<const char*>(data.GetData()), data.GetSize()};
}

std::string Written(const CProjectData& project)
{
    CMemStream stream;
    // EXPECT is used here instead of ASSERT because the helper returns a value; the bytes come
    // back even when the write failed.
    EXPECT_EQ(WriteProjectFile(project, stream), 1);
    return {reinterpret_cast<const char*>(stream.GetBuffer()), stream.GetLength()};
}

struct ReadOutcome {
    int result = 0;
    std::vector<platform::MessageRequest> messages;
};

// Answers are queued before the read starts, so a checksum question gets them in order.
ReadOutcome Read(const std::string& bytes, CProjectData& project, std::vector<MessageAnswer> answers = {})
{
    platform::ScriptedMessages script;
    for (MessageAnswer answer : answers)
        script.QueueAnswer(answer);
    CMemStream stream;
    stream.LoadFromBytes(bytes.data(), bytes.size());
    ReadOutcome outcome;
    // A file of the previous version goes to the program's conversion, here without tables.
    outcome.result = ReadProjectFile(std::move(stream), project, [](CMemStream& old, CProjectData& read) {
        return ReadLegacyProject(old, read, std::filesystem::path());
    });
    // The shown messages are taken while the script still exists, because it ends when Read
    // returns.
    outcome.messages = script.Shown();
    return outcome;
}

// A project with every field set: two positions, two rules and a step after typed numbers.
CProjectData SampleProject()
{
    CProjectData project;
    project.ProjectNr = "P-17";
    project.ProjectInfo = "Neubau B\xFCro";
    project.Salutation = "Frau";
    project.Name1 = "Erika";
    project.Name2 = "Muster";
    project.Street = "Hauptstra\xDF" "e 1";
    project.Zipcode = "12345";
    project.City = "K\xF6ln";
    project.SellingLevel = 2;
    // The zero inside this 10-byte literal checks that blobs are stored with their size and are
    // not cut at a terminator.
    AppendBlob(project, std::string("first\0blob", 10));
    AppendBlob(project, "second");
    // Rules are keyed by level. Only levels 0 and 2 are set here, and the file stores just these
    // two.
    project.NumberingScheme.Rules[0] = {"#", 1, 1, "."};
    project.NumberingScheme.Rules[2] = {"P###", 10, 10, "-"};
    // This value differs from the default of 10 that an empty project writes, so a test can see
    // the stored step.
    project.NumberingScheme.ManualStep = 5;
    return project;
}

// The sample project byte by byte after the format table.
ProjectFileBytes SampleFileUpToPositions()
{
    ProjectFileBytes file;
    // After the texts come the selling level 2 and then the position count 2. Each blob is written
    // as its size followed by its bytes.
    file.Header()
        .Texts("P-17", "Neubau B\xFCro", "Frau", "Erika", "Muster", "Hauptstra\xDF" "e 1", "12345", "K\xF6ln")
        .Int(2)
        .Int(2)
        .Int(10).Raw(std::string("first\0blob", 10))
        .Int(6).Raw("second");
    return file;
}

ProjectFileBytes SampleFile()
{
    ProjectFileBytes file = SampleFileUpToPositions();
    // Next come the rule count 2, both rules in level order, and then the manual step 5.
    file.Int(2).Rule(0, "#", 1, 1, ".").Rule(2, "P###", 10, 10, "-").Int(5);
    return file;
}

TEST(ProjectFileBytesTest, TestBuilderChecksumIsCrc32StartedAtZeroAndNotInverted)
{
    // A fixed value for "abc" pins the builder's checksum. Because the sum starts at 0 and is not
    // inverted, no bytes at all give 0.
    EXPECT_EQ(ProjectFileBytes::Checksum("abc"), 0xCA6598D0u);
    EXPECT_EQ(ProjectFileBytes::Checksum(""), 0u);
}

TEST(ProjectFileWriteTest, WritesTheFormatTableByteForByte)
{
    EXPECT_EQ(Written(SampleProject()), SampleFile().WithChecksum());
}

TEST(ProjectFileWriteTest, EmptyProjectIsHeaderTextsLevelZeroCountRulesAndStep)
{
    CProjectData project;
    project.NumberingScheme.Rules[0] = {"#", 1, 1, "."};
    ProjectFileBytes expected;
    // A default project writes level 1, no positions, its single rule and a manual step of 10.
    expected.Header().Texts("", "", "", "", "", "", "", "").Int(1).Int(0).Int(1).Rule(0, "#", 1, 1, ".").Int(10);
    EXPECT_EQ(Written(project), expected.WithChecksum());
}

TEST(ProjectFileWriteTest, WritingReplacesWhatTheStreamHeld)
{
    CMemStream stream;
    // The stream already holds data before the write. The exact match below shows that writing
    // starts at offset 0 and keeps none of those bytes.
    stream.WriteInt(123456);
    stream.WriteString(std::string(500, 'x'));
    WriteProjectFile(SampleProject(), stream);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(stream.GetBuffer()), stream.GetLength()),
              SampleFile().WithChecksum());
}

TEST(ProjectFileReadTest, ReadsAFileBuiltFromTheFormatTable)
{
    CProjectData project;
    const ReadOutcome outcome = Read(SampleFile().WithChecksum(), project);
    ASSERT_EQ(outcome.result, 1);
    // A valid file whose checksum matches shows no message.
    EXPECT_TRUE(outcome.messages.empty());
    EXPECT_EQ(project.ProjectNr, "P-17");
    EXPECT_EQ(project.ProjectInfo, "Neubau B\xFCro");
    EXPECT_EQ(project.Salutation, "Frau");
    EXPECT_EQ(project.Name1, "Erika");
    EXPECT_EQ(project.Name2, "Muster");
    EXPECT_EQ(project.Street, "Hauptstra\xDF" "e 1");
    EXPECT_EQ(project.Zipcode, "12345");
    EXPECT_EQ(project.City, "K\xF6ln");
    EXPECT_EQ(project.SellingLevel, 2);
    ASSERT_EQ(project.GetCount(), 2u);
    EXPECT_EQ(BlobOf(project, 0), std::string("first\0blob", 10));
    EXPECT_EQ(BlobOf(project, 1), "second");
    // A size of 2 shows that the two rules were read back under their own levels, with no entry
    // for level 1.
    ASSERT_EQ(project.NumberingScheme.Rules.size(), 2u);
    EXPECT_EQ(project.NumberingScheme.Rules.at(2).Format, "P###");
    EXPECT_EQ(project.NumberingScheme.Rules.at(2).Start, 10);
    EXPECT_EQ(project.NumberingScheme.Rules.at(2).Step, 10);
    EXPECT_EQ(project.NumberingScheme.Rules.at(2).Separator, "-");
    EXPECT_EQ(project.NumberingScheme.ManualStep, 5);
}

TEST(ProjectFileReadTest, RoundTripGivesTheSameFileAgain)
{
    const std::string first = Written(SampleProject());
    CProjectData reopened;
    ASSERT_EQ(Read(first, reopened).result, 1);
    // Writing the reopened project gives identical bytes again, checksum included.
    EXPECT_EQ(Written(reopened), first);
}

// The positions stay in the bytes of the file they were read from, without a copy; those bytes stay for as long
// as any of them is in use, by a copy of the project or by whoever holds a position's bytes, also when the
// project reads another file and goes. Under the address sanitizer a read of bytes that went fails the test.
TEST(ProjectFileReadTest, PositionsOfAFileStayWhileInUseAfterTheProjectReadAnother)
{
    const std::string file = SampleFile().WithChecksum();
    auto project = std::make_unique<CProjectData>();
    ASSERT_EQ(Read(file, *project).result, 1);
    // The second blob starts 10 bytes plus its 4-byte size after the first one, which shows that
    // both point into the file's bytes.
    EXPECT_EQ(project->GetPosition(0)->Data.GetData() + 10 + 4, project->GetPosition(1)->Data.GetData());
    // The copy, the held blob and the moved-to project each share the first file's bytes before
    // the project reads another file.
    const CProjectData copy = *project;
    const CSharedBytes held = project->GetPosition(1)->Data;
    const CProjectData moved = std::move(*project);

    ProjectFileBytes another;
    another.Header().Texts("", "", "", "", "", "", "", "").Int(1).Int(1).Int(5).Raw("other");
    // Reading into the moved-from project reuses that object for a second file.
    ASSERT_EQ(Read(another.WithChecksum(), *project).result, 1);
    EXPECT_EQ(BlobOf(*project, 0), "other");
    // After this, only the copy, the moved project and the held blob still refer to the first
    // file's bytes.
    project.reset();

    EXPECT_EQ(BlobOf(copy, 0), std::string("first\0blob", 10));
    EXPECT_EQ(BlobOf(moved, 1), "second");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(held.GetData()), held.GetSize()), "second");
    // The copy still writes the original file byte for byte.
    EXPECT_EQ(Written(copy), file);
}

TEST(ProjectFileReadTest, ReadingEmptiesThePositionsAndRulesFirst)
{
    CProjectData project = SampleProject();
    ProjectFileBytes file;
    file.Header().Texts("", "", "", "", "", "", "", "").Int(1).Int(0);
    ASSERT_EQ(Read(file.WithChecksum(), project).result, 1);
    // SampleProject held two positions and two rules, and both are gone. So reading replaces the
    // contents instead of merging into them, also when the file ends right after the count.
    EXPECT_TRUE((project.GetCount() == 0));
    EXPECT_TRUE(project.NumberingScheme.Rules.empty());
}

TEST(ProjectFileReadTest, LaterRuleOfTheSameLevelWins)
{
    ProjectFileBytes file = SampleFileUpToPositions();
    // Both rules are for level 1, so only one entry remains, and it has the second rule's values.
    file.Int(2).Rule(1, "#", 1, 1, ".").Rule(1, "##", 5, 2, "/").Int(10);
    CProjectData project;
    ASSERT_EQ(Read(file.WithChecksum(), project).result, 1);
    ASSERT_EQ(project.NumberingScheme.Rules.size(), 1u);
    EXPECT_EQ(project.NumberingScheme.Rules.at(1).Format, "##");
    EXPECT_EQ(project.NumberingScheme.Rules.at(1).Separator, "/");
}

TEST(ProjectFileReadTest, OutOfRangeSellingLevelFallsBackToTheFirst)
{
    // 0 and 4 lie just outside 1 to 3, -1 is negative, and 0x7FFFFFFF is the largest int. Each one
    // must fall back to level 1.
    for (int level : {0, 4, -1, 0x7FFFFFFF}) {
        ProjectFileBytes file;
        file.Header().Texts("", "", "", "", "", "", "", "").Int(level).Int(0);
        CProjectData project;
        ASSERT_EQ(Read(file.WithChecksum(), project).result, 1) << level;
        EXPECT_EQ(project.SellingLevel, 1) << level;
    }
}

struct RefusedCase {
    const char* name;
    std::string bytes;
    std::string message;
    MessageIcon icon;
};

TEST(ProjectFileReadTest, RefusedFilesShowTheirMessage)
{
    ProjectFileBytes version2;
    version2.Header(2).Texts("", "", "", "", "", "", "", "").Int(1).Int(0);
    // The magic is 16 bytes long, so 15 bytes are damaged while 16 wrong bytes are no project
    // file. A correct magic then still needs the version and the checksum, 24 bytes in all. The
    // last two cases start with LegacySignature in little-endian order, so they end up damaged
    // instead of being reported as no project file.
    const std::vector<RefusedCase> cases = {
        {"empty file", "", DamagedText, MessageIcon::Error},
        {"15 bytes of the magic", "KWTRPROJECTXXXX", DamagedText, MessageIcon::Error},
        {"16 bytes that are not the magic", "KWTRPROJECTXXXXY", NoProjectText, MessageIcon::Error},
        {"magic in lower case", "kwtrprojectxxxxx", NoProjectText, MessageIcon::Error},
        {"magic without a version", "KWTRPROJECTXXXXX", DamagedText, MessageIcon::Error},
        {"magic and version without a checksum", "KWTRPROJECTXXXXX\x01\0\0\0\0\0"s, DamagedText, MessageIcon::Error},
        {"version 2", version2.WithChecksum(),
         "Fehler: Das zu \xF6" "ffnende Projekt hat die Dateiversion 2.\nDieses Programm kann nur die Dateiversion 1 "
         "\xF6" "ffnen.\nVerwenden Sie eine neuere Programmversion!",
         MessageIcon::None},
        {"legacy signature before a header cut short", "\x9B\xEB\xCF\x18" + std::string(40, '\0'), DamagedText,
         MessageIcon::Error},
        {"legacy signature shorter than 16 bytes", "\x9B\xEB\xCF\x18" + std::string(11, '\0'), DamagedText,
         MessageIcon::Error},
    };
    // Each refused read returns 0 and shows exactly one message with an OK button.
    for (const RefusedCase& refused : cases) {
        CProjectData project;
        const ReadOutcome outcome = Read(refused.bytes, project);
        EXPECT_EQ(outcome.result, 0) << refused.name;
        ASSERT_EQ(outcome.messages.size(), 1u) << refused.name;
        EXPECT_EQ(outcome.messages[0].text, refused.message) << refused.name;
        EXPECT_EQ(outcome.messages[0].buttons, MessageButtons::Ok) << refused.name;
        EXPECT_EQ(outcome.messages[0].icon, refused.icon) << refused.name;
    }
}

TEST(ProjectFileReadTest, WrongChecksumAsksAndNoRefuses)
{
    std::string bytes = SampleFile().WithChecksum();
    // Byte 30 lies inside "P-17", whose size takes bytes 24 to 27. So only the checksum disagrees,
    // while the layout stays readable.
    bytes[30] ^= 0x01;
    CProjectData project;
    // Answering No refuses the file without any further message.
    const ReadOutcome outcome = Read(bytes, project, {MessageAnswer::No});
    EXPECT_EQ(outcome.result, 0);
    ASSERT_EQ(outcome.messages.size(), 1u);
    EXPECT_EQ(outcome.messages[0].text, ChecksumQuestion);
    EXPECT_EQ(outcome.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(outcome.messages[0].icon, MessageIcon::Question);
}

TEST(ProjectFileReadTest, WrongChecksumAnsweredYesOpensTheFile)
{
    // Changing the checksum field itself, a text byte or the last byte is noticed.
    for (std::size_t changed : {std::size_t{20}, std::size_t{23}, std::size_t{28}, SampleFile().Size() - 1}) {
        std::string bytes = SampleFile().WithChecksum();
        // Flipping 0x40 leaves the layout intact: 20 and 23 are in the stored checksum, 28 is in
        // the first text, and the last byte is in the manual step.
        bytes[changed] ^= 0x40;
        CProjectData project;
        const ReadOutcome outcome = Read(bytes, project, {MessageAnswer::Yes});
        EXPECT_EQ(outcome.result, 1) << changed;
        ASSERT_EQ(outcome.messages.size(), 1u) << changed;
        EXPECT_EQ(outcome.messages[0].text, ChecksumQuestion) << changed;
        // After Yes the read goes on, and both positions arrive.
        EXPECT_EQ(project.GetCount(), 2u) << changed;
    }
}

TEST(ProjectFileReadTest, FileEndingAfterThePositionsOrTheRulesKeepsTheDefaults)
{
    CProjectData withoutTail;
    // A file that ends right after the positions keeps an empty rule set and the default step of
    // 10.
    ASSERT_EQ(Read(SampleFileUpToPositions().WithChecksum(), withoutTail).result, 1);
    EXPECT_TRUE(withoutTail.NumberingScheme.Rules.empty());
    EXPECT_EQ(withoutTail.NumberingScheme.ManualStep, 10);

    ProjectFileBytes withoutStep = SampleFileUpToPositions();
    // Here the rules are present but the step is missing, so the step still falls back to 10.
    withoutStep.Int(1).Rule(1, "#", 1, 1, ".");
    CProjectData project;
    ASSERT_EQ(Read(withoutStep.WithChecksum(), project).result, 1);
    EXPECT_EQ(project.NumberingScheme.Rules.size(), 1u);
    EXPECT_EQ(project.NumberingScheme.ManualStep, 10);
}

// Every cut of a valid file, with a checksum that fits the cut bytes, either ends at a point where the
// optional tail may end (fewer than four bytes left over are ignored) or is refused as damaged.
TEST(ProjectFileReadTest, TruncatedFilesAreRefusedUnlessTheyEndWhereTheTailMay)
{
    const std::string full = SampleFile().WithChecksum();
    const std::size_t endOfPositions = SampleFileUpToPositions().Size();
    ProjectFileBytes upToRules = SampleFileUpToPositions();
    upToRules.Int(2).Rule(0, "#", 1, 1, ".").Rule(2, "P###", 10, 10, "-");
    const std::size_t endOfRules = upToRules.Size();

    // Lengths run from the full 24-byte header up to one byte short of the whole file. Each cut
    // gets a matching checksum, so only its length decides the outcome.
    for (std::size_t length = 24; length < full.size(); ++length) {
        ProjectFileBytes cut;
        cut.Raw(std::string_view(full).substr(0, length));
        // For example, at endOfPositions + 3 only three bytes of the rule count exist, so the read
        // succeeds, while at endOfPositions + 4 the count is complete, its rules are missing, and
        // the file is refused.
        const bool mayEndHere = (length >= endOfPositions && length < endOfPositions + 4) ||
                                (length >= endOfRules && length < endOfRules + 4);
        CProjectData project;
        const ReadOutcome outcome = Read(cut.WithChecksum(), project);
        EXPECT_EQ(outcome.result, mayEndHere ? 1 : 0) << length;
        if (!mayEndHere) {
            ASSERT_EQ(outcome.messages.size(), 1u) << length;
            EXPECT_EQ(outcome.messages[0].text, DamagedText) << length;
        }
    }
}

TEST(ProjectFileReadTest, CountsAndSizesThatDoNotFitAreRefusedBeforeAllocating)
{
    // Each file below is valid up to one count or size, which is negative or larger than the bytes
    // left after it.
    const auto texts = [](ProjectFileBytes& file) -> ProjectFileBytes& {
        return file.Header().Texts("", "", "", "", "", "", "", "").Int(1);
    };
    std::vector<std::pair<const char*, ProjectFileBytes>> files;
    {
        ProjectFileBytes file;
        texts(file).Int(0x7FFFFFFF);
        files.emplace_back("huge position count", file);
    }
    {
        ProjectFileBytes file;
        texts(file).Int(-1);
        files.emplace_back("negative position count", file);
    }
    {
        ProjectFileBytes file;
        texts(file).Int(1).Int(0x7FFFFFFF).Raw("abc");
        files.emplace_back("huge blob size", file);
    }
    {
        ProjectFileBytes file;
        texts(file).Int(1).Int(-5).Raw("abcdef");
        files.emplace_back("negative blob size", file);
    }
    {
        ProjectFileBytes file;
        texts(file).Int(0).Int(0x7FFFFFFF).Int(0);
        files.emplace_back("huge rule count", file);
    }
    {
        ProjectFileBytes file;
        // Position count 0, rule count 1 and level 1 come first, then a format text that claims
        // 0x7FFFFFF0 bytes with only one present.
        texts(file).Int(0).Int(1).Int(1).Int(0x7FFFFFF0).Raw("#");
        files.emplace_back("huge text in a rule", file);
    }
    {
        ProjectFileBytes file;
        // Here the size of the very first project text is already damaged, right after the header.
        file.Header().Int(0x7FFFFFFF).Raw("x");
        files.emplace_back("huge project text", file);
    }
    {
        ProjectFileBytes file;
        file.Header().Int(-2).Raw("x");
        files.emplace_back("negative project text", file);
    }
    for (const auto& [name, file] : files) {
        CProjectData project;
        const ReadOutcome outcome = Read(file.WithChecksum(), project);
        EXPECT_EQ(outcome.result, 0) << name;
        ASSERT_EQ(outcome.messages.size(), 1u) << name;
        EXPECT_EQ(outcome.messages[0].text, DamagedText) << name;
    }
}

TEST(ProjectFileReadTest, DamagedCountAfterAcceptedChecksumErrorIsStillRefused)
{
    ProjectFileBytes file;
    // The file claims 0x40000000 positions with no bytes behind them. The stored checksum is then
    // spoiled at byte 20.
    file.Header().Texts("", "", "", "", "", "", "", "").Int(1).Int(0x40000000);
    std::string bytes = file.WithChecksum();
    bytes[20] ^= 0x01;
    CProjectData project;
    // Accepting the checksum error with Yes does not skip the count check, so a second message
    // follows and the read returns 0.
    const ReadOutcome outcome = Read(bytes, project, {MessageAnswer::Yes});
    EXPECT_EQ(outcome.result, 0);
    ASSERT_EQ(outcome.messages.size(), 2u);
    EXPECT_EQ(outcome.messages[0].text, ChecksumQuestion);
    EXPECT_EQ(outcome.messages[1].text, DamagedText);
}

} // namespace
