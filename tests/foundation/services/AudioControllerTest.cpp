/*
 * Drives the audio controller against the engine's audio system and judges it by the events that
 * system records and by its music state. The tests cover the stored on/off switches, when music
 * restarts, muting as opposed to stopping, and the default volume.
 */
#include "engine/audio/AudioModule.h"
#include "engine/EngineFixture.h"
#include "foundation/services/AudioController.h"
#include "foundation/hub/Master.h"

namespace vex::test {
namespace {

class Sound : public EngineTest {
protected:
    // The module must be installed before a controller is made. The audio member refers to the
    // system inside the module and does not own it.
    Sound() : audio(AudioModule::Install(engine).system) {
        audio.RecordEvents(true);
        Master::Audio.Reset();
    }
    ~Sound() override { Master::Audio.Reset(); }
    AudioController* Make() {
        return world().CreateObject("Audio")->AddComponent<AudioController>();
    }
    // Events pile up over a whole test, so the counts are totals since its start.
    size_t Count(AudioEventKind kind) const {
        size_t n = 0;
        for (const auto& e : audio.Events()) n += e.kind == kind;
        return n;
    }
    AudioSystem& audio;
};

TEST_F(Sound, SwitchesReadOnOnlyWhenStoredAsOne) {
    struct Case {
        std::optional<int> stored;
        bool on;
    } cases[] = {{std::nullopt, true}, {1, true}, {0, false}, {2, false}};
    // A missing value means on, but any stored value other than 1 means off, as the 2 shows.
    for (const Case& c : cases) {
        engine.prefs.DeleteAll();
        if (c.stored) engine.prefs.SetInt("isSoundOn", *c.stored);
        // The controller of the previous pass still exists, so the slot is freed for the new one.
        Master::Audio.Reset();
        AudioController* a = Make();
        EXPECT_EQ(a->isSoundOn, c.on);
        EXPECT_TRUE(a->isBackgroundMusicOn);
    }
}

TEST_F(Sound, UnforcedMusicOfThePlayingTrackChangesNothing) {
    AudioController* a = Make();
    a->PlayBackgroundMusic("bg_menu", 1, false);
    // The call is ignored as a whole: the track does not restart, and the volume stays at 1
    // instead of falling to 0.2.
    a->PlayBackgroundMusic("bg_menu", 0.2f, false);
    EXPECT_EQ(Count(AudioEventKind::PlayMusic), 1u);
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 1);
    a->PlayBackgroundMusic("bg_menu", -1, true);  // forced: from the beginning
    EXPECT_EQ(Count(AudioEventKind::PlayMusic), 2u);
    a->StopBackgroundMusic();
    a->PlayBackgroundMusic("bg_menu", 1, false);  // no longer playing: starts again
    EXPECT_EQ(Count(AudioEventKind::PlayMusic), 3u);
}

TEST_F(Sound, TurningMusicOffAndOnMutesWithoutRestarting) {
    AudioController* a = Make();
    a->PlayBackgroundMusic("bg_menu", 1, false);
    // Turning music off mutes it while the track plays on, so turning it back on needs no second
    // PlayMusic event.
    a->TurnOffBackgroundMusic();
    Frames(1);
    EXPECT_TRUE(audio.IsMusicMuted());
    EXPECT_TRUE(audio.IsMusicPlaying());
    // The default of -1 tells a stored 0 from a key that was not written.
    EXPECT_EQ(engine.prefs.GetInt("isBackgroundMusicOn", -1), 0);
    a->ToggleBackgroundMusic();
    Frames(1);
    EXPECT_FALSE(audio.IsMusicMuted());
    EXPECT_EQ(Count(AudioEventKind::PlayMusic), 1u);
}

TEST_F(Sound, MinusOneMeansTheDefaultVolumeAndZeroIsZero) {
    AudioController* a = Make();
    a->volumne = 0.7f;
    a->PlaySound("snd_click", -1);
    // A volume of zero still plays the sound and records an event; it is neither skipped nor
    // replaced by the default of 0.7.
    a->PlaySound("snd_click", 0);
    a->PlaySound("no_such_sound", 1);  // ignored
    // Stops the test if an event is missing, since the next lines index into the list.
    ASSERT_EQ(Count(AudioEventKind::PlayOneShot), 2u);
    EXPECT_FLOAT_EQ(audio.Events()[0].volume, 0.7f);
    EXPECT_FLOAT_EQ(audio.Events()[1].volume, 0);
}

}  // namespace
}  // namespace vex::test
