// The messages of the calculation and of the files speak the language in use when they are made:
// English sentences with their values in place under English, the German texts as ever under
// German.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <limits>
#include <string>
#include <vector>

#include "calc/calc_fault.h"
#include "calc/calc_messages.h"
#include "calc/checked_math.h"
#include "calc/continuous_output.h"
#include "calc/design_warnings.h"
#include "calc/goal_seek.h"
#include "calc/heat_up.h"
#include "calc/ncalc.h"
#include "calc_fixture.h"
#include "model/file_error.h"
#include "model/item_reader.h"
#include "model/join_path.h"
#include "model/number_format.h"
#include "model/project_file.h"
#include "model/project_lock.h"
#include "model/texts.h"
#include "model/typed_number.h"
#include "test_support.h"

namespace kalu {
namespace {

// Reads the example project that lies beside the test executable. A failed read is reported here,
// but the project is still returned, so the case that uses it fails on its own expectation as
// well.
Project Example() {
    Project project;
    project.file.OpenPath = JoinPath(test::ExecutableDirectory(), "Beispiel.dr");
    EXPECT_FALSE(ReadProject(project));
    return project;
}

// The reference coil with both mass flows given, as the design window keeps them.
Project Flows() {
    // Slot 1 of reference project 1 is the slot the heat-up, goal-seek and continuous-output cases
    // calculate.
    Project project = test::ReferenceProject(1);
    HeatExchanger& hx = project.slots[1];
    // Each ...h field gets its partner's value times 3600, so a value of 0.5 becomes 1800.
    hx.Qm1h = hx.Qm1 * 3600, hx.Qm2h = hx.Qm2 * 3600;
    return project;
}

// The project is taken by value, so the changes a case makes to its copy never reach another case.
std::string ErrorLine(Project project) { return Ncalc(project, 1).errorLine.text; }

// make runs once for each language, so it has to build its message anew on every call.
struct MessageCase {
    const char* name;
    std::function<std::string()> make;
    std::string german;
    std::string english;
};

// Gives gtest the case name to print instead of the raw bytes of the struct.
void PrintTo(const MessageCase& c, std::ostream* out) { *out << c.name; }

class MessageInLanguage : public testing::TestWithParam<MessageCase> {};

// Each scope sits in its own block, so the German setting has ended before the English one begins.
// make is called inside the scope because a message takes the language in use when it is made.
TEST_P(MessageInLanguage, IsMadeInTheLanguageInUse) {
    const MessageCase& c = GetParam();
    {
        test::LanguageScope german(Language::German);
        EXPECT_EQ(c.make(), c.german);
    }
    {
        test::LanguageScope english(Language::English);
        EXPECT_EQ(c.make(), c.english);
    }
}

// Each case's name becomes its test name, so the names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(
    Messages, MessageInLanguage,
    testing::Values(
        MessageCase{"PlausibilityErrors",
                    [] {
                        Project project = test::ReferenceProject(0);
                        project.slots[1].T12 = 70;
                        project.slots[1].Fh2 = 2;
                        return ErrorLine(project);
                    },
                    " Temperaturen ??    qm,1 ??    Fh2,cor ??    Iteration gescheitert    Tstoffwert Fluid 2 zu tief   ",
                    " Temperatures ??    qm,1 ??    Fh2,cor ??    Iteration failed    Tprop fluid 2 too low   "},
        MessageCase{"PropertyTemperatureHint",
                    [] {
                        Project project = test::ReferenceProject(0);
                        project.slots[1].T11 = 80, project.slots[1].T12 = 70;
                        return Ncalc(project, 1).hintLine.text;
                    },
                    " Tstoffwert Fluid 1 soll 75    Tstoffwert Fluid 2 soll 57   ",
                    " Tprop fluid 1 should be 75    Tprop fluid 2 should be 57   "},
        MessageCase{"AutomaticRowBelowItsLimit",
                    [] {
                        Project project = test::ReferenceProject(0);
                        // The fluid's name is data and is not translated, so the English text
                        // still says "Propylenglykol 30% freezes". The expected text drops the "
                        // automatisch" part of the row name.
                        project.fluids[2] = {"Propylenglykol 30%  automatisch", 1028.3f, 3848, 4.331e-4f, 0.4448f,
                                             3.0694e-3f};
                        HeatExchanger& hx = project.slots[1];
                        // Fluid2 = 2 selects the row written just above. The expected -13,1 keeps
                        // its decimal comma in English, because the separator is changed only by
                        // WithMessageSeparator.
                        hx.Fluid2 = 2, hx.T11 = 5, hx.T12 = -10, hx.T21 = -30, hx.T22 = -20;
                        return calc::message::WhyNoResult(Ncalc(project, 1));
                    },
                    "Tstoffwert Fluid 1 zu hoch, Filmtemperatur liegt unter der Grenze von Fluid 2: -13,1 °C "
                    "(Propylenglykol 30% gefriert)",
                    "Tprop fluid 1 too high, Film temperature is below the limit of fluid 2: -13,1 °C "
                    "(Propylenglykol 30% freezes)"},
        MessageCase{"FaultNamingTheQuantity",
                    [] {
                        // checked::Named attaches the name R to the fault that Div(1, 0) throws.
                        // If nothing is thrown, the empty string makes the case fail.
                        try {
                            checked::Named("R", [] { return checked::Div(1, 0); });
                        } catch (const CalcFault& fault) {
                            return calc::message::FaultText(fault.what());
                        }
                        return std::string();
                    },
                    "Fehler Division durch Null bei R", "Error: Division by zero in R"},
        MessageCase{"HeatUpBeyondTheStoresFluid",
                    [] {
                        const Project project = Flows();
                        // A start temperature of -5 lies below the 0 °C limit of water, which is
                        // fluid 2 here. value_or("") turns a missing error into an empty string,
                        // so that case fails instead of throwing.
                        return calc::HeatUpOf(project.slots[1], project, -5, 60).error.value_or("");
                    },
                    "Starttemperatur liegt unter der Grenze von Fluid 2: 0 °C (Wasser gefriert)",
                    "Start temperature is below the limit of fluid 2: 0 °C (Wasser freezes)"},
        MessageCase{"HeatUpOfASlotWithoutResult",
                    [] {
                        Project project = Flows();
                        project.slots[1].Dia = 30;
                        return calc::HeatUpOf(project.slots[1], project, 10, 60).error.value_or("");
                    },
                    "Wärmeübertrager nicht berechenbar: Di <-> De ??",
                    "Heat exchanger cannot be calculated: Di <-> De ??"},
        MessageCase{"GoalSeekWithoutSolution",
                    [] {
                        const Project project = Flows();
                        // A target of 1e9 for Phi cannot be reached. The reason names the range
                        // that was searched and the value where the calculation broke down, and
                        // the numbers keep their commas in English.
                        return calc::GoalSeek(project.slots[1], project,
                                              {calc::SeekResult::Phi, 1e9, calc::SeekInput::Aetot, 10, 60})
                            .reason;
                    },
                    "Keine Lösung im Bereich 0,01 bis 32. Die Berechnung scheitert bei 64: Temperaturen ??, "
                    "Iteration gescheitert",
                    "No solution in the range 0,01 to 32. The calculation fails at 64: Temperatures ??, "
                    "Iteration failed"},
        MessageCase{"GoalSeekOfAHeatUpTheStoreCannotMake",
                    [] {
                        const Project project = Flows();
                        // The expected text shows that an end temperature of 69.95 lies within 0.1
                        // K of T1,in. Here the 0.1 is part of the fixed words, so it is written
                        // 0,1 in German and 0.1 in English.
                        return calc::GoalSeek(project.slots[1], project,
                                              {calc::SeekResult::HeatUpMinutes, 60, calc::SeekInput::Aetot, 10, 69.95})
                            .reason;
                    },
                    "Temperaturbereich des Speichers nicht erreichbar: Endtemperatur weniger als 0,1 K von T1,in entfernt",
                    "Temperature range of the tank cannot be reached: End temperature less than 0.1 K from T1,in"},
        MessageCase{"ContinuousOutputNamingTheRowToChoose",
                    [] {
                        const Project project = Example();
                        // For slot 4 of the example, the message quotes the fluid row to choose by
                        // its German row name, in both languages.
                        return calc::ContinuousOutputOf(project.slots[4], project).error.value_or("");
                    },
                    "Tstoffwert Fluid 2 zu hoch: für die Dauerleistung Fluid 2 \"Wasser  40°C\" wählen",
                    "Tprop fluid 2 too high: for the continuous output choose fluid 2 \"Wasser  40°C\""},
        MessageCase{"ContinuousOutputPreset",
                    [] {
                        const Project project = test::ReferenceProject(1);
                        return calc::PresetText(calc::ContinuousOutputOf(project.slots[1], project));
                    },
                    "Heizwasser 80 °C, Trinkwasser 10 -> 45 °C", "heating water 80 °C, drinking water 10 -> 45 °C"},
        MessageCase{"DesignWarning",
                    [] {
                        HeatExchanger hx;
                        // The expected list holds only the length warning, so the other values
                        // raise none, and only the connecting words of that warning are
                        // translated.
                        hx.Aetot = 1, hx.Re = 1000, hx.Dia = 20, hx.De = 22, hx.L = 150;
                        return calc::WarningList(calc::DesignWarnings(hx));
                    },
                    "L > 100 m je Rohr", "L > 100 m per tube"},
        MessageCase{"FileNotFound",
                    [] {
                        Project project;
                        // The folder does not exist, so the read fails with "not found", and the
                        // message names the full path.
                        project.file.OpenPath = "/kalu-nonexistent/Projekt.dr";
                        const auto error = ReadProject(project);
                        return error ? error->Message(kProjectOpenFailure) : std::string();
                    },
                    "Fehler beim Öffnen von /kalu-nonexistent/Projekt.dr: Datei nicht gefunden",
                    "Error opening /kalu-nonexistent/Projekt.dr: File not found"},
        MessageCase{"DamagedItemWithItsPlace",
                    [] {
                        // The reader works on one line named a_Fluide.hlp. ReadText takes "Tank
                        // 1", and the "x" that follows then fails ReadSingle as not a number.
                        // ToTranslate lets the field name appear as Density in English. The German
                        // startup text writes "Oeffnen", while the project text writes "Öffnen".
                        ItemReader in("Tank 1,x\r\n", "a_Fluide.hlp");
                        in.ReadText({.name = "Name"});
                        try {
                            in.ReadSingle({.slot = 3, .name = ToTranslate("Dichte")});
                        } catch (const FileError& error) {
                            return error.Message(kStartupOpenFailure);
                        }
                        return std::string();
                    },
                    "Fehler beim Oeffnen von a_Fluide.hlp: Zeile 1, WT 3, Dichte: keine Zahl",
                    "Error opening a_Fluide.hlp: Line 1, HX 3, Density: not a number"},
        MessageCase{"ProjectHeldElsewhere",
                    [] { return HolderText({"anna", "werkstatt", 1234, 0, "13.12.2026 06:10", "", false}); },
                    "anna auf werkstatt (Prozess 1234) seit 13.12.2026 06:10",
                    "anna on werkstatt (process 1234) since 13.12.2026 06:10"},
        MessageCase{"AmbiguousTypedNumber",
                    [] {
                        // The separator follows the language in use. The other reading of 1.500 is
                        // written with that separator: 1,5 in German and 1.5 in English.
                        const char separator = LanguageInUse() == Language::English ? '.' : ',';
                        return RefusalText(TypedRefusal::Ambiguous, "Ae,tot", "1.500", separator);
                    },
                    "Eingabe mehrdeutig: 1.500 (1500 oder 1,5?)", "Input ambiguous: 1.500 (1500 or 1.5?)"},
        MessageCase{"NumberThatIsNotFinite",
                    [] { return DecimalText(std::numeric_limits<double>::infinity(), 2, ','); }, "nicht endlich",
                    "not finite"}),
    [](const testing::TestParamInfo<MessageCase>& info) { return std::string(info.param.name); });

// Each message the help explains in words (AllMessages) stands in English, and in the order of
// the German list, so that the English help can be checked against them as the German one is.
// A message shown in a window keeps its decimal comma in German whatever the number settings, and
// writes a point in English; commas between words stay.
TEST(WithMessageSeparator, CommaInGermanPointInEnglish) {
    // The text holds a decimal comma in -13,1 and a list comma before Di. In English only the
    // comma between digits turns into a point, and the German words stay as they are, because this
    // is not a translation.
    const std::string made = "Tf1 liegt unter der Grenze von Fluid 1: -13,1 °C, Di <-> De ??";
    {
        test::LanguageScope german(Language::German);
        EXPECT_EQ(calc::message::WithMessageSeparator(made), made);
    }
    test::LanguageScope english(Language::English);
    EXPECT_EQ(calc::message::WithMessageSeparator(made), "Tf1 liegt unter der Grenze von Fluid 1: -13.1 °C, Di <-> De ??");
}

// Every message has its English (the catalogue test sees to it); the words the help explains of it
// hold no German. A message's fixed words may be split differently in the two languages.
TEST(AllMessages, EnglishHasTheMessagesWithoutGermanWords) {
    // Called without an argument, AllMessages gives the German list. The English list must not be
    // empty, or the loop below would check nothing.
    const std::vector<std::string> german = calc::message::AllMessages();
    const std::vector<std::string> english = calc::message::AllMessages(Language::English);
    ASSERT_FALSE(english.empty());
    {
        test::LanguageScope inEnglish(Language::English);
        EXPECT_EQ(calc::message::AllMessages(), german) << "German whatever the language in use";
    }
    // Each English entry is tested against every German marker, and any hit prints the whole
    // entry.
    for (std::size_t i = 0; i < english.size(); ++i) {
        for (const char* word : {"ä", "ö", "ü", "ß", " nicht", "der ", "die ", " bei ", " und ", "Tstoffwert", "Fehler",
                                 "Speicher", "Wärme", " je ", "Grenze", "Lösung", "Berechnung"})
            EXPECT_EQ(english[i].find(word), std::string::npos) << english[i];
    }
}

// What the help explains of a message are its fixed words between the values, in either language.
TEST(FixedWordsOf, TheWordsBetweenTheValues) {
    namespace m = calc::message;
    // A message with values inside it splits into several pieces, and each piece ends where a
    // value begins. The staircase text shows how the split can differ: English puts "reached" into
    // its first piece, while German begins its second piece with "erreicht:".
    const struct {
        const char* message;
        std::vector<std::string> german, english;
    } cases[] = {
        {m::kBelowFluid1LimitText, {"liegt unter der Grenze von Fluid 1"}, {"is below the limit of fluid 1"}},
        {m::kFluid1ShouldText, {"Tstoffwert Fluid 1 soll"}, {"Tprop fluid 1 should be"}},
        {m::kLimitDataEndText, {"Ende der Stoffwerte"}, {"end of the property data"}},
        {m::kSeekFailsText, {"Die Berechnung scheitert bei"}, {"The calculation fails at"}},
        {m::kSeekStaircaseText,
         {"Ziel nur bis auf", "erreicht: das Ergebnis springt hier in Stufen der Iteration (0,02 K"},
         {"Target reached only within", "the result jumps here in steps of the iteration (0.02 K"}},
        {m::kDiameters, {"Di <-> De ??"}, {"Di <-> De ??"}},
    };
    for (const auto& c : cases) {
        // TrIn translates into the language it is given, leaving the language in use unchanged,
        // and FixedWordsOf then splits the result.
        EXPECT_EQ(m::FixedWordsOf(TrIn(Language::German, c.message)), c.german) << c.message;
        EXPECT_EQ(m::FixedWordsOf(TrIn(Language::English, c.message)), c.english) << c.message;
    }
}

}  // namespace
}  // namespace kalu
