#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/templates/ComponentRegistry.h"

// The share hook. The game posts to no social network: ShareTwitter writes "Share Twitter!" to
// the engine log and that is its whole effect. The ask-to-share settings are scene values that
// nothing reads.
//
// Wakes: keeps its object alive across scene loads; takes Master::Social, or destroys its own
// object when a live hook holds it already.
class SocialController : public vex::Component {
public:
    enum class AskShareCondition {
        LevelCompleteAndGet3Star = 0,
        LevelCompleteAndGet3StarAtLevel = 1,
        TimesCompleteLevel = 2,
        CompleteAtLevel = 3,
        CompleteAllLevel = 4,
    };

    bool isAutoAskShare = true;
    AskShareCondition askShareWhen = AskShareCondition::LevelCompleteAndGet3Star;
    int timesLevelCompleteToAskShare = 3;
    std::vector<int> listCompleteLevelToAskShare;
    std::vector<int> listLevelCompleteGet3StarToAskShare;

    static void Fields(vex::FieldTable<SocialController>& t);
    VEX_COMPONENT(SocialController)
    void Awake() override;

    // Logs "Share Twitter!"; the flag is not read.
    void ShareTwitter(bool flag);
    // Does nothing.
    void ShareFacebook(bool flag);
    // Always false.
    bool CheckShowAskShareDialog();
};
