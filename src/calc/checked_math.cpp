#include "calc/checked_math.h"

#include <cmath>
#include <limits>

#include "calc/calc_fault.h"

namespace kalu::checked {

namespace {

double Finite(double value) {
    if (std::isnan(value)) throw CalcFault(fault::kInvalidArgument);
    if (std::isinf(value)) throw CalcFault(fault::kOverflow);
    return value;
}

}  // namespace

Single S(double value) {
    const auto single = static_cast<Single>(Finite(value));
    if (std::isinf(single)) throw CalcFault(fault::kOverflow);
    return single;
}

double Div(double numerator, double denominator) {
    if (denominator == 0) throw CalcFault(fault::kDivisionByZero);
    return Finite(numerator / denominator);
}

double Pow(double base, double exponent) {
    if (base < 0 && exponent != std::trunc(exponent)) throw CalcFault(fault::kInvalidArgument);
    if (base == 0 && exponent < 0) throw CalcFault(fault::kDivisionByZero);
    return Finite(std::pow(base, exponent));
}

double Ln(double value) {
    if (!(value > 0)) throw CalcFault(fault::kInvalidArgument);
    return Finite(std::log(value));
}

double Sqrt(double value) {
    if (value < 0) throw CalcFault(fault::kInvalidArgument);
    return Finite(std::sqrt(value));
}

Int16 WholeNumber(double value) {
    const double whole = std::nearbyint(Finite(value));  // default rounding: halves to even
    if (whole < std::numeric_limits<Int16>::min() || whole > std::numeric_limits<Int16>::max())
        throw CalcFault(fault::kOverflow);
    return static_cast<Int16>(whole);
}

}  // namespace kalu::checked
