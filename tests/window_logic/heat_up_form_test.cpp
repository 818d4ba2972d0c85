// The heat-up window's rules without a widget: which slot it shows, its defaults, typing, a slot
// without result, the goal seek with taking the value, the chart's axes, and the curve as CSV.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "calc/calc_messages.h"
#include "calc/ncalc.h"
#include "calc_fixture.h"
#include "model/install_layout.h"
#include "model/number_format.h"
#include "model/text_codec.h"
#include "scripted_questions.h"
#include "test_support.h"
#include "window_logic/design_form.h"
#include "window_logic/heat_up_form.h"

namespace kalu::logic {
namespace {

TEST(HeatUpSlot, DesignWindowThenOverviewThenFirst) {
    EXPECT_EQ(HeatUpSlot(3, 5), 3);
    EXPECT_EQ(HeatUpSlot(0, 5), 5);
    EXPECT_EQ(HeatUpSlot(0, 0), 1);
    EXPECT_EQ(HeatUpSlot(0, 51), 1);
}

TEST(DefaultHeatUpRange, ColdToSixtyOrFourFifthsOfTheWay) {
    const struct {
        Single t11;
        double from, to;
    } cases[] = {{70, 10, 60}, {61, 10, 60}, {60.5f, 10, 50}, {55, 10, 46}, {5, 10, 6}};
    for (const auto& c : cases) {
        HeatExchanger hx;
        hx.T11 = c.t11;
        const auto [from, to] = DefaultHeatUpRange(hx);
        EXPECT_EQ(from, c.from) << c.t11;
        EXPECT_EQ(to, c.to) << c.t11;
    }
}

TEST(RoundAxis, StepsOfOneTwoOrFiveTimesAPowerOfTen) {
    const struct {
        double low, high;
        ChartAxis axis;
    } cases[] = {
        {0, 124, {0, 150, 4, 0}},     // about two hours in minutes: steps of 50
        {10, 60, {10, 60, 6, 0}},     // a store from 10 to 60 °C
        {0, 3.58, {0, 4, 5, 0}},      // three and a half hours
        {0, 2.07, {0, 2.5, 6, 1}},    // steps of 0.5
        {-3.2, 0, {-4, 0, 5, 0}},     // a cooling store's duty
        {12.31, 12.49, {12.3, 12.5, 5, 2}},  // steps of 0.05
        {7, 7, {7, 8, 6, 1}},         // no span: one unit
        {5, 4, {5, 6, 6, 1}},
    };
    for (const auto& c : cases) {
        const ChartAxis axis = RoundAxis(c.low, c.high);
        SCOPED_TRACE(std::to_string(c.low) + " .. " + std::to_string(c.high));
        EXPECT_NEAR(axis.from, c.axis.from, 1e-9);
        EXPECT_NEAR(axis.to, c.axis.to, 1e-9);
        EXPECT_EQ(axis.ticks, c.axis.ticks);
        EXPECT_EQ(axis.decimals, c.axis.decimals);
    }
}

// Whatever the span, the axis holds it with room of less than a step at each end, in two to six
// steps.
TEST(RoundAxis, HoldsEverySpanInAFewSteps) {
    for (double low : {-250.0, -1.0, 0.0, 0.37, 10.0, 95.5}) {
        for (double span = 1e-3; span < 1e4; span *= 1.37) {
            const ChartAxis axis = RoundAxis(low, low + span);
            SCOPED_TRACE(std::to_string(low) + " + " + std::to_string(span));
            const double step = (axis.to - axis.from) / (axis.ticks - 1);
            EXPECT_LE(axis.from, low + 1e-9 * step);
            EXPECT_GE(axis.to, low + span - 1e-9 * step);
            EXPECT_LT(axis.to - axis.from, span + 2 * step);
            EXPECT_GE(axis.ticks, 3);
            EXPECT_LE(axis.ticks, 7);
            // The labels show the step: as many decimals as it needs, and none for whole steps.
            const double shown = std::round(step * std::pow(10, axis.decimals));
            EXPECT_NEAR(shown, step * std::pow(10, axis.decimals), 1e-6);
            if (axis.decimals > 0) {
                EXPECT_NE(std::fmod(shown, 10), 0);
            }
        }
    }
}

class HeatUpFormTest : public ::testing::Test {
protected:
    HeatUpFormTest() : project(test::ReferenceProject(1)), form(project, session, ',') {
        project.slots[2] = project.slots[1];
        project.slots[2].Tsbez = "Zweiter";
        project.ProjectName = "Probe";
        project.Titel = "KALU-32";
        session.HeatUpWt = 2;
    }

