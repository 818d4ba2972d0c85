// The design report as a PDF, written by the batch tool without a display and read back with
// poppler's tools as a reader of the file would: every heat exchanger's designation, surface, heat
// flow and warnings as text, "Seite 1 von N" ("Page 1 of N" in English), embedded fonts, the chart
// as paths (no image), and a save that fails leaving nothing behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "calc/ncalc.h"
#include "model/join_path.h"
#include "model/number_format.h"
#include "model/project_file.h"
#include "model/startup_files.h"
#include "test_support.h"

namespace kalu {
namespace {

namespace fs = std::filesystem;

constexpr Int16 kWarningSlot = 49;  // one tube of 26.9 mm, as slot 1 of the example

std::string Tool(const std::string& name) { return "/usr/bin/" + name; }

// Runs the batch tool with neither an X nor a Wayland display.
test::ProgramRun BatchTool(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", JoinPath(test::ExecutableDirectory(), "kalu32-calc")});
    return test::RunProgram(Tool("env"), arguments);
}

// The text with each run of blanks made one: the columns of a page's layout read as words.
std::string Squeezed(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ' || out.empty() || out.back() != ' ') out += c;
    return out;
}

bool Has(const std::string& text, const std::string& part) { return Squeezed(text).find(part) != std::string::npos; }

std::set<std::string> Listing(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

class ReportPdf : public ::testing::Test {
protected:
    // 50 heat exchangers, the example's four in turn, each named for its slot; the last one so long
    // a strand that it warns.
    void SetUp() override {
        if (test::RunProgram(Tool("pdftotext"), {"-v"}).exitStatus != 0) GTEST_SKIP() << "needs poppler-utils";
        Project example;
        const std::string bin = test::ExecutableDirectory();
        ASSERT_FALSE(ReadPropertyTables(example, bin));
        example.file.OpenPath = JoinPath(bin, "Beispiel.dr");
        ASSERT_FALSE(ReadProject(example));
        project = example;
        for (Int16 n = 1; n <= kMaxSlot; ++n) {
            HeatExchanger& slot = project.slots[static_cast<std::size_t>(n)];
            slot = example.slots[static_cast<std::size_t>((n - 1) % 4 + 1)];
            slot.Tsbez = "Anlage Teil " + std::to_string(n);
        }
        project.slots[kWarningSlot].Aetot = 10;
        ASSERT_FALSE(WriteProject(project, file()));
    }
    std::string file() const { return dir.File("Anlage.dr"); }

    test::TempDir dir;
    Project project;
};

TEST_F(ReportPdf, EveryFigureIsTextTheFontsAreEmbeddedAndTheChartIsVector) {
    const std::string pdf = dir.File("Anlage.pdf");
    const test::ProgramRun run = BatchTool({file(), "--report", pdf});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.out, "") << "the report alone";

    const test::ProgramRun info = test::RunProgram(Tool("pdfinfo"), {pdf});
    EXPECT_NE(info.out.find("Title:           Anlage\n"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("Author:          KALU-32\n"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("Creator:         KALU-32\n"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("pts (A4)"), std::string::npos) << info.out;
    const auto pagesAt = Squeezed(info.out).find("Pages: ");
    ASSERT_NE(pagesAt, std::string::npos);
    const std::string pages = std::to_string(std::atoi(Squeezed(info.out).c_str() + pagesAt + 7));

    // The figures the batch tool's JSON gives, as the design window rounds them.
    const test::ProgramRun json = BatchTool({file(), "--json"});
    ASSERT_EQ(json.exitStatus, 0);
    const test::ProgramRun text = test::RunProgram(Tool("pdftotext"), {"-layout", pdf, "-"});
    ASSERT_EQ(text.exitStatus, 0);
    EXPECT_EQ(pages, "101") << "one project page and two for each heat exchanger";
    EXPECT_TRUE(Has(text.out, "Seite 1 von " + pages));
    EXPECT_TRUE(Has(text.out, "Seite " + pages + " von " + pages));

    // Page by page: each slot's first page has its designation, Ae,tot and Phi.
    std::vector<std::string> pageTexts;
    for (std::size_t start = 0, end; start < text.out.size(); start = end + 1) {
        end = text.out.find('\f', start);
        if (end == std::string::npos) end = text.out.size();
        pageTexts.push_back(text.out.substr(start, end - start));
    }
    Project calculated = project;
    for (Int16 n = 1; n <= kMaxSlot; ++n) {
        SCOPED_TRACE("WT " + std::to_string(n));
        const std::string heading = "WT " + std::to_string(n) + ": Anlage Teil " + std::to_string(n) + "\n";
        auto page = std::find_if(pageTexts.begin(), pageTexts.end(),
                                 [&](const std::string& p) { return p.find("\n" + heading) != std::string::npos; });
        ASSERT_NE(page, pageTexts.end());
        EXPECT_NE(pageTexts[0].find("Anlage Teil " + std::to_string(n)), std::string::npos) << "the overview lists it";
        const HeatExchanger& hx = project.slots[static_cast<std::size_t>(n)];
        EXPECT_TRUE(Has(*page, "Ae,tot " + PlainText(hx.Aetot, ',') + " m2"));
        Ncalc(calculated, n);
        const std::string phi = DecimalText(double{calculated.slots[static_cast<std::size_t>(n)].Phi} / 1000, 1, ',');
        EXPECT_TRUE(Has(*page, "Phi " + phi + " kW")) << phi << "\n" << *page;
        EXPECT_NE(json.out.find("\"Tsbez\": \"Anlage Teil " + std::to_string(n) + "\""), std::string::npos);
    }
    EXPECT_NE(text.out.find("L > 100 m je Rohr: Rohrlänge je parallelem Rohr über 100 m. Quelle:"), std::string::npos);
    EXPECT_TRUE(Has(pageTexts[0], "49 ! Anlage Teil 49")) << pageTexts[0];

    const test::ProgramRun fonts = test::RunProgram(Tool("pdffonts"), {pdf});
    ASSERT_EQ(fonts.exitStatus, 0);
    for (const char* font : {"LiberationSans ", "LiberationSans-Bold ", "LiberationMono "})
        EXPECT_NE(fonts.out.find(font), std::string::npos) << fonts.out;
    EXPECT_FALSE(Has(fonts.out, "Identity-H no ")) << "every font embedded:\n" << fonts.out;

    const test::ProgramRun images = test::RunProgram(Tool("pdfimages"), {"-list", pdf});
    ASSERT_EQ(images.exitStatus, 0);
    EXPECT_EQ(std::count(images.out.begin(), images.out.end(), '\n'), 2) << "only the heading lines:\n" << images.out;
}

TEST_F(ReportPdf, OneSlotAlone) {
    const std::string pdf = dir.File("WT2.pdf");
    const test::ProgramRun run = BatchTool({file(), "--report", pdf, "--slot", "2", "--heat-up", "20:50"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const std::string text = test::RunProgram(Tool("pdftotext"), {"-layout", pdf, "-"}).out;
    EXPECT_NE(text.find("WT 2: Anlage Teil 2"), std::string::npos);
    EXPECT_EQ(text.find("WT 1: "), std::string::npos);
    EXPECT_EQ(text.find("Übersicht"), std::string::npos) << "no project page";
    EXPECT_TRUE(Has(text, "Start 20,0 °C"));
}

// The sheet in the language --lang names: headings, page head and foot, and the decimal separator.
TEST_F(ReportPdf, InEachLanguage) {
    struct Case {
        const char* language;
        std::vector<std::string> says, never;
    };
    const Case cases[] = {
        {"de",
         {"Datenblatt Anlage", "Seite 1 von ", "berechnet am ", "Datenblatt Rohrwärmeübertrager in Speicher",
          "WT 2: Anlage Teil 2", "\nEingaben\n", "\nStoffwerte\n", "\nErgebnisse\n", "Aufheizung", "Dauerleistung",
          "Berechnungsgrundlagen", "Start 20,0 °C", "Ende 50,0 °C"},
         {"Page ", "Data sheet"}},
        {"en",
         {"Data sheet Anlage", "Page 1 of ", "calculated on ", "Data sheet, tube heat exchangers in storage tanks",
          "HX 2: Anlage Teil 2", "\nInputs\n", "\nProperties\n", "\nResults\n", "\nHeat-up\n", "\nContinuous output\n",
          "Basis of calculation", "Start 20.0 °C", "End 50.0 °C"},
         {"Seite ", "Datenblatt", "\nEingaben\n", "\nStoffwerte\n", "\nErgebnisse\n", "Berechnungsgrundlagen", "WT 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        const std::string pdf = dir.File(std::string("WT2_") + c.language + ".pdf");
        const test::ProgramRun run =
            BatchTool({file(), "--report", pdf, "--slot", "2", "--heat-up", "20:50", "--lang", c.language});
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        const std::string text = test::RunProgram(Tool("pdftotext"), {"-layout", pdf, "-"}).out;
        for (const std::string& part : c.says) EXPECT_TRUE(Has(text, part)) << part << "\n" << text;
        for (const std::string& part : c.never) EXPECT_FALSE(Has(text, part)) << part << "\n" << text;
    }
}

TEST_F(ReportPdf, WrongRequestsExit2AndAFailedSaveLeavesNothing) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        const char* message;
    };
    const fs::path folder = dir.path() / "Ordner";
    fs::create_directory(folder);
    const std::string missing = dir.File("fehlt/Anlage.pdf");
    const std::vector<Case> cases = {
        {"missing folder", {"--report", missing}, "Fehler beim Speichern von "},
        {"a folder", {"--report", folder.string()}, "Fehler beim Speichern von "},
        {"empty slot", {"--report", dir.File("x.pdf"), "--slot", "51"}, "--slot: keine Nummer"},
        {"slot without report", {"--slot", "2"}, "--slot gehört zu --report"},
    };
    const auto before = Listing(dir.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> arguments = c.arguments;
        arguments.insert(arguments.begin(), file());
        const test::ProgramRun run = BatchTool(arguments);
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(Listing(dir.path()), before) << "nothing written, no partial file";
        EXPECT_TRUE(fs::is_empty(folder));
    }
}

}  // namespace
}  // namespace kalu
