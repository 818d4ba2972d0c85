// English texts of the windows' rules (src/window_logic).
#include "model/english/english_texts.h"

namespace kalu::english {

namespace {

constexpr TextPair kTexts[] = {
    {"", ""},
};

}  // namespace

std::span<const TextPair> WindowLogicTexts() { return kTexts; }

}  // namespace kalu::english
