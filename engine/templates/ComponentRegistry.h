#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace vex {

// A malformed template, scene or data file: the message starts with "file:line: ".
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A method of some component on another object, bound in template data:
// "Path/To/Object:MethodName", or "Path/To/Object:MethodName(object)" to pass the clicked
// object. The path is relative to the template's root ("." is the root itself).
struct MethodRef {
    Handle<GameObject> target;
    std::string method;
    bool passObject = false;
    // Calls the method on every component of the target that has a handler of that name.
    void Invoke(GameObject* clicked) const;
    bool IsSet() const { return !method.empty(); }
};

// Per-instantiation context that field parsers use: object references wait until the whole
// tree exists.
class FieldContext {
public:
    GameObject* root = nullptr;
    std::string file;
    int line = 0;
    std::vector<std::function<void()>> fixups;
    [[noreturn]] void Fail(const std::string& message) const;
    GameObject* ResolvePath(const std::string& path) const;  // none when nothing matches
};

struct FieldDef {
    std::string name;
    std::function<void(Component&, const std::string& value, FieldContext&)> assign;
};

// Value parsers, strict and locale-independent; they throw through ctx.Fail. Templates, the
// data tables and the driver's scripts read their numbers through the Parse* functions, so a
// number means the same everywhere: decimal, an optional sign, no spaces, finite ("nan" and
// "inf" are refused, and so is anything that overflows the target type), whole numbers within
// the target's range.
namespace FieldParse {
void Into(bool& out, const std::string& v, FieldContext& ctx);
void Into(int& out, const std::string& v, FieldContext& ctx);
void Into(float& out, const std::string& v, FieldContext& ctx);
void Into(double& out, const std::string& v, FieldContext& ctx);
void Into(std::string& out, const std::string& v, FieldContext& ctx);
void Into(Vec2& out, const std::string& v, FieldContext& ctx);
void Into(Vec3& out, const std::string& v, FieldContext& ctx);
void Into(Color& out, const std::string& v, FieldContext& ctx);  // "r g b [a]" or "#rrggbb[aa]"
void Into(std::vector<std::string>& out, const std::string& v, FieldContext& ctx);  // ';'-separated
void Into(std::vector<int>& out, const std::string& v, FieldContext& ctx);    // space-separated
void Into(std::vector<float>& out, const std::string& v, FieldContext& ctx);  // space-separated
void Into(MethodRef& out, const std::string& v, FieldContext& ctx);
bool ParseFloat(const std::string& v, float& out);
bool ParseDouble(const std::string& v, double& out);
bool ParseInt(const std::string& v, int& out);
bool ParseInt64(const std::string& v, int64_t& out);
}  // namespace FieldParse

// The field table of one component class: a template attribute per field, a C++ default for
// every field that the file leaves out.
template <class T>
class FieldTable {
public:
    // `member` may belong to T or to one of its bases.
    template <class M, class Owner>
    FieldTable& Field(const char* name, M Owner::*member) {
        static_assert(std::is_base_of_v<Owner, T>, "the field must be a member of T or its base");
        fields_.push_back({name, [member](Component& c, const std::string& v, FieldContext& ctx) {
                               Assign(static_cast<T&>(c).*member, v, ctx);
                           }});
        return *this;
    }
    std::vector<FieldDef>& Defs() { return fields_; }

private:
    template <class M>
    static void Assign(M& out, const std::string& v, FieldContext& ctx) {
        if constexpr (std::is_enum_v<M>) {
            int raw = 0;
            FieldParse::Into(raw, v, ctx);
            out = static_cast<M>(raw);
        } else {
            FieldParse::Into(out, v, ctx);
        }
    }
    template <class U>
    static void Assign(Handle<U>& out, const std::string& v, FieldContext& ctx) {
        std::string path = v;
        std::string file = ctx.file;
        int line = ctx.line;
        Handle<U>* slot = &out;
        FieldContext* context = &ctx;
        ctx.fixups.push_back([slot, path, file, line, context] {
            GameObject* target = context->ResolvePath(path);
            if (!target) throw LoadError(file + ":" + std::to_string(line) + ": no object at path \"" + path + "\"");
            if constexpr (std::is_same_v<U, GameObject>) {
                *slot = Handle<GameObject>(target);
            } else {
                U* component = target->template GetComponent<U>();
                if (!component)
                    throw LoadError(file + ":" + std::to_string(line) + ": object \"" + path +
                                    "\" has no component of the field's type");
                *slot = Handle<U>(component);
            }
        });
    }
    std::vector<FieldDef> fields_;
};

struct ComponentType {
    std::string name;
    std::function<std::shared_ptr<Component>()> create;
    std::vector<FieldDef> fields;
    const FieldDef* FindField(const std::string& field) const;
};

// Type name → factory and field table. Each library registers its components in one
// function (RegisterEngineComponents and the game's own), called before anything loads.
// A class T to register names itself with VEX_COMPONENT(T) (Component.h), which gives the
// registered name, and provides `static void Fields(FieldTable<T>&)` (may be empty).
class ComponentRegistry {
public:
    template <class T>
    static void Register() {
        // A subclass that forgot its own VEX_COMPONENT would file itself under its base's name.
        static_assert(std::is_same_v<typename T::ComponentSelf, T>,
                      "a registered component names itself with VEX_COMPONENT");
        FieldTable<T> table;
        T::Fields(table);
        Add({T::ComponentTypeName(), [] { return std::make_shared<T>(); },
             std::move(table.Defs())});
    }
    static void Add(ComponentType type);
    static const ComponentType* Find(const std::string& name);
};

// The engine's own components.
void RegisterEngineComponents();

}  // namespace vex
