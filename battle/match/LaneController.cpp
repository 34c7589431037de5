/*
 * Builds the grid of lanes and build positions and keeps the battle's record of who stands where.
 * SetLane has to run first, since it creates the entries that the lane operations look up. Two
 * records are kept apart: listUnitAtPosition pairs a position with its holder, while listLanes
 * counts the characters in a lane, and a change to one does not touch the other. Lane queries go
 * through the tagged sub-lists of LaneLists, and the show, hide and tint methods walk the position
 * list.
 */
#include "battle/match/LaneController.h"

#include <algorithm>
#include <stdexcept>

#include "battle/match/LevelController.h"
#include "engine/core/Tintable.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UITools.h"
#include "foundation/hub/HubSlot.h"
#include "foundation/hub/Master.h"
#include "foundation/shell/TouchController.h"

namespace {

const vex::Color kHighlight{0, 1, 1, 1};
const vex::Color kPlain{1, 1, 1, 1};

std::shared_ptr<const vex::Template> NeedTemplate(const char* path) {
    auto tmpl = Master::GetGameObjectInPrefabs(path);
    if (!tmpl) throw std::runtime_error(std::string("no template Prefabs/") + path);
    return tmpl;
}

// The sprite of the position's direct child "Icon".
vex::Tintable& IconOf(vex::GameObject& position) {
    for (const auto& child : position.Children()) {
        if (child->name != "Icon") continue;
        // The first live component that can be tinted wins, whatever its concrete type. An "Icon"
        // without one does not end the search; the exception comes only after the last child.
        for (const auto& c : child->Components())
            if (!c->IsDestroyed())
                if (auto* tint = vex::ComponentCast::To<vex::Tintable>(c.get())) return *tint;
    }
    throw std::runtime_error("build position " + position.Path() +
                             " has no \"Icon\" with a sprite");
}

}  // namespace

void LaneController::Fields(vex::FieldTable<LaneController>& t) {
    t.Field("unitsPositionRoot", &LaneController::unitsPositionRoot);
}

// Five lanes of nine positions with three of them held read "lanes=5 held=3/45".
std::string LaneController::DumpInfo() const {
    size_t held = 0;
    for (const auto& [position, holder] : listUnitAtPosition) held += holder != nullptr;
    return "lanes=" + std::to_string(positionOfLane.size()) + " held=" + std::to_string(held) +
           "/" + std::to_string(listUnitAtPosition.size());
}

void LaneController::Awake() { HubSlot::Claim(Master::Lane, this, HubSlot::Rule::SceneCopyStays); }

void LaneController::SetLane(int lanes, int positions) {
    if (lanes <= 0) return;
    vex::GameObject* root = unitsPositionRoot.Get();
    if (!root) throw std::runtime_error("LaneController has no unitsPositionRoot");
    // Both templates are fetched before the first lane is entered, so a missing one throws while
    // the map is still unchanged.
    auto laneTemplate = NeedTemplate(kLaneTemplate);
    auto positionTemplate = NeedTemplate(kPositionTemplate);
    for (int k = 1; k <= lanes; ++k) {
        // Entering the list doubles as the test for a second build: a repeated call throws at lane
        // 1, before any object is added.
        if (!listLanes.emplace(k, {}))
            throw std::logic_error("lane " + std::to_string(k) + " is built already");
        vex::GameObject* lane = vex::UITools::AddChild(root, laneTemplate);
        lane->name = "Lane_" + std::to_string(k);
        if (auto* grid = root->GetComponent<vex::UIGrid>()) grid->Reposition();
        positionOfLane[k] = lane;
        for (int i = 0; i < positions; ++i) {
            vex::GameObject* position = vex::UITools::AddChild(lane, positionTemplate);
            // Entries follow creation order, so in a fresh map position i (from 0) of lane k has
            // index (k - 1) * positions + i; with nine positions, lane 3 and i = 2 give 20.
            listUnitAtPosition.emplace_back(position, nullptr);
            position->SetActive(false);
        }
    }
}

// Replaces the holder without asking whether the position was free; HolderOf answers that
// question.
void LaneController::SetUnitAtPosition(vex::GameObject* position, vex::GameObject* holder) {
    for (auto& [place, current] : listUnitAtPosition)
        if (place == position) {
            current = holder;
            return;
        }
    // A position of no lane of this battle is entered all the same, as the map would.
    listUnitAtPosition.emplace_back(position, holder);
}

// Duplicates are not filtered: a character added twice needs two removals before the lane stops
// counting it.
void LaneController::SetCharacterAtLane(vex::GameObject* character, int lane) {
    listLanes.at(lane).emplace_back(character);
}

void LaneController::RemoveCharacterAtLane(int lane, vex::GameObject* character) {
    // The lookup comes before the null test, so an unknown lane throws even for a null character.
    // It also counts as a write, which makes the tagged sub-lists rebuild even when nothing is
    // removed.
    auto& list = listLanes.at(lane);
    if (!character) return;
    auto it = std::find_if(list.begin(), list.end(),
                           [character](const auto& entry) { return entry.Get() == character; });
    if (it != list.end()) list.erase(it);
}

// The result is a separate list of pointers, so the caller may change the lanes while walking it,
// which ForEachCharacterInLaneByTag forbids.
std::vector<vex::GameObject*> LaneController::GetCharactersInLaneByTag(int lane,
                                                                       const std::string& tag) {
    std::vector<vex::GameObject*> found;
    for (const auto& entry : listLanes.Tagged(lane, tag))
        if (vex::GameObject* o = entry.Get()) found.push_back(o);
    return found;
}

bool LaneController::isExistCharacterByTagInLane(int lane, const std::string& tag) {
    for (const auto& entry : listLanes.Tagged(lane, tag))
        if (entry.Get()) return true;
    return false;
}

bool LaneController::isExistCharacterByTagInAllLane(const std::string& tag) {
    LevelController* level = Master::Level.Get();
    if (!level || !level->currentLevelData) return false;
    // The count comes from the level record and not from the lanes built. With NumberOfLanes 5 and
    // only three lanes, the query throws at lane 4 unless an earlier lane had a match.
    for (int k = 1; k <= level->currentLevelData->NumberOfLanes; ++k)
        if (isExistCharacterByTagInLane(k, tag)) return true;
    return false;
}

void LaneController::ShowUnitPositionsAvailable() {
    for (const auto& [position, holder] : listUnitAtPosition) {
        vex::GameObject* p = position.Get();
        if (!p) continue;
        // Each surviving position is set anew, so the outcome does not depend on what was visible
        // before.
        p->SetActive(true);
        if (holder != nullptr) p->SetActive(false);
    }
}

void LaneController::HideUnitPosition() {
    for (const auto& [position, holder] : listUnitAtPosition)
        if (vex::GameObject* p = position.Get()) p->SetActive(false);
}

// With nothing under the pointer no icon is repainted, and the colours of the last call stay.
void LaneController::ChangeColorPosition() {
    TouchController* touch = Master::Touch.Get();
    if (!touch) return;
    // Each object under the pointer repaints every icon, so the last one decides.
    for (const auto& under : touch->listGameObjectsAtMousePosition) {
        vex::GameObject* pointed = under.Get();
        if (!pointed) continue;
        for (const auto& [position, holder] : listUnitAtPosition)
            if (vex::GameObject* p = position.Get())
                IconOf(*p).SetColor(p == pointed ? kHighlight : kPlain);
    }
}

vex::GameObject* LaneController::HolderOf(const vex::GameObject* position) const {
    for (const auto& [place, holder] : listUnitAtPosition)
        if (place.Get() == position) return holder.Get();
    return nullptr;
}
