#pragma once
// The real program under Xvfb with openbox, started and driven through xdotool; see
// end_to_end_test.cpp.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "model/project_file.h"
#include "model/startup_files.h"
#include "test_support.h"

namespace kalu {

namespace fs = std::filesystem;



// The build's program folder and the folder for screenshots, from the command line.
inline std::string binDir;
inline std::string shotDir;

// Runs a shell command and gives what it printed; empty when it failed.
inline std::string Shell(const std::string& command) {
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    const int status = ::pclose(pipe);
    if (status != 0) out.clear();
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
}

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        if (Shell("command -v xdotool && command -v import").empty() || !std::getenv("DISPLAY"))
            GTEST_SKIP() << "needs xdotool, ImageMagick's import and a display (xvfb-run)";
        for (const char* name : {"kalu32", "UserR.txt", kFluidTableFile, kMaterialTableFile, "1_Info.hlp"})
            fs::copy_file(JoinPath(binDir, name), dir.File(name));
        fs::copy_file(JoinPath(binDir, "Beispiel.dr"), project());
        fs::create_directories(shotDir);
    }
    void TearDown() override {
        for (pid_t started : {pid, other}) {
            if (started <= 0) continue;
            ::kill(started, SIGKILL);
            ::waitpid(started, nullptr, 0);
        }
    }

    std::string project() const { return dir.File("Projekt.dr"); }

    // Starts the program on the project; `language` is given to it as LANGUAGE when not empty.
    void Start(const std::string& language = {}) {
        pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            const std::string program = dir.File("kalu32"), file = project();
            ::setenv("QT_QPA_PLATFORM", "xcb", 1);
            if (!language.empty()) ::setenv("LANGUAGE", language.c_str(), 1);
            ::execl(program.c_str(), program.c_str(), file.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
    }
    // Waits for a window whose title matches, of the program started last when `ofLast`, gives it
    // the focus and returns its id.
    std::string Focus(const std::string& titlePattern, bool ofLast = false) {
        const std::string which = ofLast ? "--all --pid " + std::to_string(pid) + " " : "";
        std::string id;
        // A window that closes while xdotool walks the window tree ends that search with an X
        // error; the next search does not meet it.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (id.empty() && std::chrono::steady_clock::now() < until) {
            id = Shell("xdotool search " + which + "--name '" + titlePattern + "' 2>/dev/null | head -1");
            if (id.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        EXPECT_FALSE(id.empty()) << "no window " << titlePattern;
        if (!id.empty()) Shell("xdotool windowactivate --sync " + id + " && echo ok");
        return id;
    }
    // The project file as the program left it.
    Project Saved() {
        Project saved;
        EXPECT_FALSE(ReadPropertyTables(saved, dir.path().string()));
        saved.file.OpenPath = project();
        EXPECT_FALSE(ReadProject(saved));
        return saved;
    }
    // Saves with Ctrl+S in the main window and ends the program, answering its question.
    void SaveAndQuit() {
        Focus("^KALU-32      Projekt$");
        Keys("ctrl+s");
        Shot("gespeichert");
        Keys("Escape");
        Focus("Beenden");
        Shot("beenden-frage");
        Keys("Return");
        EXPECT_EQ(WaitForEnd(std::chrono::seconds(20)), 0);
    }
    // The program's message boxes on screen: visible windows of the process titled "KALU-32".
    int VisibleBoxes() {
        const std::string count = Shell("for w in $(xdotool search --onlyvisible --pid " + std::to_string(pid) +
                                        "); do xdotool getwindowname $w; done | grep -cx 'KALU-32'; true");
        return count.empty() ? 0 : std::stoi(count);
    }
    // Waits until as many boxes are shown, or the time is over; gives the last count.
    int SettledBoxes(int expected) {
        int count = -1;
        for (int i = 0; i < 30 && (count = VisibleBoxes()) != expected; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // and none comes back
        return VisibleBoxes();
    }
    void Keys(const std::string& keys) { EXPECT_FALSE(Shell("xdotool key --delay 40 " + keys + " && echo ok").empty()) << keys; }
    void Type(const std::string& text) { EXPECT_FALSE(Shell("xdotool type --delay 40 " + text + " && echo ok").empty()); }
    void Shot(const std::string& name) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));  // let the window draw
        Shell("import -window root '" + shotDir + "/" + std::to_string(++shots) + "-" + name + ".png' && echo ok");
    }
    // The program's exit status, once it ended within the time; -1 otherwise.
    int WaitForEnd(std::chrono::seconds limit) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < until) {
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return -1;
    }

    // Ends the program started last by answering its closing question.
    void Quit() {
        Focus("^KALU-32      Projekt$", true);
        Keys("Escape");
        Focus("Beenden", true);
        Keys("Return");
        EXPECT_EQ(WaitForEnd(std::chrono::seconds(20)), 0);
    }

    test::TempDir dir;
    pid_t pid = -1;
    pid_t other = -1;  // a first instance while a second runs
    int shots = 0;
};

}  // namespace kalu
