/*
 * Tests the language module beside a plug-in. Its path swaps the plug-in's extension for .lng, and
 * its [Strings] section overrides entries of the string table. In this module key 8000 sets the
 * colour scheme's background. A missing or empty path reports failure and leaves both unchanged.
 */
#include "plugins/common/PlugInResources.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(PlugInResources, LanguageModuleLiesBesideThePlugIn)
{
    EXPECT_EQ(LanguageModulePath("/opt/prog/PlugIns/Kapstan.so"), "/opt/prog/PlugIns/Kapstan.lng");
}

TEST(PlugInResources, LanguageModuleGivesTextsAndColours)
{
    const std::filesystem::path folder = std::filesystem::path(PLAVORA_TEST_BINARY_DIR) / "lng";
    std::filesystem::create_directories(folder);
    {
        std::ofstream file(folder / "Falbor.lng", std::ios::binary);
        // CRLF line ends and a hex colour value are read, with 0x0000FF giving a background of
        // 0xFF.
        file << "[Strings]\r\n4001=FreeItem\r\n8000=0x0000FF\r\n";
    }
    platform::StringTable strings{{4001, "FreiePosition"}};
    CColorScheme scheme;
    EXPECT_TRUE(LoadLanguageModule(folder / "Falbor.so", strings, scheme));
    EXPECT_EQ(strings.Get(4001), "FreeItem");
    EXPECT_TRUE(scheme.HasBackground);
    EXPECT_EQ(scheme.Background, 0xFFu);
}

TEST(PlugInResources, WithoutLanguageModuleNothingChanges)
{
    platform::StringTable strings{{4001, "FreiePosition"}};
    CColorScheme scheme;
    EXPECT_FALSE(LoadLanguageModule("/nonexistent/Falbor.so", strings, scheme));
    EXPECT_FALSE(LoadLanguageModule({}, strings, scheme));
    EXPECT_EQ(strings.Get(4001), "FreiePosition");
    EXPECT_FALSE(scheme.HasBackground);
}

} // namespace
