#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/templates/ComponentRegistry.h"

// A developer's tool for store pictures: while active, the letter keys save the current frame
// as PNG files in the persistent data folder (the folder of the preference store): I
// "Icon1024.png", J "FratureImage.png", A..H "1_<kind>.png".."8_<kind>.png", the kind
// ("PhoneX", "Phone", "Tablet") chosen by the screen's aspect when the key goes down. Keys are
// checked every frame in the order I, J, A..H; each key that went down saves its file, over an
// older one of that name. The file names are fixed here, so nothing from outside chooses where
// a file goes. Nothing in the game calls it.
class ScreenCaptureWide : public vex::Component {
public:
    static void Fields(vex::FieldTable<ScreenCaptureWide>&) {}
    VEX_COMPONENT(ScreenCaptureWide)
    void Update() override;

    // "PhoneX" for width / height (in single precision) of 2.0 or more, "Phone" from 1.55,
    // "Tablet" below (and for a surface without height).
    static const char* ScreenKind(int width, int height);
    // The file name (with its leading "/") a key saves on a screen of `kind`; "" for any other
    // key. Keys are lower-case SDL key names ("a").
    static std::string FileNameForKey(const std::string& key, const std::string& kind);
    // The folder of the current engine's preference store; "" when the store is in memory or
    // closed.
    static std::string PersistentDataPath();
};
