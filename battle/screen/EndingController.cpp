/*
 * Plays the ending as a chain of callbacks. StartEnding creates the screen, Awake collects its
 * parts, and Start begins the black fade, whose completion leads into ShowNextSequence. From there
 * each round clears the old panel, waits, shows the panel at sequenceIndex and then unlocks the
 * button, whose press raises the index and begins the next round. canGoNext is the lock between
 * these steps: it is open only between the end of a fade-in and the next press.
 */
#include "battle/screen/EndingController.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UITexture.h"
#include "foundation/hub/Master.h"
#include "foundation/services/AudioController.h"

namespace {

// Throws at wake with the name of the missing part, so a broken template fails at once and not in
// the middle of the ending.
vex::GameObject* RequireChild(vex::GameObject* root, const std::string& name) {
    vex::GameObject* child = Master::GetChildByName(root, name);
    if (!child) throw std::runtime_error("EndingController: no child \"" + name + "\"");
    return child;
}

vex::UIPanel* RequirePanel(vex::GameObject* object) {
    auto* panel = object->GetComponent<vex::UIPanel>();
    if (!panel) throw std::runtime_error("EndingController: \"" + object->name + "\" has no panel");
    return panel;
}

// Shows the panel's object at alpha 0 and fades it in.
vex::TweenHandle FadeIn(vex::UIPanel* panel, float seconds) {
    panel->alpha = 0;
    panel->gameObject()->SetActive(true);
    return vex::Tween::AlphaTo(panel->gameObject(), 1, seconds);
}

}  // namespace

void EndingController::HidePanelClosure::HidePanel() const {
    // The handle is tested because the panel can be destroyed while its fade-out is still running.
    if (vex::UIPanel* p = panel.Get()) p->gameObject()->SetActive(false);
}

const vex::MessageTable& EndingController::Messages() const {
    // Built on the first call and shared by all instances. The string is the name the template's
    // button is bound to, so renaming it here breaks the button.
    static const vex::MessageTable table = vex::MessageTable::Of<EndingController>({
        {"NextButton_OnClick", &EndingController::NextButton_OnClick},
    });
    return table;
}

std::string EndingController::DumpInfo() const {
    return "sequence=" + std::to_string(sequenceIndex) + "/" +
           std::to_string(listSequences.size()) + (canGoNext ? " canGoNext" : "");
}

void EndingController::StartEnding() {
    auto tmpl = Master::GetGameObjectInPrefabs(kTemplate);
    if (!tmpl) throw std::runtime_error(std::string("no template Prefabs/") + kTemplate);
    vex::World* world = vex::World::Current();
    if (!world) throw std::runtime_error("StartEnding: no world");
    vex::Instantiate(*world, tmpl);
}

void EndingController::Awake() {
    AssignObjects();
}

void EndingController::AssignObjects() {
    vex::GameObject* root = gameObject();
    blackPanel = RequirePanel(RequireChild(root, "BlackPanel"));
    blockTouch = RequireChild(root, "BlockTouch");
    nextSequenceButton = RequireChild(root, "NextSequenceButton");
    vex::GameObject* sequences = RequireChild(root, "Sequences");

    listSequences.clear();
    for (size_t i = 0; i < sequences->ChildCount(); ++i) {
        vex::GameObject* child = sequences->Child(i);
        // Throws when a child of "Sequences" has no panel, so the number of entries equals the
        // number of children and sequenceIndex can be compared with it.
        listSequences.emplace_back(RequirePanel(child));
        child->SetActive(false);
    }
    blackPanel->alpha = 0;
    blockTouch->SetActive(false);
    nextSequenceButton->SetActive(true);
}

void EndingController::Start() {
    StartEndingFirst();
    if (AudioController* audio = Master::Audio.Get())
        audio->PlayBackgroundMusic(kMusic, kMusicVolume, true);
}

void EndingController::OnDestroy() {
    StopAllRoutines();
}

