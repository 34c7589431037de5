/*
 * Settles a finished battle and then presents the outcome in stages. OnOpen does all the deciding,
 * paying and storing in one go; the later steps only display values it left in the members. After
 * the dialog has moved in, a victory runs through stars, rewards, unlock notices and rating to the
 * buttons, while a defeat goes straight to the buttons. OnOpen stops the time scale, so each wait
 * and tween here has to run on unscaled time. isButtonsReady keeps taps out until the button row
 * has arrived.
 */
#include "battle/screen/LevelCompleteDialog.h"

#include <stdexcept>

#include "battle/match/GameplayController.h"
#include "battle/match/LevelController.h"
#include "battle/match/MatchResult.h"
#include "engine/core/Log.h"
#include "engine/prefs/SaveGroup.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UITools.h"
#include "foundation/ads/AdControl.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/data/SkillDataController.h"
#include "foundation/data/UnitDataController.h"
#include "foundation/hub/Master.h"
#include "foundation/services/AudioController.h"
#include "foundation/services/Language.h"
#include "foundation/services/LanguageGroup.h"
#include "foundation/services/RewardController.h"
#include "foundation/services/SocialController.h"
#include "foundation/shell/EffectController.h"
#include "foundation/shell/Widgets.h"
#include "foundation/tutorial/TutorialController.h"
#include "foundation/wallet/Saturating.h"
#include "foundation/wallet/StatsController.h"

namespace {

void PlaySound(const std::string& name, float volume) {
    if (AudioController* audio = Master::Audio.Get()) audio->PlaySound(name, volume);
}

// Runs `action` on the dialog `seconds` of unscaled time later, while the dialog lives.
void After(LevelCompleteDialog* dialog, float seconds, void (LevelCompleteDialog::*action)()) {
    // The action is a member pointer called through a handle, so a dialog destroyed during the
    // wait is skipped instead of used.
    vex::Handle<LevelCompleteDialog> self(dialog);
    Master::WaitAndDo(
        seconds,
        [self, action] {
            if (LevelCompleteDialog* d = self.Get()) (d->*action)();
        },
        dialog, true);
}

template <class W>
vex::Handle<W> RequireWidget(vex::GameObject* root, const std::string& name) {
    // A missing part throws while the dialog is being assembled, which is why later code uses
    // these handles without testing them.
    W* widget = Widgets::Find<W>(root, name);
    if (!widget)
        throw std::runtime_error("LevelCompleteDialog: no \"" + name + "\" with its widget");
    return vex::Handle<W>(widget);
}

vex::GameObject* RequireChild(vex::GameObject* root, const std::string& name) {
    vex::GameObject* child = Master::GetChildByName(root, name);
    if (!child) throw std::runtime_error("LevelCompleteDialog: no child \"" + name + "\"");
    return child;
}

}  // namespace

const vex::MessageTable& LevelCompleteDialog::Messages() const {
    // Extending the base table keeps the messages that DialogController handles itself; without it
    // they would be lost for this dialog.
    static const vex::MessageTable table =
        vex::MessageTable::Of<LevelCompleteDialog>(
            {
                {"NextButton_OnClick", &LevelCompleteDialog::NextButton_OnClick},
                {"ReplayButton_OnClick", &LevelCompleteDialog::ReplayButton_OnClick},
                {"MenuButton_OnClick", &LevelCompleteDialog::MenuButton_OnClick},
                {"ShareTwitterButton_OnClick", &LevelCompleteDialog::ShareTwitterButton_OnClick},
                {"ShareFacebookButton_OnClick", &LevelCompleteDialog::ShareFacebookButton_OnClick},
            })
            .Extend(DialogController::Messages());
    return table;
}

std::string LevelCompleteDialog::DumpInfo() const {
    return std::string(isVictory ? "victory" : "defeat") +
           " stars=" + std::to_string(numberOfStars) + " gems=" + std::to_string(gemRewardValue) +
           " starsPaid=" + std::to_string(starRewardValue) + (isButtonsReady ? " ready" : "");
}

// --- Creation and opening ---

