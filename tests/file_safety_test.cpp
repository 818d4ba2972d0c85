// What the programs read and what they save over: only plain files are read, and opening never
// blocks; the state of a project file tells an outside change from a mere touch; helper files
// beside a project fit the folder's name limit.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "model/disk_state.h"
#include "model/file_bytes.h"
#include "model/file_save.h"
#include "model/help_text.h"
#include "model/hidden_name.h"
#include "model/project_file.h"
#include "model/startup_files.h"
#include "test_support.h"

namespace kalu {
namespace {

namespace fs = std::filesystem;

std::string ReadFailure(const std::string& path, FileKinds kinds = FileKinds::RegularOnly) {
    try {
        ReadFileBytes(path, 1 << 20, kinds);
    } catch (const FileError& error) {
        return error.Message("");
    }
    return "read";
}

TEST(ReadingFiles, OnlyPlainFilesAreReadAndNothingBlocks) {
    test::NeverBlocks guard;
    test::TempDir dir;
    const std::string fifo = test::MakeFifo(dir.File("fifo.dr"));
    const std::string socket = test::MakeSocket(dir.File("socket.dr"));
    fs::create_directory(dir.File("ordner.dr"));
    fs::create_symlink("a", dir.File("b"));
    fs::create_symlink("b", dir.File("a"));
    const struct {
        std::string path;
        std::string description;
    } cases[] = {
        {fifo, "Keine gewöhnliche Datei, sondern eine benannte Pipe (FIFO)"},
        {socket, "Keine gewöhnliche Datei, sondern ein Socket"},
        {"/dev/null", "Keine gewöhnliche Datei, sondern eine Gerätedatei"},
        {"/dev/zero", "Keine gewöhnliche Datei, sondern eine Gerätedatei"},
        {dir.File("ordner.dr"), "Pfad ist ein Verzeichnis"},
        {dir.File("a"), "Schleife symbolischer Verknüpfungen"},
        {dir.File("fehlt.dr"), "Datei nicht gefunden"},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadFailure(c.path), c.path + ": " + c.description);
    // The batch tool may read a pipe, but no device.
    EXPECT_EQ(ReadFailure("/dev/zero", FileKinds::RegularOrPipe), "/dev/zero: Keine gewöhnliche Datei, sondern eine Gerätedatei");
}

TEST(ReadingFiles, ThePipeOfAProcessSubstitutionIsReadWhole) {
    int channel[2];
    ASSERT_EQ(::pipe(channel), 0);
    const std::string bytes = "KALU-32\r\naus einer Pipe\r\n";
    ASSERT_EQ(::write(channel[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ::close(channel[1]);
    const std::string path = "/dev/fd/" + std::to_string(channel[0]);
    EXPECT_EQ(ReadFileBytes(path, 1 << 20, FileKinds::RegularOrPipe), bytes);
    ::close(channel[0]);
}

// Every file the program reads at start, for help or as a project refuses a FIFO at once.
TEST(ReadingFiles, AFifoInPlaceOfAnyProgramFileIsRefusedAtOnce) {
    test::NeverBlocks guard;
    for (const char* name : {kConfigurationFile, kFluidTableFile, kMaterialTableFile}) {
        test::TempDir dir;
        for (const char* file : {kConfigurationFile, kFluidTableFile, kMaterialTableFile})
            if (std::string(file) != name) fs::copy_file(JoinPath(test::ExecutableDirectory(), file), dir.File(file));
        const std::string fifo = test::MakeFifo(dir.File(name));
        Project project;
        auto failure = ReadConfiguration(project, dir.path().string());
        if (!failure) failure = ReadPropertyTables(project, dir.path().string());
        ASSERT_TRUE(failure) << name;
        EXPECT_EQ(failure->Message(""), fifo + ": Keine gewöhnliche Datei, sondern eine benannte Pipe (FIFO)");
    }
    test::TempDir dir;
    const std::string fifo = test::MakeFifo(dir.File("1_Info.hlp"));
    EXPECT_THROW(LoadHelpText(fifo), FileError);
    Project project;
    project.file.OpenPath = test::MakeFifo(dir.File("projekt.dr"));
    const auto failure = ReadProject(project);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->description(), "Keine gewöhnliche Datei, sondern eine benannte Pipe (FIFO)");
    EXPECT_TRUE(project.file.ProjectPath.empty());
}

class DiskStateOfAFile : public ::testing::Test {
protected:
    void SetUp() override {
        test::WriteBytes(path, "KALU-32\r\nerster Stand\r\n");
        known = ReadFileContent(path, 1 << 20).state;
    }
    // Gives the file a modification time other than the one known.
    void Touch() {
        const timespec times[2] = {{0, UTIME_OMIT}, {known.modifiedSeconds + 5, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    }
    test::TempDir dir;
    const std::string path = dir.File("projekt.dr");
    DiskState known;
};

TEST_F(DiskStateOfAFile, TellsAnOutsideChangeFromATouch) {
    EXPECT_EQ(ChangeOnDisk(known, path), DiskChange::None);
    Touch();
    EXPECT_EQ(ChangeOnDisk(known, path), DiskChange::None);  // a backup tool set the time only

    // Another program wrote the same bytes into a new file and renamed it over the old one.
    test::WriteBytes(dir.File("neu"), "KALU-32\r\nerster Stand\r\n");
    fs::rename(dir.File("neu"), path);
    EXPECT_EQ(ChangeOnDisk(known, path), DiskChange::None);

    test::WriteBytes(path, "KALU-32\r\nzweiter Stand\r\n");  // same size, other bytes
    Touch();
    EXPECT_EQ(ChangeOnDisk(known, path), DiskChange::Changed);
    test::WriteBytes(path, "KALU-32\r\nerster Stand, länger\r\n");
    EXPECT_EQ(ChangeOnDisk(known, path), DiskChange::Changed);

    fs::remove(path);
    EXPECT_EQ(ChangeOnDisk(known, path), DiskChange::Deleted);
    test::MakeFifo(path);
    EXPECT_EQ(ChangeOnDisk(known, path), DiskChange::Changed);
}

TEST_F(DiskStateOfAFile, ASaveGivesTheStateOfTheNewFile) {
    const DiskState saved = SaveFileBytes(path, "KALU-32\r\nneu gespeichert\r\n");
    EXPECT_EQ(ChangeOnDisk(saved, path), DiskChange::None);
    EXPECT_EQ(saved, ReadFileContent(path, 1 << 20).state);
    EXPECT_EQ(ChangeOnDisk(known, path), DiskChange::Changed);
}

// In a sticky folder such as /tmp only the owner may replace a file; another user who may write
// it saves in place, and the file keeps its owner.
TEST(SavingFiles, AnotherUsersWritableFileInAStickyFolder) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to own the file and an ordinary user to save it";
    test::TempDir dir;
    fs::permissions(dir.path(), fs::perms(01777));
    const std::string path = dir.File("gemeinsam.dr");
    test::WriteBytes(path, "KALU-32\r\nalt\r\n");
    fs::permissions(path, fs::perms(0666));
    const auto outcome = test::AsOrdinaryUser([&] {
        try {
            SaveFileBytes(path, "KALU-32\r\nneu gespeichert\r\n");
            return std::string("saved");
        } catch (const FileError& error) {
            return error.Message("");
        }
    });
    if (!outcome) GTEST_SKIP() << "cannot switch to an ordinary user here";
    EXPECT_EQ(*outcome, "saved");
    EXPECT_EQ(test::ReadBytes(path), "KALU-32\r\nneu gespeichert\r\n");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 0u);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(HiddenNames, FitTheFolderAndStayApart) {
    EXPECT_EQ(HiddenNameBeside("/d/Projekt.dr", ".lock"), "/d/.Projekt.dr.lock");
    EXPECT_EQ(HiddenNameBeside("Projekt.dr", ".XXXXXX"), "./.Projekt.dr.XXXXXX");

    test::TempDir dir;
    const std::string longA = std::string(250, 'a') + "ä1.dr";  // 256 bytes with the umlaut's two
    const std::string longB = std::string(250, 'a') + "ä2.dr";
    const std::string a = fs::path(HiddenNameBeside(dir.File(longA), ".lock")).filename().string();
    const std::string b = fs::path(HiddenNameBeside(dir.File(longB), ".lock")).filename().string();
    EXPECT_LE(a.size(), 255u);
    EXPECT_NE(a, b);
    EXPECT_EQ(a.substr(a.size() - 5), ".lock");
    test::WriteBytes(dir.File(a), "");  // a name the folder takes
}

}  // namespace
}  // namespace kalu
