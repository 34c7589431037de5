#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/templates/ComponentRegistry.h"

// Base of every dialog. A dialog is a template at "Prefabs/UI/Dialogs/<name>" whose root carries
// a UIPanel (depth above 48, so it draws over the lowered older dialogs) and one subclass of
// this component; UIController::ShowDialog instantiates it into the dialog root.
//
// Hook order:
//   creation (inside ShowDialog's add-child): AssignObjects, then OnAwake;
//   right after: OnOpen(args, onClose);
//   before the first frame: the show/hide sound (when isAutoPlaySound), ShowBannerAd, OnStart;
//   every frame: OnUpdate; when the fly-in has ended: OnShowComplete.
// On destruction the dialog cancels its repeating calls and stops its timed routines.
//
// Template fields: isAutoPlaySound, isShowBannerAd, bannerAdPosition (0 Top, 1 Bottom).
// Message "Close" (so a button's onClick can bind "Dialog:Close"): Close with no action.
class DialogController : public vex::Component {
public:
    enum class ShowFrom { FromLeft = 0, FromTop = 1, FromRight = 2, FromBottom = 3, Center = 4 };
    enum class HideTo { ToLeft = 0, ToTop = 1, ToRight = 2, ToBottom = 3 };
    enum class BannerPosition { Top, Bottom };

    // The close action given to OnOpen; Close runs it when given no other.
    std::function<void()> onCloseComplete;
    bool isAutoPlaySound = true;
    // Read by nothing; kept for templates.
    bool isShowBannerAd = true;
    BannerPosition bannerAdPosition = BannerPosition::Bottom;

    template <class T>
    static void DialogFields(vex::FieldTable<T>& t);
    static void Fields(vex::FieldTable<DialogController>& t) { DialogFields(t); }
    VEX_COMPONENT(DialogController)
    const vex::MessageTable& Messages() const override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // --- Hooks (nothing in the base unless said) ---
    virtual void OnUpdate() {}
    virtual void OnAwake() {}
    virtual void AssignObjects() {}
    virtual void OnShowComplete() {}
    // Plays the show/hide sound, then CloseDialog of the hub's UI with this object, 0.4 s,
    // `onClosed` (or onCloseComplete when `onClosed` is none) and ToTop. A second call while the
    // dialog is already closing does nothing.
    virtual void Close(std::function<void()> onClosed = nullptr);
    // `args` is empty when the opener passed none. The base stores `onClose`.
    virtual void OnOpen(const std::vector<std::string>& args, std::function<void()> onClose);
    virtual void OnStart() {}
    virtual void ShowBannerAd() {}

    // "snd_showHideDialog" at 0.3.
    void PlayShowHideSound();

    // From the start of its CloseDialog until the object goes.
    bool IsClosing() const { return isClosing_; }

private:
    friend class UIController;
    void CloseWithNoAction() { Close(nullptr); }
    bool isClosing_ = false;
};

template <class T>
void DialogController::DialogFields(vex::FieldTable<T>& t) {
    t.Field("isAutoPlaySound", &DialogController::isAutoPlaySound)
        .Field("isShowBannerAd", &DialogController::isShowBannerAd)
        .Field("bannerAdPosition", &DialogController::bannerAdPosition);
}
