// The window rules' texts in the language in use: each text, made under German and under English,
// is the program's German wording or its English one with the same values in place; and the names
// of table rows as the windows show them.
#include <gtest/gtest.h>

#include <cctype>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calc_fixture.h"
#include "model/startup_files.h"
#include "model/texts.h"
#include "scripted_questions.h"
#include "test_support.h"
#include "window_logic/design_form.h"
#include "window_logic/details_text.h"
#include "window_logic/file_commands.h"
#include "window_logic/heat_up_form.h"
#include "window_logic/overview_list.h"
#include "window_logic/shown_table_name.h"

namespace kalu::logic {
namespace {

using test::ScriptedQuestions;

// A text as a window rule makes it, and what it is in German (today's wording) and in English.
// With `prefix` only the text's beginning is compared (the rest holds a time or a calculation's
// wording of its own).
struct TextCase {
    const char* what;
    std::function<std::string()> make;
    std::string german, english;
    bool prefix = false;
};

void ExpectInBothLanguages(const std::vector<TextCase>& cases) {
    for (const TextCase& c : cases)
        for (const Language language : {Language::German, Language::English}) {
            const test::LanguageScope scope(language);
            const std::string& expected = language == Language::German ? c.german : c.english;
            const std::string made = c.make();
            EXPECT_EQ(c.prefix ? made.substr(0, expected.size()) : made, expected)
                << c.what << (language == Language::German ? " (German)" : " (English)");
        }
}

// The value of a Yes/No question or message the rule asked, as "text | title".
std::string Asked(const ScriptedQuestions& questions) {
    return questions.calls.empty() ? "(nothing asked)" : questions.calls.back().text + " | " + questions.calls.back().title;
}

TEST(TextsInUse, FileCommands) {
    test::TempDir dir;
    test::WriteBytes(dir.File("da.csv"), "x");
    Project project = test::ReferenceProject(0);
    project.Titel = "KALU-32";
    project.ProjectName = "Probe";
    std::string status;
    ScriptedQuestions questions;
    FileCommands commands(project, questions, dir.path().string(),
                          {[] {}, [] {}, [&status](const std::string& text) { status = text; }});
    ExpectInBothLanguages({
        {"discarding", [] { return DiscardQuestion("Beispiel"); }, "Residente Daten Beispiel löschen?",
         "Discard the data of Beispiel held in memory?"},
        {"replacing under the completed name",
         [&] {
             ScriptedQuestions asked;
             CompletedSaveName(dir.File("da"), ".csv", asked, "T");
             return Asked(asked);
         },
         dir.File("da.csv") + " existiert bereits.\nSoll die Datei ersetzt werden? | T",
         dir.File("da.csv") + " already exists.\nDo you want to replace it? | T"},
        {"new project with unsaved data",
         [&] {
             project.Modified = kTrue;
             commands.New();
             return Asked(questions);
         },
         "Residente Daten Probe löschen? | Neues Projekt", "Discard the data of Probe held in memory? | New project"},
        {"closing with unsaved data",
         [&] {
             project.Modified = kTrue;
             commands.ConfirmClosing();
             return Asked(questions);
         },
         "Achtung, nicht gespeicherte Daten gehen verloren.  Beenden? | Beenden",
         "Caution: unsaved data will be lost.  Exit? | Exit"},
        {"the save dialog's caption",
         [&] {
             commands.SaveAs();
             return questions.calls.back().text + " | " + questions.calls.back().file.filter;
         },
         "KALU-32      Speichern unter | KALU-Dateien  *.dr|*.dr", "KALU-32      Save As | KALU files  *.dr|*.dr"},
        {"the status line after saving",
         [&] {
             questions.AnswerText(dir.File("neu.dr"));
             commands.SaveAs();
             return status;
         },
         "Datei  " + dir.File("neu.dr") + "  gespeichert  ", "File  " + dir.File("neu.dr") + "  saved  ", true},
    });
}

TEST(TextsInUse, Overview) {
    Project project = test::ReferenceProject(0);
    ExpectInBothLanguages({
        {"copy prompt",
         [&] {
             ScriptedQuestions questions;
             CopyHeatExchanger(project, questions, 1);
             return Asked(questions);
         },
         "WT 1 kopieren auf WT-Nr.: | WT kopieren", "Copy HX 1 to HX no.: | Copy HX"},
        {"delete question",
         [&] {
             ScriptedQuestions questions;
             DeleteHeatExchanger(project, questions, 1);
             return Asked(questions);
         },
         "Wollen Sie WT 1 wirklich löschen? | WT löschen", "Do you really want to delete HX 1? | Delete HX"},
        {"nothing marked",
         [&] {
             ScriptedQuestions questions;
             DeleteHeatExchanger(project, questions, 0);
             return Asked(questions);
         },
         "Markieren Sie den zu löschenden WT ! | WT löschen", "Select the HX to delete! | Delete HX"},
        {"heading", [] { return OverviewHeading(); },
         "     Wärmeübertrager                   Ae,tot   Rohr.....     T1...  T2...   qm,1     Ø     dp      V ",
         "     Heat exchanger                    Ae,tot   Tubes....     T1...  T2...   qm,1   Phi     dp      V "},
    });
}

// The heading stands over the lines' columns in each language: the same characters before each
// column's name, and the same length.
TEST(TextsInUse, OverviewHeadingKeepsItsColumns) {
    const auto characters = [](const std::string& text, std::size_t bytes) {
        std::size_t count = 0;
        for (std::size_t i = 0; i < bytes; ++i) count += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        return count;
    };
    const auto columns = [&] {
        const std::string heading = OverviewHeading();
        std::vector<std::size_t> at;
        for (const char* column : {"Ae,tot", "T1...", "T2...", "qm,1", "dp", " V "})
            at.push_back(characters(heading, heading.find(column)));
        at.push_back(characters(heading, heading.size()));
        return at;
    };
    std::vector<std::size_t> german, english;
    {
        const test::LanguageScope scope(Language::German);
        german = columns();
    }
    {
        const test::LanguageScope scope(Language::English);
        english = columns();
    }
    EXPECT_EQ(english, german);
}

class DesignTexts : public ::testing::Test {
protected:
    DesignTexts() { project.ProjectName = "Referenz", project.Titel = "KALU-32"; }

