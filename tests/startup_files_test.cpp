#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "model/project.h"
#include "model/configuration_location.h"
#include "model/startup_files.h"
#include "test_support.h"

namespace kalu {
namespace {

class StartupFiles : public ::testing::Test {
protected:
    void Write(const std::string& name, const std::string& bytes) { test::WriteBytes(dir.File(name), bytes); }
    void WriteTables(const std::string& fluidRows, const std::string& materialRows) {
        Write(kFluidTableFile, "Kopf 1\r\nKopf 2\r\n" + fluidRows);
        Write(kMaterialTableFile, "Kopf 1\r\nKopf 2\r\n" + materialRows);
    }

    test::TempDir dir;
    Project project;
};

TEST_F(StartupFiles, ConfigurationGivesDataPath) {
    Write(kConfigurationFile, "0,0\r\n0,0\r\n\"/home/ing/Projekte, alt\"\r\n0,0\r\nmore\r\nlines\r\n");
    EXPECT_FALSE(ReadConfiguration(project, dir.path().string()));
    EXPECT_EQ(project.DataPath, "/home/ing/Projekte, alt");

    Write(kConfigurationFile, "0,0\r\n0,0\r\n\"\"\r\n0,0\r\n");
    EXPECT_FALSE(ReadConfiguration(project, dir.path().string()));
    EXPECT_EQ(project.DataPath, "");
}

TEST_F(StartupFiles, ConfigurationFailures) {
    auto missing = ReadConfiguration(project, dir.path().string());
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->Message(kStartupOpenFailure),
              "Fehler beim Oeffnen von " + dir.File("UserR.txt") + ": Datei nicht gefunden");

    Write(kConfigurationFile, "0,0\r\n0,0\r\n\"x\"\r\n");
    auto tooShort = ReadConfiguration(project, dir.path().string());
    ASSERT_TRUE(tooShort);
    EXPECT_EQ(tooShort->path(), dir.File("UserR.txt"));
}

TEST_F(StartupFiles, WriteThenReadGivesTheSameDataPathInFourLines) {
    Write(kConfigurationFile, "0,0\r\n0,0\r\n\"alt\"\r\n0,0\r\nfifth\r\n");
    project.DataPath = "/home/ing/Wärmeübertrager";
    EXPECT_FALSE(WriteConfiguration(project, dir.path().string()));
    EXPECT_EQ(test::ReadBytes(dir.File("UserR.txt")), "0,0\r\n0,0\r\n\"/home/ing/W\xE4rme\xFC" "bertrager\"\r\n0,0\r\n");
    Project again;
    EXPECT_FALSE(ReadConfiguration(again, dir.path().string()));
    EXPECT_EQ(again.DataPath, project.DataPath);
}

// The language is a fifth line, written only when one is chosen; a reader of four lines passes
// over it, and an unknown or broken fifth line means automatic.
TEST_F(StartupFiles, LanguageSettingOnAFifthLine) {
    struct Case {
        LanguageChoice choice;
        std::string written;
    };
    for (const Case& c : {Case{LanguageChoice::Automatic, ""}, Case{LanguageChoice::German, "\"de\"\r\n"},
                          Case{LanguageChoice::English, "\"en\"\r\n"}}) {
        project.DataPath = "/p";
        project.LanguageSetting = c.choice;
        ASSERT_FALSE(WriteConfiguration(project, dir.path().string()));
        EXPECT_EQ(test::ReadBytes(dir.File("UserR.txt")), "0,0\r\n0,0\r\n\"/p\"\r\n0,0\r\n" + c.written);
        Project again;
        again.LanguageSetting = LanguageChoice::German;
        ASSERT_FALSE(ReadConfiguration(again, dir.path().string()));
        EXPECT_EQ(again.DataPath, "/p");
        EXPECT_EQ(again.LanguageSetting, c.choice);
    }
    for (const std::string fifth : {"\"fr\"\r\n", "more\r\nlines\r\n", "\"EN\"\r\n", "   \r\n"}) {
        Write(kConfigurationFile, "0,0\r\n0,0\r\n\"/q\"\r\n0,0\r\n" + fifth);
        project.LanguageSetting = LanguageChoice::English;
        EXPECT_FALSE(ReadConfiguration(project, dir.path().string())) << fifth;
        EXPECT_EQ(project.DataPath, "/q");
        EXPECT_EQ(project.LanguageSetting, LanguageChoice::Automatic) << fifth;
    }
}

TEST_F(StartupFiles, ConfigurationWriteFailureNamesPath) {
    auto error = WriteConfiguration(project, dir.File("no/such/dir"));
    ASSERT_TRUE(error);
    EXPECT_EQ(ConfigurationWriteMessage(*error), dir.File("no/such/dir/UserR.txt") + " Pfad nicht gefunden");
}

TEST_F(StartupFiles, ShortTablesFillTheirRowsAndLeaveTheRest) {
    std::string fluids;
    for (int i = 0; i < 10; ++i) fluids += "\"Fluid " + std::to_string(i) + ", 20°C\",998.2,4184,2.1E-04,.598,1.0E-03,0\r\n";
    WriteTables(fluids + "\r\n  \r\n", "\"Kupfer\",401,0.0015\r\n\"Stahl\",60.5,.046\r\n");
    EXPECT_FALSE(ReadPropertyTables(project, dir.path().string()));
    EXPECT_EQ(project.fluids[9].FluidName, "Fluid 9, 20°C");
    EXPECT_EQ(project.fluids[9].FluidRho, 998.2f);
    EXPECT_EQ(project.fluids[9].FluidBeta, 2.1e-4f);
    EXPECT_EQ(project.fluids[9].FluidLambda, 0.598f);
    EXPECT_EQ(project.fluids[10].FluidName, "");
    EXPECT_EQ(project.materials[1].MaterialK, 0.046f);
    EXPECT_EQ(project.materials[2].MaterialName, "");
}

TEST_F(StartupFiles, TableFailuresNameTheFileInWork) {
    WriteTables("\"Wasser\",998.2,viel,0,0,0,0\r\n", "\"Kupfer\",401,0.0015\r\n");
    auto badNumber = ReadPropertyTables(project, dir.path().string());
    ASSERT_TRUE(badNumber);
    EXPECT_EQ(badNumber->path(), dir.File("a_Fluide.hlp"));
    EXPECT_EQ(badNumber->description(), "Zeile 3, cp: keine Zahl");

    WriteTables("\"Wasser\",998.2,4184,0,0,0,0\r\n", "\"Kupfer\",401\r\n");
    auto cutShort = ReadPropertyTables(project, dir.path().string());
    ASSERT_TRUE(cutShort);
    EXPECT_EQ(cutShort->path(), dir.File("a_Material.hlp"));
    EXPECT_EQ(project.fluids[0].FluidCp, 4184.0f);  // what was read before the failure stays

    std::filesystem::remove(dir.File(kMaterialTableFile));
    auto missing = ReadPropertyTables(project, dir.path().string());
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->Message(kStartupOpenFailure),
              "Fehler beim Oeffnen von " + dir.File("a_Material.hlp") + ": Datei nicht gefunden");
}

