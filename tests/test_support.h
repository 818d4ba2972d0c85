#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/texts.h"

namespace kalu::test {

// A fresh directory under the system's temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

void WriteBytes(const std::string& path, const std::string& bytes);
std::string ReadBytes(const std::string& path);

// The folder of the test executable, where the build puts the bundled data files.
std::string ExecutableDirectory();

struct ProgramRun {
    int exitStatus = -1;  // -1 when the program did not end normally
    std::string out;
    std::string err;
};

// Runs a program with the given arguments and collects what it printed. A program without a
// folder is one of the build folder. inChild runs in the new process just before the program
// starts (to set limits or drop rights); it must only make system calls.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::function<void()>& inChild = {});

// Runs work with the rights of an ordinary user and gives what it returned: when the tests run
// as root, who may write everything, in a child process as "nobody"; otherwise right here.
// Nothing when this machine does not let root become another user.
std::optional<std::string> AsOrdinaryUser(const std::function<std::string()>& work);
// Runs work in a child process after setup (limits, rights), which must only make system calls,
// and gives what work returned. Nothing when setup returned false: it cannot be done here.
std::optional<std::string> InChildProcess(const std::function<bool()>& setup, const std::function<std::string()>& work);
// For RunProgram's inChild: the program runs as "nobody" when the tests run as root.
void BecomeOrdinaryUser();
// Gives a folder and everything in it to the user AsOrdinaryUser runs as.
void HandToOrdinaryUser(const std::filesystem::path& folder);

// Makes a named pipe or a Unix socket at path and gives the path.
std::string MakeFifo(const std::string& path);
std::string MakeSocket(const std::string& path);

// While it lives, a call that blocks ends the test program by SIGALRM instead of hanging it.
class NeverBlocks {
public:
    NeverBlocks();
    ~NeverBlocks();
    NeverBlocks(const NeverBlocks&) = delete;
    NeverBlocks& operator=(const NeverBlocks&) = delete;
};

// The text of a PDF file as poppler's pdftotext gives it, laid out as on the page, pages parted by
// form feeds; empty when it could not be read.
std::string PdfText(const std::string& path);

// Copies kalu32-calc, its tables and the example project from the build into a folder anyone may
// enter, so that it also runs with an ordinary user's rights.
void CopyBatchToolInto(const TempDir& folder);

// The language in use while it lives; the one before afterwards, also when a test fails.
class LanguageScope {
public:
    explicit LanguageScope(Language language) : before_(LanguageInUse()) { UseLanguage(language); }
    ~LanguageScope() { UseLanguage(before_); }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;

private:
    Language before_;
};

}  // namespace kalu::test
