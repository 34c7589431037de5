#include "engine/core/ComponentCast.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace vex {
namespace {

// An interface beside Component with data of its own, so that its part sits away from the
// Component part and a wrong offset would show.
struct Marked {
    virtual ~Marked() = default;
    int mark = 7;
};

struct Walker : Component {
    const char* TypeName() const override { return "Walker"; }
};
struct Runner : Walker {
    const char* TypeName() const override { return "Runner"; }
};
struct Sign : Component, Marked {
    const char* TypeName() const override { return "Sign"; }
};
struct BigSign : Sign {
    double extra = 0;
    const char* TypeName() const override { return "BigSign"; }
};

// Many distinct types, more than a cast table holds, so that entries collide.
template <int N>
struct Numbered : Component, Marked {
    const char* TypeName() const override { return "Numbered"; }
};
template <int... N>
void MakeNumbered(std::vector<std::shared_ptr<Component>>& out, std::integer_sequence<int, N...>) {
    (out.push_back(std::make_shared<Numbered<N>>()), ...);
}

template <class T>
void ExpectSameAsDynamicCast(const std::vector<std::shared_ptr<Component>>& all) {
    for (int round = 0; round < 3; ++round)  // the first cast of a type, then the remembered
        for (const auto& c : all)
            EXPECT_EQ(ComponentCast::To<T>(c.get()), dynamic_cast<T*>(c.get()))
                << c->TypeName() << " to " << typeid(T).name() << ", round " << round;
}

TEST(ComponentCast, AgreesWithDynamicCastForEveryTypeAndTarget) {
    std::vector<std::shared_ptr<Component>> all{
        std::make_shared<Walker>(),  std::make_shared<Runner>(), std::make_shared<Sign>(),
        std::make_shared<BigSign>(), std::make_shared<Runner>(), std::make_shared<BigSign>()};
    MakeNumbered(all, std::make_integer_sequence<int, 150>{});
    ExpectSameAsDynamicCast<Component>(all);
    ExpectSameAsDynamicCast<Walker>(all);
    ExpectSameAsDynamicCast<Runner>(all);
    ExpectSameAsDynamicCast<Sign>(all);
    ExpectSameAsDynamicCast<BigSign>(all);
    ExpectSameAsDynamicCast<Marked>(all);
    ExpectSameAsDynamicCast<const Marked>(all);
    ExpectSameAsDynamicCast<Numbered<3>>(all);
    for (const auto& c : all) {
        if (Marked* m = ComponentCast::To<Marked>(c.get())) {
            EXPECT_EQ(m->mark, 7) << c->TypeName();
        }
    }
    EXPECT_EQ(ComponentCast::To<Walker>(nullptr), nullptr);
}

}  // namespace
}  // namespace vex
