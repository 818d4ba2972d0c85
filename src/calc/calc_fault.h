#pragma once

#include <stdexcept>
#include <string>

#include "model/file_error.h"

namespace kalu {

// A run-time fault that ends a calculation at once; what() is the German description that the
// design window shows after "Fehler ".
class CalcFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace fault {
inline constexpr const char* kDivisionByZero = "Division durch Null";
inline constexpr const char* kOverflow = describe::kOverflow;  // the same word as for a file
inline constexpr const char* kInvalidArgument = "Ungültiger Prozeduraufruf oder ungültiges Argument";
inline constexpr const char* kIndexOutOfRange = "Index außerhalb des gültigen Bereichs";
}  // namespace fault

}  // namespace kalu
