/*
 * Applies the design height as a local x and y scale, on waking and again whenever SetDesignHeight
 * is called.
 */
#include "engine/ui/UIRoot.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace vex {

void UIRoot::Fields(FieldTable<UIRoot>& t) {
    t.Field("designHeight", &UIRoot::designHeight);
}

void UIRoot::SetDesignHeight(float height) {
    designHeight = height;
    Apply();
}

void UIRoot::Apply() {
    // The negated test also catches NaN, which a plain <= 0 would miss.
    if (!(designHeight > 0)) {
        Log::Warning("UIRoot on " + gameObject()->Path() +
                     ": designHeight must be positive; using 720");
        designHeight = 720;
    }
    float s = PixelSize();
    transform().SetLocalScale(Vec3(s, s, 1));
}

}  // namespace vex
