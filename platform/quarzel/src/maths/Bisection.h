#pragma once

#include <utility>

namespace quarzel::maths {

// The interval in [low, high] where a non-decreasing f reaches target,
// narrowed by bisection over `steps` halvings: f stays below target at its
// first end and reaches it at its second (where it does anywhere).
template <class F>
std::pair<double, double> bracketIncreasing(F f, double target, double low, double high, int steps)
{
    for (int i = 0; i < steps; ++i) {
        const double middle = 0.5 * (low + high);
        (f(middle) < target ? low : high) = middle;
    }
    return {low, high};
}

// The x in [low, high] where a non-decreasing f reaches target, by bisection
// over `steps` halvings.
template <class F> double invertIncreasing(F f, double target, double low, double high, int steps)
{
    const std::pair<double, double> bracket = bracketIncreasing(f, target, low, high, steps);
    return 0.5 * (bracket.first + bracket.second);
}

} // namespace quarzel::maths
