// English texts of the project, its files and tables.
#include "model/english/english_texts.h"

namespace kalu::english {

namespace {

constexpr TextPair kTexts[] = {
    {"", ""},
};

}  // namespace

std::span<const TextPair> ModelTexts() { return kTexts; }

}  // namespace kalu::english
