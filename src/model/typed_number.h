#pragma once

#include <optional>
#include <string_view>

#include "model/types.h"

namespace kalu {

// A number as a user types it into a box of the windows, read the same way in every locale:
// blanks around it, an optional sign, digits with at most one decimal separator ("," or "."),
// and an optional exponent ("E" or "e", an optional sign, digits). "21,6", "21.6", "-3", "2e-3"
// and "1,5E3" are numbers; no digit grouping is read, so "1.500" is one and a half. Anything
// else (letters, two separators, an empty box) is nothing, as is a number beyond a double.
std::optional<double> ReadTypedNumber(std::string_view text);

// The same for a single-precision field: nothing as well when the number lies beyond its range.
std::optional<Single> ReadTypedSingle(std::string_view text);

// How a leading number is written where the two readers of one differ.
struct LeadingNumberForm {
    bool exponent = true;       // "E" or "e" with digits continues the number
    bool blanksWithin = false;  // blanks and tabs are skipped anywhere, not only before it
};

// The number a text begins with: leading blanks are skipped, then the longest leading part that
// forms a number (sign, digits, one "." as decimal point, an exponent "E" or "e" with its
// digits). Text without such a part reads as 0; a number beyond the range of a double reads as
// an infinity. Used where a number is followed by other text: a heat exchanger number typed or
// listed, and (without exponent, blanks skipped within) the temperature in a fluid's name.
double LeadingNumber(std::string_view text, LeadingNumberForm form = {});

// The lowest and the highest number of parallel tubes a box takes.
inline constexpr Int16 kFewestTubes = 1;
inline constexpr Int16 kMostTubes = 31999;

// The number of parallel tubes typed as text: a typed number rounded to a whole number, halves
// to the even neighbour. Nothing when the text is no number or the count lies outside
// kFewestTubes..kMostTubes; the field then keeps its value.
std::optional<Int16> TubeCountFromText(std::string_view text);

// A heat exchanger number typed as text: the leading number rounded to a whole number, halves to
// the even neighbour. Nothing when it lies beyond the range of a 16-bit integer.
std::optional<Int16> SlotNumberFromText(std::string_view text);

}  // namespace kalu
