#include "battle/actors/FrameSwap.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/anim/TempResources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace vex::test {
namespace {

class FrameSwapTest : public EngineTest {
protected:
    FrameSwapTest() {
        files.Pngs("Look/Walk", {"1", "2"});
        files.Pngs("Look/Idle", {"1"});
        files.Pngs("Clip", {"1", "2"});
    }
    SpriteRenderer* Renderer() {
        return world().CreateObject("Sprite")->AddComponent<SpriteRenderer>();
    }
    // What the renderer shows, as the resource path it was loaded from ("" when empty).
    static std::string Shown(const SpriteRenderer& r, const std::vector<std::string>& paths) {
        for (const std::string& path : paths)
            if (r.sprite().texture && r.sprite().texture == Texture::Load(path)) return path;
        return r.sprite().texture ? "another picture" : "empty " + r.sprite().name;
    }
    TempResources files;
    const std::vector<std::string> all{"Look/Walk/1", "Look/Walk/2", "Look/Idle/1", "Clip/1",
                                       "Clip/2"};
};

// Each step: what the animator shows before the swap (none: it leaves the renderer alone), the
// folder of the swap, and what the renderer must show after it.
struct Step {
    const char* animatorFrame;
    const char* folder;
    const char* expected;
};

TEST_F(FrameSwapTest, SwapsWheneverTheFrameOrTheFolderChangedAndOnlyThen) {
    const std::vector<Step> steps = {
        {"Clip/1", "Look/Walk", "Look/Walk/1"},
        {nullptr, "Look/Walk", "Look/Walk/1"},   // shown already
        {"Clip/2", "Look/Walk", "Look/Walk/2"},  // the animator's next frame
        {"Clip/2", "Look/Walk", "Look/Walk/2"},  // the same frame set again
        {"Clip/1", "Look/Walk", "Look/Walk/1"},
        {"Look/Walk/2", "Look/Walk", "Look/Walk/2"},  // a frame of the folder itself
        {nullptr, "Look/Idle", "empty 2"},            // another action with no such picture
        {nullptr, "Look/Idle", "empty 2"},
        {nullptr, "Look/Walk", "Look/Walk/2"},  // back: the empty sprite kept the name
        {"Clip/1", "Look/Idle", "Look/Idle/1"},
    };
    SpriteRenderer* r = Renderer();
    FrameSwap swap;
    for (size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].animatorFrame) r->SetSprite(std::string_view(steps[i].animatorFrame));
        swap.Apply(*r, steps[i].folder);
        EXPECT_EQ(Shown(*r, all), steps[i].expected) << "step " << i;
    }
}

TEST_F(FrameSwapTest, AnotherRendererShowingTheSameSpriteIsSwappedToo) {
    SpriteRenderer* first = Renderer();
    SpriteRenderer* second = Renderer();
    FrameSwap swap;
    first->SetSprite(std::string_view("Clip/1"));
    swap.Apply(*first, "Look/Walk");
    // The second shows what the first was given, from the clip's folder by the same name.
    second->SetSprite(first->sprite());
    first->SetSprite(std::string_view("Clip/2"));
    second->SetSprite(std::string_view("Clip/2"));
    swap.Apply(*second, "Look/Walk");
    EXPECT_EQ(Shown(*second, all), "Look/Walk/2");
    swap.Apply(*first, "Look/Walk");
    EXPECT_EQ(Shown(*first, all), "Look/Walk/2");
}

}  // namespace
}  // namespace vex::test
