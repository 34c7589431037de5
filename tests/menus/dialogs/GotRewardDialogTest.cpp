/*
 * Checks which one-shot sounds the reward dialog plays when a completed quest is claimed and when
 * the dialog is closed again.
 */
#include "engine/audio/AudioModule.h"
#include "menus/QuestPanelFixture.h"

namespace vex::test {
namespace {

TEST_F(QuestPanel, TheRewardDialogPlaysItsOwnSoundInsteadOfTheShowSound) {
    OpenQuests(30);
    AudioSystem& audio = AudioModule::System();
    audio.RecordEvents(true);
    // Loading the menu may already have made sounds, so recording starts from an empty list here.
    audio.ClearEvents();
    auto played = [&audio] {
        std::vector<std::string> clips;
        for (const auto& e : audio.Events())
            if (e.kind == AudioEventKind::PlayOneShot) clips.push_back(e.clip);
        return clips;
    };
    Kills()->OnTouchIn();
    Seconds(0.6);
    EXPECT_EQ(played(), std::vector<std::string>{"Audios/Sounds/snd_getReward"});
    UIController::DialogStack::openDialogs.back()->GetComponent<DialogController>()->Close();
    Seconds(0.6);
    // The list accumulates: the reward clip from opening, then the show/hide clip from closing.
    EXPECT_EQ(played(), (std::vector<std::string>{"Audios/Sounds/snd_getReward",
                                                  "Audios/Sounds/snd_showHideDialog"}));
    EXPECT_TRUE(OpenDialogs().empty());
    audio.RecordEvents(false);
}

}  // namespace
}  // namespace vex::test
