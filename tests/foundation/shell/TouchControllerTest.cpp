/*
 * Checks how TouchController turns a pointer into messages for the objects under it and into
 * registered callbacks. The fixture sets up a battle camera with a simple pixel scale, boxes that
 * record the messages they get, and listeners that record their callbacks, all into one shared
 * trace. A test feeds a press or release, then compares the trace, whose order shows who was told
 * first. Most tests run a frame and empty the trace before the first press, so that setup leaves
 * nothing in it.
 */
#include "engine/EngineFixture.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/Camera.h"
#include "foundation/hub/FoundationComponents.h"
#include "foundation/hub/Master.h"
#include "foundation/shell/TouchController.h"

namespace vex::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Type = TouchController::TouchType;

// Writes "object:Message" for every touch message its object receives; can destroy another
// object on "OnTouchIn".
class TouchReceiver : public Component {
public:
    // Empty unless a test sets it, so ordinary boxes destroy nothing.
    Handle<GameObject> destroyOnTouchIn;
    VEX_COMPONENT(TouchReceiver)
    void Note(const char* what) const { Trace().push_back(gameObject()->name + ":" + what); }
    void OnTouchIn() {
        // Noted before the other object is destroyed, so the trace holds this message whatever the
        // destruction sets off.
        Note("OnTouchIn");
        if (GameObject* victim = destroyOnTouchIn.Get()) gameObject()->GetWorld().Destroy(victim);
    }
    void OnTouching() { Note("OnTouching"); }
    void OnTouchUp() { Note("OnTouchUp"); }
    const MessageTable& Messages() const override {
        // Built on the first call and shared by all receivers. It maps each message name to the
        // method that handles it, so a method missing here would not be reached by name.
        static const MessageTable table =
            MessageTable::Of<TouchReceiver>({{"OnTouchIn", &TouchReceiver::OnTouchIn},
                                             {"OnTouching", &TouchReceiver::OnTouching},
                                             {"OnTouchUp", &TouchReceiver::OnTouchUp}});
        return table;
    }
};

// A component that registers callbacks, as units and bar buttons do.
class Listener : public Component {
public:
    VEX_COMPONENT(Listener)
    void OnUp() { Trace().push_back(gameObject()->name + ":up"); }
    void OnHeld() { Trace().push_back(gameObject()->name + ":held"); }
    void OnIn() { Trace().push_back(gameObject()->name + ":in"); }
    // Goes through the static function because the dispatcher may already be destroyed when this
    // runs. It takes back the TouchUp callback alone; one registered for TouchIn or Touching stays
    // behind, which a later test makes use of.
    void OnDestroy() override {
        TouchController::RemoveTouchEventFromHub(
            Type::TouchUp, TouchController::TouchEvent::Of(this, &Listener::OnUp));
    }
};

class Touch : public EngineTest {
protected:
    Touch() : EngineTest(1.0 / 60), physics(PhysicsModule::Install(engine)) {
        RegisterEngineComponents();
        RegisterFoundationComponents();
        Input::Reset();
        Master::Touch.Reset();
        // The battle camera: 100 design pixels per world unit, the screen centre at (0, 0).
        GameObject* cam = world().CreateObject("Battle Camera");
        battleCamera = cam->AddComponent<Camera>();
        // The orthographic size is half the visible height: 7.2 units over 720 pixels give the 100
        // pixels per unit that At relies on. Change one and the other must follow.
        battleCamera->orthographicSize = 3.6f;
        Handle<Camera> handle(battleCamera);
        TouchController::CameraSources::gameplay = [handle] { return handle.Get(); };
        touch = world().CreateObject("Touch")->AddComponent<TouchController>();
    }
    // Input, the hub's slot and the camera sources are static, so they are cleared here to keep
    // this world's objects out of the next test.
    ~Touch() override {
        Input::Reset();
        Master::Touch.Reset();
        TouchController::CameraSources::gameplay = nullptr;
        TouchController::CameraSources::uiGameplay = nullptr;
        TouchController::CameraSources::uiMenu = nullptr;
    }
    // A 1×1 world-unit box at (x, y) that notes its touch messages.
    GameObject* Box(const std::string& name, float x, float y, const std::string& tag = "",
                    Vec2 size = {1, 1}) {
        GameObject* o = world().CreateObject(name);
        o->tag = tag;
        o->transform.SetLocalPosition({x, y, 0});
        o->AddComponent<BoxCollider2D>()->SetSize(size);
        o->AddComponent<TouchReceiver>();
        return o;
    }
    // Design pixels of the world point (x, y) under the battle camera.
    static Vec2 At(float x, float y) { return {640 + 100 * x, 360 - 100 * y}; }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& h : touch->listGameObjectsAtMousePosition)
            out.push_back(h.Get() ? h.Get()->name : "<none>");
        return out;
    }

    PhysicsModule& physics;
    Camera* battleCamera = nullptr;
    TouchController* touch = nullptr;
};

