#include <stdexcept>

#include "engine/core/Concat.h"
#include "engine/core/Log.h"
#include "engine/EngineFixture.h"

namespace vex::test {
namespace {

using Lifecycle = EngineTest;
using ::testing::ElementsAre;

TEST_F(Lifecycle, AwakeAtCreationStartAtNextUpdatePhase) {
    GameObject* o = world().CreateObject("A");
    o->AddComponent<Probe>();
    EXPECT_THAT(TakeTrace(), ElementsAre("A:Awake"));
    Frames(1);
    EXPECT_THAT(TakeTrace(), ElementsAre("A:Start", "A:Update", "A:LateUpdate"));
}

TEST_F(Lifecycle, InactiveObjectWakesOnFirstActivation) {
    GameObject* parent = world().CreateObject("Parent");
    parent->SetActive(false);
    GameObject* child = world().CreateObject("Child", parent);
    child->AddComponent<Probe>();
    Frames(2);
    EXPECT_TRUE(TakeTrace().empty());  // no Awake, no Start while the parent is off
    parent->SetActive(true);
    EXPECT_THAT(TakeTrace(), ElementsAre("Child:Awake"));
    Frames(1);
    EXPECT_THAT(TakeTrace(), ElementsAre("Child:Start", "Child:Update", "Child:LateUpdate"));
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_TRUE(TakeTrace().empty());  // Awake runs once only
}

TEST_F(Lifecycle, FrameOrder) {
    std::vector<std::string>& trace = Trace();
    engine.AddPhase(Engine::Phase::Physics, [&] { trace.push_back("physics"); });
    engine.AddPhase(Engine::Phase::Tweens, [&] { trace.push_back("tweens"); });
    engine.AddPhase(Engine::Phase::Animation, [&] { trace.push_back("animation"); });
    engine.AddPhase(Engine::Phase::Render, [&] { trace.push_back("render"); });
    GameObject* o = world().CreateObject("A");
    Probe* p = o->AddComponent<Probe>();
    p->InvokeRepeating("Tick", 0, 1);
    p->StartWait(0, false, [&] { trace.push_back("routine"); });
    GameObject* doomed = world().CreateObject("B");
    doomed->AddComponent<Probe>();
    TakeTrace();
    Frames(1);
    world().Destroy(doomed);
    EXPECT_THAT(TakeTrace(), ElementsAre("physics", "A:Start", "B:Start", "A:Update", "B:Update",
                                         "A:Tick", "routine", "tweens", "animation",
                                         "A:LateUpdate", "B:LateUpdate", "render"));
    Frames(1);
    EXPECT_THAT(TakeTrace(), ElementsAre("physics", "A:Update", "B:Update", "tweens", "animation",
                                         "A:LateUpdate", "B:LateUpdate", "B:OnDestroy", "render"));
}

struct Early : Probe {
    int ExecutionOrder() const override { return -10; }
};

// Pending Starts run by execution order, then by creation order, whatever order the objects
// were activated in.
TEST_F(Lifecycle, StartsSortByExecutionOrderThenCreation) {
    struct Case {
        const char* name;
        void (*build)(World&);
        const char* firstStart;
        const char* secondStart;
    } cases[] = {
        {"lower order first",
         [](World& w) {
             w.CreateObject("Late")->AddComponent<Probe>();
             w.CreateObject("Early")->AddComponent<Early>();
         },
         "Early:Start", "Late:Start"},
        {"created first, activated after",
         [](World& w) {
             GameObject* first = w.CreateObject("First");
             first->SetActive(false);
             first->AddComponent<Probe>();
             w.CreateObject("Second")->AddComponent<Probe>();
             first->SetActive(true);
         },
         "First:Start", "Second:Start"},
    };
    for (const Case& c : cases) {
        c.build(world());
        TakeTrace();
        Frames(1);
        auto trace = TakeTrace();
        ASSERT_GE(trace.size(), 2u) << c.name;
        EXPECT_EQ(trace[0], c.firstStart) << c.name;
        EXPECT_EQ(trace[1], c.secondStart) << c.name;
        world().Clear();
    }
}

// A component whose Start must wait (its object inactive, or itself disabled) starts once it
// becomes active and enabled, and then in the order of the rest: a Start that activates it
// starts it in the same pass when its place comes later, else at the next frame's.
TEST_F(Lifecycle, AWaitingStartRunsOnceActivatedInItsPlace) {
    struct Activator : Probe {
        Handle<GameObject> target;
        Handle<Component> enable;
        int ExecutionOrder() const override { return order; }
        int order = 0;
        void Start() override {
            Probe::Start();
            if (GameObject* o = target.Get()) o->SetActive(true);
            if (Component* c = enable.Get()) c->SetEnabled(true);
        }
    };
    struct Case {
        const char* name;
        int activatorOrder;
        bool byEnabling;
        std::vector<std::string> firstFrame, secondFrame;
    } cases[] = {
        {"later place: the same pass", -5, false, {"Act:Start", "Waiter:Start"}, {}},
        {"earlier place: the next frame", 5, false, {"Act:Start"}, {"Waiter:Start"}},
        {"enabled, later place", -5, true, {"Act:Start", "Waiter:Start"}, {}},
        {"enabled, earlier place", 5, true, {"Act:Start"}, {"Waiter:Start"}},
    };
    auto starts = [](std::vector<std::string> trace) {
        std::erase_if(trace, [](const std::string& s) { return !s.ends_with(":Start"); });
        return trace;
    };
    for (const Case& c : cases) {
        GameObject* waiterObject = world().CreateObject("Waiter");
        Probe* waiter = waiterObject->AddComponent<Probe>();
        if (c.byEnabling) waiter->SetEnabled(false);
        else waiterObject->SetActive(false);
        Frames(3);  // waits, frame after frame
        auto* act = world().CreateObject("Act")->AddComponent<Activator>();
        act->order = c.activatorOrder;
        if (c.byEnabling) act->enable = Handle<Component>(waiter);
        else act->target = Handle<GameObject>(waiterObject);
        TakeTrace();
        Frames(1);
        EXPECT_EQ(starts(TakeTrace()), c.firstFrame) << c.name;
        Frames(1);
        EXPECT_EQ(starts(TakeTrace()), c.secondFrame) << c.name;
        Frames(1);
        EXPECT_TRUE(starts(TakeTrace()).empty()) << c.name;  // once only
        world().Clear();
    }
}

// Many queued Starts that cannot run yet cost nothing per frame and are not lost: each one
// starts once its object is activated, in creation order, and a destroyed one never does.
TEST_F(Lifecycle, ManyWaitingStartsKeepTheirOrder) {
    GameObject* parent = world().CreateObject("Parent");
    parent->SetActive(false);
    std::vector<GameObject*> objects;
    for (int i = 0; i < 300; ++i) {
        objects.push_back(world().CreateObject(Concat({"W", std::to_string(i)}), parent));
        objects.back()->AddComponent<Probe>();
    }
    parent->SetActive(true);  // wakes them all, queued
    parent->SetActive(false);
    Frames(2);
    world().Destroy(objects[7]);
    Frames(2);
    TakeTrace();
    objects[299]->SetParent(nullptr);  // active on its own now
    Frames(1);
    auto trace = TakeTrace();
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.front(), "W299:Start");
    parent->SetActive(true);
    Frames(1);
    trace = TakeTrace();
    std::erase_if(trace, [](const std::string& s) { return !s.ends_with(":Start"); });
    ASSERT_EQ(trace.size(), 298u);
    EXPECT_EQ(trace[6], "W6:Start");
    EXPECT_EQ(trace[7], "W8:Start");
    EXPECT_EQ(trace.back(), "W298:Start");
}

TEST_F(Lifecycle, DestroyAtEndOfFrameTurnsHandlesToNone) {
    GameObject* parent = world().CreateObject("Parent");
    GameObject* child = world().CreateObject("Child", parent);
    Probe* probe = child->AddComponent<Probe>();
    Handle<GameObject> parentHandle(parent);
    Handle<Probe> probeHandle(probe);
    Frames(1);
    TakeTrace();

    world().Destroy(parent);
    EXPECT_TRUE(parentHandle);  // still there until the frame ends
    EXPECT_TRUE(parent->IsMarkedForDestroy());
    EXPECT_TRUE(child->IsMarkedForDestroy());
    world().ProcessDestroys();
    EXPECT_THAT(TakeTrace(), ElementsAre("Child:OnDestroy"));
    EXPECT_TRUE(parentHandle == nullptr);
    EXPECT_TRUE(probeHandle == nullptr);
    EXPECT_EQ(world().Find("Parent"), nullptr);
    Frames(1);
    EXPECT_TRUE(TakeTrace().empty());
}

TEST_F(Lifecycle, DelayedDestroyCountsScaledTime) {
    GameObject* o = world().CreateObject("A");
    Handle<GameObject> h(o);
    world().Destroy(o, 0.5);
    Frames(49);
    EXPECT_TRUE(h);
    Time::SetTimeScale(0);
    Frames(100);
    EXPECT_TRUE(h);  // stands still at time scale 0
    Time::SetTimeScale(1);
    Frames(1);
    EXPECT_TRUE(h == nullptr);
}

TEST_F(Lifecycle, DetachedDestroyLeavesTheParentAtOnce) {
    GameObject* parent = world().CreateObject("Grid");
    GameObject* a = world().CreateObject("A", parent);
    world().CreateObject("B", parent);
    world().DestroyDetached(a);
    EXPECT_EQ(parent->ChildCount(), 1u);
    EXPECT_EQ(parent->Child(0)->name, "B");
    Handle<GameObject> h(a);
    Frames(1);
    EXPECT_TRUE(h == nullptr);
}

// What is under a destroyed root when the frame's destroys run dies with it; a child moved
// out before then lives on whole, unmarked, and can be destroyed on its own later.
TEST_F(Lifecycle, AChildMovedOutOfADestroyedParentSurvivesWholeAndUnmarked) {
    GameObject* parent = world().CreateObject("Parent");
    GameObject* child = world().CreateObject("Child", parent);
    GameObject* grandchild = world().CreateObject("Grandchild", child);
    GameObject* joiner = world().CreateObject("Joiner");
    child->AddComponent<Probe>();
    grandchild->AddComponent<Probe>();
    joiner->AddComponent<Probe>();
    Handle<GameObject> hParent(parent), hChild(child), hGrandchild(grandchild), hJoiner(joiner);
    Frames(1);

    world().Destroy(parent);
    EXPECT_TRUE(grandchild->IsMarkedForDestroy());
    child->SetParent(nullptr);
    joiner->SetParent(parent);  // moved in: dies with the parent
    EXPECT_FALSE(child->IsMarkedForDestroy());
    EXPECT_FALSE(grandchild->IsMarkedForDestroy());
    EXPECT_TRUE(joiner->IsMarkedForDestroy());
    TakeTrace();
    Frames(1);
    EXPECT_TRUE(hParent == nullptr);
    EXPECT_TRUE(hJoiner == nullptr);
    ASSERT_TRUE(hChild && hGrandchild);
    Frames(1);
    EXPECT_THAT(TakeTrace(),
                ::testing::IsSupersetOf({"Child:Update", "Grandchild:Update", "Joiner:OnDestroy"}));

    world().Destroy(child);
    Frames(1);
    EXPECT_TRUE(hChild == nullptr);
    EXPECT_TRUE(hGrandchild == nullptr);
}

TEST_F(Lifecycle, AChildDestroyedUnderADestroyedParentStillDiesWhenMovedOut) {
    GameObject* parent = world().CreateObject("Parent");
    GameObject* child = world().CreateObject("Child", parent);
    Handle<GameObject> hParent(parent), hChild(child);
    world().Destroy(parent);
    world().Destroy(child);
    child->SetParent(nullptr);
    EXPECT_TRUE(child->IsMarkedForDestroy());
    Frames(1);
    EXPECT_TRUE(hParent == nullptr);
    EXPECT_TRUE(hChild == nullptr);
}

// A component that writes its waking hooks into the trace.
struct Waker : Probe {
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
};

TEST_F(Lifecycle, AnObjectDestroyedDetachedFromAnInactiveParentNeverWakes) {
    GameObject* parent = world().CreateObject("Parent");
    parent->SetActive(false);
    GameObject* child = world().CreateObject("Child", parent);
    child->AddComponent<Waker>();
    Handle<GameObject> h(child);
    world().DestroyDetached(child);
    EXPECT_EQ(child->Parent(), nullptr);
    Frames(1);
    EXPECT_TRUE(h == nullptr);
    EXPECT_TRUE(TakeTrace().empty());
}

TEST_F(Lifecycle, DestroyInsideOnDestroyIsHandledTheSameFrame) {
    struct Chain : Component {
        Handle<GameObject> next;
        VEX_COMPONENT(Chain)
        void OnDestroy() override { gameObject()->GetWorld().Destroy(next.Get()); }
    };
    GameObject* a = world().CreateObject("A");
    GameObject* b = world().CreateObject("B");
    a->AddComponent<Chain>()->next = Handle<GameObject>(b);
    b->AddComponent<Probe>();
    Handle<GameObject> hb(b);
    world().Destroy(a);
    Frames(1);
    EXPECT_TRUE(hb == nullptr);
}

TEST_F(Lifecycle, ComponentDestroyKeepsTheObject) {
    GameObject* o = world().CreateObject("A");
    Probe* p = o->AddComponent<Probe>();
    Handle<Probe> h(p);
    Frames(1);
    world().Destroy(p);
    Frames(1);
    EXPECT_TRUE(h == nullptr);
    EXPECT_EQ(o->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(world().Find("A"), o);
}

TEST_F(Lifecycle, MessagesByMethodName) {
    GameObject* o = world().CreateObject("A");
    Probe* p = o->AddComponent<Probe>();
    o->AddComponent<Counter>();
    TakeTrace();
    world().SendMessage(o, "Hit", MessageArg{2.5f});
    world().SendMessage(o, "Tick");
    world().SendMessage(o, "NoSuchMethod");  // none is no error
    EXPECT_THAT(TakeTrace(), ElementsAre("A:Hit", "A:Tick"));
    EXPECT_FLOAT_EQ(p->lastNumber, 2.5f);
    EXPECT_EQ(o->GetComponent<Counter>()->ticks, 1);
}

TEST_F(Lifecycle, LookupsByNamePathAndType) {
    GameObject* root = world().CreateObject("UI Root");
    GameObject* panel = world().CreateObject("Panel", root);
    GameObject* button = world().CreateObject("Button_Play", panel);
    GameObject* hidden = world().CreateObject("Hidden", root);
    hidden->AddComponent<Counter>();
    hidden->SetActive(false);
    button->AddComponent<Counter>();

    EXPECT_EQ(world().Find("Button_Play"), button);
    EXPECT_EQ(world().Find("UI Root/Panel/Button_Play"), button);
    EXPECT_EQ(world().Find("/UI Root/Panel"), panel);
    EXPECT_EQ(world().Find("UI Root/Button_Play"), nullptr);  // a path names every step
    EXPECT_EQ(world().Find("button_play"), nullptr);          // exact names only
    EXPECT_EQ(world().Find("Hidden"), nullptr);               // active objects only
    EXPECT_EQ(world().FindIncludingInactive("Hidden"), hidden);
    EXPECT_EQ(world().FindObjectOfType<Counter>(), button->GetComponent<Counter>());
    EXPECT_EQ(root->GetComponentsInChildren<Counter>(true).size(), 2u);
    EXPECT_EQ(root->GetComponentsInChildren<Counter>(false).size(), 1u);
}

TEST_F(Lifecycle, SceneLoadKeepsKeepAliveAndDestroysTheRestBeforeTheNewSceneWakes) {
    world().sceneBuilder = [](World& w, const std::string& name) {
        w.CreateObject(name + "Object")->AddComponent<Probe>();
    };
    GameObject* kept = world().CreateObject("Kept");
    kept->AddComponent<Probe>();
    world().DontDestroyOnLoad(kept);
    world().CreateObject("Old")->AddComponent<Probe>();
    Frames(1);
    TakeTrace();

    world().LoadScene("Next");
    EXPECT_EQ(world().Find("Old")->name, "Old");  // nothing happens until the frame's end
    Frames(1);
    auto trace = TakeTrace();
    auto at = [&](const std::string& s) { return std::find(trace.begin(), trace.end(), s) - trace.begin(); };
    EXPECT_LT(at("Old:OnDestroy"), at("NextObject:Awake"));
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "Kept:OnDestroy"), 0);
    EXPECT_EQ(world().SceneName(), "Next");
    EXPECT_NE(world().Find("Kept"), nullptr);
    EXPECT_EQ(world().Find("Old"), nullptr);
    Frames(1);
    trace = TakeTrace();
    EXPECT_EQ(trace.front(), "NextObject:Start");
}

