// The numbers typed into the tube count box and the copy dialogue: whatever the text, a whole
// number in its range or nothing.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/typed_number.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double leading = kalu::LeadingNumber(text);
    if (std::isnan(leading)) __builtin_trap();
    if (auto count = kalu::TubeCountFromText(text)) {
        if (!(std::fabs(leading) < 32000) || std::fabs(*count - leading) > 0.5) __builtin_trap();
    } else if (std::fabs(leading) < 32000) {
        __builtin_trap();
    }
    if (auto slot = kalu::SlotNumberFromText(text))
        if (std::fabs(*slot - leading) > 0.5) __builtin_trap();
    return 0;
}
