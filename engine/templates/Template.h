#pragma once

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/templates/ComponentRegistry.h"

namespace vex {

class GameObject;
class World;

// A parsed object tree from XML: a template file holds one <Object>, a scene file a <Scene>
// of several. Validated when parsed (element and attribute names, value syntax), so a bad
// file fails at load with its file and line, not half-way through an instantiation.
//
//   <Object name="Button" tag="" layer="UI" active="true">
//     <Transform position="0 -120 0" rotation="0" scale="1 1 1"/>
//     <SomeComponent field="value" enabled="true"/>
//     <Object name="Child"/>
//   </Object>
class Template {
public:
    // Objects nested deeper than this are refused: validating, building and waking a tree recurse
    // once a level, and no real template comes near it.
    static constexpr int kMaxDepth = 256;

    // Throws LoadError ("label:line: message") on malformed text.
    static std::shared_ptr<const Template> Parse(const std::string& text, const std::string& label);
    // "Prefabs/UI/Transition" → the parsed template, cached; none when the file is missing.
    // Malformed files throw LoadError.
    static std::shared_ptr<const Template> Load(const std::string& resourcePath);
    static void ClearCache();
    // Keeps the cache to what the last scenes use: drops every cached template no Load has
    // asked for since the last call and no one else holds (parsed again when next loaded),
    // then starts counting afresh. Called at each scene load, after the new scene is built, it
    // keeps the templates of the scene that went and of the new one. Returns how many went.
    static size_t ReleaseUnusedSinceLastCall();
    static size_t CacheSize();

    // Builds the tree under `parent` (none: a root), then wakes it in document order. Throws
    // LoadError when a reference cannot be resolved; nothing of the tree is left then.
    GameObject* Instantiate(World& world, GameObject* parent = nullptr) const;
    // All top-level objects (a scene's), each woken in document order.
    std::vector<GameObject*> InstantiateAll(World& world, GameObject* parent = nullptr) const;

    const std::string& Label() const { return label_; }
    size_t ObjectCount() const { return objects_.size(); }

private:
    int LineOf(const pugi::xml_node& node) const;
    void CheckDepth(const pugi::xml_node& top) const;
    void Validate(const pugi::xml_node& node) const;
    GameObject* Build(World& world, const pugi::xml_node& node, GameObject* parent,
                      FieldContext& ctx) const;

    std::string label_;
    pugi::xml_document doc_;
    std::vector<pugi::xml_node> objects_;
    std::vector<size_t> lineStarts_;
};

// Instantiates one template by path ("Prefabs/..."); an error when it does not exist.
GameObject* Instantiate(World& world, const std::shared_ptr<const Template>& tmpl,
                        GameObject* parent = nullptr);

// The scene builder for World: loads resources/Scenes/<name>.xml.
void BuildSceneFromFile(World& world, const std::string& name);

}  // namespace vex
