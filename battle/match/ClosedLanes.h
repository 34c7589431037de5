#pragma once

#include "engine/core/Component.h"
#include "engine/templates/ComponentRegistry.h"

// The field's look for a level with fewer lanes than the ground has: every ground lane past
// the level's last one gets the template "UnitPosition/ClosedLane" (a dimmed, barred strip),
// so the lanes nobody walks read as closed. It builds them once, as soon as the level has been
// read, as children of its own object; the lanes the battle plays are untouched.
class ClosedLanes : public vex::Component {
public:
    static constexpr int kGroundLanes = 5;  // lanes the stage backgrounds draw
    static constexpr const char* kTemplate = "UnitPosition/ClosedLane";

    float firstLaneTop = 504;  // the first lane's upper edge, design px over the battle root
    float laneHeight = 101;    // design px, as the lanes' grid

    static void Fields(vex::FieldTable<ClosedLanes>& t);
    VEX_COMPONENT(ClosedLanes)
    void Update() override;

    bool IsBuilt() const { return built; }

private:
    bool built = false;
};
