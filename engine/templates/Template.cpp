/*
 * Reads XML templates and scenes, checks them once, and builds object trees from them as often as
 * asked. Load looks in a cache shared by the whole program and otherwise parses the file; Parse
 * indexes the lines, loads the document, limits the nesting and validates the contents.
 * InstantiateAll then builds the trees, runs the queued reference fixups and only after that wakes
 * the objects. Build relies on the earlier validation and uses lookups without testing them, so a
 * rule relaxed in Validate must be handled there too.
 */
#include "engine/templates/Template.h"

#include <algorithm>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"

namespace vex {
namespace {

struct Cached {
    std::shared_ptr<const Template> tmpl;
    bool asked = true;  // by a Load since the last ReleaseUnusedSinceLastCall
};

std::map<std::string, Cached>& Cache() {
    static std::map<std::string, Cached> cache;
    return cache;
}

bool IsOneOf(const char* name, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (std::string_view(name) == n) return true;
    return false;
}

}  // namespace

int Template::LineOf(const pugi::xml_node& node) const {
    ptrdiff_t offset = node.offset_debug();
    if (offset < 0) return 0;
    auto it = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), size_t(offset));
    return int(it - lineStarts_.begin());
}

std::shared_ptr<const Template> Template::Parse(const std::string& text, const std::string& label) {
    auto t = std::make_shared<Template>();
    t->label_ = label;
    // The line table is filled before the document is loaded, since the syntax error below already
    // needs it to turn an offset into a line.
    t->lineStarts_.push_back(0);
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n') t->lineStarts_.push_back(i + 1);
    pugi::xml_parse_result result = t->doc_.load_buffer(text.data(), text.size(),
                                                        pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        auto it = std::upper_bound(t->lineStarts_.begin(), t->lineStarts_.end(), size_t(result.offset));
        throw LoadError(label + ":" + std::to_string(it - t->lineStarts_.begin()) + ": " +
                        result.description());
    }
    pugi::xml_node top = t->doc_.document_element();
    if (std::string_view(top.name()) == "Object") {
        t->objects_.push_back(top);
    } else if (std::string_view(top.name()) == "Scene") {
        for (pugi::xml_node child : top.children()) {
            // Text between elements also shows up as child nodes and is passed over.
            if (child.type() != pugi::node_element) continue;
            if (std::string_view(child.name()) != "Object")
                throw LoadError(label + ":" + std::to_string(t->LineOf(child)) +
                                ": expected <Object>, found <" + child.name() + ">");
            t->objects_.push_back(child);
        }
    } else {
        throw LoadError(label + ":" + std::to_string(t->LineOf(top)) +
                        ": the root element must be <Object> or <Scene>, found <" + top.name() + ">");
    }
    // The depth check must come first: Validate and Build recurse once per nesting level, and only
    // this limit bounds their stack use.
    for (const pugi::xml_node& o : t->objects_) t->CheckDepth(o);
    for (const pugi::xml_node& o : t->objects_) t->Validate(o);
    return t;
}

// The top object counts as level 1, so a tree of exactly kMaxDepth levels passes and one level
// more throws.
void Template::CheckDepth(const pugi::xml_node& top) const {
    // Iterative, so the check itself cannot run the stack out.
    std::vector<std::pair<pugi::xml_node, int>> pending{{top, 1}};
    while (!pending.empty()) {
        auto [node, depth] = pending.back();
        pending.pop_back();
        if (depth > kMaxDepth)
            throw LoadError(label_ + ":" + std::to_string(LineOf(node)) +
                            ": objects nested deeper than " + std::to_string(kMaxDepth) +
                            " levels");
        for (pugi::xml_node child : node.children())
            if (std::string_view(child.name()) == "Object") pending.emplace_back(child, depth + 1);
    }
}

