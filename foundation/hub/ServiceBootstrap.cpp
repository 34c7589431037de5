/*
 * Instantiates the services template on waking, unless a live hub already fills Master::instance;
 * Master::Awake fills it for later bootstraps.
 */
#include "foundation/hub/ServiceBootstrap.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/scene/World.h"
#include "foundation/hub/Master.h"

void ServiceBootstrap::Awake() {
    if (Master::instance != nullptr) return;
    auto tmpl = Master::GetGameObjectInPrefabs(services);
    if (!tmpl) throw std::runtime_error("no template Prefabs/" + services);
    vex::Instantiate(gameObject()->GetWorld(), tmpl);
}
