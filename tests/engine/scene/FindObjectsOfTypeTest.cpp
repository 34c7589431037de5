/*
 * Runs one world through adding, hiding, destroying, compacting and clearing, and after each step
 * compares the lookups by type with a plain walk over the components. Make builds the objects, the
 * test body changes them, and ExpectAsAWalk asks both sides and matches results element by
 * element. The steps build on one another: each check sees the world the earlier ones left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/core/Concat.h"
#include "engine/scene/World.h"

namespace vex::test {
namespace {

struct Kind : Component {
    VEX_COMPONENT(Kind)
};
// Derives from Kind, so a lookup for Kind must return Specials too, while one for Special leaves
// plain Kinds out.
struct Special : Kind {
    VEX_COMPONENT(Special)
};
struct Other : Component {
    VEX_COMPONENT(Other)
};

// The lookups by type keep an index a type; at every step it must give what a plain walk over
// every registered component gives, in the same order.
class FindObjectsOfTypeTest : public EngineTest {
protected:
    template <class T>
    std::vector<T*> Walk() {
        std::vector<T*> out;
        // Null entries, destroyed components and those hidden by an inactive object are skipped
        // before the cast.
        for (Component* c : world().AllComponents())
            if (c && !c->IsDestroyed() && c->gameObject()->ActiveInHierarchy())
                if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return out;
    }
    void ExpectAsAWalk(const std::string& when) {
        EXPECT_EQ(world().FindObjectsOfType<Kind>(), Walk<Kind>()) << when;
        EXPECT_EQ(world().FindObjectsOfType<Special>(), Walk<Special>()) << when;
        EXPECT_EQ(world().FindObjectsOfType<Other>(), Walk<Other>()) << when;
        const auto kinds = Walk<Kind>();
        EXPECT_EQ(world().FindObjectOfType<Kind>(), kinds.empty() ? nullptr : kinds.front())
            << when;
    }
    GameObject* Make(const std::string& name, int kind) {
        GameObject* o = world().CreateObject(name);
        if (kind == 0) o->AddComponent<Kind>();
        if (kind == 1) o->AddComponent<Special>();
        if (kind == 2) o->AddComponent<Other>();
        return o;
    }
};

TEST_F(FindObjectsOfTypeTest, AgreesWithAWalkThroughAddsDeathsHidingAndCompaction) {
    std::vector<GameObject*> objects;
    for (int i = 0; i < 12; ++i) objects.push_back(Make(Concat({"o", std::to_string(i)}), i % 3));
    ExpectAsAWalk("made");
    objects[3]->SetActive(false);
    ExpectAsAWalk("one hidden");
    world().Destroy(objects[0]);
    // Object 4 holds a Special because 4 % 3 is 1. Only the component goes here, not its object.
    world().Destroy(objects[4]->GetComponent<Special>());
    ExpectAsAWalk("destroys asked, not done");
    Frames(1);
    ExpectAsAWalk("destroyed");
    objects[3]->SetActive(true);
    objects.push_back(Make("late", 1));
    ExpectAsAWalk("shown again, one more");
    // Enough deaths for the registry to compact, then a lookup sees the moved entries.
    std::vector<GameObject*> crowd;
    for (int i = 0; i < 600; ++i) crowd.push_back(Make(Concat({"c", std::to_string(i)}), i % 3));
    ExpectAsAWalk("crowd");
    // Even indices go: 300 of 600, taking 100 of each type.
    for (size_t i = 0; i < crowd.size(); i += 2) world().Destroy(crowd[i]);
    Frames(1);
    ExpectAsAWalk("half the crowd gone");
    Make("after", 0);
    ExpectAsAWalk("after the compaction");
    world().Clear();
    ExpectAsAWalk("cleared");
    Make("new", 0);
    ExpectAsAWalk("a new scene");
}

}  // namespace
}  // namespace vex::test
