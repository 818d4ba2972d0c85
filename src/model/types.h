#pragma once

#include <cstdint>

namespace kalu {

// Every real-valued field of a project is a 32-bit IEEE value; counts, row numbers and slot
// numbers are 16-bit. Truth values are 16-bit flags holding -1 (true) or 0 (false).
using Single = float;
using Int16 = std::int16_t;
using Flag = std::int16_t;

inline constexpr Flag kTrue = -1;
inline constexpr Flag kFalse = 0;

}  // namespace kalu
