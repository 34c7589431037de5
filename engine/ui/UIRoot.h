#pragma once

#include "engine/core/Component.h"
#include "engine/render/RenderRoot.h"
#include "engine/templates/ComponentRegistry.h"

namespace vex {

// The top of a widget tree: scales its object by 2 / designHeight when it wakes, so that the
// screen (two world units tall under the UI cameras) is designHeight design pixels tall and
// everything below is laid out in design pixels.
//
// Template field: designHeight (720).
class UIRoot : public Component, public RenderRoot {
public:
    float designHeight = 720;

    static void Fields(FieldTable<UIRoot>& t);
    VEX_COMPONENT(UIRoot)
    void Awake() override { Apply(); }

    // World units per design pixel.
    float PixelSize() const { return designHeight > 0 ? 2.0f / designHeight : 1.0f; }
    void SetDesignHeight(float height);

private:
    void Apply();
};

}  // namespace vex
