#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

// The stand-in service's full-screen advert: shown for a few seconds of real time, then closed
// by itself, or earlier through its close button (Close). On screen it is the template
// "Prefabs/UI/AdPlaceholder" (above every screen and dialog, swallowing touches behind it);
// without that template it is a log line and a timer.
class AdPlaceholder : public std::enable_shared_from_this<AdPlaceholder> {
public:
    // `onClosed(watchedToEnd)` runs once, on the engine's thread: true when the time ran out,
    // false when the close button ended it early. The timer belongs to `host`; when the host is
    // destroyed first, the placeholder never closes and `onClosed` never runs.
    static std::shared_ptr<AdPlaceholder> Show(vex::Component* host, const std::string& kind,
                                               double seconds,
                                               std::function<void(bool watchedToEnd)> onClosed);
    // The placeholder on screen, or none.
    static std::shared_ptr<AdPlaceholder> Current();

    // The close button.
    void Close();
    bool IsOpen() const { return open; }
    const std::string& Kind() const { return kind; }

private:
    void Finish(bool watchedToEnd);

    std::string kind;
    vex::Handle<vex::GameObject> view;  // what is on screen; kept across scene loads
    bool open = false;
    std::function<void(bool)> onClosed;
};
