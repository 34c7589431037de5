#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "battle/match/LaneLists.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/templates/ComponentRegistry.h"

// The battle's map of the field: one lane object per lane ("Lane_<k>", k from 1) under
// unitsPositionRoot, each holding the level's build positions; who holds each position; which
// units and zombies are counted in each lane.
//
// A position is free while its holder is none or destroyed; nothing clears a holder. Lane lists
// may hold destroyed objects for a moment; every query skips them. A lane number that SetLane
// did not build throws std::out_of_range from every lane operation.
//
// Registers in Master::Lane at wake when empty. The templates: "Prefabs/UnitPosition/Lane" lays
// out its own children; "Prefabs/UnitPosition/Position" carries the tag "UnitPosition", a
// collider and a direct child "Icon" with a sprite.
class LaneController : public vex::Component {
public:
    // Parent of the lane objects; its grid lays them out (and so fixes each lane's height).
    vex::Handle<vex::GameObject> unitsPositionRoot;
    // Lane number → the lane object (its local position is the lane's placement).
    std::map<int, vex::Handle<vex::GameObject>> positionOfLane;
    // Lane number → units and zombies counted in it, in the order they were added.
    LaneLists listLanes;
    // Every build position in creation order (lane by lane) with its holder.
    std::vector<std::pair<vex::Handle<vex::GameObject>, vex::Handle<vex::GameObject>>>
        listUnitAtPosition;

    static constexpr const char* kLaneTemplate = "UnitPosition/Lane";
    static constexpr const char* kPositionTemplate = "UnitPosition/Position";

    static void Fields(vex::FieldTable<LaneController>& t);
    VEX_COMPONENT(LaneController)
    std::string DumpInfo() const override;
    void Awake() override;

    // Builds `lanes` lanes of `positions` hidden, free positions; nothing for 0 or fewer lanes.
    // Once per battle.
    void SetLane(int lanes, int positions);
    void SetUnitAtPosition(vex::GameObject* position, vex::GameObject* holder);
    void SetCharacterAtLane(vex::GameObject* character, int lane);
    // Removes the first occurrence; nothing when it is not there.
    void RemoveCharacterAtLane(int lane, vex::GameObject* character);
    // Live entries of the lane whose tag equals `tag` exactly, in list order; a new list.
    std::vector<vex::GameObject*> GetCharactersInLaneByTag(int lane, const std::string& tag);
    // The same entries without the new list, for the walks made every frame: `visit` gets each
    // live one in list order and must neither change the lane lists nor query them again.
    template <class F>
    void ForEachCharacterInLaneByTag(int lane, const std::string& tag, F&& visit) const {
        for (const auto& entry : listLanes.Tagged(lane, tag))
            if (vex::GameObject* o = entry.Get()) visit(*o);
    }
    bool isExistCharacterByTagInLane(int lane, const std::string& tag);
    // Lanes 1 to the current level's NumberOfLanes, in order; false without a level record.
    bool isExistCharacterByTagInAllLane(const std::string& tag);
    // Shows every free position and hides every held one.
    void ShowUnitPositionsAvailable();
    void HideUnitPosition();
    // Tints the "Icon" of the build position under the pointer cyan and every other white.
    void ChangeColorPosition();

    // The holder of a position, or none (also when it is no position of this battle).
    vex::GameObject* HolderOf(const vex::GameObject* position) const;
};