TEST(BundledData, StartupFilesReadAndHoldRealValues) {
    Project project;
    const std::string directory = test::ExecutableDirectory();
    ASSERT_FALSE(ReadConfiguration(project, directory));
    ASSERT_FALSE(ReadPropertyTables(project, directory));

    // IAPWS-95 at 60 °C and 0.1 MPa: 983.2 kg/m³, 4185 J/(kg·K); viscosity 0.4660 mPa·s.
    const FluidEntry* water60 = nullptr;
    int named = 0;
    for (const auto& row : project.fluids) {
        if (row.FluidName == "Wasser  60°C") water60 = &row;
        named += row.FluidName.empty() ? 0 : 1;
    }
    ASSERT_NE(water60, nullptr);
    EXPECT_NEAR(water60->FluidRho, 983.2, 0.1);
    EXPECT_NEAR(water60->FluidCp, 4185, 1);
    EXPECT_NEAR(water60->FluidEta, 4.66e-4, 0.01e-4);
    // The fixed rows keep the numbers projects hold; the automatic rows follow them.
    EXPECT_EQ(named, 9 + 28 + 5);
    EXPECT_EQ(project.fluids[9 + 28 - 1].FluidName, "Ethylenglykol 40%  80°C");
    EXPECT_EQ(project.fluids[9 + 28].FluidName, "Wasser  automatisch");
    EXPECT_EQ(project.fluids[named - 1].FluidName, "Ethylenglykol 40%  automatisch");
    EXPECT_EQ(project.materials[0].MaterialName, "Kupfer Cu-DHP");
    // Every bundled material passes the calculation's conductivity check (0.16 to 400).
    for (const auto& row : project.materials) {
        if (row.MaterialName.empty()) continue;
        EXPECT_GE(row.MaterialLam, 0.16f) << row.MaterialName;
        EXPECT_LE(row.MaterialLam, 400) << row.MaterialName;
    }
}