// Throws at the first problem found and changes nothing in any world. Each nested object is
// checked by a recursive call with a probe context of its own.
void Template::Validate(const pugi::xml_node& node) const {
    auto fail = [&](const pugi::xml_node& at, const std::string& message) {
        throw LoadError(label_ + ":" + std::to_string(LineOf(at)) + ": " + message);
    };
    for (pugi::xml_attribute a : node.attributes())
        if (!IsOneOf(a.name(), {"name", "tag", "layer", "active"}))
            fail(node, std::string("unknown attribute \"") + a.name() + "\" on <Object>");
    // pugixml yields an empty string for a missing attribute, so objects without a layer are
    // tested too, and FromName must return zero or more for that text or they would all be
    // refused.
    if (Layers::FromName(node.attribute("layer").value()) < 0)
        fail(node, std::string("unknown layer \"") + node.attribute("layer").value() + "\"");
    std::string active = node.attribute("active").value();
    if (!active.empty() && active != "true" && active != "false")
        fail(node, "active must be true or false, found \"" + active + "\"");

    FieldContext probe;
    probe.file = label_;
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        std::string_view kind = child.name();
        probe.line = LineOf(child);
        // Only <Object> may hold child elements; a <Transform> or a component carries its data in
        // attributes alone.
        if (kind != "Object")
            for (pugi::xml_node inner : child.children())
                if (inner.type() == pugi::node_element)
                    fail(inner, "unknown element <" + std::string(inner.name()) + "> inside <" +
                                    std::string(kind) + ">");
        if (kind == "Object") {
            Validate(child);
        } else if (kind == "Transform") {
            for (pugi::xml_attribute a : child.attributes()) {
                if (!IsOneOf(a.name(), {"position", "rotation", "scale"}))
                    fail(child, std::string("unknown attribute \"") + a.name() + "\" on <Transform>");
                Vec3 v;
                float f;
                if (std::string_view(a.name()) == "rotation") FieldParse::Into(f, a.value(), probe);
                else FieldParse::Into(v, a.value(), probe);
            }
        } else {
            const ComponentType* type = ComponentRegistry::Find(std::string(kind));
            if (!type) fail(child, "unknown component type <" + std::string(kind) + ">");
            // Values are parsed into a scratch instance, so their syntax fails here too;
            // references wait for a real tree and are not resolved.
            std::shared_ptr<Component> scratch = type->create();
            for (pugi::xml_attribute a : child.attributes()) {
                // "enabled" is accepted on every component and handled before the field lookup, so
                // a field registered under that name could not be reached from a template.
                if (std::string_view(a.name()) == "enabled") {
                    bool b;
                    FieldParse::Into(b, a.value(), probe);
                    continue;
                }
                const FieldDef* field = type->FindField(a.name());
                if (!field)
                    fail(child, std::string("unknown field \"") + a.name() + "\" on <" +
                                    std::string(kind) + ">");
                field->assign(*scratch, a.value(), probe);
            }
            // The queued fixups point into the scratch component, which is destroyed at the end of
            // this block, so they are dropped without being run.
            probe.fixups.clear();
        }
    }
}

// Creates one object with its components and, through recursion, its children, in document order.
// References are only queued in ctx, because the object they name may come later in the file.
GameObject* Template::Build(World& world, const pugi::xml_node& node, GameObject* parent,
                            FieldContext& ctx) const {
    GameObject* object = world.CreateObject(node.attribute("name").value(), parent);
    // Only the outermost call finds root unset. It is set right after creation so that a failure
    // further on still leaves InstantiateAll a tree to destroy.
    if (!ctx.root) ctx.root = object;
    object->tag = node.attribute("tag").value();
    // A child that names no layer takes its parent's, so a UI tree says "UI" once at its top.
    if (node.attribute("layer")) object->layer = Layers::FromName(node.attribute("layer").value());
    else if (parent) object->layer = parent->layer;
    // Inactive objects are created inactive, so nothing under them wakes.
    if (std::string_view(node.attribute("active").value()) == "false") object->SetActive(false);
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        std::string_view kind = child.name();
        // Set before any value is parsed, since errors and queued fixups take their line from
        // here. A nested Build changes it, so each child sets it anew.
        ctx.line = LineOf(child);
        if (kind == "Object") {
            Build(world, child, object, ctx);
        } else if (kind == "Transform") {
            Vec3 v;
            float f = 0;
            if (auto a = child.attribute("position")) {
                FieldParse::Into(v, a.value(), ctx);
                object->transform.SetLocalPosition(v);
            }
            if (auto a = child.attribute("rotation")) {
                FieldParse::Into(f, a.value(), ctx);
                object->transform.SetLocalRotation(f);
            }
            if (auto a = child.attribute("scale")) {
                v = {1, 1, 1};
                FieldParse::Into(v, a.value(), ctx);
                object->transform.SetLocalScale(v);
            }
        } else {
            const ComponentType* type = ComponentRegistry::Find(std::string(kind));
            std::shared_ptr<Component> component = type->create();
            for (pugi::xml_attribute a : child.attributes()) {
                if (std::string_view(a.name()) == "enabled") {
                    bool b = true;
                    FieldParse::Into(b, a.value(), ctx);
                    component->SetEnabled(b);
                    continue;
                }
                // FindField cannot give null here, because Validate has refused unknown fields.
                type->FindField(a.name())->assign(*component, a.value(), ctx);
            }
            // The fields are filled before attaching. Moving the shared_ptr leaves the component
            // at its address, so the slots held by fixups stay valid.
            object->Attach(std::move(component), false);
        }
    }
    return object;
}

