#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "foundation/ads/AdPlaceholder.h"
#include "foundation/ads/LocalAdService.h"

// What the stand-in's two advert kinds share: a load that succeeds or fails after the
// configured delay, and a show that uses up the loaded advert, raises opening and puts up the
// placeholder. `Ad` is the advert interface (its events are raised through it); `Self` the
// concrete class, so that pending events hold it weakly and an advert dropped meanwhile
// receives nothing.
template <class Self, class Ad>
class LocalAd : public Ad, public std::enable_shared_from_this<Self> {
public:
    LocalAd(vex::Handle<vex::Component> host, std::shared_ptr<LocalAdService::Settings> settings)
        : host(std::move(host)), settings(std::move(settings)) {}

    bool IsLoaded() const override { return loaded; }

protected:
    void BeginLoad() {
        if (loading || loaded) return;
        loading = true;
        std::weak_ptr<Self> weak = this->weak_from_this();
        LocalAdService::Deliver(host, settings->loadDelaySeconds, [weak] {
            auto self = weak.lock();
            if (!self) return;
            self->loading = false;
            if (self->settings->failLoads) {
                if (self->OnAdFailedToLoad) self->OnAdFailedToLoad(self->settings->failMessage);
                return;
            }
            self->loaded = true;
            if (self->OnAdLoaded) self->OnAdLoaded();
        });
    }

    // `opened` runs after opening is raised; `ended` when the placeholder goes, told whether it
    // ran its full time.
    void BeginShow(const char* what, std::function<void(Self&)> opened,
                   std::function<void(Self&, bool watchedToEnd)> ended) {
        if (!loaded) return;
        loaded = false;
        std::weak_ptr<Self> weak = this->weak_from_this();
        LocalAdService::Deliver(host, 0, [weak, what, opened, ended] {
            auto self = weak.lock();
            if (!self) return;
            if (self->OnAdOpening) self->OnAdOpening();
            if (opened) opened(*self);
            AdPlaceholder::Show(self->host.Get(), what, self->settings->showSeconds,
                                [weak, ended](bool watchedToEnd) {
                                    if (auto ad = weak.lock()) ended(*ad, watchedToEnd);
                                });
        });
    }

    vex::Handle<vex::Component> host;
    std::shared_ptr<LocalAdService::Settings> settings;
    bool loading = false;
    bool loaded = false;
};
