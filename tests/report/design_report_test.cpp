// The design report as data: what each section says for the example project and for slots made to
// warn, fail or run laminar, and that making it leaves the project as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>

#include "calc/correlations_used.h"
#include "calc/ncalc.h"
#include "calc_fixture.h"
#include "model/join_path.h"
#include "model/number_format.h"
#include "model/project_file.h"
#include "model/startup_files.h"
#include "model/texts.h"
#include "report/design_report.h"
#include "test_support.h"

namespace kalu::report {
namespace {

// Names only the slots to report; every other request field keeps its default.
ReportRequest For(std::vector<Int16> slots) {
    ReportRequest request;
    request.slots = std::move(slots);
    return request;
}

// Both readers signal success by returning a false value. A failed EXPECT marks the test but still
// returns the project, so later checks show what went missing.
Project Example() {
    Project project;
    const std::string directory = test::ExecutableDirectory();
    EXPECT_FALSE(ReadPropertyTables(project, directory));
    project.file.OpenPath = JoinPath(directory, "Beispiel.dr");
    EXPECT_FALSE(ReadProject(project));
    return project;
}

// Every text of a section, one per line.
std::string TextOf(const Section& section) {
    // Charts add no text, and each value row becomes one line: label, value and unit separated by
    // spaces.
    std::string text = section.runningHead + "\n";
    for (const Block& block : section.blocks) {
        if (const auto* h = std::get_if<Heading>(&block)) text += h->text + "\n";
        if (const auto* p = std::get_if<Paragraph>(&block)) text += p->text + "\n";
        if (const auto* t = std::get_if<ValueTable>(&block)) {
            for (const std::string& title : t->columnTitles) text += title + "\n";
            for (const ValueRow& row : t->rows) text += row.label + " " + row.value + " " + row.unit + "\n";
        }
        if (const auto* l = std::get_if<FixedLines>(&block))
            for (const std::string& line : l->lines) text += line + "\n";
    }
    return text;
}

// The value of the first row with this label.
std::string ValueOf(const Section& section, const std::string& label) {
    // "(none)" stands for a missing row, so an absent label fails against an expected empty value
    // instead of matching it.
    for (const Block& block : section.blocks)
        if (const auto* t = std::get_if<ValueTable>(&block))
            for (const ValueRow& row : t->rows)
                if (row.label == label) return row.value;
    return "(none)";
}

// Returns the first paragraph whose text contains part, or nullptr when none does.
const Paragraph* ParagraphWith(const Section& section, const std::string& part) {
    for (const Block& block : section.blocks)
        if (const auto* p = std::get_if<Paragraph>(&block); p && p->text.find(part) != std::string::npos) return p;
    return nullptr;
}

bool HasChart(const Section& section) {
    return std::any_of(section.blocks.begin(), section.blocks.end(),
                       [](const Block& block) { return std::holds_alternative<Chart>(block); });
}

TEST(DesignReport, TheExampleHasAProjectPageAndOneSectionPerSlotWithTheCalculatedFigures) {
    const Project project = Example();
    // A copy of the slots taken before the call lets the test prove the report did not calculate
    // on the caller's project.
    const auto slotsBefore = project.slots;
    // An empty request reports every slot in use, after a project page.
    const Document document = DesignReport(project, {});
    EXPECT_EQ(project.slots, slotsBefore) << "the report calculates on a copy";

    const std::vector<Int16> slots = SlotsInUse(project);
    // Section 0 is the overview, so slot i lives in section i + 1.
    ASSERT_EQ(document.sections.size(), slots.size() + 1);
    EXPECT_EQ(document.title, "Beispiel");
    EXPECT_EQ(document.author, "KALU-32");
    const std::string overview = TextOf(document.sections[0]);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const Int16 slot = slots[i];
        const HeatExchanger& hx = project.slots[static_cast<std::size_t>(slot)];
        // Only the first 20 characters are searched, since the overview may shorten a long name.
        EXPECT_NE(overview.find(hx.Tsbez.substr(0, 20)), std::string::npos) << "the overview lists WT " << slot;

        // The figures the calculation itself gives, as the design window rounds them.
        Project calculated = project;
        Ncalc(calculated, slot);
        const HeatExchanger& result = calculated.slots[static_cast<std::size_t>(slot)];
        const Section& section = document.sections[i + 1];
        SCOPED_TRACE(section.runningHead);
        EXPECT_NE(TextOf(section).find("WT " + std::to_string(slot) + ": " + hx.Tsbez), std::string::npos);
        // Ae,tot shows the entered surface unchanged. Phi appears divided by 1000 with one
        // decimal, and Re is rounded to whole numbers; all three use a comma.
        EXPECT_EQ(ValueOf(section, "Ae,tot"), PlainText(hx.Aetot, ','));
        EXPECT_EQ(ValueOf(section, "Phi"), DecimalText(double{result.Phi} / 1000, 1, ','));
        EXPECT_EQ(ValueOf(section, "Re"), DecimalText(result.Re, 0, ','));
        EXPECT_TRUE(HasChart(section)) << "the heat-up curve";
        EXPECT_NE(TextOf(section).find("Dauerleistung ("), std::string::npos);
        EXPECT_NE(TextOf(section).find("Churchill"), std::string::npos) << "the correlations used";
    }
}

TEST(DesignReport, ChosenSlotsHaveNoProjectPageUnlessAsked) {
    const Project project = Example();
    // A request that names slots leaves out the overview unless projectPage asks for it.
    EXPECT_EQ(DesignReport(project, For({2})).sections.size(), 1u);
    ReportRequest request = For({2, 3});
    request.projectPage = true;
    const Document document = DesignReport(project, request);
    ASSERT_EQ(document.sections.size(), 3u);
    // With the overview first, the first chosen slot moves to section 1.
    EXPECT_NE(document.sections[1].runningHead.find("WT 2"), std::string::npos);
}

TEST(DesignReport, WarningsNameTheirLimitAndSourceAndMarkTheOverview) {
    Project project = test::ReferenceProject(0);
    project.ProjectName = "Warnung";
    project.slots[1].Tsbez = "lang";
    project.slots[1].Aetot = 10;  // 118 m of 26.9 mm tube in one strand
    const Document document = DesignReport(project, {});
    ASSERT_EQ(document.sections.size(), 2u);
    // The warning paragraph starts with its limit, here the tube length per parallel tube,
    // followed by the reason and the source.
    const Paragraph* warning = ParagraphWith(document.sections[1], "L > 100 m je Rohr: ");
    ASSERT_NE(warning, nullptr) << TextOf(document.sections[1]);
    EXPECT_NE(warning->text.find("Rohrlänge je parallelem Rohr über 100 m. Quelle: übliche Wendellängen"), std::string::npos)
        << warning->text;
    // The overview marks a slot that warns with " !" after its number.
    EXPECT_NE(TextOf(document.sections[0]).find(" 1 !"), std::string::npos) << TextOf(document.sections[0]);
}

TEST(DesignReport, AFailedSlotShowsItsErrorAndNoFigures) {
    Project project = test::ReferenceProject(0);
    project.slots[1].Tsbez = "falsch";
    project.slots[1].T12 = 75;  // leaves hotter than it enters
    const Document document = DesignReport(project, For({1}));
    const Section& section = document.sections.at(0);
    // A slot whose calculation fails shows "-" in place of each figure.
    EXPECT_EQ(ValueOf(section, "Phi"), "-");
    EXPECT_EQ(ValueOf(section, "Re"), "-");
    bool error = false;
    for (const Block& block : section.blocks)
        if (const auto* p = std::get_if<Paragraph>(&block); p && p->emphasis == Emphasis::Error) error = !p->text.empty();
    EXPECT_TRUE(error) << TextOf(section);
    EXPECT_FALSE(HasChart(section)) << "no heat-up without a result";
}

TEST(DesignReport, TheHeatUpRangeOfTheRequestHoldsForItsSlot) {
    Project project = test::ReferenceProject(0);
    // Two identical slots make any difference in their heat-up rows come from the request alone.
    project.slots[2] = project.slots[1];
    ReportRequest request = For({1, 2});
    request.heatUp = ReportRequest::HeatUpRange{15, 55};
    request.heatUpSlot = 2;
    const Document document = DesignReport(project, request);
    ASSERT_EQ(document.sections.size(), 2u);
    // Slot 1 keeps the range the report uses when the request gives none, here 10,0 to 60,0, while
    // only heatUpSlot gets 15 to 55.
    EXPECT_EQ(ValueOf(document.sections[0], "Start"), "10,0");
    EXPECT_EQ(ValueOf(document.sections[0], "Ende"), "60,0");
    EXPECT_EQ(ValueOf(document.sections[1], "Start"), "15,0");
    EXPECT_EQ(ValueOf(document.sections[1], "Ende"), "55,0");
}

TEST(DesignReport, NumbersFollowTheSeparator) {
    Project project = test::ReferenceProject(0);
    ReportRequest request = For({1});
    request.separator = '.';
    const Document document = DesignReport(project, request);
    // The separator changes every figure, both input values and heat-up temperatures.
    EXPECT_EQ(ValueOf(document.sections.at(0), "Wandstärke"), "2.65");
    EXPECT_EQ(ValueOf(document.sections.at(0), "Start"), "10.0");
}

// The headings, labels, page head and foot and the bundled tables' names in the language in use;
// the figures and the sources cited stay as they are.
TEST(DesignReport, SpeaksTheLanguageInUse) {
    struct Case {
        Language language;
        std::vector<std::string> slotHeadings;  // after the slot's title, in order
        // Each field holds the text expected in one language; source and valid are the fragments
        // that open a cited source and a range of validity.
        std::string title, footLeft, headRight, subject, page, slotTitle, projectHeading, overview, wall, source, valid,
            fluid;
    };
    const Case cases[] = {
        {Language::German,
         {"Eingaben", "Stoffwerte", "Ergebnisse", "Meldungen", "Aufheizung", "Dauerleistung", "Berechnungsgrundlagen"},
         "Datenblatt", "Datenblatt Datenblatt", "berechnet am 02.01.2025", "Datenblatt Rohrwärmeübertrager in Speicher",
         "Seite 3 von 12", "WT 1: lang", "Projekt (ohne Namen)", "Übersicht", "Wandstärke", ". Quelle: ", ". Gültig: ",
         "Wasser  60°C"},
        {Language::English,
         {"Inputs", "Properties", "Results", "Messages", "Heat-up", "Continuous output", "Basis of calculation"},
         "Data sheet", "Data sheet Data sheet", "calculated on 02.01.2025", "Data sheet, tube heat exchangers in storage tanks",
         "Page 3 of 12", "HX 1: lang", "Project (no name)", "Overview", "Wall thickness", ". Source: ", ". Valid: ",
         "Water  60°C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const test::LanguageScope scope(c.language);
        Project project = test::ReferenceProject(0);
        project.slots[1].Tsbez = "lang";
        project.slots[1].Aetot = 10;  // warns: 118 m of tube in one strand
        ReportRequest request;
        // A fixed date makes the head text predictable.
        request.date = "02.01.2025";
        const Document document = DesignReport(project, request);
        EXPECT_EQ(document.title, c.title);
        EXPECT_EQ(document.footLeft, c.footLeft);
        EXPECT_EQ(document.headRight, c.headRight);
        EXPECT_EQ(document.subject, c.subject);
        // The head's left text contains the subject, but may hold more than it.
        EXPECT_NE(document.headLeft.find(c.subject), std::string::npos) << document.headLeft;
        // Page numbers are formatted on their own, outside the document.
        EXPECT_EQ(PageNumberText(3, 12), c.page);
        ASSERT_EQ(document.sections.size(), 2u);

        const Section& overview = document.sections[0];
        ASSERT_FALSE(overview.blocks.empty());
        EXPECT_EQ(std::get<Heading>(overview.blocks.front()).text, c.projectHeading);
        // The newlines on both sides make only a line that is exactly the overview heading match.
        EXPECT_NE(TextOf(overview).find("\n" + c.overview + "\n"), std::string::npos) << TextOf(overview);

        const Section& slot = document.sections[1];
        std::vector<std::string> headings;
        for (const Block& block : slot.blocks)
            if (const auto* h = std::get_if<Heading>(&block)) headings.push_back(h->text);
        ASSERT_FALSE(headings.empty());
        EXPECT_EQ(headings.front(), c.slotTitle);
        // The headings after the slot's title must match in order and in number, including the
        // warning and heat-up sections.
        EXPECT_EQ(std::vector<std::string>(headings.begin() + 1, headings.end()), c.slotHeadings);
        // Figures keep the comma in both languages; only the label changes.
        EXPECT_EQ(ValueOf(slot, c.wall), "2,65");
        // The row label "Fluid 1" stays the same in both languages, while the bundled table's name
        // is translated.
        EXPECT_EQ(ValueOf(slot, "Fluid 1"), c.fluid) << "the table's name as the windows show it";
        // Slot 1's tube-length warning is what brings a source fragment into the text.
        EXPECT_NE(TextOf(slot).find(c.source), std::string::npos) << "a warning's source";
        const Paragraph* correlation = ParagraphWith(slot, "Churchill");
        ASSERT_NE(correlation, nullptr);
        EXPECT_NE(correlation->text.find(c.valid), std::string::npos) << correlation->text;
    }
}

// Which correlation each figure came from follows the flow and the fluid rows.
TEST(CorrelationsUsed, FollowTheRegimeAndTheRows) {
    struct Case {
        const char* name;
        float qm1h;
        const char* h1;
        const char* friction;
    };
    for (const Case& c : {Case{"turbulent", 720, "Gnielinski", "Colebrook"},
                          Case{"laminar", 20, "Lévêque", "Hagen-Poiseuille"}}) {
        SCOPED_TRACE(c.name);
        Project project = test::ReferenceProject(1);
        project.slots[1].Qm1h = c.qm1h;
        // Qm1 is set together with Qm1h and derived from it, so the calculation does not see two
        // flows that disagree.
        project.slots[1].Qm1 = c.qm1h / 3600;
        Ncalc(project, 1);
        const auto uses = calc::CorrelationsUsed(project.slots[1], project);
        // The five uses come in a fixed order: h1, the outer side, friction, and the fluid table
        // at index 3. The fifth entry is checked below.
        ASSERT_EQ(uses.size(), 5u);
        EXPECT_EQ(uses[0].quantity, "h1");
        EXPECT_NE(std::string(uses[0].correlation.name).find(c.h1), std::string::npos) << uses[0].correlation.name;
        EXPECT_NE(std::string(uses[1].correlation.name).find("Churchill-Chu"), std::string::npos);
        EXPECT_NE(std::string(uses[2].correlation.name).find(c.friction), std::string::npos) << uses[2].correlation.name;
        EXPECT_STREQ(uses[3].correlation.name, calc::kFluidTableSource.name);
    }
    Project automatic = test::ReferenceProject(0);
    ASSERT_FALSE(ReadPropertyTables(automatic, test::ExecutableDirectory()));
    // The automatic water row makes the fifth use cite its steam-table source.
    automatic.slots[1].Fluid2 = StartingFluidRow(automatic);
    ASSERT_EQ(automatic.fluids[static_cast<std::size_t>(automatic.slots[1].Fluid2)].FluidName, "Wasser  automatisch");
    Ncalc(automatic, 1);
    const auto uses = calc::CorrelationsUsed(automatic.slots[1], automatic);
    ASSERT_EQ(uses.size(), 5u);
    EXPECT_NE(std::string(uses[4].correlation.source).find("IAPWS R7-97"), std::string::npos);
    // A default slot has no flow, so no correlation is listed.
    EXPECT_TRUE(calc::CorrelationsUsed(HeatExchanger{}, automatic).empty()) << "nothing without a flow";
}

}  // namespace
}  // namespace kalu::report