// Either all trees of the template are built and linked or none remain. Objects wake in file
// order, and by then their references are set, including those to trees further down.
std::vector<GameObject*> Template::InstantiateAll(World& world, GameObject* parent) const {
    std::vector<GameObject*> built;
    // Build every tree and resolve references before anything wakes.
    std::vector<FieldContext> contexts(objects_.size());
    try {
        for (size_t i = 0; i < objects_.size(); ++i) {
            contexts[i].file = label_;
            built.push_back(Build(world, objects_[i], parent, contexts[i]));
        }
        for (FieldContext& ctx : contexts)
            for (auto& fixup : ctx.fixups) fixup();
    } catch (...) {
        // A tree that failed halfway is reached through its context, since Build never returned it
        // to the list. Contexts with no root had not created anything.
        for (FieldContext& ctx : contexts)
            if (ctx.root) world.DestroyDetached(ctx.root);
        throw;
    }
    for (GameObject* o : built) world.WakeTree(*o);
    return built;
}

GameObject* Template::Instantiate(World& world, GameObject* parent) const {
    // Also keeps front() below from being called on an empty list, as a <Scene> may hold no
    // objects.
    if (objects_.size() != 1)
        throw LoadError(label_ + ": a template holds exactly one <Object>, this has " +
                        std::to_string(objects_.size()));
    return InstantiateAll(world, parent).front();
}

// Returns null when the file cannot be found or read, and throws LoadError when its contents are
// malformed. Neither outcome is cached, so a later call tries again. The cache key is the path as
// requested, while error messages use the resolved file name.
std::shared_ptr<const Template> Template::Load(const std::string& resourcePath) {
    auto& cache = Cache();
    if (auto it = cache.find(resourcePath); it != cache.end()) {
        it->second.asked = true;
        return it->second.tmpl;
    }
    auto file = Resources::Resolve(resourcePath, {".xml"});
    if (!file) return nullptr;
    auto text = Resources::LoadText(resourcePath);
    if (!text) return nullptr;
    auto parsed = Parse(*text, *file);
    cache[resourcePath] = Cached{parsed};
    return parsed;
}

// Templates still held by others live on, but the next Load reads the file again.
void Template::ClearCache() { Cache().clear(); }

// Drops templates that were not loaded since the previous call and that only the cache still owns.
// A template loaded once therefore survives the first call, which clears its mark, and can go at
// the second.
size_t Template::ReleaseUnusedSinceLastCall() {
    size_t released = std::erase_if(Cache(), [](const auto& entry) {
        return !entry.second.asked && entry.second.tmpl.use_count() == 1;
    });
    for (auto& [path, cached] : Cache()) cached.asked = false;
    return released;
}

size_t Template::CacheSize() { return Cache().size(); }

// Load reports a missing file as null, and this turns it into an exception before the pointer is
// used.
GameObject* Instantiate(World& world, const std::shared_ptr<const Template>& tmpl, GameObject* parent) {
    if (!tmpl) throw std::runtime_error("Instantiate: the template is none (missing file?)");
    return tmpl->Instantiate(world, parent);
}

// The name has no folder or extension: "Menu" loads the resource "Scenes/Menu". The scene's top
// objects are created without a parent.
void BuildSceneFromFile(World& world, const std::string& name) {
    auto scene = Template::Load("Scenes/" + name);
    if (!scene) throw LoadError("scene \"" + name + "\" not found (Scenes/" + name + ".xml)");
    scene->InstantiateAll(world, nullptr);
}

}  // namespace vex
