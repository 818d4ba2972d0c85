/*
 * Tests that HelpFolder returns the "en" subfolder for English only when that folder exists, and
 * the data folder itself otherwise and for German, and that the English help beside the program
 * has the three listed help files.
 */
#include "model/help_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "test_support.h"

namespace kalu {
namespace {

TEST(HelpFolder, EnglishHelpFromTheEnFolderWhereItIsInstalled) {
    test::TempDir dir;
    const std::string data = dir.path().string();
    EXPECT_EQ(HelpFolder(data, Language::English), data) << "without English files the German ones are shown";
    // The new folder stays empty, so its presence alone decides the choice, not any files in it.
    std::filesystem::create_directory(dir.path() / "en");
    EXPECT_EQ(HelpFolder(data, Language::English), dir.File("en"));
    EXPECT_EQ(HelpFolder(data, Language::German), data);
}

TEST(HelpFolder, TheBundledEnglishHelpHasEveryGermanHelpFile) {
    const std::string data = test::ExecutableDirectory();
    ASSERT_NE(HelpFolder(data, Language::English), data) << "no English help beside the program";
    for (const char* name : {"1_Info.hlp", "2_Wärmeübertrager.hlp", "3_Handbuch.hlp"})
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(HelpFolder(data, Language::English)) / name)) << name;
}

}  // namespace
}  // namespace kalu
