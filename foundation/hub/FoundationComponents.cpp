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
#include "foundation/tutorial/TutorialController.h"
#include "foundation/wallet/StatsController.h"

void RegisterFoundationComponents() {
    vex::ComponentRegistry::Register<Master>("Master");
    vex::ComponentRegistry::Register<DontDestroyOnLoad>("DontDestroyOnLoad");
    vex::ComponentRegistry::Register<StatsController>("StatsController");
    vex::ComponentRegistry::Register<PushNotificationController>("PushNotificationController");
    vex::ComponentRegistry::Register<AdControl>("AdControl");
    vex::ComponentRegistry::Register<AdPlaceholderView>("AdPlaceholderView");
    vex::ComponentRegistry::Register<EnemyDataController>("EnemyDataController");
    vex::ComponentRegistry::Register<LevelDataController>("LevelDataController");
    vex::ComponentRegistry::Register<QuestDataController>("QuestDataController");
    vex::ComponentRegistry::Register<AudioController>("AudioController");
    vex::ComponentRegistry::Register<TouchController>("TouchController");
    vex::ComponentRegistry::Register<EffectController>("EffectController");
    vex::ComponentRegistry::Register<MoveObject>("MoveObject");
    vex::ComponentRegistry::Register<ExpendPanel>("ExpendPanel");
    vex::ComponentRegistry::Register<ScreenCaptureWide>("ScreenCaptureWide");
    vex::ComponentRegistry::Register<Language>("Language");
    vex::ComponentRegistry::Register<SaveNotice>("SaveNotice");
    vex::ComponentRegistry::Register<LanguageMultiLine>("LanguageMultiLine");
    vex::ComponentRegistry::Register<LanguageFont>("LanguageFont");
    vex::ComponentRegistry::Register<LanguageImage>("LanguageImage");
    vex::ComponentRegistry::Register<UnitDataController>("UnitDataController");
    vex::ComponentRegistry::Register<SkillDataController>("SkillDataController");
    vex::ComponentRegistry::Register<ProductDataController>("ProductDataController");
    vex::ComponentRegistry::Register<RewardController>("RewardController");
    vex::ComponentRegistry::Register<FreeRewardController>("FreeRewardController");
    vex::ComponentRegistry::Register<IAPController>("IAPController");
    vex::ComponentRegistry::Register<SocialController>("SocialController");
    vex::ComponentRegistry::Register<Transition>("Transition");
    vex::ComponentRegistry::Register<BackgroundController>("BackgroundController");
    vex::ComponentRegistry::Register<ButtonController>("ButtonController");
    vex::ComponentRegistry::Register<DialogFrame>("DialogFrame");
    vex::ComponentRegistry::Register<LoopTween>("LoopTween");
    vex::ComponentRegistry::Register<DestroyAfterTime>("DestroyAfterTime");
    vex::ComponentRegistry::Register<ServiceBootstrap>("ServiceBootstrap");
    vex::ComponentRegistry::Register<TutorialController>("TutorialController");
    vex::ComponentRegistry::Register<BattleTutorialScope>("BattleTutorialScope");
}

void ResetFoundationState() {
    Master::ResetRun();
    AdControl::control.Reset();
}
