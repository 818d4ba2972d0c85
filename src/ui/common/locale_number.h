#pragma once

#include <QString>

#include "model/types.h"

namespace kalu::ui {

// The decimal separator of the user's number settings (QLocale's default).
char DecimalSeparator();

// A typed number read by the user's number settings (decimal separator, digit grouping, blanks
// around it). Empty text, text that is not a number and numbers beyond the range of a single
// read as 0.
Single LocaleSingleOrZero(const QString& text);

}  // namespace kalu::ui
