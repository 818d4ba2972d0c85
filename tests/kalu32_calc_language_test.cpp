// The batch tool in each language: its help, messages and text table follow the settings or
// --lang; its JSON keys and CSV columns are an interface and stay the same.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "batch_tool_fixture.h"
#include "model/file_error.h"
#include "model/joined.h"
#include "model/project_lock.h"
#include "model/texts.h"
#include "test_support.h"

namespace kalu {
namespace {

using nlohmann::json;
using test::BatchTool;
using test::ProgramRun;
using test::RunProgram;

// The batch tool with nothing of the tests' environment but the variables given.
ProgramRun CalcWithOnly(const std::vector<std::string>& environment, const std::vector<std::string>& arguments) {
    std::vector<std::string> all = {"-i"};
    all.insert(all.end(), environment.begin(), environment.end());
    all.push_back(test::ExecutableDirectory() + "/kalu32-calc");
    all.insert(all.end(), arguments.begin(), arguments.end());
    return RunProgram("/usr/bin/env", all);
}

// The help speaks the language of the settings, or the one --lang names, even with a wrong
// command line; German for C and POSIX.
TEST(BatchToolLanguage, HelpFollowsTheSettingsAndLang) {
    struct Case {
        std::vector<std::string> environment;
        std::vector<std::string> arguments;
        const char* begins;
    };
    const Case cases[] = {
        {{"LANG=C.UTF-8"}, {"--help"}, "Aufruf: kalu32-calc"},
        {{"LANG=en_US.UTF-8"}, {"--help"}, "Usage: kalu32-calc"},
        {{"LANG=de_DE.UTF-8", "LANGUAGE=en"}, {"--help"}, "Usage: kalu32-calc"},
        {{"LANG=en_US.UTF-8"}, {"--help", "--lang", "de"}, "Aufruf: kalu32-calc"},
        {{"LANG=C.UTF-8"}, {"--lang", "en", "--help"}, "Usage: kalu32-calc"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = CalcWithOnly(c.environment, c.arguments);
        EXPECT_EQ(run.exitStatus, 0);
        EXPECT_EQ(run.out.rfind(c.begins, 0), 0u) << c.environment.front() << ": " << run.out.substr(0, 40);
    }
    const ProgramRun wrong = CalcWithOnly({"LANG=en_US.UTF-8"}, {"--bogus"});
    EXPECT_EQ(wrong.exitStatus, 2);
    EXPECT_NE(wrong.err.find("Usage: kalu32-calc"), std::string::npos);
}

// Messages and the table speak the language of the settings, or the one --lang names; the slots'
// own texts (designations) stay as they are.
TEST_F(BatchTool, MessagesAndTableFollowTheSettingsAndLang) {
    const std::vector<std::string> english = {"LANG=en_US.UTF-8"};
    const std::vector<std::string> extras = {"--heat-up", "10:60", "--seek", "Phi=20000", "--vary", "Aetot",
                                             "--continuous-output"};
    auto with = [&](std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), path);
        return arguments;
    };
    auto withExtras = [&](std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), extras.begin(), extras.end());
        return with(arguments);
    };
    // A file that is missing is told as the catalogue tells it in English.
    const std::string missing = dir.File("fehlt.dr");
    const test::LanguageScope inEnglish(Language::English);
    Project unread;
    unread.file.OpenPath = missing;
    const auto failure = ReadProject(unread, FileKinds::RegularOrPipe);
    const std::string missingMessage =
        failure ? Joined({"kalu32-calc: ", failure->Message(kProjectOpenFailure), "\n"}) : "(read)";
    EXPECT_EQ(missingMessage.rfind("kalu32-calc: Error opening ", 0), 0u) << missingMessage;
    // A store cooled by a cold coil.
    Project cold = test::ReferenceProject(1);
    cold.slots[1].T11 = 10;
    cold.fluids[0].FluidName = "Wasser  15°C";
    cold.fluids[1].FluidName = "Wasser  35°C";
    const std::string coldPath = dir.File("Kalt.dr");
    ASSERT_FALSE(WriteProject(cold, coldPath));

    struct Case {
        const char* name;
        std::vector<std::string> environment;
        std::vector<std::string> arguments;
        int exitStatus;
        std::vector<std::string> says;   // on standard output when it succeeds, else on standard error
        std::vector<std::string> never;
    };
    const Case cases[] = {
        {"table in English",
         english,
         withExtras({}),
         0,
         {" No  Status         Designation ", "  Phi [kW]  dp [kPa]  T1,out [°C]  T2,out [°C]  qm,1 [kg/h]  qm,2 [kg/h]",
          "   Tprop1 [°C]   Tprop2 [°C]    Heat-up [min]   Energy [kWh]  Warnings ", "  Messages\n", "  3  OK ",
          "  9  incomplete ", "\n     Heat-up time ", " kWh taken up, mean duty ",
          "\n     Goal seek Phi = 20000 W varying Aetot: ", "\n     Continuous output ("},
         {"Bezeichnung", "Tstoff1", "Warnungen", "Meldungen", "unvollständig", "Aufheizzeit", "Zielwertsuche",
          "     Dauerleistung ("}},
        {"--lang de under English",
         english,
         withExtras({"--lang", "de"}),
         0,
         {" Nr  Status         Bezeichnung ", "  T1,aus [°C]", "  Tstoff1 [°C]  Tstoff2 [°C]  Aufheizen [min]  Energie [kWh]",
          "  Warnungen ", "  Meldungen\n", "  9  unvollständig ", "\n     Aufheizzeit ",
          "\n     Zielwertsuche Phi = 20000 W mit Aetot: ", "\n     Dauerleistung ("},
         {"Designation", "Heat-up time", "Goal seek", "Continuous output"}},
        {"cooling in English", english, {coldPath, "--heat-up", "60:20"}, 0,
         {"  Cool-down [min]   Energy [kWh]", "\n     Cool-down time ", " kWh given off, mean duty "}, {"Abkühl"}},
        {"--lang en under C", {"LANG=C.UTF-8"}, with({"--lang", "en"}), 0, {" No  Status         Designation "}, {"Bezeichnung"}},
        {"LANGUAGE before LANG", {"LANG=de_DE.UTF-8", "LANGUAGE=en:de"}, with({}), 0, {" No  Status "}, {"Bezeichnung"}},
        {"unknown option", english, with({"--yaml"}), 2, {"kalu32-calc: Unknown option: --yaml\nUsage: kalu32-calc "}, {}},
        {"--lang de names the language of a wrong command line", english, with({"--lang", "de", "--yaml"}), 2,
         {"kalu32-calc: Unbekannte Option: --yaml\nAufruf: kalu32-calc "}, {}},
        {"no project", english, {"--json"}, 2, {"kalu32-calc: No project file named\n"}, {}},
        {"two projects", english, with({"b.dr"}), 2, {"kalu32-calc: Name only one project file, not also b.dr\n"}, {}},
        {"range without colon", english, with({"--heat-up", "10"}), 2,
         {"kalu32-calc: --heat-up needs FROM:TO, such as 10:60, not \"10\"\n"}, {}},
        {"no number", english, with({"--heat-up", "10:warm"}), 2, {"kalu32-calc: --heat-up: not a number: \"warm\"\n"}, {}},
        {"seek without vary", english, with({"--seek", "Phi=5"}), 2, {"kalu32-calc: --seek and --vary go together\n"}, {}},
        {"unknown result", english, with({"--seek", "Leistung=5", "--vary", "Aetot"}), 2,
         {"kalu32-calc: --seek: unknown result \"Leistung\" (Phi, T12, T22, Dp or heatUpMinutes)\n"}, {}},
        {"twice", english, with({"--write", dir.File("a.dr"), "--write", dir.File("b.dr")}), 2,
         {"kalu32-calc: --write given more than once\n"}, {}},
        {"value missing", english, with({"--tables"}), 2, {"kalu32-calc: --tables needs a value\n"}, {}},
        {"wrong language", english, with({"--lang", "fr"}), 2, {"kalu32-calc: --lang: de or en, not \"fr\"\n"}, {}},
        {"slot without report", english, with({"--slot", "2"}), 2, {"kalu32-calc: --slot goes with --report\n"}, {}},
        {"empty slot", english, with({"--report", dir.File("x.pdf"), "--slot", "5"}), 2,
         {"kalu32-calc: --slot: heat exchanger 5 is empty\n"}, {}},
        {"missing file", english, {missing}, 2, {missingMessage}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = CalcWithOnly(c.environment, c.arguments);
        EXPECT_EQ(run.exitStatus, c.exitStatus) << run.err;
        const std::string& text = c.exitStatus == 0 ? run.out : run.err;
        for (const std::string& part : c.says) EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
        for (const std::string& part : c.never) EXPECT_EQ(text.find(part), std::string::npos) << part << "\n" << text;
    }
}

