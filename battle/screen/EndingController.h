#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/UIPanel.h"

// The ending after the last level: a screen of its own laid over the battle, the template
// "Prefabs/UI/Ending", whose root carries this component. The screen fades to black (5 s),
// then shows the picture panels under "Sequences" one at a time, each fading in (2 s); the
// next button steps through them, and after the last one the title screen "FirstMenu" is
// loaded directly, with no door transition. All steps run on scaled time, which the ending
// sets back to 1 at its start; everything it schedules dies with its object.
//
// Template: the descendants "BlackPanel" (a panel), "BlockTouch", "NextSequenceButton" (its
// button bound to NextButton_OnClick) and "Sequences", whose direct children each carry a
// panel as their first component.
class EndingController : public vex::Component {
public:
    static constexpr const char* kTemplate = "UI/Ending";
    static constexpr const char* kTitleScene = "FirstMenu";
    static constexpr const char* kMusic = "bg_ending";
    static constexpr float kMusicVolume = 0.7f;
    // Seconds of scaled time.
    static constexpr float kBlackFadeTime = 5.0f;
    static constexpr float kPanelFadeOutTime = 0.5f;
    static constexpr float kPanelGapTime = 0.6f;
    static constexpr float kPanelFadeInTime = 2.0f;
    // On the last panel the next button reads as the way back to the title: its "Button"
    // shows this picture and its "TitleLabel" in place of its "Label".
    static constexpr const char* kTitleButtonTexture = "Textures/UI/Buttons/button_yellow";
    static constexpr const char* kTitleButtonPressed = "Textures/UI/Buttons/button_yellow_pressed";

    // Hides its one panel's object; the finish action of a panel's fade-out.
    class HidePanelClosure {
    public:
        explicit HidePanelClosure(vex::Handle<vex::UIPanel> panel) : panel(std::move(panel)) {}
        void HidePanel() const;

    private:
        vex::Handle<vex::UIPanel> panel;
    };

    vex::Handle<vex::UIPanel> blackPanel;
    // Hidden at the wake and never shown.
    vex::Handle<vex::GameObject> blockTouch;
    // Shown at the wake.
    vex::Handle<vex::GameObject> nextSequenceButton;
    // The panels of the direct children of "Sequences", in sibling order.
    std::vector<vex::Handle<vex::UIPanel>> listSequences;
    // The panel to show; 0 from the start.
    int sequenceIndex = -1;
    // Set while a panel is fully shown: the next button may advance.
    bool canGoNext = false;

private:
    void ShowButtonAsWayToTitle();
    bool leadsToTitle = false;

public:

    static void Fields(vex::FieldTable<EndingController>&) {}
    VEX_COMPONENT(EndingController)
    const vex::MessageTable& Messages() const override;
    std::string DumpInfo() const override;

    // Makes an instance of "Prefabs/UI/Ending" at the scene's top level. Throws
    // std::runtime_error when the template is missing.
    static void StartEnding();

    // AssignObjects; throws std::runtime_error naming a missing part.
    void Awake() override;
    // StartEndingFirst, then the ending music, restarted even when it already plays.
    void Start() override;
    void OnDestroy() override;

    // Whether the next button reads as the way back to the title (the last panel is up).
    bool ButtonLeadsToTitle() const { return leadsToTitle; }

    void AssignObjects();
    // Time scale 1, back to the first panel, and the fade to black.
    void StartEndingFirst();
    void OnBlackPanelShown();
    // Fades every panel out, then ShowSequence after the gap.
    void ShowNextSequence();
    // The panel at sequenceIndex fades in; past the last one the title screen loads.
    void ShowSequence();
    void EnableNext();
    // Advances only while canGoNext, so presses during a fade or a gap do nothing.
    void NextButton_OnClick();
};
