/*
 * Ties the result dialog's button messages to its methods, on top of those DialogController
 * answers, and picks the picture for victory or defeat. Opening is passed on to
 * DialogController::OnOpen.
 */
#include "battle/LevelCompleteDialog.h"

const vex::MessageTable& LevelCompleteDialog::Messages() const {
    // Built on the first call and then shared by all instances, which works because the entries
    // are member pointers bound to no single dialog. Being static, it outlives the call that
    // returns a reference to it. Extend adds the base dialog's messages, which this override would
    // otherwise leave out. The names are plain strings, so the compiler does not notice one that
    // no longer matches its sender.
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
    return {};
}
void LevelCompleteDialog::AssignObjects() {}
void LevelCompleteDialog::OnShowComplete() {}
void LevelCompleteDialog::OnOpen(const std::vector<std::string>& args,
                                 std::function<void()> onClose) {
    // The callback is moved into the base call, so code added after this line cannot rely on
    // onClose.
    DialogController::OnOpen(args, std::move(onClose));
}
int LevelCompleteDialog::StarsFor(int, int) {
    return 1;
}
const char* LevelCompleteDialog::PictureFor(bool victory) {
    return victory ? Pictures::Victory : Pictures::Defeat;
}
void LevelCompleteDialog::ShowStars(std::function<void()>) {}
void LevelCompleteDialog::PopStar(int) {}
void LevelCompleteDialog::ShowRewardsAfterDelay() {}
void LevelCompleteDialog::ShowRewards() {}
void LevelCompleteDialog::AfterRewards() {}
void LevelCompleteDialog::ShowButtons() {}
void LevelCompleteDialog::OnButtonsShown() {}
void LevelCompleteDialog::NextButton_OnClick() {}
void LevelCompleteDialog::ReplayButton_OnClick() {}
void LevelCompleteDialog::MenuButton_OnClick() {}
void LevelCompleteDialog::ShareTwitterButton_OnClick() {}
void LevelCompleteDialog::ShareFacebookButton_OnClick() {}
bool LevelCompleteDialog::TakeButtonTap() {
    return false;
}
void LevelCompleteDialog::StarPop::Pop() const {}
void LevelCompleteDialog::StarPop::SettleStar() const {}