void LevelCompleteDialog::AssignObjects() {
    // The dialog plays its show/hide sound itself, when the buttons come in.
    isAutoPlaySound = false;
    vex::GameObject* root = gameObject();
    completeStatus = RequireWidget<vex::UITexture>(root, "CompleteStatus");
    // Index 0 is the object "Star_1". The stars stay hidden until PopStar shows as many as were
    // earned.
    for (size_t i = 0; i < stars.size(); ++i) {
        stars[i] = RequireChild(root, "Star_" + std::to_string(i + 1));
        stars[i]->SetActive(false);
    }
    starRewardLabel = RequireWidget<vex::UILabel>(root, "StarRewardLabel");
    gemRewardLabel = RequireWidget<vex::UILabel>(root, "GemRewardLabel");
    allButtons = RequireChild(root, "AllButtons");
    buttonsGrid = RequireWidget<vex::UIGrid>(root, "Buttons");
    nextButton = RequireChild(root, "NextButton");
    shareButtons = RequireChild(root, "ShareButtons");
    starReward = RequireChild(root, "StarReward");
    gemReward = RequireChild(root, "GemReward");
}

const char* LevelCompleteDialog::PictureFor(bool victory) {
    if (victory)
        return PickByGroup(CurrentLanguageGroup(), Pictures::VictoryCN, Pictures::VictoryTW,
                           Pictures::Victory);
    return PickByGroup(CurrentLanguageGroup(), Pictures::DefeatCN, Pictures::DefeatTW,
                       Pictures::Defeat);
}

// Rewards and progress are stored here, before the first star is shown, so the staged display can
// be cut short without losing anything. The labels start as "--" and get their numbers in
// ShowRewards, or at once on a defeat.
void LevelCompleteDialog::OnOpen(const std::vector<std::string>& args,
                                 std::function<void()> onClose) {
    DialogController::OnOpen(args, std::move(onClose));
    if (TutorialController* tutorial = Master::Tutorial.Get()) tutorial->CheckAndFinishTutorial(-1);
    vex::Time::SetTimeScale(0);
    starRewardLabel->SetText("--");
    gemRewardLabel->SetText("--");
    vex::Transform& row = allButtons->transform;
    // Puts the row at its hidden height and keeps its x, so ShowButtons can slide it in with a
    // purely vertical move.
    row.SetLocalPosition({row.LocalPosition().x, kButtonsHiddenY, 0});
    allButtons->SetActive(false);

    LevelDataController* levels = Master::LevelData.Get();
    const MatchResult result = MatchResult::Now();
    // The result can only turn the flag off; a defeat already set before opening stays a defeat.
    if (!result.IsVictory()) isVictory = false;
    const int currentLevel = levels ? levels->currentLevel : 1;
    // Has to be read before SetLastLevel below raises the value. With lastLevel 3, winning level 4
    // is a first clear and winning level 3 is a repeat; read afterwards, a first clear would look
    // like a repeat.
    isLevelPassedBefore = levels && levels->lastLevel >= currentLevel;
    if (AudioController* audio = Master::Audio.Get()) audio->StopBackgroundMusic();

    // A defeat returns before the save group opens, so it pays nothing and stores no progress. Its
    // labels are filled here because OnShowComplete skips the reward step.
    if (!isVictory) {
        PlaySound("snd_defeat", 0.3f);
        numberOfStars = 0;
        completeStatus->SetTexture(PictureFor(false));
        starRewardLabel->SetText("0");
        gemRewardLabel->SetText("0");
        // The button goes before the grid is laid out again, so the remaining ones close the gap.
        // The handle is cleared as well, since its object is gone.
        if (vex::GameObject* next = nextButton.Get()) vex::UITools::Destroy(next);
        nextButton = nullptr;
        buttonsGrid->Reposition();
        // The grid lays the row out from its left end: half a cell keeps the shorter row centred.
        vex::Transform& grid = buttonsGrid->transform();
        // With a cellWidth of 200 the row moves 100 units to the right.
        grid.SetLocalPosition(grid.LocalPosition() +
                              vex::Vec3{buttonsGrid->cellWidth * 0.5f, 0, 0});
        shareButtons->SetActive(false);
        return;
    }
    // The count, both rewards, the last level and the level's stars: one commit, so a crash
    // leaves the victory stored whole or not at all (never its gems paid twice, never the level
    // passed without its stars).
    vex::SaveGroup victory;
    // The group lives until the end of OnOpen, so the writes below belong to it; a further value
    // that must be stored with the victory has to be written in this block.
    if (StatsController* stats = Master::Stats.Get())
        stats->SetTimesLevelComplete(Saturating::Add(stats->TimesLevelComplete(), 1));
    PlaySound("snd_victory_2", 0.8f);
    // Comes before the rewards, because both amounts depend on the number of stars.
    numberOfStars = result.Stars();
    completeStatus->SetTexture(PictureFor(true));
    // The gem reward reads the last level as it was before this victory: pay before raising it.
    gemRewardValue = RewardController::GetGemReward(currentLevel, numberOfStars);
    starRewardValue = RewardController::GetStarReward(currentLevel, numberOfStars);
    if (levels) levels->SetLastLevel(currentLevel);
    LevelDataController::SetStarAtLevel(currentLevel, numberOfStars);
}

