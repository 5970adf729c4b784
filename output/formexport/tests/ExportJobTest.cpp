/*
 * Checks that writing an export file replaces an existing file and reports success, and that a
 * failed write reports the error with the path.
 */
#include "output/formexport/ExportJob.h"

#include "platform/Messages.h"
#include "platform/tests/TestFiles.h"

#include <gtest/gtest.h>

namespace {

TEST(WriteExportFile, SaysSuccessOnlyForAFileWrittenWhole)
{
    TempFolder folder;
    platform::ScriptedMessages messages;
    WriteTestFile(folder / "alt.d81", "alter Inhalt");

    // The existing file's old content is replaced completely by the new bytes.
    EXPECT_TRUE(WriteExportFile(folder / "alt.d81", "neu\r\n"));
    EXPECT_EQ("neu\r\n", ReadTestFile(folder / "alt.d81"));
    ASSERT_EQ(1u, messages.Shown().size());
    EXPECT_EQ("Export erfolgreich durchgef\xfchrt.", messages.Shown()[0].text);

    const auto missing = folder / "fehlt" / "export.txt";
    // A folder that does not exist makes the write fail; the second message is the error, and it
    // names the full path.
    EXPECT_FALSE(WriteExportFile(missing, "neu\r\n"));
    ASSERT_EQ(2u, messages.Shown().size());
    EXPECT_EQ("Fehler: Datei: '" + missing.string() + "' kann nicht gespeichert werden!", messages.Shown()[1].text);
    EXPECT_EQ(platform::MessageIcon::Error, messages.Shown()[1].icon);
}

} // namespace
