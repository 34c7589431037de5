/*
 * Saves a screenshot when one of the letter keys a to j goes down, in the folder that holds the
 * preferences store. Update polls the keys and, for each press, combines that folder with a file
 * name chosen by the key and, for a to h, by the shape of the screen.
 */
#include "foundation/shell/ScreenCaptureWide.h"

#include <filesystem>

#include "engine/core/Concat.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace {
// In the order they are checked each frame.
constexpr const char* kKeys[] = {"i", "j", "a", "b", "c", "d", "e", "f", "g", "h"};
}  // namespace

// The limits are tested from the widest down: 2400 by 1080 (2.22) is PhoneX, 1920 by 1080 (1.78)
// is Phone, 2048 by 1536 (1.33) is Tablet. A height of 0 is answered first, to avoid the division.
const char* ScreenCaptureWide::ScreenKind(int width, int height) {
    if (height <= 0) return "Tablet";
    const float aspect = float(width) / float(height);
    if (aspect >= 2.0f) return "PhoneX";
    if (aspect >= 1.55f) return "Phone";
    return "Tablet";
}

std::string ScreenCaptureWide::FileNameForKey(const std::string& key, const std::string& kind) {
    if (key == "i") return "/Icon1024.png";
    if (key == "j") return "/FratureImage.png";
    // Letters count from 1, so c on a Phone screen gives "/3_Phone.png".
    if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'h')
        return vex::Concat({"/", std::to_string(key[0] - 'a' + 1), "_", kind, ".png"});
    return "";
}

std::string ScreenCaptureWide::PersistentDataPath() {
    vex::Engine* engine = vex::Engine::Current();
    if (!engine || !engine->prefs.IsOpen()) return "";
    const std::string& store = engine->prefs.Path();
    // A store kept in memory has no file and therefore no folder; the empty result tells Update to
    // save nothing.
    if (store.empty() || store == ":memory:") return "";
    std::filesystem::path folder = std::filesystem::path(store).parent_path();
    // A bare file name has no parent path, which means the working directory.
    return folder.empty() ? std::string(".") : folder.string();
}

void ScreenCaptureWide::Update() {
    for (const char* key : kKeys) {
        if (!vex::Input::KeyDown(key)) continue;
        vex::Engine* engine = vex::Engine::Current();
        const std::string folder = PersistentDataPath();
        if (!engine || !engine->screenshot || folder.empty()) {
            vex::Log::Warning(
                std::string("ScreenCaptureWide: no data folder or no screenshot; key ") + key +
                " saves nothing");
            continue;
        }
        const std::string path =
            folder + FileNameForKey(key, ScreenKind(vex::Screen::Width(), vex::Screen::Height()));
        if (engine->screenshot(path))
            vex::Log::Info("ScreenCaptureWide saved " + path);
        else
            vex::Log::Warning("ScreenCaptureWide could not save " + path);
    }
}
