#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/templates/ComponentRegistry.h"

// The door transition, on the root of "Prefabs/UI/Transition": two doors ("LeftDoor",
// "RightDoor", placed mirrored about world x 0 outside the screen) close in `time` seconds
// while the "Logo" fades in; with the doors shut the "LoadingLabel" shows and the half-way
// action runs (a scene load or a panel switch); after `wait` seconds the doors open again in
// `time`, the logo fades out in time × 0.5, the end action runs and the object destroys itself.
// Every step runs on unscaled time. The object survives the scene load it covers; a newly
// loaded scene may find it (FindObjectOfType) and set tempOnComplete during its start.
class Transition : public vex::Component {
public:
    // When set, runs once in place of the half-way action and is cleared.
    std::function<void()> tempOnHalfComplete;
    // When set, runs once in place of the end action and is cleared.
    std::function<void()> tempOnComplete;

    // The shared state of one run's steps.
    struct TransitionSteps {
        std::function<void()> onHalf;
        float wait = 0;
        float time = 0;
        float startX = 0;  // the left door's world x before it moved
        std::function<void()> onComplete;
        vex::Handle<Transition> transition;

        static void OnDoorsClosed(TransitionSteps steps);
        static void OpenDoors(TransitionSteps steps);
        static void OnDoorsOpened(TransitionSteps steps);
    };

    static void Fields(vex::FieldTable<Transition>&) {}
    VEX_COMPONENT(Transition)
    // Marks its object to survive scene loads.
    void Awake() override;

    // Runs one transition. Throws std::runtime_error when the template lacks one of its four
    // parts (before anything moved).
    void doTransition(std::function<void()> onHalf, std::function<void()> onComplete, float time,
                      float wait);

    // Set from doTransition until the half-way action has run.
    bool IsClosing() const { return phase_ == Phase::Closing; }
    enum class Phase { Idle, Closing, Closed, Opening };
    Phase GetPhase() const { return phase_; }

private:
    vex::Handle<vex::GameObject> leftDoor_;
    vex::Handle<vex::GameObject> rightDoor_;
    vex::Handle<vex::GameObject> loadingLabel_;
    vex::Handle<vex::GameObject> logo_;
    Phase phase_ = Phase::Idle;
};