TEST_F(Lifecycle, ApplicationPauseAndQuitReachAwakeComponents) {
    world().CreateObject("A")->AddComponent<Probe>();
    TakeTrace();
    engine.SendApplicationPause(true);
    engine.SendApplicationPause(false);
    engine.RequestQuit();
    EXPECT_THAT(TakeTrace(), ElementsAre("A:Pause", "A:Resume", "A:Quit"));
    EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(Lifecycle, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Component {
        VEX_COMPONENT(Thrower)
        void Update() override { throw std::runtime_error("boom"); }
    };
    GameObject* root = world().CreateObject("Root");
    world().CreateObject("Bad", root)->AddComponent<Thrower>();
    world().CreateObject("Good")->AddComponent<Probe>();
    Log::ClearHistory();
    TakeTrace();
    Frames(1);
    EXPECT_TRUE(Log::Contains("Exception in Thrower.Update on Root/Bad: boom"));
    EXPECT_THAT(TakeTrace(), ElementsAre("Good:Start", "Good:Update", "Good:LateUpdate"));
}

TEST_F(Lifecycle, ReparentingKeepsOrWorldPosition) {
    GameObject* a = world().CreateObject("A");
    a->transform.SetLocalPosition({10, 0, 0});
    a->transform.SetLocalScale({2, 2, 1});
    GameObject* b = world().CreateObject("B");
    b->transform.SetLocalPosition({4, 4, 0});
    b->SetParent(a, true);
    EXPECT_FLOAT_EQ(b->transform.Position().x, 4);
    EXPECT_FLOAT_EQ(b->transform.LocalPosition().x, -3);
    GameObject* c = world().CreateObject("C");
    c->transform.SetLocalPosition({1, 1, 0});
    c->SetParent(a);
    EXPECT_FLOAT_EQ(c->transform.Position().x, 12);
    EXPECT_FLOAT_EQ(c->transform.Position().y, 2);
}

}  // namespace
}  // namespace vex::test

