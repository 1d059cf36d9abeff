#pragma once

namespace quarzel::maths {

// The x in [low, high] where a non-decreasing f reaches target, by bisection
// over `steps` halvings.
template <class F> double invertIncreasing(F f, double target, double low, double high, int steps)
{
    for (int i = 0; i < steps; ++i) {
        const double middle = 0.5 * (low + high);
        (f(middle) < target ? low : high) = middle;
    }
    return 0.5 * (low + high);
}

} // namespace quarzel::maths
