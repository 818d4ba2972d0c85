#include "calc/calc_messages.h"

#include "calc/calc_fault.h"
#include "calc/design_warnings.h"
#include "calc/ncalc.h"

namespace kalu::calc::message {

std::string FaultText(const std::string& description) { return Args(Tr(kFaultText), {description}); }

std::string WithDecimalSeparator(std::string text, char separator) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t i = 1; i + 1 < text.size(); ++i)
        if (text[i] == ',' && digit(text[i - 1]) && digit(text[i + 1])) text[i] = separator;
    return text;
}

char MessageSeparator() { return LanguageInUse() == Language::English ? '.' : ','; }

std::string WithMessageSeparator(std::string text) { return WithDecimalSeparator(std::move(text), MessageSeparator()); }

std::string WhyNoResult(const CalcOutcome& outcome) {
    if (outcome.fault) return FaultText(*outcome.fault);
    std::string why;
    const std::string& line = outcome.errorLine.text;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t begin = line.find_first_not_of(' ', at);
        if (begin == std::string::npos) break;
        std::size_t end = line.find("  ", begin);
        if (end == std::string::npos) end = line.size();
        if (!why.empty()) why += ", ";
        why.append(line, begin, end - begin);
        at = end;
    }
    return why;
}

std::vector<std::string> AllMessages() { return AllMessages(Language::German); }

std::vector<std::string> FixedWordsOf(std::string_view message) {
    std::vector<std::string> words;
    const auto keep = [&words](std::string_view piece) {
        const auto first = piece.find_first_not_of(" ()\":");
        if (first == std::string_view::npos) return;
        words.emplace_back(piece.substr(first, piece.find_last_not_of(" ()\":") - first + 1));
    };
    std::size_t start = 0;
    for (std::size_t i = 0; i + 1 < message.size(); ++i)
        if (message[i] == '%' && message[i + 1] >= '1' && message[i + 1] <= '9') {
            keep(message.substr(start, i - start));
            start = i + 2;
        }
    keep(message.substr(start));
    return words;
}

std::vector<std::string> AllMessages(Language language) {
    std::vector<std::string> all;
    for (const char* message : {
             kDiameters,    kMaterial,      kFluid,         kTemperatures,     kMassFlow1,     kCorrection,
             kIterationFailed, kFluid1TooLow, kFluid1TooHigh, kFluid2TooLow,   kFluid2TooHigh, kIterationInexact,
             kFluid1ShouldText, kFluid2ShouldText, kBelowFluid1LimitText, kAboveFluid1LimitText,
             kHeatUpEndNotBetween, kHeatUpEndTooClose, kHeatUpNoStore, kHeatUpNoDuty, kHeatUpNotCalculableText,
             kBelowFluid2LimitText, kAboveFluid2LimitText, kLimitDataEndText, kLimitRowRangeText,
             kSeekHeatUpUnreachableText, kSeekNoSolution, kSeekNotMonotonic, kSeekFailsText, kSeekStaircaseText,
             kSeekInputUnused, kSeekResultIsInput, kSeekStartFailsText, kContinuousOutputRowText,
         })
        for (std::string& words : FixedWordsOf(TrIn(language, message))) all.push_back(std::move(words));
    for (const char* fault : {fault::kDivisionByZero, fault::kOverflow, fault::kInvalidArgument, fault::kIndexOutOfRange})
        all.push_back(Args(TrIn(language, kFaultText), {TrIn(language, fault)}));
    for (const DesignWarningRule& rule : DesignWarningRules()) all.emplace_back(TrIn(language, rule.text));
    return all;
}

}  // namespace kalu::calc::message
