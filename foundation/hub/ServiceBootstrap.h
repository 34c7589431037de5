#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/templates/ComponentRegistry.h"

// Brings up the run's services (hub, tables, wallet, adverts, audio, effects, tutorials) when
// a scene is the first one of the run, as "Play" is when the game starts straight in a battle.
// When the hub already exists (the services came with an earlier scene) it does nothing, so
// the run keeps one of each. Put it on the scene's first object: the services wake at once,
// before everything that follows it in the scene.
//
// Template field: services (a template under "Prefabs/", "Services" by default).
class ServiceBootstrap : public vex::Component {
public:
    std::string services = "Services";

    static void Fields(vex::FieldTable<ServiceBootstrap>& t) {
        t.Field("services", &ServiceBootstrap::services);
    }
    VEX_COMPONENT(ServiceBootstrap)
    // Throws std::runtime_error when the hub is missing and so is the template.
    void Awake() override;
};
