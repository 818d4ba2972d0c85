// English texts of the program's start (command line answers).
#include "model/english/english_texts.h"

namespace kalu::english {

namespace {

constexpr TextPair kTexts[] = {
    {"", ""},
};

}  // namespace

std::span<const TextPair> AppTexts() { return kTexts; }

}  // namespace kalu::english