// --- The staged display, all on unscaled time ---

void LevelCompleteDialog::OnShowComplete() {
    // A defeat has no stars or rewards to show, and going through the stages would only delay its
    // buttons.
    if (!isVictory) {
        ShowButtons();
        return;
    }
    vex::Handle<LevelCompleteDialog> self(this);
    ShowStars([self] {
        if (LevelCompleteDialog* d = self.Get()) d->ShowRewardsAfterDelay();
    });
}

void LevelCompleteDialog::ShowStars(std::function<void()> onDone) {
    if (numberOfStars <= 0) {
        // Without a star there is no last pop to call the follow-up, so it is called here;
        // otherwise the buttons would never come.
        if (onDone) onDone();
        return;
    }
    // Star i pops kFirstStarDelay + i × interval after the move-in; the follow-up runs right
    // after the last pop has started.
    StarSequence sequence{std::move(onDone), vex::Handle<LevelCompleteDialog>(this), kStarInterval};
    // All timers are set now with growing delays, not one after the other. Each holds its own copy
    // of the sequence, so the follow-up outlives this function.
    for (int i = 0; i < numberOfStars && i < int(stars.size()); ++i) {
        // With two stars, i = 1 is the last. The second test covers a count above the number of
        // star objects: the last object then carries the follow-up, which still runs once.
        const bool last = i == numberOfStars - 1 || i == int(stars.size()) - 1;
        Master::WaitAndDo(
            kFirstStarDelay + float(i) * sequence.interval,
            [sequence, i, last] {
                LevelCompleteDialog* d = sequence.dialog.Get();
                if (!d) return;
                d->PopStar(i);
                if (last && sequence.onDone) sequence.onDone();
            },
            this, true);
    }
}

void LevelCompleteDialog::PopStar(int index) {
    StarPop{index, vex::Handle<LevelCompleteDialog>(this)}.Pop();
}

void LevelCompleteDialog::StarPop::Pop() const {
    LevelCompleteDialog* d = dialog.Get();
    // The index is checked here for SettleStar too, which uses it without a test.
    if (!d || index < 0 || index >= int(d->stars.size())) return;
    vex::GameObject* star = d->stars[size_t(index)].Get();
    if (!star) return;
    star->SetActive(true);
    // The star grows from 0.1 to 1.4 in 0.1 s and then shrinks to 1 in 0.07 s, so the whole pop
    // takes about 0.17 s.
    star->transform.SetLocalScale({0.1f, 0.1f, 0.1f});
    // A copy for the callback: PopStar calls this on a temporary that is destroyed as soon as Pop
    // returns, so capturing `this` would leave a dangling pointer.
    StarPop settle = *this;
    vex::Tween::ScaleTo(star, {1.4f, 1.4f, 1.4f}, 0.1f)
        .SetEase(vex::Ease::OutQuad)
        .SetRealTime()
        .SetOnComplete([settle] { settle.SettleStar(); });
    if (EffectController* fx = Master::Effect.Get())
        fx->ShakeCamera(EffectController::ShakeDialog, 0.3f, 3, 1);
}

void LevelCompleteDialog::StarPop::SettleStar() const {
    LevelCompleteDialog* d = dialog.Get();
    if (!d) return;
    // Looked up again, because the star may have gone while it was growing.
    vex::GameObject* star = d->stars[size_t(index)].Get();
    if (!star) return;
    PlaySound("snd_showStar", 0.5f);
    vex::Tween::ScaleTo(star, {1, 1, 1}, 0.07f).SetRealTime();
}

// The last pop has only just started when this is called, so the delay also gives that star time
// to settle.
void LevelCompleteDialog::ShowRewardsAfterDelay() {
    After(this, kRewardDelay, &LevelCompleteDialog::ShowRewards);
}

void LevelCompleteDialog::ShowRewards() {
    PlaySound("snd_getReward", -1);
    if (EffectController* fx = Master::Effect.Get())
        fx->CreateEffect("Effect_Star", gameObject()->transform.LocalPosition(), 2);
    // These are the amounts OnOpen has already paid; this step only shows them.
    starRewardLabel->SetText(std::to_string(starRewardValue));
    gemRewardLabel->SetText(std::to_string(gemRewardValue));
    After(this, kRewardDelay, &LevelCompleteDialog::AfterRewards);
}

