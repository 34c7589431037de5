/*
 * Tests the audio system against sound files built byte by byte. The first part reads clip lengths
 * from headers and checks the message for each fault. The second runs the same expectations in
 * Silent and Device mode through a shared fixture, which maps resource paths to the generated
 * files and records plays and stops. The last part covers what belongs to one mode: clips running
 * out in simulated time, or mixer channels, streaming and decoded samples. In Silent mode time
 * moves by calls to Update, so tests pass it explicit times.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>

#include "engine/core/Log.h"

namespace vex {
namespace {

namespace fs = std::filesystem;

// --- byte builders for clip files ---

std::string Le(std::uint64_t value, int bytes) {
    // Lowest byte first: Le(1000, 4) yields E8 03 00 00.
    std::string out;
    for (int i = 0; i < bytes; ++i) out += char((value >> (8 * i)) & 0xFF);
    return out;
}

// The size field is a separate argument so that a case can state a length the body does not have.
// An odd body gets a padding byte that the size does not count: "abc" is written as size 3
// followed by four bytes.
std::string Chunk(const std::string& id, const std::string& body, std::uint32_t size) {
    std::string out = id + Le(size, 4) + body;
    if (body.size() % 2) out += '\0';
    return out;
}
// The usual form, where the stated size is the true one.
std::string Chunk(const std::string& id, const std::string& body) {
    return Chunk(id, body, std::uint32_t(body.size()));
}

// size cuts the body short to make a faulty chunk; 16 keeps it whole. A block is one sample for
// all channels, so 16-bit stereo gives 4 bytes. With 4 bits and one channel the division gives 0,
// and that case takes its length from a fact chunk.
std::string Fmt(int format, int channels, int rate, int bits, int size = 16) {
    const int block = channels * bits / 8;
    std::string body = Le(format, 2) + Le(channels, 2) + Le(rate, 4) + Le(rate * block, 4) +
                       Le(block, 2) + Le(bits, 2);
    return Chunk("fmt ", body.substr(0, std::size_t(size)));
}

// The size field covers the word WAVE as well as the chunks, hence the added 4. The first chunk
// starts at byte 12, which the expected error positions build on.
std::string Riff(const std::string& chunks) {
    return "RIFF" + Le(4 + chunks.size(), 4) + "WAVE" + chunks;
}

// 16-bit PCM, mono unless told otherwise: a quiet square wave, so Device mode has samples.
std::string Wave(int rate, int frames, int channels = 1) {
    // The level flips between 1024 and -1024 every 20 samples. Frames are multiplied by channels
    // because the samples are interleaved, so 4000 frames at 8000 Hz last 0.5 s in mono and in
    // stereo.
    std::string samples;
    for (int i = 0; i < frames * channels; ++i) samples += Le((i / 20) % 2 ? 0x0400 : 0xFC00, 2);
    return Riff(Fmt(1, channels, rate, 16) + Chunk("data", samples));
}

// The packet is written as one segment with its length in a single byte, so it must stay below 255
// bytes. The page number and checksum are left at 0, so these pages suit a header reader but not a
// strict decoder.
std::string OggPage(std::uint64_t granule, const std::string& packet) {
    return "OggS" + std::string(1, '\0') + std::string(1, '\2') + Le(granule, 8) + Le(0x5EED, 4) +
           Le(0, 4) + Le(0, 4) + std::string(1, '\1') + std::string(1, char(packet.size())) +
           packet;
}

// The position on the last page is the total number of samples, so 88200 at 44100 Hz is 2 s. The
// second packet is filler, as the length does not depend on it.
std::string Vorbis(int rate, std::uint64_t samples) {
    const std::string id =
        "\1vorbis" + Le(0, 4) + "\2" + Le(rate, 4) + std::string(12, '\0') + "\xB8\1";
    return OggPage(0, id) + OggPage(samples, std::string(40, 'x'));
}

// Opus positions count at 48 kHz whatever input rate the header names, and the samples to skip at
// the start are taken off: (72312 - 312) / 48000 = 1.5 s. The 44100 written here must not
// influence the result.
std::string Opus(int preSkip, std::uint64_t granule) {
    const std::string head = "OpusHead\1\2" + Le(preSkip, 2) + Le(44100, 4) + Le(0, 2) + "\0";
    return OggPage(0, head) + OggPage(granule, std::string(40, 'x'));
}

// A folder that exists as long as the object; its files go with it.
class TempDir {
public:
    TempDir() {
        // The process id keeps test processes running side by side apart, and the counter does the
        // same for folders within one process.
        static int counter = 0;
        path = fs::temp_directory_path() /
               ("vex-audio-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
        fs::create_directories(path);
    }
    ~TempDir() {
        // Taking the error code keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    // Replaces a file of the same name and returns its full path. No subfolders are created, so
    // the name must be a plain file name.
    std::string Write(const std::string& name, const std::string& bytes) const {
        const fs::path file = path / name;
        std::ofstream(file, std::ios::binary) << bytes;
        return file.string();
    }
    fs::path path;
};

// --- clip lengths read from headers ---

struct LengthCase {
    // One file image with either the length it must give or a fragment of the error it must cause.
    const char* name;
    std::string bytes;
    double seconds;  // expected when ERROR is empty
    const char* error;
};

TEST(AudioClipLength, ReadsHeadersOrNamesTheFault) {
    // 400 bytes are 200 samples of 16 bits, or 0.025 s at 8000 Hz. Read as 32-bit floats they are
    // 100 samples, or 0.1 s at 1000 Hz.
    const std::string pcm(400, '\0');
    // A data size of 0xFFFFFFFF stands for a length unknown when writing began, so the bytes
    // really there are counted. The compressed case divides the 12000 samples of its fact chunk by
    // 8000. In the errors, byte 12 is the first chunk, byte 24 the rate field inside it, and byte
    // 36 the chunk after a 24-byte fmt chunk.
    const LengthCase cases[] = {
        {"mono", Wave(8000, 4000), 0.5, ""},
        {"stereo", Wave(22050, 22050, 2), 1.0, ""},
        {"odd chunk padded", Riff(Chunk("LIST", "abc") + Fmt(1, 1, 8000, 16) + Chunk("data", pcm)),
         0.025, ""},
        {"streamed data size", Riff(Fmt(1, 1, 8000, 16) + Chunk("data", pcm, 0xFFFFFFFF)), 0.025,
         ""},
        {"float", Riff(Fmt(3, 1, 1000, 32) + Chunk("data", pcm)), 0.1, ""},
        {"compressed with fact",
         Riff(Fmt(2, 1, 8000, 4) + Chunk("fact", Le(12000, 4)) + Chunk("data", pcm)), 1.5, ""},
        {"vorbis", Vorbis(44100, 88200), 2.0, ""},
        {"opus", Opus(312, 72312), 1.5, ""},
        {"text", "hello, not a sound", 0, "byte 0: neither a RIFF/WAVE nor an Ogg file"},
        {"data first", Riff(Chunk("data", pcm) + Fmt(1, 1, 8000, 16)), 0,
         "byte 12: data chunk comes before any fmt chunk"},
        {"short fmt", Riff(Fmt(1, 1, 8000, 16, 14) + Chunk("data", pcm)), 0,
         "byte 12: fmt chunk of 14 bytes is too short"},
        {"rate 0", Riff(Fmt(1, 1, 0, 16) + Chunk("data", pcm)), 0, "byte 24: sample rate is 0"},
        {"no data", Riff(Fmt(1, 1, 8000, 16)), 0, "no data chunk"},
        {"truncated chunk", Riff(Fmt(1, 1, 8000, 16) + "LIST" + Le(1000, 4) + "ab"), 0,
         "byte 36: chunk 'LIST' of 1000 bytes runs past the end of the file"},
        {"ogg of another codec", OggPage(0, std::string("\x7F") + "FLAC....") + OggPage(9, "x"), 0,
         "neither Vorbis nor Opus"},
    };
    TempDir dir;
    for (const LengthCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case overwrites the same file, so ReadSeconds has to read it afresh on each call.
        const std::string file = dir.Write("clip.bin", c.bytes);
        std::string error;
        const std::optional<double> seconds = AudioClip::ReadSeconds(file, error);
        if (std::string(c.error).empty()) {
            ASSERT_TRUE(seconds) << error;
            EXPECT_DOUBLE_EQ(*seconds, c.seconds);
        } else {
            EXPECT_FALSE(seconds);
            // The message must name the file as well as the fault.
            EXPECT_NE(error.find(file), std::string::npos) << error;
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
    std::string error;
    EXPECT_FALSE(AudioClip::ReadSeconds((dir.path / "absent.wav").string(), error));
    EXPECT_NE(error.find("absent.wav: cannot be opened"), std::string::npos) << error;
}

// --- the system, in both modes ---

constexpr const char* kShort = "Audios/Sounds/short";  // 0.5 s
constexpr const char* kLong = "Audios/Sounds/long";    // 5 s: outlasts any test in Device mode
constexpr const char* kTheme = "Audios/Musics/theme";  // 5 s

// The parameter is the mode asked for, so a TEST_P on this fixture runs once in each.
class AudioSystemTest : public ::testing::TestWithParam<AudioMode> {
protected:
    // The keys are resource paths as the game code would pass them, and the values are real files.
    // The broken entry resolves to a file but cannot be read as a sound, unlike a path that is not
    // in the map.
    void SetUp() override {
        Log::ClearHistory();
        files["Audios/Sounds/short"] = dir.Write("short.wav", Wave(8000, 4000));
        files["Audios/Sounds/long"] = dir.Write("long.wav", Wave(8000, 40000));
        files["Audios/Musics/theme"] = dir.Write("theme.wav", Wave(8000, 40000, 2));
        files["Audios/Sounds/broken"] = dir.Write("broken.wav", "RIFF....WAVEjunk");
        audio.RecordEvents(true);
        const AudioMode mode = audio.Init(GetParam(), Resolver());
        // Init returns the mode it really got. Where Device falls back to Silent the test is
        // skipped, since running it would just repeat the Silent one.
        if (mode != GetParam()) GTEST_SKIP() << "no dummy SDL audio driver here";
    }

    // The function holds a pointer to the fixture, so files added during a test are found as well.
    // It counts its calls, which lets a test prove that a second load came from the cache.
    AudioResolver Resolver() {
        return [this](std::string_view path) -> std::optional<std::string> {
            ++resolves;
            auto it = files.find(std::string(path));
            if (it == files.end()) return std::nullopt;
            return it->second;
        };
    }

    // Counts over the whole log history, which SetUp has cleared, so the figure covers this test
    // alone.
    static int LogLinesWith(const std::string& text) {
        const auto& lines = Log::History();
        return int(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }

    TempDir dir;
    std::map<std::string, std::string> files;
    int resolves = 0;
    // Declared last and so destroyed first, while the map its resolver uses and the folder with
    // its files still exist.
    AudioSystem audio;
};

INSTANTIATE_TEST_SUITE_P(Audio, AudioSystemTest,
                         ::testing::Values(AudioMode::Silent, AudioMode::Device),
                         [](const auto& info) {
                             return info.param == AudioMode::Silent ? "Silent" : "Device";
                         });

using Kind = AudioEventKind;

// PlayMusic loops unless told otherwise, which is why its event has the loop flag set. A stop is
// recorded with volume 0 but keeps the clip and loop flag of what it ended. StopOneShots names no
// clip because it ends a whole group.
TEST_P(AudioSystemTest, RecordsEveryPlayAndStop) {
    const AudioClip shortClip = audio.Load(kShort);
    const AudioClip theme = audio.Load(kTheme);
    const AudioSourceId source = audio.CreateSource();

    audio.PlayMusic(theme, 0.7f);
    audio.PlayOneShot(shortClip, 0.3f);
    audio.Play(source, shortClip, 0.5f, true);
    audio.Stop(source);
    audio.StopOneShots();
    audio.StopMusic();

    const std::vector<AudioEvent> expected = {
        {Kind::PlayMusic, kTheme, 0.7f, true, false, 0},
        {Kind::PlayOneShot, kShort, 0.3f, false, false, 0},
        {Kind::Play, kShort, 0.5f, true, false, source},
        {Kind::Stop, kShort, 0, true, false, source},
        {Kind::StopOneShots, "", 0, false, false, 0},
        {Kind::StopMusic, kTheme, 0, true, false, 0},
    };
    EXPECT_EQ(audio.Events(), expected);
    EXPECT_FALSE(audio.IsMusicPlaying());
    EXPECT_EQ(audio.MusicClip(), kTheme);  // a stop keeps the clip assigned
    EXPECT_FALSE(audio.IsPlaying(source));

    audio.ClearEvents();
    EXPECT_TRUE(audio.Events().empty());
}

TEST_P(AudioSystemTest, RecordsNothingUnlessAskedAndKeepsTheSettingAcrossInit) {
    // RecordEvents is not called on this one, so a long run of plays must leave its list empty.
    AudioSystem quiet;  // as the game has it
    quiet.Init(AudioMode::Silent, Resolver());
    AudioClip clip = quiet.Load(kShort);
    for (int i = 0; i < 100; ++i) quiet.PlayOneShot(clip, 1);
    quiet.StopOneShots();
    EXPECT_TRUE(quiet.Events().empty());

    // Recording was switched on in SetUp, before the first Init, and must still be on after this
    // second one.
    audio.Init(GetParam(), Resolver());
    audio.PlayOneShot(audio.Load(kShort), 1);
    EXPECT_EQ(audio.Events().size(), 1u);
}

TEST_P(AudioSystemTest, MutedMusicGoesOnPlaying) {
    // The mute is set before the play, so the event carries it. The play must start all the same.
    audio.SetMusicMute(true);
    audio.PlayMusic(audio.Load(kTheme), 1.0f);
    EXPECT_TRUE(audio.IsMusicPlaying());
    EXPECT_TRUE(audio.Events().back().muted);

    audio.SetMusicMute(false);
    EXPECT_TRUE(audio.IsMusicPlaying());
    EXPECT_FALSE(audio.IsMusicMuted());
    audio.SetMusicMute(true);
    audio.Update(1.0);
    EXPECT_TRUE(audio.IsMusicPlaying());
    EXPECT_EQ(audio.MusicClip(), kTheme);
    // Muting and unmuting are not plays: only the one play was recorded.
    EXPECT_EQ(audio.Events().size(), 1u);
}

TEST_P(AudioSystemTest, MutedOneShotIsRecordedAndRunsSilently) {
    // The 5 s clip is needed because Device mode runs in real time: a short one might end before
    // the counts are read.
    const AudioClip clip = audio.Load(kLong);
    audio.SetSoundMute(true);
    audio.PlayOneShot(clip, 1.0f);
    audio.PlayOneShot(clip, 1.0f);
    EXPECT_TRUE(audio.IsSoundMuted());
    ASSERT_EQ(audio.Events().size(), 2u);
    EXPECT_TRUE(audio.Events()[0].muted);
    EXPECT_EQ(audio.OneShotsPlaying(), 2);  // overlapping, neither cut by the other

    audio.SetSoundMute(false);
    audio.PlayOneShot(clip, 1.0f);
    EXPECT_FALSE(audio.Events().back().muted);
    EXPECT_EQ(audio.OneShotsPlaying(), 3);
    audio.StopOneShots();
    EXPECT_EQ(audio.OneShotsPlaying(), 0);
}

TEST_P(AudioSystemTest, SourceMuteAndVolumeBelongToTheSource) {
    const AudioSourceId a = audio.CreateSource();
    const AudioSourceId b = audio.CreateSource();
    // 0 is what CreateSource returns when the system is not running, so a real id must differ from
    // it.
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    audio.SetMute(a, true);
    audio.Play(a, audio.Load(kLong), 0.4f, false);
    audio.Play(b, audio.Load(kLong), 0.6f, false);
    EXPECT_TRUE(audio.IsPlaying(a));
    EXPECT_TRUE(audio.IsPlaying(b));
    EXPECT_TRUE(audio.Events()[0].muted);
    EXPECT_FALSE(audio.Events()[1].muted);
    EXPECT_TRUE(audio.IsMuted(a));
    EXPECT_FALSE(audio.IsMuted(b));
    EXPECT_FLOAT_EQ(audio.Volume(a), 0.4f);
}

// NaN gets a case of its own because comparisons with it are false, so a simple clamp could let it
// through. It must end up as 0.
TEST_P(AudioSystemTest, VolumesAreClampedToZeroToOne) {
    const struct {
        float given, kept;
    } cases[] = {{-1.0f, 0.0f}, {0.0f, 0.0f}, {0.25f, 0.25f},
                 {1.0f, 1.0f},  {1.5f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    const AudioClip clip = audio.Load(kLong);
    const AudioSourceId source = audio.CreateSource();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        audio.ClearEvents();
        audio.PlayMusic(clip, c.given);
        audio.PlayOneShot(clip, c.given);
        audio.Play(source, clip, c.given, false);
        ASSERT_EQ(audio.Events().size(), 3u);
        // The events hold the clamped volume, not the one passed in.
        for (const AudioEvent& event : audio.Events()) EXPECT_EQ(event.volume, c.kept);
        EXPECT_EQ(audio.MusicVolume(), c.kept);
        // The setters are a second way in and must clamp as the plays do.
        audio.SetMusicVolume(c.given);
        audio.SetVolume(source, c.given);
        EXPECT_EQ(audio.MusicVolume(), c.kept);
        EXPECT_EQ(audio.Volume(source), c.kept);
    }
}

// A path that does not resolve and a file that cannot be read must end the same way: an empty clip
// and one log line. Playing it neither records an event nor disturbs the music already running.
TEST_P(AudioSystemTest, MissingClipIsNoneAndPlayingItIsHarmless) {
    const AudioClip theme = audio.Load(kTheme);
    const AudioSourceId source = audio.CreateSource();
    audio.PlayMusic(theme, 1.0f);
    audio.ClearEvents();

    for (const char* path : {"Audios/Sounds/nothing", "Audios/Sounds/broken"}) {
        SCOPED_TRACE(path);
        const AudioClip none = audio.Load(path);
        EXPECT_FALSE(none);
        EXPECT_EQ(none, AudioClip{});
        EXPECT_EQ(none.Path(), "");
        EXPECT_FALSE(audio.Load(path));  // cached as missing: no second warning
        EXPECT_EQ(LogLinesWith(path), 1);

        audio.PlayMusic(none, 1.0f);
        audio.PlayOneShot(none, 1.0f);
        audio.Play(source, none, 1.0f, true);
        EXPECT_TRUE(audio.Events().empty());
        EXPECT_TRUE(audio.IsMusicPlaying());
        EXPECT_EQ(audio.MusicClip(), kTheme);
        EXPECT_FALSE(audio.IsPlaying(source));
    }
    EXPECT_EQ(LogLinesWith(files["Audios/Sounds/broken"]), 1);  // the file is named

    // An id that was never handed out is ignored the same way.
    audio.Play(9999, theme, 1.0f, false);
    audio.Stop(9999);
    audio.SetMute(9999, true);
    EXPECT_FALSE(audio.IsPlaying(9999));
    EXPECT_TRUE(audio.Events().empty());
}

// Two loads give equal clips and ask the resolver once. The length is known straight after
// loading, before a play.
TEST_P(AudioSystemTest, ClipsAreCachedByPathWithTheirLength) {
    const AudioClip first = audio.Load(kShort);
    const AudioClip again = audio.Load(kShort);
    ASSERT_TRUE(first);
    EXPECT_EQ(first, again);
    EXPECT_EQ(resolves, 1);
    EXPECT_EQ(first.Path(), kShort);
    EXPECT_DOUBLE_EQ(first.Seconds(), 0.5);
    EXPECT_DOUBLE_EQ(audio.Load(kTheme).Seconds(), 5.0);
}

TEST_P(AudioSystemTest, DestroyingASourceStopsIt) {
    const AudioSourceId playing = audio.CreateSource();
    const AudioSourceId idle = audio.CreateSource();
    audio.Play(playing, audio.Load(kLong), 1.0f, true);
    audio.ClearEvents();

    audio.DestroySource(playing);
    audio.DestroySource(idle);
    // Destroying the same id twice must change nothing. Of the three calls just the first records
    // a stop, since the other source was idle.
    audio.DestroySource(playing);
    EXPECT_FALSE(audio.HasSource(playing));
    EXPECT_FALSE(audio.IsPlaying(playing));
    const std::vector<AudioEvent> expected = {{Kind::Stop, kLong, 0, true, false, playing}};
    EXPECT_EQ(audio.Events(), expected);
    EXPECT_NE(audio.CreateSource(), playing);  // ids are not reused
}

TEST_P(AudioSystemTest, ShutdownStopsEverythingAndOldClipsNoLongerPlay) {
    const AudioClip theme = audio.Load(kTheme);
    audio.PlayMusic(theme, 1.0f);
    audio.Shutdown();
    // A second shutdown must do no harm. Neither call records a stop, so the list still holds the
    // one play.
    audio.Shutdown();
    EXPECT_FALSE(audio.IsRunning());
    EXPECT_FALSE(audio.IsMusicPlaying());
    EXPECT_EQ(audio.Events().size(), 1u);  // still readable
    EXPECT_FALSE(audio.Load(kTheme));
    // While the system is down, creating a source yields 0 and a play is ignored.
    EXPECT_EQ(audio.CreateSource(), 0u);
    audio.PlayMusic(theme, 1.0f);
    EXPECT_EQ(audio.Events().size(), 1u);

    audio.Init(GetParam(), Resolver());
    EXPECT_TRUE(audio.Events().empty());
    // Init has emptied the events. The old clip keeps its path but belongs to the ended session,
    // so it is refused until loaded again.
    audio.PlayMusic(theme, 1.0f);  // loaded by the earlier session
    EXPECT_FALSE(audio.IsMusicPlaying());
    EXPECT_TRUE(audio.Events().empty());
    EXPECT_EQ(theme.Path(), kTheme);
    audio.PlayMusic(audio.Load(kTheme), 1.0f);
    EXPECT_TRUE(audio.IsMusicPlaying());
}

// --- Silent mode: lengths run out in simulated time ---

class AudioSilentTest : public AudioSystemTest {};
// A subclass with its own instantiation, so its tests run in Silent mode alone.
INSTANTIATE_TEST_SUITE_P(Audio, AudioSilentTest, ::testing::Values(AudioMode::Silent),
                         [](const auto&) { return "Silent"; });

constexpr double kStep = 1.0 / 60.0;

// Frame I of a run on the fixed step.
double Frame(int i) {
    // Dividing the frame number avoids the error that adding up 1/60 would collect, so frame 90 is
    // exactly 1.5.
    return i / 60.0;
}

TEST_P(AudioSilentTest, ClipsEndAfterTheirLengthOnTheFixedStep) {
    const AudioClip clip = audio.Load(kShort);  // 0.5 s = 30 frames
    const AudioSourceId source = audio.CreateSource();
    const AudioSourceId mutedSource = audio.CreateSource();
    const AudioSourceId looping = audio.CreateSource();
    audio.SetMute(mutedSource, true);

    // Starting at 1 s and not at 0 shows that the end is measured from the play: 1.0 + 0.5 = 1.5
    // s, or frame 90.
    audio.Update(Frame(60));  // everything starts one second in
    audio.Play(source, clip, 1.0f, false);
    audio.Play(mutedSource, clip, 1.0f, false);
    audio.Play(looping, clip, 1.0f, true);
    audio.PlayMusic(clip, 1.0f, false);
    audio.PlayOneShot(clip, 1.0f);

    // Stops at frame 89, the last one at which the clips still sound.
    for (int i = 61; i < 90; ++i) audio.Update(Frame(i));
    EXPECT_TRUE(audio.IsPlaying(source));
    EXPECT_TRUE(audio.IsPlaying(mutedSource));
    EXPECT_TRUE(audio.IsMusicPlaying());
    EXPECT_EQ(audio.OneShotsPlaying(), 1);

    // Reaching the end time exactly is enough to end a clip.
    audio.Update(Frame(90));
    EXPECT_FALSE(audio.IsPlaying(source));
    EXPECT_FALSE(audio.IsPlaying(mutedSource));  // a mute neither stops nor stretches a clip
    EXPECT_FALSE(audio.IsMusicPlaying());
    EXPECT_EQ(audio.OneShotsPlaying(), 0);
    EXPECT_TRUE(audio.IsPlaying(looping));

    // One jump to 100 s, far past the clip's length, must not end the loop.
    audio.Update(Frame(6000));
    EXPECT_TRUE(audio.IsPlaying(looping));
}

// The first play would end at frame 30. The second starts at frame 20 and moves the end to 20 + 30
// = 50, so frame 49 is checked as still playing.
TEST_P(AudioSilentTest, PlayingAgainRestartsTheClock) {
    const AudioClip clip = audio.Load(kShort);
    const AudioSourceId source = audio.CreateSource();
    audio.Update(0);
    audio.Play(source, clip, 1.0f, false);
    audio.Update(Frame(20));
    audio.Play(source, clip, 1.0f, false);  // restarts: now ends at frame 50
    audio.Update(Frame(49));
    EXPECT_TRUE(audio.IsPlaying(source));
    audio.Update(Frame(50));
    EXPECT_FALSE(audio.IsPlaying(source));
    audio.Update(Frame(50) + kStep);
    audio.Play(source, clip, 1.0f, false);  // a clip that ended plays again
    EXPECT_TRUE(audio.IsPlaying(source));
}

// --- Device mode: the mixer's channels ---

class AudioDeviceTest : public AudioSystemTest {};
// Channels and decoded samples exist in Device mode, so these tests are instantiated for it alone.
INSTANTIATE_TEST_SUITE_P(Audio, AudioDeviceTest, ::testing::Values(AudioMode::Device),
                         [](const auto&) { return "Device"; });

TEST_P(AudioDeviceTest, RunningOutOfChannelsDropsTheNewcomers) {
    const AudioClip clip = audio.Load(kLong);
    audio.PlayMusic(audio.Load(kTheme), 1.0f);
    // 40 must exceed the channels left over by the music, or nothing would be dropped and the
    // later checks would fail.
    for (int i = 0; i < 40; ++i) audio.PlayOneShot(clip, 1.0f);
    const AudioSourceId source = audio.CreateSource();
    audio.Play(source, clip, 1.0f, false);

    EXPECT_EQ(audio.OneShotsPlaying(), AudioSystem::kChannels - 1);  // one is the music's
    EXPECT_TRUE(audio.IsMusicPlaying());
    // The source found no free channel, and nothing already sounding was cut off to make room.
    EXPECT_FALSE(audio.IsPlaying(source));
    // 1 music, 40 one-shots and 1 source play make 42.
    EXPECT_EQ(audio.Events().size(), 42u);  // dropped plays are still recorded
    // However many plays are dropped, the warning appears once.
    EXPECT_EQ(LogLinesWith("mixer channels are busy"), 1);

    audio.StopOneShots();
    audio.Play(source, clip, 1.0f, false);
    EXPECT_TRUE(audio.IsPlaying(source));
    EXPECT_TRUE(audio.IsMusicPlaying());
}

// Music streams from its file: a long theme is never decoded, neither at Load nor in play, and
// loops on; a sound is decoded when loaded, and a long clip played as a sound is decoded then.
TEST_P(AudioDeviceTest, MusicStreamsAndSoundsAreDecoded) {
    // 96000 frames at 8000 Hz are 12 s.
    files["Audios/Musics/long"] = dir.Write("long-theme.wav", Wave(8000, 8000 * 12, 2));
    const AudioClip theme = audio.Load("Audios/Musics/long");
    ASSERT_TRUE(theme);
    EXPECT_DOUBLE_EQ(theme.Seconds(), 12.0);
    // Loading reads the length from the header and leaves the samples in the file; the same figure
    // after PlayMusic shows that playing does not decode either.
    EXPECT_EQ(audio.DecodedBytes(), 0u);
    audio.PlayMusic(theme, 0.5f);
    EXPECT_TRUE(audio.IsMusicPlaying());
    EXPECT_EQ(audio.DecodedBytes(), 0u);
    audio.SetMusicMute(true);
    audio.SetMusicVolume(0.25f);
    audio.Update(1.0);
    EXPECT_TRUE(audio.IsMusicPlaying());

    audio.PlayOneShot(audio.Load(kShort), 1.0f);
    const size_t sound = audio.DecodedBytes();
    EXPECT_GT(sound, 0u);
    audio.PlayOneShot(theme, 1.0f);  // a long clip played as a sound is decoded for it
    EXPECT_GT(audio.DecodedBytes(), sound);
    EXPECT_TRUE(audio.IsMusicPlaying());

    audio.StopMusic();
    EXPECT_FALSE(audio.IsMusicPlaying());
    // The same clip must start again after a stop, this time without looping, and Shutdown must
    // end it while it runs.
    audio.PlayMusic(theme, 1.0f, false);
    EXPECT_TRUE(audio.IsMusicPlaying());
    audio.Shutdown();
    EXPECT_FALSE(audio.IsMusicPlaying());
}

// After a mark, a sound that is asked for again, or still sounding on a source or as a
// one-shot, keeps its samples; one nobody asked for loses them, and comes back decoded,
// playable, at its next load or play.
TEST_P(AudioDeviceTest, SoundsNotAskedForSinceTheMarkAreFreedAndComeBack) {
    // Of different lengths, so each one's samples are told apart by their size; the sounding
    // ones outlast any test (5 s).
    const std::pair<const char*, int> sounds[] = {{"Audios/Sounds/a", 4000},
                                                  {"Audios/Sounds/b", 40000},
                                                  {"Audios/Sounds/c", 41000},
                                                  {"Audios/Sounds/d", 9000}};
    std::vector<AudioClip> clips;
    // The bytes each sound adds when loaded, taken as a difference. The sums below use them to
    // tell which sounds were released.
    std::vector<size_t> bytes;
    for (const auto& [path, frames] : sounds) {
        // The prefix "Audios/Sounds/" has 14 characters, so substr leaves the bare name and the
        // file becomes a.wav.
        files[path] = dir.Write(std::string(path).substr(14) + ".wav", Wave(8000, frames));
        const size_t before = audio.DecodedBytes();
        clips.push_back(audio.Load(path));
        bytes.push_back(audio.DecodedBytes() - before);
        ASSERT_GT(bytes.back(), 0u) << path;
    }
    // References into the vector, which must not grow from here on.
    const AudioClip &asked = clips[0], &looping = clips[1], &oneShot = clips[2], &idle = clips[3];
    const AudioSourceId source = audio.CreateSource();
    audio.Play(source, looping, 1.0f, true);
    audio.PlayOneShot(oneShot, 1.0f);
    // From here a sound must earn its place: a is loaded again, b loops on the source and c sounds
    // as a one-shot. Just d has no claim, so its bytes are the ones released.
    audio.MarkUnused();
    audio.Load(sounds[0].first);
    audio.Update(0.01);
    EXPECT_EQ(audio.ReleaseUnused(), bytes[3]);
    EXPECT_EQ(audio.ReleaseUnused(), 0u);  // what went is gone once
    EXPECT_TRUE(audio.IsPlaying(source));
    EXPECT_EQ(audio.OneShotsPlaying(), 1);

    // Stopped and not asked for again, the rest goes at the next mark.
    audio.StopOneShots();
    audio.Stop(source);
    audio.Update(0.02);
    audio.MarkUnused();
    // The earlier load of a does not count after the new mark, so it goes together with b and c.
    EXPECT_EQ(audio.ReleaseUnused(), bytes[0] + bytes[1] + bytes[2]);
    EXPECT_EQ(audio.DecodedBytes(), 0u);

    // Back at the next load (decoded there, not at the play) and at a play without a load.
    audio.Load(sounds[3].first);
    EXPECT_EQ(audio.DecodedBytes(), bytes[3]);
    // The clip was obtained before its samples were released and must still play.
    audio.Play(source, idle, 1.0f, false);
    EXPECT_TRUE(audio.IsPlaying(source));
    // No load comes before this play, so the play itself has to decode the sound again.
    audio.PlayOneShot(asked, 1.0f);
    EXPECT_EQ(audio.OneShotsPlaying(), 1);
    EXPECT_EQ(audio.DecodedBytes(), bytes[3] + bytes[0]);
}

// Silent, nothing is decoded: the mark and the release change nothing a caller sees.
TEST_P(AudioSilentTest, ReleasingSoundsChangesNothing) {
    // The clip taken before the release must keep playing, play again and equal a fresh load.
    const AudioClip clip = audio.Load(kLong);
    const AudioSourceId source = audio.CreateSource();
    audio.Play(source, clip, 1.0f, false);
    audio.MarkUnused();
    EXPECT_EQ(audio.ReleaseUnused(), 0u);
    EXPECT_TRUE(audio.IsPlaying(source));
    audio.Play(source, clip, 1.0f, false);
    EXPECT_TRUE(audio.IsPlaying(source));
    EXPECT_EQ(audio.Load(kLong), clip);
}

TEST(AudioDeviceFallback, MissingDriverRunsSilentWithOneLogLine) {
    // With SDL audio already running, its driver has been chosen and the variable set below would
    // have no effect.
    if (SDL_WasInit(SDL_INIT_AUDIO)) GTEST_SKIP() << "SDL audio is already up in this process";
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string saved = previous ? previous : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Log::ClearHistory();
    AudioSystem audio;
    // An empty resolver is enough, as no clip is loaded here.
    const AudioMode mode = audio.Init(AudioMode::Device, {});
    // Put back straight after Init, and removed again if it was not set before, so later tests in
    // this process find the environment unchanged.
    if (previous) {
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
    EXPECT_EQ(mode, AudioMode::Silent);
    EXPECT_EQ(audio.Mode(), AudioMode::Silent);
    // Exactly one line in the whole history: the fallback is reported once and nothing else is
    // logged.
    EXPECT_EQ(Log::History().size(), 1u);
    EXPECT_TRUE(Log::Contains("sounds play silently"));
    // The failed start must not leave SDL audio half open.
    EXPECT_FALSE(SDL_WasInit(SDL_INIT_AUDIO));
}

}  // namespace
}  // namespace vex
