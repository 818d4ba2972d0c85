#pragma once

#include <optional>
#include <string>

#include "calc/automatic_fluids.h"
#include "model/project.h"

// What a row of the fluid table stands for beyond its values: the fluid it describes (its name
// without the temperature), the temperatures at which that fluid is liquid and its values hold,
// and the row of the same fluid that suits a temperature.
namespace kalu::calc {

// A row's values hold this far (K) from the temperature in its name, as the design's check of
// the property temperature ("Tstoffwert ... zu tief/zu hoch") accepts them.
inline constexpr double kRowTemperatureTolerance = 15;

// Row `row` of the project's fluid table; an empty row for a number beyond the table.
const FluidEntry& FluidRow(const Project& project, Int16 row);

// The fluid a row describes: its name up to the temperature before "°C", without trailing blanks
// ("Propylenglykol 30%  20°C" -> "Propylenglykol 30%"); of an automatic row its name without
// " automatisch"; the whole trimmed name without "°C".
std::string FluidOf(const std::string& rowName);

enum class LimitCause {
    Freezes,   // the fluid's freezing point
    Boils,     // water's boiling point at normal pressure
    DataEnd,   // the end of the published values of a glycol
    RowRange,  // a fluid of unknown limits: the row's own temperature +- kRowTemperatureTolerance
};

struct TemperatureLimit {
    double celsius;
    LimitCause cause;
};

// Where a fluid row may be used for a store: between `lowest` and `highest`, both excluded for
// a known fluid (water freezes at 0 °C), both included for a row's own range.
struct LiquidRange {
    std::string fluid;  // FluidOf the row's name
    TemperatureLimit lowest;
    TemperatureLimit highest;
    bool Below(double t) const;
    bool Above(double t) const;
    bool Holds(double t) const { return !Below(t) && !Above(t); }
};

// A limit as a message names it, in the language in use: "0 °C (Wasser gefriert)", "100 °C
// (Propylenglykol 30%: Ende der Stoffwerte)", or for a row's own range its name and range.
std::string LimitText(const LiquidRange& range, const TemperatureLimit& limit, const std::string& rowName);

// Where the property functions of an automatic row hold: from the freezing point (or where the
// functions end, if that lies higher) to where they end.
LiquidRange AutomaticRange(const AutomaticFluid& fluid, const std::string& rowName);

// The range of the row `fluid2Row`, used as fluid 2 beside fluid 1 in `fluid1Row` (whose
// temperature stands in for a fluid 2 row without one, as in the design's check). Water: 0 to
// 100 °C; an automatic row: its AutomaticRange; propylene and ethylene glycol at 30 and 40 % by volume: from their freezing points
// (ASHRAE Handbook Fundamentals 2001, see tools/sources/glycol-water-README.md) to 100 °C, where
// those data end; any other fluid: the row's temperature +- kRowTemperatureTolerance.
LiquidRange StoreRange(const Project& project, Int16 fluid2Row, Int16 fluid1Row);

// The row of the table that describes the same fluid as row `like` and whose temperature lies
// closest to t, within kRowTemperatureTolerance; nothing when the table has none.
std::optional<Int16> RowOfSameFluid(const Project& project, Int16 like, double t);

}  // namespace kalu::calc
