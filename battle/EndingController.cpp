/*
 * Lays the ending over the current world by instantiating its prefab, and throws
 * std::runtime_error when the prefab or the world is missing.
 */
#include "battle/EndingController.h"

#include <stdexcept>

#include "engine/scene/World.h"
#include "foundation/hub/Master.h"

void EndingController::StartEnding() {
    auto tmpl = Master::GetGameObjectInPrefabs(kTemplate);
    if (!tmpl) throw std::runtime_error(std::string("no template Prefabs/") + kTemplate);
    vex::World* world = vex::World::Current();
    if (!world) throw std::runtime_error("StartEnding: no world");
    vex::Instantiate(*world, tmpl);
}
