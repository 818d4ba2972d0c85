// The real program under Xvfb, driven by key presses through xdotool as a user would: open the
// overview, choose heat exchanger 2, change its inlet temperature in the design window, leave
// the box, save with Ctrl+S and answer the closing question. The saved file must hold the typed
// value, and a batch recalculation of it must show what the window showed. A screenshot of each
// step goes into the folder named on the command line.
// A failing calculation shows its error box once and the window goes on taking input.
//   end_to_end_test BIN_DIR SCREENSHOT_DIR     (run through tests/desktop/on-desktop)
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>

#include "end_to_end_fixture.h"
#include "model/number_format.h"
#include "model/project_file.h"
#include "model/startup_files.h"
#include "test_support.h"

namespace kalu {
namespace {

TEST_F(EndToEnd, EditSaveAndCloseAsAUser) {
    Start();
    const std::string main = Focus("^KALU-32      Projekt$");
    ASSERT_FALSE(main.empty());
    Shot("hauptfenster");

    Keys("alt+u");
    Focus("Uebersicht");
    Keys("Home Down");  // the second line: heat exchanger 2
    Shot("uebersicht");
    Keys("Return");

    Focus("Auslegung");
    Shot("auslegung-wt2");
    // From the designation box to T1,in: Berechnungsart, Ae,tot, Parallel, Di, De, material and
    // the two fluids come first.
    Keys("Tab Tab Tab Tab Tab Tab Tab Tab Tab");
    Type("60");
    Keys("Tab");
    Shot("t1-eingegeben");

    SaveAndQuit();
    ASSERT_EQ(pid, -1);

    // The saved file holds the typed value and the values as the window showed them.
    const Project saved = Saved();
    const HeatExchanger& shown = saved.slots[2];
    EXPECT_EQ(shown.T11, 60.0f);
    EXPECT_EQ(saved.ProjectInfo[kInfoSaveDate], TodayText());

    const test::ProgramRun batch =
        test::RunProgram(JoinPath(binDir, "kalu32-calc"), {project(), "--tables", dir.path().string(), "--json"});
    ASSERT_EQ(batch.exitStatus, 0) << batch.err;
    const auto slots = nlohmann::json::parse(batch.out);
    nlohmann::json second;
    for (const auto& slot : slots)
        if (slot.at("slot") == 2) second = slot;
    ASSERT_FALSE(second.is_null());
    const auto fixed = [](double value, int width, int decimals) {
        return FormatFixed(static_cast<Single>(value), static_cast<Int16>(width), static_cast<Int16>(decimals));
    };
    EXPECT_EQ(second.at("Status"), -1);
    EXPECT_EQ(fixed(second.at("Phi").get<double>() / 1000, 8, 1), fixed(shown.Phi / 1000, 8, 1));
    EXPECT_EQ(fixed(second.at("Dp").get<double>() / 1000, 8, 1), fixed(shown.Dp / 1000, 8, 1));
    EXPECT_EQ(fixed(second.at("Ue").get<double>(), 8, 0), fixed(shown.Ue, 8, 0));
    EXPECT_EQ(fixed(second.at("H1").get<double>(), 8, 0), fixed(shown.H1, 8, 0));
    EXPECT_EQ(fixed(second.at("H2").get<double>(), 8, 0), fixed(shown.H2, 8, 0));
    EXPECT_EQ(fixed(second.at("Vv").get<double>(), 8, 3), fixed(shown.Vv, 8, 3));
    EXPECT_EQ(RoundTo2(second.at("T12").get<double>()), RoundTo2(shown.T12));
    EXPECT_EQ(RoundTo2(second.at("T22").get<double>()), RoundTo2(shown.T22));
    EXPECT_EQ(fixed(second.at("Qm1").get<double>() * 3600, 8, 0), fixed(shown.Qm1 * 3600, 8, 0));
}

// A row chosen in a list is kept when the user clicks into another window of the program and
// back, and saved; Tab through the window on the way changes nothing else.
TEST_F(EndToEnd, AChoiceSurvivesASwitchToAnotherWindow) {
    const Project before = Saved();
    Start();
    const std::string main = Focus("^KALU-32      Projekt$");
    ASSERT_FALSE(main.empty());
    Keys("alt+a");
    const std::string design = Focus("Auslegung");
    // From the designation box to Fluid 2: Berechnungsart, Ae,tot, Parallel, Di, De, material,
    // Fluid 1.
    Keys("Tab Tab Tab Tab Tab Tab Tab Tab");
    Keys("alt+Down");
    Shot("fluid2-liste-offen");
    Keys("Down Return");
    Shot("fluid2-gewaehlt");
    Focus("^KALU-32      Projekt$");  // a click into the main window
    Focus("Auslegung");
    Shot("fluid2-zurueck");
    Keys("Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab");
    SaveAndQuit();
    ASSERT_EQ(pid, -1);
    const HeatExchanger& was = before.slots[1];
    const Project saved = Saved();
    const HeatExchanger& now = saved.slots[1];
    EXPECT_EQ(now.Fluid2, was.Fluid2 + 1);
    EXPECT_EQ(now.Fluid1, was.Fluid1);
    EXPECT_EQ(now.T11, was.T11);
    EXPECT_EQ(now.T12, was.T12);
    EXPECT_EQ(now.Aetot, was.Aetot);
    EXPECT_EQ(now.Qm1h, was.Qm1h);
    EXPECT_EQ(now.Vtot, was.Vtot);
}

// Esc in an open drop-down list closes the list, not the window around it.
TEST_F(EndToEnd, EscInAnOpenListClosesOnlyTheList) {
    Start();
    ASSERT_FALSE(Focus("^KALU-32      Projekt$").empty());
    Keys("alt+a");
    Focus("Auslegung");
    Keys("Tab Tab Tab Tab Tab Tab Tab Tab");  // Fluid 2
    Keys("alt+Down");
    Shot("esc-liste-offen");
    Keys("Escape");
    Shot("esc-liste-zu");
    const auto shown = [this](const std::string& title) {
        return !Shell("xdotool search --all --onlyvisible --pid " + std::to_string(pid) + " --name '" + title + "'").empty();
    };
    EXPECT_TRUE(shown("Auslegung"));

    Keys("alt+f");
    ASSERT_FALSE(Focus("Aufheizung      Projekt$").empty());
    Keys("alt+z shift+Tab");  // from the target to the result list
    Keys("alt+Down");
    Keys("Escape");
    Shot("esc-ergebnis-zu");
    EXPECT_TRUE(shown("Aufheizung"));

    Keys("Escape");  // the window itself, once no list is open
    Shot("esc-aufheizung-zu");
    EXPECT_FALSE(shown("Aufheizung"));
    Focus("Auslegung");
    Keys("Escape");
    Quit();
}

// Under a window manager the box's closing activates the design window again; that must not
// calculate and fail once more. Typed as the issue was found: an overflow in Ae,tot.
TEST_F(EndToEnd, OverflowShowsOneBoxAndEditingGoesOn) {
    Start();
    ASSERT_FALSE(Focus("^KALU-32      Projekt$").empty());
    Keys("alt+a");
    Focus("Auslegung");
    Keys("Tab Tab");  // Berechnungsart, then Ae,tot
    Type("1e30");
    Keys("Tab");
    EXPECT_EQ(SettledBoxes(1), 1);
    Shot("ueberlauf-meldung");
    Keys("Return");
    EXPECT_EQ(SettledBoxes(0), 0);
    // Back to Ae,tot: leaving Parallel calculates the slot once more, one box for that step.
    Keys("shift+Tab");
    if (SettledBoxes(0) == 1) Keys("Return");
    EXPECT_EQ(SettledBoxes(0), 0);
    Keys("ctrl+a");
    Type("1,5");
    Keys("Tab");
    EXPECT_EQ(SettledBoxes(0), 0);
    Shot("ueberlauf-korrigiert");

    SaveAndQuit();
    ASSERT_EQ(pid, -1);
    const Project saved = Saved();
    EXPECT_EQ(saved.slots[1].Aetot, 1.5f);
    EXPECT_EQ(saved.slots[1].Status, kTrue);
}

TEST_F(EndToEnd, RowBeyondTheTableShowsOneBoxOnOpening) {
    Project broken = Saved();
    broken.slots[1].Fluid1 = 151;
    ASSERT_FALSE(WriteProject(broken, project()));
    Start();
    ASSERT_FALSE(Focus("^KALU-32      Projekt$").empty());
    Keys("alt+a");
    EXPECT_EQ(SettledBoxes(1), 1);
    Shot("zeile-151-meldung");
    Keys("Return");
    EXPECT_EQ(SettledBoxes(0), 0);
    // The window is usable: close it and the program with Esc, without saving.
    Focus("Auslegung");
    Keys("Escape");
    Quit();
}

// Pixels of a colour in a screenshot, counted by ImageMagick.
int PixelsOf(const std::string& image, const std::string& colour) {
    const std::string count = Shell("convert '" + image + "' -fuzz 12% -fill black +opaque '" + colour +
                                    "' -fill white -opaque '" + colour + "' -format '%[fx:int(mean*w*h+0.5)]' info:");
    return count.empty() ? -1 : std::stoi(count);
}

// The minutes of the curve's last point in a saved CSV file, in either number format.
double LastMinutes(const std::string& path) {
    std::string text = test::ReadBytes(path);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    std::string last = text.substr(text.find_last_of('\n') + 1);
    const bool german = last.find(';') != std::string::npos;
    last = last.substr(0, last.find(german ? ';' : ','));
    if (german) std::replace(last.begin(), last.end(), ',', '.');
    return std::stod(last);
}

// The heat-up window from the design window: its chart is drawn, and a higher end temperature
// gives a longer heat-up, as the curves saved before and after show.
TEST_F(EndToEnd, HeatUpFromTheDesignWindow) {
    Start();
    ASSERT_FALSE(Focus("^KALU-32      Projekt$").empty());
    Keys("alt+a");
    Focus("Auslegung");
    Keys("alt+f");
    ASSERT_FALSE(Focus("Aufheizung      Projekt$").empty());
    Shot("aufheizung");
    const std::string shot = shotDir + "/" + std::to_string(shots) + "-aufheizung.png";
    EXPECT_GT(PixelsOf(shot, "rgb(0,0,192)"), 300) << "the store temperature curve";
    EXPECT_GT(PixelsOf(shot, "rgb(192,0,0)"), 300) << "the duty curve";

    const std::string first = dir.File("Projekt_Aufheizung.csv"), second = dir.File("zweite.csv");
    Keys("alt+c");
    ASSERT_FALSE(Focus("CSV speichern").empty());
    Keys("Return");
    Focus("Aufheizung      Projekt$");
    Keys("alt+e ctrl+a");
    Type("65");
    Shot("aufheizung-65");
    Keys("alt+c");
    ASSERT_FALSE(Focus("CSV speichern").empty());
    Keys("ctrl+a");
    Type(second);
    Keys("Return");
    Focus("Aufheizung      Projekt$");
    ASSERT_TRUE(fs::exists(first));
    ASSERT_TRUE(fs::exists(second));
    EXPECT_GT(LastMinutes(second), LastMinutes(first) + 1);

    Keys("Escape");
    Focus("Auslegung");
    Keys("Escape");
    Quit();
}

// The data sheet from the file menu and from the design window, through the real save dialog:
// Enter takes the proposed file beside the project; a name typed without ".pdf" gets it.
TEST_F(EndToEnd, DatenblattFromTheMenuAndTheDesignWindow) {
    Start();
    ASSERT_FALSE(Focus("^KALU-32      Projekt$").empty());
    Keys("alt+d t");
    ASSERT_FALSE(Focus("Datenblatt speichern").empty());
    Shot("datenblatt-dialog");
    Keys("Return");
    Focus("^KALU-32      Projekt$");
    // The sheet is written once the dialog closed, while the main window may be active already.
    const auto written = [](const std::string& path) {
        std::string text;
        for (int i = 0; i < 100 && text.empty(); ++i) {
            if (i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(200));
            text = test::PdfText(path);
        }
        return text;
    };
    const std::string whole = written(dir.File("Projekt_Datenblatt.pdf"));
    EXPECT_NE(whole.find("Projekt Projekt"), std::string::npos);
    EXPECT_NE(whole.find("WT 4: "), std::string::npos);

    Keys("alt+a");
    ASSERT_FALSE(Focus("Auslegung").empty());
    Keys("alt+t");
    ASSERT_FALSE(Focus("Datenblatt speichern").empty());
    Keys("ctrl+a");
    Type(dir.File("eins"));
    Keys("Return");
    ASSERT_FALSE(Focus("Auslegung").empty());
    Shot("datenblatt-auslegung");
    const std::string one = written(dir.File("eins.pdf"));
    EXPECT_NE(one.find("WT 1: "), std::string::npos);
    EXPECT_EQ(one.find("WT 2: "), std::string::npos);
    Keys("Escape");
    Quit();
}

// On a 1366 x 768 laptop with a panel at the top (on-desktop with KALU_DESKTOP_SCREEN and
// KALU_DESKTOP_PANEL): every window opens wholly within the free area, the design window shrunk to
// it with its content scrolling, and its last button is reached with the keyboard.
TEST_F(EndToEnd, SmallScreenShowsEveryWindowWhole) {
    const char* panel = std::getenv("KALU_DESKTOP_PANEL");
    if (!panel) GTEST_SKIP() << "for a small screen with a panel";
    std::istringstream screen(Shell("xdotool getdisplaygeometry"));
    int screenWidth = 0, screenHeight = 0;
    screen >> screenWidth >> screenHeight;
    const int top = std::atoi(panel);
    // xwininfo gives the window without its frame (xdotool's place is off by the title bar); the
    // title bar lies above it, within the free area too.
    const auto expectOnScreen = [&](const std::string& id, const char* name) {
        std::map<std::string, int> g;
        std::istringstream lines(Shell("xwininfo -id " + id));
        for (std::string line; std::getline(lines, line);) {
            const auto colon = line.find(':');
            if (colon == std::string::npos) continue;
            const std::string key = line.substr(line.find_first_not_of(' '), colon - line.find_first_not_of(' '));
            const std::map<std::string, std::string> keys = {
                {"Absolute upper-left X", "X"}, {"Absolute upper-left Y", "Y"}, {"Width", "WIDTH"}, {"Height", "HEIGHT"}};
            if (keys.count(key)) g[keys.at(key)] = std::atoi(line.c_str() + colon + 1);
        }
        EXPECT_GE(g["X"], 0) << name;
        EXPECT_GT(g["Y"], top) << name;
        EXPECT_LE(g["X"] + g["WIDTH"], screenWidth) << name;
        EXPECT_LE(g["Y"] + g["HEIGHT"], screenHeight) << name;
        Shot(std::string("klein-") + name);
    };
    Start();
    expectOnScreen(Focus("^KALU-32      Projekt$"), "hauptfenster");
    Keys("alt+u");
    expectOnScreen(Focus("Uebersicht"), "uebersicht");
    Keys("Escape");
    Focus("^KALU-32      Projekt$");
    Keys("alt+k");
    expectOnScreen(Focus("Konfigurieren"), "konfigurieren");
    Keys("Escape");
    Focus("^KALU-32      Projekt$");
    Keys("alt+a");
    const std::string design = Focus("Auslegung");
    expectOnScreen(design, "auslegung");
    // From the designation box back to "Drucken...", the lowest button: past >, ^ and <.
    Keys("shift+Tab shift+Tab shift+Tab shift+Tab");
    Shot("klein-auslegung-drucken");
    Keys("space");
    ASSERT_FALSE(Focus("Drucken").empty()) << "the last button takes the keyboard";
    Keys("Escape");
    Focus("Auslegung");
    Keys("alt+f");
    expectOnScreen(Focus("Aufheizung      Projekt$"), "aufheizung");
    Keys("Escape");
    Focus("Auslegung");
    Keys("Escape");
    Focus("^KALU-32      Projekt$");
    Keys("F1");
    expectOnScreen(Focus("Hilfe"), "hilfe");
    Keys("Escape");
    Quit();
}

// Abbrechen in the open dialog keeps the project. In the overview, whose list puts its focus frame
// on the first line, that line is the one deleting asks about ("Nein" the default, Enter keeps it)
// and the one copied.
TEST_F(EndToEnd, CancelledOpenKeepsTheProjectAndTheFramedLineIsMarked) {
    Start();
    ASSERT_FALSE(Focus("^KALU-32      Projekt$").empty());
    Keys("ctrl+o");
    ASSERT_FALSE(Focus("Oeffnen KALU").empty());
    Shot("oeffnen-dialog");
    Keys("Escape");
    ASSERT_FALSE(Focus("^KALU-32      Projekt$").empty()) << "the project is still open";

    Keys("alt+u");
    Focus("Uebersicht");
    Shot("uebersicht-fokusrahmen");
    Keys("alt+l");
    ASSERT_FALSE(Focus("WT löschen").empty());
    Shot("loeschen-frage");
    Keys("Return");
    Focus("Uebersicht");
    Keys("alt+k");
    ASSERT_FALSE(Focus("WT kopieren").empty());
    Type("7");
    Shot("kopieren-auf-7");
    Keys("Return");
    Focus("Uebersicht");
    Keys("Escape");

    SaveAndQuit();
    ASSERT_EQ(pid, -1);
    const Project saved = Saved();
    EXPECT_FALSE(saved.slots[1].Tsbez.empty()) << "Enter answered the deletion with Nein";
    EXPECT_EQ(saved.slots[7].Tsbez, saved.slots[1].Tsbez) << "heat exchanger 1 copied to 7";
}

// Two instances on one project: the second is told who holds it and opens it anyway. Another
// program then changes the file; Ctrl+S asks, and "Nein" keeps that change byte for byte. No
// lock is left once both have ended.
TEST_F(EndToEnd, SecondInstanceIsWarnedAndAnOutsideChangeIsKept) {
    Start();
    ASSERT_FALSE(Focus("^KALU-32      Projekt$").empty());
    const std::string lock = dir.File(".Projekt.dr.lock");
    EXPECT_TRUE(fs::exists(lock));
    other = pid;
    Start();
    ASSERT_FALSE(Focus("Oeffnen KALU", true).empty());
    Shot("zweite-instanz-warnung");
    Keys("alt+j");
    ASSERT_FALSE(Focus("^KALU-32      Projekt$", true).empty());

    const std::string outside = "KALU-32\r\nvon einem anderen Programm geschrieben\r\n";
    test::WriteBytes(project(), outside);
    Keys("ctrl+s");
    ASSERT_FALSE(Focus("Speichern$", true).empty());
    Shot("aussen-geaendert-frage");
    Keys("Return");  // "Nein" is the default
    Shot("aussen-geaendert-nicht-gespeichert");
    EXPECT_EQ(test::ReadBytes(project()), outside);

    Quit();
    std::swap(pid, other);
    Quit();
    EXPECT_EQ(test::ReadBytes(project()), outside);
    EXPECT_FALSE(fs::exists(lock));
}

}  // namespace
}  // namespace kalu

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: end_to_end_test BIN_DIR SCREENSHOT_DIR\n");
        return 2;
    }
    kalu::binDir = argv[1];
    kalu::shotDir = argv[2];
    return RUN_ALL_TESTS();
}
