#pragma once

#include <string>
#include <vector>

#include "model/project.h"
#include "model/texts.h"

// Warnings about a design that calculates but is unsound or lies outside what the correlations
// were fitted to: a safety net beyond the plausibility checks, which judge only whether the
// inputs fit together. Warnings change neither the status nor the file.
namespace kalu::calc {

// The texts are German and marked for the catalogue (model/texts.h); whoever shows them
// translates them (Tr).
struct DesignWarningRule {
    const char* id;      // a short name for the batch tool's and tests' use
    const char* text;    // as the hint line shows it
    const char* limit;   // the limit in words
    const char* source;  // where the limit comes from
    bool (*applies)(const HeatExchanger& hx);
};

// Every rule, in the order the warnings are shown.
const std::vector<DesignWarningRule>& DesignWarningRules();

// The rules that apply to a calculated slot, in their order; none for a slot without surface or
// whose calculation did not get as far as a flow in the tubes.
std::vector<const DesignWarningRule*> ApplyingWarningRules(const HeatExchanger& hx);

// The texts of the rules that apply to a calculated slot, in the language in use; none for a slot
// without surface or whose calculation did not get as far as a flow in the tubes.
std::vector<std::string> DesignWarnings(const HeatExchanger& hx);

// The warnings as one line: each text with a blank before and three after, as the hint line
// writes its hints.
std::string WarningLine(const std::vector<std::string>& warnings);

// The warnings as a list in one cell or column: parted by "; ", empty when there are none.
std::string WarningList(const std::vector<std::string>& warnings);

}  // namespace kalu::calc