// JSON and CSV are read by programs: their keys and columns are the same in every language.
TEST_F(BatchTool, JsonKeysAndCsvColumnsAreTheSameInEveryLanguage) {
    // Every key of a JSON value, with the path to it.
    std::function<void(const json&, const std::string&, std::vector<std::string>&)> keys =
        [&](const json& value, const std::string& at, std::vector<std::string>& out) {
            if (value.is_object())
                for (const auto& [name, inner] : value.items()) {
                    out.push_back(at + "/" + name);
                    keys(inner, at + "/" + name, out);
                }
            if (value.is_array())
                for (std::size_t i = 0; i < value.size(); ++i) keys(value[i], at + "/" + std::to_string(i), out);
        };
    const std::vector<std::string> extras = {path, "--heat-up", "10:60", "--seek", "Phi=20000", "--vary", "Aetot",
                                             "--continuous-output"};
    std::vector<std::string> jsonKeys[2], csvHeaders[2];
    const std::vector<std::string> environments[2] = {{"LANG=C.UTF-8"}, {"LANG=en_US.UTF-8"}};
    for (int language = 0; language < 2; ++language) {
        std::vector<std::string> arguments = extras;
        arguments.push_back("--json");
        const ProgramRun structured = CalcWithOnly(environments[language], arguments);
        ASSERT_EQ(structured.exitStatus, 0) << structured.err;
        keys(json::parse(structured.out), "", jsonKeys[language]);
        arguments.back() = "--csv";
        const ProgramRun csv = CalcWithOnly(environments[language], arguments);
        ASSERT_EQ(csv.exitStatus, 0) << csv.err;
        csvHeaders[language].push_back(csv.out.substr(0, csv.out.find("\r\n")));
    }
    EXPECT_GT(jsonKeys[0].size(), 300u);
    EXPECT_EQ(jsonKeys[0], jsonKeys[1]);
    EXPECT_EQ(csvHeaders[0], csvHeaders[1]);
    EXPECT_NE(csvHeaders[1][0].find(",errorLine,hintLine,errorColor,hintColor,fault,warnings,heatUpFrom,"), std::string::npos)
        << csvHeaders[1][0];
}

}  // namespace
}  // namespace kalu
