#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/EngineFixture.h"

namespace vex::test {
namespace {

// The world matrix as the chain of local matrices gives it, with nothing kept.
Affine2 Derived(const GameObject& o) {
    Affine2 m = o.transform.LocalMatrix();
    for (GameObject* p = o.Parent(); p; p = p->Parent()) m = p->transform.LocalMatrix() * m;
    return m;
}

void ExpectSame(const Affine2& got, const Affine2& want, const std::string& when) {
    const float g[] = {got.a, got.b, got.c, got.d, got.tx, got.ty, got.tz};
    const float w[] = {want.a, want.b, want.c, want.d, want.tx, want.ty, want.tz};
    for (int i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(g[i], w[i]) << when << ", entry " << i;
}

class TransformTest : public EngineTest {};

// A kept world matrix follows every change along the chain: the object's own, a parent's, a
// grandparent's, a new parent, and changes of the old and the new parent after the move.
TEST_F(TransformTest, AKeptWorldMatrixFollowsEveryChangeAlongTheChain) {
    GameObject* root = world().CreateObject("Root");
    GameObject* mid = world().CreateObject("Mid", root);
    GameObject* leaf = world().CreateObject("Leaf", mid);
    GameObject* other = world().CreateObject("Other");
    other->transform.SetLocalPosition({5, -2, 0});
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const std::vector<Change> changes = {
        {"nothing", [] {}},
        {"own position",
         [&] {
             leaf->transform.SetLocalPosition({1, 2, 3});
         }},
        {"parent rotation", [&] { mid->transform.SetLocalRotation(30); }},
        {"grandparent scale",
         [&] {
             root->transform.SetLocalScale({2, 0.5f, 1});
         }},
        {"grandparent position",
         [&] {
             root->transform.SetLocalPosition({-4, 1, 0});
         }},
        {"world position",
         [&] {
             leaf->transform.SetPosition({0.25f, 0.5f, 0});
         }},
        {"new parent", [&] { leaf->SetParent(other); }},
        {"old parent moved",
         [&] {
             mid->transform.SetLocalPosition({9, 9, 0});
         }},
        {"new parent rotated", [&] { other->transform.SetLocalRotation(-45); }},
        {"back under the old", [&] { leaf->SetParent(mid); }},
    };
    for (const Change& change : changes) {
        change.apply();
        ExpectSame(leaf->transform.WorldMatrix(), Derived(*leaf), change.what);
        ExpectSame(leaf->transform.WorldMatrix(), Derived(*leaf),
                   std::string(change.what) + ", again");
        ExpectSame(mid->transform.WorldMatrix(), Derived(*mid), std::string(change.what) + ", mid");
    }
}

}  // namespace
}  // namespace vex::test
