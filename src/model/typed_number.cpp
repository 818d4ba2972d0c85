#include "model/typed_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "model/joined.h"
#include "model/texts.h"

namespace kalu {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::size_t SkipDigits(std::string_view text, std::size_t pos) {
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
    return pos;
}

std::string_view Trimmed(std::string_view text) {
    std::size_t start = 0, end = text.size();
    while (start < end && IsBlank(text[start])) ++start;
    while (end > start && IsBlank(text[end - 1])) --end;
    return text.substr(start, end - start);
}

// The end of the number that starts at `pos` in the form of CheckTypedNumber, with `point` as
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

// A number in the form NumberEnd accepts, taken apart. Its digits may be many and its exponent
// long, so the power of ten is counted here, saturated far beyond any floating-point range.
struct Decimal {
    bool negative = false;
    std::string digits;     // the significant digits, without leading and trailing zeros; none for zero
    long long power = 0;    // the power of ten of the first significant digit
};

constexpr long long kPowerLimit = 1'000'000'000'000;

Decimal Decompose(std::string_view number) {
    Decimal decimal;
    std::size_t pos = 0;
    if (pos < number.size() && (number[pos] == '+' || number[pos] == '-')) decimal.negative = number[pos++] == '-';
    long long integerDigits = 0, position = 0, first = -1;
    bool fraction = false;
    for (; pos < number.size(); ++pos) {
        const char c = number[pos];
        if (c == '.' || c == ',') {
            fraction = true;
            continue;
        }
        if (!IsDigit(c)) break;
        if (!fraction) ++integerDigits;
        if (first < 0 && c != '0') first = position;
        if (first >= 0) decimal.digits += c;
        ++position;
    }
    long long exponent = 0;
    if (pos < number.size()) {  // at "e" or "E"
        ++pos;
        bool negative = false;
        if (pos < number.size() && (number[pos] == '+' || number[pos] == '-')) negative = number[pos++] == '-';
        for (; pos < number.size(); ++pos) exponent = std::min(exponent * 10 + (number[pos] - '0'), kPowerLimit);
        if (negative) exponent = -exponent;
    }
    while (!decimal.digits.empty() && decimal.digits.back() == '0') decimal.digits.pop_back();
    if (!decimal.digits.empty()) decimal.power = integerDigits - 1 - first + exponent;
    return decimal;
}

// The nearest double: zero below a double's range, an infinity above it. Never depends on the C
// library's locale.
double ValueOf(const Decimal& decimal) {
    const double sign = decimal.negative ? -1.0 : 1.0;
    const double infinity = std::numeric_limits<double>::infinity();
    if (decimal.digits.empty() || decimal.power < -400) return sign * 0.0;
    if (decimal.power > 400) return sign * infinity;
    const std::string text = Joined({"0.", decimal.digits, "e", std::to_string(decimal.power + 1)});
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) return decimal.power > 0 ? sign * infinity : sign * 0.0;
    return sign * value;
}

// Sign, a whole part of one to three digits that is not zero, ".", three digits: "1.500".
bool IsAmbiguous(std::string_view number) {
    std::size_t pos = 0;
    if (pos < number.size() && (number[pos] == '+' || number[pos] == '-')) ++pos;
    const std::size_t wholeEnd = SkipDigits(number, pos);
    const std::string_view whole = number.substr(pos, wholeEnd - pos);
    if (whole.empty() || whole.size() > 3 || whole.find_first_not_of('0') == std::string_view::npos) return false;
    if (wholeEnd >= number.size() || number[wholeEnd] != '.') return false;
    return number.size() == wholeEnd + 4 && SkipDigits(number, wholeEnd + 1) == number.size();
}

// A typed text checked as a double, with the digits it was read from.
struct Checked {
    TypedReading<double> reading;
    Decimal decimal;
};

Checked Check(std::string_view text) {
    text = Trimmed(text);
    if (text.empty() || NumberEnd(text, 0, 0) != text.size()) return {{std::nullopt, TypedRefusal::Unreadable}, {}};
    if (IsAmbiguous(text)) return {{std::nullopt, TypedRefusal::Ambiguous}, {}};
    Decimal decimal = Decompose(text);
    const double value = ValueOf(decimal);
    if (!decimal.digits.empty() && !(std::fabs(value) >= std::numeric_limits<double>::min() &&
                                     std::fabs(value) <= std::numeric_limits<double>::max()))
        return {{std::nullopt, TypedRefusal::OutOfRange}, {}};
    return {{value, TypedRefusal::None}, std::move(decimal)};
}

// The single a double rounds to; nothing when that is an infinity. Written out, since a double
// just above the largest single rounds down to it.
std::optional<Single> NearestSingle(double value) {
    constexpr double largest = std::numeric_limits<Single>::max();
    if (std::fabs(value) <= largest) return static_cast<Single>(value);
    // The largest singles lie 2^104 apart; from half a step beyond, a double rounds to infinity.
    constexpr double halfStep = 0x1p103;
    if (std::fabs(value) < largest + halfStep) return static_cast<Single>(value < 0 ? -largest : largest);
    return std::nullopt;
}

// A single holds seven to eight significant digits; a typed number must be held to its last digit
// up to the eighth, so that the field never changes a digit the user may have meant.
constexpr std::size_t kDigitsHeld = 8;

