/*
 * Checks OpenHelpPdf against collected message texts in three cases: the handler opens the file,
 * the handler fails, or the file is missing. A lambda records every path the handler is asked to
 * open.
 */
#include "core/help/HelpDocument.h"

#include "platform/Messages.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

TEST(OpenHelpPdf, AMissingDocumentShowsNothingAndOneThatCannotOpenIsNamed)
{
    // The folder's name on disk is UTF-8, the message's text Windows-1252.
    const fs::path folder = fs::path(PLAVORA_TEST_BINARY_DIR) / "Gr\xC3\xB6\xC3\x9F" "e";
    fs::create_directories(folder);
    std::ofstream(folder / "Hilfe.pdf") << "%PDF-1.4\n";
    const std::string named = "Die Datei '" PLAVORA_TEST_BINARY_DIR "/Gr\xF6\xDF" "e/Hilfe.pdf' konnte nicht "
                              "ge\xF6" "ffnet werden.\nZum \xD6" "ffnen wird ein PDF-Betrachter ben\xF6tigt.";
    // Each case gives the document name inside the folder, the handler's answer, and the exact
    // message texts expected.
    const struct {
        const char* document;
        bool opens;
        std::vector<std::string> messages;
    } cases[] = {
        {"Hilfe.pdf", true, {}},
        {"Hilfe.pdf", false, {named}},
        {"Fehlt.pdf", false, {}},
    };
    for (const auto& c : cases) {
        platform::ScriptedMessages messages;
        std::vector<fs::path> asked;
        OpenHelpPdf(folder / c.document, [&](const fs::path& document) {
            asked.push_back(document);
            return c.opens;
        });
        EXPECT_EQ(messages.ShownTexts(), c.messages) << c.document << c.opens;
        // An existing file reaches the handler exactly once, whatever the handler answers. A
        // missing file never reaches it.
        EXPECT_EQ(asked, fs::exists(folder / c.document) ? std::vector{folder / c.document} : std::vector<fs::path>{})
            << c.document;
    }
}

} // namespace
