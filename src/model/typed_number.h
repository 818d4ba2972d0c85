#pragma once

#include <optional>
#include <string_view>

#include "model/types.h"

namespace kalu {

// The number a typed text begins with, read the same way whatever the user's number settings
// say: leading blanks are skipped, then the longest leading part that forms a number (sign,
// digits, one "." as decimal point, an exponent "E" or "e" with its digits). Text without such a
// part reads as 0; a number beyond the range of a double reads as an infinity.
double LeadingNumber(std::string_view text);

// The number of parallel tubes typed as text: the leading number rounded to a whole number,
// halves to the even neighbour. Nothing when its size is 32000 or more; the field then keeps its
// previous value.
std::optional<Int16> TubeCountFromText(std::string_view text);

// A heat exchanger number typed as text: the leading number rounded to a whole number, halves to
// the even neighbour. Nothing when it lies beyond the range of a 16-bit integer.
std::optional<Int16> SlotNumberFromText(std::string_view text);

}  // namespace kalu