// Builds the chain from its end, since each step captures the next one by value: buttons, then
// rating, then skills. It runs the other way round: unit unlocks, skill unlocks, rating, buttons.
// Where a controller is missing its step is passed over, so the buttons still appear.
void LevelCompleteDialog::AfterRewards() {
    vex::Handle<LevelCompleteDialog> self(this);
    auto showButtons = [self] {
        if (LevelCompleteDialog* d = self.Get()) d->ShowButtons();
    };
    auto rating = [showButtons] {
        if (Master* hub = Master::instance.Get())
            hub->CheckShowRatingDialog(showButtons);
        else
            showButtons();
    };
    if (!isVictory) {
        showButtons();
        return;
    }
    // A repeated win unlocks nothing new, so it goes directly to the rating question.
    if (isLevelPassedBefore) {
        rating();
        return;
    }
    // A first clear announces what the new last level unlocks, then asks for a rating; each step
    // goes on when its dialog closes, or at once when it had nothing to show.
    auto skills = [rating] {
        if (SkillDataController* table = Master::SkillData.Get())
            table->CheckSkillUnlock(rating);
        else
            rating();
    };
    if (UnitDataController* table = Master::UnitData.Get())
        table->CheckUnitUnlock(skills);
    else
        skills();
}

void LevelCompleteDialog::ShowButtons() {
    PlayShowHideSound();
    if (AdControl* ads = AdControl::control.Get()) ads->ShowInterstitialAd();
    // Made active before the tween, since OnOpen switched the row off.
    allButtons->SetActive(true);
    vex::Handle<LevelCompleteDialog> self(this);
    // OutBack overshoots the target slightly before settling. Taps are accepted only from
    // OnButtonsShown on, when the row has come to rest.
    vex::Tween::MoveLocalY(allButtons.Get(), kButtonsShownY, 0.2f)
        .SetEase(vex::Ease::OutBack)
        .SetRealTime()
        .SetOnComplete([self] {
            if (LevelCompleteDialog* d = self.Get()) d->OnButtonsShown();
        });
}

void LevelCompleteDialog::OnButtonsShown() {
    isButtonsReady = true;
    StatsController* stats = Master::Stats.Get();
    TutorialController* tutorial = Master::Tutorial.Get();
    // The hint needs enough stars for an upgrade and an unfinished upgrade tutorial. It starts
    // ReturnToMenu, which MenuButton_OnClick marks as finished.
    if (stats && tutorial && stats->Star() >= kStarsForUpgradeHint &&
        !TutorialController::IsTutorialDone(TutorialController::TutorialID::UpgradeUnit))
        tutorial->CheckAndStartTutorial(TutorialController::TutorialID::ReturnToMenu);
}

// --- Buttons ---

bool LevelCompleteDialog::TakeButtonTap() {
    if (!isButtonsReady) return false;
    // Every road out closes the dialog and loads a scene: one tap is all the buttons take.
    isButtonsReady = false;
    Master::PlaySoundButtonClick();
    return true;
}

void LevelCompleteDialog::NextButton_OnClick() {
    if (!TakeButtonTap()) return;
    // The callback captures nothing and asks the hub for the match driver when it runs, so it does
    // not depend on the dialog still existing. Without a driver no scene change is requested.
    Close([] {
        if (GameplayController* match = Master::Gameplay.Get()) match->GoToNextLevel();
    });
}

void LevelCompleteDialog::ReplayButton_OnClick() {
    if (!TakeButtonTap()) return;
    Close([] {
        if (GameplayController* match = Master::Gameplay.Get()) match->ReplayGame();
    });
}

void LevelCompleteDialog::MenuButton_OnClick() {
    if (!TakeButtonTap()) return;
    if (TutorialController* tutorial = Master::Tutorial.Get())
        tutorial->CheckAndFinishTutorial(TutorialController::TutorialID::ReturnToMenu);
    Close([] {
        if (GameplayController* match = Master::Gameplay.Get()) match->GoToMenu();
    });
}

void LevelCompleteDialog::ShareTwitterButton_OnClick() {
    // Reads the flag without clearing it, unlike TakeButtonTap: sharing leaves the dialog open, so
    // the other buttons must keep working afterwards.
    if (!isButtonsReady) return;
    Master::PlaySoundButtonClick();
    if (SocialController* social = Master::Social.Get()) social->ShareTwitter(true);
}

void LevelCompleteDialog::ShareFacebookButton_OnClick() {
    if (!isButtonsReady) return;
    Master::PlaySoundButtonClick();
}
