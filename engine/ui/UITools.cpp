/*
 * Creates, relayers and destroys objects in a widget tree. Both AddChild overloads and
 * AddEmptyChild end in Reset, which fits a new object to its parent. The world comes from the
 * parent when there is one, otherwise from World::Current(), and having neither throws.
 */
#include "engine/ui/UITools.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/scene/World.h"
#include "engine/templates/Template.h"

namespace vex {
namespace {
void Reset(GameObject& child, GameObject* parent) {
    // With no parent there is no layer to copy, so the object keeps its own placement too.
    if (!parent) return;
    child.transform.SetLocalPosition({0, 0, 0});
    child.transform.SetLocalRotation(0);
    child.transform.SetLocalScale({1, 1, 1});
    UITools::SetLayerRecursively(&child, parent->layer);
}
}  // namespace

GameObject* UITools::AddChild(GameObject* parent, const std::shared_ptr<const Template>& tmpl) {
    World* world = parent ? &parent->GetWorld() : World::Current();
    if (!world) throw std::runtime_error("AddChild: no world");
    GameObject* child = Instantiate(*world, tmpl, parent);
    // Reset runs after Instantiate has returned, so code that runs while the instance wakes still
    // sees the template's own transform and layers.
    if (child) Reset(*child, parent);
    return child;
}

GameObject* UITools::AddChild(GameObject* parent, const std::string& templatePath) {
    auto tmpl = Template::Load(templatePath);
    if (!tmpl) throw std::runtime_error("AddChild: no template at \"" + templatePath + "\"");
    return AddChild(parent, tmpl);
}

GameObject* UITools::AddEmptyChild(GameObject* parent, const std::string& name) {
    World* world = parent ? &parent->GetWorld() : World::Current();
    if (!world) throw std::runtime_error("AddEmptyChild: no world");
    GameObject* child = world->CreateObject(name, parent);
    Reset(*child, parent);
    return child;
}

void UITools::SetLayerRecursively(GameObject* object, int layer) {
    // Accepts null, as Destroy does.
    if (!object) return;
    object->layer = layer;
    for (const auto& child : object->Children()) SetLayerRecursively(child.get(), layer);
}

void UITools::Destroy(GameObject* object) {
    if (!object) return;
    object->GetWorld().DestroyDetached(object);
}

}  // namespace vex
