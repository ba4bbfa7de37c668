/*
 * Turns the progress of a change into the part of it that is done. Each family is written once, as
 * a curve that ends at 1, and ApplyEase gets the other two forms by mirroring it. Family and form
 * are found by arithmetic on the enumerator, so the order of Ease, of the family table and of the
 * forms must agree.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {
namespace {

float Sine(float t, EaseShape) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t, EaseShape) { return t * t; }
float Cubic(float t, EaseShape) { return t * t * t; }
float Quint(float t, EaseShape) { return t * t * t * t * t; }
// As 2 to the power of 10 is 1024, this runs from exactly 0 to exactly 1.
float Expo(float t, EaseShape) { return (std::exp2(10 * t) - 1) / 1023; }
// Negative while t is below amplitude / (amplitude + 1), about 0.63 by default, so the change
// first backs away from its goal.
float Back(float t, EaseShape shape) { return t * t * ((shape.amplitude + 1) * t - shape.amplitude); }

float Elastic(float t, EaseShape shape) {
    // With less than 1, the acos below would get an argument above 1 and return NaN.
    const float amplitude = std::max(shape.amplitude, 1.0f);
    const float period = shape.period > 0 ? shape.period : EaseShape{}.period;
    // The phase is chosen so that the last swing passes through 1 at the end.
    const float phase = (1 - t) * 2 * kPi / period + std::acos(1 / amplitude);
    // At t = 1 this is amplitude * 1 / amplitude = 1. At t = 0 a small remainder can be left,
    // which ApplyEase hides by returning 0 itself.
    return amplitude * std::exp2(10 * (t - 1)) * std::cos(phase);
}

// The flight of a dropped ball that keeps half of its speed at each of three bounces, played backwards.
float Bounce(float t, EaseShape) {
    // The first fall takes 1, and the bounces, up and down, take 1, 0.5 and 0.25.
    constexpr float kFalls = 2.75f;  // The whole flight, in units of the first fall.
    float time = (1 - t) * kFalls;
    float speed = 1;
    // The bound on speed ends the loop after the third bounce, even if rounding leaves time a
    // little too large.
    while (time > speed && speed > 0.125f) {
        // Counts time from the top of the next bounce: a whole fall plus a rise half as long. For
        // t = 0.5, time goes from 1.375 to -0.125 and speed to 0.5, which gives a height of 0.25 -
        // 0.015625 = 0.234375.
        time -= speed * 1.5f;
        speed /= 2;
    }
    return speed * speed - time * time;
}

// The In form of each family, in the order of the enumeration. The other two forms are its mirror images.
constexpr std::array kFamilies = {Sine, Quad, Cubic, Quint, Expo, Back, Elastic, Bounce};

enum Form { In, Out, InOut, FormCount };
constexpr int kFirstOfFamilies = static_cast<int>(Ease::InSine);

}  // namespace

float ApplyEase(Ease ease, float progress, EaseShape shape) {
    // Comes before the test for Step, which therefore still reaches 1 at the end.
    if (progress >= 1) return 1;
    if (progress <= 0 || ease == Ease::Step) return 0;
    if (ease == Ease::Linear) return progress;

    // OutQuad lies 4 places after InSine: 4 / 3 picks family 1, Quad, and 4 % 3 picks form 1, Out.
    const int index = static_cast<int>(ease) - kFirstOfFamilies;
    const auto in = kFamilies.at(index / FormCount);
    switch (index % FormCount) {
        case In: return in(progress, shape);
        case Out: return 1 - in(1 - progress, shape);
        // Each half is the curve at double pace and half height, and they meet at 0.5. InOutQuad
        // at 0.75 gives 1 - 0.25 / 2 = 0.875.
        default: return progress < 0.5f ? in(2 * progress, shape) / 2 : 1 - in(2 - 2 * progress, shape) / 2;
    }
}

std::span<const EnumName<Ease>> EnumNames(Ease) {
    using enum Ease;
    // Static, so that the returned span outlives the call.
    static constexpr auto kNames = std::to_array<EnumName<Ease>>({{"Linear", Linear},
                                                                  {"Step", Step},
                                                                  {"InSine", InSine},
                                                                  {"OutSine", OutSine},
                                                                  {"InOutSine", InOutSine},
                                                                  {"InQuad", InQuad},
                                                                  {"OutQuad", OutQuad},
                                                                  {"InOutQuad", InOutQuad},
                                                                  {"InCubic", InCubic},
                                                                  {"OutCubic", OutCubic},
                                                                  {"InOutCubic", InOutCubic},
                                                                  {"InQuint", InQuint},
                                                                  {"OutQuint", OutQuint},
                                                                  {"InOutQuint", InOutQuint},
                                                                  {"InExpo", InExpo},
                                                                  {"OutExpo", OutExpo},
                                                                  {"InOutExpo", InOutExpo},
                                                                  {"InBack", InBack},
                                                                  {"OutBack", OutBack},
                                                                  {"InOutBack", InOutBack},
                                                                  {"InElastic", InElastic},
                                                                  {"OutElastic", OutElastic},
                                                                  {"InOutElastic", InOutElastic},
                                                                  {"InBounce", InBounce},
                                                                  {"OutBounce", OutBounce},
                                                                  {"InOutBounce", InOutBounce}});
    return kNames;
}

}  // namespace Engine