    Project project = test::ReferenceProject(0);
    Session session;
    DesignForm form{project, session, {[](const std::string&) {}, [] { return 1u; }, [] { return ','; }}};
};

TEST_F(DesignTexts, CaptionHintsAndDetails) {
    const auto open = [this] {
        session.SelectedWt = 1;
        form.Activate();
        form.Enter(DesignInput::Tsbez, false);
    };
    const auto line = [](const std::string& block, int number) {
        std::size_t at = 0;
        for (int i = 1; i < number; ++i) at = block.find('\n', at) + 1;
        return block.substr(at, block.find('\n', at) - at);
    };
    ExpectInBothLanguages({
        {"caption",
         [&] {
             open();
             return form.view().title;
         },
         "KALU-32      Auslegung      Referenz", "KALU-32      Design      Referenz"},
        {"help line",
         [&] {
             open();
             return form.view().hint;
         },
         " F1 = Hilfe", " F1 = Help"},
        {"tube count out of range",
         [&] {
             open();
             form.Enter(DesignInput::Par, false);
             form.Type(DesignInput::Par, "0");
             return form.view().hint;
         },
         " Parallel nur 1 bis 31999   ", " Parallel only 1 to 31999   "},
        {"details button and property temperature",
         [&] {
             open();
             if (!form.detailsShown()) form.ToggleDetails();
             return form.view().detailsButton + " | " + line(form.view().details.fluid1, 7) + " | " +
                    line(form.view().details.fluid2, 7);
         },
         "-Details | Tstoff[°C]   60,0 | Tstoff[°C]   40,0", "-Details | Tprop[°C]   60,0 | Tprop[°C]   40,0"},
    });
}

// A refused number offers the value to type with the language's separator: a comma in German,
// as always, and a point in English.
TEST_F(DesignTexts, RefusedNumberOffersTheValueWithTheLanguagesSeparator) {
    ExpectInBothLanguages({{"too exact a number",
                            [&] {
                                session.SelectedWt = 1;
                                form.Activate();
                                form.Enter(DesignInput::T11, false);
                                form.Type(DesignInput::T11, "999,87501");
                                return form.view().hint;
                            },
                            " Eingabe zu genau für T1,in, speicherbar ist 999,875   ",
                            " Input too precise for T1,in, the field holds 999.8750   "}});
}

// The error line names a fluid row as the lists show it, with the language's decimal separator.
TEST_F(DesignTexts, ErrorLineNamesTheRowAsTheListsShowIt) {
    project.fluids[2] = {"Propylenglykol 30%  automatisch", 1028.3f, 3848, 4.331e-4f, 0.4448f, 3.0694e-3f};
    HeatExchanger& hx = project.slots[1];
    hx.Fluid2 = 2, hx.T11 = 5, hx.T12 = -10, hx.T21 = -30, hx.T22 = -20;
    ExpectInBothLanguages({{"automatic row below its limit",
                            [&] {
                                session.SelectedWt = 1;
                                form.Activate();
                                return form.view().errorLine.text;
                            },
                            " Tstoffwert Fluid 1 zu hoch    Filmtemperatur liegt unter der Grenze von Fluid 2: -13,1 °C "
                            "(Propylenglykol 30% gefriert)",
                            " Tprop fluid 1 too high    Film temperature is below the limit of fluid 2: -13.1 °C "
                            "(Propylene glycol 30% freezes)",
                            true}});
}

class HeatUpTexts : public ::testing::Test {
protected:
    HeatUpTexts() {
        project.slots[2] = project.slots[1];
        project.slots[2].Tsbez = "Zweiter";
        project.ProjectName = "Probe";
        project.Titel = "KALU-32";
        session.HeatUpWt = 2;
    }
    const HeatUpView& Shown() {
        form = std::make_unique<HeatUpForm>(project, session, ',');
        form->Activate();
        return form->view();
    }

