// English texts of the design report.
#include "model/english/english_texts.h"

namespace kalu::english {

namespace {

constexpr TextPair kTexts[] = {
    {"", ""},
};

}  // namespace

std::span<const TextPair> ReportTexts() { return kTexts; }

}  // namespace kalu::english
