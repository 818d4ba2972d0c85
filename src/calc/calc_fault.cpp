#include "calc/calc_fault.h"

namespace kalu {

namespace {

std::string FaultText(const std::string& description, const std::string& quantity) {
    const std::string_view what = Tr(description);
    return quantity.empty() ? std::string(what) : Args(Tr(fault::kAtQuantityText), {what, quantity});
}

}  // namespace

CalcFault::CalcFault(const std::string& description, const std::string& quantity)
    : std::runtime_error(FaultText(description, quantity)), description_(description), quantity_(quantity) {}

CalcFault CalcFault::Naming(const std::string& quantity) const {
    return quantity_.empty() ? CalcFault(description_, quantity) : *this;
}

}  // namespace kalu
