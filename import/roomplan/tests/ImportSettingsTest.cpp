/*
 * Tests reading the settings file into ImportSettings: complete files in both encodings, a missing
 * file, a header of another version, texts without the sections, elements out of order, and a
 * header with no settings. The fixture writes each text under the same file name in a temporary
 * folder. Scripted messages record every message shown and supply the answers to questions.
 */
#include "core/settings/tests/TempFolder.h"
#include "import/roomplan/ImportSettings.h"
#include "import/roomplan/tests/RoomPlanFiles.h"
#include "platform/Messages.h"

#include <gtest/gtest.h>

namespace {

using platform::MessageAnswer;

class ImportSettingsTest : public ::testing::Test {
protected:
    // Each call overwrites the same file, so one test can read several texts in turn into the same
    // settings.
    bool Read(const std::string& text)
    {
        folder.Write("ImportElektroplus.xml", text);
        return ReadImportSettings(folder / "ImportElektroplus.xml", settings);
    }

    // Checks a sample of values that stay at their defaults when reading fails or finds nothing:
    // one programme number, the first device, the lamp price and the lamp name.
    void ExpectUnread() const
    {
        EXPECT_EQ(0, settings.InsertProgramme);
        EXPECT_EQ(0, settings.Devices[0].DeviceId);
        EXPECT_EQ(0.0, settings.LampPrice);
        EXPECT_EQ("", settings.DeviceName(DeviceType::Lamp));
    }