    Project project = test::ReferenceProject(1);
    Session session;
    std::unique_ptr<HeatUpForm> form;
};

TEST_F(HeatUpTexts, LabelsMessagesAndTheCurvesHeadings) {
    ExpectInBothLanguages({
        {"caption and slot", [&] {
             const HeatUpView& view = Shown();
             return view.title + " | " + view.slotText;
         },
         "KALU-32      Aufheizung      Probe | WT 2:  Zweiter", "KALU-32      Heat-up      Probe | HX 2:  Zweiter"},
        {"design point", [&] { return Shown().designPoint; },
         "Auslegung:  Phi = 14,92 kW,  T1,in = 70,0 °C,  T1,out = 52,3 °C,  qm,1 = 720,0 kg/h,  V = 1,000 m3",
         "Design:  Phi = 14,92 kW,  T1,in = 70,0 °C,  T1,out = 52,3 °C,  qm,1 = 720,0 kg/h,  V = 1,000 m3"},
        {"summary", [&] { return Shown().summary; }, "Aufheizzeit 3:35 h,  Energie 57,59 kWh,  mittlere Leistung ",
         "Heat-up time 3:35 h,  Energy 57,59 kWh,  Mean Phi ", true},
        {"chart", [&] {
             const HeatUpChart& chart = Shown().chart;
             return chart.timeTitle + " | " + chart.storeTitle + " | " + chart.dutyName;
         },
         "Zeit [h] | Speicher [°C] | Leistung der Heizfläche [kW]", "Time [h] | Tank [°C] | Phi of the heating surface [kW]"},
        {"curve's headings",
         [&] {
             Shown();
             const std::string csv = form->CurveCsv();
             return csv.substr(0, csv.find("\r\n"));
         },
         "Zeit [min];Speicher [°C];Phi [W];T1,out [°C]", "Time [min];Tank [°C];Phi [W];T1,out [°C]"},
        {"goal seek without a target",
         [&] {
             Shown();
             form->Seek();
             return form->view().seekAnswer;
         },
         "Bitte einen Zielwert eingeben.", "Please enter a target value."},
        {"continuous output with a glycol",
         [&] {
             project.fluids[0].FluidName = "Propylenglykol 40%  60°C";
             Shown();
             form->ShowContinuousOutput();
             return form->view().continuousOutput;
         },
         "Dauerleistung (Propylenglykol 40% 80 °C, ", "Continuous output (Propylene glycol 40% 80 °C, ", true},
        {"the curve's save dialog",
         [&] {
             Shown();
             ScriptedQuestions questions;
             form->SaveCsv(questions, "/nonexistent");
             const auto& file = questions.calls.back().file;
             return questions.calls.back().text + " | " + file.initialFile.substr(file.initialFile.rfind('/') + 1) +
                    " | " + file.filter;
         },
         "KALU-32      CSV speichern | Probe_Aufheizung.csv | CSV-Dateien  *.csv|*.csv",
         "KALU-32      Save CSV | Probe_Heat-up.csv | CSV files  *.csv|*.csv"},
    });
}

TEST(ShownTableName, TheBundledTablesWordsInEnglishWithFiguresAndBlanksKept) {
    const struct {
        const char* name;
        const char* english;
    } cases[] = {
        {"Wasser  20°C", "Water  20°C"},
        {"Wasser  automatisch", "Water  automatic"},
        {"Propylenglykol 30%  20°C", "Propylene glycol 30%  20°C"},
        {"Ethylenglykol 40%  automatisch", "Ethylene glycol 40%  automatic"},
        {"Kupfer Cu-DHP", "Copper Cu-DHP"},
        {"Messing CuZn30", "Brass CuZn30"},
        {"Stahl unlegiert", "Carbon steel"},
        {"Stahl verzinkt", "Galvanised steel"},
        {"Stahl St 37", "Steel St 37"},
        {"Edelstahl 1.4301 (AISI 304)", "Stainless steel 1.4301 (AISI 304)"},
        {"Titan", "Titanium"},
        {"Aluminium", "Aluminium"},
        // Only whole words: a user's own names stay as they are.
        {"Trinkwasser 10°C", "Trinkwasser 10°C"},
        {"Wasserglas", "Wasserglas"},
        {"Sole 25%", "Sole 25%"},
        {"Glykol-Wasser", "Glycol-Water"},
        {"", ""},
    };
    for (const auto& c : cases) {
        {
            const test::LanguageScope scope(Language::German);
            EXPECT_EQ(ShownTableName(c.name), c.name);
        }
        const test::LanguageScope scope(Language::English);
        EXPECT_EQ(ShownTableName(c.name), c.english) << c.name;
    }
}

// Every row of the bundled tables reads English: a row whose name comes out unchanged has a word
// ShownTableName does not know (Aluminium is the same in both).
TEST(ShownTableName, EveryBundledRowIsShownInEnglish) {
    Project project;
    ASSERT_FALSE(ReadPropertyTables(project, test::ExecutableDirectory()));
    std::vector<std::string> names;
    for (const FluidEntry& row : project.fluids) names.push_back(row.FluidName);
    for (const MaterialEntry& row : project.materials) names.push_back(row.MaterialName);
    const test::LanguageScope scope(Language::English);
    int rows = 0;
    for (const std::string& name : names) {
        if (name.empty() || name == "Aluminium") continue;
        ++rows;
        EXPECT_NE(ShownTableName(name), name);
    }
    EXPECT_GT(rows, 40);
}

}  // namespace
}  // namespace kalu::logic
