#include "foundation/ads/AdPlaceholder.h"

#include <cstdio>

#include "engine/core/Log.h"

namespace {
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
    if (host && !host->IsDestroyed()) {
        // The timer keeps the placeholder alive until it closes.
        host->StartWait(seconds, true, [placeholder] { placeholder->Finish(true); });
    }
    return placeholder;
}

std::shared_ptr<AdPlaceholder> AdPlaceholder::Current() {
    auto shown = Shown().lock();
    return shown && shown->open ? shown : nullptr;
}

void AdPlaceholder::Close() {
    Finish(false);
}

void AdPlaceholder::Finish(bool watchedToEnd) {
    if (!open) return;
    open = false;
    vex::Log::Info("Advert placeholder closed (" + kind + ")");
    auto done = std::move(onClosed);
    onClosed = nullptr;
    if (done) done(watchedToEnd);
}
