#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/templates/ComponentRegistry.h"

// A part of a tutorial step that belongs to one menu panel (the level map's hint): its
// children show only while the object named `panel` is active, so the hint does not cover the
// other panels; and when `follow` names an object, the part stands on that object's world
// position moved by `offset` (design pixels), so its hand stays on the button it points at
// while the map scrolls. Checked after every frame's updates.
class PanelHint : public vex::Component {
public:
    std::string panel;         // default: none (always hidden)
    std::string follow;        // default: none (stays where the template put it)
    vex::Vec3 offset{0, 0, 0}; // design pixels from the followed object

    static void Fields(vex::FieldTable<PanelHint>& t);
    VEX_COMPONENT(PanelHint)
    void LateUpdate() override;

    // Whether the children are shown after the last check.
    bool IsShown() const { return shown; }

private:
    vex::GameObject* Found(vex::Handle<vex::GameObject>& cache, const std::string& name);

    vex::Handle<vex::GameObject> panelObject;
    vex::Handle<vex::GameObject> followObject;
    bool shown = true;
};
