#pragma once

#include <stdexcept>
#include <string>

#include "model/file_error.h"
#include "model/texts.h"

namespace kalu {

// A run-time fault that ends a calculation at once: what went wrong (German, one of fault::k...)
// and the quantity being calculated when it did ("Re", "Phi"; empty when the fault belongs to
// none). what() is the text the design window shows after "Fehler ", in the language in use when
// the fault was raised: "Division durch Null bei R".
class CalcFault : public std::runtime_error {
public:
    explicit CalcFault(const std::string& description, const std::string& quantity = "");

    const std::string& description() const { return description_; }
    const std::string& quantity() const { return quantity_; }

    // The same fault naming `quantity`; a fault that names one already keeps it, so the
    // innermost name wins.
    CalcFault Naming(const std::string& quantity) const;

private:
    std::string description_;
    std::string quantity_;
};

namespace fault {
inline constexpr const char* kDivisionByZero = ToTranslate("Division durch Null");
inline constexpr const char* kOverflow = describe::kOverflow;  // the same word as for a file
inline constexpr const char* kInvalidArgument = ToTranslate("Ungültiger Prozeduraufruf oder ungültiges Argument");
inline constexpr const char* kIndexOutOfRange = ToTranslate("Index außerhalb des gültigen Bereichs");
// The description (%1) and the quantity (%2).
inline constexpr const char* kAtQuantityText = ToTranslate("%1 bei %2");
}  // namespace fault

}  // namespace kalu
