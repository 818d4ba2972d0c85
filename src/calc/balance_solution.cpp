#include "calc/balance_solution.h"

#include <algorithm>
#include <cmath>

#include "calc/balance_iteration.h"
#include "calc/calc_messages.h"
#include "calc/checked_math.h"
#include "calc/geometry_and_properties.h"
#include "calc/ncalc.h"
#include "calc/root_finding.h"

namespace kalu::calc {

using checked::S;

namespace {

// Phi1 - Phi2 with T12 = x and T22 set by `setT22`. Where the ends leave no log mean the store
// takes up nothing, so the difference is Phi1 alone.
// Automatic rows take their values at this state's temperatures: a first pass finds the wall's
// temperature, the second pass uses it; where the wall's place between the fluids is known from
// a state close by (the heat-up's last point), it stands in for the first pass. Each state starts
// afresh, so the imbalance stays a function of x alone, as the root finding needs.
template <typename SetT22>
void FollowState(HeatExchanger& hx, SetT22&& setT22, const HeldCoefficients* held, FollowedProperties& followed) {
    followed.Restart();
    if (!SetMeanTemperatures(hx)) return;
    followed.Follow(hx);
    if (followed.KnowsWallRatio()) return;
    setT22(hx);
    if (SetMeanTemperatures(hx) && HeatTransferPass(hx, held)) followed.Follow(hx);
}

template <typename SetT22>
double Imbalance(HeatExchanger& hx, double x, SetT22&& setT22, const Passes& passes) {
    const HeldCoefficients* held = passes.held;
    hx.T12 = S(x, "T12");
    setT22(hx);
    if (passes.followed) {
        FollowState(hx, setT22, held, *passes.followed);
        setT22(hx);
    }
    const double phi1 = double{hx.Qm1} * hx.Cp1 * (double{hx.T11} - hx.T12);
    if (!SetMeanTemperatures(hx) || !HeatTransferPass(hx, held)) return phi1;
    return double{hx.Phi1} - hx.Phi2;
}

// Sets T21 = T22 = t: the store well mixed at one temperature.
auto MixedStoreAt(double t) {
    return [store = S(t, "T21")](HeatExchanger& h) { h.T21 = h.T22 = store; };
}

// The fields of the state at T12 = x without a further pass: only T12, T22 and Phi1 are needed.
BalancePoint PointAt(HeatExchanger& hx, double x) {
    hx.T12 = S(x, "T12");
    return {double{hx.T12}, double{hx.T22}, double{hx.Qm1} * hx.Cp1 * (double{hx.T11} - hx.T12)};
}

inline constexpr int kFollowSteps = 6;

template <typename SetT22>
BalancePoint Solve(HeatExchanger& hx, double from, SetT22&& setT22, double tolerance, const Passes& passes) {
    auto f = [&](double x) { return Imbalance(hx, x, setT22, passes); };
    const Root root = FindRoot(f, from, double{hx.T11}, tolerance);
    // The last evaluation need not be the root's; the fields describe the root.
    if (root.x != double{hx.T12}) f(root.x);
    return {double{hx.T12}, double{hx.T22}, double{hx.Qm1} * hx.Cp1 * (double{hx.T11} - hx.T12)};
}

}  // namespace

std::optional<std::string> WhyNotCalculated(HeatExchanger& hx, const Project& project) {
    const CalcOutcome outcome = CalculateHeatExchanger(hx, project);
    if (outcome.fault || hx.Status == 0) return message::WhyNoResult(outcome);
    return std::nullopt;
}

std::string NotCalculable(const std::string& why) { return Args(Tr(message::kHeatUpNotCalculableText), {why}); }

std::string NotCalculable(const CalcFault& failure) { return NotCalculable(message::FaultText(failure.what())); }

HeatExchanger PreparedForPasses(const HeatExchanger& slot, const Project& project, Single qm1) {
    HeatExchanger hx = slot;
    ComputeGeometry(hx);
    CopyTableValues(hx, project);
    ComputePrandtlNumbers(hx);
    hx.Qm1 = qm1;
    const double tubes = double{hx.Rho1} * hx.Aq * hx.Par;
    hx.Vv = S(tubes, "Vv") > 0 ? S(double{qm1} / tubes, "Vv") : 0;
    hx.Qm1 = S(double{hx.Aq} * hx.Vv * hx.Rho1 * hx.Par, "Qm1");
    return hx;
}

BalancePoint SolveFlowingBalance(HeatExchanger& hx, const Passes& passes) {
    return Solve(hx, double{hx.T21}, [](HeatExchanger& h) { BalanceT22(h); }, kBalanceTolerance, passes);
}

BalancePoint SolveMixedStoreBalance(HeatExchanger& hx, double t, double tolerance, const Passes& passes) {
    return Solve(hx, t, MixedStoreAt(t), tolerance, passes);
}

std::optional<BalancePoint> MixedStoreBalanceTracker::Follow(double t, double tolerance) {
    auto f = [&, mixed = MixedStoreAt(t)](double x) { return Imbalance(hx_, x, mixed, passes_); };
    const double inlet = hx_.T11;
    const double ratio = known_ == 2 ? 2 * ratios_[1] - ratios_[0] : ratios_[1];
    if (!(ratio > 0 && ratio < 1) || slope_ == 0) return std::nullopt;
    const double lo = std::min(t, inlet), hi = std::max(t, inlet);
    double x = t + ratio * (inlet - t);
    double fx = f(x);
    double slope = slope_;
    for (int step = 0; step < kFollowSteps; ++step) {
        const double next = x - fx / slope;
        if (!(next > lo && next < hi)) return std::nullopt;
        if (std::fabs(next - x) < tolerance) {
            slope_ = slope;
            return PointAt(hx_, next);
        }
        const double fNext = f(next);
        if (next == x || fNext == fx) return std::nullopt;
        slope = (fNext - fx) / (next - x);
        x = next, fx = fNext;
    }
    return std::nullopt;
}

void MixedStoreBalanceTracker::Remember(double t, const BalancePoint& point) {
    const double inlet = hx_.T11;
    ratios_[0] = ratios_[1];
    ratios_[1] = (point.t12 - t) / (inlet - t);
    known_ = std::min(known_ + 1, 2);
}

BalancePoint MixedStoreBalanceTracker::At(double t, double tolerance) {
    if (known_ > 0) {
        if (auto point = Follow(t, tolerance)) {
            Remember(t, *point);
            return *point;
        }
    }
    BalancePoint point = SolveMixedStoreBalance(hx_, t, tolerance, passes_);
    // The slope at the root, for the next start.
    const double step = std::max(tolerance, 1e-6 * std::fabs(double{hx_.T11} - t));
    auto f = [&, mixed = MixedStoreAt(t)](double x) { return Imbalance(hx_, x, mixed, passes_); };
    const double below = f(point.t12 - step), above = f(point.t12 + step);
    slope_ = (above - below) / (2 * step);
    PointAt(hx_, point.t12);
    Remember(t, point);
    return point;
}

}  // namespace kalu::calc
