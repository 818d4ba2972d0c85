// JSON and CSV forms of the results: one record per slot with every field under its name, the
// two message lines with their colours and the fault description.
#include <charconv>
#include <nlohmann/json.hpp>

#include "calc/design_warnings.h"
#include "cli/slot_results.h"
#include "model/slot_fields.h"

namespace kalu::cli {

namespace {

using Record = nlohmann::ordered_json;

const char* ColorName(LineColor color) {
    switch (color) {
        case LineColor::Red: return "red";
        case LineColor::Orange: return "orange";
        case LineColor::Neutral: break;
    }
    return "neutral";
}

// A single value as the double that prints with (at most) nine significant digits, which reads
// back to the same single value.
double NineDigits(Single value) {
    char text[32];
    const auto printed = std::to_chars(text, text + sizeof text, static_cast<double>(value), std::chars_format::general, 9);
    double read = 0;
    std::from_chars(text, printed.ptr, read);
    return read;
}

Record SlotRecord(const SlotResult& result) {
    Record record;
    record["slot"] = result.slot;
    for (const auto& field : kTextFields) record[field.name] = result.hx.*field.member;
    for (const auto& field : kInt16Fields) record[field.name] = result.hx.*field.member;
    for (const auto& field : kSingleFields) record[field.name] = NineDigits(result.hx.*field.member);
    const CalcOutcome& outcome = result.outcome;
    record["errorLine"] = outcome.errorLine.text;
    record["hintLine"] = outcome.hintLine.text;
    record["errorColor"] = ColorName(outcome.errorLine.color);
    record["hintColor"] = ColorName(outcome.hintLine.color);
    record["fault"] = outcome.fault ? Record(*outcome.fault) : Record(nullptr);
    record["warnings"] = outcome.warnings;
    return record;
}

std::string Dump(const Record& value, int indent = -1) {
    return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string CsvCell(const Record& value) {
    if (value.is_null()) return "";
    if (value.is_array()) return CsvCell(Record(calc::WarningList(value.get<std::vector<std::string>>())));
    if (!value.is_string()) return Dump(value);
    std::string cell = "\"";
    for (char c : value.get<std::string>()) cell += c == '"' ? std::string("\"\"") : std::string(1, c);
    return cell + "\"";
}

}  // namespace

std::string JsonText(const std::vector<SlotResult>& results) {
    Record list = Record::array();
    for (const auto& result : results) list.push_back(SlotRecord(result));
    return Dump(list, 2) + "\n";
}

std::string CsvText(const std::vector<SlotResult>& results) {
    // The header comes from the record layout, so it is there even for an empty project.
    const Record layout = SlotRecord({0, HeatExchanger{}, CalcOutcome{}});
    std::string text;
    for (const auto& [name, value] : layout.items()) {
        if (!text.empty()) text += ',';
        text += name;
    }
    text += "\r\n";
    for (const auto& result : results) {
        const Record record = SlotRecord(result);
        std::string line;
        for (const auto& [name, value] : record.items()) {
            if (!line.empty()) line += ',';
            line += CsvCell(value);
        }
        text += line + "\r\n";
    }
    return text;
}

}  // namespace kalu::cli