TEST_F(Touch, APressSendsTouchingThenTouchInAndTheReleaseOnlyTouchUp) {
    Box("Coin", 1, 1);
    Box("Elsewhere", -3, -2);
    Listener* listener = world().CreateObject("Unit")->AddComponent<Listener>();
    // Registered in a different order from the one expected below for the kinds as a whole: the
    // dispatcher's sequence decides, not the order of these calls.
    touch->AddTouchEvent(Type::Touching,
                         TouchController::TouchEvent::Of(listener, &Listener::OnHeld));
    touch->AddTouchEvent(Type::TouchIn, TouchController::TouchEvent::Of(listener, &Listener::OnIn));
    touch->AddTouchEvent(Type::TouchUp, TouchController::TouchEvent::Of(listener, &Listener::OnUp));
    Frames(1);
    TakeTrace();

    // The point (1.2, 0.8) is pixel (760, 280) and lies within Coin, which reaches from 0.5 to 1.5
    // on both axes. Elsewhere is far off and must stay out of the trace.
    Down(At(1.2f, 0.8f));
    EXPECT_THAT(TakeTrace(),
                ElementsAre("Coin:OnTouching", "Unit:held", "Coin:OnTouchIn", "Unit:in"));
    EXPECT_TRUE(touch->isTouching);
    // While the pointer is held, Touching goes on every frame but TouchIn does not come again.
    Frames(1);
    EXPECT_THAT(TakeTrace(), ElementsAre("Coin:OnTouching", "Unit:held"));
    // The release frame sends no Touching any more, and for each kind the object's message
    // precedes the callback.
    Up(At(1.2f, 0.8f));
    EXPECT_THAT(TakeTrace(), ElementsAre("Coin:OnTouchUp", "Unit:up"));
    EXPECT_FALSE(touch->isTouching);
    Frames(2);
    EXPECT_THAT(TakeTrace(), IsEmpty());
}

TEST_F(Touch, UnderABlockerOnlyObjectsTaggedCanNotBeBlockTouchGetMessagesButCallbacksRun) {
    Box("Unit", 0, 0);
    Box("Coin", 0.2f, 0, TouchController::CanNotBeBlockTouchTag);
    // Covers the whole view and has no tag. It differs from the other boxes just in name and size.
    GameObject* blocker = Box("Dialog BlockTouch", 0, 0, "", {20, 20});
    Listener* listener = world().CreateObject("Placed")->AddComponent<Listener>();
    touch->AddTouchEvent(Type::TouchUp, TouchController::TouchEvent::Of(listener, &Listener::OnUp));
    Frames(1);
    TakeTrace();

    // Unit reaches from -0.5 to 0.5 and Coin from -0.3 to 0.7, so x = 0.1 is over both as well as
    // over the blocker.
    Down(At(0.1f, 0));
    Up(At(0.1f, 0));
    EXPECT_THAT(TakeTrace(),
                ElementsAre("Coin:OnTouching", "Coin:OnTouchIn", "Coin:OnTouchUp", "Placed:up"));
    // The blocker is not tagged, so it receives nothing either.

    blocker->SetActive(false);  // the dialog closed: every object under the pointer again
    Frames(1);
    Down(At(0.1f, 0));
    std::vector<std::string> trace = TakeTrace();
    // Counts the messages instead of comparing the order, since the boxes overlap and their order
    // among each other is not what is tested.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "Unit:OnTouchIn"), 1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "Coin:OnTouchIn"), 1);
}

