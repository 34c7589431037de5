/*
 * Paints the title screen's audio switches and routes its button taps by object name. AssignObject
 * has to find the two switch textures before OnStart paints them; on a tap the flag is flipped
 * first and the marks are then repainted from it. Play goes through the door transition to
 * LoadMenuScene, while the store links and the exit dialog are opened directly from the tap.
 */
#include "menus/screens/UIControllerFirstMenu.h"

#include "engine/core/Engine.h"
#include "engine/scene/World.h"
#include "foundation/hub/HubSlot.h"
#include "foundation/hub/Master.h"
#include "foundation/services/AudioController.h"
#include "menus/screens/AudioSwitches.h"

namespace {
vex::GameObject* ObjectOf(const vex::Handle<vex::UITexture>& widget) {
    vex::UITexture* t = widget.Get();
    return t ? t->gameObject() : nullptr;
}

vex::UITexture* TextureOf(vex::GameObject* root, const char* name) {
    vex::GameObject* found = root ? Master::GetChildByName(root, name) : nullptr;
    return found ? found->GetComponent<vex::UITexture>() : nullptr;
}
}  // namespace

const vex::MessageTable& UIControllerFirstMenu::Messages() const {
    static const vex::MessageTable table = vex::MessageTable::Of<UIControllerFirstMenu>({
        {"ToggleAudioSettingButton_OnClick", &UIControllerFirstMenu::ToggleAudioSettingButton_OnClick},
        {"Button_OnClick", &UIControllerFirstMenu::Button_OnClick},
    });
    return table;
}

// The hub's slot is typed by the base class, so shared code such as a quest claim can open a
// dialog without knowing which screen is up.
void UIControllerFirstMenu::OnAwake() { HubSlot::Claim(Master::UI, static_cast<UIController*>(this), HubSlot::Rule::SceneCopyStays); }

void UIControllerFirstMenu::AssignObject() {
    soundButton = TextureOf(uiRoot.Get(), "Sound");
    musicButton = TextureOf(uiRoot.Get(), "Music");
}

void UIControllerFirstMenu::OnStart() {
    if (AudioController* audio = Master::Audio.Get()) audio->PlayBackgroundMusic("bg_menu", 1, false);
    SetSettings();
}

// A switch that was not found arrives as a null object, which Paint skips.
void UIControllerFirstMenu::SetSettings() { AudioSwitches::Paint(ObjectOf(soundButton), ObjectOf(musicButton)); }

void UIControllerFirstMenu::ToggleAudioSettingButton_OnClick(vex::GameObject* button) {
    AudioSwitches::Toggle(button);
    SetSettings();
}

void UIControllerFirstMenu::Button_OnClick(vex::GameObject* button) {
    Master::PlaySoundButtonClick();
    if (!button) return;
    Master* hub = Master::instance.Get();
    // Without a hub this falls back to Android, but no link is opened then, since both link
    // branches take the address from the hub.
    const bool android = !hub || hub->platform == Master::Platform::Android;
    if (button->name == "Button_Play") {
        // The doors call back later, so the lambda holds a handle and not the bare pointer: if the
        // screen is gone by then, no scene is loaded.
        vex::Handle<UIControllerFirstMenu> self(this);
        Transition([self] {
            if (UIControllerFirstMenu* s = self.Get()) s->LoadMenuScene();
        }, nullptr, 0.6f, 0.2f);
    } else if (button->name == "Button_Rate") {
        if (hub) vex::Application::OpenURL(android ? hub->linkGooglePlay : hub->linkAppStore);
    } else if (button->name == "Button_More") {
        if (hub)
            vex::Application::OpenURL(android ? hub->linkGooglePlayDeveloperStore
                                              : hub->linkAppsStoreDeveloperStore);
    } else if (button->name == "Button_Exit") {
        ShowDialog(DialogStack::DialogName::ExitGameDialog, 0.4f);
    }
}

void UIControllerFirstMenu::LoadMenuScene() { gameObject()->GetWorld().LoadScene("Menu"); }
