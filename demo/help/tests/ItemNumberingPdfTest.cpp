/*
 * Checks the generated item-numbering help PDF against the numbering code. The PDF's text is
 * extracted with pdftotext and its white space collapsed. The tests then search it for phrases,
 * and for example rows built from what CNumberingScheme and COutlineCounter actually produce, so
 * an example in the help fails the test once it no longer matches the program. Each test's fixture
 * reads the text again on construction.
 */
#include "core/numbering/NumberingScheme.h"
#include "core/numbering/OutlineCounter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// The help's text as pdftotext reads it, every run of white space one blank.
std::string HelpText()
{
    const std::filesystem::path pdf = std::filesystem::path(PLAVORA_PROGRAM_DIR) / "ItemNumbering.pdf";
    std::string text;
    // -layout keeps a table row's cells on one line, in order, and "-" sends the text to the pipe.
    // If pdftotext cannot run, the text stays empty and every search fails.
    if (FILE* pipe = ::popen(("pdftotext -enc UTF-8 -layout '" + pdf.string() + "' -").c_str(), "r")) {
        char buffer[4096];
        while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe))
            text.append(buffer, read);
        ::pclose(pipe);
    }
    std::string words;
    // Any run of blanks, line breaks, tabs or form feeds becomes one blank, so phrases broken
    // across lines or pages still match. Leading white space is dropped.
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f';
        if (!blank)
            words += c;
        else if (!words.empty() && words.back() != ' ')
            words += ' ';
    }
    return words;
}

class ItemNumberingPdf : public ::testing::Test {
protected:
    // A level-0 rule applies to all levels, which matches the help's new-project example "Regel
    // 0;#;1;1;.".
    ItemNumberingPdf() { newProject.Rules[0] = {"#", 1, 1, "."}; }

    const std::string text = HelpText();
    CNumberingScheme newProject;
};

TEST_F(ItemNumberingPdf, ExplainsTheFieldsOfARuleLine)
{
    for (const char* words : {"Positionsnummerierung", "Gliederungsstufe;Darstellung;Startwert;Schrittwert;Trennzeichen",
                              "Die Stufe 0 gilt für alle Stufen", "mit führenden Nullen", "Startwert Die erste Nummer",
                              "Schrittwert Der Abstand", "Trennzeichen Steht vor der Nummer", "m17",
                              "Schrittwert bei Eingabe einer vollständigen Positionsnummer"})
        EXPECT_NE(std::string::npos, text.find(words)) << words;
}

// Every example of the help is what the numbering makes of it.
TEST_F(ItemNumberingPdf, FormatExamplesAreWhatTheNumberingShows)
{
    struct Example {
        std::string format;
        std::uint32_t number;
    };
    for (const Example& example : {Example{"##", 7}, {"#", 12}, {"Pos. ###", 5}, {"#.#", 3}, {"P###", 10}}) {
        CNumberingScheme scheme;
        // Rules[1] is level 1, and FormatNumber(1, …) formats at that level. The expected row is
        // format, number and result, separated by single blanks.
        scheme.Rules[1] = {example.format, 1, 1, "."};
        const std::string row = example.format + " " + std::to_string(example.number) + " " +
                                scheme.FormatNumber(1, example.number);
        EXPECT_NE(std::string::npos, text.find(row)) << row;
    }

    CNumberingScheme tens;
    // Start 10 and step 10 make three NextNumber calls yield P010, P020 and P030.
    tens.Rules[0] = {"P###", 10, 10, "."};
    COutlineCounter counter(tens);
    std::string numbers;
    for (int i = 0; i < 3; ++i) {
        std::string number;
        counter.NextNumber(number);
        numbers += (i ? ", " : "") + number;
    }
    EXPECT_EQ("P010, P020, P030", numbers);
    EXPECT_NE(std::string::npos, text.find("heißen die Positionen einer Stufe " + numbers));
}

TEST_F(ItemNumberingPdf, TheNewProjectExampleIsHowANewProjectCounts)
{
    EXPECT_NE(std::string::npos, text.find("Regel 0;#;1;1;. für alle Stufen"));
    enum class Kind { Position, Title, TitleSum };
    const std::pair<const char*, Kind> walk[] = {{"Position A", Kind::Position}, {"Titel T", Kind::Title},
                                                 {"Position B", Kind::Position}, {"Position C", Kind::Position},
                                                 {"Titelsumme S", Kind::TitleSum}, {"Position D", Kind::Position}};
    // A title takes a number and then opens a level, so the following positions are numbered
    // inside it. A title sum closes that level without taking a number, so position D continues
    // the outer count.
    COutlineCounter counter(newProject);
    for (const auto& [name, kind] : walk) {
        std::string number = "keine"; // a title sum takes no number of its own
        if (kind == Kind::TitleSum)
            counter.CloseLevel();
        else
            counter.NextNumber(number);
        if (kind == Kind::Title)
            counter.OpenLevel();
        const std::string row = std::string(name) + " " + number;
        EXPECT_NE(std::string::npos, text.find(row)) << row;
    }
}

} // namespace