TEST_F(Touch, BattleCameraHitsComeFirstAndAnObjectSeenTwiceKeepsItsFirstPlace) {
    // The screen camera looks at (50, 0): the same pointer lands there in its world.
    GameObject* screenCam = world().CreateObject("Screen Camera");
    screenCam->transform.SetLocalPosition({50, 0, 0});
    auto* screen = screenCam->AddComponent<Camera>();
    screen->orthographicSize = 3.6f;
    Handle<Camera> handle(screen);
    TouchController::CameraSources::uiGameplay = [handle] { return handle.Get(); };
    Box("Field", 0, 0);
    Box("Button", 50, 0);
    Box("Wide", 25, 0, "", {60, 2});  // under the pointer in both worlds
    Frames(1);
    // Feeds the position without a press and then calls the hit test directly, so the list can be
    // read without messages being sent.
    Input::FeedPointerMove(At(0, 0));
    touch->GetGameObjectAtMousePosition();
    std::vector<std::string> names = Names();
    // Wide reaches from -5 to 55 in x, so the pointer meets it at 0 in the battle world and at 50
    // in the screen's. Four hits shrink to three names, and Button, seen by the second camera
    // alone, comes last.
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names.back(), "Button");
    EXPECT_EQ(std::count(names.begin(), names.end(), "Wide"), 1);

    TouchController::CameraSources::gameplay = nullptr;  // no battle: the screen camera only
    touch->GetGameObjectAtMousePosition();
    // Field was reached through the battle camera alone. Button and Wide remain.
    EXPECT_EQ(Names().size(), 2u);
}

TEST_F(Touch, WithoutCamerasNothingIsHitButCallbacksStillRun) {
    TouchController::CameraSources::gameplay = nullptr;
    Box("Coin", 0, 0);
    Listener* listener = world().CreateObject("Unit")->AddComponent<Listener>();
    touch->AddTouchEvent(Type::TouchIn, TouchController::TouchEvent::Of(listener, &Listener::OnIn));
    Frames(1);
    TakeTrace();
    Down(At(0, 0));
    // With no camera there is nothing to hit, but a callback is not tied to a hit and must run all
    // the same.
    EXPECT_THAT(TakeTrace(), ElementsAre("Unit:in"));
    EXPECT_THAT(Names(), IsEmpty());
}

TEST_F(Touch, AnObjectDestroyedByAnEarlierReceiverGetsNothingAndTheListTurnsItToNone) {
    GameObject* first = Box("First", 0, 0);
    GameObject* second = Box("Second", 0, 0);
    Frames(1);
    Input::FeedPointerMove(At(0, 0));
    touch->GetGameObjectAtMousePosition();
    ASSERT_EQ(Names().size(), 2u);
    // Whichever comes first destroys the other one.
    GameObject* front = touch->listGameObjectsAtMousePosition[0].Get();
    // Both boxes lie in the same place and which one is listed first is left open, so the test
    // reads the order and assigns the roles from it.
    GameObject* back = front == first ? second : first;
    front->GetComponent<TouchReceiver>()->destroyOnTouchIn = Handle<GameObject>(back);
    TakeTrace();

    // Copied now, because the objects' own names can no longer be read once they are destroyed.
    const std::string frontName = front->name, backName = back->name;
    Down(At(0, 0));
    std::vector<std::string> trace = TakeTrace();
    EXPECT_EQ(std::count(trace.begin(), trace.end(), frontName + ":OnTouchIn"), 1);
    // The second object was in the list when the press began, so each entry has to be looked up
    // again just before its message is sent.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), backName + ":OnTouchIn"), 0);
    // The list the frame left still names the destroyed object's place, as none.
    EXPECT_THAT(Names(), ElementsAre(frontName, "<none>"));
    // The pointer is still held, so this frame tests for hits again.
    Frames(1);  // the next hit test no longer finds it
    EXPECT_THAT(Names(), ElementsAre(frontName));

    Up(At(0, 0));
    world().Destroy(front);
    Frames(1);  // nothing pressed: no new test, and the entry turned to none
    EXPECT_THAT(Names(), ElementsAre("<none>"));
    // A new press renews the list, and with both boxes gone it comes back empty.
    Down(At(0, 0));
    EXPECT_THAT(Names(), IsEmpty());
}

