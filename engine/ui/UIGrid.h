#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/templates/ComponentRegistry.h"

namespace vex {

class GameObject;

// Lays its children out in cells, in child order: the first at the grid's origin, then along
// x (Horizontal: rightwards) or down y (Vertical), starting a new line (down, or rightwards)
// after maxPerLine cells (0: one line). Children keep their z. Inactive children are skipped
// unless hideInactive is off; children marked for destroy are always skipped. Lays out at
// Start and on Reposition.
//
// Template fields: arrangement ("Horizontal" | "Vertical"), cellWidth, cellHeight (design
// px), maxPerLine, hideInactive.
class UIGrid : public Component {
public:
    enum class Arrangement { Horizontal, Vertical };

    Arrangement arrangement = Arrangement::Horizontal;
    float cellWidth = 200;
    float cellHeight = 200;
    int maxPerLine = 0;
    bool hideInactive = true;

    static void Fields(FieldTable<UIGrid>& t);
    VEX_COMPONENT(UIGrid)
    void Start() override { Reposition(); }

    // Lays the children out now.
    void Reposition();
    // The children Reposition places, in order.
    std::vector<GameObject*> LaidOutChildren() const;
};

}  // namespace vex
