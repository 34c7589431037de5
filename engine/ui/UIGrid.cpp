/*
 * Places a grid's children by writing their local x and y; Reposition takes the filtered list from
 * LaidOutChildren and counts cells, so a skipped child leaves no gap.
 */
#include "engine/ui/UIGrid.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIFields.h"

namespace vex {

void UIGrid::Fields(FieldTable<UIGrid>& t) {
    t.Field("cellWidth", &UIGrid::cellWidth)
        .Field("cellHeight", &UIGrid::cellHeight)
        .Field("maxPerLine", &UIGrid::maxPerLine)
        .Field("hideInactive", &UIGrid::hideInactive);
    UIFields::Enum(t, "arrangement", &UIGrid::arrangement,
                   {{"Horizontal", Arrangement::Horizontal}, {"Vertical", Arrangement::Vertical}});
}

std::vector<GameObject*> UIGrid::LaidOutChildren() const {
    std::vector<GameObject*> out;
    for (const auto& child : gameObject()->Children()) {
        if (child->IsMarkedForDestroy() || child->IsDestroyed()) continue;
        // ActiveSelf ignores the parents, so a grid that is itself inactive still lays out its
        // children.
        if (hideInactive && !child->ActiveSelf()) continue;
        out.push_back(child.get());
    }
    return out;
}

void UIGrid::Reposition() {
    int along = 0, line = 0;
    for (GameObject* child : LaidOutChildren()) {
        Vec3 p = child->transform.LocalPosition();
        if (arrangement == Arrangement::Horizontal)
            child->transform.SetLocalPosition({along * cellWidth, -line * cellHeight, p.z});
        else
            child->transform.SetLocalPosition({line * cellWidth, -along * cellHeight, p.z});
        if (maxPerLine > 0 && ++along >= maxPerLine) {
            along = 0;
            ++line;
        } else if (maxPerLine <= 0) {
            ++along;
        }
    }
}

}  // namespace vex
