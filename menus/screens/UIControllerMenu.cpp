/*
 * Runs the main menu: it registers the screen with the hub, switches between panels and mirrors
 * the player's stats in the upper bar. A tap reaches OpenPanel, which packs the request into a
 * closure; ShowPanel then does the switch, at once or when the doors call it, and sends the panel
 * its message. The `panels` list, filled by AssignObject, has to be complete before OnStart opens
 * the first panel, because indexes into it identify the panels everywhere. The stats are polled in
 * OnUpdate, so whatever changes them need not notify this screen.
 */
#include "menus/screens/UIControllerMenu.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "foundation/ads/AdControl.h"
#include "foundation/hub/HubSlot.h"
#include "foundation/hub/Master.h"
#include "foundation/services/AudioController.h"
#include "foundation/services/Language.h"
#include "foundation/services/LanguageGroup.h"
#include "foundation/shell/TouchController.h"
#include "foundation/tutorial/TutorialController.h"
#include "foundation/wallet/StatsController.h"
#include "menus/home/CountdownText.h"

namespace {
vex::UILabel* LabelIn(vex::GameObject* root, const char* name) {
    vex::GameObject* found = root ? Master::GetChildByName(root, name) : nullptr;
    return found ? found->GetComponent<vex::UILabel>() : nullptr;
}

// Used every frame by OnUpdate, so SetActive is called only when the state really changes.
void SetShown(vex::GameObject* object, bool shown) {
    if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

// Each Chinese title is two characters with one ordinary space between them.
const std::map<int, std::string> kTitlesEN{{0, "Town Center"}, {1, "Units"}, {2, "Skills"},
                                           {3, "Quests"},      {4, "Reward"}, {5, "Library"}};
const std::map<int, std::string> kTitlesCN{{0, "总 部"}, {1, "队 员"}, {2, "武 器"},
                                           {3, "任 务"}, {4, "奖 励"}, {5, "敌 情"}};
const std::map<int, std::string> kTitlesTW{{0, "總 部"}, {1, "隊 員"}, {2, "武 器"},
                                           {3, "任 務"}, {4, "獎 勵"}, {5, "敵 情"}};
}  // namespace

// The maps are picked by address, so the returned reference is to a map that lives as long as the
// program. All three must keep the same keys, the panel indexes 0 to 5, because ShowPanel looks
// titles up with at().
const std::map<int, std::string>& UIControllerMenu::PanelTitles(int group) {
    return *PickByGroup(LanguageGroup(group), &kTitlesCN, &kTitlesTW, &kTitlesEN);
}

const vex::MessageTable& UIControllerMenu::Messages() const {
    static const vex::MessageTable table = vex::MessageTable::Of<UIControllerMenu>({
        {"OpenPanel_OnClick", &UIControllerMenu::OpenPanel_OnClick},
        {"GoToShopButton_OnClick", &UIControllerMenu::GoToShopButton_OnClick},
        {"FillFullEnergyButton_OnClick", &UIControllerMenu::FillFullEnergyButton_OnClick},
        {"ShowRewardedGem", &UIControllerMenu::ShowRewardedGem},
        {"ShowRewardedStar", &UIControllerMenu::ShowRewardedStar},
    });
    return table;
}

void UIControllerMenu::OnAwake() {
    HubSlot::Claim(Master::UI, static_cast<UIController*>(this), HubSlot::Rule::SceneCopyStays);
    Master::UIMenu = vex::Handle<UIControllerMenu>(this);
    // The gameplay slot is emptied as the menu takes over, so the hub does not offer both screens
    // at once.
    Master::UIGameplay.Reset();
    // The menu's touch rays (quest claims, shop tiles) go through the screen camera.
    TouchController::CameraSources::uiMenu = [] {
        // Looked up through the hub on each call instead of captured, so the source gives null,
        // not a dangling camera, once the screen is gone.
        UIControllerMenu* screen = Master::UIMenu.Get();
        return screen ? screen->camera.Get() : nullptr;
    };
}

void UIControllerMenu::AssignObject() {
    vex::GameObject* root = uiRoot.Get();
    starLabel = LabelIn(root, "StarLabel");
    gemLabel = LabelIn(root, "GemLabel");
    energyLabel = LabelIn(root, "EnergyLabel");
    timeCountdownEnergyLabel = LabelIn(root, "TimeCountdownEnergy");
    titlePanel = LabelIn(root, "TitleUpperBar");
    if (root) {
        backButton = Master::GetChildByName(root, "BackButton");
        plusEnergyButton = Master::GetChildByName(root, "PlusEnergyButton");
    }
    panels.clear();
    for (const std::string& name : panelNames) {
        vex::GameObject* panel = root ? Master::GetChildByName(root, name) : nullptr;
        if (!panel) vex::Log::Error("UIControllerMenu: no panel named " + name + " under the UI root");
        // A panel that is not found still gets an empty entry, so the later ones keep their index:
        // with the third name missing, panels[2] is empty and quests stay at 3.
        panels.emplace_back(panel);
    }
}

void UIControllerMenu::OnStart() {
    vex::Time::SetTimeScale(1);
    // Every panel wakes (and finds its widgets) before any of them is opened.
    for (const auto& panel : panels)
        if (vex::GameObject* p = panel.Get()) p->SetActive(true);
    OpenPanel(Master::defaultPanelMenu, "", false);
    // Used up here: a panel requested for one load of the menu does not carry over to the next,
    // which opens home unless asked otherwise.
    Master::defaultPanelMenu = 0;
    if (AudioController* audio = Master::Audio.Get()) audio->PlayBackgroundMusic("bg_menu", 1, false);
    if (TutorialController* tutorial = Master::Tutorial.Get())
        tutorial->CheckAndFinishTutorial(TutorialController::TutorialID::UpgradeInBattle);
}

void UIControllerMenu::OpenPanel(int panelIndex, const std::string& title, bool withTransition) {
    // Index and title are copied and the screen is held by handle, because the doors may run
    // ShowPanel after the caller's arguments, or the screen itself, are gone.
    OpenPanelClosure closure{panelIndex, title, vex::Handle<UIControllerMenu>(this)};
    if (withTransition) {
        // Refused while doors already move: the panel asked for first is the one shown.
        if (!Transition([closure] { closure.ShowPanel(); }, nullptr, 0.6f, 0.2f)) return;
    } else {
        closure.ShowPanel();
    }
    // Not reached when the doors refuse the switch, so the index keeps naming the panel whose
    // request was accepted. The back button decides by it.
    currentPanel = panelIndex;
}

vex::GameObject* UIControllerMenu::Panel(PanelIndex index) const {
    // An index outside the list gives null here, whereas ShowPanel throws for it.
    if (index < 0 || size_t(index) >= panels.size()) return nullptr;
    return panels[size_t(index)].Get();
}

void UIControllerMenu::OpenPanelClosure::ShowPanel() const {
    UIControllerMenu* menu = owner.Get();
    if (!menu) return;
    // Checked before anything is hidden, so a bad index throws while the current panel is still
    // showing.
    if (panelIndex < 0 || panelIndex >= int(menu->panels.size()))
        throw std::out_of_range("UIControllerMenu: no panel " + std::to_string(panelIndex));
    // The target is hidden with the rest, so reopening the panel already shown takes it off and on
    // again before its "OnOpen".
    for (const auto& panel : menu->panels)
        if (vex::GameObject* p = panel.Get()) p->SetActive(false);
    vex::GameObject* shown = menu->panels[panelIndex].Get();
    if (!shown) return;
    shown->SetActive(true);
    shown->GetWorld().SendMessage(shown, "OnOpen");
    if (!title.empty()) return;
    if (vex::UILabel* label = menu->titlePanel.Get()) {
        const LanguageGroup group = CurrentLanguageGroup();
        // Index 3 in the English group gives "Quests". The maps end at 5, so at() would throw for
        // a seventh panel.
        label->SetText(PanelTitles(int(group)).at(panelIndex));
        label->SetFont(PickByGroup(group, kFontCN, kFontTW, kFontEN));
    }
}

void UIControllerMenu::OpenPanel_OnClick(vex::GameObject* button) {
    Master::PlaySoundButtonClick();
    if (!button) return;
    const std::string& name = button->name;
    if (name == "UnitButton") {
        // The tutorial moves on at the tap itself, before the doors are asked to move, and only if
        // it is running and stands at this very step.
        TutorialController* tutorial = Master::Tutorial.Get();
        if (tutorial && tutorial->isDoingTutorial &&
            tutorial->currentTutorialIndex == TutorialController::TutorialID::UpgradeUnit)
            tutorial->GoToNextStep(-1);
        OpenPanel(UnitsPanel, "", true);
    } else if (name == "SkillButton") {
        OpenPanel(SkillsPanel, "", true);
    } else if (name == "QuestButton") {
        OpenPanel(QuestsPanel, "", true);
    } else if (name == "ShopButton") {
        OpenPanel(ShopPanel, "", true);
    } else if (name == "LibraryButton") {
        OpenPanel(LibraryPanel, "", true);
    } else if (name == "BackButton") {
        // The index changes as soon as a switch is accepted. Back from quests (3) sets it to 0
        // while the doors still move; a second tap then takes the first branch, and its transition
        // is refused until the doors are done.
        if (currentPanel == HomePanel)
            GoToFirstMenu();
        else
            OpenPanel(HomePanel, "", true);
    }
}

void UIControllerMenu::GoToShopButton_OnClick() {
    Master::PlaySoundButtonClick();
    OpenPanel(ShopPanel, "Shop", true);
}

void UIControllerMenu::GoToFirstMenu() {
    vex::Handle<UIControllerMenu> self(this);
    Transition([self] {
        if (UIControllerMenu* s = self.Get()) s->LoadFirstMenuScene();
    }, nullptr, 0.6f, 0.2f);
}

void UIControllerMenu::LoadFirstMenuScene() { gameObject()->GetWorld().LoadScene("FirstMenu"); }

void UIControllerMenu::FillFullEnergyButton_OnClick() {
    Master::PlaySoundButtonClick();
    ShowDialog(DialogStack::DialogName::FillEnergyDialog, 0.4f);
}

void UIControllerMenu::showRewardedAD(const std::string& rewardType) {
    vex::Log::Info("Show Rewarded Video");
    if (AdControl* ads = AdControl::control.Get()) {
        // Set before the advert starts, so the reward event finds which kind to pay. Without an
        // advert controller only the log line above is written.
        ads->rewardType = rewardType;
        ads->showRewardedAd();
    }
}

void UIControllerMenu::OnUpdate() {
    StatsController* stats = Master::Stats.Get();
    // Without a stats controller the bar keeps its last texts and visibility.
    if (!stats) return;
    if (vex::UILabel* l = starLabel.Get()) l->SetText(std::to_string(stats->Star()));
    if (vex::UILabel* l = gemLabel.Get()) l->SetText(std::to_string(stats->Gem()));
    if (vex::UILabel* l = energyLabel.Get())
        l->SetText(std::to_string(stats->Energy()) + "/" + std::to_string(stats->MaxEnergy()));
    vex::UILabel* countdown = timeCountdownEnergyLabel.Get();
    // Energy above the maximum, such as 12/10, also counts as full. The countdown and the plus
    // button are then hidden, and the countdown text is left as it was.
    const bool full = stats->Energy() >= stats->MaxEnergy();
    SetShown(countdown ? countdown->gameObject() : nullptr, !full);
    SetShown(plusEnergyButton.Get(), !full);
    if (full) return;
    if (countdown) countdown->SetText(CountdownText(stats->timeRemainingCountdownEnergy));
}
