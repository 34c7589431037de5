#include "engine/EngineFixture.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"

namespace vex::test {
namespace {

// An object's own sound on the silent mixer: it plays for the clip's length in simulated
// time, stops when told or when its object goes, and its mute is recorded.
TEST(ObjectSound, PlaysForItsClipAndStopsWithItsObject) {
    Engine engine(std::make_unique<HeadlessBackend>(0.05));
    engine.prefs.Open(":memory:");
    AudioSystem& audio = AudioModule::Install(engine).system;
    audio.RecordEvents(true);
    GameObject* o = engine.world.CreateObject("Siren");
    auto* source = o->AddComponent<AudioSource>();
    source->SetClip("Audios/Sounds/snd_click");
    AudioClip clip = audio.Load("Audios/Sounds/snd_click");
    ASSERT_TRUE(clip);
    ASSERT_GT(clip.Seconds(), 0);

    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    int frames = int(clip.Seconds() / 0.05) + 2;
    for (int i = 0; i < frames; ++i) engine.Frame();
    EXPECT_FALSE(source->IsPlaying());

    source->loop = true;
    source->SetMute(true);
    source->Play();
    ASSERT_FALSE(audio.Events().empty());
    EXPECT_TRUE(audio.Events().back().muted);
    for (int i = 0; i < frames; ++i) engine.Frame();
    EXPECT_TRUE(source->IsPlaying());  // a loop goes on, muted or not
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    size_t before = audio.Events().size();
    engine.world.Destroy(o);
    engine.Frame();
    ASSERT_GT(audio.Events().size(), before);
    EXPECT_EQ(audio.Events().back().kind, AudioEventKind::Stop);
}

}  // namespace
}  // namespace vex::test