    TempFolder folder;
    platform::ScriptedMessages messages;
    ImportSettings settings;
};

TEST_F(ImportSettingsTest, ReadsEveryElement)
{
    ASSERT_TRUE(Read(SettingsXml()));
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(11, settings.InsertProgramme);
    EXPECT_EQ(12, settings.FrameProgramme);
    // The expected id and variant key for each device type 1 to 4; types 0 and 5 have no device
    // entry.
    const std::pair<int, DeviceSetting> devices[] = {{1, {101, 0}}, {2, {201, 2}}, {3, {211, 0}}, {4, {221, 0}}};
    for (const auto& [type, device] : devices) {
        ASSERT_NE(nullptr, settings.DeviceOf(type));
        EXPECT_EQ(device.DeviceId, settings.DeviceOf(type)->DeviceId);
        EXPECT_EQ(device.VariantKey, settings.DeviceOf(type)->VariantKey);
    }
    EXPECT_EQ(nullptr, settings.DeviceOf(0));
    EXPECT_EQ(nullptr, settings.DeviceOf(5));
    EXPECT_EQ("Aus-/Wechselschalter", settings.DeviceName(1));
    EXPECT_EQ("Steckdose & Schutz", settings.DeviceName(2));
    EXPECT_EQ("Telefondose", settings.DeviceName(4));
    EXPECT_EQ("Leuchtenanschluss", settings.DeviceName(5));
    // Any type outside 1 to 5 gives the error text.
    for (const int type : {-1, 0, 6})
        EXPECT_EQ("### Fehler ###", settings.DeviceName(type));
    EXPECT_EQ(25.5, settings.LampPrice);
}

TEST_F(ImportSettingsTest, AUtf16FileReadsLikeItsAnsiForm)
{
    ASSERT_TRUE(Read(Utf16File(SettingsXml())));
    EXPECT_EQ(221, settings.DeviceOf(4)->DeviceId);
    EXPECT_EQ(25.5, settings.LampPrice);
}

TEST_F(ImportSettingsTest, AMissingFileIsReportedTwiceAndLeavesZeros)
{
    // The file was never written, so this gives one message from the file reader and a second one
    // naming the settings path.
    EXPECT_FALSE(ReadImportSettings(folder / "ImportElektroplus.xml", settings));
    ASSERT_EQ(2u, messages.Shown().size());
    EXPECT_EQ("Datei kann nicht ge\xF6" "ffnet werden!", messages.Shown()[0].text);
    EXPECT_EQ("Datei ..\\Progdata\\ImportElektroplus.xml konnte nicht ge\xF6" "ffnet werden!",
              messages.Shown()[1].text);
    ExpectUnread();
}

TEST_F(ImportSettingsTest, AnotherProgramOrVersionIsReadOnlyOnYes)
{
    // Only the version differs here (2.0 against 1.0), so the user is asked.
    const std::string xml = SettingsXml("program=\"Plavora\" fvmajor=\"2\" fvminor=\"0\"");
    // No leaves the settings unread; Yes, below, reads them despite the mismatch.
    messages.QueueAnswer(MessageAnswer::No);
    EXPECT_FALSE(Read(xml));
    ExpectUnread();
    ASSERT_EQ(1u, messages.Shown().size());
    EXPECT_EQ("Die Datei mit den Einstellungen entspricht nicht den Vorgaben!\n\n"
              "Soll:\nProgramm:Plavora Version:1.0\n\n"
              "In der zu lesenden Datei stehen folgende Informationen:\n"
              "Programm:Plavora Version:2.0\n\n"
              "Es k\xF6nnen Fehler auftreten!\nTrotzdem importieren?",
              messages.Shown()[0].text);
    EXPECT_EQ(platform::MessageButtons::YesNo, messages.Shown()[0].buttons);

    messages.QueueAnswer(MessageAnswer::Yes);
    EXPECT_TRUE(Read(xml));
    EXPECT_EQ(11, settings.InsertProgramme);

    messages.Clear();
    // A program name that differs only in case, with the expected version, passes without a
    // question.
    EXPECT_TRUE(Read(SettingsXml("program=\"PLAVORA\" fvmajor=\"1\" fvminor=\"0\"")));
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(ImportSettingsTest, TextsWithoutTheSectionsAreRefused)
{
    // Without a content root the first message names Content. With content but no header, the
    // second names Header.
    EXPECT_FALSE(Read("<settings/>"));
    EXPECT_FALSE(Read("<content><settings/></content>"));
    ASSERT_EQ(2u, messages.Shown().size());
    EXPECT_EQ("Kein Abschnitt 'Content' in XML-Datei", messages.Shown()[0].text);
    EXPECT_EQ("Kein Abschnitt 'Header' in XML-Datei", messages.Shown()[1].text);
    ExpectUnread();
}

// Missing elements keep their values; one out of order is passed by the search for the next ones. Numbers
// are read from their leading digits.
TEST_F(ImportSettingsTest, ElementsAreFoundInTheirOrder)
{
    // The insert programme element is missing, so it stays 0, and the frame value "12abc" reads as
    // 12. The antenna element stands before the switch: the search finds the switch and passes the
    // antenna, which leaves type 3 at id 0 with an empty name. "+101" reads as 101, "x" as 0 and
    // "7.25 EUR" as 7.25.
    ASSERT_TRUE(Read("<content><header program=\"Plavora\" fvmajor=\"1\" fvminor=\"0\"/><settings>"
                     "<colourframe value=\"12abc\"/>"
                     "<device_antenna name=\"zu fr\xFCh\" k=\"211\" e=\"0\"/>"
                     "<device_switch name=\"Schalter\" k=\"+101\" e=\"x\"/>"
                     "<device_lamp name=\"Leuchte\" p=\"7.25 EUR\"/>"
                     "</settings></content>"));
    EXPECT_EQ(0, settings.InsertProgramme);
    EXPECT_EQ(12, settings.FrameProgramme);
    EXPECT_EQ(101, settings.DeviceOf(1)->DeviceId);
    EXPECT_EQ(0, settings.DeviceOf(1)->VariantKey);
    EXPECT_EQ("Schalter", settings.DeviceName(1));
    EXPECT_EQ(0, settings.DeviceOf(3)->DeviceId);
    EXPECT_EQ("", settings.DeviceName(3));
    EXPECT_EQ("Leuchte", settings.DeviceName(5));
    EXPECT_EQ(7.25, settings.LampPrice);
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(ImportSettingsTest, WithoutSettingsEverythingStaysZero)
{
    // A header alone counts as success, although nothing is read.
    EXPECT_TRUE(Read("<content><header program=\"Plavora\" fvmajor=\"1\" fvminor=\"0\"/></content>"));
    ExpectUnread();
}

} // namespace