TEST_F(Touch, CallbacksAreEqualByOwnerAndOperation) {
    Listener* a = world().CreateObject("A")->AddComponent<Listener>();
    Listener* b = world().CreateObject("B")->AddComponent<Listener>();
    using Event = TouchController::TouchEvent;
    touch->AddTouchEvent(Type::TouchUp, Event::Of(a, &Listener::OnUp));
    // The same owner and method count as the same callback, so this one is not added twice. Named
    // callbacks are compared by owner and name, as their functions cannot be compared.
    touch->AddTouchEvent(Type::TouchUp, Event::Of(a, &Listener::OnUp));
    touch->AddTouchEvent(Type::TouchUp, Event::Of(a, &Listener::OnIn));
    touch->AddTouchEvent(Type::TouchUp, Event::Of(b, &Listener::OnUp));
    touch->AddTouchEvent(Type::TouchUp, Event::Named(a, "Drop", [] {}));
    touch->AddTouchEvent(Type::TouchUp, Event::Named(a, "Drop", [] { Trace().push_back("x"); }));
    touch->AddTouchEvent(static_cast<Type>(7), Event::Of(a, &Listener::OnUp));
    // Seven calls leave four entries: the two repeats are dropped, and the type 7 does not exist
    // and is ignored.
    EXPECT_EQ(touch->TouchEventCount(Type::TouchUp), 4u);
    EXPECT_EQ(touch->TouchEventCount(Type::TouchIn), 0u);

    touch->RemoveTouchEvent(Type::TouchUp, Event::Of(a, &Listener::OnUp));
    touch->RemoveTouchEvent(Type::TouchUp, Event::Of(a, &Listener::OnUp));  // not there: nothing
    touch->RemoveTouchEvent(Type::TouchIn, Event::Of(b, &Listener::OnUp));  // other list: nothing
    EXPECT_EQ(touch->TouchEventCount(Type::TouchUp), 3u);
    Frames(1);
    TakeTrace();
    Down(At(0, 0));
    Up(At(0, 0));
    // The remaining entry named "Drop" is the first one, which does nothing. An "x" in the trace
    // would mean that the second had replaced it.
    EXPECT_THAT(TakeTrace(), ElementsAre("A:in", "B:up"));
}

TEST_F(Touch, ACallbackThatRemovesItselfAndALaterOneDoesNotBreakTheRun) {
    GameObject* owner = world().CreateObject("Owner");
    Listener* self = owner->AddComponent<Listener>();
    using Event = TouchController::TouchEvent;
    Event later = Event::Named(self, "Later", [] { Trace().push_back("later"); });
    Event first = Event::Named(self, "First", [] { Trace().push_back("first"); });
    // Declared empty first, because its function has to refer to the callback itself in order to
    // remove it. It captures by reference, so the variable must hold its final value before the
    // press.
    Event remover;
    remover = Event::Named(self, "Remover", [&] {
        Trace().push_back("remover");
        touch->RemoveTouchEvent(Type::TouchIn, remover);
        touch->RemoveTouchEvent(Type::TouchIn, later);
        touch->AddTouchEvent(Type::TouchIn,
                             Event::Named(self, "Added", [] { Trace().push_back("added"); }));
    });
    touch->AddTouchEvent(Type::TouchIn, first);
    touch->AddTouchEvent(Type::TouchIn, remover);
    touch->AddTouchEvent(Type::TouchIn, later);
    touch->AddTouchEvent(Type::TouchIn,
                         Event::Named(self, "Last", [] { Trace().push_back("last"); }));
    Frames(1);
    TakeTrace();
    Down(At(0, 0));
    // The removed one does not run after its removal; the one added waits for the next press.
    EXPECT_THAT(TakeTrace(), ElementsAre("first", "remover", "last"));
    // The release is needed for the next Down to count as a new press. By then the list is first,
    // last, added: the newcomer went to the end.
    Up(At(0, 0));
    Down(At(0, 0));
    EXPECT_THAT(TakeTrace(), ElementsAre("first", "last", "added"));
}

