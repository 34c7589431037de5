#pragma once

#include "engine/core/Math.h"

namespace vex {

// Anything with a colour and alpha that tweens can fade or tint: widgets, sprite renderers.
// Components implement it beside Component; find it with dynamic_cast.
class Tintable {
public:
    virtual ~Tintable() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
};

}  // namespace vex
