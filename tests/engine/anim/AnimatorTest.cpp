/*
 * Drives one animated unit on a fixed step and checks which sprite it shows, how far its clip has
 * run and what faulty data reports. The fixture writes clips and tiny images into a temporary
 * resource root, and MakeUnit builds an object whose animator writes to the renderer that Shown
 * reads back. Frames then moves the clock, so an expectation follows from the number of frames
 * run. The AnimationClip tests skip the engine and ask a parsed clip about its errors and its key
 * crossings. The last test checks when an animator belongs to the module's pass.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "TempResources.h"
#include "engine/EngineFixture.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationModule.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/templates/Template.h"

namespace vex::test {
namespace {

// Four keys of 0.125 s fill the 0.5 s exactly, so the last one lasts as long as the others before
// the loop wraps. These times are exact in binary, which lets tests compare with no tolerance.
const char* kIdle = R"(<Clip loop="true" length="0.5">
  <Key time="0" sprite="Textures/Unit/Idle/0"/>
  <Key time="0.125" sprite="Textures/Unit/Idle/1"/>
  <Key time="0.25" sprite="Textures/Unit/Idle/2"/>
  <Key time="0.375" sprite="Textures/Unit/Idle/3"/>
</Clip>)";
// With no loop attribute the clip plays once and then holds key 1.
const char* kDie = R"(<Clip length="0.25">
  <Key time="0" sprite="Textures/Unit/Die/0"/>
  <Key time="0.125" sprite="Textures/Unit/Die/1"/>
</Clip>)";

// A step of 1/16 s puts every key of these clips on a frame boundary, exactly.
class Animating : public EngineTest {
protected:
    // The base has already built the engine and the member res has already set its temporary root
    // when this body runs. The module must be installed here, before a test makes a unit.
    Animating() : EngineTest(1.0 / 16) {
        AnimationModule::Install(engine);
        ComponentRegistry::Register<Animator>();
        ComponentRegistry::Register<SpriteRenderer>();
        res.Text("Animations/Unit/Idle.xml", kIdle);
        res.Text("Animations/Unit/Die.xml", kDie);
        res.Pngs("Textures/Unit/Idle", {"0", "1", "2", "3"});
        res.Pngs("Textures/Unit/Die", {"0", "1"});
    }
    // The new renderer is also stored in the fixture, so after a second call Shown reports the
    // newer unit. The clip does not start here: the default state waits for the first frame.
    Animator* MakeUnit(float speed = 1) {
        GameObject* o = world().CreateObject("Unit");
        renderer = o->AddComponent<SpriteRenderer>();
        Animator* a = o->AddComponent<Animator>();
        a->SetStates("Idle=Animations/Unit/Idle;Die=Animations/Unit/Die");
        a->speed = speed;
        return a;
    }
    // The name is just the last part of the path, so the first keys of Idle and Die both read "0".
    // Tests that must tell them apart also check CurrentState or the texture's path. MakeUnit has
    // to run first, since renderer is null until then.
    std::string Shown() const { return renderer->sprite().name; }

    TempResources res;
    SpriteRenderer* renderer = nullptr;
};

// After frame n the clip stands at n/16 s. Frame 2 lands on the key at 0.125 s and already shows
// it, and frame 8 reaches 0.5 s, which wraps to key 0.
TEST_F(Animating, DefaultStatePlaysOnStartAndKeysShowAsTheyAreCrossed) {
    Animator* a = MakeUnit();
    EXPECT_EQ(a->CurrentState(), "");
    std::vector<std::string> shown;
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        shown.push_back(Shown());
    }
    // Frame 1 starts the clip and advances it 1/16 s; each key lasts two frames.
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "1", "1", "2", "2", "3", "3", "0", "0", "1"}));
    EXPECT_EQ(a->CurrentState(), "Idle");
    EXPECT_FALSE(a->IsInTransition());
    EXPECT_TRUE(renderer->sprite());
}

// 20 frames of 1/16 s make 1.25 s, and 1.25 / 0.5 = 2.5 loops. The half loop left over is 0.25 s
// into the clip, where key 2 begins.
TEST_F(Animating, NormalisedTimeGrowsPastOneOnALoopingClip) {
    Animator* a = MakeUnit();
    Frames(20);  // 1.25 s of a 0.5 s clip
    EXPECT_DOUBLE_EQ(a->NormalizedTime(), 2.5);
    EXPECT_EQ(Shown(), "2");
    // Frames still run at time scale 0 but the clip gets no time, so the value must stay exactly
    // the same.
    world().time.timeScale = 0;
    Frames(10);
    EXPECT_DOUBLE_EQ(a->NormalizedTime(), 2.5);
}

TEST_F(Animating, SpeedMultipliesTheClock) {
    Animator* a = MakeUnit(2);
    Frames(3);  // 3/16 s at double speed: 0.375 s of clip
    EXPECT_DOUBLE_EQ(a->NormalizedTime(), 0.75);
    EXPECT_EQ(Shown(), "3");
}

// Five frames give 0.3125 s, or 0.625 of the clip, with key 2 showing. Play with false leaves that
// alone for the state already playing, while the default argument rewinds. No frame runs between
// the calls and the checks, so Play itself must put up the first sprite.
TEST_F(Animating, RestartPlaysFromTheStartKeepIfPlayingGoesOn) {
    Animator* a = MakeUnit();
    Frames(5);
    a->Play("Idle", false);
    EXPECT_DOUBLE_EQ(a->NormalizedTime(), 0.625);
    a->Play("Idle");
    EXPECT_DOUBLE_EQ(a->NormalizedTime(), 0);
    EXPECT_EQ(Shown(), "0");
    a->Play("Die", false);  // another state always starts over
    EXPECT_EQ(a->CurrentState(), "Die");
    EXPECT_EQ(Shown(), "0");
}

// Die lasts 0.25 s. Two frames after Play it stands at 0.125 s, which is its last key but not its
// end. Ten frames later it is at 0.75 s, so the normalised time keeps growing past 1 although the
// picture no longer changes.
TEST_F(Animating, AClipThatDoesNotLoopHoldsItsLastKey) {
    Animator* a = MakeUnit();
    Frames(1);
    a->Play("Die");
    Frames(2);
    EXPECT_EQ(Shown(), "1");
    EXPECT_FALSE(a->IsFinished());
    Frames(10);
    EXPECT_EQ(Shown(), "1");
    EXPECT_TRUE(a->IsFinished());
    EXPECT_GT(a->NormalizedTime(), 1);
}

// Frame 3 stands at 0.1875 s and crosses no key, so the animator must not write its own sprite
// back. Frame 4 reaches 0.25 s and key 2 replaces the swapped one. The path is compared in between
// because the name "0" would also fit Idle.
TEST_F(Animating, ASpriteSwappedBetweenKeysStaysUntilTheNextKey) {
    MakeUnit();
    Frames(2);  // key 1 shown at frame 2
    renderer->SetSprite("Textures/Unit/Die/0");
    Frames(1);
    EXPECT_EQ(renderer->sprite().texture->Path(), "Textures/Unit/Die/0");
    Frames(1);
    EXPECT_EQ(Shown(), "2");
}

TEST_F(Animating, UnknownStateIsLoggedAndTheCurrentOneGoesOn) {
    Animator* a = MakeUnit();
    Frames(1);
    // Clearing first makes sure the line found below comes from this Play.
    Log::ClearHistory();
    a->Play("Fly");
    EXPECT_TRUE(Log::Contains("no state \"Fly\""));
    EXPECT_EQ(a->CurrentState(), "Idle");
}

// The trailing semicolon in states is accepted. One frame at speed 0.5 is 1/32 s of a 0.25 s clip,
// hence 0.125.
TEST_F(Animating, TemplateFieldsNameTheStatesAndTheDefault) {
    auto tmpl = Template::Parse(R"(<Object name="Unit">
  <SpriteRenderer/>
  <Animator states="Idle=Animations/Unit/Idle;Die=Animations/Unit/Die;"
            defaultState="Die" speed="0.5"/>
</Object>)",
                                "unit.xml");
    GameObject* o = tmpl->Instantiate(world());
    Frames(1);
    auto* a = o->GetComponent<Animator>();
    EXPECT_EQ(a->CurrentState(), "Die");
    EXPECT_DOUBLE_EQ(a->NormalizedTime(), 0.125);
    EXPECT_TRUE(a->HasState("Idle"));
}

// A faulty states attribute and a fragment that the load error must contain.
struct BadStates {
    const char* states;
    const char* message;
};

// A fault in the attribute is reported at the template's line, but a fault inside the clip it
// names is reported with the clip's own file and line, as the last case shows.
TEST_F(Animating, BadStatesFailTheTemplateLoadWithFileAndLine) {
    res.Text("Animations/Broken.xml",
             "<Clip length=\"1\">\n  <Key time=\"x\" sprite=\"a\"/>\n</Clip>");
    for (BadStates c :
         {BadStates{"Idle", "unit.xml:2: states: expected name=clipPath"},
          BadStates{"Idle=Animations/Missing", "unit.xml:2: no animation clip"},
          BadStates{"=Animations/Unit/Idle", "unit.xml:2: states"},
          BadStates{"Idle=Animations/Broken", "Broken.xml:2: time must be seconds"}}) {
        std::string text = std::string("<Object name=\"Unit\">\n  <Animator states=\"") + c.states +
                           "\"/>\n</Object>";
        try {
            // Parsing and instantiating share the try, so the test does not fix which of the two
            // steps finds the fault. Reaching the next line means that neither threw.
            Template::Parse(text, "unit.xml")->Instantiate(world());
            ADD_FAILURE() << c.states << " was accepted";
        } catch (const LoadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// A malformed clip text and the start of the message, with file and line, that it must produce.
struct BadClip {
    const char* text;
    const char* message;
};

// No images are written for these sprites, so the faults come from the text alone. The lengths
// cover a positive value below the minimum (1e-300), one too large for a double (1e999) and nan.
// For the unclosed Key just the file and line are checked, not the wording.
TEST(AnimationClip, MalformedClipsNameTheirLine) {
    const BadClip cases[] = {
        {"<Clip length=\"1\">\n<Key time=\"0\" sprite=\"a\"/>\n<Key time=\"0\" "
         "sprite=\"b\"/>\n</Clip>",
         "clip.xml:3: key times must increase"},
        {"<Clip length=\"1\">\n<Key time=\"2\" sprite=\"a\"/></Clip>",
         "clip.xml:2: key time 2 lies outside"},
        {"<Clip length=\"0\"><Key time=\"0\" sprite=\"a\"/></Clip>",
         "clip.xml:1: length must be seconds above 0"},
        {"<Clip length=\"1e-300\"><Key time=\"0\" sprite=\"a\"/></Clip>",
         "clip.xml:1: length must be seconds above 0 (at least 0.001), not \"1e-300\""},
        {"<Clip length=\"nan\"><Key time=\"0\" sprite=\"a\"/></Clip>",
         "clip.xml:1: length must be"},
        {"<Clip length=\"1e999\"><Key time=\"0\" sprite=\"a\"/></Clip>",
         "clip.xml:1: length must be"},
        {"<Clip length=\"1\">\n<Key time=\"inf\" sprite=\"a\"/></Clip>",
         "clip.xml:2: time must be seconds"},
        {"<Clip><Key time=\"0\" sprite=\"a\"/></Clip>", "clip.xml:1: <Clip> needs a length"},
        {"<Clip length=\"1\" loop=\"yes\"/>", "clip.xml:1: loop must be true or false"},
        {"<Clip length=\"1\" speed=\"2\"/>", "clip.xml:1: unknown attribute \"speed\""},
        {"<Clip length=\"1\">\n\n<Frame/></Clip>", "clip.xml:3: expected <Key>, found <Frame>"},
        {"<Clip length=\"1\">\n<Key time=\"0\"/></Clip>",
         "clip.xml:2: <Key> needs a time and a sprite"},
        {"<Clip length=\"1\">\n<Key time=\"0\" sprite=\"../x\"/></Clip>",
         "clip.xml:2: sprite must be a relative"},
        {"<Clip length=\"1\"></Clip>", "clip.xml:1: a <Clip> needs at least one <Key>"},
        {"<Clip length=\"1\">\n<Key time=\"0\" sprite=\"a\"></Clip>", "clip.xml:2:"},
        {"<Anim/>", "clip.xml:1: the root element must be <Clip>"},
    };
    for (const BadClip& c : cases) {
        try {
            AnimationClip::Parse(c.text, "clip.xml");
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const LoadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// A key counts from the very moment it starts, so 0.125 already gives 2. At 0.5 the first loop's
// four keys are joined by the first key of the next, giving 5. At 10.4 there are 20 full loops, or
// 80 keys, and the remaining 0.4 s has passed all four again: 84. A clip that does not loop stops
// at its number of keys.
TEST(AnimationClip, CrossingsCountEveryStartOverOfALoop) {
    auto clip = AnimationClip::Parse(kIdle, "idle.xml");
    EXPECT_EQ(clip->CrossingsUpTo(0), 1u);
    EXPECT_EQ(clip->CrossingsUpTo(0.124), 1u);
    EXPECT_EQ(clip->CrossingsUpTo(0.125), 2u);
    EXPECT_EQ(clip->CrossingsUpTo(0.5), 5u);
    EXPECT_EQ(clip->CrossingsUpTo(10.4), 84u);
    // A clip sped up past any real play saturates instead of overflowing.
    EXPECT_GE(clip->CrossingsUpTo(1e300), clip->CrossingsUpTo(1e6));
    auto once = AnimationClip::Parse(kDie, "die.xml");
    EXPECT_EQ(once->CrossingsUpTo(99), 2u);
}

// The animator skips the key search until the next crossing's time: that time must agree with
// the count at every clip time a play can reach, whatever the step, for keys on the start, on
// the length and between, looping or not.
TEST(AnimationClip, TheNextCrossingsTimeAgreesWithTheCount) {
    // The second looping clip has no key at 0 and one exactly on its length, so its count can
    // still be 0 after the start and its last key falls on the wrap.
    const char* clips[] = {
        kIdle,
        kDie,
        R"(<Clip loop="true" length="0.3"><Key time="0.1" sprite="a"/><Key time="0.2" sprite="b"/>
           <Key time="0.3" sprite="c"/></Clip>)",
        R"(<Clip loop="true" length="0.7"><Key time="0" sprite="a"/></Clip>)",
        R"(<Clip length="0.35"><Key time="0.05" sprite="a"/><Key time="0.35" sprite="b"/></Clip>)",
    };
    for (const char* text : clips) {
        auto clip = AnimationClip::Parse(text, "clip.xml");
        SCOPED_TRACE(text);
        for (double dt : {1.0 / 60, 0.8 / 60, 0.001, 0.025, 1.0 / 7}) {
            // Three and a half lengths take a looping clip over several wraps and a clip that does
            // not loop well past its end.
            for (double t = 0; t < 3.5 * clip->Length(); t += dt) {
                // The k-th crossing must lie at or before t and the next one after it. For Idle at
                // t = 0.2 that means k = 2, with crossing 2 at 0.125 and crossing 3 at 0.25.
                const uint64_t k = clip->CrossingsUpTo(t);
                const double next = clip->CrossingTime(k + 1);
                ASSERT_LE(clip->CrossingTime(k), t + 1e-12) << "t=" << t;
                // t is a sum of many steps and times such as 0.3 are not exact in binary, so the
                // comparison allows a small error that grows with the time.
                ASSERT_GT(next, t - 1e-9 * std::max(1.0, next)) << "t=" << t;
                if (!std::isinf(next)) {  // and it does come there, up to rounding
                    const double past = next + 1e-9 * std::max(1.0, next);
                    ASSERT_GE(clip->CrossingsUpTo(past), k + 1) << "t=" << t;
                }
            }
        }
    }
    // Die has two keys, so a third crossing never comes and its time is infinite.
    EXPECT_TRUE(std::isinf(AnimationClip::Parse(kDie, "die.xml")->CrossingTime(3)));
}

}  // namespace
}  // namespace vex::test

namespace vex::test {
namespace {

// The pass serves only the animators that are active and enabled: each edge in and out of
// that state joins or leaves the module, and only members advance.
TEST_F(Animating, AnimatorsJoinThePassWhileActiveAndEnabled) {
    AnimationModule& module = *AnimationModule::Current();
    Animator* a = MakeUnit();
    // The last step destroys the animator, so the loop reads it through this handle, which then
    // yields null, and not through the raw pointer.
    const Handle<Animator> alive(a);
    world().CreateObject("Scenery")->AddComponent<SpriteRenderer>();  // no animator: not served
    EXPECT_EQ(module.AnimatorCount(), 1u);
    Frames(2);
    const double played = a->NormalizedTime();
    // The steps run in order, each from the state the one before it left. Destruction has to come
    // last, because the earlier changes use the raw pointer.
    struct Step {
        const char* name;
        std::function<void()> change;
        size_t members;
        bool advances;
    } steps[] = {
        {"disabled", [&] { a->SetEnabled(false); }, 0, false},
        {"enabled again", [&] { a->SetEnabled(true); }, 1, true},
        {"object hidden", [&] { a->gameObject()->SetActive(false); }, 0, false},
        {"object shown", [&] { a->gameObject()->SetActive(true); }, 1, true},
        {"destroyed", [&] { world().Destroy(a->gameObject()); }, 0, false},
    };
    double last = played;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        Frames(1);
        EXPECT_EQ(module.AnimatorCount(), step.members);
        if (Animator* live = alive.Get()) {
            // Strictly greater: an animator outside the pass must keep exactly the time it had.
            EXPECT_EQ(live->NormalizedTime() > last, step.advances);
            last = live->NormalizedTime();
        }
    }
}

}  // namespace
}  // namespace vex::test