TEST_F(Touch, ACallbackWhoseOwnerIsGoneNeverRuns) {
    GameObject* unit = world().CreateObject("Gone");
    Listener* l = unit->AddComponent<Listener>();
    touch->AddTouchEvent(Type::TouchIn, TouchController::TouchEvent::Of(l, &Listener::OnIn));
    // Its OnDestroy removes only the TouchUp callback: the TouchIn one is left behind.
    world().Destroy(unit);
    Frames(1);
    TakeTrace();
    Down(At(0, 0));
    EXPECT_THAT(TakeTrace(), IsEmpty());
    // The dead callback is not just skipped: after the press it has been taken off the list.
    EXPECT_EQ(touch->TouchEventCount(Type::TouchIn), 0u);
}

TEST_F(Touch, RemovingFromTheHubCopesWithADispatcherAlreadyGone) {
    // A scene unload destroys the dispatcher first, then the units that remove their callbacks.
    Listener* early = world().CreateObject("Unit")->AddComponent<Listener>();
    touch->AddTouchEvent(Type::TouchUp, TouchController::TouchEvent::Of(early, &Listener::OnUp));
    // From here on `touch` no longer points to a live component; the second half uses a new one.
    world().Destroy(touch->gameObject());
    Frames(1);
    EXPECT_EQ(Master::Touch.Get(), nullptr);
    world().LoadScene("Next");
    // The next scene is built empty, so an object named "Unit" found later could only be the old
    // one.
    world().sceneBuilder = [](World&, const std::string&) {};
    Frames(2);  // the unit goes with the scene: its OnDestroy finds no dispatcher
    EXPECT_EQ(world().Find("Unit"), nullptr);

    // And in the same frame, whatever the order.
    TouchController* again = world().CreateObject("Touch")->AddComponent<TouchController>();
    Listener* late = world().CreateObject("Unit2")->AddComponent<Listener>();
    again->AddTouchEvent(Type::TouchUp, TouchController::TouchEvent::Of(late, &Listener::OnUp));
    // Now dispatcher and unit are destroyed by the same scene change, and the unit's removal must
    // cope whether or not the dispatcher is still there.
    world().LoadScene("Again");
    Frames(2);
    EXPECT_EQ(Master::Touch.Get(), nullptr);
}

TEST_F(Touch, PointerPositionInTheBattleWorldIsRefreshedAfterTheMessages) {
    std::vector<Vec3> seen;
    GameObject* o = world().CreateObject("Reader");
    Listener* l = o->AddComponent<Listener>();
    touch->AddTouchEvent(Type::TouchIn, TouchController::TouchEvent::Named(l, "Read", [&] {
                             // Reads through the hub, as a receiver of the message would, and
                             // keeps the value it sees in the middle of the frame.
                             seen.push_back(Master::Touch->mousePositionGameplay);
                         }));
    Input::FeedPointerMove(At(2, 1));
    Frames(1);
    // Moving the pointer is enough to refresh the position; no press is needed.
    EXPECT_NEAR(touch->mousePositionGameplay.x, 2, 1e-4);
    EXPECT_NEAR(touch->mousePositionGameplay.y, 1, 1e-4);
    Down(At(-1, -1));
    ASSERT_EQ(seen.size(), 1u);
    // Messages go out before the refresh, so a callback still sees (2, 1) although the press is at
    // (-1, -1). After the frame the field holds the new place.
    EXPECT_NEAR(seen[0].x, 2, 1e-4);  // the previous frame's position
    EXPECT_NEAR(touch->mousePositionGameplay.x, -1, 1e-4);

    TouchController::CameraSources::gameplay = nullptr;  // no battle: the last value stays
    Input::FeedPointerMove(At(3, 3));
    Frames(1);
    // Without a battle camera the pointer cannot be converted, so x stays at -1 and does not
    // follow to 3.
    EXPECT_NEAR(touch->mousePositionGameplay.x, -1, 1e-4);
}

}  // namespace
}  // namespace vex::test