void EndingController::StartEndingFirst() {
    // The victory dialog sets the time scale to 0, and at 0 the scaled fades and waits below would
    // never advance.
    vex::Time::SetTimeScale(1);
    if (!blackPanel) throw std::runtime_error("EndingController: no \"BlackPanel\" to fade in");
    sequenceIndex = 0;
    canGoNext = false;
    vex::Handle<EndingController> self(this);
    FadeIn(blackPanel.Get(), kBlackFadeTime).SetOnComplete([self] {
        if (EndingController* ending = self.Get()) ending->OnBlackPanelShown();
    });
}

void EndingController::OnBlackPanelShown() {
    ShowNextSequence();
}

// Every panel gets a fade-out, the one about to be shown included, so no step has to know which
// panel was up. This relies on kPanelFadeOutTime (0.5) being shorter than kPanelGapTime (0.6):
// otherwise a late HidePanel could switch off the panel that ShowSequence has just shown.
void EndingController::ShowNextSequence() {
    canGoNext = false;
    for (const vex::Handle<vex::UIPanel>& panel : listSequences) {
        if (!panel) continue;
        HidePanelClosure closure(panel);
        // The closure is captured by copy, because the local one is gone long before the fade
        // ends.
        vex::Tween::AlphaTo(panel->gameObject(), 0, kPanelFadeOutTime).SetOnComplete([closure] {
            closure.HidePanel();
        });
    }
    vex::Handle<EndingController> self(this);
    Master::WaitAndDo(
        kPanelGapTime,
        [self] {
            if (EndingController* ending = self.Get()) ending->ShowSequence();
        },
        this, false);
}

void EndingController::ShowSequence() {
    // With three panels, indices 0, 1 and 2 are shown; the third press makes the index 3 and the
    // title scene loads. With no panels at all, it loads on the first pass.
    if (sequenceIndex >= int(listSequences.size())) {
        if (vex::World* world = vex::World::Current()) world->LoadScene(kTitleScene);
        return;
    }
    vex::UIPanel* panel = listSequences[size_t(sequenceIndex)].Get();
    if (!panel) return;
    vex::Log::Info(panel->gameObject()->name);
    // With three panels this holds at index 2. It runs before the fade-in, so the button already
    // has its new look while presses are still ignored.
    if (sequenceIndex + 1 == int(listSequences.size())) ShowButtonAsWayToTitle();
    vex::Handle<EndingController> self(this);
    FadeIn(panel, kPanelFadeInTime).SetOnComplete([self] {
        if (EndingController* ending = self.Get()) ending->EnableNext();
    });
}

void EndingController::ShowButtonAsWayToTitle() {
    vex::GameObject* holder = nextSequenceButton.Get();
    if (!holder) return;
    vex::GameObject* titleLabel = Master::GetChildByName(holder, "TitleLabel");
    if (!titleLabel) return;  // a template without it keeps one look throughout
    // Set only once the title label is found, so ButtonLeadsToTitle stays false for a template
    // that keeps one look.
    leadsToTitle = true;
    titleLabel->SetActive(true);
    if (vex::GameObject* label = Master::GetChildByName(holder, "Label")) label->SetActive(false);
    if (vex::GameObject* button = Master::GetChildByName(holder, "Button")) {
        // The normal and the pressed picture change together; otherwise a press would bring back
        // the old look.
        if (auto* picture = button->GetComponent<vex::UITexture>()) picture->SetTexture(kTitleButtonTexture);
        if (auto* press = button->GetComponent<vex::UIButton>()) press->pressedTexture = kTitleButtonPressed;
    }
}

void EndingController::EnableNext() {
    canGoNext = true;
}

void EndingController::NextButton_OnClick() {
    if (!canGoNext) return;
    // Raised before the call, since ShowSequence reads the index after the gap. ShowNextSequence
    // closes canGoNext at once, so a quick second press cannot skip a panel.
    sequenceIndex += 1;
    ShowNextSequence();
}