namespace vex::test {
namespace {

// A component with neither hook of its own, and one that adds only a late update on top.
struct Still : Component {
    VEX_COMPONENT(Still)
};
struct LateOnly : Still {
    VEX_COMPONENT(LateOnly)
    void LateUpdate() override { Trace().push_back(gameObject()->name + ":LateUpdate"); }
};
// Makes a probe on a new object in its Update, the first time; the new one updates from the
// next frame.
struct Spawner : Probe {
    VEX_COMPONENT(Spawner)
    bool spawned = false;
    void Update() override {
        Probe::Update();
        if (spawned) return;
        spawned = true;
        gameObject()->GetWorld().CreateObject("Spawned")->AddComponent<Probe>();
    }
};

// The passes drop a component once its hook shows it is the default one, keep every other in
// creation order through the sweeps of the destroyed, and never call what was destroyed.
TEST_F(Lifecycle, TheUpdatePassesVisitOnlyComponentsWithTheirOwnHooks) {
    const size_t updatesBefore = world().UpdatePassSize();
    const size_t lateBefore = world().LateUpdatePassSize();
    world().CreateObject("Still")->AddComponent<Still>();
    world().CreateObject("Late")->AddComponent<LateOnly>();
    world().CreateObject("A")->AddComponent<Probe>();
    EXPECT_EQ(world().UpdatePassSize(), updatesBefore + 3);
    Frames(1);
    TakeTrace();
    Frames(1);  // the default hooks ran once: their components are out of the passes now
    EXPECT_THAT(TakeTrace(), ElementsAre("A:Update", "Late:LateUpdate", "A:LateUpdate"));
    EXPECT_EQ(world().UpdatePassSize(), updatesBefore + 1);   // A
    EXPECT_EQ(world().LateUpdatePassSize(), lateBefore + 2);  // Late, A

    // Enough destroyed between the survivors for the passes to be swept: the order stays.
    std::vector<GameObject*> doomed;
    for (int i = 0; i < 600; ++i) {
        doomed.push_back(world().CreateObject("Doomed"));
        doomed.back()->AddComponent<Probe>();
    }
    world().CreateObject("Z")->AddComponent<Probe>();
    Frames(1);
    for (GameObject* o : doomed) world().Destroy(o);
    Frames(1);  // destroyed at its end
    TakeTrace();
    Frames(1);
    EXPECT_THAT(TakeTrace(), ElementsAre("A:Update", "Z:Update", "Late:LateUpdate",
                                         "A:LateUpdate", "Z:LateUpdate"));
    EXPECT_EQ(world().UpdatePassSize(), updatesBefore + 2);

    // One made during the pass waits for the next frame's.
    world().CreateObject("S")->AddComponent<Spawner>();
    Frames(1);
    EXPECT_THAT(TakeTrace(), ElementsAre("S:Awake", "S:Start", "A:Update", "Z:Update", "S:Update",
                                         "Spawned:Awake", "Late:LateUpdate", "A:LateUpdate",
                                         "Z:LateUpdate", "S:LateUpdate"));
    Frames(1);
    EXPECT_THAT(TakeTrace(), ElementsAre("Spawned:Start", "A:Update", "Z:Update", "S:Update",
                                         "Spawned:Update", "Late:LateUpdate", "A:LateUpdate",
                                         "Z:LateUpdate", "S:LateUpdate", "Spawned:LateUpdate"));
}

}  // namespace
}  // namespace vex::test

