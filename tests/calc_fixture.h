#pragma once

#include "model/project.h"

namespace kalu::test {

// The reference heat exchanger: 2 m² of 26.9 × 2.65 mm steel tube (Lam 50, K 0.05 mm), water at
// 60 °C inside and 40 °C in the store, T11 = 70, T21 = 40, Fh2 = 0.8, 1 m³ of store. With
// calc = 0 the outlet temperatures 60 and 45 are given, otherwise the mass flows 0.2 and 0.3 kg/s.
// It is slot 1 of the returned project; fluid rows 0 and 1, material row 0.
Project ReferenceProject(Int16 calc);

}  // namespace kalu::test
