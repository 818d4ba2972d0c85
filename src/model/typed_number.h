#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/types.h"

namespace kalu {

// Why a typed text is not taken.
enum class TypedRefusal {
    None,
    Unreadable,  // no number of the form below
    Ambiguous,   // "1.500": the point may part decimals or group thousands
    OutOfRange,  // not zero, but too large or too small in magnitude for the field
    TooPrecise,  // the field would hold another number in the digits typed
};

// A typed text as a field takes it: its value, or why it is not taken.
template <typename Number>
struct TypedReading {
    std::optional<Number> value;
    TypedRefusal refusal = TypedRefusal::None;
};

// A number as a user types it into a box of the windows, read the same way in every locale:
// blanks around it, an optional sign, digits with at most one decimal separator ("," or "."),
// and an optional exponent ("E" or "e", an optional sign, digits). "21,6", "21.6", "-3", "2e-3"
// and "1,5E3" are numbers; no digit grouping is read. Not taken:
// - anything else (letters, two separators, "1 000", an empty box): unreadable;
// - one "." before exactly three digits after a whole part of one to three digits that is not
//   zero, without exponent ("1.500", "-12.000", "250.000"): a German reader means 1500, another
//   1.5, so it is refused as ambiguous ("0.500", "1.5", "1.50", "1,500", "1500" are numbers);
// - a number other than zero whose magnitude lies beyond the normal range of a double: out of
//   range, never zero or an infinity.
TypedReading<double> CheckTypedNumber(std::string_view text);

// The same for a single-precision field: out of range as well beyond the normal range of a
// single (about 1.2e-38 to 3.4e38), and too precise when the nearest single differs from the
// typed number by more than half a unit in its last significant digit, or in its eighth when it
// has more: "16777217" (16777216) and "3.14159265" (3.1415927) are too precise, "0.1", "21.6" and
// "3.1415927" are held.
TypedReading<Single> CheckTypedSingle(std::string_view text);

// The values of the two readings, nothing when the text is not taken.
std::optional<double> ReadTypedNumber(std::string_view text);
std::optional<Single> ReadTypedSingle(std::string_view text);

// Why `typed` was not taken into the box `box`, as a line tells it in the language in use:
// "Eingabe nicht lesbar: Di", "Eingabe mehrdeutig: 1.500 (1500 oder 1,5?)", "Eingabe außerhalb des
// Zahlenbereichs: Di", "Eingabe zu genau für Di, speicherbar ist 16777216". Numbers it offers are
// written with `separator` (a value to type again so that the field takes it). Empty for
// TypedRefusal::None.
std::string RefusalText(TypedRefusal refusal, std::string_view box, std::string_view typed, char separator = ',');

// How a leading number is written where the two readers of one differ.
struct LeadingNumberForm {
    bool exponent = true;       // "E" or "e" with digits continues the number
    bool blanksWithin = false;  // blanks and tabs are skipped anywhere, not only before it
};

// The number a text begins with: leading blanks are skipped, then the longest leading part that
// forms a number (sign, digits, one "." as decimal point, an exponent "E" or "e" with its
// digits). Text without such a part reads as 0, a number too small for a double as 0 and one too
// large as an infinity. Used where a number is followed by other text: a heat exchanger number
// typed or listed, and (without exponent, blanks skipped within) the temperature in a fluid's
// name.
double LeadingNumber(std::string_view text, LeadingNumberForm form = {});

// The lowest and the highest number of parallel tubes a box takes.
inline constexpr Int16 kFewestTubes = 1;
inline constexpr Int16 kMostTubes = 31999;

// The number of parallel tubes typed as text: a typed number (CheckTypedNumber) rounded to a
// whole number, halves to the even neighbour. Nothing when the text is not taken or the count
// lies outside kFewestTubes..kMostTubes; the field then keeps its value.
std::optional<Int16> TubeCountFromText(std::string_view text);

// A heat exchanger number typed as text: the leading number rounded to a whole number, halves to
// the even neighbour. Nothing when it lies beyond the range of a 16-bit integer or is ambiguous
// as a typed number ("1.500").
std::optional<Int16> SlotNumberFromText(std::string_view text);

}  // namespace kalu
