// The numbers typed into the boxes of the windows and the copy dialogue: whatever the text, a
// finite number in the range of its field, a whole number in its range, or nothing with a
// reason; a "too precise" refusal offers a value the field takes, with either decimal separator.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "model/typed_number.h"

namespace {

template <typename Number>
bool Sound(const kalu::TypedReading<Number>& reading) {
    if (reading.value.has_value() != (reading.refusal == kalu::TypedRefusal::None)) return false;
    if (!reading.value) return true;
    const Number value = *reading.value;
    return std::isfinite(value) && (value == 0 || std::fabs(value) >= std::numeric_limits<Number>::min());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double leading = kalu::LeadingNumber(text);
    if (std::isnan(leading)) __builtin_trap();
    const auto checked = kalu::CheckTypedNumber(text);
    if (!Sound(checked) || kalu::ReadTypedNumber(text) != checked.value) __builtin_trap();
    const auto typed = checked.value;
    const auto checkedSingle = kalu::CheckTypedSingle(text);
    if (!Sound(checkedSingle) || kalu::ReadTypedSingle(text) != checkedSingle.value) __builtin_trap();
    if (checkedSingle.value && !typed) __builtin_trap();
    if (!typed && checkedSingle.refusal != checked.refusal) __builtin_trap();
    if (checkedSingle.refusal != kalu::TypedRefusal::None && kalu::RefusalText(checkedSingle.refusal, "x", text).empty())
        __builtin_trap();
    if (checkedSingle.refusal == kalu::TypedRefusal::TooPrecise)
        for (const char separator : {',', '.'}) {
            const std::string refusal = kalu::RefusalText(checkedSingle.refusal, "x", text, separator);
            if (!kalu::ReadTypedSingle(refusal.substr(refusal.rfind(' ') + 1))) __builtin_trap();
        }
    if (auto count = kalu::TubeCountFromText(text)) {
        if (!typed || *count < kalu::kFewestTubes || *count > kalu::kMostTubes || std::fabs(*count - *typed) > 0.5)
            __builtin_trap();
    } else if (typed && *typed >= kalu::kFewestTubes && *typed < kalu::kMostTubes) {
        __builtin_trap();
    }
    if (auto slot = kalu::SlotNumberFromText(text))
        if (std::fabs(*slot - leading) > 0.5) __builtin_trap();
    return 0;
}
