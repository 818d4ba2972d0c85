// The default output: one aligned line per heat exchanger with the figures an engineer reads
// first, and the messages of its calculation.
#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/calc_messages.h"
#include "calc/design_warnings.h"
#include "cli/slot_results.h"
#include "cli/terminal_text.h"
#include "model/joined.h"
#include "model/number_format.h"
#include "model/texts.h"

namespace kalu::cli {

namespace {

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (unsigned char c : text) count += (c & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

std::string PadRight(std::string text, std::size_t width) {
    const std::size_t count = CharacterCount(text);
    if (count < width) text.append(width - count, ' ');
    return text;
}

// A column's heading right-aligned over its figures, `width` characters wide.
std::string PadLeft(std::string_view text, std::size_t width) {
    const std::size_t count = CharacterCount(text);
    return Joined({std::string(count < width ? width - count : 0, ' '), text});
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The table's decimal separator, also in the lines below a slot.
inline constexpr char kSeparator = '.';

std::string Messages(const CalcOutcome& outcome) {
    std::string messages;
    auto add = [&](const std::string& part) {
        if (part.empty()) return;
        messages += (messages.empty() ? "" : "   ") + part;
    };
    add(Trimmed(outcome.errorLine.text));
    add(Trimmed(outcome.hintLine.text));
    if (outcome.fault) add(calc::message::FaultText(*outcome.fault));
    return messages;
}

// A number right-aligned in `width` characters, the first of which is always a blank, so two
// columns never run together when a value does not fit ("#" fills its field then).
std::string Column(Single value, Int16 width, Int16 decimals) {
    return Joined({" ", FormatFixed(value, static_cast<Int16>(width - 1), decimals)});
}

std::string Warnings(const CalcOutcome& outcome) {
    const std::string list = calc::WarningList(outcome.warnings);
    return list.empty() ? "-" : list;
}

std::string Decimal(double value, int decimals) { return DecimalText(value, decimals, kSeparator); }

std::string Text(const std::string& message) { return ForTerminal(calc::message::WithDecimalSeparator(message, kSeparator)); }

// The heat-up's columns are named for heating, cooling or both, as the slots' heat-ups go.
std::string HeatUpHeader(const std::vector<SlotResult>& results) {
    bool heats = false, cools = false;
    for (const auto& result : results)
        if (const auto& heatUp = result.extras.heatUp; heatUp && !heatUp->error) (heatUp->cooling ? cools : heats) = true;
    const std::string_view time =
        cools && !heats ? Tr("Abkühlen [min]") : cools ? Tr("Aufh./Abk. [min]") : Tr("Aufheizen [min]");
    return Joined({PadLeft(time, 17), PadLeft(Tr("Energie [kWh]"), 15)});
}

// A double as the single a column shows; beyond a single's range an infinity, which the column
// shows as "#", since the plain conversion of such a value is undefined.
Single AsSingle(double value) {
    if (std::fabs(value) > std::numeric_limits<Single>::max())
        return value > 0 ? std::numeric_limits<Single>::infinity() : -std::numeric_limits<Single>::infinity();
    return static_cast<Single>(value);
}

// The temperature a fluid's properties belong to, or "-" where a fixed row's name gives none.
std::string PropertyTemperatureColumn(const calc::PropertiesUsed& used) {
    if (!used.celsius) return Joined({PadRight("", 12), "-"});
    return Column(AsSingle(*used.celsius), 13, 1);
}

std::string HeatUpColumns(const SlotResult& result) {
    const auto& heatUp = result.extras.heatUp;
    if (!heatUp || heatUp->error) return Joined({PadRight("", 16), "-", PadRight("", 14), "-"});
    return Column(AsSingle(heatUp->minutes), 17, 1) + Column(AsSingle(heatUp->energyKWh), 15, 2);
}

// Lines below a slot for the goal seek and the continuous output.
std::string OptionLines(const SlotResult& result, const CalcOptions& options) {
    std::string lines;
    if (const auto& heatUp = result.extras.heatUp; heatUp && heatUp->error) {
        const bool cooling = double{result.hx.T11} < heatUp->from;
        lines += Joined({"     ", Args(cooling ? Tr("Abkühlung: %1") : Tr("Aufheizung: %1"), {Text(*heatUp->error)}), "\n"});
    } else if (heatUp) {
        // Energy and mean duty are positive either way; the word says which way the heat goes.
        const std::string_view sentence =
            heatUp->cooling ? Tr("Abkühlzeit %1 min von %2 auf %3 °C, %4 kWh abgegeben, mittlere Leistung %5 kW")
                            : Tr("Aufheizzeit %1 min von %2 auf %3 °C, %4 kWh aufgenommen, mittlere Leistung %5 kW");
        lines += Joined({"     ",
                         Args(sentence, {Decimal(heatUp->minutes, 1), PlainTextDouble(heatUp->from, kSeparator),
                                         PlainTextDouble(heatUp->to, kSeparator), Decimal(heatUp->energyKWh, 2),
                                         Decimal(heatUp->meanKW, 2)}),
                         "\n"});
    }
    if (const auto& seek = result.extras.seek) {
        const calc::SeekResultText& result = calc::TextOf(options.seek->result);
        const std::string target = Decimal(options.seek->target, 4);
        const std::string_view input = calc::TextOf(*options.vary).key;
        const std::string answer =
            seek->found || seek->achieved != 0
                ? Args(Tr("Zielwertsuche %1 = %2 %3 mit %4: %5 (erreicht %6) %7"),
                       {result.key, target, result.unit, input, Decimal(seek->value, 4), Decimal(seek->achieved, 4),
                        Text(seek->reason)})
                : Args(Tr("Zielwertsuche %1 = %2 %3 mit %4: %5"),
                       {result.key, target, result.unit, input, Text(seek->reason)});
        lines += Joined({"     ", answer, "\n"});
    }
    if (const auto& output = result.extras.continuousOutput) {
        const std::string preset = Text(calc::PresetText(*output));
        if (output->error)
            lines += Joined({"     ", Args(Tr("Dauerleistung (%1): %2"), {preset, Text(*output->error)}), "\n"});
        else
            lines += Joined({"     ",
                             Args(Tr("Dauerleistung (%1): %2 kW, %3 l/h"),
                                  {preset, Decimal(output->kW, 2), Decimal(output->litresPerHour, 0)}),
                             output->hint.empty() ? "" : Joined({"   ", Text(output->hint)}), "\n"});
    }
    return lines;
}

}  // namespace

std::string TextTable(const std::vector<SlotResult>& results, const CalcOptions& options) {
    std::size_t designationWidth = 12;
    std::size_t warningsWidth = 9;
    for (const auto& result : results) {
        designationWidth = std::max(designationWidth, CharacterCount(ForTerminal(result.hx.Tsbez)) + 1);
        warningsWidth = std::max(warningsWidth, CharacterCount(Warnings(result.outcome)));
    }
    // Each heading over its column: over words left-aligned, over numbers right-aligned.
    std::string text = Joined({PadLeft(Tr("Nr"), 3), "  ", PadRight("Status", 13), "  ",
                               PadRight(std::string(Tr("Bezeichnung")), designationWidth), PadLeft("Phi [kW]", 10),
                               PadLeft("dp [kPa]", 10), PadLeft(Tr("T1,aus [°C]"), 13), PadLeft(Tr("T2,aus [°C]"), 13),
                               PadLeft("qm,1 [kg/h]", 13), PadLeft("qm,2 [kg/h]", 13), PadLeft(Tr("Tstoff1 [°C]"), 14),
                               PadLeft(Tr("Tstoff2 [°C]"), 14), options.heatUp ? HeatUpHeader(results) : "", "  ",
                               PadRight(std::string(Tr("Warnungen")), warningsWidth), "  ", Tr("Meldungen"), "\n"});
    for (const auto& result : results) {
        const HeatExchanger& hx = result.hx;
        const std::string_view status = hx.Status == kTrue ? std::string_view("OK") : Tr("unvollständig");
        text += FormatFixed(result.slot, 3, 0) + "  " + PadRight(std::string(status), 13) + "  " +
                PadRight(ForTerminal(hx.Tsbez), designationWidth) + Column(hx.Phi / 1000, 10, 2) +
                Column(hx.Dp / 1000, 10, 2) + Column(hx.T12, 13, 2) + Column(hx.T22, 13, 2) +
                Column(hx.Qm1 * 3600, 13, 1) + Column(hx.Qm2 * 3600, 13, 1) + PropertyTemperatureColumn(result.fluid1) +
                PropertyTemperatureColumn(result.fluid2) +
                (options.heatUp ? HeatUpColumns(result) : "") + "  " + PadRight(Warnings(result.outcome), warningsWidth) +
                "  " + ForTerminal(Messages(result.outcome)) + "\n" + OptionLines(result, options);
    }
    return text;
}

}  // namespace kalu::cli
