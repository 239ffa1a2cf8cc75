#include "platform/classic/art/Easing.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace platform::classic {
namespace {

constexpr double kPi = std::numbers::pi;

// Draws back by a tenth of the way first.
double inBack(double t) {
    constexpr double pull = 1.70158;
    return t * t * ((pull + 1) * t - pull);
}

double outElastic(double t) {
    constexpr double period = 0.3;
    return 1 - std::exp2(-10 * t) * std::cos(2 * kPi * t / period);
}

// A fall and three bounces, each half as long as the one before; time counts in lengths of the fall.
double outBounce(double t) {
    double time = t * 2.75 + 1;
    double half = 1;
    for (; time > 2 * half && half > 0.125; half /= 2) time -= 2 * half;
    return 1 - (half * half - (time - half) * (time - half));
}

constexpr std::array<std::pair<std::string_view, Easing>, 9> kEasings{{
    {"inOut", [](double t) { return (1 - std::cos(kPi * t)) / 2; }},
    {"linear", [](double t) { return t; }},
    {"in", [](double t) { return t * t; }},
    {"out", [](double t) { return t * (2 - t); }},
    {"inBack", inBack},
    {"outBack", [](double t) { return 1 - inBack(1 - t); }},
    {"outElastic", outElastic},
    {"outBounce", outBounce},
    {"hold", [](double) { return 0.0; }},
}};

}  // namespace

Easing findEasing(std::string_view name) {
    for (const auto& [known, easing] : kEasings) {
        if (known == name) return easing;
    }
    return nullptr;
}

}  // namespace platform::classic
