// The numbers typed into the boxes of the windows and the copy dialogue: whatever the text, a
// finite number, a whole number in its range, or nothing.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/typed_number.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double leading = kalu::LeadingNumber(text);
    if (std::isnan(leading)) __builtin_trap();
    const auto typed = kalu::ReadTypedNumber(text);
    if (typed && !std::isfinite(*typed)) __builtin_trap();
    if (auto single = kalu::ReadTypedSingle(text); single && (!typed || !std::isfinite(*single))) __builtin_trap();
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
