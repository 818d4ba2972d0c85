#include "model/typed_number.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace kalu {

namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

std::size_t SkipDigits(std::string_view text, std::size_t pos) {
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
    return pos;
}

}  // namespace

double LeadingNumber(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && (text[start] == ' ' || text[start] == '\t')) ++start;
    std::size_t pos = start;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    const std::size_t integerEnd = SkipDigits(text, pos);
    bool digits = integerEnd > pos;
    pos = integerEnd;
    if (pos < text.size() && text[pos] == '.') {
        const std::size_t fractionEnd = SkipDigits(text, pos + 1);
        digits = digits || fractionEnd > pos + 1;
        pos = fractionEnd;
    }
    if (!digits) return 0;
    // An exponent counts only when digits follow it: "3e" reads as 3.
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        std::size_t exponent = pos + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        const std::size_t exponentEnd = SkipDigits(text, exponent);
        if (exponentEnd > exponent) pos = exponentEnd;
    }
    const std::string number(text.substr(start, pos - start));
    return std::strtod(number.c_str(), nullptr);
}

std::optional<Int16> TubeCountFromText(std::string_view text) {
    const double value = LeadingNumber(text);
    if (!(std::fabs(value) < 32000)) return std::nullopt;
    return static_cast<Int16>(std::nearbyint(value));
}

std::optional<Int16> SlotNumberFromText(std::string_view text) {
    const double rounded = std::nearbyint(LeadingNumber(text));
    if (!(rounded >= std::numeric_limits<Int16>::min() && rounded <= std::numeric_limits<Int16>::max()))
        return std::nullopt;
    return static_cast<Int16>(rounded);
}

}  // namespace kalu
