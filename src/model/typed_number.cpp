#include "model/typed_number.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace kalu {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::size_t SkipDigits(std::string_view text, std::size_t pos) {
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
    return pos;
}

// The value of a number already known to have the form sign, digits, ".", digits, exponent;
// infinite beyond the range of a double. Never depends on the C library's locale.
double ValueOf(std::string_view number) {
    if (!number.empty() && number.front() == '+') number.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too small for a double reads as zero; too large as an infinity.
        const auto e = number.find_first_of("eE");
        const bool tiny = e != std::string_view::npos && e + 1 < number.size() && number[e + 1] == '-';
        const double size = tiny ? 0.0 : std::numeric_limits<double>::infinity();
        return number.front() == '-' ? -size : size;
    }
    return error == std::errc() && end == number.data() + number.size() ? value : 0;
}

// The end of the number that starts at `pos` in the form of the class comment, with `point` as
// the decimal separator (or either when it is 0); `pos` when no digit is there. An exponent
// counts only when digits follow it.
std::size_t NumberEnd(std::string_view text, std::size_t pos, char point, bool exponent = true) {
    const std::size_t start = pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    const std::size_t integerEnd = SkipDigits(text, pos);
    bool digits = integerEnd > pos;
    pos = integerEnd;
    const bool isPoint = pos < text.size() && (point ? text[pos] == point : text[pos] == '.' || text[pos] == ',');
    if (isPoint) {
        const std::size_t fractionEnd = SkipDigits(text, pos + 1);
        digits = digits || fractionEnd > pos + 1;
        pos = fractionEnd;
    }
    if (!digits) return start;
    if (exponent && pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        std::size_t exponent = pos + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        const std::size_t exponentEnd = SkipDigits(text, exponent);
        if (exponentEnd > exponent) pos = exponentEnd;
    }
    return pos;
}

}  // namespace

std::optional<double> ReadTypedNumber(std::string_view text) {
    std::size_t start = 0, end = text.size();
    while (start < end && IsBlank(text[start])) ++start;
    while (end > start && IsBlank(text[end - 1])) --end;
    text = text.substr(start, end - start);
    if (text.empty() || NumberEnd(text, 0, 0) != text.size()) return std::nullopt;
    std::string number(text);
    for (char& c : number)
        if (c == ',') c = '.';
    const double value = ValueOf(number);
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<Single> ReadTypedSingle(std::string_view text) {
    const auto value = ReadTypedNumber(text);
    if (!value || std::fabs(*value) > std::numeric_limits<Single>::max()) return std::nullopt;
    return static_cast<Single>(*value);
}

double LeadingNumber(std::string_view text, LeadingNumberForm form) {
    std::string unblanked;
    if (form.blanksWithin) {
        for (char c : text)
            if (!IsBlank(c)) unblanked += c;
        text = unblanked;
    }
    std::size_t start = 0;
    while (start < text.size() && IsBlank(text[start])) ++start;
    const std::size_t end = NumberEnd(text, start, '.', form.exponent);
    if (end == start) return 0;
    return ValueOf(text.substr(start, end - start));
}

std::optional<Int16> TubeCountFromText(std::string_view text) {
    const auto value = ReadTypedNumber(text);
    if (!value) return std::nullopt;
    const double rounded = std::nearbyint(*value);
    if (!(rounded >= kFewestTubes && rounded <= kMostTubes)) return std::nullopt;
    return static_cast<Int16>(rounded);
}

std::optional<Int16> SlotNumberFromText(std::string_view text) {
    const double rounded = std::nearbyint(LeadingNumber(text));
    if (!(rounded >= std::numeric_limits<Int16>::min() && rounded <= std::numeric_limits<Int16>::max()))
        return std::nullopt;
    return static_cast<Int16>(rounded);
}

}  // namespace kalu