// An installed program's folder cannot be written: the configuration goes to the user's
// configuration folder and is read from there at the next start; until then the file installed
// beside the program is read.
// An installed program in a scratch root: its programs, data and system configuration folders
// as the install rules lay them out. The folders keep their write permission, as they have for
// root: only the layout decides that they are left alone.
class InstalledConfiguration : public StartupFiles {
protected:
    void SetUp() override {
        layout = {dir.File("usr/bin"), dir.File("usr/share/kalu32"), dir.File("etc/kalu32")};
        for (const std::string& folder : {layout.programDirectory, layout.dataDirectory, layout.systemConfigurationDirectory})
            std::filesystem::create_directories(folder);
        test::WriteBytes(JoinPath(layout.systemConfigurationDirectory, kConfigurationFile), kSystemDefault);
        const char* old = std::getenv("XDG_CONFIG_HOME");
        if (old) oldConfigHome = old;
        ::setenv("XDG_CONFIG_HOME", dir.File("config").c_str(), 1);
    }
    void TearDown() override {
        if (oldConfigHome.empty()) ::unsetenv("XDG_CONFIG_HOME");
        else ::setenv("XDG_CONFIG_HOME", oldConfigHome.c_str(), 1);
    }

    static constexpr const char* kSystemDefault = "0,0\r\n0,0\r\n\"/installiert/\"\r\n0,0\r\n";
    InstallLayout layout;
    std::string oldConfigHome;
};

TEST_F(InstalledConfiguration, SystemDefaultUntilTheUserSavesInTheUsersFolder) {
    const std::string data = DataDirectoryOf(layout.programDirectory, layout);
    EXPECT_EQ(data, layout.dataDirectory);
    ASSERT_FALSE(ReadConfiguration(project, data, layout));
    EXPECT_EQ(project.DataPath, "/installiert/");

    const std::string userFile = dir.File("config") + "/kalu32/" + kConfigurationFile;
    EXPECT_EQ(ConfigurationFileToWrite(data, layout), userFile);
    project.DataPath = "/home/ing/Projekte/";
    ASSERT_FALSE(WriteConfiguration(project, data, layout));
    EXPECT_TRUE(std::filesystem::exists(userFile));
    // Nothing of the package is touched, though every folder could be written.
    EXPECT_EQ(test::ReadBytes(JoinPath(layout.systemConfigurationDirectory, kConfigurationFile)), kSystemDefault);
    EXPECT_FALSE(std::filesystem::exists(JoinPath(layout.dataDirectory, kConfigurationFile)));
    EXPECT_FALSE(std::filesystem::exists(JoinPath(layout.programDirectory, kConfigurationFile)));

    Project nextStart;
    ASSERT_FALSE(ReadConfiguration(nextStart, data, layout));
    EXPECT_EQ(nextStart.DataPath, "/home/ing/Projekte/");
}

// A program found through a link to its installed folder is the installed one; a program
// anywhere else keeps its files beside it.
TEST_F(InstalledConfiguration, DataFolderFollowsWhereTheProgramLies) {
    const std::string link = dir.File("bin-link");
    std::filesystem::create_directory_symlink(layout.programDirectory, link);
    EXPECT_EQ(DataDirectoryOf(link, layout), layout.dataDirectory);
    EXPECT_EQ(DataDirectoryOf(dir.File("build/bin"), layout), dir.File("build/bin"));
    EXPECT_EQ(DataDirectoryOf(dir.path().string(), layout), dir.path().string());
}

TEST_F(InstalledConfiguration, DialogsStartAtHomeNotInTheInstalledFolders) {
    const char* home = std::getenv("HOME");
    ASSERT_TRUE(home);
    EXPECT_EQ(FallbackProjectFolder(layout.dataDirectory, layout), home);
    EXPECT_EQ(FallbackProjectFolder(dir.File("build/bin"), layout), dir.File("build/bin"));
}

TEST_F(InstalledConfiguration, BuildTreeKeepsTheFileBesideTheProgram) {
    const std::string program = dir.File("build/bin");
    std::filesystem::create_directories(program);
    EXPECT_EQ(ConfigurationFileToWrite(program, layout), JoinPath(program, kConfigurationFile));
    project.DataPath = "/daneben/";
    ASSERT_FALSE(WriteConfiguration(project, program, layout));
    EXPECT_NE(test::ReadBytes(JoinPath(program, kConfigurationFile)).find("/daneben/"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.File("config")));
    Project nextStart;
    ASSERT_FALSE(ReadConfiguration(nextStart, program, layout));
    EXPECT_EQ(nextStart.DataPath, "/daneben/");
}

TEST_F(InstalledConfiguration, UserFolderDefaultsToDotConfig) {
    ::unsetenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    ASSERT_TRUE(home);
    EXPECT_EQ(UserConfigurationDirectory(), std::string(home) + "/.config/kalu32");
    ::setenv("XDG_CONFIG_HOME", "relativ", 1);  // not absolute: ignored, as the XDG rules say
    EXPECT_EQ(UserConfigurationDirectory(), std::string(home) + "/.config/kalu32");
}

}  // namespace
}  // namespace kalu
