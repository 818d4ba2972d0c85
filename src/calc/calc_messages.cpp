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

std::vector<std::string> AllMessages(Language language) {
    std::vector<std::string> all;
    for (const char* message : {
             kDiameters,    kMaterial,      kFluid,         kTemperatures,     kMassFlow1,     kCorrection,
             kIterationFailed, kFluid1TooLow, kFluid1TooHigh, kFluid2TooLow,   kFluid2TooHigh, kIterationInexact,
             kFluid1Should, kFluid2Should, kBelowFluid1Limit, kAboveFluid1Limit,
             kHeatUpEndNotBetween, kHeatUpEndTooClose, kHeatUpNoStore, kHeatUpNoDuty, kHeatUpNotCalculable,
             kHeatUpBelowFluidLimit, kHeatUpAboveFluidLimit, kFluidDataEnd, kFluidRowRange, kSeekHeatUpUnreachable,
             kSeekNoSolution, kSeekNotMonotonic, kSeekFails, kSeekStaircase, kSeekStaircaseCause,
             kSeekInputUnused, kSeekResultIsInput, kSeekStartFails, kContinuousOutputChoose,
         })
        all.emplace_back(TrIn(language, message));
    for (const char* fault : {fault::kDivisionByZero, fault::kOverflow, fault::kInvalidArgument, fault::kIndexOutOfRange})
        all.push_back(Args(TrIn(language, kFaultText), {TrIn(language, fault)}));
    for (const DesignWarningRule& rule : DesignWarningRules()) all.emplace_back(TrIn(language, rule.text));
    return all;
}

}  // namespace kalu::calc::message
