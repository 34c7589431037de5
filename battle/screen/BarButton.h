#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/UIBasicSprite.h"

// What a button of the battle's unit bar and of its skill bar share: the icon with its locked
// look, the countdown overlay that rests the button after a use, the touch dispatcher's drag and
// drop callbacks, and the state the driver's dump shows.
//
// The drag and drop callbacks (every frame while held, every release) are registered only for an
// unlocked button and removed on destruction; a subclass that overrides OnDestroy calls this one.
class BarButton : public vex::Component {
public:
    // Set by the match driver before SetInfo: the bar's record is not yet unlocked.
    bool isLock = false;

    void OnDestroy() override;

    bool IsCanSelect() const { return isCanSelect; }
    bool IsCountingDown() const { return isCountingDown; }
    bool IsDragging() const { return isDragging; }

    // The dispatcher's callbacks while the pointer is held, and at its release.
    virtual void OnDragging() = 0;
    virtual void OnDrop() = 0;

protected:
    bool isDragging = false;
    bool isCanSelect = false;
    bool isCountingDown = false;
    vex::Handle<vex::UIBasicSprite> icon;
    vex::Handle<vex::UIBasicSprite> countdown;

    // Finds the icon and the countdown overlay among the button's objects by name and hides the
    // overlay. A locked button shows `lockTexture` faded and loses its widget button (it takes
    // no press); an unlocked one shows `iconTexture`, unless that is empty.
    void SetLook(const std::string& iconName, const std::string& countdownName,
                 const char* lockTexture, const std::string& iconTexture);
    // `head` and the state flags, for DumpInfo.
    std::string DescribeState(std::string head) const;
    // Adds the drag and drop callbacks to the dispatcher, unless the button is locked.
    void AddDragAndDrop();
    // Rests the button: the overlay drains over `seconds` of scaled time and EndCountdown runs
    // when it is empty (at once when there is no overlay or no effect runner).
    void StartCountdown(float seconds);
    // The button may be used again: the overlay full and hidden.
    void EndCountdown();
};
