#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/UILabel.h"
#include "foundation/shell/UIController.h"

// The main menu ("Menu"): the upper bar (stars, gems, energy with the countdown to the next
// point, the plus-energy button, the panel title, the back button) and the six panels, one
// shown at a time: 0 home and level map, 1 units, 2 skills, 3 quests, 4 shop, 5 library.
//
// The panel contract: showing a panel deactivates every other one, activates it and sends it
// the message "OnOpen" (no receiver required), on which it rebuilds its content. A panel is
// never told that it is left. The first panel opens without doors; every later switch runs
// behind the door transition.
//
// Template field: panels, the six panel objects' names below the UI root in index order,
// separated by ';'.
class UIControllerMenu : public UIController {
public:
    // The panels by index (the order of the template's `panels`).
    enum PanelIndex {
        HomePanel = 0,
        UnitsPanel = 1,
        SkillsPanel = 2,
        QuestsPanel = 3,
        ShopPanel = 4,
        LibraryPanel = 5,
    };

    // The state of one panel switch, run at once or at the doors' half-way point.
    struct OpenPanelClosure {
        int panelIndex = 0;
        std::string title;
        vex::Handle<UIControllerMenu> owner;
        void ShowPanel() const;
    };

    std::vector<std::string> panelNames;
    std::vector<vex::Handle<vex::GameObject>> panels;
    vex::Handle<vex::UILabel> titlePanel;
    vex::Handle<vex::UILabel> timeCountdownEnergyLabel;
    // Index of the panel last asked for; set when the switch is asked for, before the doors
    // have closed.
    int currentPanel = 0;

    static void Fields(vex::FieldTable<UIControllerMenu>& t) { t.Field("panels", &UIControllerMenu::panelNames); }
    VEX_COMPONENT(UIControllerMenu)
    const vex::MessageTable& Messages() const override;

    void AssignObject() override;
    void OnStart() override;
    void OnAwake() override;
    void OnUpdate() override;

    void OpenPanel(int panelIndex, const std::string& title, bool withTransition);
    // The panel object at `index`; none when the template names fewer panels or it is gone.
    vex::GameObject* Panel(PanelIndex index) const;
    void OpenPanel_OnClick(vex::GameObject* button);
    void GoToShopButton_OnClick();
    void GoToFirstMenu();
    void LoadFirstMenuScene();
    void FillFullEnergyButton_OnClick();
    void showRewardedAD(const std::string& rewardType);
    void ShowRewardedGem() { showRewardedAD("Gem"); }
    void ShowRewardedStar() { showRewardedAD("Star"); }

    // The panel titles of the three language groups.
    static const std::map<int, std::string>& PanelTitles(int group);

private:
    vex::Handle<vex::UILabel> starLabel;
    vex::Handle<vex::UILabel> gemLabel;
    vex::Handle<vex::UILabel> energyLabel;
    vex::Handle<vex::GameObject> plusEnergyButton;
    vex::Handle<vex::GameObject> backButton;
};
