#include "model/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <string_view>

#include "model/texts.h"

namespace kalu {

namespace {

// Decimal digits d1 d2 ... dn and exponent e of the value d1.d2...dn · 10^e.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// Shortest round-trip digits of value, or its digits rounded to maxDigits when more are needed.
template <typename Real>
DecimalDigits ToDigits(Real value, int maxDigits) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string_view text(buffer, result.ptr - buffer);
    const auto mantissaDigits = text.find('e') - (text.find('.') == std::string_view::npos ? 0 : 1) -
                                (text.front() == '-' ? 1 : 0);
    if (static_cast<int>(mantissaDigits) > maxDigits) {
        result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                               maxDigits - 1);
        text = std::string_view(buffer, result.ptr - buffer);
    }
    DecimalDigits d;
    const auto e = text.find('e');
    for (char c : text.substr(0, e)) {
        if (c == '-') d.negative = true;
        else if (c != '.') d.digits += c;
    }
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(),
                    d.exponent);
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// Plain notation for exponents -5 < e < plainLimit, else "1.5E+07" / "1E-05".
std::string Render(const DecimalDigits& d, int plainLimit, char separator) {
    std::string out = d.negative ? "-" : "";
    const std::string& digits = d.digits;
    if (d.exponent >= plainLimit || d.exponent <= -5) {
        out += digits[0];
        if (digits.size() > 1) out += separator + digits.substr(1);
        char exponent[16];
        std::snprintf(exponent, sizeof exponent, "E%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
        return out + exponent;
    }
    if (d.exponent < 0) return out + "0" + separator + std::string(-d.exponent - 1, '0') + digits;
    const auto integerDigits = static_cast<std::size_t>(d.exponent) + 1;
    if (digits.size() <= integerDigits) return out + digits + std::string(integerDigits - digits.size(), '0');
    return out + digits.substr(0, integerDigits) + separator + digits.substr(integerDigits);
}

// Singles show plainly up to seven integer digits, doubles up to fifteen.
template <typename Real>
std::string NumberText(Real value, int maxDigits, char separator) {
    if (value == 0 || !std::isfinite(value)) return "0";
    constexpr int plainLimit = sizeof(Real) == sizeof(float) ? 7 : 15;
    return Render(ToDigits(value, maxDigits), plainLimit, separator);
}

// value with exactly `decimals` decimals, the way the pattern "#0.00" renders it. Halves round
// away from zero (2.5 shows as 3), as on a pocket calculator. Only values that fit the field
// get here, so the scaled value stays far inside the range of a 64-bit integer; the product
// of a single and a power of ten up to 10^10 is exact in long double, so a true half is seen.
std::string RenderPattern(Single value, int decimals, char separator) {
    const long double scaled = std::roundl(static_cast<long double>(value) * std::pow(10.0L, decimals));
    if (std::fabs(scaled) > 1e18L) return "";  // wider than any field; the caller shows "#"
    const long long units = std::llabs(static_cast<long long>(scaled));
    std::string digits = std::to_string(units);
    if (digits.size() <= static_cast<std::size_t>(decimals)) digits.insert(0, decimals + 1 - digits.size(), '0');
    std::string text = (scaled < 0 && units != 0) ? "-" : "";
    if (decimals == 0) return text + digits;
    const std::size_t integerDigits = digits.size() - decimals;
    return text + digits.substr(0, integerDigits) + separator + digits.substr(integerDigits);
}

Single ToSingle(double threshold) { return static_cast<Single>(threshold); }

}  // namespace

std::string FormatFixed(Single value, Int16 width, Int16 decimals, char separator) {
    if (width <= 0) return "";
    const std::string hashes = std::string(10, '#').substr(0, std::min<int>(width, 10));
    if (!std::isfinite(value)) return hashes;

    for (int d = decimals; ; --d) {
        if (d > 0) {
            const double half = 0.5 / std::pow(10.0, d);
            if (value >= ToSingle(std::pow(10.0, width - d - 1) - half)) continue;
            if (value <= ToSingle(half - std::pow(10.0, width - d - 2))) continue;
        } else if (value >= ToSingle(std::pow(10.0, width) - 0.5) ||
                   value <= ToSingle(0.5 - std::pow(10.0, width - 1))) {
            return hashes;
        }
        const std::string rendered = RenderPattern(value, std::max(d, 0), separator);
        if (rendered.empty()) return hashes;
        const std::string padded = std::string(width, ' ') + rendered;
        return padded.substr(padded.size() - width);
    }
}

Single MaxOf(Single a, Single b) { return a < b ? b : a; }
Single MaxOf(Single a, Single b, Single c) {
    const Single r = MaxOf(a, b);
    return r < c ? c : r;
}
Single MinOf(Single a, Single b) { return a < b ? a : b; }
Single MinOf(Single a, Single b, Single c) {
    const Single r = MinOf(a, b);
    return c < r ? c : r;
}

std::string PlainText(Single value, char separator) { return NumberText(value, 7, separator); }

std::string PlainTextDouble(double value, char separator) { return NumberText(value, 15, separator); }

std::string DecimalText(double value, int decimals, char separator) {
    if (!std::isfinite(value)) return std::string(Tr("nicht endlich"));
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(value * scale) / scale;
    return PlainTextDouble(std::isfinite(rounded) ? rounded : value, separator);
}

std::string FileNumberText(Single value) { return NumberText(value, 9, '.'); }

double RoundTo2(double x) { return std::floor(x * 100.0 + 0.5) / 100.0; }
double RoundWhole(double x) { return std::floor(x + 0.5); }

namespace {
std::string FormatNow(const char* pattern) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, pattern, &local);
    return buffer;
}
}  // namespace

std::string TodayText() { return FormatNow("%d.%m.%Y"); }
std::string TimeOfDayText() { return FormatNow("%H:%M"); }

}  // namespace kalu
