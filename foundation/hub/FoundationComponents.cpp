/*
 * Gives the engine's component registry the foundation layer's component types, and separately
 * resets state that is held in statics. The two functions do not call each other and share no
 * data.
 */
#include "foundation/hub/FoundationComponents.h"

#include "foundation/ads/AdControl.h"
#include "foundation/ads/AdPlaceholderView.h"
#include "foundation/data/EnemyDataController.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/data/ProductDataController.h"
#include "foundation/data/QuestDataController.h"
#include "foundation/data/SkillDataController.h"
#include "foundation/data/UnitDataController.h"
#include "foundation/hub/Master.h"
#include "foundation/services/AudioController.h"
#include "foundation/services/FreeRewardController.h"
#include "foundation/services/IAPController.h"
#include "foundation/services/Language.h"
#include "foundation/services/PushNotificationController.h"
#include "foundation/services/RewardController.h"
#include "foundation/services/SaveNotice.h"
#include "foundation/services/SocialController.h"
#include "foundation/shell/BackgroundController.h"
#include "foundation/shell/ButtonController.h"
#include "foundation/shell/DialogFrame.h"
#include "foundation/shell/EffectController.h"
#include "foundation/shell/ExpendPanel.h"
#include "foundation/shell/MoveObject.h"
#include "foundation/shell/ScreenCaptureWide.h"
#include "foundation/shell/TouchController.h"
#include "foundation/shell/Transition.h"
#include "foundation/shell/DestroyAfterTime.h"
#include "foundation/shell/LoopTween.h"
#include "foundation/hub/ServiceBootstrap.h"
#include "foundation/tutorial/BattleTutorialScope.h"
#include "foundation/tutorial/PanelHint.h"
#include "foundation/tutorial/TutorialController.h"
#include "foundation/wallet/StatsController.h"

// Each type is named as a template argument, so its full class must be visible here, which is what
// the long include list is for. A new foundation component needs its header above and one line in
// this function; the list names each type once.
void RegisterFoundationComponents() {
    vex::ComponentRegistry::Register<Master>();
    // There is no header of this name in the list above; the class arrives through one of the
    // other includes, so removing an include that looks unneeded can break this line.
    vex::ComponentRegistry::Register<DontDestroyOnLoad>();
    vex::ComponentRegistry::Register<StatsController>();
    vex::ComponentRegistry::Register<PushNotificationController>();
    vex::ComponentRegistry::Register<AdControl>();
    vex::ComponentRegistry::Register<AdPlaceholderView>();
    vex::ComponentRegistry::Register<EnemyDataController>();
    vex::ComponentRegistry::Register<LevelDataController>();
    vex::ComponentRegistry::Register<QuestDataController>();
    vex::ComponentRegistry::Register<AudioController>();
    vex::ComponentRegistry::Register<TouchController>();
    vex::ComponentRegistry::Register<EffectController>();
    vex::ComponentRegistry::Register<MoveObject>();
    vex::ComponentRegistry::Register<ExpendPanel>();
    vex::ComponentRegistry::Register<ScreenCaptureWide>();
    vex::ComponentRegistry::Register<Language>();
    vex::ComponentRegistry::Register<SaveNotice>();
    // This type and the two after it also have no header of their own in the list above.
    vex::ComponentRegistry::Register<LanguageMultiLine>();
    vex::ComponentRegistry::Register<LanguageFont>();
    vex::ComponentRegistry::Register<LanguageImage>();
    vex::ComponentRegistry::Register<UnitDataController>();
    vex::ComponentRegistry::Register<SkillDataController>();
    vex::ComponentRegistry::Register<ProductDataController>();
    vex::ComponentRegistry::Register<RewardController>();
    vex::ComponentRegistry::Register<FreeRewardController>();
    vex::ComponentRegistry::Register<IAPController>();
    vex::ComponentRegistry::Register<SocialController>();
    vex::ComponentRegistry::Register<Transition>();
    vex::ComponentRegistry::Register<BackgroundController>();
    vex::ComponentRegistry::Register<ButtonController>();
    vex::ComponentRegistry::Register<DialogFrame>();
    vex::ComponentRegistry::Register<LoopTween>();
    vex::ComponentRegistry::Register<DestroyAfterTime>();
    vex::ComponentRegistry::Register<ServiceBootstrap>();
    vex::ComponentRegistry::Register<TutorialController>();
    vex::ComponentRegistry::Register<BattleTutorialScope>();
    vex::ComponentRegistry::Register<PanelHint>();
}

// Static state belongs to no scene object, so destroying the objects of a scene does not by itself
// return it to its starting value. Both calls work on the classes' statics and need no live
// component from the caller.
void ResetFoundationState() {
    Master::ResetRun();
    // This static is a member of AdControl and not of Master, so it gets a reset of its own here.
    // A further static that must not carry over would need its line in this function too.
    AdControl::control.Reset();
}
