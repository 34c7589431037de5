#pragma once

#include "engine/core/Component.h"
#include "engine/templates/ComponentRegistry.h"

// Widens a panel on very wide screens: before its first frame, when the screen's width over
// its height (the drawing surface in pixels) is 2.0 or more, the object's local x scale becomes
// 1.08; y and z stay. Acts once.
class ExpendPanel : public vex::Component {
public:
    static constexpr float WideAspect = 2.0f;
    static constexpr float WideScaleX = 1.08f;

    static void Fields(vex::FieldTable<ExpendPanel>&) {}
    VEX_COMPONENT(ExpendPanel)
    void Start() override;

    // Whether a screen of that size in pixels counts as very wide.
    static bool IsWide(int width, int height);
};
