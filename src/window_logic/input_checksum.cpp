#include "window_logic/input_checksum.h"

#include <algorithm>
#include <limits>

namespace kalu::logic {

namespace {

// Huge inputs must not turn the sum into an infinity, which would hide every later change.
Single Rounded(double sum) {
    constexpr double kLargest = std::numeric_limits<Single>::max();
    return static_cast<Single>(std::clamp(sum, -kLargest, kLargest));
}

}  // namespace

Single InputChecksum(const HeatExchanger& s) {
    Single sum = Rounded(double{s.Aetot} + s.Dia + s.De + s.Lam + s.K + s.Par);
    sum = Rounded(double{sum} + s.Calc + s.Fluid1 + s.Fluid2);
    sum = Rounded(double{sum} + s.T11 + s.T12 + s.T21 + s.T22 + s.Fh2);
    sum = Rounded(double{sum} + s.Qm1h + s.Qm1 + s.Qm2h + s.Qm2);
    return Rounded(double{sum} + s.Vtot);
}

}  // namespace kalu::logic
