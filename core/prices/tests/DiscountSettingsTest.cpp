/*
 * Checks CDiscountSettings against real files in a temporary folder. Each test writes the INI and
 * XML files it needs, reads or writes them through the class, and compares the fields or the file
 * text. The fixture's messages records every message shown and answers questions from queued
 * answers. Tests can therefore assert both what was reported and how a refusal or acceptance
 * changes the result. Parameterized tables, named after their cases, cover the GENERAL keys and
 * initfactors.ini.
 */
#include "core/prices/DiscountSettings.h"

#include "core/settings/tests/TempFolder.h"
#include "platform/Messages.h"

#include <gtest/gtest.h>

namespace {

using platform::MessageAnswer;

// A header accepted without any question, so tests built on it expect no message.
constexpr const char* kGeneral = "[GENERAL]\r\nID=Discounts280404\r\nVersion=1\r\n";
// Its ID differs from the expected one only in case and is still accepted. Every factor and basis
// differs from the built-in defaults, so a test can tell which set was taken.
constexpr const char* kInitFactors = "[GENERAL]\r\nID=InitFactors\r\nVersion=1\r\nEKBasis=3\r\nVK1Basis=1\r\n"
                                     "VK2Basis=1\r\nVK3Basis=1\r\nEKFaktor=0.55\r\nVK1Faktor=1.1\r\n"
                                     "VK2Faktor=1.2\r\nVK3Faktor=1.25\r\n";

std::string DiscountSection(int index, const std::string& producer, const std::string& group)
{
    // Every section gets the same factors. VK2Basis is 1 while the other bases are 2, so a
    // mixed-up basis shows.
    return "[DISCOUNT" + std::to_string(index) + "]\r\nProducer=" + producer + "\r\nDiscountGroup=" + group +
           "\r\nEK=0.600000\r\nVK1=1.300000\r\nVK2=1.400000\r\nVK3=1.500000\r\nEKBasis=1\r\nVK1Basis=2\r\n"
           "VK2Basis=1\r\nVK3Basis=2\r\n";
}

// UTF-16LE with byte-order mark of a text whose characters are all Latin-1.
std::string Utf16Le(const std::string& latin1)
{
    // The byte-order mark FF FE makes ReadFileAsText take the UTF-16LE path; each character is
    // then followed by a zero byte.
    std::string bytes = "\xFF\xFE";
    for (char c : latin1) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

// Compares the factors and bases only, leaving the names to the caller.
void ExpectFactors(const DiscountEntry& entry, int ekBasis, double ek, double vk1, int vk1Basis, double vk2,
                   int vk2Basis, double vk3, int vk3Basis)
{
    EXPECT_EQ(ekBasis, entry.EKBasis);
    EXPECT_DOUBLE_EQ(ek, entry.EK);
    EXPECT_DOUBLE_EQ(vk1, entry.VK1);
    EXPECT_EQ(vk1Basis, entry.VK1Basis);
    EXPECT_DOUBLE_EQ(vk2, entry.VK2);
    EXPECT_EQ(vk2Basis, entry.VK2Basis);
    EXPECT_DOUBLE_EQ(vk3, entry.VK3);
    EXPECT_EQ(vk3Basis, entry.VK3Basis);
}

void ExpectBuiltInDefaults(const DiscountEntry& entry)
{
    ExpectFactors(entry, 1, 1.0, 1.3, 2, 1.4, 2, 1.5, 2);
    EXPECT_EQ("", entry.Producer);
    EXPECT_EQ("", entry.DiscountGroup);
}

class DiscountSettingsTest : public ::testing::Test {
protected:
    // Every read through the fixture sets the location first, always naming the file
    // Discounts.ini.
    int Read()
    {
        settings.SetLocation(folder.Path(), "Discounts.ini");
        return settings.ReadDiscounts();
    }

    TempFolder folder;
    // Records each message shown and answers questions in the order given to QueueAnswer.
    platform::ScriptedMessages messages;
    CDiscountSettings settings;
};

TEST_F(DiscountSettingsTest, MissingFileStillSetsDefaultFactors)
{
    // The missing file is reported once with its full path. ReadInitFactors still runs and, with
    // no initfactors.ini present, sets the built-in defaults.
    EXPECT_EQ(0, Read());
    ASSERT_EQ(1u, messages.Shown().size());
    EXPECT_EQ("Fehler: Datei: '" + (folder / "Discounts.ini").string() + "' kann nicht ge\xF6" "ffnet werden!",
              messages.Shown()[0].text);
    EXPECT_EQ(0.0, settings.Tax);
    EXPECT_TRUE(settings.Entries.empty());
    ExpectBuiltInDefaults(settings.DefaultEntry);
}

TEST_F(DiscountSettingsTest, RefusedFileTakesInitFactors)
{
    folder.Write("Discounts.ini", "[GENERAL]\r\nID=Discounts280404\r\nVersion=2\r\nTax=19\r\nNrOfDiscounts=1\r\n" +
                                      DiscountSection(0, "Havek", "A"));
    folder.Write("initfactors.ini", kInitFactors);
    // Version 2 raises one Yes/No question, and answering No refuses the file. Neither Tax nor the
    // one section is read, while initfactors.ini still fills DefaultEntry.
    messages.QueueAnswer(MessageAnswer::No);
    EXPECT_EQ(0, Read());
    ASSERT_EQ(1u, messages.Shown().size());
    EXPECT_EQ(platform::MessageButtons::YesNo, messages.Shown()[0].buttons);
    EXPECT_EQ(0.0, settings.Tax);
    EXPECT_TRUE(settings.Entries.empty());
    ExpectFactors(settings.DefaultEntry, 3, 0.55, 1.1, 1, 1.2, 1, 1.25, 1);
}

TEST_F(DiscountSettingsTest, WrongIdReadWhenAccepted)
{
    folder.Write("Discounts.ini", "[GENERAL]\r\nID=Base280404\r\nVersion=1\r\nTax=19\r\n");
    // A wrong ID is accepted after Yes, and the GENERAL keys are then read.
    messages.QueueAnswer(MessageAnswer::Yes);
    EXPECT_EQ(1, Read());
    EXPECT_EQ(19.0, settings.Tax);
}

TEST_F(DiscountSettingsTest, ReadsGeneralKeysAndEntries)
{
    // Byte 0x80 in Currency passes through unchanged. DISCOUNT1 has EK=abc and no other factors,
    // so all its values read as 0 rather than as default factors.
    folder.Write("Discounts.ini", std::string(kGeneral) +
                                      "Tax=19.5\r\nCurrency=\x80\r\nNotEUR=1\r\nEURfactor=1.95583\r\n"
                                      "NrOfDiscounts=2\r\n\r\n" +
                                      DiscountSection(0, "M\xFCrtel", "A") +
                                      "[DISCOUNT1]\r\nProducer=Havek\r\nDiscountGroup=B 1\r\nEK=abc\r\n");
    EXPECT_EQ(1, Read());
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_DOUBLE_EQ(19.5, settings.Tax);
    EXPECT_EQ("\x80", settings.Currency);
    EXPECT_EQ(1, settings.NotEUR);
    EXPECT_DOUBLE_EQ(1.95583, settings.EURfactor);
    ASSERT_EQ(2u, settings.Entries.size());
    EXPECT_EQ("M\xFCrtel", settings.Entries[0].Producer);
    EXPECT_EQ("A", settings.Entries[0].DiscountGroup);
    ExpectFactors(settings.Entries[0], 1, 0.6, 1.3, 2, 1.4, 1, 1.5, 2);
    EXPECT_EQ("Havek", settings.Entries[1].Producer);
    EXPECT_EQ("B 1", settings.Entries[1].DiscountGroup);
    ExpectFactors(settings.Entries[1], 0, 0.0, 0.0, 0, 0.0, 0, 0.0, 0);
    // No initfactors.ini is in the folder, so DefaultEntry takes the built-in defaults.
    ExpectBuiltInDefaults(settings.DefaultEntry);
}

struct GeneralCase {
    const char* name;
    const char* lines;
    double tax;
    int notEur;
    double eurFactor;
};

const GeneralCase kGeneralCases[] = {
    {"Absent", "", 16.0, 0, 1.0},
    {"NotEurTwoIsOff", "NotEUR=2\r\n", 16.0, 0, 1.0},
    {"NotEurOne", "NotEUR=1\r\n", 16.0, 1, 1.0},
    {"CommaEndsNumber", "Tax=19,6\r\nEURfactor=2,5\r\n", 19.0, 0, 2.0},
    {"TextIsZero", "Tax=MwSt\r\n", 0.0, 0, 1.0},
};

class DiscountSettingsGeneral : public DiscountSettingsTest, public ::testing::WithParamInterface<GeneralCase> {};

TEST_P(DiscountSettingsGeneral, TaxAndConversion)
{
    const GeneralCase& c = GetParam();
    folder.Write("Discounts.ini", std::string(kGeneral) + c.lines);
    // ASSERT stops the case if the file was not read, because the checks below would then compare
    // untouched values.
    ASSERT_EQ(1, Read());
    EXPECT_DOUBLE_EQ(c.tax, settings.Tax);
    EXPECT_EQ(c.notEur, settings.NotEUR);
    EXPECT_DOUBLE_EQ(c.eurFactor, settings.EURfactor);
}

INSTANTIATE_TEST_SUITE_P(Table, DiscountSettingsGeneral, ::testing::ValuesIn(kGeneralCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DiscountSettingsTest, HugeCountReadsTheSectionsThereAreAcrossGaps)
{
    // With the largest int as the count, only the sections present are read; in sorted order 0, 1,
    // 3 give A, B, D. The lowercase [discount1] counts as section 1, and its keys are the ones
    // read rather than those of the later [DISCOUNT1]. [DISCOUNT02] and [DISCOUNT-4] give no
    // entry.
    folder.Write("Discounts.ini", std::string(kGeneral) + "NrOfDiscounts=2147483647\r\n" +
                                      DiscountSection(3, "Havek", "D") + DiscountSection(0, "Havek", "A") +
                                      "[discount1]\r\nProducer=Havek\r\nDiscountGroup=B\r\n" +
                                      DiscountSection(1, "Havek", "second B") + "[DISCOUNT02]\r\n[DISCOUNT-4]\r\n");
    EXPECT_EQ(1, Read());
    ASSERT_EQ(3u, settings.Entries.size());
    EXPECT_EQ("A", settings.Entries[0].DiscountGroup);
    EXPECT_EQ("B", settings.Entries[1].DiscountGroup);
    EXPECT_EQ("D", settings.Entries[2].DiscountGroup);
}

TEST_F(DiscountSettingsTest, GapKeepsEveryEntryThroughAReadAndAWrite)
{
    // Sections 0 and 2 are read as entries 0 and 1. Writing renumbers them, so C moves to
    // DISCOUNT1 and the added entry overwrites the old DISCOUNT2 section.
    folder.Write("Discounts.ini", std::string(kGeneral) + "NrOfDiscounts=3\r\n" + DiscountSection(0, "Havek", "A") +
                                      DiscountSection(2, "Havek", "C"));
    ASSERT_EQ(1, Read());
    ASSERT_EQ(2u, settings.Entries.size());
    // The factor is written as "%f" printed it: the value held, 0.12345649..., rounded to six decimals.
    settings.Entries.push_back({"FreiePosition", "0", 1, 0.1234565, 1.3, 2, 1.4, 2, 1.5, 2});
    ASSERT_EQ(1, settings.WriteDiscounts());
    EXPECT_NE(std::string::npos, folder.Read("Discounts.ini").find("[DISCOUNT2]\r\nProducer=FreiePosition\r\n"
                                                                   "DiscountGroup=0\r\nEK=0.123456\r\n"));

    CDiscountSettings reread;
    reread.SetLocation(folder.Path(), "Discounts.ini");
    ASSERT_EQ(1, reread.ReadDiscounts());
    // All three entries survive the round trip, C with its factors intact.
    ASSERT_EQ(3u, reread.Entries.size());
    EXPECT_EQ("A", reread.Entries[0].DiscountGroup);
    EXPECT_EQ("C", reread.Entries[1].DiscountGroup);
    ExpectFactors(reread.Entries[1], 1, 0.6, 1.3, 2, 1.4, 1, 1.5, 2);
    EXPECT_EQ("FreiePosition", reread.Entries[2].Producer);
}

TEST_F(DiscountSettingsTest, SectionsBeyondTheCountAreIgnored)
{
    // NrOfDiscounts=1 leaves DISCOUNT1 unread although it is present.
    folder.Write("Discounts.ini", std::string(kGeneral) + "NrOfDiscounts=1\r\n" + DiscountSection(0, "Havek", "A") +
                                      DiscountSection(1, "Havek", "B"));
    EXPECT_EQ(1, Read());
    EXPECT_EQ(1u, settings.Entries.size());
}

TEST_F(DiscountSettingsTest, ChainedRenamesFromUtf16XmlAreWrittenBack)
{
    // The chain runs as follows. The first change, with the producer in other case, turns a into
    // B, and the second, again in other case, turns B into C&D. The Havek entry keeps A because
    // its producer differs, and X stays because only change elements are renames.
    const std::string discounts = std::string(kGeneral) + "NrOfDiscounts=3\r\n" + DiscountSection(0, "M\xFCrtel", "a") +
                                  DiscountSection(1, "Havek", "A") + DiscountSection(2, "M\xFCrtel", "X");
    folder.Write("Discounts.ini", discounts);
    folder.Write("ChangePricegroups.xml",
                 Utf16Le("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n<content>\r\n"
                         "  <change producer=\"M\xDCRTEL\" old=\"A\" new=\"B\"/>\r\n"
                         "  <other producer=\"M\xFCrtel\" old=\"X\" new=\"Y\"/>\r\n"
                         "  <change producer=\"m\xFCrtel\" old=\"b\" new=\"C&amp;D\"/>\r\n"
                         "</content>\r\n"));

    EXPECT_EQ(1, Read());
    EXPECT_TRUE(messages.Shown().empty());
    // Two changes are read, since the other element is skipped; &amp; comes back as &.
    ASSERT_EQ(2u, settings.Changes.size());
    EXPECT_EQ("M\xDCRTEL", settings.Changes[0].Producer);
    EXPECT_EQ("C&D", settings.Changes[1].New);
    ASSERT_EQ(3u, settings.Entries.size());
    EXPECT_EQ("C&D", settings.Entries[0].DiscountGroup);
    EXPECT_EQ("A", settings.Entries[1].DiscountGroup);
    EXPECT_EQ("X", settings.Entries[2].DiscountGroup);

    // The write-back changes only the renamed DiscountGroup line; every other byte of the file
    // stays as written.
    std::string expected = discounts;
    const std::string oldLines = "Producer=M\xFCrtel\r\nDiscountGroup=a\r\n";
    expected.replace(expected.find(oldLines), oldLines.size(), "Producer=M\xFCrtel\r\nDiscountGroup=C&D\r\n");
    EXPECT_EQ(expected, folder.Read("Discounts.ini"));
}

TEST_F(DiscountSettingsTest, XmlWithoutContentIsReportedAndNothingRenamed)
{
    folder.Write("Discounts.ini", std::string(kGeneral) + "NrOfDiscounts=1\r\n" + DiscountSection(0, "Havek", "A"));
    // A capitalised root, an unclosed root and plain text are each reported once. Read still
    // returns 1 because Discounts.ini itself is readable, and A is not renamed.
    for (const char* xml : {"<Content><change producer=\"Havek\" old=\"A\" new=\"B\"/></Content>",
                            "<content><change producer=\"Havek\" old=\"A\" new=\"B\"/>", "no xml"}) {
        folder.Write("ChangePricegroups.xml", xml);
        // Cleared for each case, so each case counts only its own message.
        messages.Clear();
        EXPECT_EQ(1, Read());
        ASSERT_EQ(1u, messages.Shown().size()) << xml;
        EXPECT_EQ("Kein Abschnitt 'Content' in XML-Datei", messages.Shown()[0].text);
        EXPECT_TRUE(settings.Changes.empty());
        EXPECT_EQ("A", settings.Entries[0].DiscountGroup);
    }
}

TEST_F(DiscountSettingsTest, ChangeWithoutAttributesGivesEmptyTexts)
{
    // The first change lacks old and new, which read as empty. In the second, the single-quoted
    // old is read while the unquoted new=y gives an empty text.
    folder.Write("ChangePricegroups.xml", "<content><change producer=\"Havek\"/><change old='x' new=y/></content>");
    // ReadChangePricegroups is called on its own, with no Discounts.ini present.
    settings.SetLocation(folder.Path(), "Discounts.ini");
    EXPECT_EQ(1, settings.ReadChangePricegroups());
    ASSERT_EQ(2u, settings.Changes.size());
    EXPECT_EQ("Havek", settings.Changes[0].Producer);
    EXPECT_EQ("", settings.Changes[0].Old);
    EXPECT_EQ("", settings.Changes[1].Producer);
    EXPECT_EQ("x", settings.Changes[1].Old);
    EXPECT_EQ("", settings.Changes[1].New);
}

TEST_F(DiscountSettingsTest, MissingXmlIsSilent)
{
    settings.SetLocation(folder.Path(), "Discounts.ini");
    // A stale rename, placed to show that a missing file still clears Changes.
    settings.Changes.push_back({"a", "b", "c"});
    EXPECT_EQ(0, settings.ReadChangePricegroups());
    EXPECT_TRUE(settings.Changes.empty());
    EXPECT_TRUE(messages.Shown().empty());
}

struct InitFactorsCase {
    const char* name;
    const char* content; // nullptr: no file
    int result;
    DiscountEntry expected;
};

DiscountEntry Factors(int ekBasis, double ek, double vk1, int vk1Basis, double vk2, int vk2Basis, double vk3,
                      int vk3Basis)
{
    // Names are left empty, as they always are in DefaultEntry.
    return {"", "", ekBasis, ek, vk1, vk1Basis, vk2, vk2Basis, vk3, vk3Basis};
}

const InitFactorsCase kInitFactorsCases[] = {
    {"Missing", nullptr, 0, Factors(1, 1.0, 1.3, 2, 1.4, 2, 1.5, 2)},
    {"Read", kInitFactors, 1, Factors(3, 0.55, 1.1, 1, 1.2, 1, 1.25, 1)},
    {"KeysAbsent", "[GENERAL]\r\nID=initfactors\r\nVersion=1\r\n", 1, Factors(1, 1.0, 1.3, 2, 1.4, 2, 1.5, 2)},
    {"WrongId", "[GENERAL]\r\nID=initfactor\r\nVersion=1\r\nEKFaktor=0.5\r\n", 0,
     Factors(1, 1.0, 1.3, 2, 1.4, 2, 1.5, 2)},
    {"Version2", "[GENERAL]\r\nID=initfactors\r\nVersion=2\r\nEKFaktor=0.5\r\n", 0,
     Factors(1, 1.0, 1.3, 2, 1.4, 2, 1.5, 2)},
};

class InitFactors : public DiscountSettingsTest, public ::testing::WithParamInterface<InitFactorsCase> {};

TEST_P(InitFactors, DefaultEntryWithoutMessages)
{
    const InitFactorsCase& c = GetParam();
    if (c.content)
        folder.Write("initfactors.ini", c.content);
    settings.SetLocation(folder.Path(), "Discounts.ini");
    // A stale name that every case must clear, because DefaultEntry is replaced whole.
    settings.DefaultEntry.Producer = "stale";
    EXPECT_EQ(c.result, settings.ReadInitFactors());
    EXPECT_TRUE(messages.Shown().empty());
    const DiscountEntry& e = c.expected;
    ExpectFactors(settings.DefaultEntry, e.EKBasis, e.EK, e.VK1, e.VK1Basis, e.VK2, e.VK2Basis, e.VK3, e.VK3Basis);
    EXPECT_EQ("", settings.DefaultEntry.Producer);
}

INSTANTIATE_TEST_SUITE_P(Table, InitFactors, ::testing::ValuesIn(kInitFactorsCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DiscountSettingsTest, WritesEveryKeyInOrder)
{
    settings.SetLocation(folder.Path(), "Discounts.ini");
    settings.Tax = 19.0;
    settings.Currency = "\x80";
    // NotEUR=2 is written as 0, and each double is written with six decimals as %f prints it.
    settings.NotEUR = 2;
    settings.EURfactor = 1.95583;
    settings.Entries.push_back({"M\xFCrtel", "A", 1, 0.6, 1.3, 2, 1.4, 1, 1.5, 2});
    EXPECT_EQ(1, settings.WriteDiscounts());
    EXPECT_TRUE(messages.Shown().empty());
    // The whole file is compared, so the key order and the blank line between sections are pinned
    // down.
    EXPECT_EQ("[GENERAL]\r\nID=Discounts280404\r\nVersion=1\r\nTax=19.000000\r\nCurrency=\x80\r\nNotEUR=0\r\n"
              "EURfactor=1.955830\r\nNrOfDiscounts=1\r\n\r\n"
              "[DISCOUNT0]\r\nProducer=M\xFCrtel\r\nDiscountGroup=A\r\nEK=0.600000\r\nVK1=1.300000\r\n"
              "VK2=1.400000\r\nVK3=1.500000\r\nEKBasis=1\r\nVK1Basis=2\r\nVK2Basis=1\r\nVK3Basis=2\r\n",
              folder.Read("Discounts.ini"));
}

TEST_F(DiscountSettingsTest, WriteKeepsSectionsBeyondTheNewCount)
{
    // Two entries are read, then the first is erased. WriteDiscounts puts B into DISCOUNT0 and
    // sets the count to 1, leaving the old DISCOUNT1 in the file. The reread takes only DISCOUNT0,
    // so it finds one entry, B.
    folder.Write("Discounts.ini", std::string(kGeneral) + "NrOfDiscounts=2\r\n" + DiscountSection(0, "Havek", "A") +
                                      DiscountSection(1, "Havek", "B"));
    ASSERT_EQ(1, Read());
    settings.Entries.erase(settings.Entries.begin());
    ASSERT_EQ(1, settings.WriteDiscounts());
    const std::string written = folder.Read("Discounts.ini");
    EXPECT_NE(std::string::npos, written.find("NrOfDiscounts=1\r\n"));
    EXPECT_NE(std::string::npos, written.find("[DISCOUNT1]\r\nProducer=Havek\r\nDiscountGroup=B\r\n"));

    CDiscountSettings reread;
    reread.SetLocation(folder.Path(), "Discounts.ini");
    ASSERT_EQ(1, reread.ReadDiscounts());
    ASSERT_EQ(1u, reread.Entries.size());
    EXPECT_EQ("B", reread.Entries[0].DiscountGroup);
}

TEST_F(DiscountSettingsTest, FailedWriteIsReported)
{
    // The folder Missing does not exist, so saving fails and is reported once.
    settings.SetLocation(folder / "Missing", "Discounts.ini");
    EXPECT_EQ(0, settings.WriteDiscounts());
    ASSERT_EQ(1u, messages.Shown().size());
    EXPECT_NE(std::string::npos, messages.Shown()[0].text.find("kann nicht gespeichert werden!"));
}

TEST(FindDiscountEntry, FirstMatchIgnoringCase)
{
    CDiscountSettings settings;
    // The second and third entries differ only in case, so only the first of them can ever match.
    settings.Entries.push_back({"Havek", "A", 1, 0.5, 1.3, 2, 1.4, 2, 1.5, 2});
    settings.Entries.push_back({"M\xDCrtel", "b", 1, 0.6, 1.3, 2, 1.4, 2, 1.5, 2});
    settings.Entries.push_back({"m\xFCrtel", "B", 1, 0.7, 1.3, 2, 1.4, 2, 1.5, 2});

    DiscountEntry found;
    // The group comes first, then the producer, and both ignore case. Entry two, with EK 0.6, is
    // found, not entry three.
    EXPECT_EQ(1, settings.FindDiscountEntry("B", "M\xFCRTEL", found));
    EXPECT_EQ("M\xDCrtel", found.Producer);
    EXPECT_DOUBLE_EQ(0.6, found.EK);

    // Marks found so the misses below can show that it stays untouched.
    found.EK = 9.0;
    EXPECT_EQ(0, settings.FindDiscountEntry("A", "M\xFCrtel", found));
    // The arguments are swapped: Havek is not a group, so there is no match.
    EXPECT_EQ(0, settings.FindDiscountEntry("Havek", "A", found));
    EXPECT_DOUBLE_EQ(9.0, found.EK);
}

} // namespace
