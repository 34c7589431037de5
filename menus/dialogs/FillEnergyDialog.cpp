/*
 * Prices the energy the player lacks when the dialog opens, then acts on one of three buttons:
 * pay, take a free point, or give up. Each handler first checks IsClosing, so one opening leads to
 * one choice, and passes its follow-up to Close. After a payment, the stored open arguments decide
 * where the player goes, behind the screen's door transition. The scene steps are free functions,
 * because they run when the dialog may no longer exist.
 */
#include "menus/dialogs/FillEnergyDialog.h"

#include "battle/match/GameplayController.h"
#include "engine/core/Log.h"
#include "engine/prefs/SaveGroup.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/hub/Master.h"
#include "foundation/services/AudioController.h"
#include "foundation/shell/Widgets.h"
#include "foundation/wallet/StatsController.h"
#include "menus/screens/UIControllerMenu.h"

namespace {
// The doors' half-way point comes after the dialog has gone: these steps hold what they need
// by value and load through the screen that is then the hub's.
void LoadScene(const std::string& name) {
    if (UIController* screen = Master::UI.Get()) screen->gameObject()->GetWorld().LoadScene(name);
}

void ReloadCurrentScene() {
    // Back to normal speed before the load, so the fresh scene does not start under a slowed or
    // stopped clock.
    vex::Time::SetTimeScale(1);
    if (UIController* screen = Master::UI.Get()) {
        vex::World& world = screen->gameObject()->GetWorld();
        world.LoadScene(world.SceneName());
    }
}

void PlayLevel(const std::string& level) {
    vex::Time::SetTimeScale(1);
    // The level is chosen before the scene load, so "Play" starts with it already set.
    if (LevelDataController* levels = Master::LevelData.Get()) levels->currentLevel = std::stoi(level);
    LoadScene("Play");
}
}  // namespace

const vex::MessageTable& FillEnergyDialog::Messages() const {
    // Built once and shared by all instances. Extending the base's table keeps the messages that
    // DialogController handles itself.
    static const vex::MessageTable table = vex::MessageTable::Of<FillEnergyDialog>({
        {"UseGemButton_OnClick", &FillEnergyDialog::UseGemButton_OnClick},
        {"InviteFriendButton_OnClick", &FillEnergyDialog::InviteFriendButton_OnClick},
        {"CloseButton_OnClick", &FillEnergyDialog::CloseButton_OnClick},
    }).Extend(DialogController::Messages());
    return table;
}

void FillEnergyDialog::AssignObjects() {
    gemValueLabel = Widgets::Find<vex::UILabel>(gameObject(), "GemValue");
}

// The close action is ignored; the buttons supply their own follow-ups. With 5 as the maximum, 1
// energy left and 2 gems per point, 4 points are missing and the price is 8. Without a wallet
// nothing counts as missing, so the price is 0.
void FillEnergyDialog::OnOpen(const std::vector<std::string>& openArgs, std::function<void()>) {
    args = openArgs;
    StatsController* stats = Master::Stats.Get();
    missingEnergy = stats ? stats->MaxEnergy() - stats->Energy() : 0;
    gemCost = missingEnergy * (stats ? stats->GemPerEnergy() : 2);
    if (vex::UILabel* label = gemValueLabel.Get()) label->SetText(std::to_string(gemCost));
}

void FillEnergyDialog::UseGemButton_OnClick() {
    if (IsClosing()) return;
    StatsController* stats = Master::Stats.Get();
    if (!stats) return;
    vex::Handle<FillEnergyDialog> self(this);
    // The price from the opening is used, even if the clock has returned a point since. Gems equal
    // to the price are enough and leave 0.
    if (gemCost > stats->Gem()) {
        Master::PlaySoundButtonClick();
        Close([self] {
            if (FillEnergyDialog* d = self.Get()) d->GoToShop();
        });
        return;
    }
    if (AudioController* audio = Master::Audio.Get()) audio->PlaySound("snd_buy", -1);
    {
        // The energy and its price in one commit.
        vex::SaveGroup purchase;
        // The inner block ends the save group before Close is called, so the purchase is complete
        // before any follow-up can change the scene.
        stats->SetEnergy(stats->MaxEnergy());
        stats->AddGem(-gemCost);
    }
    // The handle gives null if the dialog is destroyed before the action runs; the follow-up is
    // then skipped, but the purchase stands.
    Close([self] {
        if (FillEnergyDialog* d = self.Get()) d->ContinueAfterRefill();
    });
}

void FillEnergyDialog::InviteFriendButton_OnClick() {
    if (IsClosing()) return;
    if (AudioController* audio = Master::Audio.Get()) audio->PlaySound("snd_buy", -1);
    // At full energy the setter is not called, as it would reschedule the energy-full notification
    // for no change. The empty close action means the player stays on the current screen, even
    // when a level was asked for.
    if (StatsController* stats = Master::Stats.Get())
        if (stats->Energy() < stats->MaxEnergy()) stats->SetEnergy(stats->Energy() + 1);
    Close([] {});
}

void FillEnergyDialog::CloseButton_OnClick() {
    if (IsClosing()) return;
    // BackToMenu is static, so this action needs no handle to the dialog.
    Close([] { BackToMenu(); });
}

void FillEnergyDialog::GoToShop() {
    // In the main menu the shop panel opens directly. In a battle there is no menu to ask, so the
    // panel is noted on the hub first and then the battle is left.
    if (UIControllerMenu* menu = Master::UIMenu.Get()) {
        menu->OpenPanel(UIControllerMenu::ShopPanel, "", true);
        return;
    }
    Master::defaultPanelMenu = UIControllerMenu::ShopPanel;
    if (GameplayController* gameplay = Master::Gameplay.Get()) gameplay->GoToMenu();
}

void FillEnergyDialog::ContinueAfterRefill() {
    // No arguments means the dialog was opened for the energy alone, so there is nowhere to go on
    // to.
    if (args.empty()) return;
    vex::Log::Info(args[0]);
    UIController* screen = Master::UI.Get();
    if (!screen) return;
    if (args[0] == "ReplayScene") {
        screen->Transition([] { ReloadCurrentScene(); }, nullptr, 0.6f, 0.2f);
    } else if (args[0] == "GoToLevel") {
        // Copied out of the arguments so that the transition step owns it: {"GoToLevel", "12"}
        // sets the current level to 12 and loads "Play".
        std::string level = args.size() > 1 ? args[1] : "";
        screen->Transition([level] { PlayLevel(level); }, nullptr, 0.6f, 0.2f);
    }
}

void FillEnergyDialog::GoToLevel() { PlayLevel(args.size() > 1 ? args[1] : ""); }

void FillEnergyDialog::ReloadScene() { ReloadCurrentScene(); }

// Does nothing outside a battle, so closing the dialog in the main menu just returns to it.
void FillEnergyDialog::BackToMenu() {
    if (GameplayController* gameplay = Master::Gameplay.Get()) gameplay->GoToMenu();
}
