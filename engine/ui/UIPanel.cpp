/*
 * Combines a panel's alpha and clip rectangle with those of the panels above it. Find walks up the
 * object tree, ParentPanel starts Find one level higher, and FinalAlpha and IsVisible follow that
 * chain to the topmost panel.
 */
#include "engine/ui/UIPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIFields.h"
#include "engine/ui/UIScrollView.h"

namespace vex {

template <class T>
void UIPanel::PanelFields(FieldTable<T>& t) {
    // Within the range where a widget's rank in query ties (panel depth × 10000 + its own)
    // stays exact.
    UIFields::Ranged(t, "depth", &UIPanel::depth, -kMaxDepth, kMaxDepth);
    t.Field("alpha", &UIPanel::alpha)
        .Field("clipCenter", &UIPanel::clipCenter)
        .Field("clipSize", &UIPanel::clipSize)
        .Field("clipOffset", &UIPanel::clipOffset);
    UIFields::Enum(t, "clipping", &UIPanel::clipping,
                   {{"None", Clipping::None}, {"Clip", Clipping::Clip}});
}

// The template body lives in this file, so another class that calls PanelFields needs its own
// instantiation here to link.
template void UIPanel::PanelFields<UIScrollView>(FieldTable<UIScrollView>&);

void UIPanel::Fields(FieldTable<UIPanel>& t) {
    PanelFields(t);
}

std::string UIPanel::DumpInfo() const {
    return "depth=" + std::to_string(depth) + " alpha=" + std::to_string(alpha);
}

UIPanel* UIPanel::Find(const GameObject* object) {
    for (const GameObject* o = object; o; o = o->Parent())
        if (UIPanel* p = o->GetComponent<UIPanel>()) return p;
    return nullptr;
}

UIPanel* UIPanel::ParentPanel() const {
    GameObject* o = gameObject();
    return o ? Find(o->Parent()) : nullptr;
}

float UIPanel::FinalAlpha() const {
    float a = alpha;
    for (const UIPanel* p = ParentPanel(); p; p = p->ParentPanel()) a *= p->alpha;
    return a;
}

Vec2 UIPanel::ClipMin() const {
    return clipCenter + clipOffset - clipSize * 0.5f;
}

Vec2 UIPanel::ClipMax() const {
    return clipCenter + clipOffset + clipSize * 0.5f;
}

void UIPanel::MoveKeepingClip(Vec3 delta) {
    transform().SetLocalPosition(transform().LocalPosition() + delta);
    // The offset is in panel-local units; the panel's own scale and rotation map the parent's.
    Vec2 local = transform().LocalMatrix().Inverse().ApplyVector(delta.xy());
    // Subtracting the move keeps the rectangle still in the parent's space: at scale 2, a delta of
    // 50 is 25 local units, so clipOffset drops by 25.
    clipOffset = clipOffset - local;
}

bool UIPanel::IsVisible(Vec2 world) const {
    // The point must lie within every clipping rectangle on the chain, each tested in its own
    // panel's space; the edges count as inside.
    for (const UIPanel* p = this; p; p = p->ParentPanel()) {
        if (p->clipping == Clipping::None) continue;
        Vec3 local = p->transform().InverseTransformPoint(Vec3(world));
        Vec2 lo = p->ClipMin(), hi = p->ClipMax();
        if (local.x < lo.x || local.x > hi.x || local.y < lo.y || local.y > hi.y) return false;
    }
    return true;
}

}  // namespace vex
