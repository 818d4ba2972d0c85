// The batch tool: command line, the three output forms, saving, and its exit status.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "calc/heat_up.h"
#include "calc/ncalc.h"
#include "calc_fixture.h"
#include "cli/calc_options.h"
#include "cli/slot_results.h"
#include "cli/terminal_text.h"
#include "model/joined.h"
#include "model/number_format.h"
#include "model/project_file.h"
#include "model/project_lock.h"
#include "model/slot_fields.h"
#include "model/startup_files.h"
#include "model/texts.h"
#include "batch_tool_fixture.h"
#include "test_support.h"

namespace kalu {
namespace {

using cli::OutputFormat;
using nlohmann::json;
using test::BatchTool;
using test::ProgramRun;
using test::RunProgram;

TEST(CalcOptions, ReadsTheCommandLine) {
    const auto options = cli::ParseCalcOptions({"\"/tmp/a b.dr\"", "--tables", "/opt/k", "--json", "--write", "o.dr"});
    EXPECT_EQ(options.projectPath, "/tmp/a b.dr");
    EXPECT_EQ(options.tablesDirectory, "/opt/k");
    EXPECT_EQ(options.format, OutputFormat::Json);
    EXPECT_EQ(options.writePath, "o.dr");
    EXPECT_EQ(cli::ParseCalcOptions({"p.dr", "--csv"}).format, OutputFormat::Csv);
    EXPECT_EQ(cli::ParseCalcOptions({"p.dr"}).format, OutputFormat::Text);
    EXPECT_TRUE(cli::ParseCalcOptions({"--help"}).help);

    const auto extras = cli::ParseCalcOptions(
        {"p.dr", "--heat-up", "10,5:60.5", "--seek", "heatUpMinutes=90", "--vary", "Qm1h", "--continuous-output"});
    ASSERT_TRUE(extras.heatUp);
    EXPECT_EQ(extras.heatUp->from, 10.5);
    EXPECT_EQ(extras.heatUp->to, 60.5);
    ASSERT_TRUE(extras.seek);
    EXPECT_EQ(extras.seek->result, calc::SeekResult::HeatUpMinutes);
    EXPECT_EQ(extras.seek->target, 90);
    EXPECT_EQ(extras.vary, calc::SeekInput::Qm1h);
    EXPECT_TRUE(extras.continuousOutput);
    EXPECT_EQ(cli::ParseCalcOptions({"p.dr", "--heat-up", "60:-5"}).heatUp->to, -5) << "cooling below zero";
}

TEST(CalcOptions, RefusesWhatItCannotMeanWithAReason) {
    const std::vector<std::vector<std::string>> wrong = {
        {}, {"--json"}, {"a.dr", "b.dr"}, {"a.dr", "--tables"}, {"a.dr", "--write"},
        {"a.dr", "--json", "--csv"}, {"a.dr", "--xml"},
        {"a.dr", "--heat-up", "10"}, {"a.dr", "--heat-up", "10:warm"}, {"a.dr", "--heat-up"},
        {"a.dr", "--seek", "Phi=20000"}, {"a.dr", "--vary", "Aetot"}, {"a.dr", "--seek", "Phi", "--vary", "Aetot"},
        {"a.dr", "--seek", "Leistung=2", "--vary", "Aetot"}, {"a.dr", "--seek", "Phi=2", "--vary", "Di"},
        {"a.dr", "--seek", "heatUpMinutes=60", "--vary", "Aetot"},
    };
    for (const auto& arguments : wrong) {
        try {
            cli::ParseCalcOptions(arguments);
            ADD_FAILURE() << "accepted " << arguments.size() << " arguments";
        } catch (const std::invalid_argument& error) {
            EXPECT_GT(std::strlen(error.what()), 10u);
        }
    }
}

TEST_F(BatchTool, JsonHoldsEveryFieldAndReadsBackExactly) {
    const ProgramRun run = Calc({"--json"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const json list = json::parse(run.out);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]["slot"], 3);
    EXPECT_EQ(list[1]["slot"], 7);
    EXPECT_EQ(list[2]["slot"], 9);

    const CalcOutcome outcome = Ncalc(expected, 3);
    const HeatExchanger& hx = expected.slots[3];
    const json& first = list[0];
    for (const auto& field : kSingleFields)
        EXPECT_EQ(static_cast<Single>(first[field.name].get<double>()), hx.*field.member) << field.name;
    for (const auto& field : kInt16Fields) {
        ASSERT_TRUE(first[field.name].is_number_integer()) << field.name;
        EXPECT_EQ(first[field.name].get<int>(), hx.*field.member) << field.name;
    }
    EXPECT_EQ(first["Tsbez"], "Referenz");
    EXPECT_EQ(first["Regime"], "Turbulent");
    EXPECT_EQ(first["Iter1"], 21);
    EXPECT_EQ(first["Status"], -1);
    EXPECT_EQ(first["errorLine"], "");
    EXPECT_EQ(first["hintLine"], outcome.hintLine.text);
    EXPECT_EQ(first["errorColor"], "neutral");
    EXPECT_EQ(first["hintColor"], "orange");
    EXPECT_TRUE(first["fault"].is_null());

    EXPECT_EQ(list[1]["Tsbez"], "Störung");
    EXPECT_EQ(list[1]["fault"], "Ungültiger Prozeduraufruf oder ungültiges Argument bei Lamda");
    EXPECT_EQ(list[1]["Status"], 0);
    EXPECT_EQ(list[1]["Phi"], 0);
    EXPECT_EQ(list[2]["Status"], 0) << "no surface, no flow";
    EXPECT_EQ(list[2]["errorColor"], "neutral");
}

TEST_F(BatchTool, CsvHasAHeaderAndOneRowPerSlot) {
    const ProgramRun run = Calc({"--csv"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = run.out.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(run.out.substr(start, end - start));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].substr(0, 26), "slot,Tsbez,Regime,Status,P");
    EXPECT_NE(lines[0].find(",errorLine,hintLine,errorColor,hintColor,fault,warnings"), std::string::npos);
    EXPECT_EQ(lines[1].substr(0, 28), "3,\"Referenz\",\"Turbulent\",-1,");
    EXPECT_EQ(lines[2].substr(0, 12), "7,\"Störung\"");
    const std::string faultEnd = ",\"neutral\",\"neutral\",\"Ungültiger Prozeduraufruf oder ungültiges Argument bei Lamda\",\"\"";
    EXPECT_EQ(lines[2].substr(lines[2].size() - faultEnd.size()), faultEnd);
    EXPECT_EQ(lines[1].substr(lines[1].size() - 23), ",\"neutral\",\"orange\",,\"\"");
}

TEST_F(BatchTool, TextLinesWithFiguresAndMessages) {
    const ProgramRun run = Calc({});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_NE(run.out.find("Phi [kW]"), std::string::npos);
    const auto line3 = run.out.substr(run.out.find("\n  3 "));
    EXPECT_NE(line3.find("OK"), std::string::npos);
    EXPECT_NE(line3.find("28.65"), std::string::npos) << "Phi in kW";
    EXPECT_NE(line3.find("50.58"), std::string::npos) << "dp in kPa";
    EXPECT_NE(line3.find("Tstoffwert Fluid 2 soll 52"), std::string::npos);
    EXPECT_NE(run.out.find("Fehler Ungültiger Prozeduraufruf"), std::string::npos);
}

// Heat-up, goal seek and continuous output of the reference slot, in all three forms; the slot
// without surface has no heat-up and says why.
TEST_F(BatchTool, HeatUpSeekAndContinuousOutput) {
    const std::vector<std::string> extras = {"--heat-up", "10:60", "--seek", "Phi=20000", "--vary", "Aetot",
                                             "--continuous-output"};
    std::vector<std::string> arguments = extras;
    arguments.push_back("--json");
    const ProgramRun run = Calc(arguments);
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const json list = json::parse(run.out);
    const json& heatUp = list[0]["heatUp"];
    EXPECT_EQ(heatUp["from"], 10);
    EXPECT_EQ(heatUp["to"], 60);
    const calc::HeatUp expectedHeatUp = calc::HeatUpOf(expected.slots[3], expected, 10, 60);
    EXPECT_NEAR(heatUp["minutes"].get<double>(), expectedHeatUp.minutes, 1e-9);
    EXPECT_NEAR(heatUp["energyKWh"].get<double>(), 1.0 * 992.2f * 4179 * 50 / 3.6e6, 1e-3);
    ASSERT_GE(heatUp["curve"].size(), 100u);
    EXPECT_EQ(heatUp["curve"].back()["store"], 60);
    for (const char* key : {"minutes", "store", "phi", "t12"}) EXPECT_TRUE(heatUp["curve"][1][key].is_number()) << key;
    EXPECT_TRUE(list[2]["heatUp"]["error"].is_string());

    const json& seek = list[0]["seek"];
    EXPECT_EQ(seek["result"], "Phi");
    EXPECT_EQ(seek["input"], "Aetot");
    EXPECT_EQ(seek["target"], 20000);
    EXPECT_EQ(seek["found"], true);
    EXPECT_EQ(seek["reason"], "gefunden");
    EXPECT_NEAR(seek["achieved"].get<double>(), 20000, 20);
    EXPECT_LT(seek["value"].get<double>(), 2) << "less surface for less heat flow";
    EXPECT_GT(list[0]["continuousOutput"]["kW"].get<double>(), 0);
    EXPECT_GT(list[0]["continuousOutput"]["litresPerHour"].get<double>(), 0);
    EXPECT_EQ(list[0]["Aetot"], 2) << "the slot itself is not changed";

    arguments = extras;
    arguments.push_back("--csv");
    const ProgramRun csv = Calc(arguments);
    ASSERT_EQ(csv.exitStatus, 0) << csv.err;
    const std::string header = csv.out.substr(0, csv.out.find("\r\n"));
    for (const char* column : {",heatUpMinutes,", ",heatUpEnergyKWh,", ",seekValue,", ",continuousOutputKW,"})
        EXPECT_NE(header.find(column), std::string::npos) << column;

    const ProgramRun text = Calc(extras);
    ASSERT_EQ(text.exitStatus, 0) << text.err;
    EXPECT_NE(text.out.find("Aufheizen [min]  Energie [kWh]"), std::string::npos);
    EXPECT_NE(text.out.find("Zielwertsuche Phi = 20000 W mit Aetot"), std::string::npos);
    EXPECT_NE(text.out.find("Dauerleistung (Heizwasser 80 °C, Trinkwasser 10 -> 45 °C): "), std::string::npos);
    EXPECT_NE(text.out.find("     Aufheizzeit "), std::string::npos);
}

// A store cooled by a cold coil: the time is a cooling time and the energy the heat given off,
// positive, in every form; a store below freezing is refused with the limit.
TEST(BatchHeatUp, CoolingAndFrozenStores) {
    Project project = test::ReferenceProject(1);
    project.slots[1].T11 = 10;
    project.fluids[0].FluidName = "Wasser  15°C";
    project.fluids[1].FluidName = "Wasser  35°C";
    test::TempDir dir;
    const std::string path = dir.File("Kalt.dr");
    ASSERT_FALSE(WriteProject(project, path));

    const ProgramRun json = RunProgram("kalu32-calc", {path, "--json", "--heat-up", "60:20"});
    ASSERT_EQ(json.exitStatus, 0) << json.err;
    const auto heatUp = json::parse(json.out)[0]["heatUp"];
    EXPECT_EQ(heatUp["cooling"], true);
    EXPECT_NEAR(heatUp["energyKWh"].get<double>(), 992.2f * 4179 * 40 / 3.6e6, 1e-3);
    EXPECT_GT(heatUp["meanKW"].get<double>(), 0);

    const ProgramRun text = RunProgram("kalu32-calc", {path, "--heat-up", "60:20"});
    ASSERT_EQ(text.exitStatus, 0) << text.err;
    EXPECT_NE(text.out.find("Abkühlen [min]  Energie [kWh]"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("     Abkühlzeit "), std::string::npos) << text.out;
    EXPECT_NE(text.out.find(" °C, 46.07 kWh abgegeben, mittlere Leistung "), std::string::npos) << text.out;
    EXPECT_EQ(text.out.find("Aufheiz"), std::string::npos) << text.out;
    EXPECT_EQ(text.out.find("-46"), std::string::npos) << text.out;

    for (const char* range : {"-1000:50", "-273.15:60", "-50:-40"}) {
        const ProgramRun frozen = RunProgram("kalu32-calc", {path, "--json", "--heat-up", range});
        ASSERT_EQ(frozen.exitStatus, 0) << frozen.err;
        EXPECT_EQ(json::parse(frozen.out)[0]["heatUp"]["error"],
                  "Starttemperatur liegt unter der Grenze von Fluid 2: 0 °C (Wasser gefriert)")
            << range;
    }
}

TEST_F(BatchTool, WriteSavesTheRecalculatedProject) {
    const std::string before = test::ReadBytes(path);
    const std::string out = dir.File("Neu.dr");
    const ProgramRun run = Calc({"--write", out});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(test::ReadBytes(path), before) << "the input stays as it was";

    Project saved;
    saved.file.OpenPath = out;
    ASSERT_FALSE(ReadProject(saved));
    EXPECT_EQ(saved.slots[3].Status, kTrue);
    EXPECT_NEAR(saved.slots[3].Phi, 28650, 10);
    EXPECT_EQ(saved.slots[7].Status, kFalse);
    EXPECT_EQ(saved.slots[0].Status, kFalse) << "not every heat exchanger is complete";
    EXPECT_EQ(saved.ProjectInfo[kInfoSaveDate], TodayText());
    // It begins as the program's own files do, so the desktop knows it whatever its name.
    EXPECT_EQ(test::ReadBytes(out).substr(0, 9), "KALU-32\r\n");
}

TEST_F(BatchTool, WrongCommandLineOrFileExitsWithTwo) {
    const std::string missing = dir.File("fehlt.dr");
    const std::string garbage = dir.File("Müll.dr");
    test::WriteBytes(garbage, "kein Projekt\r\n");
    const struct {
        std::vector<std::string> arguments;
        std::string says;
    } cases[] = {
        {{}, "Keine Projektdatei"},
        {{path, "--yaml"}, "Unbekannte Option"},
        {{path, "--json", "--csv"}, "schließen einander aus"},
        {{missing}, "Fehler beim Öffnen von " + missing},
        {{garbage}, "Fehler beim Öffnen von " + garbage},
        {{path, "--tables", dir.path().string()}, "Fehler beim Oeffnen von " + dir.File("a_Fluide.hlp")},
        {{path, "--write", dir.File("nirgends/x.dr")}, "Fehler beim Speichern von "},
        {{path, "--heat-up", "10"}, "--heat-up braucht VON:BIS"},
        {{path, "--heat-up", "10:warm"}, "--heat-up: keine Zahl: \"warm\""},
        {{path, "--heat-up", "1.500:60"}, "--heat-up: Eingabe mehrdeutig: 1.500 (1500 oder 1,5?)"},
        {{path, "--seek", "Phi=1e-400", "--vary", "Aetot"}, "--seek: Eingabe außerhalb des Zahlenbereichs"},
        {{path, "--seek", "Leistung=5", "--vary", "Aetot"}, "--seek: unbekanntes Ergebnis \"Leistung\""},
        {{path, "--seek", "Phi=5", "--vary", "Di"}, "--vary: unbekannte Eingabe \"Di\""},
        {{path, "--seek", "Phi=5"}, "--seek und --vary gehören zusammen"},
        {{path, "--heat-up", "10:60", "--heat-up", "10:50"}, "--heat-up mehrfach angegeben"},
        {{path, "--seek", "Phi=5", "--vary", "Aetot", "--seek", "Dp=5"}, "--seek mehrfach angegeben"},
        {{path, "--seek", "Phi=5", "--vary", "Aetot", "--vary", "T11"}, "--vary mehrfach angegeben"},
        {{path, "--write", dir.File("a.dr"), "--write", dir.File("b.dr")}, "--write mehrfach angegeben"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = RunProgram("kalu32-calc", c.arguments);
        EXPECT_EQ(run.exitStatus, 2) << c.says;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
}

// The example a user opens first: every heat exchanger complete, sound, and saved with the
// results the calculation gives.
TEST(BundledExample, StoredResultsAreThoseOfTheCalculationWithoutWarnings) {
    const std::string example = JoinPath(test::ExecutableDirectory(), "Beispiel.dr");
    const ProgramRun run = RunProgram("kalu32-calc", {example, "--json"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const json list = json::parse(run.out);
    ASSERT_EQ(list.size(), 4u);

    Project stored;
    stored.file.OpenPath = example;
    ASSERT_FALSE(ReadProject(stored));
    for (const json& slot : list) {
        const HeatExchanger& hx = stored.slots[slot["slot"].get<std::size_t>()];
        EXPECT_EQ(slot["Status"], -1) << hx.Tsbez;
        EXPECT_EQ(slot["errorLine"], "") << hx.Tsbez;
        EXPECT_TRUE(slot["warnings"].empty()) << hx.Tsbez;
        for (const char* name : {"Phi", "Dp", "T12", "T22", "Qm2", "Dt"}) {
            for (const auto& field : kSingleFields) {
                if (std::string(field.name) != name) continue;
                EXPECT_EQ(static_cast<Single>(slot[name].get<double>()), hx.*field.member) << hx.Tsbez << " " << name;
            }
        }
    }
}

}  // namespace
}  // namespace kalu

namespace kalu {
namespace {

// Designs that calculate with status OK but are unsound get warnings in every output form; the
// two reference cases get none.
class BatchWarnings : public ::testing::Test {
protected:
    json Run(const Project& project) {
        const std::string path = dir.File("Warnungen.dr");
        EXPECT_FALSE(WriteProject(project, path));
        const ProgramRun run = RunProgram("kalu32-calc", {path, "--json"});
        EXPECT_EQ(run.exitStatus, 0) << run.err;
        return json::parse(run.out);
    }
    static std::vector<std::string> WarningsOf(const json& slots, int slot) {
        for (const auto& record : slots)
            if (record.at("slot") == slot) return record.at("warnings").get<std::vector<std::string>>();
        ADD_FAILURE() << "no slot " << slot;
        return {};
    }
    test::TempDir dir;
};

TEST_F(BatchWarnings, UnsoundDesignsAreWarnedAboutButKeepTheirStatus) {
    Project project = test::ReferenceProject(0);
    const HeatExchanger reference = project.slots[1];
    project.slots[2] = reference;  // T1 70 -> 68 °C: far too much flow
    project.slots[2].T12 = 68;
    project.slots[3] = reference;  // diameters typed in cm
    project.slots[3].Dia = 2.16f;
    project.slots[3].De = 2.69f;
    project.slots[4] = reference;  // a surface a thousand times too large
    project.slots[4].Aetot = 1500;
    const json slots = Run(project);

    EXPECT_EQ(WarningsOf(slots, 1), std::vector<std::string>{});
    const std::vector<std::string> tooFast = WarningsOf(slots, 2);
    EXPECT_NE(std::find(tooFast.begin(), tooFast.end(), "v > 2 m/s"), tooFast.end());
    EXPECT_NE(std::find(tooFast.begin(), tooFast.end(), "dp > 100 kPa"), tooFast.end());
    const std::vector<std::string> centimetres = WarningsOf(slots, 3);
    EXPECT_NE(std::find(centimetres.begin(), centimetres.end(), "Di in mm?"), centimetres.end());
    EXPECT_NE(std::find(centimetres.begin(), centimetres.end(), "v > 2 m/s"), centimetres.end());
    const std::vector<std::string> huge = WarningsOf(slots, 4);
    EXPECT_NE(std::find(huge.begin(), huge.end(), "L > 100 m je Rohr"), huge.end());
    EXPECT_NE(std::find(huge.begin(), huge.end(), "v > 2 m/s"), huge.end());
    for (const auto& record : slots) {
        const int slot = record.at("slot");
        if (slot == 2 || slot == 4) {
            EXPECT_EQ(record.at("Status"), -1) << slot;  // warnings leave the status alone
        }
    }

    // The other forms carry them too: a CSV column and a column of the text table.
    const std::string path = dir.File("Warnungen.dr");
    const ProgramRun csv = RunProgram("kalu32-calc", {path, "--csv"});
    EXPECT_NE(csv.out.find(",warnings"), std::string::npos);
    EXPECT_NE(csv.out.find("\"v > 2 m/s; dp > 100 kPa"), std::string::npos);
    const ProgramRun text = RunProgram("kalu32-calc", {path});
    EXPECT_NE(text.out.find("Warnungen"), std::string::npos);
    EXPECT_NE(text.out.find("v > 2 m/s; dp > 100 kPa"), std::string::npos);
}

TEST_F(BatchWarnings, TheReferenceCasesHaveNone) {
    for (Int16 calc : {Int16{0}, Int16{1}}) EXPECT_EQ(WarningsOf(Run(test::ReferenceProject(calc)), 1), std::vector<std::string>{});
}

TEST(TextTable, ColumnsStayApartWhenAValueDoesNotFit) {
    Project project = test::ReferenceProject(0);
    project.slots[1].Aetot = 1500;
    project.slots[1].T12 = 69.9f;
    test::TempDir dir;
    const std::string path = dir.File("Breit.dr");
    ASSERT_FALSE(WriteProject(project, path));
    const ProgramRun run = RunProgram("kalu32-calc", {path});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const std::string line = run.out.substr(run.out.find('\n') + 1);
    // Each figure stands alone: between two figures there is always a blank.
    for (std::size_t at = line.find('#'); at != std::string::npos; at = line.find('#', at + 1))
        if (at > 0 && line[at - 1] != '#') {
            EXPECT_EQ(line[at - 1], ' ') << line;
        }
}

}  // namespace
}  // namespace kalu

namespace kalu {
namespace {

// A figure that is no finite number is never written as one: the text table and the CSV say so
// or leave it empty, JSON writes null; a huge one is written as it is, not as 0.
TEST(NonFiniteFigures, AreNeverWrittenAsNumbers) {
    Project project = test::ReferenceProject(1);
    test::TempDir dir;
    const std::string path = dir.File("Gross.dr");
    ASSERT_FALSE(WriteProject(project, path));
    const ProgramRun text = RunProgram("kalu32-calc", {path, "--seek", "Phi=1e308", "--vary", "Aetot"});
    ASSERT_EQ(text.exitStatus, 0) << text.err;
    EXPECT_NE(text.out.find("Zielwertsuche Phi = 1E+308 W mit Aetot: "), std::string::npos) << text.out;

    cli::CalcOptions options;
    options.heatUp = cli::HeatUpRange{10, 60};
    options.seek = cli::SeekOption{calc::SeekResult::Phi, 1e308};
    options.vary = calc::SeekInput::Aetot;
    options.continuousOutput = true;
    cli::SlotResult result{1, project.slots[1], {}, {}};
    result.hx.Phi = std::numeric_limits<Single>::infinity();
    calc::HeatUp heatUp;
    heatUp.minutes = std::numeric_limits<double>::infinity();
    heatUp.energyKWh = std::numeric_limits<double>::quiet_NaN();
    heatUp.curve.push_back({0, 10, std::numeric_limits<double>::infinity(), 20});
    result.extras.heatUp = heatUp;
    calc::SeekAnswer seek;
    seek.value = std::numeric_limits<double>::quiet_NaN();
    seek.achieved = -std::numeric_limits<double>::infinity();
    result.extras.seek = seek;
    calc::ContinuousOutput output;
    output.kW = std::numeric_limits<double>::infinity();
    output.fluid1 = output.fluid2 = "Wasser";
    result.extras.continuousOutput = output;
    const std::vector<cli::SlotResult> results = {result};

    const std::string table = cli::TextTable(results, options);
    const std::string csv = cli::CsvText(results, options);
    const std::string jsonText = cli::JsonText(results, options);
    for (const std::string* out : {&table, &csv, &jsonText})
        for (const char* word : {"inf", "nan", "Inf", "NaN"}) EXPECT_EQ(out->find(word), std::string::npos) << *out;
    EXPECT_NE(table.find("1E+308 W mit Aetot: nicht endlich (erreicht nicht endlich)"), std::string::npos) << table;
    EXPECT_NE(table.find("Dauerleistung (Heizwasser 80 °C, Trinkwasser 10 -> 45 °C): nicht endlich kW"), std::string::npos) << table;
    EXPECT_EQ(csv.find("null"), std::string::npos) << csv;
    const json record = json::parse(jsonText)[0];
    EXPECT_TRUE(record["Phi"].is_null());
    EXPECT_TRUE(record["heatUp"]["minutes"].is_null());
    EXPECT_TRUE(record["heatUp"]["energyKWh"].is_null());
    EXPECT_TRUE(record["heatUp"]["curve"][0]["phi"].is_null());
    EXPECT_TRUE(record["seek"]["value"].is_null());
    EXPECT_TRUE(record["continuousOutput"]["kW"].is_null());
}

// Each slot says which properties it was calculated with and at which temperature: a fixed row
// its own values at the temperature of its name, an automatic row those at Tf1 and at the film
// temperature; the CSV and the text table give the two temperatures.
TEST(BatchOutput, NamesThePropertiesUsed) {
    Project project = test::ReferenceProject(0);
    project.slots[2] = project.slots[1];
    project.fluids[2] = {"Wasser  automatisch", 998.2f, 4184, 2.068e-4f, 0.598f, 1.0016e-3f};
    project.slots[2].Fluid1 = project.slots[2].Fluid2 = 2;
    const std::vector<cli::SlotResult> results = cli::CalculateSavedSlots(project);
    ASSERT_EQ(results.size(), 2u);

    const json records = json::parse(cli::JsonText(results));
    const json& fixed = records[0]["properties"];
    EXPECT_EQ(fixed["fluid1"]["temperature"], 60.0);
    EXPECT_EQ(fixed["fluid1"]["automatic"], false);
    EXPECT_NEAR(fixed["fluid1"]["density"].get<double>(), 983.2, 1e-4);
    EXPECT_EQ(fixed["fluid1"]["expansion"], 0.0);
    EXPECT_NEAR(fixed["fluid2"]["viscosity"].get<double>(), 6.53e-4, 1e-10);
    EXPECT_EQ(fixed["fluid2"]["temperature"], 40.0);
    const json& automatic = records[1]["properties"];
    const HeatExchanger& hx = results[1].hx;
    EXPECT_EQ(automatic["fluid1"]["automatic"], true);
    EXPECT_NEAR(automatic["fluid1"]["temperature"].get<double>(), hx.Tf1, 1e-4);
    EXPECT_NEAR(automatic["fluid2"]["temperature"].get<double>(), (double{hx.Tf2} + hx.Tw2) / 2, 1e-4);
    EXPECT_NEAR(automatic["fluid2"]["density"].get<double>(), hx.Rho2, 1e-3);
    EXPECT_GT(automatic["fluid1"]["expansion"].get<double>(), 4e-4) << "water's at about 65 °C";

    const std::string csv = cli::CsvText(results);
    EXPECT_NE(csv.find(",fluid1PropertyTemperature,fluid2PropertyTemperature,errorLine,"), std::string::npos) << csv;
    const std::string table = cli::TextTable(results);
    EXPECT_NE(table.find("Tstoff1 [°C]  Tstoff2 [°C]"), std::string::npos) << table;
    EXPECT_NE(table.find("         60.0         40.0"), std::string::npos) << table;
}

TEST(DecimalText, RoundsWithoutOverflow) {
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {{21214.37891, 4, "21214.3789"}, {1e308, 4, "1E+308"},    {-1e308, 2, "-1E+308"},
                 {0.125, 2, "0.13"},             {1e-300, 4, "0"},        {std::numeric_limits<double>::infinity(), 2, "nicht endlich"},
                 {std::numeric_limits<double>::quiet_NaN(), 0, "nicht endlich"}};
    for (const auto& c : cases) EXPECT_EQ(DecimalText(c.value, c.decimals, '.'), c.text) << c.value;
}

// Control characters from a file never reach the terminal: written out in every form.
TEST(ForTerminal, WritesOutControlCharacters) {
    const struct {
        std::string text, shown;
    } cases[] = {{"Speicher", "Speicher"},
                 {"Größe 1,5 m²", "Größe 1,5 m²"},
                 {"\x1B]0;fremd\x07", "\\x1B]0;fremd\\x07"},
                 {"a\nb\rc\td", "a\\x0Ab\\x0Dc\\x09d"},
                 {"\x7F", "\\x7F"},
                 {"\xC2\x9B" "31m", "\\u009B31m"},
                 {"\xFF\xC3", "\\xFF\\xC3"}};
    for (const auto& c : cases) EXPECT_EQ(cli::ForTerminal(c.text), c.shown) << c.shown;
}

TEST(ForTerminal, NothingFromTheFilesReachesTheTerminalRaw) {
    Project project = test::ReferenceProject(1);
    project.slots[1].Tsbez = "Spei\x1B[2Jcher\xC2\x9B" "1m";
    project.fluids[0].FluidName = "So\x1B[31mle  60°C";
    test::TempDir dir;
    const std::string path = dir.File("Steuer.dr");
    ASSERT_FALSE(WriteProject(project, path));
    const std::string target = dir.File("Ziel.dr");
    test::WriteBytes(LockPathFor(target), "KALU-32 Sperre\r\nBenutzer=b\x1B]2;fremd\x07ob\r\nRechner=anderswo\r\n"
                                          "Prozess=4242\r\nStart=0\r\nSeit=01.01.2026 08:00\r\n");
    auto raw = [](const std::string& out) {
        for (std::size_t i = 0; i < out.size(); ++i) {
            const auto c = static_cast<unsigned char>(out[i]);
            if ((c < 0x20 && c != '\n' && c != '\r') || c == 0x7F) return true;
            if (c == 0xC2 && i + 1 < out.size() && static_cast<unsigned char>(out[i + 1]) >= 0x80 &&
                static_cast<unsigned char>(out[i + 1]) <= 0x9F)
                return true;
        }
        return false;
    };
    for (const std::vector<std::string>& form :
         {std::vector<std::string>{}, {"--csv"}, {"--json"}}) {
        std::vector<std::string> arguments = {path, "--continuous-output", "--write", target};
        arguments.insert(arguments.end(), form.begin(), form.end());
        const ProgramRun run = RunProgram("kalu32-calc", arguments);
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        EXPECT_FALSE(raw(run.out)) << run.out;
        EXPECT_FALSE(raw(run.err)) << run.err;
        EXPECT_NE(run.err.find("b\\x1B]2;fremd\\x07ob auf anderswo"), std::string::npos) << run.err;
    }
    const ProgramRun text = RunProgram("kalu32-calc", {path});
    EXPECT_NE(text.out.find("Spei\\x1B[2Jcher\\u009B1m"), std::string::npos) << text.out;
}

}  // namespace
}  // namespace kalu
