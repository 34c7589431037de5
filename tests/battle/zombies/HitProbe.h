#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace vex::test {

// Stands on a unit's stand-in and writes down every hit box that starts to touch it.
class HitProbe : public Component {
public:
    VEX_COMPONENT(HitProbe)
    void OnTriggerEnter2D(GameObject* other) override {
        if (other && other->tag == "WeaponEnemy") hits.push_back(other->name);
    }
    std::vector<std::string> hits;
};

}  // namespace vex::test
