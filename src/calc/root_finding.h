#pragma once

#include <cmath>
#include <utility>

// Roots of a function of one variable inside a bracket, by Brent's method (R. P. Brent,
// Algorithms for Minimization without Derivatives, 1973, ch. 4): inverse quadratic and secant
// steps where they are safe, bisection otherwise. It never leaves the bracket, so it converges
// as surely as bisection and on smooth functions in a few steps.
namespace kalu::calc {

struct Root {
    double x;       // the end of the final bracket with the smaller |f|
    double fx;
    int evaluations;
    bool bracketed;  // false when f(lo) and f(hi) have the same sign; then x = lo
};

// f(lo) and f(hi) may be passed in when already known.
template <typename F>
Root FindRoot(F&& f, double lo, double hi, double fLo, double fHi, double tolerance, int maxEvaluations = 100) {
    int evaluations = 0;
    double a = lo, b = hi, fa = fLo, fb = fHi;
    if (fa == 0) return {a, fa, evaluations, true};
    if (fb == 0) return {b, fb, evaluations, true};
    if ((fa > 0) == (fb > 0)) return {lo, fa, evaluations, false};
    double c = a, fc = fa, d = b - a, e = d;
    while (evaluations < maxEvaluations) {
        if ((fb > 0) == (fc > 0)) {
            c = a, fc = fa;
            d = e = b - a;
        }
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b, b = c, c = a;
            fa = fb, fb = fc, fc = fa;
        }
        const double tol1 = 4e-16 * std::fabs(b) + tolerance / 2;
        const double half = 0.5 * (c - b);
        if (std::fabs(half) <= tol1 || fb == 0) break;
        if (std::fabs(e) >= tol1 && std::fabs(fa) > std::fabs(fb)) {
            double p, q;
            const double s = fb / fa;
            if (a == c) {
                p = 2 * half * s;
                q = 1 - s;
            } else {
                const double r = fb / fc, t = fa / fc;
                p = s * (2 * half * t * (t - r) - (b - a) * (r - 1));
                q = (t - 1) * (r - 1) * (s - 1);
            }
            if (p > 0) q = -q;
            p = std::fabs(p);
            if (2 * p < std::fmin(3 * half * q - std::fabs(tol1 * q), std::fabs(e * q))) {
                e = d;
                d = p / q;
            } else {
                d = e = half;
            }
        } else {
            d = e = half;
        }
        a = b, fa = fb;
        b += std::fabs(d) > tol1 ? d : (half > 0 ? tol1 : -tol1);
        fb = f(b);
        ++evaluations;
    }
    return {b, fb, evaluations, true};
}

template <typename F>
Root FindRoot(F&& f, double lo, double hi, double tolerance, int maxEvaluations = 100) {
    const double fLo = f(lo), fHi = f(hi);
    Root root = FindRoot(std::forward<F>(f), lo, hi, fLo, fHi, tolerance, maxEvaluations);
    root.evaluations += 2;
    return root;
}

}  // namespace kalu::calc
