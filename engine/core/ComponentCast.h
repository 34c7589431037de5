#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Component.h"

namespace vex {

// dynamic_cast from a component to T (a component class or an interface beside Component),
// answered from memory after the first cast of each dynamic type: within one complete object
// of a type, the T part sits at a fixed distance from the Component part (every component
// derives from Component once), or there is no unique T part at all. The lookups by type
// (GetComponent, FindObjectsOfType) test every component they pass; a failed dynamic_cast walks
// the whole class tree and compares type names as strings, where this is a table probe.
//
// Each T keeps a small table keyed by the type_info's address; a collision only means one more
// real dynamic_cast. Engine thread only, as every lookup of the scene.
class ComponentCast {
public:
    template <class T>
    static T* To(Component* c) {
        using U = std::remove_cv_t<T>;
        if constexpr (std::is_same_v<U, Component>) {
            return c;
        } else {
            if (!c) return nullptr;
            const std::type_info* type = &typeid(*c);
            Slot& slot = SlotsOf<U>()[Index(type)];
            if (slot.type != type) {
                U* cast = dynamic_cast<U*>(c);
                slot.type = type;
                slot.offset = cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(c)
                                   : kNotCastable;
                return cast;
            }
            if (slot.offset == kNotCastable) return nullptr;
            return reinterpret_cast<U*>(reinterpret_cast<char*>(c) + slot.offset);
        }
    }

private:
    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
    };
    static constexpr std::ptrdiff_t kNotCastable = std::numeric_limits<std::ptrdiff_t>::min();
    static constexpr int kSlotBits = 9;

    static size_t Index(const std::type_info* type) {
        const uint64_t key = uint64_t(reinterpret_cast<uintptr_t>(type)) >> 3;
        return size_t((key * 0x9E3779B97F4A7C15ull) >> (64 - kSlotBits));
    }
    template <class U>
    static Slot* SlotsOf() {
        static Slot slots[size_t(1) << kSlotBits];
        return slots;
    }
};

}  // namespace vex
