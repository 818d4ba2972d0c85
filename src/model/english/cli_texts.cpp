// English texts of the batch tool.
#include "model/english/english_texts.h"

namespace kalu::english {

namespace {

constexpr TextPair kTexts[] = {
    {"", ""},
};

}  // namespace

std::span<const TextPair> CliTexts() { return kTexts; }

}  // namespace kalu::english
