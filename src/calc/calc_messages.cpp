#include "calc/calc_messages.h"

#include "calc/calc_fault.h"
#include "calc/design_warnings.h"
#include "model/joined.h"

namespace kalu::calc::message {

std::string FaultText(const std::string& description) { return Joined({kFaultPrefix, description}); }

std::vector<std::string> AllMessages() {
    std::vector<std::string> all = {
        kDiameters,    kMaterial,      kFluid,         kTemperatures,     kMassFlow1,     kCorrection,
        kIterationFailed, kFluid1TooLow, kFluid1TooHigh, kFluid2TooLow,   kFluid2TooHigh, kIterationInexact,
        kFluid1Should, kFluid2Should,
    };
    for (const char* fault : {fault::kDivisionByZero, fault::kOverflow, fault::kInvalidArgument, fault::kIndexOutOfRange})
        all.push_back(FaultText(fault));
    for (const DesignWarningRule& rule : DesignWarningRules()) all.emplace_back(rule.text);
    return all;
}

}  // namespace kalu::calc::message
