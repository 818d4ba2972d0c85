#include "calc/fluid_rows.h"

#include <cctype>
#include <cmath>

#include "calc/calc_messages.h"
#include "calc/glycol_properties.h"
#include "calc/plausibility.h"
#include "model/joined.h"
#include "model/number_format.h"

namespace kalu::calc {

namespace {

struct KnownFluid {
    const char* name;
    TemperatureLimit lowest, highest;
};

// Freezing points of the glycols by volume: ASHRAE Handbook Fundamentals 2001, as listed in
// tools/sources/glycol-water-README.md; their values there reach 100 °C.
inline constexpr KnownFluid kKnownFluids[] = {
    {"Wasser", {0, LimitCause::Freezes}, {100, LimitCause::Boils}},
    {"Propylenglykol 30%", {-13, LimitCause::Freezes}, {100, LimitCause::DataEnd}},
    {"Propylenglykol 40%", {-21.5, LimitCause::Freezes}, {100, LimitCause::DataEnd}},
    {"Ethylenglykol 30%", {-15.7, LimitCause::Freezes}, {100, LimitCause::DataEnd}},
    {"Ethylenglykol 40%", {-24.8, LimitCause::Freezes}, {100, LimitCause::DataEnd}},
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string TrimmedEnd(std::string text) {
    while (!text.empty() && IsBlank(text.back())) text.pop_back();
    return text;
}

bool SameText(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

const FluidEntry& FluidRow(const Project& project, Int16 row) {
    static const FluidEntry none;
    return row >= 0 && row <= kMaxFluidRow ? project.fluids[static_cast<std::size_t>(row)] : none;
}

std::string FluidOf(const std::string& rowName) {
    if (rowName.ends_with(kAutomaticRowEnding))
        return FluidOf(TrimmedEnd(rowName.substr(0, rowName.size() - kAutomaticRowEnding.size())));
    const auto at = rowName.find(kDegreesCelsius);
    std::string name = TrimmedEnd(rowName.substr(0, at));
    if (at == std::string::npos) {
        const auto first = name.find_first_not_of(" \t");
        return first == std::string::npos ? "" : name.substr(first);
    }
    while (!name.empty() && (std::isdigit(static_cast<unsigned char>(name.back())) || name.back() == '.' ||
                             name.back() == ',' || name.back() == '-' || name.back() == '+' || IsBlank(name.back())))
        name.pop_back();
    const auto first = name.find_first_not_of(" \t");
    return first == std::string::npos ? "" : name.substr(first);
}

bool LiquidRange::Below(double t) const {
    return lowest.cause == LimitCause::RowRange ? t < lowest.celsius : t <= lowest.celsius;
}

bool LiquidRange::Above(double t) const {
    return highest.cause == LimitCause::RowRange ? t > highest.celsius : t >= highest.celsius;
}

std::string LimitText(const LiquidRange& range, const TemperatureLimit& limit, const std::string& rowName) {
    // To a tenth of a kelvin: the functions' limits are no rounder than that.
    const std::string degrees = Joined({PlainTextDouble(std::round(limit.celsius * 10) / 10, ','), " °C"});
    switch (limit.cause) {
        case LimitCause::Freezes: return Args(Tr(message::kLimitFreezesText), {degrees, range.fluid});
        case LimitCause::Boils: return Args(Tr(message::kLimitBoilsText), {degrees, range.fluid});
        case LimitCause::DataEnd: return Args(Tr(message::kLimitDataEndText), {degrees, range.fluid});
        case LimitCause::RowRange:
            return Args(Tr(message::kLimitRowRangeText), {degrees, rowName, PlainTextDouble(range.lowest.celsius, ','),
                                                          PlainTextDouble(range.highest.celsius, ',')});
    }
    return {};
}

LiquidRange AutomaticRange(const AutomaticFluid& fluid, const std::string& rowName) {
    LiquidRange range{FluidOf(rowName), {fluid.range.low, LimitCause::Freezes}, {fluid.range.high, LimitCause::DataEnd}};
    const bool freezes = fluid.kind == AutomaticFluid::Kind::Water ||
                         GlycolFreezingPoint(fluid.glycol, fluid.volumeFraction) == fluid.range.low;
    if (!freezes) range.lowest.cause = LimitCause::DataEnd;
    return range;
}

LiquidRange StoreRange(const Project& project, Int16 fluid2Row, Int16 fluid1Row) {
    const std::string& name = FluidRow(project, fluid2Row).FluidName;
    if (const auto automatic = AutomaticFluidOf(name)) return AutomaticRange(*automatic, name);
    LiquidRange range{FluidOf(name), {}, {}};
    for (const KnownFluid& known : kKnownFluids)
        if (SameText(range.fluid, known.name)) {
            range.lowest = known.lowest;
            range.highest = known.highest;
            return range;
        }
    bool found = false;
    double t = PropertyTemperature(name, found);
    if (!found) t = PropertyTemperature(FluidRow(project, fluid1Row).FluidName, found);
    range.lowest = {t - kRowTemperatureTolerance, LimitCause::RowRange};
    range.highest = {t + kRowTemperatureTolerance, LimitCause::RowRange};
    return range;
}

std::optional<Int16> RowOfSameFluid(const Project& project, Int16 like, double t) {
    const std::string fluid = FluidOf(FluidRow(project, like).FluidName);
    std::optional<Int16> best;
    double closest = kRowTemperatureTolerance;
    for (Int16 row = 0; row <= kMaxFluidRow; ++row) {
        const std::string& name = FluidRow(project, row).FluidName;
        if (name.empty() || !SameText(FluidOf(name), fluid)) continue;
        bool found = false;
        const double distance = std::fabs(double{PropertyTemperature(name, found)} - t);
        if (found && distance <= closest && (!best || distance < closest)) {
            best = row;
            closest = distance;
        }
    }
    return best;
}

}  // namespace kalu::calc
