#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace vex {

// A handle to a clip loaded by an AudioSystem. Copies share one clip; the default handle is
// none, which is what a missing clip loads as and which every play call ignores. The decoded
// samples belong to the system that loaded the clip and are freed by its Shutdown; the path and
// length stay readable afterwards, but such a handle no longer plays (not even after a new
// Init of the same system).
class AudioClip {
public:
    AudioClip() = default;

    explicit operator bool() const { return info != nullptr; }
    bool operator==(const AudioClip& other) const { return info == other.info; }

    // The resource path it was loaded by ("Audios/Sounds/snd_click"); "" for none.
    const std::string& Path() const;
    // Length of one pass in seconds; 0 for none.
    double Seconds() const;

    // Length in seconds of the sound in FILEPATH, read from its header alone: RIFF/WAVE (PCM,
    // float, extensible, or compressed with a "fact" chunk) or Ogg (Vorbis, Opus). On a file it
    // cannot read, returns none and sets ERROR to a message naming the file and the byte offset
    // at fault.
    static std::optional<double> ReadSeconds(const std::string& filePath, std::string& error);

private:
    friend class AudioSystem;

    struct Info {
        std::string path;
        std::string file;  // where the resolver found it: music streams from here
        double seconds = 0;
        // Which Init of which system loaded it, and its slot in that system's cache.
        std::uint64_t session = 0;
        std::size_t slot = 0;
    };

    explicit AudioClip(std::shared_ptr<const Info> clipInfo) : info(std::move(clipInfo)) {}

    std::shared_ptr<const Info> info;
};

}  // namespace vex
