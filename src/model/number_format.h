#pragma once

#include <string>

#include "model/types.h"

namespace kalu {

// value right-aligned in exactly `width` characters with `decimals` decimals; decimals are given
// up before the number, and a number that does not fit even without decimals shows as "#"s.
std::string FormatFixed(Single value, Int16 width, Int16 decimals, char separator = '.');

Single MaxOf(Single a, Single b);
Single MaxOf(Single a, Single b, Single c);
Single MinOf(Single a, Single b);
Single MinOf(Single a, Single b, Single c);

// The plain text of a number on screen: the shortest text with at most seven significant digits
// that gives back the single value (seven rounded digits when no shorter text does).
std::string PlainText(Single value, char separator);
// The same for a double-precision value, with at most fifteen significant digits.
std::string PlainTextDouble(double value, char separator);

// value rounded to `decimals` with `separator`; "nicht endlich" (in the language in use) for an
// infinity or NaN, and a value too large to round as it is ("1E+308"), never an overflowed or a
// zero text.
std::string DecimalText(double value, int decimals, char separator);

// The text of a single value in a file: the shortest text that reads back to the same single
// value (up to nine significant digits), with a period.
std::string FileNumberText(Single value);

// Int(x * 100 + 0.5) / 100 and Int(x + 0.5), Int being the floor, in double precision.
double RoundTo2(double x);
double RoundWhole(double x);

// "dd.mm.yyyy" and "hh:mm" of the current local date and time.
std::string TodayText();
std::string TimeOfDayText();

}  // namespace kalu
