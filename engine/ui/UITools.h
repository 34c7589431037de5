#pragma once

#include <memory>
#include <string>

namespace vex {

class GameObject;
class Template;

// Tree operations of the widget layer.
class UITools {
public:
    // Instantiates `tmpl` under `parent` (woken as any instance is), then resets the new root's
    // local position, rotation and scale and gives its whole subtree the parent's layer.
    // Without a parent the root stays where the template puts it and keeps its layers. A none
    // template is an error (as vex::Instantiate).
    static GameObject* AddChild(GameObject* parent, const std::shared_ptr<const Template>& tmpl);
    // The same for a template by path ("Prefabs/UI/LevelButton"); an error when it is missing.
    static GameObject* AddChild(GameObject* parent, const std::string& templatePath);
    // A new empty active object under `parent`, local transform reset, parent's layer.
    static GameObject* AddEmptyChild(GameObject* parent, const std::string& name);

    static void SetLayerRecursively(GameObject* object, int layer);
    // Takes the object off its parent at once; removed at the end of the frame.
    static void Destroy(GameObject* object);
};

}  // namespace vex
