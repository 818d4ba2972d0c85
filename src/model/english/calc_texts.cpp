// English texts of the calculation, its plausibility checks and warnings.
#include "model/english/english_texts.h"

namespace kalu::english {

namespace {

constexpr TextPair kTexts[] = {
    {"", ""},
};

}  // namespace

std::span<const TextPair> CalcTexts() { return kTexts; }

}  // namespace kalu::english
