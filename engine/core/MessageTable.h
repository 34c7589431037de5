#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace vex {

class Component;
class GameObject;

// What a message carries: nothing, one number, or an object (a clicked button, say).
struct MessageArg {
    std::optional<float> number;
    GameObject* object = nullptr;
};

// The handlers a component class answers to by method name: messages (SendMessage) and
// repeating calls (InvokeRepeating) both look names up here. Each class keeps one table next
// to its definition:
//
//   const vex::MessageTable& Zombie::Messages() const {
//       static const vex::MessageTable table = vex::MessageTable::Of<Zombie>({
//           {"GetFreeze", &Zombie::GetFreeze}, {"WalkController", &Zombie::WalkController}});
//       return table;
//   }
//
// and chains its base class's table with `.Extend(Base::Messages())` when it has one.
class MessageTable {
public:
    // A handler without a parameter ignores the argument; one taking a number gets 0 when the
    // message has none; one taking an object gets none when the message has none.
    using Handler = std::function<void(Component&, const MessageArg&)>;

    struct Entry {
        std::string name;
        Handler handler;
    };

    template <class T>
    struct Binding {
        std::string name;
        Handler handler;
        Binding(std::string n, void (T::*method)())
            : name(std::move(n)),
              handler([method](Component& c, const MessageArg&) {
                  (static_cast<T&>(c).*method)();
              }) {}
        Binding(std::string n, void (T::*method)(float))
            : name(std::move(n)),
              handler([method](Component& c, const MessageArg& arg) {
                  (static_cast<T&>(c).*method)(arg.number.value_or(0.0f));
              }) {}
        Binding(std::string n, void (T::*method)(GameObject*))
            : name(std::move(n)),
              handler([method](Component& c, const MessageArg& arg) {
                  (static_cast<T&>(c).*method)(arg.object);
              }) {}
    };

    MessageTable() = default;

    template <class T>
    static MessageTable Of(std::vector<Binding<T>> bindings) {
        MessageTable table;
        for (auto& b : bindings) table.entries_.push_back({std::move(b.name), std::move(b.handler)});
        return table;
    }

    // This table's entries first, then the base's ones that this table does not override.
    MessageTable Extend(const MessageTable& base) const {
        MessageTable out = *this;
        for (const Entry& e : base.entries_)
            if (!Find(e.name)) out.entries_.push_back(e);
        return out;
    }

    const Handler* Find(const std::string& name) const {
        for (const Entry& e : entries_)
            if (e.name == name) return &e.handler;
        return nullptr;
    }

    static const MessageTable& Empty() {
        static const MessageTable empty;
        return empty;
    }

private:
    std::vector<Entry> entries_;
};

}  // namespace vex
