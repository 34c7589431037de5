#include "foundation/ads/AdPlaceholder.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/templates/Template.h"
#include "engine/time/Time.h"
#include "foundation/ads/AdPlaceholderView.h"

namespace {
// A weak reference, so remembering the current placeholder does not keep it alive. A newer Show
// replaces the entry without closing the earlier placeholder.
std::weak_ptr<AdPlaceholder>& Shown() {
    static std::weak_ptr<AdPlaceholder> shown;
    return shown;
}
}  // namespace

std::shared_ptr<AdPlaceholder> AdPlaceholder::Show(vex::Component* host, const std::string& kind,
                                                   double seconds,
                                                   std::function<void(bool)> onClosed) {
    auto placeholder = std::make_shared<AdPlaceholder>();
    placeholder->kind = kind;
    placeholder->open = true;
    placeholder->onClosed = std::move(onClosed);
    Shown() = placeholder;
    char line[128];
    std::snprintf(line, sizeof line, "Advert placeholder shown (%s), closes in %g s", kind.c_str(),
                  seconds);
    vex::Log::Info(line);
    // Without a live host there is neither timer nor picture; the placeholder then stays open
    // until Close, and the caller's pointer is its only owner.
    if (host && !host->IsDestroyed()) {
        // The timer keeps the placeholder alive until it closes.
        host->StartWait(seconds, true, [placeholder] { placeholder->Finish(true); });
        // The picture is the stand-in's own; an advert without it still runs its course.
        try {
            if (auto tmpl = vex::Template::Load("Prefabs/UI/AdPlaceholder")) {
                vex::World& world = host->gameObject()->GetWorld();
                vex::GameObject* shown = tmpl->Instantiate(world);
                world.DontDestroyOnLoad(shown);
                if (auto* v = shown->GetComponent<AdPlaceholderView>())
                    v->Present(kind, vex::Time::RealtimeSinceStartup() + seconds);
                placeholder->view = vex::Handle<vex::GameObject>(shown);
            }
        } catch (const std::exception& e) {
            vex::Log::Warning(std::string("Advert placeholder without a picture: ") + e.what());
        }
    }
    return placeholder;
}

std::shared_ptr<AdPlaceholder> AdPlaceholder::Current() {
    auto shown = Shown().lock();
    // A closed placeholder may still be referenced somewhere, so a successful lock is not enough
    // and `open` is tested too.
    return shown && shown->open ? shown : nullptr;
}

void AdPlaceholder::Close() {
    Finish(false);
}

void AdPlaceholder::Finish(bool watchedToEnd) {
    if (!open) return;
    // Cleared before the callback runs, so a Close from inside it, or the timer firing after an
    // early Close, returns at the test above.
    open = false;
    vex::Log::Info("Advert placeholder closed (" + kind + ")");
    if (vex::GameObject* shown = view.Get()) shown->GetWorld().Destroy(shown);
    // Moved to a local first, so the callback and its captures are released when this call ends,
    // even if the placeholder lives on.
    auto done = std::move(onClosed);
    onClosed = nullptr;
    if (done) done(watchedToEnd);
}
