/*
 * Builds the design report as plain document data from a project, without touching the project:
 * every requested slot is calculated on the copy `work` by driving the design window's logic
 * (`logic::DesignForm`) and the heat-up window's logic, so that each figure reads as those windows
 * show it. For each slot, the form is selected, activated and switched to its details; its view
 * then supplies box texts and results, while `hx` supplies the raw fields. The slot's inputs,
 * property values, results, messages, heat-up and correlations become one Section of headings,
 * paragraphs, value tables and a chart. The project page is built last, after `UpdateSummary` on
 * the copy, but is placed first.
 */
#include "report/design_report.h"

#include <string_view>

#include "calc/correlations_used.h"
#include "calc/design_warnings.h"
#include "calc/properties_used.h"
#include "model/joined.h"
#include "model/number_format.h"
#include "model/product_name.h"
#include "model/texts.h"
#include "window_logic/design_form.h"
#include "window_logic/design_inputs.h"
#include "window_logic/heat_up_form.h"
#include "window_logic/overview_list.h"
#include "window_logic/shown_table_name.h"

namespace kalu::report {

namespace {

using logic::DesignInput;
using logic::RowOf;

// Only marked for translation here; `Tr` translates it where it becomes the document's subject.
constexpr const char* kSubject = ToTranslate("Datenblatt Rohrwärmeübertrager in Speicher");

// Strips spaces only, not tabs, at both ends; an all-blank text gives "". Example: "  21,6 " gives
// "21,6". Once `first` is found, `find_last_not_of` cannot miss.
std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// A figure as a box shows it, without its padding; "-" for none.
std::string OrDash(const std::string& text) {
    std::string figure = Trimmed(text);
    return figure.empty() ? "-" : figure;
}

// Figures the way the design window's details show them, without their padding; "-" without a
// result.
class Figures {
public:
    // With `calculated` false, only `Fixed` turns into "-"; `Plain` always shows the stored value,
    // so inputs and property values stay visible before a calculation.
    Figures(char separator, bool calculated) : separator_(separator), calculated_(calculated) {}
    std::string Fixed(Single value, Int16 width, Int16 decimals) const {
        return calculated_ ? Trimmed(FormatFixed(value, width, decimals, separator_)) : "-";
    }
    std::string Plain(Single value) const { return PlainText(value, separator_); }

private:
    char separator_;
    bool calculated_;
};

// The label and unit come from the input's row description, the value from the text the design
// view's box holds at this moment; an empty box gives "-".
ValueRow InputRow(const logic::DesignView& view, DesignInput input) {
    const logic::DesignInputRow& row = RowOf(input);
    return {row.name, OrDash(view.box(input).text), row.unit};
}

// A table row's name as the windows show it (logic::ShownTableName).
std::string RowName(const Project& project, Int16 row) {
    // A row number outside the table gives "-" rather than indexing `project.fluids` out of
    // bounds.
    if (row < 0 || row > kMaxFluidRow) return "-";
    return OrDash(logic::ShownTableName(project.fluids[static_cast<std::size_t>(row)].FluidName));
}

std::string MaterialName(const Project& project, Int16 row) {
    if (row < 0 || row > kMaxMaterialRow) return "-";
    return OrDash(logic::ShownTableName(project.materials[static_cast<std::size_t>(row)].MaterialName));
}

// Builds a two-column table, with tube data on the left and operating data on the right. The
// calculation type is looked up only for `Calc` 0 or 1, the two values guarded before indexing
// `kCalcTypes`. The wall thickness is (De - Dia) / 2 computed in double, e.g. De 22 and Dia 20
// give "1,00" with a ',' separator.
ValueTable Inputs(const HeatExchanger& hx, const Project& project, const logic::DesignView& view, char separator) {
    const Figures figures(separator, true);
    const bool typeKnown = hx.Calc == 0 || hx.Calc == 1;
    ValueTable table{{}, 2, {std::string(Tr("Rohr")), std::string(Tr("Betrieb"))}};
    std::vector<ValueRow> tube = {
        {std::string(Tr("Berechnungsart")),
         typeKnown ? std::string(Tr(logic::kCalcTypes[static_cast<std::size_t>(hx.Calc)])) : "-", ""},
        InputRow(view, DesignInput::Aetot),
        InputRow(view, DesignInput::Par),
        InputRow(view, DesignInput::Dia),
        InputRow(view, DesignInput::De),
        {std::string(Tr("Wandstärke")),
         Trimmed(FormatFixed(static_cast<Single>((double{hx.De} - hx.Dia) / 2), 8, 2, separator)), "mm"},
        {"Material", MaterialName(project, hx.Material), ""},
        {"lam", figures.Plain(hx.Lam), "W/mK"},
        {"k", figures.Plain(hx.K), "mm"},
    };
    std::vector<ValueRow> operation = {
        {"Fluid 1", RowName(project, hx.Fluid1), ""},
        {"Fluid 2", RowName(project, hx.Fluid2), ""},
    };
    // Only enabled boxes are typed by the user; the disabled ones hold calculated values and
    // appear in the results table instead.
    for (DesignInput input : {DesignInput::T11, DesignInput::T21, DesignInput::T12, DesignInput::T22, DesignInput::Qm1,
                              DesignInput::Qm2, DesignInput::Fh2, DesignInput::Vtot})
        if (view.box(input).enabled) operation.push_back(InputRow(view, input));
    // Both columns as long, so that each title stands over its own rows.
    while (operation.size() < tube.size()) operation.push_back({});
    while (tube.size() < operation.size()) tube.push_back({});
    // Rows fill the left column first, ceil(n / 2) per column; because both halves were padded to
    // equal length, the tube rows fill exactly the left column. Example: 9 tube rows and 9
    // operation rows give 18 rows, 9 per column.
    table.rows = tube;
    table.rows.insert(table.rows.end(), operation.begin(), operation.end());
    return table;
}

// The property values are shown whether or not the slot is calculated. Pr goes through `results`,
// so it reads "-" before a calculation. The temperature comes from `ShownCelsius`; when that
// yields nothing, the row shows "-".
std::vector<ValueRow> PropertyRows(const calc::PropertiesUsed& used, Single rho, Single cp, Single beta, Single lambda,
                                   Single eta, Single pr, const Figures& figures, const Figures& results, char separator,
                                   bool calculated) {
    const std::optional<double> shown = used.ShownCelsius(calculated);
    const std::string temperature = shown ? Trimmed(FormatFixed(static_cast<Single>(*shown), 7, 1, separator)) : "-";
    return {
        {std::string(Tr("Tstoff")), temperature, "°C"},
        {"rho", figures.Plain(rho), "kg/m3"},
        {"cp", figures.Plain(cp), "J/kgK"},
        {"beta", figures.Plain(beta), "1/K"},
        {"lambda", figures.Plain(lambda), "W/mK"},
        {"eta", figures.Plain(eta), "Pas"},
        {"Pr", results.Fixed(pr, 7, 2), ""},
    };
}

ValueTable Properties(const HeatExchanger& hx, const Project& project, char separator, bool calculated) {
    const Figures figures(separator, true), results(separator, calculated);
    const calc::PropertiesUsed used1 = calc::Fluid1PropertiesUsed(hx, project);
    const calc::PropertiesUsed used2 = calc::Fluid2PropertiesUsed(hx, project);
    // Each column's title names its fluid, so the first seven rows sit under "Fluid 1" and the
    // second seven under "Fluid 2".
    ValueTable table{{}, 2, {Joined({"Fluid 1: ", RowName(project, hx.Fluid1)}), Joined({"Fluid 2: ", RowName(project, hx.Fluid2)})}};
    // Fluid 1's beta is taken from `used1.values.expansion`, narrowed to Single; fluid 2's comes
    // from the field `hx.Beta2`.
    table.rows = PropertyRows(used1, hx.Rho1, hx.Cp1, static_cast<Single>(used1.values.expansion), hx.Lambda1, hx.Eta1,
                              hx.Pr1, figures, results, separator, calculated);
    const auto second =
        PropertyRows(used2, hx.Rho2, hx.Cp2, hx.Beta2, hx.Lambda2, hx.Eta2, hx.Pr2, figures, results, separator, calculated);
    table.rows.insert(table.rows.end(), second.begin(), second.end());
    return table;
}

// The left column holds Phi, then the values the calculation found in place of the user (the
// disabled outlet temperatures or mass flows), then the view's result figures. The right column
// holds the details from `hx`, which read "-" while the slot is not calculated.
ValueTable Results(const HeatExchanger& hx, const logic::DesignView& view, char separator, bool calculated) {
    const Figures results(separator, calculated);
    std::vector<ValueRow> main = {{"Phi", OrDash(view.phi), "kW"}};
    // What the calculation found instead of the user: the outlet temperatures or the mass flows.
    for (DesignInput input : {DesignInput::T12, DesignInput::T22, DesignInput::Qm1, DesignInput::Qm2})
        if (!view.box(input).enabled) main.push_back(InputRow(view, input));
    const std::vector<ValueRow> more = {
        {"dTm", OrDash(view.dtm), "K"},       {"h1", OrDash(view.h1), "W/m2K"},     {"h2", OrDash(view.h2), "W/m2K"},
        {"Ue", OrDash(view.ue), "W/m2K"},     {"qv,1", OrDash(view.qv1), "m3/h"},   {"qv,2", OrDash(view.qv2), "m3/h"},
        {"v", OrDash(view.vv), "m/s"},        {"dp", OrDash(view.dp), "kPa"},       {"dT'", OrDash(view.dt), "K/min"},
    };
    main.insert(main.end(), more.begin(), more.end());
    const std::vector<ValueRow> details = {
        {"Re", results.Fixed(hx.Re, 8, 0), ""},         {"Nu1", results.Fixed(hx.Nu1, 7, 1), ""},
        {"Ra", results.Fixed(hx.Ra, 10, 0), ""},        {"Nu2", results.Fixed(hx.Nu2, 7, 1), ""},
        {"Tf1", results.Fixed(hx.Tf1, 7, 1), "°C"},     {"Tw1", results.Fixed(hx.Tw1, 7, 1), "°C"},
        {"Tf2", results.Fixed(hx.Tf2, 7, 1), "°C"},     {"Tw2", results.Fixed(hx.Tw2, 7, 1), "°C"},
        {"L", results.Fixed(hx.L, 8, 1), "m"},          {"Vi,tot", results.Fixed(hx.Vitot, 8, 3), "m3"},
        {"pdyn", results.Fixed(hx.Pdyn, 6, 0), "Pa"},   {"lamda", results.Fixed(hx.Lamda, 8, 4), ""},
        {"R", results.Fixed(hx.R, 6, 0), "Pa/m"},
    };
    // Both columns are padded to equal length and `details` is appended after `main`, so `main`
    // forms the left column, as in `Inputs`.
    ValueTable table{main, 2, {}};
    std::vector<ValueRow> right = details;
    while (right.size() < table.rows.size()) right.push_back({});
    while (table.rows.size() < right.size()) table.rows.push_back({});
    table.rows.insert(table.rows.end(), right.begin(), right.end());
    return table;
}

// At least two ticks are drawn, so the division by ticks - 1 never sees zero. The labels step
// evenly from `from` to `to`; e.g. from 10, to 70 and 4 ticks give 10, 30, 50, 70.
ChartAxis AxisOf(const logic::ChartAxis& axis, std::string title, char separator) {
    ChartAxis out{std::move(title), axis.from, axis.to, {}};
    const int ticks = axis.ticks < 2 ? 2 : axis.ticks;
    for (int i = 0; i < ticks; ++i)
        out.labels.push_back(DecimalText(axis.from + (axis.to - axis.from) * i / (ticks - 1), axis.decimals, separator));
    return out;
}

// The store series belongs to the left axis and the duty series to the right, each keeping the
// colour the heat-up logic gave it.
Chart ChartOf(const logic::HeatUpChart& chart, char separator) {
    Chart out;
    out.x = AxisOf(chart.time, chart.timeTitle, separator);
    out.left = AxisOf(chart.storeAxis, chart.storeTitle, separator);
    out.right = AxisOf(chart.dutyAxis, chart.dutyTitle, separator);
    const auto points = [](const std::vector<logic::ChartPoint>& from) {
        std::vector<ChartPoint> to;
        to.reserve(from.size());
        for (const logic::ChartPoint& p : from) to.push_back({p.x, p.y});
        return to;
    };
    out.series.push_back({chart.storeName, points(chart.store), false, chart.storeColor});
    out.series.push_back({chart.dutyName, points(chart.duty), true, chart.dutyColor});
    return out;
}

// A fresh Session whose `HeatUpWt` names the slot makes the heat-up form work on that slot of
// `work`. The requested range is typed only when it applies to every slot (0) or to this one;
// otherwise the form keeps its defaults. The numbers are written with '.' whatever the report's
// separator.
void AddHeatUp(Section& section, Project& work, const ReportRequest& request, Int16 slot, char separator) {
    Session session;
    session.HeatUpWt = slot;
    logic::HeatUpForm form(work, session, separator);
    form.Activate();
    if (request.heatUp && (request.heatUpSlot == 0 || request.heatUpSlot == slot)) {
        form.Type(logic::HeatUpBox::From, PlainTextDouble(request.heatUp->from, '.'));
        form.Type(logic::HeatUpBox::To, PlainTextDouble(request.heatUp->to, '.'));
    }
    form.ShowContinuousOutput();
    const logic::HeatUpView& view = form.view();
    // Drops the caption's last character for use as a table label; an empty caption stays empty,
    // because the count wraps and `substr` clamps it.
    const auto bare = [](const std::string& caption) { return caption.substr(0, caption.size() - 1); };
    section.blocks.emplace_back(Heading{std::string(Tr("Aufheizung"))});
    // An empty time means the heat-up gave no result, so its message stands alone instead of the
    // table and chart; the continuous-output part follows in both cases.
    if (view.time.empty()) {
        section.blocks.emplace_back(Paragraph{view.message, Emphasis::Hint});
    } else {
        const calc::HeatUp& heatUp = form.heatUp();
        const auto celsius = [separator](double value) {
            return Trimmed(FormatFixed(static_cast<Single>(value), 8, 1, separator));
        };
        section.blocks.emplace_back(ValueTable{{{"Start", celsius(heatUp.from), "°C"},
                                                {std::string(Tr("Ende")), celsius(heatUp.to), "°C"},
                                                {bare(view.timeCaption), view.time, ""},
                                                {bare(view.energyCaption), view.energy, ""},
                                                {bare(view.meanDutyCaption), view.meanDuty, ""}},
                                               1,
                                               {}});
        section.blocks.emplace_back(Paragraph{view.designPoint, Emphasis::Small});
        section.blocks.emplace_back(ChartOf(view.chart, separator));
    }
    section.blocks.emplace_back(Heading{std::string(Tr("Dauerleistung"))});
    section.blocks.emplace_back(Paragraph{view.continuousOutput});
}

// Warning rules are checked only for a calculated slot. When there is no error, no hint and no
// rule, the section gets no "Meldungen" heading at all.
void AddMessages(Section& section, const HeatExchanger& hx, const logic::DesignView& view, bool calculated) {
    const std::string error = Trimmed(view.errorLine.text), hint = Trimmed(view.hintLine.text);
    const auto applying = calculated ? calc::ApplyingWarningRules(hx) : std::vector<const calc::DesignWarningRule*>{};
    if (error.empty() && hint.empty() && applying.empty()) return;
    section.blocks.emplace_back(Heading{std::string(Tr("Meldungen"))});
    if (!error.empty()) section.blocks.emplace_back(Paragraph{error, Emphasis::Error});
    if (!hint.empty()) section.blocks.emplace_back(Paragraph{hint, Emphasis::Hint});
    // The rules' and correlations' texts are German constants of the calculation, translated where
    // they are shown; a source cited by its authors has no entry and stays as it is.
    for (const calc::DesignWarningRule* rule : applying)
        section.blocks.emplace_back(
            Paragraph{Args(Tr("%1: %2. Quelle: %3"), {Tr(rule->text), Tr(rule->limit), Tr(rule->source)}), Emphasis::Small});
}

void AddCorrelations(Section& section, const HeatExchanger& hx, const Project& project) {
    const std::vector<calc::CorrelationUse> uses = calc::CorrelationsUsed(hx, project);
    if (uses.empty()) return;
    section.blocks.emplace_back(Heading{std::string(Tr("Berechnungsgrundlagen"))});
    for (const calc::CorrelationUse& use : uses)
        section.blocks.emplace_back(Paragraph{Args(Tr("%1: %2. %3. Gültig: %4."),
                                                   {Tr(use.quantity), Tr(use.correlation.name), Tr(use.correlation.source),
                                                    Tr(use.correlation.range)}),
                                              Emphasis::Small});
}

// Gives "WT 3" without a description, "WT 3: <Tsbez>" with one.
std::string SlotTitle(const HeatExchanger& hx, Int16 slot) {
    const std::string number = std::to_string(slot);
    return hx.Tsbez.empty() ? Args(Tr("WT %1"), {number}) : Args(Tr("WT %1: %2"), {number, hx.Tsbez});
}

// Used as a running head; the path in parentheses appears only once the project has been saved.
std::string ProjectLine(const Project& project) {
    const std::string_view name = project.ProjectName.empty() ? Tr("(ohne Namen)") : project.ProjectName;
    return project.file.ProjectPath.empty() ? Args(Tr("Projekt %1"), {name})
                                            : Args(Tr("Projekt %1  (%2)"), {name, project.file.ProjectPath});
}

// Reads `work`, after `UpdateSummary` has run on it, so the status of `slots[0]` and the overview
// lines reflect the slots just calculated.
Section ProjectSection(const Project& work, char separator) {
    Section section{ProjectLine(work), {}};
    section.blocks.emplace_back(
        Heading{Args(Tr("Projekt %1"), {work.ProjectName.empty() ? Tr("(ohne Namen)") : work.ProjectName}), 1});
    section.blocks.emplace_back(ValueTable{
        {{std::string(Tr("Datei")),
          work.file.ProjectPath.empty() ? std::string(Tr("nicht gespeichert")) : work.file.ProjectPath, ""},
         {std::string(Tr("Wärmeübertrager")), std::to_string(work.AnzWt), ""},
         {std::string(Tr("Berechnung")),
          std::string(work.slots[0].Status == kTrue ? std::string_view("OK") : Tr("unvollständig")), ""},
         {std::string(Tr("gespeichert am")), OrDash(work.ProjectInfo[kInfoSaveDate]), ""}},
        1,
        {}});
    std::vector<std::string> remarks;
    // Blank remark lines are skipped; kept remarks are added as stored, untrimmed.
    for (int line : {kInfoRemark1, kInfoRemark2})
        if (!Trimmed(work.ProjectInfo[static_cast<std::size_t>(line)]).empty())
            remarks.push_back(work.ProjectInfo[static_cast<std::size_t>(line)]);
    if (!remarks.empty()) {
        section.blocks.emplace_back(Heading{std::string(Tr("Bemerkung"))});
        for (const std::string& remark : remarks) section.blocks.emplace_back(Paragraph{remark});
    }
    section.blocks.emplace_back(Heading{std::string(Tr("Übersicht"))});
    // The overview heading and units lines are the list's two head lines, repeated at the top of
    // each page the list continues on.
    FixedLines list{{logic::OverviewHeading(), logic::OverviewUnits()}, 2};
    for (const logic::OverviewLine& line : logic::OverviewLines(work, separator)) list.lines.push_back(line.text);
    section.blocks.emplace_back(std::move(list));
    section.blocks.emplace_back(
        Paragraph{std::string(Tr("-  Berechnung unvollständig     !  Hinweise zur Auslegung (auf der Seite des WT)")),
                  Emphasis::Small});
    return section;
}

}  // namespace

std::string PageNumberText(int page, int pages) {
    return Args(Tr("Seite %1 von %2"), {std::to_string(page), std::to_string(pages)});
}

// Scans slots 1 to kMaxSlot in ascending order; slot 0 is never listed.
std::vector<Int16> SlotsInUse(const Project& project) {
    std::vector<Int16> slots;
    for (Int16 n = 1; n <= kMaxSlot; ++n)
        if (IsInUse(project.slots[static_cast<std::size_t>(n)])) slots.push_back(n);
    return slots;
}

// The design form gets three callbacks: one that discards a text, one that returns 0, and one that
// returns the report's separator.
Document DesignReport(const Project& project, const ReportRequest& request) {
    const bool whole = request.slots.empty();
    const std::vector<Int16> slots = whole ? SlotsInUse(project) : request.slots;
    const char separator = request.separator;

    // All calculating happens on this copy, so the caller's project is left unchanged.
    Project work = project;
    Session designSession;
    logic::DesignForm design(work, designSession,
                             {[](const std::string&) {}, [] { return std::uint64_t{0}; }, [separator] { return separator; }});

    Document document;
    document.title = project.ProjectName.empty() ? std::string(Tr("Datenblatt")) : project.ProjectName;
    document.author = kProductName;
    document.subject = std::string(Tr(kSubject));
    document.headLeft = Joined({kProductName, " ", request.programVersion, "   ", document.subject});
    document.headRight = Args(Tr("berechnet am %1"), {request.date});
    document.footLeft = Args(Tr("Datenblatt %1"), {document.title});

    std::vector<Section> slotSections;
    for (Int16 slot : slots) {
        // Slot numbers outside 1..kMaxSlot in a request are skipped without a section.
        if (slot < 1 || slot > kMaxSlot) continue;
        // The slot must be selected before `Activate`, and details must be shown before the view
        // is read, so that the view holds this slot's detailed figures.
        designSession.SelectedWt = slot;
        design.Activate();
        if (!design.detailsShown()) design.ToggleDetails();
        const logic::DesignView& view = design.view();
        const HeatExchanger& hx = work.slots[static_cast<std::size_t>(slot)];
        // Any status other than kFalse counts as calculated.
        const bool calculated = hx.Status != kFalse;

        Section section{Joined({ProjectLine(work), "   ", SlotTitle(hx, slot)}), {}};
        section.blocks.emplace_back(Heading{SlotTitle(hx, slot), 1});
        section.blocks.emplace_back(Heading{std::string(Tr("Eingaben"))});
        section.blocks.emplace_back(Inputs(hx, work, view, separator));
        section.blocks.emplace_back(Heading{std::string(Tr("Stoffwerte"))});
        section.blocks.emplace_back(Properties(hx, work, separator, calculated));
        section.blocks.emplace_back(Heading{std::string(Tr("Ergebnisse"))});
        section.blocks.emplace_back(Results(hx, view, separator, calculated));
        AddMessages(section, hx, view, calculated);
        AddHeatUp(section, work, request, slot, separator);
        AddCorrelations(section, hx, work);
        slotSections.push_back(std::move(section));
    }
    // The summary is updated only after every slot has been calculated; the project section built
    // from it still comes first.
    UpdateSummary(work);
    // A whole-project report always gets the project page; a report of chosen slots gets it only
    // on request.
    if (whole || request.projectPage) document.sections.push_back(ProjectSection(work, separator));
    for (Section& section : slotSections) document.sections.push_back(std::move(section));
    return document;
}

}  // namespace kalu::report