// The shortest text of the single nearest to a typed number that the field takes as written (the
// single's own value in eight digits at most), with a decimal comma, which is never ambiguous; with
// `separator` in the end, and where a point would make it ambiguous ("123.456") with a zero more.
std::string NearestSingleText(std::string_view typed, char separator) {
    const auto value = ReadTypedNumber(typed);
    const auto single = value ? NearestSingle(*value) : std::nullopt;
    if (!single) return std::string(Trimmed(typed));
    std::string nearest;
    for (int digits = 1; digits <= static_cast<int>(kDigitsHeld); ++digits) {
        char text[64];
        const auto result = std::to_chars(text, text + sizeof text, double{*single}, std::chars_format::general, digits);
        nearest.assign(text, result.ptr);
        std::replace(nearest.begin(), nearest.end(), '.', ',');
        if (ReadTypedSingle(nearest) == single) break;
    }
    std::replace(nearest.begin(), nearest.end(), ',', separator);
    if (CheckTypedSingle(nearest).refusal == TypedRefusal::Ambiguous) nearest += '0';
    return nearest;
}

// "1.500": the number read with the point grouping thousands, and read as a decimal point
// (written with `separator`).
std::pair<std::string, std::string> AmbiguousReadings(std::string_view typed, char separator) {
    const std::size_t point = typed.find('.');
    if (point == std::string_view::npos) return {std::string(typed), std::string(typed)};
    std::string_view whole = typed.substr(0, point);
    std::string_view sign;
    if (!whole.empty() && (whole.front() == '+' || whole.front() == '-')) {
        sign = whole.substr(0, 1);
        whole.remove_prefix(1);
    }
    whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));
    const std::string_view fraction = typed.substr(point + 1);
    const std::string_view decimals = fraction.substr(0, fraction.find_last_not_of('0') + 1);
    const std::string grouped = Joined({sign, whole, fraction});
    const std::string asDecimal =
        Joined({sign, whole, decimals.empty() ? std::string_view() : std::string_view(&separator, 1), decimals});
    return {grouped, asDecimal};
}

}  // namespace

TypedReading<double> CheckTypedNumber(std::string_view text) { return Check(text).reading; }

TypedReading<Single> CheckTypedSingle(std::string_view text) {
    const Checked checked = Check(text);
    if (!checked.reading.value) return {std::nullopt, checked.reading.refusal};
    const double value = *checked.reading.value;
    if (value == 0) return {static_cast<Single>(value), TypedRefusal::None};
    const auto single = NearestSingle(value);
    if (!single) return {std::nullopt, TypedRefusal::OutOfRange};
    if (std::fabs(*single) < std::numeric_limits<Single>::min()) return {std::nullopt, TypedRefusal::OutOfRange};
    // Half a unit in the last digit typed, or in the eighth, a half included: the double of the
    // typed number and the power of ten are off by far less than the millionth part allowed here.
    const long long digits = static_cast<long long>(std::min(checked.decimal.digits.size(), kDigitsHeld));
    const double tolerance = 0.5 * std::pow(10.0, static_cast<double>(checked.decimal.power - digits + 1));
    if (std::fabs(double{*single} - value) > tolerance * (1 + 1e-6)) return {std::nullopt, TypedRefusal::TooPrecise};
    return {*single, TypedRefusal::None};
}

std::optional<double> ReadTypedNumber(std::string_view text) { return CheckTypedNumber(text).value; }

std::optional<Single> ReadTypedSingle(std::string_view text) { return CheckTypedSingle(text).value; }

std::string RefusalText(TypedRefusal refusal, std::string_view box, std::string_view typed, char separator) {
    typed = Trimmed(typed);
    switch (refusal) {
        case TypedRefusal::None: return {};
        case TypedRefusal::Unreadable: break;
        case TypedRefusal::Ambiguous: {
            const auto [grouped, asDecimal] = AmbiguousReadings(typed, separator);
            return Args(Tr("Eingabe mehrdeutig: %1 (%2 oder %3?)"), {typed, grouped, asDecimal});
        }
        case TypedRefusal::OutOfRange: return Args(Tr("Eingabe außerhalb des Zahlenbereichs: %1"), {box});
        case TypedRefusal::TooPrecise:
            return Args(Tr("Eingabe zu genau für %1, speicherbar ist %2"), {box, NearestSingleText(typed, separator)});
    }
    return Args(Tr("Eingabe nicht lesbar: %1"), {box});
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
    return ValueOf(Decompose(text.substr(start, end - start)));
}

std::optional<Int16> TubeCountFromText(std::string_view text) {
    const auto value = ReadTypedNumber(text);
    if (!value) return std::nullopt;
    const double rounded = std::nearbyint(*value);
    if (!(rounded >= kFewestTubes && rounded <= kMostTubes)) return std::nullopt;
    return static_cast<Int16>(rounded);
}

std::optional<Int16> SlotNumberFromText(std::string_view text) {
    const std::string_view number = Trimmed(text);
    if (IsAmbiguous(number.substr(0, NumberEnd(number, 0, '.')))) return std::nullopt;
    const double rounded = std::nearbyint(LeadingNumber(text));
    if (!(rounded >= std::numeric_limits<Int16>::min() && rounded <= std::numeric_limits<Int16>::max()))
        return std::nullopt;
    return static_cast<Int16>(rounded);
}

}  // namespace kalu
