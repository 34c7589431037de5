#include "engine/ui/UIWidget.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/scene/World.h"
#include "engine/ui/UIPanel.h"

namespace vex {

UIPanel* UIWidget::Panel() const {
    // Asked several times a frame per widget (order, alpha, clips); looked up again only when
    // the panel died, an object changed parents or a component was added anywhere.
    const GameObject* o = gameObject();
    if (!o) return nullptr;
    const uint64_t hierarchy = GameObject::HierarchyChanges();
    const size_t components = o->GetWorld().AllComponents().size();
    UIPanel* cached = panel_.Get();
    if (panelKnown_ && hierarchy == panelHierarchy_ && components == panelComponents_ &&
        (cached || !panelFound_))
        return cached;
    UIPanel* found = UIPanel::Find(o);
    panel_ = Handle<UIPanel>(found);
    panelFound_ = found != nullptr;
    panelKnown_ = true;
    panelHierarchy_ = hierarchy;
    panelComponents_ = components;
    return found;
}

float UIWidget::FinalAlpha() const {
    const UIPanel* panel = Panel();
    return color.a * (panel ? panel->FinalAlpha() : 1.0f);
}

Color UIWidget::FinalColor() const {
    Color c = color;
    c.a = FinalAlpha();
    return c;
}

Vec3 UIWidget::WorldCenter() const {
    return transform().TransformPoint(Vec3(LocalCenter()));
}

DrawOrder UIWidget::Order() const {
    DrawOrder order;
    order.kind = DrawKind::Widget;
    const UIPanel* panel = Panel();
    order.panelDepth = panel ? panel->depth : 0;
    order.widgetDepth = depth;
    return order;
}

void UIWidget::Draw(Canvas& canvas) {
    BeforeDraw();
    Color tint = FinalColor();
    // A size that is no finite number asks for nothing; any other is cut to the target by
    // the canvas, however large.
    if (tint.a <= 0 || size.x == 0 || size.y == 0 || !std::isfinite(size.x) ||
        !std::isfinite(size.y))
        return;
    // Clips apply outermost first; the canvas intersects nested ones.
    std::vector<const UIPanel*> clips;
    for (const UIPanel* p = Panel(); p; p = p->ParentPanel())
        if (p->clipping == UIPanel::Clipping::Clip) clips.push_back(p);
    for (auto it = clips.rbegin(); it != clips.rend(); ++it)
        canvas.PushClip((*it)->transform().WorldMatrix(), (*it)->ClipMin(), (*it)->ClipMax());
    DrawWidget(canvas, tint);
    for (size_t i = 0; i < clips.size(); ++i) canvas.PopClip();
}

void UIWidget::AddPivotField(std::vector<FieldDef>& defs) {
    defs.push_back(
        {"pivot", [](Component& c, const std::string& v, FieldContext& ctx) {
             static const std::pair<const char*, Vec2> names[] = {
                 {"Center", {0.5f, 0.5f}}, {"Left", {0, 0.5f}},    {"Right", {1, 0.5f}},
                 {"Top", {0.5f, 1}},       {"Bottom", {0.5f, 0}},  {"TopLeft", {0, 1}},
                 {"TopRight", {1, 1}},     {"BottomLeft", {0, 0}}, {"BottomRight", {1, 0}}};
             auto& widget = static_cast<UIWidget&>(c);
             for (const auto& [name, value] : names)
                 if (v == name) {
                     widget.pivot = value;
                     return;
                 }
             FieldParse::Into(widget.pivot, v, ctx);
         }});
}

}  // namespace vex
