/*
 * Tests Module, which opens the shared library that the build names through PLATFORM_TEST_MODULE,
 * looks up its exports by name and closes it. It also tests the free functions that give the file
 * holding a given address and the executable's own path.
 */
#include "platform/Module.h"

#include "platform/Numbers.h"

#include <gtest/gtest.h>

#include <utility>

using namespace platform;

namespace {

using AnswerFunction = int (*)(int);

TEST(Module, OpensALibraryAndFindsItsExport)
{
    Module module;
    ASSERT_TRUE(module.Open(PLATFORM_TEST_MODULE)) << module.LastError();
    EXPECT_TRUE(module.IsOpen());
    const auto answer = reinterpret_cast<AnswerFunction>(module.Symbol("PlatformTestAnswer"));
    ASSERT_NE(nullptr, answer);
    EXPECT_EQ(43, answer(1));
    EXPECT_EQ(nullptr, module.Symbol("NoSuchExport"));
    // The export's address maps back to the very library file that was opened.
    EXPECT_EQ(std::filesystem::path(PLATFORM_TEST_MODULE), ModulePathOf(reinterpret_cast<const void*>(answer)));
    module.Close();
    EXPECT_FALSE(module.IsOpen());
    // After Close, lookups give null instead of reaching into the released library.
    EXPECT_EQ(nullptr, module.Symbol("PlatformTestAnswer"));
}

TEST(Module, ReportsAMissingLibrary)
{
    Module module;
    EXPECT_FALSE(module.Open("/nonexistent/libnothing.so"));
    EXPECT_FALSE(module.IsOpen());
    EXPECT_NE(std::string::npos, module.LastError().find("libnothing.so"));
}

TEST(Module, MovingHandsOverTheLibrary)
{
    Module first;
    ASSERT_TRUE(first.Open(PLATFORM_TEST_MODULE));
    Module second(std::move(first));
    // The moved-from module no longer counts as open, while the library stays loaded, first
    // through second and then through third.
    EXPECT_FALSE(first.IsOpen());
    EXPECT_NE(nullptr, second.Symbol("PlatformTestAnswer"));
    Module third;
    third = std::move(second);
    EXPECT_NE(nullptr, third.Symbol("PlatformTestAnswer"));
}

int FunctionOfTheProgram() { return 0; }

TEST(Module, PathsOfTheProgramAndOfLibraries)
{
    const std::filesystem::path program = ExecutablePath();
    EXPECT_TRUE(program.is_absolute());
    EXPECT_EQ("platform_tests", program.filename());
    // An address in the test executable maps to the executable itself, ParseInt's address maps to
    // the shared platform library, and a null address gives an empty path.
    EXPECT_EQ(program, ModulePathOf(reinterpret_cast<const void*>(&FunctionOfTheProgram)));
    EXPECT_EQ("libplatform.so", ModulePathOf(reinterpret_cast<const void*>(&ParseInt)).filename());
    EXPECT_TRUE(ModulePathOf(nullptr).empty());
}

} // namespace
