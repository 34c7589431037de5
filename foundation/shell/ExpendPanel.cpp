/*
 * Stretches a panel sideways once on very wide screens: 2400 by 1080 (about 2.22) is widened, 1920
 * by 1080 (about 1.78) is not.
 */
#include "foundation/shell/ExpendPanel.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

bool ExpendPanel::IsWide(int width, int height) {
    if (height <= 0) return false;  // no surface yet
    return float(width) / float(height) >= WideAspect;
}

void ExpendPanel::Start() {
    if (!IsWide(vex::Screen::Width(), vex::Screen::Height())) return;
    vex::Vec3 scale = transform().LocalScale();
    scale.x = WideScaleX;
    transform().SetLocalScale(scale);
}