    Project project;
    Session session;
    HeatUpForm form;
};

TEST_F(HeatUpFormTest, ShowsTheSlotWithDefaultsAndRecalculatesWhatIsTyped) {
    form.Activate();
    const HeatUpView& view = form.view();
    EXPECT_EQ(form.slot(), 2);
    EXPECT_EQ(view.title, "KALU-32      Aufheizung      Probe");
    EXPECT_EQ(view.slotText, "WT 2:  Zweiter");
    EXPECT_EQ(view.fromText, "10,0");
    EXPECT_EQ(view.toText, "60,0");
    EXPECT_EQ(view.time, "3:35 h");
    EXPECT_EQ(view.energy, "57,59 kWh");
    EXPECT_GE(form.heatUp().curve.size(), 100u);
    EXPECT_EQ(view.message, "");
    const double minutes = form.heatUp().minutes;
    const unsigned redraws = view.redraws;

    form.Type(HeatUpBox::To, "65.5");
    EXPECT_GT(form.heatUp().minutes, minutes);
    EXPECT_EQ(form.heatUp().to, 65.5);
    EXPECT_GT(view.redraws, redraws);

    // A slip keeps the last value and names the box; the next number is taken again.
    const double longer = form.heatUp().minutes;
    form.Type(HeatUpBox::To, "65,5x");
    EXPECT_TRUE(view.toRefused);
    EXPECT_EQ(view.message, "Eingabe nicht lesbar: Ende");
    EXPECT_EQ(form.heatUp().minutes, longer);
    form.Type(HeatUpBox::To, "50");
    EXPECT_FALSE(view.toRefused);
    EXPECT_EQ(view.message, "");
    EXPECT_LT(form.heatUp().minutes, minutes);

    // Past T1,in: the reason, and no curve.
    form.Type(HeatUpBox::To, "75");
    EXPECT_EQ(view.message, calc::message::kHeatUpEndNotBetween);
    EXPECT_TRUE(form.heatUp().curve.empty());
    EXPECT_EQ(view.time, "");

    // Activating again keeps what the user typed for the same slot.
    form.Activate();
    EXPECT_EQ(view.toText, "75");
}

// The design window changes the slot while the heat-up window stays open: it follows.
TEST_F(HeatUpFormTest, FollowsChangesOfTheSlot) {
    form.Activate();
    EXPECT_FALSE(form.Follow());
    const double minutes = form.heatUp().minutes;
    project.slots[2].Aetot = 4;
    project.slots[2].Tsbez = "Größer";
    EXPECT_TRUE(form.Follow());
    EXPECT_LT(form.heatUp().minutes, minutes);
    EXPECT_EQ(form.view().slotText, "WT 2:  Größer");
    EXPECT_FALSE(form.Follow());
    project.ProjectName = "Neu";
    EXPECT_TRUE(form.Follow());
    EXPECT_EQ(form.view().title, "KALU-32      Aufheizung      Neu");
}

TEST_F(HeatUpFormTest, SlotWithoutResultShowsWhy) {
    project.slots[2].Dia = 30;
    form.Activate();
    EXPECT_EQ(form.view().message, Args(calc::message::kHeatUpNotCalculableText, {"Di <-> De ??"}));
    EXPECT_TRUE(form.heatUp().curve.empty());
    EXPECT_EQ(form.view().designPoint, "Auslegung:  -");
}

TEST_F(HeatUpFormTest, GoalSeekAndTakingTheValue) {
    form.Activate();
    form.Seek();
    EXPECT_EQ(form.view().seekAnswer, "Bitte einen Zielwert eingeben.");
    EXPECT_FALSE(form.view().canTake);

    form.Type(HeatUpBox::Target, "20000");
    form.ChooseSeekResult(0);  // Phi
    form.ChooseSeekInput(0);   // Ae,tot
    form.Seek();
    ASSERT_TRUE(form.view().canTake) << form.view().seekAnswer;
    EXPECT_NE(form.view().seekAnswer.find("(gefunden)"), std::string::npos);
    EXPECT_EQ(project.slots[2].Aetot, 2) << "seeking leaves the slot alone";
    EXPECT_EQ(project.Modified, kFalse);

    form.Take();
    EXPECT_GT(project.slots[2].Aetot, 4);
    EXPECT_NEAR(project.slots[2].Phi, 20000, 20);
    EXPECT_EQ(project.slots[2].Status, kTrue);
    EXPECT_EQ(project.Modified, kTrue);
    EXPECT_FALSE(form.view().canTake);
    EXPECT_EQ(form.heatUp().design.phi, project.slots[2].Phi) << "the heat-up follows the taken value";

    // Flows are results when the outlet temperatures are given: nothing to take.
    project.slots[2] = test::ReferenceProject(0).slots[1];
    form.ChooseSeekInput(1);  // qm,1
    form.Seek();
    EXPECT_EQ(form.view().seekAnswer, calc::message::kSeekInputUnused);
    EXPECT_FALSE(form.view().canTake);
}

// The value taken is one the design window shows as it keeps it (whole kg/h), and the result
// the design window then shows meets the target; where no such value does, nothing is offered.
TEST_F(HeatUpFormTest, TheValueTakenIsOneTheDesignWindowShowsAndKeeps) {
    form.Activate();
    form.Type(HeatUpBox::Target, "14000");
    form.ChooseSeekResult(0);  // Phi
    form.ChooseSeekInput(1);   // qm,1
    form.Seek();
    ASSERT_TRUE(form.view().canTake) << form.view().seekAnswer;
    form.Take();
    const Single taken = project.slots[2].Qm1h;
    EXPECT_EQ(taken, std::round(taken));

    DesignForm design(project, session, {[](const std::string&) {}, [] { return std::uint64_t{1}; }, [] { return ','; }});
    session.SelectedWt = 2;
    design.Activate();
    EXPECT_EQ(design.view().box(DesignInput::Qm1).text, PlainText(taken, ','));
    design.Enter(DesignInput::Qm1, false);
    design.Leave(DesignInput::Qm1, false);  // passing through changes nothing
    EXPECT_EQ(project.slots[2].Qm1h, taken);
    EXPECT_NEAR(project.slots[2].Phi, 14000, 14);

    // The pressure drop by whole kg/h: both neighbours of the root miss 500 Pa by more than 0.5 Pa.
    form.Type(HeatUpBox::Target, "500");
    form.ChooseSeekResult(3);  // dp
    form.Seek();
    EXPECT_FALSE(form.view().canTake);
    EXPECT_NE(form.view().seekAnswer.find(calc::message::kSeekNotShowable), std::string::npos)
        << form.view().seekAnswer;
}

// A store below freezing is refused with the limit, and a cooled store says so: its time is a
// cooling time, its energy given off and positive.
TEST_F(HeatUpFormTest, FrozenStoreIsRefusedAndCoolingIsNamed) {
    form.Activate();
    EXPECT_EQ(form.view().timeCaption, "Aufheizzeit:");
    EXPECT_EQ(form.view().energyCaption, "Energie:");
    EXPECT_EQ(form.view().summary, "Aufheizzeit 3:35 h,  Energie 57,59 kWh,  mittlere Leistung 16,07 kW");
    form.Type(HeatUpBox::From, "-1000");
    EXPECT_EQ(form.view().message, "Starttemperatur liegt unter der Grenze von Fluid 2: 0 °C (Wasser gefriert)");
    EXPECT_TRUE(form.heatUp().curve.empty());
    EXPECT_EQ(form.view().time, "");

    project.slots[2].T11 = 10;
    project.fluids[0].FluidName = "Wasser  15°C";
    project.fluids[1].FluidName = "Wasser  35°C";
    form.Type(HeatUpBox::From, "60");
    form.Type(HeatUpBox::To, "20");
    ASSERT_EQ(form.view().message, "");
    EXPECT_EQ(form.view().timeCaption, "Abkühlzeit:");
    EXPECT_EQ(form.view().energyCaption, "Energie abgegeben:");
    EXPECT_EQ(form.view().energy.rfind("46,", 0), 0u) << form.view().energy;
    EXPECT_NE(form.view().meanDuty.front(), '-') << form.view().meanDuty;
    EXPECT_EQ(form.view().summary.rfind("Abkühlzeit ", 0), 0u) << form.view().summary;
}

// An answer writes its numbers with one separator, the reason's included.
TEST_F(HeatUpFormTest, GoalSeekAnswerHasOneDecimalSeparator) {
    for (const char separator : {',', '.'}) {
        Session other;
        other.HeatUpWt = 2;
        HeatUpForm seeking(project, other, separator);
        seeking.Activate();
        seeking.Type(HeatUpBox::Target, "1e9");
        seeking.Seek();
        const std::string& answer = seeking.view().seekAnswer;
        ASSERT_NE(answer.find(calc::message::kSeekNoSolution), std::string::npos) << answer;
        const char other_ = separator == ',' ? '.' : ',';
        for (std::size_t i = 1; i + 1 < answer.size(); ++i)
            EXPECT_FALSE(answer[i] == other_ && std::isdigit(static_cast<unsigned char>(answer[i - 1])) &&
                         std::isdigit(static_cast<unsigned char>(answer[i + 1])))
                << answer;
    }
}

TEST_F(HeatUpFormTest, ContinuousOutputInKilowattsAndLitres) {
    form.Activate();
    form.ShowContinuousOutput();
    const std::string& text = form.view().continuousOutput;
    EXPECT_EQ(text.rfind("Dauerleistung (Heizwasser 80 °C, Trinkwasser 10 -> 45 °C):  ", 0), 0u) << text;
    EXPECT_NE(text.find(" kW  =  "), std::string::npos) << text;
    EXPECT_NE(text.find(" l/h  bei qm,1 = 720,0 kg/h"), std::string::npos) << text;

    // The label names what heats: propylene glycol here, not heating water.
    project.fluids[0].FluidName = "Propylenglykol 40%  60°C";
    form.ShowContinuousOutput();
    EXPECT_EQ(form.view().continuousOutput.rfind("Dauerleistung (Propylenglykol 40% 80 °C, Trinkwasser 10 -> 45 °C):  ", 0), 0u)
        << form.view().continuousOutput;
}

TEST_F(HeatUpFormTest, CurveAsCsvInTheUsersNumberFormat) {
    form.Activate();
    const std::string german = form.CurveCsv();
    EXPECT_EQ(german.substr(0, german.find("\r\n")), "Zeit [min];Speicher [°C];Phi [W];T1,out [°C]");
    const std::string firstRow = german.substr(german.find("\r\n") + 2, german.find("\r\n", german.find("\r\n") + 2) - german.find("\r\n") - 2);
    EXPECT_EQ(firstRow.substr(0, 16), "0,000;10,000;378") << firstRow;
    std::size_t lines = 0;
    for (std::size_t at = 0; (at = german.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
    EXPECT_EQ(lines, form.heatUp().curve.size() + 1);

    Session other;
    other.HeatUpWt = 2;
    HeatUpForm english(project, other, '.');
    english.Activate();
    const std::string csv = english.CurveCsv();
    EXPECT_EQ(csv.substr(0, csv.find("\r\n")), "Zeit [min],Speicher [°C],Phi [W],T1,out [°C]");
    EXPECT_NE(csv.find("\r\n0.000,10.000,378"), std::string::npos);
}

// The temperature boxes refuse what the design window refuses, and say why the same way.
TEST_F(HeatUpFormTest, AmbiguousAndOutOfRangeTemperaturesAreRefusedWithTheirReason) {
    form.Activate();
    const double to = form.heatUp().to;
    struct Case {
        HeatUpBox box;
        std::string text;
        const char* message;
    };
    for (const Case& c : {Case{HeatUpBox::To, "55.000", "Eingabe mehrdeutig: 55.000 (55000 oder 55?)"},
                          Case{HeatUpBox::From, "1e-400", "Eingabe außerhalb des Zahlenbereichs: Start"},
                          Case{HeatUpBox::To, "1" + std::string(400, '0') + "e-1", "Eingabe außerhalb des Zahlenbereichs: Ende"}}) {
        form.Type(c.box, c.text);
        EXPECT_EQ(form.view().message, c.message);
        EXPECT_EQ(form.heatUp().to, to);
        EXPECT_EQ(form.heatUp().from, 10);
    }
}

// The chart counts minutes up to three hours and hours beyond; its axes hold the whole curve, the
// duty's with its zero.
TEST_F(HeatUpFormTest, ChartInMinutesOrHours) {
    form.Activate();
    const HeatUpChart& chart = form.view().chart;
    ASSERT_GT(form.heatUp().minutes, 180);  // 3:35 h
    EXPECT_EQ(chart.timeTitle, "Zeit [h]");
    ASSERT_EQ(chart.store.size(), form.heatUp().curve.size());
    ASSERT_EQ(chart.duty.size(), form.heatUp().curve.size());
    EXPECT_DOUBLE_EQ(chart.store.back().x, form.heatUp().minutes / 60);
    EXPECT_EQ(chart.store.back().y, 60);
    EXPECT_DOUBLE_EQ(chart.duty.front().y, form.heatUp().curve.front().phi / 1000);
    EXPECT_EQ(chart.time.from, 0);
    EXPECT_EQ(chart.time.to, 4);

    form.Type(HeatUpBox::To, "30");
    ASSERT_LT(form.heatUp().minutes, 180);
    EXPECT_EQ(chart.timeTitle, "Zeit [min]");
    EXPECT_DOUBLE_EQ(chart.store.back().x, form.heatUp().minutes);
    EXPECT_GE(chart.time.to, form.heatUp().minutes);
    for (const auto& [axis, points] : {std::pair{chart.storeAxis, chart.store}, std::pair{chart.dutyAxis, chart.duty}})
        for (const ChartPoint& point : points) {
            EXPECT_GE(point.y, axis.from);
            EXPECT_LE(point.y, axis.to);
        }
    EXPECT_LE(chart.dutyAxis.from, 0);

    form.Type(HeatUpBox::To, "75");  // past T1,in: no curve
    EXPECT_TRUE(chart.store.empty());
    EXPECT_TRUE(chart.duty.empty());
    EXPECT_EQ(chart.timeTitle, "Zeit [min]");
}

// "CSV speichern..." proposes the curve beside the project's file, else where the project's
// dialogs start: for an installed program the home folder, never one of the package's folders.
TEST_F(HeatUpFormTest, CsvIsProposedInTheUsersFolders) {
    test::TempDir dir;
    const std::string data = BuiltInstallLayout().dataDirectory, home = dir.File("home");
    const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("HOME", home.c_str(), 1);
    const struct {
        bool installed;
        std::string projectFile;
        std::string proposed;
    } cases[] = {
        {true, dir.File("Referenz.dr"), dir.File("Referenz_Aufheizung.csv")},
        {true, "", home + "/Aufheizung.csv"},
        {true, data + "/Referenz.dr", home + "/Referenz_Aufheizung.csv"},
        {false, "", "/prog/Aufheizung.csv"},
    };
    form.Activate();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.projectFile);
        project.file.ProjectPath = c.projectFile;
        SetProjectName(project);
        test::ScriptedQuestions questions;
        questions.AnswerCancel();
        form.SaveCsv(questions, c.installed ? data : "/prog");
        ASSERT_EQ(questions.calls.size(), 1u);
        const test::Asked& save = questions.calls[0];
        EXPECT_EQ(save.kind, test::AskedKind::Save);
        EXPECT_EQ(save.file.title, "KALU-32      CSV speichern");
        EXPECT_EQ(save.file.initialFile, c.proposed);
        EXPECT_EQ(save.file.filter, "CSV-Dateien  *.csv|*.csv");
    }
    ::setenv("HOME", oldHome.c_str(), 1);
}

// A name chosen without ".csv" gets it, and an existing file of that name is asked about, No
// being the default; a file that cannot be written is told with its path.
TEST_F(HeatUpFormTest, CsvIsSavedUnderTheCompletedName) {
    test::TempDir dir;
    form.Activate();
    test::ScriptedQuestions questions;
    questions.AnswerText(dir.File("kurve"));
    form.SaveCsv(questions, "/prog");
    EXPECT_FALSE(std::filesystem::exists(dir.File("kurve")));
    EXPECT_EQ(DecodeFileText(test::ReadBytes(dir.File("kurve.csv"))), form.CurveCsv());

    test::WriteBytes(dir.File("kurve.csv"), "alt");
    questions.AnswerText(dir.File("kurve"));
    questions.AnswerNo();
    form.SaveCsv(questions, "/prog");
    ASSERT_EQ(questions.calls.size(), 3u);
    EXPECT_EQ(test::Described(questions.calls[2]),
              "yesno: " + dir.File("kurve.csv") + " existiert bereits.\nSoll die Datei ersetzt werden? (KALU-32      CSV speichern) loss");
    EXPECT_EQ(test::ReadBytes(dir.File("kurve.csv")), "alt");

    const std::string missing = dir.File("fehlt/kurve.csv");
    questions.AnswerText(missing);
    form.SaveCsv(questions, "/prog");
    ASSERT_EQ(questions.calls.size(), 5u);
    EXPECT_EQ(questions.calls[4].kind, test::AskedKind::Message);
    EXPECT_EQ(questions.calls[4].text.rfind("Fehler beim Speichern von " + missing + ": ", 0), 0u) << questions.calls[4].text;
    EXPECT_EQ(questions.calls[4].title, "KALU-32");
    EXPECT_EQ(questions.unanswered, std::vector<std::string>{});
}

}  // namespace
}  // namespace kalu::logic
