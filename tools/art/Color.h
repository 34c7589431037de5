/*
 * Keeps a colour as four floats and returns changed copies; results are not clamped, so amounts
 * outside 0..1 can push channels out of range.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace vex::art {

// Straight (not premultiplied) colour, channels 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    // The masks drop any bits above the low 24: 0xff8a1c gives r 1.0, g 138/255 = 0.54 and b
    // 28/255 = 0.11.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1.0f) {
        return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
                static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
                static_cast<float>(rgb & 0xff) / 255.0f, alpha};
    }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Towards black by `amount` (0..1).
    Color Darker(float amount) const {
        return {r * (1 - amount), g * (1 - amount), b * (1 - amount), a};
    }
    // Towards white by `amount` (0..1).
    Color Lighter(float amount) const {
        return {r + (1 - r) * amount, g + (1 - g) * amount, b + (1 - b) * amount, a};
    }
    // Alpha is blended too: t = 0 gives this colour, t = 1 gives `o`.
    Color Mix(Color o, float t) const {
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
    }
    Color Grey() const {
        // The weights add up to 1, so white stays white.
        float l = 0.3f * r + 0.59f * g + 0.11f * b;
        return {l, l, l, a};
    }
};

}  // namespace vex::art