namespace vex::test {
namespace {

// In its Awake, moves its object's next sibling under a new root and gives its own object a
// new child: the first moved out of the tree being woken, the second made during the walk.
struct Mover : Probe {
    VEX_COMPONENT(Mover)
    void Awake() override {
        Probe::Awake();
        GameObject* parent = gameObject()->Parent();
        const int at = gameObject()->SiblingIndex();
        if (GameObject* next = parent->Child(size_t(at + 1)))
            next->SetParent(gameObject()->GetWorld().CreateObject("Elsewhere"), false);
        gameObject()->GetWorld().CreateObject("Made", gameObject())->AddComponent<Probe>();
    }
};

// A tree attached without waking, then woken in one walk (as templates are): each component
// wakes once, in tree order; a child that a hook moves out of the tree before the walk reaches
// it is left to the walks of its new place, and one made by a hook wakes on its own, once.
TEST_F(Lifecycle, AWakingWalkMeetsEachComponentOnceWhateverItsHooksMove) {
    GameObject* root = world().CreateObject("Root");
    for (const char* name : {"First", "Mover", "Next", "Last"}) {
        GameObject* child = world().CreateObject(name, root);
        if (std::string(name) == "Mover")
            child->Attach(std::make_shared<Mover>(), false);
        else
            child->Attach(std::make_shared<Probe>(), false);
    }
    TakeTrace();
    world().WakeTree(*root);
    EXPECT_THAT(TakeTrace(), ElementsAre("First:Awake", "Mover:Awake", "Made:Awake", "Last:Awake"));
    EXPECT_EQ(world().Find("Elsewhere/Next")->Parent()->name, "Elsewhere");
    Frames(1);
    // Next never woke: moved out before the walk reached it, under an object no walk visits.
    for (const std::string& line : TakeTrace()) EXPECT_EQ(line.find("Next:"), std::string::npos);
    world().WakeTree(*world().Find("Elsewhere"));
    EXPECT_THAT(TakeTrace(), ElementsAre("Next:Awake"));
}

}  // namespace
}  // namespace vex::test
