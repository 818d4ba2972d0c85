#pragma once

#include <span>
#include <string_view>

namespace kalu::english {

// One entry of the English catalogue: the German text (the identity) and its English wording.
struct TextPair {
    std::string_view german;
    std::string_view english;
};

// The catalogue in parts, one per part of the program, so that each part keeps its own texts.
std::span<const TextPair> ModelTexts();
std::span<const TextPair> CalcTexts();
std::span<const TextPair> WindowLogicTexts();
std::span<const TextPair> CliTexts();
std::span<const TextPair> ReportTexts();
std::span<const TextPair> AppTexts();

}  // namespace kalu::english
