/*
 * Waits each frame for the level data, then adds one strip per unused ground lane and does nothing
 * afterwards.
 */
#include "battle/match/ClosedLanes.h"

#include <string>

#include "battle/match/LevelController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UITools.h"
#include "foundation/data/LevelData.h"
#include "foundation/hub/Master.h"

void ClosedLanes::Fields(vex::FieldTable<ClosedLanes>& t) {
    t.Field("firstLaneTop", &ClosedLanes::firstLaneTop).Field("laneHeight", &ClosedLanes::laneHeight);
}

void ClosedLanes::Update() {
    if (built) return;
    LevelController* level = Master::Level.Get();
    if (!level || !level->currentLevelData) return;
    // Set before the template lookup, so a missing template is not looked up again every frame.
    built = true;
    auto strip = Master::GetGameObjectInPrefabs(kTemplate);
    if (!strip) return;
    // With 3 lanes, k runs over 4 and 5, and lane 4 sits at 504 - 3 * 101 = 201.
    for (int k = level->currentLevelData->NumberOfLanes + 1; k <= kGroundLanes; ++k) {
        vex::GameObject* lane = vex::UITools::AddChild(gameObject(), strip);
        lane->name = "ClosedLane_" + std::to_string(k);
        lane->transform.SetLocalPosition({0, firstLaneTop - laneHeight * float(k - 1), 0});
    }
}
